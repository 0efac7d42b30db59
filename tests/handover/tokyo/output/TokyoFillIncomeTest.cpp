/*
 * Checks how the income block of a Tokyo output row is filled from the direct-method case adopted
 * for a lot. The lot's row in SI_06.MDB names the case, a head row in 直接法１ holds its texts and
 * numbered rows in 直接法２ hold its figures. SetUp stores one full case, the tests alter it through
 * putHead and putValue, and runIncome then fills the row. Cells are marked or preset first, so
 * that a written value can be told from a column left alone.
 */
#include <gtest/gtest.h>

#include "handover/tokyo/output/TokyoRowFillFixture.h"
#include "platform/db/DbCore.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

using namespace doza;

namespace {

class TokyoFillIncomeTest : public test::TokyoRowFillFixture {
protected:
    void SetUp() override {
        TokyoRowFillFixture::SetUp();
        Database db;
        Create_ShuekiDB(U("SI_S01"), LotFilePath(U("SI_S01.MDB")), db);
        // Method 1 together with a case key selects the case to copy. The key has trailing blanks
        // here while the head row is stored under S1, so the filler must find the case in spite of
        // them.
        test::PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, key,
                        {{U("算定方法"), 1.0}, {U("直管理"), U("S1  ")}, {U("直番号"), 3.0}});
        putHead({{"用途２", U("事務所")},
                 {"構造２", U("SRC")},
                 {"用途地域", U("２住居")},
                 {"防火区分", U("準防")},
                 {"道路種類", U("農道")},
                 {"最有効使用の判定", U("事務所ビル")},
                 {"有効率の理由", U("標準的")},
                 {"算出区分１", U("一括")},
                 {"算出区分２", U("")},
                 {"収益用途１", U("店舗")},
                 {"共益費の算出根拠", U("類似")},
                 {"貸倒損失の算出根拠", U("敷金")},
                 {"公租公課", U("実額")},
                 {"rivuvi指定建ぺい率", 80.0},
                 {"rivuvi特例容積率", 0.0}});
        // Page number, value number and value of the 直接法２ rows. Some carry more digits than their
        // column takes, to pin the rounding: 6.04 is expected as 6.0 and 4321.6 as the text 4322.
        const std::tuple<double, double, double> values[] = {
            {1, 7, 123.456},   {1, 10, 5},    {1, 11, 1},    {1, 14, 80},      {1, 15, 400},
            {1, 20, 6.04},     {1, 22, 85},   {3, 103, 1},   {3, 104, 3},      {3, 110, 4321.6},
            {3, 112, 2},       {3, 203, 4},   {3, 204, 9},   {3, 806, 1000.5}, {3, 1, 12345678},
            {3, 8, 0.0512345}, {2, 4, 3000},  {2, 12, 3200}, {2, 26, 2800},    {2, 42, 3100},
            {2, 44, 2},        {4, 16, 0.05}, {5, 0, 9e6},   {5, 24, 23.45},   {4, 5, 50}};
        for (const auto &[page, no, value] : values)
            putValue(page, no, value);
        setCell(501, U("9"));
    }
    // Edits the head row of case S1 number 3 if the key is found and adds it otherwise, so a later
    // call changes the given fields and keeps the rest from SetUp. A failing ASSERT leaves this
    // helper, not the calling test.
    void putHead(test::InsertValues fields) {
        QVariantMap m{{U("管理１"), U("S1")}, {U("管理２"), 3.0}};
        for (const auto &[name, value] : fields)
            m.insert(QString::fromUtf8(name), value);
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_S01.MDB"))));
        Recordset rs = db.OpenRecordset(U("直接法１"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), U("S1"), 3.0);
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        for (auto it = m.begin(); it != m.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    // Deleting first keeps one row per page and value number, so a test can replace a figure from
    // SetUp without leaving two rows for the same lookup.
    void putValue(double page, double no, double value) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_S01.MDB"))));
        db.Execute(U("DELETE FROM 直接法２ WHERE 頁番号 = ? AND 値番号 = ?"), {page, no});
        db.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('S1', 3, ?, ?, ?)"),
                   {page, no, value});
        DB_Close(db);
    }
    void runIncome() {
        run({"si04m", "si06m", "si_hm"}, [&](int r) { FillColumns_Income(*fill, 349, r, key); });
    }
};

} // namespace

