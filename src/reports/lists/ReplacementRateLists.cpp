/*
 * Draws the correction-rate lists and supplies helpers for the replacement drawers. For each slot
 * of a page the list drawer works out the work-list row, makes a lot key of it, reads that lot's
 * record and turns it into a ReplacementPoint, which PutHeader and PutRateRow write on the form.
 * The title record is read on the first page only, and its price point is carried on to the
 * headers of the later pages. The report-lot key and the installed name-option reader are state
 * shared with code outside this list.
 */
#include "reports/lists/ReplacementRateLists.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Empty until SetAppraiserNameOption installs a reader; AppraiserNameByHand tests for that before
// calling it.
AppraiserNameOption &nameOption() {
    static AppraiserNameOption reader;
    return reader;
}

void Hide(ReportPage &page, const QString &name) {
    if (ReportObject *o = page.object(name))
        o->visible = false;
}

} // namespace

// 3 lots give 1 page; 4 to 8 give 2, as (8 - 4) / 5 is 0; 9 gives 3. The subtraction of 4 makes a
// full page end without an empty one after it. Must agree with ReplacementListRow and
// ReplacementListSlots.
int ReplacementListPages(int lots) {
    return lots <= 3 ? 1 : (lots - 4) / 5 + 2;
}

// Page 2 starts at row 4 (0 + 3 + 1) and page 3 at row 9 (5 + 3 + 1). The result can lie beyond
// the last lot; the caller checks that.
int ReplacementListRow(int page, int slot) {
    return page == 1 ? slot : 5 * (page - 2) + 3 + slot;
}

// The literal columns 2 to 5 are kColLotNo to kColRyaku of ReplacementList.h, so a change of the
// grid layout must be made here too.
WorkListLot WorkListLotAt(const GridModel &g, int row) {
    const TitleInfo &t = titleInfo();
    WorkListLot lot;
    lot.key = {t.gdShikuNo, t.gszCityName, RTrimBlanks(g.GetText(2, row)), Val(g.GetText(3, row)),
               Val(g.GetText(4, row))};
    lot.ryaku = g.GetText(5, row);
    return lot;
}

// Overwrites shared state: after a list has run, the key still names the last lot visited.
void SetReportLotKey(const LotKey &key) {
    ReportKey &r = reportKey();
    r.gdRptKeyCityNo = key.shikuNo;
    r.gszRptKeyCity = key.shiku;
    r.gszRptKeyLotNo = key.lotNo;
    r.gdRptKeyNo1 = key.lotNo1;
    r.gdRptKeyNo2 = key.lotNo2;
}

// Clears `row` first, so a lot without a record cannot show the values of the lot before it. The
// recordset is opened as a table because an index seek needs that type. The values are copied out
// by field name and can be used after the recordset is gone.
bool ReadLotRow(Database &db, const LotKey &key, PointRecord &row) {
    row = PointRecord{};
    Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
    if (!SeekLot(rs, key))
        return false;
    for (int i = 0; i < rs.FieldCount(); ++i)
        row.fields.insert(rs.Field(i).name, rs.Value(i));
    return true;
}

bool ReplacementPoint::anyDifference() const {
    for (double d : differences)
        if (d != 0)
            return true;
    return false;
}

double ReplacementPoint::correctedPrice() const {
    return CorrectedPointPrice(price, timeRate, standardization);
}

QString ReplacementPoint::numberA() const {
    return benchmark ? CityNameWithPrefKind(name, number1) : name;
}

QString ReplacementPoint::numberB() const {
    return PointNumberText(name, number1, number2);
}

