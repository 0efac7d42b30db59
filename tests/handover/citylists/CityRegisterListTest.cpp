/*
 * Checks the 54-column lot survey list, which takes its cells from the register's main table and
 * from the text table in the same file. One test follows the composed cells, such as place with
 * distance, utilities and height differences, for a parent, its child and a lot without a register
 * row. The other puts the same number into all numeric columns, so that a swapped column or a
 * wrong number of decimals shows up.
 */
#include <gtest/gtest.h>
#include <map>

#include "CityListFixture.h"
#include "handover/citylists/CityRegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace city_register_list_test {

class CityRegisterListTest : public test::CityListFixture {
protected:
    // The register's text table row of a lot.
    void texts(const LotKey &key, test::InsertValues values) {
        test::InsertRow(RegisterDbFileName(7), "サブテーブル", values, &key);
    }
};

TEST_F(CityRegisterListTest, ListsTheRegisterWithItsComposedTexts) {
    // The lot q has a district but no number, so it prints as 中央 alone. It is placed in the tree
    // and gets no register row.
    const LotKey p = lot("中央", 3), c = lot("中央", 3, 1), q = lot("中央");
    parent(p, 1);
    child(c, p, 1);
    parent(q, 2);
    // The height fields cover the different forms: class 1 gives 等高, class 2 gives 高低差 with its
    // description in brackets, and two heights become a range. 商業中心 has a distance but no place
    // name, and such a cell must stay empty rather than show a lone 300ｍ.
    reg(p, {{"所在地番", "一丁目1番"}, {"地積", 200.125}, {"最寄駅", "青森"}, {"最寄駅ｍ", 850},
            {"圏域中心", "青森駅"}, {"圏域中心ｍ", 850}, {"商業中心", ""}, {"商業中心ｍ", 300}, {"上水道", "有"},
            {"標準高低差区分№", 1}, {"標準高低差１", 0}, {"対象高低差区分№", 2}, {"対象高低差", "やや高い"},
            {"対象高低差１", 1.5}, {"対象高低差２", 2}, {"緯度", 40.5}});
    // A second height of 0 means no range, so the child shows 1.5ｍ and not 1.5～0.0ｍ.
    reg(c, {{"所在地番", "一丁目2番"}, {"標準高低差区分№", 0}, {"標準高低差１", 1.5}, {"標準高低差２", 0}});
    // The special note contains CR LF, the same pair that ends a CSV line. The list has to reduce
    // it to LF, or lines() would split this row in two.
    texts(p, {{"街路その他", "街路"}, {"交通その他", "交通"}, {"環境その他", "環境"}, {"行政その他", "行政"},
              {"標準その他", "標準"}, {"対象その他", "対象"}, {"対象その他特記", "二行\r\n目"}});
    CityListSession &s = session();
    ASSERT_TRUE(Hyotaku_Chousho(s));
    EXPECT_EQ(s.label, U("標準宅地調書"));
    ASSERT_EQ(s.grid.MaxCols(), 54);
    ASSERT_EQ(s.grid.MaxRows(), 3);
    const QStringList l = lines();
    // Six columns headed その他 and two 距離（ｍ）, told apart by position only.
    EXPECT_TRUE(l[0].startsWith(U("\"標準宅地番号\",\"所在地及び地番\",\"住居表示\",\"所有者名\",\"地積\",\"近隣地域の範囲\","
                                  "\"道路幅員\",\"舗装有無\",\"道路種別\",\"路線名\",\"道路の系統・連続性\",\"その他\","
                                  "\"最寄り駅\",\"距離（ｍ）\",\"最寄りバス停（～バス停）\",\"距離（ｍ）\",")));
    // The closing quote is part of the search text, so その他特記事項 is not counted.
    EXPECT_EQ(l[0].count(U("\"その他\"")), 6);
    EXPECT_TRUE(l[0].endsWith(U("\"その他\",\"その他特記事項\",\"利用の現況\",\"最有効使用\",\"緯度\",\"経度\"")));
    // Columns and data rows count from 1, and row 0 holds the headings. DisplayText returns the
    // number as formatted for its column, which is what the decimals below depend on.
    auto cell = [&](int col, int row) { return s.grid.DisplayText(col, row); };
    EXPECT_EQ(cell(1, 1), U("中央 3"));
    EXPECT_EQ(cell(2, 1), U("東町一丁目1番"));
    EXPECT_EQ(cell(5, 1), U("200.13"));
    EXPECT_EQ(cell(12, 1), U("街路"));
    EXPECT_EQ(cell(14, 1), U("850"));
    EXPECT_EQ(cell(17, 1), U("青森駅 850ｍ"));
    EXPECT_EQ(cell(18, 1), U("")) << "no place name";
    EXPECT_EQ(cell(21, 1), U("水道"));
    EXPECT_EQ(cell(38, 1), U("等高"));
    EXPECT_EQ(cell(39, 1), U("0.0ｍ")) << "the first height still shows";
    EXPECT_EQ(cell(45, 1), U("高低差(やや高い)"));
    EXPECT_EQ(cell(46, 1), U("1.5～2.0ｍ"));
    EXPECT_EQ(cell(53, 1), U("40.5000000000"));
    // The child follows its parent; class 0 gives no level text.
    EXPECT_EQ(cell(1, 2), U("中央 3-1"));
    EXPECT_EQ(cell(38, 2), U(""));
    EXPECT_EQ(cell(39, 2), U("1.5ｍ"));
    // No register row: the number and the city name, every register cell empty.
    EXPECT_EQ(cell(1, 3), U("中央"));
    for (int col : {5, 17, 21, 38, 39, 45, 46})
        EXPECT_EQ(cell(col, 3), U("")) << col;
    // A multi-line text keeps its quotes and an LF inside the line.
    EXPECT_TRUE(l[1].contains(U(",\"二行\n目\",")));
    EXPECT_EQ(s.grid.ColsFrozen(), 1);

    // The register is the list's own data, so without its file the call refuses and the three rows
    // already shown remain.
    ASSERT_TRUE(QFile::remove(LotFilePath(RegisterDbFileName(7))));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("必要なデータが入力されていません"));
    EXPECT_FALSE(Hyotaku_Chousho(s));
    EXPECT_EQ(s.grid.MaxRows(), 3);
}

