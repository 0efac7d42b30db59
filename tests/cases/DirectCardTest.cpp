/*
 * Checks the direct-method case card from the buffer that holds its inputs down to the rows of its
 * database and back. Most tests start from a cleared card, change some inputs, store it, then look
 * at both the raw tables and a card read back. 直接法１ holds a case's texts and flags, 直接法２ its
 * numbers by page and value number, and 直接法３ its codes. The session tests drive Load, which stores
 * the case shown before, reads the new one, links rental cases and the register, and recalculates.
 * In batch runs the session takes its key from current instead of the card's inputs, so tests that
 * switch gvBatchMode on switch it off again.
 */
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace direct_card_test {

// Cells are addressed column first, then row. Page 3 of 直接法２ keeps column c of row r under number
// r * 100 + c, so cell (6, 1) is value 106 and cell (11, 8) is value 811.
const QString kGrid = U("vaSpread_S01_3");

// gtest builds a new fixture and runs SetUp for each test, so a test may count rows or update a
// whole table without naming a key: only its own cases are in the database.
class DirectCardTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        folders().giJireiStoreMode = 3;
        dbPath = JireiDB_Path("S01.MDB");
        Database db;
        Create_ShuekiDB("SI_S01", dbPath, db);
    }

    // Stores through SaveCaseCard directly instead of a session's Save, so a test can place a case
    // without touching the session's current key.
    void save(const CaseKey &key, const CardBuffer &card) {
        // A fatal assertion leaves only the function it stands in. If this one fails the calling
        // test still runs on, and later mismatches may just follow from the missing case.
        ASSERT_EQ(SaveCaseCard(dbPath, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    // The assertion inside is EXPECT because gtest's ASSERT macros need a function returning void.
    // The buffer is not cleared first, so no defaults of ClearDirectCard can pass for values that
    // were read.
    CardBuffer read(const CaseKey &key, const CardKind &kind = DirectCardKind()) {
        CardBuffer card;
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        ReadCaseCard(db, kind, key, card);
        db.Close();
        return card;
    }
    // Runs SQL on a case database (the direct-method one unless named).
    void exec(const QString &sql, const QVariantList &params = {}, const QString &file = {}) {
        // Each helper opens and closes its own connection, so none of them holds the file open
        // while a session works on it.
        Database db;
        ASSERT_TRUE(DB_Open(db, file.isEmpty() ? dbPath : file));
        db.Execute(sql, params);
        db.Close();
    }
    // Returns the first column of the first row. No row and a stored Null both come back as a null
    // QVariant, so isNull() on the result cannot tell the two apart.
    QVariant query(const QString &sql, const QVariantList &params = {}) {
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        db.Close();
        return v;
    }
    // A number is found by the two key parts, its page and its number. For an ImN input these are
    // the end of the control's name and its index: ImN_S01_2 index 21 is page 2, number 21.
    QVariant value(const CaseKey &key, int page, int no) {
        return query(U("SELECT 値 FROM 直接法２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
                     {key.kanri1, key.kanri2, page, no});
    }
    // A column name cannot be bound as a parameter, so field is joined into the SQL text and has
    // to be a literal column name of 直接法１. The key parts are bound.
    QVariant header(const CaseKey &key, const char *field) {
        return query(U("SELECT ") + U(field) + U(" FROM 直接法１ WHERE 管理１ = ? AND 管理２ = ?"),
                     {key.kanri1, key.kanri2});
    }
    // Puts a key in the two key inputs and leaves the rest of the card alone. Outside a batch run
    // this is how a test tells Load which case to open.
    static void showKey(CardBuffer &card, const CaseKey &key) {
        card.setText("ImT_S01_1", 0, key.kanri1);
        card.setNumber("ImN_S01_1", 0, key.kanri2);
    }

    QString dbPath;
};

TEST_F(DirectCardTest, ClearKeepsOnlyTheKey) {
    CardBuffer card;
    showKey(card, {U("K"), 3});
    card.setText("ImT_S01_1", 2, U("A"));
    card.setFormat({"ImT_S01_1", 2}, U("9"));
    card.setFormat({"ImT_S01_1", 5}, U("9"));
    card.setNumber("SSOption_S01_1", 0, 1);
    card.setNumber("ImN_S01_2", 21, 95);
    card.setNumber("ImN_S01_2", 52, 2500);
    card.setCell(kGrid, 8, 8, U("1"));
    card.setCode(10, 1, 14);
    card.setNumber("ImNumber1", 1, 139.2);
    ClearDirectCard(card);

    EXPECT_EQ(card.text("ImT_S01_1", 0), U("K"));
    EXPECT_EQ(card.number("ImN_S01_1", 0), 3);
    EXPECT_EQ(card.text("ImT_S01_1", 2), QString());
    EXPECT_EQ(card.format({"ImT_S01_1", 2}), U("9")); // 宅地番号 keeps its characters
    EXPECT_EQ(card.format({"ImT_S01_1", 5}), U("Ｚ"));
    EXPECT_EQ(card.number("SSOption_S01_1", 0), 0);
    // The default option is the third one, index 2. The save stores index + 1, which makes it 宅地区分
    // 3.
    EXPECT_EQ(card.number("SSOption_S01_1", 2), 1);
    // Each rental slot takes 14 numbers, so the same item sits at 7, 7 + 14 = 21 and 7 + 28 = 35.
    // These go back to 100, not to 0.
    for (int i : {7, 21, 35})
        EXPECT_EQ(card.number("ImN_S01_2", i), 100) << i;
    for (int i = 48; i <= 54; ++i)
        EXPECT_EQ(card.number("ImN_S01_2", i), 0) << i;
    EXPECT_EQ(card.cell(kGrid, 8, 8), QString());
    EXPECT_EQ(card.code(10, 1), 0);
    EXPECT_EQ(card.number("ImNumber1", 1), 0);
    EXPECT_FALSE(card.visible({"PanelJituChin_S01_2", 0}));
    EXPECT_FALSE(card.visible({"SSPanel1_S01_3", 0}));
    for (int i : {1, 2, 4})
        EXPECT_FALSE(card.visible({"MsgPanel_S01_1", i})) << i;
}

// What a cleared card stores: 宅地区分 3, the time corrections 100, every other value 0.
TEST_F(DirectCardTest, AClearedCardStoresTheDefaults) {
    CardBuffer card;
    ClearDirectCard(card);
    const CaseKey key{U("C"), 1};
    save(key, card);
    EXPECT_EQ(Nz_Num(header(key, "宅地区分")), 3);
    EXPECT_EQ(Nz_Str(header(key, "最有効使用の判定")), QString());
    EXPECT_EQ(Nz_Num(value(key, 2, 21)), 100);
    EXPECT_EQ(Nz_Num(value(key, 2, 22)), 0);
    // The sum is 285 rows, of which 8 * 15 = 120 belong to the grid, eight rows of fifteen
    // columns. Items with the value 0 get a row too, so a change to the stored ranges shows up
    // here even if no value differs.
    EXPECT_EQ(query(U("SELECT COUNT(*) FROM 直接法２")).toInt(), 22 + 48 + 32 + 8 * 15 + 23 + 25 + 15);
    EXPECT_EQ(query(U("SELECT COUNT(*) FROM 直接法３")).toInt(), 17);
}

TEST_F(DirectCardTest, SaveAndLoadFollowTheItemMap) {
    const CaseKey key{U("D"), 1};
    CardBuffer card;
    ClearDirectCard(card);
    // The trailing blanks show where trimming happens. The save keeps them, and the read drops
    // them for some fields only.
    card.setText("ImT_S01_1", 5, U("事務所  "));
    card.setText("ImT_S01_1", 17, U("地区２"));
    card.setText("ImT_S01_3", 1, U("根拠  "));
    // Clearing switched option 2 on, so it has to go off before option 1 goes on. Index 1 is then
    // stored as 宅地区分 2.
    card.setNumber("SSOption_S01_1", 2, 0);
    card.setNumber("SSOption_S01_1", 1, 1);
    card.setNumber("SSCheck_S01_2", 1, 1);
    card.setNumber("ImN_S01_1", 23, 60);
    card.setNumber("ImN_S01_1", 24, 400);
    card.setNumber("ImN_S01_4", 22, 7);
    card.setNumber("ImN_S01_6", 14, 3);
    card.setCell(kGrid, 1, 1, U("1"));
    // Columns 2 and 5 hold text, which goes to header fields numbered by the grid row, 算出区分１ and
    // 収益用途１ for row 1. Their places 102 and 105 in 直接法２ stay Null.
    card.setCell(kGrid, 2, 1, U("地下 "));
    card.setCell(kGrid, 5, 1, U("店舗 "));
    card.setCell(kGrid, 6, 1, U("120.5"));
    card.setCell(kGrid, 7, 1, U("0"));
    card.setCell(kGrid, 8, 2, U("1"));
    card.setCell(kGrid, 1, 8, U("1"));
    card.setCell(kGrid, 11, 8, U("990000"));
    card.setCode(17, 1, 4);
    save(key, card);

    EXPECT_EQ(Nz_Num(header(key, "宅地区分")), 2);
    EXPECT_EQ(Nz_Str(header(key, "算出区分１")), U("地下 "));
    EXPECT_EQ(Nz_Str(header(key, "収益用途１")), U("店舗 "));
    // The tick in column 8 of row 2 is kept in the header, under a field that ends in the row's
    // number.
    EXPECT_EQ(Nz_Num(header(key, "地域スラッシュ２")), 1);
    EXPECT_EQ(Nz_Num(header(key, "rivuvi指定建ぺい率")), 60);
    EXPECT_TRUE(value(key, 3, 102).isNull()); // 区分 and 用途 rows carry no value
    EXPECT_TRUE(value(key, 3, 505).isNull());
    EXPECT_EQ(Nz_Num(value(key, 3, 106)), 120.5);
    EXPECT_EQ(Nz_Num(value(key, 3, 801)), 1); // the totals row's tick is written, never read
    EXPECT_EQ(Nz_Num(value(key, 3, 811)), 990000);

    CardBuffer back = read(key);
    EXPECT_EQ(back.text("ImT_S01_1", 5), U("事務所"));
    EXPECT_EQ(back.text("ImT_S01_1", 17), U("地区２"));
    EXPECT_EQ(back.text("ImT_S01_3", 1), U("根拠  ")); // taken untrimmed
    EXPECT_EQ(back.number("SSOption_S01_1", 1), 1);
    EXPECT_EQ(back.number("SSOption_S01_1", 2), 0);
    EXPECT_EQ(back.number("SSCheck_S01_2", 1), 1);
    EXPECT_EQ(back.number("ImN_S01_1", 24), 400);
    EXPECT_EQ(back.number("ImN_S01_4", 22), 7);
    EXPECT_EQ(back.number("ImN_S01_6", 14), 3);
    EXPECT_EQ(back.cell(kGrid, 1, 1), U("1"));
    EXPECT_EQ(back.cell(kGrid, 2, 1), U("地下"));
    // Unlike 算出区分 in column 2, the 収益用途 text comes back with its trailing blank.
    EXPECT_EQ(back.cell(kGrid, 5, 1), U("店舗 "));
    EXPECT_EQ(back.cell(kGrid, 6, 1), U("120.5"));
    EXPECT_EQ(back.cell(kGrid, 7, 1), QString()); // 0 shows as an empty cell
    EXPECT_EQ(back.cell(kGrid, 8, 2), U("1"));
    EXPECT_EQ(back.cell(kGrid, 1, 8), QString());
    EXPECT_EQ(back.cell(kGrid, 11, 8), U("990000"));
    EXPECT_EQ(back.code(17, 1), 4);

    // Stored values the card does not write: an option code outside 1..3, a tick of 2, no ⑫ row of its own.
    exec(U("UPDATE 直接法１ SET 宅地区分 = 4"));
    // A tick column reads any stored number but 1 as the text 0 here, where an amount column shows
    // a stored 0 as an empty cell. The save further down then writes the 2 back as 0.
    exec(U("UPDATE 直接法２ SET 値 = 2 WHERE 頁番号 = 3 AND 値番号 = 101"));
    exec(U("UPDATE 直接法２ SET 値 = 5000 WHERE 頁番号 = 5 AND 値番号 = 14"));
    // With row 18 of page 3 gone, the read takes ⑫ from page 5, number 14. The 5000 set there
    // therefore appears in ImN_S01_3 index 18, and the next save gives it a row of its own again.
    exec(U("DELETE FROM 直接法２ WHERE 頁番号 = 3 AND 値番号 = 18"));
    back = read(key);
    // Code 4 matches none of the three options, so all of them are off, and saving that state
    // writes 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.number("SSOption_S01_1", i), 0) << i;
    EXPECT_EQ(back.cell(kGrid, 1, 1), U("0"));
    EXPECT_EQ(back.number("ImN_S01_3", 18), 5000);
    save(key, back);
    EXPECT_EQ(Nz_Num(header(key, "宅地区分")), 0);
    EXPECT_EQ(Nz_Num(value(key, 3, 18)), 5000);
    EXPECT_EQ(Nz_Num(value(key, 3, 101)), 0);
}

// Every text field of the header goes to its own input and back.
TEST_F(DirectCardTest, EveryHeaderTextHasItsOwnInput) {
    const struct {
        const char *field, *control;
        int index;
    } map[] = {{"KEY和暦", "ImT_S01_1", 1},          {"宅地番号", "ImT_S01_1", 2},
               {"評価員", "ImT_S01_1", 3},           {"分科会", "ImT_S01_1", 4},
               {"用途１", "ImT_S01_1", 5},           {"用途２", "ImT_S01_1", 6},
               {"構造１", "ImT_S01_1", 7},           {"構造２", "ImT_S01_1", 8},
               {"区域区分", "ImT_S01_1", 9},         {"用途地域", "ImT_S01_1", 10},
               {"地域地区", "ImT_S01_1", 11},        {"地域地区２", "ImT_S01_1", 17},
               {"その他地域地区", "ImT_S01_1", 12},  {"防火区分", "ImT_S01_1", 13},
               {"道路種類", "ImT_S01_1", 14},        {"最有効使用の判定", "ImT_S01_1", 15},
               {"有効率の理由", "ImT_S01_1", 16},    {"㎡管理番号１", "ImT_S01_2", 0},
               {"事例番号１", "ImT_S01_2", 1},       {"㎡管理番号２", "ImT_S01_2", 2},
               {"事例番号２", "ImT_S01_2", 3},       {"㎡管理番号３", "ImT_S01_2", 4},
               {"事例番号３", "ImT_S01_2", 5},       {"その他収入", "ImT_S01_3", 0},
               {"公租公課", "ImT_S01_5", 0},         {"貸倒れ準備金", "ImT_S01_5", 1},
               {"その他費用", "ImT_S01_5", 2},       {"備考", "ImT_S01_6", 0},
               {"共益費の算出根拠", "ImT_S01_3", 1}, {"貸倒損失の算出根拠", "ImT_S01_3", 2}};
    const CaseKey key{U("H"), 1};
    CardBuffer card;
    ClearDirectCard(card);
    // Every input gets a different text, v0, v1 and so on, so two swapped fields cannot go
    // unnoticed. The raw column is checked as well as the card read back, because a swap made
    // alike in save and load would cancel out.
    for (int i = 0; i < int(std::size(map)); ++i)
        card.setText(map[i].control, map[i].index, QStringLiteral("v%1").arg(i));
    save(key, card);
    const CardBuffer back = read(key);
    for (int i = 0; i < int(std::size(map)); ++i) {
        EXPECT_EQ(Nz_Str(header(key, map[i].field)), QStringLiteral("v%1").arg(i)) << map[i].field;
        EXPECT_EQ(back.text(map[i].control, map[i].index), QStringLiteral("v%1").arg(i)) << map[i].field;
    }
}

// A load derives the standard-floor items, reads the rental cases and the standard lot's register record.
TEST_F(DirectCardTest, LoadLinksTheRentalCasesAndTheRegister) {
    const QString rentalPath = JireiDB_Path("S05.MDB");
    {
        Database db;
        Create_ChintaiDB("SI_S05", 0, rentalPath, db);
    }
    // Each stored value is base + page * 10 + number, so it tells where it came from: page 3,
    // number 4 of R1 is 1000 + 30 + 4 = 1034.
    auto rental = [&](const char *k1, double k2, const char *number, double base) {
        exec(U("INSERT INTO 賃貸事例１ (管理１, 管理２, 事例番号) VALUES (?, ?, ?)"), {U(k1), k2, U(number)},
             rentalPath);
        for (auto [page, no] : {std::pair{1, 2}, {1, 3}, {1, 4}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 3}})
            exec(U("INSERT INTO 賃貸事例２ VALUES (?, ?, ?, ?, ?)"), {U(k1), k2, page, no, base + page * 10 + no},
                 rentalPath);
    };
    // Only R1 and R3 are stored. R2 is left out so that the load meets a key with no case, and R3
    // has 0 as its second part to show that such a key is still looked up.
    rental("R1", 1, "賃1", 1000);
    rental("R3", 0, "賃3", 3000);

    put(RegisterDbFileName(7), CreateRegister, lot("A", 5, 2),
        {{"区域", U("（都）")},
         {"用途地域", U("第二種中高層住居専用地域")},
         {"防火規制", U("準防火地域")},
         {"道路種別", U("市道")},
         {"地積", 150},
         {"標準規模", 200},
         {"標準間口", 10},
         {"標準奥行", 20},
         {"指定建ぺい率", 60},
         {"指定容積率", 200},
         {"基準容積率", 160},
         {"道路幅員", 4},
         {"緯度", 35.1},
         {"経度", 139.2}});

    const CaseKey key{U("D"), 1};
    CardBuffer card;
    ClearDirectCard(card);
    // These three inputs name the standard lot and must match lot("A", 5, 2) above, or the load
    // finds no register record.
    card.setText("ImT_S01_1", 2, U("A"));
    card.setNumber("ImN_S01_1", 4, 5);
    card.setNumber("ImN_S01_1", 5, 2);
    card.setText("ImT_S01_1", 9, U("市街化区域"));
    card.setCode(9, 1, 1);
    card.setNumber("ImN_S01_1", 17, 99);
    const CaseKey slots[] = {{U("R1"), 1}, {U("R2"), 5}, {U("R3"), 0}};
    for (int s = 0; s < 3; ++s) {
        // A stale number in each slot shows what the load replaces: found cases overwrite it.
        card.setText("ImT_S01_2", 2 * s, slots[s].kanri1);
        card.setNumber("ImN_S01_2", 14 * s, slots[s].kanri2);
        card.setText("ImT_S01_2", 2 * s + 1, U("古い番号"));
    }
    // Feeds the standard-floor items 48, 49 and 53. Index 3 holds the ⑮ rate and index 6 the ⑯
    // rate; both are filled so that the choice between them is visible.
    card.setNumber("ImN_S01_3", 3, 4);
    card.setNumber("ImN_S01_3", 6, 5);
    card.setNumber("ImN_S01_3", 5, 20);
    card.setNumber("ImN_S01_4", 0, 6);
    card.setNumber("ImN_S01_2", 44, 2);
    // Row 1 is ticked as the standard floor, so its columns 12, 13 and 10 become items 50, 51 and
    // 52, here 3, 1.5 and 2500.
    card.setCell(kGrid, 3, 1, U("1"));
    card.setCell(kGrid, 4, 1, U("3"));
    card.setCell(kGrid, 10, 1, U("2500"));
    card.setCell(kGrid, 12, 1, U("3"));
    card.setCell(kGrid, 13, 1, U("1.5"));
    save(key, card);

    CaseCardSession &s = directCardSession();
    s.recalc = nullptr; // the links of the load, not the card's calculation
    CardBuffer shown;
    showKey(shown, key);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("R2－5の賃貸事例のカードが存在しません！管理番号をクリアします。"));
        s.Load(shown);
        EXPECT_TRUE(r.allAnswered());
    }
    // Rental cases a and c from the rental database, b removed from the card.
    EXPECT_EQ(shown.text("ImT_S01_2", 1), U("賃1"));
    EXPECT_EQ(shown.text("ImT_S01_2", 5), U("賃3"));
    EXPECT_EQ(shown.text("ImT_S01_2", 2), QString());
    EXPECT_EQ(shown.number("ImN_S01_2", 14), 0);
    // Only the key of slot b is emptied. Its case number stays on the card.
    EXPECT_EQ(shown.text("ImT_S01_2", 3), U("古い番号"));
    // The eight values land at indexes 1 to 8 of slot a and 29 to 36 of slot c, which begins 28
    // further on. The 1034 at index 7 replaces the default of 100. R3's base is 2000 higher, hence
    // the + 2000.
    const double a[] = {1012, 1013, 1014, 1030, 1031, 1032, 1034, 1035};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shown.number("ImN_S01_2", 1 + i), a[i]) << i;
        EXPECT_EQ(shown.number("ImN_S01_2", 29 + i), a[i] + 2000) << i;
    }
    EXPECT_EQ(shown.number("ImN_S01_2", 15), 0);
    // Standard-floor items: the ⑯ rate wins.
    EXPECT_EQ(shown.number("ImN_S01_2", 48), 5);
    EXPECT_EQ(shown.number("ImN_S01_2", 49), 20);
    EXPECT_EQ(shown.number("ImN_S01_2", 50), 3);
    EXPECT_EQ(shown.number("ImN_S01_2", 51), 1.5);
    EXPECT_EQ(shown.number("ImN_S01_2", 52), 2500);
    EXPECT_EQ(shown.number("ImN_S01_2", 53), 6);
    // Register items, a text in no row left as it was.
    EXPECT_EQ(shown.text("ImT_S01_1", 9), U("市街化区域"));
    EXPECT_EQ(shown.code(9, 1), 1);
    EXPECT_EQ(shown.text("ImT_S01_1", 10), U("２中専"));
    EXPECT_EQ(shown.code(10, 1), 14);
    EXPECT_EQ(shown.text("ImT_S01_1", 13), U("準防"));
    EXPECT_EQ(shown.code(13, 1), 2);
    EXPECT_EQ(shown.text("ImT_S01_1", 14), U("市道"));
    EXPECT_EQ(shown.code(14, 1), 31);
    EXPECT_EQ(shown.number("ImN_S01_1", 17), 200); // 標準規模, the settings' default
    EXPECT_EQ(shown.number("ImN_S01_1", 19), 20);
    EXPECT_EQ(shown.number("ImN_S01_1", 23), 60);
    EXPECT_EQ(shown.number("ImN_S01_1", 16), 160);
    EXPECT_EQ(shown.number("ImNumber1", 0), 35.1);
    EXPECT_FALSE(shown.visible({"MsgPanel_S01_1", 0}));
    // The candidate is worked from the road width: 4.0 * 0.4 * 100 = 160 per cent, below the 200
    // of 指定容積率. Only the start of the label is compared.
    EXPECT_TRUE(shown.text("Label_KYouseki_S01_1", 0).startsWith(U("※基準容積率の(候補= 160％)２中専4.0m×0.4×100")))
        << shown.text("Label_KYouseki_S01_1", 0).toStdString();
    EXPECT_EQ(s.loading, 0);

    // The next load saves what the card shows: the register's values and the emptied slot.
    s.Load(shown);
    EXPECT_EQ(Nz_Str(header(key, "用途地域")), U("２中専"));
    EXPECT_EQ(Nz_Str(header(key, "㎡管理番号２")), QString());
    EXPECT_EQ(Nz_Num(value(key, 1, 17)), 200);

    // A lot without a register record: the panel shows and the position is 0.
    shown.setNumber("ImN_S01_1", 4, 6);
    SI_S01_GET_SI_02(shown);
    EXPECT_TRUE(shown.visible({"MsgPanel_S01_1", 0}));
    EXPECT_EQ(shown.number("ImNumber1", 0), 0);
    // The text filled in from the earlier lot is not blanked when no record is found.
    EXPECT_EQ(shown.text("ImT_S01_1", 10), U("２中専"));
}

