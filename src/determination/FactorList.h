#pragma once
// The factor-difference rate list (SI_11) without its window: a parent lot and its children side by side in
// the factor grid (vaSpread2, one block of four columns per lot from column 5) and their prices in the price
// list (vaSpread1, three rows per lot from row 3), with the key inputs of the form. The screen binds to it.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cases/CardBuffer.h"
#include "determination/IndividualityOpener.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

namespace factorlist {
// Rows of the factor grid.
constexpr int kLotRow = 1, kLotNoRow = 2, kStandardRow = 3, kAppraisedRow = 4, kMemoStandardRow = 5,
              kMemoAppraisedRow = 6, kTrialStandardRow = 7, kTrialAppraisedRow = 8, kHeadingRow = 9;
constexpr int kFirstFactorRow = 10, kLastFactorRow = 42, kKeyRow = 44, kKey1Row = 45, kKey2Row = 46, kHandRow = 47,
              kRows = 47;
constexpr int kTotalRows[] = {16, 24, 35, 43};
constexpr int kParentBlock = 5;
// Colours as the grid takes them (BGR).
constexpr long kBrown = 0x4080, kRed = 0xFF, kDarkBlue = 0xC00000;
} // namespace factorlist

class FactorListScreen : public IndividualityOpener {
public:
    FactorListScreen();

    GridModel factors; // vaSpread2
    GridModel prices;  // vaSpread1
    // ImText1(0) lot number, ImNumber1(0), ImNumber1(1) its number parts; ImText1(1), ImNumber1(2) the
    // parent's use district and its number.
    CardBuffer controls;
    LotKey screenKey; // parts 1 and 2 from the title, 3 to 5 from the inputs

    QString lotNoInput() const { return controls.text(QStringLiteral("ImText1"), 0); }
    double lotNo1Input() const { return controls.number(QStringLiteral("ImNumber1"), 0); }
    double lotNo2Input() const { return controls.number(QStringLiteral("ImNumber1"), 1); }
    void setLotInputs(const QString &lotNo, double lotNo1, double lotNo2);
    QString useDistrict() const { return controls.text(QStringLiteral("ImText1"), 1); }
    double useDistrictNo() const { return controls.number(QStringLiteral("ImNumber1"), 2); }
    // The key of the title and the inputs (trailing blanks cut), also copied into screenKey.
    LotKey takeKeyFromInputs();

    // The blocks of the grid: 5, 9, … up to its last column.
    std::vector<int> blocks() const;
    // The key a block holds in its hidden rows 44 to 46 (parts 1 and 2 from the title).
    LotKey blockKey(int block) const;

    // IndividualityOpener: the rate goes into the block of the factor grid's active column.
    QString OpenerName() const override { return QStringLiteral("SI_11"); }
    bool OpenerUseDistrict(QString &text, double &number) const override;
    void TakeIndividualityRate(double rate) override;
};

// The form's template of both grids (captions, headings, the parent's block, hidden parts).
void SetupFactorListForm(FactorListScreen &s);

// Init_SI_11_Grids: both grids laid out for the lot in the screen's key and its children.
void Init_SI_11_Grids(FactorListScreen &s);

// Load_SI_11: both grids filled for the lot of the inputs. False when a message stopped it or the key is
// empty (the grids keep what they had).
bool Load_SI_11(FactorListScreen &s);

// The computation of one lot's individuality rate in the load (RunIndividualityBatch unless replaced, as
// tests do); an empty function skips it.
using IndividualityBatch = std::function<void(IndividualityOpener &)>;
IndividualityBatch SetIndividualityBatch(IndividualityBatch batch);

// The reload: Load_SI_11, the comparison-table lookup of every child block and factor row, the mode-1
// recomputation of every block.
bool ReloadFactorList(FactorListScreen &s);

// Get_Kakusa on the factor grid (no column: every child block; no row: every factor row).
void LookUpFactorRates(FactorListScreen &s, std::optional<int> col = std::nullopt,
                       std::optional<int> row = std::nullopt);
// Kakusa_Recalc_SI_11 of one block (the one holding col) or of every block.
void RecalcBlocks(FactorListScreen &s, int mode, std::optional<int> col = std::nullopt);

// The differences of a block (or every block) emptied, the area and trial differences too; no recomputation.
void Clear_Kakusa(FactorListScreen &s, std::optional<int> col = std::nullopt);
// The comparison differences copied into the decided column of a block (or every block), then mode 2.
void Copy_Vovov(FactorListScreen &s, std::optional<int> col = std::nullopt);

// The area-factor group of a factor-grid row; empty outside the groups (the form's Get_Joken).
QString FactorListCondition(int row);

// The parents that have children with 位置 above 0, in 位置 order.
std::vector<LotKey> FactorListParents();
// SI_11_next_prev: moves the inputs to the previous or next such parent ("prev", "next"); an empty key moves
// to the first. 1 when the inputs were moved, else 0 (the ends are said).
int SI_11_next_prev(const QString &direction, FactorListScreen &s, const QString &lotNo, double lotNo1, double lotNo2);

// The lot list: the parents with at least one child and a key, in 位置 order, as the list shows them, and
// the key read back from such an item.
QStringList FactorListItems();
void ParseFactorListItem(const QString &item, QString &lotNo, double &lotNo1, double &lotNo2);

} // namespace doza
