// The topology import of a 3,000-lot standard-lot file into the filled work file (BenchWorkFile.h), one save per
// lot, beside the SQLite C API writing the same rows of the same tables (register main and sub rows, memo prices,
// lot tree, decision, price summary), one transaction per lot and file. Goal: within 3×.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <vector>

#include "app/CoreServices.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/topology/TopologyImport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
QString g_files[2]; // two sets of other prices and owners, imported in turn so every run changes the rows

QString topoLotNo(int i) {
    return QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0'));
}
LotKey topoKey(int i) {
    return {kShikuNo, kShiku, topoLotNo(i), 0, 0};
}

QString writeSet(int variant) {
    const QStringList &h = StandardLotHeadings();
    QStringList lines{StandardLotHeadingLine(kStandardLotFullColumns)};
    for (int i = 0; i < kLots; ++i) {
        QStringList f;
        for (int c = 0; c < kStandardLotFullColumns; ++c)
            f << QString();
        const auto set = [&](const char *heading, const QString &v) { f[h.indexOf(U(heading))] = v; };
        set("ＩＤ番号", QString::number(i + 1));
        set("画地番号", topoLotNo(i));
        set("町丁目字", U("本町"));
        set("地番", QString::number(i));
        set("所有者", variant ? U("乙野") : U("甲野"));
        set("地積", QString::number(150 + i % 50));
        set("用途地区", QStringLiteral("33"));
        set("接面方位", QString::number(i % 9 + 1));
        set("価格", QString::number(100000 + i + variant * 500));
        set("前回価格", QStringLiteral("98000"));
        set("今回鑑定価格", QString::number(101000 + i + variant * 500));
        set("前回鑑定価格", QStringLiteral("99000"));
        set("標準形状", QStringLiteral("3"));
        set("標準高低差区分", QStringLiteral("1"));
        set("座標Y", QStringLiteral("350000000"));
        set("座標X", QStringLiteral("1397000000"));
        set("他街路条件名", U("角地"));
        for (QString &v : f)
            v = QStringLiteral("\"") + v + QStringLiteral("\"");
        lines << f.join(u',');
    }
    const QString folder = g_dir->filePath(QStringLiteral("set%1").arg(variant));
    const QString path = folder + QStringLiteral("/市標準宅地.txt");
    QDir().mkpath(folder);
    // Every set file beside the standard-lot file, so no question is asked.
    for (const char *n : {"市比準表.txt", "市要因名.txt", "市評価員.txt", "市文書登録.txt", "市収益価格.txt"}) {
        QFile f(folder + QStringLiteral("/") + U(n));
        f.open(QIODevice::WriteOnly);
        f.write("\"h\"\r\n");
    }
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(ToCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return path;
}

void runImport(const QString &file) {
    TopologyRun run;
    // The sentence and income steps are not part of this measure.
    run.steps = {[](const LotKey &, const QString &) { return true; }, [](const LotKey &, const QString &) { return true; }};
    if (!run.Begin(file, kLots))
        std::abort();
    for (int i = 0; i < kLots; ++i)
        if (run.ImportLot(topoKey(i)) != TopologyRun::LotResult::Imported)
            std::abort();
}

// The rows the import left, per file and table: column names and each lot's values.
struct TableRows {
    QString file, table;
    QStringList columns;
    std::vector<QVariantList> rows; // by lot
    QString update, insert;         // the statements, key as ?1 to ?5 and the columns from ?6
};
std::vector<TableRows> g_rows[2];

void capture(int variant, const QString &file, const char *table) {
    TableRows t{file, U(table), {}, {}};
    Raw f(file);
    sqlite3_stmt *st = f.st(QStringLiteral("SELECT * FROM ") + N(table) + keyWhere());
    for (int i = 0; i < kLots; ++i) {
        sqlite3_reset(st);
        const LotKey k = topoKey(i);
        bindAll(st, k.Values());
        if (sqlite3_step(st) != SQLITE_ROW)
            std::abort();
        if (t.columns.isEmpty())
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                t.columns << QString::fromUtf8(sqlite3_column_name(st, c));
        QVariantList v;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            v << columnValue(st, c);
        t.rows.push_back(v);
    }
    QStringList sets, cols, marks;
    for (int c = 0; c < t.columns.size(); ++c) {
        sets << QStringLiteral("\"%1\" = ?%2").arg(t.columns[c]).arg(c + 6);
        cols << QStringLiteral("\"%1\"").arg(t.columns[c]);
        marks << QStringLiteral("?%1").arg(c + 6);
    }
    t.update = QStringLiteral("UPDATE ") + N(table) + QStringLiteral(" SET ") + sets.join(u',') + keyWhere();
    t.insert = QStringLiteral("INSERT INTO ") + N(table) + QStringLiteral(" (") + cols.join(u',') +
               QStringLiteral(") VALUES (") + marks.join(u',') + QStringLiteral(")");
    g_rows[variant].push_back(std::move(t));
}

void BM_TopologyImport(benchmark::State &state) {
    int turn = 0;
    for (auto _ : state)
        runImport(g_files[turn++ % 2]);
}

void BM_RawRows(benchmark::State &state) {
    std::map<QString, std::unique_ptr<Raw>> files;
    for (const TableRows &t : g_rows[0])
        if (!files.count(t.file))
            files[t.file] = std::make_unique<Raw>(t.file);
    int turn = 0;
    for (auto _ : state) {
        const std::vector<TableRows> &rows = g_rows[turn++ % 2];
        for (int i = 0; i < kLots; ++i) {
            const QVariantList key = topoKey(i).Values();
            for (auto &[name, f] : files)
                f->exec("BEGIN");
            for (const TableRows &t : rows) {
                Raw &f = *files[t.file];
                if (t.file.endsWith(QStringLiteral("SI_04.MDB"))) {
                    // A new lot's place: the last parent's.
                    readAll(f.st(QStringLiteral("SELECT Max(%1) FROM %2 WHERE %3 = 1").arg(N("位置"), N("主テーブル"), N("親"))));
                }
                sqlite3_stmt *up = f.st(&rows, &t, [&] { return t.update; });
                bindAll(up, key);
                bindAll(up, t.rows[i], 6);
                mustStep(f, up);
                if (sqlite3_changes(f.db()) == 0) {
                    sqlite3_stmt *in = f.st(&rows, &t.columns, [&] { return t.insert; });
                    bindAll(in, t.rows[i], 6);
                    mustStep(f, in);
                }
            }
            for (auto &[name, f] : files)
                f->exec("COMMIT");
        }
    }
}

} // namespace

BENCHMARK(BM_TopologyImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRows)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    g_dir = MakeFilledWorkFile();
    g_files[0] = writeSet(0);
    g_files[1] = writeSet(1);
    QElapsedTimer first;
    first.start();
    for (int v : {0, 1}) {
        runImport(g_files[v]); // the lots exist from here on: each measured run updates them
        if (v == 0)
            std::printf("first run, every lot new: %lld ms\n", first.elapsed());
        capture(v, RegisterDbPath(kShikuNo), "主テーブル");
        capture(v, RegisterDbPath(kShikuNo), "サブテーブル");
        capture(v, work(memoFileName()), "主テーブル");
        capture(v, work("SI_04.MDB"), "主テーブル");
        capture(v, work("SI_09.MDB"), "主テーブル");
        capture(v, work("SI_00.MDB"), "主テーブル");
    }
    std::printf("%d lots into a filled work file\n", kLots);

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("topology import of " + std::to_string(kLots) + " lots / the C API writing the same rows",
               g_real, g_cpu, "BM_TopologyImport", "BM_RawRows", "<= 3");
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