TEST_F(DirectCardTest, NewKeyKeepsTheShownCaseUntilTheNextSave) {
    CardBuffer card;
    ClearDirectCard(card);
    card.setText("ImT_S01_1", 3, U("甲"));
    card.setCode(3, 1, 12);
    save({U("D"), 1}, card);

    CaseCardSession &s = directCardSession();
    CardBuffer shown;
    showKey(shown, {U("D"), 1});
    s.Load(shown);
    {
        MsgBoxResponder r;
        // A second key part of 0 is left out of the message, so N with 0 reads N－, where a key
        // such as S with 2 reads S－2.
        r.answer(vbCancel, U("N－のデータは存在しません！　このデータを編集しますか？"));
        showKey(shown, {U("N"), 0});
        s.Load(shown);
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].prompt, U("N－のデータは存在しません！　このデータを編集しますか？"));
        EXPECT_EQ(r.calls()[0].buttons, vbYesNoCancel | vbQuestion);
        // Cancel undoes the key change in both places that hold it, the card's inputs and the
        // session's current key. If they differed, the next save would go to another case than the
        // one shown.
        EXPECT_EQ(shown.text("ImT_S01_1", 0), U("D"));
        EXPECT_EQ(s.current, (CaseKey{U("D"), 1}));
    }
    {
        MsgBoxResponder r;
        r.answer(vbYes);
        showKey(shown, {U("N"), 0});
        s.Load(shown);
    }
    // Yes keeps the contents of D on the card under the new key N, so a new case starts as a copy
    // of the shown one.
    EXPECT_EQ(shown.text("ImT_S01_1", 3), U("甲"));
    EXPECT_TRUE(header({U("N"), 0}, "評価員").isNull()); // nothing written yet
    showKey(shown, {U("D"), 1});
    s.Load(shown);
    // Moving back to D is what writes N, because the load first saves the case it leaves. The code
    // follows in 直接法３.
    EXPECT_EQ(Nz_Str(header({U("N"), 0}, "評価員")), U("甲"));
    EXPECT_EQ(read({U("N"), 0}).code(3, 1), 12);
}

