#pragma once
// The raw side of reading lots of the filled work file (BenchWorkFile.h) on the SQLite C API: the rows the check
// chain reads of a lot, in its order, and the rows the sales-comparison screen's load reads besides.
#include <vector>

#include "BenchRawSql.h"
#include "BenchWorkFile.h"

namespace doza::bench {

// The lot's whole row of a per-lot table.
inline double lotRow(Raw &f, const char *table, int i) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] { return QStringLiteral("SELECT * FROM ") + N(table) + keyWhere(); });
    bindKey(st, i);
    return readAll(st);
}

// A case's header row.
inline double caseHeader(Raw &f, const char *table, const QString &k1, double k2) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] { return QStringLiteral("SELECT * FROM ") + N(table) + caseWhere(); });
    bindCase(st, k1, k2);
    return readAll(st);
}

using Cells = std::vector<std::pair<int, int>>; // (頁番号, 値番号)

// Single value rows of a case, each sought as the services seek them.
inline double caseValues(Raw &f, const char *table, const QString &k1, double k2, const Cells &cells) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT %1 FROM %2").arg(N("値"), N(table)) + caseWhere() +
               QStringLiteral(" AND %1 = ?3 AND %2 = ?4").arg(N("頁番号"), N("値番号"));
    });
    bindCase(st, k1, k2);
    double sum = 0;
    for (const auto &[page, no] : cells) {
        sqlite3_reset(st);
        sqlite3_bind_double(st, 3, page);
        sqlite3_bind_double(st, 4, no);
        sum += readAll(st);
    }
    return sum;
}

// Every value row of a case (the linked items of the correction grid come from anywhere in the card).
inline double wholeCase(Raw &f, const char *table, const QString &k1, double k2) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(N("頁番号"), N("値番号"), N("値"), N(table)) +
               caseWhere();
    });
    bindCase(st, k1, k2);
    return readAll(st);
}

// The work folder's files that the load and the chain open, each once per operation.
struct Files {
    Raw tree{work("SI_04.MDB")}, reg{RegisterDbPath(kShikuNo)}, summary{work("SI_00.MDB")};
    Raw sales{work("SI_05.MDB")}, income{work("SI_06.MDB")}, cost{work("SI_07.MDB")}, points{work("SI_08.MDB")};
    Raw decision{work("SI_09.MDB")}, cover{work("SI_10.MDB")};
    Raw cases{work("SI_T01.MDB")}, directCases{work("SI_S01.MDB")}, indirectCases{work("SI_S02.MDB")};
    Raw development{work("SI_Z01.MDB")}, kouji{work("SI_KOUJI.MDB")}, kijun{work("SI_KIJUN.MDB")};
    std::vector<Raw *> all() {
        return {&tree,  &reg,   &summary,     &sales,         &income,      &cost,  &points, &decision,
                &cover, &cases, &directCases, &indirectCases, &development, &kouji, &kijun};
    }
    void begin() {
        for (Raw *f : all())
            f->exec("BEGIN");
    }
    void commit() {
        for (Raw *f : all())
            f->exec("COMMIT");
    }
};

inline const Cells kCaseCells2 = {{1, 1},  {1, 8}, {1, 9}, {1, 10}, {1, 24}, {1, 25}, {1, 37}, {1, 38},
                                  {1, 39}, {4, 1}, {4, 2}, {4, 4},  {4, 5},  {4, 6},  {4, 7}};
inline const Cells kCaseCells3 = {{1, 1}, {1, 20}, {1, 41}};
inline const Cells kSyncReads = {{1, 4}, {1, 5}, {3, 11}, {4, 17}, {5, 22}, {6, 5}, {6, 9}};
inline const Cells kDirectReads = {{1, 17}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4},
                                   {6, 5},  {6, 6}, {4, 0}, {4, 4}, {6, 8}};
inline const Cells kIndirectReads = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 5}, {8, 6}, {5, 0}, {5, 4}, {7, 8}};
inline const Cells kDevelopmentReads = {{5, 0}, {5, 1},  {5, 3},  {5, 4},  {5, 5},  {5, 6},  {5, 8},
                                        {5, 9}, {5, 10}, {5, 11}, {5, 13}, {5, 14}, {5, 15}, {5, 16}};

// A point's row of a point master table (主テーブル, or サブテーブル１ for its items).
inline double pointRows(Raw &f, const char *table, double no) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2 AND %4 = ?3 AND %5 = ?4")
            .arg(N(table), N("番号№"), N("番号"), N("番号１"), N("番号２"));
    });
    sqlite3_bind_double(st, 1, kShikuNo);
    sqlite3_bind_text16(st, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
    sqlite3_bind_double(st, 3, no);
    sqlite3_bind_double(st, 4, 0);
    return readAll(st);
}
inline double pointRow(Raw &f, double no) {
    return pointRows(f, "主テーブル", no);
}

