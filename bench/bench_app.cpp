// Whole-process start-up of the program to its work-file list (first starts of fresh installations, which build
// the templates, each beside a later start), and opening, leaving and reopening a work file of 3,000 lots, beside
// the same screens drawn by Qt alone, an empty Qt main window and a raw read of the rows the main menu reads. The
// start-up ratios are medians of runs taken in pairs, one side right after the other. Every start runs
// the version check a real start runs, against a version file this program serves on the loopback interface
// (DOZA_VERSION_CHECK=1 keeps the check in the program's measuring runs).
#include <benchmark/benchmark.h>

#include "BenchCollect.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/TitlePage.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Version.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/net/WebServers.h"
#include "platform/text/Cp932.h"
#include "shell/AppContext.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/FolderSettings.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SentenceDbs.h"
#include "storage/UpgradeEngine.h"

extern char **environ;

namespace {

using doza::Database;
using doza::DbType;

constexpr int kLots = 3000;
constexpr int kSlot = 1;

QString g_programFolder; // a program folder of its own, so the run leaves the build tree alone
// The start-up as the user waits for it: the whole process less the time the splash covers (the work behind
// it and its wait).
std::vector<double> g_startupVisible;
std::vector<double> g_startup, g_splashWait, g_open, g_close, g_reopen, g_empty, g_same, g_raw;
// First starts of fresh installations, which build the templates and the folder tree (splash wait apart): the
// program folder's own, then those of copies of it made before it, each followed by a later start.
std::vector<double> g_firstStart, g_firstStartCpu;
// Ratios of the runs taken in pairs (first start / the later start after it; the program's start / the same
// screens run just before it): a pair meets the machine in one state, so the median of the pairs' ratios is
// steadier on a shared machine than the ratio of two medians.
std::vector<double> g_firstPairWall, g_firstPairCpu, g_samePairWall, g_samePairCpu;
constexpr int kFreshCopies = 5;
std::vector<std::unique_ptr<QTemporaryDir>> g_freshCopies; // program folders as they were before the first start
// Processor time of the same figures: a busy machine stretches the wall clock far more than these.
std::vector<double> g_startupCpu, g_openCpu, g_closeCpu, g_reopenCpu, g_emptyCpu, g_sameCpu;

QString benchFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Seconds a run may take before it counts as hung and is killed (DOZA_BENCH_TIMEOUT overrides).
int timeoutSeconds() {
    const int s = qEnvironmentVariableIntValue("DOZA_BENCH_TIMEOUT");
    return s > 0 ? s : 120;
}

struct Run {
    bool ok = false;
    double seconds = 0;           // the whole process, wall clock
    double cpuSeconds = 0;        // the whole process, processor time (user and system)
    QHash<QByteArray, double> ms; // the phases the program reported ("open" -> 123)
    QByteArray err;
};

// Runs a program until it quits by itself or the timeout kills it.
Run spawnAndWait(const QString &program, const QList<QByteArray> &extraEnv = {}) {
    Run run;
    const QString errFile = g_programFolder + QStringLiteral("/stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const QByteArray path = program.toLocal8Bit();
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    QList<QByteArray> extra = extraEnv;
    std::vector<char *> env;
    for (char **e = environ; *e; ++e) {
        // A variable the run sets replaces the one of this process: the first one found is the one that counts.
        const QByteArray name = QByteArray(*e).left(QByteArray(*e).indexOf('=') + 1);
        if (std::none_of(extra.cbegin(), extra.cend(), [&](const QByteArray &x) { return x.startsWith(name); }))
            env.push_back(*e);
    }
    for (QByteArray &e : extra)
        env.push_back(e.data());
    env.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(timeoutSeconds());
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, env.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    bool timedOut = false;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto secondsOf = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    QFile f(errFile);
    if (f.open(QIODevice::ReadOnly))
        run.err = f.readAll();
    if (timedOut)
        run.err += QByteArray("\nkilled after ") + QByteArray::number(timeoutSeconds()) + " s";
    for (const QByteArray &line : run.err.split('\n')) {
        const int at = line.indexOf("-ms=");
        if (at > 0)
            run.ms.insert(line.left(at), line.mid(at + 4).toDouble());
    }
    run.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

Run runProgram(const QList<QByteArray> &env = {}) {
    return spawnAndWait(g_programFolder + QStringLiteral("/Doza2027"), env);
}

// The program's start less the splash wait it reports; negative when it did not reach its first screen.
double startWithoutSplash(const Run &run) {
    return run.ok && run.ms.contains("splash-wait") ? run.seconds - run.ms.value("splash-wait") / 1000.0 : -1;
}

// A copy of the program folder: the program and its modules linked (a start never writes them), the rest copied.
bool copyProgramFolder(const QString &from, const QString &to) {
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        const QString name = it.fileName();
        const bool program = name == u"Doza2027" || (name.startsWith(u"libdoza_") && name.endsWith(u".so"));
        if (program && ::link(source.toLocal8Bit().constData(), target.toLocal8Bit().constData()) == 0)
            continue;
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

const QList<QByteArray> kOpenAndReopen = {"DOZA_OPEN_WORK_FILE=1", "DOZA_REOPEN_WORK_FILE=1"};

// ---- the maker's server, on the loopback interface ----

// Answers every request with the version file of the edition, naming the version that runs: the start-up's
// check finds it up to date and goes on without a question. Counts the requests, so that a start that left
// the check out is told.
class VersionServer {
public:
    bool start() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), len) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            return false;
        m_port = ntohs(a.sin_port);
        const doza::ProgramVersionInfo v = doza::ProgramVersion();
        const QString version = QStringLiteral("%1.%2.%3")
                                    .arg(v.major)
                                    .arg(v.minor, 2, 10, QLatin1Char('0'))
                                    .arg(v.revision, 2, 10, QLatin1Char('0'));
        const QByteArray body =
            doza::ToCp932(QStringLiteral("[%1]\r\n1=%2\r\n2=%2\r\n").arg(doza::StandardEditionName(), version));
        m_response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body;
        m_thread = std::thread([this] { serve(); });
        return true;
    }
    ~VersionServer() {
        if (m_fd >= 0) {
            ::shutdown(m_fd, SHUT_RDWR);
            ::close(m_fd);
        }
        if (m_thread.joinable())
            m_thread.join();
    }
    int port() const { return m_port; }
    int requests() const { return m_requests; }

private:
    void serve() {
        for (;;) {
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                return;
            // The request's head, then the file.
            QByteArray head;
            char buf[2048];
            while (!head.contains("\r\n\r\n")) {
                const ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0)
                    break;
                head.append(buf, n);
            }
            if (head.startsWith("GET ")) {
                ++m_requests;
                ssize_t sent = 0;
                while (sent < m_response.size()) {
                    const ssize_t n = ::write(c, m_response.constData() + sent, size_t(m_response.size() - sent));
                    if (n <= 0)
                        break;
                    sent += n;
                }
            }
            ::close(c);
        }
    }
    int m_fd = -1;
    int m_port = 0;
    QByteArray m_response;
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

VersionServer g_server;

// ---- the fixture ----

// A value of the column's type for a lot; numbers follow the lot so that unique indexes hold.
QVariant valueFor(const doza::FieldDef &f, int lot) {
    const QString name = f.name;
    if (name == QStringLiteral("市区町村№"))
        return 101;
    if (name == QStringLiteral("市区町村"))
        return QStringLiteral("千代田区");
    if (name == QStringLiteral("標準宅地番号"))
        return QString::number(lot);
    if (name == QStringLiteral("標準宅地番号２"))
        return 0;
    if (name == QStringLiteral("親"))
        return 1; // every lot a parent (0 marks a child)
    switch (f.type) {
    case DbType::Text:
        return QStringLiteral("千代田区丸の内一丁目").left(std::max(1, std::min(f.size, 10)));
    case DbType::Memo:
        return QStringLiteral("北東側約６ｍ区道に接する中間画地");
    case DbType::Boolean:
        return false;
    case DbType::Byte:
        return lot % 250;
    case DbType::Date:
        return QDate(2026, 1, 1);
    default:
        return lot;
    }
}

// Makes every database a work folder holds once its lots, cases and points are entered (those missing).
void createWorkDatabases(const QString &folder) {
    QStringList names = {QStringLiteral("SI_00.MDB"), doza::RegisterDbFileName(101)};
    for (doza::MemoPriceDb kind : {doza::MemoPriceDb::M, doza::MemoPriceDb::K, doza::MemoPriceDb::S})
        names << doza::MemoPriceDbFileName(101, kind);
    for (const char *name :
         {"SI_04.MDB",      "SI_04_1.MDB",  "SI_05.MDB",     "SI_06.MDB",     "SI_07.MDB",    "SI_08.MDB",
          "SI_09.MDB",      "SI_10.MDB",    "SI_12.MDB",     "SI_14.MDB",     "SI_PAGE.MDB",  "SI_OPT_005.MDB",
          "SI_OPT_006.MDB", "SI_HOSEI.MDB", "SI_S01_H.MDB",  "SI_OPT_13.MDB", "SI_OPT_9.MDB", "SI_T01.MDB",
          "SI_S01.MDB",     "SI_S02.MDB",   "SI_S05.MDB",    "SI_Z01.MDB",    "SI_KIJUN.MDB", "SI_KOUJI.MDB",
          "SI_JITEN2.MDB",  "SI_MAP.MDB",   "SI_DENTAKU.MDB"})
        names << QString::fromLatin1(name);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            continue;
        if (const doza::CreatorFn create = doza::CreatorForFile(name, folder, kSlot)) {
            Database cell;
            create(path, cell);
            cell.Close();
        }
    }
}

