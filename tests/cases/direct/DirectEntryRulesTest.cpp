#include <QDir>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "cases/direct/DirectEntryRules.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "support/EnterSteps.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

const QString kT1 = U("ImT_S01_1");
const QString kN1 = U("ImN_S01_1");

class DirectEntryRulesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetCardSessions();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    static bool shown(const CardBuffer &card, const char *array, int index) { return card.visible({U(array), index}); }
};

TEST_F(DirectEntryRulesTest, EnterOrderFollowsTheCardsTable) {
    test::EnterStep cases[] = {
        {"ImT_S01_1", 0, "ImN_S01_1", 0},   {"ImT_S01_1", 2, "ImN_S01_1", 4},   {"ImT_S01_1", 3, "ImT_S01_1", 4},
        {"ImT_S01_1", 16, "MenuButton", 1}, {"ImT_S01_1", 17, "ImT_S01_1", 12}, {"ImN_S01_1", 0, "ImT_S01_1", 1},
        {"ImN_S01_1", 12, "ImT_S01_1", 9},  {"ImN_S01_1", 13, "ImT_S01_1", 9},  {"ImN_S01_1", 24, "ImN_S01_1", 17},
        {"ImN_S01_1", 17, "ImN_S01_1", 18}, {"ImN_S01_1", 25, "", -1}, // above 24: nothing
        {"ImN_S01_2", 39, "ImN_S01_2", 44}, {"ImN_S01_2", 43, "MenuButton", 2}, {"ImN_S01_2", 51, "ImN_S01_2", 43},
        {"ImT_S01_3", 0, "", -1},           {"ImT_S01_3", 1, "ImN_S01_3", 16},  {"ImN_S01_3", 31, "ImN_S01_3", 25},
        {"ImN_S01_4", 22, "ImN_S01_4", 14}, {"ImN_S01_5", 24, "MenuButton", 5}, {"ImN_S01_6", 10, "ImT_S01_6", 0},
        {"ImN_S01_6", 14, "", -1},          {"ImT_S01_6", 0, "", -1},
    };
    for (const test::EnterStep &c : cases) {
        const CardAddress to = S01EnterTarget({U(c.from), c.index});
        EXPECT_EQ(to.array, U(c.to)) << c.from << "(" << c.index << ")";
        EXPECT_EQ(to.index, c.toIndex) << c.from << "(" << c.index << ")";
    }
    // A grid cell has no Enter move here (the grid walks its own cells).
    EXPECT_TRUE(S01EnterTarget(CardAddress::Cell(U("vaSpread_S01_3"), 2, 1)).array.isEmpty());
}

TEST_F(DirectEntryRulesTest, PriceDateIsJulyForABenchmarkLotAndJanuaryOtherwise) {
    struct Case {
        int lotClass; // option index: 0 標準地, 1 基準地, 2 一般
        const char *era;
        int year;
        bool warns;
    } cases[] = {
        {1, "令和", 1, false}, // July 2019 lies in 令和
        {0, "令和", 1, true},  // January 2019 is still 平成
        {2, "令和", 1, true},  {1, "平成", 31, true}, {0, "平成", 31, false},
        {2, "令和", 7, false}, {0, "", 0, false}, // nothing entered
        {0, "", 5, true},      {0, "令和", 0, true},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        for (int i = 0; i < 3; ++i)
            card.setNumber("SSOption_S01_1", i, i == c.lotClass ? 1 : 0);
        card.setText(kT1, 1, U(c.era));
        card.setNumber(kN1, 1, c.year);
        S01ValueChanged(card, {U("SSOption_S01_1"), c.lotClass});
        EXPECT_EQ(shown(card, "MsgWareki", 0), c.warns) << c.lotClass << c.era << c.year;
        if (c.warns)
            EXPECT_EQ(card.text("MsgWareki", 0), U("注：価格年和暦が正しくありません！"));
    }
}

