#include <QFile>
#include <gtest/gtest.h>

#include "TokyoOutputWorkFile.h"
#include "common/IniFiles.h"
#include "exchange/tokyo/TokyoColumns.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "handover/tokyo/output/TokyoLotList.h"
#include "handover/tokyo/output/TokyoOutputDriver.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "handover/tokyo/output/TokyoOutputWriter.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/Cp932WriterCases.h"

namespace doza {
namespace tokyo_output_writer_test {

class TokyoOutputWriterTest : public test::TokyoOutputWorkFile {
protected:
    void SetUp() override {
        TokyoOutputWorkFile::SetUp();
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        grid.SetMaxRows(1);
        spd.CellValue(2, 1, 1);
    }
    void TearDown() override {
        spd.EndObject();
        TokyoOutputWorkFile::TearDown();
    }
    // The first format column from `from` on that the test may use: text or number, of the width, written.
    int column(bool text, int width, bool withheld = false, int from = 60) const {
        for (int c = from; c <= fmt.DataCnt(); ++c) {
            if ((c >= 250 && c <= 268) || fmt.NullPut(c) != withheld)
                continue;
            if ((fmt.FieldType(c) == u"String") == text && (!text || width == 0 || fmt.Length(c) == width))
                return c;
        }
        ADD_FAILURE() << "no column";
        return 0;
    }
    QStringList writtenFields(const QString &file) {
        ClsTokyoFmt2027 in;
        in.InitClass(QString(), 3);
        EXPECT_TRUE(in.FileReadOpenText(path(file)));
        EXPECT_EQ(in.FileReadExJIREI(), 0);
        QStringList fields;
        for (int c = 1; c <= in.DataCnt(); ++c)
            fields << in.COLDATA(c).toString();
        in.FileCloseText();
        return fields;
    }

    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
};

TEST_F(TokyoOutputWriterTest, ColumnsAsTheFileTakesThem) {
    const int text10 = column(true, 10), text4 = column(true, 4), number = column(false, 0);
    const int withheldText = column(true, 0, true, 1);
    spd.CellValue(text10 + 2, 1, U("あいうえおかきくけこさし"));
    spd.CellValue(text4 + 2, 1, U("ab@cl@cd"));
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, text10).toString(), U("あいうえおかきくけこ"));
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, text4).toString(), U("ab@cl@")); // a line break counts two
    // Number cells: their decimals make the text; none leaves the number to the line writer.
    SetCellValue(spd, number + 2, 1, U("3"), true, 1);
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, number).toString(), U("3.0"));
    SetCellValue(spd, number + 2, 1, U("12.5"), true, 2);
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, number).toString(), U("12.50"));
    SetCellValue(spd, number + 2, 1, U("3"), true, 0);
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, number).typeId(), QMetaType::Double);
    // Withheld columns go out empty (texts) or as 0 (numbers) whatever the grid shows.
    spd.CellValue(withheldText + 2, 1, U("見せるだけ"));
    EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, withheldText).toString(), U(""));
    int withheldNumber = 0;
    for (int c = 1; c <= fmt.DataCnt() && !withheldNumber; ++c)
        if (fmt.NullPut(c) && fmt.FieldType(c) != u"String")
            withheldNumber = c;
    if (withheldNumber) {
        SetCellValue(spd, withheldNumber + 2, 1, U("55"), true, 1);
        EXPECT_EQ(TokyoOutputColumnValue(spd, fmt, 1, withheldNumber).toString(), U("0.0"));
    }
}

