/*
 * Fills the income and cost fields of a page from the lot's rows in two databases. Income figures
 * are read through IncomeRow, which turns a DbError into an empty optional, so one unreadable
 * column costs one form field or the step that depends on it. The cost block reads its columns
 * directly, so the first failure ends it in H21_WithLotRecord and keeps what was already written.
 * 算定方法 selects the direct or the indirect path for income, but only the height of the double line
 * for cost. Under the Yokohama print style, group subtotals are added from サブテーブル.
 */
#include "reports/pages/H21IncomeCostBlocks.h"

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/BlockTexts.h"
#include "reports/pages/H21CaseBlock.h"
#include "reports/pages/PageFrame.h"

#include <optional>

namespace doza {

namespace {

constexpr long kIndirectColumn = 25;
constexpr long kDevelopmentColumn = 29;

QString priceText(double v) {
    return FormatPrintNum(v, U(u"#,###"));
}

QString yieldText(double v) {
    return FormatPrintNum(v, U(u"0.0"));
}

QString netRateText(double v) {
    // Pads to four decimals, so 0.05 prints as 0.0500.
    return VbFormat(v, U(u"0.0000"));
}

// The income record is read field by field: a field the record lacks skips that one form field only.
class IncomeRow {
public:
    // Keeps a reference only, so the row object must not outlive the recordset or be used after it
    // moves to another record.
    explicit IncomeRow(const Recordset &rs) : m_rs(rs) {}
    std::optional<double> num(const char16_t *field) const {
        try {
            // An empty result means that the read failed, not that the column is null: for a null
            // Nz_Num still yields a number, which is then printed or tested like a stored one.
            return Nz_Num(m_rs.Value(U(field)));
        } catch (const DbError &) {
            return std::nullopt;
        }
    }
    std::optional<QString> text(const char16_t *field) const {
        try {
            return Nz_Str(m_rs.Value(U(field)));
        } catch (const DbError &) {
            return std::nullopt;
        }
    }

private:
    const Recordset &m_rs;
};

void putIf(const H21Page &p, const char16_t *field, const std::optional<double> &v, QString (*format)(double)) {
    // An empty value leaves the form's text untouched instead of blanking it. The formatter is a
    // plain function pointer, so a lambda that captures settings cannot be passed here.
    if (v)
        p.set(U(field), format(*v));
}

void putYieldAndRates(const H21Page &p, const IncomeRow &row) {
    const SettingsRecord &s = gtSettings();
    // The yield is written for all summary styles; r and G follow only for kH21SumTokyo, or for
    // the standard style when IncomePrintRG is 1.
    putIf(p, u"収益29", row.num(u"還元利回り"), yieldText);
    const bool standardWithRates = s.SummaryStyleNo == kH21SumStandard && s.IncomePrintRG == 1;
    if (s.SummaryStyleNo != kH21SumTokyo && !standardWithRates)
        return;
    // The labels are switched on for the standard style alone; for the Tokyo style they stay as
    // the form has them.
    if (standardWithRates)
        for (const char16_t *label : {u"Label収益29-1", u"Label収益29-2", u"Label収益29-3", u"Label収益29-4"})
            p.setVisible(U(label), true);
    putIf(p, u"収益29-1", row.num(u"r"), yieldText);
    putIf(p, u"収益29-2", row.num(u"G"), yieldText);
}

void putDirect(const H21Page &p, const IncomeRow &row) {
    const bool negatives = gtSettings().IncomePrintNegative == 1;
    const std::optional<double> total = row.num(u"直純収益総額");
    // Tested before anything is written, so the direct section is filled or left alone as a whole.
    // A total of -500 prints nothing unless IncomePrintNegative is 1.
    if (!total || (*total < 0 && !negatives))
        return;
    putIf(p, u"収益15", row.num(u"直総収益"), priceText);
    putIf(p, u"収益16", row.num(u"直総費用"), priceText);
    putIf(p, u"収益17", row.num(u"直純収益"), priceText);
    putIf(p, u"収益18", row.num(u"直建物純収益"), priceText);
    putIf(p, u"収益19", row.num(u"直画地純収益"), priceText);
    const std::optional<double> land = row.num(u"直画地純収益");
    // With negatives printed, a land figure of -200 ends the section after 収益19: no net rate,
    // total, unit figure or yield follows.
    if (!land || (*land < 0 && negatives))
        return;
    if (const std::optional<double> rate = row.num(u"直純収益率"))
        p.set(U(u"収益20-1"),
              (gtSettings().SummaryStyleNo == kH21SumTokyo ? QString() : U(u"α=")) + netRateText(*rate));
    putIf(p, u"収益20-2", total, priceText);
    putIf(p, u"収益20-3", row.num(u"直純収益単価"), priceText);
    putYieldAndRates(p, row);
}

// The case's prefecture and municipality codes from the indirect-method cards, when they are to be printed.
QString indirectLocation(const IncomeRow &row, QString location) {
    if (gtSettings().IncomeCardAddCity != 1)
        return location;
    const std::optional<QString> kanri1 = row.text(u"間管理");
    const std::optional<double> kanri2 = row.num(u"間番号");
    // Both parts of the key are needed to find the card; if either cannot be read, the stored
    // location is returned.
    if (!kanri1 || !kanri2)
        return location;
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_S02.MDB")), [&](Database &cards) {
            Recordset values = cards.OpenRecordset(U(u"間接法２"), RecordsetType::Table);
            const double pref = H24_CaseValue(values, *kanri1, *kanri2, 1, 2);
            const double city = H24_CaseValue(values, *kanri1, *kanri2, 1, 3);
            values.Close();
            // The location is replaced last, after both codes are read, so a failure on the way
            // returns it unchanged.
            location = CodePrintText(1, pref, city, location);
        });
    } catch (const DbError &) {
        // without the cards the location prints as stored
    }
    return location;
}

