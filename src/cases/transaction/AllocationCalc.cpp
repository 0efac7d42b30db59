// The calculation of the allocation-method sheet (declared with the sheet).
#include <algorithm>

#include "cases/transaction/AllocationSheet.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The column that holds each row's figure; the rows are the bracketed numbers of the sheet's own
// formulas.
constexpr int V = AllocationSheet::kValueCol;

double round0(double v) {
    return RoundValue(v, 1, 0);
}

double divOrZero(double a, double b) {
    return b == 0 ? 0 : a / b;
}

// Automatic: locked, white, blue; entered by hand: open, light yellow, black.
void setSwitchLook(AllocationSheet &s, int row, bool automatic) {
    ClaSpread &sp = s.spread();
    sp.CellLock(V, row, automatic);
    sp.CellBackColor(V, row, automatic ? kSarWhite : kSarEnteredBack);
    sp.CellForeColor(V, row, automatic ? kSarBlue : kSarBlack);
}

// Fills only a blank choice, so one that the user has made survives each recalculation.
void defaultChoice(AllocationSheet &s, int row, const char *text) {
    if (Trim(s.Choice(row)).isEmpty())
        s.SetChoice(row, QString::fromUtf8(text));
}

// Months from the first of one month to the first of another; nullopt when the date cannot be formed.
std::optional<long> monthIndex(const AllocationSheet &s, int row) {
    const int year = s.Gengo_To_Year(s.grid().GetText(V, row), s.NumAt(4, row));
    const double month = s.NumAt(5, row);
    if (year < 100 || year > 9999 || month < 1 || month > 12 || month != double(long(month)))
        return std::nullopt;
    // A running month count, so that two dates subtract directly: March 2020 to October 2024 gives
    // 55.
    return long(year) * 12 + long(month) - 1;
}

// Rounds to the nearest year instead of cutting off: 55 months are 4.58 years, so 5. A date that
// cannot be formed gives 0; a contract before the construction gives a negative number, which
// Keisan_SAR raises to 0.
double elapsedYears(const AllocationSheet &s) {
    const auto built = monthIndex(s, 16);
    const auto contract = monthIndex(s, 17);
    const double months = built && contract ? double(*contract - *built) : 0;
    return round0(months / 12);
}

} // namespace

void RecalcTax(AllocationSheet &s, int amountRow) {
    const double amount = s.Num(amountRow);
    // The amount already includes the tax: at 10%, 1,100 holds 1,100 - 1,100 / 1.1 = 100.
    s.SetNum(amountRow + 1, round0(amount - amount / (1 + s.Num(1) / 100)));
    s.SetNum(10, s.Num(6) + s.Num(8));
}

// Rows 9, 10 and 13 are refreshed here and not in Keisan_SAR, which only reads them. A total typed
// into row 9 therefore stands until row 3, 5 or 7 is edited.
void RecalcAfterEdit(AllocationSheet &s, int row) {
    auto landUnit = [&] { s.SetNum(4, s.Num(2) == 0 ? 0 : round0(s.Num(3) / s.Num(2))); };
    auto total = [&] { s.SetNum(9, s.Num(3) + s.Num(5) + s.Num(7)); };
    switch (row) {
    case 1:
        RecalcTax(s, 5);
        RecalcTax(s, 7);
        break;
    case 2:
        landUnit();
        break;
    case 3:
        landUnit();
        total();
        break;
    case 5:
    case 7:
        RecalcTax(s, row);
        total();
        break;
    case 6:
    case 8:
    case 10:
        s.SetNum(10, s.Num(6) + s.Num(8));
        break;
    case 12:
        s.SetNum(13, round0(s.Num(12) * s.Num(35)));
        break;
    default:
        break;
    }
    Keisan_SAR(s);
}

void SetPresentValuePlaces(AllocationSheet &s, const QString &digits) {
    // Any other text, blank included, means whole percentages.
    const int d = digits == QStringLiteral("小数点1桁") ? 1 : 0;
    for (int row : {28, 29, 30, 31, 33, 42, 44})
        s.grid().SetTypeFloatDecimalPlaces(GridBlock(V, row), d);
}

void Keisan_Genkaritsu(AllocationSheet &s) {
    SetPresentValuePlaces(s, s.presentDigits());
    // The decimals are read back from the cell, so the rates are rounded to exactly what is
    // displayed.
    const int d = s.grid().TypeFloatDecimalPlaces(V, 28);
    if (!s.activated())
        return;
    auto roundD = [d](double v) { return RoundValue(v, 1, -d); };

    s.SetNum(27, s.Num(25) == 0 ? 0 : round0(100 - s.Num(25) - s.Num(26)));
    const double residual = s.Num(15);
    const double r = 1 - residual / 100;
    const double years = s.Num(18);
    for (int k = 0; k < 3; ++k) {
        const double durable = s.Num(22 + k);
        double rate = 0;
        // Straight-line decline towards the residual rate, which is also the floor once the life
        // is used up. With residual 10, life 40 and 10 years, 1 - 0.9 × 10 / 40 gives 77.5, or 78
        // in whole percent.
        if (durable <= years)
            rate = residual;
        else if (durable != 0)
            rate = roundD((1 - r * years / durable) * 100);
        s.SetNum(28 + k, rate);
    }
    s.SetNum(31, roundD(s.Num(25) / 100 * s.Num(28) + s.Num(26) / 100 * s.Num(29) + s.Num(27) / 100 * s.Num(30)));

    defaultChoice(s, 33, "自動計算");
    const bool automatic = s.Choice(33) == QStringLiteral("自動計算");
    setSwitchLook(s, 33, automatic);
    if (automatic) {
        const double f = s.Num(32) == 0 ? 1 : 1 - s.Num(32) / 100;
        s.SetNum(33, roundD(f * s.Num(31)));
    }
}

