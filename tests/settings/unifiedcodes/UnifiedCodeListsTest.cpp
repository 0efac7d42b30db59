#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/unifiedcodes/UnifiedCodeLists.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class UnifiedCodeListsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszUnifiedCodePath = path("CODE");
    }
    // The records of コード表 as "行番号:コード:内容:評価書:官報公示".
    static QStringList records(const QString &file) {
        QStringList out;
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        Recordset rs = db.OpenRecordset("SELECT * FROM コード表 ORDER BY 行番号", RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs.Value("行番号").toDouble())
                       .arg(rs.Value("コード").toDouble())
                       .arg(rs.Value("内容").toString(), rs.Value("評価書").toString(),
                            rs.Value("官報公示").toString());
        rs.Close();
        DB_Close(db);
        return out;
    }
    static void insert(const QString &file, double row, double code, const QString &text) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, '', NULL)",
                   {row, code, text});
        DB_Close(db);
    }
};

TEST_F(UnifiedCodeListsTest, FileNamesAndHiddenListsFollowTheTables) {
    struct Case {
        UnifiedCodeSet set;
        int row;
        const char *name;
    };
    const Case cases[] = {
        {UnifiedCodeSet::General, 1, "CODE_001.MDB"},
        {UnifiedCodeSet::General, 110, "CODE_110.MDB"},
        {UnifiedCodeSet::General, 111, ""},
        {UnifiedCodeSet::General, 0, ""},
        {UnifiedCodeSet::Factor, 1, "CODE_026_010101.MDB"},
        {UnifiedCodeSet::Factor, 30, "CODE_026_010107.MDB"},
        {UnifiedCodeSet::Factor, 31, "CODE_026_010206.MDB"},
        {UnifiedCodeSet::Factor, 32, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UnifiedCodeFileName(c.set, c.row), QString::fromUtf8(c.name)) << c.row;
    EXPECT_EQ(FactorCodeLists().size(), 31u);
    EXPECT_EQ(QString::fromUtf16(FactorCodeLists()[29].condition), "行政的条件(H30)");
    for (int no : {26, 42, 29, 99})
        EXPECT_TRUE(GeneralCodeListHidden(no)) << no;
    for (int no : {1, 27, 41, 98, 100, 110})
        EXPECT_FALSE(GeneralCodeListHidden(no)) << no;
    EXPECT_EQ(GeneralCodeListName(85), "ＯＡフロアー");
    EXPECT_EQ(UnifiedCodeBasePath(UnifiedCodeSet::General, 4), path("KIHON/CODE/CODE_004.MDB"));
}

TEST_F(UnifiedCodeListsTest, GapsReadEmptyAndAWriteFillsRowsOneToFiftyKeepingTheRest) {
    const QString file = UnifiedCodePath(UnifiedCodeSet::General, 3);
    kan_code_init(file);
    ASSERT_TRUE(QFile::exists(path("CODE/CODE_003.MDB")));
    insert(file, 1, 10, "住宅");
    insert(file, 2, 0, "ゼロ");
    insert(file, 5, 50, "商業");
    insert(file, 60, 600, "外");

    CodeGridRows rows;
    ASSERT_TRUE(ReadUnifiedCodeRows(file, false, rows));
    ASSERT_EQ(rows.size(), kUnifiedCodeRows);
    EXPECT_EQ(rows[0], QStringList({"10", "住宅", "", ""}));
    EXPECT_EQ(rows[1], QStringList({"", "ゼロ", "", ""})); // a code of 0 shows empty
    EXPECT_EQ(rows[2], QStringList({"", "", "", ""}));
    EXPECT_EQ(rows[4][0], "50");

    rows[2] = {"", "空コード", "評価", "官報"};
    WriteUnifiedCodeRows(file, rows);
    const QStringList after = records(file);
    ASSERT_EQ(after.size(), 51);
    EXPECT_EQ(after[1], "2:0:ゼロ::");
    EXPECT_EQ(after[2], "3:0:空コード:評価:官報"); // an empty code is written as 0
    EXPECT_EQ(after[3], "4:0:::");
    EXPECT_EQ(after[49], "50:0:::");
    EXPECT_EQ(after[50], "60:600:外::"); // a record from elsewhere stays
}

TEST_F(UnifiedCodeListsTest, AMissingFileIsReportedAndLeavesTheRows) {
    CodeGridRows rows{{"1", "x", "", ""}};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(ReadUnifiedCodeRows(path("KIHON/CODE/CODE_001.MDB"), true, rows));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(rows.size(), 1);
}

} // namespace
} // namespace doza
