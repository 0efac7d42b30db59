/*
 * Draws the distance lines from the target lot to the other ticked rows and checks the script
 * calls a fake map page receives. The calling screen and its flag decide which layers are
 * connected, and the first ticked target is the start of every line. Rows must be in the list and
 * the caller set before drawing. A failed call or an exception stops the drawing and gives false,
 * and the lines already drawn stay.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MapCommandsTestSupport.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class MapDistanceTest : public test::MapSessionTest {
protected:
    // One row of every layer, all ticked.
    void everyLayer() {
        // The order of these rows is also the order in which the tests expect the lines.
        addRow(kLayerTarget, U("1"));
        addRow(kLayerOfficial, U("K1"));
        addRow(kLayerBenchmark, U("J1"));
        addRow(kLayerTransaction, U("T1"));
        addRow(kLayerRental, U("R1"));
    }
    // The end markers of the lines drawn.
    QStringList ends() const {
        QStringList out;
        for (const QString &c : page.CallsOf(U("DrawLine"))) {
            EXPECT_TRUE(c.startsWith(U("DrawLine('対象地までの距離','対象地','1','"))) << c.toStdString();
            // Splits the call at "','" and takes the fifth part. A call ending in '基準地','J1')
            // leaves J1') there, and chopping two characters gives J1.
            out << c.section(U("','"), 4, 4).chopped(2);
        }
        return out;
    }
};

TEST_F(MapDistanceTest, TheCallerChoosesTheKindsConnected) {
    // For SI_08 the flag matters: 3 connects all but the rental row, 1 connects nothing. A caller
    // without lines still gives true.
    const struct {
        const char *caller;
        int flag;
        QStringList ends;
    } cases[] = {
        {"SI_05", 0, {U("K1"), U("J1"), U("T1"), U("R1")}},
        {"KAN_JireiSelect", 5, {U("K1"), U("J1"), U("T1"), U("R1")}},
        {"SI_08", 3, {U("K1"), U("J1"), U("T1")}},
        {"SI_08", 1, {}},
        {"SI_S01", 0, {U("R1")}},
        {"SI_T01", 0, {}},
        {"SI_S05", 0, {}},
        {"SI_02", 0, {}},
        {"SI_KJN", 0, {}},
        {"SI_MENU1", 0, {}},
    };
    everyLayer();
    for (const auto &c : cases) {
        s.caller = U(c.caller);
        s.flag = c.flag;
        // The fake page collects calls, so the lines of the previous caller must be removed first.
        page.calls.clear();
        EXPECT_TRUE(Distance_DrawLines(s));
        EXPECT_EQ(ends(), c.ends) << c.caller << " " << c.flag;
    }
}

TEST_F(MapDistanceTest, OnlyTheFirstTickedTargetStartsAndUntickedRowsGetNoLine) {
    s.caller = U("SI_05");
    // Row 1 is an unticked target and is skipped, so the line starts at "1" in row 2; ends()
    // checks that start. The second ticked target in row 3 gets no lines.
    addRow(kLayerTarget, U("9"), {}, {}, false);
    addRow(kLayerTarget, U("1"));
    addRow(kLayerTarget, U("2"));
    addRow(kLayerTransaction, U("T1"), {}, {}, false);
    addRow(kLayerTransaction, U("T2"));
    EXPECT_TRUE(Distance_DrawLines(s));
    EXPECT_EQ(ends(), QStringList{U("T2")});

    // Without a ticked target nothing is drawn.
    SetGridText(s.list, 2, MapCol::kShown, U("0"));
    SetGridText(s.list, 3, MapCol::kShown, U("0"));
    page.calls.clear();
    EXPECT_TRUE(Distance_DrawLines(s));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapDistanceTest, TheFirstFailingLineStopsTheDrawing) {
    s.caller = U("SI_05");
    everyLayer();
    // Fails the second line, the one to the benchmark row. The fake page records the failed call
    // too, hence two calls and not one.
    page.failPrefix = U("DrawLine('対象地までの距離','対象地','1','基準地'");
    EXPECT_FALSE(Distance_DrawLines(s));
    EXPECT_EQ(page.CallsOf(U("DrawLine")).size(), 2); // 公示地 drawn, 基準地 failed, the rest not tried
}

TEST_F(MapDistanceTest, AnErrorRaisedOnTheWayShowsTheErrorBoxAndGivesFalse) {
    // A page bridge that raises instead of reporting a failed call.
    struct RaisingPage : test::FakeMapPage {
        bool Run(const QString &call, QString &error) override {
            // Throws before the base class records the call, so the two recorded calls are the
            // lines to the official and benchmark rows.
            if (call.startsWith(u"DrawLine('対象地までの距離','対象地','1','取引事例'"))
                throw std::runtime_error("bridge gone");
            return FakeMapPage::Run(call, error);
        }
    } raising;
    s.page = &raising;
    s.caller = U("SI_05");
    everyLayer();
    EXPECT_FALSE(Distance_DrawLines(s));
    // The exception does not reach the test: it is turned into one box that carries its text.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(U("bridge gone"))) << prompts[0].toStdString();
    EXPECT_EQ(raising.CallsOf(U("DrawLine")).size(), 2); // the lines before it stay drawn
}

} // namespace
