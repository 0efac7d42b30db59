/*
 * Checks the first 170 columns of the report record in detail, then the complete table as a whole.
 * The first two tests each build a fresh list from the cover and lot blocks: one compares chosen
 * columns with the format, the other applies general rules to all 170. The last test reads the
 * shared table from ReportColumnTable() and checks its size, the uniqueness of its names and its
 * totals.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "exchange/report/ReportColumns.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The lot block must come second, as its columns are numbered from 47: 46 cover columns and 124
// lot columns make 170. The sizes use EXPECT because ASSERT cannot be used in a function that
// returns a value.
ReportColumnList firstTwoBlocks() {
    ReportColumnList t;
    AddCoverColumns(t);
    EXPECT_EQ(t.size(), 46u);
    AddLotColumns(t);
    EXPECT_EQ(t.size(), 170u);
    return t;
}

bool isNumberType(const QString &type) {
    return type == "Long" || type == "Integer" || type == "Currency";
}

} // namespace

TEST(ReportColumns, CoverAndLotRowsAsTheFormatHasThem) {
    const ReportColumnList t = firstTwoBlocks();
    struct Row {
        int no;
        const char *name;
        const char *type;
        int length, sign;
        const char *max, *min;
        int navi;
        bool zero;
    };
    // The numbers are 1-based and must stay within 1 to 170. Rows 46 and 47 lie on either side of
    // the border between the blocks, and 170 is the last lot column.
    const Row rows[] = {
        {1, "市区町村コード", "String", 3, 2, "", "", 0, true},
        {4, "標準地番号2", "String", 4, 2, "", "", 3, true},
        {5, "標準地番号3", "Long", 0, 0, "999", "0", 0, false},
        {7, "価格時点(和暦年)", "Integer", 0, 0, "99", "0", 0, false},
        {10, "県コード", "String", 3, 2, "", "", 0, true},
        {12, "提出先", "Memo", 60, 2, "", "", 0, false},
        {21, "評価員コード", "String", 5, 2, "", "", 0, true},
        {23, "評価員コード2", "String", 5, 2, "", "", 0, true},
        {42, "評価条件別紙", "Memo", 11970, 2, "", "", 0, false},
        {43, "表紙-予備2", "String", 100, 2, "", "", 0, false},
        {46, "表紙-予備5", "String", 100, 2, "", "", 0, false},
        {47, "略称", "String", 10, 2, "", "", 0, false},
        {48, "整理番号", "Long", 0, 0, "999999", "0", 0, false},
        {51, "担当評価員コード", "String", 5, 2, "", "", 0, true},
        {56, "地積", "Currency", 0, 0, "99999999.99", "0", 0, false},
        {68, "街路－その他1", "String", 24, 2, "", "", 0, false},
        {70, "交通－最寄駅道路距離", "Currency", 0, 0, "999999.9", "0", 0, false},
        {90, "交通－その他１名", "String", 24, 2, "", "", 0, false},
        {99, "交通－その他５距離", "Currency", 0, 0, "999999.9", "0", 0, false},
        {132, "画地－標準的画地地積", "Currency", 0, 0, "99999999.99", "0", 0, false},
        {145, "画地－対象地地積", "Currency", 0, 0, "99999999.99", "0", 0, false},
        {158, "画地－対象地その他1", "String", 16, 2, "", "", 0, false},
        {165, "緯度(世界測地系)", "Long", 0, 0, "999999999", "0", 0, false},
        {166, "標宅－予備1", "String", 100, 2, "", "", 0, false},
        {170, "標宅－予備5", "String", 100, 2, "", "", 0, false},
    };
    for (const Row &r : rows) {
        // Number 47 reads t[46], the first lot column.
        const ReportColumnSpec &c = t[size_t(r.no - 1)];
        EXPECT_EQ(c.name, U(r.name)) << r.no;
        EXPECT_EQ(c.fieldType, r.type) << r.no;
        EXPECT_EQ(c.length, r.length) << r.no;
        EXPECT_EQ(c.typeSign, r.sign) << r.no;
        EXPECT_EQ(c.maxValue, r.max) << r.no;
        EXPECT_EQ(c.minValue, r.min) << r.no;
        EXPECT_EQ(c.naviNo, r.navi) << r.no;
        EXPECT_EQ(c.zeroFill, r.zero) << r.no;
    }
}

TEST(ReportColumns, CoverAndLotRulesHoldForEveryColumn) {
    const ReportColumnList t = firstTwoBlocks();
    // Collects the 1-based numbers in column order, so the final comparison catches a flag that is
    // missing as well as one too many.
    QList<int> zeroFilled;
    for (size_t i = 0; i < t.size(); ++i) {
        const ReportColumnSpec &c = t[i];
        if (c.zeroFill)
            zeroFilled << int(i) + 1;
        if (isNumberType(c.fieldType)) {
            EXPECT_EQ(c.length, 0) << i + 1;
            EXPECT_EQ(c.typeSign, 0) << i + 1; // a negative value is written as 0
            EXPECT_EQ(c.minValue, "0") << i + 1;
            EXPECT_FALSE(c.maxValue.isEmpty()) << i + 1;
        } else {
            ASSERT_TRUE(c.fieldType == "String" || c.fieldType == "Memo") << i + 1;
            EXPECT_GT(c.length, 0) << i + 1;
            EXPECT_EQ(c.typeSign, 2) << i + 1;
            // Stricter than for the record as a whole: some text columns of the comparison block
            // carry a quote as their limits, but none here may.
            EXPECT_TRUE(c.maxValue.isEmpty() && c.minValue.isEmpty()) << i + 1;
        }
    }
    EXPECT_EQ(zeroFilled, (QList<int>{1, 4, 10, 21, 23, 51}));
}

// Needs every block: fails while only the first two are in.
TEST(ReportColumns, FullTableHas3757UniqueColumns) {
    const ReportColumnList &t = ReportColumnTable();
    // Stops the test on a wrong size, which also keeps the index 660 below in range.
    ASSERT_EQ(t.size(), 3757u);
    // Names go in widened and upper-cased, so two that differ only in width or case fall together
    // and leave the set smaller than 3757.
    QSet<QString> folded;
    int zeroFilled = 0;
    for (const ReportColumnSpec &c : t) {
        folded.insert(ToWide(c.name).toUpper());
        EXPECT_FALSE(IsNumeric(c.name)) << c.name.toStdString();
        // Compares two conditions at once: a text column must have a length and a number column
        // must not.
        EXPECT_EQ(c.length > 0, !isNumberType(c.fieldType)) << c.name.toStdString();
        if (c.naviNo != 0) {
            EXPECT_TRUE(c.zeroFill) << c.name.toStdString();
        }
        zeroFilled += c.zeroFill;
    }
    EXPECT_EQ(folded.size(), 3757);
    // 6 from the cover and lot blocks, 235 from the comparison slots and 13 from the income block.
    EXPECT_EQ(zeroFilled, 254);
    // Index 660 is column 661, the first of the second slot: 171 + 490.
    EXPECT_EQ(t[660].name, U("事例ｂ－管理番号1"));
}