// Both kinds of point have the same field names behind a one-character prefix, so one reader
// serves both. The digits differ in width: 番号１ and 価格１ have full-width ones, while the numbered
// 標準化内訳 and 標準化格差 fields end in the half-width 1 to 6 that QString::number gives.
ReplacementPoint PointOfRow(const PointRecord &row, bool benchmark) {
    const QString p = benchmark ? U(u"基") : U(u"公");
    const auto num = [&](const char16_t *f) { return row.number(p + U(f)); };
    const auto str = [&](const char16_t *f) { return row.text(p + U(f)); };
    ReplacementPoint pt;
    pt.benchmark = benchmark;
    pt.era = str(u"和暦");
    pt.year = num(u"年");
    pt.name = str(u"番号");
    pt.number1 = num(u"番号１");
    pt.number2 = num(u"番号２");
    pt.price = num(u"価格１");
    pt.timeRate = num(u"時点");
    pt.standardization = num(u"標準化");
    for (int k = 0; k < 6; ++k) {
        pt.items[k] = row.text(p + U(u"標準化内訳") + QString::number(k + 1));
        pt.differences[k] = row.number(p + U(u"標準化格差") + QString::number(k + 1));
    }
    return pt;
}

// The official price wins when both are present, and a record with neither price counts as
// official.
bool IsBenchmarkRecord(const PointRecord &row) {
    return row.number(U(u"公価格１")) == 0 && row.number(U(u"基価格１")) > 0;
}

AppraiserNameOption SetAppraiserNameOption(AppraiserNameOption reader) {
    AppraiserNameOption previous = std::move(nameOption());
    nameOption() = std::move(reader);
    return previous;
}

bool AppraiserNameByHand() {
    // Tests whether there is an answer, not what it is: a reader that answers false ends here with
    // false and the stored choice is not consulted.
    if (const std::optional<bool> current = nameOption() ? nameOption()() : std::nullopt)
        return *current;
    // The dialog is not open: the choice it stored when it last closed (on when it never has), so that a
    // name the appraiser chose to print is printed on these forms too.
    return ReadReportPrintOptions(0).Check(2) != 0;
}

void PutIssuerBlock(ReportPage &page, const PointRecord &t, bool qualification) {
    const SettingsRecord &s = gtSettings();
    SetObjText(page, U(u"提出先"), Trim(t.text(U(u"提出先"))));
    // One of two fields receives the number, by the setting; the other is not written.
    SetObjText(page, s.IssueNoCentred == 1 ? U(u"発行番号中央") : U(u"発行番号"), t.text(U(u"発行番号")));
    if (s.IssueNoNoDaiGo == 1) {
        Hide(page, U(u"Label第"));
        Hide(page, U(u"Label号"));
    }
    const QString two = QStringLiteral("##");
    // ToWide is applied to the assembled text, so digits and blanks become full-width together.
    SetObjText(page, U(u"発行年月日"),
               ToWide(t.text(U(u"発行時点")) + U(u" ") + EraYearText(qint32(t.number(U(u"発行年"))), two) + U(u"年 ") +
                      VbFormat(t.number(U(u"発行月")), two) + U(u"月 ") + VbFormat(t.number(U(u"発行日")), two) +
                      U(u"日 ")));
    SetObjText(page, U(u"不動産住所"), t.text(U(u"住所")));
    SetObjText(page, U(u"不動産名称"), t.text(U(u"名称")));
    const QString title = RTrimBlanks(t.text(U(u"資格")));
    if (qualification) {
        SetObjText(page, U(u"資格"), title);
    } else if (title == U(u"不動産鑑定士")) {
        // The form prints 不動産鑑定士補; a full appraiser has its last character struck out twice.
        SetLineStyle(page, 0, 30, 0);
        DrawLine(page, 23000, 7100, 23500, 7100);
        DrawLine(page, 23000, 7200, 23500, 7200);
    }
    if (!AppraiserNameByHand())
        SetObjText(page, U(u"氏名"), t.text(U(u"氏名")));
}

// Catches database errors only; any other exception goes on to the caller. The record is emptied
// so that values read before the error are not used.
bool ReadTitleOrNothing(PointRecord &title) {
    try {
        return ReadTitleRecord(title);
    } catch (const DbError &) {
        title = PointRecord{};
        return false;
    }
}

