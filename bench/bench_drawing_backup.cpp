// Drawing backup and restore of 3,000 lots with four drawings each (small JPEG and BMP files) against
// libzip alone packing and unpacking the same files. Goal: the backup and the restore each take at most
// twice the time of libzip alone (ratio <= 2).
// Processor time is the whole process's: the unpacking runs on several threads, and all of them count.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

#include "BenchCollect.h"
#include "app/CoreServices.h"
#include "cases/drawingbackup/DrawingBackupRun.h"
#include "cases/drawingbackup/DrawingStaging.h"
#include "common/Context.h"
#include "grid/GridModel.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/instance/ProgramFolder.h"

using namespace doza;

namespace {

// The lot count sets the rows of the database, the rows of the grid and the number of lots a
// restore must report, so all three follow from this one value.
constexpr int kLots = 3000;
// The folder strings are joined to file names by plain concatenation, so each must end in a
// separator. main fills them before the work file is made, and the benchmarks then only read them.
QString g_work, g_backup, g_zip, g_unzip;
QStringList g_files;
GridModel *g_list = nullptr;
std::map<std::string, double> g_real, g_cpu;

// Encodes a w by h picture in memory. The generator is seeded with a fixed number, so the same
// arguments draw the same lines in every run; two of the twelve lines may fall on the same row.
QByteArray picture(const char *format, int w, int h, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rnd(seed);
    // A plan-like picture: white with a few dark lines, so it packs like a scanned drawing.
    img.fill(Qt::white);
    for (int i = 0; i < 12; ++i) {
        const int y = int(rnd.bounded(h));
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF202020u);
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, 75);
    return bytes;
}

// Makes the same lots three times over: as database rows, as picture files in the work folder and
// as grid rows 1 to kLots. Needs g_work to exist and g_list to be set. With 3,000 lots and four
// pictures each, g_files ends with 12,000 names.
void makeWorkFile() {
    const QString db = g_work + QStringLiteral("GenkyoMap.mdb");
    GenkyoDB_Create(db);
    Database d = Database::OpenDatabase(db);
    Recordset rs = d.OpenRecordset(QStringLiteral("T_HYOTAKU"), RecordsetType::Table);
    const QByteArray jpeg = picture("JPG", 160, 120, 1), bmp = picture("BMP", 64, 48, 2);
    // One transaction spans all the rows, which spares a commit for each lot.
    d.BeginTrans();
    g_list->SetMaxCols(8);
    g_list->SetMaxRows(kLots);
    for (int i = 1; i <= kLots; ++i) {
        const QString no = QStringLiteral("L%1").arg(i);
        rs.AddNew();
        rs.SetValue(QStringLiteral("F_SIKUNO"), 7.0);
        rs.SetValue(QStringLiteral("F_SIKU"), QStringLiteral("東町"));
        rs.SetValue(QStringLiteral("F_NUMBER1"), no);
        rs.SetValue(QStringLiteral("F_NUMBER2"), 0.0);
        rs.SetValue(QStringLiteral("F_NUMBER3"), 0.0);
        for (int p = 1; p <= 4; ++p) {
            // Odd numbers are JPEG and even ones BMP: lot 1 gets L1-01.jpg, L1-02.bmp, L1-03.jpg
            // and L1-04.bmp. The same test on p picks the bytes written below, so the two must
            // change together.
            const QString name = no + QStringLiteral("-0%1.%2").arg(p).arg(p % 2 ? QStringLiteral("jpg") : QStringLiteral("bmp"));
            rs.SetValue(QStringLiteral("F_PIC_PATH0%1").arg(p), name);
            QFile f(g_work + name);
            f.open(QIODevice::WriteOnly);
            f.write(p % 2 ? jpeg : bmp);
            g_files << name;
        }
        rs.Update();
        // Columns 4 to 8 repeat the five key fields of the row just stored; column 3 is left for
        // the mark.
        g_list->SetText(4, i, QStringLiteral("7"));
        g_list->SetText(5, i, QStringLiteral("東町"));
        g_list->SetText(6, i, no);
        g_list->SetText(7, i, QStringLiteral("0"));
        g_list->SetText(8, i, QStringLiteral("0"));
    }
    d.CommitTrans();
}

void markAll() {
    for (int i = 1; i <= kLots; ++i)
        g_list->SetText(3, i, QStringLiteral("1"));
}

