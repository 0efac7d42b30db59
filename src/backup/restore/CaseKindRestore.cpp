#include "backup/restore/CaseKindRestore.h"

#include <algorithm>
#include <vector>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "grid/GridModel.h"

namespace doza {

namespace {

// The drawing kinds are the ones the master copy writes the sets under.
const CaseKindRestore kKinds[] = {
    {"SI_S01", &directCardSession, nullptr, false, false},
    {"SI_S02", &indirectCardSession, "収益(間接)", false, false},
    {"SI_S05", &rentalCardSession, "賃貸事例", false, false},
    {"SI_T01", &transactionCardSession, "取引(宅地・見込地)", true, false},
    {"SI_Z01", &developmentCardSession, "造成事例", false, true},
};

// A typed column: an edit cell of at most `length` characters, or (length 0) a whole number lo..hi.
struct TypedColumn {
    int col;
    int length;
    double lo, hi;
};

std::vector<TypedColumn> typedColumns(const QString &caller) {
    const TypedColumn key[] = {{2, 40, 0, 0}, {3, 0, -99999, 999999}};
    std::vector<TypedColumn> cols(std::begin(key), std::end(key));
    if (caller == u"SI_S01")
        cols.insert(cols.end(), {{4, 24, 0, 0}, {5, 20, 0, 0}, {6, 0, -99, 99}, {7, 0, -999, 999}});
    else if (caller == u"SI_S02")
        cols.insert(cols.end(), {{4, 24, 0, 0}, {5, 0, -99999, 999999}, {6, 20, 0, 0}});
    else if (caller == u"SI_S05")
        cols.insert(cols.end(), {{4, 24, 0, 0}, {5, 20, 0, 0}, {6, 0, -999999, 999999}});
    else
        cols.insert(cols.end(), {{4, 20, 0, 0}, {5, 0, -99999, 999999}, {6, 60, 0, 0}});
    return cols;
}

void typeColumns(GridModel &grid, const QString &caller) {
    int last = 1;
    for (const TypedColumn &c : typedColumns(caller))
        last = std::max(last, c.col);
    grid.ClearText(GridBlock(1, 1, last, grid.MaxRows()));
    for (const TypedColumn &c : typedColumns(caller)) {
        const GridBlock block(c.col, 1, c.col, grid.MaxRows());
        if (c.length > 0) {
            grid.SetCellType(block, kCellTypeEdit);
            grid.SetTypeMaxEditLen(block, c.length);
        } else {
            grid.SetCellType(block, kCellTypeInteger);
            grid.SetTypeFloatMin(block, c.lo);
            grid.SetTypeFloatMax(block, c.hi);
        }
    }
}

QString numberText(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

const CaseKindRestore *FindCaseKindRestore(const QString &caller) {
    const QString name = caller == u"SI_T01_1" ? QStringLiteral("SI_T01") : caller;
    for (const CaseKindRestore &k : kKinds)
        if (name == QLatin1String(k.caller))
            return &k;
    return nullptr;
}

int ListCaseKind(const CaseKindRestore &kind, GridModel &grid, const QString &path, int fileFormat, bool zipScreen) {
    const CaseCardTextKind *text = FindCaseCardTextKind(QLatin1String(kind.caller));
    if (!text)
        return 0;
    CaseCardTextOptions options;
    options.siblingNaming = fileFormat == 1;
    options.zipScreen = zipScreen;
    // The whole file first: a damaged one leaves the grid as it was.
    const std::vector<CaseCardListRow> rows = text->list(path, options, nullptr);
    const int cols = grid.MaxCols();
    grid.SetMaxRows(int(rows.size()));
    if (rows.empty()) {
        // As for an empty listing of the other masters: the card names no case afterwards.
        CaseCardSession &session = kind.session();
        session.current = CaseKey{};
        session.cardState = 0;
        return 0;
    }
    typeColumns(grid, QLatin1String(kind.caller));
    grid.ClearText(GridBlock(1, 1, cols, grid.MaxRows()));
    grid.SetRowHidden(-1, false);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        const CaseCardListRow &row = rows[i];
        grid.SetText(1, r, QStringLiteral("0"));
        grid.SetText(2, r, row.kanri1);
        grid.SetText(3, r, numberText(row.kanri2));
        for (int c = 0; c < row.cells.size() && c + 4 < cols; ++c)
            grid.SetText(c + 4, r, row.cells[c]);
        grid.SetText(cols, r, QString::number(r));
        if (row.hidden)
            grid.SetRowHidden(r, true);
    }
    grid.SetActiveCell(1, 1);
    grid.ShowCell(1, 1);
    return int(rows.size());
}

} // namespace doza
