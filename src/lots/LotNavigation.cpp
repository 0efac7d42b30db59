#include "lots/LotNavigation.h"

#include <QHash>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

enum LotGridColumn : int {
    kColLotNo = 2,
    kColLotNo1 = 3,
    kColLotNo2 = 4,
    kColEntered = 5,
    kColLabel = 6,
    kColUseNo = 7,
    kColUse = 8,
    kColLocation = 9,
    kColArea = 10,
    kColAbbrev = 11,
    kColSortKey = 12,
    kColParentLotNo = 13,
    kColParentLotNo1 = 14,
    kColParentLotNo2 = 15,
};

// Navigation marks are diagnostics: a trace file that cannot be written never stops the walk.
void TraceMark(const QString &mark) {
    try {
        WriteTraceLog(mark, false);
    } catch (...) {
    }
}

// Grids show a stored 0 as an empty cell.
QString GridNumberText(double value) {
    return value == 0 ? QString() : CStr(value);
}

LotKey TitleKey(const QString &lotNo, double lotNo1, double lotNo2) {
    return LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, lotNo1, lotNo2};
}

LotKey GridRowKey(const GridModel &grid, int row) {
    return TitleKey(grid.GetText(kColLotNo, row), Val(grid.GetText(kColLotNo1, row)),
                    Val(grid.GetText(kColLotNo2, row)));
}

bool SameLot(const LotKey &a, const QString &lotNo, double lotNo1, double lotNo2) {
    return a.lotNo == lotNo && a.lotNo1 == lotNo1 && a.lotNo2 == lotNo2;
}

const QString kMainTable = QStringLiteral("主テーブル");

QString &HandedOverGrid() {
    static QString text;
    return text;
}

// The screen's own record of its lots, whose 入力済 marks the grid shows; SI_ALL shows the register's.
QString EnteredMarksDb(const QString &screen, bool handedOver) {
    const QString name = screen.toUpper();
    for (const char *own : {"SI_05", "SI_06", "SI_07", "SI_08", "SI_09"})
        if (name == QLatin1String(own))
            return LotFilePath(name + QStringLiteral(".MDB"));
    return handedOver ? QString() : RegisterDbPath(titleInfo().gdShikuNo);
}

// Rows of the tree as the grid lists them, every lot's row keyed for the tree order but left where the read put
// it (the parents alone come in their order, unkeyed); false without the tree.
bool ReadTreeRows(KeyedLotTree &tree, bool &allLots) {
    tree = {};
    allLots = gtSettings().GroupEvaluation == 1;
    return WithOpenDatabase(LotTreeDbPath(), [&](Database &db) {
        if (allLots) {
            tree = ReadPackedLotTree(db);
        } else {
            for (const LotKey &key : TreeParents(db, false)) {
                LotTreeRow row;
                row.parent = true;
                row.key = key;
                tree.rows.push_back(row);
            }
        }
    });
}

// The row of the wanted lot among the rows (from 1; 0 when it is not listed).
int WantedRow(const std::vector<LotTreeRow> &rows, const QString &lotNo, double lotNo1, double lotNo2) {
    for (int i = 0; i < int(rows.size()); ++i)
        if (SameLot(rows[size_t(i)].key, lotNo, lotNo1, lotNo2))
            return i + 1;
    return 0;
}

// The key columns of grid row `row` from the tree's row and its sort key.
void FillTreeRow(GridModel &grid, int row, const LotTreeRow &r, const QString &sortKey, bool allLots) {
    grid.SetText(kColLotNo, row, r.key.lotNo);
    grid.SetText(kColLotNo1, row, GridNumberText(r.key.lotNo1));
    grid.SetText(kColLotNo2, row, GridNumberText(r.key.lotNo2));
    if (allLots) {
        grid.SetText(kColSortKey, row, sortKey);
        if (!r.parent) {
            grid.SetText(kColParentLotNo, row, r.parentKey.lotNo);
            grid.SetText(kColParentLotNo1, row, GridNumberText(r.parentKey.lotNo1));
            grid.SetText(kColParentLotNo2, row, GridNumberText(r.parentKey.lotNo2));
        }
    }
}

