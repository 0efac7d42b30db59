#include "backup/restore/RestoreListings.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "appraisal/tables/TableTextRecords.h"
#include "cases/points/PointCard.h"
#include "common/PickList.h"
#include "common/TextFile.h"
#include "factors/FactorItemSet.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool atOrAfter(const QString &tag, const char *mark) {
    return QString::compare(tag, U(mark), Qt::CaseSensitive) >= 0;
}

struct Column {
    const char *title;
    double width; // 0: the grid's default
};

// Headings and widths by grid, column 1 (the tick) first.
const std::vector<Column> &columnsOf(int index) {
    // The transaction and the development cards list the same items.
    static const std::vector<Column> kTransactionCards = {
        {"印", 2.87},         {"管　　理", 24.75}, {"番号", 5.62}, {"事例番号", 11},  {"", 5},
        {"所在及び地番", 29}, {"郵便番号", 0},     {"評価員", 0},  {"評価員ｺｰﾄﾞ", 0}, {"読込順", 0}};
    static const std::vector<Column> kGrids[10] = {
        {{"印", 2.87},
         {"管　　理", 31.25},
         {"番号", 5.62},
         {"用　途", 0},
         {"宅地番号", 11},
         {"", 3},
         {"", 2.87},
         {"評価員", 0},
         {"評価員ｺｰﾄﾞ", 0},
         {"読込順", 0}},
        {{"印", 2.87},
         {"管　　理", 26.25},
         {"番号", 5.62},
         {"事例番号", 11},
         {"", 5},
         {"所在及び地番", 29},
         {"郵便番号", 0},
         {"評価員", 0},
         {"評価員ｺｰﾄﾞ", 0},
         {"読込順", 0}},
        {{"印", 2.87},
         {"管　　理", 31.25},
         {"番号", 5.62},
         {"", 0},
         {"事例番号", 13.08},
         {"", 4.12},
         {"郵便番号", 0},
         {"評価員", 0},
         {"評価員ｺｰﾄﾞ", 0},
         {"読込順", 0}},
        kTransactionCards,
        {{"印", 2.87}, {"管　　理", 0}, {"番号", 0}, {"事例番号", 0}, {"", 0}, {"所在及び地番", 0}, {"読込順", 0}},
        kTransactionCards,
        {{"印", 2.87}, {"用途区域", 0}, {"比準表名", 19}, {"条　件", 12}, {"項　目　名", 23.25}, {"読込順", 0}},
        {{"印", 2.87},
         {"市区町村コード", 0},
         {"標（基）準地番号", 20},
         {"", 7.87},
         {"", 7.87},
         {"価格時点", 0},
         {"", 4.87},
         {"", 4.87},
         {"読込順", 0}},
        {{"印", 2.87},
         {"用途区域", 7.87},
         {"比　準　表　名", 17.87},
         {"管　　理", 22.87},
         {"番", 5.5},
         {"号", 7},
         {"読込順", 0}},
        {{"印", 2.87}, {"用途区域", 7.87}, {"比　準　表　名", 22.12}, {"様式", 8.83}, {"読込順", 0}},
    };
    return kGrids[std::clamp(index, 0, 9)];
}

// The reads of a listing: an item missing inside a record is a damaged file.
class Reader {
public:
    explicit Reader(const QString &path) : m_path(path) {
        QString fault;
        if (!m_file.ReadOpenTextChecked(path, fault))
            throw TableTextError(fault.isEmpty() ? path + U(" を開けません。") : fault);
    }
    ~Reader() { m_file.CloseText(); }
    bool atEnd() const { return m_file.EOFText(); }
    bool tryItem(QString &item) { return m_file.FileReadItem(item); }
    QString item() {
        QString value;
        if (!m_file.FileReadItem(value))
            fail();
        return value;
    }
    double number() { return Val(item()); }
    void skip(qint64 n) {
        for (; n > 0; --n)
            item();
    }
    void skipLines(int n) {
        for (; n > 0; --n) {
            if (m_file.EOFText())
                fail();
            m_file.FileReadGetLine();
        }
    }
    [[noreturn]] void fail() const { throw TableTextError(m_path + U(" は記録の途中で終わっています。")); }

private:
    QString m_path;
    ClsTextFile m_file;
};

using Row = QStringList; // columns 2 to the last but one

