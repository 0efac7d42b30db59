#pragma once
// The C API side of the lot imports: the rows an import left, read back per lot by its key, and written again
// lot by lot (update by key, else insert), one transaction per lot and file; then checked against what the
// import left.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "BenchRawSql.h"
#include "BenchWorkFile.h"

namespace doza::bench {

using LotKeyOf = std::function<QVariantList(int lot)>;

// One table as an import left it: column names, each lot's values and the table's row count.
struct LotTableRows {
    QString file, table;
    QStringList columns;
    std::vector<QVariantList> rows; // by lot
    qint64 count = 0;
    QString update, insert; // the statements, key as ?1 to ?5 and the columns from ?6
};

inline LotTableRows ReadLotRows(const QString &file, const QString &table, int lots, const LotKeyOf &key) {
    LotTableRows t{file, table, {}, {}};
    Raw f(file);
    const QString name = QString::fromUtf8(quoted(table));
    sqlite3_stmt *st = f.st(QStringLiteral("SELECT * FROM ") + name + keyWhere());
    for (int i = 0; i < lots; ++i) {
        sqlite3_reset(st);
        bindAll(st, key(i));
        if (sqlite3_step(st) != SQLITE_ROW) {
            std::fprintf(stderr, "%s %s: no row of lot %d\n", qPrintable(file), qPrintable(table), i);
            std::abort();
        }
        if (t.columns.isEmpty())
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                t.columns << QString::fromUtf8(sqlite3_column_name(st, c));
        QVariantList v;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            v << columnValue(st, c);
        t.rows.push_back(v);
    }
    sqlite3_stmt *count = f.st(QStringLiteral("SELECT COUNT(*) FROM ") + name);
    if (sqlite3_step(count) == SQLITE_ROW)
        t.count = sqlite3_column_int64(count, 0);
    return t;
}

// The table's rows with the statements that write them again.
inline LotTableRows CaptureLotRows(const QString &file, const char *table, int lots, const LotKeyOf &key) {
    LotTableRows t = ReadLotRows(file, U(table), lots, key);
    QStringList sets, cols, marks;
    for (int c = 0; c < t.columns.size(); ++c) {
        sets << QStringLiteral("\"%1\" = ?%2").arg(t.columns[c]).arg(c + 6);
        cols << QStringLiteral("\"%1\"").arg(t.columns[c]);
        marks << QStringLiteral("?%1").arg(c + 6);
    }
    t.update = QStringLiteral("UPDATE ") + N(table) + QStringLiteral(" SET ") + sets.join(u',') + keyWhere();
    t.insert = QStringLiteral("INSERT INTO ") + N(table) + QStringLiteral(" (") + cols.join(u',') +
               QStringLiteral(") VALUES (") + marks.join(u',') + QStringLiteral(")");
    return t;
}

// The C API side left every table as the import left it: the same values in every lot's row, the same number
// of rows.
inline void CheckSameLotRows(const std::vector<LotTableRows> &tables, int lots, const LotKeyOf &key) {
    for (const LotTableRows &want : tables) {
        const LotTableRows got = ReadLotRows(want.file, want.table, lots, key);
        if (got.count != want.count || got.rows != want.rows) {
            std::fprintf(stderr, "the two sides differ in %s %s\n", qPrintable(want.file), qPrintable(want.table));
            std::abort();
        }
    }
    std::printf("both sides wrote the same rows of %zu tables\n", tables.size());
}

// The files of the tables, opened once for a benchmark.
using LotRawFiles = std::map<QString, std::unique_ptr<Raw>>;
inline LotRawFiles OpenLotFiles(const std::vector<LotTableRows> &tables) {
    LotRawFiles files;
    for (const LotTableRows &t : tables)
        if (!files.count(t.file))
            files[t.file] = std::make_unique<Raw>(t.file);
    return files;
}

// Writes every lot's rows again, lot by lot, one transaction per lot and file. `before` runs ahead of each
// table's write (a read the import makes there).
inline void WriteLotRows(LotRawFiles &files, const std::vector<LotTableRows> &rows, int lots, const LotKeyOf &key,
                         const std::function<void(Raw &, const LotTableRows &)> &before = {}) {
    for (int i = 0; i < lots; ++i) {
        const QVariantList k = key(i);
        for (auto &[name, f] : files)
            f->exec("BEGIN");
        for (const LotTableRows &t : rows) {
            Raw &f = *files[t.file];
            if (before)
                before(f, t);
            sqlite3_stmt *up = f.st(&rows, &t, [&] { return t.update; });
            bindAll(up, k);
            bindAll(up, t.rows[size_t(i)], 6);
            mustStep(f, up);
            if (sqlite3_changes(f.db()) == 0) {
                sqlite3_stmt *in = f.st(&rows, &t.columns, [&] { return t.insert; });
                bindAll(in, t.rows[size_t(i)], 6);
                mustStep(f, in);
            }
        }
        for (auto &[name, f] : files)
            f->exec("COMMIT");
    }
}

} // namespace doza::bench
