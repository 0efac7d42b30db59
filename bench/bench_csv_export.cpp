// The CSV export of the filled 3,000-lot work file (BenchWorkFile.h) with a layout of all 114 items, a header
// line first, its other texts, memo prices, rates and time corrections filled (some lots without them), as the
// screen's start button runs it; beside the SQLite C API running the same ordered query and the same key seeks,
// turned into the same Shift-JIS CR LF bytes. Goal: within 2×.
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include "BenchSameBytes.h"
#include "BenchWorkFile.h"
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "app/CoreServices.h"
#include "handover/csv/CsvExport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/RateListDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Builds one work file, has the program's export and a hand-written SQLite reader produce the same
// CSV from it, and times both. main fills the work file, then compares the two outputs byte for
// byte before any timing starts. fillExportValues adds data that reaches the quoting, rounding and
// missing-row branches, and exportRequest and RawExport::run both walk the item table in number
// order. The temporary folder in g_dir must exist before any path is asked for, and g_real and
// g_cpu carry the timings from the reporter to the final ratio.
std::map<std::string, double> g_real, g_cpu;
std::unique_ptr<QTemporaryDir> g_dir;

QString outFolder() {
    return g_dir->filePath(QStringLiteral("out"));
}
// The request names just a folder, so the export picks the file name itself; this path has to
// match that name or fileBytes returns nothing to compare.
QString systemFile() {
    return outFolder() + QStringLiteral("/7_") + kShiku + QStringLiteral(".csv");
}

// ---- the work file's values

void fillExportValues() {
    {
        Raw reg(RegisterDbPath(kShikuNo));
        reg.exec("BEGIN");
        const QStringList fields{U("街路その他"), U("交通その他"), U("環境その他"),
                                 U("行政その他"), U("標準その他"), U("対象その他")};
        Insert ins(reg, "サブテーブル", keyFields() + fields);
        for (int i = 0; i < kLots; ++i) {
            // Lots 4, 9, 14 and so on get no row here, 600 of the 3,000, so the export also meets
            // lots whose text items stay empty.
            if (i % 5 == 4)
                continue; // no other texts
            // The values follow the column order given to Insert: key fields first, then the six
            // texts. The quotes and the comma inside each text make the quoting matter in the
            // output.
            QVariantList v = keyValues(i);
            for (const QString &f : fields)
                v << f + QStringLiteral("は区画%1の\"特記\",その%2。").arg(i).arg(i % 7);
            ins.row(v);
        }
        // Texts and distances of the register that vary per lot; 整理番号 runs against the key order.
        sqlite3_stmt *st =
            reg.st(QStringLiteral("UPDATE ") + N("主テーブル") + QStringLiteral(" SET ") + N("整理番号") +
                   QStringLiteral(" = ?6, ") + N("所在地番") + QStringLiteral(" = ?7, ") + N("最寄駅ｍ") +
                   QStringLiteral(" = ?8, ") + N("交通その他２") + QStringLiteral(" = ?9") + keyWhere());
        for (int i = 0; i < kLots; ++i) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            sqlite3_reset(st);
            // The key values fill the parameters of keyWhere, the other four ?6 to ?9. The
            // division is between integers, so neighbours share a number: lot 0 gets 1000, lots 1
            // to 3 get 999, lots 2998 and 2999 get 0. Such ties make the later sort columns count.
            bindAll(st, keyValues(i) + QVariantList{double((kLots - i) / 3), QStringLiteral("%1番地").arg(i), i * 12.5,
                                                    QStringLiteral("バス%1").arg(i % 11)});
            mustStep(reg, st);
        }
        reg.exec("COMMIT");
    }
    {
        Raw memo(work(memoFileName()));
        // The space in "% 40" matters, since "%40" would be a placeholder to arg(). Dividing by
        // 4.0 keeps the quarters: number 43 gives 100 + 3 / 4.0 = 100.75 and 95 + 13 / 4.0 =
        // 98.25, so the rates fall on both sides of 100.
        memo.exec(QStringLiteral("UPDATE %1 SET %2 = 100 + (%3 % 40) / 4.0, %4 = 95 + (%3 % 30) / 4.0")
                      .arg(N("主テーブル"), N("率1"), N("標準宅地番号１"), N("率2"))
                      .toUtf8()
                      .constData());
    }
    Database db;
    // Makes the file whose table the insert below fills, so it has to come first.
    CreateDb_SI_OPT_006(1, work("SI_OPT_006.MDB"), db);
    {
        Raw rates(work("SI_OPT_006.MDB"));
        rates.exec("BEGIN");
        Insert ins(rates, "サブテーブル",
                   keyFields() + QStringList{U("時点修正率1"), U("価格1"), U("時点修正率2"), U("価格2"),
                                             U("時点修正率3"), U("価格3")});
        for (int i = 0; i < kLots; ++i) {
            if (i % 3 == 2)
                continue; // no time-correction row
            // The third rate and price are 0 rather than NULL, which are different cases in
            // appendValue: a zero is written out, a NULL leaves the field empty.
            ins.row(keyValues(i) + QVariantList{100 + (i % 20) / 4.0, 150000.0 + i, 99.25, 151000.0, 0.0, 0.0});
        }
        rates.exec("COMMIT");
    }
}