TEST_F(DirectEntryRulesTest, KeyTextAndOtherContentWarnOnlyWhileTheConditionHolds) {
    CardBuffer card;
    const struct {
        const char *text;
        const char *message;
    } keys[] = {
        {"中央五", ""},
        {"あいうえおかきくけこさ", "文字数がオーバーしています。"},
        {"O'Neil", "半角が混在しています。"},
    };
    for (const auto &k : keys) {
        card.setText(kT1, 0, U(k.text));
        S01ValueChanged(card, {kT1, 0});
        EXPECT_EQ(card.text("MsgPanelKanriNo", 0), U(k.message)) << k.text;
        EXPECT_EQ(shown(card, "MsgPanelKanriNo", 0), *k.message != 0) << k.text;
    }

    card.setText(kT1, 11, U("その他"));
    S01ValueChanged(card, {kT1, 11});
    EXPECT_TRUE(shown(card, "MsgPanel", 1));
    card.setText(kT1, 12, U("駐車場整備地区"));
    S01ValueChanged(card, {kT1, 12});
    EXPECT_FALSE(shown(card, "MsgPanel", 1));
}

TEST_F(DirectEntryRulesTest, ChangesOfTheLotNumberRunTheRegisterLinkAndTheRentHooks) {
    CardBuffer card;
    int links = 0, checks = 0;
    std::vector<int> copies;
    S01EntryHooks hooks;
    hooks.registerLink = [&] { ++links; };
    hooks.rentalCheck = [&] { ++checks; };
    hooks.rentCopy = [&](int i) { copies.push_back(i); };
    for (int i : {2, 3})
        S01ValueChanged(card, {kT1, i}, hooks);
    for (int i : {4, 5, 6})
        S01ValueChanged(card, {kN1, i}, hooks);
    EXPECT_EQ(links, 3); // 宅地番号 and its two numbers
    for (int i : {47, 48, 49})
        S01ValueChanged(card, {U("ImN_S01_2"), i}, hooks);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(copies, (std::vector<int>{48, 49}));
    // While a case is loaded ｒ and ｎ are not copied.
    directCardSession().loading = 1;
    S01ValueChanged(card, {U("ImN_S01_2"), 48}, hooks);
    EXPECT_EQ(copies.size(), 2u);
}

TEST_F(DirectEntryRulesTest, ReopenRequests) {
    CardBuffer card;
    // A coded input loses its text and code and shows its list again.
    card.setText(kT1, 9, U("市街化区域"));
    card.setCode(9, 1, 1);
    S01ReopenResult r = S01ReopenRequest(card, {kT1, 9});
    EXPECT_EQ(r.action, S01Reopen::Refill);
    EXPECT_EQ(card.text(kT1, 9), QString());
    EXPECT_EQ(card.code(9, 1), 0);

    // The price year: today's era year only when it is empty.
    S01ReopenRequest(card, {kN1, 1});
    EXPECT_EQ(card.number(kN1, 1), Val(Format_Wareki(TodayText(), U("ee"))));
    card.setNumber(kN1, 1, 3);
    S01ReopenRequest(card, {kN1, 1});
    EXPECT_EQ(card.number(kN1, 1), 3);

    // The area codes of a rental slot: free while the slot has no case, a beep once it has one.
    card.setNumber("ImN_S01_2", 15, 13);
    EXPECT_EQ(S01ReopenRequest(card, {U("ImN_S01_2"), 15}).action, S01Reopen::Refill);
    EXPECT_EQ(card.number("ImN_S01_2", 15), 0);
    card.setNumber("ImN_S01_2", 14, 4); // slot b's 管理２ alone names a case
    card.setNumber("ImN_S01_2", 15, 13);
    EXPECT_EQ(S01ReopenRequest(card, {U("ImN_S01_2"), 15}).action, S01Reopen::Beep);
    EXPECT_EQ(card.number("ImN_S01_2", 15), 13);

    // A free-text item registers its text in its master.
    card.setText("ImT_S01_3", 0, U("月極駐車場"));
    r = S01ReopenRequest(card, {U("ImT_S01_3"), 0});
    EXPECT_EQ(r.action, S01Reopen::Register);
    ASSERT_TRUE(r.request);
    EXPECT_EQ(r.request->width, 60);
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_010.MDB")));
    Recordset rs =
        db.OpenRecordset(U("SELECT COUNT(*) FROM マスタ WHERE 内容 = ?"), RecordsetType::Snapshot, {U("月極駐車場")});
    EXPECT_EQ(rs.Value(0).toInt(), 1);
    rs.Close();
    DB_Close(db);

    // 宅地番号 registers only for an 一般 card; otherwise its list is set up again.
    card.setNumber("SSOption_S01_1", 0, 1);
    EXPECT_EQ(S01ReopenRequest(card, {kT1, 2}).action, S01Reopen::Reenter);
}