std::unique_ptr<ReportPage> OpenReplacementPage(const QString &formFile, int mode, int offsetX, int offsetY) {
    return OpenPointPage(formFile, mode, offsetX, kReplacementScreen, offsetY);
}

QString PageNumberText(int page) {
    return U(u"№  ") + VbFormat(page, QStringLiteral("#"));
}

// The pattern keeps a digit on both sides of the point, so 0 comes out as "0.0". Callers that want
// an empty field for 0 skip the call.
QString RateText(double rate) {
    return VbFormat(rate, QStringLiteral("##0.0"));
}

QString PriceText(double price) {
    return FormatPrintNum(price, QStringLiteral("#,###"));
}

namespace {

// `benchmark` picks the field prefix the lots are read with, and `timeShown` whether the
// time-correction fields are written.
struct RateListKind {
    bool benchmark;
    bool timeShown;
    const char *firstForm;
    const char *furtherForm;
};

// The position in the table is the list code: code 3 gives the third entry, benchmark points with
// time correction. The table is static, so the returned pointer stays valid.
const RateListKind *RateListKindOf(int code) {
    static const RateListKind kinds[] = {{false, false, "SI_OPT_05_03.crf", "SI_OPT_05_03-1.crf"},
                                         {false, true, "SI_OPT_05_05.crf", "SI_OPT_05_05-1.crf"},
                                         {true, true, "SI_OPT_05_04.crf", "SI_OPT_05_04-1.crf"},
                                         {true, false, "SI_OPT_05_14.crf", "SI_OPT_05_14-1.crf"}};
    return code >= 1 && code <= 4 ? &kinds[code - 1] : nullptr;
}

// The price point of the work file from the title record.
struct PricePoint {
    QString era;
    double year = 0, month = 0;
};

// Two dates meet here: the 公示 fields take the year of the point, the 補正 fields the price point of
// the title record. The 評価 fields are written on the list's first page only.
void PutHeader(ReportPage &page, const ReplacementPoint &pt, const PricePoint &pp, bool firstRowOfList,
               bool timeShown) {
    const QString one = QStringLiteral("#");
    const QString year = EraYearText(qint32(pt.year), one);
    const QString priceYear = EraYearText(qint32(pp.year), one);
    if (firstRowOfList) {
        SetObjText(page, U(u"評価年号"), pt.era);
        SetObjText(page, U(u"評価年"), year);
    }
    SetObjText(page, U(u"公示年号"), pt.era);
    SetObjText(page, U(u"公示年"), year);
    SetObjText(page, U(u"補正年号"), pp.era);
    SetObjText(page, U(u"補正年"), priceYear);
    SetObjText(page, U(u"補正月"), VbFormat(pp.month, one));
    if (timeShown) {
        SetObjText(page, U(u"時点年号1"), pt.era);
        SetObjText(page, U(u"時点年1"), year);
        SetObjText(page, U(u"時点年号2"), pp.era);
        SetObjText(page, U(u"時点年2"), priceYear);
        SetObjText(page, U(u"時点月2"), VbFormat(pp.month, one));
    }
}

void PutRateRow(ReportPage &page, const ReplacementPoint &pt, int r, bool timeShown) {
    const QString row = QString::number(r);
    SetObjText(page, U(u"公示地番号Ａ") + row, pt.numberA());
    SetObjText(page, U(u"公示地番号Ｂ") + row, pt.numberB());
    SetObjText(page, U(u"公示価格") + row, PriceText(pt.price));
    // An official point leaves a rate of 0 unwritten; a benchmark point of the time-correction list prints it.
    if (timeShown && (pt.benchmark || pt.timeRate != 0))
        SetObjText(page, U(u"時点修正") + row, RateText(pt.timeRate));
    // A standardization of 0 is printed for code 3 (benchmark with time) and left empty for code 4
    // (benchmark without).
    if (pt.standardization != 0 || (pt.benchmark && timeShown))
        SetObjText(page, U(u"標準化") + row, RateText(pt.standardization));
    // Field names carry slot and item: the first item of slot 2 is 標準化内訳2-1. The item text is
    // written even where its difference is 0 and stays unprinted.
    for (int k = 0; k < 6; ++k) {
        const QString tail = row + U(u"-") + QString::number(k + 1);
        SetObjText(page, U(u"標準化内訳") + tail, pt.items[k]);
        if (pt.differences[k] != 0)
            SetObjText(page, U(u"標準化格差") + tail, RateText(pt.differences[k]));
    }
    SetObjText(page, U(u"補正後価格") + row, PriceText(pt.correctedPrice()));
    if (!pt.anyDifference())
        SetObjText(page, U(u"標準画地-") + row, U(u"標準画地"));
}

} // namespace

