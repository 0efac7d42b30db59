/*
 * Tests the transaction card in two layers. Clearing, colouring and starting a new case work on a
 * CardBuffer alone, while the last tests save to a database file or open one for the rate wizard.
 * Clearing keeps the key and sets defaults; starting a new case takes away just the identification
 * and leaves the other contents. The fixture adds nothing to the common environment, so a test
 * that needs a database makes its folder and file first.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace transaction_card_test {

class TransactionCardTest : public test::TestEnv {};

// Background colours of the identification items. Grey stands for a case number of 0; with a
// number, some items turn yellow and others blue.
const QColor kGrey(192, 192, 192), kYellow(255, 255, 192), kBlue(219, 231, 242);

TEST_F(TransactionCardTest, ClearKeepsTheKeyAndSetsTheDefaults) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        folders().giJireiStoreMode = mode;
        CardBuffer card;
        card.setText("ImT_T01_1", 0, U("K"));
        card.setNumber("ImN_T01_1", 0, 3);
        card.setText("ImT_T01_1", 6, U("所在"));
        card.setFormat({"ImT_T01_1", 35}, U("9"));
        card.setFormat({"ImT_T01_1", 6}, U("9"));
        card.setNumber("SSOption1", 1, 1); // mode 3 leaves the class as it was
        card.setCode(56, 1, 42);
        card.setCell("vaSpread_T01_5", 3, 4, U("x"));
        card.setText("ImT_T01_1", 2, U("No"));
        ClearTransactionCard(card);
        EXPECT_EQ(card.text("ImT_T01_1", 0), U("K"));
        EXPECT_EQ(card.number("ImN_T01_1", 0), 3);
        EXPECT_EQ(card.text("ImT_T01_1", 6), QString());
        EXPECT_EQ(card.format({"ImT_T01_1", 6}), U("Ｚ"));
        EXPECT_EQ(card.format({"ImT_T01_1", 35}), U("9")); // the postcode keeps its format
        EXPECT_EQ(card.code(56, 1), 0);
        // This label goes back to five zeros, not to an empty text, when the code of item 56 goes
        // to 0.
        EXPECT_EQ(card.text("lblHyokainCD", 0), U("00000"));
        EXPECT_EQ(card.cell("vaSpread_T01_5", 3, 4), QString());
        // Both arrays take the same defaults at the same places: 100 in item 4 and 1 in item 16.
        for (const char *a : {"ImN_T01_4", "ImN_T01_5"}) {
            EXPECT_EQ(card.number(a, 4), 100);
            EXPECT_EQ(card.number(a, 16), 1);
        }
        EXPECT_EQ(card.number("SSOption_T01_1", 0), 1);
        EXPECT_EQ(card.number("SSOption_T01_1", 2), 1);
        EXPECT_EQ(card.number("SSOption1", 0), mode == 1 ? 1 : 0);
        EXPECT_EQ(card.number("SSOption1", 1), mode == 1 ? 0 : 1);
        EXPECT_EQ(card.colour({"ImT_T01_1", 2}), kGrey);
        EXPECT_EQ(card.colour({"ImN_T01_1", 66}), kGrey);
    }
}

// The rest of the clear: the era warnings of the price years are hidden, the labels emptied, the association
// items, the own items, the checks and the value colours of the numbers set back.
TEST_F(TransactionCardTest, ClearHidesThePriceYearWarningsAndEmptiesTheLabels) {
    CardBuffer card;
    for (int i = 0; i <= 9; ++i)
        card.setVisible({"MsgWareki", i}, true);
    // One of the warnings 1 to 5 goes in hidden. Were they all visible, a clear that showed them
    // again would look the same as one that left them alone.
    card.setVisible({"MsgWareki", 3}, false);
    for (const char *label : {"LabelTop", "Label_KYouseki_T01_3"})
        card.setText(label, 0, U("x"));
    card.setText("lblShubetu", 1, U("x"));
    card.setText("ImText1", 6, U("x"));
    card.setNumber("ImNumber1", 21, 35.5);
    card.setNumber("SSCheck1", 0, 1);
    card.setText("Cmb_T01_4", 0, U("住宅"));
    card.setNumber("ImN_T01_4", 23, 6);
    card.setNumber("ImN_T01_3", 28, 139.7);
    for (const char *check : {"SSCheck_T01_2", "SSCheck_T01_3", "SSCheck_T01_4"})
        card.setNumber(check, 0, 1);
    card.setNumber("ImN_T01_2", 3, 5);
    // An item has a colour for its value apart from its background, so the role must be named when
    // setting and when asking. After the clear the colour is an invalid QColor, not some default
    // shade.
    card.setColour({"ImN_T01_2", 3}, QColor(255, 0, 0), CardBuffer::ColourRole::Value);
    ClearTransactionCard(card);
    // Expected visible are 1, 2, 4 and 5, which the clear does not touch; 3 stays hidden as it
    // was, and 0 and 6 to 9 are hidden by the clear.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(card.visible({"MsgWareki", i}), i >= 1 && i <= 5 && i != 3) << i; // 1 to 5 follow their dates
    for (const char *label : {"LabelTop", "Label_KYouseki_T01_3"})
        EXPECT_EQ(card.text(label, 0), QString()) << label;
    EXPECT_EQ(card.text("lblShubetu", 1), QString());
    EXPECT_EQ(card.text("ImText1", 6), QString());
    EXPECT_EQ(card.number("ImNumber1", 21), 0);
    EXPECT_EQ(card.number("SSCheck1", 0), 0);
    EXPECT_EQ(card.text("Cmb_T01_4", 0), QString());
    EXPECT_EQ(card.number("ImN_T01_4", 23), 0);
    EXPECT_EQ(card.number("ImN_T01_3", 28), 0);
    for (const char *check : {"SSCheck_T01_2", "SSCheck_T01_3", "SSCheck_T01_4"})
        EXPECT_EQ(card.number(check, 0), 0) << check;
    EXPECT_EQ(card.number("ImN_T01_2", 3), 0);
    EXPECT_FALSE(card.colour({"ImN_T01_2", 3}, CardBuffer::ColourRole::Value).isValid());
}

TEST_F(TransactionCardTest, IdentificationColoursFollowTheCaseNumber) {
    CardBuffer card;
    card.setNumber("ImN_T01_1", 4, 12);
    // Comes first, while the buffer has no colours at all: 取引林地 must leave it that way, which
    // could not be seen once the next call had coloured the items.
    SetTransactionIdColours(card, U("取引林地"));
    EXPECT_FALSE(card.colour({"ImN_T01_1", 4}).isValid());
    SetTransactionIdColours(card, U("取引宅地"));
    EXPECT_EQ(card.colour({"ImN_T01_1", 4}), kYellow);
    EXPECT_EQ(card.colour({"ImT_T01_1", 2}), kYellow);
    EXPECT_EQ(card.colour({"ImT_T01_1", 60}), kBlue);
    EXPECT_EQ(card.colour({"ImN_T01_1", 47}), kBlue);
    // The colours are not tied to the number by the buffer. They change when the function is
    // called again, and a number of 0 turns the blue item grey.
    card.setNumber("ImN_T01_1", 4, 0);
    SetTransactionIdColours(card, U("取引宅地"));
    EXPECT_EQ(card.colour({"ImT_T01_1", 60}), kGrey);
}

// The new case keeps everything but its identification, and reaches the database only when saved.
TEST_F(TransactionCardTest, NewCaseFromTheShownCard) {
    QDir().mkpath(path("w"));
    const QString p = path("w/SI_T01.MDB");
    Database created;
    Create_TorihikiDB("SI_T01", p, created);

    CardBuffer card;
    ClearTransactionCard(card);
    // Item 6 represents what has to survive, with both its text and its code. Items 2, 56 and the
    // numbers 4 and 64 belong to the identification and must go, the code of item 56 included.
    card.setText("ImT_T01_1", 6, U("所在"));
    card.setText("ImT_T01_1", 2, U("事例"));
    card.setNumber("ImN_T01_1", 4, 8);
    card.setText("ImT_T01_1", 56, U("評価員"));
    card.setNumber("ImN_T01_1", 64, 5);
    card.setCode(56, 1, 77);
    card.setCode(6, 1, 3);
    StartNewTransactionCase(card);
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("所在"));
    EXPECT_EQ(card.text("ImT_T01_1", 2), QString());
    EXPECT_EQ(card.number("ImN_T01_1", 4), 0);
    EXPECT_EQ(card.text("ImT_T01_1", 56), QString());
    EXPECT_EQ(card.number("ImN_T01_1", 64), 0);
    EXPECT_EQ(card.code(56, 1), 0);
    EXPECT_EQ(card.code(6, 1), 3);
    EXPECT_EQ(card.text("lblHyokainCD", 0), U("00000"));

    const CaseKey key{U("新"), 1};
    ASSERT_EQ(SaveCaseCard(p, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    CardBuffer back;
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    ReadCaseCard(db, TransactionCardKind(), key, back);
    db.Close();
    EXPECT_EQ(back.text("ImT_T01_1", 6), U("所在"));
    EXPECT_EQ(back.code(6, 1), 3);
    // Reading colours the identification as well: the stored case number is 0, so item 2 of a
    // buffer that never had a colour comes back grey.
    EXPECT_EQ(back.colour({"ImT_T01_1", 2}), kGrey);
}

TEST_F(TransactionCardTest, RateWizardOpensOnlyAnExistingTransactionDb) {
    // Two refusals for different reasons: a rental kind has no place here, and the residential
    // kind has no file yet. Slot 1 stays closed after both.
    EXPECT_FALSE(WizHendo_OpenCaseDB(U("賃貸")));
    EXPECT_FALSE(WizHendo_OpenCaseDB(U("取引宅地")));
    EXPECT_FALSE(dbArrays().gaWizHendoCaseDb[1].IsOpen());
    // The forest kind names T02.MDB of the storage mode; an existing file is opened into the slot and stays open.
    folders().gszDataPath = path("Data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    // The path depends on the data folder, storage mode and file number, so it is asked for after
    // those are set.
    const QString forest = JireiDB_Path("T02.MDB");
    QDir().mkpath(QFileInfo(forest).path());
    {
        // The block ends the life of the creating connection before the wizard opens the same
        // file.
        Database db;
        Create_TorihikiDB("SI_T02", forest, db);
    }
    // Just T02.MDB exists, so the residential kind still fails where the forest kind succeeds,
    // which shows that the kind selects the file.
    EXPECT_FALSE(WizHendo_OpenCaseDB(U("取引宅地")));
    EXPECT_TRUE(WizHendo_OpenCaseDB(U("取引林地")));
    EXPECT_TRUE(dbArrays().gaWizHendoCaseDb[1].IsOpen());
    // The slot is shared by the whole program, so the test has to close what it opened.
    WizHendo_CloseCaseDB();
    EXPECT_FALSE(dbArrays().gaWizHendoCaseDb[1].IsOpen());
}

} // namespace transaction_card_test
