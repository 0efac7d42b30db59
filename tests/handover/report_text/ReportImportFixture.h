#pragma once
// An open work file (municipality 7) for the report-import tests, records filled column by column, and a grid
// of records as the import screen holds them.
#include <QString>
#include <QVariant>

#include "common/DbOpener.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/ReportTextGrid.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/LotTestEnv.h"
#include "support/LotRowField.h"

namespace doza::importtest {

// The key columns of a record.
inline void SetKey(ClsTVovovFmt2024 &rec, const QString &shiku, const QString &name, const QString &no1,
                   const QString &no2, double no3) {
    rec.SetCOLDATA(QStringLiteral("市区町村コード"), shiku);
    rec.SetCOLDATA(QStringLiteral("市区町村名"), name);
    rec.SetCOLDATA(QStringLiteral("標準地番号1"), no1);
    rec.SetCOLDATA(QStringLiteral("標準地番号2"), no2);
    rec.SetCOLDATA(QStringLiteral("標準地番号3"), no3);
}

// A value of the column's kind that differs from column to column and from seed to seed: texts "文" + position
// + "-" + seed, numbers position + seed / 10 (whole for whole-number and zero-filled text columns).
inline QVariant ValueFor(const ClsTVovovFmt2024 &rec, int position, int seed) {
    const ColumnDef &c = rec.Column(position);
    if (c.ZeroFill)
        return QString::number(position + seed);
    if (c.isText())
        return QStringLiteral("文%1-%2").arg(position).arg(seed);
    if (c.FieldType == u"Long" || c.FieldType == u"Integer")
        return double((position + seed) % 90);
    return double((position + seed) % 90) + 0.5;
}

// The rows of a table matching the lot's key, as seen through a fresh open.
inline QVariant FieldOf(const QString &path, const QString &table, const LotKey &key, const QString &field) {
    return test::LotRowField(path, table, key, field);
}

inline long RowCount(const QString &path, const QString &table) {
    long n = -1;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + table, RecordsetType::Snapshot);
        n = long(rs.Value(0).toDouble());
    });
    return n;
}

// The import grid: the default layout, one row per record appended, the rows given ticked.
struct ImportGrid {
    GridModel grid;
    ClaSpread spread;
    explicit ImportGrid(const ClsTVovovFmt2024 &rec) {
        spread.StartObject(&grid);
        InitSpread(rec, spread, true);
    }
    ~ImportGrid() { spread.EndObject(); }
    void add(const ClsTVovovFmt2024 &rec, bool ticked = true) {
        ObjToSpread(rec, spread);
        grid.SetText(2, grid.MaxRows(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

} // namespace doza::importtest
