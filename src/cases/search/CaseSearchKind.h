#pragma once
// One row per case kind for the one search and list engine: what the kind's search selects and tests, how its
// list is laid out and which filler writes its rows. The engine walks the row; what differs between kinds by
// their procedures stays in the row's small hooks.
#include <QString>
#include <QVariant>
#include <span>

#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseSearch.h"
#include "storage/CaseKinds.h"

namespace doza {

struct CaseKindRow;

class CaseReader;
class GridModel;

struct CaseSearchKind {
    const CaseKindRow *kind; // the kind's name and tables
    std::span<const char16_t *const> selectedFields;
    std::span<const SearchConditionGroup> groups;
    std::span<const int> municipalityRows;
    std::span<const RangeRow> ranges;
    // The case value of a range row with `special` (nullptr: the kind has none).
    QVariant (*computed)(CaseReader &, const RangeRow &) = nullptr;
    // Further tests the kind reads from its condition grid into the plan's accept (nullptr: none).
    void (*conditionTests)(CaseSearchPlan &, const GridModel &) = nullptr;
    // How the kind's own search joins the tables, and whether it keeps to the find dialog's text.
    SearchJoin join = SearchJoin::ValuesInnerHeader;
    bool findText = false;
    std::span<const ListColumn> columns = {};
    int hiddenColumns = 4;
    void (*fillRow)(GridModel &, CaseReader &, int) = nullptr;
    // How FillKindRow writes the kind's row: the leading columns (CaseListRow::leading) unless `leading` is
    // false, the plain cells, and the cells the kind computes; nothing for a case without its header row when
    // `headerRequired`.
    std::span<const ListCellSource> cells = {};
    void (*computedCells)(CaseListRow &, CaseReader &, GridModel &list, int row) = nullptr;
    bool leading = true;
    bool headerRequired = false;
};

// The kind's conditions added to a plan that names the tables and condition columns; the caller sets the join
// and the filler. The kind's further tests are read from `conditions` (none without it).
CaseSearchPlan KindSearchPlan(const CaseSearchKind &kind, CaseSearchPlan plan, const GridModel *conditions = nullptr);
// The kind's search on the engine's current tables and case database into the list.
void RunKindSearch(const CaseSearchKind &kind, const GridModel &conditions, GridModel &list);
void LayoutKindList(const CaseSearchKind &kind, GridModel &grid);
// The reader's case into the list row as the kind lists it.
void FillKindRow(const CaseSearchKind &kind, GridModel &list, CaseReader &reader, int row);

// The rows of the six kinds, and the row of a kind by its name (nullptr for another name).
extern const CaseSearchKind kSearchKindT01, kSearchKindT02, kSearchKindS01, kSearchKindS02, kSearchKindS05,
    kSearchKindZ01;
const CaseSearchKind *FindSearchKind(const QString &name);

} // namespace doza
