/*
 * Checks how a lot's individuality block moves between its grids and the databases. A load takes
 * the items of the lot's district and adopted table from SI_YOU_2.MDB, their conditions from the
 * register, and the prices and rate from the summary. A save writes edited conditions back to the
 * register, the block's rows to SI_12.MDB, and the rate and price to SI_00.MDB. The last tests go
 * a level lower, to the functions that match a single item with its register fields.
 */
#include <gtest/gtest.h>

#include "lots/IndividualityRecord.h"
#include "lots/LotFixture.h"
#include "lots/LotKey.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterFactorItems.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

// The load is given only the lot number and the two sub-numbers, so the 7 and 東町 here must match
// the environment the fixture sets up; otherwise the rows put under this key are not found.
const LotKey kLot{7, "東町", "A", 1, 0};

class IndividualityRecordTest : public test::LotFixture {
protected:
    void SetUp() override {
        test::LotFixture::SetUp();
        // Must equal the 書式名 used in makeFactorItems, or no item set is found for the lot.
        gtSettings().AdoptedTableName = "2027標準";
    }

    void makeRegister(const QVariantMap &values) {
        put(QFileInfo(RegisterDbPath(7)).fileName(), createRegister, kLot, values);
    }
    static void createRegister(long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, QFileInfo(path).fileName(), true);
    }
    QVariant registerField(const char *field) {
        return get(QFileInfo(RegisterDbPath(7)).fileName(), kLot, QString::fromUtf8(field));
    }
    // An item with 行番号 n appears in breakdown row n + 4, so 1 to 3 fill rows 5 to 7. The last two
    // entries belong to another table and another district. Both have number 4, so a load that
    // ignored either condition would put text into row 8, which the load test expects to be empty.
    void makeFactorItems() {
        CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
        Database db = Database::OpenDatabase(LotFilePath("SI_YOU_2.MDB"));
        Recordset rs = db.OpenRecordset("サブテーブル1", RecordsetType::Table);
        const struct {
            const char *district, *table;
            int row;
            const char *item, *registerItem, *method;
        } rows[] = {{"住宅", "2027標準", 1, "形状", "形状", "マトリクス"},
                    {"住宅", "2027標準", 2, "規模", "規模", "リニア"},
                    {"住宅", "2027標準", 3, "日照", "", "マトリクス"},
                    {"住宅", "標準", 4, "間口", "間口", "リニア"},
                    {"商業", "2027標準", 4, "奥行", "奥行", "リニア"}};
        for (const auto &r : rows) {
            rs.AddNew();
            rs.SetValue("用途区域", QString::fromUtf8(r.district));
            rs.SetValue("書式名", QString::fromUtf8(r.table));
            rs.SetValue("行番号", r.row);
            rs.SetValue("要因項目", QString::fromUtf8(r.item));
            rs.SetValue("標宅項目", QString::fromUtf8(r.registerItem));
            rs.SetValue("比準方法", QString::fromUtf8(r.method));
            rs.Update();
        }
    }
    long subRows() {
        Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM サブテーブル１");
        return rs.Value("n").toLongLong();
    }
    QVariant summaryField(const char *field) { return get("SI_00.MDB", kLot, QString::fromUtf8(field)); }
};

TEST_F(IndividualityRecordTest, LoadFillsItemsOfTheDistrictAndTheRegisterConditions) {
    makeRegister({{"標準形状", "長方形"}, {"対象形状", "台形"}, {"標準規模", 165.0}, {"対象規模", 200.5}});
    makeFactorItems();
    LotKey key = kLot;
    // The figures agree with each other: 110000 × 0.98 = 107800. The load shows these two prices
    // in row 2 and the rate in the total row.
    UpdateLotSummary("SI_09", key, 110000, 98, 13200000, 107800);

    IndividualityBlock block;
    block.useDistrict = "住宅";
    int resets = 0;
    // Stands in for the screen's grid reset. The load has to call it once, while loading is still
    // set, and clear the flag before it returns.
    block.resetGrids = [&] {
        ++resets;
        EXPECT_TRUE(block.loading);
    };
    // The trailing space is dropped: the block's key must equal kLot afterwards.
    LoadIndividualityRecord(block, "A ", 1, 0);

    EXPECT_EQ(block.key, kLot);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(block.loading);
    EXPECT_FALSE(block.youinWarningShown);
    EXPECT_TRUE(QFileInfo::exists(LotFilePath("SI_12.MDB")));
    const GridModel &g = block.breakdown;
    EXPECT_EQ(g.GetText(5, 2), "110000");
    EXPECT_EQ(g.GetText(7, 2), "107800");
    EXPECT_EQ(g.GetText(10, 15), "98.0");
    EXPECT_EQ(g.GetText(1, 15), "和");
    // Row 5: text conditions in the text columns; the method in half-width; linked item in dark blue.
    EXPECT_EQ(g.GetText(2, 5), "形状");
    EXPECT_EQ(g.GetText(4, 5), "ﾏﾄﾘｸｽ");
    // Columns 5 and 6 hold the standard's condition, 7 and 8 the lot's. In each pair the first
    // column takes text and the second takes numbers.
    EXPECT_EQ(g.GetText(5, 5), "長方形");
    EXPECT_EQ(g.GetText(7, 5), "台形");
    // The colour has blue in its highest byte and red in its lowest, so C0 at the front is a blue.
    EXPECT_EQ(g.ForeColor(2, 5), 0xC00000);
    // Row 6: numbers in the number columns.
    EXPECT_EQ(g.GetText(5, 6), "");
    EXPECT_EQ(g.GetText(6, 6), "165.00");
    EXPECT_EQ(g.GetText(8, 6), "200.50");
    // Row 7: an item not in the register, black; rows after the set's items stay empty.
    EXPECT_EQ(g.GetText(2, 7), "日照");
    EXPECT_EQ(g.ForeColor(2, 7), 0);
    EXPECT_EQ(g.GetText(2, 8), "");
}

