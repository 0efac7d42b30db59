#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cases/CaseMasterCommon.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CaseCardSessionTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        dbPath = JireiDB_Path("T01.MDB");
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
    }
    void TearDown() override {
        TestEnv::TearDown();
    }

    // Stores a case with its place text.
    void store(const CaseKey &key, const char *place) {
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 6, U(place));
        card.setText("ImT_T01_1", 2, U("事例"));
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    }

    void showKey(CardBuffer &card, const CaseKey &key) {
        card.setText("ImT_T01_1", 0, key.kanri1);
        card.setNumber("ImN_T01_1", 0, key.kanri2);
    }

    long cases() {
        long n = 0;
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        n = long(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM 取引宅地１")).Value(0)));
        db.Close();
        return n;
    }

    QString dbPath;
};

TEST_F(CaseCardSessionTest, NotFoundQuestionAnswers) {
    EXPECT_TRUE(CaseNotFoundQuestion({U("A"), 0}).startsWith(U("A－のデータは存在しません！")));
    store({U("A"), 1}, "一丁目");
    CaseCardSession &s = transactionCardSession();
    CardBuffer card;
    showKey(card, {U("A"), 1});
    s.Load(card);
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("一丁目"));
    EXPECT_EQ(card.colour({"ImT_T01_1", 2}), QColor(255, 255, 192));
    EXPECT_EQ(card.text("LabelTop", 0), U("A－1\r\n  ( 事例－ )"));

    {
        // Cancel: the previous key comes back, the card is unchanged.
        MsgBoxResponder r;
        r.answer(vbCancel, U("B－2のデータは存在しません！"));
        showKey(card, {U("B"), 2});
        s.Load(card);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(s.current, (CaseKey{U("A"), 1}));
        EXPECT_EQ(card.text("ImT_T01_1", 0), U("A"));
        EXPECT_EQ(card.text("ImT_T01_1", 6), U("一丁目"));
    }
    {
        // Yes: the shown case stays under the new key without its identification; nothing is written yet.
        MsgBoxResponder r;
        r.answer(vbYes);
        showKey(card, {U("B"), 2});
        s.Load(card);
        EXPECT_EQ(s.current, (CaseKey{U("B"), 2}));
        EXPECT_EQ(card.text("ImT_T01_1", 6), U("一丁目"));
        EXPECT_EQ(card.text("ImT_T01_1", 2), QString());
        EXPECT_EQ(card.colour({"ImT_T01_1", 2}), QColor(192, 192, 192));
        EXPECT_EQ(cases(), 1);
    }
    // Loading the shown key saves it first: the 保存 command.
    s.Load(card);
    EXPECT_EQ(cases(), 2);
    {
        MsgBoxResponder r;
        r.answer(vbNo);
        showKey(card, {U("C"), 0});
        s.Load(card);
        EXPECT_EQ(card.text("ImT_T01_1", 6), QString());
        EXPECT_EQ(card.text("ImT_T01_1", 0), U("C"));
    }
}

TEST_F(CaseCardSessionTest, StepsShowTheirMessages) {
    CaseCardSession &s = transactionCardSession();
    s.cardState = 1;
    CardBuffer card;
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("対象データが存在しません。"));
        s.Load(card, {.direction = 2});
        EXPECT_TRUE(r.allAnswered());
    }
    store({U("A"), 1}, "一");
    store({U("A"), 2}, "二");
    showKey(card, {U("A"), 1});
    s.Load(card, {.direction = 2});
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("二"));
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("最後のデータです。"));
        s.Load(card, {.direction = 2});
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(card.text("ImT_T01_1", 6), U("二"));
    }
}

