#pragma once
// The peak resident memory of an import, per 1,000 rows read. The import runs again in a fresh process (this
// program started anew with DOZA_BENCH_MEMORY_CHILD set), so what the benches before it left in the heap does not
// hide its growth: the child resets its peak right before the import and reports the peak above the memory it
// held then. The line is in the form scripts/bench.sh collects:
//   ratio peak resident memory of <what> per 1,000 rows read, MB = <m> (goal <= 10)
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace doza::bench {

inline constexpr const char *kMemoryChildVariable = "DOZA_BENCH_MEMORY_CHILD";

inline bool IsMemoryChild() {
    return qEnvironmentVariableIsSet(kMemoryChildVariable);
}

// A "Vm…" line of /proc/self/status, in kB; -1 when missing.
inline long long StatusKb(const char *field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Brackets the import in the child: the peak is reset to what is resident at the start.
class PeakAbove {
public:
    PeakAbove() {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        m_reset = refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
        m_start = StatusKb("VmRSS");
    }
    // The child's answer on stdout, read by MeasureInChild.
    void report(int rows) const {
        const long long peak = StatusKb("VmHWM");
        if (!m_reset || m_start < 0 || peak < 0) {
            std::printf("memory-child failed\n");
            return;
        }
        std::printf("memory-child %lld %lld %d\n", m_start, peak, rows);
        std::fflush(stdout);
    }

private:
    bool m_reset = false;
    long long m_start = -1;
};

// Runs this program again as the memory child and prints its line; false when the child failed.
inline bool MeasureInChild(const std::string &what, const char *goal) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kMemoryChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() != 4 || f[0] != "memory-child")
            continue;
        const double start = f[1].toDouble(), peak = f[2].toDouble(), rows = f[3].toDouble();
        if (rows <= 0)
            return false;
        const double mbPer1000 = (peak - start) * 1024.0 / 1e6 / rows * 1000.0;
        std::printf("the import's peak: %.0f MB above the %.0f MB resident before it, %.0f rows read\n",
                    (peak - start) * 1024.0 / 1e6, start * 1024.0 / 1e6, rows);
        std::printf("ratio peak resident memory of %s per 1,000 rows read, MB = %.2f (goal %s)\n", what.c_str(),
                    mbPer1000, goal);
        std::fflush(stdout);
        return true;
    }
    return false;
}

} // namespace doza::bench
