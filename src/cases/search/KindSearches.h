#pragma once
// Each case kind's search, list layout and row filler. The search takes the kind's condition grid of the
// extraction-condition screen and the list, on the engine's current case database (caseTables().gszJireiDbPath);
// the layout lays a list out for the kind; the row filler writes the reader's case into a list row.
#include "cases/search/CaseSearch.h"

class QString;

namespace doza {

class CaseReader;
class Database;
class GridModel;

// The conditions of a kind added to a plan that names the tables and condition columns (selected fields,
// groups, municipality and range rows, computed rows and further tests); the caller sets the filler.
CaseSearchPlan DirectSearchPlan(CaseSearchPlan plan, const GridModel &conditions);
CaseSearchPlan DevelopmentSearchPlan(CaseSearchPlan plan);

// 取引宅地
void Jirei_Search_T01(const GridModel &conditions, GridModel &list);
void Jirei_Layout_T01(GridModel &grid);
void Jirei_FillRow_T01(GridModel &list, CaseReader &reader, int row);
// 取引林地
void Jirei_Search_T02(const GridModel &conditions, GridModel &list);
void Jirei_Layout_T02(GridModel &grid);
void Jirei_FillRow_T02(GridModel &list, CaseReader &reader, int row);
// 直接法
void Jirei_Search_S01(const GridModel &conditions, GridModel &list);
void Jirei_Layout_S01(GridModel &grid);
void Jirei_FillRow_S01(GridModel &list, CaseReader &reader, int row);
// 間接法
void Jirei_Search_S02(const GridModel &conditions, GridModel &list);
void Jirei_Layout_S02(GridModel &grid);
void Jirei_FillRow_S02(GridModel &list, CaseReader &reader, int row);
// 賃貸
void Jirei_Search_S05(const GridModel &conditions, GridModel &list);
void Jirei_Layout_S05(GridModel &grid);
void Jirei_FillRow_S05(GridModel &list, CaseReader &reader, int row);
// 造成
void Jirei_Search_Z01(const GridModel &conditions, GridModel &list);
void Jirei_Layout_Z01(GridModel &grid);
void Jirei_FillRow_Z01(GridModel &list, CaseReader &reader, int row);

// Jirei_ListLayout: the layout of the kind; another name leaves the grid as it was.
void Jirei_ListLayout(GridModel &grid, const QString &kindName);

// Jirei_SearchByKind: the kind's search with the conditions of the extraction-condition screen into the list,
// on the engine's current case database; another name does nothing.
void Jirei_SearchByKind(GridModel &list, const GridModel &conditions, const QString &kindName);
// The row filler of a kind by its name, for a case of the open database (the kind's tables); false for
// another name.
bool Jirei_FillRow(const QString &kindName, GridModel &list, Database &db, int row, const QString &kanri1,
                   double kanri2);

} // namespace doza