// The grid emptied and sized for the rows.
void SizeTreeGrid(GridModel &grid, const std::vector<LotTreeRow> &rows) {
    grid.SetMaxRows(0);
    grid.SetMaxRows(int(rows.size()));
}

// Every row's key columns; `keys` gets each row's key as GridRowKey reads it back, the numbers taken as the tree
// holds them rather than parsed again.
void FillTreeRows(GridModel &grid, const std::vector<LotTreeRow> &rows, bool allLots, std::vector<LotKey> &keys) {
    keys.clear();
    keys.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        const LotTreeRow &r = rows[size_t(i)];
        FillTreeRow(grid, i + 1, r, r.sortKey, allLots);
        keys.push_back(TitleKey(grid.GetText(kColLotNo, i + 1), r.key.lotNo1, r.key.lotNo2));
    }
}

// A file's 主テーブル read in one pass for the lot grid: the wanted fields of every row by its exact key, so that
// thousands of grid rows are not each sought. A key without an exact row (or with an empty text part) is sought
// through the index as before, whose Japanese text compare may still match it; the key index is unique, so an
// exact row is the one the seek would find.
class LotRowsOfFile {
public:
    LotRowsOfFile(Database &db, const QStringList &fields) : m_db(db), m_fields(fields) {
        QStringList columns;
        for (const QString &f : LotKeyFields() + fields)
            columns << QLatin1Char('[') + f + QLatin1Char(']');
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT %1 FROM [%2]").arg(columns.join(QStringLiteral(", ")), kMainTable),
                             RecordsetType::Snapshot);
        const int keyParts = int(LotKeyFields().size());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            bool complete = true;
            for (int i = 0; i < keyParts && complete; ++i)
                complete = !rs.Value(i).isNull();
            if (!complete)
                continue;
            const LotKey key{rs.Value(0).toDouble(), rs.Value(1).toString(), rs.Value(2).toString(),
                             rs.Value(3).toDouble(), rs.Value(4).toDouble()};
            QVariantList values;
            values.reserve(fields.size());
            for (int i = 0; i < fields.size(); ++i)
                values << rs.Value(keyParts + i);
            m_rows.insert(key, std::move(values));
        }
        rs.Close();
    }
    ~LotRowsOfFile() {
        if (m_seek)
            m_seek->Close();
    }

    // The wanted fields of the lot's row in their order; false when the file has no row for it.
    bool find(const LotKey &key, QVariantList &values) {
        if (!key.shiku.isEmpty() && !key.lotNo.isEmpty()) {
            const auto it = m_rows.constFind(key);
            if (it != m_rows.constEnd()) {
                values = *it;
                return true;
            }
        }
        if (!m_seek)
            m_seek = std::make_unique<Recordset>(m_db.OpenRecordset(kMainTable, RecordsetType::Table));
        if (!SeekLot(*m_seek, key))
            return false;
        values.clear();
        for (const QString &f : m_fields)
            values << m_seek->Value(f);
        return true;
    }

private:
    Database &m_db;
    QStringList m_fields;
    QHash<LotKey, QVariantList> m_rows;
    std::unique_ptr<Recordset> m_seek;
};

