#include "cases/search/CaseSearchKind.h"

#include "cases/CaseTableNames.h"
#include "cases/search/CaseReader.h"
#include "cases/search/FindText.h"
#include "cases/search/KindSearches.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

constexpr const CaseSearchKind *kSearchKinds[] = {&kSearchKindT01, &kSearchKindT02, &kSearchKindS01,
                                                  &kSearchKindS02, &kSearchKindS05, &kSearchKindZ01};

} // namespace

CaseSearchPlan KindSearchPlan(const CaseSearchKind &kind, CaseSearchPlan plan, const GridModel *conditions) {
    plan.selectedFields = kind.selectedFields;
    plan.groups = kind.groups;
    plan.municipalityRows = kind.municipalityRows;
    plan.ranges = kind.ranges;
    if (kind.computed)
        plan.special = kind.computed;
    if (kind.conditionTests && conditions)
        kind.conditionTests(plan, *conditions);
    return plan;
}

void RunKindSearch(const CaseSearchKind &kind, const GridModel &conditions, GridModel &list) {
    CaseSearchPlan plan = KindSearchPlan(kind, EngineTables(), &conditions);
    plan.join = kind.join;
    plan.fillRow = kind.fillRow;
    if (kind.findText)
        ApplyJireiFindText(plan);
    // The filler reads each case from one pass over the tables rather than by a seek per case.
    CaseFillRows rows(kind.fillRow);
    if (kind.fillRow)
        plan.stream = &rows;
    RunEngineSearch(conditions, list, std::move(plan));
}

void LayoutKindList(const CaseSearchKind &kind, GridModel &grid) {
    ApplyCaseListLayout(grid, kind.columns, kind.hiddenColumns);
}

void FillKindRow(const CaseSearchKind &kind, GridModel &list, CaseReader &reader, int row) {
    if (kind.headerRequired && !reader.hasHeader())
        return;
    CaseListRow r(list, reader, row);
    if (kind.leading)
        r.leading();
    // The plain cells first and the computed ones (the sort keys among them) last, as the kinds' own fillers wrote
    // them: a row's cells are distinct columns, and the keys' text then lies together for the list's sorts.
    r.cells(kind.cells);
    if (kind.computedCells)
        kind.computedCells(r, reader, list, row);
}

const CaseSearchKind *FindSearchKind(const QString &name) {
    const CaseKindRow *row = FindCaseKind(name);
    for (const CaseSearchKind *k : kSearchKinds) {
        if (row && k->kind == row)
            return k;
    }
    return nullptr;
}

void Jirei_ListLayout(GridModel &grid, const QString &kindName) {
    if (const CaseSearchKind *k = FindSearchKind(kindName))
        LayoutKindList(*k, grid);
}

void Jirei_SearchByKind(GridModel &list, const GridModel &conditions, const QString &kindName) {
    Jirei_SetTableNames(kindName);
    if (const CaseSearchKind *k = FindSearchKind(kindName))
        RunKindSearch(*k, conditions, list);
}

bool Jirei_FillRow(const QString &kindName, GridModel &list, Database &db, int row, const QString &kanri1,
                   double kanri2) {
    const CaseSearchKind *k = FindSearchKind(kindName);
    if (!k)
        return false;
    CaseReader reader(db, Jirei_TableName(kindName, 1), Jirei_TableName(kindName, 2), Jirei_TableName(kindName, 3));
    reader.setKey({kanri1, kanri2});
    k->fillRow(list, reader, row);
    return true;
}

} // namespace doza