// Fills 主テーブル of every per-lot database of the work folder (the plain files keyed by lot) with kLots lots,
// every field holding a value. The number of databases filled.
int fillLots(const QString &folder) {
    int filled = 0;
    QDirIterator files(folder, {QStringLiteral("*.MDB")}, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!Database::IsPlainSqliteFile(file))
            continue; // the case databases, which hold cases rather than lots
        Database db = Database::OpenDatabase(file);
        const QString table = QStringLiteral("主テーブル");
        if (!db.HasTable(table) || !db.GetTableDef(table).field(QStringLiteral("標準宅地番号"))) {
            db.Close();
            continue;
        }
        const doza::TableDef def = db.GetTableDef(table);
        QStringList names;
        for (const doza::FieldDef &f : def.fields)
            names << QLatin1Char('[') + f.name + QLatin1Char(']');
        const QString sql = QStringLiteral("INSERT INTO 主テーブル (%1) VALUES (%2)")
                                .arg(names.join(QLatin1Char(',')),
                                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        db.BeginTrans();
        db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        for (int lot = 1; lot <= kLots; ++lot) {
            QVariantList values;
            for (const doza::FieldDef &f : def.fields)
                values << valueFor(f, lot);
            db.Execute(sql, values);
        }
        db.CommitTrans();
        db.Close();
        ++filled;
    }
    return filled;
}