// Puts the listed rows into the grid: ticks cleared, the read order written, the first row active.
int fill(GridModel &grid, const std::vector<Row> &rows) {
    const int cols = grid.MaxCols();
    grid.SetMaxRows(int(rows.size()));
    if (rows.empty())
        return 0;
    grid.ClearText(GridBlock(1, 1, cols, grid.MaxRows()));
    grid.SetRowHidden(-1, false);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        grid.SetText(1, r, QStringLiteral("0"));
        for (int c = 0; c < rows[i].size() && c + 2 < cols; ++c)
            grid.SetText(c + 2, r, rows[i][c]);
        grid.SetText(cols, r, QString::number(r));
    }
    grid.SetActiveCell(1, 1);
    grid.ShowCell(1, 1);
    return int(rows.size());
}

// Reads `count` records; a file that ends inside one keeps the whole records read before it listed.
template <class ReadOne> int listRecords(GridModel &grid, int count, ReadOne readOne) {
    std::vector<Row> rows;
    rows.reserve(size_t(std::max(count, 0)));
    try {
        for (int i = 0; i < count; ++i)
            rows.push_back(readOne());
    } catch (const TableTextError &) {
        fill(grid, rows);
        throw;
    }
    return fill(grid, rows);
}

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

int noData(const std::function<void()> &clearKey) {
    clearKey();
    return 0;
}

} // namespace

void LayOutRestoreGrid(GridModel &grid, int index, bool zipScreen) {
    const std::vector<Column> &columns = columnsOf(index);
    const int cols = int(columns.size());
    grid.SetMaxCols(cols);
    grid.SetMaxRows(0);
    for (int c = 1; c <= cols; ++c) {
        grid.SetText(c, 0, U(columns[size_t(c - 1)].title));
        grid.SetColHidden(c, false);
        if (columns[size_t(c - 1)].width > 0)
            grid.SetColWidth(c, columns[size_t(c - 1)].width);
    }
    if (index == 2)
        grid.SetText(4, 0, zipScreen ? U("用  途") : U("構　造"));
    grid.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    grid.SetCellType(GridBlock(cols, -1), kCellTypeInteger);
    if (index == 7) {
        grid.SetColHidden(2, true);
        grid.SetColHidden(7, zipScreen);
        for (int c : {2, 4, 5, 7, 8})
            grid.SetCellType(GridBlock(c, -1), kCellTypeFloat);
    }
    if (index == 8)
        grid.SetCellType(GridBlock(6, -1), kCellTypeFloat);
    for (int c = 2; c < cols; ++c)
        if (grid.CellType(c, 1) != kCellTypeFloat)
            grid.SetCellType(GridBlock(c, -1), kCellTypeStaticText);
}

int LOAD_HJN(GridModel &grid, const QString &path) {
    Reader in(path);
    const QString first = in.item();
    const int count = atOrAfter(first, "H11") ? int(in.number()) : int(Val(first));
    if (count <= 0)
        return noData([] {
            HijunTableKey &key = pickList().hjnKey;
            key.gszHjnYoutoKuiki.clear();
            key.gszHjnHijunName.clear();
            key.gszHjnJoken.clear();
            key.gszHjnKomokuName.clear();
            hjnStore().giHjnNoAutoSave = 0;
        });
    return listRecords(grid, count, [&in] {
        Row row;
        for (int k = 0; k < 4; ++k)
            row << in.item();
        in.skip(6);
        const qint64 r = std::max(0, int(in.number()));
        const qint64 c = std::max(0, int(in.number()));
        in.skip(r * c);
        return row;
    });
}

int LOAD_YOU(GridModel &grid, int kind, const QString &path, bool zipScreen) {
    Reader in(path);
    const QString tag = in.item();
    bool gate = tag == QLatin1String("H11");
    if (zipScreen)
        gate = atOrAfter(tag, "H11");
    else if (kind == 3)
        gate = gate || tag == QLatin1String("H21");
    else if (kind == 4)
        gate = gate || tag == QLatin1String("H30");
    const int count = gate ? int(in.number()) : 0;
    if (count <= 0)
        return noData([kind] {
            youinItemSet(kind).youtoKuiki.clear();
            youinItemSet(kind).shoshikiName.clear();
            giYouNoAutoSave(kind) = 0;
        });
    return listRecords(grid, count, [&in, kind] {
        Row row;
        row << in.item() << in.item();
        row << (kind == 1 ? in.item() : QString());
        in.skip(1); // 用途区域番号
        in.skipLines(int(in.number()));
        return row;
    });
}

