#include <gtest/gtest.h>

#include <QDir>

#include "cases/calc/TimeAdjustment.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TimeCorrection.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class TimeAdjustmentTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(path("Data/0001"));
    }
    // The work file's title page with its price month.
    void priceMonth(int month) {
        const QString p = path("Data/0001/SI_01.MDB");
        Database db;
        CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格月) VALUES (1, ?)"), {month});
        DB_Close(db);
    }
    // A transaction card priced in 令和9 with a contract date and a price-level date on page `page`.
    static CardBuffer TransactionCard(int page, double rate, int year, int month, int day) {
        CardBuffer card;
        card.setCode(1, 1, 2018);
        card.setNumber("ImN_T01_1", 1, 9);
        card.setText("ImT_T01_1", 41, U("令和"));
        card.setCode(41, 1, 2018);
        card.setNumber("ImN_T01_1", 38, year);
        card.setNumber("ImN_T01_1", 37, month);
        card.setNumber("ImN_T01_1", 39, day);
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        card.setNumber(n, 3, rate);
        card.setNumber(n, 4, 100);
        card.setCode(5, page, 2018);
        card.setNumber(n, 14, 8);
        card.setNumber(n, 15, 7);
        card.setNumber(n, 16, 1);
        card.setNumber(n, 19, 0.1);
        return card;
    }
};

TEST_F(TimeAdjustmentTest, MonthCountingOfTheCandidate) {
    priceMonth(1);
    struct Case {
        int year, month, day; // 令和 contract date
        double rate;
        const char *label;
    };
    // Price point January 2027.
    for (const Case c : {Case{6, 3, 20, 0.3, "(候補= 109.9 )"},  // from April 2024: 33 months
                         Case{7, 2, 15, 1, "(候補= 122.0 )"},    // February 15th counts from March
                         Case{7, 2, 14, 1, "(候補= 123.0 )"},    // February 14th from its own month
                         Case{7, 3, 15, 1, "(候補= 122.0 )"},    // March 15th from its own month
                         Case{7, 3, 16, 1, "(候補= 121.0 )"},    // March 16th from April
                         Case{6, 5, 1, 0, "(候補= 100.0 )"},     // no fluctuation
                         Case{9, 6, 1, 0.25, "(候補= 98.8 )"},   // a start after the end: -5 months
                         Case{7, 1, 1, -0.15, "(候補= 96.4 )"}}) // a falling rate: 24 months
    {
        SCOPED_TRACE(c.label);
        CardBuffer card = TransactionCard(4, c.rate, c.year, c.month, c.day);
        EXPECT_EQ(Keisan_JitenSyuusei(card, U("SI_T01"), 1, 4), 100);
        EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_4", 0), U(c.label));
        EXPECT_EQ(QString::number(card.number("ImN_T01_4", 4), 'f', 1), U(c.label).mid(5, 5).trimmed());
    }
}

TEST_F(TimeAdjustmentTest, BothCandidatesOfAPageAndThePeriodLeftBehind) {
    priceMonth(4);
    CardBuffer card = TransactionCard(5, 0.5, 6, 3, 20);
    Keisan_JitenSyuusei(card, U("SI_T01"), 1, 5);
    // Contract April 2024 → April 2027: 36 months; price level July 2026 → April 2027: 9 months.
    EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_5", 0), U("(候補= 118.0 )"));
    EXPECT_EQ(card.number("ImN_T01_5", 4), 118);
    EXPECT_EQ(card.text("Label_Jiten_Syuusei2_T01_5", 0), U("(候補= 100.9 )"));
    EXPECT_EQ(card.number("ImN_T01_5", 20), 100.9);
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    EXPECT_EQ(p.gdJitenGetsuritu, 0.1);
    EXPECT_EQ(p.gdJitenFromYear, 2026);
    EXPECT_EQ(p.gdJitenToYear, 2027);
    EXPECT_EQ(p.gdJitenToMonth, 4);
    EXPECT_EQ(p.gdJitenToDay, 1);
    EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_4", 0), QString()); // page 4 untouched
}

