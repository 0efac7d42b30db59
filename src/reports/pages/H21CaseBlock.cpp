/*
 * Prints three transaction cases of a lot from SI_05.MDB into numbered fields, then the reason
 * text with the prices put into its macros. When the settings ask for it, the case cards are
 * opened around the drawing to supply municipality names; if they cannot be opened, the same
 * drawing runs without them. Group subtotals are read from the grid subtable through the two
 * functions outside the unnamed namespace.
 */
#include "reports/pages/H21CaseBlock.h"

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/SentenceMacros.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/pages/BlockTexts.h"
#include "reports/pages/PageFrame.h"

namespace doza {

namespace {

// Builds database columns and form fields alike: the stem 所在 with n = 2 gives 所在2.
QString slotName(const char16_t *stem, int n) {
    return U(stem) + QString::number(n);
}

// The print name of the case's municipality from its card, put before the location when the card knows it.
QString withCityName(Recordset *values, const QString &kanri1, double kanri2, const QString &location) {
    // Null means that no cards are in use, and the location is returned unchanged.
    if (!values)
        return location;
    const double pref = H24_CaseValue(*values, kanri1, kanri2, 1, 2);
    const double city = H24_CaseValue(*values, kanri1, kanri2, 1, 3);
    return CodePrintText(1, pref, city, location);
}

// main must already stand on the lot's record; grid needs its index set, as the subtotals seek in
// it.
void putSlot(const H21Page &p, Recordset &main, Recordset *grid, Recordset *values, int n, const QString &slash) {
    const SettingsRecord &s = gtSettings();
    const auto num = [&](const char16_t *stem) { return Nz_Num(main.Value(slotName(stem, n))); };
    const auto put = [&](const char16_t *stem, const QString &text) { p.set(slotName(stem, n), text); };

    QString location = RTrimBlanks(Nz_Str(main.Value(slotName(u"所在", n))));
    if (values)
        location = withCityName(values, RTrimBlanks(Nz_Str(main.Value(slotName(u"管理", n)))), num(u"番号"), location);
    // The suffix goes on after the municipality name, so it stays at the end; a blank location
    // gets none.
    if (s.SalesAddChinai == 1 && !Trim(location).isEmpty())
        location = RTrimBlanks(location) + U(u"地内");
    put(u"取引所在", location);

    // Area, year and month of 0 count as not entered, and their fields are not written.
    if (const double area = num(u"地積"); area != 0)
        put(u"取引地積", H24_CaseAreaText(area, false));
    if (const double year = num(u"年"); year != 0)
        put(u"取引年", EraYearText(qint32(year), U(u"#")));
    if (const double month = num(u"月"); month != 0)
        put(u"取引月", QString::number(month));
    // A case without a price keeps its location, area and date but gets no rates, amounts or
    // subtotals.
    const double price = num(u"取引価格");
    if (price == 0)
        return;

    const bool oneDecimal = s.SalesPrintOneDecimal == 1;
    const QString yen = U(u"#,###");
    // Only the building reduction and the regional difference print the slash mark for 0; the
    // other corrections are formatted even then.
    const auto rateOrSlash = [&](double v) { return v == 0 ? slash : CorrectionRateText(v, oneDecimal); };
    put(u"取引価格", FormatPrintNum(price, yen));
    put(u"取引事情", CorrectionRateText(num(u"事情補正"), oneDecimal));
    // Either of two settings gives the time correction its decimal; the other rates follow only
    // the first.
    put(u"取引時点", CorrectionRateText(num(u"時点修正"), oneDecimal || s.TimeRateOneDecimal == 1));
    put(u"取引建付", rateOrSlash(num(u"建付減価")));
    put(u"取引標準", CorrectionRateText(num(u"標準補正"), oneDecimal));
    put(u"取引推定", FormatPrintNum(num(u"推定価格"), yen));
    put(u"取引地域", rateOrSlash(num(u"地域格差")));
    put(u"取引金額", FormatPrintNum(num(u"補正後価格"), yen));
    // The grid column of case n is 3n + 2, so cases 1, 2 and 3 read columns 5, 8 and 11.
    if (s.PrintStyleNo == kH21PrintYokohama)
        H21_PutGroupSubtotals(p, grid, slotName(u"取引内訳", n), 3 * n + 2, s.SalesPrintOneDecimal,
                              s.SalesOptionAsOther == 1);
}

} // namespace

QString H21_GridSubtotalText(Recordset *grid, const LotKey &key, int gridNo, long column, long row, int oneDecimal) {
    // Starts at 0, so a missing grid, a cell not found and a read error all print as zero.
    double value = 0;
    if (grid) {
        try {
            if (SeekLot(*grid, key, {double(gridNo), double(column), double(row)}))
                value = Nz_Num(grid->Value(U(u"値")));
        } catch (const DbError &) {
            // a cell that cannot be read prints what was read so far
        }
    }
    // With one decimal, 0 prints as 0.0; otherwise it is written as a plain 0 apart from the
    // number format.
    if (oneDecimal == 1)
        return VbFormat(value, U(u"0.0"));
    return value != 0 ? FormatPrintNum(value, U(u"0.#")) : U(u"0");
}

void H21_PutGroupSubtotals(const H21Page &p, Recordset *grid, const QString &stem, long column, int oneDecimal,
                           bool withOther) {
    // The fifth group is the optional other one, so kH21GroupRows must hold at least five rows.
    const int groups = withOther ? 5 : 4;
    // Fields are numbered from 1 behind a hyphen: the stem 取引内訳2 gives 取引内訳2-1 for the first
    // group.
    for (int g = 0; g < groups; ++g)
        p.set(stem + u'-' + QString::number(g + 1),
              H21_GridSubtotalText(grid, p.key, kH21AreaGrid, column, kH21GroupRows[g], oneDecimal));
}

void H21_TransactionCaseBlock(const H21Page &p) {
    p.defaultFont();
    const QString slash = SlashMarkText();
    // Takes the card recordset or null, so both ways of drawing share one path.
    const auto draw = [&](Recordset *values) {
        H21_WithLotRecord(U(u"SI_05.MDB"), p.key, [&](Database &db, Recordset &main) {
            Recordset grid = db.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table);
            grid.SetIndex(U(u"IDX1"));
            for (int n = 1; n <= 3; ++n)
                putSlot(p, main, &grid, values, n, slash);
            // The macros take four corrected prices, although only three cases are printed.
            const auto corrected = [&](int n) { return Nz_Num(main.Value(slotName(u"補正後価格", n))); };
            QString reason = RTrimBlanks(Nz_Str(main.Value(U(u"理由"))));
            // Changes reason in place, so it has to run before the text is written.
            Bun_ReplacePriceMacros(reason, corrected(1), corrected(2), corrected(3), corrected(4),
                                   Nz_Num(main.Value(U(u"平均価格"))), Nz_Num(main.Value(U(u"比準価格"))));
            p.set(U(u"取引理由"), reason);
            grid.Close();
        });
    };
    // The case cards only to name the cases' municipalities.
    if (gtSettings().SalesCardAddCity == 1) {
        bool drawn = false;
        try {
            WithOpenDatabase(LotFilePath(U(u"SI_T01.MDB")), [&](Database &cards) {
                Recordset values = cards.OpenRecordset(U(u"取引宅地２"), RecordsetType::Table);
                values.SetIndex(U(u"IDX1"));
                // Set before drawing starts: if an error breaks off the drawing, the block is not
                // drawn a second time over the first. Only a failure to open the cards leads to
                // the drawing without them.
                drawn = true;
                draw(&values);
                values.Close();
            });
        } catch (const DbError &) {
            // without the cards the locations print as stored
        }
        if (drawn)
            return;
    }
    // Reached when the setting is off or the cards could not be opened.
    draw(nullptr);
}

} // namespace doza
