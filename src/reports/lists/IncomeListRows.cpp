#include "reports/lists/IncomeListRows.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include "approach/DirectCaseSync.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/ForwardRows.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/db/JetSql.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/lists/IncomeListFigures.h"
#include "settings/ChoiceMasters.h"

namespace doza::incomelist {

namespace {

// Where each case value of a row comes from: (頁番号, 値番号) of 直接法２.
struct ValueSource {
    int col;
    int page, no;
};
constexpr ValueSource kValues[] = {
    {kColLotNo1, 1, 4},         {kColLotNo2, 1, 5},          {kColArea, 1, 17},
    {kColFloorArea, 1, 13},     {kColEffectiveArea, 3, 809}, {kColActualFloors, 1, 8},
    {kColActualBasement, 1, 9}, {kColAssumedFloors, 1, 10},  {kColAssumedBasement, 1, 11},
    {kColRatio, 1, 16},         {kColLettable, 1, 22},       {kColGrossIncome, 3, 11},
    {kColExpenses, 5, 22},      {kColStandardRent, 2, 43},   {kColExpenseRatio, 5, 24},
    {kColBaseYield, 4, 0},      {kColRentChange, 4, 4},      {kColInvestment, 4, 8},
    {kColIncomePrice, 6, 9},    {kColIncomePerArea, 6, 10},  {kColCity, 1, 3},
};

using Row = std::array<QString, kCols + 1>;

const QString kNoCases = QStringLiteral("対象データが存在しません！");

// A case as its two keys match: 管理２ as its text would read (CStr), which for a whole number is the number
// itself, so only other numbers are formatted.
struct CaseKey {
    QString kanri1;
    double whole = 0;
    QString text; // empty for a whole number