void putIndirect(const H21Page &p, Database &db, const IncomeRow &row) {
    const SettingsRecord &s = gtSettings();
    const bool oneDecimal = s.IncomePrintOneDecimal == 1;
    const auto rate = [&](const char16_t *field, const char16_t *source, bool decimal, bool slashFor0) {
        // Zero becomes a slash only where slashFor0 is set, which is the regional difference
        // (収益27); the other rates hand a zero to CorrectionRateText.
        if (const std::optional<double> v = row.num(source))
            p.set(U(field), slashFor0 && *v == 0 ? SlashMarkText() : CorrectionRateText(*v, decimal));
    };
    // The grid serves the subtotals only, so a failure to open it or to select its index is caught
    // here and the case figures still print.
    std::optional<Recordset> grid;
    try {
        grid = db.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table);
        grid->SetIndex(U(u"IDX1"));
    } catch (const DbError &) {
        grid.reset();
    }
    if (const std::optional<QString> location = row.text(u"間所在"))
        p.set(U(u"収益21"), indirectLocation(row, *location));
    putIf(p, u"収益22", row.num(u"間純収益"), priceText);
    if (const std::optional<double> v = row.num(u"間修正後純収益率"))
        p.set(U(u"収益23-1"), U(u"α=") + netRateText(*v));
    putIf(p, u"収益23-2", row.num(u"間修正後純収益単価"), priceText);
    rate(u"収益24", u"間事情補正", oneDecimal, false);
    // The time correction takes one decimal when either setting asks for it: with
    // IncomePrintOneDecimal 0 and TimeRateOneDecimal 1, this is the only one of the four rates
    // that gets it.
    rate(u"収益25", u"間時点修正", oneDecimal || s.TimeRateOneDecimal == 1, false);
    rate(u"収益26", u"間標準化補正", oneDecimal, false);
    rate(u"収益27", u"間地域格差", oneDecimal, true);
    putIf(p, u"収益28", row.num(u"間画地純収益"), priceText);
    putYieldAndRates(p, row);
    if (s.PrintStyleNo == kH21PrintYokohama)
        H21_PutGroupSubtotals(p, grid ? &*grid : nullptr, U(u"間接内訳1"), kIndirectColumn, s.IncomePrintOneDecimal,
                              s.IncomeOptionAsOther == 1);
    if (grid)
        grid->Close();
}

} // namespace

