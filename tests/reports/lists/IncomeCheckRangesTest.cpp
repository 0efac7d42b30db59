/*
 * Tests how check ranges move between three grids and a settings file for each use. Saving and
 * loading need a chosen use; loading tries the work folder first and then the template folder.
 * Switching the use saves the grids under the former use before it loads the next, so a refused
 * save also stops the switch.
 */
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeCheckFixture.h"
#include "reports/lists/IncomeCheckRanges.h"

using namespace doza;
using namespace doza::test;

namespace {

class IncomeCheckRangesTest : public IncomeCheckEnv {
protected:
    // Each test gets a new fixture object, so the grids start with the built-in values.
    IncomeCheckSettings settings;
};

TEST_F(IncomeCheckRangesTest, KeysAndBuiltInValues) {
    // Keys carry the structure of their column; single values have only 開始.
    const struct {
        // `col` and `row` count from 1. Rent has its bounds side by side, 開始 in column 1 and 終了 in
        // column 3, while the cost grid puts them in separate rows.
        RangeGrid grid;
        int col, row;
        const char *key, *builtIn;
    } cells[] = {
        {RangeGrid::Rent, 1, 1, "支払賃料開始", "500"},     {RangeGrid::Rent, 3, 1, "支払賃料終了", "2500"},
        {RangeGrid::Rent, 4, 3, "支払賃料3県", ""},         {RangeGrid::Rent, 5, 5, "支払賃料5市区町村", ""},
        {RangeGrid::Rent, 1, 16, "基本利率開始", "5.2"},    {RangeGrid::Life, 12, 2, "耐用年数仕上RC終了", "30"},
        {RangeGrid::Life, 1, 7, "未収入期間W開始", "0.5"},  {RangeGrid::Cost, 5, 3, "建築単価SRC終了", "220000"},
        {RangeGrid::Cost, 2, 4, "設計管理料率LS開始", "2"},
    };
    for (const auto &c : cells) {
        const auto &all = RangeInputCells();
        const auto it = std::find_if(all.begin(), all.end(), [&](const RangeCell &r) { return r.key == U(c.key); });
        ASSERT_NE(it, all.end()) << c.key;
        EXPECT_EQ(it->grid, c.grid) << c.key;
        EXPECT_EQ(std::make_pair(it->col, it->row), std::make_pair(c.col, c.row)) << c.key;
        // Compared as numbers, so an empty built-in text matches an empty cell as well as 0.
        EXPECT_EQ(settings.grid(c.grid).GetText(c.col, c.row).toDouble(), QString::fromUtf8(c.builtIn).toDouble())
            << c.key;
    }
    for (const RangeCell &cell : RangeInputCells()) {
        EXPECT_FALSE(cell.key.startsWith(U("基本利率")) && cell.key.endsWith(U("終了")));
        EXPECT_FALSE(cell.key.startsWith(U("設計管理料率")) && cell.key.endsWith(U("終了")));
        EXPECT_FALSE(settings.grid(cell.grid).Lock(cell.col, cell.row)) << cell.key.toStdString();
    }
    // 122 cells in all: an input cell added or dropped without changing this sum fails here.
    EXPECT_EQ(RangeInputCells().size(), 17u + 12u + 8u + 70u + 15u);
    EXPECT_LE(settings.cost.GetText(1, 1).toDouble(), settings.cost.GetText(1, 3).toDouble());
}

TEST_F(IncomeCheckRangesTest, SaveAndLoad) {
    {
        MsgBoxResponder boxes;
        // One answer for the save and one for the load, since both refuse when no use is chosen.
        boxes.answer(vbOK, U("用途区分を選択してください！")).answer(vbOK, U("用途区分を選択してください！"));
        EXPECT_FALSE(settings.SaveCheckRanges());
        EXPECT_FALSE(settings.LoadCheckRanges());
        EXPECT_TRUE(boxes.allAnswered());
    }
    settings.currentUse = kResidentialUse;
    settings.rent.SetText(3, 1, QString()); // an emptied cell is written as 0
    settings.life.SetText(12, 2, U("33"));
    ASSERT_TRUE(settings.SaveCheckRanges());
    EXPECT_EQ(readRange(work(), kResidentialUse, "支払賃料終了"), U("0"));
    EXPECT_EQ(readRange(work(), kResidentialUse, "耐用年数仕上RC終了"), U("33"));
    EXPECT_EQ(readRange(work(), kResidentialUse, "一時金開始").toDouble(), 2.0);

    IncomeCheckSettings back;
    back.currentUse = kResidentialUse;
    int loaded = 0;
    back.onLoaded = [&] { ++loaded; };
    ASSERT_TRUE(back.LoadCheckRanges());
    // The emptied cell comes back as 0 and not as empty, because 0 is what was written.
    EXPECT_EQ(back.rent.GetText(3, 1), U("0"));
    EXPECT_EQ(back.life.GetText(12, 2), U("33"));
    EXPECT_EQ(loaded, 1);

    // A key missing from the file empties its cell.
    writeRanges(templates(), kCommercialUse, {{"支払賃料開始", "700"}});
    // Set directly and not through SelectCheckUse, so the residential ranges are not saved again
    // on the way.
    back.currentUse = kCommercialUse;
    ASSERT_TRUE(back.LoadCheckRanges()); // the work folder has none: the template's
    EXPECT_EQ(back.rent.GetText(1, 1), U("700"));
    EXPECT_TRUE(back.rent.GetText(3, 1).isEmpty());
    // Loading from the template does not copy its file to the work folder; only a save makes one
    // there.
    EXPECT_FALSE(QFile::exists(rangesFile(work(), kCommercialUse)));
}

TEST_F(IncomeCheckRangesTest, NeitherFileKeepsTheGrids) {
    settings.currentUse = kCommercialUse;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, templates() + U("/にファイルがありません！"));
    EXPECT_TRUE(settings.LoadCheckRanges()); // from the work folder: true whatever the template gives
    EXPECT_TRUE(boxes.allAnswered());
    // With no file to read, the built-in values stay, unlike a file that lacks a key, which
    // empties the cell.
    EXPECT_EQ(settings.rent.GetText(3, 1), U("2500"));
}

