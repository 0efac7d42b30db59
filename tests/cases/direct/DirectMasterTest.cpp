/*
 * Checks two ways a stored direct-method case reaches a lot: the register refresh and the adoption
 * into the lot's income file. Cases are saved into a real database file, which S01_RefreshRegister
 * reads again, passing a label and a lot key to the first hook; the fixture collects those calls
 * in `synced`. Adoption works from a card buffer instead and writes to SI_06.MDB, so its test
 * calls makeIncomeFile first. Message boxes are answered by a MsgBoxResponder that lives only for
 * its block.
 */
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "cases/direct/DirectMaster.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class DirectMasterTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        folders().giJireiStoreMode = 3;
        dbPath = JireiDB_Path("S01.MDB");
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_ShuekiDB("SI_S01", dbPath, db);
        SetDirectApproachHooks({[this](const QString &label, const LotKey &lot) {
                                    synced.push_back({label, lot});
                                },
                                {}});
    }
    void TearDown() override {
        // The hook set in SetUp captures this fixture, so it is removed before the object goes
        // away.
        SetDirectApproachHooks({});
        LotFixture::TearDown();
    }
    // A case of the lot; `withNumbers` false stores it without the two lot-number rows.
    void saveCase(const CaseKey &key, const QString &lotNo, double no1, double no2, bool withNumbers = true) {
        CardBuffer card;
        card.setText("ImT_S01_1", 2, lotNo);
        card.setNumber("ImN_S01_1", 4, no1);
        card.setNumber("ImN_S01_1", 5, no2);
        ASSERT_EQ(SaveCaseCard(dbPath, DirectCardKind(), key, card), CaseSaveResult::Saved);
        if (!withNumbers) {
            Database db;
            ASSERT_TRUE(DB_Open(db, dbPath));
            // Value 5 of page 1 is the second lot number, ImN_S01_1 index 5. It goes after the
            // save because the card itself was filled with both numbers.
            db.Execute(U("DELETE FROM 直接法２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 5"),
                       {key.kanri1, key.kanri2});
            DB_Close(db);
        }
    }
    static CardBuffer cardOfLot(const LotKey &lot) {
        CardBuffer card;
        card.setText("ImT_S01_1", 2, lot.lotNo);
        card.setNumber("ImN_S01_1", 4, lot.lotNo1);
        card.setNumber("ImN_S01_1", 5, lot.lotNo2);
        return card;
    }
    void makeIncomeFile() {
        Database db;
        CreateDb_SI_06(1, LotFilePath("SI_06.MDB"), db);
    }

    QString dbPath;
    std::vector<std::pair<QString, LotKey>> synced;
};

TEST_F(DirectMasterTest, RegisterRefreshTouchesOnlyCasesWithBothLotNumbers) {
    saveCase({U("中央５"), 3}, U("中央"), 5, 3);
    saveCase({U("北"), 1}, U("北"), 0, 1, false); // no (1, 5) row
    saveCase({U("O'Neil"), 2}, U("南"), 12, 7);   // a quote in the key is a value like any other

    // An empty key means the whole database: of the three cases saved, the one whose number row
    // was deleted is skipped, which leaves 2.
    EXPECT_EQ(S01_RefreshRegister({}), 2);
    ASSERT_EQ(synced.size(), 2u);
    std::vector<QString> labels{synced[0].first, synced[1].first};
    // Sorting keeps the check independent of the order in which the refresh visits the cases.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<QString>{U("中央5－3"), U("南12－7")}));

    synced.clear();
    // A full key limits the refresh to that case, and the result is again the number of cases
    // passed on, so the incomplete case below gives 0.
    EXPECT_EQ(S01_RefreshRegister({U("O'Neil"), 2}), 1);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].second, lot(U("南"), 12, 7));
    EXPECT_EQ(S01_RefreshRegister({U("北"), 1}), 0);

    // With the database gone the refresh reports 0 cases instead of failing.
    QFile::remove(dbPath);
    EXPECT_EQ(S01_RefreshRegister({}), 0);
}

TEST_F(DirectMasterTest, AdoptionAsksOnceForTheLotsOwnCaseAndNeverReplaces) {
    makeIncomeFile();
    const LotKey own = lot(U("中央"), 5, 3);
    const CaseKey key{U("中央５"), 3};

    // Another lot's case: nothing asked, nothing written.
    EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(lot(U("中央"), 5, 4)), key, own), S01Adoption::Nothing);
    EXPECT_FALSE(hasRow("SI_06.MDB", own));
    // An empty lot key or case key: nothing.
    EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(own), key, LotKey{}), S01Adoption::Nothing);
    EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(own), CaseKey{}, own), S01Adoption::Nothing);

    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("このデータを評価書に採用しても良いですか？"));
        EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(own), key, own), S01Adoption::Declined);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(hasRow("SI_06.MDB", own));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("このデータを評価書に採用しても良いですか？"));
        EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(own), key, own), S01Adoption::Adopted);
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    EXPECT_EQ(get("SI_06.MDB", own, "算定方法").toDouble(), 1);
    // The adopted case is recorded as a reference to its key: 直管理 takes the first part and 直番号 the
    // second.
    EXPECT_EQ(get("SI_06.MDB", own, "直管理").toString(), U("中央５"));
    EXPECT_EQ(get("SI_06.MDB", own, "直番号").toDouble(), 3);

    // Adopted already: another case of the lot never replaces it, and nothing is asked.
    MsgBoxResponder none;
    // The card is still the lot's own, so only the earlier adoption stops this call. The responder
    // has no answer queued and its call list stays empty, which shows that the stored row is
    // looked at before the question is put.
    EXPECT_EQ(S01_AdoptIntoLot(cardOfLot(own), {U("別"), 9}, own), S01Adoption::AlreadyAdopted);
    EXPECT_EQ(get("SI_06.MDB", own, "直管理").toString(), U("中央５"));
    EXPECT_TRUE(none.calls().empty());
}

} // namespace
