#pragma once
// What the point and income-case steps of the appraisal-item import share: a row of a lot's table added or
// edited in place, a field assignment that a value the field cannot take skips (the field keeps what it held),
// the factor breakdown texts of the file, and the refusal of a row whose values cannot be stored as meant.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "common/StepLog.h"
#include "exchange/tokyo/TokyoColumns.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "handover/tokyo/import/TokyoItemImport.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza::tokyo_item_steps {

// Seeks IDX1 on the key (and the further index values); edits the row found or adds one, and writes the key.
inline bool EditOrAdd(Recordset &rs, const LotKey &key, const QVariantList &more = {}) {
    const bool found = SeekLot(rs, key, more);
    if (found)
        rs.Edit();
    else
        rs.AddNew();
    WriteLotKey(rs, key);
    return found;
}

// One assignment on its own: a value the field refuses (a text too long, a text that is no number for a number
// field) leaves the field as it was.
inline void Put(Recordset &rs, const QString &field, const QVariant &value) {
    try {
        rs.SetValue(field, value);
    } catch (const DbError &e) {
        if (e.number == dberr::ItemNotFound) // a field the table lacks is no value to pass over
            throw;
        TraceIgnoredError(field + QStringLiteral(": ") + QString::number(e.number) + QLatin1Char(' ') + e.description);
    }
}

// Texts of the file carry their line breaks as markers.
inline QString CellText(const TokyoItemImport &in, int row, int column) {
    return FromTokyoLineBreaks(TokyoFormatCellText(in.grid, row, column));
}

inline QString ColumnName(int column) {
    return QString::fromUtf16(TokyoColumnRows()[size_t(column - 1)].colName);
}

// A factor breakdown text "group,item,rate". An item holding a comma is kept whole: the rate is the last part.
struct FactorEntry {
    QStringList parts;
    QString group() const { return parts.value(0); }
    bool hasDetail() const { return parts.size() >= 2; }
    QString detail() const { return parts.size() <= 3 ? parts.value(1) : parts.mid(1, parts.size() - 2).join(u','); }
    bool hasRate() const { return parts.size() >= 3; }
    QString rateText() const { return hasRate() ? parts.last() : QString(); }
    // Nz_Num of the rate part; 0 when there is none.
    double rate() const { return Val(QString(rateText()).remove(u',')); }
    // A rate part that is neither blank nor a number: the file means something the import cannot store.
    bool rateIsBad() const {
        const QString t = rateText().trimmed();
        if (t.isEmpty())
            return false;
        bool ok = false;
        t.toDouble(&ok);
        return !ok;
    }
};

inline FactorEntry ReadFactorEntry(const TokyoItemImport &in, int row, int column) {
    return FactorEntry{CellText(in, row, column).split(u',')};
}

// Thrown after the user was told why the row's point cannot be stored; the point's save rolls back whole.
[[noreturn]] inline void RefusePoint(const TokyoItemImport &in, int row, const QString &why) {
    const QString point = TokyoFormatCellText(in.grid, row, 1) + QStringLiteral("区 用途番号 ") +
                          TokyoFormatCellText(in.grid, row, 3) + QStringLiteral(" 標宅番号 ") +
                          TokyoFormatCellText(in.grid, row, 4);
    const QString text = point + QStringLiteral("：\r\n") + why + QStringLiteral("\r\n\r\nこの地点は取り込みません。");
    MsgBox(text, vbOKOnly | vbExclamation);
    throw TokyoItemRefused(text);
}

} // namespace doza::tokyo_item_steps

namespace doza {
class Database;
struct FactorItemArrays;
} // namespace doza

namespace doza::tokyo_item_steps {

// Point kinds of the area-factor grid: the official point (公) and the benchmark point (基).
inline constexpr int kOfficialPoint = 8;
inline constexpr int kBenchmarkPoint = 9;

// The twelve 地域補正名と率 columns of the point placed on the rows of the area-factor grid (grid 2 of
// SI_08.MDB, open in the lot's save as `db`) and the per-group totals set on the point's row in edit.
void Import_AreaFactorGrid(TokyoItemImport &in, int row, const LotKey &key, int kind, Database &db,
                           Recordset &pointRow);
// The factor-item set (use district, table name) of the work folder into `rows`: condition group, 比準項目
// (the commercial-district item under the style's name), 比準方法 and 項目名 by row number.
void Load_FactorItemRows(const QString &folder, const QString &useDistrict, const QString &tableName,
                         FactorItemArrays &rows);
// The name the grid row of the set shows: 項目名 on the user rows, else 比準項目.
QString FactorItemRowName(const FactorItemArrays &rows, int row);
QString Get_RowConditionName(int row);
QString Normalize_FactorItemName(const QString &group, const QString &itemName, QString &detail);
// Group names of the Bureau factor rows and of the point records' individual factors.
QString Get_ConditionShortName(const QString &text);
QString Get_ConditionShortName2(const QString &text, bool other);

// The five area-factor groups in the file's long names; -1 for any other text.
int AreaGroupOf(const QString &group);

} // namespace doza::tokyo_item_steps