void BM_DrawingBackup(benchmark::State &state) {
    for (auto _ : state) {
        // Marking runs with the clock stopped, so each backup starts with every lot marked,
        // whatever the one before left in column 3, and the marking is not counted.
        state.PauseTiming();
        markAll();
        state.ResumeTiming();
        const auto outcome = BackUpMarkedDrawings(DrawingSetKind::Lots, *g_list, QString(), {}, g_backup);
        if (outcome.pack != DrawingPackResult::Done)
            std::abort();
    }
}

void BM_LibzipPack(benchmark::State &state) {
    for (auto _ : state) {
        int err = 0;
        QFile::remove(g_zip);
        zip_t *z = zip_open(QFile::encodeName(g_zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        for (const QString &name : g_files) {
            // The source only names the file; libzip reads it later, and length -1 means up to its
            // end.
            zip_source_t *src = zip_source_file(z, QFile::encodeName(g_work + name).constData(), 0, -1);
            zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
        }
        // Closing does the real work: the files are read, compressed and written here, so it has
        // to stay inside the timed loop.
        if (zip_close(z) != 0)
            std::abort();
    }
}

void BM_DrawingRestore(benchmark::State &state) {
    // Unlike the grid, whose rows count from 1, this vector counts from 0: lot 1 is marks[0].
    const std::vector<bool> marks(size_t(kLots), true);
    for (auto _ : state) {
        DrawingUnpackRequest request;
        request.backupFolder = g_backup;
        request.stagingFolder = DrawingStagingFolder();
        request.setNames = {QString::fromUtf16(kLotDrawingSetName)};
        // The restore runs only after the unpacking succeeded, and it must report all 3,000 lots;
        // a count of 2,999 would end the program instead of giving a time for partial work.
        if (!UnpackDrawingSet(nullptr, request) || RestoreMarkedDrawings(DrawingSetKind::Lots, marks, {}, {}) != kLots)
            std::abort();
    }
}

void BM_LibzipUnpack(benchmark::State &state) {
    std::vector<char> buf(1 << 16);
    for (auto _ : state) {
        int err = 0;
        // Reads the archive the last iteration of the packing benchmark left behind.
        zip_t *z = zip_open(QFile::encodeName(g_zip).constData(), ZIP_RDONLY, &err);
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
            // Opening for writing only empties an existing file, so later iterations replace the
            // files of the first. The file is closed at the end of each pass, within the timed
            // part.
            QFile out(g_unzip + QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0)));
            out.open(QIODevice::WriteOnly);
            for (zip_int64_t got; (got = zip_fread(f, buf.data(), buf.size())) > 0;)
                out.write(buf.data(), got);
            zip_fclose(f);
        }
        zip_close(z);
    }
}

// Benchmarks run in the order they are registered, and each unpacking needs the output of its
// packing, so the pack lines must stay ahead of their counterparts.
BENCHMARK(BM_LibzipPack)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_DrawingBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_LibzipUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(BM_DrawingRestore)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    InstallCoreServices();
    QTemporaryDir dir;
    // The trash of the replaced files lies in this run's own home.
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    // XDG_DATA_HOME wins over the default under HOME, so it is set too; a value inherited from the
    // environment would otherwise still apply.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home/.local/share"))));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The program folder, data path and file number are set before WorkFolderPath is asked for the
    // work folder.
    SetAppPath(dir.path());
    folders().gszDataPath = dir.filePath(QStringLiteral("data"));
    workFile().glFileNo = 1;
    g_work = WorkFolderPath();
    g_backup = dir.filePath(QStringLiteral("fd/"));
    g_zip = dir.filePath(QStringLiteral("same.zip"));
    g_unzip = dir.filePath(QStringLiteral("unzip/"));
    for (const QString &p : {g_work, g_backup, g_unzip, dir.filePath(QStringLiteral("home"))})
        QDir().mkpath(p);
    // The grid lives in main, so the pointer stays valid while the benchmarks run.
    GridModel list;
    g_list = &list;
    makeWorkFile();
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter has no entry, and its ratio is then not printed. The counts
    // are tested first because operator[] would add a zero entry. For example, 900 ms against 500
    // ms gives 1.8, within the goal.
    const auto ratio = [](const char *ours, const char *raw, const char *what) {
        if (g_real.count(ours) && g_real.count(raw) && g_real[raw] > 0 && g_cpu[raw] > 0)
            bench::PrintRatio(what, g_real[ours] / g_real[raw], g_cpu[ours] / g_cpu[raw], "<= 2");
    };
    ratio("BM_DrawingBackup", "BM_LibzipPack", "drawing backup / libzip pack");
    ratio("BM_DrawingRestore", "BM_LibzipUnpack", "drawing restore / libzip unpack");
    benchmark::Shutdown();
    return 0;
}
