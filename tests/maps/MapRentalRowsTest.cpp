/*
 * Writes small rental and direct-method case databases, runs the map's rental row loaders on them
 * and reads the finished grid back. Each test stores its cases first, sets up a calling screen
 * where the loader takes its keys from one, and then loads into the shared session s. The list in
 * s keeps its rows between loads unless a loader or the test resets it, so several tests set the
 * row count before loading again. A loader returns false for a database that fails while it is
 * read, and true when there is simply nothing to list.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "maps/MapCaseRowsTestSupport.h"
#include "maps/MapCoords.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapPipeline.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"

using namespace doza;
using namespace doza::test;

namespace {

// Adds two empty case databases to the base fixture: rentalDb for the rental cases, and directDb
// for the direct-method cards that refer to them by a text key and a number.
class MapRentalRowsTest : public MapCaseFixture {
protected:
    // Both databases exist before a test adds its first case. A test that wants one gone or
    // damaged does that itself, after its cases are written.
    void SetUp() override {
        MapCaseFixture::SetUp();
        rentalDb = JireiDB_Path(U("S05.MDB"));
        directDb = JireiDB_Path(U("S01.MDB"));
        Database d;
        Create_ChintaiDB(U("SI_S05"), 0, rentalDb, d);
        Create_ShuekiDB(U("SI_S01"), directDb, d);
        makeMasters();
    }
    // The fields carry texts by column name, the items carry numbers: the first two values of an
    // item say where it belongs and the third is its value. {1, 5, 30}, {1, 6, 3} and {1, 7, 15}
    // with the era 平成 make the survey date 2018/03/15.
    void rental(const QString &k1, double k2, std::initializer_list<std::pair<const char *, QVariant>> fields,
                std::initializer_list<Val3> items) {
        addCase(rentalDb, U("賃貸事例１"), U("賃貸事例２"), k1, k2, fields, items);
    }
    // For tests that look at keys, order and paging rather than at the texts of the other cells.
    void located(const QString &k1, double k2) { rental(k1, k2, {{"所在地番", U("本町")}}, {}); }
    QString rentalDb;
    QString directDb;
};

TEST_F(MapRentalRowsTest, CardCaseFillsEveryColumnOfItsRow) {
    // Several texts end in a blank, such as "C-9 ", and the expected cells do not, so the loader
    // has to trim them. The apostrophe in O'Hara荘 must come through unchanged.
    rental(U("R1"), 2,
           {{"事例番号", U("C-9 ")},
            {"建物用途", U("共同住宅 ")},
            {"所在地番", U("一番町1 ")},
            {"住居表示", U("一番町1-2 ")},
            {"ビルアパート名", U("O'Hara荘")},
            {"調査和暦", U("平成")},
            {"賃貸和暦", U("令和")},
            {"建築和暦", U("平成")},
            {"土地の種別", U("住宅地")},
            {"構造", U("RC")},
            {"方位", U("南")},
            {"間取り", U("2LDK")},
            {"契約用途", U("住居")},
            {"契約賃貸", U("普通")},
            {"最寄り駅", U("東駅")},
            {"最寄りバス停", U("東口")}},
           {{1, 2, 13},          {1, 3, 101}, {1, 4, 12},   {1, 5, 30},   {1, 6, 3},  {1, 7, 15},
            {1, 10, 45.5},       {1, 11, 2},  {1, 12, 4},   {1, 13, 1},   {1, 17, 1}, {1, 31, 35.681382},
            {1, 32, 139.767125}, {2, 3, 12},  {2, 4, 3},    {2, 9, 1450}, {2, 10, 0}, {3, 0, 2000},
            {3, 1, 0},           {3, 2, 100}, {3, 3, 0.25}, {3, 4, 101.5}});
    // With row 0 on entry the load starts the list again: the three rows set up before it become
    // one, and row comes back as 1.
    int row = 0;
    s.list.SetMaxRows(3);
    ASSERT_TRUE(Rental_LoadRow(s, U("R1"), U("2"), row));
    EXPECT_EQ(row, 1);
    ASSERT_EQ(s.list.MaxRows(), 1);
    // Columns absent from this map must be empty. The latitude shows the conversion: 35.681382 is
    // 35 degrees, 0.681382 × 60 = 40.883 minutes, and 0.883 × 60 rounds to 53 seconds.
    const std::map<int, const char *> expected = {
        {1, "0"},           {2, "賃貸事例"},      {4, "101"},          {5, "R1"},
        {6, "2"},           {8, "東京都"},        {9, "千代田区"},     {10, "一番町1"},
        {11, "一番町1-2"},  {23, "35度40分53秒"}, {25, "35.681382"},   {26, "139.767125"},
        {37, "共同住宅"},   {38, "一番町1"},      {40, "一番町1-2"},   {41, "O'Hara荘"},
        {46, "2018/03/15"}, {47, "2020/04/01"},   {48, "2,000円／㎡"}, {50, "100"},
        {51, "0.25"},       {52, "101.5"},        {53, "0"},           {59, "住宅地"},
        {60, "RC"},         {61, "45.50㎡"},      {62, "南"},          {63, "2LDK"},
        {64, "住居"},       {65, "普通"},         {66, "東駅1,450ｍ"}, {67, "東口"},
        {68, "2000/03"},    {69, "C-9"},          {70, "12"},
    };
    // Goes over the whole width, so a value that also lands in a wrong column fails the test.
    for (int col = 1; col <= MapCol::kCount; ++col) {
        // The longitude in degrees is compared with the converter's own result after the loop, not
        // with a fixed text.
        if (col == MapCol::kLonDms)
            continue;
        const auto it = expected.find(col);
        EXPECT_EQ(cell(1, col), it == expected.end() ? QString() : U(it->second)) << "column " << col;
    }
    EXPECT_EQ(cell(1, MapCol::kLonDms), Map_DegToDms(U("139.767125")));
}

// A date with a part absent, zero or too long must leave its cell empty instead of showing what is
// known of it. The three looped cases also have key number 0, which works as a key to load by but
// is shown as an empty cell.
TEST_F(MapRentalRowsTest, IncompleteDatesZeroKeyAndNoCoordinatesStayEmpty) {
    const struct {
        const char *key;
        std::initializer_list<Val3> items;
        const char *survey, *rent, *built;
    } cases[] = {
        // survey year 0; rental date without its flag (1, 17); construction month 0
        {"A", {{1, 6, 3}, {1, 7, 15}, {1, 11, 2}, {1, 12, 4}, {1, 13, 1}, {2, 3, 12}}, "", "", ""},
        // month 0; flag set but year 0; construction year 0
        {"B", {{1, 5, 30}, {1, 7, 15}, {1, 17, 1}, {1, 12, 4}, {2, 4, 3}}, "", "", ""},
        // a three-digit year gives no date
        {"C", {{1, 5, 130}, {1, 6, 1}, {1, 7, 1}, {2, 3, 100}, {2, 4, 1}}, "", "", ""},
    };
    for (const auto &c : cases) {
        rental(U(c.key), 0, {{"調査和暦", U("平成")}, {"賃貸和暦", U("令和")}, {"建築和暦", U("平成")}}, c.items);
        // Starting from 0 in each pass makes the new case replace row 1 of the one before, so the
        // checks can keep reading row 1.
        int row = 0;
        ASSERT_TRUE(Rental_LoadRow(s, U(c.key), U("0"), row));
        EXPECT_EQ(cell(1, 46), U(c.survey)) << c.key;
        EXPECT_EQ(cell(1, 47), U(c.rent)) << c.key;
        EXPECT_EQ(cell(1, 68), U(c.built)) << c.key;
        EXPECT_EQ(cell(1, MapCol::kKey2), QString());
        EXPECT_EQ(RowMarkerId(s.list, 1), U(c.key));
        // These cases have no coordinates, rent or area, so the cells built from them must be
        // empty rather than show a formatted zero.
        for (int col : {23, 24, 25, 26, 48, 61, 70})
            EXPECT_EQ(cell(1, col), QString()) << c.key << " column " << col;
    }
    // An era the table does not know gives no date.
    rental(U("D"), 1, {{"調査和暦", U("未知")}}, {{1, 5, 3}, {1, 6, 1}, {1, 7, 1}});
    int row = 0;
    ASSERT_TRUE(Rental_LoadRow(s, U("D"), U("1"), row));
    EXPECT_EQ(cell(1, 46), QString());
}

TEST_F(MapRentalRowsTest, TickedCasesArePagedAndMissingCasesLeaveEmptyRows) {
    QList<MapCaseKey> ticked;
    for (int i = 1; i <= 31; ++i) {
        located(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), 1);
        ticked << MapCaseKey{QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), 1};
    }
    // Put in second place, so the gap falls inside the first page: K01 stays in row 1, the unknown
    // key takes row 2 and K02 moves to row 3.
    ticked.insert(1, MapCaseKey{U("GONE"), 1});
    showAs(U("KAN_JireiIchiran"), {.ticked = ticked});
    ASSERT_TRUE(Rental_LoadList(s));
    ASSERT_EQ(s.list.MaxRows(), 32);
    EXPECT_EQ(cell(2, MapCol::kLayer), QString()); // the missing case
    EXPECT_EQ(cell(3, MapCol::kKey1), U("K02"));
    // A page holds 30 rows and the empty row counts as one of them, so of 32 rows the last two are
    // hidden.
    EXPECT_EQ(hiddenRows(), (QList<int>{31, 32}));
    EXPECT_EQ(s.maxPage, 2);
}

TEST_F(MapRentalRowsTest, SelectionListsSlotsAlwaysVisibleAndPagesTheCandidates) {
    for (int i = 1; i <= 32; ++i)
        located(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), 1);
    located(U("B"), 0);
    rental(U("E"), 1, {}, {}); // no location
    FakeCallerData d;
    // The fourth and fifth slots are the reserves. K01 is both a reserve and a candidate, so
    // listing the reserves would show it twice and raise the row count.
    d.slots = {{}, {U("B"), 0}, {}, {U("E"), 1}, {U("K01"), 1}};
    // Only K02 carries a mark, and a marked candidate is left out, which makes 32 − 1 = 31.
    for (int i = 1; i <= 32; ++i)
        d.candidates << MapCandidate{i == 2 ? U("ｂ") : QString(),
                                     QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), U("1")};
    showAs(U("KAN_JireiSelect"), d);
    // The target row is put in by hand, because the selection loader adds its rows below what the
    // list already holds.
    const int target = AppendListRow(s.list);
    SetGridText(s.list, target, MapCol::kLayer, kLayerTarget);

    // Mode 1: the slots ａ to ｃ only.
    ASSERT_TRUE(Rental_LoadSelection(s, 1));
    // The target and slot ｂ; the empty slots ａ and ｃ take no row.
    ASSERT_EQ(s.list.MaxRows(), 2);
    EXPECT_EQ(cell(2, MapCol::kKey1), U("B"));
    EXPECT_EQ(cell(2, MapCol::kLayer), kLayerRental);
    EXPECT_EQ(cell(2, MapCol::kKey2), QString());
    EXPECT_EQ(s.maxPage, 1);

    // Other modes: the same slots (the reserves are not listed), then the 31 unmarked candidates, of which
    // one is past the page.
    s.list.SetMaxRows(1);
    ASSERT_TRUE(Rental_LoadSelection(s, 0));
    ASSERT_EQ(s.list.MaxRows(), 1 + 1 + 31);
    EXPECT_EQ(column(MapCol::kKey1).mid(1, 2), (QStringList{U("B"), U("K01")}));
    // Only the candidates count towards the page of 30: rows 3 to 32 hold the first 30 and row 33
    // the last. Counting the target and the slot as well would hide rows 31 to 33.
    EXPECT_EQ(hiddenRows(), QList<int>{33});
    EXPECT_EQ(s.maxPage, 2);
    // A row past the page is filled at load time like the visible ones.
    EXPECT_EQ(cell(33, MapCol::kLocation), U("本町"));
}

TEST_F(MapRentalRowsTest, DirectMethodSlotsBringTheirCorrections) {
    rental(U("R1"), 2, {{"所在地番", U("一番町")}}, {{1, 2, 13}});
    rental(U("R3"), 5, {{"所在地番", U("三番町")}}, {});
    // Each slot has 14 numbers in group 2: the number of its case at 0, 14 or 28, and the
    // corrections at offsets 9 to 13 from there. So {2, 38, 102} is 28 + 10, the second correction
    // of slot ｃ, and lands in column 55.
    addCase(directDb, U("直接法１"), U("直接法２"), U("D-1"), 7,
            {{"㎡管理番号1", U("R1")}, {"㎡管理番号2", U("R2")}, {"㎡管理番号3", U("R3")}},
            {{2, 0, 2},
             {2, 9, 98.5},
             {2, 10, 0},
             {2, 11, 101},
             {2, 12, 2100},
             {2, 13, 1900},
             {2, 14, 0}, // slot ｂ: 管理２ 0 lists nothing
             {2, 28, 5},
             {2, 38, 102}}); // slot ｃ: only 地域格差
    ASSERT_TRUE(Rental_LoadDirectMethod(s, U("D-1"), U("7")));
    ASSERT_EQ(s.list.MaxRows(), 2);
    EXPECT_EQ(column(MapCol::kMark), (QStringList{U("ａ"), U("ｃ")}));
    EXPECT_EQ(column(MapCol::kKey1), (QStringList{U("R1"), U("R3")}));
    const QStringList a{cell(1, 54), cell(1, 55), cell(1, 56), cell(1, 57), cell(1, 58)};
    // The zero stored at 10 gives an empty cell, not 0.0. Rates get one decimal, amounts a
    // thousands separator and their unit.
    EXPECT_EQ(a, (QStringList{U("98.5"), U(""), U("101.0"), U("2,100円／㎡"), U("1,900円／㎡")}));
    const QStringList c{cell(2, 54), cell(2, 55), cell(2, 56), cell(2, 57), cell(2, 58)};
    EXPECT_EQ(c, (QStringList{U(""), U("102.0"), U(""), U(""), U("")}));
    // The row also carries the rental case's own data: the prefecture comes from code 13 of R1,
    // not from the card.
    EXPECT_EQ(cell(1, MapCol::kPrefName), U("東京都"));

    // An unknown card or no database: nothing, no error.
    s.list.SetMaxRows(0);
    // Both loads must succeed and add nothing; the row count is checked once, after the second.
    ASSERT_TRUE(Rental_LoadDirectMethod(s, U("D-9"), U("1")));
    ASSERT_TRUE(QFile::remove(directDb));
    ASSERT_TRUE(Rental_LoadDirectMethod(s, U("D-1"), U("7")));
    EXPECT_EQ(s.list.MaxRows(), 0);
}

TEST_F(MapRentalRowsTest, MissingDatabaseIsNoErrorAndABrokenOneIsReported) {
    located(U("A"), 1);
    showAs(U("KAN_JireiSelect"), {.slots = {{U("A"), 1}}});
    // With just the second table gone the file still opens, so this is a failure while reading and
    // not an absent database.
    exec(rentalDb, U("DROP TABLE 賃貸事例２"));
    MsgBoxResponder boxes;
    // The answer has to be ready before the load, which shows its box while it runs.
    boxes.answer(vbOK);
    EXPECT_FALSE(Rental_LoadSelection(s, 1));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(s.list.MaxRows(), 1); // the listed row stays
    EXPECT_EQ(cell(1, MapCol::kKey1), U("A"));

    ASSERT_TRUE(QFile::remove(rentalDb));
    int row = 0;
    // Without a database, loading one row still makes that row and leaves it empty, while loading
    // a selection adds none.
    ASSERT_TRUE(Rental_LoadRow(s, U("A"), U("1"), row));
    EXPECT_EQ(s.list.MaxRows(), 1);
    EXPECT_EQ(cell(1, MapCol::kKey1), QString());
    s.list.SetMaxRows(0);
    ASSERT_TRUE(Rental_LoadSelection(s, 0));
    EXPECT_EQ(s.list.MaxRows(), 0);
}

// Each rental caller loads through the dispatcher with the keys its screen hands over: the lot of the
// direct-method card also for the rental selection, the ticked cases of the list, the card's own case.
TEST_F(MapRentalRowsTest, RentalCallersLoadTheirRowsWithTheirScreensKeys) {
    title();
    rental(U("R1"), 2, {{"所在地番", U("一番町")}}, {});
    rental(U("R3"), 5, {{"所在地番", U("三番町")}}, {});
    addCase(directDb, U("直接法１"), U("直接法２"), U("D-1"), 7, {{"㎡管理番号1", U("R1")}, {"㎡管理番号3", U("R3")}},
            {{2, 0, 2}, {2, 28, 5}});
    FakeCallerData d;
    d.lot = MapLotKey{12, U("東町"), U("1-1"), 0, 0};
    // R1 is the slot and R3 the candidate, so selectedOnly alone decides whether the selection
    // screen lists R3.
    d.slots = {{U("R1"), 2}};
    d.candidates = {MapCandidate{QString(), U("R3"), U("5")}};
    d.ticked = {{U("R1"), 2}, {U("R3"), 5}};
    d.caseKey = {U("D-1"), 7};
    // An empty first key stands for the target lot's row. Screens without a target hide the mark
    // column, so markHidden also decides the expected first layer and the main key.
    const struct {
        const char *caller;
        int flag;
        bool selectedOnly;
        QStringList keys;
        bool markHidden;
    } cases[] = {
        {"SI_S01", 0, false, {"", "R1", "R3"}, false},
        {"KAN_JireiSelect", 5, true, {"", "R1"}, false},
        {"KAN_JireiSelect", 5, false, {"", "R1", "R3"}, false},
        {"KAN_JireiIchiran", 5, false, {"R1", "R3"}, true},
        {"SI_S05", 0, false, {"R1"}, true},
    };
    for (const auto &c : cases) {
        // Drops the adapters of the pass before; otherwise SI_S01 could still supply a lot to a
        // screen that should have none.
        ResetMapCallers();
        FakeCallerData own = d;
        own.selectedOnly = c.selectedOnly;
        if (U(c.caller) == U("KAN_JireiSelect")) {
            own.lot = MapLotKey{12, U("東町"), U("9"), 0, 0}; // the selection's lot comes from SI_S01
            showAs(U("SI_S01"), d);
        }
        if (U(c.caller) == U("SI_S05"))
            own.caseKey = {U("R1"), 2};
        showAs(U(c.caller), own);
        s.flag = c.flag;
        s.mainKey.clear(); // a window's opening starts anew
        AppendListRow(s.list); // left from an earlier load
        ASSERT_TRUE(LoadMapRows(s)) << c.caller << c.selectedOnly;
        EXPECT_EQ(column(MapCol::kKey1), c.keys) << c.caller << c.selectedOnly;
        QStringList layers(c.keys.size(), kLayerRental);
        if (!c.markHidden)
            layers[0] = kLayerTarget;
        EXPECT_EQ(column(MapCol::kLayer), layers) << c.caller;
        EXPECT_EQ(s.list.ColHidden(MapCol::kMark), c.markHidden) << c.caller;
        // The target lot's key is the main key (its register record is not needed here).
        EXPECT_EQ(s.mainKey, c.markHidden ? QString() : U("1-1")) << c.caller;
    }
}

} // namespace
