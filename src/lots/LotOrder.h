#pragma once
// The lot tree of the open work file ("SI_04.MDB"): the evaluated lots as parents ordered by 位置, each with
// its children ordered by their own 位置 under it. A register lot without a row is not evaluated.
#include <QString>
#include <memory>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

class Database;
class ForwardRows;

struct LotTreeRow {
    bool parent = false; // 親 = 1
    double position = 0; // 位置: the parent's row in the tree, or the child's place under its parent
    LotKey key;
    LotKey parentKey; // a child's parent (the 親 fields); empty for a parent
    QString sortKey;  // set by InTreeOrder
};

// "SI_04.MDB" in the work folder.
QString LotTreeDbPath();

// Tree order as text: a parent's key is its 位置 formatted "000", a child's its parent's 位置 and its own, each
// "000" (parent at 7: "007", its second child "007002"). Keys compare as text.
QString TreeSortKey(double parentPosition);
QString TreeSortKey(double parentPosition, double childPosition);

// Every row of the tree in the table's key order.
std::vector<LotTreeRow> ReadLotTree(Database &db);
// The rows in tree order with their sort keys: parents by 位置, each followed by its children by 位置. A key
// whose value would be 0 stays empty, and so does a child's whose parent has no row: such rows come first.
std::vector<LotTreeRow> InTreeOrder(std::vector<LotTreeRow> rows);
// InTreeOrder in two steps: the sort keys set where the rows stand, then the rows sorted by them.
void KeyTreeRows(std::vector<LotTreeRow> &rows);
void SortKeyedTreeRows(std::vector<LotTreeRow> &rows);
// KeyTreeRows of ReadLotTree, in an order whose stable sort by the keys is the same (the rows in the order the file
// holds them when no two share a key): SortKeyedTreeRows of it is InTreeOrder of ReadLotTree.
std::vector<LotTreeRow> ReadKeyedLotTree(Database &db);

// Keyed rows whose keys may still be packed into numbers: a read that wants one row's place in the order writes
// no key's text before the rows are sorted.
struct KeyedLotTree {
    std::vector<LotTreeRow> rows;
    // Each row's key packed (as text, at most eight Latin-1 characters) when every key packs; the rows' sortKey
    // is then empty. Empty when the rows carry their keys' texts.
    std::vector<quint64> packed;

    // Row i comes before row j in tree order: by key, then as the rows stand.
    bool Before(size_t i, size_t j) const;
    // Where row i stands once the rows are sorted (from 0).
    size_t Place(size_t i) const;
    QString KeyText(size_t i) const;
    // Every key's text into its row; none is left packed.
    void WriteKeyTexts();
    // SortKeyedTreeRows of the rows with their keys' texts.
    std::vector<LotTreeRow> Sorted() &&;
};
// ReadKeyedLotTree with the keys left packed where every key packs.
KeyedLotTree ReadPackedLotTree(Database &db);

// The parents ascending by 位置; withPlacedChildren keeps only those that have a child with 位置 above 0 (the
// lots of the difference screens).
std::vector<LotKey> TreeParents(Database &db, bool withPlacedChildren);
// TreeParents one parent at a time, front to back, for a walk that may stop early or needs only some keys: the
// current parent's key is read only when asked for.
class TreeParentWalk {
public:
    TreeParentWalk(Database &db, bool withPlacedChildren);
    ~TreeParentWalk();
    bool Next(); // to the next parent (the first at the first call); false past the last
    // The current parent is the lot of parts 3 to 5.
    bool Is(const QString &lotNo, double lotNo1, double lotNo2) const;
    LotKey Key() const;

private:
    std::unique_ptr<ForwardRows> m_rows;
    int m_at = 0; // the ordinal of the key's first part
};

// The children of a parent ascending by 位置.
std::vector<LotTreeRow> ChildLots(Database &db, const LotKey &parent);

} // namespace doza
