/*
 * Fills one grid row from a lot's register record and compares the cells with the wordings,
 * rounding and line-break forms expected of it. A test makes the lot known with setLot, stores its
 * fields with registerRow, may seed cells with put, then calls fill and reads row 1 back through
 * text, number and decimals. Seeding is what tells a cell written as empty from a cell left alone.
 * The lot setting decides whether anything is written at all; a lot that is set but has no
 * register row still gets its cells overwritten.
 */
#include "TokyoBlockFixture.h"

#include "storage/RegisterDb.h"

using namespace doza;

namespace {

// Counted in grid columns, which lie two to the right of the format columns that put, text and
// number take. Grid column 197 is therefore format column 195, the owner's name, the first cell
// this filler writes.
constexpr int kRegisterFirst = 197;

class TokyoFillRegisterTest : public test::TokyoBlockFixture {
protected:
    void SetUp() override {
        TokyoBlockFixture::SetUp();
        makeLotSetting();
        Database made;
        // The register exists from the start but holds no row, so a lot without a register row can
        // be tried while the links still attach.
        CreateDb_H(1, LotFilePath(registerFile), made, registerFile, true);
    }
    // Both tables get a row under the same lot key. Without sub values the sub row carries nothing
    // beyond the key.
    void registerRow(const LotKey &k, test::InsertValues main, test::InsertValues sub = {}) const {
        test::InsertRow(LotFilePath(registerFile), "主テーブル", main, &k);
        test::InsertRow(LotFilePath(registerFile), "サブテーブル", sub, &k);
    }
    // Runs the filler on row 1 with its links attached, as the driver does.
    void fill(const LotKey &k) {
        // Built anew on each call, so nothing kept in it passes from one fill to the next.
        TokyoOutputFill f{spd, temp, fmt, work, registerFile};
        // Must stay alive until the filler returns, because the links go with it. Their release on
        // leaving also lets a test open the register file again to change it between two fills.
        AttachScope scope(temp);
        // A failed ASSERT leaves only this helper, not the test that called it. The calling test
        // goes on and reads cells that were not filled.
        ASSERT_TRUE(AttachTokyoLinks(scope, f, {"si04m", "si_hm", "si_hs"}));
        FillColumns_Register(f, kRegisterFirst, 1, k);
    }
    // The distributed values the lot list put into the row.
    void putDistributed() {
        // Only the nearest station in 204, 205 and 206 is expected to outlive the filler. The
        // register's own 最寄駅ｍ goes to 207 instead, and the other cells seeded here are replaced.
        put(195, U("配布占有者"));
        put(197, 9.5);
        put(199, U("都道"));
        put(204, U("丸ノ内線"));
        put(205, U("東京"));
        put(206, 350);
        put(228, U("商業地域"));
        put(230, 800);
    }
    const QString registerFile = RegisterDbFileName(101);
};

} // namespace