TEST_F(CaseCardSessionTest, BatchOverwriteQuestion) {
    store({U("A"), 1}, "旧");
    store({U("A"), 2}, "旧");
    workFile().gvBatchMode = 1;
    CaseCardSession &s = transactionCardSession();
    s.mdbPath = dbPath;
    QStringList asked;
    std::vector<int> answers{3, 2};
    s.askOverwrite = [&](const QString &text) {
        asked << text;
        int a = answers.back();
        answers.pop_back();
        return a;
    };
    CardBuffer card;
    ClearTransactionCard(card);
    card.setText("ImT_T01_1", 6, U("新"));

    s.current = {U("A"), 1};
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved); // すべて上書き
    s.current = {U("A"), 2};
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved); // no question any more
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], U("A－1の事例は既に存在しています。上書きしても良いですか？"));

    s.overwriteAnswer = 0;
    s.current = {U("A"), 1};
    card.setText("ImT_T01_1", 6, U("却下"));
    EXPECT_EQ(s.Save(card), CaseSaveResult::Skipped); // 中止
    s.current = {U("A"), 3};
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved); // a new case needs no question

    CardBuffer back;
    s.current = {U("A"), 1};
    s.Load(back);
    EXPECT_EQ(back.text("ImT_T01_1", 6), U("新"));
    workFile().gvBatchMode = 0;
}

} // namespace

namespace {

// The work folder named in other letters than the disk's (as an old setting or a typed path gives it): the
// card still finds, saves and deletes its cases there.
TEST_F(CaseCardSessionTest, AWorkFolderSpelledInOtherLettersStillHoldsTheCases) {
    store({U("A"), 1}, "一丁目");
    folders().gszDataPath = path("DATA");
    CaseCardSession &s = transactionCardSession();
    ASSERT_NE(s.OwnPath(), dbPath);
    CardBuffer card;
    showKey(card, {U("A"), 1});
    s.Load(card);
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("一丁目"));
    card.setText("ImT_T01_1", 6, U("二丁目"));
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved);
    CardBuffer again;
    showKey(again, {U("A"), 1});
    s.cardState = 1;
    s.Load(again);
    s.cardState = 0;
    EXPECT_EQ(again.text("ImT_T01_1", 6), U("二丁目"));
    EXPECT_TRUE(DeleteCaseRows(s.OwnPath(), TransactionCardKind(), {U("A"), 1}));
    EXPECT_EQ(cases(), 0);
}

// What a load does with no key, with no file and with the printing's no-question flag; the question's buttons; the
// first case's step back.
TEST_F(CaseCardSessionTest, EmptyKeyMissingFileAndTheNoQuestionFlag) {
    store({U("A"), 1}, "一");
    store({U("A"), 2}, "二");
    CaseCardSession &s = transactionCardSession();
    CardBuffer card;
    MsgBoxResponder r; // every box below is queued
    // No key and no direction: nothing at all, not even the save of what the card shows.
    card.setText("ImT_T01_1", 6, U("手入力"));
    showKey(card, {U("  "), 0});
    s.Load(card);
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("手入力"));
    EXPECT_EQ(cases(), 2);

    // A key that is not stored: a Yes/No/Cancel question; with the flag, the card is cleared and the key kept
    // without asking.
    r.answer(vbCancel, U("Z－9のデータは存在しません！"));
    showKey(card, {U("Z"), 9});
    s.Load(card);
    ASSERT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().back().buttons, vbYesNoCancel | vbQuestion);
    showKey(card, {U("Z"), 9});
    s.Load(card, {.noQuestion = true});
    EXPECT_EQ(s.current, (CaseKey{U("Z"), 9}));
    EXPECT_EQ(card.text("ImT_T01_1", 6), QString());
    EXPECT_EQ(card.number("ImN_T01_4", 4), 100);
    EXPECT_EQ(cases(), 2);

    // The step back from the first case says so and shows it again.
    s.cardState = 1;
    showKey(card, {U("A"), 1});
    r.answer(vbOK, U("最初のデータです。"));
    s.Load(card, {.direction = 1});
    ASSERT_TRUE(r.allAnswered());
    EXPECT_EQ(MsgBoxIcon(r.calls().back().buttons), vbInformation);
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("一"));

    // No file: the load ends without a word, the key taken from the card.
    ASSERT_TRUE(QFile::remove(dbPath));
    showKey(card, {U("A"), 2});
    s.Load(card, {.direction = 2});
    EXPECT_EQ(s.current, (CaseKey{U("A"), 2}));
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("一"));
    EXPECT_EQ(s.loading, 0);
    s.cardState = 0;
}

