// 100 transaction case cards to one PDF as the card print dialog runs it over the ticked rows of the case list
// (each case loaded from the case database, its card layout drawn on the program's form, the position-map page
// not chosen), beside the same rows read on the SQLite C API (each case's rows of its four tables and its
// allocation sheet, the title page) and the same pages drawn straight onto QPdfWriter (BenchDirectPdf.h). The
// cards are filled as an appraiser fills them (BenchTransactionCases.h), each saved through the card.
// Goal: within 2×.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include "BenchRawSql.h"
#include "BenchReplay.h"
#include "BenchTransactionCases.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/t01/T01CardPrinter.h"
#include "reports/output/PrintJob.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kCards = 100;
std::map<std::string, double> g_real, g_cpu;
QString g_casePath, g_sheetPath, g_pdf, g_directPdf;
GridModel g_list;                // the case data list: column 1 the tick, 管理１ and 管理２
std::vector<ReportPage> g_pages; // the run's pages as the recording back end kept them

void FillList() {
    g_list.SetMaxCols(3);
    g_list.SetMaxRows(kCards);
    for (int i = 0; i < kCards; ++i) {
        const CaseKey key = keyOf(i);
        g_list.SetText(1, i + 1, QStringLiteral("1"));
        g_list.SetText(2, i + 1, key.kanri1);
        g_list.SetText(3, i + 1, QString::number(key.kanri2));
    }
}

// The dialog's print of the ticked rows: the case card alone (no position map page). Its opening leaves the card
// it loads the cases onto unsaved (state 1).
void PrintCards(int mode) {
    transactionCardSession().cardState = 1;
    T01CardPrinter printer;
    printer.options.SSOption1 = 0;
    printer.options.SSOption2 = 1;
    printer.options.SSOption3 = 1;
    printer.options.SSOption4 = 1;
    printer.state.mode = mode;
    printer.SetPRNT_KBN(mode);
    printJob().gszPdfPath = g_pdf;
    printer.PRN_MAIN(g_list, 0);
}

void BM_CaseCardsPdf(benchmark::State &state) {
    for (auto _ : state)
        PrintCards(kPrintPdf);
    state.counters["pages"] = double(g_pages.size());
}

// A table or field name as the raw SQL spells it.
QString Q(const char *name) {
    return QString::fromUtf8(quoted(QString::fromUtf8(name)));
}

// Prepared SELECTs of every row of one case: (table, key condition) pairs.
struct CaseReads {
    CaseReads(RawFile &file, const char *const (&tables)[4], const QString &where) {
        for (const char *table : tables) {
            const QString sql = QStringLiteral("SELECT * FROM ") + Q(table) + where;
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare16_v2(file.handle(), sql.utf16(), -1, &st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(file.handle()), qPrintable(sql));
                std::abort();
            }
            reads.push_back(st);
        }
    }
    ~CaseReads() {
        for (sqlite3_stmt *st : reads)
            sqlite3_finalize(st);
    }
    double read(const CaseKey &key) {
        double sum = 0;
        for (sqlite3_stmt *st : reads) {
            sqlite3_reset(st);
            sqlite3_bind_text16(st, 1, key.kanri1.utf16(), int(key.kanri1.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 2, key.kanri2);
            sum += readAll(st);
        }
        return sum;
    }
    std::vector<sqlite3_stmt *> reads;
};

// Each case's rows of its four tables and of its allocation sheet, and the title page once.
void BM_RawRowsDirectPdf(benchmark::State &state) {
    for (auto _ : state) {
        double sum = 0;
        const int touched = g_touched;
        {
            RawFile cases(g_casePath), sheets(g_sheetPath), title(WorkFolderPath() + QStringLiteral("SI_01.MDB"));
            CaseReads card(cases, kCaseTables,
                           QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2").arg(Q("管理１"), Q("管理２")));
            CaseReads sheet(sheets, kSheetTables,
                            QStringLiteral(" WHERE %1 = '%2' AND %3 = ?1 AND %4 = ?2")
                                .arg(Q("項目"), kSheetItem, Q("番号1"), Q("番号2")));
            sqlite3_stmt *page = nullptr;
            const QString pageSql = QStringLiteral("SELECT * FROM %1 WHERE %2 = 1").arg(Q("主テーブル"), Q("頁番号"));
            if (sqlite3_prepare16_v2(title.handle(), pageSql.utf16(), -1, &page, nullptr) != SQLITE_OK)
                std::abort();
            sum += readAll(page);
            sqlite3_finalize(page);
            for (int i = 0; i < kCards; ++i)
                sum += card.read(keyOf(i)) + sheet.read(keyOf(i));
        }
        benchmark::DoNotOptimize(sum);
        if (g_touched - touched < kCards * 4)
            state.SkipWithError("the raw reads missed the cases' rows");
        DirectPdf().draw(g_directPdf, g_pages);
    }
}

} // namespace

BENCHMARK(BM_CaseCardsPdf)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawRowsDirectPdf)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    UseOwnHome(dir);
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbNo; // not opening the PDF
    });
    std::fprintf(stderr, "making %d cases...\n", kCards);
    makeCaseWorkFolder(dir.path(), kCards, kCards, g_casePath, g_sheetPath);
    CopyProgramForms();
    g_pdf = dir.filePath(QStringLiteral("cards.pdf"));
    g_directPdf = dir.filePath(QStringLiteral("direct.pdf"));
    FillList();

    g_pages = RecordPages([] { PrintCards(kPrintPreview); });
    std::printf("%d cases, %zu pages\n", kCards, g_pages.size());
    if (g_pages.size() < size_t(kCards)) {
        std::fprintf(stderr, "fewer pages than cases: the measurement would not be the cards\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(std::to_string(kCards) + " case cards to PDF / raw reads and the same pages drawn directly", g_real,
               g_cpu, "BM_CaseCardsPdf", "BM_RawRowsDirectPdf", "<= 2");
    for (const QString &f : {g_pdf, g_directPdf})
        KeepForALook(f);
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
