/*
 * Builds on LotFixture to give cost tests a lot "A" 1 and helpers that write and read its records.
 * Development cases go into SI_Z01.MDB, cost fields into SI_07.MDB, and summary figures are read
 * back from SI_00.MDB. The approach context is shared state, so it is reset before and after each
 * test.
 */
#pragma once
// A work folder with the cost record, the development cases and the cost screen's headless state.
#include <QVariantMap>
#include <initializer_list>
#include <utility>

#include "approach/ApproachScreen.h"
#include "lots/LotFixture.h"
#include "storage/CostApproachDb.h"
#include "storage/DevelopmentCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class CostFixture : public LotFixture {
protected:
    const LotKey key = lot("A", 1);

    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
    }
    void TearDown() override {
        ResetApproachContext();
        LotFixture::TearDown();
    }

    static QString casePath() { return LotFilePath("SI_Z01.MDB"); }

    // A development case with page-5 values (value number, 値); the file is made when missing.
    void addCase(const QString &kanri1, double kanri2, std::initializer_list<std::pair<int, double>> values) {
        // The head row in 造成１ and the value rows in 造成２ are tied only by the same 管理１ and 管理２. A
        // failed ASSERT leaves this helper but not the test that called it.
        Database db;
        if (!FileExists(casePath()))
            Create_ZouseiDB("SI_Z01", 0, casePath(), db);
        ASSERT_TRUE(DB_Open(db, casePath()));
        Recordset h = db.OpenRecordset("造成１", RecordsetType::Table);
        h.AddNew();
        h.SetValue("管理１", kanri1);
        h.SetValue("管理２", kanri2);
        h.Update();
        h.Close();
        Recordset v = db.OpenRecordset("造成２", RecordsetType::Table);
        for (const auto &[no, value] : values) {
            v.AddNew();
            v.SetValue("管理１", kanri1);
            v.SetValue("管理２", kanri2);
            v.SetValue("頁番号", 5);
            v.SetValue("値番号", no);
            v.SetValue("値", value);
            v.Update();
        }
        v.Close();
        DB_Close(db);
    }
    // Removes the head row only; the 造成２ values of the case stay in the file. The index must be
    // set before Seek, and Delete acts on the row Seek found.
    void deleteCase(const QString &kanri1, double kanri2) {
        Database db;
        ASSERT_TRUE(DB_Open(db, casePath()));
        Recordset h = db.OpenRecordset("造成１", RecordsetType::Table);
        h.SetIndex("IDX1");
        h.Seek("=", kanri1, kanri2);
        ASSERT_FALSE(h.NoMatch());
        h.Delete();
        h.Close();
        DB_Close(db);
    }
    void putCost(const LotKey &k, const QVariantMap &values) { put("SI_07.MDB", CreateDb_SI_07, k, values); }
    QVariant cost(const LotKey &k, const char *field) { return get("SI_07.MDB", k, U(field)); }
    double summary(const LotKey &k, const char *field) { return get("SI_00.MDB", k, U(field)).toDouble(); }
};

} // namespace doza::test