// The building area and its floors rewrite the check messages; the zoning, the road width and the designated
// ratio rewrite the floor-area-ratio hint; other inputs leave both alone.
TEST_F(DirectEntryRulesTest, BuildingAndZoningChangesRewriteTheirMessages) {
    CardBuffer card;
    ClearDirectCard(card);
    const CardAddress checks{U("ImTErrMsg"), 3};
    for (int i : {7, 10, 11}) {
        card.set(checks, QString());
        S01ValueChanged(card, {kN1, i});
        EXPECT_TRUE(card.text("ImTErrMsg", 3).startsWith(U("注意![想定建物の状況]－②建築面積が未入力です！"))) << i;
        EXPECT_TRUE(shown(card, "ImTErrMsg", 3)) << i;
    }
    card.setNumber(kN1, 7, 100);
    card.setNumber(U("ImN_S01_2"), 44, 3);
    S01ValueChanged(card, {kN1, 7});
    EXPECT_TRUE(card.text("ImTErrMsg", 3).startsWith(U("(確認) 基準階 3階が内訳に存在しません！")))
        << card.text("ImTErrMsg", 3).toStdString();
    card.set(checks, U("前"));
    S01ValueChanged(card, {kN1, 8});
    EXPECT_EQ(card.text("ImTErrMsg", 3), U("前"));

    card.setText(kT1, 10, U("２中専"));
    card.setNumber(kN1, 20, 4);
    card.setNumber(kN1, 15, 200);
    const CardAddress hint{U("Label_KYouseki_S01_1"), 0};
    for (const CardAddress &a : {CardAddress{kT1, 10}, CardAddress{kN1, 15}, CardAddress{kN1, 20}}) {
        card.set(hint, QString());
        S01ValueChanged(card, a);
        EXPECT_TRUE(card.text("Label_KYouseki_S01_1", 0).startsWith(U("※基準容積率の(候補= 160％)")))
            << a.array.toStdString() << a.index << card.text("Label_KYouseki_S01_1", 0).toStdString();
    }
    card.set(hint, QString());
    S01ValueChanged(card, {kN1, 16});
    EXPECT_EQ(card.text("Label_KYouseki_S01_1", 0), QString());
}