// Puts a row into a settings list of the case masters (行番号 0 holds the value).
void setSetting(const QString &file, const QVariant &content, const QVariant &name) {
    Database db = Database::OpenDatabase(file);
    db.Execute(QStringLiteral("DELETE FROM 設定事項 WHERE 行番号 = 0"));
    if (name.isNull())
        db.Execute(QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, ?)"), {content});
    else
        db.Execute(QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, ?, ?)"), {content, name});
    db.Close();
}

// A program folder in use: the program's own templates, the user's prefecture and appraiser, every slot of the
// catalogue taken, and work file 1 holding kLots lots in every per-lot database, opened and left once.
bool prepareProgramFolder() {
    // The program with the modules and the public lists it ships with (the first start fills masters from them).
    QFile::copy(benchFolder() + QStringLiteral("/Doza2027"), g_programFolder + QStringLiteral("/Doza2027"));
    for (const QString &module : QDir(benchFolder()).entryList({QStringLiteral("libdoza_*.so")}, QDir::Files))
        QFile::copy(benchFolder() + u'/' + module, g_programFolder + u'/' + module);
    QDir().mkpath(g_programFolder + QStringLiteral("/PublicData"));
    for (const QString &list : QDir(benchFolder() + QStringLiteral("/PublicData")).entryList(QDir::Files))
        QFile::copy(benchFolder() + QStringLiteral("/PublicData/") + list,
                    g_programFolder + QStringLiteral("/PublicData/") + list);
    // Another running instance must not stop these runs with its question.
    const QString settings = g_programFolder + QStringLiteral("/Vovov.ini");
    doza::WriteIni(QStringLiteral("SI_FILE"), QStringLiteral("ZIRUVIDCHECK"), settings, QStringLiteral("0"));
    // The version check asks this program's server.
    doza::WriteIni(QString::fromLatin1(doza::kWebServersSection), QStringLiteral("MakerServer"), settings,
                   QStringLiteral("http://127.0.0.1:%1/").arg(g_server.port()));
    // The user's prefecture and appraiser are set before the first start, which would otherwise ask for them;
    // the templates leave these lists alone.
    doza::SetAppPath(g_programFolder);
    doza::ReadFolderSettings();
    const QString master = doza::folders().gszCaseMasterPath;
    QDir().mkpath(master);
    for (int kind : {1, 2}) {
        Database cell;
        doza::Create_SettingDB(kind, master + QStringLiteral("/SET_00%1.MDB").arg(kind), cell);
    }
    setSetting(master + QStringLiteral("/SET_001.MDB"), 13, QVariant());
    setSetting(master + QStringLiteral("/SET_002.MDB"), 1, QStringLiteral("青木"));
    // Fresh installations beside this one, for first starts taken in pairs with later starts of this one.
    for (int i = 0; i < kFreshCopies; ++i) {
        auto copy = std::make_unique<QTemporaryDir>(g_programFolder + QStringLiteral("-fresh-XXXXXX"));
        copy->setAutoRemove(qEnvironmentVariableIntValue("DOZA_BENCH_KEEP") != 1);
        if (!copy->isValid() || !copyProgramFolder(g_programFolder, copy->path())) {
            std::fprintf(stderr, "no copy of the fresh program folder\n");
            return false;
        }
        g_freshCopies.push_back(std::move(copy));
    }
    // The program was installed well before its first start: its copies are on the disk, not waiting in the
    // page cache for the first start's one flush of the file system.
    ::sync();
    // The first start builds the templates and the folder tree.
    const Run first = runProgram();
    if (startWithoutSplash(first) < 0) {
        std::fprintf(stderr, "the first start failed:\n%s\n", first.err.constData());
        return false;
    }
    g_firstStart.push_back(startWithoutSplash(first));
    g_firstStartCpu.push_back(first.cpuSeconds);

    Database catalogue = Database::OpenDatabase(doza::CataloguePath());
    catalogue.BeginTrans();
    catalogue.Execute(QStringLiteral("DELETE FROM 主テーブル"));
    for (int n = 1; n <= doza::kCatalogueSlots; ++n)
        catalogue.Execute(
            QStringLiteral("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル, 市区町村, 担当不動産鑑定士) "
                           "VALUES (?, '令和', 9, ?, '千代田区', '青木')"),
            {n, QStringLiteral("令和9年度 評価替え %1").arg(n)});
    catalogue.CommitTrans();
    catalogue.Close();

    const QString title = QStringLiteral("令和9年度 評価替え %1").arg(kSlot);
    if (!doza::PrepareWorkFile(kSlot, title, nullptr))
        return false;
    doza::TitlePageValues page;
    doza::LoadTitleValues(page);
    page.numbers[3] = 13;
    page.numbers[4] = 101;
    page.texts[1] = QStringLiteral("東京都");
    page.texts[2] = QStringLiteral("千代田区");
    page.texts[3] = title;
    doza::SaveTitleValues(page);
    createWorkDatabases(doza::workFile().gszWorkPath);
    const int filled = fillLots(doza::workFile().gszWorkPath);
    std::printf("work file %d: %d per-lot databases of %d lots each\n", kSlot, filled, kLots);
    // The program run next opens the work file itself: this process lets its databases go.
    doza::KeepDatabasesOpenIn(QString());
    // Once opened and left, the work folder is in the state every later opening finds.
    if (Run warm = runProgram(kOpenAndReopen); !warm.ok) {
        std::fprintf(stderr, "the warm-up opening failed:\n%s\n", warm.err.constData());
        return false;
    }
    return filled > 0;
}

