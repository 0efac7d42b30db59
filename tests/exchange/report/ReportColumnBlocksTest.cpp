/*
 * Checks columns 171 to 3757 of the report record: their positions, names, types, widths, limits
 * and zero fill. kBlocks gives the blocks in record order; Record() runs their add functions once
 * behind 170 placeholders, and the tests read that shared, unchanging list by number through At()
 * or by name through NumberOf(). Built() makes one block alone where a check is per block. Every
 * position rests on the order and the counts in kBlocks, so a column added or dropped in one block
 * shifts all the numbers after it.
 */
#include <gtest/gtest.h>

#include "exchange/report/ReportColumns.h"
#include "exchange/report/ReportTextState.h"

#include <QHash>
#include <QSet>

using namespace doza;

namespace {

using AddBlock = void (*)(ReportColumnList &);

// One add function with the place its columns must take. first and count are written down
// independently of each other, so the first test can check that each block starts where the
// previous one ends.
struct Block {
    const char *what;
    AddBlock add;
    int first; // number of the block's first column in the record
    int count; // as the shape of its tables gives it
};

// Slot: 99 items, 12 rows of 4, 7 spares, 84 rows of 4; then two columns and eight spares.
// Point: item 1, items 2-18, 5 rows of 2, 6 items, 6 rows of 3, 5 rows of 3, 3 spares; then 83 rows of 4 per point.
// Determination: 17 columns, 10 rows of 7, two totals, 11 spares. Income: 36 columns, 5 rows of 15, 36 columns.
const Block kBlocks[] = {
    {"comparison", AddComparisonColumns, 171, 5 * (99 + 12 * 4 + 7 + 84 * 4) + 2 + 8},
    {"cost", AddCostColumns, 2631, 23 + 7},
    {"points", AddPointColumns, 2661, 2 * (1 + 17 + 5 * 2 + 6 + 6 * 3 + 5 * 3 + 3) + 2 * 83 * 4},
    {"determination", AddDeterminationColumns, 3465, 17 + 10 * 7 + 2 + 11},
    {"income", AddIncomeColumns, 3565, 36 + 5 * 15 + 36},
    {"income expenses", AddIncomeExpenseColumns, 3712, 35 + 11},
};

// Starts from an empty list, so index 0 is the block's own first column and not its place in the
// record.
ReportColumnList Built(AddBlock add)
{
    ReportColumnList columns;
    add(columns);
    return columns;
}

// Columns 171 to 3757, preceded by 170 placeholders so that index + 1 is the column number.
const ReportColumnList &Record()
{
    // Built on the first call and kept for the whole run; the later lookups all read the same
    // list.
    static const ReportColumnList record = [] {
        ReportColumnList columns(170);
        // The order of kBlocks alone decides the column numbers here; first is not used for
        // placing.
        for (const Block &block : kBlocks)
            block.add(columns);
        return columns;
    }();
    return record;
}

// Exact comparison, so a full-width and an ASCII digit count as different names. The search starts
// at index 170 to pass over the nameless placeholders: a hit there gives 171. The result is 0 when
// no column has the name.
int NumberOf(const QString &name)
{
    const ReportColumnList &record = Record();
    for (size_t i = 170; i < record.size(); ++i)
        if (record[i].name == name)
            return int(i) + 1;
    return 0;
}

// Takes the 1-based column number. A 0 from NumberOf() would wrap to a huge index, so a test that
// looks up a list of names asserts the number first.
const ReportColumnSpec &At(int number)
{
    return Record().at(size_t(number - 1));
}

QString Q(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The name index's comparison.
QString FoldKey(const QString &name)
{
    // Uses the production folding instead of a copy, so the uniqueness test follows any change in
    // how names are compared.
    return ReportTextState::fold(name);
}

TEST(ReportColumnBlocks, EachBlockAppendsItsCountAndTheBlocksFollowOneAnother)
{
    // Runs along as the number the next block must start with: 171 + 2450 + 10 = 2631 for the cost
    // block, and so on to 3758, one past the last column.
    int next = 171;
    for (const Block &block : kBlocks) {
        SCOPED_TRACE(block.what);
        EXPECT_EQ(block.first, next);
        EXPECT_EQ(int(Built(block.add).size()), block.count);
        // Appending keeps what the list already held.
        ReportColumnList columns(3);
        columns[1].name = QStringLiteral("kept");
        block.add(columns);
        EXPECT_EQ(int(columns.size()), 3 + block.count);
        EXPECT_EQ(columns[1].name, QStringLiteral("kept"));
        next += block.count;
    }
    EXPECT_EQ(next, 3758);
    EXPECT_EQ(int(Record().size()), 3757);
}

TEST(ReportColumnBlocks, ColumnsStandWhereTheRecordHasThem)
{
    // Mostly the edges of blocks, slots and tables, where a missing or extra row shows first. For
    // example 660 ends the first slot (171 + 490 - 1) and 661 opens the second. Adjacent literals
    // join into one string, which keeps the width of each digit visible.
    const struct {
        int number;
        const char16_t *name;
    } cases[] = {
        {171, u"事例" u"ａ" u"－管理番号1"},
        {660, u"事例" u"ａ" u"－地域格差内訳格差予備" u"84"},
        {661, u"事例" u"ｂ" u"－管理番号1"},
        {2620, u"事例" u"ｅ" u"－地域格差内訳格差予備" u"84"},
        {2621, u"比準価格決定の理由の要旨"},
        {2630, u"取引-予備１3"},
        {2631, u"原価法算定区分"},
        {2660, u"原価－予備7"},
        {2661, u"公示－連動区分"},
        {2731, u"基準－連動区分"},
        {2801, u"公示" u"－地域格差内訳行" u"1"},
        {3132, u"公示" u"－地域格差内訳格差予備" u"83"},
        {3133, u"基準" u"－地域格差内訳行" u"1"},
        {3464, u"基準" u"－地域格差内訳格差予備" u"83"},
        {3465, u"標準価格"},
        {3482, u"個別－行番号1"},
        {3551, u"個別－比準格差10"},
        {3564, u"個別－予備11"},
        {3565, u"収益算定区分"},
        {3601, u"総収益内訳－基準階区分1"},
        {3675, u"総収益内訳－権利金5"},
        {3711, u"直接－予備8"},
        {3712, u"基本利率等－躯体割合"},
        {3757, u"直接－予備１9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(At(c.number).name, Q(c.name)) << c.number;
    for (const Block &block : kBlocks) {
        // A block built alone must begin and end with the same names as in the record, so its
        // naming may not depend on what the list held before.
        const ReportColumnList columns = Built(block.add);
        EXPECT_EQ(columns.front().name, At(block.first).name) << block.what;
        EXPECT_EQ(columns.back().name, At(block.first + block.count - 1).name) << block.what;
    }
}

TEST(ReportColumnBlocks, DigitsAndHyphensStayAsTheFormatWritesThem)
{
    // Present exactly as written; the look-alike in the other width must not exist.
    const struct {
        const char16_t *present;
        const char16_t *absent;
    } cases[] = {
        {u"取引-予備１3", u"取引-予備13"},
        {u"取引-予備12", u"取引-予備１2"},
        {u"直接－予備12", u"直接－予備１2"},
        {u"直接－予備１3", u"直接－予備13"},
        {u"事例" u"ｃ" u"－側道１方位", u"事例" u"ｃ" u"－側道1方位"},
        {u"事例" u"ｃ" u"－標準化補正条件" u"12", u"事例" u"ｃ" u"－標準化補正条件１２"},
        {u"直接－１㎡当たり収益価格", u"直接－1㎡当たり収益価格"},
        {u"公示" u"－時点修正格差" u"5", u"公示－時点修正格差５"},
        {u"相続税路時価線価", u"相続税路線価時価"},
    };
    // The absent spelling matters as much as the present one: NumberOf() does not fold, so a
    // column written in the wrong width fails both checks.
    for (const auto &c : cases) {
        EXPECT_NE(NumberOf(Q(c.present)), 0) << Q(c.present).toStdString();
        EXPECT_EQ(NumberOf(Q(c.absent)), 0) << Q(c.absent).toStdString();
    }
    // The slot letter is full-width in all 2,450 slot columns; the spares after the slots use ASCII "-".
    for (int n = 171; n <= 2620; ++n) {
        // The letter is the third character, after the two of the prefix. The slot follows from
        // the number: (661 - 171) / 490 = 1 gives ｂ, and (2620 - 171) / 490 = 4 gives ｅ.
        const QChar letter = At(n).name.at(2);
        ASSERT_TRUE(letter >= u'ａ' && letter <= u'ｅ') << n;
        ASSERT_EQ(letter.unicode() - u'ａ', (n - 171) / 490) << n;
    }
    for (int n = 2623; n <= 2630; ++n)
        EXPECT_TRUE(At(n).name.startsWith(Q(u"取引-予備"))) << n;
}

TEST(ReportColumnBlocks, NamesAreUniqueUnderTheIndexComparisonAndNoneIsANumber)
{
    // The key really folds width and case, so the check below means what it says.
    ASSERT_EQ(FoldKey(Q(u"事例ａ－側道１方位")), FoldKey(Q(u"事例A-側道1方位")));
    // Folded name to column number, so that a clash can report the column it repeats.
    QHash<QString, int> seen;
    for (int n = 171; n <= 3757; ++n) {
        const QString &name = At(n).name;
        ASSERT_FALSE(name.isEmpty()) << n;
        bool numeric = false;
        name.trimmed().toDouble(&numeric);
        EXPECT_FALSE(numeric) << n;
        const QString key = FoldKey(name);
        EXPECT_FALSE(seen.contains(key)) << n << " repeats " << seen.value(key);
        seen.insert(key, n);
    }
}

TEST(ReportColumnBlocks, ZeroFillAndCodeListsOnlyOnTextCodes)
{
    // Runs parallel to kBlocks, so a new or moved block needs its entry here at the same index.
    // 235 is 5 slots of 47.
    const int zeroFills[] = {235, 0, 0, 0, 13, 0};
    for (size_t b = 0; b < std::size(kBlocks); ++b) {
        int count = 0;
        for (const ReportColumnSpec &c : Built(kBlocks[b].add)) {
            // Holds in one direction only: a naviNo requires zero fill, but a zero-filled code may
            // have naviNo 0, as the 規模区分 case below does.
            if (c.naviNo != 0)
                EXPECT_TRUE(c.zeroFill) << c.name.toStdString();
            if (c.zeroFill) {
                EXPECT_EQ(c.fieldType, QStringLiteral("String")) << c.name.toStdString();
                ++count;
            }
        }
        EXPECT_EQ(count, zeroFills[b]) << kBlocks[b].what;
    }
    // 47 per slot, the same in each.
    for (int s = 0; s < 5; ++s) {
        int count = 0;
        // Slot s covers 490 numbers from 171 + 490 * s; for s = 1 that is 661 to 1150. The flag
        // adds as 0 or 1.
        for (int n = 171 + 490 * s; n < 171 + 490 * (s + 1); ++n)
            count += At(n).zeroFill;
        EXPECT_EQ(count, 47) << s;
    }
    const struct {
        const char16_t *name;
        int length;
        int naviNo;
    } codes[] = {
        {u"事例" u"ｄ" u"－事情の有無", 1, 44},
        {u"事例" u"ｄ" u"－土地の種別", 2, 106},
        {u"事例" u"ｄ" u"－規模区分", 1, 0},
        {u"事例" u"ｄ" u"－標準化補正内容" u"7", 4, 0},
        {u"建物の状況－その他地域地区等2", 2, 107},
        {u"総収益内訳－有効面積区分" u"3", 1, 0},
    };
    for (const auto &c : codes) {
        const int number = NumberOf(Q(c.name));
        ASSERT_NE(number, 0) << Q(c.name).toStdString();
        const ReportColumnSpec &column = At(number);
        EXPECT_TRUE(column.zeroFill) << number;
        EXPECT_EQ(column.length, c.length) << number;
        EXPECT_EQ(column.naviNo, c.naviNo) << number;
    }
}

TEST(ReportColumnBlocks, TypesWidthsAndLimitsFollowTheColumnKind)
{
    const QSet<QString> text{QStringLiteral("String"), QStringLiteral("Memo")};
    const QSet<QString> numbers{QStringLiteral("Long"), QStringLiteral("Integer"), QStringLiteral("Currency")};
    // These three are checked after the loop. They prove that the rarer branches were reached and
    // pin the extremes over all the blocks.
    int quoteLimits = 0;
    int widest = 0;
    QString largest;
    for (int n = 171; n <= 3757; ++n) {
        const ReportColumnSpec &c = At(n);
        if (text.contains(c.fieldType)) {
            EXPECT_GT(c.length, 0) << n;
            EXPECT_EQ(c.typeSign, 2) << n;
            if (!c.maxValue.isEmpty() || !c.minValue.isEmpty()) {
                // The limit of such a text column is a single quote character, not a number, and
                // it must stand in both limits or in neither.
                EXPECT_EQ(c.maxValue, QStringLiteral("\"")) << n;
                EXPECT_EQ(c.minValue, QStringLiteral("\"")) << n;
                EXPECT_TRUE(c.name.contains(Q(u"－標準化補正内容"))) << n;
                ++quoteLimits;
            }
            widest = std::max(widest, c.length);
        } else {
            ASSERT_TRUE(numbers.contains(c.fieldType)) << n;
            EXPECT_EQ(c.length, 0) << n;
            bool okMax = false, okMin = false;
            // The limits are stored as text. Both must parse, since an empty one would yield 0 and
            // could pass for a real lower limit.
            const double max = c.maxValue.toDouble(&okMax);
            const double min = c.minValue.toDouble(&okMin);
            EXPECT_TRUE(okMax && okMin) << n;
            // A negative limit only where a negative value is written with its sign.
            if (min < 0)
                EXPECT_EQ(c.typeSign, 1) << n;
            else
                EXPECT_TRUE(c.typeSign == 0 || c.typeSign == 1) << n;
            // Compared as numbers but kept as text, so the check below sees the digits exactly as
            // the column holds them.
            if (largest.isEmpty() || max > largest.toDouble())
                largest = c.maxValue;
        }
    }
    // 12 in each of the 5 slots, one per row of the 12-row table.
    EXPECT_EQ(quoteLimits, 60);
    EXPECT_EQ(widest, 1560);
    EXPECT_EQ(At(NumberOf(Q(u"試算価格の調整と標準価格の査定"))).fieldType, QStringLiteral("Memo"));
    EXPECT_EQ(largest, QStringLiteral("9999999999999"));
    EXPECT_EQ(At(NumberOf(Q(u"総収益－総収益総額"))).maxValue, largest);
}

TEST(ReportColumnBlocks, SignedColumnsAndTheirLimits)
{
    // Per block, the columns written with their sign when negative.
    const auto signedIn = [](AddBlock add) {
        QStringList names;
        for (const ReportColumnSpec &c : Built(add))
            if (c.typeSign == 1 && c.minValue.startsWith(u'-'))
                names << c.name;
        return names;
    };
    EXPECT_EQ(signedIn(AddCostColumns), QStringList{Q(u"原価－積算価格")});
    EXPECT_EQ(signedIn(AddIncomeColumns),
              (QStringList{Q(u"直接－総収益"), Q(u"直接－純収益"), Q(u"直接－g賃料の変動率"),
                           Q(u"直接－１㎡当たり収益価格"), Q(u"総収益－小計")}));
    EXPECT_TRUE(signedIn(AddIncomeExpenseColumns).isEmpty());

    // Several rows pair columns that look alike but differ: the 連動区分 limit is 90 for 公示 and 9 for
    // 基準, and 標準化補正街路 may go below zero in the slots but not for 公示.
    const struct {
        const char16_t *name;
        const char *type;
        int typeSign;
        const char *max;
        const char *min;
    } cases[] = {
        {u"原価－積算価格", "Long", 1, "999999999", "-999999999"},
        {u"原価法算定区分", "Integer", 0, "90", "0"},
        {u"公示－連動区分", "Integer", 0, "90", "0"},
        {u"基準－連動区分", "Integer", 0, "9", "0"},
        {u"公示－標準化補正街路", "Currency", 1, "999.9", "0"},
        {u"事例" u"ａ" u"－標準化補正街路", "Currency", 1, "999.9", "-999.9"},
        {u"基準－月率変動率", "Currency", 1, "999.99", "-999.99"},
        {u"事例" u"ｅ" u"－月率変動率", "Currency", 1, "99.99", "-99.99"},
        {u"公示－補正後価格", "Currency", 0, "999.9", "0"},
        {u"公示－価格", "Long", 0, "999999999", "0"},
        {u"標準価格", "Long", 0, "9999999990", "0"},
        {u"総額", "Long", 0, "999999999999", "0"},
        {u"鑑定価格", "Long", 0, "999999999", "0"},
        {u"基本利率等－再調達原価", "Long", 0, "999999", "0"},
        {u"基本利率等－躯体部分元利逓減償還率", "Currency", 0, "9.9999", "0"},
        {u"事例" u"ｂ" u"－地積公簿", "Currency", 0, "99999999.99", "0"},
    };
    for (const auto &c : cases) {
        const int number = NumberOf(Q(c.name));
        ASSERT_NE(number, 0) << Q(c.name).toStdString();
        const ReportColumnSpec &column = At(number);
        EXPECT_EQ(column.fieldType, QString::fromLatin1(c.type)) << number;
        EXPECT_EQ(column.typeSign, c.typeSign) << number;
        EXPECT_EQ(column.maxValue, QString::fromLatin1(c.max)) << number;
        EXPECT_EQ(column.minValue, QString::fromLatin1(c.min)) << number;
    }
}

TEST(ReportColumnBlocks, SlotsRepeatTheSameItems)
{
    // k is the offset within a slot. For k = 0, column 171 is compared with 661, 1151, 1641 and
    // 2131. mid(3) drops the prefix and the slot letter, the one part of the name that may differ.
    for (int k = 0; k < 490; ++k) {
        const ReportColumnSpec &a = At(171 + k);
        for (int s = 1; s < 5; ++s) {
            const ReportColumnSpec &other = At(171 + 490 * s + k);
            ASSERT_EQ(other.name.mid(3), a.name.mid(3)) << k;
            ASSERT_TRUE(other.fieldType == a.fieldType && other.length == a.length && other.typeSign == a.typeSign
                        && other.maxValue == a.maxValue && other.minValue == a.minValue
                        && other.naviNo == a.naviNo && other.zeroFill == a.zeroFill)
                << k;
        }
    }
    // The two points differ only in their prefix and the link class's limit.
    for (int k = 0; k < 70; ++k) {
        // The 70 leading columns of each point lie 70 apart, 2661 to 2730 and 2731 to 2800. mid(2)
        // drops the two-character prefix.
        const ReportColumnSpec &official = At(2661 + k);
        const ReportColumnSpec &benchmark = At(2731 + k);
        ASSERT_EQ(official.name.mid(2), benchmark.name.mid(2)) << k;
        // Offset 0 is the link class, with limits 90 and 9, so its maximum is left out.
        if (k > 0)
            EXPECT_EQ(official.maxValue, benchmark.maxValue) << k;
    }
}

} // namespace
