/*
 * Gives each income test a freshly reset approach context and writes its case cards into the work
 * folder. A card is one head row plus one row per entry of a value map, tied together by 管理1 and
 * 管理2, and tests fetch it by that key. linkDirectCase edits head rows of an existing file, so an
 * addCase with kind SI_S01 has to come first.
 */
#pragma once
// A work folder with the income screen's state, and the direct-method and indirect-method case files.
#include <map>
#include <utility>

#include "approach/ApproachScreen.h"
#include "lots/LotFixture.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {

class IncomeFixture : public LotFixture {
protected:
    using Values = std::map<std::pair<int, int>, double>; // (頁番号, 値番号) → 値

    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
    }
    void TearDown() override {
        ResetApproachContext();
        LotFixture::TearDown();
    }

    ApproachScreen screen{QStringLiteral("SI_06")};

    // Adds the case card to the work folder's "SI_S01.MDB" (kind "SI_S01") or "SI_S02.MDB".
    void addCase(const QString &kind, const QString &kanri1, double kanri2, const Values &values,
                 const QString &printLocation = QString()) {
        const bool direct = kind == QLatin1String("SI_S01");
        const QString p = LotFilePath(kind + ".MDB");
        Database db;
        // The file is made once, so later calls add further cards to it.
        if (!FileExists(p))
            Create_ShuekiDB(kind, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset head = db.OpenRecordset(direct ? "直接法１" : "間接法１", RecordsetType::Table);
        head.AddNew();
        head.SetValue("管理1", kanri1);
        head.SetValue("管理2", kanri2);
        if (!direct)
            head.SetValue("印刷所在", printLocation);
        head.Update();
        Recordset rows = db.OpenRecordset(direct ? "直接法２" : "間接法２", RecordsetType::Table);
        // An entry {{6, 0}, 1000000} becomes the row 頁番号 6, 値番号 0, 値 1000000.
        for (const auto &[at, v] : values) {
            rows.AddNew();
            rows.SetValue("管理1", kanri1);
            rows.SetValue("管理2", kanri2);
            rows.SetValue("頁番号", at.first);
            rows.SetValue("値番号", at.second);
            rows.SetValue("値", v);
            rows.Update();
        }
        DB_Close(db);
    }
    // The direct case's linked lot (宅地番号).
    void linkDirectCase(const QString &kanri1, const QString &lotNo) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
        Recordset rs = db.OpenRecordset("直接法１", RecordsetType::Table);
        // Only 管理1 is compared, so cards that share it and differ in 管理2 are all linked.
        for (; !rs.IsEOF(); rs.MoveNext())
            if (rs.Value("管理1").toString() == kanri1) {
                rs.Edit();
                rs.SetValue("宅地番号", lotNo);
                rs.Update();
            }
        rs.Close();
        DB_Close(db);
    }
};

} // namespace doza::test
