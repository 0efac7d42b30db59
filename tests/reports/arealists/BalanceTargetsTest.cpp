#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BalanceFixture.h"

namespace doza {
namespace {

namespace T = balance_target;

class BalanceTargetsTest : public test::BalanceFixture {
protected:
    // Lots A (with records) and B (none), both main lots, loaded and ticked.
    void loadLots(BalanceReview &r) {
        putTree(lot("A"), 1);
        putTree(lot("B"), 2);
        r.LOAD_SI_04();
    }
};

// Lot A adopts case T1 in slot 1 and leaves slot 3 empty; lot B has no sales-comparison record.
TEST_F(BalanceTargetsTest, TransactionTargetsFiveRowsPerLotWithTheirDerivedValues) {
    for (const char *f : {"SI_05.MDB", "SI_00.MDB", "SI_T01.MDB"})
        makeFile(f);
    addCase(BalanceKind::Transaction, "T1", 1, {{4, 7, 120000}});
    storeValue(BalanceKind::Transaction, "T1", 1, 1, 110000);
    storeValue(BalanceKind::Transaction, "T1", 1, 2, 0.9167);
    putLot(file("SI_05.MDB"), lot("A"), {{"管理1", "T1"}, {"番号1", 1}, {"地域格差1", 4.5}, {"補正後価格1", 98000}});
    addAreaTotals("SI_05.MDB", lot("A"), 5, {{3, 2}, {19, -3}, {36, 5}, {55, 0}});
    putLot(file("SI_00.MDB"), lot("A"), {{"個性率", 95}, {"鑑定価格", 100000}});

    BalanceReview r(BalanceKind::Transaction);
    loadLots(r);
    MsgBoxResponder none;
    r.Recalculate();
    EXPECT_TRUE(none.calls().empty());
    ASSERT_EQ(r.targets.MaxRows(), 5);
    // D = 100000 ÷ 0.95; E = 98.94; F = (1.06 − 1) × 100; G = 98.94 × 1.06; H = 120000 × 100/104.9 in three
    // digits; I = D ÷ H.
    EXPECT_EQ(cells(r.targets, 1, 2, 23),
              QStringList({"A", "", "",  "T1", "1",     "120000", "110000", "0.9167", "105263", "2",  "-3",
                           "",  "", "6", "5",  "104.9", "4.5",    "114000", "0.923",  "98000",  "T1", "1"}));
    // Slot 2 has no area totals of its own: G is the bare 100.
    EXPECT_EQ(r.targets.GetText(17, 2), "100");
    // The empty slot: no case, no A, B, C, F, H or I; the approach's zeros.
    EXPECT_EQ(cells(r.targets, 3, 5, 10), QStringList({"", "", "", "", "", "105263"}));
    EXPECT_EQ(cells(r.targets, 3, 15, 21), QStringList({"", "", "100", "0", "", "", "0"}));
    // The lot's last row closes its group.
    EXPECT_TRUE(r.targets.BorderType(1, 5) & kBorderBottom);
    EXPECT_EQ(r.targets.BorderColor(23, 5), 0x808080);
    EXPECT_FALSE(r.targets.BorderType(1, 4) & kBorderBottom);
}

TEST_F(BalanceTargetsTest, SummaryRowDecidesD) {
    for (const char *f : {"SI_OPT_10.MDB", "SI_05.MDB", "SI_00.MDB", "SI_T01.MDB"})
        makeFile(f);
    const struct {
        double rate, price;
        const char *d;
    } cases[] = {{0, 123456.6, "123457"}, {80, 0, "0"}, {120, 60000, "50000"}};
    BalanceReview r(BalanceKind::Transaction);
    addCase(BalanceKind::Transaction, "T1", 1, {{4, 7, 120000}});
    storeValue(BalanceKind::Transaction, "T1", 1, 1, 110000);
    putLot(file("SI_05.MDB"), lot("A"), {{"管理1", "T1"}, {"番号1", 1}});
    loadLots(r);
    for (const auto &c : cases) {
        Database db = Database::OpenDatabase(file("SI_00.MDB"));
        db.Execute("DELETE FROM 主テーブル");
        db.Close();
        putLot(file("SI_00.MDB"), lot("A"), {{"個性率", c.rate}, {"鑑定価格", c.price}});
        r.keisan2();
        r.KEISAN3();
        ASSERT_EQ(r.targets.MaxRows(), 5);
        EXPECT_EQ(r.targets.GetText(T::kD, 1), c.d) << c.rate;
        // Without D there is no F and no I.
        EXPECT_EQ(r.targets.GetText(15, 1).isEmpty(), QString::fromUtf8(c.d) == "0") << c.rate;
        EXPECT_EQ(r.targets.GetText(20, 1).isEmpty(), QString::fromUtf8(c.d) == "0") << c.rate;
    }
    // No summary row: D empty.
    Database db = Database::OpenDatabase(file("SI_00.MDB"));
    db.Execute("DELETE FROM 主テーブル");
    db.Close();
    r.keisan2();
    EXPECT_EQ(r.targets.GetText(T::kD, 1), "");
}

TEST_F(BalanceTargetsTest, MissingPrerequisiteStopsWithItsMessage) {
    const std::vector<QString> all = {"SI_OPT_10.MDB", "SI_05.MDB", "SI_00.MDB", "SI_T01.MDB"};
    const std::vector<std::pair<QString, const char *>> cases = {
        {"SI_OPT_10.MDB", "適正価格を入力してください!"},
        {"SI_05.MDB", "取引事例比較法を入力してください!"},
        {"SI_00.MDB", "個性率・鑑定評価額を入力してください!"},
        {"SI_T01.MDB", "取引事例カード（宅地）を入力してください!"},
    };
    BalanceReview r(BalanceKind::Transaction);
    loadLots(r);
    for (const auto &[missing, message] : cases) {
        for (const QString &f : all)
            makeFile(f);
        putLot(file("SI_05.MDB"), lot("A"));
        QFile::remove(file(missing));
        r.targets.SetMaxRows(3);
        MsgBoxResponder box;
        box.answer(vbOK, QString::fromUtf8(message));
        r.keisan2();
        EXPECT_TRUE(box.allAnswered()) << message;
        EXPECT_EQ(box.calls().size(), 1u);
        EXPECT_EQ(r.targets.MaxRows(), 0);
        QFile::remove(file("SI_05.MDB"));
    }
}

TEST_F(BalanceTargetsTest, NoTickedLotGivesAnEmptyListWithoutMessage) {
    for (const char *f : {"SI_OPT_10.MDB", "SI_05.MDB", "SI_00.MDB", "SI_T01.MDB"})
        makeFile(f);
    putLot(file("SI_05.MDB"), lot("A"));
    BalanceReview r(BalanceKind::Transaction);
    loadLots(r);
    BalanceReview::SetTicks(r.lots, false);
    MsgBoxResponder none;
    r.Recalculate();
    EXPECT_EQ(r.targets.MaxRows(), 0);
}

// Lot A's indirect case S1 with all its values; lot B's case S9 has no card values at all.
TEST_F(BalanceTargetsTest, IndirectTargetRowComputesEveryDerivedColumn) {
    for (const char *f : {"SI_06.MDB", "SI_00.MDB", "SI_S02.MDB"})
        makeFile(f);
    addCase(BalanceKind::Indirect, "S1", 2, {{8, 2, 1000}, {8, 3, 80}, {8, 5, 110}, {7, 8, 5}});
    storeValue(BalanceKind::Indirect, "S1", 2, 1, 25000);
    putLot(file("SI_06.MDB"), lot("A"), {{"間管理", "S1"}, {"間番号", 2}, {"間地域格差", -2.5}});
    putLot(file("SI_06.MDB"), lot("B"), {{"間管理", "S9"}, {"間番号", 1}});
    addAreaTotals("SI_06.MDB", lot("A"), 25, {{3, 1}, {19, 2}, {36, -4}, {73, 3}});
    addAreaTotals("SI_06.MDB", lot("A"), 5, {{55, 7}}); // another column: not read
    putLot(file("SI_00.MDB"), lot("A"), {{"個性率", 0}, {"鑑定価格", 30000}});

    BalanceReview r(BalanceKind::Indirect);
    loadLots(r);
    MsgBoxResponder none;
    r.Recalculate();
    EXPECT_TRUE(none.calls().empty());
    ASSERT_EQ(r.targets.MaxRows(), 2);
    // A 1375; B = 1375 ÷ 5 %; C = B ÷ I; E = D × C × 5 %; F = A ÷ E; G = 100 × 1.01 × 1.02 × 1.03;
    // H = ⌊0.833 ÷ 1.061 × 100 − 100 + 0.5⌋ = −21; target = G × 0.79.
    EXPECT_EQ(cells(r.targets, 1, 2, 24),
              QStringList({"A", "", "",  "S1",    "2",   "1375", "27500", "1.1",  "30000", "1650", "0.833", "1",
                           "2", "", "3", "106.1", "-21", "-4",   "83.8",  "-2.5", "25000", "S1",   "2"}));
    // No yield and no income: B, C, E, F and H empty.
    EXPECT_EQ(cells(r.targets, 2, 7, 12), QStringList({"0", "", "", "", "", ""}));
    EXPECT_EQ(r.targets.GetText(18, 2), "");
    EXPECT_TRUE(r.targets.BorderType(1, 1) & kBorderBottom);
    EXPECT_TRUE(r.targets.BorderType(1, 2) & kBorderBottom);
}

TEST_F(BalanceTargetsTest, IndirectPrerequisitesHaveTheirOwnMessages) {
    BalanceReview r(BalanceKind::Indirect);
    loadLots(r);
    for (const char *f : {"SI_OPT_11.MDB", "SI_06.MDB", "SI_00.MDB"})
        makeFile(f);
    MsgBoxResponder box;
    box.answer(vbOK, "収益事例カード（間接法）を入力してください!");
    r.keisan2();
    QFile::remove(file("SI_06.MDB"));
    box.answer(vbOK, "収益還元法を入力してください!");
    r.keisan2();
    EXPECT_TRUE(box.allAnswered());
}

} // namespace
} // namespace doza
