#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cases/calc/WorkFolderFixture.h"
#include "cases/rates/RateExchange.h"
#include "cases/rates/TimeRateTable.h"
#include "common/CaseDbLocation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RateExchangeTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        target = path("Out");
        QDir().mkpath(target);
    }
    void put(const char *text) { writeFile("Out/KAN_JITEN.ini", ToCp932(U(text))); }
    QString target;
};

TEST_F(RateExchangeTest, ExportWritesEveryRowUpToTheLastWithDataAndImportListsTheNamedOnes) {
    TimeRateTableRecord t;
    t.rates.SetText(1, 1, U("髙﨑地域"));
    t.rates.SetText(2, 1, "3");
    t.rates.SetText(3, 1, "0.25");
    t.rates.SetText(1, 3, U("△△地域"));
    t.rates.SetText(3, 3, "-0.1");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("' に複写しても良いですか？")).answer(vbOK, U("3件のデータを複写しました！"));
        EXPECT_TRUE(ExportTimeRateTable(t.rates, target));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(readFile("Out/KAN_JITEN.ini"),
              ToCp932(U("\"SI2027\",3\r\n1,\"髙﨑地域\",3,0.25\r\n2,\"\",0,0\r\n3,\"△△地域\",0,-0.1\r\n")));
    EXPECT_TRUE(QFile::exists(JireiDB_Folder() + "/KAN_JITEN.ini")); // the staging file

    const std::vector<TimeRateRow> rows = ReadTimeRateFolder(target);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, U("髙﨑地域"));
    EXPECT_EQ(rows[0].monthly, 0.25);
    EXPECT_EQ(rows[1].name, U("△△地域"));
    EXPECT_EQ(rows[1].monthly, -0.1);
}

// The meter stands at 0 once the header is written and goes on by one for each row after it.
TEST_F(RateExchangeTest, ExportAdvancesTheMeterRowByRow) {
    TimeRateTableRecord t;
    t.rates.SetText(1, 1, U("甲"));
    t.rates.SetText(1, 3, U("乙"));
    std::vector<int> meter;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("' に複写しても良いですか？")).answer(vbOK, U("3件のデータを複写しました！"));
    EXPECT_TRUE(ExportTimeRateTable(t.rates, target, [&](int done) { meter.push_back(done); }));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(meter, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(readFile("Out/KAN_JITEN.ini"),
              ToCp932(U("\"SI2027\",3\r\n1,\"甲\",0,0\r\n2,\"\",0,0\r\n3,\"乙\",0,0\r\n")));
}

TEST_F(RateExchangeTest, ExportRefusalsAndTheCancelledQuestion) {
    TimeRateTableRecord t;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("変動率表が存在しません！"));
    EXPECT_FALSE(ExportTimeRateTable(t.rates, target));
    t.rates.SetText(1, 1, U("地域"));
    boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
    EXPECT_FALSE(ExportTimeRateTable(t.rates, path("Missing")));
    boxes.answer(vbCancel, U("に複写しても良いですか？"));
    EXPECT_FALSE(ExportTimeRateTable(t.rates, target));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 3u); // nothing after the cancel
    // A name CP932 cannot hold is named before anything is asked or written.
    t.rates.SetText(1, 2, U("\xF0\xA0\xAE\xB7野地域"));
    boxes.answer(vbOK, U("2行目"));
    EXPECT_FALSE(ExportTimeRateTable(t.rates, target));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(boxes.calls().back().prompt.contains(U("Shift-JISで書けない文字")))
        << boxes.calls().back().prompt.toStdString();
    EXPECT_FALSE(QFile::exists(target + "/KAN_JITEN.ini"));
    EXPECT_FALSE(QFile::exists(target + "/KAN_JITEN.ini"));
}

// An exchange file already in the folder is replaced only after a yes; a no gives no count message.
TEST_F(RateExchangeTest, ExportAsksBeforeReplacingAnExistingFile) {
    put("\"SI2027\",1\r\n1,\"旧\",0,0\r\n");
    TimeRateTableRecord t;
    t.rates.SetText(1, 1, U("新"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbNo, U("上書きしても良いですか？"))
        .answer(vbOK, U("処理は中断します。"));
    EXPECT_FALSE(ExportTimeRateTable(t.rates, target));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("Out/KAN_JITEN.ini"), ToCp932(U("\"SI2027\",1\r\n1,\"旧\",0,0\r\n")));
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbYes, U("上書きしても良いですか？"))
        .answer(vbOK, U("1件のデータを複写しました！"));
    EXPECT_TRUE(ExportTimeRateTable(t.rates, target));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("Out/KAN_JITEN.ini"), ToCp932(U("\"SI2027\",1\r\n1,\"新\",0,0\r\n")));
}

