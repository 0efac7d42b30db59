// The list print frame: slots and pages over the ticked rows, page numbers, the duplex shift of even pages, the
// ticks a printer run clears, and the options kept in "Vovov.ini".
#include "common/IniFiles.h"
#include "reports/cards/lists/ListPrintFixture.h"

namespace doza::test {
namespace {

// A run that notes where each loaded case went.
class NotingRun : public CaseListRun {
public:
    NotingRun() : CaseListRun(kS02ListFrame) {}
    QString pageForm() const override { return U("MST_S2_1.crf"); }
    // Draws nothing on the page and notes only where the frame sent the card. Number 0 of
    // "ImN_S02_1" holds the case's kanri2, so a row in the log can be traced back to its key.
    void drawRow(ReportPage &, const CardBuffer &card, int slot, int pageNo) override {
        rows.push_back({pageNo, slot, card.number(U("ImN_S02_1"), 0)});
    }
    struct Row {
        int page, slot;
        double kanri2;
        bool operator==(const Row &) const = default;
    };
    std::vector<Row> rows;
};

class CaseListFrameTest : public ListPrintFixture {};

TEST_F(CaseListFrameTest, TickedRowsTakeTheSlotsInGridOrder) {
    GridModel list;
    std::vector<bool> ticked(20, false);
    // The indices count from 0 and the keys from 1, so these ticks stand for the cases 3, 7 and
    // 20.
    ticked[2] = ticked[6] = ticked[19] = true;
    fillList(list, keys(20), ticked);
    for (const CaseKey &k : keys(20))
        addCase(indirectCardSession(), k, card(indirectCardSession(), k));
    NotingRun run;
    run.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    // Slots count the ticked rows and not the grid rows: case 20 takes slot 3 of page 1, since the
    // 17 unticked rows use up no slot.
    EXPECT_EQ(run.rows, (std::vector<NotingRun::Row>{{1, 1, 3}, {1, 2, 7}, {1, 3, 20}}));
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    EXPECT_EQ(run.progress.status, U("印刷終了しました！"));
}

TEST_F(CaseListFrameTest, PagesDuplexShiftAndTicks) {
    GridModel list;
    tickAll(list, keys(17));
    NotingRun run;
    run.mode = kPrintPreview;
    // The second argument 1 asks for the duplex shift, which moves page 2 by -1500. The printer
    // run below passes 0 and expects the same page unmoved.
    run.PRN_MAIN(list, 1);
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 3u); // (17 − 1) / 8 + 1
    ASSERT_EQ(run.rows.size(), 17u);
    // The 17th case has 16 before it, which fill two pages of 8, so it opens page 3 at slot 1.
    EXPECT_EQ(run.rows[16].page, 3);
    EXPECT_EQ(run.rows[16].slot, 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(pages[size_t(p)].layers().front().shiftX, p == 1 ? -1500 : 0) << p;
        EXPECT_EQ(at(pages[size_t(p)], 27500, 2100), QString::number(p + 1)); // the page number
    }
    EXPECT_EQ(CountPrintListTicks(list), 17); // a preview keeps the ticks
    EXPECT_EQ(run.progress.meterValue, 0);    // the indirect-method list sets its meter back

    run.mode = kPrintPrinter;
    run.PRN_MAIN(list, 0);
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].layers().front().shiftX, 0);
    EXPECT_EQ(CountPrintListTicks(list), 0);

    // The log grows over the runs and still holds the 34 rows of the two before. Without clearing
    // it the last check could not tell that this run drew nothing.
    run.rows.clear();
    run.PRN_MAIN(list, 0); // nothing ticked: no job at all
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_TRUE(run.rows.empty());
}

TEST_F(CaseListFrameTest, AMissingDatabaseStillTakesTheSlotsAndClearsTheTicks) {
    QFile::remove(JireiDB_Path(U("S02.MDB"), 3));
    GridModel list;
    tickAll(list, keys(9));
    NotingRun run;
    run.mode = kPrintPrinter;
    run.PRN_MAIN(list, 0);
    // Pages are counted from the ticks and not from the loaded cases: (9 − 1) / 8 + 1 = 2.
    EXPECT_EQ(TakeRecordedPages().size(), 2u); // the pages still come, empty
    EXPECT_TRUE(run.rows.empty());
    EXPECT_TRUE(loaded.empty());
    // A printer run clears the ticks even when not one row could be drawn.
    EXPECT_EQ(CountPrintListTicks(list), 0);
    EXPECT_EQ(run.progress.meterMax, 9);
}

