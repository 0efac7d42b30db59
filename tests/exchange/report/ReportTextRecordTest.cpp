/*
 * Checks how a ClsTVovovFmt2024 record describes its columns, finds them by key, holds and clears
 * their values, and derives names from a path. A column is reached by a position counted from 1 or
 * by its name, and 0 stands for no column. Values start unset, are stored through such keys, and
 * become typed empties after ClearData. Each test builds its own record, so none depends on
 * another's state or order.
 */
#include <gtest/gtest.h>

#include "exchange/report/ReportTextRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

TEST(ReportTextRecord, ColumnsTakeTheirDerivedFields) {
    ClsTVovovFmt2024 rec;
    ASSERT_GE(rec.DataCnt(), 170);
    const ColumnDef &first = rec.Column(1);
    EXPECT_EQ(first.FieldName, "COLDATA0001");
    EXPECT_EQ(first.ColName, U("市区町村コード"));
    EXPECT_EQ(first.ColTitle, first.ColName);
    EXPECT_EQ(first.LongName, U("[市区町村コード]"));
    EXPECT_EQ(first.Length2, 3);
    EXPECT_TRUE(first.ZeroFill);
    EXPECT_EQ(rec.FieldName(46), "COLDATA0046");
    EXPECT_EQ(rec.ColName(46), U("表紙-予備5"));
    EXPECT_EQ(rec.FieldName(170), "COLDATA0170");
    EXPECT_EQ(rec.ColName(170), U("標宅－予備5"));
    EXPECT_EQ(rec.Length(U("評価条件別紙")), 11970);
    EXPECT_EQ(rec.FieldType(U("評価条件別紙")), "Memo");
    // The limits are kept as text, so they are compared as strings, down to the two decimals.
    EXPECT_EQ(rec.MaxValue(U("地積")), "99999999.99");
    EXPECT_EQ(rec.MinValue(U("地積")), "0");
    EXPECT_EQ(rec.NaviNo(U("標準地番号2")), 3);
    EXPECT_EQ(rec.SmallNum(U("地積")), 0);
    EXPECT_FALSE(rec.NullPut(1));
    // Right after creation nothing is set.
    for (int i = 1; i <= rec.DataCnt(); ++i)
        ASSERT_FALSE(rec.Column(i).Value.isValid()) << i;
}

