/*
 * Exercises saving, loading, clearing and looking up comparison tables against real database files
 * in a scratch directory, then checks the rounding function on its own. A test fills a grid, saves
 * it through the fixture and reads the outcome back with SQL or by loading it into a second table.
 * Two keys steer the flow: the current key in pickList() says where a save goes, while the key
 * typed into the table's inputs says what an interactive load fetches. Batch mode uses the current
 * key for loading too, and takes the file from gszMdbPath. These globals outlive a single call, so
 * the order of assignments, saves and loads inside a test matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <deque>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace comparison_table_store_test {

// The land condition is fixed at 画地条件; a test needing another one changes the field afterwards.
// The defaults let a test name just the parts it is about.
HijunTableKey Key(const char *item, const char *district = "普通住宅地区", const char *name = "2027標準",
                  double districtNo = 2, double conditionNo = 5) {
    return {U(district), U(name), U("画地条件"), U(item), districtNo, conditionNo};
}

// Titles and differences of the headings, and the matrix in the difference form.
void Fill(HijunTable &t, const std::vector<std::pair<QString, double>> &headings, bool matrix = true) {
    // Grid calls take the column first, then the row. Heading r owns row r and matrix column r +
    // 2, whose title sits in row 0. A matrix cell is the column's difference minus the row's: with
    // 5.5 in row 2 and -3 for heading 3, column 5 of row 2 gets -8.5.
    GridModel &g = t.SS1();
    for (int r = 1; r <= int(headings.size()); ++r) {
        g.SetText(1, r, headings[r - 1].first);
        g.SetText(2, r, QString::number(headings[r - 1].second));
        g.SetText(r + 2, 0, headings[r - 1].first);
        if (matrix)
            for (int s = 1; s <= int(headings.size()); ++s)
                g.SetText(s + 2, r, QString::number(headings[s - 1].second - headings[r - 1].second));
    }
}

// Gives each test reset globals, an empty work directory and scripted answers to the overwrite
// question. A question with no answer queued fails the test.
class ComparisonTableStoreTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetHjnStore();
        ResetAppContext();
        // Just the directory is made here, not the database file: some tests rely on the file
        // being absent until the first successful save.
        workFile().gszWorkPath = path(U("work"));
        QDir().mkpath(workFile().gszWorkPath);
        m_beep = SetBeepHandler([] {});
        m_question = SetOverwriteQuestion([this] {
            questions << appContext().gszMsg1Text;
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected overwrite question";
                // 3 is the 中止 answer, so an unplanned question also stops further overwriting
                // instead of altering the tables under test.
                return 3;
            }
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override {
        // The question handler captures this fixture, so the earlier handlers must be back in
        // place before the object is destroyed.
        SetOverwriteQuestion(m_question);
        SetBeepHandler(m_beep);
        ResetHjnStore();
        TestEnv::TearDown();
    }
    QString file() const { return workFile().gszWorkPath + U("/SI_HJN.MDB"); }

    // Saves the record interactively under the key.
    void save(HijunTable &t, const HijunTableKey &key) {
        // The key goes into the current key and not into the table's inputs, because that is the
        // one a save files the table under.
        pickList().hjnKey = key;
        SaveDb_HJN(t);
    }
    void saveBatch(HijunTable &t, const HijunTableKey &key, const QString &target) {
        // Batch mode is on just for this one save, so the same test can go on with interactive
        // calls. The target path stays set afterwards.
        workFile().gvBatchMode = 1;
        pickList().hjnKey = key;
        pickList().gszMdbPath = target;
        SaveDb_HJN(t);
        workFile().gvBatchMode = 0;
    }
    // Returns the first column of the first row as a number, always from the work file. Tests that
    // save to another path open that database themselves.
    double scalar(const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(file());
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        return rs.Value(0).toDouble();
    }
    double count(const char *table, const char *item) {
        // Table and field names cannot be bound as SQL parameters, so they are joined into the
        // text, while the item name is bound. The count spans districts, table names and
        // conditions, so a test should not reuse an item under several keys if it wants one
        // table's rows.
        return scalar(U("SELECT Count(*) FROM ") + U(table) + U(" WHERE 項目名 = ?"), {U(item)});
    }
    double mainField(const char *item, const char *field) {
        return scalar(U("SELECT ") + U(field) + U(" FROM 主テーブル WHERE 項目名 = ?"), {U(item)});
    }

    // Answers are used up from the front, one per question; questions keeps the texts in the order
    // they were asked.
    std::deque<int> answers;
    QStringList questions;

private:
    BeepHandler m_beep;
    OverwriteQuestion m_question;
};

TEST_F(ComparisonTableStoreTest, SaveWritesTheTableAndLoadBringsItBack) {
    HijunTable t;
    t.SelectOption(HijunTable::Option2, 2);
    t.SelectOption(HijunTable::Option3, 3);
    t.SelectOption(HijunTable::Option4, 4);
    Fill(t, {{U("10"), 0}, {U("20"), 5.5}, {U("30"), -3}});
    save(t, Key("形状"));

    ASSERT_TRUE(QFileInfo::exists(file()));
    EXPECT_EQ(mainField("形状", "見出最大行数"), 3);
    EXPECT_EQ(mainField("形状", "格差最大行数"), 3);
    // Columns 1 and 2 hold title and difference, so three headings put the last matrix column at 3
    // + 2 = 5. The cell count below is 3 × 3 = 9.
    EXPECT_EQ(mainField("形状", "格差最大列数"), 5);
    EXPECT_EQ(mainField("形状", "カテゴリー"), 2);
    EXPECT_EQ(mainField("形状", "表示桁数"), 3);
    EXPECT_EQ(mainField("形状", "端数処理"), 4);
    EXPECT_EQ(mainField("形状", "条件番号"), 5);
    EXPECT_EQ(count("見出しテーブル", "形状"), 3);
    EXPECT_EQ(count("格差テーブル", "形状"), 9);
    // Reference 2 (row) against subject 3 (column 5), with their titles.
    Database db = Database::OpenDatabase(file());
    Recordset cell =
        db.OpenRecordset(U("SELECT * FROM 格差テーブル WHERE 行番号 = 2 AND 列番号 = 5"), RecordsetType::Snapshot);
    EXPECT_EQ(cell.Value(U("行タイトル")).toString(), U("20"));
    EXPECT_EQ(cell.Value(U("列タイトル")).toString(), U("30"));
    EXPECT_DOUBLE_EQ(cell.Value(U("格差率")).toDouble(), -8.5);
    db.Close();

    HijunTable back;
    pickList().hjnKey = HijunTableKey{}; // a fresh editor: nothing shown to save first
    // The numbers are passed as 0 on purpose: the table is found by its names, and the stored 2
    // and 5 must replace them.
    back.SetInputKey(Key("形状", "普通住宅地区", "2027標準", 0, 0));
    LoadDb_HJN(back);
    EXPECT_EQ(back.Option(HijunTable::Option2), 2);
    EXPECT_EQ(back.Option(HijunTable::Option3), 3);
    EXPECT_EQ(back.Option(HijunTable::Option4), 4);
    EXPECT_EQ(back.ImNumber1[0], 2); // the stored numbers, into the inputs and the current key
    EXPECT_EQ(pickList().hjnKey.gdHjnYoutoNo, 5);
    // Column 6 lies one past the matrix and shows that nothing spills over. Text that is not a
    // number converts to 0 on both sides, so captions are compared as text below.
    for (int r = 0; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(back.SS1().GetText(c, r).toDouble(), t.SS1().GetText(c, r).toDouble()) << c << "," << r;
    EXPECT_EQ(back.SS1().GetText(4, 0), U("20"));
    EXPECT_EQ(back.SS1().GetText(2, 0), U("格差"));
}

TEST_F(ComparisonTableStoreTest, TheFileHoldsExactlyTheRowsAndColumnsOfTheLastSave) {
    HijunTable t;
    Fill(t, {{U("整形"), 0}, {U("やや不整形"), -5}, {U("不整形"), -10}});
    save(t, Key("形状"));
    // One heading fewer: its row and its matrix column go.
    t.SS1().ClearText(GridBlock(1, 3, HijunTable::kCols, 3));
    // Row 0 is included so that the column title goes with the cells. Were heading 3 to leave
    // anything behind in the file, the counts would stay at 3 and 9 instead of 2 and 4.
    t.SS1().ClearText(GridBlock(5, 0, 5, HijunTable::kRows));
    save(t, Key("形状"));
    EXPECT_EQ(count("見出しテーブル", "形状"), 2);
    EXPECT_EQ(count("格差テーブル", "形状"), 4);
    EXPECT_EQ(mainField("形状", "格差最大列数"), 4);
    EXPECT_EQ(scalar(U("SELECT Max(列番号) FROM 格差テーブル")), 4);

    struct Case {
        const char *item;
        bool differences;
        bool matrix;
        double lastColumn;
        double cells;
    };
    // The last column depends on what is filled: 1 with titles alone, 2 once there are
    // differences. Fill still writes matrix titles into row 0 here, so these cases also show that
    // a title without cells does not widen the table.
    const Case cases[] = {{"高低差", false, false, 1, 0}, {"接面関係", true, false, 2, 0}};
    for (const Case &c : cases) {
        HijunTable only;
        Fill(only, {{U("a"), 1}, {U("b"), 2}}, c.matrix);
        if (!c.differences)
            only.SS1().ClearText(GridBlock(2, 1, 2, 2));
        save(only, Key(c.item));
        EXPECT_EQ(mainField(c.item, "格差最大列数"), c.lastColumn) << c.item;
        EXPECT_EQ(count("格差テーブル", c.item), c.cells) << c.item;
        EXPECT_EQ(count("見出しテーブル", c.item), 2) << c.item;
    }
}

TEST_F(ComparisonTableStoreTest, AnEmptyRowInsideTheTableIsSavedWithAnEmptyTitle) {
    HijunTable t;
    t.SS1().SetText(1, 1, U("a"));
    // Row 2 is skipped, so the row count must come from the last used row and not from the number
    // of filled ones.
    t.SS1().SetText(1, 3, U("c"));
    t.SS1().SetText(2, 3, U("4"));
    save(t, Key("形状"));
    Database db = Database::OpenDatabase(file());
    Recordset rs = db.OpenRecordset(U("SELECT * FROM 見出しテーブル WHERE 行番号 = 2"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    // QString() compares equal to an empty string, and a null value converts to 0, so these two
    // checks do not tell null from empty or zero.
    EXPECT_EQ(rs.Value(U("行タイトル")).toString(), QString());
    EXPECT_EQ(rs.Value(U("格差")).toDouble(), 0);
}

TEST_F(ComparisonTableStoreTest, KeysDifferingOnlyInTheirNumbersAreOneTable) {
    HijunTable t;
    Fill(t, {{U("a"), 0}});
    save(t, Key("形状", "普通住宅地区", "2027標準", 2, 5));
    // The second save must replace the first record and bring its own numbers along: one row
    // remains, with 7 and 9 in place of 2 and 5.
    save(t, Key("形状", "普通住宅地区", "2027標準", 7, 9));
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 主テーブル")), 1);
    EXPECT_EQ(mainField("形状", "用途区域番号"), 7);
    EXPECT_EQ(mainField("形状", "条件番号"), 9);
}

TEST_F(ComparisonTableStoreTest, AFullTableIsSavedWhole) {
    HijunTable t;
    std::vector<std::pair<QString, double>> headings;
    // Steps of 0.5 are exact in binary. One hundred headings give 100 × 100 = 10000 cells and a
    // last column of 102.
    for (int k = 1; k <= 100; ++k)
        headings.push_back({QString::number(k * 10), k * 0.5});
    Fill(t, headings);
    save(t, Key("道路幅員"));
    EXPECT_EQ(count("見出しテーブル", "道路幅員"), 100);
    EXPECT_EQ(count("格差テーブル", "道路幅員"), 10000);
    EXPECT_EQ(mainField("道路幅員", "格差最大列数"), 102);
}

TEST_F(ComparisonTableStoreTest, AFailedSaveLeavesThePreviousTable) {
    HijunTable t;
    Fill(t, {{U("a"), 0}, {U("b"), 1}});
    save(t, Key("形状"));
    // The 101-character title in row 3 makes the save fail. Had part of it been kept, 見出最大行数 would
    // read 3; the checks expect the earlier two headings and four cells untouched.
    t.SS1().SetText(1, 3, QString(101, QChar(u'長')));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    save(t, Key("形状"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(count("見出しテーブル", "形状"), 2);
    EXPECT_EQ(count("格差テーブル", "形状"), 4);
    EXPECT_EQ(mainField("形状", "見出最大行数"), 2);
}

TEST_F(ComparisonTableStoreTest, InteractiveLoadOfAMissingTable) {
    HijunTable shown;
    shown.SelectOption(HijunTable::Option3, 2);
    Fill(shown, {{U("a"), 0}, {U("b"), 1}});
    save(shown, Key("形状"));
    // Keeps the load from first saving the shown table, so this test sees only the handling of the
    // missing one.
    hjnStore().giHjnNoAutoSave = 1;

    // Yes has to come first: it keeps the shown rows under the new key, whereas No empties the
    // grid and sets the options back to 1. The second round asks again because the first wrote
    // nothing.
    for (const int answer : {vbYes, vbNo}) {
        shown.SetInputKey(Key("高低差", "普通住宅地区", "2027標準", 3, 4));
        MsgBoxResponder boxes;
        boxes.answer(answer,
                     U("'普通住宅地区 2027標準 画地条件 高低差' の比準表は存在しません！　この比準表を編集しますか？"));
        LoadDb_HJN(shown);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, U("高低差"));
        EXPECT_EQ(pickList().hjnKey.gdHjnYoutoKuikiNo, 3);
        EXPECT_EQ(pickList().hjnKey.gdHjnYoutoNo, 4);
        if (answer == vbYes) {
            EXPECT_EQ(shown.SS1().GetText(1, 2), U("b"));
            EXPECT_EQ(shown.SS1().GetText(4, 0), U("b"));
            EXPECT_EQ(shown.Option(HijunTable::Option3), 2);
        } else {
            EXPECT_EQ(shown.SS1().DataRowCnt(), 0);
            EXPECT_EQ(shown.SS1().GetText(4, 0), QString());
            EXPECT_EQ(shown.SS1().GetText(2, 0), U("格差"));
            for (auto g : {HijunTable::Option2, HijunTable::Option3, HijunTable::Option4})
                EXPECT_EQ(shown.Option(g), 1);
        }
        EXPECT_EQ(count("主テーブル", "高低差"), 0); // nothing written until the next save
    }
}

TEST_F(ComparisonTableStoreTest, InteractiveLoadSavesTheShownTableFirstUnlessAnotherWindowDrivesIt) {
    HijunTable other;
    Fill(other, {{U("x"), 0}});
    save(other, Key("高低差"));

    // The round without saving must run first. Both rounds share one file, so headings of 形状 saved
    // earlier would still be counted where 0 is expected.
    for (const int noAutoSave : {1, 0}) {
        HijunTable shown;
        shown.SetInputKey(Key("形状"));
        Fill(shown, {{U("a"), 0}, {U("b"), 1}});
        pickList().hjnKey = Key("形状"); // the key it was loaded with
        hjnStore().giHjnNoAutoSave = noAutoSave;
        // The inputs now name a different table than the current key. The automatic save has to
        // use the current key, or the rows a and b would overwrite 高低差, and the load would not
        // bring back x.
        shown.SetInputKey(Key("高低差"));
        LoadDb_HJN(shown);
        EXPECT_EQ(count("見出しテーブル", "形状"), noAutoSave == 1 ? 0 : 2);
        EXPECT_EQ(shown.SS1().GetText(1, 1), U("x"));
        EXPECT_EQ(shown.SS1().DataRowCnt(), 1);
    }
}

TEST_F(ComparisonTableStoreTest, IncompleteKeysAreNeitherLoadedNorSaved) {
    HijunTable t;
    Fill(t, {{U("a"), 0}});
    // An item name of one blank counts as missing, and the save stops before the database file is
    // even created.
    save(t, Key(" "));
    EXPECT_FALSE(QFileInfo::exists(file()));
    save(t, Key("形状"));
    t.SetInputKey(Key("形状", ""));
    LoadDb_HJN(t); // saves the shown table, then stops at the new key
    EXPECT_EQ(pickList().hjnKey.gszHjnYoutoKuiki, QString());
    EXPECT_EQ(t.SS1().GetText(1, 1), U("a"));
}

TEST_F(ComparisonTableStoreTest, BatchSavesAskBeforeOverwriting) {
    const QString target = path(U("target/SI_HJN.MDB"));
    QDir().mkpath(path(U("target")));
    HijunTable t;
    Fill(t, {{U("a"), 0}});
    // The last answer is kept in giMsg1Answer from one save to the next, so setting it to 0 marks
    // the start of a new batch run.
    appContext().giMsg1Answer = 0;
    for (const char *item : {"形状", "高低差", "接面関係", "間口"})
        saveBatch(t, Key(item), target); // new tables: no question
    EXPECT_TRUE(questions.isEmpty());

    Fill(t, {{U("a"), 0}, {U("b"), 1}});
    // 1 leaves the existing table alone, 2 overwrites it and the later ones without asking. The
    // first two tables thus keep one row, 接面関係 gets two, and 間口 gets two with no fourth question.
    answers = {1, 1, 2};
    saveBatch(t, Key("形状"), target);
    saveBatch(t, Key("高低差"), target);
    saveBatch(t, Key("接面関係"), target);
    saveBatch(t, Key("間口"), target); // すべて上書き holds
    EXPECT_EQ(questions, QStringList({U("画地条件－形状は既に存在しています。上書きしても良いですか？"),
                                      U("画地条件－高低差は既に存在しています。上書きしても良いですか？"),
                                      U("画地条件－接面関係は既に存在しています。上書きしても良いですか？")}));
    Database db = Database::OpenDatabase(target);
    // Captures db by reference, so after db is assigned again further down the same lambda reads
    // the reopened file.
    auto rows = [&](const char *item) {
        Recordset rs = db.OpenRecordset(U("SELECT 見出最大行数 FROM 主テーブル WHERE 項目名 = ?"),
                                        RecordsetType::Snapshot, {U(item)});
        return rs.Value(0).toInt();
    };
    EXPECT_EQ(rows("形状"), 1);
    EXPECT_EQ(rows("高低差"), 1);
    EXPECT_EQ(rows("接面関係"), 2);
    EXPECT_EQ(rows("間口"), 2);
    db.Close();

    // 中止: later existing tables are skipped without asking, new ones still added.
    questions.clear();
    appContext().giMsg1Answer = 0;
    // One answer serves three saves: 形状 asks and is stopped, 高低差 is skipped silently, and 奥行 is
    // new and therefore still written with its three rows.
    answers = {3};
    HijunTable three;
    Fill(three, {{U("a"), 0}, {U("b"), 1}, {U("c"), 2}});
    saveBatch(three, Key("形状"), target);
    saveBatch(three, Key("高低差"), target);
    saveBatch(three, Key("奥行"), target);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(appContext().giMsg1Answer, 3);
    db = Database::OpenDatabase(target);
    EXPECT_EQ(rows("形状"), 1);
    EXPECT_EQ(rows("高低差"), 1);
    EXPECT_EQ(rows("奥行"), 3);
}

TEST_F(ComparisonTableStoreTest, BatchLoadReadsTheCurrentKeyFromTheGivenFile) {
    const QString source = path(U("source/SI_HJN.MDB"));
    QDir().mkpath(path(U("source")));
    HijunTable t;
    Fill(t, {{U("a"), 0}, {U("b"), 1}, {U("c"), 2}});
    saveBatch(t, Key("形状"), source);
    // A table whose 見出最大行数 promises more rows than the file holds.
    {
        // The inner block ends the connection before the load opens the same file.
        Database db = Database::OpenDatabase(source);
        db.Execute(U("UPDATE 主テーブル SET 見出最大行数 = 5"));
        db.Execute(U("DELETE FROM 見出しテーブル WHERE 行番号 = 2"));
    }
    HijunTable back;
    workFile().gvBatchMode = 1;
    // The inputs of back are left empty: in batch mode the load takes the current key and fills
    // the inputs from it, as the last check shows.
    pickList().hjnKey = Key("形状");
    pickList().gszMdbPath = source;
    LoadDb_HJN(back);
    EXPECT_EQ(back.SS1().GetText(1, 1), U("a"));
    EXPECT_EQ(back.SS1().GetText(1, 2), QString());
    // Headings are placed by their stored row number, not by reading order; otherwise c would move
    // up into the gap at row 2.
    EXPECT_EQ(back.SS1().GetText(1, 3), U("c"));
    EXPECT_EQ(back.SS1().GetText(5, 0), U("c"));
    // Column 4 is heading 2 and row 3 is heading 3, so the value is 1 - 2 = -1.
    EXPECT_EQ(back.SS1().GetText(4, 3).toDouble(), -1); // the cells are all there
    EXPECT_EQ(back.ImText1[0], U("普通住宅地区"));
}

TEST_F(ComparisonTableStoreTest, ClearKeepsTheOptionsWhenAsked) {
    HijunTable t;
    Fill(t, {{U("a"), 0}});
    t.SelectOption(HijunTable::Option4, 6);
    // The second argument spares the options only; rows and matrix titles go either way. Without
    // it the option falls back to 1.
    ClearGrid_HJN(t, true);
    EXPECT_EQ(t.Option(HijunTable::Option4), 6);
    EXPECT_EQ(t.SS1().DataRowCnt(), 0);
    EXPECT_EQ(t.SS1().GetText(3, 0), QString());
    ClearGrid_HJN(t);
    EXPECT_EQ(t.Option(HijunTable::Option4), 1);
}

TEST_F(ComparisonTableStoreTest, TableExistsForTheItemUnderAnyCondition) {
    HijunTable t;
    Fill(t, {{U("a"), 0}});
    EXPECT_FALSE(HjnTableExists(U("普通住宅地区"), U("2027標準"), U("形状"))); // no file
    HijunTableKey key = Key("形状");
    // Saved under another condition than Key's usual one, since the lookup takes no condition and
    // must find the table regardless.
    key.gszHjnJoken = U("その他条件");
    save(t, key);
    struct Case {
        const char *district, *name, *item;
        bool exists;
    };
    const Case cases[] = {
        {"普通住宅地区", "2027標準", "形状", true},
        {"普通住宅地区", "標準", "形状", false},
        {"普通住宅地区", "2027標準", "高低差", false},
        {"普通住宅地区", "2027標準", " ", false},
        {"", "2027標準", "形状", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HjnTableExists(U(c.district), U(c.name), U(c.item)), c.exists) << c.name << c.item;
}

// The table's digits (1 整数, 2 小数１位, 3 小数２位) and rounding captions (1 to 6) on a few values.
TEST(ComparisonTableRounding, EachCaptionAtEachDigit) {
    struct Case {
        double value;
        int digits, rounding;
        double expected;
    };
    // The digits set the unit: 1, 0.1 or 0.01. Rounding 2 at unit 0.1 takes 1.201 + 0.09 = 1.291
    // down to 1.2, so a remainder under a tenth of the unit is dropped. Rounding 6 adds the same
    // amount but goes toward minus infinity: -1.21 + 0.09 = -1.12 gives -1.2, where rounding 2
    // gives -1.3. Rounding 4 ends on 0 or 5 but is not the nearest multiple of 5, as 17 becomes 20
    // while 12 becomes 10.
    const Case cases[] = {
        {-1.57, 2, 1, -1.5},  {1.29, 1, 1, 1},       // 切り捨て: toward zero
        {1.21, 2, 2, 1.3},    {1.201, 2, 2, 1.2},    {-1.21, 2, 2, -1.3}, // 切り上げ: 0.9 of the unit added
        {1.25, 2, 3, 1.3},    {-1.25, 2, 3, -1.3},   {2.345, 3, 3, 2.35}, // 四捨五入
        {12, 1, 4, 10},       {14, 1, 4, 15},        {16, 1, 4, 15},      {17, 1, 4, 20}, {-14, 1, 4, -15}, // 丸め計算
        {-1.21, 2, 5, -1.3},  {1.29, 2, 5, 1.2},                          // 切り捨て(int): toward minus infinity
        {1.21, 2, 6, 1.3},    {-1.21, 2, 6, -1.2},   {-1.25, 2, 6, -1.2}, // 切り上げ(int)
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(HijunRound(c.value, c.digits, c.rounding), c.expected)
            << c.value << " " << c.digits << " " << c.rounding;
}

} // namespace comparison_table_store_test
} // namespace doza
