#include <QFile>

#include "PointFixture.h"
#include "cases/points/PointItems.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace point_store_test {

const QString kKouji = QStringLiteral("公示地");
const QString kKijun = QStringLiteral("基準地");

class PointStoreTest : public PointFixture {
protected:
    // Stores points in batch mode without questions.
    void store(const std::vector<PointCard> &cards, const QString &kind = kKouji) {
        workFile().gvBatchMode = 1;
        appContext().giMsg1Answer = 2;
        for (PointCard c : cards)
            ASSERT_TRUE(KJN_SaveCard(c, kind));
        workFile().gvBatchMode = 0;
        appContext().giMsg1Answer = 0;
    }
};

TEST_F(PointStoreTest, ASavedPointComesBackSlotBySlotWithAll48ItemRows) {
    PointCard c = cardOf(key(101, QStringLiteral("中央"), 5, 12), 250000);
    for (int i = 3; i < kPointNumbers; ++i)
        c.number[i] = 1000 + i;
    c.number[6] = 250000;
    for (int i = 1; i < kPointTexts; ++i)
        c.text[i] = QStringLiteral("t%1").arg(i);
    c.text[13] = QStringLiteral("画地");
    c.confirmed = true;
    c.row[3] = QStringLiteral("12.5");
    c.row[9] = QStringLiteral("0");
    c.row[10] = QStringLiteral("800");
    c.row[33] = QStringLiteral("中央駅");
    PointCard saved = c;
    store({c});

    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT Count(*) FROM サブテーブル１"))[0].toInt(), 48);
    PointCard loaded;
    loaded.current = saved.current;
    loaded.mdbPath = koujiPath();
    workFile().gvBatchMode = 1;
    ASSERT_TRUE(KJN_LoadCard(loaded, kKouji, true, 0));
    // Inputs (the computed ones as the save computed them).
    PointCard expected = saved;
    KJN_RecalcCard(expected, false);
    for (int i = 0; i < kPointNumbers; ++i)
        EXPECT_EQ(loaded.number[i], expected.number[i]) << "number " << i;
    for (int i = 0; i < kPointTexts; ++i)
        EXPECT_EQ(loaded.text[i], saved.text[i]) << "text " << i;
    EXPECT_TRUE(loaded.confirmed);
    EXPECT_EQ(loaded.row[3], QStringLiteral("12.5"));
    EXPECT_EQ(loaded.row[9], QString()) << "a stored 0 in a numeric row comes back empty";
    EXPECT_EQ(loaded.row[10], QStringLiteral("800"));
    EXPECT_EQ(loaded.row[33], QStringLiteral("中央駅"));
    EXPECT_EQ(loaded.row[4], QString());

    // An unchecked box stores 0.
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 2;
    loaded.confirmed = false;
    ASSERT_TRUE(KJN_SaveCard(loaded, kKouji));
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT 確定フラグ FROM 主テーブル"))[0].toInt(), 0);
}

TEST_F(PointStoreTest, AnEmptyGridStillWrites48EmptyRowsAndBothDigitSpellingsReachTheSameField) {
    PointCard c = cardOf(key(7, QString(), 0, 3), 1000);
    store({c});
    const QVariantList data = column(koujiPath(), QStringLiteral("SELECT データ FROM サブテーブル１ ORDER BY 行番号"));
    ASSERT_EQ(data.size(), 48);
    for (const QVariant &v : data)
        EXPECT_EQ(v.toString(), QString());
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT 番号2 FROM 主テーブル")),
              column(koujiPath(), QStringLiteral("SELECT 番号２ FROM 主テーブル")));
    WithOpenDatabase(koujiPath(), [](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        EXPECT_EQ(rs.Value(QStringLiteral("価格1")).toDouble(), 1000);
        EXPECT_EQ(rs.Value(QStringLiteral("価格１")).toDouble(), 1000);
    });
}

TEST_F(PointStoreTest, SavingWritesThePointTheCardHoldsNotTheTypedKey) {
    store({cardOf(key(1, QStringLiteral("A"), 0, 1), 100)});
    PointCard &card = pointMasterCard();
    card.setKeyInputs(key(1, QStringLiteral("A"), 0, 1));
    ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 0));
    card.number[6] = 555;
    card.setKeyInputs(key(1, QStringLiteral("B"), 0, 9)); // typed over, not loaded
    ASSERT_TRUE(KJN_SaveCard(card, kKouji));
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT 番号 FROM 主テーブル")), QVariantList{QStringLiteral("A")});
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT 価格１ FROM 主テーブル"))[0].toDouble(), 555);
}

