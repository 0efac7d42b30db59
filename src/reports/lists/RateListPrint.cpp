/*
 * Prints the ticked rows of a correction-rate list, ten to a page, by putting texts into the named
 * objects of a report form. ConfirmRateListPrint holds the checks and the question that come
 * before the output; Opt09_CorrectionRateList then runs the job, opening a page, filling its
 * header and slots and closing it before the next one. The variant from RateListVariant, set by
 * the kind and the title option, decides the title and the wording of the column captions. The
 * grid is only read, so the calculated cells must be up to date beforehand.
 */
#include "reports/lists/RateListPrint.h"

#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/RateListImport.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kLongText = 90; // Shift-JIS bytes before the breakdown text takes the small lettering

// Zero prints as nothing, so a cell without a value leaves its field on the form blank.
QString num(double v, const char *pattern) {
    return v == 0 ? QString() : VbFormat(v, QString::fromLatin1(pattern));
}

void put(ReportPage &page, const QString &name, const QString &text) {
    SetObjText(page, name, text);
}

// Form objects are named by base and slot: "番号2-" with slot 3 gives "番号2-3".
QString slotName(const char16_t *base, int slot) {
    return QString::fromUtf16(base) + QString::number(slot);
}

// "back" counts years before the year of the price date: 0 for the 1 January captions, 1 for the
// benchmark captions of 1 July.
QString eraYear(const RateListSettings &s, int back) {
    return s.era + EraYearText(qint32(s.year) - back, QString());
}

// Districts 91 to 93 print a bare dash in place of the numbers; otherwise district 5 and lot 12
// give "05 － 012".
QString lotNumberText(double district, double lot) {
    if (district == 91 || district == 92 || district == 93)
        return QStringLiteral("   －    ");
    return VbFormat(district, QStringLiteral("00")) + QStringLiteral(" － ") + VbFormat(lot, QStringLiteral("000"));
}

void setBreakdownText(ReportPage &page, int slot, const QString &text) {
    const QString name = slotName(u"補正項目", slot);
    // The limit counts bytes: 45 full-width characters make 90 and keep the form's lettering, a
    // 46th switches to the small one. The object belongs to the page just opened, so the change
    // has to be made for each slot.
    if (AnsiByteLen(text) > kLongText)
        if (ReportObject *o = page.object(name)) {
            o->font.zenWidth = 200;
            o->font.zenHeight = 200;
            o->zenPitch = 250;
            o->font.hanWidth = 100;
            o->font.hanHeight = 200;
            o->hanPitch = 250;
        }
    put(page, name, text);
}

} // namespace

// Variants 1 and 3 carry the 見込 (prospective) titles, 2 and 4 the final ones. The header tests for
// these numbers, so a new variant has to be followed up there and in RateListTitle.
int RateListVariant(RateListKind kind, const RateListSettings &s) {
    if (kind == RateListKind::Official)
        return s.option1 == 1 ? 2 : 1;
    return s.option2 == 1 ? 4 : 3;
}

QString RateListTitle(int variant) {
    switch (variant) {
    case 1:
        return QStringLiteral("地価公示地見込補正率算定一覧表");
    case 2:
        return QStringLiteral("地価公示地補正率算定一覧表");
    case 3:
        return QStringLiteral("基準地見込時点修正率兼見込補正率算定一覧表");
    default:
        return QStringLiteral("基準地時点修正率兼補正率算定一覧表");
    }
}

QString RateListFormFile(RateListKind kind) {
    return kind == RateListKind::Official ? QStringLiteral("SI_OPT_09_01.crf") : QStringLiteral("SI_OPT_09_02.crf");
}

bool ConfirmRateListPrint(const GridModel &list, RateListKind kind, const RateListSettings &s, int mode) {
    // The tick check comes before the mode is looked at, so a preview without ticked rows is
    // refused too.
    if (TickedRows(list).empty()) {
        MsgBox(QStringLiteral("印刷したい") + RateListKindName(kind) + QStringLiteral("に、印をつけてください。"),
               vbInformation);
        return false;
    }
    if (mode == kPrintPreview)
        return true;
    QString question =
        RateListTitle(RateListVariant(kind, s)) + QStringLiteral("を印刷しても良いですか？") + kCrLf + kCrLf + kCrLf;
    if (kind == RateListKind::Official)
        question += QStringLiteral("※注意") + kCrLf +
                    QStringLiteral("　　最終成果品の印刷では、補正の無い公示地の提出は不要です。") + kCrLf + kCrLf;
    return MsgBox(question, vbYesNo | vbQuestion) == vbYes;
}

