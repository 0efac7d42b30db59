/*
 * Checks the word lists that Tokyo output items have to follow, first for single values and then
 * for a whole output grid. CheckTokyoItemValue takes a title and a value and returns an empty
 * string when the value is accepted, otherwise a message built from the title, the list of words
 * and a common ending. CheckTokyoOutputGrid applies such rules row by row, writes one line per
 * finding into a second grid, colours the cell concerned and returns the number of findings. The
 * grid tests address cells by item number through TokyoItemColumn.
 */
#include <gtest/gtest.h>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "lots/TokyoValueCheck.h"

namespace doza {
namespace {

// Follows the word list directly, without a blank, in the messages compared below.
const QString kTail = "中での内容を入力してください。";

TEST(TokyoValueCheckTest, AcceptedValuesPerItem) {
    // The title picks the rule, so one word can pass under one title and fail under another: 近商 is
    // taken by 補足－用途地域 and refused by 用途地域. A blank is judged by the rule too: 上水道 refuses it,
    // 地域の種別 lets it pass. The title 知らない項目 takes any text.
    const struct {
        const char *title;
        const char *value;
        bool accepted;
    } cases[] = {
        {"舗装", "有", true},
        {"舗装", "有 ", false}, // compared exactly
        {"上水道", "", false},
        {"公・嫌施設", "無", true},
        {"地域の種別", "", true},
        {"画地－接面関係１", "", true},
        {"対象－接面関係２", "", true},
        {"事例－接面状況方位側道等2", "", true},
        {"区域", "", false},
        {"用途地域", "近隣商業地域", true},
        {"用途地域", "近商", false},
        {"補足－用途地域", "近商", true},
        {"補足－用途地域", "近隣商業地域", false},
        {"事例－行政用途地域", "田園住", true},
        {"事例－画地高低差", "等高", true},
        {"事例－画地高低差", "高", true},
        {"事例－画地高低差", "低1.0m", true},
        {"事例－画地高低差", "やや高", false},
        {"事例－画地高低差", "", false},
        {"事例－行政区域区分", "準都市計画地域", false},
        {"区域", "準都市計画地域", true},
        {"ガス", "xyz", true},
        {"事例－前面道路種類", "", true},
        {"知らない項目", "何でも", true},
    };
    // 事例－画地高低差 goes by how the value begins: 低1.0m passes because it starts with 低, while やや高
    // fails although it contains 高.
    for (const auto &c : cases)
        EXPECT_EQ(CheckTokyoItemValue(c.title, c.value).isEmpty(), c.accepted) << c.title << " [" << c.value << "]";

    EXPECT_EQ(CheckTokyoItemValue("舗装", "あり"), "舗装:【有 or 無】" + kTail);
    EXPECT_EQ(CheckTokyoItemValue("事例－画地高低差", "x"), "事例－画地高低差:【等高 or 高 or 低】" + kTail);
    // The zoning list of the standard lot has no closing bracket.
    EXPECT_TRUE(CheckTokyoItemValue("用途地域", "").endsWith("用途地域指定なし or 田園住居地域" + kTail));
    EXPECT_TRUE(CheckTokyoItemValue("用途地域", "").startsWith("用途地域:【第一種低層住居専用地域 or "));
}

// Every rule's message, with its list text as the check list shows it, and one value each rule takes.
TEST(TokyoValueCheckTest, EveryRuleNamesItsListAndTakesItsWords) {
    // Titles joined by a semicolon share one word list, and the loop below tests them one by one.
    const struct {
        const char *titles;
        const char *accepted;
        const char *list;
    } rules[] = {
        {"舗装;上水道;下水道;公・嫌施設", "無", "【有 or 無】"},
        {"路線の種別", "私道", "【国道 or 都道 or 区道 or 私道 or その他】"},
        {"道路の系統性", "普通", "【優 or 普通 or 劣 or その他】"},
        {"地域の種別", "郊外路線商業地域",
         "【高度商業地域 or 準高度商業地域 or 普通商業地域 or 近隣商業地域 or 郊外路線商業地域 or その他】"},
        {"区画整理事業等", "計画中", "【施行済 or 施行中 or 未施行 or 事業計画なし or 計画中】"},
        {"区域", "都市計画地域外",
         "【市街化区域 or 市街化調整区域 or 非線引都市計画区域 or 準都市計画地域 or 都市計画地域外】"},
        {"用途地域", "田園住居地域",
         "【第一種低層住居専用地域 or 第二種低層住居専用地域 or 第一種中高層住居専用地域 or 第二種中高層住居専用地域 or "
         "第一種住居地域 or 第二種住居地域 or 準住居地域 or 近隣商業地域 or 商業地域 or 準工業地域 or 工業地域 or "
         "工業専用地域 or 用途地域指定なし or 田園住居地域"},
        {"防火規制;事例－行政防火規制", "準防火", "【防火 or 準防火 or 無】"},
        {"画地－形状;対象－形状;事例－画地形状", "やや不整形",
         "【正方形 or ほぼ正方形 or 長方形 or ほぼ長方形 or 台形 or ほぼ台形 or 整形 or ほぼ整形 or 袋地等 or 不整形 or "
         "やや不整形 or その他】"},
        {"画地－接面関係１;対象－接面関係１", "準角地", "【中間画地 or 角地 or 準角地】"},
        {"画地－接面関係２;対象－接面関係２", "四", "【二 or 三 or 四】"},
        {"補足－用途地域;事例－行政用途地域", "１中専",
         "【１低専 or ２低専 or １中専 or ２中専 or １住居 or ２住居 or 準住居 or 近商 or 商業 or 準工 or 工業 or 工専 or "
         "田園住 or その他】"},
        {"事例－前面道路方位;事例－接面状況方位;事例－接面状況方位側道等1;事例－接面状況方位側道等2", "北西",
         "【北 or 北東 or 東 or 南東 or 南 or 南西 or 西 or 北西 or その他】"},
        {"事例－画地高低差", "低", "【等高 or 高 or 低】"},
        {"事例－行政区域区分", "その他", "【市街化区域 or 市街化調整区域 or 非線引都市計画区域 or その他】"},
    };
    for (const auto &r : rules) {
        for (const QString &title : QString::fromUtf8(r.titles).split(';')) {
            EXPECT_EQ(CheckTokyoItemValue(title, r.accepted), QString()) << title.toStdString();
            // The full-width question mark is in none of the lists, so it brings out the message
            // for each title. A blank would not do, as some rules accept it.
            EXPECT_EQ(CheckTokyoItemValue(title, "？"), title + ":" + r.list + kTail) << title.toStdString();
        }
    }
}

class TokyoOutputGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wide enough for case c, whose highest item in fillCase would be 641 + 2 × 73 = 787.
        data.SetMaxCols(TokyoItemColumn(787));
        data.SetMaxRows(3);
        grid.StartObject(&data);
        checkList.SetMaxCols(5);
        checkList.SetMaxRows(2); // rows of an earlier run
    }
    void set(int row, int item, const QString &value) { data.SetText(TokyoItemColumn(item), row, value); }
    // Item 8 = 4 makes the row one that is checked, and items 3 and 4 return as the first two
    // cells of its findings. Items 107 and 358 stay blank, so the supplement is not checked unless
    // a test sets 107.
    void fillValid(int row) {
        const std::pair<int, const char *> items[] = {
            {8, "4"},          {3, "5"},      {4, "住-1"},     {198, "有"},   {199, "国道"},   {202, "優"},
            {218, "有"},       {219, "有"},   {220, "x"},      {221, "無"},   {225, "施行済"}, {227, "市街化区域"},
            {228, "商業地域"}, {233, "防火"}, {237, "正方形"}, {244, "台形"}, {245, "角地"},   {246, "二"}};
        for (const auto &[item, value] : items)
            set(row, item, value);
    }
    void fillCase(int row, int k) {
        // The items of cases a, b and c lie 73 apart, but their 所在 items only 12 apart. For case b
        // (k = 1) item 632 becomes 705 and 56 becomes 68; 所在 of case c is item 80.
        const int d = 73 * k;
        const std::pair<int, const char *> items[] = {{599, "北"},     {631, "整形"}, {632, "等高"},
                                                      {635, "その他"}, {636, "近商"}, {641, "準防火"}};
        for (const auto &[item, value] : items)
            set(row, item + d, value);
        set(row, 56 + 12 * k, "所在");
    }

