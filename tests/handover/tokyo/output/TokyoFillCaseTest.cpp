/*
 * Writes one transaction case of a lot into its block of the output row and checks the cells. The
 * slot in SI_05 names a case, the case is looked up in SI_T01 by key and number, and its header
 * fields and numbered values pass through code tables and rounding into the columns. SetUp names
 * cases for slots 1 and 2 but stores no cards, so a test calls caseHeader and caseValues before
 * fill. If any link in this chain is broken, the row must stay as it was.
 */
#include "TokyoBlockFixture.h"

#include <QFile>
#include <array>

#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;

namespace {

// The number passed is two past the first column of the block: 574 fills from 572, and 647 from
// 645. The blocks lie 73 columns apart.
constexpr int kCaseAFirst = 574;
constexpr int kCaseBFirst = 647;

class TokyoFillCaseTest : public test::TokyoBlockFixture {
protected:
    void SetUp() override {
        TokyoBlockFixture::SetUp();
        makeLotSetting();
        setLot(key);
        Database made;
        Create_TorihikiDB(QStringLiteral("SI_T01"), LotFilePath("SI_T01.MDB"), made);
        // The trailing blanks of T1 must not prevent the match with the card, and 0 in 番号2 is a
        // real case number.
        test::PutLotRow("SI_05.MDB", CreateDb_SI_05, key,
                        {{U("管理1"), U("T1  ")}, {U("番号1"), 1.0}, {U("管理2"), U("T2")}, {U("番号2"), 0.0}});
    }
    // Inserts a card with the two key fields and whatever else is given. Fields not named keep the
    // table's default.
    void caseHeader(const char *kanri, double no, test::InsertValues fields) const {
        QStringList names{U("管理１"), U("管理２")}, marks{"?", "?"};
        QVariantList values{U(kanri), no};
        // The three lists have to grow together, since the placeholders are bound by position.
        for (const auto &[name, value] : fields) {
            names << U(name);
            marks << "?";
            values << value;
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        db.Execute(QStringLiteral("INSERT INTO [取引宅地１] (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')),
                   values);
        DB_Close(db);
    }
    // Each triple is page, value number and value. A number without a row is a case of its own:
    // column 593 then shows 00.
    void caseValues(const char *kanri, double no, std::initializer_list<std::array<double, 3>> values) const {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        for (const auto &v : values)
            db.Execute(
                U("INSERT INTO [取引宅地２] ([管理１], [管理２], [頁番号], [値番号], [値]) VALUES (?, ?, ?, ?, ?)"),
                {U(kanri), no, v[0], v[1], v[2]});
        DB_Close(db);
    }
    // Changes the card T1 in place, so that card must exist first. A null QVariant empties the
    // field again.
    void setHeader(const char *field, const QVariant &value) const {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        db.Execute(QStringLiteral("UPDATE [取引宅地１] SET [%1] = ? WHERE [管理１] = 'T1'").arg(U(field)), {value});
        DB_Close(db);
    }
    // The output is built anew for each call, so a test may fill repeatedly after changing the
    // data. Just the lot setting is attached here; the comparison and case files are not in the
    // list.
    void fill(int firstCol, int caseIndex) {
        TokyoOutputFill f{spd, temp, fmt, work, QStringLiteral("SI_101_H.MDB")};
        AttachScope scope(temp);
        // A failed assertion leaves this helper alone, and the calling test goes on to its cell
        // checks.
        ASSERT_TRUE(AttachTokyoLinks(scope, f, {"si04m"}));
        FillColumns_Case(f, firstCol, 1, key, caseIndex);
    }
};

} // namespace

TEST_F(TokyoFillCaseTest, CaseOfTheSlotIntoItsBlock) {
    // The values mix known codes with unknown ones. 病院, 県道 and the direction 上 are not in their
    // tables and become その他; for the first two, the original word goes into the column beside it.
    caseHeader("T1", 1,
               {{"土地の種別", U("宅地（住宅地）")},
                {"類型", U("更地")},
                {"属性買主", U("法人")},
                {"建築和暦", U("平成")},
                {"構造", U("ＲＣ")},
                {"用途", U("病院")},
                {"事情の有無", U("無")},
                {"地域の特性", U("住宅地域")},
                {"街路方位", U("南")},
                {"街路種類", U("県道")},
                {"最寄り駅", U("神田")},
                {"最寄り駅近接区分", U("駅前広場接面")},
                {"嫌悪施設", U("変電所")},
                {"接面状況", U("二方路")},
                {"接面方位１", U("北")},
                {"接面方位２", U("上")},
                {"形状", U("")},
                {"高低差", U("高い")},
                {"区域区分", U("準都市計画区域")},
                {"主たる用途地域", U("近隣商業地域")},
                {"防火地域", U("準防")},
                {"地域地区１", U("高度地区")},
                {"地域地区高度１", U("第二種")},
                {"地域地区２", U("その他")},
                {"その他の時２", U("景観地区")},
                {"その他特記事項", U("角\r\n地\r端\n")},
                {"rivuvi特例容積率", 600.0}});
    // Some values end up inside texts: numbers 5 and 6 of page 3 join the height difference as
    // 高い,1.5m～2m, and number 12 gives the 20 in 高度地区,20,第二種. Month and year style values get two
    // digits, so 5 becomes 05.
    caseValues("T1", 1,
               {{1, 17, 54321000},
                {1, 11, 50000000},
                {1, 18, 5},
                {1, 19, 11},
                {1, 20, 123.456},
                {1, 22, 3},
                {1, 27, 5},
                {1, 38, 6},
                {2, 0, 4},
                {2, 1, 12.34},
                {2, 3, 350},
                {3, 2, 165.5},
                {3, 5, 1.5},
                {3, 6, 2},
                {3, 11, 1234.56},
                {3, 12, 20},
                {3, 18, 60},
                {3, 19, 70},
                {3, 20, 200}});
    // Columns 591 and 604 must be overwritten with the original words, while 552 must keep its
    // text because 二方路 belongs in 553.
    put(591, U("前"));
    put(604, U("前"));
    put(552, U("前"));
    fill(kCaseAFirst, 1);

    const struct {
        int col;
        const char *text;
    } texts[] = {
        {572, "宅地：住宅地"},
        {573, "更地"},
        {574, "法人"},
        {575, ""},
        {582, "平成"},
        {583, "05"},
        {584, "11"},
        {585, "ＲＣ"},
        {590, "その他"},
        {591, "病院"},
        {592, "06"},
        {593, "00"}, // no value row
        {596, "無"},
        {598, "住宅地域"},
        {599, "南"},
        {603, "その他"},
        {604, "県道"},
        {608, "神田"},
        {502, "3"},
        {619, "有"},
        {620, "変電所"},
        {552, "前"}, // 二方路 writes only the second column of the pair
        {553, "二"},
        {625, "北"},
        {627, "その他"},
        {629, ""},
        {631, "その他"},
        {632, "高い,1.5m～2m"},
        {635, "その他"},
        {636, "近商"},
        {641, "準防火"},
        {643, "高度地区,20,第二種,@sp@その他,景観地区"},
        {644, "角@cl@地@cl@端@cl@"},
    };
    // The remarks hold \r\n, \r and \n in turn, and each becomes one @cl@, so \r\n does not count
    // twice.
    for (const auto &t : texts)
        EXPECT_EQ(text(t.col), U(t.text)) << t.col;
    const struct {
        int col;
        double value;
    } numbers[] = {{576, 54321000}, {577, 50000000}, {579, 0},   {586, 3},     {587, 0},      {588, 123.46},
                   {597, 5},        {600, 4},        {609, 350}, {622, 165.5}, {634, 1234.6}, {637, 60},
                   {558, 70},       {638, 200},      {639, 0},   {640, 600},   {642, 12.3}};
    // The tolerance is tight enough to require rounded cell values: 123.456 is stored as 123.46,
    // 1234.56 as 1234.6 and 12.34 as 12.3.
    for (const auto &n : numbers)
        EXPECT_NEAR(number(n.col), n.value, 1e-9) << n.col;
    EXPECT_EQ(decimals(588), 2);
    EXPECT_EQ(decimals(597), 1);
    // The sheet column is the format column plus 2, the same shift that text and number apply.
    EXPECT_EQ(spd.CellType(597 + 2, 1), kCellTypeCurrency);
}

// An empty field has no common rule. 構造, 用途 and 高低差 stay empty, 防火地域 and 嫌悪施設 turn into 無, and an
// empty 形状 gives その他 in the test above.
TEST_F(TokyoFillCaseTest, CodeTablesOfTheCaseCard) {
    caseHeader("T1", 1, {});
    const struct {
        const char *field;
        const char *value;
        int col;
        const char *expected;
    } cases[] = {
        {"土地の種別", "宅地(商業地)", 572, "宅地：商業地"},
        {"構造", "SRC", 585, "SRC"},
        {"構造", "木造", 585, "その他"},
        {"構造", "", 585, ""},
        {"用途", "店舗", 590, "店舗"},
        {"用途", "", 590, ""},
        {"街路方位", "北北東", 599, "その他"},
        {"街路種類", "私道", 603, "私道"},
        {"最寄り駅近接区分", "近接", 502, "1"},
        {"最寄り駅近接区分", "接面", 502, "2"},
        {"最寄り駅近接区分", "徒歩圏", 502, "0"},
        {"最寄り駅近接区分", "", 502, ""},
        {"嫌悪施設", "", 619, "無"},
        {"嫌悪施設", "", 620, ""},
        {"形状", "整形地", 631, "整形"},
        {"形状", "やや不整形", 631, "やや不整形"},
        {"高低差", "等高", 632, "等高"},
        {"高低差", "", 632, ""},
        {"区域区分", "未線引都市計画区域", 635, "非線引都市計画区域"},
        {"区域区分", "", 635, ""},
        {"主たる用途地域", "準住居地域", 636, "準住居"},
        {"主たる用途地域", "田園住居地域", 636, "田園住"},
        {"主たる用途地域", "2住居", 636, "２住居"}, // half-width digits too
        {"主たる用途地域", "無指定", 636, "その他"},
        {"主たる用途地域", "", 636, ""},
        {"防火地域", "", 641, "無"},
        {"防火地域", "防火", 641, "防火"},
        {"地域地区１", "風致地区", 643, "風致地区"},
    };
    for (const auto &c : cases) {
        setHeader(c.field, U(c.value));
        // With a text in the cell beforehand, an expected empty result proves that the filler
        // wrote the empty text and did not skip the column.
        put(c.col, U("前"));
        fill(kCaseAFirst, 1);
        EXPECT_EQ(text(c.col), U(c.expected)) << c.field << " " << c.value;
        // Emptied again so that each round sees a card with a single field set.
        setHeader(c.field, QVariant());
    }
    // Frontage kinds into the pair 552/553 of case a.
    const struct {
        const char *value;
        const char *c552;
        const char *c553;
    } frontage[] = {{"角地", "角地", "前"},
                    {"三方路地", "前", "三"},
                    {"四方", "前", "四"},
                    {"", "前", "前"},
                    {" 角地", "前", "前"}}; // compared as stored
    // 角地 goes into the first column of the pair; two, three and four ways go into the second as 二,
    // 三 and 四. The other column is not touched, and an empty or unknown kind touches neither. A
    // leading blank is enough to make 角地 unknown.
    for (const auto &f : frontage) {
        setHeader("接面状況", U(f.value));
        put(552, U("前"));
        put(553, U("前"));
        fill(kCaseAFirst, 1);
        EXPECT_EQ(text(552), U(f.c552)) << f.value;
        EXPECT_EQ(text(553), U(f.c553)) << f.value;
    }
    // A zero rate shows 0.0, a missing total price 0.
    EXPECT_EQ(grid.GetText(597 + 2, 1), U("0"));
    // The cell itself holds 0, and the decimal in 0.0 comes from the cell's one decimal place, so
    // both are checked.
    EXPECT_EQ(decimals(597), 1);
    EXPECT_EQ(number(576), 0);
}

// Besides its block, a case has side columns that depend on the slot n: 501 + n for the station
// code, 550 + 2n and 551 + 2n for the frontage, and 557 + n for one value. Slot 2 therefore uses
// 503, 554, 555 and 559.
TEST_F(TokyoFillCaseTest, CaseBFillsItsOwnBlockAndSideColumns) {
    caseHeader("T2", 0,
               {{"土地の種別", U("宅地")},
                {"最寄り駅近接区分", U("接面")},
                {"接面状況", U("角地")},
                {"地域地区１", U("")},
                {"地域地区２", U("防火地域")},
                {"地域地区３", U("高度地区")},
                {"地域地区高度３", U("第一種")}});
    // Values 16 and 17 belong to the third district. The zero is left out and its place stays
    // empty between the commas, which gives 高度地区,,第一種,15.
    caseValues("T2", 0, {{3, 19, 50}, {3, 16, 0}, {3, 17, 15}});
    fill(kCaseBFirst, 2);
    EXPECT_EQ(text(645), U("宅地"));
    EXPECT_EQ(text(572), U("")); // case a's block untouched
    EXPECT_EQ(text(503), U("2"));
    EXPECT_EQ(text(502), U(""));
    EXPECT_EQ(text(554), U("角地"));
    EXPECT_EQ(text(552), U(""));
    EXPECT_EQ(number(559), 50);
    EXPECT_EQ(number(558), 0);
    // An empty first district adds no separator in front of the second.
    EXPECT_EQ(text(645 + 71), U("防火地域@sp@高度地区,,第一種,15"));
}

TEST_F(TokyoFillCaseTest, NothingWrittenWhenTheCaseCannotBeFound) {
    caseHeader("T1", 1, {{"類型", U("更地")}});
    // Puts a known text into column 573 and fills. The caller has to break one condition
    // beforehand, and the text shows whether the filler still wrote.
    const auto unchanged = [&](const char *what) {
        put(573, U("前"));
        fill(kCaseAFirst, 1);
        EXPECT_EQ(text(573), U("前")) << what;
    };
    // Slot 3 holds no case.
    put(719, U("前"));
    fill(720, 3);
    EXPECT_EQ(text(719), U("前"));
    // The case number of the slot differs from the card's.
    test::PutLotRow("SI_05.MDB", CreateDb_SI_05, key, {{U("番号1"), 2.0}});
    // The key T1 still matches, so this shows that key and number must both agree with the card.
    unchanged("other case number");
    test::PutLotRow("SI_05.MDB", CreateDb_SI_05, key, {{U("番号1"), 1.0}});
    // A fill that succeeds in between proves that the other number was the cause, and that the
    // later checks start from data that would be written.
    fill(kCaseAFirst, 1);
    EXPECT_EQ(text(573), U("更地"));
    // The lot is not in the lot setting.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_04.MDB")));
        db.Execute(U("DELETE FROM [主テーブル]"));
        DB_Close(db);
    }
    unchanged("no lot setting");
    // The lot is put back so that the next check depends on the case file alone. That file is not
    // made again, which is why its removal comes last.
    setLot(key);
    // No case database.
    QFile::remove(LotFilePath("SI_T01.MDB"));
    unchanged("no case database");
}

TEST_F(TokyoFillCaseTest, CaseCCarriesItsPlainAttributesAndValues) {
    // Adds the third slot to the row from SetUp; slots 1 and 2 stay but have no cards in this
    // test.
    test::PutLotRow("SI_05.MDB", CreateDb_SI_05, key, {{U("管理3"), U("T3")}, {U("番号3"), 3.0}});
    caseHeader("T3", 3,
               {{"属性売主", U("個人")},
                {"歩道の状態", U("有")},
                {"舗装の状態", U("アスファルト")},
                {"道路名", U("昭和通り")},
                {"系統連続性", U("普通")},
                {"最寄り駅線", U("銀座線")},
                {"最寄り駅近接区分", U("近接")},
                {"最寄りバス停", U("本町")},
                {"日照通風等", U("普通")},
                {"地質地盤地勢等", U("平坦")},
                {"水道", U("有")},
                {"下水道", U("無")},
                {"ガス", U("有")},
                {"隣接不動産", U("住宅")},
                {"接面状況", U("三方")},
                {"接面方位３", U("西")},
                {"セットバック", U("要")}});
    // The order of the value numbers is not that of the columns: on page 2, number 5 (90) goes to
    // column 612 and number 4 (130) to 613, counted in case a's block. 250.125 and 10.25 lie
    // exactly halfway and round up to 250.13 and 10.3.
    caseValues("T3", 3,
               {{1, 13, 410000.4},
                {1, 14, 9000000},
                {1, 15, 60000},
                {1, 16, 12},
                {1, 21, 250.125},
                {1, 23, 1},
                {1, 26, 9},
                {1, 39, 25},
                {2, 2, 480},
                {2, 4, 130},
                {2, 5, 90},
                {3, 3, 10.25},
                {3, 4, 16},
                {3, 8, 10},
                {3, 9, 5.5},
                {3, 10, 4},
                {3, 19, 80},
                {3, 21, 240}});
    fill(720, 3);
    const int c = 718 - 572; // case c's block lies 146 columns after case a's
    const struct {
        int col;
        const char *text;
    } texts[] = {{575, "個人"},   {601, "有"},   {602, "アスファルト"}, {605, "昭和通り"}, {606, "普通"},
                 {607, "銀座線"}, {611, "本町"}, {614, "普通"},         {615, "平坦"},     {616, "有"},
                 {617, "無"},     {618, "有"},   {621, "住宅"},         {629, "西"},       {633, "要"}};
    for (const auto &t : texts)
        EXPECT_EQ(text(t.col + c), U(t.text)) << t.col;
    EXPECT_EQ(text(504), U("1"));
    EXPECT_EQ(text(557), U("三"));
    EXPECT_EQ(text(553), U(""));
    const struct {
        int col;
        double value;
    } numbers[] = {{578, 410000}, {579, 9000000}, {580, 60000}, {581, 12},  {587, 1},   {589, 250.13},
                   {594, 25},     {595, 9},       {610, 480},   {612, 90},  {613, 130}, {623, 10.3},
                   {624, 16},     {626, 10},      {628, 5.5},   {630, 4},   {639, 240}};
    // A failure message names case a's column; the cell read lies 146 further on.
    for (const auto &n : numbers)
        EXPECT_NEAR(number(n.col + c), n.value, 1e-9) << n.col;
    EXPECT_EQ(number(560), 80);
    EXPECT_EQ(number(558), 0);
}

// Two ways of having no comparison: the file exists but has no row for the lot, and then the file
// itself is gone. The card is present in both, so it cannot be the reason for the unchanged cell.
TEST_F(TokyoFillCaseTest, NothingWrittenWithoutTheSalesComparisonRecord) {
    caseHeader("T1", 1, {{"類型", U("更地")}});
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_05.MDB")));
        db.Execute(U("DELETE FROM [主テーブル]"));
        DB_Close(db);
    }
    put(573, U("前"));
    fill(kCaseAFirst, 1);
    EXPECT_EQ(text(573), U("前"));
    // Column 573 still holds 前 from the first check, so it needs no new text before the second
    // fill.
    QFile::remove(LotFilePath("SI_05.MDB"));
    fill(kCaseAFirst, 1);
    EXPECT_EQ(text(573), U("前"));
}