TEST_F(TokyoFillRegisterTest, RegisterValuesInTheBureauCodes) {
    setLot(key);
    registerRow(key,
                {{"所有者名", U("東京　太郎")},
                 {"近隣地域", U("北側\r\n南側\n西側")},
                 {"道路幅員", 4.0},
                 {"道路舗装", U(" アスファルト ")},
                 {"道路種別", U("県道")},
                 {"路線名", U("中央通り")},
                 {"道路系統", U("良")},
                 {"最寄駅ｍ", 420.0},
                 {"最寄バス停", U("大手町")},
                 {"最寄バス停直線距離ｍ", 80.0},
                 {"最寄バス停ｍ", 100.0},
                 {"商業中心", U("銀座")},
                 {"商業中心直線距離ｍ", 1200.0},
                 {"上水道", U("")},
                 {"下水道", U("処理区域内")},
                 {"都市ガス", U("引込可")},
                 {"公害嫌悪", U("無")},
                 {"自然的状態", U("丘陵地")},
                 {"地域の種別", U("標準住宅地")},
                 {"土地区画", U("仮換地")},
                 {"区域", U("未線引都市計画区域")},
                 {"用途地域", U("近商")},
                 {"指定建ぺい率", 80.0},
                 {"指定容積率", 400.0},
                 {"防火規制", U("準防火地域")},
                 {"標準間口", 12.25},
                 {"標準奥行", 20.0},
                 {"標準形状", U("整形地")},
                 {"標準接面関係", U(" 三方路 ")},
                 {"対象形状", U("不整形地")},
                 {"対象接面関係", U("角地")},
                 {"対象最有効使用", U("店舗")}},
                {{"街路その他", U(" 歩道\r\nあり ")},
                 {"交通その他", U("バス\r\n多数")},
                 {"環境その他", U("閑静\r\nな街")},
                 {"行政その他", U("地区計画\r\nあり")}});
    putDistributed();
    // Seeded to show that a contact kind replaces older text. Columns 238 and 246 are not seeded,
    // so the empty text expected there means that the filler passed them over.
    put(239, U("元"));
    put(245, U("元"));
    fill(key);

    // Line breaks are treated in three ways. Column 196 turns both \r\n and a lone \n into @cl@,
    // column 217 keeps them as stored, and 203, 226 and 234 drop them. Column 203 loses its outer
    // blanks as well: " 歩道\r\nあり " becomes 歩道あり.
    const struct {
        int col;
        const char *text;
    } texts[] = {
        {195, "東京　太郎"},
        {196, "北側@cl@南側@cl@西側"},
        {198, "有"},
        {199, "その他"},
        {200, "県道"},
        {201, "中央通り"},
        {202, "優"},
        {203, "歩道あり"},
        {204, "丸ノ内線"}, // the nearest station stays as distributed
        {205, "東京"},
        {208, "大手町"},
        {213, "銀座"},
        {217, "バス\r\n多数"},
        {218, "無"},
        {219, "有"},
        {220, "有"},
        {221, "無"},
        {223, "その他"},
        {224, "その他"},
        {225, ""},
        {226, "閑静な街"},
        {227, "非線引都市計画区域"},
        {228, "近隣商業地域"},
        {233, "準防火"},
        {234, "地区計画あり"},
        {237, "整形"},
        {238, ""},
        {239, "三"},
        {244, "その他"},
        {245, "角地"},
        {246, ""},
        {248, "店舗"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(text(t.col), U(t.text)) << t.col;
    // The cell holds the rounded value, not just a rounded display: 標準間口 12.25 is stored as 12.3,
    // a half going up. Column 231 has no register value in this row and reads 0.
    const struct {
        int col;
        double value;
        int decimals;
    } numbers[] = {{197, 4, 1},  {206, 350, 0}, {207, 420, 0}, {209, 80, 0},   {210, 100, 0}, {214, 1200, 0},
                   {229, 80, 0}, {230, 400, 0}, {231, 0, 0},   {235, 12.3, 1}, {236, 20, 1}};
    for (const auto &n : numbers) {
        EXPECT_NEAR(number(n.col), n.value, 1e-9) << n.col;
        // Column 206 still holds the distributed 350, so its decimals say nothing about the
        // filler.
        if (n.col != 206)
            EXPECT_EQ(decimals(n.col), n.decimals) << n.col;
    }
    EXPECT_EQ(spd.CellType(197 + 2, 1), kCellTypeCurrency);
}

// Each case sets one field of an otherwise blank register row, fills, compares one column and
// clears the field again, so no case depends on the one before.
TEST_F(TokyoFillRegisterTest, CodeTablesOfTheRegisterWordings) {
    setLot(key);
    registerRow(key, {});
    // What happens to an unlisted wording depends on the field. 道路系統 悪い and 標準形状 三角地 fall back to
    // その他, 用途地域 市街化調整区域 becomes 用途地域指定なし, and 区域 区域外 gives an empty cell. 道路種別 feeds two columns:
    // 県道 puts その他 in 199 and its own text in 200, while 私道 is a choice of 199 and leaves 200
    // untouched.
    const struct {
        const char *field;
        const char *value;
        int col;
        const char *expected;
    } cases[] = {
        {"道路種別", "私道", 199, "私道"},
        {"道路種別", "私道", 200, "前"}, // その他文字 only follows その他
        {"道路舗装", "未舗装", 198, "無"},
        {"道路舗装", "砂利", 198, "砂利"},
        {"道路系統", "普通", 202, "普通"},
        {"道路系統", "悪い", 202, "その他"},
        {"道路系統", "", 202, ""},
        {"上水道", "引込可", 218, "有"},
        {"上水道", "井戸", 218, "無"},
        {"下水道", "浄化槽", 219, "無"},
        {"都市ガス", "プロパン", 220, "無"},
        {"自然的状態", "埋立地", 223, "埋立地"},
        {"地域の種別", "郊外路線商業地域", 224, "郊外路線商業地域"},
        {"土地区画", "事業計画なし", 225, "事業計画なし"},
        {"区域", "区域外", 227, ""},
        {"区域", "都市計画区域外", 227, "都市計画区域外"},
        {"用途地域", "第１種住居地域", 228, "第一種住居地域"},
        {"用途地域", "２中専", 228, "第二種中高層住居専用地域"},
        {"用途地域", "田園住", 228, "田園住居地域"},
        {"用途地域", "市街化調整区域", 228, "用途地域指定なし"},
        // A value distributed or typed with half-width digits names the same district.
        {"用途地域", "1住居", 228, "第一種住居地域"},
        {"用途地域", "第2種中高層住居専用地域", 228, "第二種中高層住居専用地域"},
        {"用途地域", "", 228, ""},
        {"防火規制", "防火地域", 233, "防火"},
        {"防火規制", "無指定", 233, "無"},
        {"防火規制", "指定なし", 233, "指定なし"},
        {"標準形状", "ほぼ台形", 237, "ほぼ台形"},
        {"標準形状", "三角地", 237, "その他"},
        {"対象形状", "   ", 244, ""},
        {"対象形状", " 整形 ", 244, "その他"}, // the subject lot's shape is not trimmed
    };
    for (const auto &c : cases) {
        {
            // The inner block ends this handle's life before fill attaches the same file, and
            // frees the name for the second handle below.
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(registerFile)));
            // A field name cannot be bound as a parameter, so it goes into the statement text
            // while the value is bound. No WHERE is needed because the table holds a single row.
            db.Execute(QStringLiteral("UPDATE [主テーブル] SET [%1] = ?").arg(U(c.field)), {U(c.value)});
            DB_Close(db);
        }
        // With 前 in the cell beforehand, an expected empty text proves that the filler wrote it.
        put(c.col, U("前"));
        fill(key);
        EXPECT_EQ(text(c.col), U(c.expected)) << c.field << " " << c.value;
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(registerFile)));
        db.Execute(QStringLiteral("UPDATE [主テーブル] SET [%1] = NULL").arg(U(c.field)));
        DB_Close(db);
    }
}

