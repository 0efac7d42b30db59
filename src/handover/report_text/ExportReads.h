#pragma once
// What the export's column groups share: the work file's databases opened once per group call and only read,
// the lot's row of a table sought on IDX1, the value tables of a case card, and the listing of every column
// and field name the groups' maps hold (so a misspelt name, which the record or the reader would silently
// pass over, is caught by the tests).
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

class ClsTVovovFmt2024;
class ForwardRows;

// The databases of one group call. Each file is opened at most once, through a lot scope of its own (joining
// a save that is running), and never written: nothing is begun or committed. A missing file is no database.
class ExportSources {
public:
    // A file name of the work folder, or a full path.
    Database *Open(const QString &file);

private:
    LotTransaction scope_;
};

// One row of a table sought on IDX1; values null-safe (FieldValueNz), the typed empty value without a row.
class ExportRow {
public:
    ExportRow() = default;
    // The lot's row (no database: no row).
    ExportRow(Database *db, const QString &table, const LotKey &key);
    // The row of an index on other fields (頁番号 1 of the title page).
    ExportRow(Database *db, const QString &table, const QVariantList &keys);
    bool Found() const { return found_; }
    QVariant Value(const QString &field);
    QString Text(const QString &field);
    double Number(const QString &field);
    Recordset &Rows() { return rs_; }

private:
    Recordset rs_;
    bool found_ = false;
};

// A value table of a case card (取引宅地２, 直接法３ ...), opened once, IDX1 set once; no database: every
// value is 0.
class CaseValueTable {
public:
    CaseValueTable() = default;
    CaseValueTable(Database *db, const QString &table);
    bool IsOpen() const { return rs_.IsOpen(); }
    Recordset &Rows() { return rs_; }

private:
    Recordset rs_;
};

// 値 of the row (管理１, 管理２, 頁番号, 値番号); without the row the empty text for a text 値, else 0.
QVariant CaseValue(CaseValueTable &table, const QString &kanri1, double kanri2, double page, double valueNo);
// The code when the case card's matching free text is filled, else the empty text.
QVariant TextIfFilled(const QVariant &code, const QString &text);

// Where a column of an adopted case comes from: a field of the case header or of its correction row, a value
// of its number or code table, or a code written only when the named header text is filled (TextIfFilled).
enum class CaseSource : quint8 { Header, Fix, Number, Code, CodeIfFilled };

// The tables of a case database, opened once for a group call; Seek finds one case.
class CaseCardTables {
public:
    // No database: no case is ever found. An empty fix table name: the kind has no correction row.
    CaseCardTables(Database *db, const QString &header, const QString &fix, const QString &numbers,
                   const QString &codes);
    bool IsOpen() const { return header_.IsOpen(); }
    // Seeks the header (and the correction row) of (管理１, 管理２); true when the header is there.
    bool Seek(const QString &kanri1, double kanri2);
    QVariant Value(CaseSource source, const QString &field, double page, double valueNo);
    QVariant HeaderValue(const QString &field);

private:
    Recordset header_, fix_;
    CaseValueTable numbers_, codes_;
    QString kanri1_;
    double kanri2_ = 0;
};

// A field of a forward read's current row as FieldValueNz reads it: texts through Nz_Str, others Nz_Num.
QVariant ForwardValueNz(const ForwardRows &rows, int ordinal);

// The cells of one column c of a lot's correction grid (texts of サブテーブル２) with the number cell of
// column c + 1 on the same row (0 when there is none), in row order, up to `lastRow`.
struct GridBreakdownRow {
    int row = 0;
    QString text;
    double number = 0;
};
std::vector<GridBreakdownRow> ReadGridBreakdown(Database &db, const LotKey &key, int column, int lastRow);

// Writes each row's three columns: prefix + "－地域格差内訳行" + r, "…内容" + r, "…格差" + r.
void PutGridBreakdown(ClsTVovovFmt2024 &rec, const QString &prefix, const std::vector<GridBreakdownRow> &rows);
// The three column names of breakdown row r under the prefix (事例ａ, 公示, 基準).
const QString &GridBreakdownName(const QString &prefix, int part, int row);

// Every name a group's maps hold: record columns, and the fields each reads from which file and table.
struct ExportFieldUse {
    QString file; // a work-folder file name; "SI_000_H.MDB" for the register
    QString table;
    QString field;
    QString column; // the column it is written to; empty for a field that only decides
};
struct ExportMapListing {
    std::vector<QString> columns;
    std::vector<ExportFieldUse> fields;
};
ExportMapListing ListTitleCoverMaps();
ExportMapListing ListRegisterMaps();
ExportMapListing ListSalesComparisonMaps();
ExportMapListing ListCostMaps();
ExportMapListing ListPublishedPointMaps();
ExportMapListing ListDecisionMaps();
ExportMapListing ListIncomeMaps();

} // namespace doza