// The hand-over wizard's older layout: 13 stored grid columns, fewer values; saved in the current layout.
TEST_F(DirectCardTest, OlderLayoutLoadsItsOwnRangesAndSavesTheCurrentLayout) {
    const CaseKey key{U("O"), 1};
    exec(U("INSERT INTO 直接法１ (管理１, 管理２, 宅地区分, 算出区分１, 収益用途１, 地域地区２, 共益費の算出根拠) "
           "VALUES ('O', 1, 1, '地下', '店舗', '地区', '根拠')"));
    // The older grid numbers skip two of today's columns: 105 belongs in column 6, 107 in column 9
    // and 113 in column 15. Other rows lie outside the older ranges on purpose, such as page 3
    // number 13 or page 4 number 19, and must be ignored although they are stored.
    const struct {
        int page, no;
        double v;
    } rows[] = {{3, 12, 7},    {3, 13, 9},  {3, 101, 1}, {3, 105, 120}, {3, 107, 3000}, {3, 113, 5},  {3, 605, 50},
                {3, 805, 700}, {3, 801, 1}, {4, 18, 2},  {4, 19, 1},    {6, 11, 1},     {5, 14, 4000}};
    for (const auto &r : rows)
        exec(U("INSERT INTO 直接法２ VALUES ('O', 1, ?, ?, ?)"), {r.page, r.no, r.v});
    exec(U("INSERT INTO 直接法３ VALUES ('O', 1, 1, 16, 4), ('O', 1, 1, 17, 5)"));

    workFile().gvBatchMode = 1;
    CaseCardSession &s = directCardOlderSession();
    s.recalc = nullptr; // the stored layout as read, not the card's calculation
    // In a batch run the session works on the file and key set here, so the card can be passed in
    // empty.
    s.mdbPath = dbPath;
    s.current = key;
    CardBuffer card;
    s.Load(card);
    EXPECT_EQ(card.number("SSOption_S01_1", 0), 1);
    EXPECT_EQ(card.cell(kGrid, 2, 1), U("地下"));
    // These three texts are stored in the header, but the older layout does not read them.
    EXPECT_EQ(card.cell(kGrid, 5, 1), QString());
    EXPECT_EQ(card.text("ImT_S01_1", 17), QString());
    EXPECT_EQ(card.text("ImT_S01_3", 1), QString());
    EXPECT_EQ(card.number("ImN_S01_3", 12), 7);
    EXPECT_EQ(card.number("ImN_S01_3", 13), 0);
    EXPECT_EQ(card.number("ImN_S01_3", 18), 0); // no fallback in the older layout
    EXPECT_EQ(card.cell(kGrid, 1, 1), U("1"));
    EXPECT_EQ(card.cell(kGrid, 6, 1), U("120"));
    EXPECT_EQ(card.cell(kGrid, 9, 1), U("3000"));
    EXPECT_EQ(card.cell(kGrid, 15, 1), U("5"));
    // Value 605 is stored, yet grid row 6 stays empty in the older layout, while row 8 is read.
    EXPECT_EQ(card.cell(kGrid, 6, 6), QString());
    EXPECT_EQ(card.cell(kGrid, 6, 8), U("700"));
    EXPECT_EQ(card.cell(kGrid, 1, 8), QString());
    EXPECT_EQ(card.number("ImN_S01_4", 18), 2);
    EXPECT_EQ(card.number("ImN_S01_4", 19), 0);
    EXPECT_EQ(card.number("ImN_S01_6", 11), 0);
    EXPECT_EQ(card.code(16, 1), 4);
    EXPECT_EQ(card.code(17, 1), 0);

    // Saved, even through the older layout's session, in the current layout.
    s.current = {U("P"), 1};
    ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
    // The same 120 that was read from 105 is now stored under 106, and 3000 moves from 107 to 109.
    // Number 105 is a text column in the current layout and so carries Null.
    EXPECT_EQ(Nz_Num(value({U("P"), 1}, 3, 106)), 120);
    EXPECT_TRUE(value({U("P"), 1}, 3, 105).isNull());
    EXPECT_EQ(Nz_Num(value({U("P"), 1}, 3, 109)), 3000);

    // Its question has no Cancel.
    MsgBoxResponder r;
    r.answer(vbNo, U("Q－2のデータは存在しません！"));
    s.current = {U("Q"), 2};
    s.Load(card);
    ASSERT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(r.calls()[0].buttons, vbYesNo | vbQuestion);
    // No leaves a cleared card, so the 120 of the case loaded before is gone.
    EXPECT_EQ(card.cell(kGrid, 6, 1), QString());
    workFile().gvBatchMode = 0;
}