// The free-text items register their text in their own master, of their own width; the codes and the grid's
// system category are emptied.
TEST_F(DirectEntryRulesTest, ReopenRequestsOfEachListItem) {
    const struct {
        const char *array;
        int index;
        const char *master;
        int width;
    } lists[] = {
        {"ImT_S01_1", 5, "MST_008.MDB", 24}, {"ImT_S01_1", 6, "MST_008.MDB", 24}, {"ImT_S01_2", 3, "MST_009.MDB", 20},
        {"ImT_S01_3", 1, "MST_088.MDB", 64}, {"ImT_S01_3", 2, "MST_089.MDB", 46}, {"ImT_S01_5", 0, "MST_011.MDB", 40},
        {"ImT_S01_5", 1, "MST_012.MDB", 40}, {"ImT_S01_5", 2, "MST_013.MDB", 40},
    };
    for (const auto &l : lists) {
        CardBuffer card;
        card.setText(U(l.array), l.index, U("文"));
        const S01ReopenResult r = S01ReopenRequest(card, {U(l.array), l.index});
        EXPECT_EQ(r.action, S01Reopen::Register) << l.array << l.index;
        ASSERT_TRUE(r.request) << l.array << l.index;
        EXPECT_TRUE(r.request->master.endsWith(U(l.master))) << r.request->master.toStdString();
        EXPECT_EQ(r.request->width, l.width) << l.array << l.index;
    }
    CardBuffer card;
    // 宅地番号 of an 一般 card, the use of a grid row.
    card.setNumber("SSOption_S01_1", 2, 1);
    card.setText(kT1, 2, U("中央"));
    S01ReopenResult r = S01ReopenRequest(card, {kT1, 2});
    ASSERT_TRUE(r.request);
    EXPECT_TRUE(r.request->master.endsWith(U("MST_009.MDB")));
    EXPECT_EQ(r.request->width, 20);
    card.setCell(U("vaSpread_S01_3"), 5, 2, U("店舗"));
    r = S01ReopenRequest(card, CardAddress::Cell(U("vaSpread_S01_3"), 5, 2));
    ASSERT_TRUE(r.request);
    EXPECT_TRUE(r.request->master.endsWith(U("MST_087.MDB")));
    EXPECT_EQ(r.request->width, 24);
    // The codes of section 0 and the grid's system category are emptied.
    for (int i : {2, 3, 4}) {
        card.setNumber(kN1, i, 13);
        EXPECT_EQ(S01ReopenRequest(card, {kN1, i}).action, S01Reopen::Refill) << i;
        EXPECT_EQ(card.number(kN1, i), 0) << i;
    }
    card.setCell(U("vaSpread_S01_3"), 2, 3, U("地下"));
    S01ReopenRequest(card, CardAddress::Cell(U("vaSpread_S01_3"), 2, 3));
    EXPECT_EQ(card.cell(U("vaSpread_S01_3"), 2, 3), QString());
}

TEST_F(DirectEntryRulesTest, ReopenOfTheLotInputs) {
    CardBuffer card;
    // The code inputs of the lot: emptied and their list refilled.
    for (int i : {2, 3, 4}) {
        card.setNumber(kN1, i, 27);
        EXPECT_EQ(S01ReopenRequest(card, {kN1, i}).action, S01Reopen::Refill) << i;
        EXPECT_EQ(card.number(kN1, i), 0) << i;
    }
    EXPECT_EQ(S01ReopenRequest(card, {kN1, 5}).action, S01Reopen::None);
    // 宅地番号 of an 一般 card goes into the lot-name master; blank text adds nothing.
    card.setNumber("SSOption_S01_1", 2, 1);
    card.setText(kT1, 2, U("中央通り"));
    const S01ReopenResult r = S01ReopenRequest(card, {kT1, 2});
    EXPECT_EQ(r.action, S01Reopen::Register);
    ASSERT_TRUE(r.request);
    EXPECT_EQ(r.request->master, path(U("MASTER/MST_009.MDB")));
    EXPECT_EQ(r.request->width, 20);
    card.setText(kT1, 2, U("  "));
    S01ReopenRequest(card, {kT1, 2});
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_009.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 内容 FROM マスタ"), RecordsetType::Snapshot);
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows << rs.Value(0).toString();
    rs.Close();
    DB_Close(db);
    EXPECT_EQ(rows, QStringList{U("中央通り")});
    // Inputs without a master of their own set their list up again.
    EXPECT_EQ(S01ReopenRequest(card, {U("ImT_S01_5"), 3}).action, S01Reopen::Reenter);
    EXPECT_EQ(S01ReopenRequest(card, {kT1, 12}).action, S01Reopen::Reenter);
}

} // namespace