void Opt05_CorrectionRateList(const ReplacementOptions &options, int listCode, int mode) {
    const RateListKind *kind = RateListKindOf(listCode);
    const QString pointDb = LotFilePath(QStringLiteral("SI_08.MDB"));
    // Checked before the database is opened or a page begun, so an unknown code, an absent work
    // list or an absent file yields no output.
    if (!kind || !options.workList || !FileExists(pointDb))
        return;
    const GridModel &list = *options.workList;
    const int rows = list.MaxRows();
    if (rows < 1)
        return;
    WithOpenDatabase(pointDb, [&](Database &db) {
        // Declared outside the page loop because only page 1 fills it. Without a title record it
        // keeps an empty era and zeros.
        PricePoint pp;
        for (int p = 1; p <= ReplacementListPages(rows); ++p) {
            std::unique_ptr<ReportPage> page =
                OpenReplacementPage(QString::fromLatin1(p == 1 ? kind->firstForm : kind->furtherForm), mode);
            if (!page)
                return; // the pages drawn so far stay in the job
            PointRecord title;
            if (p == 1 && ReadTitleOrNothing(title)) {
                pp = {title.text(U(u"価格時点")), title.number(U(u"価格年")), title.number(U(u"価格月"))};
                PutIssuerBlock(*page, title, false);
            }
            if (options.pageNumbers)
                SetObjText(*page, U(u"頁番号"), PageNumberText(p));
            for (int r = 1; r <= ReplacementListSlots(p); ++r) {
                const int listRow = ReplacementListRow(p, r);
                // The last page may be partly filled: with 5 lots, slots 1 and 2 of page 2 take
                // rows 4 and 5, and slot 3 would be row 6.
                if (listRow > rows)
                    break;
                const WorkListLot lot = WorkListLotAt(list, listRow);
                SetReportLotKey(lot.key);
                const QString suffix = QString::number(r);
                // Written before the record is looked up, so a lot without one still shows its
                // number in the remarks.
                if (options.lotNumberInRemarks) {
                    std::optional<QString> over;
                    if (gtSettings().LotNumberAbbrev == 1)
                        over = lot.ryaku;
                    PutReplacementLotNumber(*page, lot.key.lotNo, lot.key.lotNo1, lot.key.lotNo2, suffix, over);
                    SetObjText(*page, U(u"標準宅地番号-") + suffix, U(u"標準宅地番号"));
                }
                PointRecord rec;
                // The slot keeps its place and the following lots stay in theirs.
                if (!ReadLotRow(db, lot.key, rec))
                    continue;
                const ReplacementPoint pt = PointOfRow(rec, kind->benchmark);
                if (r == 1)
                    PutHeader(*page, pt, pp, p == 1, kind->timeShown);
                PutRateRow(*page, pt, r, kind->timeShown);
            }
            CloseReportPage(page, mode);
        }
    });
}

} // namespace doza
