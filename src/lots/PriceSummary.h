#pragma once
// The price summary "SI_00.MDB": one row per evaluated lot gathering the result of every evaluation screen.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// Writes the values of the screen (named as its form) into the lot's row, adding the row when missing. Key
// parts 1 and 2 become LotKeyOfOwnMunicipality's and are handed back in `key`. What each value means depends on the
// screen: SI_05 比準価格; SI_06 収益価格; SI_07 積算価格; SI_08 公示価格, 基準価格; SI_09 標準価格, 個性率, 総額,
// 鑑定価格; SI_11/SI_14 地域格差 and, unless differenceOnly, 標準価格, 鑑定価格, 総額; SI_12 個性率, 鑑定価格;
// SI_UT_001, SI_prn_01, SI_prn_05, SI_OPT_13_OUTPUT or "": value1 selects the field of value2 (5 比準価格,
// 6 収益価格, 7 積算価格, 81 公示価格, 82 基準価格); SI_OPT_5001 the row of `sourceScreen`; any other name only
// the key. Runs inside the caller's LotTransaction when there is one; failures are thrown.
void UpdateLotSummary(const QString &screen, LotKey &key, double value1, double value2 = 0, double value3 = 0,
                      double value4 = 0, double value5 = 0, const QString &sourceScreen = QString(),
                      bool differenceOnly = false);
// The lot's key with its own municipality (parts 1 and 2) when it names one, else the title's: a work file of
// several wards keeps each lot's summary row and register under its own ward. Every summary service below
// keys the lot by it, so screens, the check chain and the importers meet the same row.
LotKey LotKeyOfOwnMunicipality(const LotKey &key);

// A number as the lot screens' grids show it: a stored 0 as an empty cell.
QString GridNumberText(double value);

// The register field that holds a lot's area for the lists and the total: 対象規模 under the report style
// "H21rur様式" or when the total is taken on the lot condition's area, else 地積.
QString LotAreaFieldName();

// The summary panel of a lot screen (vaSpread5, cells as column, row) and the captions beside it.
struct LotSummaryPanel {
    GridModel *grid = nullptr; // vaSpread5
    QString useDistrict;       // Label5(0): 用途区分
    QString useDistrictNo;     // Label5(1): 用途区分№
    QString location;          // ImText1(100): 所在地番
};
// Fills the panel from the register (location (1, 3), area (1, 4) and the captions), the memo prices ((6, 4)
// and (8, 4)) and the summary row (row 3 the prices, (5, 4) 基準価格), adding the row when missing. recompute
// first runs the lot's recomputation. Parts 1 and 2 of `key` become LotKeyOfOwnMunicipality's. A register or memo price
// store without the lot leaves those cells empty and the captions as they were.
void RefreshLotSummary(LotSummaryPanel &panel, LotKey &key, bool recompute);
// The summary grid's headings: rows 1 and 2 (its columns have no captions of their own).
void SetLotSummaryHeadings(GridModel &grid);

// Rewrites the lot's row from the screens' own records (SI_05 to SI_09) that hold it; a new row starts with
// 個性率 100 and every other price 0. The lot is keyed as LotKeyOfOwnMunicipality gives.
void RebuildSummary(const LotKey &key);

// The 標準価格, 鑑定価格 and 総額 of the parent's children from the parent's 標準価格, each child's 地域格差,
// 個性率 and area, rounded by the price categories 1 to 3. A child without a summary row is skipped; nothing
// is done without the tree or the summary, or under parent/child differences with the report format
// "2027rivuvi様式" or "2027標準様式".
void DeriveChildPrices(const LotKey &parent);

} // namespace doza
