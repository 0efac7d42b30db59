/*
 * Checks the twelve-column layout that InitClass(2, 3) builds, from its column names to the bytes
 * it writes. Values go in by column number or bracketed name, the write helper turns the record
 * into one CP932 line on disk, and that line is compared byte for byte. The round trip loads the
 * first file into a second record and writes it again, so a value altered in either direction
 * shows up as a difference.
 */
#include <gtest/gtest.h>

#include "exchange/PubFmt2027.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubFmtHistoryLayoutTest : public test::TestEnv {
protected:
    QByteArray write(ClsPubFmt2027 &rec, const QString &name) {
        EXPECT_TRUE(rec.FileWriteOpenText(path(name), true));
        EXPECT_EQ(rec.FileWrite_JireiH23(true), 0);
        rec.FileCloseText();
        return readFile(name);
    }
};

} // namespace

TEST_F(PubFmtHistoryLayoutTest, ColumnsAndTheirNames) {
    ClsPubFmt2027 rec;
    ASSERT_TRUE(rec.InitClass(2, 3));
    ASSERT_EQ(rec.DataCnt(), 12);
    const auto &c = rec.Columns();
    EXPECT_EQ(c[0].longName, U("[閲覧ログ番号]"));
    EXPECT_EQ(c[0].colName, U("閲覧ログ番号"));
    EXPECT_EQ(c[3].colName, U("整理番号1"));
    EXPECT_EQ(c[11].fieldName, "COLDATA12");
    EXPECT_EQ(c[8].maxValue, "99999999");
    // The full-width ２ in the key still reaches column 8, which is then read by its number.
    rec.SetCOLDATA(U("[取引事例番号][取引事例番号２]"), 5);
    EXPECT_EQ(rec.COLDATA("8").toDouble(), 5);
}

TEST_F(PubFmtHistoryLayoutTest, EveryColumnSetWritesReadsAndWritesAgainTheSameBytes) {
    ClsPubFmt2027 rec;
    ASSERT_TRUE(rec.InitClass(2, 3));
    const QVariant values[12] = {U("123456789012345678"),
                                 U("X1,\"2"),
                                 U("A12-3"),
                                 U("管理,K"),
                                 7.0,
                                 U("2"),
                                 U("事例N"),
                                 5.0,
                                 20240115.0,
                                 U("42"),
                                 U("13"),
                                 U("101")};
    for (int i = 0; i < 12; ++i)
        rec.SetCOLDATA(QString::number(i + 1), values[i]);
    const QByteArray first = write(rec, "a.txt");
    // Column 2 loses its half-width quote to ” but keeps its comma, which the surrounding quotes
    // protect. Column 10 is filled from 42 to 00042.
    EXPECT_EQ(first, ToCp932(U("\"123456789012345678\",\"X1,”2\",\"A12-3\",\"管理,K\",7,\"2\",\"事例N\",5,20240115,"
                               "\"00042\",\"13\",\"101\"\r\n")));

    ClsPubFmt2027 back;
    ASSERT_TRUE(back.InitClass(2, 3));
    ASSERT_TRUE(back.FileReadOpenText(path("a.txt")));
    EXPECT_EQ(back.FileReadExJIREI(), 0);
    back.FileCloseText();
    EXPECT_EQ(back.COLDATA("1").toString(), U("123456789012345678"));
    // The bytes match although the quote was changed, because ” is written as it stands on the
    // second pass.
    EXPECT_EQ(write(back, "b.txt"), first);
}

TEST_F(PubFmtHistoryLayoutTest, EmptyRecordPadsItsCodeColumns) {
    ClsPubFmt2027 rec;
    ASSERT_TRUE(rec.InitClass(2, 3));
    EXPECT_EQ(write(rec, "e.txt"),
              QByteArray("\"000000000000000000\",\"\",\"\",\"\",0,\"0\",\"\",0,0,\"00000\",\"\",\"\"\r\n"));
    // Long log numbers keep every digit; leading zeros do not count as digits.
    rec.SetCOLDATA("1", U("0001234567890123456789"));
    // Without its three leading zeros the number has 19 digits, one more than the padded width of
    // 18, and none is cut.
    EXPECT_TRUE(write(rec, "l.txt").startsWith("\"1234567890123456789\","));
    rec.SetCOLDATA("1", U("123"));
    EXPECT_TRUE(write(rec, "s.txt").startsWith("\"000000000000000123\","));
}
