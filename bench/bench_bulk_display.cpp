// The bulk display "一括表示" of the 3,000-lot work file with every report table filled, opened as the main menu
// opens it (the form made by its factory, Disp with an empty key, offscreen) until the first lot is shown and
// painted, beside raw SQL SELECTs of what showing it needs on the SQLite C API: the lot tree (the order of the
// list, whose first row is the lot shown), then the first lot's rows the panel reads (register, memo prices,
// sales comparison with its three cases, income, cost, published points, determination, individuality and the
// factor names). Goal: within 3×. The rest of the lot list follows from the event loop; the open until the list
// is whole (all 3,000 lots with the register's columns) is timed apart, beside the raw SELECTs of the tree, the
// register's rows of the list and the first lot. Also a move to another lot already recomputed by a click on its
// row, beside the raw SELECTs of that lot (goal: within 3×), and apart from it the first move to a lot, which
// recomputes it.
#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include "BenchScreens.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <set>

#include "app/CoreServices.h"
#include "appraisal/bulk/ui/SI_ALL.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "lots/LotOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "shell/ScreenSwitcher.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
std::set<QString> g_messages; // every message box text met, shown once at the end

QString F(const char *s) {
    return QString::fromUtf8(s);
}

// The list holds every lot of the tree (group evaluation), not the parents only.
void ListAllLots() {
    Database db = Database::OpenDatabase(work("SI_SET_1.MDB"));
    addRow(db, F("数値テーブル"), {F("頁番号"), F("インデックス番号"), F("データ")},
           {kSettingsPage, ItemKeyOf(SettingsControlKind::Check, 117).index, 1});
    db.Close();
}

SI_ALL *OpenTheScreen() {
    ScreenOpenRequest request{QStringLiteral("SI_ALL"), {QString(), 0.0, 0.0, 0, 0}};
    if (!OpenScreen(request))
        return nullptr;
    return qobject_cast<SI_ALL *>(FindLoadedForm(QStringLiteral("SI_ALL")));
}

// The screen opened and painted with its first lot; the rest of the lot list is left to the event loop.
SI_ALL *OpenToTheFirstLot() {
    SI_ALL *form = OpenTheScreen();
    // Painted: the pending layouts, then the whole window drawn as its first paint draws it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (form)
        benchmark::DoNotOptimize(form->window()->grab());
    return form;
}

// Shown (the pending layout and paint run) and the whole lot list listed by the event loop.
SI_ALL *OpenBulkDisplay() {
    SI_ALL *form = OpenTheScreen();
    QCoreApplication::processEvents();
    while (form && form->listingLots())
        QCoreApplication::processEvents();
    return form;
}

void CloseBulkDisplay(SI_ALL *form) {
    CloseScreen(form);
}

// The list whole and the first lot shown.
bool listedAndShown(SI_ALL *form, int &rows) {
    rows = form ? form->lotList().MaxRows() : 0;
    return form && rows == kLots && !form->lotList().GetText(2, kLots).isEmpty() &&
           !form->lotList().GetText(9, kLots).isEmpty() && form->panel().loadedRow() == 1 &&
           form->view().field(QStringLiteral("ImText1(0)")) == kLotNo;
}

