#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/TransactionCaseList.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace transaction_case_list_test {

struct Stored {
    CaseKey key;
    const char *place, *lotNo;
    double price, registered, measured;
    double landTypeCode; // 41 宅地見込地 is valid for 取引宅地, 14 is an old code
};

// Ａ1 and Ａ2 duplicate each other in every compared item; Ｂ1 shares their location but not their lot number,
// and their areas; Ｃ1 stands alone and carries an old land-type code.
const Stored kCases[] = {
    {{U("Ａ"), 1}, "一丁目", "1", 1000, 100, 110, 41},
    {{U("Ａ"), 2}, "一丁目", "1", 1000, 100, 110, 41},
    {{U("Ｂ"), 1}, "一丁目", "2", 2000, 100, 110, 41},
    {{U("Ｃ"), 1}, "二丁目", "5", 3000, 50, 60, 14},
};

class TransactionCaseListTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        makeDb();
        for (const Stored &s : kCases) {
            CardBuffer card;
            ClearTransactionCard(card);
            card.setText("ImT_T01_1", 6, U(s.place));
            card.setText("ImT_T01_1", 36, U(s.lotNo));
            card.setText("ImT_T01_1", 2, U("事例") + U(s.place));
            card.setNumber("ImN_T01_1", 4, 7);
            card.setText("ImT_T01_1", 11, U("宅地"));
            card.setCode(11, 1, s.landTypeCode);
            card.setNumber("ImN_T01_1", 13, s.price);
            card.setNumber("ImN_T01_1", 8, s.registered);
            card.setNumber("ImN_T01_1", 9, s.measured);
            card.setText("ImT_T01_1", 20, U("令和"));
            card.setNumber("ImN_T01_1", 24, 7);
            card.setNumber("ImN_T01_1", 25, 6);
            card.setNumber("ImN_T01_1", 26, 1);
            ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), s.key, card), CaseSaveResult::Saved);
        }
        SetupTransactionCaseList(list);
    }
    QStringList listed() const {
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row).trimmed();
        return keys;
    }
    GridModel list;
    GridModel conditions; // no condition: every case
};

TEST_F(TransactionCaseListTest, EveryModeOfTheDataListFillsTheList) {
    const struct {
        const char *mode;
        QStringList keys;
    } cases[] = {
        {"0", {U("Ａ1"), U("Ａ2"), U("Ｂ1"), U("Ｃ1")}}, // no key text: every case
        {"2", {U("Ａ1"), U("Ａ2"), U("Ｂ1"), U("Ｃ1")}},
        {"3", {U("Ｃ1")}},
        {"4", {U("Ａ1"), U("Ａ2")}},
        {"5", {U("Ａ1"), U("Ａ2")}},
        {"6", {U("Ａ1"), U("Ａ2"), U("Ｂ1")}},
        {"7", {}}, // no lot adopts a case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        MsgBoxResponder boxes;
        EXPECT_TRUE(FillTransactionCaseList(dbPath, U(c.mode), QString(), conditions, list));
        EXPECT_EQ(listed(), c.keys);
    }
    // The rows carry the list's columns whichever search found them.
    FillTransactionCaseList(dbPath, U("5"), QString(), conditions, list);
    EXPECT_EQ(list.GetText(5, 1), U("事例一丁目"));
    EXPECT_EQ(list.GetText(6, 1).trimmed(), U("7"));

    // Another mode leaves the list as it was.
    EXPECT_FALSE(FillTransactionCaseList(dbPath, U("8"), QString(), conditions, list));
    EXPECT_FALSE(FillTransactionCaseList(dbPath, QString(), QString(), conditions, list));
    EXPECT_EQ(listed(), (QStringList{U("Ａ1"), U("Ａ2")}));

    // Without the database the land-type check leaves the list, the duplicate listings empty it.
    const QString missing = path("Data/none.MDB");
    FillTransactionCaseList(missing, U("3"), QString(), conditions, list);
    EXPECT_EQ(list.MaxRows(), 2);
    FillTransactionCaseList(missing, U("5"), QString(), conditions, list);
    EXPECT_EQ(list.MaxRows(), 0);
}

TEST_F(TransactionCaseListTest, NothingFoundByLandTypeIsSaid) {
    CardBuffer card;
    ClearTransactionCard(card);
    card.setText("ImT_T01_1", 11, U("宅地"));
    card.setCode(11, 1, 41);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), {U("Ｃ"), 1}, card), CaseSaveResult::Saved);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象データが存在しません！"));
    FillTransactionCaseList(dbPath, U("3"), QString(), conditions, list);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(list.MaxRows(), 0);
}

} // namespace transaction_case_list_test
} // namespace doza
