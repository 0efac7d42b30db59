/*
 * Checks the rate table's copy file in both directions. Going out, RateCopyBytes turns the grid
 * into code page 932 text and ExportRateTable puts that into a chosen folder after asking. Coming
 * back, ReadRateCopyFolder and ParseRateCopy give rows, which RestoreRateRows places into a grid
 * by area name. The tests hold the two directions together by comparing bytes, and script the
 * message boxes in the order in which the export or the reading shows them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cases/calc/RateTable.h"
#include "cases/calc/RateTableCopy.h"
#include "cases/calc/WorkFolderFixture.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/FolderSettings.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Gives each test an existing, empty destination folder; a test that needs a missing one names
// another path.
class RateTableCopyTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        target = path("Out");
        QDir().mkpath(target);
    }
    QString target;
};

TEST_F(RateTableCopyTest, FileHoldsEveryRowUpToTheLastWithData) {
    RateTableRecord t;
    // Grid texts are addressed as column, then row: column 1 is the area name and the rates start
    // at column 2.
    t.rates.SetText(1, 3, U("髙﨑地域")); // characters only code page 932 has
    t.rates.SetText(2, 3, "1.5");
    t.rates.SetText(3, 3, "0.13");
    t.rates.SetText(24, 3, "-0.25");
    const QByteArray bytes = RateCopyBytes(t.rates);
    // A row carries 23 rates, columns 2 to 24, and an empty cell is written as 0. Row 3 adds up
    // the same way: 2 rates, 20 zeros and the one in column 24.
    const QString zeros = QString(",0").repeated(23);
    // The first line holds a tag and the row count. Rows 1 and 2 are written although they are
    // empty, so row numbers stay in step with the grid.
    const QString expected = "\"SI2024\",3\r\n1,\"\"" + zeros + "\r\n2,\"\"" + zeros + "\r\n3,\"" + U("髙﨑地域") +
                             "\",1.5,0.13" + QString(",0").repeated(20) + ",-0.25\r\n";
    EXPECT_EQ(bytes, ToCp932(expected));

    int count = 0;
    EXPECT_EQ(ParseRateCopy(bytes, count).size(), 3u);
    EXPECT_EQ(count, 3);
}

TEST_F(RateTableCopyTest, RowsReadBackGiveTheSameBytes) {
    RateTableRecord t;
    t.rates.SetText(1, 1, U("髙﨑地域"));
    t.rates.SetText(1, 2, U("ｱｲｳ\"地\"域")); // half-width kana and quotes
    for (int c = 2; c <= kRateTableCols; ++c) {
        // Runs from -0.75 upward and passes 0 at column 8, so negative, zero and positive rates
        // all make the round trip.
        t.rates.SetText(c, 1, QString::number(c * 0.125 - 1));
        // Fractions such as 1/3 with 15 digits would show any rounding on the way through the
        // file.
        t.rates.SetText(c, 2, QString::number(1.0 / c, 'g', 15));
    }
    const QByteArray bytes = RateCopyBytes(t.rates);
    int count = 0;
    const std::vector<RateCopyRow> rows = ParseRateCopy(bytes, count);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, U("ｱｲｳ\"地\"域"));
    RateTableRecord other;
    EXPECT_EQ(RestoreRateRows(other.rates, rows), 2);
    // Comparing the bytes covers the names and all rates of both rows at once.
    EXPECT_EQ(RateCopyBytes(other.rates), bytes);
}

TEST_F(RateTableCopyTest, ExportAsksAndCopiesIntoTheChosenFolder) {
    RateTableRecord t;
    {
        MsgBoxResponder boxes;
        // An empty table is refused before any question about the destination.
        boxes.answer(vbOK, U("変動率表が存在しません！"));
        EXPECT_FALSE(ExportRateTable(t.rates, target));
    }
    t.rates.SetText(1, 1, U("〇〇地域"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
        EXPECT_FALSE(ExportRateTable(t.rates, path("Missing")));
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        MsgBoxResponder boxes;
        // Part of the question is enough here, since the folder name stands in front of it.
        boxes.answer(vbCancel, U("' に複写しても良いですか？"));
        EXPECT_FALSE(ExportRateTable(t.rates, target));
        EXPECT_FALSE(QFile::exists(target + "/SI_JITEN.ini"));
    }
    int shown = 0;
    {
        MsgBoxResponder boxes;
        // The first box is the question, the second the closing report with the number of rows.
        boxes.answer(vbOK).answer(vbOK, U("1件のデータを複写しました！"));
        EXPECT_TRUE(ExportRateTable(t.rates, target, [&](int n) { shown = n; }));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(readFile("Out/SI_JITEN.ini"), RateCopyBytes(t.rates));
    EXPECT_TRUE(QFile::exists(JireiDB_Folder() + "/SI_JITEN.ini")); // the staging copy stays
    {
        // A second copy asks before replacing; No keeps the file there.
        t.rates.SetText(1, 2, U("△△地域"));
        MsgBoxResponder boxes;
        // Three boxes in turn: copy, overwrite, and the notice that the run was broken off.
        boxes.answer(vbOK).answer(vbNo, U("上書きしても良いですか？")).answer(vbOK, U("処理は中断します"));
        EXPECT_FALSE(ExportRateTable(t.rates, target));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The grid now has two rows, so a replaced file would have three lines.
    EXPECT_EQ(readFile("Out/SI_JITEN.ini").count('\n'), 2); // the first copy's tag and row
}

TEST_F(RateTableCopyTest, ExportRefusesALinkThatLeadsOutOfTheFolder) {
    RateTableRecord t;
    t.rates.SetText(1, 1, U("地域"));
    writeFile("Elsewhere/keep.txt", "keep");
    // The destination name already exists as a link to a file in another folder. The export
    // answers as for an invalid folder, and the linked file must keep its text.
    ASSERT_TRUE(QFile::link(path("Elsewhere/keep.txt"), target + "/SI_JITEN.ini"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
    EXPECT_FALSE(ExportRateTable(t.rates, target));
    EXPECT_EQ(readFile("Elsewhere/keep.txt"), "keep");
}

TEST_F(RateTableCopyTest, ReadingAFolderReportsMissingAndEmptyFiles) {
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元するファイルが存在しません！"));
        EXPECT_TRUE(ReadRateCopyFolder(target).empty());
        EXPECT_TRUE(boxes.allAnswered());
    }
    // A file that is there but announces no rows gets a different message from a missing file.
    writeFile("Out/SI_JITEN.ini", "\"SI2024\",0\r\n");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！"));
        EXPECT_TRUE(ReadRateCopyFolder(target).empty());
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Any tag is accepted; a file that ends early gives zeros.
    writeFile("Out/SI_JITEN.ini", ToCp932(U("\"OTHER\",1\r\n1,\"〇〇地域\",1.2,0.1\r\n")));
    const std::vector<RateCopyRow> rows = ReadRateCopyFolder(target);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, U("〇〇地域"));
    EXPECT_EQ(rows[0].values[1], 0.1);
    EXPECT_EQ(rows[0].values[22], 0);
}

TEST_F(RateTableCopyTest, RestorePlacesRowsByAreaName) {
    RateTableRecord t;
    t.rates.SetText(1, 1, U("〇〇地域"));
    t.rates.SetText(3, 1, "0.5");
    t.rates.SetText(1, 3, U("△△地域"));
    // values[0] belongs to column 2 and values[1] to column 3, so this row should change the
    // monthly 0.5 to 0.2.
    RateCopyRow same{U("〇〇地域"), {}};
    same.values[1] = 0.2;
    RateCopyRow fresh{U("□□地域"), {}};
    fresh.values[0] = 2.4;
    RateCopyRow noName{QString(), {}};
    noName.values[0] = 1.2;
    // Three cases in one call: a known name overwrites its row 1, a new name goes to row 4 behind
    // the last used row 3, and a nameless row takes the free row 2.
    EXPECT_EQ(RestoreRateRows(t.rates, {same, fresh, noName}), 3);
    EXPECT_EQ(t.rates.GetText(3, 1), "0.2");       // replaced in place
    EXPECT_EQ(t.rates.GetText(2, 1), "0");         // zeros come over as zeros
    EXPECT_EQ(t.rates.GetText(1, 4), U("□□地域")); // after the last row with data
    EXPECT_EQ(t.rates.GetText(2, 2), "1.2");       // the first row without a name

    // With the last row taken, new names have no place and are not counted.
    t.rates.SetText(1, kRateTableRows, U("末尾"));
    RateCopyRow late{U("新地域"), {}};
    EXPECT_EQ(RestoreRateRows(t.rates, {late, same}), 1);
    for (int r = 1; r <= kRateTableRows; ++r)
        EXPECT_NE(t.rates.GetText(1, r), U("新地域"));
}

} // namespace
