// Whole-process start-up of the program up to its first shown screen, beside an empty Qt main window.
#include <benchmark/benchmark.h>

#include <QDir>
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

extern char **environ;

namespace {

QString g_programFolder; // a program folder of its own, so the run leaves the build tree alone
std::vector<double> g_app, g_empty, g_splashWait;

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
    std::printf("empty Qt main window:         %.0f ms\n", empty * 1000);
    if (empty > 0) {
        std::printf("ratio: %.2f (goal 3.00 or less)\n", app / empty);
        std::printf("ratio without the splash wait: %.2f\n", (app - wait) / empty);
    }
    return 0;
}
