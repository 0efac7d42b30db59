#include <gtest/gtest.h>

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
    const LotKey p = lot("中央", 3), c = lot("中央", 3, 1), q = lot("中央");
    parent(p, 1);
    child(c, p, 1);
    parent(q, 2);
    reg(p, {{"所在地番", "一丁目1番"}, {"地積", 200.125}, {"最寄駅", "青森"}, {"最寄駅ｍ", 850},
            {"圏域中心", "青森駅"}, {"圏域中心ｍ", 850}, {"商業中心", ""}, {"商業中心ｍ", 300}, {"上水道", "有"},
            {"標準高低差区分№", 1}, {"標準高低差１", 0}, {"対象高低差区分№", 2}, {"対象高低差", "やや高い"},
            {"対象高低差１", 1.5}, {"対象高低差２", 2}, {"緯度", 40.5}});
    reg(c, {{"所在地番", "一丁目2番"}, {"標準高低差区分№", 0}, {"標準高低差１", 1.5}, {"標準高低差２", 0}});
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
    EXPECT_EQ(l[0].count(U("\"その他\"")), 6);
    EXPECT_TRUE(l[0].endsWith(U("\"その他\",\"その他特記事項\",\"利用の現況\",\"最有効使用\",\"緯度\",\"経度\"")));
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

    ASSERT_TRUE(QFile::remove(LotFilePath(RegisterDbFileName(7))));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("必要なデータが入力されていません"));
    EXPECT_FALSE(Hyotaku_Chousho(s));
    EXPECT_EQ(s.grid.MaxRows(), 3);
}

} // namespace city_register_list_test
} // namespace doza