void BM_OpenToTheFirstLot(benchmark::State &state) {
    int rows = 0;
    for (auto _ : state) {
        SI_ALL *form = OpenToTheFirstLot();
        state.PauseTiming();
        if (!form || form->panel().loadedRow() != 1 || form->view().field(QStringLiteral("ImText1(0)")) != kLotNo)
            state.SkipWithError("the first lot was not shown");
        if (!listedAndShown(form, rows))
            state.SkipWithError("the list was not listed whole");
        CloseBulkDisplay(form);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_OpenBulkDisplay(benchmark::State &state) {
    int rows = 0;
    for (auto _ : state) {
        SI_ALL *form = OpenBulkDisplay();
        state.PauseTiming();
        if (!listedAndShown(form, rows))
            state.SkipWithError("the list or the first lot was not shown");
        CloseBulkDisplay(form);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

// Lots the moves between recomputed lots go to: list rows 2 to kVisited + 1, each recomputed once beforehand.
// The first moves go to the rows after them, never shown before.
constexpr int kVisited = 20;
int g_firstRow = kVisited + 2;

// A click on the row of the open screen, until that row's lot is on the panel.
bool clickRow(SI_ALL *form, int row) {
    form->lotList().SetActiveCellFromView(2, row);
    QCoreApplication::processEvents();
    return form->panel().loadedRow() == row;
}

// A move to another lot already recomputed by an earlier visit: what the appraiser does going back and forth
// between lots of the list.
void BM_MoveToLot(benchmark::State &state) {
    SI_ALL *form = OpenBulkDisplay();
    if (!form) {
        state.SkipWithError("the screen did not open");
        return;
    }
    bool loaded = true;
    for (int row = 2; row <= kVisited + 1; ++row)
        loaded = clickRow(form, row) && loaded;
    int n = 0;
    for (auto _ : state) {
        if (!clickRow(form, 2 + n++ % kVisited)) {
            state.SkipWithError("the row's lot was not loaded");
            break;
        }
    }
    if (!loaded)
        state.SkipWithError("a lot was not loaded before the moves");
    CloseBulkDisplay(form);
}

// The first move to a lot: its recomputation runs and stores the lot's prices.
void BM_FirstMoveToLot(benchmark::State &state) {
    SI_ALL *form = OpenBulkDisplay();
    if (!form) {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (auto _ : state) {
        if (g_firstRow > kLots || !clickRow(form, g_firstRow++)) {
            state.SkipWithError("the row's lot was not loaded");
            break;
        }
    }
    CloseBulkDisplay(form);
}

// ---- the raw side ----

// Each file opened once and kept, as the program keeps the open work file's databases.
std::map<QString, std::unique_ptr<RawFile>> g_rawFiles;

sqlite3 *openRaw(const QString &path) {
    auto &file = g_rawFiles[ResolvePath(path)];
    if (!file)
        file = std::make_unique<RawFile>(path);
    return file->handle();
}

// The raw side reads with the program's connections let go: they hold the files' locks.
struct RawSide {
    RawSide() { KeepDatabasesOpenIn(QString()); }
    ~RawSide() {
        g_rawFiles.clear();
        KeepDatabasesOpenIn(LotWorkFolder());
    }
};

QString q(const char *name) {
    return QString::fromUtf8(quoted(F(name)));
}

QString keyWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2 AND %3 = ?3 AND %4 = ?4 AND %5 = ?5")
        .arg(q("市区町村№"), q("市区町村"), q("標準宅地番号"), q("標準宅地番号１"), q("標準宅地番号２"));
}

sqlite3_stmt *prepare(sqlite3 *db, const QString &sql) {
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prepare failed: %s: %s\n", sqlite3_errmsg(db), qPrintable(sql));
        std::abort(); // a raw side that reads nothing would flatter the program
    }
    return s;
}

void bindText(sqlite3_stmt *s, int at, const QString &text) {
    sqlite3_bind_text16(s, at, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

void bindKey(sqlite3_stmt *s, const LotKey &key) {
    sqlite3_bind_double(s, 1, key.shikuNo);
    bindText(s, 2, key.shiku);
    bindText(s, 3, key.lotNo);
    sqlite3_bind_double(s, 4, key.lotNo1);
    sqlite3_bind_double(s, 5, key.lotNo2);
}

// Steps through every row and reads every column; the rows read are added to `rows`.
double readAll(sqlite3_stmt *s, int *rows = nullptr) {
    double sum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (rows)
            ++*rows;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            sum +=
                sqlite3_column_type(s, c) == SQLITE_TEXT ? sqlite3_column_bytes16(s, c) : sqlite3_column_double(s, c);
    }
    sqlite3_finalize(s);
    return sum;
}

// The lot's row of 主テーブル of a work-folder file, every column.
double lotRow(const QString &path, const LotKey &key) {
    sqlite3 *db = openRaw(path);
    sqlite3_stmt *s = prepare(db, QStringLiteral("SELECT * FROM %1").arg(q("主テーブル")) + keyWhere());
    bindKey(s, key);
    return readAll(s);
}

QString g_tableName; // the comparison table the program chose for the lots

// The rows of one lot the panel reads.
double rawLot(const LotKey &key) {
    double sum = 0;
    sum += lotRow(RegisterDbPath(kShikuNo), key);
    sum += lotRow(work(memoFileName()), key);
    // The sales comparison and its three cases with their values and standardization rows.
    QStringList kanri;
    std::vector<double> numbers;
    {
        sqlite3 *db = openRaw(work("SI_05.MDB"));
        sqlite3_stmt *s = prepare(db, QStringLiteral("SELECT * FROM %1").arg(q("主テーブル")) + keyWhere());
        bindKey(s, key);
        if (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                sum += sqlite3_column_type(s, c) == SQLITE_TEXT ? sqlite3_column_bytes16(s, c)
                                                                : sqlite3_column_double(s, c);
            for (int n = 1; n <= 3; ++n)
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    const QString name = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(s, c)));
                    if (name == FoldName(F("管理") + QString::number(n)))
                        kanri << QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(s, c)));
                    else if (name == FoldName(F("番号") + QString::number(n)))
                        numbers.push_back(sqlite3_column_double(s, c));
                }
        }
        sqlite3_finalize(s);
    }
    {
        sqlite3 *cases = openRaw(work("SI_T01.MDB"));
        for (qsizetype n = 0; n < kanri.size() && n < qsizetype(numbers.size()); ++n)
            for (const char *table : {"取引宅地１", "取引宅地２", "取引宅地補正"}) {
                sqlite3_stmt *s = prepare(cases, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2")
                                                     .arg(q(table), q("管理１"), q("管理２")));
                bindText(s, 1, kanri[n]);
                sqlite3_bind_double(s, 2, numbers[size_t(n)]);
                sum += readAll(s);
            }
    }
    for (const char *file : {"SI_06.MDB", "SI_07.MDB", "SI_08.MDB", "SI_09.MDB"})
        sum += lotRow(work(file), key);
    {
        sqlite3 *db = openRaw(work("SI_12.MDB"));
        sqlite3_stmt *s = prepare(db, QStringLiteral("SELECT * FROM %1").arg(q("サブテーブル１")) + keyWhere());
        bindKey(s, key);
        sum += readAll(s);
        db = openRaw(work("SI_YOU_2.MDB"));
        s = prepare(db, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2")
                            .arg(q("サブテーブル1"), q("用途区域"), q("書式名")));
        bindText(s, 1, F("住宅"));
        bindText(s, 2, g_tableName);
        sum += readAll(s);
    }
    return sum;
}