TEST_F(TimeAdjustmentTest, ManualModeMissingPartsAndOtherPages) {
    // No title page: the price month counts as January.
    CardBuffer card = TransactionCard(4, 0.3, 6, 3, 20);
    Keisan_JitenSyuusei(card, U("SI_T01"), 0, 4);
    EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_4", 0), U("(候補= 109.9 )"));
    EXPECT_EQ(card.number("ImN_T01_4", 4), 100); // 手入力する: only the labels change

    // No contract day and no registration-cause date: no candidate, and 0.0 in automatic mode.
    card.setNumber("ImN_T01_1", 39, 0);
    Keisan_JitenSyuusei(card, U("SI_T01"), 1, 4);
    EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_4", 0), QString());
    EXPECT_EQ(card.number("ImN_T01_4", 4), 0);

    for (int page : {1, 2, 3}) {
        CardBuffer other = TransactionCard(4, 0.3, 6, 3, 20);
        const auto before = other.values();
        EXPECT_EQ(Keisan_JitenSyuusei(other, U("SI_T01"), 1, page), 100);
        EXPECT_EQ(other.values(), before);
    }
    folders().giJireiStoreMode = 0;
    CardBuffer unset = TransactionCard(4, 0.3, 6, 3, 20);
    EXPECT_EQ(Keisan_JitenSyuusei(unset, U("SI_T01"), 1, 4), 0);
    EXPECT_EQ(unset.number("ImN_T01_4", 4), 100);
}

TEST_F(TimeAdjustmentTest, OtherCardKinds) {
    priceMonth(1);
    // The indirect-method card takes both ends of its income period from the card, day included.
    CardBuffer s02;
    s02.setNumber("ImN_S02_8", 4, 0.2);
    s02.setCode(1, 4, 2018);
    s02.setNumber("ImN_S02_4", 13, 5);
    s02.setNumber("ImN_S02_4", 14, 1);
    s02.setNumber("ImN_S02_4", 15, 10);
    s02.setCode(2, 4, 2018);
    s02.setNumber("ImN_S02_4", 16, 6);
    s02.setNumber("ImN_S02_4", 17, 1);
    s02.setNumber("ImN_S02_4", 18, 20);
    Keisan_JitenSyuusei(s02, U("SI_S02"), 1, 0);
    EXPECT_EQ(s02.text("Label_Jiten_Syuusei_S02_8", 0), U("(候補= 102.6 )")); // Jan 2023 → Feb 2024
    EXPECT_EQ(s02.number("ImN_S02_8", 5), 102.6);

    // The development card: three blocks, each from its own date to the price point.
    CardBuffer z01;
    z01.setCode(1, 1, 2018);
    z01.setNumber("ImN_Z01_1", 1, 9);
    const int dates[3][4] = {{19, 27, 28, 29}, {26, 37, 38, 39}, {25, 34, 35, 36}};
    for (int i = 0; i < 3; ++i) {
        z01.setCode(dates[i][0], 1, 2018);
        z01.setNumber("ImN_Z01_1", dates[i][1], 8);
        z01.setNumber("ImN_Z01_1", dates[i][2], 1 + i);
        z01.setNumber("ImN_Z01_1", dates[i][3], 1);
        z01.setNumber("ImN_Z01_5", 2 + 5 * i, 1);
    }
    Keisan_JitenSyuusei(z01, U("SI_Z01"), 0, 0);
    EXPECT_EQ(z01.text("Label_Jiten_Syuusei_Z01_5", 0), U("(候補= 112.0 )"));
    EXPECT_EQ(z01.text("Label_Jiten_Syuusei_Z01_5", 1), U("(候補= 111.0 )"));
    EXPECT_EQ(z01.text("Label_Jiten_Syuusei_Z01_5", 2), U("(候補= 110.0 )"));

    CardBuffer unknown;
    EXPECT_EQ(Keisan_JitenSyuusei(unknown, U("SI_X99"), 1, 4), 100);
    EXPECT_TRUE(unknown.values().empty());
}

} // namespace
