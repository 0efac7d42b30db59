/*
 * Fills a price-list grid as the workbook reader would and runs ImportPriceList, then reads back
 * what reached the register, its remarks table and the memo price database. SetUp lays out the
 * grid before any text goes in, because the column types decide how a cell's text is read as a
 * number. Masters and existing records must be in place before the import, which turns texts into
 * master numbers and updates records found by the lot's key. Other tests pin the grid's layout and
 * what remains when a lot fails halfway through a run.
 */
#include <gtest/gtest.h>

#include <map>

#include "grid/GridModel.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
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
        // Rows count from 1, since row 0 holds the titles. The "1" in column 1 is the tick.
        const int r = grid.MaxRows() + 1;
        grid.SetMaxRows(r);
        grid.SetText(1, r, U("1"));
        for (const auto &[col, text] : cells)
            grid.SetText(col, r, text);
    }
    // Gives no value when the lot has no record, which is how the tests prove absence. An empty
    // field list is enough to ask whether the record exists.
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
    // Stores a register record ahead of an import, so that the import meets an existing lot and
    // has to update it.
    void putRegister(const QString &lotNo, const QVariantMap &values) {
        PutLotRow(
            RegisterDbFileName(7),
            [](long f, const QString &p, Database &db) { CreateDb_H(f, p, db, RegisterDbFileName(7), true); },
            key(lotNo), values);
    }
    GridModel grid;
};