TEST_F(IncomeCheckRangesTest, MunicipalRowsNeedBothCodes) {
    settings.currentUse = kResidentialUse;
    settings.rent.SetText(1, 3, U("1000"));
    // Column 4 takes the prefecture and column 5 the municipality. Row 3 now has a lower bound and
    // a prefecture but no municipality.
    settings.rent.SetText(4, 3, U("13"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("支払賃料で市区町村が指定されていない行があります。"));
        EXPECT_FALSE(settings.SaveCheckRanges());
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The rows are checked before anything is written, so a refused save leaves no file.
    EXPECT_FALSE(QFile::exists(rangesFile(work(), kResidentialUse)));
    settings.rent.SetText(1, 3, U("0"));
    EXPECT_TRUE(settings.SaveCheckRanges()); // both bounds 0: codes do not matter
    // One bound other than 0 is enough to bring the row back into use; with 13 and 101 both given,
    // the save goes through.
    settings.rent.SetText(3, 3, U("1500"));
    settings.rent.SetText(5, 3, U("101"));
    EXPECT_TRUE(settings.SaveCheckRanges());
}

TEST_F(IncomeCheckRangesTest, ChangingUseSavesTheOneBefore) {
    writeRanges(templates(), kCommercialUse, {{"支払賃料開始", "900"}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("にファイルがありません！"));
        // The switch succeeds without a file and keeps the grids, hence the built-in 500 below.
        ASSERT_TRUE(settings.SelectCheckUse(kResidentialUse)); // no file anywhere for 住宅地
    }
    EXPECT_EQ(settings.rent.GetText(1, 1), U("500"));
    settings.rent.SetText(1, 1, U("650"));
    // First writes 650 to the residential file, then loads 900 from the commercial template.
    ASSERT_TRUE(settings.SelectCheckUse(kCommercialUse));
    EXPECT_EQ(readRange(work(), kResidentialUse, "支払賃料開始"), U("650"));
    EXPECT_EQ(settings.rent.GetText(1, 1), U("900"));

    // A refused save keeps the use.
    settings.rent.SetText(1, 2, U("1"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("支払賃料で市区町村が指定されていない行があります。"));
    // Row 2 has a lower bound of 1 but no codes, because the template file holds none. The save is
    // refused before the use changes.
    EXPECT_FALSE(settings.SelectCheckUse(kResidentialUse));
    EXPECT_EQ(settings.currentUse, kCommercialUse);
}

} // namespace