    // Declared before grid, which is handed its address, so that it is destroyed after it.
    GridModel data;
    ClaSpread grid;
    GridModel checkList;
};

TEST_F(TokyoOutputGridTest, FindingsAreListedRowByRowAndTheirCellsMarked) {
    set(1, 8, "3"); // not a standard lot: never checked
    set(1, 198, "?");
    // The helper has to run before the bad value is set, because it writes the accepted 有 into the
    // same item.
    fillValid(2);
    set(2, 198, "有 ");
    set(2, 80, "所在"); // case c without a and b: no case item checked
    set(2, 599 + 146, "?");
    fillValid(3);
    set(3, 4, "住-2");
    set(3, 107, "1,000");
    fillCase(3, 0);
    set(3, 599, "北北");
    fillCase(3, 1);
    set(3, 632 + 73, "やや高");

    // One finding comes from row 2 and three from row 3: the blank 358, checked because 107 holds
    // 1,000, then 599 of case a and 632 + 73 = 705 of case b.
    EXPECT_EQ(CheckTokyoOutputGrid(grid, checkList), 4);
    const QStringList expected[] = {
        {"5", "住-1", "198：舗装:【有 or 無】" + kTail, "2", "200"},
        {"5", "住-2",
         "358：補足－用途地域:【１低専 or ２低専 or １中専 or ２中専 or １住居 or ２住居 or 準住居 or "
         "近商 or 商業 or 準工 or 工業 or 工専 or 田園住 or その他】" +
             kTail,
         "3", "360"},
        {"5", "住-2",
         "599：a事例の事例－前面道路方位:【北 or 北東 or 東 or 南東 or 南 or 南西 or 西 or 北西 or その他】" + kTail,
         "3", "601"},
        {"5", "住-2", "705：b事例の事例－画地高低差:【等高 or 高 or 低】" + kTail, "3", "707"},
    };
    for (int r = 1; r <= 4; ++r) {
        QStringList row;
        for (int c = 1; c <= 5; ++c)
            row << checkList.GetText(c, r);
        EXPECT_EQ(row, expected[r - 1]) << r;
        // The last two cells of a finding are the grid row and column of the cell, and the column
        // is the item number plus 2: item 198 stands in column 200.
        EXPECT_EQ(data.BackColor(expected[r - 1][4].toInt(), expected[r - 1][3].toInt()), kTokyoCheckMarkColor);
    }
    // A skipped row and a skipped case must not be coloured either, even though both hold a
    // question mark.
    EXPECT_NE(data.BackColor(TokyoItemColumn(198), 1), kTokyoCheckMarkColor);
    EXPECT_NE(data.BackColor(TokyoItemColumn(599 + 146), 2), kTokyoCheckMarkColor);
}

TEST_F(TokyoOutputGridTest, NoIncomePriceSkipsTheSupplementAndEmptyGridGivesEmptyList) {
    fillValid(1);
    set(1, 107, "0");
    EXPECT_EQ(CheckTokyoOutputGrid(grid, checkList), 0);
    data.SetMaxRows(0);
    EXPECT_EQ(CheckTokyoOutputGrid(grid, checkList), 0);
    // The two rows left from the setup must be gone as well, not merely left out of the count.
    EXPECT_EQ(checkList.MaxRows(), 0);
}

} // namespace
} // namespace doza