TEST(ReportTextRecord, KeysReachColumnsByPositionOrName) {
    ClsTVovovFmt2024 rec;
    // Taken from the table, so that last + 1 stays the first position past the end if columns are
    // added.
    const int last = rec.DataCnt();
    struct Case {
        QVariant key;
        int position;
    };
    // A number written as text counts as a position: " +1.2E1 " is 1.2 × 10, hence 12. The field
    // name and the bracketed long name are not keys of this record and give 0.
    const Case cases[] = {
        {12, 12},
        {QStringLiteral("12"), 12},
        {QStringLiteral(" +1.2E1 "), 12},
        {12.4, 12},
        {QStringLiteral("市区町村コード"), 1},
        {U("交通－その他１名"), 90},
        {U("交通－その他1名"), 90}, // half-width digit, same column
        {U("街路－その他１"), 68},  // full-width digit reaches the ASCII one
        {U("行政－その他1"), 120},
        {0, 0},
        {-1, 0},
        {last + 1, 0},
        {QStringLiteral("COLDATA0001"), 0},
        {U("[市区町村コード]"), 0},
        {U("ない名前"), 0},
        {QVariant(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rec.PositionOf(c.key), c.position) << c.key.toString().toStdString();
    EXPECT_EQ(rec.PositionOf(3758), 0);

    // Stored under the full-width spelling and read back by position, which shows that both reach
    // one stored value.
    rec.SetCOLDATA(U("街路－その他１"), U("値"));
    EXPECT_EQ(rec.COLDATA(68).toString(), U("値"));
    // A store under a key without a column is dropped silently; the read then gives an empty
    // string, not an invalid QVariant.
    for (const QVariant &none : {QVariant(0), QVariant(-1), QVariant(3758), QVariant(U("ない名前"))}) {
        rec.SetCOLDATA(none, U("無視"));
        EXPECT_EQ(rec.COLDATA(none), QVariant(QString()));
    }
    // The fallback type is the text "0", unlike the empty text that names fall back to.
    EXPECT_EQ(rec.FieldType(U("ない名前")), "0");
    EXPECT_EQ(rec.Length(U("ない名前")), 0);
    EXPECT_EQ(rec.ColName(0), "");
}

TEST(ReportTextRecord, LetterCaseDoesNotMatterInNames) {
    ReportColumnList t = {{QStringLiteral("Abc"), QStringLiteral("String"), 4}};
    ClsTVovovFmt2024 rec(t);
    EXPECT_EQ(rec.PositionOf(QStringLiteral("aBC")), 1);
    EXPECT_EQ(rec.PositionOf(U("ＡＢＣ")), 1);
    // A name equal to another but for case or width cannot be built.
    t.push_back({U("ａｂｃ"), QStringLiteral("String"), 4});
    // The full-width name folds to the same key as "Abc", so one name would lead to two positions.
    // The braces matter: with parentheses the statement would declare a new variable t and never
    // pass the list.
    EXPECT_THROW(ClsTVovovFmt2024{t}, std::invalid_argument);
}

// Cleared differs from newly created: number columns hold 0.0, and String and Memo columns an
// empty string, instead of an invalid value.
TEST(ReportTextRecord, ClearDataGivesEmptyTextsAndZeros) {
    ClsTVovovFmt2024 rec;
    rec.SetCOLDATA(U("地積"), 12.5);
    rec.SetCOLDATA(U("略称"), U("略"));
    rec.Column(2).Dirty = true;
    EXPECT_TRUE(rec.ClearData());
    EXPECT_EQ(rec.COLDATA(U("地積")), QVariant(0.0));
    EXPECT_EQ(rec.COLDATA(U("略称")), QVariant(QString()));
    EXPECT_EQ(rec.COLDATA(U("提出先")), QVariant(QString())); // Memo
    EXPECT_FALSE(rec.Column(2).Dirty);
}

TEST(ReportTextRecord, InitClassAndTheFileNameParts) {
    ClsTVovovFmt2024 rec;
    EXPECT_EQ(rec.StartColNo(), 0);
    EXPECT_TRUE(rec.InitClass(QString(), 3));
    EXPECT_EQ(rec.TextFileName(), "");
    EXPECT_EQ(rec.WorkDbName(), ".MDB");
    EXPECT_EQ(rec.WorkTableName(), "T_DATA");
    EXPECT_EQ(rec.StartColNo(), 3);
    EXPECT_FALSE(rec.OldFormat());
    EXPECT_EQ(rec.FormatVer(), "");
    // Only the last extension is replaced: "kantei.2024.txt" loses ".txt" and gains ".MDB". With
    // the empty path above, the extension alone remains.
    EXPECT_TRUE(rec.InitClass(QStringLiteral("C:\\out\\kantei.2024.txt"), 1));
    EXPECT_EQ(rec.TextFileName(), "kantei.2024.txt");
    EXPECT_EQ(rec.WorkDbName(), "kantei.2024.MDB");

    struct Case {
        const char *path, *file, *dir;
    };
    // Both kinds of slash separate, and the directory comes without its closing one.
    for (const Case &c : {Case{"C:\\a\\b.txt", "b.txt", "C:\\a"}, Case{"C:\\a\\", "", "C:\\a"},
                          Case{"b.txt", "b.txt", ""}, Case{"/home/u/b.txt", "b.txt", "/home/u"}}) {
        EXPECT_EQ(ClsTVovovFmt2024::GetFileName(c.path), c.file) << c.path;
        EXPECT_EQ(ClsTVovovFmt2024::GetDirName(c.path), c.dir) << c.path;
    }
    // The cut is at the last dot; a name without a dot stays whole, and ".txt" leaves nothing.
    for (const auto &[name, symbol] : {std::pair{"a.b.txt", "a.b"}, {"abc", "abc"}, {".txt", ""}})
        EXPECT_EQ(ClsTVovovFmt2024::GetExistSimbolNameFromFileName(name), symbol) << name;
}
