#pragma once
// The case lists of the card copy and public-format wizards: every case of a kind in a case database, and the
// cases of a kind that the standard lots of the work file use.
#include <QString>

namespace doza {

class GridModel;

// Lists every case of the kind in the database (only those whose 管理１ is `keyFilter` when it is given), in
// key order, and makes the database the engine's current one (caseTables().gszJireiDbPath). A missing file
// leaves the list empty without a word; a database without cases says "対象データが存在しません！"; one that
// cannot be read shows the error box with its path and lists nothing. With
// `hideNumbered` the transaction cases that already carry a case number are hidden.
void Jirei_SearchForWizard(GridModel &list, const QString &kindName, const QString &dbPath, const QString &keyFilter,
                           bool hideNumbered);

// Lists the cases of the kind that lots use ("取引宅地", "直接法", "賃貸", "造成"; other kinds give an empty
// list), from the engine's current case database and the register and approach databases of its folder,
// sorted by the list's sort keys.
void Jirei_SetupListGrid(GridModel &list, const QString &kindName);
void Jirei_ListAdopted(GridModel &list, const QString &kindName);

// For "取引宅地": hides the rows whose 事例 (column 4) holds a text or whose 番号 (column 5) a number other than 0.
void HoseiGrid_SelectFilled(GridModel &list, const QString &kindName);

} // namespace doza