TEST_F(TokyoFillIncomeTest, CopiesTheAdoptedDirectCase) {
    markCells(467, 496);
    setCell(362, U("#"));
    runIncome();
    const std::pair<int, const char *> texts[] = {
        {347, "事務所"}, {349, "SRC"},    {353, "80"},   {355, "400"},      {357, "0"},          {358, "２住居"},
        {359, "準防火"}, {361, "その他"}, {362, "農道"}, {364, "0"},        {365, "事務所ビル"}, {367, "標準的"},
        {368, "1"},      {369, "一括"},   {370, "3"},    {371, "一括"},     {372, "店舗"},       {376, "4322"},
        {382, "4"},      {383, ""},       {384, "9"},    {443, "12345678"}, {446, "類似"},       {451, "敷金"},
        {497, "3100"},   {499, "2"},      {501, "1"},    {522, "9000000"},  {529, "実額"},       {544, "50"},
        {467, "3000"},   {475, "3200"},
    };
    for (const auto &[c, v] : texts)
        EXPECT_EQ(cell(c), U(v)) << "column " << c;
    // Number cells with their decimals. The value itself must be rounded, not just its display, as
    // the comparison allows 1e-9: 0.0512345 becomes 0.0512 and 23.45 goes up to 23.5.
    const std::tuple<int, double, int> numbers[] = {
        {348, 123.46, 2}, {352, 0, 2},      {363, 6.0, 1},  {366, 85.0, 1}, {378, 2.0, 1},
        {438, 1000.5, 2}, {461, 0.0512, 4}, {547, 0.05, 4}, {539, 23.5, 1},
    };
    for (const auto &[c, v, d] : numbers) {
        EXPECT_TRUE(isNumberCell(c)) << "column " << c;
        EXPECT_NEAR(cell(c).toDouble(), v, 1e-9) << "column " << c;
        EXPECT_EQ(decimals(c), d) << "column " << c;
    }
    EXPECT_DOUBLE_EQ(cell(350).toDouble(), 5);
    // Case B (an assessed real rent only) is written, case C (no assessed rent) is not.
    EXPECT_EQ(cell(477), U("0"));
    EXPECT_EQ(cell(485), U("2800"));
    EXPECT_EQ(cell(486), U("0"));
    for (int c = 487; c <= 496; ++c)
        EXPECT_TRUE(marked(c)) << "column " << c;
}

