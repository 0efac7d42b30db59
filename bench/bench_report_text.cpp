// The appraisal-report text file of 3,000 lots, written and read back through the record class, beside
// the same fields written and read with the CP932 text-file class alone (no column rules, no name index).
// Goal: the record class takes at most twice the time of the bare text file.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/CoreServices.h"
#include "common/TextFile.h"
#include "exchange/report/ReportTextRecord.h"

using namespace doza;

namespace {

// Both sides write this many lots, so the times compare equal work. The record side also puts the
// number into its header's count.
constexpr int kLots = 3000;
QTemporaryDir *g_dir = nullptr;
std::vector<QVariant> g_values; // one lot's values by position (0-based)
std::map<std::string, double> g_perOp, g_cpu;

const ReportColumnList &Table() {
    return ReportColumnTable();
}

// Runs once before the timing, so that making up the values costs neither side anything. The
// column rules decide the kind of each value, and its index in g_values is the column's position
// less one.
void MakeValues() {
    ClsTVovovFmt2024 rec(Table());
    const QString words = QStringLiteral("東京都千代田区丸の内一丁目普通商業地区ﾏﾙﾉｳﾁ");
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        const ColumnDef &c = rec.Column(i);
        // By the column's position: a column 4 that is no text gets 4 * 1.5 = 6.0, a zero-filled
        // text column 9 gets the number 9 % 7 = 2, and a plain text column 25 gets the first 4 +
        // 25 % 20 = 9 characters, or fewer if its Length is smaller.
        if (!c.isText())
            g_values.emplace_back(i * 1.5);
        else if (c.ZeroFill)
            g_values.emplace_back(i % 7);
        else
            g_values.emplace_back(words.left(std::min<int>(c.Length, 4 + i % 20)));
    }
}

qint64 RecordWriteRead(const QString &file) {
    ClsTVovovFmt2024 rec(Table());
    if (!rec.FileWriteOpenText(file, true))
        std::abort();
    ReportTextHeader header;
    header.count = kLots;
    rec.WriteHeader(header);
    for (int lot = 0; lot < kLots; ++lot) {
        rec.ClearData();
        for (int i = 0; i < int(g_values.size()); ++i)
            rec.SetCOLDATA(i + 1, g_values[size_t(i)]);
        // Replaces the shared value at position 3 with the lot's number, so the records are not
        // all alike. The bare text file does the same at index 2.
        rec.SetCOLDATA(3, QString::number(lot));
        if (rec.FileWrite(true) != 0)
            std::abort();
    }
    rec.FileCloseText();
    qint64 fields = 0;
    if (!rec.FileReadOpenText(file) || !rec.ReadHeader(header))
        std::abort();
    // The end is tested before each read, so a result other than 0 inside the loop is a real
    // failure and stops the program.
    while (!rec.FileEOFText()) {
        if (rec.FileReadEx() != 0)
            std::abort();
        // Fetches every column by position, so the cost of COLDATA is part of the measured time.
        // The count goes back to the caller to keep the reads from being optimised away.
        for (int i = 1; i <= rec.DataCnt(); ++i)
            fields += rec.COLDATA(i).isValid();
    }
    rec.FileCloseText();
    return fields;
}

qint64 TextFileWriteRead(const QString &file) {
    ClsTextFile f;
    if (!f.WriteOpenText(file, true))
        std::abort();
    // The header line by hand: the tag, five values and a closing 1, seven fields in all. The flag
    // true on the last field ends the line, as it does on the last column of each lot.
    const QString bar = QStringLiteral("|");
    const QVariant tag = QStringLiteral("SI2024");
    f.FileWriteNonObjEx(tag, false, bar);
    for (const QVariant &v : {QVariant(kLots), QVariant(0), QVariant(6), QVariant(QString()), QVariant(0)})
        f.FileWriteNonObjEx(v, false, bar);
    f.FileWriteNonObjEx(1, true, bar);
    for (int lot = 0; lot < kLots; ++lot)
        for (size_t i = 0; i < g_values.size(); ++i)
            f.FileWriteNonObjEx(i == 2 ? QVariant(QString::number(lot)) : g_values[i], i + 1 == g_values.size(), bar);
    f.CloseText();
    qint64 fields = 0;
    if (!f.ReadOpenText(file))
        std::abort();
    // Takes the header line off first, so that the loop below counts fields of lots only. Columns
    // count from 0 here, from 1 in the record class.
    f.FileReadExNonObj(false, bar);
    while (!f.EOFText()) {
        if (f.FileReadExNonObj(false, bar) != 0)
            std::abort();
        for (qint32 i = 0; i < f.ColCnt(); ++i)
            fields += f.COLDATA(i).isValid();
    }
    f.CloseText();
    return fields;
}

void BM_ReportRecord_WriteRead(benchmark::State &state) {
    const QString file = g_dir->filePath(QStringLiteral("record.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordWriteRead(file));
}

void BM_TextFile_WriteRead(benchmark::State &state) {
    const QString file = g_dir->filePath(QStringLiteral("plain.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFileWriteRead(file));
}

BENCHMARK(BM_ReportRecord_WriteRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TextFile_WriteRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    // Must come before the benchmarks run: both sides take their columns from g_values.
    MakeValues();
    std::printf("report text: %d lots of %zu columns\n", kLots, g_values.size());
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("report text file write and read / text-file class", g_perOp, g_cpu, "BM_ReportRecord_WriteRead",
                      "BM_TextFile_WriteRead", "<= 2");
    benchmark::Shutdown();
    return 0;
}
