/*
 * Checks the text masters: one database per master number, holding texts and, for some masters, a
 * kana reading with each. The tests save entries through the public functions and look at the
 * result twice over, as the list the program gets back and as the files in the case-master folder.
 * The last two drive the kana fetch, which takes the marked rows of a grid, writes the readings
 * into grid and master, and reports through message boxes. Those boxes are answered from a queue,
 * so answers must be queued before the call that asks.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/MasterListSupport.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "settings/textmasters/KanaFetch.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

class TextMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Only the path is set. The folder itself is left unmade, because the first-use test
        // starts by asserting that it does not exist.
        folders().gszCaseMasterPath = path("MASTER");
    }
    // Joins text and reading with a bar in the order the list function returns them, so a
    // comparison also checks the sort order. An entry without a reading ends in the bar, as in
    // "店舗|".
    static QStringList texts(int no) {
        QStringList out;
        for (const CaseTextEntry &e : CaseTextEntries(no))
            out << e.text + u'|' + e.kana;
        return out;
    }
};

} // namespace

TEST_F(TextMasters, ListRowsHiddenAndKanaMastersAsTheMaintenanceListHasThem) {
    int kana = 0;
    // Master numbers run seven ahead of list rows: row 1 is master 8 and row 212 is master 219,
    // hence these bounds.
    for (int no = 8; no <= 219; ++no)
        kana += CaseTextMasterHasKana(no) ? 1 : 0;
    EXPECT_EQ(kana, 17);
    struct Case {
        int row;
        bool hidden;
        int width;
    };
    for (const Case &c :
         {Case{1, false, 24}, Case{85, false, 40}, Case{86, true, 0}, Case{95, true, 0}, Case{97, false, 100},
          Case{98, true, 0}, Case{199, true, 0}, Case{200, false, 4}, Case{203, true, 30}, Case{212, false, 30}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(CaseTextListRowHidden(c.row), c.hidden);
        const CaseTextMasterDef *def = CaseTextMaster(c.row + 7);
        // A row without a definition counts as width 0. Hidden and undefined are separate matters:
        // row 203 is hidden and still has a master of width 30.
        EXPECT_EQ(def ? def->width : 0, c.width);
    }
}

TEST_F(TextMasters, FirstUseMakesTheFolderAndAFileOfTheMastersLayout) {
    ASSERT_FALSE(QDir(path("MASTER")).exists());
    // The call creates the file when it is missing and returns the width of the text: 24 for
    // master 8, the same width list row 1 has above.
    EXPECT_EQ(kan_mst2_init(14), 60);
    EXPECT_EQ(kan_mst2_init(8), 24);
    EXPECT_TRUE(QFile::exists(path("MASTER/mst_014.MDB")));
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/mst_014.MDB")));
    // The second column exists only in the layout of a master with readings, so 14 has it and 8
    // does not.
    EXPECT_NE(db.GetTableDef(QStringLiteral("マスタ")).field(QStringLiteral("内容2")), nullptr);
    DB_Close(db);
    ASSERT_TRUE(DB_Open(db, path("MASTER/mst_008.MDB")));
    EXPECT_EQ(db.GetTableDef(QStringLiteral("マスタ")).field(QStringLiteral("内容2")), nullptr);
    DB_Close(db);
    // A file another part made under an upper-case name is the same master.
    QFile::rename(path("MASTER/mst_008.MDB"), path("MASTER/MST_008.MDB"));
    EXPECT_TRUE(SaveCaseTextEntry(8, QStringLiteral("店舗"), QString()));
    // The save must have gone into the renamed file. A lower-case file here would mean a second,
    // empty master had been started beside it. The check needs a file system that tells upper from
    // lower case.
    EXPECT_FALSE(QFile::exists(path("MASTER/mst_008.MDB")));
    EXPECT_EQ(texts(8), QStringList{QStringLiteral("店舗|")});
}

TEST_F(TextMasters, EntriesAreKeyedByTheirTextAsTyped) {
    // A text of nothing but spaces is refused like an empty one, yet spaces around a real text are
    // part of the key, as the next save and the delete further down show.
    EXPECT_FALSE(SaveCaseTextEntry(22, QStringLiteral("   "), QStringLiteral("ｶ")));
    EXPECT_FALSE(SaveCaseTextEntry(22, QString(), QString()));
    EXPECT_TRUE(SaveCaseTextEntry(22, QStringLiteral(" 渋谷 "), QStringLiteral("シブヤ")));
    EXPECT_TRUE(SaveCaseTextEntry(22, QStringLiteral("上野"), QStringLiteral("ウエノ")));
    EXPECT_TRUE(SaveCaseTextEntry(22, QStringLiteral("上野"), QStringLiteral("ウエノエキ"))); // new kana, same record
    EXPECT_TRUE(SaveCaseTextEntry(22, QStringLiteral("上野駅"), QStringLiteral("アア")));     // another text
    // Kana masters by their reading.
    EXPECT_EQ(texts(22), (QStringList{QStringLiteral("上野駅|アア"), QStringLiteral("上野|ウエノエキ"),
                                      QStringLiteral(" 渋谷 |シブヤ")}));
    // Plain masters keep no reading and list by text.
    SaveCaseTextEntry(8, QStringLiteral("事務所"), QStringLiteral("ｼﾞﾑｼｮ"));
    SaveCaseTextEntry(8, QStringLiteral("共同住宅"), QString());
    EXPECT_EQ(ColumnValues(path("MASTER/mst_008.MDB"), QStringLiteral("SELECT 内容 FROM マスタ ORDER BY 内容")),
              (QVariantList{QStringLiteral("共同住宅"), QStringLiteral("事務所")}));
    EXPECT_EQ(texts(8), (QStringList{QStringLiteral("共同住宅|"), QStringLiteral("事務所|")}));

    // The answer has one flag per text asked for, in the same order. 品川 was never stored, so its
    // flag is false, and the text after it is still deleted. 上野駅 stays because the whole text must
    // match, not its beginning.
    const std::vector<bool> found =
        DeleteCaseTextEntries(22, {QStringLiteral("上野"), QStringLiteral("品川"), QStringLiteral(" 渋谷 ")});
    EXPECT_EQ(found, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(texts(22), QStringList{QStringLiteral("上野駅|アア")});
}

// マチ is saved first and also sorts first by text, so ムラ can lead only because ソン comes before チョウ.
TEST_F(TextMasters, ReplacementPairsListByTheKanaAfter) {
    SaveCaseTextEntry(104, QStringLiteral("マチ"), QStringLiteral("チョウ"));
    SaveCaseTextEntry(104, QStringLiteral("ムラ"), QStringLiteral("ソン"));
    EXPECT_EQ(texts(104), (QStringList{QStringLiteral("ムラ|ソン"), QStringLiteral("マチ|チョウ")}));
}

// Hiragana goes in and katakana comes out, half or full width depending on the master. An empty
// result means the master takes no reading from typing; 104 is one of these although it stores a
// second value.
TEST_F(TextMasters, TypedReadingsTakeTheWidthOfTheirMaster) {
    struct Case {
        int no;
        const char16_t *expected;
    };
    for (const Case &c : {Case{14, u"ﾄｳｷｮｳ"}, Case{91, u"ﾄｳｷｮｳ"}, Case{22, u"トウキョウ"}, Case{92, u"トウキョウ"},
                          Case{219, u"トウキョウ"}, Case{104, u""}, Case{8, u""}, Case{214, u""}}) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(TypedKanaReading(c.no, QStringLiteral("とうきょう")), QString::fromUtf16(c.expected));
    }
    EXPECT_EQ(TypedKanaReading(22, QStringLiteral("ﾄｳｷｮｳ")), QStringLiteral("トウキョウ"));
}

TEST_F(TextMasters, PublicStationsAreRebuiltFromTheStationsWithoutReadings) {
    SaveCaseTextEntry(22, QStringLiteral("新宿"), QStringLiteral("シンジュク"));
    SaveCaseTextEntry(22, QStringLiteral("池袋"), QStringLiteral("イケブクロ"));
    SaveCaseTextEntry(219, QStringLiteral("旧駅"), QStringLiteral("キュウエキ"));
    SaveCaseTextEntry(219, QStringLiteral("新宿"), QStringLiteral("シンジュク"));
    // The rebuild replaces the whole of master 219: 旧駅 is not among the stations of 22 and
    // disappears, and 新宿 loses the reading it had.
    mst219_put();
    // Both lists are sorted because the readings are now all empty and the order of the rows is
    // not the point here.
    QStringList rebuilt = texts(219);
    rebuilt.sort();
    QStringList expected{QStringLiteral("池袋|"), QStringLiteral("新宿|")};
    expected.sort();
    EXPECT_EQ(rebuilt, expected);
    EXPECT_EQ(texts(22).size(), 2);
}

// A reading longer than the kana field (100 characters) is neither stored nor put into the grid: the row keeps its
// kana, is unticked and not counted, and the end message names it.
TEST_F(TextMasters, KanaFetchRefusesAReadingPastTheKanaField) {
    GridModel grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(2);
    grid.SetTypeMaxEditLen(GridBlock(3, -1), 200); // the field, not the column, is the tighter here
    // One hiragana letter repeated 101 times gives a reading of 101 characters, just one past the
    // limit.
    const QString longText(101, QChar(0x3042));
    grid.SetText(2, 1, longText);
    grid.SetText(3, 1, QStringLiteral("ナガイ"));
    grid.SetText(2, 2, QStringLiteral("しながわ"));
    for (int r = 1; r <= 2; ++r)
        grid.SetText(1, r, QStringLiteral("1"));
    MsgBoxResponder answers;
    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "1件のデータを取得しました！\r\n1件は読みがカナの長さ（100文字まで）を超えるため、"
                         "カナを変えていません。");
    EXPECT_EQ(FetchMarkedKana(14, grid), 1);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(grid.GetText(3, 1), "ナガイ");
    EXPECT_EQ(grid.GetText(1, 1), "0");
    // The fetch stores full-width kana even for master 14, whose typed readings come out
    // half-width.
    EXPECT_EQ(grid.GetText(3, 2), "シナガワ");
    EXPECT_EQ(texts(14), QStringList{QStringLiteral("しながわ|シナガワ")});
}

TEST_F(TextMasters, KanaFetchWritesTheReadingsOfTheMarkedRows) {
    GridModel grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(4);
    const QStringList items{QStringLiteral("新宿"), QStringLiteral("龘町"), QStringLiteral("うえの　えき"),
                            QStringLiteral("しながわ")};
    for (int r = 1; r <= 4; ++r) {
        grid.SetText(1, r, r == 4 ? QStringLiteral("0") : QStringLiteral("1"));
        grid.SetText(2, r, items[r - 1]);
    }
    // Row 2 starts with a reading of its own, to show that a failed lookup does not blank it.
    grid.SetText(3, 2, QStringLiteral("タツマチ"));
    MsgBoxResponder answers;
    for (int no : {8, 104}) {
        answers.answer(vbOK, "このマスタでは処理できません！");
        EXPECT_EQ(FetchMarkedKana(no, grid), 0);
    }
    // Cancelling must leave the marks alone, since the next run works on the same rows.
    answers.answer(vbCancel, "選択した行のカナを取得します。\r\nよろしいですか？");
    EXPECT_EQ(FetchMarkedKana(22, grid), 0);
    EXPECT_EQ(grid.GetText(1, 1), "1");

    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "2件のデータを取得しました！\r\n1件は読みを取得できなかったため、カナを変えていません。");
    EXPECT_EQ(FetchMarkedKana(22, grid), 2);
    EXPECT_EQ(grid.GetText(3, 1), "シンジュク");
    EXPECT_EQ(grid.GetText(3, 2), "タツマチ"); // a kanji the dictionary cannot read: the reading is kept
    // The full-width space in the text is dropped from the reading.
    EXPECT_EQ(grid.GetText(3, 3), "ウエノエキ");
    EXPECT_EQ(grid.GetText(3, 4), "");
    for (int r = 1; r <= 4; ++r) // every row visited is unticked, the one without a reading too
        EXPECT_EQ(grid.GetText(1, r), "0") << r;
    // Neither the unreadable 龘町 nor the unmarked しながわ was stored.
    EXPECT_EQ(texts(22), (QStringList{QStringLiteral("うえの　えき|ウエノエキ"), QStringLiteral("新宿|シンジュク")}));

    // The run before cleared the marks, so the fetch finds no row and says so without asking its
    // question.
    answers.answer(vbOK, "取得したい行の印をつけて下さい！");
    EXPECT_EQ(FetchMarkedKana(14, grid), 0);
    EXPECT_TRUE(answers.allAnswered());
}