// A contact kind goes to one of two columns. 中間画地 and 角地 are written whole to 238, 二方路地 and 四方
// leave only their first character in 239, and 袋地 or an empty value touches neither. Columns 245
// and 246 are the same pair for the subject lot.
TEST_F(TokyoFillRegisterTest, ContactOfTheStandardAndTheSubjectLot) {
    setLot(key);
    registerRow(key, {});
    const struct {
        const char *standard;
        const char *c238;
        const char *c239;
    } cases[] = {{"中間画地", "中間画地", "元"}, {" 角地 ", " 角地 ", "元"}, {"二方路地", "元", "二"},
                 {"四方", "元", "四"},           {"袋地", "元", "元"},       {"", "", "元"}};
    for (const auto &c : cases) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(registerFile)));
        db.Execute(U("UPDATE [主テーブル] SET [標準接面関係] = ?, [対象接面関係] = ?"), {U(c.standard), U(c.standard)});
        DB_Close(db);
        // Seeded again for each case, since a case that writes nothing would otherwise show the
        // result of the one before.
        for (int col : {238, 239, 245, 246})
            put(col, U("元"));
        fill(key);
        // " 角地 " is recognised with its blanks ignored, yet written with them.
        EXPECT_EQ(text(238), U(c.c238)) << c.standard;
        EXPECT_EQ(text(239), U(c.c239)) << c.standard;
        // The subject lot's value is compared as stored: a padded 角地 is no kind the table knows.
        const bool padded = QString::fromUtf8(c.standard).startsWith(u' ');
        EXPECT_EQ(text(245), padded ? U("元") : U(c.c238)) << c.standard;
        EXPECT_EQ(text(246), U(c.c239)) << c.standard;
    }
}