TEST_F(PrefPriceListStore, RowsReachRegisterRemarksAndPricesWithConvertedTextsAndTheirNumbers) {
    // The arguments are the master, the row number and the text. These texts are the forms the
    // import converts to, which are not always the workbook's: 普通住宅地区 has to become 普住 before
    // number 4 can be found.
    addChoice(2, 4, U("普住"));
    addChoice(4, 5, U("南"));
    addChoice(5, 2, U("未舗装"));
    addChoice(5, 1, U("有"));
    addChoice(31, 3, U("ほぼ等高"));
    addAppraiser(12, U("山田"), 3);
    // Two old values with different fates: 所在地番№ is not set by the import and keeps its 8, while
    // 担当鑑定士№ changes from 99 to 12, the number of the appraiser in the row.
    putRegister(U("住"), {{U("所在地番№"), 8.0}, {U("担当鑑定士№"), 99.0}});
    PutLotRow(MemoPriceDbFileName(7, MemoPriceDb::M),
              [](long f, const QString &p, Database &db) {
                  CreateDb_M(f, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
              },
              key(U("住")), {{U("代表不動産鑑定士意見"), U("前の意見")}, {U("率2"), 9.0}});
    // Keys are grid columns, as titled in the layout test below. Column 13 is a text cell whose
    // "6.5m" is read up to the unit, giving 6.5. Column 38 is a text cell too, and its "1,165.5"
    // is stored as 1, the digits before the comma.
    addRow({{2, U("15")},       {3, U("住")},        {4, U("99")},    {5, U("東町1-1 ")}, {6, U("普通住宅地区")},
            {7, U("52,000")},   {8, U("50000")},     {9, U("53000")}, {10, U("51000")},   {11, U("1.05")},
            {12, U("")},        {13, U("6.5m")},     {14, U("南")},   {15, U("未舗装")},  {35, U("等高")},
            {38, U("1,165.5")}, {42, U("一部等高")}, {46, U("角地")}, {47, U("山田")},    {48, U("34.1")},
            {49, U("132.4")}});
    // Follows a row whose appraiser is known, so a number carried over from that row would show.
    // Its 舗装 is stored as 有 and takes number 1.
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
    // Both sides are compared as text, so a stored 8.0 and an expected 8.0 meet as "8". The loop
    // does not check a field's type.
    for (const auto &[field, value] : expected)
        EXPECT_EQ((*r)[U(field)].toString(), value.toString()) << field;
    EXPECT_EQ((*remark(U("住")))[U("対象その他特記")].toString(), U("角地"));
    const auto p = price(U("住"));
    ASSERT_TRUE(p);
    // 52,000 reads 52000 through the number cell; the rates are the cells', not worked out from the prices.
    EXPECT_EQ((*p)[U("今回標準価格A")].toDouble(), 52000);
    EXPECT_EQ((*p)[U("前回鑑定価格D")].toDouble(), 51000);
    // The cell says 1.05 although 52000 / 50000 would be 1.04, so a rate worked out from the
    // prices would fail here.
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

    // Two rows in each table after two runs: the second run added none. The lot without a remark
    // still has its row in サブテーブル.
    EXPECT_EQ(rowCount(RegisterDbFileName(7), U("主テーブル")), 2);
    EXPECT_EQ(rowCount(RegisterDbFileName(7), U("サブテーブル")), 2);
    EXPECT_EQ(rowCount(MemoPriceDbFileName(7, MemoPriceDb::M), U("主テーブル")), 2);
    EXPECT_FALSE(FileExists(LotFilePath("SI_04.MDB")));
}

// A price the workbook gives with a fraction of a yen (a formula's result) is stored as the book holds it; the
// whole-yen cell only shows it rounded.
TEST_F(PrefPriceListStore, APriceIsStoredAsTheBookHoldsItNotAsShown) {
    // The grid shows 52,000 for 52,000.4, so storing the displayed text would lose the fraction.
    addRow({{3, U("住")}, {7, U("52,000.4")}, {9, U("53000.5")}});
    EXPECT_EQ(grid.DisplayText(7, 1), U("52,000"));
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    ImportPriceList(grid);
    const auto p = price(U("住"));
    ASSERT_TRUE(p);
    EXPECT_EQ((*p)[U("今回標準価格A")].toDouble(), 52000.4);
    EXPECT_EQ((*p)[U("今回鑑定価格C")].toDouble(), 53000.5);
}

// The price-list grid: 49 columns, all shown and locked, titles and widths as the workbook's, the tick centred,
// the four prices number cells with separators, every other column a text cell aligned left or right.
TEST_F(PrefPriceListStore, ThePriceListGridIsLaidOutAsTheWorkbook) {
    // For text columns kind is also the alignment value expected from TypeHAlign, 0 for left and 1
    // for right. Reordering the kinds would break that comparison.
    const struct {
        const char16_t *title;
        double width;
        int kind; // -1 the tick, 0 text left, 1 text right, 2 number
    } cols[] = {
        {u"印", 4, -1},
        {u"整理番号", 5, 1},
        {u"標準宅地番号", 7, 0},
        {u"適用地区", 8, 1},
        {u"字名地番", 30, 0},
        {u"用途地区", 8, 0},
        {u"今回標準価格A", 8, 2},
        {u"前回標準価格B", 8, 2},
        {u"今回鑑定価格C", 8, 2},
        {u"前回鑑定価格D", 8, 2},
        {u"A/B", 6, 1},
        {u"C/D", 6, 1},
        {u"道路幅員", 8, 1},
        {u"道路方位", 8, 0},
        {u"舗装有無", 8, 0},
        {u"道路種別", 8, 0},
        {u"系統連続性", 8, 0},
        {u"最寄駅", 8, 0},
        {u"最寄駅距離", 8, 1},
        {u"最寄バス停", 8, 0},
        {u"バス停距離", 8, 1},
        {u"上水道", 8, 0},
        {u"下水道", 8, 0},
        {u"都市ガス", 8, 0},
        {u"区域", 12, 0},
        {u"用途地域", 12, 0},
        {u"指定建ぺい率", 8, 1},
        {u"指定容積率", 8, 1},
        {u"基準建ぺい率", 8, 1},
        {u"基準容積率", 8, 1},
        {u"標準規模", 8, 1},
        {u"標準形状", 12, 0},
        {u"標準間口", 8, 1},
        {u"標準奥行", 8, 1},
        {u"標準高低差", 8, 0},
        {u"標準接面関係", 12, 0},
        {u"標準的使用", 12, 0},
        {u"規模", 8, 1},
        {u"形状", 12, 0},
        {u"間口", 8, 1},
        {u"奥行", 8, 1},
        {u"高低差", 12, 0},
        {u"接面関係", 12, 0},
        {u"利用の現況", 15, 0},
        {u"最有効使用", 15, 0},
        {u"備考", 15, 0},
        {u"鑑定士", 12, 0},
        {u"緯度", 10, 1},
        {u"経度", 10, 1}};
    ASSERT_EQ(grid.MaxCols(), 49);
    // Types, locks and alignment are read from a data row, so one must exist before the loop asks
    // for them.
    grid.SetMaxRows(1);
    ColourPrefImportRows(grid); // as the reader leaves its rows
    EXPECT_EQ(grid.RowHeight(0), 20);
    EXPECT_EQ(grid.RowHeight(1), 10);
    for (int col = 1; col <= 49; ++col) {
        const auto &c = cols[col - 1];
        EXPECT_EQ(grid.GetText(col, 0), QString::fromUtf16(c.title)) << col;
        EXPECT_EQ(grid.ColWidth(col), c.width) << col;
        EXPECT_FALSE(grid.ColHidden(col)) << col;
        EXPECT_TRUE(grid.Lock(col, 1)) << col;
        if (c.kind == -1) {
            EXPECT_EQ(grid.CellType(col, 1), kCellTypeCheckBox);
        } else if (c.kind == 2) {
            EXPECT_EQ(grid.CellType(col, 1), kCellTypeFloat) << col;
            EXPECT_TRUE(grid.TypeFloatSeparator(col, 1)) << col;
            EXPECT_EQ(grid.TypeHAlign(col, 1), 1) << col;
        } else {
            EXPECT_NE(grid.CellType(col, 1), kCellTypeFloat) << col;
            EXPECT_EQ(grid.TypeHAlign(col, 1), c.kind) << col;
        }
    }
}

TEST_F(PrefPriceListStore, AFailingLotStaysAsItWasAndEndsTheRun) {
    // The lot already has a register record but no remark and no price, so whatever the failed
    // import leaves behind can be told from what was there.
    putRegister(U("商"), {{U("所在地番"), U("旧")}});
    addRow({{3, U("住")}, {7, U("100")}});
    // The 300-character remark is what makes this row fail. Its other cells are valid, so 新 and
    // 200 would be stored if the parts of a lot were saved independently.
    addRow({{3, U("商")}, {5, U("新")}, {7, U("200")}, {46, QString(300, u'長')}});
    addRow({{3, U("工")}, {7, U("300")}});
    // The number in the box is the grid row: 商 is the second row added, hence 2行目.
    boxes.answer(vbOK, U("2行目で取込を中止しました。")); // the failure's description, then where it stopped
    ImportPriceList(grid);

    ASSERT_EQ(boxes.calls().size(), 1u);
    // The mask 0x70 keeps the icon bits of the flags and drops the button bits.
    EXPECT_EQ(boxes.calls()[0].buttons & 0x70, vbExclamation);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("それより前の行は取り込まれています。")));
    EXPECT_TRUE(price(U("住")));
    EXPECT_EQ((*reg(U("商"), {U("所在地番")}))[U("所在地番")].toString(), U("旧"));
    // Register, remark and price of a lot stand or fall together: 所在地番 is still 旧, and neither of
    // the other two records was added.
    EXPECT_FALSE(price(U("商")));
    EXPECT_FALSE(remark(U("商")));
    // The row after the failure is not tried, while 住 from the row before it stays stored.
    EXPECT_FALSE(reg(U("工"), {}));
}

} // namespace
} // namespace doza::test