// ---- the raw-read baseline ----

// What the main menu reads when it comes up: the title page, the menu's saved state and the work file's
// settings (every row of their tables), and the work file's row of the catalogue; read straight through the
// database layer, once each.
struct RawRead {
    bool workFolder; // else the data folder
    const char *file;
    const char *where; // for every table; empty = all rows
};
const RawRead kMenuReads[] = {
    {true, "SI_01.MDB", ""},
    {true, "si_MENU1.MDB", ""},
    {true, "SI_SET_1.MDB", ""},
    {false, "SI_FILE.MDB", "WHERE 行番号 = 1"},
};

long readMenuRows() {
    long values = 0;
    for (const RawRead &r : kMenuReads) {
        const QString folder = r.workFolder ? doza::workFile().gszWorkPath : doza::folders().gszDataPath;
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(r.file);
        if (!QFileInfo::exists(path))
            continue;
        Database db = Database::OpenDatabase(path, true, true);
        for (const doza::TableDef &t : db.TableDefs()) {
            doza::Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] %2").arg(t.name, QString::fromUtf8(r.where)));
            for (; !rs.IsEOF(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i)
                    values += rs.Value(i).isNull() ? 0 : 1;
            rs.Close();
        }
        db.Close();
    }
    return values;
}

// ---- the benchmarks ----