// What the check chain reads of one lot, in its order.
inline double rawChainLot(Files &fs, int i) {
    const char *main = "主テーブル";
    double sum = 0;
    // register check, then the direct-method case refreshed from the register
    sum += lotRow(fs.reg, main, i);
    sum += lotRow(fs.reg, main, i) + lotRow(fs.income, main, i);
    if (direct(i)) {
        sum += caseHeader(fs.directCases, "直接法１", kDirectKanri, i + 1) +
               caseValues(fs.directCases, "直接法２", kDirectKanri, i + 1, kSyncReads);
    }
    // sales comparison: the record, each adopted case, the record stored, the summary row
    sum += lotRow(fs.sales, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + caseValues(fs.cases, "取引宅地２", k1, k2, kCaseCells2) +
               caseValues(fs.cases, "取引宅地３", k1, k2, kCaseCells3);
    }
    const auto summary = [&] { sum += lotRow(fs.summary, main, i); };
    summary();
    // income: the record and its adopted case
    sum += lotRow(fs.income, main, i);
    if (direct(i)) {
        sum += lotRow(fs.reg, main, i);
        sum += caseHeader(fs.directCases, "直接法１", kDirectKanri, i + 1) +
               caseValues(fs.directCases, "直接法２", kDirectKanri, i + 1, kDirectReads);
    } else {
        sum += caseHeader(fs.indirectCases, "間接法１", kIndirectKanri, indirectNo(i)) +
               caseValues(fs.indirectCases, "間接法２", kIndirectKanri, indirectNo(i), kIndirectReads);
    }
    summary();
    // cost: the record and its development case
    sum += lotRow(fs.cost, main, i);
    sum += caseHeader(fs.development, "造成１", kDevelopmentKanri, developmentNo(i)) +
           caseValues(fs.development, "造成２", kDevelopmentKanri, developmentNo(i), kDevelopmentReads);
    summary();
    // published points: the record and both linked points
    sum += lotRow(fs.points, main, i);
    sum += pointRow(fs.kouji, pointNo(i)) + pointRow(fs.kijun, pointNo(i + 7));
    summary();
    // decision: the total from the unit value and the area
    sum += lotRow(fs.decision, main, i);
    sum += lotRow(fs.reg, main, i);
    summary();
    // cover check
    static const int site = 0;
    sqlite3_stmt *page = fs.cover.st(&site, nullptr, [] {
        return QStringLiteral("SELECT * FROM %1 WHERE %2 = 1").arg(N("サブテーブル"), N("頁番号"));
    });
    sum += readAll(page) + lotRow(fs.cover, main, i);
    return sum;
}

// Every grid cell of the lot in one approach database.
inline double gridCells(Raw &f, int i) {
    double sum = 0;
    for (const char *table : {"サブテーブル", "サブテーブル２"}) {
        static const int site = 0;
        sqlite3_stmt *st = f.st(&site, table, [&] {
            return QStringLiteral("SELECT %1, %2, %3, %4 FROM %5").arg(N("№"), N("列"), N("行"), N("値"), N(table)) +
                   keyWhere();
        });
        bindKey(st, i);
        sum += readAll(st);
    }
    return sum;
}

// The load of one lot: the chain and the summary panel, the record with its cases, the four approaches'
// records and grid cells, the standard lot from the register and each adopted case's conditions.
inline double rawLoadLot(Files &fs, int i) {
    const char *main = "主テーブル";
    double sum = rawChainLot(fs, i);
    sum += lotRow(fs.summary, main, i) + lotRow(fs.reg, main, i) + lotRow(fs.tree, main, i);
    sum += lotRow(fs.sales, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + caseValues(fs.cases, "取引宅地２", k1, k2, kCaseCells2) +
               caseValues(fs.cases, "取引宅地３", k1, k2, kCaseCells3);
    }
    sum += gridCells(fs.sales, i) + lotRow(fs.reg, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + wholeCase(fs.cases, "取引宅地２", k1, k2);
    }
    sum += lotRow(fs.income, main, i) + gridCells(fs.income, i);
    if (!direct(i))
        sum += caseHeader(fs.indirectCases, "間接法１", kIndirectKanri, indirectNo(i)) +
               wholeCase(fs.indirectCases, "間接法２", kIndirectKanri, indirectNo(i));
    sum += lotRow(fs.cost, main, i) + gridCells(fs.cost, i);
    sum += caseHeader(fs.development, "造成１", kDevelopmentKanri, developmentNo(i)) +
           wholeCase(fs.development, "造成２", kDevelopmentKanri, developmentNo(i));
    sum += lotRow(fs.points, main, i) + gridCells(fs.points, i);
    for (auto [f, no] : {std::pair{&fs.kouji, pointNo(i)}, {&fs.kijun, pointNo(i + 7)}}) {
        sum += pointRow(*f, no) + pointRows(*f, "サブテーブル１", no);
    }
    return sum;
}

} // namespace doza::bench