TEST_F(TokyoOutputWriterTest, FileNameAndTheRunWithItsDialog) {
    EXPECT_EQ(TokyoOutputFileName(U("7"), QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7))),
              U("TKH0007_20270304050607.txt"));
    const int text10 = column(true, 10);
    QString offered, start;
    QString answer = path("out/ret");
    QDir().mkpath(path("out"));
    TokyoWriteRequest r;
    r.appraiserNo = 7;
    r.appraiserText = U("7");
    r.workPath = work();
    r.chooseFile = [&](const QString &s, const QString &name) {
        start = s;
        offered = name;
        return answer;
    };
    // Quotes are written once, as the Bureau reads them: a quote directly before a comma would end the text
    // there, so the row and the column are named before the dialog and nothing is written.
    spd.CellValue(text10 + 2, 1, U("a\",b"));
    {
        MsgBoxResponder refused;
        refused.answer(vbOK, U("ファイルを書き出しませんでした。"));
        EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
        EXPECT_TRUE(refused.allAnswered());
        EXPECT_TRUE(refused.calls().at(0).prompt.contains(U("1行目　") + fmt.ColName(text10)))
            << refused.calls().at(0).prompt.toStdString();
        EXPECT_TRUE(offered.isEmpty());
        EXPECT_FALSE(QFile::exists(path("out/ret.csv")));
    }
    spd.CellValue(text10 + 2, 1, U("\"a\"\"b,c\""));
    grid.SetMaxRows(2); // unticked: not written
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("TXT出力が完了しました。"));
    ASSERT_TRUE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(offered.startsWith(U("TKH0007_")));
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
    // No extension: ".csv" is added; the folder is kept for the next run.
    const QByteArray bytes = readFile("out/ret.csv");
    EXPECT_EQ(bytes.count("\r\n"), 1);
    EXPECT_TRUE(bytes.contains(ToCp932(U(",\"\"a\"\"b,c\"\","))));
    EXPECT_EQ(writtenFields("out/ret.csv").value(text10 - 1), U("\"a\"\"b,c\""));
    EXPECT_EQ(writtenFields("out/ret.csv").size(), 790);
    EXPECT_EQ(ReadIni(U("SI_OPT_13_OUTPUT"), U("出力パス"), work() + "Vovov.ini"), AddBackslash(path("out")));
    EXPECT_EQ(TokyoOutputStartFolder(work()), AddBackslash(path("out")));

    // A cancelled dialog writes nothing and says nothing; a name with ".txt" keeps it.
    answer.clear();
    MsgBoxResponder none;
    EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(none.calls().empty());
    answer = path("out/two.txt");
    MsgBoxResponder done;
    done.answer(vbOK);
    EXPECT_TRUE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(QFile::exists(path("out/two.txt")));
}

// Every text is checked as the line will hold it: a character CP932 cannot hold, or a quote that a tab kept
// from the comma, is named before the dialog and nothing is written; a lone CR or LF is dropped as the line
// rule says and named in the completion; CR LF goes as "@cl@"; 髙 is written in its IBM code and reads back.
TEST_F(TokyoOutputWriterTest, TextsThroughTheWholeRunReadBackOrAreNamed) {
    const int text10 = column(true, 10);
    QDir().mkpath(path("out"));
    TokyoWriteRequest r;
    r.appraiserNo = 7;
    r.appraiserText = U("7");
    r.workPath = work();
    r.chooseFile = [&](const QString &, const QString &) { return path("out/ret.txt"); };
    const QString where = U("1行目　") + fmt.ColName(text10);
    for (const test::Cp932WriterCase &c : test::kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        QFile::remove(path("out/ret.txt"));
        const QString text = U(c.text);
        spd.CellValue(text10 + 2, 1, text);
        MsgBoxResponder boxes;
        if (c.removesBreaks == test::Cp932Outcome::Named) {
            boxes.answer(vbOK, U("ファイルを書き出しませんでした。"));
            EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_TRUE(boxes.calls().at(0).prompt.contains(where)) << boxes.calls().at(0).prompt.toStdString();
            EXPECT_FALSE(QFile::exists(path("out/ret.txt")));
            continue;
        }
        boxes.answer(vbOK, U("TXT出力が完了しました。"));
        ASSERT_TRUE(WriteTokyoFile(spd, fmt, r));
        const QString told = boxes.calls().at(0).prompt;
        QString expected = text;
        if (text.contains(U("\r\n"))) {
            expected.replace(U("\r\n"), U("@cl@"));
            EXPECT_FALSE(told.contains(where)) << told.toStdString();
        } else if (c.removesBreaks == test::Cp932Outcome::WithoutBreaks) {
            expected = test::WithoutBreaks(text);
            EXPECT_TRUE(told.contains(U("改行・タブを除いて"))) << told.toStdString();
            EXPECT_TRUE(told.contains(where)) << told.toStdString();
        } else {
            EXPECT_FALSE(told.contains(where)) << told.toStdString();
        }
        const QStringList fields = writtenFields("out/ret.txt");
        EXPECT_EQ(fields.size(), 790);
        EXPECT_EQ(fields.value(text10 - 1), expected);
        if (text.contains(U("髙")))
            EXPECT_TRUE(readFile("out/ret.txt").contains(test::kTakaCp932));
    }
}

