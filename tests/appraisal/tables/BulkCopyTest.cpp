#include <gtest/gtest.h>

#include "appraisal/tables/BulkCopy.h"
#include "appraisal/tables/TableExchangeFixture.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

class BulkCopyTest : public test::TableExchangeFixture {
protected:
    QString work() const { return folder(U("0001")); }
    // A list grid: one row per key (columns 2 on), all marked.
    static void fill(GridModel &list, const std::vector<QStringList> &rows) {
        list.SetMaxCols(6);
        list.SetMaxRows(static_cast<int>(rows.size()));
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            list.SetText(1, r, U("1"));
            for (int c = 0; c < rows[r - 1].size(); ++c)
                list.SetText(c + 2, r, rows[r - 1][c]);
        }
    }
    static QStringList marks(const GridModel &list) {
        QStringList m;
        for (int r = 1; r <= list.MaxRows(); ++r)
            m << list.GetText(1, r);
        return m;
    }
};

// Marked tables copied under a new use district and number, with their heading and difference rows; the old
// tables stay, the marks are cleared, the status ends with the closing text.
TEST_F(BulkCopyTest, CopiesMarkedTablesUnderTheChangedKey) {
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 3, 2);
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("環境条件"), 3, U("日照"), 2, 2);
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("画地条件"), 6, U("形状"), 1, 1);
    GridModel list;
    fill(list, {{U("住宅"), U("2027標準"), U("街路条件"), U("道路幅員"), U("1")},
                {U("住宅"), U("2027標準"), U("画地条件"), U("形状"), U("1")},
                {U("住宅"), U("2027標準"), U("環境条件"), U("日照"), U("1")}});
    list.SetText(1, 2, U("0"));
    QStringList statuses;
    BulkCopyProgress progress;
    progress.status = [&](const QString &s) { statuses << s; };

    EXPECT_EQ(BulkCopyRun(0, list, {U("商業"), 5, QString()}, progress), 2);
    const QString file = hjn(work());
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 主テーブル")).toInt(), 5);
    EXPECT_EQ(
        scalar(file, U("SELECT 用途区域番号 FROM 主テーブル WHERE 用途区域 = '商業' AND 項目名 = '日照'")).toInt(), 5);
    EXPECT_EQ(scalar(file, U("SELECT 端数処理 FROM 主テーブル WHERE 用途区域 = '商業' AND 項目名 = '日照'")).toInt(),
              3);
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 見出しテーブル WHERE 用途区域 = '商業'")).toInt(), 5);
    EXPECT_EQ(scalar(file, U("SELECT 格差率 FROM 格差テーブル WHERE 用途区域 = '商業' AND 項目名 = '道路幅員' "
                             "AND 行番号 = 3 AND 列番号 = 4"))
                  .toInt(),
              304);
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 格差テーブル WHERE 用途区域 = '商業'")).toInt(), 10);
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 主テーブル WHERE 用途区域 = '商業' AND 項目名 = '形状'")).toInt(),
              0);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(marks(list), (QStringList{U("0"), U("0"), U("0")}));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), U("「住宅－2027標準－道路幅員」を「商業－－道路幅員」へｺﾋﾟｰ中．．．"));
    EXPECT_EQ(statuses.last(), U("ｺﾋﾟｰ終了しました！"));
}

// Only the number given: the key stays, the question is asked, はい changes the stored number and keeps the
// rows the copy does not reach.
TEST_F(BulkCopyTest, SameKeyIsAskedAboutAndKeepsItsExtraRows) {
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 3, 2);
    exec(hjn(work()), U("UPDATE 主テーブル SET 見出最大行数 = 2, 格差最大列数 = 3"));
    GridModel list;
    fill(list, {{U("住宅"), U("2027標準"), U("街路条件"), U("道路幅員"), U("1")}});
    QString caption;
    const OverwriteQuestion recording = SetOverwriteQuestion([&] {
        caption = appContext().gszMsg1Caption;
        questions << appContext().gszMsg1Text;
        return 0;
    });
    EXPECT_EQ(BulkCopyRun(0, list, {QString(), 9, QString()}), 1);
    SetOverwriteQuestion(recording);
    EXPECT_EQ(questions, QStringList{U("「住宅－2027標準－道路幅員」は既に存在します。上書きしますか？")});
    EXPECT_EQ(caption, U("上書き確認"));
    EXPECT_TRUE(appContext().gszMsg1Caption.isEmpty());
    const QString file = hjn(work());
    EXPECT_EQ(scalar(file, U("SELECT 用途区域番号 FROM 主テーブル")).toInt(), 9);
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 見出しテーブル")).toInt(), 3);
    EXPECT_EQ(scalar(file, U("SELECT Count(*) FROM 格差テーブル")).toInt(), 6);
}

