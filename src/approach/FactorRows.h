#pragma once
// The factor-item rows of the correction grids and the heading lists of their condition cells.
#include <QString>
#include <functional>

namespace doza {

class GridModel;
struct ApproachScreen;
struct CorrectionScreen;

// Fills the factor-item arrays from the set (用途区域, 書式名) of the open work folder, writes the item names
// of the spare rows into column 1 of the grid and formats its value cells; the set's row count, 0 without a
// set.
int Set_Hosei_Komoku(const QString &youtoKuiki, const QString &shoshikiName, GridModel &grid);

// The kind of place a distance item measures to: "駅", "バス停", "商業施設", "公共施設", "幹線道路" or "その他".
QString Get_KyoriShubetsu(const QString &itemName);

// The condition cells of the correction grid offer the comparison-table headings of their factor as a list.
// The use district is the screen's Label5(0) caption ("SI_ALL": ImTxt02(4), "SI_14": ImText1(1)); the
// screen's pick list List1 is hidden first.
void Set_Hosei_KakutiComboList(ApproachScreen &screen, CorrectionScreen &hosei);

// Which grid the heading lists go to: the correction screen's (and SI_14's) lists go to column 3 and are
// copied to every case column; the bulk area-factor input's go to column 4 only.
enum class FactorGridForm { Correction, ParentChild, BulkInput };

// The screen's pick list, where it has one: emptied before each row is looked up, hidden when the
// comparison-table file is missing.
struct PickListHooks {
    std::function<void()> clear;
    std::function<void()> hide;
};

void Set_Hosei_KakutiComboList(GridModel &grid, const QString &youtoKuiki, FactorGridForm form,
                               const PickListHooks &pickList = {});

// The individuality-rate grid (SI_12): rows 5 to the last but one, item in column 2, lists in columns 5 and 7
// from the 画地条件 tables of the SI_YOU_2 set.
void Set_SI_12_ComboList(GridModel &grid, const QString &youtoKuiki);
// The factor-difference grid (SI_11): rows 10 to 42, item in column 2, lists in columns 5, 9, 13, ... from the
// SI_YOU_1 set.
void Set_SI_11_ComboList(GridModel &grid, const QString &youtoKuiki);

} // namespace doza