// With `marks` (the screen's marks are the register's 入力済) the marks column is filled in the same pass, as
// MarkEnteredLots would fill it. `keys` are the rows' keys.
void FillRegisterColumns(GridModel &grid, bool marks, const std::vector<LotKey> &keys) {
    const auto rowKey = [&](int row) {
        return size_t(row) <= keys.size() ? keys[size_t(row - 1)] : GridRowKey(grid, row);
    };
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const LotKey key = rowKey(row);
        grid.SetText(kColLabel, row, TreeLotLabel(key.lotNo, key.lotNo1, key.lotNo2));
    }
    if (marks && grid.MaxRows() > 0)
        grid.ClearText(GridBlock(kColEntered, 1, kColEntered, grid.MaxRows()));
    WithOpenDatabase(RegisterDbPath(titleInfo().gdShikuNo), [&](Database &db) {
        QStringList fields{QStringLiteral("所在地番"), LotAreaFieldName(), QStringLiteral("用途区分№"),
                           QStringLiteral("用途区分"), QStringLiteral("略称")};
        if (marks) {
            fields << QStringLiteral("入力済");
            grid.SetReDraw(false);
        }
        struct Repaint {
            GridModel &grid;
            bool on;
            ~Repaint() {
                if (on)
                    grid.SetReDraw(true);
            }
        } repaint{grid, marks};
        LotRowsOfFile rows(db, fields);
        QVariantList v;
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (!rows.find(rowKey(row), v)) {
                if (marks)
                    grid.SetText(kColEntered, row, QString());
                continue;
            }
            grid.SetText(kColLocation, row, Nz_Str(v[0]));
            grid.SetText(kColArea, row, GridNumberText(Nz_Num(v[1])));
            grid.SetText(kColUseNo, row, GridNumberText(Nz_Num(v[2])));
            grid.SetText(kColUse, row, Nz_Str(v[3]));
            grid.SetText(kColAbbrev, row, Nz_Str(v[4]));
            if (marks)
                grid.SetText(kColEntered, row, Nz_Num(v[5]) == 1 ? QStringLiteral("●") : QString());
        }
        if (marks && grid.MaxCols() >= kColLotNo)
            grid.SetLock(GridBlock(kColLotNo, -1, grid.MaxCols(), -1), true);
    });
}

void MarkEnteredLots(const QString &screen, GridModel &grid, bool handedOver) {
    if (grid.MaxRows() > 0)
        grid.ClearText(GridBlock(kColEntered, 1, kColEntered, grid.MaxRows()));
    const QString path = EnteredMarksDb(screen, handedOver);
    if (path.isEmpty())
        return;
    WithOpenDatabase(path, [&](Database &db) {
        grid.SetReDraw(false);
        struct Repaint {
            GridModel &grid;
            ~Repaint() { grid.SetReDraw(true); }
        } repaint{grid};
        LotRowsOfFile rows(db, {QStringLiteral("入力済")});
        QVariantList v;
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            const bool entered = rows.find(GridRowKey(grid, row), v) && Nz_Num(v[0]) == 1;
            grid.SetText(kColEntered, row, entered ? QStringLiteral("●") : QString());
        }
        if (grid.MaxCols() >= kColLotNo)
            grid.SetLock(GridBlock(kColLotNo, -1, grid.MaxCols(), -1), true);
    });
}

} // namespace

int MoveLotInTree(const QString &direction, const QString &screen, QString &lotNo, double &lotNo1, double &lotNo2,
                  bool keyNotInTree) {
    const QString path = LotTreeDbPath();
    if (!FileExists(path))
        return 0;
    int result = 0;
    const bool ok = WithOpenDatabase(path, [&](Database &db) {
        TraceMark(QStringLiteral("SI_Next_Prev 1 Start"));
        const bool prev = direction == QLatin1String("prev");
        const bool next = direction == QLatin1String("next");
        // The candidates walked up to the lot and the one after it: only the keys the step can reach are read.
        TreeParentWalk walk(db, screen.compare(QLatin1String("SI_11"), Qt::CaseInsensitive) == 0 ||
                                    screen.compare(QLatin1String("SI_14"), Qt::CaseInsensitive) == 0);
        std::optional<LotKey> first, before, here, after;
        bool found = false;
        for (bool any = walk.Next(); any; any = walk.Next()) {
            if (found) {
                after = walk.Key();
                break;
            }
            if (!first) {
                first = walk.Key();
                // No later candidate can be the lot: the first is all the step can reach.
                if (keyNotInTree)
                    break;
            }
            if (walk.Is(lotNo, lotNo1, lotNo2)) {
                found = true;
                here = walk.Key();
                if (!next)
                    break;
                continue;
            }
            if (prev)
                before = walk.Key();
        }
        if (prev)
            TraceMark(QStringLiteral("SI_Next_Prev 21-1"));
        else if (next)
            TraceMark(QStringLiteral("SI_Next_Prev 22-1"));
        std::optional<LotKey> reached;
        if (found) {
            reached = prev ? before : next ? after : here;
            if (!reached) {
                MsgBox(prev ? QStringLiteral("最初のデータです。") : QStringLiteral("最後のデータです。"),
                       vbInformation);
                return;
            }
        } else if (lotNo.isEmpty() && lotNo1 == 0 && lotNo2 == 0 && first) {
            reached = first;
        } else {
            return;
        }
        const LotKey &key = *reached;
        lotNo = key.lotNo;
        lotNo1 = key.lotNo1;
        lotNo2 = key.lotNo2;
        result = 1;
    });
    if (ok)
        TraceMark(QStringLiteral("SI_Next_Prev 3 End"));
    return result;
}

