// Backup and restore of a work folder as an LZH backup set against libzip alone packing and unpacking the same
// files. The work folder is the 3,000-lot work file of the lot benchmarks, every approach record filled, with its
// case databases. Goal: the backup within 2x of libzip packing them, the restore within 2x of unpacking them.
// Processor time is the whole process's: the unpacking runs on several threads, and all of them count.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>
#include <zip.h>

#include "BenchCollect.h"
#include "BenchWorkFile.h"
#include "app/CoreServices.h"
#include "backup/sets/WorkSetBackup.h"
#include "backup/sets/WorkSetRestore.h"
#include "platform/fs/DirList.h"
#include "platform/archive/LzhArchive.h"

using namespace doza;

namespace {

// Times a backup and a restore of one work folder against libzip packing and unpacking the same
// files. The benchmarks pass data to each other through the destination folder: the two packing
// ones leave the archives that the three reading ones open, so they must run first. Folder paths
// and the file list are globals that main sets before the run. Deleting old output happens with
// the timer paused.
const QString kBase = QStringLiteral("Qv_Vovov_2027_Bk");
QString g_work, g_dest, g_target, g_unpacked, g_trash;
QStringList g_files;
std::map<std::string, double> g_perOp, g_cpu;

// The folders are kept without a closing slash, and this adds it where a file name follows or a
// call is given a folder with one.
QString slash(const QString &f) {
    return f + QLatin1Char('/');
}

void BM_WorkSetBackup(benchmark::State &state) {
    for (auto _ : state) {
        if (BackupWorkSet({slash(g_work), kBase, g_dest, false, true}, {}) != WorkSetBackupResult::Done)
            state.SkipWithError("backup failed");
    }
}

void BM_LibzipPack(benchmark::State &state) {
    const QByteArray archive = QFile::encodeName(g_dest + QStringLiteral("/plain.zip"));
    for (auto _ : state) {
        int error = 0;
        // Truncating makes each round start from an empty archive instead of replacing entries in
        // the last one.
        zip_t *za = zip_open(archive.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const QString &name : g_files) {
            // Start 0 and length -1 mean the whole file. libzip does not read it here: the source
            // is only registered, and reading and compressing happen in zip_close, so the close
            // has to be inside the timing.
            zip_source_t *src = zip_source_file(za, QFile::encodeName(slash(g_work) + name).constData(), 0, -1);
            // Once added, the source belongs to the archive and is not freed here.
            zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        }
        if (zip_close(za) != 0)
            state.SkipWithError("zip failed");
    }
}

// Needs the set that BM_WorkSetBackup left in g_dest. From the second round on, the target already
// holds the files, so a round includes replacing them.
void BM_WorkSetRestore(benchmark::State &state) {
    for (auto _ : state) {
        if (RestoreWorkSet({slash(g_target), kBase, g_dest, true, false, true}, {}) != WorkSetRestoreResult::Restored)
            state.SkipWithError("restore failed");
        // The timer stops here so that emptying the trash is not counted, and the trash does not
        // grow from round to round.
        state.PauseTiming();
        QDir(g_trash).removeRecursively(); // the replaced files of the last round
        state.ResumeTiming();
    }
}

void BM_LibzipUnpack(benchmark::State &state) {
    const QByteArray archive = QFile::encodeName(g_dest + QStringLiteral("/plain.zip"));
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        // Each round unpacks into a new, empty folder; removing the previous files is not timed.
        state.PauseTiming();
        QDir(g_unpacked).removeRecursively();
        QDir().mkpath(g_unpacked);
        state.ResumeTiming();
        int error = 0;
        zip_t *za = zip_open(archive.constData(), ZIP_RDONLY, &error);
        const zip_int64_t n = zip_get_num_entries(za, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_file_t *zf = zip_fopen_index(za, zip_uint64_t(i), 0);
            QFile out(slash(g_unpacked) + QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0)));
            if (!zf || !out.open(QIODevice::WriteOnly)) {
                state.SkipWithError("unzip failed");
                break;
            }
            zip_int64_t got = 0;
            // A result of 0 marks the end of the entry, so an empty file is created with no
            // content.
            while ((got = zip_fread(zf, buffer.data(), buffer.size())) > 0)
                out.write(buffer.data(), got);
            zip_fclose(zf);
        }
        zip_close(za);
    }
}

// Measures unpacking the archive on its own, to show how much of a restore it accounts for; it
// takes no part in the printed ratios.
void BM_LzhExtractOnly(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        QDir(g_unpacked).removeRecursively();
        // The old copy has to go first, since QFile::copy does not overwrite an existing file.
        QFile::remove(g_dest + QStringLiteral("/x.lzh"));
        QFile::copy(g_dest + QStringLiteral("/") + kBase + QStringLiteral(".000"), g_dest + QStringLiteral("/x.lzh"));
        state.ResumeTiming();
        ExtractLzhArchive(g_dest + QStringLiteral("/x.lzh"), g_unpacked);
    }
}
// Benchmarks run in the order registered: this one writes plain.zip and the next writes the backup
// set, which the three after them read.
BENCHMARK(BM_LibzipPack)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_WorkSetBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_LzhExtractOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_LibzipUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_WorkSetRestore)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::unique_ptr<QTemporaryDir> dir(bench::MakeFilledWorkFile());
    KeepDatabasesOpenIn(QString());
    // The trash of the replaced files stays inside the temporary folder.
    qputenv("HOME", QFile::encodeName(dir->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir->path() + QStringLiteral("/share")));
    // Follows from XDG_DATA_HOME above, as the desktop trash lies in its Trash subfolder.
    // BM_WorkSetRestore deletes this folder, so the two settings must agree.
    g_trash = dir->path() + QStringLiteral("/share/Trash");
    g_work = LotWorkFolder();
    g_dest = dir->path() + QStringLiteral("/usb");
    g_target = dir->path() + QStringLiteral("/restored");
    g_unpacked = dir->path() + QStringLiteral("/unzipped");
    QDir().mkpath(g_dest);
    QDir().mkpath(g_target);
    // Bare file names without the folder, so they serve both as paths under g_work and as entry
    // names in the zip.
    g_files = DirEntries(slash(g_work) + QStringLiteral("*.*"));
    qint64 bytes = 0;
    for (const QString &f : g_files)
        bytes += QFileInfo(slash(g_work) + f).size();
    std::printf("work folder: %lld files, %.1f MB\n", qlonglong(g_files.size()), double(bytes) / (1 << 20));
    // Collects the times by benchmark name, and PrintRatio looks them up by the names given below,
    // so renaming a benchmark function means changing them too.
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("backup / libzip pack", g_perOp, g_cpu, "BM_WorkSetBackup", "BM_LibzipPack", "<= 2");
    bench::PrintRatio("restore / libzip unpack", g_perOp, g_cpu, "BM_WorkSetRestore", "BM_LibzipUnpack", "<= 2");
    benchmark::Shutdown();
    return 0;
}