TEST_F(TokyoFillRegisterTest, LotWithoutRegisterRowOverwritesTheDistributedValues) {
    setLot(key);
    putDistributed();
    fill(key);
    // Missing register values are written as empty text, so the distributed ones do not show
    // through.
    for (int col : {195, 196, 198, 199, 201, 213, 228, 237, 248})
        EXPECT_EQ(text(col), U("")) << col;
    // The three supply columns have no empty state: a missing value reads 無.
    for (int col : {218, 219, 220})
        EXPECT_EQ(text(col), U("無")) << col;
    EXPECT_EQ(spd.CellType(197 + 2, 1), kCellTypeCurrency);
    EXPECT_EQ(grid.GetText(197 + 2, 1), U("")); // an empty number cell
    EXPECT_EQ(number(230), 0);
    EXPECT_EQ(text(204), U("丸ノ内線"));
}

TEST_F(TokyoFillRegisterTest, NothingWrittenWithoutTheLotOrItsLinks) {
    // Not in the lot setting.
    registerRow(key, {{"所有者名", U("登録")}});
    putDistributed();
    // This lot has a register row but no lot setting. Had the filler written, 195 would read 登録.
    fill(key);
    EXPECT_EQ(text(195), U("配布占有者"));
    EXPECT_EQ(text(198), U(""));
    // A lot text with an apostrophe is a value, not part of the query.
    const LotKey quoted = TokyoLotKey(U("千代'田"), 1, 5, 2);
    setLot(quoted);
    registerRow(quoted, {{"所有者名", U("O'Brien")}});
    fill(quoted);
    EXPECT_EQ(text(195), U("O'Brien"));
    // Links missing: the filler ends quietly.
    put(195, U("配布占有者"));
    TokyoOutputFill f{spd, temp, fmt, work, registerFile};
    // The links of the previous fill went with its scope, so this direct call finds none. Had it
    // written, 195 would read O'Brien again.
    FillColumns_Register(f, kRegisterFirst, 1, quoted);
    EXPECT_EQ(text(195), U("配布占有者"));
}

TEST_F(TokyoFillRegisterTest, PlainRegisterFieldsOfCentresAndLots) {
    setLot(key);
    // A lone \r in 近隣地域 also becomes @cl@, whereas 標準その他 keeps its line break. 対象間口 8.25 is
    // rounded to 8.3 like the standard lot's frontage.
    registerRow(key,
                {{"近隣地域", U("東\r西")},
                 {"圏域中心", U("新宿")},
                 {"圏域中心直線距離ｍ", 2500.0},
                 {"幹線道路", U("環七")},
                 {"幹線道路直線距離ｍ", 150.0},
                 {"施設名", U("工場")},
                 {"基準容積率", 240.0},
                 {"特例的容積率", 300.0},
                 {"標準標準的使用", U("戸建住宅")},
                 {"対象間口", 8.25},
                 {"対象奥行", 15.0}},
                {{"標準その他", U("標準\r\n備考")}, {"対象その他", U("対象備考")}});
    fill(key);
    const struct {
        int col;
        const char *text;
    } texts[] = {{196, "東@cl@西"}, {211, "新宿"},     {215, "環七"},       {222, "工場"},
                 {240, "標準\r\n備考"}, {241, "戸建住宅"}, {247, "対象備考"}};
    for (const auto &t : texts)
        EXPECT_EQ(text(t.col), U(t.text)) << t.col;
    const struct {
        int col;
        double value;
        int decimals;
    } numbers[] = {{212, 2500, 0}, {216, 150, 0}, {231, 240, 0}, {232, 300, 0}, {242, 8.3, 1}, {243, 15, 1}};
    for (const auto &n : numbers) {
        EXPECT_NEAR(number(n.col), n.value, 1e-9) << n.col;
        EXPECT_EQ(decimals(n.col), n.decimals) << n.col;
    }
}
