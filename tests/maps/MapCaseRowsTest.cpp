/*
 * Writes transaction cases into a fresh case database, loads them into the map's list grid and
 * compares the cell texts, hidden rows and page count. The cases reach the grid as one card's
 * case, as ticked cases, as slots and candidates of a selection, or as the adopted slots of a
 * sales-comparison record. A test first stores its cases, then registers a fake calling screen
 * where the loader needs one, and then loads. Missing data is expected to give true with fewer
 * rows or empty cells, while a database that cannot be read gives a message box and false.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "common/SettingsRecord.h"
#include "maps/MapCaseRowsTestSupport.h"
#include "maps/MapCoords.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapPipeline.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::test;

namespace {

class MapCaseRowsTest : public MapCaseFixture {
protected:
    // The base set-up comes first, since the path of the case database is worked out from the
    // folders and the storage mode. The file must exist with its tables before tcase() can insert
    // into it.
    void SetUp() override {
        MapCaseFixture::SetUp();
        db = JireiDB_Path(U("T01.MDB"));
        Database d;
        Create_TorihikiDB(U("SI_T01"), db, d);
        makeMasters();
    }
    // Fields go to the header table, items to the value table as page, item and value. Both are
    // stored under the key pair k1 and k2.
    void tcase(const QString &k1, double k2, std::initializer_list<std::pair<const char *, QVariant>> fields,
               std::initializer_list<Val3> items) {
        addCase(db, U("取引宅地１"), U("取引宅地２"), k1, k2, fields, items);
    }
    // Plain cases K001.. with a location, for the paging tests.
    void plainCases(int count, const char *prefix = "K") {
        Database d;
        ASSERT_TRUE(DB_Open(d, db));
        // A count of 60 gives K001 to K060, all with second key 1. They get no rows in the value
        // table, as the paging tests look at row counts and hidden rows.
        for (int i = 1; i <= count; ++i)
            d.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 地番) VALUES (?, 1, '本町', ?)"),
                      {U(prefix) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)});
        DB_Close(d);
    }
    // Must build its keys exactly as plainCases() does, or the loaders would not find the cases.
    static QList<MapCaseKey> keys(int count, const char *prefix = "K") {
        QList<MapCaseKey> out;
        for (int i = 1; i <= count; ++i)
            out << MapCaseKey{U(prefix) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), 1};
        return out;
    }
    QString db;
};

TEST_F(MapCaseRowsTest, CardCaseFillsEveryColumnOfItsRow) {
    // Several texts end in blanks on purpose: the expected cells hold them trimmed, such as "J-7
    // " read back as "J-7".
    tcase(U("R05-012"), 3,
          {{"事例番号", U("J-7  ")},
           {"主たる用途地域", U("住宅  ")},
           {"所在地番", U("一番町 ")},
           {"地番", U("1番")},
           {"住居表示", U("一番町1-1 ")},
           {"所有者前", U("甲 ")},
           {"所有者後", U("乙")},
           {"地域の特性", U("閑静 ")},
           {"街路方位", U("南 ")},
           {"街路接面道路", 1},
           {"舗装の状態", U("舗装")},
           {"街路種類", U("市道")},
           {"道路名", U("本通り")},
           {"最寄り駅線", U("山手 ")},
           {"最寄り駅", U("新宿")},
           {"最寄りバス停", U("東口")},
           {"形状", U("整形")},
           {"接面状況", U("中間")},
           {"規模区分", 1},
           {"類型", U("更地")},
           {"属性買主", U("法人")},
           {"契約日和暦", U("令和")}},
          {{1, 2, 13},         {1, 3, 101},      {1, 4, 7},        {1, 8, 200},  {1, 9, 210},   {1, 10, 10},
           {1, 42, 125000},    {1, 37, 4},       {1, 38, 5},       {1, 39, 1},   {2, 0, 4.5},   {2, 2, 850},
           {2, 3, 700},        {2, 4, 120},      {2, 5, 100},      {3, 3, 12.5}, {3, 4, 16},    {3, 24, 139.767125},
           {3, 25, 35.681382}, {4, 0, 30000000}, {4, 1, 29000000}, {4, 2, 100},  {4, 4, 101.5}, {4, 5, 0},
           {4, 6, 98},         {4, 7, 152000}});
    ASSERT_TRUE(ToriJirei_LoadRow(s, U("R05-012"), U("3")));
    ASSERT_EQ(s.list.MaxRows(), 1);
    // Some cells are computed. Column 12 is the registered area less the private road, 200 - 10 =
    // 190. The date takes year 5 of 令和 from item 38 and month 4 from item 37, giving 2023/04/01.
    // For the latitude 35.681382, 0.681382 x 60 = 40.88 minutes and 0.88292 x 60 = 52.98, rounded
    // to 53 seconds.
    const std::map<int, const char *> expected = {
        {1, "0"},
        {2, "取引事例"},
        {4, "101"},
        {5, "R05-012"},
        {6, "3"},
        {8, "東京都"},
        {9, "千代田区"},
        {10, "一番町1番"},
        {11, "一番町1-1"},
        {12, "190.00㎡"},
        {13, "2023/04/01"},
        {14, "30,000,000円"},
        {15, "29,000,000円"},
        {16, "100.0"},
        {17, "101.5"},
        {19, "98.0"},
        {20, "152,000円"},
        {23, "35度40分53秒"},
        {25, "35.681382"},
        {26, "139.767125"},
        {37, "住宅"},
        {38, "一番町"},
        {39, "1番"},
        {40, "一番町1-1"},
        {41, "（前）甲　（後）乙"},
        {43, "公簿:200.00㎡　内私道(10.00㎡)"},
        {46, "閑静"},
        {47, "南　接面道路なし"},
        {48, "4.5ｍ"},
        {49, "舗装"},
        {50, "市道"},
        {51, "本通り"},
        {52, "山手線　新宿駅"},
        {54, "東口"},
        {55, "整形"},
        {56, "12.5ｍ"},
        {57, "16.0ｍ"},
        {58, "中間"},
        {59, "1"},
        {60, "1"},
        {61, "850ｍ"},
        {62, "700ｍ"},
        {63, "120ｍ"},
        {64, "100ｍ"},
        {69, "J-7"},
        {70, "7"},
        {72, "125,000円／㎡"},
        {73, "更地"},
        {74, "法人"},
    };
    // Walks all columns, not just the listed ones: a column without an entry must be empty. Column
    // 18 is such a case, as its stored value 0 is shown as no text.
    for (int col = 1; col <= MapCol::kCount; ++col) {
        if (col == MapCol::kLonDms)
            continue;
        const auto it = expected.find(col);
        EXPECT_EQ(cell(1, col), it == expected.end() ? QString() : U(it->second)) << "column " << col;
    }
    // The longitude text is compared with the converter's own result, so this proves that the
    // right value was passed on, not the conversion itself.
    EXPECT_EQ(cell(1, MapCol::kLonDms), Map_DegToDms(U("139.767125")));
    // The marker id joins both keys with a hyphen.
    EXPECT_EQ(RowMarkerId(s.list, 1), U("R05-012-3"));
}

TEST_F(MapCaseRowsTest, EachCaseTakesItsOwnAreasOwnersAndStation) {
    // (規模区分, 公簿, 実測, 私道 or -1 for no row), the owners and the station of each case.
    tcase(U("A"), 1, {{"規模区分", 1}, {"所在地番", U("一 ")}, {"地番", U("1")}},
          {{1, 8, 200}, {1, 9, 210}, {1, 10, 10}, {1, 42, 0}});
    // The same areas as the case before, but class 2 takes the measured 210 instead of the
    // registered 200, so column 12 becomes 210 - 10 = 200. Its coordinates are stored as 0, which
    // must count as no position.
    tcase(U("A"), 2, {{"規模区分", 2}, {"所在地番", U("二")}, {"所有者後", U("乙")}, {"最寄り駅", U("新宿")}},
          {{1, 8, 200}, {1, 9, 210}, {1, 10, 10}, {3, 24, 0}, {3, 25, 0}});
    // The second key 0 is shown as an empty cell and is left out of the marker id, which is then
    // just "B".
    tcase(U("B"), 0, {{"規模区分", 3}, {"所在地番", U("三")}, {"所有者前", U("甲")}, {"最寄り駅線", U("山手")}},
          {{1, 8, 120}, {1, 9, 150}, {1, 10, 0}});
    // Without a row for the private road nothing is taken off the 80, and the brackets in column
    // 43 stay empty.
    tcase(U("C"), 1, {{"規模区分", 1}, {"所在地番", U("四")}}, {{1, 8, 80}});
    tcase(U("D"), 1, {}, {}); // no location, no values: still listed by the case list
    showAs(U("KAN_JireiIchiran"),
           {.ticked = {{U("A"), 1}, {U("A"), 2}, {U("B"), 0}, {U("C"), 1}, {U("D"), 1}, {U("Z"), 9}}});
    // Six keys are ticked and five rows come back, because Z with 9 is not in the database and is
    // passed over without an error.
    ASSERT_TRUE(ToriJirei_LoadChecked(s));
    EXPECT_EQ(column(5), (QStringList{U("A"), U("A"), U("B"), U("C"), U("D")}));
    EXPECT_EQ(column(6), (QStringList{U("1"), U("2"), U(""), U("1"), U("1")}));
    // The list keeps the blank between the two parts of "一 1", whereas the card's loader in the
    // test above joins its trimmed parts without one.
    EXPECT_EQ(column(10), (QStringList{U("一 1"), U("二"), U("三"), U("四"), U("")}));
    EXPECT_EQ(column(43),
              (QStringList{U("公簿:200.00㎡　内私道(10.00㎡)"), U("実測:210.00㎡　内私道(10.00㎡)"),
                           U("実測:150.00㎡　内私道(0.00㎡)"), U("公簿:80.00㎡　内私道()"), U("実測:　内私道()")}));
    // An empty cell is expected for B, of class 3, although column 43 shows its 150, and for D,
    // which has no area.
    EXPECT_EQ(column(12), (QStringList{U("190.00㎡"), U("200.00㎡"), U(""), U("80.00㎡"), U("")}));
    EXPECT_EQ(column(41), (QStringList{U(""), U("（後）乙"), U("（前）甲"), U(""), U("")}));
    EXPECT_EQ(column(52), (QStringList{U(""), U("新宿駅"), U("山手線"), U(""), U("")}));
    // A stored unit price of 0 and a missing one look the same: no text.
    EXPECT_EQ(column(72), QStringList(5, QString()));
    for (int col : {23, 24, 25, 26})
        EXPECT_EQ(cell(2, col), QString()) << col;
    EXPECT_EQ(RowMarkerId(s.list, 3), U("B"));
    // Missing masters and codes leave the names empty; the code column reads 0.
    EXPECT_EQ(column(8), QStringList(5, QString()));
    EXPECT_EQ(cell(1, 4), U("0"));
    EXPECT_EQ(s.maxPage, 1);
}

TEST_F(MapCaseRowsTest, TickedCasesArePagedOverTheWholeList) {
    plainCases(60);
    const struct {
        int ticked;
        int pages;
    } cases[] = {{30, 1}, {31, 2}, {60, 2}};
    // With 30 rows to a page, 30 cases fill one page and the 31st opens a second. All rows are
    // added to the list, and those past row 30 are merely hidden.
    for (const auto &c : cases) {
        QList<int> hidden; // every row past the first page
        for (int r = 31; r <= c.ticked; ++r)
            hidden << r;
        showAs(U("KAN_JireiIchiran"), {.ticked = keys(c.ticked)});
        s.list.SetMaxRows(0);
        // The session's page count is put back by hand, so that the result of one pass cannot
        // stand in for the next.
        s.maxPage = 1;
        ASSERT_TRUE(ToriJirei_LoadChecked(s));
        EXPECT_EQ(s.list.MaxRows(), c.ticked);
        EXPECT_EQ(s.maxPage, c.pages) << c.ticked;
        EXPECT_EQ(hiddenRows(), hidden) << c.ticked;
    }
}

TEST_F(MapCaseRowsTest, SelectionListsSlotsThenUnadoptedCandidatesAndPagesOnlyTheCandidates) {
    plainCases(32);
    tcase(U("O'Brien"), 0, {{"所在地番", U("西町")}}, {});
    tcase(U("S"), 0, {{"所在地番", U("東町")}}, {});
    tcase(U("E"), 1, {}, {}); // empty location: never listed here
    FakeCallerData d;
    // Five slots give three rows: the third is empty and E has no location. The quote in O'Brien
    // checks that such a key can be looked up.
    d.slots = {{U("K001"), 1}, {U("S"), 0}, {}, {U("O'Brien"), 0}, {U("E"), 1}};
    // K001 carries a mark and is dropped as adopted. A mark of one blank counts as none, so S is
    // listed again as a candidate. E is dropped for its empty location.
    d.candidates << MapCandidate{U("ａ"), U("K001"), U("1")} << MapCandidate{U(" "), U("S"), U("0")}
                 << MapCandidate{QString(), U("E"), U("1")};
    for (const MapCaseKey &k : keys(32).mid(2)) // K003..K032: 30 more candidates
        d.candidates << MapCandidate{QString(), k.kanri1, U("1")};
    showAs(U("KAN_JireiSelect"), d);
    // A target row is placed first, to show that the loader appends below it and leaves it out of
    // the page count.
    const int target = AppendListRow(s.list);
    SetGridText(s.list, target, MapCol::kLayer, kLayerTarget);

    // False asks for slots and candidates, true further down for the slots alone.
    ASSERT_TRUE(ToriJirei_LoadSelection(s, false));
    // Target, three slot rows, 31 candidates (S again and K003..K032).
    ASSERT_EQ(s.list.MaxRows(), 1 + 3 + 31);
    EXPECT_EQ(column(5).mid(1, 5), (QStringList{U("K001"), U("S"), U("O'Brien"), U("S"), U("K003")}));
    EXPECT_EQ(cell(3, MapCol::kKey2), QString()); // slot row
    EXPECT_EQ(cell(5, MapCol::kKey2), U("0"));    // candidate row keeps "0"
    EXPECT_EQ(RowMarkerId(s.list, 5), U("S"));
    EXPECT_EQ(cell(4, MapCol::kLocation), U("西町"));
    // The candidates begin at row 5, so the first page of 30 ends at row 34 and the 31st
    // candidate, in row 35, is hidden. The target and slot rows stay visible.
    EXPECT_EQ(hiddenRows(), QList<int>{35});
    EXPECT_EQ(s.maxPage, 2);
    EXPECT_EQ(cell(1, MapCol::kLayer), kLayerTarget);

    // Only the slots: no candidate, the page count stays.
    s.list.SetMaxRows(1);
    s.maxPage = 1;
    ASSERT_TRUE(ToriJirei_LoadSelection(s, true));
    EXPECT_EQ(s.list.MaxRows(), 4);
    EXPECT_EQ(s.maxPage, 1);
    EXPECT_TRUE(hiddenRows().isEmpty());
}

// Adds the sales-comparison work file, whose record names up to five cases by key, to the case
// database. The rows then mix both sources, so the order is: store the cases, write the record
// with lot(), then load().
class MapAdoptedRowsTest : public MapCaseRowsTest {
protected:
    void SetUp() override {
        MapCaseRowsTest::SetUp();
        Database d;
        CreateDb_SI_05(1, work(U("SI_05.MDB")), d);
        // These figures differ from those of the record in the slot test, for example price 999
        // against 5000000 and area 300 against 250.5, so a cell tells which source it was read
        // from.
        tcase(U("A"), 1, {{"所在地番", U("一番町")}, {"地番", U("1番")}},
              {{1, 2, 13}, {1, 3, 101}, {1, 8, 300}, {4, 0, 999}, {4, 1, 29000000}, {4, 2, 50}, {4, 7, 111}});
        tcase(U("C"), 0, {{"所在地番", U("三番町")}}, {});
        tcase(U("D"), 4, {{"所在地番", U("四番町")}}, {});
        tcase(U("E"), 5, {}, {}); // no location
    }
    // The five key fields are fixed and must agree with those in load(); the caller adds the
    // fields of the slots.
    void lot(std::initializer_list<std::pair<const char *, QVariant>> fields) {
        Database d;
        ASSERT_TRUE(DB_Open(d, work(U("SI_05.MDB"))));
        insertRecord(d, U("主テーブル"),
                     {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"), U("標準宅地番号２")},
                     {12.0, U("東町"), U("1-1"), 0.0, 0.0}, fields);
        DB_Close(d);
    }
    // Passes the key as text, with "12" and "0" standing for the numbers 12.0 and 0.0 that lot()
    // stores.
    bool load() { return ToriJirei_LoadAdopted(s, U("12"), U("東町"), U("1-1"), U("0"), U("0")); }
};

TEST_F(MapAdoptedRowsTest, SlotsGiveMarksPricesAndCorrectionsOfTheRecord) {
    // Five slots lead to three rows: GONE is in no database and E has no location. Slot 1 alone
    // has figures.
    lot({{"管理1", U("A")},
         {"番号1", 1},
         {"地積1", 250.5},
         {"和暦1", U("令和 ")},
         {"年1", 5},
         {"月1", 4},
         {"取引価格1", 5000000},
         {"事情補正1", 100},
         {"時点修正1", 102.3},
         {"建付減価1", 0},
         {"標準補正1", 97},
         {"推定価格1", 123456},
         {"地域格差1", 95.5},
         {"補正後価格1", 130000},
         {"管理2", U("GONE")},
         {"番号2", 1}, // deleted from the case database
         {"管理3", U("C")},
         {"番号3", 0},
         {"管理4", U("D")},
         {"番号4", 4},
         {"管理5", U("E")},
         {"番号5", 5}});
    // The mark follows the slot, not the row: C from slot 3 is ｃ although it stands in row 2. Slot
    // 4 is ｄ when the four-case setting is on and 予1 when it is off.
    for (const int four : {0, 1}) {
        gtSettings().SalesFourCases = qint16(four);
        s.list.SetMaxRows(0);
        ASSERT_TRUE(load());
        EXPECT_EQ(column(MapCol::kMark), (QStringList{U("ａ"), U("ｃ"), four ? U("ｄ") : U("予1")}));
    }
    EXPECT_EQ(column(5), (QStringList{U("A"), U("C"), U("D")}));
    EXPECT_EQ(column(6), (QStringList{U("1"), U(""), U("4")}));
    // Area, date, price and corrections come from the record: 250.50, not the case's 300. The
    // 29,000,000 in column 15 has no field in the record and comes from the case database, as do
    // the place names. A correction of 0 is shown empty.
    const std::map<int, const char *> slot = {
        {12, "250.50㎡"},  {13, "令和5年4月"}, {14, "5,000,000円"}, {15, "29,000,000円"}, {16, "100.0"},
        {17, "102.3"},     {18, ""},           {19, "97.0"},        {20, "123,456円"},    {21, "95.5"},
        {22, "130,000円"}, {8, "東京都"},      {9, "千代田区"},     {10, "一番町1番"},
    };
    for (const auto &[col, text] : slot)
        EXPECT_EQ(cell(1, col), U(text)) << "column " << col;
    // The slot without an era has no date.
    EXPECT_EQ(cell(2, 13), QString());
}

TEST_F(MapAdoptedRowsTest, MissingRecordOrDatabaseAddsNothing) {
    // The work file exists but holds no record yet. The second load finds no file at all, and both
    // must end as success without rows.
    ASSERT_TRUE(load()); // no record of the lot
    EXPECT_EQ(s.list.MaxRows(), 0);
    QFile::remove(work(U("SI_05.MDB")));
    ASSERT_TRUE(load());
    EXPECT_EQ(s.list.MaxRows(), 0);
}

TEST_F(MapCaseRowsTest, MissingDatabaseOrCaseIsNoError) {
    tcase(U("A"), 1, {{"所在地番", U("一")}}, {});
    // This leftover row must be gone afterwards: loading a card's case empties the list even when
    // the case is not found.
    AppendListRow(s.list);
    ASSERT_TRUE(ToriJirei_LoadRow(s, U("Z"), U("1")));
    EXPECT_EQ(s.list.MaxRows(), 0);
    ASSERT_TRUE(QFile::remove(db));
    ASSERT_TRUE(ToriJirei_LoadRow(s, U("A"), U("1")));
    EXPECT_EQ(s.list.MaxRows(), 0);
    // The ticked list and the selection must take the missing file the same way, as nothing to
    // show and no error.
    showAs(U("KAN_JireiIchiran"), {.ticked = {{U("A"), 1}}});
    ASSERT_TRUE(ToriJirei_LoadChecked(s));
    EXPECT_EQ(s.list.MaxRows(), 0);
    showAs(U("KAN_JireiSelect"), {.slots = {{U("A"), 1}}});
    ASSERT_TRUE(ToriJirei_LoadSelection(s, false));
    EXPECT_EQ(s.list.MaxRows(), 0);
}

// Rows listed from the work folder's case list keep only their listing columns when the detail database of
// the storage mode is elsewhere and missing; an adopted slot needs the case list itself.
TEST_F(MapAdoptedRowsTest, ListedRowsWithoutTheirDatabases) {
    lot({{"管理1", U("A")}, {"番号1", 1}});
    // The mode is kept and put back after the first load, so the second one fails to find its case
    // for want of the case list alone.
    const int mode = folders().giJireiStoreMode;
    folders().giJireiStoreMode = 1;
    ASSERT_TRUE(load());
    folders().giJireiStoreMode = mode;
    ASSERT_EQ(s.list.MaxRows(), 1);
    EXPECT_EQ(cell(1, MapCol::kMark), U("ａ"));
    EXPECT_EQ(cell(1, MapCol::kLocation), U("一番町1番"));
    EXPECT_EQ(cell(1, 15), QString());
    EXPECT_EQ(cell(1, MapCol::kCityCode), QString());

    // With the case list gone the slot gives no row at all, not even one with just its mark.
    ASSERT_TRUE(QFile::remove(db));
    s.list.SetMaxRows(0);
    ASSERT_TRUE(load());
    EXPECT_EQ(s.list.MaxRows(), 0);
}

// Each transaction-case caller loads through the dispatcher with the keys its screen hands over: the lot of
// the sales-comparison screen also for the case selection, the ticked cases of the list, the card's own case.
TEST_F(MapAdoptedRowsTest, CaseCallersLoadTheirRowsWithTheirScreensKeys) {
    title();
    {
        Database link;
        CreateDb_SI_08(1, work(U("SI_08.MDB")), link);
    }
    lot({{"管理1", U("A")}, {"番号1", 1}});
    // Each source of keys names different cases: the lot's record leads to A, the slots to C, the
    // candidates and the card to D, and the ticks to A and D. The key column therefore shows which
    // source a caller used.
    FakeCallerData d;
    d.lot = MapLotKey{12, U("東町"), U("1-1"), 0, 0};
    d.slots = {{U("C"), 0}};
    d.candidates = {MapCandidate{QString(), U("D"), U("4")}};
    d.ticked = {{U("A"), 1}, {U("D"), 4}};
    d.caseKey = {U("D"), 4};
    // An empty first key stands for the target lot's own row. The list and the card have no target
    // row, and their mark column is hidden.
    const struct {
        const char *caller;
        int flag;
        bool selectedOnly;
        QStringList keys;
        bool markHidden;
    } cases[] = {
        {"SI_05", 0, false, {"", "A"}, false},
        {"SI_08", 3, false, {"", "A"}, false},
        {"KAN_JireiSelect", 4, false, {"", "C", "D"}, false},
        {"KAN_JireiSelect", 4, true, {"", "C"}, false},
        {"KAN_JireiIchiran", 4, false, {"A", "D"}, true},
        {"SI_T01", 0, false, {"D"}, true},
    };
    for (const auto &c : cases) {
        // Drops the adapters of the previous case, so a leftover SI_05 cannot supply a lot.
        ResetMapCallers();
        FakeCallerData own = d;
        own.selectedOnly = c.selectedOnly;
        // The selection's own lot "9" is a decoy. The expected main key is "1-1", which SI_05
        // hands over.
        if (U(c.caller) == U("KAN_JireiSelect")) {
            own.lot = MapLotKey{12, U("東町"), U("9"), 0, 0}; // the selection's lot comes from SI_05
            showAs(U("SI_05"), d);
        }
        // Must come after the call for SI_05, because showAs() also sets the session's caller and
        // the last call decides who is loading.
        showAs(U(c.caller), own);
        s.flag = c.flag;
        s.mainKey.clear(); // a window's opening starts anew
        AppendListRow(s.list); // left from an earlier load
        ASSERT_TRUE(LoadMapRows(s)) << c.caller << c.selectedOnly;
        EXPECT_EQ(column(MapCol::kKey1), c.keys) << c.caller << c.selectedOnly;
        // Starts with every row as a transaction and changes the first to the target layer where
        // the caller has one.
        QStringList layers(c.keys.size(), kLayerTransaction);
        if (!c.markHidden)
            layers[0] = kLayerTarget;
        EXPECT_EQ(column(MapCol::kLayer), layers) << c.caller;
        EXPECT_EQ(s.list.ColHidden(MapCol::kMark), c.markHidden) << c.caller;
        // The target lot's key is the main key (its register record is not needed here).
        EXPECT_EQ(s.mainKey, c.markHidden ? QString() : U("1-1")) << c.caller;
        if (!c.markHidden)
            EXPECT_EQ(cell(1, MapCol::kMark), U("対")) << c.caller;
    }
}

TEST_F(MapCaseRowsTest, ContractDateOnlyWhenComplete) {
    // Case A lacks item 39, the day. A date with a missing part is left empty instead of being
    // shown as year and month.
    tcase(U("A"), 1, {{"所在地番", U("一")}, {"契約日和暦", U("令和")}}, {{1, 37, 4}, {1, 38, 5}});
    tcase(U("B"), 1, {{"所在地番", U("二")}, {"契約日和暦", U("令和")}}, {{1, 37, 4}, {1, 38, 5}, {1, 39, 1}});
    showAs(U("KAN_JireiIchiran"), {.ticked = {{U("A"), 1}, {U("B"), 1}}});
    ASSERT_TRUE(ToriJirei_LoadChecked(s));
    EXPECT_EQ(column(13), (QStringList{QString(), U("2023/04/01")}));
}

TEST_F(MapCaseRowsTest, DatabaseErrorShowsTheBoxAndKeepsTheListedRows) {
    tcase(U("A"), 1, {{"所在地番", U("一")}}, {});
    // Dropping the value table alone lets the header be read, so the row is already listed when
    // the second read fails. It must stay, with its location.
    exec(db, U("DROP TABLE 取引宅地２"));
    showAs(U("KAN_JireiIchiran"), {.ticked = {{U("A"), 1}}});
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(ToriJirei_LoadChecked(s));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(s.list.MaxRows(), 1);
    EXPECT_EQ(cell(1, MapCol::kLocation), U("一"));

    // A file that is no database: the opener's box, then false.
    ASSERT_TRUE(QFile::remove(db));
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists but has no database format, so opening it is an error. A missing file, by
    // contrast, is passed over without a box.
    f.write(QByteArray(4096, 'x'));
    f.close();
    MsgBoxResponder again;
    again.answer(vbOK, U("SI_T01.MDB"));
    EXPECT_FALSE(ToriJirei_LoadRow(s, U("A"), U("1")));
    EXPECT_TRUE(again.allAnswered());
}

TEST_F(MapCaseRowsTest, ALockedCodeMasterEndsTheRowAfterItsBox) {
    tcase(U("A"), 1, {{"所在地番", U("一")}}, {{1, 2, 13}, {1, 3, 101}});
    const QString city = folders().gszCaseMasterPath + U("/MST_003_13.MDB");
    {
        // Holding the file open exclusively makes the loader's own open fail. The inner block ends
        // the hold before the next load.
        const Database holder = Database::OpenDatabase(city, true);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("MST_003_13.MDB"));
        EXPECT_FALSE(ToriJirei_LoadRow(s, U("A"), U("1")));
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(s.list.MaxRows(), 1);
        // The row shows how far the loader got: prefecture name and city code are filled, and the
        // city name is where it stopped.
        EXPECT_EQ(cell(1, MapCol::kPrefName), U("東京都"));
        EXPECT_EQ(cell(1, MapCol::kCityCode), U("101"));
        EXPECT_TRUE(cell(1, MapCol::kCityName).isEmpty());
    }
    // Free again, the row reads its name; a missing master only leaves the name empty.
    ASSERT_TRUE(ToriJirei_LoadRow(s, U("A"), U("1")));
    EXPECT_EQ(cell(1, MapCol::kCityName), U("千代田区"));
    // A deleted master is treated differently from a locked one: the load succeeds and just the
    // name is missing.
    ASSERT_TRUE(QFile::remove(city));
    ASSERT_TRUE(ToriJirei_LoadRow(s, U("A"), U("1")));
    EXPECT_EQ(cell(1, MapCol::kPrefName), U("東京都"));
    EXPECT_TRUE(cell(1, MapCol::kCityName).isEmpty());
}

} // namespace
