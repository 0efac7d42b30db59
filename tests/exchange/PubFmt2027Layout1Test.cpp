/*
 * Exercises the 130-column rental layout, InitClass(1, 3), in both directions. The fixture gives
 * each test a fresh record in that layout, and its write helper opens, writes, closes and reads
 * back one file. The tests fill every column and compare two generations of output, count the
 * fields of a nearly empty record, and feed in lines with too few or too many fields. The last one
 * makes a column fail halfway through a line.
 */
#include <gtest/gtest.h>

#include "exchange/PubFmt2027.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubFmtRentalLayout : public test::TestEnv {
protected:
    ClsPubFmt2027 rec;
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(rec.InitClass(1, 3));
    }
    QByteArray write(ClsPubFmt2027 &r, const QString &name) {
        EXPECT_TRUE(r.FileWriteOpenText(path(name), true));
        EXPECT_EQ(r.FileWrite_JireiH23(true), 0);
        r.FileCloseText();
        return readFile(name);
    }
};

} // namespace

TEST_F(PubFmtRentalLayout, EveryColumnSetSurvivesWriteReadWrite) {
    ASSERT_EQ(rec.DataCnt(), 130);
    const auto &cols = rec.Columns();
    for (size_t i = 0; i < cols.size(); ++i) {
        const PubFmtColumn &c = cols[i];
        const int n = int(i) + 1;
        QVariant v;
        // The value depends on the column's kind: column 2 has no decimals and gets 2 * 7 = 14,
        // column 91 has some and gets 91.5.
        if (!c.isText())
            v = c.smallNum > 0 ? n + 0.5 : double(n * 7);
        else if (c.padRule > 0)
            v = (n % 9) + 1; // a code within every width
        else
            v = U("値") + QString::number(n) + U("，\"x\"");
        rec.SetCOLDATA(QString::number(n), v);
    }
    const QByteArray first = write(rec, "a.txt");
    ASSERT_TRUE(first.endsWith(ToCp932(U("\"値130，”x”\"\r\n")))) << first.right(30).toHex().constData();

    ClsPubFmt2027 back;
    ASSERT_TRUE(back.InitClass(1, 3));
    ASSERT_TRUE(back.FileReadOpenText(path("a.txt")));
    ASSERT_EQ(back.FileReadExJIREI(), 0);
    back.FileCloseText();
    EXPECT_EQ(back.COLDATA(U("[賃貸事例番号][賃貸事例番号2]")).toDouble(), 14);
    EXPECT_EQ(back.COLDATA(U("[時点修正率][月率変動率]")).toDouble(), 91.5);
    // The column number is a multiple of 9, so n % 9 + 1 gave 1, which was zero-filled to five
    // digits on writing.
    EXPECT_EQ(back.COLDATA(U("[収集者][評価員番号]")).toString(), "00001");
    EXPECT_EQ(write(back, "b.txt"), first);
}

TEST_F(PubFmtRentalLayout, EmptyRecordAndColumnPaths) {
    rec.SetCOLDATA(U("[位置情報（世界測地系）][標高]"), -4.5); // sign rule 0 here
    rec.SetCOLDATA(U("[賃貸物件内容][賃貸用　その他]"), "A");  // full-width blank names column 40
    rec.SetCOLDATA(U("[数値フリー項目][数値予備1]"), 3);
    // None of these keys names a column of this layout, so the calls must change nothing; 131 is
    // one past the end.
    for (const char *none : {"[賃貸物件内容][賃貸用途その他]", "[数字フリー項目][数値予備1]", "131"})
        rec.SetCOLDATA(U(none), "ignored");
    QString line = FromCp932(write(rec, "e.txt"));
    ASSERT_TRUE(line.endsWith("\r\n"));
    line.chop(2);
    const QStringList f = line.split(u',');
    ASSERT_EQ(f.size(), 130);
    EXPECT_EQ(f[5], "0");
    EXPECT_EQ(f[39], "\"A\"");
    EXPECT_EQ(f[109], "3");
    EXPECT_EQ(f[98], "\"00000\"");
    EXPECT_EQ(f.count("\"\""), 69);
    // 69 empty texts and 58 zeros leave three fields: the two values set above and the zero-filled
    // code in column 99.
    EXPECT_EQ(f.count("0"), 58);
}

TEST_F(PubFmtRentalLayout, LineOfAnotherFieldCountIsRefused) {
    QStringList full(130, "\"\"");
    full[1] = "7";
    QByteArray text;
    // One line is a field short and the next a field long; the line of exactly 130 follows them.
    for (const qsizetype n : {129, 131})
        text += ToCp932((n == 131 ? full + QStringList{"\"x\""} : full.mid(0, 129)).join(u',')) + "\r\n";
    text += ToCp932(full.join(u',')) + "\r\n";
    writeFile("in.txt", text);
    ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    EXPECT_EQ(rec.FileReadExJIREI(), -3);
    EXPECT_EQ(rec.COLDATA("2").toDouble(), 7); // the fields that were there are taken all the same
    EXPECT_EQ(rec.FileReadExJIREI(), -3);
    EXPECT_EQ(rec.FileReadExJIREI(), 0);
    // All three lines are used up, and the end of the file answers -2, distinct from the -3 of a
    // wrong field count.
    EXPECT_EQ(rec.FileReadExJIREI(), -2);
}

TEST_F(PubFmtRentalLayout, AFailingColumnLeavesNoPartOfItsLine) {
    rec.SetCOLDATA("1", "A");
    ASSERT_TRUE(rec.FileWriteOpenText(path("f.txt"), true));
    ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
    rec.SetCOLDATA("1", "B");
    rec.SetCOLDATA("60", "x"); // a number column holding a text
    // Column 1 was already acceptable when column 60 failed, yet the file must still end after the
    // line for A.
    EXPECT_EQ(rec.FileWrite_JireiH23(true), -1);
    rec.FileCloseText();
    const QByteArray text = readFile("f.txt");
    EXPECT_TRUE(text.startsWith("\"A\",") && text.endsWith("\r\n") && text.count('\n') == 1) << text.constData();
}
