/*
 * Drives the four kinds of factor-item set through clear, save and load against real database
 * files in a temporary work folder, then checks the set in memory or the stored rows read back by
 * SQL. The sets are shared objects fetched by kind, so what a test leaves in them must be reset
 * afterwards. An interactive load takes its key from the input fields and first saves the set
 * being shown. With gvBatchMode at 1 the caller fills youtoKuiki, shoshikiName and mdbPath itself,
 * and an existing set is overwritten according to the answer kept in giMsg1Answer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "factors/FactorItemArrays.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Starts the tests at report style 6, under which row 42 of kinds 3 and 4 reads 地域の種別(商); a test
// that sets style 0 expects 営業の種別(商) instead.
class FactorItemSetStore : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        QDir().mkpath(path("work"));
        workFile().gszWorkPath = path("work") + "/";
        gtSettings().SummaryStyleNo = 6;
        // Stands in for the overwrite box: it records the message text as it is at the moment of
        // asking and hands out the scripted answers in order, then 1 once they run out.
        m_previousQuestion = SetOverwriteQuestion([this] {
            questions << appContext().gszMsg1Text;
            return answers.isEmpty() ? 1 : answers.takeFirst();
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be replaced before the fixture is
        // destroyed; a later batch save would otherwise call into a dead object.
        SetOverwriteQuestion(m_previousQuestion);
        ResetYouinItemSets();
        TestEnv::TearDown();
    }

    QString file(int kind) const { return path("work/") + YouinKindOf(kind).fileName; }

    // サブテーブル1 of a set: row number → the named fields joined by "|" (null as "<null>").
    QMap<int, QString> rows(int kind, const QString &youto, const QString &name, const QStringList &fields) const {
        // Opens its own connection and closes it before returning, so the result comes from the
        // file and no handle is left when a test removes or renames it.
        Database db = Database::OpenDatabase(file(kind));
        Recordset rs =
            db.OpenRecordset(U("SELECT * FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ?"), {}, {youto, name});
        QMap<int, QString> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (const QString &f : fields)
                values << (rs.Value(f).isNull() ? U("<null>") : rs.Value(f).toString());
            // The row number is the key, so two stored rows with the same number would collapse
            // into one entry and size() counts distinct numbers.
            out.insert(rs.Value(U("行番号")).toInt(), values.join(u'|'));
        }
        db.Close();
        return out;
    }
    QVariant header(int kind, const QString &youto, const QString &name, const QString &field) const {
        Database db = Database::OpenDatabase(file(kind));
        Recordset rs =
            db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"), {}, {youto, name});
        const QVariant v = rs.IsEOF() ? QVariant(U("<none>")) : rs.Value(field);
        db.Close();
        return v;
    }
    void exec(int kind, const QString &sql, const QVariantList &params = {}) const {
        Database db = Database::OpenDatabase(file(kind));
        db.Execute(sql, params);
        db.Close();
    }
    // Writes the header alone: without a count row in サブテーブル1 the set's rows are not read back by
    // a load.
    void addHeader(int kind, const QString &youto, const QString &name, double no) const {
        exec(kind, U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES (?, ?, ?)"), {youto, name, no});
    }

    // Interactive load of a key typed into the inputs.
    static void openKey(YouinItemSet &set, const QString &youto, const QString &name) {
        set.youtoKuikiInput = youto;
        set.shoshikiNameInput = name;
        LoadDb_YOU(set);
    }

    QList<int> answers;
    QStringList questions;

private:
    OverwriteQuestion m_previousQuestion;
};

} // namespace

TEST_F(FactorItemSetStore, ClearedRecordHoldsTheLayoutOfItsKind) {
    struct Case {
        int kind;
        int col, row;
        const char *text;
    };
    // Cell takes the column first, then the row: {1, 2, 30} is column 2 of row 30 in kind 1. Kinds
    // 3 and 4 differ in the spelling of the label in row 58, so the two layouts can't be merged.
    const Case cases[] = {
        {1, 1, 8, "交通条件"},
        {1, 2, 30, "指定容積率"},
        {1, 3, 30, "指定容積率"},
        {1, 4, 30, ""},
        {1, 5, 16, "水道"},
        {2, 1, 1, "画地条件"},
        {2, 3, 5, "接面関係"},
        {2, 2, 6, ""},
        {3, 1, 58, "指定建ぺい率"},
        {4, 1, 58, "指定建蔽率"},
        {4, 1, 22, "圏域の中心（住）"},
        {4, 1, 3, "【街路条件】"},
        {4, 9, 60, "容積率"},
        {4, 2, 4, ""},
        {4, 1, 42, "地域の種別(商)"},
        {3, 1, 42, "地域の種別(商)"},
        {3, 4, 57, "用途地域等"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(youinItemSet(c.kind).Cell(c.col, c.row), U(c.text)) << c.kind << " " << c.col << "," << c.row;

    // Row 42 follows the report style at each clear; cleared cells lose their text, fixed ones keep it.
    YouinItemSet &set = youinItemSet(4);
    set.SetCell(1, 10, U("free"));
    set.SetCell(5, 4, U("link"));
    set.youtoKuikiNoInput = 7;
    gtSettings().SummaryStyleNo = 0;
    // The second argument keeps the typed number: 7 survives this clear, while the plain clear
    // further down sets it to 0.
    ClearGrid_YOU(set, true);
    EXPECT_EQ(set.Cell(1, 42), U("営業の種別(商)"));
    EXPECT_EQ(set.Cell(1, 10), QString());
    EXPECT_EQ(set.Cell(5, 4), QString());
    EXPECT_EQ(set.Cell(1, 4), U("道路幅員"));
    EXPECT_EQ(set.youtoKuikiNoInput, 7);
    ClearGrid_YOU(set);
    EXPECT_EQ(set.youtoKuikiNoInput, 0);
}

TEST_F(FactorItemSetStore, MethodsAcceptBothWidths) {
    // The whole text has to match: マトリックス, with its extra ッ, yields None rather than Matrix.
    const std::pair<const char *, HijunMethod> cases[] = {
        {"マトリクス", HijunMethod::Matrix},
        {"ﾏﾄﾘｸｽ", HijunMethod::Matrix},
        {"リニア", HijunMethod::Linear},
        {"ﾘﾆｱ", HijunMethod::Linear},
        {"リニア差", HijunMethod::LinearDifference},
        {"ﾘﾆｱ差", HijunMethod::LinearDifference},
        {"", HijunMethod::None},
        {"マトリックス", HijunMethod::None},
    };
    for (const auto &[text, method] : cases)
        EXPECT_EQ(ParseHijunMethod(U(text)), method) << text;
    EXPECT_EQ(HijunMethodText(HijunMethod::LinearDifference), U("リニア差"));

    YouinItemSet &set = youinItemSet(1);
    // Kind 1 keeps the method in column 4, whereas kind 4 keeps it in column 3, so Method has to
    // pick the column by kind.
    set.SetCell(4, 2, U("ﾘﾆｱ"));
    EXPECT_EQ(set.Method(2), HijunMethod::Linear);
}

TEST_F(FactorItemSetStore, SaveWritesTheHeaderTheCountRowAndAllRowsOfEachKind) {
    struct Case {
        int kind;
        int rows;
        const char *countField;
        const char *unwritten; // a field of row 0 that stays null
    };
    // Row 0 carries the count in the item field, so kind 1 stores 35 rows, numbered 0 to 34, with
    // "34" in row 0. Kinds 1 and 2 call that field 要因項目, kinds 3 and 4 比準項目.
    const Case cases[] = {{1, 34, "要因項目", nullptr},
                          {2, 11, "要因項目", nullptr},
                          {3, 83, "比準項目", "項目名"},
                          {4, 83, "比準項目", "取引項目"}};
    for (const Case &c : cases) {
        YouinItemSet &set = youinItemSet(c.kind);
        set.youtoKuiki = U("普住");
        set.shoshikiName = U("2027標準");
        set.youtoKuikiNo = 12;
        set.youtoKuikiNoInput = 99; // the save writes the key's number, not the input
        set.styleNameInput = U("様式A");
        set.SetCell(2, 9, U("item9"));
        // No database has been created at this point; the save has to make the file itself.
        ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
        ASSERT_TRUE(QFile::exists(file(c.kind)));

        QStringList fields{U(c.countField)};
        if (c.unwritten)
            fields << U(c.unwritten);
        const QMap<int, QString> stored = rows(c.kind, U("普住"), U("2027標準"), fields);
        EXPECT_EQ(stored.size(), c.rows + 1) << c.kind;
        EXPECT_EQ(stored.firstKey(), 0);
        EXPECT_EQ(stored.lastKey(), c.rows);
        // For kind 3 the expected text is "83|<null>": the count, then the label field that row 0
        // leaves null.
        EXPECT_EQ(stored[0], U(c.countField == QString(U("要因項目")) ? "%1" : "%1|<null>").arg(c.rows)) << c.kind;
        EXPECT_TRUE(stored[9].startsWith(U("item9"))) << c.kind;
        EXPECT_TRUE(stored[c.rows].startsWith(c.unwritten ? U("|") : QString())) << c.kind;
        EXPECT_EQ(header(c.kind, U("普住"), U("2027標準"), U("用途区域番号")).toDouble(), 12);
    }
    EXPECT_EQ(header(1, U("普住"), U("2027標準"), U("様式種類")).toString(), U("様式A"));
    // Kind 4 stores every label, fixed ones as they stand.
    EXPECT_EQ(rows(4, U("普住"), U("2027標準"), {U("項目名")})[58], U("指定建蔽率"));
}

TEST_F(FactorItemSetStore, InteractiveLoadSavesTheShownSetAndShowsTheStoredRowsOverTheDefaults) {
    YouinItemSet &set = youinItemSet(4);
    MsgBoxResponder boxes;
    // Answering No clears the rows to the default layout but still makes the typed key current, so
    // the edits below belong to the new set A.
    boxes.answer(vbNo, U("'A-普住' のデータは存在しません！　このデータを編集しますか？"));
    set.youtoKuikiNoInput = 5;
    CreateDb_SI_YOU_4(file(4));
    openKey(set, U("普住"), U("A"));
    EXPECT_EQ(set.youtoKuikiNo, 5); // the number shown is kept for the new set
    set.SetCell(2, 10, U("独自"));
    set.SetCell(1, 10, U("自由行"));
    set.SetCell(3, 10, U("リニア"));
    set.SetCell(8, 20, U("駅"));

    boxes.answer(vbNo);
    openKey(set, U("普住"), U("B")); // saves A first
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(header(4, U("普住"), U("A"), U("用途区域番号")).toDouble(), 5);
    EXPECT_EQ(set.Cell(2, 10), QString());

    // A stored row with a label in a fixed cell and a row beyond the count.
    exec(4, U("UPDATE サブテーブル1 SET 項目名 = 'changed' WHERE 書式名 = 'A' AND 行番号 = 4"));
    exec(4, U("DELETE FROM サブテーブル1 WHERE 書式名 = 'A' AND 行番号 = 20"));
    // Row 84 is one past the count of 83, so the load must pass over it.
    exec(4, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('普住', 'A', 84, 'beyond')"));
    // B is the set shown here, so this text is saved with B; it must then be gone from the cell
    // when A, which has no row 20 any more, is displayed.
    set.SetCell(8, 20, U("leftover"));
    openKey(set, U("普住"), U("A"));
    EXPECT_EQ(set.Cell(2, 10), U("独自"));
    EXPECT_EQ(set.Cell(1, 10), U("自由行"));
    EXPECT_EQ(set.Method(10), HijunMethod::Linear);
    EXPECT_EQ(set.Cell(1, 4), U("道路幅員"));
    EXPECT_EQ(set.Cell(8, 20), QString()); // the missing row shows the cleared layout
    EXPECT_EQ(set.youtoKuikiNoInput, 5);

    // Loading A saved B, answered No: the number shown and the defaults, all rows.
    EXPECT_EQ(header(4, U("普住"), U("B"), U("用途区域番号")).toDouble(), 5);
    const QMap<int, QString> b = rows(4, U("普住"), U("B"), {U("項目名"), U("比準項目")});
    EXPECT_EQ(b.size(), 84);
    // Empty cells are stored as empty text; nulls would read "<null>|<null>" here.
    EXPECT_EQ(b[10], U("|"));
    EXPECT_EQ(b[42], U("地域の種別(商)|"));
    // The row beyond the count survives the next save untouched.
    ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
    EXPECT_EQ(rows(4, U("普住"), U("A"), {U("比準項目")})[84], U("beyond"));
}

TEST_F(FactorItemSetStore, MissingSetAnsweredYesKeepsTheShownRowsForTheNewKey) {
    YouinItemSet &set = youinItemSet(2);
    CreateDb_SI_YOU_2(file(2));
    set.SetCell(2, 6, U("私道"));
    set.youtoKuikiNoInput = 3;
    MsgBoxResponder boxes;
    // Yes is the opposite of No in the test above: the rows on screen stay and are saved under the
    // new key, as a way to copy a set.
    boxes.answer(vbYes);
    openKey(set, U("併住"), U("N"));
    EXPECT_EQ(set.Cell(2, 6), U("私道"));
    ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
    EXPECT_EQ(rows(2, U("併住"), U("N"), {U("要因項目")})[6], U("私道"));
    EXPECT_EQ(header(2, U("併住"), U("N"), U("用途区域番号")).toDouble(), 3);
}

TEST_F(FactorItemSetStore, InteractiveSaveNeedsAKeyThatIsNotAllBlank) {
    YouinItemSet &set = youinItemSet(3);
    // An empty 用途区域 blocks the save even with a name, but a blank one passes as long as the name
    // has text. Two blank parts block it too.
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"  ", " ", false}, {"", "A", false}, {" ", "A", true}, {"普住", " ", true}};
    for (const auto &[youto, name, written] : cases) {
        set.youtoKuiki = U(youto);
        set.shoshikiName = U(name);
        SaveDb_YOU(set);
        // The file check comes first because the first two cases save nothing, so there may be no
        // database yet for header() to open.
        EXPECT_EQ(QFile::exists(file(3)) && header(3, U(youto), U(name), U("書式名")).toString() == U(name), written)
            << youto << "/" << name;
    }
}

TEST_F(FactorItemSetStore, BatchRunAsksOnceForExistingSetsAndAlwaysAddsNewOnes) {
    struct Case {
        int firstAnswer;
        const char *expected; // 比準項目 of row 4 in sets 1-3 after the run
    };
    // Judged by outcome, 2 overwrites and settles the remaining sets, 3 keeps the existing sets
    // and settles them too, and 0 overwrites this set but asks again at the next.
    const Case cases[] = {{2, "new"}, {3, "old"}, {0, "new"}};
    for (const Case &c : cases) {
        QFile::remove(file(4));
        CreateDb_SI_YOU_4(file(4));
        for (const char *name : {"1", "2", "3"}) {
            addHeader(4, U("普住"), U(name), 1);
            exec(4, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('普住', ?, 4, 'old')"),
                 {U(name)});
        }
        workFile().gvBatchMode = 1;
        // The answer outlives a single save, so a 2 or 3 left from the previous case would
        // suppress the questions of this one.
        appContext().giMsg1Answer = 0;
        questions.clear();
        // The two trailing zeros are used up only when the first answer is 0 and sets 2 and 3 ask
        // as well.
        answers = {c.firstAnswer, 0, 0};
        YouinItemSet &set = youinItemSet(4);
        set.mdbPath = file(4);
        set.SetCell(2, 4, U("new"));
        // Set 4 has no header yet, so it is added without a question, even after answer 3 has
        // declined the others.
        for (const char *name : {"1", "2", "3", "4"}) {
            set.youtoKuiki = U("普住");
            set.shoshikiName = U(name);
            SaveDb_YOU(set);
        }
        workFile().gvBatchMode = 0;
        EXPECT_EQ(questions.size(), c.firstAnswer == 0 ? 3 : 1);
        EXPECT_EQ(questions.value(0), U("普住－1は既に存在しています。上書きしても良いですか？"));
        for (const char *name : {"1", "2", "3"})
            EXPECT_EQ(rows(4, U("普住"), U(name), {U("比準項目")}).value(4), U(c.expected)) << c.firstAnswer << name;
        EXPECT_EQ(rows(4, U("普住"), U("4"), {U("比準項目")}).value(4), U("new"));
        // A declined set keeps its rows exactly: no count row was added.
        EXPECT_EQ(rows(4, U("普住"), U("1"), {U("比準項目")}).size(), c.firstAnswer == 3 ? 1 : 84);
    }
}

TEST_F(FactorItemSetStore, BatchLoadReadsTheCallersFileAndKey) {
    CreateDb_SI_YOU_1(file(1));
    addHeader(1, U("商業"), U("S"), 4);
    exec(1, U("UPDATE 主テーブル SET 様式種類 = 'X'"));
    // The count row comes first: its 34 is what lets row 20 below be read.
    exec(1, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES ('商業', 'S', 0, '34')"));
    exec(1, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) "
              "VALUES ('商業', 'S', 20, '営業の種別(商)', '地域の種別(商)')"));
    QDir().mkpath(path("other"));
    // With the file moved away, a load that looked in the work folder instead of mdbPath would
    // find nothing there or create a new file, which the last check would notice.
    QFile::rename(file(1), path("other/SI_YOU_1.MDB"));

    YouinItemSet &set = youinItemSet(1);
    workFile().gvBatchMode = 1;
    set.youtoKuiki = U("商業");
    set.shoshikiName = U("S");
    set.mdbPath = path("other/SI_YOU_1.MDB");
    LoadDb_YOU(set);
    workFile().gvBatchMode = 0;
    EXPECT_EQ(set.styleNameInput, U("X"));
    EXPECT_EQ(set.youtoKuikiNo, 4);
    EXPECT_EQ(set.youtoKuikiInput, U("商業"));
    // Under style 6 both stored forms read as the style's name; the default rows are there too.
    EXPECT_EQ(set.Cell(2, 20), U("地域の種別(商)"));
    EXPECT_EQ(set.Cell(3, 20), U("地域の種別(商)"));
    EXPECT_EQ(set.Cell(2, 1), U("道路幅員"));

    // The same stored rows are loaded again: the label is translated to the current style during
    // the load, so the database keeps whichever form it was saved with.
    gtSettings().SummaryStyleNo = 0;
    workFile().gvBatchMode = 1;
    LoadDb_YOU(set);
    workFile().gvBatchMode = 0;
    EXPECT_EQ(set.Cell(2, 20), U("営業の種別(商)"));
    EXPECT_FALSE(QFile::exists(file(1))); // nothing touched the current folder
}

TEST_F(FactorItemSetStore, SetWithoutCountRowLoadsAsItsHeaderOverTheDefaults) {
    CreateDb_SI_YOU_3(file(3));
    addHeader(3, U("工業"), U("K"), 9);
    // Row 4 exists but there is no row 0 to give a count, so the load treats the set as having no
    // rows and leaves cell (2, 4) empty.
    exec(3, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('工業', 'K', 4, 'lost')"));
    YouinItemSet &set = youinItemSet(3);
    openKey(set, U("工業"), U("K"));
    EXPECT_EQ(set.youtoKuikiNoInput, 9);
    EXPECT_EQ(set.Cell(2, 4), QString());
    EXPECT_EQ(set.Cell(1, 42), U("地域の種別(商)"));
}

TEST_F(FactorItemSetStore, ComparisonItemArraysShareTheSetReading) {
    YouinItemSet &set = youinItemSet(4);
    set.youtoKuiki = U("普住");
    set.shoshikiName = U("2027標準");
    // Saved under style 6 and read under style 0 below, so the array must show the translated name
    // rather than the stored one.
    set.SetCell(2, 42, U("地域の種別(商)"));
    set.SetCell(3, 42, U("マトリクス"));
    set.SetCell(6, 42, U("間接"));
    ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
    exec(4, U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('普住', '2027標準', 90, 'x')"));

    gtSettings().SummaryStyleNo = 0;
    LoadAry_YOU_4(U("普住"), U("2027標準"), path("work"));
    const FactorItemArrays &a = factorItems();
    EXPECT_EQ(a.gaszYouHikakuKomoku[42], U("営業の種別(商)"));
    EXPECT_EQ(a.gaszYouHikakuHouhou[42], U("マトリクス"));
    EXPECT_EQ(a.gaszYouKansetsuField[42], U("間接"));
    EXPECT_EQ(a.gaszFactorItemNames[4], U("道路幅員"));
    EXPECT_EQ(a.gaszYouJoken[42], U("環境条件"));
    EXPECT_EQ(FactorItemArrays::At(a.gaszYouHikakuKomoku, 90), QString()); // beyond the count
}

TEST_F(FactorItemSetStore, WithoutTheOverwriteBoxABatchSaveKeepsTheExistingSet) {
    // TearDown puts the earlier handler back, so running without one is confined to this test.
    SetOverwriteQuestion(nullptr);
    CreateDb_SI_YOU_2(file(2));
    addHeader(2, U("普住"), U("S"), 8);
    YouinItemSet &set = youinItemSet(2);
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 0;
    set.mdbPath = file(2);
    set.youtoKuiki = U("普住");
    set.shoshikiName = U("S");
    // Differs from the stored 8, so an overwrite would show in the header check at the end.
    set.youtoKuikiNo = 1;
    EXPECT_EQ(SaveDb_YOU(set), YouinSaveResult::Skipped);
    workFile().gvBatchMode = 0;
    EXPECT_EQ(appContext().giMsg1Answer, 3); // as when the box is closed: stop, nothing overwritten
    EXPECT_EQ(header(2, U("普住"), U("S"), U("用途区域番号")).toDouble(), 8);
}