// A value table that fails on the way ends the lot's block: the columns not reached keep their defaults, none
// receives a 0 that would read as the case's value.
TEST_F(TokyoFillIncomeTest, AValueTableThatCannotBeReadEndsTheBlock) {
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_S01.MDB"))));
        // Removes the index entry of the value table directly through SQLite and leaves its rows
        // in place. SQLITE_OK also comes back when a DELETE matches nothing, so the table name has
        // to be spelled as the index list spells it.
        ASSERT_EQ(sqlite3_exec(db.core()->db, "DELETE FROM _doza_indexes WHERE tbl = '直接法2'", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        DB_Close(db);
    }
    markCells(347, 551);
    runIncome();
    for (int c : {443, 467, 497, 522, 544})
        EXPECT_TRUE(marked(c)) << "column " << c;
}

// Value 4 of page 2 is still 3000, yet column 467 must keep its mark: without an assessed rent in
// values 12, 13 or 26, the other figures of a rental case do not count.
TEST_F(TokyoFillIncomeTest, RentalCaseWithoutAssessedRentsKeepsItsDefaults) {
    putValue(2, 12, 0);
    putValue(2, 13, 0);
    putValue(2, 26, 0);
    markCells(467, 496);
    runIncome();
    for (int c = 467; c <= 496; ++c)
        EXPECT_TRUE(marked(c)) << "column " << c;
}

// The standard floor is value 44 of page 2, or value 45 for a basement. Column 501 gets the number
// of the schedule row whose range holds that floor, or 9 if none does, and 499 gets the floor
// itself.
TEST_F(TokyoFillIncomeTest, StandardFloorRowOfTheSchedule) {
    struct Case {
        double floor, basement;
        const char *kind1, *kind2;
        const char *flag, *floorText, *basementMark;
    } cases[] = {
        {2, 0, "一括", "", "1", "2", "#"},     // rows 1 (1-3) and 2 (4-9): row 1
        {5, 0, "一括", "", "2", "5", "#"},     // an empty kind counts as above ground
        {12, 0, "一括", "", "9", "12", "#"},   // no row holds it
        {0, 1, "一括", "地下", "9", "1", "B"}, // basement floor: only 地下 rows count; row 2 starts at 4
        {0, 4, "一括", "地下", "2", "4", "B"},
    };
    for (const Case &k : cases) {
        putValue(2, 44, k.floor);
        putValue(2, 45, k.basement);
        putHead({{"算出区分１", U(k.kind1)}, {"算出区分２", U(k.kind2)}});
        // Preset again for each case because a floor above ground leaves 500 alone. Column 501 is
        // not preset: the second case leaves 2 there, so the 9 of the third shows that a miss
        // overwrites it.
        setCell(500, U("#"));
        runIncome();
        EXPECT_EQ(cell(501), U(k.flag)) << k.floor << "/" << k.basement;
        EXPECT_EQ(cell(499), U(k.floorText)) << k.floor << "/" << k.basement;
        EXPECT_EQ(cell(500), U(k.basementMark)) << k.floor << "/" << k.basement;
    }
}

// An empty text is not an unknown one: empty zoning and road stay empty and an empty fire zone
// gives 無, while 無指定 and 里道 become その他. Column 362 takes the road's own text just for such an
// unlisted road.
TEST_F(TokyoFillIncomeTest, CodedTextsOfTheCase) {
    struct Case {
        const char *zoning, *fire, *road;
        const char *zoningOut, *fireOut, *roadOut, *otherRoad;
    } cases[] = {
        {"田園住居地域", "", "区道", "田園住", "無", "区道", "#"},
        {"近隣商業地域", "防火", "", "近商", "防火", "", "#"},
        {"1中専", "防火", "", "１中専", "防火", "", "#"}, // half-width digits too
        {"無指定", "準防", "国道", "その他", "準防火", "国道", "#"},
        {"", "準防火", "里道", "", "準防火", "その他", "里道"},
    };
    for (const Case &k : cases) {
        putHead({{"用途地域", U(k.zoning)}, {"防火区分", U(k.fire)}, {"道路種類", U(k.road)}});
        setCell(358, U("#"));
        setCell(361, U("#"));
        setCell(362, U("#"));
        runIncome();
        EXPECT_EQ(cell(358), U(k.zoningOut)) << k.zoning;
        EXPECT_EQ(cell(359), U(k.fireOut)) << k.fire;
        EXPECT_EQ(cell(361), U(k.roadOut)) << k.road;
        EXPECT_EQ(cell(362), U(k.otherRoad)) << k.road;
    }
}

// The first record names an existing case under method 2, the second uses method 1 with case S9,
// which has no head row. Either one must leave the whole block untouched.
TEST_F(TokyoFillIncomeTest, OnlyTheDirectMethodWithAFoundCaseIsCopied) {
    for (const QVariantMap &record : {QVariantMap{{U("算定方法"), 2.0}, {U("直管理"), U("S1")}},
                                      QVariantMap{{U("算定方法"), 1.0}, {U("直管理"), U("S9")}}}) {
        test::PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, key, record);
        markCells(347, 551);
        runIncome();
        for (int c = 347; c <= 551; ++c)
            ASSERT_TRUE(marked(c)) << "column " << c;
    }
}