int LOAD_KJN(GridModel &grid, const QString &path) {
    Reader in(path);
    const QString first = in.item();
    QString tag = first;
    int count = 0;
    if (atOrAfter(first, "H24固定") || first == QLatin1String("H11")) {
        count = int(in.number());
    } else {
        count = int(Val(first));
        tag = QStringLiteral("H10");
    }
    if (count <= 0)
        return noData([] { pointMasterCard().current = PointKey{}; });
    const bool h24 = atOrAfter(tag, "H24固定");
    const bool h27 = atOrAfter(tag, "H27固定");
    return listRecords(grid, count, [&in, h24, h27] {
        Row row;
        row << numberText(in.number()) << in.item() << numberText(in.number()) << numberText(in.number());
        const int texts = h24 ? 18 : 11;
        const int numbers = h24 ? 37 : 26;
        const QString era = in.item();
        in.skip(texts - 1);
        const double eraNo = in.number();
        const double year = in.number();
        in.skip(numbers - 2);
        in.skip(31);
        if (h24)
            in.skip(14);
        if (h27)
            in.skip(7);
        row << era << numberText(eraNo) << numberText(year);
        return row;
    });
}

int LOAD_SI_OPT_008(GridModel &grid, const QString &path) {
    Reader in(path);
    QString tag;
    in.tryItem(tag);
    std::vector<Row> rows;
    QString lastKanri;
    double lastNo1 = 0;
    QString kind;
    while (in.tryItem(kind)) {
        QString values[6]; // 管理番号, 番号１, 番号２, 条件, 要因, 内容
        try {
            for (QString &v : values)
                v = in.item();
        } catch (const TableTextError &) {
            fill(grid, rows);
            throw;
        }
        const QString &kanri = values[0];
        const double no1 = Val(values[1]);
        const QString &condition = values[3];
        const QString &item = values[4];
        const QString &content = values[5];
        if (rows.empty() || no1 != lastNo1 || kanri != lastKanri) {
            lastKanri = kanri;
            lastNo1 = no1;
            // 2 用途区域, 3 比準表名, 4 管理, 5 番 (empty), 6 号
            rows.push_back({QString(), QString(), kanri, QString(), numberText(no1)});
        }
        if (condition == U("タイトル") && item == U("比準表名"))
            rows.back()[1] = content;
        else if (condition == U("タイトル") && item == U("用途区分"))
            rows.back()[0] = content;
    }
    // A file without entries leaves no rows of an earlier listing behind.
    return fill(grid, rows);
}

void RenumberReadOrder(GridModel &grid) {
    const int cols = grid.MaxCols();
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(cols, r, QString::number(r));
}

QStringList RestoreOrders(bool caseKind) {
    QStringList orders{U("読込順")};
    if (caseKind)
        orders << U("管理番号順") << U("事例番号順") << U("評価員番号順") << U("郵便番号順") << U("所在及び地番順");
    return orders;
}

void SortRestoreGrid(GridModel &grid, int index, const QString &order) {
    if (grid.MaxRows() < 1)
        return;
    std::vector<int> keys;
    if (order == U("管理番号順"))
        keys = {2, 3};
    else if (order == U("事例番号順"))
        keys = index == 0 ? std::vector<int>{5, 6, 7} : index == 2 ? std::vector<int>{5, 6} : std::vector<int>{4, 5};
    else if (order == U("評価員番号順"))
        keys = {9, 2, 3};
    else if (order == U("郵便番号順"))
        keys = {7, 2, 3};
    else if (order == U("所在及び地番順"))
        keys = {6, 2, 3};
    else
        keys = {grid.MaxCols()};
    std::vector<GridSortKey> sortKeys;
    for (int k : keys)
        sortKeys.push_back({k, kSortAscending});
    grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, sortKeys);
}

bool RowTicked(const GridModel &grid, int row) {
    return grid.GetText(1, row) == QLatin1String("1");
}

void SetRowTick(GridModel &grid, int row, bool on) {
    if (row >= 1 && row <= grid.MaxRows())
        grid.SetText(1, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int TickedRowCount(const GridModel &grid) {
    int n = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        n += RowTicked(grid, r) ? 1 : 0;
    return n;
}

void TickShownRows(GridModel &grid) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (!grid.RowHidden(r))
            SetRowTick(grid, r, true);
}

void ClearTicks(GridModel &grid) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        SetRowTick(grid, r, false);
}

void TickRowRange(GridModel &grid, int from, int to) {
    for (int r = std::max(from, 1); r <= std::min(to, grid.MaxRows()); ++r)
        SetRowTick(grid, r, true);
}

} // namespace doza
