#pragma once
// What the writers of the association files hand every filler: the lot being written, the file kind
// (1 HYOUTAKU_10 … 4 HYOUTAKU_40) and the run's options. A filler opens the databases it needs in the
// work folder, seeks the lot's rows and sets columns by name; a missing database or row leaves its columns
// as ClearData left them.
#include <QString>

#include "common/EraMaster.h"
#include "lots/LotKey.h"

namespace doza {

class ClsKyokaiFmt;

struct AssocLot {
    LotKey key;          // 市区町村№ and 市区町村 of the work file, the row's lot number
    int pageKind = 0;    // 1 to 4
    QString workFolder;  // without a trailing separator
    // Cells of the lot's row in the wizard's grid, as the grid shows them, and the row's lot designation (略称
    // or the number parts, by the settings), which the heading columns carry.
    QString taxUse;         // column 8 課税用途区分
    double cityCode = 0;    // column 12 市区町村コード
    double appraiserNo = 0; // column 14 評価員番号
    QString appraiserName;  // column 15 評価員名
    QString designation;
    // The print names of municipalities of the file's run (none: each name reads its master).
    CityPrintNames *cityNames = nullptr;

    // The print name (CodePrintText) of the municipality of a case.
    QString cityPrintName(double prefecture, double city) const {
        return cityNames ? (*cityNames)(prefecture, city) : CodePrintText(1, prefecture, city, QString());
    }
};

// Lot-level fillers
void PRN_COMMON(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_00(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_01(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_02(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_03_3(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_10(ClsKyokaiFmt &rec, const AssocLot &lot);
// Sales comparison
void PRN_SI_05(ClsKyokaiFmt &rec, const AssocLot &lot);
// Income and cost
void PRN_SI_06(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_07(ClsKyokaiFmt &rec, const AssocLot &lot);
// Published points
void PRN_SI_08(ClsKyokaiFmt &rec, const AssocLot &lot);
// Decision reasons and lot factors
void PRN_SI_09(ClsKyokaiFmt &rec, const AssocLot &lot);
void PRN_SI_12(ClsKyokaiFmt &rec, const AssocLot &lot);
// Register of HYOUTAKU_40
void PRN_SI_02_1(ClsKyokaiFmt &rec, const AssocLot &lot);

} // namespace doza