    CaseKey(const QString &k1, double k2) : kanri1(k1) {
        if (k2 != 0 && std::abs(k2) < 1e15 && k2 == std::trunc(k2))
            whole = k2;
        else
            text = CStr(k2);
    }
    bool operator==(const CaseKey &o) const { return kanri1 == o.kanri1 && whole == o.whole && text == o.text; }
};

size_t qHash(const CaseKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.kanri1, k.whole, k.text);
}

// The condition on 直接法２ that takes at least the values of kValues, the rows read keeping only those:
// numbers below 100 as one range and the rest by equality. Lists of numbers per page made the engine look the
// number of each of the file's rows up in a table of its own, which cost more than reading the rows.
QString valueCondition() {
    int lastPage = 0, lastLow = 0;
    QStringList high;
    for (const ValueSource &v : kValues) {
        lastPage = std::max(lastPage, v.page);
        if (v.no < 100)
            lastLow = std::max(lastLow, v.no);
        else
            high << QStringLiteral(" OR 値番号 = %1").arg(v.no);
    }
    return QStringLiteral("頁番号 <= %1 AND (値番号 <= %2%3)").arg(lastPage).arg(lastLow).arg(high.join(QString()));
}

// Every case of the database as a row, in the order of IDX1; none when 直接法１ is empty.
std::vector<Row> readCases(Database &db) {
    std::vector<Row> rows;
    QHash<CaseKey, size_t> byKey;
    {
        // The final order is the list's own sort; the key order here only keeps the walk repeatable.
        ForwardRows head(
            db, QStringLiteral("SELECT 管理１, 管理２, 宅地番号, 構造１, 構造２ FROM 直接法１ ORDER BY 管理１, 管理２"));
        while (head.Next()) {
            Row row;
            const QString kanri1 = ForwardText(head, 0);
            const double kanri2 = ForwardNumber(head, 1);
            row[kColLotNo] = RTrimBlanks(ForwardText(head, 2));
            row[kColActualStructure] = RTrimBlanks(ForwardText(head, 3));
            row[kColAssumedStructure] = RTrimBlanks(ForwardText(head, 4));
            row[kColKanri1] = kanri1;
            row[kColKanri2] = CStr(kanri2);
            byKey.insert(CaseKey(kanri1, kanri2), rows.size());
            rows.push_back(std::move(row));
        }
    }
    if (rows.empty())
        return rows;
    // One read of the values the list shows, rather than a seek per cell.
    std::map<std::pair<double, double>, int> columnOf;
    for (const ValueSource &v : kValues)
        columnOf[{v.page, v.no}] = v.col;
    ForwardRows values(db,
                       QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 直接法２ WHERE ") + valueCondition());
    const auto number = [&](int i) { return ForwardNumber(values, i); };
    // A case's values mostly follow one another: its row is looked up once for the run of them. 管理２ is
    // compared bit for bit, as -0 and 0 make different keys.
    const size_t noRow = rows.size();
    size_t at = noRow;
    QString lastKanri1;
    quint64 lastKanri2 = 0;
    bool looked = false;
    while (values.Next()) {
        const QString kanri1 = ForwardText(values, 0);
        const double kanri2 = number(1);
        if (!looked || std::bit_cast<quint64>(kanri2) != lastKanri2 || kanri1 != lastKanri1) {
            const auto found = byKey.constFind(CaseKey(kanri1, kanri2));
            at = found == byKey.constEnd() ? noRow : *found;
            lastKanri1 = kanri1;
            lastKanri2 = std::bit_cast<quint64>(kanri2);
            looked = true;
        }
        if (at == noRow)
            continue;
        const auto col = columnOf.find({number(2), number(3)}); // the exact pair only
        if (col != columnOf.end())
            rows[at][col->second] = CStr(number(4));
    }
    return rows;
}

// Empty cells first, then numbers by value (number columns) or texts as the database orders them (the
// first pass reads the file by key).
struct SortCell {
    bool empty = true;
    double number = 0;
    QCollatorSortKey text = JapaneseCollator().sortKey(QString());
};

SortCell sortCell(const QString &cell, bool number) {
    SortCell c;
    c.empty = cell.isEmpty();
    if (c.empty)
        return c;
    if (number)
        c.number = Val(cell);
    else
        c.text = JapaneseCollator().sortKey(cell);
    return c;
}

int compareCells(const SortCell &a, const SortCell &b) {
    if (a.empty || b.empty)
        return a.empty == b.empty ? 0 : (a.empty ? -1 : 1);
    if (a.number != b.number)
        return a.number < b.number ? -1 : 1;
    return a.text.compare(b.text);
}

// Returns the grid row (from 1) of every row as read.
std::vector<int> sortRows(std::vector<Row> &rows, std::initializer_list<int> keys) {
    const std::vector<int> cols(keys);
    // The keys are worked out once per row, not in every comparison; row r's are cells[r * keys ...].
    const size_t n = cols.size();
    std::vector<SortCell> cells;
    cells.reserve(rows.size() * n);
    for (const Row &row : rows)
        for (int c : cols)
            cells.push_back(sortCell(row[c], c != kColLotNo && c != kColKanri1));
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < n; ++k) {
            const int r = compareCells(cells[a * n + k], cells[b * n + k]);
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    std::vector<int> gridRow(rows.size());
    for (size_t i : order) {
        sorted.push_back(std::move(rows[i]));
        gridRow[i] = int(sorted.size());
    }
    rows = std::move(sorted);
    return gridRow;
}

void putRows(GridModel &grid, const std::vector<Row> &rows) {
    grid.SetMaxRows(int(rows.size()));
    grid.ClearText(GridBlock(1, 1, kCols, int(rows.size())));
    for (int r = 1; r <= int(rows.size()); ++r) {
        const Row &row = rows[size_t(r - 1)];
        for (int c = 1; c <= kCols; ++c)
            if (!row[c].isEmpty())
                grid.SetText(c, r, row[c]);
        // A structure the case leaves as "その他" is described in the list itself.
        for (int c : {kColActualStructure, kColAssumedStructure})
            grid.SetLock(GridBlock(c, r), row[c] != QStringLiteral("その他"));
    }
}

// The first pass's rows (columns 1 and 2 are the user's and stay as they stood on the row).
std::vector<Row> keepUserColumns(const GridModel &grid, std::vector<Row> rows) {
    for (int r = 1; r <= std::min(grid.MaxRows(), int(rows.size())); ++r)
        for (int c : {kColTick, kColUse})
            rows[size_t(r - 1)][c] = grid.GetText(c, r);
    return rows;
}

// `fileOrder`, when given: the grid rows in the order the file holds their cases.
bool readAll(GridModel &grid, const QString &path, std::initializer_list<int> sortKeys,
             std::vector<int> *fileOrder = nullptr) {
    Database db;
    if (!DB_Open(db, path))
        return false;
    std::vector<Row> rows;
    try {
        rows = readCases(db);
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    if (rows.empty()) {
        Beep();
        MsgBox(kNoCases, vbExclamation);
        return false;
    }
    std::vector<int> gridRows = sortRows(rows, sortKeys);
    putRows(grid, keepUserColumns(grid, std::move(rows)));
    if (fileOrder)
        *fileOrder = std::move(gridRows);
    return true;
}

} // namespace

PricePoint LoadPricePoint() {
    PricePoint point;
    const QString path = LotFilePath(QStringLiteral("SI_01.MDB"));
    if (!FileExists(path))
        return point;
    Database db;
    if (!DB_Open(db, path))
        return point;
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        if (!rs.NoMatch()) {
            point.era = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("価格時点"))));
            point.year = Nz_Num(rs.Value(QStringLiteral("価格年")));
        }
    }
    DB_Close(db);
    return point;
}

LotKey RowLotKey(const GridModel &grid, int row) {
    return LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, grid.GetText(kColLotNo, row),
                  Val(grid.GetText(kColLotNo1, row)), Val(grid.GetText(kColLotNo2, row))};
}

