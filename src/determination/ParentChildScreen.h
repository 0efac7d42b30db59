#pragma once
// The parent/child difference screen SI_14 without a window: one parent lot and its children side by side.
// The header grid vaSpread3 holds a block of four columns per lot (b = 5 + 4k, k = 0 the parent) with its
// prices, rates and key; the factor grid vaSpread2 the parent's conditions (column 3) and per child k its
// conditions (4k), decided (4k + 1) and comparison-table differences (4k + 2); the price list vaSpread1
// three rows per lot. Loads, saves and commands work on this record; the Qt screen binds to it.
#include <QString>
#include <QStringList>
#include <optional>

#include "cases/CardBuffer.h"
#include "factors/FactorLookup.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

struct ParentChildScreen {
    ParentChildScreen();
    ParentChildScreen(const ParentChildScreen &) = delete;
    ParentChildScreen &operator=(const ParentChildScreen &) = delete;

    GridModel header;           // vaSpread3
    GridModel factors;          // vaSpread2
    GridModel prices;           // vaSpread1
    CardBuffer controls;        // ImText1(0) lot number, ImText1(1) use district, ImNumber1(0..2), Label2(0..1)
    LotKey screenKey;           // ScreenLotKey of SI_14
    bool hideEmptyRows = false; // the switch ID_未入力行を非表示

    // Shorthands over the key inputs.
    QString lotNo() const { return controls.text(QStringLiteral("ImText1"), 0); }
    double lotNo1() const { return controls.number(QStringLiteral("ImNumber1"), 0); }
    double lotNo2() const { return controls.number(QStringLiteral("ImNumber1"), 1); }
    void SetKeyInputs(const QString &no, double no1, double no2);
    QString useDistrict() const { return controls.text(QStringLiteral("ImText1"), 1); }
    double useDistrictNo() const { return controls.number(QStringLiteral("ImNumber1"), 2); }

    // The key of the lot block starting at header column b (rows 9 to 11) with the work file's municipality.
    LotKey BlockKey(int b) const;
    // The last lot block of the header grid.
    int LastBlock() const;
};

// The column layout of the header grid and the factor grid.
inline constexpr int kParentBlock = 5;
inline constexpr int kParentConditionCol = 3;
inline constexpr int kFactorRows = 83;
constexpr int BlockOfChild(int k) {
    return 5 + 4 * k;
}

// Whether the parent/child difference mode with a report style that takes the prices on the determination
// screen is in force (2027rivuvi様式 or 2027標準様式): the price summary then takes only the area difference.
bool PricesOnDetermination();

// Lays the grids out for the parent and `children` child lots and empties them (Init_SI_14_Grids without the
// count, which Load_SI_14 reads from the lot tree).
void Init_SI_14_Grids(ParentChildScreen &screen, int children);

// Loads the lot of the key inputs with all its children into the three grids. Messages as the screen shows
// them; a refused load leaves the grids as they were.
void Load_SI_14(ParentChildScreen &screen);
// The register-linked conditions of one lot into a condition column (3 the parent, 4k child k).
void Load_SI_14_Joken(ParentChildScreen &screen, const QString &lotNo, double lotNo1, double lotNo2, int column);

// Writes every lot block, its sub-table cells and the price summary in one transaction. False when nothing
// was written (no municipality, no lot, a refused file or a failure, which is shown).
bool SI_14_SAVE(ParentChildScreen &screen);

// The previous or next parent lot that has placed children into the key inputs; 1 when it moved.
int SI_14_next_prev(ParentChildScreen &screen, const QString &direction);

// The pick list of parent lots with children: "標準宅地番号" padded to 20 bytes, a blank, 番号１ right-aligned in
// 4 bytes ("#"), "－", 番号２ right-aligned in 6 bytes.
QStringList ParentPickList();
// The key of a pick-list item back: false for an item that does not hold one.
bool ParsePickItem(const QString &item, QString &lotNo, double &lotNo1, double &lotNo2);

// Commands of the grids. Questions are OK/Cancel boxes; Cancel leaves everything.
void SI_14_ReloadJoken(ParentChildScreen &screen, int column);
void SI_14_ClearKettei(ParentChildScreen &screen, int column);
void SI_14_CopyHijun(ParentChildScreen &screen, int column, bool quiet);
// The factor grid's lookup (Get_Kakusa, DISP_HJN): the parent's use district, the adopted table, each row's
// item and method from the factor-item arrays.
LookupTarget SI_14_LookupTarget(ParentChildScreen &screen);
// The totals and trial prices of every comparison column.
void SI_14_TotalComparisons(ParentChildScreen &screen);
// The comparison-table differences of every child (no column), of one child column, or of one cell.
void SI_14_LookUp(ParentChildScreen &screen, std::optional<int> column = std::nullopt,
                  std::optional<int> row = std::nullopt);
// "一括比準表再計算" without its question: every comparison difference and every total.
void SI_14_RecalcAll(ParentChildScreen &screen);
// Kakusa_Total_SI_14 on the record's grids with the loaded settings.
void SI_14_Total(ParentChildScreen &screen, int column);

// The grid tools of the toolbar ("ID_一括格差クリア", "ID_比準表再計算", "ID_比準表格差複写",
// "ID_未入力行を非表示" toggles the switch); false for any other tool.
bool SI_14_GridTool(ParentChildScreen &screen, const QString &id);

// What follows the user's edit of a factor-grid cell, of a header cell, or a click on a factor-grid button.
void SI_14_FactorCellChanged(ParentChildScreen &screen, int col, int row);
void SI_14_HeaderCellChanged(ParentChildScreen &screen, int col, int row);
void SI_14_FactorButton(ParentChildScreen &screen, int col);
// A click on the "手動" check box of a child block (row 5 of column c).
void SI_14_HandCheckClicked(ParentChildScreen &screen, int col);

// The decided individuality rate of the block holding header column `col` back from SI_12: row 3 of the
// block's third column, then the block's decided prices.
void SI_14_TakeIndividualityRate(ParentChildScreen &screen, int block, double rate);

// The prices of the lot of price-list row `row` (3, 6, 9 ...) into SI_09.MDB and the price summary.
bool SI_09_put(ParentChildScreen &screen, int row);
// "本評価へ価格を転送": the question, then SI_09_put for every child's upper row in one transaction.
bool SI_14_TransferPrices(ParentChildScreen &screen);

} // namespace doza
