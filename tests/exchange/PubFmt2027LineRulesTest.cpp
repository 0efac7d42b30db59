/*
 * Pins down how single values are turned into fields and back in the 292-column layout,
 * InitClass(0, 3). One test sets ten columns, writes the record once and compares each field with
 * its expected form; the other reads a prepared line holding placeholders and badly formed
 * numbers.
 */
#include <gtest/gtest.h>

#include "exchange/PubFmt2027.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubFmtLineRules : public test::TestEnv {
protected:
    ClsPubFmt2027 rec;
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(rec.InitClass(0, 3));
    }
    QStringList fields() {
        EXPECT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
        EXPECT_EQ(rec.FileWrite_JireiH23(true), 0);
        rec.FileCloseText();
        QString line = FromCp932(readFile("out.txt"));
        line.chop(2);
        // Splitting at every comma gives one field per column only while no value contains a comma
        // itself.
        return line.split(u',');
    }
};

} // namespace

// Texts are cut at twice their length in Shift-JIS bytes; codes are zero-filled whether number or text.
TEST_F(PubFmtLineRules, TextCutsAndCodePadding) {
    // This character takes two bytes in Shift-JIS, so 40 of them fill the 80 bytes of a column of
    // length 40 exactly, and a 41st is dropped.
    const QString a = QString(QChar(0x3042));
    const struct {
        int column; // 1 and 11 are 40 long, 12 is 30
        QVariant value;
        QString field;
    } cases[] = {
        {1, a.repeated(40), u'"' + a.repeated(40) + u'"'},
        {11, a.repeated(41), u'"' + a.repeated(40) + u'"'},
        {12, QString(61, u'a'), u'"' + QString(60, u'a') + u'"'},
        {13, U("a \r\nb"), "\"a b\""},
        {7, 5, "\"05\""},
        {8, "5", "\"005\""},
        {17, 123, "\"123\""},
        {4, "3.25", "3.25"},
        {5, -3, "-3"}, // 経度 keeps its sign
        {2, QVariant(), "0"},
    };
    for (const auto &c : cases)
        rec.SetCOLDATA(QString::number(c.column), c.value);
    const QStringList f = fields();
    for (const auto &c : cases)
        EXPECT_EQ(f[c.column - 1], c.field) << c.column;

    ASSERT_TRUE(rec.FileWriteOpenText(path("n.txt"), true));
    // A typed but null string fails, whereas the invalid QVariant in column 2 above was written as
    // 0.
    rec.SetCOLDATA("1", QVariant(QMetaType::fromType<QString>())); // a null text stops the line
    EXPECT_EQ(rec.FileWrite_JireiH23(true), -1);
    rec.FileCloseText();
}

TEST_F(PubFmtLineRules, PlaceholdersAndNumbersRead) {
    QStringList full(292, "\"\"");
    // Four placeholders stand for characters: () gives \", $$ gives ”, ## gives “ and !! gives ，.
    full[0] = "\"()@@@@@()x$$@@@@@$$##@@@@@##!!@@@@@!!\"";
    full[1] = " 1 2";
    // The full-width spelling of a placeholder is recognised as well.
    full[2] = U("\"（）＠＠＠＠＠（）\"");
    full[3] = "abc";
    writeFile("in.txt", ToCp932(full.join(u',')) + "\r\n");
    ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    EXPECT_EQ(rec.FileReadExJIREI(), 0);
    EXPECT_EQ(rec.COLDATA("1").toString(), U("\"x”“，"));
    EXPECT_EQ(rec.COLDATA("2").toDouble(), 12);
    EXPECT_EQ(rec.COLDATA("3").toString(), "\"");
    // Text without a leading number reads as 0 and does not make the line fail.
    EXPECT_EQ(rec.COLDATA("4").toDouble(), 0);
}