void FillRateListHeader(ReportPage &page, RateListKind kind, const RateListSettings &s, int pageNo) {
    const int v = RateListVariant(kind, s);
    put(page, QStringLiteral("タイトル"), RateListTitle(v));
    const QString no = s.appraiserNo.trimmed();
    bool numeric = false;
    // A numeric number is padded to four digits, "12" to "0012"; other text, the empty one
    // included, is printed as it stands.
    const double n = no.toDouble(&numeric);
    put(page, QStringLiteral("評価員番号"), numeric ? VbFormat(n, QStringLiteral("0000")) : no);
    // These two boxes suppress: a set check1[0] leaves out the appraiser's name, a set check1[2]
    // the page number.
    if (!s.check1[0])
        put(page, QStringLiteral("評価員名"), s.appraiserName);
    if (!s.check1[2])
        put(page, QStringLiteral("頁"), QString::number(pageNo));
    put(page, QStringLiteral("区名"), QString(titleInfo().gszCityName).remove(QStringLiteral("区")));
    const QString jan = eraYear(s, 0) + QStringLiteral("年1月1日時点");
    // The official header ends after タイトル4; the benchmark header goes on to タイトル9, because it
    // shows prices at two dates, last year's 1 July and this year's 1 January.
    if (kind == RateListKind::Official) {
        put(page, QStringLiteral("タイトル1"),
            eraYear(s, 0) + (v == 1 ? QStringLiteral("年地価公示見込価格") : QStringLiteral("年地価公示価格")));
        put(page, QStringLiteral("タイトル2"), jan);
        put(page, QStringLiteral("タイトル3"),
            v == 1 ? QStringLiteral("標準化補正後見込価格") : QStringLiteral("標準化補正後価格"));
        put(page, QStringLiteral("タイトル4"), jan);
        return;
    }
    const QString jul = eraYear(s, 1) + QStringLiteral("年7月1日時点");
    put(page, QStringLiteral("タイトル1"), eraYear(s, 1) + QStringLiteral("年基準地価格"));
    put(page, QStringLiteral("タイトル2"), jul);
    put(page, QStringLiteral("タイトル3"),
        v == 3 ? QStringLiteral("見込時点修正後価格") : QStringLiteral("時点修正後価格"));
    put(page, QStringLiteral("タイトル4"), jan);
    put(page, QStringLiteral("タイトル5"), v == 3 ? QStringLiteral("見込時点修正率") : QStringLiteral("時点修正率"));
    put(page, QStringLiteral("タイトル6"), QStringLiteral("標準化補正後価格"));
    put(page, QStringLiteral("タイトル7"), jul);
    put(page, QStringLiteral("タイトル8"),
        v == 3 ? QStringLiteral("標準化補正後見込価格") : QStringLiteral("標準化補正後価格"));
    put(page, QStringLiteral("タイトル9"), jan);
}

void FillRateListSlot(ReportPage &page, RateListKind kind, const GridModel &list, int row, int slot) {
    const auto cell = [&](int col) { return RateCell(list, col, row); };
    const double district = cell(kRateListDistrict), lot = cell(kRateListLot);
    // Either number is enough to print the pair, so a lot with district 0 still shows, as "00 －
    // 012".
    if (district != 0 || lot != 0)
        put(page, slotName(u"宅地番号", slot), lotNumberText(district, lot));
    if (cell(kRateListPointNo1) != 0 || cell(kRateListPointNo2) != 0) {
        put(page, slotName(u"番号2-", slot), VbFormat(cell(kRateListPointNo1), QStringLiteral("#")));
        put(page, slotName(u"番号3-", slot), VbFormat(cell(kRateListPointNo2), QStringLiteral("###")));
    }
    put(page, slotName(u"価格", slot), num(cell(kRateListPrice), "###,###,###"));
    const RateListLayout &l = RateListLayoutOf(kind);
    const QString text = list.GetText(l.text(), row);
    if (kind == RateListKind::Official) {
        put(page, slotName(u"標準化補正", slot), num(cell(l.standardized), "##0.0"));
        put(page, slotName(u"補正後価格", slot), num(cell(kRateListOfficialPrice), "###,###,###"));
        setBreakdownText(page, slot, text);
        return;
    }
    put(page, slotName(u"時点価格", slot), num(cell(kRateListTimePrice), "###,###,###"));
    put(page, slotName(u"時点修正率", slot), num(cell(kRateListTimeRate), "##0.0"));
    // A benchmark row without breakdown text keeps its standardization and corrected-price fields
    // blank, although keisan2 has put 100 and the prices in the list for it. Official rows print
    // these fields regardless of the text.
    if (text.trimmed().isEmpty())
        return;
    put(page, slotName(u"標準化補正", slot), num(cell(l.standardized), "##0.0"));
    put(page, slotName(u"補正後価格", slot), num(cell(kRateListPriceA), "###,###,###"));
    put(page, slotName(u"時点補正後価格", slot), num(cell(kRateListPriceB), "###,###,###"));
    setBreakdownText(page, slot, text);
}

bool Opt09_CorrectionRateList(const GridModel &list, RateListKind kind, int mode, const RateListSettings &s) {
    // Reset before the checks, so that a call ending early does not leave the page count of an
    // earlier job.
    printJob().giPageCount = 0;
    const std::vector<int> rows = TickedRows(list);
    if (rows.empty()) {
        MsgBox(QStringLiteral("印刷したい") + RateListKindName(kind) + QStringLiteral("に、印をつけてください。"),
               vbInformation);
        return false;
    }
    const QString form = ReportFormPath(RateListFormFile(kind));
    if (!FileExists(form))
        return false;
    // The job's function holds references to the locals here, so it has to run before this call
    // returns.
    return RunListJob(mode, [&] {
        QString paper;
        int fontSize = 0;
        PaperScaleFont(RateListSection(), paper, fontSize);
        // 23 ticked rows give first = 0, 10 and 20, thus pages 1 to 3 with 10, 10 and 3 slots. The
        // twelfth row is n = 1 on page 2 and goes into slot 2. Unused slots are not written.
        for (size_t first = 0; first < rows.size(); first += kRateListSlots) {
            OpenPageArgs args;
            args.formPath = form;
            args.mode = mode;
            args.duplex = s.duplex ? 1 : 0;
            args.paper = paper;
            args.formName = RateListSection();
            std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
            if (!page)
                return false;
            QString face;
            SetPrintFont(*page, 300, 300, face);
            FillRateListHeader(*page, kind, s, int(first / kRateListSlots) + 1);
            for (size_t n = 0; n < kRateListSlots && first + n < rows.size(); ++n)
                FillRateListSlot(*page, kind, list, rows[first + n], int(n) + 1);
            CloseReportPage(page, mode);
        }
        return true;
    });
}

} // namespace doza
