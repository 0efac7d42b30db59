#pragma once
// The rows of one case in a table of its kind's database, read and written through statements the connection
// keeps in its statement pool (one per table for "rows of this key", one per write shape) instead of a
// table-type record set opened per table and case. The rows a read found are remembered for the connection
// until anything else is written through it (a row written here drops only its own table's reads) or another
// connection changes the file, so the save of a card compares with what its load read instead of reading the rows
// again.
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace doza {

struct CaseKey;
struct CaseValueRows;
struct DbCore;
struct TableMeta;

// One stored row: its row id and every column of the table in the table's order.
struct CaseRow {
    qint64 rowid = 0;
    std::vector<QVariant> values;
};

// One row of a value or code table as CaseValueRows keeps it.
struct CaseValueRow {
    std::pair<double, double> at; // 頁番号, 値番号
    QVariant value;               // 値
    bool repeated = false;        // the read found other rows of this pair before it
};

class CaseRowTable {
public:
    // The table of the open database; DbError 3078 when it is missing.
    CaseRowTable(Database &db, const char *table);

    const TableMeta &meta() const { return *meta_; }
    // Lives as long as the layout: what is worked out from it is kept while this has not expired.
    std::shared_ptr<const void> layout() const { return meta_; }
    // The column of that name (UTF-8), -1 when the table has none.
    int column(const char *name) const;
    int column(const QString &name) const;

    // The rows of the case in the table's natural order: those remembered from an earlier read while nothing
    // can have changed them since, else read now.
    std::shared_ptr<const std::vector<CaseRow>> rowsOf(const CaseKey &key);
    // The first row of the case only (a header or correction row); null when there is none.
    const CaseRow *firstOf(const CaseKey &key);
    // The rows of the case by the columns of 頁番号, 値番号 and 値 (given), as CaseValueRows keeps them.
    // `readNow` false: null unless such a read is remembered.
    std::shared_ptr<const std::vector<CaseValueRow>> valueRowsOf(const CaseKey &key, int page, int number, int value,
                                                                 bool readNow = true);

    // The row after `row` in the order of the index (ascending fields, Null in none of `row`'s), as a record set
    // on that index moves to it: the values of the index's fields, empty at the end. Nothing when the index is
    // not of that kind (the caller walks a record set instead).
    std::optional<std::vector<QVariant>> keysAfter(const CaseRow &row, const QString &index);

    // Writes as a table-type record set's Update would: `values` are converted for their fields already.
    // An edit writes the columns whose value differs from the stored one (nothing when none does); an insert
    // writes every column, the defaults where nothing was given.
    void update(const CaseRow &stored, const std::vector<std::pair<int, QVariant>> &values);
    // True when that edit would write a column (a value differs from the stored one).
    bool changes(const CaseRow &stored, const std::vector<std::pair<int, QVariant>> &values) const;
    // Returns the row as written.
    CaseRow insert(const std::vector<std::pair<int, QVariant>> &values);
    // Writes 値 (converted, column `cols.value`) of the case's row of that 頁番号 and 値番号 (converted) by its key,
    // bound as a read of the case binds it: true when one row was written, which then holds the key text
    // exactly as `kanri1` (converted) and the pair as given, so that an edit of that row would have changed 値
    // alone. False, nothing written, when no row is stored so. The caller knows the pair is stored once.
    bool updateValueOf(const CaseKey &key, const CaseValueRows &cols, const QVariant &kanri1,
                       const QVariant &page, const QVariant &number, const QVariant &value);

    // The value converted for column `col` as a record set's SetValue converts it (its errors thrown).
    QVariant converted(int col, const QVariant &value) const;

    // True when a field given `now` (converted) would be left out of an edit of a row holding `before`.
    static bool SameStored(const QVariant &now, const QVariant &before);

private:
    // The value an edit gives each column (the last given counts), null where none is given or it is stored so.
    std::vector<const QVariant *> changed(const CaseRow &stored,
                                          const std::vector<std::pair<int, QVariant>> &values) const;
    DbCore *core_;
    std::shared_ptr<TableMeta> meta_;
    std::shared_ptr<const std::vector<CaseRow>> last_;
};

// The rows of a case in a value or code table (管理１, 管理２, 頁番号, 値番号, 値) by (頁番号, 値番号): the two numbers
// and 値 only, read straight from the statement (remembered as rowsOf remembers its reads). DbError 3265 when the
// table lacks one of the five.
struct CaseValueRows {
    // `whole`: unless the value columns' read is remembered, the rows are read whole and kept in `wholeRows`
    // (for a save that may write them).
    CaseValueRows(CaseRowTable &t, const CaseKey &key, bool whole = false);
    // Whether a row of that page and value number is stored.
    bool has(double page, double number) const;
    // Its 値; null when there is no such row.
    const QVariant *valueOf(double page, double number) const;
    // The row of that pair; null when there is none.
    const CaseValueRow *find(double page, double number) const;

    int kanri1, kanri2, page, number, value; // the columns
    using Row = CaseValueRow;
    // Sorted by (頁番号, 値番号); of rows with the same pair, the last read.
    std::shared_ptr<const std::vector<Row>> rows;
    std::shared_ptr<const std::vector<CaseRow>> wholeRows; // the rows read whole, when they were

private:
    mutable std::size_t next_ = 0; // where the last lookup ended: cards ask for the rows in their order
};

// Forgets every remembered read (tests that change a file behind the connection's back through the C API).
void ForgetCaseRows();

// What tells a connection's file unchanged since a read: the connection itself (told from a later one on the same
// address), its own changes, other connections' commits and the schema. Two stamps of the same connection are equal
// only when nothing can have changed the file between them; a stamp of no connection (`connection` 0) never is.
struct ConnectionReadStamp {
    long connection = 0;
    qint64 changes = 0;
    qint64 version = 0;
    qint64 schema = 0;
    bool operator==(const ConnectionReadStamp &o) const {
        return connection != 0 && connection == o.connection && changes == o.changes && version == o.version &&
               schema == o.schema;
    }
};
ConnectionReadStamp ReadStampOf(DbCore &core);

} // namespace doza