// Steps from a key that is not stored: back to the first case, on to the last (the first for an empty key).
// Without the rental database the rental step is skipped without a word and the slots keep their keys.
TEST_F(DirectCardTest, StepsFromAnUnstoredKeyAndNoRentalDatabase) {
    // Saved out of order, so that first and last can only come from the order of the keys and not
    // from the order of insertion.
    for (const char *k : {"B", "A", "C"}) {
        CardBuffer card;
        ClearDirectCard(card);
        card.setText("ImT_S01_1", 3, U(k));
        card.setText("ImT_S01_2", 2, U("R2"));
        card.setNumber("ImN_S01_2", 14, 5);
        card.setCell(kGrid, 10, 1, U("2500")); // a floor row that is not ticked as the standard floor
        card.setNumber("ImN_S01_2", 50, 7);
        save({U(k), 1}, card);
    }
    CaseCardSession &s = directCardSession();
    s.recalc = nullptr;
    s.cardState = 1;
    struct Case {
        CaseKey from;
        int direction;
        const char *shown;
    };
    // BB would sort between B and C. Stepping back from it gives A, the first case, and not its
    // neighbour B.
    const Case cases[] = {{{U("BB"), 9}, 1, "A"}, {{U("BB"), 9}, 2, "C"}, {{QString(), 0}, 2, "A"}};
    for (const Case &c : cases) {
        CardBuffer shown;
        showKey(shown, c.from);
        // No answer is prepared: the check below wants these loads to raise no message at all,
        // neither for the unstored key nor for the rental database.
        MsgBoxResponder r;
        s.Load(shown, {.direction = c.direction});
        EXPECT_TRUE(r.calls().empty()) << c.shown;
        EXPECT_EQ(shown.text("ImT_S01_1", 0), U(c.shown));
        EXPECT_EQ(shown.text("ImT_S01_1", 3), U(c.shown));
        EXPECT_EQ(shown.text("ImT_S01_2", 2), U("R2"));
        EXPECT_EQ(shown.number("ImN_S01_2", 14), 5);
        for (int i : {50, 51, 52}) // no standard floor among the floor rows
            EXPECT_EQ(shown.number("ImN_S01_2", i), 0) << i;
    }
    // s refers to the session itself, not to a copy, so the state set for the steps is put back by
    // hand.
    s.cardState = 0;

    // In a batch run Cancel puts back the empty previous key.
    workFile().gvBatchMode = 1;
    s.mdbPath = dbPath;
    s.current = {U("Z"), 1};
    CardBuffer card;
    MsgBoxResponder r;
    r.answer(vbCancel, U("Z－1のデータは存在しません！　このデータを編集しますか？"));
    s.Load(card);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(s.current.IsEmpty());
    EXPECT_EQ(card.text("ImT_S01_1", 0), QString());
    EXPECT_EQ(card.number("ImN_S01_1", 0), 0);
    workFile().gvBatchMode = 0;
}