// Each step reads cells that earlier steps wrote, so the order matters: years, remaining lives,
// rates, building price, price basis, then land and incidental costs. A value switched to manual
// entry is kept and used as it stands.
void Keisan_SAR(AllocationSheet &s) {
    GridModel &g = s.grid();
    const QString excluded = QStringLiteral("付帯費用に含めない");
    defaultChoice(s, 7, "付帯費用に含める");
    g.SetText(1, 10,
              QStringLiteral("税抜： ") + VbFormat(s.Num(9) - s.Num(10), QStringLiteral("#,##0")) +
                  QStringLiteral("円"));

    defaultChoice(s, 18, "自動計算");
    const bool autoYears = s.Choice(18) == QStringLiteral("自動計算");
    if (autoYears)
        s.SetNum(18, std::max(0.0, elapsedYears(s)));
    setSwitchLook(s, 18, autoYears);

    for (int k = 0; k < 3; ++k)
        s.SetNum(19 + k, std::max(0.0, s.Num(22 + k) - s.Num(18)));

    Keisan_Genkaritsu(s);

    s.SetNum(34, round0(s.Num(13) * (1 + s.Num(14) / 100) * s.Num(33) / 100));
    s.SetNum(36, round0(divOrZero(s.Num(34), s.Num(35))));
    s.SetNum(37, round0(s.Num(34) * s.Num(1) / 100));
    s.SetNum(38, s.Num(37) + s.Num(34));

    defaultChoice(s, 39, "自動計算");
    const QString yen = QStringLiteral("円           【３次】 ");
    // The questionnaire total takes out the entered tax ［10］; otherwise the building tax
    // calculated in ［37］ is taken out together with ［8］. The label beside the figure shows which
    // formula applied.
    if (s.Choice(39) == QStringLiteral("アンケート総額")) {
        s.SetNum(39, s.Num(9) - s.Num(10));
        g.SetText(4, 39, yen + QStringLiteral("［9］-［10］"));
    } else {
        s.SetNum(39, s.Num(9) - s.Num(37) - s.Num(8));
        g.SetText(4, 39, yen + QStringLiteral("［9］-［37］-［8］"));
    }

    const bool othersApart = s.Choice(7) == excluded;
    s.SetNum(40, othersApart ? s.Num(7) - s.Num(8) : 0);

    const int p = s.presentRow();
    // Must come before the general default, which would fill the blank choice first and overwrite
    // a rate entered by hand with 0.
    if (s.Num(33) == 0 && Trim(s.Choice(p)).isEmpty())
        s.SetChoice(p, QStringLiteral("手入力"));
    defaultChoice(s, p, "建物現価率と同じ");
    const bool sameRate = s.Choice(p) == QStringLiteral("建物現価率と同じ");
    if (sameRate)
        s.SetNum(p, s.Num(33));
    setSwitchLook(s, p, sameRate);

    const double others = othersApart ? s.Num(40) : 0;
    const double om = s.Num(s.rateRow()) / 100 * (s.Num(p) / 100);
    double land = 0;
    if (1 + om != 0) {
        // The first formula charges the costs on the undepreciated cost ［13］ plus land, the second
        // on the depreciated price ［34］, land and others. With ［39］ 50,000,000, ［13］ 20,000,000,
        // ［34］ 12,000,000, om 0.12 and no others, land is 31,785,714 by the first and 32,642,857
        // by the second.
        if (s.secondFormula())
            land = round0(s.Num(39) / (1 + om) - s.Num(34) - others);
        else
            land = round0((s.Num(39) - s.Num(13) * om - s.Num(34) - others) / (1 + om));
    }
    s.SetNum(45, land);
    s.SetNum(46, round0(divOrZero(s.Num(45), s.Num(2))));
    // Taken as the remainder, so land, building, others and costs add up to ［39］ exactly in spite
    // of rounding.
    s.SetNum(47, s.Num(39) - s.Num(45) - s.Num(34) - others);
    s.SetNum(48, others + s.Num(47));
    const double built = s.Num(34) + s.Num(45);
    s.SetNum(49, built == 0 ? 0 : round0(s.Num(47) / built * 100));

    s.Make_Bikou();
}

} // namespace doza
