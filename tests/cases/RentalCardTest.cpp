/*
 * Tests clearing, saving, reading and stepping through the rental card against a real database
 * file that the fixture creates for each test. Card contents go through a CardBuffer addressed by
 * item name and index, and the checks look either at a buffer read back or at the tables
 * themselves by SQL. The helpers open and close the file around each access, so they hold no
 * connection while the tested code opens the same path. The later tests drive the shared session,
 * which finds the file from the data folder and file number set in SetUp and remembers the current
 * case between loads.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cases/CaseCardStore.h"
#include "cases/RentalCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/RentalCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RentalCardTest : public test::TestEnv {
protected:
    // The base goes first because path() and the folder settings belong to the test environment.
    // File number 3 and the folder 0003 in dbPath must agree, since the session works out the path
    // itself and is expected to arrive at the same one. The folder is made before the database,
    // which is created inside it.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 1; // the rental file ignores the storage mode
        workFile().glFileNo = 3;
        dbPath = path("Data/0003/SI_S05.MDB");
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_ChintaiDB("SI_S05", 0, dbPath, db);
    }

    // Opens the case file for the length of one callback. ASSERT_TRUE returns from this function
    // alone: if the file does not open, the test is marked failed but the caller carries on
    // without its callback having run, so read() gives an empty card and count() gives 0.
    // ASSERT_TRUE also needs a void function, which is why results leave through captured
    // variables.
    template <class F> void withDb(F &&f) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        f(db);
        db.Close();
    }

    // Starts from a fresh buffer, so an item that the read does not set stays unset instead of
    // keeping an older value. The check for an untouched case class further down depends on that.
    CardBuffer read(const CaseKey &key) {
        CardBuffer card;
        withDb([&](Database &db) { ReadCaseCard(db, RentalCardKind(), key, card); });
        return card;
    }

    // Returns the first column of the first row as a whole number, so it serves for a single
    // stored field as well as for COUNT(*). A fraction would be cut off.
    long count(const QString &sql) {
        long n = 0;
        withDb([&](Database &db) { n = long(Nz_Num(db.OpenRecordset(sql).Value(0))); });
        return n;
    }

    // Item 0 of the text and of the number array carry the two parts of the key. Session tests use
    // this to ask for a case, because Load takes the wanted key from the card itself.
    void showKey(CardBuffer &card, const CaseKey &key) {
        card.setText("ImT_S05_1", 0, key.kanri1);
        card.setNumber("ImN_S05_1", 0, key.kanri2);
    }

    QString dbPath;
    const CaseKey key{U("R-1"), 4};
};

TEST_F(RentalCardTest, ClearKeepsTheKeyAndTheDrawingScales) {
    // The storage mode affects just the case class here: mode 1 selects option 0, mode 2 option 1,
    // mode 3 neither. Since option 1 is switched on beforehand, modes 2 and 3 end with the same 0
    // and 1, while mode 1 has to turn them round.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        folders().giJireiStoreMode = mode;
        CardBuffer card;
        showKey(card, key);
        // All four items get the same unusual format. Items 6, 7 and 37 must come through the
        // clear with it, while 8 must fall back to Ｚ, so the exceptions are checked from both
        // sides.
        for (int i : {6, 7, 37, 8})
            card.setFormat({"ImT_S05_1", i}, U("9"));
        card.setText("ImT_S05_1", 37, U("ｶﾅ"));
        card.setNumber("ImN_S05_1", 32, 139.5);
        // Items 23 and 24 are the scales that survive the clear. Item 22 next to them must drop to
        // 0, which fixes the lower edge of what is kept.
        card.setNumber("ImN_S05_2", 22, 5);
        card.setNumber("ImN_S05_2", 23, 500);
        card.setNumber("ImN_S05_2", 24, 2500);
        card.setText("ImT_S05_2", 20, U("備考"));
        card.setNumber("SSOption_S05_1", 4, 1);
        card.setNumber("SSOption1", 1, 1); // mode 3 leaves the class as it was
        card.setText("ImText1", 6, U("所在"));
        card.setNumber("SSCheck1", 0, 1);
        card.setCode(36, 1, 8);
        card.setCode(19, 2, 9);
        card.setText("LabelTop", 0, U("賃貸"));
        ClearRentalCard(card);

        EXPECT_EQ(card.text("ImT_S05_1", 0), U("R-1"));
        EXPECT_EQ(card.number("ImN_S05_1", 0), 4);
        EXPECT_EQ(card.text("ImT_S05_1", 37), QString());
        for (int i : {6, 7, 37})
            EXPECT_EQ(card.format({"ImT_S05_1", i}), U("9")) << i;
        EXPECT_EQ(card.format({"ImT_S05_1", 8}), U("Ｚ"));
        EXPECT_EQ(card.number("ImN_S05_1", 32), 0);
        EXPECT_EQ(card.number("ImN_S05_2", 22), 0);
        EXPECT_EQ(card.number("ImN_S05_2", 23), 500);
        EXPECT_EQ(card.number("ImN_S05_2", 24), 2500);
        EXPECT_EQ(card.text("ImT_S05_2", 20), QString());
        // Cleared does not mean zero throughout: item 3 goes to 0, but 4 and 5 start from 100.
        EXPECT_EQ(card.number("ImN_S05_3", 3), 0);
        EXPECT_EQ(card.number("ImN_S05_3", 4), 100);
        EXPECT_EQ(card.number("ImN_S05_3", 5), 100);
        EXPECT_EQ(card.number("SSOption_S05_1", 2), 1);
        EXPECT_EQ(card.number("SSOption_S05_1", 4), 0);
        EXPECT_EQ(card.number("SSOption1", 0), mode == 1 ? 1 : 0);
        EXPECT_EQ(card.number("SSOption1", 1), mode == 1 ? 0 : 1);
        EXPECT_EQ(card.text("ImText1", 6), QString());
        EXPECT_EQ(card.number("SSCheck1", 0), 0);
        EXPECT_EQ(card.code(36, 1), 0);
        EXPECT_EQ(card.code(19, 2), 0);
        EXPECT_EQ(card.text("LabelTop", 0), QString());
    }
}

TEST_F(RentalCardTest, SavedCardReadsBackThroughTheItemMap) {
    CardBuffer card;
    // Clearing first gives the items their defaults, so the row counts checked after the save do
    // not depend on how few items are filled in below.
    ClearRentalCard(card);
    // Trailing blanks are treated item by item: this one reads back trimmed as 事例, while item 34
    // and page 2's item 20 come back with their blanks.
    card.setText("ImT_S05_1", 2, U("事例  "));
    card.setText("ImT_S05_1", 34, U("有  ")); // read as stored
    card.setText("ImT_S05_2", 18, U("基準地"));
    // abc becomes three full-width characters, and at two bytes a character 472 bytes hold 236 of
    // them. That leaves room for 236 - 3 = 233 of the 300 that follow, the number expected after
    // reading.
    card.setText("ImT_S05_2", 19, U("abc") + QString(300, QChar(0x3042))); // widened, cut at 472 bytes
    card.setText("ImT_S05_2", 20, U("備考 "));
    card.setText("ImT_S05_1", 37, U("ｶﾅ1"));
    card.setText("ImText1", 0, U("ｶﾅ2 ")); // the association item is the one stored
    card.setNumber("ImNumber1", 21, 35.9);
    card.setNumber("ImNumber1", 0, 139.6);
    card.setNumber("SSCheck1", 0, 1);
    // Option 0 is still on from the clear in mode 1, so the buffer now holds both. The save goes
    // by option 1 and stores 事例区分 2, and the read brings back a proper pair of 0 and 1.
    card.setNumber("SSOption1", 1, 1);
    card.setNumber("SSOption_S05_1", 2, 0);
    card.setNumber("SSOption_S05_1", 3, 1);
    card.setNumber("ImN_S05_1", 17, 85000);
    card.setNumber("ImN_S05_2", 0, 5);
    card.setNumber("ImN_S05_3", 5, 98.5);
    card.setCode(36, 1, 7);
    card.setCode(0, 2, 5); // page 2 item 0 carries no code
    card.setCode(19, 2, 6);

    ASSERT_EQ(SaveCaseCard(dbPath, RentalCardKind(), key, card), CaseSaveResult::Saved);
    // Rows are written for items left at their cleared values too: 63 numbers here, and 55 codes
    // below although the test sets just two that can be stored.
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 賃貸事例２")), 32 + 25 + 6);
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 賃貸事例３")), 36 + 19);
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 賃貸事例３ WHERE 頁番号 = 2 AND 値番号 = 0")), 0);
    // Looks at the header row directly, since a read through the card could hide a save and a read
    // that are wrong in the same way. Option 1 of the class is stored as 2, option 3 of the
    // publication as 1.
    withDb([&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 所在地番カナ, 事例区分, 事例区分公開, 公開サイン FROM 賃貸事例１"));
        EXPECT_EQ(Nz_Str(rs.Value(0)), U("ｶﾅ2 "));
        EXPECT_EQ(Nz_Num(rs.Value(1)), 2);
        EXPECT_EQ(Nz_Num(rs.Value(2)), 1);
        EXPECT_EQ(Nz_Num(rs.Value(3)), 1);
        // A code stored for item 0 of page 2 is still read.
        db.Execute(U("INSERT INTO 賃貸事例３ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 2, 0, 3)"),
                   {key.kanri1, key.kanri2});
    });

    CardBuffer back = read(key);
    EXPECT_EQ(back.text("ImT_S05_1", 2), U("事例"));
    EXPECT_EQ(back.text("ImT_S05_1", 34), U("有  "));
    EXPECT_EQ(back.text("ImT_S05_2", 18), U("基準地"));
    EXPECT_EQ(back.text("ImT_S05_2", 19), U("ａｂｃ") + QString(233, QChar(0x3042)));
    EXPECT_EQ(back.text("ImT_S05_2", 20), U("備考 "));
    // Both kana items are filled from the one column 所在地番カナ, so the ｶﾅ1 typed here is gone. This
    // item trims the blank, the association item keeps it.
    EXPECT_EQ(back.text("ImT_S05_1", 37), U("ｶﾅ2"));
    EXPECT_EQ(back.text("ImText1", 0), U("ｶﾅ2 "));
    EXPECT_EQ(back.number("ImNumber1", 21), 35.9);
    EXPECT_EQ(back.number("ImNumber1", 0), 139.6);
    EXPECT_EQ(back.number("SSCheck1", 0), 1);
    EXPECT_EQ(back.number("SSOption1", 0), 0);
    EXPECT_EQ(back.number("SSOption1", 1), 1);
    EXPECT_EQ(back.number("SSOption_S05_1", 2), 0);
    EXPECT_EQ(back.number("SSOption_S05_1", 3), 1);
    EXPECT_EQ(back.number("ImN_S05_1", 17), 85000);
    EXPECT_EQ(back.number("ImN_S05_2", 0), 5);
    EXPECT_EQ(back.number("ImN_S05_3", 5), 98.5);
    EXPECT_EQ(back.code(36, 1), 7);
    // The 3 comes from the row inserted by hand; the 5 set on the card never reached the table.
    EXPECT_EQ(back.code(0, 2), 3);
    EXPECT_EQ(back.code(19, 2), 6);
}

// 事例区分公開 and 事例区分 as stored, Null included, and what the card saves back.
TEST_F(RentalCardTest, PublicationAndCaseClassOptions) {
    // The first two fields go into the row as they are, the middle ones are expected on the card,
    // the last two in the table after saving. Publication 0 or Null switches on option 2, 1 option
    // 3, and 9 option 4; any other value, such as 5, switches on none and is saved as 0. Class 2
    // gives the second option and 7 the first, so 7 is saved as 1. A Null class leaves the choice
    // to the storage mode.
    struct Case {
        QVariant open, caseClass;
        int mode;
        int o2, o3, o4; // SSOption_S05_1(2..4)
        int dz0, dz1;   // SSOption1(0..1); -1 = left as cleared
        int openSaved, classSaved;
    } cases[] = {
        {0, 1, 3, 1, 0, 0, 1, 0, 0, 1},
        {1, 2, 3, 0, 1, 0, 0, 1, 1, 2},
        {9, 7, 3, 0, 0, 1, 1, 0, 9, 1},
        {5, 2, 3, 0, 0, 0, 0, 1, 0, 2},
        {QVariant(), QVariant(), 1, 1, 0, 0, 1, 0, 0, 1},
        {QVariant(), QVariant(), 2, 1, 0, 0, 0, 1, 0, 2},
        {QVariant(), QVariant(), 3, 1, 0, 0, -1, -1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        folders().giJireiStoreMode = c.mode;
        withDb([&](Database &db) {
            // Removes the row of the round before, so that one row is left and the queries below
            // can do without a WHERE.
            db.Execute(U("DELETE FROM 賃貸事例１"));
            db.Execute(U("INSERT INTO 賃貸事例１ (管理１, 管理２, 事例区分公開, 事例区分) VALUES (?, ?, ?, ?)"),
                       {key.kanri1, key.kanri2, c.open, c.caseClass});
        });
        CardBuffer card = read(key);
        EXPECT_EQ(card.number("SSOption_S05_1", 2), c.o2);
        EXPECT_EQ(card.number("SSOption_S05_1", 3), c.o3);
        EXPECT_EQ(card.number("SSOption_S05_1", 4), c.o4);
        // In mode 3 a Null class leaves both options unset. number() would read 0 for an unset
        // option just as for one switched off, so validity is asked for instead.
        if (c.dz0 < 0) {
            EXPECT_FALSE(card.value({"SSOption1", 0}).isValid());
        } else {
            EXPECT_EQ(card.number("SSOption1", 0), c.dz0);
            EXPECT_EQ(card.number("SSOption1", 1), c.dz1);
        }
        ASSERT_EQ(SaveCaseCard(dbPath, RentalCardKind(), key, card), CaseSaveResult::Saved);
        EXPECT_EQ(count(U("SELECT 事例区分公開 FROM 賃貸事例１")), c.openSaved);
        EXPECT_EQ(count(U("SELECT 事例区分 FROM 賃貸事例１")), c.classSaved);
    }
}

// The session reads the work folder's file in every storage mode and asks the one-line question; Yes keeps
// the whole card, the identification included, and writes nothing until the next save.
TEST_F(RentalCardTest, SessionAnswersTheNotFoundQuestion) {
    CardBuffer stored;
    ClearRentalCard(stored);
    stored.setText("ImT_S05_1", 2, U("事例12"));
    stored.setText("ImT_S05_1", 8, U("大宮"));
    stored.setNumber("ImN_S05_1", 4, 12);
    stored.setNumber("ImN_S05_3", 4, 97);
    stored.setCode(12, 1, 4);
    ASSERT_EQ(SaveCaseCard(dbPath, RentalCardKind(), key, stored), CaseSaveResult::Saved);

    CaseCardSession &s = rentalCardSession();
    EXPECT_EQ(s.OwnPath(), dbPath);
    CardBuffer card;
    showKey(card, key);
    // Makes key the session's current case, which the Cancel below has to fall back on.
    s.Load(card);
    EXPECT_EQ(card.text("ImT_S05_1", 8), U("大宮"));
    EXPECT_EQ(card.number("ImN_S05_3", 4), 97); // the stored value, not the cleared 100

    // With a 管理２ of 0 the question shows nothing after the dash, as the expected text R-2－ has it.
    const CaseKey other{U("R-2"), 0};
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("R-2－のデータは存在しません！　このデータを編集しますか？"));
        showKey(card, other);
        s.Load(card);
        EXPECT_TRUE(r.allAnswered());
        // Cancel puts the old key back on the card in place of the R-2 typed over it and leaves
        // the contents as they were.
        EXPECT_EQ(s.current, key);
        EXPECT_EQ(card.text("ImT_S05_1", 0), key.kanri1);
        EXPECT_EQ(card.text("ImT_S05_1", 8), U("大宮"));
    }
    {
        MsgBoxResponder r;
        r.answer(vbYes);
        showKey(card, other);
        s.Load(card);
        EXPECT_EQ(s.current, other);
        EXPECT_EQ(card.text("ImT_S05_1", 2), U("事例12"));
        EXPECT_EQ(card.number("ImN_S05_1", 4), 12);
        EXPECT_EQ(card.code(12, 1), 4);
        // Still one row: after Yes the new case exists on the card and in the session, not in the
        // file.
        EXPECT_EQ(count(U("SELECT COUNT(*) FROM 賃貸事例１")), 1);
    }
    s.Load(card); // the save command: stores the new case under its key
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 賃貸事例１")), 2);
    EXPECT_EQ(read(other).text("ImT_S05_1", 2), U("事例12"));
    {
        MsgBoxResponder r;
        r.answer(vbNo);
        showKey(card, {U("R-3"), 0});
        s.Load(card);
        // No gives a cleared card, so the text is empty while item 5 shows its default of 100.
        EXPECT_EQ(card.text("ImT_S05_1", 2), QString());
        EXPECT_EQ(card.number("ImN_S05_3", 5), 100);
    }
}

// The steps of the card through its cases, the drawings after every shown card (a key without a case too), and
// the overwrite question of batch runs.
TEST_F(RentalCardTest, StepsDrawingsAndTheBatchQuestion) {
    CaseCardSession &s = rentalCardSession();
    s.cardState = 1;
    CardBuffer card;
    ClearRentalCard(card);
    card.setText("ImT_S05_1", 8, U("そのまま"));
    // Nothing is stored yet, so each direction ends in the same single box and the card keeps its
    // text.
    for (int direction : {0, 1, 2}) {
        SCOPED_TRACE(direction);
        MsgBoxResponder r;
        r.answer(vbOK, U("対象データが存在しません。"));
        showKey(card, key);
        s.Load(card, {.direction = direction});
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(card.text("ImT_S05_1", 8), U("そのまま"));
    }

    const char *places[] = {"一", "二", "三"};
    // The text of item 8 differs from case to case, so it tells which one a step arrived at.
    for (int i = 0; i < 3; ++i) {
        CardBuffer stored;
        ClearRentalCard(stored);
        stored.setText("ImT_S05_1", 8, U(places[i]));
        ASSERT_EQ(SaveCaseCard(dbPath, RentalCardKind(), {U("R"), i + 1.0}, stored), CaseSaveResult::Saved);
    }
    // Direction 1 goes back and 2 goes forward; at either end the message appears and the end case
    // is still shown. A key that is not stored is not placed by its sort order: Q/9 would come
    // before R/1, yet going forward from it is expected to show the last case and going back the
    // first. A blank key going forward starts at the first case.
    struct Step {
        CaseKey from;
        int direction;
        const char *message; // nullptr: none
        const char *shown;
        double keyShown;
    } steps[] = {
        {{U("R"), 1}, 1, "最初のデータです。", "一", 1}, {{U("R"), 3}, 2, "最後のデータです。", "三", 3},
        {{U("R"), 2}, 2, nullptr, "三", 3},            {{U("R"), 2}, 1, nullptr, "一", 1},
        {{U("Q"), 9}, 2, nullptr, "三", 3},            {{U(" "), 0}, 2, nullptr, "一", 1},
        {{U("Q"), 9}, 1, nullptr, "一", 1},
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(st.from.kanri1.toStdString() + std::to_string(st.from.kanri2) + "/" +
                     std::to_string(st.direction));
        MsgBoxResponder r;
        if (st.message)
            r.answer(vbOK, U(st.message));
        showKey(card, st.from);
        s.Load(card, {.direction = st.direction});
        EXPECT_TRUE(r.allAnswered());
        // Without a scripted answer allAnswered() has nothing to miss, so the number of calls is
        // what proves that a step passed silently.
        EXPECT_EQ(r.calls().size(), st.message ? 1u : 0u);
        EXPECT_EQ(card.text("ImT_S05_1", 8), U(st.shown));
        EXPECT_EQ(card.number("ImN_S05_1", 0), st.keyShown);
        EXPECT_EQ(s.current.kanri2, st.keyShown);
    }

    // The drawings are looked up for a found case and after Yes or No alike (the boxes are emptied first).
    for (int answer : {0, int(vbYes), int(vbNo)}) {
        SCOPED_TRACE(answer);
        MsgBoxResponder r;
        if (answer)
            r.answer(answer);
        // Switched on by hand before each load: a box that the load did not touch would still be
        // visible.
        card.setVisible({U("sspPic"), 0}, true);
        showKey(card, answer ? CaseKey{U("Q"), 9} : CaseKey{U("R"), 2});
        s.Load(card, {.showPictures = true});
        EXPECT_FALSE(card.visible({U("sspPic"), 0}));
    }

    // A batch save of a stored case asks with the case's key.
    workFile().gvBatchMode = 1;
    // Save takes path and key from the session and not from the card, so both are set here in
    // place of a load.
    s.mdbPath = dbPath;
    s.current = {U("R"), 2};
    s.overwriteAnswer = 0;
    QString asked;
    // Takes the place of the question box and keeps the text for the check below. The returned 1
    // declines the overwrite, hence Skipped and the stored 二 left in place of the changed text.
    s.askOverwrite = [&](const QString &text) {
        asked = text;
        return 1;
    };
    card.setText("ImT_S05_1", 8, U("上書きされない"));
    EXPECT_EQ(s.Save(card), CaseSaveResult::Skipped);
    workFile().gvBatchMode = 0;
    // The callback refers to a local variable and the session outlives the test, so it has to be
    // dropped before the function ends. Batch mode and card state are set back for the same
    // reason.
    s.askOverwrite = nullptr;
    s.cardState = 0;
    EXPECT_EQ(asked, U("R－2の事例は既に存在しています。上書きしても良いですか？"));
    EXPECT_EQ(read({U("R"), 2}).text("ImT_S05_1", 8), U("二"));
}

} // namespace