// The save: nothing without a key; the card recomputed first and its texts stored untrimmed; in a batch run a
// declined overwrite leaves all three tables of the stored case as they were.
TEST_F(DirectCardTest, SaveRecomputesAndABatchRunAsksBeforeOverwriting) {
    CaseCardSession &s = directCardSession();
    CardBuffer card;
    ClearDirectCard(card);
    // Save takes its key from current, so an empty one stops it before anything is written.
    s.current = {};
    EXPECT_EQ(s.Save(card), CaseSaveResult::NoKey);
    EXPECT_EQ(query(U("SELECT COUNT(*) FROM 直接法１")).toInt(), 0);

    const CaseKey key{U("S"), 2};
    s.current = key;
    card.setText("ImT_S01_1", 5, U("事務所  "));
    card.setNumber("ImN_S01_6", 2, 999); // ③純収益, worked again from ① and ② (both 0 on an empty card)
    card.setCode(17, 1, 3);
    ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(Nz_Str(header(key, "用途１")), U("事務所  "));
    EXPECT_EQ(Nz_Num(value(key, 6, 2)), 0);

    workFile().gvBatchMode = 1;
    s.mdbPath = dbPath;
    s.overwriteAnswer = 0;
    QStringList asked;
    s.askOverwrite = [&](const QString &text) {
        asked << text;
        return 1; // いいえ
    };
    // This card differs from the stored S－2 in each table: 用途１ in the header, value 3 of page 6,
    // and code 17, which is 0 here and 3 there. A partly carried out overwrite would show in one
    // of the checks below.
    CardBuffer other;
    ClearDirectCard(other);
    other.setText("ImT_S01_1", 5, U("店舗"));
    other.setNumber("ImN_S01_6", 3, 1);
    EXPECT_EQ(s.Save(other), CaseSaveResult::Skipped);
    EXPECT_EQ(asked, QStringList{U("S－2の事例は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(Nz_Str(header(key, "用途１")), U("事務所  "));
    EXPECT_EQ(Nz_Num(value(key, 6, 3)), 0);
    EXPECT_EQ(query(U("SELECT 値 FROM 直接法３ WHERE 管理１ = 'S' AND 値番号 = 17")).toDouble(), 3);
    // The callback refers to the local list asked, so it must not stay in the session once the
    // test has returned.
    s.askOverwrite = nullptr;
    workFile().gvBatchMode = 0;
}

// A load ends with the card's calculation: the income price line is the computed one.
TEST_F(DirectCardTest, LoadRecomputesTheCard) {
    const CaseKey key{U("K"), 9};
    CardBuffer card;
    ClearDirectCard(card);
    card.setText("Label5", 0, U("古い行"));
    save(key, card);
    CardBuffer shown;
    showKey(shown, key);
    // recalc is not switched off here, unlike in the tests that look at stored or linked values.
    // Only the fixed start of the line is compared, as the rest depends on the result.
    directCardSession().Load(shown);
    EXPECT_TRUE(shown.text("Label5", 0).startsWith(U("収益価格= "))) << shown.text("Label5", 0).toStdString();
}

// ｒ of the rent section takes ⑯'s rate, else ⑮'s; without a standard-floor row Ｃm, Ｄm and the candidate stay 0.
TEST(DirectCardDerived, RentSectionItemsAfterALoad) {
    // A rate of 0 counts as not entered: 4 and 5 give 5, 4 and 0 give 4, and with neither the item
    // becomes 0.
    const struct { double r15, r16, shown; } rates[] = {{4, 5, 5}, {4, 0, 4}, {0, 5, 5}, {0, 0, 0}};
    for (const auto &c : rates) {
        CardBuffer card;
        ClearDirectCard(card);
        // The 9 is a leftover value. It must give way even when both rates are 0, so the item is
        // always set and never kept.
        card.setNumber("ImN_S01_2", 48, 9);
        card.setNumber("ImN_S01_3", 3, c.r15);
        card.setNumber("ImN_S01_3", 6, c.r16);
        // A row with rent and months but no standard-floor tick.
        card.setCell(kGrid, 10, 1, U("2500"));
        card.setCell(kGrid, 12, 1, U("3"));
        card.setCell(kGrid, 13, 1, U("2"));
        // Another leftover, which has to drop to 0. Items 50 and 51 are 0 already after clearing;
        // for them the check is that the 3 and 2 of the unticked row are not taken over.
        card.setNumber("ImN_S01_2", 52, 7);
        DeriveStandardFloorItems(card);
        EXPECT_EQ(card.number("ImN_S01_2", 48), c.shown) << c.r15 << "/" << c.r16;
        for (int i : {50, 51, 52})
            EXPECT_EQ(card.number("ImN_S01_2", i), 0) << i;
    }
}

} // namespace direct_card_test