// Item numbers and headers are parallel lists in table order from 1. RawExport::run writes its
// header line and fields in that same order, so a change here needs the same change there.
CsvExportRequest exportRequest() {
    CsvExportRequest r;
    r.workFolder = LotWorkFolder();
    r.outputFolder = outFolder();
    for (int n = 1; n <= kCsvExportItemCount; ++n) {
        r.itemNumbers << QString::number(n);
        r.headers << U(CsvExportItemAt(n)->header);
    }
    r.prefectureText = QStringLiteral("13");
    r.headerLine = true;
    return r;
}

// ---- the raw side

QString rawNumber(double v) {
    if (v == 0)
        return QStringLiteral("0");
    // Whole numbers below 1e15 in size are written digit by digit. 1e15 itself falls through to
    // the line below and comes out as "1e+15".
    if (v == double(qint64(v)) && v > -1e15 && v < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// SQL NULL gives a null pointer and so an empty string. The byte count is asked for after the
// text, because it then refers to the UTF-16 form; half of it is the number of code units.
QString rawText(sqlite3_stmt *st, int c) {
    const auto *p = static_cast<const char16_t *>(sqlite3_column_text16(st, c));
    return p ? QString::fromUtf16(p, sqlite3_column_bytes16(st, c) / 2) : QString();
}

// Appends the bare value; the caller writes the quotes around it. NULL adds nothing, so the field
// becomes "".
void appendValue(QString &line, sqlite3_stmt *st, int c, CsvItemForm form) {
    if (sqlite3_column_type(st, c) == SQLITE_NULL)
        return;
    switch (form) {
    case CsvItemForm::Text:
        line += rawText(st, c).replace(u'"', QStringLiteral("\"\"")); // a quote inside is doubled
        break;
    case CsvItemForm::Number:
        line += rawNumber(sqlite3_column_double(st, c));
        break;
    case CsvItemForm::PlusMinus: {
        double v = sqlite3_column_double(st, c);
        // Rates are written as their distance from 100, but a stored 0 stays 0 instead of turning
        // into -100.
        if (v != 0)
            v -= 100;
        // Halves round away from zero: 100.25 gives 0.25, then 2.5, then 3, and is written as 0.3;
        // 98.25 gives -1.8.
        const double r = std::round(v * 10) / 10;
        // A small negative rounds to minus zero, for example 99.96, and would print as "-0.0"; the
        // test turns it into plain 0.0.
        line += QString::number(r == 0 ? 0.0 : r, 'f', 1);
        break;
    }
    }
}

// Opens the four source files on construction, so fillExportValues must have made the rate file by
// then. run() can be called repeatedly on one object.
struct RawExport {
    Raw reg{RegisterDbPath(kShikuNo)}, memo{work(memoFileName())}, rates{work("SI_OPT_006.MDB")},
        title{work("SI_01.MDB")};

    // Searches the columns by folded name and stops the program if there is none, so a wrong field
    // name can't pass as an empty value.
    static int columnOf(sqlite3_stmt *st, const char *field) {
        const QString name = FoldName(U(field));
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (QString::fromUtf8(sqlite3_column_name(st, c)) == name)
                return c;
        std::fprintf(stderr, "no column %s\n", field);
        std::abort();
    }
    // Binds the lot's key but does not step. The caller steps once, and no row means the lot has
    // no entry in that table.
    static sqlite3_stmt *seek(Raw &f, const char *table, const LotKey &key) {
        sqlite3_stmt *st = f.st(&f, table, [&] { return QStringLiteral("SELECT * FROM ") + N(table) + keyWhere(); });
        bindAll(st, key.Values());
        return st;
    }

    QByteArray run() {
        // One transaction per file spans the whole run, so the thousands of seeks don't each take
        // and release their own read lock.
        for (Raw *f : {&reg, &memo, &rates, &title})
            f->exec("BEGIN");
        sqlite3_stmt *t = title.st(QStringLiteral("SELECT * FROM ") + N("主テーブル") + QStringLiteral(" WHERE ") +
                                   N("頁番号") + QStringLiteral(" = 1"));
        sqlite3_step(t);
        const double code = sqlite3_column_double(t, columnOf(t, "市区町村コード№"));
        // The text is copied into a QString before the reset below, which invalidates SQLite's own
        // buffer.
        const QString name = rawText(t, columnOf(t, "市区町村コード"));
        sqlite3_reset(t);

        QByteArray bytes;
        QString line;
        for (int n = 1; n <= kCsvExportItemCount; ++n) {
            line += u'"';
            line += U(CsvExportItemAt(n)->header);
            line += n == kCsvExportItemCount ? u"\"\r\n" : u"\",";
        }
        bytes += ToCp932(line);

        // The WHERE clause fixes 市区町村№, so the sort really begins at 整理番号, and the lot's key
        // columns settle its ties.
        sqlite3_stmt *lots =
            reg.st(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2 ORDER BY %2, %4, %5, %6, %7")
                       .arg(N("主テーブル"), N("市区町村№"), N("市区町村"), N("整理番号"), N("標準宅地番号"),
                            N("標準宅地番号１"), N("標準宅地番号２")));
        bindAll(lots, {code, name});
        // Item numbers start at 1, so slot 0 is unused. Items with no source table, those from the
        // screen, keep -1 and never use it.
        std::vector<int> at(kCsvExportItemCount + 1, -1);
        bool resolved = false;
        while (sqlite3_step(lots) == SQLITE_ROW) {
            const LotKey key{sqlite3_column_double(lots, columnOf(lots, "市区町村№")),
                             rawText(lots, columnOf(lots, "市区町村")), rawText(lots, columnOf(lots, "標準宅地番号")),
                             sqlite3_column_double(lots, columnOf(lots, "標準宅地番号１")),
                             sqlite3_column_double(lots, columnOf(lots, "標準宅地番号２"))};
            sqlite3_stmt *s = seek(reg, "サブテーブル", key), *m = seek(memo, "主テーブル", key),
                         *r = seek(rates, "サブテーブル", key);
            const bool hasS = sqlite3_step(s) == SQLITE_ROW, hasM = sqlite3_step(m) == SQLITE_ROW,
                       hasT = sqlite3_step(r) == SQLITE_ROW;
            // Column positions are looked up once, on the first lot, and reused for the rest.
            if (!resolved && hasS && hasM && hasT) {
                for (int n = 1; n <= kCsvExportItemCount; ++n) {
                    const CsvExportItem *it = CsvExportItemAt(n);
                    sqlite3_stmt *from = it->source == CsvItemSource::R   ? lots
                                         : it->source == CsvItemSource::S ? s
                                         : it->source == CsvItemSource::M ? m
                                         : it->source == CsvItemSource::T ? r
                                                                          : nullptr;
                    if (from)
                        at[n] = columnOf(from, it->field);
                }
                resolved = true;
            }
            // The first lot in sort order must have a row in all three side tables. Lots 2998 and
            // 2999 share 整理番号 0: 2998 has its texts and rates, 2999 has neither, so changing kLots
            // or the skip rules can end the run here.
            if (!resolved) {
                std::fprintf(stderr, "the first lot lacks a source row\n");
                std::abort();
            }
            line.clear();
            for (int n = 1; n <= kCsvExportItemCount; ++n) {
                const CsvExportItem *it = CsvExportItemAt(n);
                line += u'"';
                switch (it->source) {
                case CsvItemSource::Screen:
                    // Must equal prefectureText in exportRequest, or the two outputs differ.
                    line += u"13";
                    break;
                case CsvItemSource::R:
                    appendValue(line, lots, at[n], it->form);
                    break;
                case CsvItemSource::S:
                    // A lot without this row still gets its quotes and separator, so the number of
                    // fields per line stays the same.
                    if (hasS)
                        appendValue(line, s, at[n], it->form);
                    break;
                case CsvItemSource::M:
                    if (hasM)
                        appendValue(line, m, at[n], it->form);
                    break;
                case CsvItemSource::T:
                    if (hasT)
                        appendValue(line, r, at[n], it->form);
                    break;
                }
                line += n == kCsvExportItemCount ? u"\"\r\n" : u"\",";
            }
            bytes += ToCp932(line);
            ++g_touched;
        }
        sqlite3_reset(lots);
        for (Raw *f : {&reg, &memo, &rates, &title})
            f->exec("COMMIT");
        return bytes;
    }
};

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that can't be opened gives an empty array, which can't match the raw side, as that has at
// least a header line.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_CsvExport(benchmark::State &state) {
    const CsvExportRequest request = exportRequest();
    for (auto _ : state) {
        // No break is needed: after SkipWithError the range loop ends with the current iteration.
        if (RunCsvExport(request) != CsvExportResult::Completed)
            state.SkipWithError("the export failed");
    }
}

void BM_RawCsvExport(benchmark::State &state) {
    // Its files stay open between runs, as the program keeps the open work file's.
    RawExport raw;
    for (auto _ : state) {
        // The file is written inside the timed loop because the program's export writes one too.
        if (!writeBytes(outFolder() + QStringLiteral("/raw.csv"), raw.run()))
            state.SkipWithError("the raw side's file was not written");
    }
}

} // namespace

// A fixed count gives both sides the same number of runs, whatever their speed.
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawCsvExport)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    // Answers message boxes at once, so none waits for a click during the run.
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    g_dir.reset(MakeFilledWorkFile());
    fillExportValues();
    QDir().mkpath(outFolder());

    // Both sides must write the same bytes, or the ratio compares different work.
    const CsvExportResult done = RunCsvExport(exportRequest());
    const QByteArray system = fileBytes(systemFile());
    const QByteArray raw = RawExport().run();
    // The expected line count is one per lot plus the header. A mismatch ends the program before
    // anything is timed.
    if (done != CsvExportResult::Completed || !SameBytes(system, raw, kLots + 1))
        return 1;
    std::printf("%d lots, %lld bytes\n", kLots, qint64(system.size()));

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The last two names must match the registered benchmark functions, since the results are
    // looked up by them.
    PrintRatio("CSV export of " + std::to_string(kLots) +
                   " lots x 114 items / C API running the same query and seeks + the same Shift-JIS lines",
               g_real, g_cpu, "BM_CsvExport", "BM_RawCsvExport", "<= 2");
    // Has to come before g_dir.reset(), which deletes the folder holding this file.
    KeepForALook(systemFile());
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    g_dir.reset();
    return 0;
}
