/*
 * Drives the memo price editor without a window. The fixture writes three lots to the register
 * file and memo rows for two of them, and open() loads them into the grid. The tests then tick
 * rows, run commands by their ID or call the editor's methods, while a MsgBoxResponder supplies
 * the answers to the expected message boxes. Results are read back from the grid cells, from the
 * changed flag gbMemoDirty and from the database, ini and CSV files written. The helpers that look
 * up a lot work on the loaded grid, so open() comes before them.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "appraisal/memo/MemoPriceEditor.h"
#include "common/IniFiles.h"
#include "grid/SortKeys.h"
#include "lots/LotListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/RateListDb.h"
#include "support/Cp932WriterCases.h"
#include "support/StandardCsv.h"

namespace doza {
namespace memo_price_editor_test {

using namespace memo_list;

// Holds one editor per test, since gtest builds a new fixture each time. Rows are addressed by lot
// number and not by position, because sorting moves them.
class MemoPriceEditorTest : public test::LotListFixture {
protected:
    // Register lots A (整理番号 2), B (整理番号 1) and C-3-4 (整理番号 3), with memo prices for A and B.
    void SetUp() override {
        LotListFixture::SetUp();
        // The numbers run against the letters, so the order B, A, C shows that rows follow 整理番号
        // and not the lot number or the order of writing.
        putLot(registerFile(), lot("A"), {{"整理番号", 2}, {"予備文字", "商業"}});
        putLot(registerFile(), lot("B"), {{"整理番号", 1}, {"予備文字", "住宅"}});
        putLot(registerFile(), lot("C", 3, 4), {{"整理番号", 3}});
        // A gives a first ratio of 250000 / 240000 = 104.2 but has no previous appraisal price. B
        // has a previous standard price of 0. Between them they cover one computed ratio and both
        // kinds of missing divisor.
        putLot(memoFile(), lot("A"), {{"今回標準価格A", 250000}, {"前回標準価格B", 240000}, {"今回鑑定価格C", 90000}});
        putLot(memoFile(), lot("B"),
               {{"今回標準価格A", 100000}, {"前回標準価格B", 0}, {"代表不動産鑑定士意見", "据置"}});
    }
    // The responder has no answers prepared, so loading is expected to run without a message box.
    // Some tests call this again to start from the stored data.
    void open() {
        MsgBoxResponder none;
        ed.Open();
    }
    // Returns the first row whose lot number matches; the two sub-numbers are not compared, so the
    // lots of a test need different main numbers. Rows count from 1 and row 0 holds the titles.
    // The result 0 for an unknown lot therefore makes cell() read a title and tick() write into
    // the title row.
    int rowOf(const QString &lotNo) {
        for (int r = 1; r <= ed.list().MaxRows(); ++r)
            if (ed.list().GetText(LotNo, r) == lotNo)
                return r;
        return 0;
    }
    QStringList order() {
        QStringList out;
        for (int r = 1; r <= ed.list().MaxRows(); ++r)
            out << ed.list().GetText(LotNo, r);
        return out;
    }
    // Sets the check column through SetText, which does not count as an edit by the user:
    // gbMemoDirty is still 0 when a command stops after a tick.
    void tick(const QString &lotNo) { ed.list().SetText(1, rowOf(lotNo), "1"); }
    QString cell(int col, const QString &lotNo) { return ed.list().GetText(col, rowOf(lotNo)); }

    MemoPriceEditor ed;
};

TEST_F(MemoPriceEditorTest, OpenListsTheLotsWithPricesRatiosAndTheNumberOrder) {
    open();
    EXPECT_EQ(order(), QStringList({"B", "A", "C"}));
    // 250000 / 240000 is 104.166..., shown as a percentage with one decimal.
    EXPECT_EQ(cell(Rate1, "A"), "104.2");
    EXPECT_EQ(cell(Rate2, "A"), ""); // Ｄ is 0
    EXPECT_EQ(cell(Rate1, "B"), ""); // Ｂ is 0
    EXPECT_EQ(cell(Opinion, "B"), "据置");
    EXPECT_EQ(ed.list().GetText(ThisStandard, 0), "（今回メモ）標準価格Ａ");
    // Filling the grid and computing the ratios must not mark the list as changed, or merely
    // opening it would lead to a save.
    EXPECT_EQ(ed.state().gbMemoDirty, 0);
}

TEST_F(MemoPriceEditorTest, ItemSettingsGiveTitlesHiddenColumnsAndChoiceLists) {
    open();
    GridModel &items = ed.items();
    // In the item grid a column stands for one free item. Row 1 holds the hide flag, row 2 the
    // title, and the choices start at row 3. Here item 1 is hidden and item 2 gets a title and
    // choices.
    items.SetText(1, 1, "1");
    items.SetText(2, 2, "地域");
    items.SetText(2, 3, "住宅地");
    items.SetText(2, 4, "  ");
    items.SetText(2, 5, "商業地");
    // Carries the item grid over to the columns of the list, so it is called after the settings
    // are filled in.
    ed.SS_INIT();
    EXPECT_TRUE(ed.list().ColHidden(FreeItem1));
    EXPECT_FALSE(ed.list().ColHidden(FreeItem1 + 1));
    // An item without a title of its own gets a numbered default, even while its column is hidden.
    EXPECT_EQ(ed.list().GetText(FreeItem1, 0), "第1項目");
    EXPECT_EQ(ed.list().GetText(FreeItem1 + 1, 0), "地域");
    // Entries are separated by tabs. The leading tab gives an empty first choice, so a cell can be
    // blanked again, and the entry made of spaces alone is dropped.
    EXPECT_EQ(ed.list().TypeComboBoxList(FreeItem1 + 1, 2), "\t住宅地\t商業地");
}

TEST_F(MemoPriceEditorTest, SortChoices) {
    open();
    const struct {
        const char *choice;
        QStringList expected;
    } cases[] = {{"価格Ａ降順", {"A", "B", "C"}}, {"価格Ａ昇順", {"C", "B", "A"}}, {"標準宅地番号", {"B", "A", "C"}}};
    for (const auto &c : cases) {
        ed.combo2 = QString::fromUtf8(c.choice);
        EXPECT_TRUE(ed.SS_Sort());
        EXPECT_EQ(order(), c.expected) << c.choice;
    }
    // A blank choice is answered with a message and a false result instead of falling back to a
    // default order.
    ed.combo2 = " ";
    MsgBoxResponder r;
    r.answer(vbOK, "並替設定が選択されていません！");
    EXPECT_FALSE(ed.SS_Sort());
}

TEST_F(MemoPriceEditorTest, FreeSortByItemListPositionsAndUnknownKeysIgnored) {
    open();
    const QString ini = LotFilePath("QvSystem.ini");
    ed.combo2 = "自由並替";
    ed.SS_Sort(); // no keys: the number order
    EXPECT_EQ(order(), QStringList({"B", "A", "C"}));

    // A choice is sorted by its row in the item grid and not by its text: row 3 becomes "03" and
    // row 4 becomes "04". The two digits keep text comparison in step with the numbers.
    ed.items().SetText(1, 3, "住宅");
    ed.items().SetText(1, 4, "商業");
    ed.SS_INIT();
    ed.list().SetText(FreeItem1, rowOf("A"), "住宅"); // "03"
    ed.list().SetText(FreeItem1, rowOf("B"), "商業"); // "04"
    ed.list().SetText(FreeItem1, rowOf("C"), "");     // "0"
    // The flag beside a title means ascending when true. The first title matches no column and is
    // skipped without using up a key, so 第1項目 lands in SortKey1. Descending, "04", "03" and "0"
    // give B, A, C.
    WriteSortKeys(ini, "SI_03", {{"もう無い列", true}, {"第1項目", false}});
    ed.SS_Sort();
    EXPECT_EQ(order(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(cell(SortKey1, "A"), "03");
    EXPECT_EQ(cell(SortKey1, "C"), "0");

    // A price key turns empty cells into 0; 標準宅地 brings its number parts along.
    WriteSortKeys(ini, "SI_03", {{"（前回）　　鑑定価格Ｄ", true}, {"標準宅地", false}});
    // All three lots tie at 0 on the first key, so the second one decides: 標準宅地 descending gives
    // C, B, A. The 0 is written into the price cell itself, as the last check shows.
    ed.SS_Sort();
    EXPECT_EQ(order(), QStringList({"C", "B", "A"}));
    EXPECT_EQ(cell(LastAppraised, "A"), "0");
}

// Each case starts in row 1. Option 0 pairs a current price with the other current price: 6 goes
// to 8, then 8 goes to 6 of the next row, and 7 and 9 do the same. Option 1 walks through 6 to 9
// before going down, and option 2 goes straight down. A column that takes no part, such as 3 or
// 10, keeps the cursor where it is.
TEST_F(MemoPriceEditorTest, EnterMovesByTheCursorOption) {
    open();
    const struct {
        int option, col, toCol, toRow;
    } cases[] = {{0, 6, 8, 1},   {0, 8, 6, 2},   {0, 7, 9, 1},   {0, 9, 7, 2},   {0, 12, 12, 2},
                 {0, 19, 19, 1}, {1, 6, 7, 1},   {1, 9, 6, 2},   {1, 12, 12, 2}, {1, 20, 20, 1},
                 {2, 6, 6, 2},   {2, 25, 25, 2}, {2, 10, 10, 1}, {0, 3, 3, 1}};
    for (const auto &c : cases) {
        ed.cursorOption = c.option;
        EXPECT_EQ(ed.EnterMove(c.col, 1), std::make_pair(c.toCol, c.toRow)) << c.option << " " << c.col;
    }
    // The row is recomputed first.
    ed.list().SetText(LastStandard, 1, "50000");
    // SetText alone does not compute a ratio. EnterMove does so before it moves: 100000 / 50000
    // gives "200", without a trailing ".0".
    ed.list().SetText(ThisStandard, 1, "100000");
    ed.EnterMove(ThisStandard, 1);
    EXPECT_EQ(ed.list().GetText(Rate1, 1), "200");
}

TEST_F(MemoPriceEditorTest, MoveCurrentToPreviousKeepsOrClearsTheCurrentPrices) {
    // Runs the move once keeping and once clearing the current prices. The list is opened again
    // for each pass.
    for (int clear : {vbNo, vbYes}) {
        open();
        tick("A");
        MsgBoxResponder r;
        // Two questions come in this order: whether to move at all, then whether to clear the
        // source prices.
        r.answer(vbYes, "前回価格に移動").answer(clear, "今回価格はクリアしますか？");
        ed.RunCommand("ID_今回の価格を前回価格へ移動");
        EXPECT_EQ(cell(LastStandard, "A"), "250000");
        EXPECT_EQ(cell(LastAppraised, "A"), "90000");
        EXPECT_EQ(cell(ThisStandard, "A"), clear == vbYes ? "" : "250000");
        // With the price kept, both standard prices are 250000 and the ratio is 100. With it
        // cleared there is nothing to divide, so the cell is empty and not 0.
        EXPECT_EQ(cell(Rate1, "A"), clear == vbYes ? "" : "100");
        EXPECT_EQ(cell(LastStandard, "B"), ""); // not ticked
        EXPECT_EQ(ed.state().gbMemoDirty, 1);
    }
    MsgBoxResponder r;
    r.answer(vbOK, "対象の宅地に印をつけて下さい！");
    ed.TickAll(false);
    ed.RunCommand("ID_今回の価格を前回価格へ移動");
}

TEST_F(MemoPriceEditorTest, ReportPricesImportAndCheck) {
    open();
    {
        MsgBoxResponder r;
        // The question comes before the check for the file, so both boxes appear although
        // SI_00.MDB does not exist yet.
        r.answer(vbOK, "評価書で算定した").answer(vbOK, "価格のファィルが存在しません！");
        tick("A");
        ed.RunCommand("ID_評価書の価格取込");
        EXPECT_EQ(ed.state().gbMemoDirty, 0);
    }
    putLot(file("SI_00.MDB"), lot("A"), {{"標準価格", 260000}, {"鑑定価格", 90000}});
    tick("B"); // no summary row: left alone, the import still marks the list changed
    {
        MsgBoxResponder r;
        r.answer(vbOK, "チェックを行います");
        ed.RunCommand("ID_価格チェック");
        // A's standard price of 250000 differs from the report's 260000 and is marked, while the
        // equal appraisal price of 90000 is not. B has no report row to compare with and stays
        // unmarked.
        EXPECT_EQ(ed.list().BackColor(ThisStandard, rowOf("A")), 0x00FFFF);
        EXPECT_EQ(ed.list().BackColor(ThisAppraised, rowOf("A")), 0xFFFFFF);
        EXPECT_EQ(ed.list().BackColor(ThisStandard, rowOf("B")), 0xFFFFFF);
    }
    MsgBoxResponder r;
    r.answer(vbOK, "評価書で算定した");
    // A is still ticked from the first block. Its ratio follows the imported price, 260000 /
    // 240000 = 108.3, and the mark left by the check is gone.
    ed.RunCommand("ID_評価書の価格取込");
    EXPECT_EQ(cell(ThisStandard, "A"), "260000");
    EXPECT_EQ(cell(Rate1, "A"), "108.3");
    EXPECT_EQ(cell(ThisStandard, "B"), "100000");
    EXPECT_EQ(ed.list().BackColor(ThisStandard, rowOf("A")), 0xFFFFFF);
    EXPECT_EQ(ed.state().gbMemoDirty, 1);
}

TEST_F(MemoPriceEditorTest, TimeRatePriceAndRegisterFieldImports) {
    open();
    {
        Database db;
        // The inner block ends the life of the database object before putLot writes to the same
        // file.
        CreateDb_SI_OPT_006(1, file("SI_OPT_006.MDB"), db);
    }
    putLot(file("SI_OPT_006.MDB"), lot("B"), {{"価格3", 120000}}, "サブテーブル");
    tick("B");
    tick("C");
    MsgBoxResponder r;
    r.answer(vbOK, "③価格");
    ed.RunCommand("ID_標準宅地の時点修正率一覧表の③価格を取込");
    EXPECT_EQ(cell(ThisStandard, "B"), "120000");
    // C is ticked but has no row in the table, so its price stays empty.
    EXPECT_EQ(cell(ThisStandard, "C"), "");

    r.answer(vbOK, "[課税用途区分]").answer(vbOK, "取込が完了しました！");
    // The active cell chooses the column to fill. Ticks play no part here: A is not ticked and
    // still receives its 予備文字 from the register.
    ed.list().SetActiveCell(FreeItem1 + 2, 1);
    ed.RunCommand("ID_課税用途区分取込");
    EXPECT_EQ(cell(FreeItem1 + 2, "A"), "商業");
    EXPECT_EQ(cell(FreeItem1 + 2, "B"), "住宅");
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(MemoPriceEditorTest, TransferWritesTheDecisionPriceAndAddsSummaryRows) {
    open();
    // A starts with a row that holds another field, which shows that the transfer updates the
    // price and leaves 個性率 at 95. B has no row and gets a new one; C is not ticked and gets none.
    putLot(file("SI_09.MDB"), lot("A"), {{"個性率", 95}});
    tick("A");
    tick("B");
    MsgBoxResponder r;
    r.answer(vbOK, "評価書へ転送します。");
    ed.RunCommand("ID_評価書へ転送");
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "標準価格").toDouble(), 250000);
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "個性率").toDouble(), 95);
    EXPECT_EQ(get("SI_09.MDB", lot("B"), "標準価格").toDouble(), 100000);
    EXPECT_FALSE(get("SI_09.MDB", lot("C"), "標準価格").isValid());
    // Both ticked lots gain a row in SI_00.MDB, but its price stays 0 because the memo price goes
    // to SI_09.MDB alone.
    EXPECT_EQ(count(file("SI_00.MDB")), 2);
    EXPECT_EQ(get("SI_00.MDB", lot("B"), "標準価格").toDouble(), 0);
    EXPECT_EQ(ed.state().gbMemoDirty, 0);

    ed.TickAll(false);
    r.answer(vbOK, "対象の宅地にチェックを入れてください。");
    ed.RunCommand("ID_評価書へ転送");
}

TEST_F(MemoPriceEditorTest, CsvHoldsTitlesAndRowsInCp932WithCrLf) {
    open();
    QTemporaryDir target;
    ed.list().SetText(Opinion, rowOf("A"), "要確認");
    QString explored;
    // Replaces the step that shows the folder, so the test can compare the path it was given.
    ed.exploreFolder = [&](const QString &f) { explored = f; };
    MsgBoxResponder r;
    r.answer(vbOK, "完了しました！");
    // The callback stands for the folder choice. It receives the folder used last, which is empty
    // on the first export, and returns the one to use now.
    ed.CsvOutput([&](const QString &last) {
        EXPECT_EQ(last, "");
        return target.path();
    });
    const QString path = target.path() + "/メモ価格.CSV";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Texts stand in quotes and numbers are bare. Empty prices and ratios are written as 0, unlike
    // in the grid, and the two sub-number columns have empty titles.
    EXPECT_EQ(bytes,
              ToCp932("\"整理番号\",\"標準宅地\",\"\",\"\",\"（今回メモ）標準価格Ａ\",\"（前回）　　標準価格Ｂ\","
                      "\"（今回）メモ鑑定価格Ｃ\",\"（前回）　　鑑定価格Ｄ\",\"Ａ／Ｂ(%)\",\"Ｃ／Ｄ(%)\",\"備　考\"\r\n"
                      "1,\"B\",0,0,100000,0,0,0,0,0,\"据置\"\r\n"
                      "2,\"A\",0,0,250000,240000,90000,0,104.2,0,\"要確認\"\r\n"
                      "3,\"C\",3,4,0,0,0,0,0,0,\"\"\r\n"));
    EXPECT_EQ(explored, target.path());
    EXPECT_EQ(ReadIni("SI_03", "CSVPath", MemoIniFile()), target.path());
    EXPECT_FALSE(QFile::exists(LotFilePath("メモ価格.CSV")));

    // An existing file kept when the user cancels.
    r.answer(vbCancel, "上書きしてもよろしいですか？");
    // The rows are removed before the export is refused, so an overwrite in spite of Cancel would
    // show as a shorter file.
    ed.list().SetMaxRows(0);
    ed.CsvOutput([&](const QString &last) { return last; });
    // Closed here because a QFile that is already open cannot be opened again, which the last
    // check needs.
    f.close();
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
    // A grid without rows gives the title line only.
    r.answer(vbOK).answer(vbOK, "完了しました！");
    ed.CsvOutput([&](const QString &last) { return last; });
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 1);
}

// Texts go between quotes as they stand, a quote once: a text with a quote, which a CSV reader would end there,
// or with a character CP932 cannot hold, is named with its lot and column and nothing is written; the others
// read back whole through a standard reader, 髙 in its IBM code.
TEST_F(MemoPriceEditorTest, CsvTextsReadBackOrAreNamed) {
    open();
    QTemporaryDir target;
    const QString path = target.path() + "/メモ価格.CSV";
    ed.exploreFolder = [](const QString &) {};
    for (const test::Cp932WriterCase &c : test::kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        // Removes the file of the previous case, so no overwrite question comes up and a file
        // found later belongs to this case.
        QFile::remove(path);
        const QString text = QString::fromUtf8(c.text);
        ed.list().SetText(Opinion, rowOf("A"), text);
        MsgBoxResponder r;
        if (c.quoteEnds == test::Cp932Outcome::Named) {
            r.answer(vbOK, "ファイルを書き出しませんでした。");
            ed.CsvOutput([&](const QString &) { return target.path(); });
            EXPECT_TRUE(r.allAnswered());
            EXPECT_TRUE(r.calls().at(0).prompt.contains("A　備　考")) << r.calls().at(0).prompt.toStdString();
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        r.answer(vbOK, "完了しました！");
        ed.CsvOutput([&](const QString &) { return target.path(); });
        EXPECT_TRUE(r.allAnswered());
        const std::optional<std::vector<QStringList>> rows = test::ReadWithStandardCsv(path);
        // Without the reader the skip ends the whole test, including the cases still to come.
        if (!rows)
            GTEST_SKIP() << "no python3";
        ASSERT_EQ(rows->size(), 4u);
        EXPECT_EQ(rows->at(2).value(10), text);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (text.contains("髙"))
            EXPECT_TRUE(f.readAll().contains(test::kTakaCp932));
    }
}

TEST_F(MemoPriceEditorTest, CsvIntoTheWorkFolderKeepsTheFile) {
    open();
    const QString folder = LotWorkFolder();
    // The chosen folder is the work folder itself. The finished file has to stay there, with or
    // without an older one in its place.
    const QString path = folder + "/メモ価格.CSV";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    MsgBoxResponder r;
    r.answer(vbOK, "上書きしてもよろしいですか？").answer(vbOK, "完了しました！");
    ed.CsvOutput([&](const QString &) { return folder; });
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(ToCp932("\"整理番号\"")));
    // One line end for the titles and one for each of the three lots.
    EXPECT_EQ(bytes.count("\r\n"), 4);
    // Written again without an existing file.
    f.close();
    ASSERT_TRUE(QFile::remove(path));
    r.answer(vbOK, "完了しました！");
    ed.CsvOutput([&](const QString &) { return folder; });
    EXPECT_TRUE(QFile::exists(path));
}

// Each command stops at its own check: a refused question, a missing file or a municipality of 0 changes
// nothing and leaves the list unchanged; the ratios round half away from zero at one decimal.
TEST_F(MemoPriceEditorTest, CommandsStopAtTheirChecksAndRatiosRoundHalfAway) {
    open();
    // 2083 / 2000 is exactly 104.15 percent and must become 104.2, a case that binary fractions
    // can easily turn into 104.1. 1 / 8 needs no rounding.
    const struct {
        const char *a, *b, *ratio;
    } ratios[] = {{"2083", "2000", "104.2"}, {"1", "3", "33.3"}, {"2", "3", "66.7"}, {"1", "8", "12.5"}};
    for (const auto &c : ratios) {
        ed.list().SetText(ThisStandard, 1, c.a);
        ed.list().SetText(LastStandard, 1, c.b);
        ed.KEISAN(1);
        EXPECT_EQ(ed.list().GetText(Rate1, 1), c.ratio) << c.a << "/" << c.b;
    }
    open();
    tick("A");
    MsgBoxResponder r;
    r.answer(vbCancel, "評価書で算定した");
    ed.RunCommand("ID_評価書の価格取込");
    r.answer(vbOK, "③価格").answer(vbOK, "標準宅地の時点修正率一覧表のファィルが存在しません！");
    ed.RunCommand("ID_標準宅地の時点修正率一覧表の③価格を取込");
    EXPECT_EQ(cell(ThisStandard, "A"), "250000");
    EXPECT_EQ(ed.state().gbMemoDirty, 0);

    // The register field: Cancel is the default; a municipality of 0 ends without a word.
    r.answer(vbCancel, "[課税用途区分]");
    ed.ImportRegisterField(FreeItem1);
    // Checks the flag in the button value, so that pressing Enter on this question does not start
    // the import.
    EXPECT_EQ(r.calls().back().buttons & vbDefaultButton2, vbDefaultButton2);
    // The question is still asked and accepted, but without a municipality no further box follows
    // and the cells stay empty. The value is put back for the checks below.
    ed.state().headerShikuNo = 0;
    r.answer(vbOK, "[課税用途区分]");
    ed.ImportRegisterField(FreeItem1);
    EXPECT_EQ(cell(FreeItem1, "A"), "");
    ed.state().headerShikuNo = 7;

    ed.TickAll(false);
    // One answer per command, in the order of the loop below. None of them may reach openScreen
    // while no lot is ticked.
    r.answer(vbOK, "印刷したい宅地に印をつけて下さい！")
        .answer(vbOK, "取込するﾒﾓ価格の印にﾁｪｯｸをして下さい。")
        .answer(vbOK, "転送するﾒﾓ価格の印にﾁｪｯｸをして下さい。")
        .answer(vbOK, "対象の宅地に印をつけて下さい！");
    QStringList opened;
    ed.openScreen = [&](const QString &screen, bool) { opened << screen; };
    for (const char *id : {"ID_印刷", "ID_メモ価格集計システムよりデータ取込", "ID_メモ価格集計システムへデータ転送",
                           "ID_標準宅地の時点修正率一覧表の③価格を取込"})
        ed.RunCommand(QString::fromUtf8(id));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(opened.isEmpty());

    // An empty list has its own message, which comes before the one about missing ticks.
    ed.list().SetMaxRows(0);
    r.answer(vbOK, "データを呼び出してください");
    ed.RunCommand("ID_今回の価格を前回価格へ移動");
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(MemoPriceEditorTest, SettingsRoundTrip) {
    ed.cursorOption = 2;
    ed.combo1 = "A/B";
    ed.combo2 = "価格Ｂ降順";
    ed.SaveSettings();
    // The cursor option is stored as one True or False entry per choice, not as a number, and
    // LoadSettings turns the entries back into the number.
    EXPECT_EQ(ReadIni("SI_03", "Option1(0)", MemoIniFile()), "False");
    EXPECT_EQ(ReadIni("SI_03", "Option1(2)", MemoIniFile()), "True");
    MemoPriceEditor other;
    other.LoadSettings();
    EXPECT_EQ(other.cursorOption, 2);
    EXPECT_EQ(other.combo1, "A/B");
    EXPECT_EQ(other.combo2, "価格Ｂ降順");
    EXPECT_EQ(MemoPriceEditor::FrozenColumns("A/B"), 10);
    // An unknown column name falls back to 5 frozen columns.
    EXPECT_EQ(MemoPriceEditor::FrozenColumns("何か"), 5);
    MemoPriceEditor fresh;
    // An empty stored choice is replaced by the number order on loading, so a sort does not stop
    // at the message for a missing choice.
    WriteIni("SI_03", "Combo2", MemoIniFile(), "");
    fresh.LoadSettings();
    EXPECT_EQ(fresh.combo2, "標準宅地番号");
}

} // namespace memo_price_editor_test
} // namespace doza
