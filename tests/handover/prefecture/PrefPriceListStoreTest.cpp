#include <gtest/gtest.h>

#include <map>

#include "grid/GridModel.h"
#include "handover/prefecture/PrefBookFixture.h"
#include "handover/prefecture/PrefPriceListStore.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "platform/text/TextLiterals.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"

namespace doza::test {
namespace {

class PrefPriceListStore : public PrefBookFixture {
protected:
    void SetUp() override {
        PrefBookFixture::SetUp();
        InitPriceListGrid(grid);
        addTitle();
    }
    // A ticked row of the given grid columns.
    void addRow(const std::map<int, QString> &cells) {
        const int r = grid.MaxRows() + 1;
        grid.SetMaxRows(r);
        grid.SetText(1, r, U("1"));
        for (const auto &[col, text] : cells)
            grid.SetText(col, r, text);
    }
    std::optional<QVariantMap> reg(const QString &lotNo, const QStringList &fields) {
        return row(RegisterDbFileName(7), U("主テーブル"), key(lotNo), fields);
    }
    std::optional<QVariantMap> remark(const QString &lotNo) {
        return row(RegisterDbFileName(7), U("サブテーブル"), key(lotNo), {U("対象その他特記")});
    }
    std::optional<QVariantMap> price(const QString &lotNo) {
        return row(MemoPriceDbFileName(7, MemoPriceDb::M), U("主テーブル"), key(lotNo),
                   {U("今回標準価格A"), U("前回標準価格B"), U("今回鑑定価格C"), U("前回鑑定価格D"), U("率1"), U("率2"),
                    U("代表不動産鑑定士意見")});
    }
    void putRegister(const QString &lotNo, const QVariantMap &values) {
        PutLotRow(
            RegisterDbFileName(7),
            [](long f, const QString &p, Database &db) { CreateDb_H(f, p, db, RegisterDbFileName(7), true); },
            key(lotNo), values);
    }
    GridModel grid;
};

TEST_F(PrefPriceListStore, RowsReachRegisterRemarksAndPricesWithConvertedTextsAndTheirNumbers) {
    addChoice(2, 4, U("普住"));
    addChoice(4, 5, U("南"));
    addChoice(5, 2, U("未舗装"));
    addChoice(5, 1, U("有"));
    addChoice(31, 3, U("ほぼ等高"));
    addAppraiser(12, U("山田"), 3);
    putRegister(U("住"), {{U("所在地番№"), 8.0}, {U("担当鑑定士№"), 99.0}});
    PutLotRow(MemoPriceDbFileName(7, MemoPriceDb::M),
              [](long f, const QString &p, Database &db) {
                  CreateDb_M(f, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
              },
              key(U("住")), {{U("代表不動産鑑定士意見"), U("前の意見")}, {U("率2"), 9.0}});
    addRow({{2, U("15")},       {3, U("住")},        {4, U("99")},    {5, U("東町1-1 ")}, {6, U("普通住宅地区")},
            {7, U("52,000")},   {8, U("50000")},     {9, U("53000")}, {10, U("51000")},   {11, U("1.05")},
            {12, U("")},        {13, U("6.5m")},     {14, U("南")},   {15, U("未舗装")},  {35, U("等高")},
            {38, U("1,165.5")}, {42, U("一部等高")}, {46, U("角地")}, {47, U("山田")},    {48, U("34.1")},
            {49, U("132.4")}});
    addRow({{3, U("商")}, {15, U("舗装")}, {47, U("名簿にない人")}});
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    ImportPriceList(grid);
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    ImportPriceList(grid); // found by the key: updated, not added

    const auto r =
        reg(U("住"), {U("整理番号"),  U("所在地番"),       U("所在地番№"),      U("用途区分"),        U("用途区分№"),
                      U("予備文字"),  U("道路幅員"),       U("道路方位"),       U("道路方位№"),       U("道路舗装"),
                      U("道路舗装№"), U("標準高低差区分"), U("対象高低差区分"), U("対象高低差区分№"), U("地積"),
                      U("対象規模"),  U("担当鑑定士"),     U("担当鑑定士№"),    U("分科会№"),         U("緯度"),
                      U("経度"),      U("標準宅地番号№")});
    ASSERT_TRUE(r);
    const std::pair<const char *, QVariant> expected[] = {
        {"整理番号", 15.0},
        {"所在地番", U("東町1-1 ")},
        {"所在地番№", 8.0},
        {"用途区分", U("普住")},
        {"用途区分№", 4.0},
        {"予備文字", U("普通住宅地区")},
        {"道路幅員", 6.5},
        {"道路方位", U("南")},
        {"道路方位№", 5.0},
        {"道路舗装", U("未舗装")},
        {"道路舗装№", 2.0},
        {"標準高低差区分", U("等　高")},
        {"対象高低差区分", U("ほぼ等高")},
        {"対象高低差区分№", 3.0},
        {"地積", 1.0},
        {"対象規模", 1.0},
        {"担当鑑定士", U("山田")},
        {"担当鑑定士№", 12.0},
        {"分科会№", 3.0},
        {"緯度", 34.1},
        {"経度", 132.4},
        {"標準宅地番号№", 0.0},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ((*r)[U(field)].toString(), value.toString()) << field;
    EXPECT_EQ((*remark(U("住")))[U("対象その他特記")].toString(), U("角地"));
    const auto p = price(U("住"));
    ASSERT_TRUE(p);
    // 52,000 reads 52000 through the number cell; the rates are the cells', not worked out from the prices.
    EXPECT_EQ((*p)[U("今回標準価格A")].toDouble(), 52000);
    EXPECT_EQ((*p)[U("前回鑑定価格D")].toDouble(), 51000);
    EXPECT_EQ((*p)[U("率1")].toDouble(), 1.05);
    EXPECT_EQ((*p)[U("率2")].toDouble(), 0);
    EXPECT_EQ((*p)[U("代表不動産鑑定士意見")].toString(), U(""));

    // An appraiser the master lacks gets none, not the row before's.
    const auto other = reg(U("商"), {U("道路舗装"), U("道路舗装№"), U("担当鑑定士"), U("担当鑑定士№"), U("分科会№")});
    ASSERT_TRUE(other);
    EXPECT_EQ((*other)[U("道路舗装")].toString(), U("有"));
    EXPECT_EQ((*other)[U("道路舗装№")].toDouble(), 1);
    EXPECT_EQ((*other)[U("担当鑑定士")].toString(), U("名簿にない人"));
    EXPECT_EQ((*other)[U("担当鑑定士№")].toDouble(), 0);
    EXPECT_EQ((*other)[U("分科会№")].toDouble(), 0);

    EXPECT_EQ(rowCount(RegisterDbFileName(7), U("主テーブル")), 2);
    EXPECT_EQ(rowCount(RegisterDbFileName(7), U("サブテーブル")), 2);
    EXPECT_EQ(rowCount(MemoPriceDbFileName(7, MemoPriceDb::M), U("主テーブル")), 2);
    EXPECT_FALSE(FileExists(LotFilePath("SI_04.MDB")));
}

TEST_F(PrefPriceListStore, AFailingLotStaysAsItWasAndEndsTheRun) {
    putRegister(U("商"), {{U("所在地番"), U("旧")}});
    addRow({{3, U("住")}, {7, U("100")}});
    addRow({{3, U("商")}, {5, U("新")}, {7, U("200")}, {46, QString(300, u'長')}});
    addRow({{3, U("工")}, {7, U("300")}});
    boxes.answer(vbOK); // the failure's description
    ImportPriceList(grid);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons & 0x70, vbExclamation);
    EXPECT_TRUE(price(U("住")));
    EXPECT_EQ((*reg(U("商"), {U("所在地番")}))[U("所在地番")].toString(), U("旧"));
    EXPECT_FALSE(price(U("商")));
    EXPECT_FALSE(remark(U("商")));
    EXPECT_FALSE(reg(U("工"), {}));
}

} // namespace
} // namespace doza::test
