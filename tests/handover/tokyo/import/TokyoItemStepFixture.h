#pragma once
// An open work file with a Tokyo common grid of one appraisal row (千代田, ward 01, use 5, lot 3), the step's
// input over it, and reads of what the steps stored.
#include <QVariant>
#include <optional>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/import/TokyoItemImport.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/LotTestEnv.h"

namespace doza::tokyo_step_test {

class TokyoItemStepFixture : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        rec.InitClass(QString(), 3);
        spread.StartObject(&grid);
        rec.InitSpread(spread, true);
        spread.InsertRow(-3, 1);
        set(1, QStringLiteral("千代田"));
        set(2, QStringLiteral("01"));
        set(3, 5);
        set(4, 3);
        set(8, 4);
        key = TokyoLotKey(QStringLiteral("千代田"), 1, 5, 3);
        in.workPath = AddBackslash(LotWorkFolder());
    }
    void TearDown() override {
        spread.EndObject();
        test::LotTestEnv::TearDown();
    }
    // Format column n of the row.
    void set(int column, const QVariant &value, int row = 1) { spread.CellValue(column + 2, row, value); }
    QString work(const QString &file) const { return AddBackslash(LotWorkFolder()) + file; }

    // A row of a table by its index values, as a fresh open of the file sees it.
    static std::optional<QVariant> ValueAt(const QString &path, const QString &table, const QVariantList &keys,
                                           const QString &field) {
        std::optional<QVariant> out;
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), keys);
            if (!rs.NoMatch())
                out = rs.Value(field);
        });
        return out;
    }
    std::optional<QVariant> lotValue(const QString &file, const QString &table, const QString &field,
                                     const QVariantList &more = {}) const {
        return ValueAt(work(file), table, key.Values() + more, field);
    }
    static long Rows(const QString &path, const QString &table) {
        long n = -1;
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + table, RecordsetType::Snapshot);
            n = long(rs.Value(0).toDouble());
        });
        return n;
    }

    ClsTokyoFmt2027 rec;
    GridModel grid;
    ClaSpread spread;
    LotKey key;
    TokyoItemImport in{spread, QString(), 1};
};

} // namespace doza::tokyo_step_test