QString TreeLotLabel(const QString &lotNo, double lotNo1, double lotNo2) {
    return LotLabel(lotNo, lotNo1, lotNo2, QStringLiteral(" － "), gtSettings().LotNumberZeroFill == 1);
}

QString LotLabel(const QString &lotNo, double lotNo1, double lotNo2, const QString &dash, bool zeroSecond) {
    QString label = RTrimBlanks(lotNo);
    if (lotNo1 != 0)
        label += QLatin1Char(' ') + CStr(lotNo1);
    if (lotNo2 != 0 || zeroSecond) {
        if (Trim(label).isEmpty())
            label = CStr(lotNo2);
        else
            label += dash + CStr(lotNo2);
    }
    return label;
}

void HandOverLotGrid(const GridModel &grid) {
    HandedOverGrid() = grid.MaxRows() > 0 && grid.MaxCols() > 0
                           ? grid.CopyText(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()))
                           : QString();
}

void ClearLotGridHandOver() {
    HandedOverGrid().clear();
}

void SetLotListCaptions(GridModel &grid) {
    const char *const captions[] = {
        "印",       "主要標準宅地", "番",       "号",   "済印",     "主要標準宅地番号", "",
        "用途区分", "所在及び地番", "地積(㎡)", "略称", "親子ｺｰﾄﾞ", "親要標準宅地",     "番",
        "号"};
    grid.SetColHeaderDisplay(0);
    for (int c = 1; c <= std::min(grid.MaxCols(), 15); ++c)
        grid.SetText(c, 0, QString::fromUtf8(captions[c - 1]));
}

namespace {

// The grid handed over by the screen that was left, listed whole; false when there is none to take.
bool ListHandedOverGrid(const QString &screen, GridModel &grid, int rowCount, int activeRow) {
    // A grid handed over serves the next list only, so no later list takes a stale one.
    const QString text = std::exchange(HandedOverGrid(), QString());
    if (activeRow == 0 || !IsMenuCacheOff() || text.isEmpty())
        return false;
    grid.SetMaxRows(rowCount);
    const bool protect = grid.Protect();
    grid.SetProtect(false);
    grid.PasteText(GridBlock(1, 1), text);
    grid.SetProtect(protect);
    grid.SetOperationMode(kOpRowMode);
    grid.SetActiveCell(1, activeRow);
    MarkEnteredLots(screen, grid, true);
    grid.WidenColToText(kColLocation); // the location is read whole
    return true;
}

// What follows the key columns: the register's columns and the marks.
void FillTheRest(const QString &screen, GridModel &grid, const std::vector<LotKey> &keys) {
    // The bulk display's marks are the register's: read with its columns, the register opened once.
    const bool marksInRegister = EnteredMarksDb(screen, false) == RegisterDbPath(titleInfo().gdShikuNo);
    FillRegisterColumns(grid, marksInRegister, keys);
    if (!marksInRegister)
        MarkEnteredLots(screen, grid, false);
    grid.WidenColToText(kColLocation);
}

} // namespace