void H21_IncomeBlock(const H21Page &p) {
    p.defaultFont();
    H21_WithLotRecord(U(u"SI_06.MDB"), p.key, [&](Database &db, Recordset &rs) {
        const IncomeRow row(rs);
        // An unreadable method counts as 0 and takes the default case, so only the reason below is
        // written.
        switch (int(row.num(u"算定方法").value_or(0))) {
        case 1:
            putDirect(p, row);
            break;
        case 2:
            putIndirect(p, db, row);
            break;
        default:
            break;
        }
        // Written whatever the method is, also when putDirect returned early and left its figures
        // out.
        if (const std::optional<QString> reason = row.text(u"理由"))
            p.set(U(u"収益理由"), RTrimBlanks(*reason));
    });
}

void H21_CostBlock(const H21Page &p) {
    const SettingsRecord &s = gtSettings();
    const QString slash = SlashMarkText();
    H21_WithLotRecord(U(u"SI_07.MDB"), p.key, [&](Database &db, Recordset &rs) {
        // Opened before any field is written and without a guard of its own, so if this fails the
        // whole cost section stays as the form has it.
        Recordset grid = db.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table);
        grid.SetIndex(U(u"IDX1"));
        const auto num = [&](const char16_t *field) { return Nz_Num(rs.Value(U(field))); };
        const auto put = [&](const char16_t *field, const QString &text) { p.set(U(field), text); };

        // The chosen method's double line, with the page's pen.
        const int method = int(num(u"算定方法"));
        if (p.page && (method == 1 || method == 2)) {
            // Method 1 gets lines at 18300 and 18400, method 2 at 17600 and 17700; other values
            // draw nothing.
            const int y = method == 1 ? 18300 : 17600;
            DrawLine(*p.page, 2600, y, 3400, y);
            DrawLine(*p.page, 2600, y + 100, 3400, y + 100);
        }

        // A raw-land cost of 0 skips the figures from 原価33-1 to 原価45, while the reason and the
        // subtotals after this branch are still written.
        if (num(u"素地取得原価") != 0) {
            const bool oneDecimal = s.CostPrintOneDecimal == 1;
            const auto rate = [&](double v) { return CorrectionRateText(v, oneDecimal); };
            put(u"原価33-1", priceText(num(u"素地取得原価")));
            put(u"原価34", rate(num(u"素地事情補正")));
            put(u"原価35", rate(num(u"素地時点修正")));
            put(u"原価33-2", priceText(num(u"素地価格")));
            put(u"原価36-1", priceText(num(u"造成工事費")));
            put(u"原価37", rate(num(u"造成標準化補正")));
            put(u"原価38", CorrectionRateText(num(u"造成時点修正"), oneDecimal || s.TimeRateOneDecimal == 1));
            put(u"原価36-2", priceText(num(u"造成価格")));
            put(u"原価39-1", priceText(num(u"付帯費用")));
            put(u"原価40", rate(num(u"付帯標準化補正")));
            put(u"原価41", rate(num(u"付帯時点修正")));
            put(u"原価39-2", priceText(num(u"付帯価格")));
            // A fraction; the Tokyo and Yokohama forms print it as a percentage.
            const double ratio = num(u"有効宅地化率");
            const bool percent = s.PrintStyleNo == kH21PrintTokyo || s.PrintStyleNo == kH21PrintYokohama;
            // A ratio of 0.85 reaches the rate formatter as 85 for Tokyo and Yokohama; the other
            // styles format it with three decimals, as 0.850.
            put(u"原価42-1", percent ? rate(100 * ratio) : FormatPrintNum(ratio, U(u"0.000")));
            put(u"原価42-2", priceText(num(u"有効価格")));
            const double regional = num(u"地域格差");
            // Zero stands for no regional difference to print, so a slash takes its place.
            put(u"原価43", regional == 0 ? slash : rate(regional));
            put(u"原価44", priceText(num(u"再調達原価")));
            put(u"原価45", rate(num(u"熟成度修正")));
        }
        put(u"原価理由", RTrimBlanks(Nz_Str(rs.Value(U(u"理由")))));
        // Needs the grid open with its index selected, so it has to come before the Close below.
        if (s.PrintStyleNo == kH21PrintYokohama)
            H21_PutGroupSubtotals(p, &grid, U(u"造成内訳1"), kDevelopmentColumn, s.CostPrintOneDecimal,
                                  s.CostOptionAsOther == 1);
        grid.Close();
    });
}

} // namespace doza