// A yardstick program beside this one, run to its exit; false when it failed.
bool runYardstickOnce(const char *name, std::vector<double> &wall, std::vector<double> &cpu, double *seconds) {
    const Run run = spawnAndWait(benchFolder() + u'/' + QString::fromLatin1(name));
    if (!run.ok)
        return false;
    wall.push_back(run.seconds);
    cpu.push_back(run.cpuSeconds);
    if (seconds)
        *seconds = run.seconds;
    return true;
}

void BM_EmptyQtWindow(benchmark::State &state) {
    for (auto _ : state) {
        double seconds = 0;
        if (!runYardstickOnce("empty_window", g_empty, g_emptyCpu, &seconds)) {
            state.SkipWithError("empty_window failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_EmptyQtWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole process to the shown list, less the splash wait the program reports. Each start follows a run of the
// same screens drawn by Qt alone, so that both sides meet the machine as it is at that moment: on a shared machine
// a block of one side and then a block of the other measured the load's swings as much as the programs.
void BM_StartupWithoutSplash(benchmark::State &state) {
    for (auto _ : state) {
        if (!runYardstickOnce("same_screens", g_same, g_sameCpu, nullptr)) {
            state.SkipWithError("same_screens failed");
            break;
        }
        const double same = g_same.back(), sameCpu = g_sameCpu.back();
        const int asked = g_server.requests();
        const Run run = runProgram();
        if (!run.ok || !run.ms.contains("splash-wait")) {
            state.SkipWithError("the program did not reach its first screen");
            std::fprintf(stderr, "%s\n", run.err.constData());
            break;
        }
        if (g_server.requests() == asked) {
            state.SkipWithError("the start-up did not run its version check");
            break;
        }
        const double wait = run.ms.value("splash-wait") / 1000.0;
        state.SetIterationTime(run.seconds - wait);
        g_startup.push_back(run.seconds - wait);
        g_splashWait.push_back(wait);
        if (run.ms.contains("behind-splash"))
            g_startupVisible.push_back(run.seconds - run.ms.value("behind-splash") / 1000.0);
        g_startupCpu.push_back(run.cpuSeconds);
        g_samePairWall.push_back((run.seconds - wait) / same);
        g_samePairCpu.push_back(run.cpuSeconds / sameCpu);
    }
}
BENCHMARK(BM_StartupWithoutSplash)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The first start of each fresh copy of the installation, then a later start of the program folder in use.
void BM_FirstStartOfACopy(benchmark::State &state) {
    size_t next = 0;
    for (auto _ : state) {
        if (next >= g_freshCopies.size()) {
            state.SkipWithError("no fresh copy left");
            break;
        }
        const QString folder = g_freshCopies[next++]->path();
        const Run first = spawnAndWait(folder + QStringLiteral("/Doza2027"),
                                       {"XDG_CONFIG_HOME=" + (folder + QStringLiteral("/config")).toLocal8Bit()});
        const Run later = runProgram();
        if (startWithoutSplash(first) < 0 || startWithoutSplash(later) < 0) {
            state.SkipWithError("a start did not reach its first screen");
            std::fprintf(stderr, "%s\n%s\n", first.err.constData(), later.err.constData());
            break;
        }
        state.SetIterationTime(startWithoutSplash(first));
        g_firstStart.push_back(startWithoutSplash(first));
        g_firstStartCpu.push_back(first.cpuSeconds);
        g_firstPairWall.push_back(startWithoutSplash(first) / startWithoutSplash(later));
        g_firstPairCpu.push_back(first.cpuSeconds / later.cpuSeconds);
    }
}
BENCHMARK(BM_FirstStartOfACopy)->UseManualTime()->Iterations(kFreshCopies)->Unit(benchmark::kMillisecond);

// Opening work file 1 from the list to its main menu, as the program times it; the same run then leaves the
// menu and opens the work file again.
void BM_OpenWorkFileToMenu(benchmark::State &state) {
    for (auto _ : state) {
        const Run run = runProgram(kOpenAndReopen);
        if (!run.ok || !run.ms.contains("reopen")) {
            state.SkipWithError("the program did not reach the main menu of the work file twice");
            std::fprintf(stderr, "%s\n", run.err.constData());
            break;
        }
        state.SetIterationTime(run.ms.value("open") / 1000.0);
        g_open.push_back(run.ms.value("open") / 1000.0);
        g_close.push_back(run.ms.value("close") / 1000.0);
        g_reopen.push_back(run.ms.value("reopen") / 1000.0);
        g_openCpu.push_back(run.ms.value("open-cpu") / 1000.0);
        g_closeCpu.push_back(run.ms.value("close-cpu") / 1000.0);
        g_reopenCpu.push_back(run.ms.value("reopen-cpu") / 1000.0);
    }
}
BENCHMARK(BM_OpenWorkFileToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RawReadOfMenuRows(benchmark::State &state) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(readMenuRows());
        const double t = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(t);
        g_raw.push_back(t);
    }
}
BENCHMARK(BM_RawReadOfMenuRows)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir dir;
    g_programFolder = dir.path();
    // DOZA_BENCH_KEEP=1 leaves the program folder behind for a closer look.
    if (qEnvironmentVariableIntValue("DOZA_BENCH_KEEP") == 1) {
        dir.setAutoRemove(false);
        std::printf("program folder: %s\n", qPrintable(g_programFolder));
    }
    qputenv("DOZA_QUIT_WHEN_SHOWN", "1");
    qputenv("DOZA_VERSION_CHECK", "1");
    if (!g_server.start()) {
        std::fprintf(stderr, "no loopback server for the version check\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", (g_programFolder + QStringLiteral("/config")).toLocal8Bit());
    // A desktop session gives the program a private runtime folder in memory, where it keeps its instance marker;
    // without one the marker falls back to a folder on the disk and is flushed there at every start.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo(QStringLiteral("/dev/shm")).isDir()) {
        runtime = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/doza-bench-runtime-XXXXXX"));
        if (runtime->isValid() &&
            QFile::setPermissions(runtime->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!prepareProgramFolder())
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double empty = median(g_empty), startup = median(g_startup), raw = median(g_raw);
    const double open = median(g_open), close = median(g_close), reopen = median(g_reopen);
    const double emptyCpu = median(g_emptyCpu), startupCpu = median(g_startupCpu);
    const double same = median(g_same), sameCpu = median(g_sameCpu);
    const double openCpu = median(g_openCpu), closeCpu = median(g_closeCpu), reopenCpu = median(g_reopenCpu);
    std::printf("\nmedians, ms                                   wall clock   processor\n");
    std::printf("  empty Qt main window, whole process          %8.1f    %8.1f\n", empty * 1000, emptyCpu * 1000);
    std::printf("  the same screens drawn by Qt alone           %8.1f    %8.1f\n", same * 1000, sameCpu * 1000);
    std::printf("  start-up to the list, without splash wait    %8.1f    %8.1f   (splash wait %.0f, apart)\n",
                startup * 1000, startupCpu * 1000, median(g_splashWait) * 1000);
    std::printf("  start-up to the list, outside the splash     %8.1f\n", median(g_startupVisible) * 1000);
    std::printf("  first start, templates built, without splash %8.1f    %8.1f   (%zu fresh installations)\n",
                median(g_firstStart) * 1000, median(g_firstStartCpu) * 1000, g_firstStart.size());
    std::printf("  raw read of the rows the main menu reads     %8.1f\n", raw * 1000);
    std::printf("  opening work file %d (%d lots) to its menu  %8.1f    %8.1f\n", kSlot, kLots, open * 1000,
                openCpu * 1000);
    std::printf("  leaving the menu for the list                %8.1f    %8.1f\n", close * 1000, closeCpu * 1000);
    std::printf("  reopening it to its menu                     %8.1f    %8.1f\n", reopen * 1000, reopenCpu * 1000);
    doza::bench::PrintRatio("start-up without splash, version check included / the same screens drawn by Qt alone",
                            median(g_samePairWall), median(g_samePairCpu), "<= 1.3");
    doza::bench::PrintRatio("start-up without splash, version check included / empty Qt window", ratio(startup, empty),
                            ratio(startupCpu, emptyCpu), "-");
    doza::bench::PrintRatio("start-up outside the splash (what the user waits for) / empty Qt window",
                            ratio(median(g_startupVisible), empty), -1, "-");
    doza::bench::PrintRatio("first start of a fresh installation (templates built) / a later start",
                            median(g_firstPairWall), median(g_firstPairCpu), "<= 3");
    doza::bench::PrintRatio("opening work file " + std::to_string(kSlot) + " to its menu / empty Qt window",
                            ratio(open, empty), ratio(openCpu, emptyCpu), "<= 2");
    doza::bench::PrintRatio("reopening it to its menu / empty Qt window", ratio(reopen, empty),
                            ratio(reopenCpu, emptyCpu), "<= 2");
    doza::bench::PrintRatio("leaving and reopening / empty Qt window", ratio(close + reopen, empty),
                            ratio(closeCpu + reopenCpu, emptyCpu), "-");
    doza::bench::PrintRatio("opening / raw read of the menu's rows", ratio(open, raw), -1, "-");
    doza::bench::PrintRatio("leaving and reopening / raw read of the menu's rows", ratio(close + reopen, raw), -1, "-");
    return 0;
}
