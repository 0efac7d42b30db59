// The rate wizard without its screen: the area-master list and its memory, the check-list lines and the runs
// over the ticked cases through the transaction card.
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/rates/wizard/WizHendoFixture.h"
#include "common/CaseDbLocation.h"
#include "common/TimeCorrection.h"
#include "platform/db/DbError.h"

#include <stdexcept>

using namespace doza;
using namespace doza::test;

namespace wiz_hendo_run_test {

using namespace doza::wizhendo;

// Runs the wizard's steps without its screen. The calculation is replaced by a fixed answer, so a
// test sees what the run asks for, which lines it reports and what it stores.
class WizHendoRunTest : public WizHendoFixture {
protected:
    // The rows of the area list as "pref|city|code|type".
    QStringList areaRows() {
        QStringList out;
        for (int r = 1; r <= areas.MaxRows(); ++r)
            out << QStringList{areas.GetText(kColPref, r), areas.GetText(kColCity, r), areas.GetText(kColLandCode, r),
                               areas.GetText(kColLandType, r)}
                       .join(QLatin1Char('|'));
        return out;
    }
    // Goes by land type alone, whatever the municipality, so one call can set several rows. A type
    // that is not in the list changes nothing.
    void choose(const QString &landType, const QString &key) {
        for (int r = 1; r <= areas.MaxRows(); ++r)
            if (areas.GetText(kColLandType, r) == landType)
                areas.SetText(kColArea, r, key);
    }
    // A run with a calculation that answers every case alike and records what it was asked.
    BatchTally runCases(bool update, const CaseRates &answer, RunSettings settings = {}) {
        // These two settings are overwritten here; what a test passes in settings counts only for
        // the remaining ones.
        settings.update = update;
        settings.point = {U("令和"), 2018, 7, 1};
        CaseRateRun run(dataList(), areas, settings,
                        [&, answer](const QString &jis, const QString &name) {
                            asked << jis + U("/") + name;
                            // The run puts the case's period into this global before it calls the
                            // calculation, so the period has to be noted here, during the call;
                            // the next case replaces it.
                            const TimeCorrectionPeriod &p = timeCorrectionPeriod();
                            periods << QStringLiteral("%1-%2-%3/%4-%5-%6")
                                           .arg(p.gdJitenFromYear)
                                           .arg(p.gdJitenFromMonth)
                                           .arg(p.gdJitenFromDay)
                                           .arg(p.gdJitenToYear)
                                           .arg(p.gdJitenToMonth)
                                           .arg(p.gdJitenToDay);
                            return answer;
                        },
                        [this](const QString &line) { lines << line; });
        // The stop question gets the number of cases done. A negative stopAfter never stops; with
        // 1 the run ends once one case is done.
        const BatchTally t = run.Run(U("取引宅地"), {}, [this](int done, int) { return stopAfter >= 0 && done >= stopAfter; });
        savedAny = run.savedAny();
        return t;
    }
    // The last field is the name the run remembers for the case. It differs from the area names
    // chosen in the tests, so the two cannot be mixed up unnoticed.
    static CaseRates rates(double h, double z) { return CaseRates{true, h, z, QString(), U("住宅地（戸建）")}; }