TEST_F(IndividualityRecordTest, WithoutDistrictOrItemsTheWarningStaysAndNothingIsFilled) {
    makeRegister({{"対象形状", "台形"}});
    makeFactorItems();
    IndividualityBlock block;
    block.useDistrict = "工業"; // no set for this district
    LoadIndividualityRecord(block, "A", 1, 0);
    EXPECT_TRUE(block.youinWarningShown);
    EXPECT_EQ(block.breakdown.GetText(2, 5), "");
    // The register does hold 台形 for this lot, but a condition is shown only beside its item, and
    // there are no items here.
    EXPECT_EQ(block.breakdown.GetText(7, 5), "");
}

TEST_F(IndividualityRecordTest, SaveWritesRowsRegisterAndSummaryAndReloads) {
    makeRegister({{"標準形状", "長方形"}, {"対象形状", "台形"}, {"標準規模", 165.0}, {"対象規模", 200.5}});
    makeFactorItems();
    IndividualityBlock block;
    block.useDistrict = "住宅";
    block.useDistrictNo = "1";
    // The edits below rely on this load having put 形状 in row 5 and 規模 in row 6.
    LoadIndividualityRecord(block, "A", 1, 0);
    GridModel &g = block.breakdown;
    g.SetText(7, 5, "不整形");
    g.SetText(9, 5, "-3");
    g.SetText(8, 6, "210");
    // The price and the rate are set directly, without a total being run, so the summary checks
    // below show that the save takes them from these two cells.
    g.SetText(7, 2, "104566");
    g.SetText(9, 15, "97.0");
    block.tokyoRows.SetText(1, 1, "画地");
    block.tokyoRows.SetText(3, 1, "不整形");
    block.tokyoRows.SetText(4, 1, "-3.0");
    block.tokyoBreakdownText = "不整形 -3.0";

    SaveIndividualityRecord(block);
    SaveIndividualityRecord(block); // edits the same rows

    EXPECT_EQ(registerField("対象形状").toString(), "不整形");
    EXPECT_EQ(registerField("標準形状").toString(), "長方形");
    EXPECT_DOUBLE_EQ(registerField("対象規模").toDouble(), 210);
    EXPECT_DOUBLE_EQ(registerField("標準規模").toDouble(), 165);
    // Breakdown rows 5 to 15 and the ten Tokyo rows.
    EXPECT_EQ(subRows(), 11 + IndividualityBlock::kTokyoRows);
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 97);
    EXPECT_DOUBLE_EQ(summaryField("鑑定価格").toDouble(), 104566);

    // A new block, so that the values below can come only from the files.
    IndividualityBlock again;
    again.useDistrict = "住宅";
    LoadIndividualityRecord(again, "A", 1, 0);
    EXPECT_EQ(again.breakdown.GetText(7, 5), "不整形");
    // Numbers come back in their display format and not as typed: -3 with one decimal as a rate,
    // 210 with two as a 規模.
    EXPECT_EQ(again.breakdown.GetText(9, 5), "-3.0");
    EXPECT_EQ(again.breakdown.GetText(8, 6), "210.00");
    EXPECT_EQ(again.tokyoRows.GetText(1, 1), "画地");
    EXPECT_EQ(again.tokyoRows.GetText(3, 1), "不整形");
    EXPECT_EQ(again.tokyoRows.GetText(4, 1), "-3.0");
    EXPECT_EQ(again.tokyoBreakdownText, "不整形 -3.0");
}

