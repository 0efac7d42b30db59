/*
 * Gives the case analysis tests a new database for each test and fills it one case at a time or
 * with a fixed pair. The expected totals of the calculation tests and of the screen tests both
 * rest on that pair, so changing one of its values means changing both.
 */
#pragma once
// A residential transaction case database with cases added by header fields and value-table items.
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "common/DbOpener.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "support/CaseValue.h"

namespace doza::test {

class CaseAnalysisFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        m_file = path("SI_T01.MDB");
        Database db;
        Create_TorihikiDB("SI_T01", m_file, db);
    }
    // The header row and its value rows are joined by the two key parts. A failed open returns
    // from this method alone, so the test goes on without the case.
    void addCase(const QString &kanri1, double kanri2, const QString &landType, int scale,
                 std::initializer_list<CaseValue> values) {
        Database db;
        ASSERT_TRUE(DB_Open(db, m_file));
        db.Execute("INSERT INTO 取引宅地１ (管理１, 管理２, 土地の種別, 規模区分) VALUES (?, ?, ?, ?)",
                   {kanri1, kanri2, landType, scale});
        for (const CaseValue &v : values)
            db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                       {kanri1, kanri2, v.page, v.no, v.value});
        DB_Close(db);
    }
    // Case A (residential, small scale) and case B (prospective land in forest, the other scale).
    void addTwoCases() {
        // 9999 and 7777 must be ignored here: the estimated price is page 4 value 7, and the area
        // is value 8 less value 10, 150 - 50 = 100.
        addCase("A", 1, "宅地", 1,
                {{4, 7, 100},
                 {4, 0, 200},
                 {4, 1, 300},
                 {5, 6, 9999},
                 {1, 42, 50},
                 {1, 15, 0},
                 {1, 11, 1000},
                 {1, 17, 1000},
                 {2, 0, 4.1},
                 {1, 8, 150},
                 {1, 9, 7777},
                 {1, 10, 50},
                 {3, 3, 10},
                 {3, 4, 20}});
        // The opposite choices: 301 from page 5 counts and 8888 does not, and the area uses value
        // 9, 80 - 80 = 0. The land type ends in blanks, which must not keep it from being
        // recognised.
        addCase("B", 2, "宅地見込地（森林）  ", 2,
                {{5, 6, 301},
                 {5, 0, 400},
                 {5, 1, 500},
                 {4, 7, 8888},
                 {1, 42, 0},
                 {1, 11, 2000},
                 {1, 17, 3000},
                 {2, 0, 4.2},
                 {1, 8, 5},
                 {1, 9, 80},
                 {1, 10, 80},
                 {3, 3, 11}});
    }

    QString m_file;
};

} // namespace doza::test