// The rows of the lot tree in the list's order.
double rawTree(int &rows) {
    sqlite3 *tree = openRaw(LotTreeDbPath());
    return readAll(
        prepare(tree, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 ORDER BY %10, %11")
                          .arg(q("標準宅地番号"), q("標準宅地番号１"), q("標準宅地番号２"), q("親"), q("位置"),
                               q("親標準宅地番号"), q("親標準宅地番号１"), q("親標準宅地番号２"), q("主テーブル"))
                          .arg(q("親"), q("位置"))),
        &rows);
}

// The rows of the lot list: the tree of the lot settings and the register's columns and marks of every lot.
double rawList(int &rows) {
    double sum = rawTree(rows);
    sqlite3 *reg = openRaw(RegisterDbPath(kShikuNo));
    sum += readAll(prepare(reg, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9 FROM %10")
                                    .arg(q("標準宅地番号"), q("標準宅地番号１"), q("標準宅地番号２"), q("所在地番"),
                                         q("地積"), q("用途区分№"), q("用途区分"), q("略称"), q("入力済"))
                                    .arg(q("主テーブル"))));
    return sum;
}

// The rows `list` reads (the tree, or the whole lot list), then the first lot's.
void rawOpen(benchmark::State &state, double (*list)(int &)) {
    const RawSide raw;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        double sum = list(rows);
        sum += rawLot(lotKey(0));
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = rows;
    if (rows != kLots)
        state.SkipWithError("the raw list missed lots");
}

void BM_RawSelect(benchmark::State &state) {
    rawOpen(state, rawList);
}

// What showing the first lot needs: the tree, then that lot's rows.
void BM_RawSelectFirstLot(benchmark::State &state) {
    rawOpen(state, rawTree);
}

// The rows of the lots the moves go to (list row r shows lot r - 1).
void BM_RawSelectLot(benchmark::State &state) {
    const RawSide raw;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawLot(lotKey(1 + n++ % kVisited)));
}

} // namespace

BENCHMARK(BM_OpenToTheFirstLot)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSelectFirstLot)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_OpenBulkDisplay)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSelect)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MoveToLot)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSelectLot)->Unit(benchmark::kMillisecond)->MinTime(2);
// Fixed count: every iteration needs a lot never shown.
BENCHMARK(BM_FirstMoveToLot)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        g_messages.insert(call.prompt);
        return vbOK;
    });
    Database cell;
    g_dir = MakeWorkFile(cell);
    FillReportLots(cell);
    ListAllLots();
    LoadSettings();
    RegisterSI_ALL();
    OpenScreensLikeTheMenu();
    // The comparison table the loads choose, for the raw read of the factor names.
    CloseBulkDisplay(OpenBulkDisplay());
    g_tableName = gtSettings().AdoptedTableName;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("bulk display opened / raw SELECTs of its rows", g_real, g_cpu, "BM_OpenToTheFirstLot",
               "BM_RawSelectFirstLot", "<= 3");
    // The rest of the list is listed while the first lot is on the screen: no goal of its own.
    PrintRatio("bulk display opened until its lot list is whole / raw SELECTs of its rows", g_real, g_cpu,
               "BM_OpenBulkDisplay", "BM_RawSelect", "-");
    PrintRatio("bulk display move to another lot, recomputed before / raw SELECTs of that lot's rows", g_real, g_cpu,
               "BM_MoveToLot", "BM_RawSelectLot", "<= 3");
    // The first move recomputes the lot and writes its prices; the raw side reads only: no goal.
    PrintRatio("bulk display first move to a lot (recomputed, written) / raw SELECTs of its rows", g_real, g_cpu,
               "BM_FirstMoveToLot", "BM_RawSelectLot", "-");
    std::printf("%d lots, %d processors\n", kLots, QThread::idealThreadCount());
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(m));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    if (qEnvironmentVariableIsSet("DOZA_KEEP")) {
        g_dir->setAutoRemove(false);
        std::printf("kept %s\n", qPrintable(g_dir->path()));
    }
    delete g_dir;
    return 0;
}
