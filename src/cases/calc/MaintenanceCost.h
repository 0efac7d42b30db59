#pragma once
// The building maintenance-cost calculator of the direct-method card: building management, the property-
// management fee and tenant-recruitment costs over the full-occupancy gross income give the maintenance-cost
// rate that the card takes as the rate of ②維持管理費.
#include <array>

#include "cases/CardBuffer.h"

namespace doza {

// The calculator's inputs ImNumber1(0..15).
struct MaintenanceCostSheet {
    enum Item {
        kUnitCost = 0,      // 建物管理費（ＢＭ） ①単価 (円/㎡), remembered
        kRate = 1,          // ③率, remembered; 1 when 0 on opening
        kEffectiveArea = 2, // ②有効面積の合計, from the card
        kBuildingMgmt = 3,
        kAnnualRent = 4,   // ⑨年額支払賃料, from the card
        kCommonCharge = 5, // ⑩ａ共益費（管理費）, from the card
        kOtherIncome = 6,  // ⑪その他の収入, from the card
        kFullIncome = 7,   // 満室想定の総収益
        kPmFeeRate = 8,    // PMフィ 料率 (%), remembered
        kPmFee = 9,
        kMonthlyRent = 10,   // ⑥月額支払賃料計, from the card
        kTurnoverYears = 11, // 平均回転期間 (年), remembered
        kTurnoverRate = 12,
        kRecruitment = 13,
        kTotal = 14,
        kMaintenanceRate = 15, // 建物維持管理費率 (%)
        kCount = 16
    };
    std::array<double, kCount> values{};

    double &operator[](int i) { return values[i]; }
    double operator[](int i) const { return values[i]; }

    // The four remembered inputs from section "SI_IJIKANRI" of "Vovov.ini" in the program folder (missing or
    // empty: 0), and back.
    void LoadRemembered();
    void SaveRemembered() const;
    // The card's income figures (the direct-method card's breakdown total row and page 3); ③率 becomes 1
    // when it is 0.
    void Data_IN(const CardBuffer &card);
    void KEISAN();
    // The maintenance-cost rate into the card's ②維持管理費 rate (ImN_S01_5(4)).
    void Data_OUT(CardBuffer &card) const;
};

// Items the user enters, in their Enter order.
constexpr int kMaintenanceCostEntered[] = {MaintenanceCostSheet::kUnitCost, MaintenanceCostSheet::kRate,
                                           MaintenanceCostSheet::kPmFeeRate, MaintenanceCostSheet::kTurnoverYears};

} // namespace doza
