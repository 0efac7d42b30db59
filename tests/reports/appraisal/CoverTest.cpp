/*
 * Drives CoverSheet against lot databases and an INI file in the fixture's folder, then reads the
 * results back from the grid, the entry fields, the databases and the INI. Layout() chooses the
 * pattern from the global settings and Open() loads the rows, so a test changes gtSettings()
 * before calling them. The per-lot rows go through Save() to SI_10.MDB, while the common inputs go
 * through WriteCommonValues() to the INI. Several tests therefore close one sheet and open a
 * second, which can only show what was really stored.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "lots/LotFixture.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/Cover.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Three registered lots, A, B and C, which become grid rows 1 to 3 in that order. Tests address
// rows by these numbers.
class CoverTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        // Baseline for the tests: style 6 leads to the pattern 2027標準様式, and issue number source 1
        // goes with a usable column 14; source 0 hides that column.
        gtSettings().SummaryStyleNo = 6;
        gtSettings().IssueNoSource = 1;
        gtSettings().IssueDateSource = 1;
        // B alone has lot numbers (1 and 2); the zeros of A and C serve the check that a 0 is
        // shown as an empty cell.
        for (const auto &[no, no1, no2, seiri] :
             {std::tuple{"A", 0.0, 0.0, 1.0}, {"B", 1.0, 2.0, 2.0}, {"C", 0.0, 0.0, 3.0}})
            put("SI_007_H.MDB", createRegister, lot(no, no1, no2), {{"整理番号", seiri}});
    }
    // Adapts CreateDb_H, which also wants the file name and a flag, to the three-argument creator
    // that put() is given.
    static void createRegister(long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, QFileInfo(path).fileName(), true);
    }
    // A stored cover row for a lot.
    void storeCover(const LotKey &key, const QVariantMap &values) { put("SI_10.MDB", CreateDb_SI_10, key, values); }
    // Layout() comes before Open(). A failing ASSERT_TRUE leaves only this helper, so the calling
    // test is marked failed but still runs on.
    void open(CoverSheet &s) {
        s.Layout();
        ASSERT_TRUE(s.Open());
    }
    QString ini(const char *key) { return ReadIni("SI_10", U(key), LotFilePath("Vovov.ini")); }
};

// Neither cover rows nor INI values exist here, so every text comes from the pattern or from a
// built-in default.
TEST_F(CoverTest, OpeningFillsThePatternTextsAndTheBuiltInCommonValues) {
    CoverSheet s;
    open(s);
    EXPECT_EQ(s.list().MaxRows(), 3);
    EXPECT_EQ(s.list().GetText(2, 2), "B");
    EXPECT_EQ(s.entry.pattern, U("2027標準様式"));
    EXPECT_EQ(s.input(7), U("固定資産税標準宅地の適正な時価を求めるための基礎資料"));
    EXPECT_EQ(s.input(9), U("正常価格"));
    EXPECT_EQ(s.input(0), U("無"));
    EXPECT_EQ(s.input(2), U("令和    年    月    日ほか"));
    // The materials come from the INI or their built-in text, not from the pattern.
    EXPECT_EQ(s.input(3), U("貴庁○○課備付の土地課税台帳、同付属図面"));
    // Input 5 is the issue number, the source of column 14. It starts empty, and the copy tests
    // below build on that.
    EXPECT_TRUE(s.input(5).isEmpty());
    EXPECT_FALSE(s.tokyoFrameShown);
    EXPECT_FALSE(s.entry.printAssessorNo);
    // Opening is enough to create the database; Save() has not been called.
    EXPECT_TRUE(QFile::exists(LotFilePath("SI_10.MDB")));
}

TEST_F(CoverTest, TokyoStyleOverwritesTheFixedItemsOfEveryLotWhateverWasStored) {
    // Lot A gets stored values in five columns; four of them belong to the fixed items and must be
    // replaced, while the survey date must survive.
    gtSettings().SummaryStyleNo = 3;
    storeCover(lot("A"), {{"縁故", "有"},
                          {"資料", "古い資料"},
                          {"照合", "古い照合"},
                          {"その他評価条件", "条件"},
                          {"評価日", "令和9年1月1日"}});
    // Input 13 also gets a saved common value, to show that the style blanks it even when the INI
    // has a text.
    WriteIni("SI_10", "ImText1_13", LotFilePath("Vovov.ini"), U("追加の条件"));
    CoverSheet s;
    open(s);
    // B and C have no stored cover, so the loop also shows that the fixed texts reach lots without
    // a row of their own.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(s.list().GetText(5, row), U("無"));
        EXPECT_EQ(s.list().GetText(12, row), U("rivuviから貸与された鑑定評価依頼資料"));
        EXPECT_EQ(s.list().GetText(13, row), U("上記確認資料と照合し、一致を確認"));
        EXPECT_TRUE(s.list().GetText(16, row).isEmpty());
    }
    EXPECT_EQ(s.list().GetText(6, 1), U("令和9年1月1日")); // other items stay
    EXPECT_TRUE(s.input(13).isEmpty());
    EXPECT_EQ(s.entry.pattern, U("2027rivuvi様式"));
    EXPECT_EQ(s.input(7), U("固定資産税標準宅地の適正な時価の評定に活用するため"));
    // The locked inputs include 0, 3, 4 and 13, the sources of the fixed columns 5, 12, 13 and 16.
    for (int i : {0, 3, 4, 7, 8, 9, 10, 11, 13})
        EXPECT_FALSE(s.inputEnabled[size_t(i)]) << i;
    EXPECT_FALSE(s.patternEnabled);
    EXPECT_FALSE(s.entry.patternHintShown);
    EXPECT_TRUE(s.tokyoFrameShown);
    EXPECT_TRUE(s.entry.printAssessorNo);
    EXPECT_FALSE(s.autoFill);
}

TEST_F(CoverTest, StoredPatternOtherThanTheSettingsOneIsKeptWithTheAdvice) {
    {
        // Only Save() is called on this sheet, so both the pattern and input 7 have to come back
        // from what it stored.
        CoverSheet s;
        open(s);
        s.entry.pattern = U("H21千葉県様式");
        s.input(7) = U("目的");
        ASSERT_TRUE(s.Save());
    }
    CoverSheet s;
    open(s);
    EXPECT_EQ(s.entry.pattern, U("H21千葉県様式"));
    EXPECT_EQ(s.input(7), U("目的"));
    EXPECT_TRUE(s.entry.patternHintShown);
    // The hint names the pattern that belongs to style 6, not the stored one that stays selected.
    EXPECT_EQ(s.entry.patternHint, U("※「2027標準様式」を選択し、\n代入ボタンをクリックしてください。"));
    // "代入" then puts that pattern's own texts in.
    s.ApplyPattern();
    EXPECT_EQ(s.input(8), U("更　地　と　し　て"));
}

TEST_F(CoverTest, SingleCopiesGoToTheMarkedRowsAfterTheQuestion) {
    struct Case {
        int button;
        int source;
        int col;
    };
    // Button, source input and target column are three separate numberings: button 11, for
    // example, copies input 13 into column 16, and button 9 copies input 5 into column 14.
    const Case cases[] = {{4, 0, 5},   {5, 1, 6},    {6, 2, 7},   {7, 3, 12},  {8, 4, 13},   {9, 5, 14},
                          {10, 6, 15}, {11, 13, 16}, {13, 14, 8}, {14, 15, 9}, {15, 16, 10}, {16, 17, 11}};
    for (const Case &c : cases) {
        // A new sheet for each case starts with empty target columns again, because the copies of
        // the previous case were never saved.
        CoverSheet s;
        open(s);
        // Rows 1 and 3 are marked and row 2 is not, so a copy that ignored the marks or stopped at
        // the first one would show.
        s.list().SetText(1, 1, "1");
        s.list().SetText(1, 3, "1");
        s.input(c.source) = U("値\r\n二行目");
        MsgBoxResponder boxes;
        // Cancel must return false and leave the marked cells as they were; the same copy is then
        // repeated with OK.
        boxes.answer(vbCancel, U("を複写しても良いですか？"));
        EXPECT_FALSE(s.CopyToMarked(c.button));
        EXPECT_TRUE(s.list().GetText(c.col, 1).isEmpty()) << c.button;
        boxes.answer(vbOK, U("「値\r\n二行目」"));
        EXPECT_TRUE(s.CopyToMarked(c.button));
        EXPECT_EQ(s.list().GetText(c.col, 1), U("値\r\n二行目")) << c.button;
        EXPECT_EQ(s.list().GetText(c.col, 3), U("値\r\n二行目"));
        EXPECT_TRUE(s.list().GetText(c.col, 2).isEmpty());
        // The first recorded call is the cancelled question. Its prompt is the question of the
        // copy table followed by the value, line break included.
        EXPECT_EQ(boxes.calls().front().prompt,
                  U(FindCoverCopy(c.button)->question) + U("\n「値\r\n二行目」\nを複写しても良いですか？\n"));
        EXPECT_TRUE(boxes.allAnswered());
    }
}

TEST_F(CoverTest, CopiesRefuseWithoutMarkedRowsOrWithoutAnIssueNumber) {
    CoverSheet s;
    open(s);
    s.list().SetText(14, 1, "第1号");
    MsgBoxResponder boxes;
    // Button 9 is tried here with an empty issue number as well, yet the message is about the
    // missing mark: the marks are checked before the value.
    for (int button : {0, 4, 9, 16}) {
        boxes.answer(vbOK, U("『印』にﾁｪｯｸされていません。\n対象の宅地にﾁｪｯｸして当処理を行ってください。"));
        EXPECT_FALSE(s.CopyToMarked(button));
    }
    // With every row marked, button 9 gets as far as the check for an empty number, and the number
    // already in row 1 must survive the refusal.
    s.MarkAll(true);
    boxes.answer(vbOK, U("発行番号が空欄のため複写できません！"));
    EXPECT_FALSE(s.CopyToMarked(9));
    EXPECT_EQ(s.list().GetText(14, 1), U("第1号"));
    s.MarkAll(false);
    // Unmarking writes "0" instead of emptying the cell, so code that reads the marks must not
    // take any text for a mark.
    EXPECT_EQ(s.list().GetText(1, 2), "0");
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CoverTest, CopyOfEverythingKeepsIssueNumbersWhenTheirInputIsEmpty) {
    CoverSheet s;
    open(s);
    s.list().SetText(14, 2, "第5号");
    s.list().SetText(1, 2, "1");
    // Input 5 is left out on purpose. Button 9 refuses an empty issue number, but the copy of
    // everything goes ahead and skips column 14.
    for (int i : {0, 1, 2, 3, 4, 6, 13, 14, 15, 16, 17})
        s.input(i) = QStringLiteral("v%1").arg(i);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印のついている宅地に上記内容 『全て』 を複写しても良いですか？"));
    EXPECT_TRUE(s.CopyToMarked(0));
    const std::pair<int, int> expected[] = {{5, 0},   {6, 1},  {7, 2},  {8, 14}, {9, 15}, {10, 16},
                                            {11, 17}, {12, 3}, {13, 4}, {15, 6}, {16, 13}};
    for (const auto &[col, input] : expected)
        EXPECT_EQ(s.list().GetText(col, 2), QStringLiteral("v%1").arg(input)) << col;
    EXPECT_EQ(s.list().GetText(14, 2), U("第5号"));
    EXPECT_TRUE(s.list().GetText(5, 1).isEmpty());

    // Once input 5 has a text, the same button replaces the number that it spared before.
    s.input(5) = U("第6号");
    boxes.answer(vbOK);
    s.CopyToMarked(0);
    EXPECT_EQ(s.list().GetText(14, 2), U("第6号"));
}

TEST_F(CoverTest, IssueNumbersFromTheTitleStayStoredThroughLoadAndSave) {
    gtSettings().IssueNoSource = 0;
    storeCover(lot("A"), {{"発行番号", "第7号"}});
    CoverSheet s;
    open(s);
    // Hiding column 14 does not unload it: the stored number stays in the grid and Save() writes
    // it back, so emptying the hidden cell would lose the number.
    EXPECT_TRUE(s.list().ColHidden(14));
    EXPECT_FALSE(s.list().ColHidden(15));
    // A paste across the hidden column leaves it alone too.
    s.PasteBlock(GridBlock(13, 1, 15, 1), U("x"));
    EXPECT_EQ(s.list().GetText(14, 1), U("第7号"));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "発行番号").toString(), U("第7号"));
    // A lot whose numbers are 0 shows them empty and is saved with 0.
    EXPECT_TRUE(s.list().GetText(3, 1).isEmpty());
    // Only A had a stored cover, but after opening and saving B and C have rows too.
    EXPECT_DOUBLE_EQ(get("SI_10.MDB", lot("C"), "標準宅地番号１").toDouble(), 0);
    EXPECT_TRUE(hasRow("SI_10.MDB", lot("B", 1, 2)));
}

TEST_F(CoverTest, AssessorNumberIsFourDigitsAndAnEmptyOneStaysEmpty) {
    CoverSheet s;
    // Neither Layout() nor Open() is needed, as the method works on input 12 alone. 12 is padded
    // to 0012, text that is no number counts as 0 and gives 0000, and a fifth digit is not cut
    // off.
    const std::pair<const char *, const char *> cases[] = {
        {"12", "0012"}, {"", ""}, {"abc", "0000"}, {"12345", "12345"}};
    for (const auto &[typed, shown] : cases) {
        s.input(12) = U(typed);
        s.NormaliseAssessorNo();
        EXPECT_EQ(s.input(12), U(shown)) << typed;
    }
}

TEST_F(CoverTest, CommonValuesKeepTheirLineBreaksInTheIni) {
    {
        CoverSheet s;
        open(s);
        // An INI value has to stay on one line, so breaks are replaced when written. Input 13 uses
        // @CRLF@, inputs 14 and 17 use ↓.
        s.input(13) = U("一行目\r\n二行目");
        s.input(14) = U("甲\r\n乙");
        // A bare \n is also stored as ↓ and comes back as \r\n, so this text returns with a
        // different line break than it had.
        s.input(17) = U("理由\n続き");
        s.input(1) = U("令和9年1月1日");
        s.WriteCommonValues();
    }
    EXPECT_EQ(ini("ImText1_13"), U("一行目@CRLF@二行目"));
    EXPECT_EQ(ini("ImText1_14"), U("甲↓乙"));
    EXPECT_EQ(ini("ImText1_17"), U("理由↓続き"));
    CoverSheet s;
    open(s);
    EXPECT_EQ(s.input(13), U("一行目\r\n二行目"));
    EXPECT_EQ(s.input(14), U("甲\r\n乙"));
    EXPECT_EQ(s.input(17), U("理由\r\n続き"));
    EXPECT_EQ(s.input(1), U("令和9年1月1日"));
}

TEST_F(CoverTest, PasteAndClearFollowTheSelectionAndSpareTheLotColumns) {
    CoverSheet s;
    open(s);
    GridModel &g = s.list();
    // One row, a text without line break: every selected cell.
    s.PasteBlock(GridBlock(2, 1, 7, 1), U("無"));
    // The selection starts at column 2, but the lot name there is skipped and the paste takes
    // effect from column 5.
    EXPECT_EQ(g.GetText(2, 1), "A");
    for (int col = 5; col <= 7; ++col)
        EXPECT_EQ(g.GetText(col, 1), U("無"));
    // One cell, a block of text: from that cell on.
    s.PasteBlock(GridBlock(8, 1), U("a\tb\r\nc\td\r\n"));
    EXPECT_EQ(g.GetText(8, 1), "a");
    EXPECT_EQ(g.GetText(9, 1), "b");
    EXPECT_EQ(g.GetText(8, 2), "c");
    EXPECT_EQ(g.GetText(9, 2), "d");
    // The text ends in a line break, which closes the second line and does not count as an empty
    // third one.
    EXPECT_TRUE(g.GetText(8, 3).isEmpty());
    // Several rows: the first line of the text into each.
    s.PasteBlock(GridBlock(10, 1, 11, 3), U("x\ty\r\nz\tw\r\n"));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(g.GetText(10, row), "x");
        EXPECT_EQ(g.GetText(11, row), "y");
    }
    // Copied text has the form that PasteBlock() reads: tabs between cells and \r\n after every
    // row, the last included.
    EXPECT_EQ(s.CopyBlock(GridBlock(10, 1, 11, 2)), U("x\ty\r\nx\ty\r\n"));
    // kGridAll for both columns selects the whole of row 1; the lot columns are spared and row 2
    // keeps its texts.
    s.ClearBlock(GridBlock(kGridAll, 1, kGridAll, 1));
    EXPECT_EQ(g.GetText(2, 1), "A");
    for (int col = 5; col <= 16; ++col)
        EXPECT_TRUE(g.GetText(col, 1).isEmpty()) << col;
    EXPECT_EQ(g.GetText(10, 2), "x");
    EXPECT_FALSE(s.PasteBlock(GridBlock(5, 1), QString()));
}

TEST_F(CoverTest, UnreadableCoverIsNeverWrittenBackAndKeepsTheCommonValues) {
    {
        CoverSheet s;
        open(s);
        s.input(2) = U("立会人甲");
        s.input(15) = U("その他");
        s.WriteCommonValues();
    }
    {
        // Plain filler bytes take the place of the database, so the file exists but cannot be
        // opened as one.
        QFile f(LotFilePath("SI_10.MDB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    CoverSheet s;
    // The open() helper is not used because it asserts success.
    s.Layout();
    EXPECT_FALSE(s.Open());
    // Save() must refuse after a failed Open(), or a sheet without loaded rows would replace the
    // file.
    EXPECT_FALSE(s.Save());
    // The common values are read from the INI although Open() failed. Otherwise the
    // WriteCommonValues() below would overwrite them with blanks.
    EXPECT_EQ(s.input(2), U("立会人甲"));
    s.WriteCommonValues();
    EXPECT_EQ(ini("ImText1_02"), U("立会人甲"));
    EXPECT_EQ(ini("ImText1_15"), U("その他"));
    QFile f(LotFilePath("SI_10.MDB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
    EXPECT_TRUE(boxes.allAnswered());
}

// A condition longer than its field (255 characters) would fail the whole save: copies and pastes refuse it
// with a message, the memo column takes any length, and the save goes through.
TEST_F(CoverTest, ConditionsLongerThanTheirFieldAreRefusedAndTheSaveGoesThrough) {
    CoverSheet s;
    open(s);
    s.list().SetText(1, 1, "1");
    // The limit counts characters, not bytes: these 255 take 765 bytes in UTF-8 and still fit.
    const QString fits(255, QChar(0x6771));
    const QString tooLong(256, QLatin1Char('x'));
    MsgBoxResponder boxes;
    s.input(0) = tooLong;
    boxes.answer(vbOK, U("「利害関係と縁故関係の有無」は、255文字以内で入力して下さい。（256文字入力されています）"));
    EXPECT_FALSE(s.CopyToMarked(4));
    // One overlong input stops the copy of everything as a whole, with the same message as the
    // single copy.
    boxes.answer(vbOK, U("「利害関係と縁故関係の有無」は、255文字以内"));
    EXPECT_FALSE(s.CopyToMarked(0));
    EXPECT_TRUE(s.list().GetText(5, 1).isEmpty());
    EXPECT_TRUE(boxes.allAnswered());

    boxes.answer(vbOK, U("「実地調査日」は、255文字以内"));
    // A paste is judged cell by cell: of the three values for columns 6 to 8 only the middle one
    // is refused, and its neighbours are written.
    s.PasteBlock(GridBlock(6, 1), fits + U("\t") + tooLong + U("\t") + fits + U("\r\n"));
    EXPECT_EQ(s.list().GetText(6, 1), fits);
    EXPECT_TRUE(s.list().GetText(7, 1).isEmpty());
    EXPECT_EQ(s.list().GetText(8, 1), fits);
    s.PasteBlock(GridBlock(16, 1), tooLong + tooLong); // その他評価条件 is a memo
    EXPECT_EQ(s.list().GetText(16, 1), tooLong + tooLong);
    EXPECT_TRUE(boxes.allAnswered());

    ASSERT_TRUE(s.Save());
    CoverSheet again;
    open(again);
    EXPECT_EQ(again.list().GetText(6, 1), fits);
    EXPECT_EQ(again.list().GetText(16, 1), tooLong + tooLong);
}


TEST_F(CoverTest, TheReportStyleChoosesThePatternAndThePatternTheAssessorFrame) {
    // Style 7 has no pattern of its own, so the text set before Layout() stays. Of the listed
    // patterns only 2027rivuvi様式 shows the assessor frame.
    const struct {
        int style;
        const char *pattern;
        bool frame;
    } cases[] = {{0, "H21標準様式", false},          {2, "H21標準様式", false},  {3, "2027rivuvi様式", true},
                 {4, "H21熊本県様式", false},        {6, "2027標準様式", false}, {7, "前の様式", false},
                 {5, "H21多摩島しょ地区様式", false}};
    for (const auto &c : cases) {
        gtSettings().SummaryStyleNo = c.style;
        CoverSheet s;
        s.entry.pattern = U("前の様式");
        s.Layout();
        EXPECT_EQ(s.entry.pattern, U(c.pattern)) << c.style;
        s.ApplyPattern();
        EXPECT_EQ(s.tokyoFrameShown, c.frame) << c.style;
        EXPECT_EQ(s.entry.printAssessorNo, c.frame) << c.style;
    }
    // A pattern the table does not name leaves the frame as it was.
    CoverSheet s;
    s.tokyoFrameShown = true;
    s.entry.printAssessorNo = true;
    // For an unknown pattern Hyosi_Set() hands back the text it was given first.
    EXPECT_EQ(s.Hyosi_Set(U("今の文"), U("独自様式"), U("依頼目的")), U("今の文"));
    EXPECT_TRUE(s.tokyoFrameShown);
    EXPECT_TRUE(s.entry.printAssessorNo);
    // A known pattern without the frame switches both flags off, even though they were on.
    s.Hyosi_Set(QString(), U("H21千葉県様式"), U("依頼目的"));
    EXPECT_FALSE(s.tokyoFrameShown);
    EXPECT_FALSE(s.entry.printAssessorNo);
}

} // namespace
} // namespace doza
