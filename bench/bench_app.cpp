// Whole-process start-up of the program up to its first shown screen, beside an empty Qt main window.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/TitlePage.h"
#include "app/WorkFileCatalogue.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "storage/FolderSettings.h"
#include "storage/SentenceDbs.h"

extern char **environ;

namespace {

using doza::Database;

QString g_programFolder; // a program folder of its own, so the run leaves the build tree alone
std::vector<double> g_app, g_open, g_empty, g_splashWait;

QString benchFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Runs the program until it quits by itself; the seconds it took, and its standard error in `err`.
double spawnAndWait(const QString &program, QByteArray *err) {
    const QString errFile = g_programFolder + QStringLiteral("/stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const QByteArray path = program.toLocal8Bit();
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    QFile f(errFile);
    if (err && f.open(QIODevice::ReadOnly))
        *err = f.readAll();
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? seconds : -1;
}

void BM_ProgramToFirstScreen(benchmark::State &state) {
    for (auto _ : state) {
        QByteArray err;
        const double t = spawnAndWait(g_programFolder + QStringLiteral("/Doza2027"), &err);
        if (t < 0) {
            state.SkipWithError("the program did not reach its first screen");
            break;
        }
        state.SetIterationTime(t);
        g_app.push_back(t);
        const int at = err.indexOf("splash-wait-ms=");
        if (at >= 0)
            g_splashWait.push_back(err.mid(at + 15).split('\n').first().toDouble() / 1000.0);
    }
}
BENCHMARK(BM_ProgramToFirstScreen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Opening work file 1 from the list up to its main menu, the whole process.
void BM_OpenWorkFileToMenu(benchmark::State &state) {
    qputenv("DOZA_OPEN_WORK_FILE", "1");
    for (auto _ : state) {
        QByteArray err;
        const double t = spawnAndWait(g_programFolder + QStringLiteral("/Doza2027"), &err);
        if (t < 0) {
            state.SkipWithError("the program did not reach the main menu of the work file");
            std::fprintf(stderr, "%s\n", err.constData());
            break;
        }
        state.SetIterationTime(t);
        g_open.push_back(t);
    }
    qunsetenv("DOZA_OPEN_WORK_FILE");
}
BENCHMARK(BM_OpenWorkFileToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EmptyQtWindow(benchmark::State &state) {
    for (auto _ : state) {
        const double t = spawnAndWait(benchFolder() + QStringLiteral("/empty_window"), nullptr);
        if (t < 0) {
            state.SkipWithError("empty_window failed");
            break;
        }
        state.SetIterationTime(t);
        g_empty.push_back(t);
    }
}
BENCHMARK(BM_EmptyQtWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void prepareWorkFileOfLots();

// A program folder in use: the user's prefecture and appraiser are set, and the catalogue lists 500 work files.
void prepareProgramFolder() {
    doza::SetAppPath(g_programFolder);
    doza::ReadFolderSettings();
    doza::MakeFolders();
    const QString master = doza::folders().gszCaseMasterPath;
    QDir().mkpath(master);
    for (int kind : {1, 2}) {
        const QString file = master + QStringLiteral("/SET_00%1.MDB").arg(kind);
        Database db;
        doza::Create_SettingDB(kind, file, db);
        db = Database::OpenDatabase(file);
        if (kind == 1)
            db.Execute(QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, 13)"));
        else
            db.Execute(QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, 1, ?)"),
                       {QStringLiteral("青木")});
        db.Close();
    }
    doza::PrepareCatalogue();
    Database db = Database::OpenDatabase(doza::CataloguePath());
    db.BeginTrans();
    for (int n = 1; n <= 500; ++n)
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (行番号, タイトル) VALUES (?, ?)"),
                   {n, QStringLiteral("令和9年度 評価替え %1").arg(n)});
    db.CommitTrans();
    db.Close();
    prepareWorkFileOfLots();
}

// Work file 1 holds 3,000 lots in every per-lot database, and its title page names the municipality.
void prepareWorkFileOfLots() {
    const QString title = QStringLiteral("令和9年度 評価替え 1");
    if (!doza::PrepareWorkFile(1, title, nullptr))
        return;
    doza::TitlePageValues page;
    doza::LoadTitleValues(page);
    page.numbers[3] = 13;
    page.numbers[4] = 101;
    page.texts[1] = QStringLiteral("東京都");
    page.texts[2] = QStringLiteral("千代田区");
    page.texts[3] = title;
    doza::SaveTitleValues(page);
    int filled = 0;
    QDirIterator files(doza::workFile().gszWorkPath, {QStringLiteral("*.MDB")}, QDir::Files);
    while (files.hasNext()) {
        Database db = Database::OpenDatabase(files.next());
        if (!db.HasTable(QStringLiteral("主テーブル")) ||
            !db.GetTableDef(QStringLiteral("主テーブル")).field(QStringLiteral("標準宅地番号"))) {
            db.Close();
            continue;
        }
        const doza::TableDef def = db.GetTableDef(QStringLiteral("主テーブル"));
        QStringList columns{QStringLiteral("標準宅地番号")};
        for (const char *c : {"市区町村№", "市区町村", "標準宅地番号１", "標準宅地番号２"})
            if (def.field(QString::fromUtf8(c)))
                columns << QString::fromUtf8(c);
        const QString sql = QStringLiteral("INSERT INTO 主テーブル (%1) VALUES (%2)")
                                .arg(columns.join(QLatin1Char(',')),
                                     QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        db.BeginTrans();
        for (int lot = 1; lot <= 3000; ++lot) {
            QVariantList values{QStringLiteral("%1").arg(lot)};
            for (int i = 1; i < columns.size(); ++i) {
                const QString &c = columns[i];
                values << (c == QStringLiteral("市区町村№")        ? QVariant(101)
                           : c == QStringLiteral("市区町村")       ? QVariant(QStringLiteral("千代田区"))
                           : c == QStringLiteral("標準宅地番号１") ? QVariant(lot)
                                                                   : QVariant(0));
            }
            db.Execute(sql, values);
        }
        db.CommitTrans();
        db.Close();
        ++filled;
    }
    std::printf("work file 1: %d per-lot databases of 3,000 lots each\n", filled);
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir dir;
    g_programFolder = dir.path();
    QFile::copy(benchFolder() + QStringLiteral("/Doza2027"), g_programFolder + QStringLiteral("/Doza2027"));
    // The shipped template folders, whether or not the build tree has them filled yet.
    for (const char *sub : {"Bun", "Bun_Si", "Code", "Code_Si", "Data/kihon", "Mst", "Mst_Si"})
        QDir().mkpath(g_programFolder + QStringLiteral("/Kihon/") + QString::fromUtf8(sub));
    prepareProgramFolder();
    qputenv("DOZA_QUIT_WHEN_SHOWN", "1");
    qputenv("XDG_CONFIG_HOME", (g_programFolder + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double app = median(g_app), empty = median(g_empty), wait = median(g_splashWait);
    std::printf("start-up to the first screen: %.0f ms (of which the fixed splash wait %.0f ms)\n", app * 1000,
                wait * 1000);
    std::printf("opening a work file of 3,000 lots to its main menu: %.0f ms (whole process, splash wait included)\n",
                median(g_open) * 1000);
    std::printf("empty Qt main window:         %.0f ms\n", empty * 1000);
    if (empty > 0) {
        std::printf("ratio: %.2f (goal 3.00 or less)\n", app / empty);
        std::printf("ratio without the splash wait: %.2f\n", (app - wait) / empty);
    }
    return 0;
}
