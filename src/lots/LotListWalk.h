#pragma once
// What the lists over all lots of the open work file share: the files they need (with the message each
// missing one gives), the walk of the lot tree "SI_04.MDB" in key order with the two sort keys of a lot, and
// the lot-number cells.
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "lots/LotKey.h"
#include "platform/db/Recordset.h"

namespace doza {

class Database;
class GridModel;
class LotTransaction;

enum class ListFile { LotTree, Register, MemoPrices, PriceSummary };

// The file in the open work folder; the register and memo-price files of the work file's municipality.
QString ListFilePath(ListFile file);
// Shows the message of the first missing file (exclamation) and returns false; true when all exist.
bool RequireListFiles(std::initializer_list<ListFile> files);

struct LotTreeEntry {
    LotKey key; // the work file's municipality and the row's three lot-number parts
    bool parent = false;
    // Parent/child order key (TreeSortKey); empty when its numeric value is 0 or a child's parent has no row.
    QString orderKey;
    // Lot-number order key: 標準宅地番号, then 番号１ and 番号２ each as "000000".
    QString numberKey;
};

// Every row of the lot tree in its key order, as the lists show it; parents are sought in the same file.
std::vector<LotTreeEntry> ListLotTree(Database &lotTree);

// A lot-number part as a list shows it: empty for 0 unless showZero.
QString ListNumberText(double value, bool showZero = false);
// A number cell's text (null or 0 as "0"); the grid shows it by the cell's type.
QString ListNumber(double value);

// The columns of a list that take the tree's data; 0 leaves one out.
struct LotTreeColumns {
    int kubun = 0;     // "主" for a parent
    int lotNo = 0;     // 標準宅地番号
    int lotNo1 = 0;    // 標準宅地番号１ when not 0
    int lotNo2 = 0;    // 標準宅地番号２ when not 0 (or always with zeroSecond)
    int orderKey = 0;  // parent/child order key
    int numberKey = 0; // lot-number order key
};
void WriteLotTreeColumns(GridModel &grid, int row, const LotTreeEntry &lot, const LotTreeColumns &cols,
                         bool zeroSecond);

// Empties the grid (no rows, at least `cols` columns) and switches its redraw off until destroyed.
class ListFill {
public:
    ListFill(GridModel &grid, int cols);
    ~ListFill();
    ListFill(const ListFill &) = delete;
    ListFill &operator=(const ListFill &) = delete;
    // Adds a row at the end and returns its number.
    int AddRow();

private:
    GridModel &m_grid;
    bool m_redraw;
};

// A table of one of a list's files on its index IDX1, its fields looked up once. Without a file (null) it never
// matches, so the columns it fills stay empty.
struct ListTable {
    Recordset rs;
    std::vector<int> fields;

    ListTable(Database *db, const QString &table, const std::vector<const char *> &names);
    bool Seek(const QVariantList &key);
    double Num(int i) const; // Nz_Num of the i-th named field of the current row
    QString Str(int i) const;
};

// The files a price list over every lot opens through one save: the four list files, then the income files
// "SI_06.MDB" and "SI_S01.MDB" that each lot's recomputation needs (made when missing).
struct PriceListFiles {
    Database *lotTree = nullptr;
    Database *reg = nullptr;
    Database *memo = nullptr;
    Database *summary = nullptr;
    Database *income = nullptr;
    Database *direct = nullptr;

    explicit PriceListFiles(LotTransaction &save);
    // False when a list file could not be opened (the opener has told the user).
    bool Opened() const { return lotTree && reg && memo && summary; }
};

// Under the hourglass, for each lot in order: adds its row, writes its tree columns, recomputes the lot and
// hands the row on with the lot's position (0 first) and its key values.
using ListLotRow = std::function<void(int index, int row, const LotTreeEntry &lot, const QVariantList &key)>;
void WalkListLots(ListFill &fill, GridModel &grid, const std::vector<LotTreeEntry> &lots, const LotTreeColumns &cols,
                  const std::function<void(const LotKey &key)> &recompute, const ListLotRow &onRow);

// Starts editing the lot's row of a table recordset whose index is IDX1, adding the row (key written) when
// there is none.
void EditOrAddLot(Recordset &rs, const LotKey &key);

// Runs `work` with the files it opens through one LotTransaction and commits them when it returns true. A
// database failure shows the error box and leaves every file as it was. True when committed.
bool RunInLotTransaction(const std::function<bool(LotTransaction &)> &work);

// The message boxes of a missing file.
inline constexpr const char *kNoLotTreeFile = "親子設定のファィルが存在しません！";
inline constexpr const char *kNoRegisterFile = "標準宅地調書のファィルが存在しません！";
inline constexpr const char *kNoMemoPriceFile = "メモ価格のファィルが存在しません！";
inline constexpr const char *kNoPriceSummaryFile = "価格のファィルが存在しません！";

} // namespace doza