// The answers of the overwrite question over four existing targets: 中止 on the third stops with it and the
// later rows still marked; すべて上書き asks once.
TEST_F(BulkCopyTest, OverwriteAnswersDecideTheRestOfTheRun) {
    struct Case {
        QList<int> answers;
        int copied;
        const char *marks;
    };
    const Case cases[] = {{{0, 0, 3}, 2, "0011"}, {{2}, 4, "0000"}, {{1, 1, 1, 1}, 0, "0000"}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        workFile().gszWorkPath = folder(QStringLiteral("c%1").arg(n++));
        QDir().mkpath(workFile().gszWorkPath);
        GridModel list;
        std::vector<QStringList> rows;
        for (const char *name : {"S1", "S2", "S3", "S4"}) {
            makeSet(workFile().gszWorkPath, 3, U("住宅"), U(name), 1, {U("old")});
            makeSet(workFile().gszWorkPath, 3, U("商業"), U(name), 2, {U("kept")});
            rows.push_back({U("住宅"), U(name), U("1")});
        }
        fill(list, rows);
        answers = c.answers;
        questions.clear();
        EXPECT_EQ(BulkCopyRun(3, list, {U("商業"), 0, QString()}), c.copied);
        EXPECT_EQ(questions.size(), c.answers.size());
        EXPECT_EQ(marks(list).join(QString()), U(c.marks));
        EXPECT_EQ(setItem(workFile().gszWorkPath, 3, U("商業"), U("S1"), 1).toString(),
                  c.copied > 0 ? U("old") : U("kept"));
        EXPECT_EQ(setItem(workFile().gszWorkPath, 3, U("商業"), U("S4"), 1).toString(),
                  c.copied == 4 ? U("old") : U("kept"));
    }
}

// Item sets: rows 0 to the count of row 0 are copied; 様式種類 comes from the list for SI_YOU_1.MDB only.
TEST_F(BulkCopyTest, ItemSetsCopyRowsUpToTheirCount) {
    makeSet(work(), 1, U("住宅"), U("A"), 1, {U("r1"), U("r2"), U("r3"), U("r4")}, 3, U("旧"));
    makeSet(work(), 2, U("住宅"), U("A"), 1, {U("r1")});
    GridModel list1;
    fill(list1, {{U("住宅"), U("A"), U("1"), U("様式2")}});
    EXPECT_EQ(BulkCopyRun(1, list1, {QString(), 0, U("B")}), 1);
    EXPECT_EQ(setItem(work(), 1, U("住宅"), U("B"), 0).toString(), U("3"));
    EXPECT_EQ(setItem(work(), 1, U("住宅"), U("B"), 3).toString(), U("r3"));
    EXPECT_EQ(setItem(work(), 1, U("住宅"), U("B"), 4).toString(), U("<none>"));
    EXPECT_EQ(scalar(you(work(), 1), U("SELECT 様式種類 FROM 主テーブル WHERE 書式名 = 'B'")).toString(), U("様式2"));
    EXPECT_EQ(scalar(you(work(), 1), U("SELECT 様式種類 FROM 主テーブル WHERE 書式名 = 'A'")).toString(), U("旧"));

    GridModel list2;
    fill(list2, {{U("住宅"), U("A"), U("1"), U("様式2")}});
    EXPECT_EQ(BulkCopyRun(2, list2, {QString(), 7, U("B")}), 1);
    EXPECT_EQ(setItem(work(), 2, U("住宅"), U("B"), 1).toString(), U("r1"));
    EXPECT_EQ(scalar(you(work(), 2), U("SELECT 用途区域番号 FROM 主テーブル WHERE 書式名 = 'B'")).toInt(), 7);
}

// Rows whose database is missing or whose key is gone are passed over quietly, marks cleared.
// A copy the database refuses is told, rolled back and not done: its row keeps its mark, the others go on.
TEST_F(BulkCopyTest, ACopyTheDatabaseRefusesKeepsItsMark) {
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 3, 2);
    makeTable(work(), U("住宅"), 1, U("2027標準"), U("環境条件"), 3, U("日照"), 2, 2);
    {
        Database db = Database::OpenDatabase(hjn(work()));
        // A heading row of another table takes the copy's place under a unique index: 日照's copy is refused.
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号) "
                     "VALUES ('商業', '別', '環境条件', '日照', 1)"));
        db.Execute(U("CREATE UNIQUE INDEX one_heading ON 見出しテーブル (用途区域, 項目名, 行番号)"));
        db.Close();
    }
    GridModel list;
    fill(list, {{U("住宅"), U("2027標準"), U("環境条件"), U("日照"), U("1")},
                {U("住宅"), U("2027標準"), U("街路条件"), U("道路幅員"), U("1")}});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ｴﾗｰ番号："));
    EXPECT_EQ(BulkCopyRun(0, list, {U("商業"), 5, QString()}), 1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(marks(list), (QStringList{U("1"), U("0")}));
    EXPECT_EQ(scalar(hjn(work()), U("SELECT Count(*) FROM 主テーブル WHERE 用途区域 = '商業'")).toInt(), 1);
}

TEST_F(BulkCopyTest, MissingDatabaseOrKeyPassesRowsOver) {
    GridModel list;
    fill(list, {{U("住宅"), U("A"), U("1")}, {U("住宅"), U("B"), U("1")}});
    EXPECT_EQ(BulkCopyRun(4, list, {U("商業"), 0, QString()}), 0);
    EXPECT_EQ(marks(list), (QStringList{U("0"), U("0")}));
    makeSet(work(), 4, U("住宅"), U("A"), 1, {U("x")});
    fill(list, {{U("住宅"), U("Z"), U("1")}, {U("住宅"), U("A"), U("1")}});
    EXPECT_EQ(BulkCopyRun(4, list, {U("商業"), 0, QString()}), 1);
    EXPECT_EQ(setItem(work(), 4, U("商業"), U("A"), 1).toString(), U("x"));
    EXPECT_EQ(marks(list), (QStringList{U("0"), U("0")}));
}

} // namespace
} // namespace doza
