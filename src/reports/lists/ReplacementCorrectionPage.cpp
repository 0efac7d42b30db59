// Replacement forms 1 and 2: one page per lot with the official (form 1) or benchmark (form 2) point that its
// published-point record adopts.
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/lists/ReplacementRateLists.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Empty for 0, one decimal when a setting asks for it, else "#.#" (a whole number without its point).
QString OptionalDecimal(double value, bool oneDecimal) {
    if (value == 0)
        return {};
    return oneDecimal ? VbFormat(value, QStringLiteral("0.0")) : FormatPrintNum(value, QStringLiteral("#.#"));
}

// An item difference: rounded to one decimal first, so that a difference below 0.05 prints nothing.
QString DifferenceText(double difference) {
    const SettingsRecord &s = gtSettings();
    // The rounding goes through text and back: 0.04 becomes "0.0" and then 0 before SignedNumText
    // gets to choose a sign.
    const double rounded = Val(FormatPrintNum(difference, QStringLiteral("0.0")));
    return SignedNumText(rounded, s.KijunPrintMinusTriangle, s.KijunPrintPlusSign, s.KijunPrintOneDecimal, false);
}

// Fills the point fields of an open page. The 評価 and the 公示 fields both take their era and year
// from the point itself; the title record has no part in them.
void PutPoint(ReportPage &page, const ReplacementPoint &pt) {
    const SettingsRecord &s = gtSettings();
    const QString one = QStringLiteral("#");
    SetObjText(page, U(u"評価年号"), pt.era);
    SetObjText(page, U(u"評価年"), EraYearText(qint32(pt.year), one));
    SetObjText(page, U(u"公示年号"), pt.era);
    // Form 2 prints the benchmark year as a number, 1 and not 元.
    SetObjText(page, U(u"公示年"), pt.benchmark ? VbFormat(pt.year, one) : EraYearText(qint32(pt.year), one));
    SetObjText(page, U(u"公示地番号Ａ1"), pt.numberA());
    SetObjText(page, U(u"公示地番号Ｂ1"), pt.numberB());
    SetObjText(page, U(u"公示価格1"), PriceText(pt.price));
    // Either of two settings gives the time correction its decimal, while the standardization rate
    // below follows KijunPrintOneDecimal alone.
    SetObjText(page, U(u"時点修正1"),
               OptionalDecimal(pt.timeRate, s.KijunPrintOneDecimal == 1 || s.TimeRateOneDecimal == 1));
    SetObjText(page, U(u"標準化1"), OptionalDecimal(pt.standardization, s.KijunPrintOneDecimal == 1));
    // The arrays count from 0 and the form fields from 1: items[0] goes to "標準化内訳1-1" and items[5]
    // to "標準化内訳1-6".
    for (int k = 0; k < 6; ++k) {
        const QString tail = U(u"1-") + QString::number(k + 1);
        SetObjText(page, U(u"標準化内訳") + tail, pt.items[k]);
        SetObjText(page, U(u"標準化格差") + tail, DifferenceText(pt.differences[k]));
    }
    SetObjText(page, U(u"補正後価格1"), PriceText(pt.correctedPrice()));
}

} // namespace

// Draws the page of one lot. The lot's record is read before the page is opened, because the
// record decides which form is used. Without SI_08.MDB no page is made at all; with the file but
// no record for the lot, form 1 is printed with the lot number and page number and without point
// data.
void Opt05_PointCorrectionPage(const ReplacementOptions &, const ReplacementLot &lot, int mode) {
    const QString pointDb = LotFilePath(QStringLiteral("SI_08.MDB"));
    if (!FileExists(pointDb))
        return;
    // Trailing blanks are cut for the search, and the same trimmed text is printed as the lot
    // number further down.
    const LotKey key{lot.shikuNo, lot.cityName, RTrimBlanks(lot.lotNumber), lot.number1, lot.number2};
    WithOpenDatabase(pointDb, [&](Database &db) {
        PointRecord rec;
        const bool found = ReadLotRow(db, key, rec);
        // The test of found comes first so that a record that was not read is never asked for its
        // kind.
        const bool benchmark = found && IsBenchmarkRecord(rec);
        std::unique_ptr<ReportPage> page = OpenReplacementPage(
            benchmark ? QStringLiteral("SI_OPT_05_02.crf") : QStringLiteral("SI_OPT_05_01.crf"), mode, 600, 500);
        if (!page)
            return;
        // When page numbers are off the optional is empty and the field is left untouched.
        if (lot.page)
            SetObjText(*page, U(u"頁番号"), VbFormat(*lot.page, QStringLiteral("#")));
        PointRecord title;
        ReadTitleOrNothing(title);
        const QString one = QStringLiteral("#");
        // An unset value means that the number is printed from its parts. With the setting on, the
        // 略称 counts as set even when it is an empty text.
        std::optional<QString> over;
        if (gtSettings().LotNumberAbbrev == 1)
            over = lot.ryaku;
        PutReplacementLotNumber(*page, key.lotNo, key.lotNo1, key.lotNo2, QStringLiteral("1"), over);
        // The correction date comes from the title record and the point from the lot's record, but
        // both depend on the lot having a record.
        if (found) {
            SetObjText(*page, U(u"補正年号"), title.text(U(u"価格時点")));
            SetObjText(*page, U(u"補正年"), EraYearText(qint32(title.number(U(u"価格年"))), one));
            SetObjText(*page, U(u"補正月"), VbFormat(title.number(U(u"価格月")), one));
            PutPoint(*page, PointOfRow(rec, benchmark));
        }
        CloseReportPage(page, mode);
    });
}

} // namespace doza
