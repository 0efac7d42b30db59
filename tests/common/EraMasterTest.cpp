#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class EraMasterTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
    }
    // The era master as the folder rules make it (kind 1, 内容 of four characters), with the given eras.
    void makeMaster(const std::vector<std::pair<double, QString>> &eras) {
        const QString p = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 4, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        double row = 0;
        for (const auto &[code, name] : eras)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {++row, code, name});
        DB_Close(db);
    }
};

TEST_F(EraMasterTest, NamesGiveTheirCodes) {
    makeMaster({{1867, U("明治")}, {1988, U("平成")}, {2018, U("令和")}});
    struct Case {
        const char *name;
        long code;
    } cases[] = {
        {"平成", 1988}, {"令和", 2018}, {"明治", 1867}, {"昭和", 0}, // no such row
        {"", 0},                                                     // the empty name reads nothing
        {"平'成", 0},                                                // a quote is data, not SQL
        {"平成 ", 0},                                                // compared exactly
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mst001_CodeByName(U(c.name)), c.code) << c.name;
}

TEST_F(EraMasterTest, AMissingMasterGivesZero) {
    EXPECT_EQ(Mst001_CodeByName(U("平成")), 0);
    folders().gszCaseMasterPath = path("NOWHERE");
    EXPECT_EQ(Mst001_CodeByName(U("平成")), 0);
}

} // namespace