    GridModel areas;
    // These lists grow over all runs of a test. A second run in the same test needs its lines
    // checked or cleared in between.
    QStringList lines, asked, periods;
    int stopAfter = -1;
    bool savedAny = false;
};

TEST_F(WizHendoRunTest, AreaListHasOneRowPerMunicipalityAndLandTypeSorted) {
    // Nine cases, five rows: D repeats C, F has no land type, G's prefecture is unknown to the
    // master and H is not ticked. The land type missing from the code table still gets its row,
    // with an empty code.
    listCases({{"A", 1, "福岡県", 102, "住宅地（戸建）"},
               {"B", 1, "福岡県", 101, "その他"},
               {"C", 1, "福岡県", 101, "住宅地（戸建）"},
               {"D", 1, "福岡県", 101, "住宅地（戸建）"}, // the same three values: no second row
               {"E", 1, "東京都", 101, "商業地"},
               {"F", 1, "福岡県", 101, ""},             // no land type
               {"G", 1, "沖縄県", 101, "商業地"},       // a prefecture the master lacks
               {"H", 1, "福岡県", 101, "商業地", false}, // not ticked
               {"I", 1, "福岡県", 101, "雑種地"}});      // not in the code table
    BuildAreaList(areas, dataList());
    // Rows sort by prefecture, city and land code. An empty code comes first, and その他 is listed as
    // 99 although the code table holds 5 for it, so it stands before 110.
    EXPECT_EQ(areaRows(), (QStringList{U("13|101|120|商業地"), U("40|101||雑種地"), U("40|101|99|その他"),
                                      U("40|101|110|住宅地（戸建）"), U("40|102|110|住宅地（戸建）")}));
    EXPECT_FALSE(AnyAreaChosen(areas));

    // A code master that opens but cannot be read is told once for the list; its codes stay empty.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, path("CODE/CODE_106.MDB")));
        db.Execute(U("DROP TABLE コード表"));
        DB_Close(db);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, path("CODE/CODE_106.MDB"));
        BuildAreaList(areas, dataList());
        EXPECT_TRUE(boxes.allAnswered());
        // Five rows need a code, yet the box comes up once.
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(areas.GetText(kColLandCode, 1), QString());
    }

    // Without the code master the codes stay empty and the rows sort by the codes alone.
    QFile::remove(path("CODE/CODE_106.MDB"));
    BuildAreaList(areas, dataList());
    EXPECT_EQ(areas.GetText(kColLandCode, 1), QString());
    EXPECT_EQ(areas.GetText(kColPref, 1), U("13"));

    // Another kind names none of the columns.
    dataList().pu_ReDisp_Ini(fileOf(U("直接法")), U("直接法"));
    // The grid still holds the rows of the last list. Building for a kind without these columns
    // must empty it, not leave the old rows standing.
    BuildAreaList(areas, dataList());
    EXPECT_EQ(areas.MaxRows(), 0);
}

TEST_F(WizHendoRunTest, CombosListTheMastersAndChoicesAreRememberedPerWorkFile) {
    // The file name carries the key: prefecture and city code, 40101, followed by the area name.
    writeMaster(U("40101住宅地"), {{{2024, 7, 2025, 1, 0.5}}});
    writeMaster(U("40101駅前"), {{{2024, 7, 2025, 1, 0.2}}});
    listCases({{"A", 1, "福岡県", 101, "住宅地（戸建）"}, {"B", 1, "福岡県", 102, "商業地"}});
    BuildAreaList(areas, dataList());
    // Row 2 belongs to city 102, yet its combo offers the masters of 40101 too: the choice is not
    // limited to the row's own municipality. The items are sorted first, as their order in the
    // folder is not part of the rule.
    QStringList items = areas.ComboItems(kColArea, 2);
    items.sort();
    EXPECT_EQ(items, (QStringList{U("40101住宅地"), U("40101駅前")}));

    choose(U("住宅地（戸建）"), U("40101駅前"));
    EXPECT_TRUE(AnyAreaChosen(areas));
    // The code in front of the chosen key is cut off, so 40101駅前 gives 駅前. A row without a choice
    // gives an empty name, which the run takes as no master.
    EXPECT_EQ(ChosenAreaName(areas, 40, 101, U("住宅地（戸建）")), U("駅前"));
    EXPECT_EQ(ChosenAreaName(areas, 40, 102, U("商業地")), QString());
    WriteAreaChoices(areas);
    EXPECT_EQ(AreaMemoryFile(), memoryFile());
    // The memory file keys a choice by prefecture, city and land type together, so it finds its
    // row again even when the list is built anew in another order.
    EXPECT_EQ(ReadIni(U("月率変動率マスタ地域名"), U("40101住宅地（戸建）"), memoryFile()), U("40101駅前"));

    // A fresh grid holds no choice of its own, so what shows up must come from the file. The list
    // has to be built first, because the choices are filled into its rows.
    GridModel again;
    BuildAreaList(again, dataList());
    ReadAreaChoices(again);
    EXPECT_EQ(again.GetText(kColArea, 1), U("40101駅前"));
    EXPECT_EQ(again.GetText(kColArea, 2), QString());

    // Work file 2 keeps its own choices.
    workFile().glFileNo = 2;
    QDir().mkpath(path("DATA/0002"));
    GridModel other;
    BuildAreaList(other, dataList());
    ReadAreaChoices(other);
    EXPECT_EQ(other.GetText(kColArea, 1), QString());

    // The master button: the chosen key split; without a choice the settings' prefecture and "000".
    QString code, name;
    MasterButtonArea(again, 1, code, name);
    EXPECT_EQ(code + U("/") + name, U("40101/駅前"));
    MasterButtonArea(again, 2, code, name);
    EXPECT_EQ(code + U("/") + name, U("00000/"));
}

