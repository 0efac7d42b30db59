/*
 * Tests the parts that the point imports build on: the rules that turn source wording into card
 * wording, the reader that finds fields by name, and the grid rows that carry a point from listing
 * to import. The rules are checked as plain functions from a table of cases, the reader against
 * in-memory tables, and the grid by writing a row and reading it back.
 */
#include <gtest/gtest.h>

#include "cases/points/import/PointImportFixture.h"
#include "cases/points/import/PointImportList.h"
#include "cases/points/import/PointImportRules.h"
#include "grid/GridModel.h"

namespace doza {
namespace {

// A rule name picks the function to call, and the ending Yearly sets its flag for the yearly
// files, so one table covers both variants.
TEST(PointImportRulesTest, ValueConversions) {
    struct Case {
        const char *rule;
        QString value;
        QString useDistrict;
        QString expected;
    };
    // Several inputs contain a shorter keyword and fix the order of matching: 準防火・防火 must give
    // 準防火地域 and 未舗装 must give 無, although 防火 and 舗装 occur in them. Unknown wording such as 砂利
    // comes back untouched, trailing blank included. Blank supply means 無, but blank paving means
    // 有 in the yearly form only.
    const Case cases[] = {
        {"supply", "公営", "", "有"},
        {"supply", "無し", "", "無"},
        {"supply", "   ", "", "無"},
        {"supply", "", "", "無"},
        {"paving", "舗装  ", "", "有"},
        {"paving", "未舗装", "", "無"},
        {"paving", "砂利 ", "", "砂利 "},
        {"paving", "", "", ""},
        {"pavingYearly", "", "", "有"},
        {"pavingYearly", "未舗装", "", "無"},
        {"station", "東京  ", "", "東京駅"},
        {"station", "  ", "", "  "},
        {"area", "（都）", "", "非線引都市計画区域"},
        {"area", "（都）", "一住", "非線引都市計画区域"},
        {"area", "「調区」", "", "市街化調整区域"},
        {"area", "準都計", "", "準都市計画区域"},
        {"area", "都計外", "", "都市計画区域外"},
        {"area", "都", "", "都"}, // only the yearly files write the bare forms
        {"area", "都", "一住", "市街化区域"},
        {"area", "市街化", "", "市街化"},
        {"areaYearly", "都", "", "非線引都市計画区域"},
        {"areaYearly", "調区", "", "市街化調整区域"},
        {"areaYearly", "「準都計」", "", "準都市計画区域"},
        {"areaYearly", "「都計外」", "一住", "都市計画区域外"},
        {"fire", "準防火・防火", "", "準防火地域"},
        {"fire", "防火", "", "防火地域"},
        {"fire", "指定無", "", "無"},
        {"fire", "その他", "", "その他"},
        {"fire", " ", "", " "},
    };
    for (const Case &c : cases) {
        const QString rule = QString::fromLatin1(c.rule);
        QString got;
        if (rule == "supply")
            got = ImportSupplyRule(c.value);
        else if (rule.startsWith("paving"))
            got = ImportPavingRule(c.value, rule.endsWith("Yearly"));
        else if (rule == "station")
            got = ImportStationRule(c.value);
        else if (rule.startsWith("area"))
            got = ImportAreaRule(c.value, c.useDistrict, rule.endsWith("Yearly"));
        else
            got = ImportFireRule(c.value);
        EXPECT_EQ(got, c.expected) << c.rule << " '" << c.value.toStdString() << "'";
    }
    EXPECT_DOUBLE_EQ(ImportNumber(QString("1,234.5")), 1234.5);
    // A null field counts as 0, so callers need no check of their own.
    EXPECT_DOUBLE_EQ(ImportNumber(QVariant()), 0);
}

class ForeignTableTest : public test::PointImportFixture {};

// The source writes 番号１ full-width and 番号2 half-width, and both are asked for in the opposite
// width.
TEST_F(ForeignTableTest, FieldsAreFoundWhateverWidthTheNameIsWrittenIn) {
    const QString file = sourceFile("Kouki.mdb");
    fake->tables[{"Kouki.mdb", "公示価格"}] = {
        {{"番号１", "東"}, {"番号2", 3.0}, {"価格日付", day(2024, 1, 1)}},
        {{"番号１", "西"}, {"番号2", QVariant()}, {"価格日付", QString("2024/07/01")}},
    };
    ForeignTable t;
    ASSERT_TRUE(t.Read(file, "公示価格"));
    EXPECT_EQ(t.text(0, "番号1"), "東");
    EXPECT_DOUBLE_EQ(t.number(0, "番号２"), 3);
    EXPECT_DOUBLE_EQ(t.number(1, "番号２"), 0);
    EXPECT_EQ(t.date(0, "価格日付"), QDate(2024, 1, 1));
    // A date may arrive as a date value or as text like 2024/07/01; both give the same kind of
    // result.
    EXPECT_EQ(t.date(1, "価格日付"), QDate(2024, 7, 1));
    EXPECT_FALSE(t.Read(file, "基準価格"));
    // A failed read also drops the rows of the previous table, so old data cannot be taken for the
    // new table's.
    EXPECT_EQ(t.size(), 0);
}

TEST(PointImportListTest, ARowReadsBackWhatWasWritten) {
    GridModel grid;
    SetupPointImportList(grid, true);
    EXPECT_EQ(grid.MaxCols(), 13);
    // Row 0 holds the column headings, and data starts at row 1.
    EXPECT_EQ(grid.GetText(kImportDate, 0), "価格時点");
    EXPECT_EQ(grid.GetText(kImportLongitude, 0), "経度");
    PointImportRow row;
    row.name = "千代田";
    row.no1 = 0;
    row.no2 = 12;
    row.priceDate = QDate(2024, 1, 1);
    row.price = 1230000;
    row.cityName = "千代田区";
    row.cityCode = 101;
    row.latitude = 35.5;
    AppendPointImportRow(grid, row);
    EXPECT_EQ(grid.GetText(kImportMark, 1), "0");
    EXPECT_EQ(grid.GetText(kImportNo1, 1), ""); // 0 shows empty
    // The era columns are derived from the price date alone: 2024 - 2018 gives year 6 of 令和.
    EXPECT_EQ(grid.GetText(kImportEra, 1), "令和");
    EXPECT_EQ(grid.GetText(kImportEraYear, 1), "6");
    EXPECT_EQ(grid.GetText(kImportMonth, 1), "1");
    EXPECT_EQ(grid.GetText(kImportDate, 1), "R06/01/01");
    const PointImportRow back = ReadPointImportRow(grid, 1);
    EXPECT_EQ(back.priceDate, row.priceDate);
    // The cell is empty, yet it reads back as 0, so the point's key survives the round trip.
    EXPECT_DOUBLE_EQ(back.no1, 0);
    EXPECT_DOUBLE_EQ(back.no2, 12);
    EXPECT_DOUBLE_EQ(back.price, 1230000);
    EXPECT_DOUBLE_EQ(back.cityCode, 101);
    EXPECT_DOUBLE_EQ(back.latitude, 35.5);
    EXPECT_EQ(back.eraName, "令和");
    EXPECT_DOUBLE_EQ(back.eraYear, 6);

    // Without a price time the era columns stay empty and the row matches no source row.
    AppendPointImportRow(grid, PointImportRow{});
    EXPECT_EQ(grid.GetText(kImportDate, 2), "");
    EXPECT_FALSE(ReadPointImportRow(grid, 2).priceDate.isValid());
}

} // namespace
} // namespace doza
