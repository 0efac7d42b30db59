#pragma once
// The register list: its condition inputs, the search that fills a list grid from the register database of
// a municipality, the marks of its rows and the register screen's hidden search area that the list hands
// its conditions to. The list grid's layout is read by the print dialog and the map window as well.
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// Columns of the list grid.
enum RegisterListColumn : int {
    kListMark = 1,       // check cell, "1" marked
    kListShiku = 2,      // 市区町村
    kListSeiri = 3,      // 整理番号
    kListLotNo = 4,      // 標準宅地番号
    kListLotNo1 = 5,     // 標準宅地番号１ (empty when 0)
    kListLotNo2 = 6,     // 標準宅地番号２ (empty when 0 unless zero is printed)
    kListAbbrev = 7,     // 略称
    kListUse = 8,        // 用途区分
    kListTaxUse = 9,     // 予備文字 (課税用途区分)
    kListBlock = 10,     // 分科会
    kListAppraiser = 11, // 担当鑑定士
    kListLocation = 12,  // 所在地番
    kListShikuNo = 13,   // 市区町村№
    kListAddress = 14,   // 住居表示
    kListFinal = 15,     // 確定フラグ, check cell
    kListLat = 16,       // 緯度
    kListLon = 17,       // 経度
    kListGeo = 18,       // GEO住所, not filled
};
inline constexpr int kRegisterListCols = 18;

// The condition inputs of the list as typed: ImNumber1(0) to (8) and ImText1(0) to (6).
struct RegisterListConditions {
    std::array<QString, 9> number;
    std::array<QString, 7> text;
    // The numeric value of a code input (an empty input reads 0).
    double Number(int index) const;
    // A name input without its trailing blanks.
    QString Name(int index) const;
};

// SI_ListInNo: the name input beside a code input (0→0, 1→1, 4→2, 5→3, 6→4, 7→5, 8→6); -1 for 2 and 3.
int SI_ListInNo(int index);
// mst_name: the master file of a code input, the empty text for the inputs without one (2 and 3). Code
// masters (0, 5, 6) lie in the lot-code folder and carry the work file's prefecture code, the others are
// choice masters of the lot-master folder. The merge screen names the source work file's prefecture instead.
QString RegisterListMasterFile(int index);
QString RegisterListMasterFile(int index, int prefectureNo);
bool IsCodeMasterInput(int index);

// The extraction: SQL on 主テーブル with every outside value as a bound parameter.
struct RegisterListQuery {
    QString sql;
    QVariantList params;
};
RegisterListQuery RegisterListSql(const RegisterListConditions &conditions);

// Headings, cell types and locks of an 18-column list grid.
void SetupRegisterListGrid(GridModel &grid);

// Kensaku: empties the grid and fills one row per register record of the municipality of condition 0 that
// meets the conditions. False after "データが存在しません！" when the register database does not exist.
bool Kensaku(GridModel &grid, const RegisterListConditions &conditions);

// The register screen's hidden search area: its condition grid (4 columns, 7 rows, as the list copies its
// conditions into it), the management text and the search box. The register screen binds it and installs
// the redisplay of its own list.
inline constexpr int kRegisterSearchRows = 7;
struct RegisterSearchArea {
    RegisterSearchArea();
    ~RegisterSearchArea();
    QString kanri;                   // ImKanri(0)
    QString searchText;              // imTxtSearch
    std::unique_ptr<GridModel> grid; // vaSpread2
    // ZpfSearchReDisp (save flag, search index) of the register screen; unset while no register screen is up.
    std::function<void(qint32, const QString &)> searchReDisp;
};
RegisterSearchArea &registerSearchArea();
void ResetRegisterSearchArea();
// The conditions the register screen's search grid holds (Kensaku with the register-screen flag).
RegisterListConditions ConditionsOfSearchArea(const RegisterSearchArea &area);
// Kensaku with the register-screen flag: the register screen's own list from its search grid.
bool KensakuFromRegisterScreen(GridModel &grid);
// Copies the list's conditions into the search area, sets [標準宅地_検索] 検索方法 to "0" and redisplays the
// register screen's list.
void CopyConditionsToRegisterScreen(const RegisterListConditions &conditions);

// The lot key of a list row: columns 13, 2, 4, 5 and 6.
LotKey RegisterListRowKey(const GridModel &grid, int row);
// The key the commands write under: parts 1 and 2 from the conditions, parts 3 to 5 from columns 4 to 6.
LotKey ConditionRowKey(const GridModel &grid, int row, const RegisterListConditions &conditions);

// Marks.
bool IsRowMarked(const GridModel &grid, int row);
void SetRowMark(GridModel &grid, int row, bool marked);
int CountMarkedRows(const GridModel &grid);
// A click on a mark cell: "0" becomes "1", anything else "0".
void ToggleRowMark(GridModel &grid, int row);
// The Shift gesture: marks every row from `left` down to `entered`; never clears a mark; nothing when the row
// entered lies above the row left.
void MarkRowRange(GridModel &grid, int left, int entered);

} // namespace doza
