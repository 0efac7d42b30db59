#pragma once
// What the user adds to the income-price breakdown list, kept in the work folder's "SI_OPT_2.MDB": the
// header (prefecture, subcommittee, appraiser, use class) and per case its use, the structures as last shown
// and the expected price. Rows of cases no longer listed stay in the store.
#include <QString>

namespace doza {

class GridModel;

namespace incomelist {

struct IncomeListHeader {
    double prefCode = 0;  // "県ｺｰﾄﾞ"
    QString subcommittee; // "所属分科会" (16 characters kept)
    QString appraiser;    // "評価員名" (20 characters kept)
    int useClass = 0;     // UseClass
};

// "SI_OPT_2.MDB" of the work folder, made when missing.
QString IncomeStorePath();
void EnsureIncomeStore();

// Writes the header (区分 unchanged when no use class is chosen) and every row of the grid.
void SaveIncomeList(const IncomeListHeader &header, const GridModel &grid);

// Reads the store back into the grid: per listed case its use, its expected price (empty for a case not
// stored yet) and, with restoreStructures, a structure typed over "その他"; then the figures of every row,
// the zero cells emptied and the ticks by use class. Unless reloading, the header is read as well (a store
// without its header row clears the subcommittee, the appraiser and the prefecture); false then.
bool LoadIncomeList(IncomeListHeader &header, GridModel &grid, bool restoreStructures, bool reloading);

} // namespace incomelist
} // namespace doza