TEST_F(RateExchangeTest, FilesThatAreNotATableAreRefusedWhole) {
    const char *refused[] = {
        "1,\"甲\",1,0.08\r\n",                          // no header
        "\"SI2027\",x\r\n1,\"甲\",1,0.08\r\n",          // no count
        "\"SI2027\",1.5\r\n1,\"甲\",1,0.08\r\n",        // no whole count
        "\"SI2027\",2\r\n1,\"甲\",1,0.08\r\n2,\"乙\",1\r\n", // a row cut short
        "\"SI2027\",1\r\n1,\"甲\",abc,0.08\r\n",        // a rate that is no number
        "\"SI2027\",1\r\n1,\"甲\",1,1000\r\n",          // beyond the grid's ±999.99
        "\"SI2027\",0\r\n1,\"甲\",1,0.08\r\n",          // a count of 0 refuses the data lines
    };
    for (const char *text : refused) {
        put(text);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！"));
        EXPECT_TRUE(ReadTimeRateFolder(target).empty()) << text;
        EXPECT_TRUE(boxes.allAnswered()) << text;
    }
    QFile::remove(target + "/KAN_JITEN.ini");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元するファイルが存在しません！"));
    EXPECT_TRUE(ReadTimeRateFolder(target).empty());

    // The header's text is not looked at: a file of another year's tag is read like any other.
    put("\"SI2024\",1\r\n1,\"甲\",1,0.08\r\n");
    ASSERT_EQ(ReadTimeRateFolder(target).size(), 1u);

    // Rows run to the end of the file whatever the count says; a long name is read whole (the restore names it).
    put("\"SI2027\",1\r\n1,\"甲\",1,0.08\r\n2,\"一二三四五六七八九十一二三四五六七八九十超\",0,0\r\n");
    const std::vector<TimeRateRow> rows = ReadTimeRateFolder(target);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, U("一二三四五六七八九十一二三四五六七八九十超"));
}

TEST_F(RateExchangeTest, RestorePlacesRowsByAreaName) {
    TimeRateTableRecord t;
    t.rates.SetText(1, 1, U("甲"));
    t.rates.SetText(3, 1, "0.5");
    t.rates.SetText(1, 3, U("丙")); // row 2 is an empty row in between
    const std::vector<TimeRateRow> rows = {
        {U("甲"), 1.2, 0.1}, {U("新"), 2.4, 0.2}, {U("新"), 3.6, 0.3}};
    EXPECT_EQ(RestoreTimeRateRows(t.rates, rows), 3);
    EXPECT_EQ(t.rates.GetText(3, 1), "0.1");        // in place
    EXPECT_EQ(t.rates.GetText(1, 2), "");           // never into the gap
    EXPECT_EQ(t.rates.GetText(1, 4), U("新"));       // appended, then overwritten by the second
    EXPECT_EQ(t.rates.GetText(3, 4), "0.3");
    EXPECT_EQ(t.LastDataRow(), 4);
    // A rate of the file is taken whole; the cell only shows two decimals.
    EXPECT_EQ(RestoreTimeRateRows(t.rates, {{U("甲"), 1.505, 0.125}}), 1);
    EXPECT_EQ(t.rates.GetText(2, 1), "1.505");
    EXPECT_EQ(t.rates.GetText(3, 1), "0.125");
    EXPECT_EQ(t.rates.DisplayText(3, 1), "0.13");

    t.rates.SetText(1, kTimeRateRows, U("末尾"));
    EXPECT_EQ(RestoreTimeRateRows(t.rates, {{U("もう一つ"), 1, 1}}), 0);
    EXPECT_EQ(RestoreTimeRateRows(t.rates, {{U("もう一つ"), 1, 1}, {U("丙"), 1, 1}}), 1);
}

} // namespace
