// The four ministry-style point lists: the official or benchmark point of each listed lot with its location from
// the register, three lots on the first page under the issuer block and five on every further page.
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/lists/ReplacementRateLists.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

struct MinistryKind {
    const char16_t *text;
    const char *firstForm;
    const char *furtherForm;
    bool benchmark;
    bool timeShown;
};

const MinistryKind *MinistryKindOf(const QString &text) {
    static const MinistryKind kinds[] = {{u"公示1月", "SI_OPT_05_06.crf", "SI_OPT_05_07.crf", false, false},
                                         {u"調査1月", "SI_OPT_05_08.crf", "SI_OPT_05_09.crf", true, true},
                                         {u"公示7月", "SI_OPT_05_10.crf", "SI_OPT_05_11.crf", false, true},
                                         {u"調査7月", "SI_OPT_05_12.crf", "SI_OPT_05_13.crf", true, false}};
    for (const MinistryKind &k : kinds)
        if (text == U(k.text))
            return &k;
    return nullptr;
}

void Show(ReportPage &page, const QString &name, bool visible) {
    if (ReportObject *o = page.object(name))
        o->visible = visible;
}

// The time correction as a fraction: the rate over 100, or with the numerator option 100 over 10000 ÷ rate.
void PutTimeRate(ReportPage &page, const QString &slot, double rate, bool over100) {
    const QString numerator = U(u"時点修正分子") + slot, denominator = U(u"時点修正") + slot;
    if (over100) {
        SetObjText(page, numerator, QStringLiteral("100"));
        SetObjText(page, denominator, RateText(rate == 0 ? 100 : RoundValue(10000 / rate, 1, -2)));
    } else {
        SetObjText(page, numerator, RateText(rate));
        SetObjText(page, denominator, QStringLiteral("100"));
    }
}

void PutRow(ReportPage &page, const ReplacementPoint &pt, const PointRecord *lot, const QString &j,
            const MinistryKind &kind, bool over100) {
    const SettingsRecord &s = gtSettings();
    SetObjText(page, U(u"公示地番号Ａ") + j, pt.numberA());
    SetObjText(page, U(u"公示地番号Ｂ") + j, pt.numberB());
    if (lot) {
        if (!kind.benchmark)
            SetObjText(page, U(u"市区町村") + j, lot->text(U(u"市区町村")));
        SetObjText(page, U(u"所在") + j, lot->text(U(u"所在地番")));
        SetObjText(page, U(u"住居") + j, lot->text(U(u"住居表示")));
    }
    SetObjText(page, U(u"公示年号") + j, pt.era);
    SetObjText(page, U(u"公示年") + j, EraYearText(qint32(pt.year), QStringLiteral("#")));
    SetObjText(page, U(u"公示価格") + j, PriceText(pt.price));
    if (kind.timeShown)
        PutTimeRate(page, j, pt.timeRate, over100);
    if (pt.benchmark || pt.standardization != 0)
        SetObjText(page, U(u"標準化") + j, RateText(pt.standardization));
    for (int k = 0; k < 6; ++k) {
        const QString tail = j + U(u"-") + QString::number(k + 1);
        SetObjText(page, U(u"標準化内訳") + tail, pt.items[k]);
        if (pt.differences[k] != 0)
            SetObjText(page, U(u"標準化格差") + tail,
                       SignedNumText(pt.differences[k], s.KijunPrintMinusTriangle, s.KijunPrintPlusSign,
                                     s.KijunPrintOneDecimal, false));
    }
    Show(page, U(u"丸") + j + U(u"-1"), pt.anyDifference());
    Show(page, U(u"丸") + j + U(u"-2"), !pt.anyDifference());
    SetObjText(page, U(u"補正後価格") + j, PriceText(pt.correctedPrice()));
}

} // namespace

void Opt05_MinistryPointList(const ReplacementOptions &options, const QString &listText, int mode) {
    const MinistryKind *kind = MinistryKindOf(listText);
    const QString pointDb = LotFilePath(QStringLiteral("SI_08.MDB"));
    const QString registerDb = RegisterDbPath(titleInfo().gdShikuNo);
    if (!kind || !options.workList || !FileExists(pointDb) || !FileExists(registerDb))
        return;
    const GridModel &list = *options.workList;
    const int rows = list.MaxRows();
    if (rows < 1)
        return;
    WithOpenDatabase(pointDb, [&](Database &points) {
        WithOpenDatabase(registerDb, [&](Database &lots) {
            for (int p = 1; p <= ReplacementListPages(rows); ++p) {
                std::unique_ptr<ReportPage> page =
                    OpenReplacementPage(QString::fromLatin1(p == 1 ? kind->firstForm : kind->furtherForm), mode);
                if (!page)
                    return; // the pages drawn so far stay in the job
                PointRecord title;
                if (p == 1 && ReadTitleOrNothing(title))
                    PutIssuerBlock(*page, title, true);
                if (options.pageNumbers)
                    SetObjText(*page, U(u"頁番号"), PageNumberText(p));
                Show(*page, QStringLiteral("lblMemo"), options.memoPriceCaption);
                const int slots = ReplacementListSlots(p);
                for (int j = 1; j <= slots; ++j) {
                    const QString slot = QString::number(j);
                    Show(*page, U(u"丸") + slot + U(u"-1"), false);
                    Show(*page, U(u"丸") + slot + U(u"-2"), false);
                    // The empty slots keep the pre-printed 100 of the fraction.
                    if (kind->timeShown)
                        SetObjText(*page, (options.timeRateOver100 ? U(u"時点修正分子") : U(u"時点修正")) + slot,
                                   QStringLiteral("100"));
                }
                for (int j = 1; j <= slots; ++j) {
                    const int listRow = ReplacementListRow(p, j);
                    if (listRow > rows)
                        break;
                    const WorkListLot lot = WorkListLotAt(list, listRow);
                    SetReportLotKey(lot.key);
                    const QString slot = QString::number(j);
                    const QString number = LotNumberText(lot.key.lotNo, lot.key.lotNo1, lot.key.lotNo2);
                    if (!number.isEmpty())
                        SetObjText(*page, U(u"標準宅地番号") + slot, U(u"（") + number + U(u"）"));
                    PointRecord rec, registered;
                    const bool inRegister = ReadLotRow(lots, lot.key, registered);
                    if (!ReadLotRow(points, lot.key, rec))
                        continue;
                    const ReplacementPoint pt = PointOfRow(rec, kind->benchmark);
                    if (p == 1 && j == 1) {
                        SetObjText(*page, U(u"評価年号"), pt.era);
                        SetObjText(*page, U(u"評価年"), EraYearText(qint32(pt.year), QStringLiteral("#")));
                    }
                    PutRow(*page, pt, inRegister ? &registered : nullptr, slot, *kind, options.timeRateOver100);
                }
                CloseReportPage(page, mode);
            }
        });
    });
}

} // namespace doza