TEST_F(TokyoOutputWriterTest, RefusalsAndAFailedWriteLeaveNoFile) {
    TokyoWriteRequest r;
    r.workPath = work();
    r.chooseFile = [&](const QString &, const QString &) { return path("never.txt"); };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力にて、評価員番号を入力してください。"));
    EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
    // A file that cannot be made: the failure is told and nothing is left behind.
    r.appraiserNo = 5;
    r.chooseFile = [&](const QString &, const QString &) { return path("no/such/never.txt"); };
    boxes.answer(vbOK, U("CSV出力に失敗しました。"));
    EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(1).buttons, vbExclamation);
    EXPECT_FALSE(QFile::exists(path("no/such/never.txt")));
}

// A text in a number column is read as Nz_Num reads it: the line is written whole with that number.
TEST_F(TokyoOutputWriterTest, ATextInANumberColumnWritesItsNumber) {
    const int number = column(false, 0);
    spd.SetupCellTypeEdit(number + 2, 1, 0, 10, 6, 1, false);
    spd.CellValue(number + 2, 1, U("abc"));
    TokyoWriteRequest r;
    r.appraiserNo = 5;
    r.workPath = work();
    r.chooseFile = [&](const QString &, const QString &) { return path("abc.txt"); };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("TXT出力が完了しました。"));
    EXPECT_TRUE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(boxes.allAnswered());
    const QStringList fields = writtenFields("abc.txt");
    ASSERT_EQ(fields.size(), 790);
    EXPECT_EQ(fields.at(number - 1), U("0"));
}

// A grid whose fillers failed is not written: the box names the filler and its file, and no completion follows.
TEST_F(TokyoOutputWriterTest, AnIncompleteGridIsNotWritten) {
    TokyoWriteRequest r;
    r.appraiserNo = 5;
    r.workPath = work();
    r.fillFailures = {U("「FillColumns_Report」：SI_12.mdb を開けませんでした。")};
    bool asked = false;
    r.chooseFile = [&](const QString &, const QString &) {
        asked = true;
        return path("never.txt");
    };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("「FillColumns_Report」：SI_12.mdb を開けませんでした。"));
    EXPECT_FALSE(WriteTokyoFile(spd, fmt, r));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls().at(0).prompt.contains(U("TXT出力は行いませんでした。")));
    EXPECT_EQ(boxes.calls().at(0).buttons, vbExclamation);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(path("never.txt")));
}