TEST_F(CaseListFrameTest, ACaseThatFailsToLoadLeavesItsSlotEmpty) {
    GridModel list;
    tickAll(list, keys(3));
    // The loader below hands out a reference to this one buffer on each call, so it must live
    // until the previous loader is back.
    CardBuffer held = card(indirectCardSession(), {U("A"), 1});
    CardPrintLoader previous = SetCardPrintLoader([&](CaseCardSession &, const CaseKey &key) -> CardBuffer & {
        // For case 2 the buffer comes back with the numbers of case 1 still in it. The recorded
        // step is the only sign of the failure, so a run that overlooked it would draw case 1
        // twice.
        if (key.kanri2 == 2)
            RecordSkippedStep(U("card load A"), U("damaged"));
        else
            held.setNumber(U("ImN_S02_1"), 0, key.kanri2);
        return held;
    });
    NotingRun run;
    run.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    // The loader is put back before the first ASSERT, which may leave the test early and would
    // otherwise leave a loader that points to dead locals.
    SetCardPrintLoader(previous);
    EXPECT_EQ(run.rows, (std::vector<NotingRun::Row>{{1, 1, 1}, {1, 3, 3}}));
    ASSERT_EQ(skippedSteps().size(), 1u);
    // One step remains for the case, under the list's own scope and not under the loader's "card
    // load A".
    EXPECT_EQ(skippedSteps().front().scope, U("Qv_SI_S02_P02"));
    TakeRecordedPages();
}

TEST_F(CaseListFrameTest, OptionsAreReadOnceSavedAndThePaperAlways) {
    const QString section = U("Qv_SI_T01_P02");
    WriteIni(section, U("SSCheck2"), QString(), U("-1"));
    WriteIni(section, U("SSOptPaperSize"), QString(), U("1"));
    ListPrintOptions o;
    LoadListPrintOptions(kT01ListFrame, o);
    EXPECT_TRUE(o.cityName); // no "SSCheck1": the initial state
    // "SSCheck2" says "-1", yet duplex stays off: without "SSCheck1" the boxes count as never
    // saved. The paper size is read all the same, and "1" gives B4.
    EXPECT_FALSE(o.duplex);
    EXPECT_TRUE(o.b4);

    // Each option now differs from what the first load gave, so the second load can only pass by
    // reading what was saved.
    o.cityName = false;
    o.duplex = true;
    o.b4 = false;
    o.style = 1;
    SaveListPrintOptions(kT01ListFrame, o);
    // A box is written as "-1" when ticked and "0" when not, while the paper size uses "1" and
    // "0".
    EXPECT_EQ(ReadIni(section, U("SSCheck1")), U("0"));
    EXPECT_EQ(ReadIni(section, U("SSCheck2")), U("-1"));
    EXPECT_EQ(ReadIni(section, U("SSOptPaperSize")), U("0"));
    ListPrintOptions read;
    LoadListPrintOptions(kT01ListFrame, read);
    EXPECT_FALSE(read.cityName);
    EXPECT_TRUE(read.duplex);
    EXPECT_EQ(read.style, 0); // the style is never kept

    // The direct-method list has only its duplex box, as "SSCheck1".
    ListPrintOptions direct;
    direct.duplex = true;
    SaveListPrintOptions(kS01ListFrame, direct);
    EXPECT_EQ(ReadIni(U("Qv_SI_S01_P02"), U("SSCheck1")), U("-1"));
    EXPECT_EQ(ReadIni(U("Qv_SI_S01_P02"), U("SSCheck2")), QString());
    ListPrintOptions back;
    LoadListPrintOptions(kS01ListFrame, back);
    EXPECT_TRUE(back.duplex);
}

} // namespace
} // namespace doza::test