TEST_F(PointStoreTest, EmptyKeysWriteNothingAndLoadNothing) {
    PointCard c;
    c.number[6] = 100;
    EXPECT_FALSE(KJN_SaveCard(c, kKouji));
    EXPECT_FALSE(QFile::exists(koujiPath()));
    c.text[5] = QStringLiteral("kept");
    EXPECT_FALSE(KJN_LoadCard(c, kKouji, false, 0)); // no box expected
    EXPECT_EQ(c.text[5], QStringLiteral("kept"));
}

TEST_F(PointStoreTest, TheNotFoundQuestionKeepsTheCardOnYesAndClearsItOnNoOrSilently) {
    // The point master's own words: no closing 「？」.
    const QString prompt = QStringLiteral("'北 2-15' のデータは存在しません！　このデータを編集しますか");
    struct Case {
        bool fileExists;
        bool silent;
        int answer; // 0: no box
        bool kept;
    };
    for (const Case t : {Case{false, false, vbYes, true}, Case{false, false, vbNo, false},
                         Case{true, false, vbYes, true}, Case{true, false, vbNo, false}, Case{true, true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << t.fileExists << t.silent << t.answer);
        QFile::remove(koujiPath());
        if (t.fileExists)
            store({cardOf(key(9, QStringLiteral("other"), 0, 1), 1)});
        PointCard c;
        c.setKeyInputs(key(0, QStringLiteral("北"), 2, 15));
        c.text[5] = QStringLiteral("typed");
        MsgBoxResponder boxes;
        if (t.answer)
            boxes.answer(t.answer, prompt);
        EXPECT_FALSE(KJN_LoadCard(c, kKouji, t.silent, 0));
        EXPECT_TRUE(boxes.allAnswered());
        if (t.answer)
            EXPECT_EQ(boxes.calls().back().prompt, prompt);
        EXPECT_EQ(c.text[5], t.kept ? QStringLiteral("typed") : QString());
        // Yes (and a silent caller) keep the typed key for the next save; No leaves the card without a point.
        EXPECT_EQ(c.current.IsEmpty(), t.answer == vbNo);
        EXPECT_EQ(c.keyInputs(), key(0, QStringLiteral("北"), 2, 15));
    }
}

TEST_F(PointStoreTest, SteppingWalksTheKeyOrderAndStopsAtBothEnds) {
    store({cardOf(key(2, QStringLiteral("B"), 0, 1), 200), cardOf(key(1, QStringLiteral("A"), 0, 2), 100),
           cardOf(key(1, QStringLiteral("A"), 0, 10), 110)});
    PointCard &card = pointMasterCard();
    auto shown = [&] { return card.current; };

    card.setKeyInputs(key(5, QStringLiteral("none"), 0, 0)); // not in the file
    ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 2));
    EXPECT_EQ(shown(), key(1, QStringLiteral("A"), 0, 2)) << "an unknown key steps to the first point";
    EXPECT_EQ(card.keyInputs(), shown());
    EXPECT_EQ(card.number[6], 100);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("最初のデータです。"));
        ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 1));
        EXPECT_EQ(shown(), key(1, QStringLiteral("A"), 0, 2));
        EXPECT_EQ(card.number[6], 100);
    }
    ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 2));
    EXPECT_EQ(shown(), key(1, QStringLiteral("A"), 0, 10)) << "番号２ orders as a number";
    ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 2));
    EXPECT_EQ(shown(), key(2, QStringLiteral("B"), 0, 1));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("最後のデータです。"));
        ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 2));
        EXPECT_EQ(card.number[6], 200);
    }
    ASSERT_TRUE(KJN_LoadCard(card, kKouji, true, 1));
    EXPECT_EQ(shown(), key(1, QStringLiteral("A"), 0, 10));
}

TEST_F(PointStoreTest, ABatchSaveOfAnExistingPointFollowsTheOverwriteAnswer) {
    store({cardOf(key(3, QStringLiteral("東"), 5, 7), 100), cardOf(key(3, QStringLiteral("東"), 5, 8), 100)});
    workFile().gvBatchMode = 1;
    auto price = [&](double n2) {
        return column(koujiPath(), QStringLiteral("SELECT 価格１ FROM 主テーブル WHERE 番号２ = ?"), {n2})[0]
            .toDouble();
    };
    auto save = [&](double n2, double newPrice) {
        PointCard c = cardOf(key(3, QStringLiteral("東"), 5, n2), newPrice);
        return KJN_SaveCard(c, kKouji);
    };

    appContext().giMsg1Answer = 3;
    EXPECT_FALSE(save(7, 200));
    EXPECT_EQ(price(7), 100);
    EXPECT_TRUE(questions.isEmpty());

    appContext().giMsg1Answer = 0;
    overwriteAnswers = {1};
    EXPECT_FALSE(save(7, 300));
    EXPECT_EQ(price(7), 100);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("東5－7は既に存在しています。上書きしても良いですか？"));

    overwriteAnswers = {2}; // すべて上書き: the next one is not asked
    EXPECT_TRUE(save(7, 400));
    EXPECT_TRUE(save(8, 500));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(price(7), 400);
    EXPECT_EQ(price(8), 500);

    appContext().giMsg1Answer = 0;
    overwriteAnswers = {3}; // 中止
    EXPECT_FALSE(save(8, 600));
    EXPECT_FALSE(save(8, 700)) << "a stop skips the rest without asking";
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(price(8), 500);
}

