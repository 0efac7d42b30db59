// CSV reader against plain iconv decoding of the same 50 MB CP932 file (read + convert, nothing else).
// Goal: the reader keeps at least half the throughput of iconv alone. ReadToEnd keeps every record of the
// file in memory, so it also pays for allocating and first touching that memory.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

#include "app/CoreServices.h"
#include "common/CsvReader.h"
#include "platform/text/Cp932.h"

using namespace doza;

namespace {

constexpr qint64 kFileBytes = qint64(50) << 20;
QTemporaryDir *g_dir = nullptr;
QString g_path;
qint64 g_size = 0;
std::map<std::string, double> g_perOp, g_cpu; // benchmark name -> ns per iteration

// Japanese text, numbers, quoted fields with commas, doubled quotes and now and then a line break.
void MakeFile() {
    g_path = g_dir->filePath(QStringLiteral("bench.csv"));
    QFile f(g_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    const QString towns[] = {QStringLiteral("東京都千代田区丸の内"), QStringLiteral("大阪府大阪市北区梅田"),
                             QStringLiteral("北海道札幌市中央区北一条西"),
                             QStringLiteral("福岡県福岡市博多区博多駅前")};
    qint64 written = 0;
    for (int i = 0; written < kFileBytes;) {
        QString chunk;
        for (int j = 0; j < 1000; ++j, ++i) {
            chunk += QString::number(i) + QLatin1Char(',');
            chunk += QLatin1Char('"') + towns[i % 4] + QString::number(i % 97) + QStringLiteral("丁目, ") +
                     QString::number(i % 13) + QStringLiteral("番\",");
            chunk += QStringLiteral("\"ﾏﾙﾉｳﾁ ﾋﾞﾙ \"\"第%1\"\"号館\",").arg(i % 7);
            chunk += QString::number(100000 + (i * 7919) % 900000) + QStringLiteral(".5,");
            chunk += QStringLiteral("2026/03/31,宅地,");
            chunk += (i % 50 == 0) ? QStringLiteral("\"備考\r\n二行目\"") : QStringLiteral("普通商業地区");
            chunk += QStringLiteral("\r\n");
        }
        const QByteArray bytes = ToCp932(chunk);
        f.write(bytes);
        written += bytes.size();
    }
    g_size = written;
}

// The baseline's buffers are allocated and touched once, so it pays for reading and converting only.
std::vector<char> g_in;
std::vector<char> g_out;

qint64 ReadWhole() {
    QFile f(g_path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.read(g_in.data(), qint64(g_in.size()));
}

size_t IconvDecode(size_t size, const char *to) {
    iconv_t cd = iconv_open(to, "CP932");
    char *in = g_in.data();
    size_t inLeft = size;
    char *o = g_out.data();
    size_t oLeft = g_out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &oLeft) == size_t(-1)) {
            if (errno == E2BIG)
                break;
            ++in; // skip an invalid byte
            --inLeft;
        }
    }
    iconv_close(cd);
    return g_out.size() - oLeft;
}

void BM_Iconv_Utf16(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(IconvDecode(size_t(ReadWhole()), "UTF-16LE"));
    state.SetBytesProcessed(state.iterations() * g_size);
}

void BM_Iconv_Utf8(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(IconvDecode(size_t(ReadWhole()), "UTF-8"));
    state.SetBytesProcessed(state.iterations() * g_size);
}

void BM_Csv_ReadLine(benchmark::State &state) {
    for (auto _ : state) {
        ClsCsvReader r;
        if (!r.OpenStream(g_path))
            std::abort();
        qint64 fields = 0;
        while (!r.EndOfStream())
            fields += r.ReadLine().Count();
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * g_size);
}

void BM_Csv_ReadToEnd(benchmark::State &state) {
    for (auto _ : state) {
        ClsCsvReader r;
        if (!r.OpenStream(g_path))
            std::abort();
        benchmark::DoNotOptimize(r.ReadToEnd().size());
    }
    state.SetBytesProcessed(state.iterations() * g_size);
}

BENCHMARK(BM_Iconv_Utf16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Iconv_Utf8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Csv_ReadLine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Csv_ReadToEnd)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    MakeFile();
    std::printf("CSV file: %.1f MB\n", double(g_size) / (1 << 20));
    g_in.assign(size_t(g_size), 0);
    g_out.assign(size_t(g_size) * 3, 0); // UTF-8 needs up to 3 bytes per CP932 byte
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Throughput: the reader's time over iconv's, turned round.
    auto ratio = [](const char *reader, const char *raw) {
        if (g_perOp.count(reader) && g_perOp.count(raw) && g_perOp[reader] > 0 && g_cpu[reader] > 0)
            bench::PrintRatio(std::string("CSV throughput ") + reader + " / iconv", g_perOp[raw] / g_perOp[reader],
                              g_cpu[raw] / g_cpu[reader], ">= 0.5");
    };
    ratio("BM_Csv_ReadLine", "BM_Iconv_Utf16");
    ratio("BM_Csv_ReadToEnd", "BM_Iconv_Utf16");
    benchmark::Shutdown();
    return 0;
}
