#pragma once
// The land-kind rates of the transaction balance review: one rate per land kind (土地の種別) of the unified code
// master "CODE_106.MDB", remembered in the work folder's "Vovov.ini" (section "SI_OPT_010_Shubetu", one key per
// land-kind name), and applied to the ticked case rows as the rate multiplication does with one rate.
#include <QString>

#include "grid/GridModel.h"

namespace doza {

class BalanceReview;

inline constexpr const char *kKindRateForm = "SI_OPT_010_Shubetu";

// Columns of the rate grid.
namespace kind_rate {
inline constexpr int kBlank = 1, kCode = 2, kName = 3, kRate = 4, kCols = 4;
}

class BalanceKindRates {
public:
    BalanceKindRates();
    BalanceKindRates(const BalanceKindRates &) = delete;
    BalanceKindRates &operator=(const BalanceKindRates &) = delete;

    GridModel rates; // the dialog's vaSpread1

    static QString IniFile(); // "Vovov.ini" of the work folder

    void Load_Shubetu();
    void Load_Rates();
    void Save_Rates();
    bool Check_Rates() const;
    double Get_Rate(const QString &kindName) const;
    // 開始(&G) on the review's case grid; returns the number of rows changed.
    int Apply_Rates(BalanceReview &review);
};

} // namespace doza