// A table without cases: the step says so unless the flag is set; nothing is loaded and the final steps run.
TEST_F(CaseCardSessionTest, AStepInAnEmptyTableWithTheFlagSaysNothing) {
    CaseCardSession &s = transactionCardSession();
    s.cardState = 1;
    CardBuffer card;
    ClearTransactionCard(card);
    card.setText("ImT_T01_1", 6, U("そのまま"));
    card.setNumber("ImN_T01_1", 21, 1234.5);
    showKey(card, {U("A"), 1});
    MsgBoxResponder r;
    s.Load(card, {.direction = 2, .noQuestion = true});
    EXPECT_TRUE(r.calls().empty());
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("そのまま"));
    EXPECT_EQ(card.text("LabelNobeyuka", 0), U("1,234.50"));
    EXPECT_EQ(card.text("LabelTop", 0), U("A－1\r\n  ( － )"));
    s.cardState = 0;
}

// The drawings follow a shown case only when asked for and outside batch runs; the case is filled while the loading
// flag is up, and a batch load takes its key from the caller, saving nothing first.
TEST_F(CaseCardSessionTest, DrawingsAndTheLoadingFlag) {
    store({U("A"), 1}, "一");
    CaseCardSession &s = transactionCardSession();
    const auto pictures = s.pictures;
    const auto afterFound = s.afterFound;
    QStringList seen;
    s.pictures = [&](CardBuffer &, const CaseKey &key, bool found) {
        seen << key.kanri1 + (found ? "+" : "-");
    };
    int loadingWhileFilled = -1;
    s.afterFound = [&](CardBuffer &card, const CaseKey &key) {
        loadingWhileFilled = s.loading;
        afterFound(card, key);
    };
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        db.Execute(U("UPDATE 取引宅地３ SET 値 = 42 WHERE 頁番号 = 1 AND 値番号 = 56"));
    }
    CardBuffer card;
    showKey(card, {U("A"), 1});
    s.Load(card);
    EXPECT_EQ(card.text("lblHyokainCD", 0), U("00042")); // the viewing appraiser's code
    s.Load(card, {.showPictures = true});
    EXPECT_EQ(loadingWhileFilled, 1);
    EXPECT_EQ(s.loading, 0);
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("B－のデータは存在しません！"));
        showKey(card, {U("B"), 0});
        s.Load(card, {.showPictures = true});
    }
    workFile().gvBatchMode = 1;
    s.mdbPath = dbPath;
    s.current = {U("A"), 1};
    showKey(card, {U("Z"), 5}); // not read in a batch run
    card.setText("ImT_T01_1", 6, U("保存されない"));
    s.Load(card, {.showPictures = true});
    workFile().gvBatchMode = 0;
    EXPECT_EQ(seen, QStringList({"A+", "B-"}));
    EXPECT_EQ(card.text("ImT_T01_1", 6), U("一"));
    EXPECT_EQ(cases(), 1);
    // A save writes under the current key, never under the key inputs of the card.
    showKey(card, {U("Q"), 3});
    card.setText("ImT_T01_1", 6, U("改"));
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(cases(), 1);
    CardBuffer back;
    showKey(back, {U("A"), 1});
    s.cardState = 1;
    s.Load(back);
    s.cardState = 0;
    EXPECT_EQ(back.text("ImT_T01_1", 6), U("改"));
    s.pictures = pictures;
    s.afterFound = afterFound;
}

} // namespace