TEST(WizHendoLines, TextsOfTheCheckList) {
    // A rate of 97.456 shows that the time rate is rounded to one decimal, 97.5, while the monthly
    // rate keeps two.
    const CaseRates r{true, -0.25, 97.456, QString(), QString()};
    const PricePoint p{U("令和"), 2018, 7, 1};
    const QString jis = U("40101"), type = U("住宅地（戸建）");
    EXPECT_EQ(LineNoArea(U("A01"), 12), U("×A01ー12　月率変動率マスタが指定されていません！"));
    EXPECT_EQ(LinePricePoint(U("A01"), 12, p, true), U("○A01ー12 【価格年】令和7年に更新しました！"));
    EXPECT_EQ(LinePricePoint(U("A01"), 12, p, false), U("○A01ー12 【価格年】令和7年に更新します！"));
    EXPECT_EQ(LineRateFailed(U("A01"), 12, jis, type, U("該当する期間がありません！")),
              U("×A01ー12 【40101住宅地（戸建）】  該当する期間がありません！"));
    // The mode in front of the last argument decides on the time rate: with 1 it is left out,
    // since the card works it out itself, with 0 it is named. The last argument picks between
    // "updated" and "will update".
    EXPECT_EQ(LineRates(U("A01"), 12, jis, type, r, 1, true), U("○A01ー12 【40101住宅地（戸建）】 月率:-0.25に更新しました！"));
    EXPECT_EQ(LineRates(U("A01"), 12, jis, type, r, 0, false),
              U("○A01ー12 【40101住宅地（戸建）】 月率:-0.25 時点:97.5に更新します！"));
}

