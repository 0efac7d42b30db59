/*
 * Prepares databases and a matching card for tests that set a card against its rental cases. SetUp
 * lets LotFixture go first, then writes the title and rental databases and fills the card, whose
 * keys repeat those of the stored rows. The register record is not written by SetUp: a test calls
 * putRegister when it needs one, so the state without a record can be tested too. Tests work on
 * the protected card and read the beep counter, which a replaced beep handler increments.
 */
#pragma once
// A direct-method card with rental cases ａ and ｃ linked (ｂ empty), their rental cases in S05.MDB, the
// register record of the card's standard lot and the title page's price month 7.
#include "cases/CardBuffer.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "lots/LotFixture.h"
#include "settings/ChoiceMasters.h"
#include "storage/CatalogueDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class RentDiffFixture : public LotFixture {
protected:

    void SetUp() override {
        LotFixture::SetUp();
        folders().giJireiStoreMode = 3;
        previousBeep = SetBeepHandler([this] { ++beeps; });
        makeTitle(7);
        makeRentalCases();
        fillCard();
    }
    void TearDown() override {
        // The handler captures this fixture, so the previous one must return before the object is
        // destroyed.
        SetBeepHandler(previousBeep);
        LotFixture::TearDown();
    }

    // Returns void because ASSERT_TRUE leaves a function with a plain return. If the file cannot
    // be opened, the statement is skipped and the test is marked as failed.
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(sql, params);
        DB_Close(db);
    }

    void makeTitle(double month) {
        Database db;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        exec(LotFilePath(U("SI_01.MDB")), U("INSERT INTO 主テーブル (頁番号, 価格月) VALUES (1, ?)"), {month});
    }

    void makeRentalCases() {
        const QString file = JireiDB_Path(U("S05.MDB"));
        {
            // The block ends this connection before exec opens the same file.
            Database db;
            Create_ChintaiDB(U("SI_S05"), 0, file, db);
        }
        // Name and structure end in blanks, so a reader that does not trim them gives a different
        // text.
        exec(file,
             U("INSERT INTO 賃貸事例１ (管理１, 管理２, ビルアパート名, 建物用途, 構造, 品等, 最寄り駅, 最寄りバス停, "
               "自然環境, 周辺利用状況, 区域区分, 用途地域, 間取り, 方位) "
               "VALUES ('R1', 1, 'Ａビル  ', '事務所', 'ＲＣ  ', '中', '西駅', '本町', '良好', '商業地', "
               "'市街化区域', '商業', '1K', '南')"));
        // Only key and name are given, which makes ｃ the case with missing details.
        exec(file, U("INSERT INTO 賃貸事例１ (管理１, 管理２, ビルアパート名) VALUES ('R3', 0, 'Ｃ荘')"));
        // ａ: price 令和8, completed 平成10年4月, 5F1B, 1234.5 ㎡, contract 25.5 ㎡, 800 m / 120 m.
        for (auto [page, no, v] : {std::tuple{1, 1, 8.0},
                                   {1, 10, 25.5},
                                   {2, 0, 5.0},
                                   {2, 1, 1.0},
                                   {2, 2, 1234.5},
                                   {2, 3, 10.0},
                                   {2, 4, 4.0},
                                   {2, 9, 800.0},
                                   {2, 10, 120.0}})
            exec(file, U("INSERT INTO 賃貸事例２ VALUES ('R1', 1, ?, ?, ?)"), {page, no, v});
        // Base years for the era years stored above: 2018 + 8 = 2026 for 令和8, and 1988 + 10 = 1998
        // for 平成10.
        for (auto [page, no, v] : {std::tuple{1, 1, 2018.0}, {2, 4, 1988.0}})
            exec(file, U("INSERT INTO 賃貸事例３ VALUES ('R1', 1, ?, ?, ?)"), {page, no, v});
        // ｃ: no completion month, contract area 0 stored.
        exec(file, U("INSERT INTO 賃貸事例２ VALUES ('R3', 0, 1, 10, 0)"));
    }

    void fillCard() {
        // The apostrophe in this key and in the lot key would end an SQL string literal early
        // unless the value is bound or the quote doubled.
        card.setText("ImT_S01_1", 0, U("D'1"));
        card.setNumber("ImN_S01_1", 0, 4);
        card.setNumber("ImN_S01_1", 3, 7);
        // Text 2 with numbers 4 and 5 forms the lot key, the same A'1, 5, 2 that putRegister
        // stores.
        card.setText("ImT_S01_1", 2, U("A'1"));
        card.setNumber("ImN_S01_1", 4, 5);
        card.setNumber("ImN_S01_1", 5, 2);
        card.setText("ImT_S01_1", 8, U("ＳＲＣ"));
        card.setText("ImT_S01_1", 9, U("市街化区域"));
        card.setText("ImT_S01_1", 10, U("商業"));
        card.setNumber("ImN_S01_1", 10, 8);
        card.setNumber("ImN_S01_1", 13, 850.5);
        card.setNumber("ImN_S01_1", 20, 6);
        // Numbers from 42 on follow the three slots: effective rent 2500, paid rent 2300 and floor
        // 3 of the standard floor.
        card.setNumber("ImN_S01_2", 42, 2500);
        card.setNumber("ImN_S01_2", 43, 2300);
        card.setNumber("ImN_S01_2", 44, 3);
        // ａ
        card.setText("ImT_S01_2", 0, U("R1"));
        card.setNumber("ImN_S01_2", 0, 1);
        // Differs from the name stored in the database, so a result shows which of the two it came
        // from.
        card.setText("ImT_S01_2", 1, U("事例A"));
        card.setNumber("ImN_S01_2", 3, 11);
        for (auto [i, v] : {std::pair{4, 2000.0}, {5, 1800.0}, {6, 100.0}, {7, 102.0}, {8, 100.0}})
            card.setNumber("ImN_S01_2", i, v);
        // ｃ: only 管理１, no corrections
        card.setText("ImT_S01_2", 4, U("R3"));
        // Number 32 is 28 + 4, the same item as number 4 of ａ. 管理２ is not set and reads as 0,
        // which matches the stored key of R3.
        card.setNumber("ImN_S01_2", 32, 3000);
    }

    void putRegister() {
        // The file is picked by month 7, the price month written by makeTitle.
        put(RegisterDbFileName(7), CreateRegister, lot(U("A'1"), 5, 2),
            {{"道路方位", U("南東 ")}, {"最寄駅", U("東駅")}, {"最寄駅ｍ", 1200}});
    }

    CardBuffer card;
    // Starts at 0 for every test, because GoogleTest creates a new fixture object each time.
    int beeps = 0;
    BeepHandler previousBeep;
};

} // namespace doza::test
