#pragma once
// A work folder for the lot check chain: the message grid of the report check as sink, and rows put into
// the case masters (header rows and value rows) beside the per-lot files of LotFixture.
#include <QStringList>

#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "chain/LotRecalc.h"
#include "storage/RegisterDb.h"

namespace doza::test {

class CheckChainFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        grid.SetMaxCols(1);
        grid.SetMaxRows(0);
    }

    GridModel grid;
    CheckSink sink{CheckSink::Form::ReportCheck, &grid};

    QStringList messages() const {
        QStringList list;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            list << grid.GetText(1, r);
        return list;
    }

    // Runs SQL on the work folder's file, creating it first when missing.
    void exec(const QString &file, const Create &create, const QString &sql, const QVariantList &params = {}) {
        const QString p = LotFilePath(file);
        Database db;
        if (!FileExists(p))
            create(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(sql, params);
        DB_Close(db);
    }
    // A case header row (管理１, 管理２ and the given fields).
    void caseHead(const QString &file, const Create &create, const QString &table, const QString &k1, double k2,
                  const QVariantMap &fields = {}) {
        QStringList names{"管理１", "管理２"};
        QVariantList params{k1, k2};
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            names << it.key();
            params << it.value();
        }
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << "?";
        exec(file, create, "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
             params);
    }
    // Value rows of a case: {page, value number, value}.
    struct Value {
        double page, no, value;
    };
    void caseValues(const QString &file, const Create &create, const QString &table, const QString &k1, double k2,
                    std::initializer_list<Value> values) {
        for (const Value &v : values)
            exec(file, create, "INSERT INTO " + table + " (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                 {k1, k2, v.page, v.no, v.value});
    }
    // 値 of a value row, or an invalid variant without the row.
    QVariant caseValue(const QString &file, const QString &table, const QString &k1, double k2, double page,
                       double no) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT 値 FROM " + table +
                                            " WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?",
                                        RecordsetType::Snapshot, {k1, k2, page, no});
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
    QVariant caseField(const QString &file, const QString &table, const QString &k1, double k2, const QString &field) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT " + field + " FROM " + table + " WHERE 管理１ = ? AND 管理２ = ?",
                                        RecordsetType::Snapshot, {k1, k2});
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
};

} // namespace doza::test