TEST_F(IndividualityRecordTest, SummaryRateFollowsTheTokyoFormAndCountsNoneAs100) {
    IndividualityBlock block;
    LoadIndividualityRecord(block, "A", 1, 0); // no register, no items
    block.breakdown.SetText(9, 15, "97.0");
    // The two grids hold different rates on purpose. Style 3 must save this 95.5 and pass over the
    // 97.0 in the breakdown.
    block.tokyoFactors.SetText(6, 1, "95.5");
    gtSettings().SummaryStyleNo = 3;
    SaveIndividualityRecord(block);
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 95.5);

    gtSettings().SummaryStyleNo = 6;
    // Style 6 goes by the breakdown cell again. Now that it is empty, the rate is saved as 100,
    // neither 0 nor the 95.5 still in the Tokyo grid.
    block.breakdown.SetText(9, 15, "");
    SaveIndividualityRecord(block);
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 100);
}

TEST_F(IndividualityRecordTest, LotWithoutNumberIsNeitherLoadedNorSaved) {
    IndividualityBlock block;
    bool reset = false;
    block.resetGrids = [&] { reset = true; };
    // A number made only of spaces counts as no number. The load has to stop before it resets the
    // grids or creates a file, and the save after it must create none either.
    LoadIndividualityRecord(block, "  ", 0, 0);
    SaveIndividualityRecord(block);
    EXPECT_FALSE(reset);
    EXPECT_FALSE(QFileInfo::exists(LotFilePath("SI_12.MDB")));
    EXPECT_FALSE(QFileInfo::exists(LotFilePath("SI_00.MDB")));
}

TEST_F(IndividualityRecordTest, RegisterPutItemWritesTheFieldsOfEachKindOfItem) {
    makeRegister({{"最寄駅直線印刷", 1.0}, {"最寄駅ｍ", 900.0}, {"道路舗装", "有"}});
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    // Seeks the lot before each item, so every write goes to its row. A failed ASSERT_TRUE leaves
    // only this lambda, not the test, so the calls after it still run.
    auto put = [&](const char *item, const char *stdText, double stdNumber, const char *lotText, double lotNumber) {
        ASSERT_TRUE(SeekLot(rs, kLot));
        Register_PutItem(rs, QString::fromUtf8(item), QString::fromUtf8(stdText), stdNumber, QString::fromUtf8(lotText),
                         lotNumber);
    };
    put("最寄り駅への距離", "", 0, "東駅", 850); // straight line printed: the straight distance
    put("最寄りバス停への距離", "", 0, "東口", 120);
    // The ending 向き is dropped: the register holds just 南東.
    put("方位", "", 0, "南東向き", 0);
    put("規模", "", 165, "", 200);
    put("道路幅員", "", 0, "", 6);
    put("日照", "x", 1, "y", 2); // not in the register: nothing
    put("", "x", 1, "y", 2);
    // 最寄駅m keeps its 900 because the new distance went to the straight-line field. It was put with
    // a full-width ｍ and is read with a half-width m; both names reach the same field.
    const struct {
        const char *field;
        QVariant value;
    } expected[] = {{"最寄駅", "東駅"},     {"最寄駅直線距離m", 850.0}, {"最寄駅m", 900.0},  {"最寄バス停", "東口"},
                    {"最寄バス停m", 120.0}, {"道路方位", "南東"},       {"標準規模", 165.0}, {"対象規模", 200.0},
                    {"道路幅員", 6.0},      {"道路舗装", "有"}};
    // Closed before the checks, which open the file again themselves and so read what was really
    // stored.
    db.Close();
    for (const auto &e : expected)
        EXPECT_EQ(registerField(e.field), e.value) << e.field;

    EXPECT_EQ(Get_HyotakuFieldName("高低差"), "比準高低差");
    EXPECT_EQ(Get_HyotakuFieldName("指定建蔽率"), "");
    EXPECT_EQ(Get_HyotakuFieldName("圏域の中心（住）"), "");
}

// The road direction and width are single fields of the lot's condition; other items read 標準 and 対象 fields,
// texts into the text columns and numbers into the number columns.
TEST_F(IndividualityRecordTest, RegisterConditionsGoToTheTextOrTheNumberColumns) {
    makeRegister({{"道路方位", "南東"}, {"道路幅員", 6.0}, {"標準規模", 165.0}, {"対象形状", "台形"}});
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kLot));
    GridModel g;
    // A grid made on its own has to be sized before use; the four items go into rows 5 to 8.
    g.SetMaxCols(10);
    g.SetMaxRows(15);
    const char *items[] = {"方位", "道路幅員", "規模", "形状"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ReadRegisterItem(rs, QString::fromUtf8(items[i]), g, 5 + i));
    EXPECT_EQ(g.GetText(7, 5), "南東");
    EXPECT_EQ(g.GetText(8, 5), "");
    // The format depends on the item: one decimal for the road width, two for 規模.
    EXPECT_EQ(g.GetText(8, 6), "6.0");
    EXPECT_EQ(g.GetText(6, 7), "165.00");
    EXPECT_EQ(g.GetText(7, 8), "台形");
}

} // namespace
} // namespace doza