TEST_F(WizHendoRunTest, UpdateAlignsThePricePointWritesTheRateAndSaves) {
    // Priced in year 6, while the work file says 7: this case needs its price year changed and
    // gets a line for it. B01 is stored with year 7 and gets none.
    storeCase("A01", 12, "住宅地（戸建）", 6);
    storeCase("B01", 1, "宅地見込地（森林）");
    listCases({{"A01", 12, "福岡県", 101, "住宅地（戸建）"}, {"B01", 1, "福岡県", 101, "宅地見込地（森林）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    choose(U("宅地見込地（森林）"), U("40101住宅地"));
    // An old name for A01 must be replaced by the run, and the name of a case outside the run must
    // still be there afterwards.
    HendoName_Write(U("取引宅地"), U("A01"), 12, U("旧地域"));
    HendoName_Write(U("取引宅地"), U("X"), 1, U("他の事例"));
    // The answer of 97.5 differs on purpose from what the card works out: 100 - 0.25 × 9 = 97.75,
    // rounded to 97.8. The check below can so tell which of the two was stored.
    const BatchTally t = runCases(true, rates(-0.25, 97.5));
    EXPECT_EQ(t.changed, 2);
    EXPECT_TRUE(savedAny);
    EXPECT_EQ(lines, (QStringList{U("○A01ー12 【価格年】令和7年に更新しました！"),
                                  U("○A01ー12 【40101住宅地（戸建）】 月率:-0.25に更新しました！"),
                                  U("○B01ー1 【40101宅地見込地（森林）】 月率:-0.25に更新しました！")}));
    // The case's own JIS code and the chosen name; the period from the contract date to the work file's price.
    EXPECT_EQ(asked, (QStringList{U("40101/住宅地"), U("40101/住宅地")}));
    EXPECT_EQ(periods.front(), U("2024-3-20/2025-1-1"));

    // The arguments after the key are page and number. For this land type the monthly rate goes to
    // page 4, number 3, and page 5 keeps its 0.4.
    EXPECT_EQ(value("A01", 12, 1, 1), 7);
    EXPECT_EQ(value("A01", 12, 4, 3), -0.25);
    EXPECT_EQ(value("A01", 12, 5, 3), 0.4);
    // 自動計算: the card's own candidate over the 9 months from 2024-04 to 2025-01, not the master's product.
    EXPECT_DOUBLE_EQ(value("A01", 12, 4, 4), 97.8);
    // For 宅地見込地（森林） it is the other way round: page 5 takes the rate and page 4 keeps the 0.3 it
    // was stored with.
    EXPECT_EQ(value("B01", 1, 4, 3), 0.3);
    EXPECT_EQ(value("B01", 1, 5, 3), -0.25);
    // The name kept for a case is the one the calculation returned, not the chosen area. B01
    // therefore gets the same name as A01 in spite of its own land type.
    EXPECT_EQ(HendoName_Read(U("取引宅地"), U("A01"), 12), U("住宅地（戸建）"));
    EXPECT_EQ(HendoName_Read(U("取引宅地"), U("B01"), 1), U("住宅地（戸建）"));
    EXPECT_EQ(HendoName_Read(U("取引宅地"), U("X"), 1), U("他の事例"));
}

TEST_F(WizHendoRunTest, ManualModeWritesTheMastersTimeRateOnBothSheets) {
    // Manual mode is set twice: in the global settings and, below, in the settings of the run. The
    // card then leaves the master's time rate as it was written.
    gtSettings().SalesTimeRateAuto = 0;
    storeCase("A01", 12, "住宅地（戸建）");
    listCases({{"A01", 12, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    RunSettings s;
    s.timeRateAuto = 0;
    runCases(true, rates(0.5, 104.3), s);
    // Checked before the second run, which adds its own line to the same list. In manual mode the
    // line names the time rate as well.
    EXPECT_EQ(lines, (QStringList{U("○A01ー12 【40101住宅地（戸建）】 月率:0.50 時点:104.3に更新しました！")}));
    // The time rate goes to pages 4 and 5 alike, whereas the monthly rate in the test above went
    // to just one of them.
    EXPECT_DOUBLE_EQ(value("A01", 12, 4, 4), 104.3);
    EXPECT_DOUBLE_EQ(value("A01", 12, 5, 4), 104.3);
    // A master rate of 0 is no rate: both sheets take 100.
    runCases(true, rates(0.5, 0), s);
    EXPECT_DOUBLE_EQ(value("A01", 12, 4, 4), 100);
    EXPECT_DOUBLE_EQ(value("A01", 12, 5, 4), 100);
}

TEST_F(WizHendoRunTest, PriceLevelRatesWhenAsked) {
    // Stored without storeCase, as the price level needs a date of its own. The 111 already in
    // number 20 shows that the run replaces an old rate.
    store(U("取引宅地"), CaseKey{U("A01"), 1}, [](CardBuffer &c) {
        c.setText(U("ImT_T01_1"), 1, U("令和"));
        c.setCode(1, 1, 2018);
        c.setNumber(U("ImN_T01_1"), 1, 7);
        c.setCode(5, 4, 2018); // the residential sheet's price level dated 令和6年7月1日
        c.setNumber(U("ImN_T01_4"), 14, 6);
        c.setNumber(U("ImN_T01_4"), 15, 7);
        c.setNumber(U("ImN_T01_4"), 16, 1);
        c.setNumber(U("ImN_T01_4"), 20, 111);
    });
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    RunSettings s;
    // Off by default in the other tests; with it the run also fills the price-level numbers 19 and
    // 20.
    s.convertPriceLevel = true;
    s.timeRateAuto = 0; // the price-level rates stay as written
    runCases(true, rates(0.5, 103), s);
    // Number 19 takes the monthly rate, and number 20 follows from it: 100 + 0.5 × 6 = 103.0.
    EXPECT_EQ(value("A01", 1, 4, 19), 0.5);
    EXPECT_DOUBLE_EQ(value("A01", 1, 4, 20), 103.0); // 6 months from 2024-07 to 2025-01
    EXPECT_EQ(value("A01", 1, 5, 20), 100);          // no price-level date on the other sheet
}

TEST_F(WizHendoRunTest, PreCheckListsWhatWouldChangeAndChangesNothing) {
    storeCase("A01", 12, "住宅地（戸建）", 6);
    storeCase("C01", 3, "商業地");
    storeCase("D01", 4, "住宅地（戸建）");
    // Four kinds of case in one run: one with a price year to change, one whose land type has no
    // area chosen, one without a land type that is not stored either, and one that needs its rate
    // alone.
    listCases({{"A01", 12, "福岡県", 101, "住宅地（戸建）"},
               {"C01", 3, "福岡県", 101, "商業地"},
               {"Z99", 1, "福岡県", 101, ""},
               {"D01", 4, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    // A copy of the value rows from before, compared as a whole afterwards, catches a change to
    // any value of any case in the file.
    const QStringList before = valueRows();
    const BatchTally t = runCases(false, rates(-0.25, 97.5));
    EXPECT_EQ(valueRows(), before);
    EXPECT_FALSE(savedAny);
    // Cases that would change get a line marked ○ but are not counted as changed, because nothing
    // was written. Z99, without a land type, gets no line.
    EXPECT_EQ(t.changed, 0);
    EXPECT_EQ(lines, (QStringList{U("○A01ー12 【価格年】令和7年に更新します！"),
                                  U("○A01ー12 【40101住宅地（戸建）】 月率:-0.25に更新します！"),
                                  U("×C01ー3　月率変動率マスタが指定されていません！"),
                                  U("○D01ー4 【40101住宅地（戸建）】 月率:-0.25に更新します！")}));
    // The card's next move does not store the case the pre-check left in it.
    EXPECT_EQ(transactionCardSession().cardState, 1);
}

TEST_F(WizHendoRunTest, FailedCalculationWritesNothingAndTheRunGoesOn) {
    storeCase("A01", 1, "住宅地（戸建）", 6);
    // The second case is in the list but was never stored, as happens when a case is deleted after
    // the list was filled.
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}, {"GONE", 2, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    const QStringList before = valueRows();
    // The first field, false, marks the calculation as failed; the text beside it goes into the
    // check list as the reason.
    const BatchTally t = runCases(true, CaseRates{false, 0, 100, U("該当する期間がありません！"), QString()});
    EXPECT_EQ(lines, (QStringList{U("○A01ー1 【価格年】令和7年に更新しました！"),
                                  U("×A01ー1 【40101住宅地（戸建）】  該当する期間がありません！")}));
    EXPECT_EQ(t.skipped, 2); // the failed case and the case that is no longer stored
    // The new price year of A01 is not stored either: a case is saved whole or not at all.
    EXPECT_EQ(valueRows(), before);
    EXPECT_FALSE(savedAny);
}

// A case whose step breaks off is counted as failed and named by its key; the cases after it still run.
TEST_F(WizHendoRunTest, BrokenStepIsNamedInTheCheckList) {
    storeCase("A01", 1, "住宅地（戸建）");
    storeCase("A02", 2, "住宅地（戸建）");
    storeCase("A03", 3, "住宅地（戸建）");
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"},
               {"A02", 2, "福岡県", 101, "住宅地（戸建）"},
               {"A03", 3, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    // The run is built here and not through runCases, because the answer has to differ from call
    // to call: the first two cases break off, the third gets its rate.
    int calls = 0;
    CaseRateRun run(dataList(), areas, RunSettings{true, false, {U("令和"), 2018, 7, 1}, 1},
                    [&](const QString &, const QString &) {
                        ++calls;
                        // The text of a database error is added to the line in brackets; any other
                        // exception, like the one for the second case, gives the plain line
                        // without its text.
                        if (calls == 1)
                            throw DbError(3049, U("壊れています"));
                        if (calls == 2)
                            throw std::runtime_error("x");
                        return rates(0.7, 100);
                    },
                    [this](const QString &l) { lines << l; });
    const BatchTally t = run.Run(U("取引宅地"), {}, {});
    EXPECT_EQ(t.failed, 2);
    EXPECT_EQ(t.changed, 1);
    EXPECT_EQ(lines, (QStringList{U("×A01ー1　処理できませんでした！（壊れています）"), U("×A02ー2　処理できませんでした！"),
                                  U("○A03ー3 【40101住宅地（戸建）】 月率:0.70に更新しました！")}));
    // The broken case keeps its stored rate of 0.3, and the case after the two failures gets the
    // new one.
    EXPECT_EQ(value("A01", 1, 4, 3), 0.3);
    EXPECT_EQ(value("A03", 3, 4, 3), 0.7);
}

TEST_F(WizHendoRunTest, StopKeepsTheCasesDoneAndAMissingFileRunsNothing) {
    storeCase("A01", 1, "住宅地（戸建）");
    storeCase("A02", 2, "住宅地（戸建）");
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}, {"A02", 2, "福岡県", 101, "住宅地（戸建）"}});
    BuildAreaList(areas, dataList());
    choose(U("住宅地（戸建）"), U("40101住宅地"));
    // The question comes back true once one case is done, so A01 is finished and saved and A02 is
    // not begun.
    stopAfter = 1;
    const BatchTally t = runCases(true, rates(0.7, 100));
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(t.changed, 1);
    EXPECT_EQ(value("A01", 1, 4, 3), 0.7);
    EXPECT_EQ(value("A02", 2, 4, 3), 0.3);
    // A stopped run closes the case database too. A connection left open could get in the way of
    // the file's removal just below.
    EXPECT_FALSE(dbArrays().gaWizHendoCaseDb[1].IsOpen());

    QFile::remove(fileOf(U("取引宅地")));
    stopAfter = -1;
    lines.clear();
    CaseRateRun run(dataList(), areas, {}, [](const QString &, const QString &) { return CaseRates{}; },
                    [this](const QString &l) { lines << l; });
    // Both flags start at the opposite of what is expected or at a value the run must leave alone:
    // opened has to be set to false, and started must stay false because the start callback is not
    // called.
    bool opened = true, started = false;
    run.Run(U("取引宅地"), [&] { started = true; }, {}, &opened);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(started);
    // A missing case file is told through opened alone; the ticked cases get no lines of their
    // own.
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace wiz_hendo_run_test