// A distributed point stored in the point table by the import comes back in the return file as the Bureau gave it.
TEST_F(TokyoOutputWriterTest, DistributedColumnsComeBackBitForBit) {
    MakeOutputFiles();
    struct Carried {
        int col;
        const char *field; // of the point table
        QVariant value;
    };
    const std::vector<Carried> carried = {
        {10, "公示地番号", U("千代田5")},
        {11, "基準地番号", U("")},
        {25, "所在地番", U("丸の内一丁目1番1")},
        {26, "所在地番(町名)", U("丸の内")},
        {30, "住居表示", U("丸の内1-1-1")},
        {35, "筆数", 2},
        {36, "地積", 123.45},
        {40, "標準単価1", 1234000},
        {42, "基準地価格", 0},
        {48, "前基準年度路線価", 980000},
        {49, "緯度", 503012345.0},
        {50, "経度", 128000111.0},
        {51, "隣接", U("○")},
        {195, "占有者名", U("\"株式会社\"東京\"本社,支店@cl@二行目\"")},
        {197, "道路幅員", 6.5},
        {199, "路線の種別", U("一般")},
        {205, "最寄駅名", U("東京")},
        {206, "最寄駅直線距離", 350},
        {228, "用途地域", U("商業")},
        {232, "特例的容積率", 0},
        {249, "追加鑑定フラグ", 1},
    };
    // The line the Bureau would have sent for those columns.
    ClsTokyoFmt2027 sent;
    sent.InitClass(QString(), 3);
    sent.ClearData();
    sent.SetCOLDATA(1, U("千代田"));
    sent.SetCOLDATA(2, U("1"));
    sent.SetCOLDATA(3, U("5"));
    sent.SetCOLDATA(4, U("12"));
    sent.SetCOLDATA(6, 2027);
    sent.SetCOLDATA(7, 5);
    sent.SetCOLDATA(5, U("1"));
    sent.SetCOLDATA(8, 1);
    for (const Carried &c : carried)
        sent.SetCOLDATA(c.col, c.value);
    ASSERT_TRUE(sent.FileWriteOpenText(path("sent.txt"), true));
    ASSERT_FALSE(sent.FileWrite_JireiH27(true));
    ASSERT_TRUE(sent.FileCloseText());
    // Read as the distributed-point import reads it, and stored by it into the point table.
    {
        ClsTokyoFmt2027 in;
        in.InitClass(path("sent.txt"), 3);
        GridModel distGrid;
        ClaSpread dist;
        dist.StartObject(&distGrid);
        ASSERT_TRUE(in.InitSpread(dist, true));
        ASSERT_TRUE(in.FileSpreadToKyo(dist, path("sent.txt"), true));
        DistributedRun run{dist};
        run.selection.SelectAll();
        SI_OPT_13_SAVE(run, 1);
        dist.EndObject();
    }

    Database temp;
    ASSERT_TRUE(OpenTempTokyoDb(temp, work()));
    TokyoOutputFill fill{spd, temp, fmt, work(), TokyoOutputRegisterFile(101)};
    fmt.InitSpread(spd, true);
    ASSERT_EQ(LoadLotList(fill), 1);
    FillDefaults(spd, fmt);
    spd.CellValue(2, 1, 1);
    ASSERT_TRUE(WriteTokyoLines(spd, fmt, path("back.txt")));
    const QStringList sentFields = writtenFields("sent.txt");
    const QStringList backFields = writtenFields("back.txt");
    std::vector<int> cols = {1, 2, 3, 4, 6, 7, 8};
    for (const Carried &c : carried)
        cols.push_back(c.col);
    for (int col : cols)
        EXPECT_EQ(backFields.at(col - 1), sentFields.at(col - 1)) << col;
    // The bytes of the texts too: the quotes inside written once on both lines, as the Bureau reads them.
    EXPECT_TRUE(readFile("back.txt").contains(ToCp932(U(",\"\"株式会社\"東京\"本社,支店@cl@二行目\"\","))));
    EXPECT_EQ(backFields.at(195 - 1), U("\"株式会社\"東京\"本社,支店@cl@二行目\""));
    EXPECT_TRUE(readFile("back.txt").contains(",123.45,"));
    temp.Close();
}

} // namespace tokyo_output_writer_test
} // namespace doza