// Every heading in its place, and each number source shown with its column's decimals.
TEST_F(CityRegisterListTest, EveryColumnHasItsHeadingAndDecimals) {
    const LotKey p = lot("中央", 3);
    parent(p, 1);
    // Each pair ties a grid column to the register field it must show. As the fields share one
    // value, differences in the output can only come from the columns' formats.
    const std::pair<int, const char *> numbers[] = {
        {5, "地積"},         {7, "道路幅員"},   {14, "最寄駅ｍ"},   {16, "最寄バス停ｍ"}, {29, "指定建ぺい率"},
        {30, "指定容積率"},  {31, "基準容積率"}, {34, "標準規模"},  {36, "標準間口"},     {37, "標準奥行"},
        {42, "対象規模"},    {43, "対象間口"},   {44, "対象奥行"},  {53, "緯度"},         {54, "経度"}};
    QVariantMap values;
    for (const auto &[col, field] : numbers)
        values.insert(U(field), 12.345678);
    reg(p, values);
    CityListSession &s = session();
    ASSERT_TRUE(Hyotaku_Chousho(s));
    // Several headings occur more than once, such as 規模, 間口 and 高低, so the array is compared by
    // position: column col belongs to headings[col - 1].
    const char16_t *headings[] = {u"標準宅地番号", u"所在地及び地番", u"住居表示", u"所有者名", u"地積", u"近隣地域の範囲", u"道路幅員", u"舗装有無", u"道路種別", u"路線名", u"道路の系統・連続性", u"その他", u"最寄り駅", u"距離（ｍ）", u"最寄りバス停（～バス停）", u"距離（ｍ）", u"圏域の中心（住宅地域）（～より～ｍ）", u"商業中心への接近性（商業地域）（～より～ｍ）", u"幹線道路への距離（工業地域）（～より～ｍ）", u"その他", u"供給処理施設", u"公害・嫌悪施設（有無）", u"自然的状態", u"営業の種別", u"土地区画整理・市街地再開発事業等", u"その他", u"区域", u"用途地域", u"指定建ぺい率（％）", u"指定容積率（％）", u"基準容積率（％）", u"防火規制", u"その他", u"規模", u"形状", u"間口", u"奥行", u"高低", u"差", u"その他", u"標準標準的使用", u"規模", u"間口", u"奥行", u"高低", u"差", u"形状", u"接面関係", u"その他", u"その他特記事項", u"利用の現況", u"最有効使用", u"緯度", u"経度"};
    ASSERT_EQ(s.grid.MaxCols(), 54);
    for (int col = 1; col <= 54; ++col)
        EXPECT_EQ(s.grid.GetText(col, 0), QString::fromUtf16(headings[col - 1])) << col;
    // From 12.345678, areas and sizes keep two decimals (12.35), widths, depths and ratios one
    // (12.3), the distances to station and bus stop none (12), and the coordinates are filled up
    // to ten.
    const std::map<int, const char *> shown = {
        {5, "12.35"},  {7, "12.3"},  {14, "12"},   {16, "12"},   {29, "12.3"},
        {30, "12.3"},  {31, "12.3"}, {34, "12.35"}, {36, "12.3"}, {37, "12.3"},
        {42, "12.35"}, {43, "12.3"}, {44, "12.3"}, {53, "12.3456780000"}, {54, "12.3456780000"}};
    for (const auto &[col, text] : shown)
        EXPECT_EQ(s.grid.DisplayText(col, 1), U(text)) << col;
}

} // namespace city_register_list_test
} // namespace doza