TEST_F(PointStoreTest, ABatchLoadReadsTheKeyGlobalsFromTheFileSet) {
    store({cardOf(key(4, QStringLiteral("x"), 0, 1), 123)}, kKijun);
    workFile().gvBatchMode = 1;
    PointCard c;
    c.current = key(4, QStringLiteral("x"), 0, 1);
    c.mdbPath = path("DATA/0001/SI_KIJUN.MDB");
    ASSERT_TRUE(KJN_LoadCard(c, kKouji, true, 0)) << "the kind does not choose the file in a batch run";
    EXPECT_EQ(c.number[6], 123);
    EXPECT_EQ(c.keyInputs(), c.current);
    c.mdbPath = koujiPath(); // missing
    EXPECT_FALSE(KJN_LoadCard(c, kKouji, true, 0));
}

TEST_F(PointStoreTest, ClearingPresetsTodaysEraAndTheKindsMonthAndKeepsKeyAndCheck) {
    for (const auto &[kind, month] :
         {std::pair{kKouji, 1.0}, std::pair{kKijun, 7.0}, std::pair{QStringLiteral("x"), 0.0}}) {
        PointCard c = cardOf(key(1, QStringLiteral("k"), 2, 3), 100);
        c.number[4] = 6;
        c.number[5] = 4;
        c.number[42] = 35.5;
        c.text[23] = QStringLiteral("t");
        c.row[48] = QStringLiteral("r");
        c.confirmed = true;
        c.formulaLabel = QStringLiteral("(1)");
        KJN_ClearCard(c, kind);
        EXPECT_EQ(c.number[3], 2018);
        EXPECT_EQ(c.text[1], QStringLiteral("令和"));
        EXPECT_EQ(c.number[4], 0);
        EXPECT_EQ(c.number[5], month);
        EXPECT_EQ(c.number[6], 0);
        EXPECT_EQ(c.number[42], 0);
        EXPECT_EQ(c.text[23], QString());
        EXPECT_EQ(c.row[48], QString());
        EXPECT_TRUE(c.confirmed);
        EXPECT_EQ(c.formulaLabel, QString());
        EXPECT_EQ(c.keyInputs(), key(1, QStringLiteral("k"), 2, 3));
    }
}

TEST_F(PointStoreTest, DeletingRemovesOnlyThatPointAndTakesQuotesAsText) {
    store({cardOf(key(1, QStringLiteral("O'Hara"), 0, 1), 1), cardOf(key(1, QStringLiteral("O'Hara"), 0, 2), 2)});
    EXPECT_TRUE(KJN_DeletePoint(kKouji, key(1, QStringLiteral("O'Hara"), 0, 1)));
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT 番号２ FROM 主テーブル")), QVariantList{2.0});
    EXPECT_EQ(column(koujiPath(), QStringLiteral("SELECT Count(*) FROM サブテーブル１"))[0].toInt(), 48);
    EXPECT_FALSE(KJN_DeletePoint(kKijun, key(1, QStringLiteral("O'Hara"), 0, 2))) << "no file";
}

TEST(PointItemsTest, ItemNamesAndNumericCells) {
    EXPECT_EQ(PointItemName(1), QStringLiteral("　【　地　域　要　因　】"));
    EXPECT_EQ(PointItemName(33), QStringLiteral("最寄り駅名"));
    gtSettings().SummaryStyleNo = 1;
    EXPECT_EQ(PointItemName(21), QStringLiteral("営業の種別(商)"));
    gtSettings().SummaryStyleNo = 6;
    EXPECT_EQ(PointItemName(21), QStringLiteral("地域の種別(商)"));
    ResetSettings();
    EXPECT_EQ(PointItemName(48), QString());
    EXPECT_EQ(PointItemCellText(3, 12.5), QStringLiteral("12.5"));
    EXPECT_EQ(PointItemCellText(9, 0), QString());
    PointCard c;
    SetPointItemRow(c, 27, QStringLiteral("1,200.00"));
    SetPointItemRow(c, 26, QStringLiteral("1,200.00"));
    EXPECT_EQ(c.row[27], QStringLiteral("1200"));
    EXPECT_EQ(c.row[26], QStringLiteral("1,200.00"));
}

} // namespace point_store_test
} // namespace doza::test