void ListTreeLots(const QString &screen, GridModel &grid, int rowCount, int activeRow, const QString &lotNo,
                  double lotNo1, double lotNo2) {
    if (ListHandedOverGrid(screen, grid, rowCount, activeRow))
        return;
    KeyedLotTree tree;
    bool allLots = false;
    if (!ReadTreeRows(tree, allLots))
        return;
    const std::vector<LotTreeRow> rows = allLots ? std::move(tree).Sorted() : std::move(tree.rows);
    const int wanted = WantedRow(rows, lotNo, lotNo1, lotNo2);
    SizeTreeGrid(grid, rows);
    std::vector<LotKey> keys;
    FillTreeRows(grid, rows, allLots, keys);
    // The bulk display's marks are the register's: read with its columns, the register opened once.
    const bool marksInRegister = EnteredMarksDb(screen, false) == RegisterDbPath(titleInfo().gdShikuNo);
    FillRegisterColumns(grid, marksInRegister, keys);
    grid.SetActiveCell(1, wanted > 0 ? wanted : 1);
    if (!marksInRegister)
        MarkEnteredLots(screen, grid, false);
    grid.WidenColToText(kColLocation);
}

void TreeLotListing::Start(const QString &screen, GridModel &grid, int rowCount, int activeRow, const QString &lotNo,
                           double lotNo1, double lotNo2) {
    m_tree = {};
    m_grid = nullptr;
    if (ListHandedOverGrid(screen, grid, rowCount, activeRow))
        return;
    bool allLots = false;
    // The rows are sorted when the rest is listed: the wanted row (the first of the lot in tree order) and the
    // first row are found where they stand, by their keys as the read left them.
    if (!ReadTreeRows(m_tree, allLots))
        return;
    const std::vector<LotTreeRow> &rows = m_tree.rows;
    std::optional<size_t> wanted, first;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!first || m_tree.Before(i, *first))
            first = i;
        if (SameLot(rows[i].key, lotNo, lotNo1, lotNo2) && (!wanted || m_tree.Before(i, *wanted)))
            wanted = i;
    }
    SizeTreeGrid(grid, rows);
    const int active = wanted ? int(m_tree.Place(*wanted)) + 1 : 1;
    if (const std::optional<size_t> shown = wanted ? wanted : first)
        FillTreeRow(grid, active, rows[*shown], m_tree.KeyText(*shown), allLots);
    grid.SetActiveCell(1, active);
    m_screen = screen;
    m_grid = &grid;
    m_allLots = allLots;
}

void TreeLotListing::Finish() {
    GridModel *grid = std::exchange(m_grid, nullptr);
    if (!grid)
        return;
    KeyedLotTree tree = std::exchange(m_tree, {});
    const std::vector<LotTreeRow> rows = m_allLots ? std::move(tree).Sorted() : std::move(tree.rows);
    std::vector<LotKey> keys;
    FillTreeRows(*grid, rows, m_allLots, keys);
    FillTheRest(m_screen, *grid, keys);
}

std::optional<bool> TreeLotListing::TreeHasLot(const QString &lotNo, double lotNo1, double lotNo2) const {
    if (!Pending())
        return std::nullopt;
    return WantedRow(m_tree.rows, lotNo, lotNo1, lotNo2) > 0;
}

void TreeLotListing::Drop() {
    m_grid = nullptr;
    m_tree = {};
}

ParentChildTab ShowParentChildTab(const QString &screen, const QString &lotNo, double lotNo1, double lotNo2) {
    ParentChildTab tab;
    if (screen.compare(QLatin1String("SI_10"), Qt::CaseInsensitive) == 0) {
        tab.leaveAlone = true;
        return tab;
    }
    // Asked during a lot's load, which may already hold the tree open: the read joins it.
    if (FileExists(LotTreeDbPath())) {
        LotTransaction scope;
        if (Database *db = scope.Open(LotTreeDbPath()))
            tab.visible = !ChildLots(*db, TitleKey(lotNo, lotNo1, lotNo2)).empty();
        scope.Commit();
    }
    if (tab.visible)
        tab.caption =
            gtSettings().GroupEvaluation == 1 ? QStringLiteral("６．親子格差") : QStringLiteral("６.要因別格差率");
    return tab;
}

} // namespace doza