bool LoadCases(GridModel &grid) {
    const QString path = LotFilePath(QStringLiteral("SI_S01.MDB"));
    if (!FileExists(path)) {
        Beep();
        MsgBox(QStringLiteral("収益事例マスタ（直接法）のデータが存在しません！"), vbExclamation);
        return false;
    }
    std::vector<int> fileOrder;
    if (!readAll(grid, path, {kColCity, kColLotNo, kColLotNo1, kColLotNo2}, &fileOrder))
        return false;
    {
        // Every lot's case in one transaction: the register and the income records are sought on tables
        // kept open for the whole walk. The lots go in the order of their cases' keys, as the file's index
        // holds them: in the list's order one case's rows lie pages away from the last one's, and the walk read
        // pages again and spilled its writes to disk before the commit.
        LotTransaction scope;
        // The step reports nothing: the label it would report under is not made for each of thousands.
        for (int row : fileOrder)
            Sync_S01_FromRegister(nullptr, QString(), RowLotKey(grid, row));
        scope.Commit();
    }
    return readAll(grid, path, {kColCity, kColLotNo, kColLotNo1, kColLotNo2, kColKanri1, kColKanri2});
}

void LoadStandardPrices(GridModel &grid) {
    const QString path = LotFilePath(QStringLiteral("SI_00.MDB"));
    if (!FileExists(path))
        return;
    Database db;
    try {
        if (!DB_Open(db, path))
            return;
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (!SeekLot(rs, RowLotKey(grid, row)))
                continue;
            grid.SetText(kColExpected, row, CStr(Nz_Num(rs.Value(QStringLiteral("標準価格")))));
            KEISAN(grid, row);
        }
    } catch (const DbError &) {
        // The button reads what it can; a damaged summary leaves the rest as it was.
    }
    if (db.IsOpen())
        DB_Close(db);
}

void TickByUse(GridModel &grid, int useClass) {
    if (useClass != kUseResidential && useClass != kUseCommercial)
        return;
    const QString use = useClass == kUseResidential ? QStringLiteral("住宅") : QStringLiteral("商業");
    for (int row = 1; row <= grid.MaxRows(); ++row)
        grid.SetText(kColTick, row, grid.GetText(kColUse, row) == use ? QStringLiteral("1") : QStringLiteral("0"));
}

void SetTicks(GridModel &grid, int first, int last, bool on) {
    first = std::max(first, 1);
    last = std::min(last, grid.MaxRows());
    if (first <= last)
        grid.SetText(GridBlock(kColTick, first, kColTick, last), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void InvertTicks(GridModel &grid) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        grid.SetText(kColTick, row, IsListRowTicked(grid, row) ? QStringLiteral("0") : QStringLiteral("1"));
}

int TickAdoptedCases(GridModel &grid, double prefCode) {
    SetTicks(grid, 1, grid.MaxRows(), false);
    const QString path = LotFilePath(QStringLiteral("SI_06.MDB"));
    if (!FileExists(path))
        return 0;
    std::vector<std::pair<QString, double>> adopted;
    Database db;
    if (!DB_Open(db, path))
        return 0;
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("直管理")));
            const double kanri2 = Nz_Num(rs.Value(QStringLiteral("直番号")));
            if (!kanri1.isEmpty() || kanri2 != 0)
                adopted.emplace_back(kanri1, kanri2);
        }
    }
    DB_Close(db);
    std::stable_sort(adopted.begin(), adopted.end(), [](const auto &a, const auto &b) {
        const int c = compareCells(sortCell(a.first, false), sortCell(b.first, false));
        return c != 0 ? c < 0 : a.second < b.second;
    });
    int count = 0;
    for (const auto &[kanri1, kanri2] : adopted) {
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (grid.GetText(kColKanri1, row) != kanri1 || Val(grid.GetText(kColKanri2, row)) != kanri2)
                continue;
            if (LotInRegister(grid, row, prefCode) && !IsListRowTicked(grid, row)) {
                grid.SetText(kColTick, row, QStringLiteral("1"));
                ++count;
            }
            break;
        }
    }
    return count;
}

bool LotInRegister(const GridModel &grid, int row, double prefCode) {
    if (prefCode == 0)
        return false;
    const double code = Val(grid.GetText(kColCity, row));
    if (code == 0)
        return false;
    const QString name = Mst003_Text(prefCode, code);
    if (name.isEmpty())
        return false;
    const QString path = RegisterDbPath(code);
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_Open(db, path))
        return false;
    bool found = false;
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        found = SeekLot(rs, LotKey{code, name, grid.GetText(kColLotNo, row), Val(grid.GetText(kColLotNo1, row)),
                                   Val(grid.GetText(kColLotNo2, row))});
    }
    DB_Close(db);
    return found;
}

} // namespace doza::incomelist
