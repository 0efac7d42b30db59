#include <gtest/gtest.h>

#include "MapCommandsTestSupport.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"

using namespace doza;

namespace {

QString u8(const char *s) {
    return QString::fromUtf8(s);
}

class MapDistanceTest : public test::MapSessionTest {
protected:
    // One row of every layer, all ticked.
    void everyLayer() {
        addRow(kLayerTarget, u8("1"));
        addRow(kLayerOfficial, u8("K1"));
        addRow(kLayerBenchmark, u8("J1"));
        addRow(kLayerTransaction, u8("T1"));
        addRow(kLayerRental, u8("R1"));
    }
    // The end markers of the lines drawn.
    QStringList ends() const {
        QStringList out;
        for (const QString &c : page.CallsOf(u8("DrawLine"))) {
            EXPECT_TRUE(c.startsWith(u8("DrawLine('対象地までの距離','対象地','1','"))) << c.toStdString();
            out << c.section(u8("','"), 4, 4).chopped(2);
        }
        return out;
    }
};

TEST_F(MapDistanceTest, TheCallerChoosesTheKindsConnected) {
    const struct {
        const char *caller;
        int flag;
        QStringList ends;
    } cases[] = {
        {"SI_05", 0, {u8("K1"), u8("J1"), u8("T1"), u8("R1")}},
        {"KAN_JireiSelect", 5, {u8("K1"), u8("J1"), u8("T1"), u8("R1")}},
        {"SI_08", 3, {u8("K1"), u8("J1"), u8("T1")}},
        {"SI_08", 1, {}},
        {"SI_S01", 0, {u8("R1")}},
        {"SI_T01", 0, {}},
        {"SI_S05", 0, {}},
        {"SI_02", 0, {}},
        {"SI_KJN", 0, {}},
        {"SI_MENU1", 0, {}},
    };
    everyLayer();
    for (const auto &c : cases) {
        s.caller = u8(c.caller);
        s.flag = c.flag;
        page.calls.clear();
        EXPECT_TRUE(Distance_DrawLines(s));
        EXPECT_EQ(ends(), c.ends) << c.caller << " " << c.flag;
    }
}

TEST_F(MapDistanceTest, OnlyTheFirstTickedTargetStartsAndUntickedRowsGetNoLine) {
    s.caller = u8("SI_05");
    addRow(kLayerTarget, u8("9"), {}, {}, false);
    addRow(kLayerTarget, u8("1"));
    addRow(kLayerTarget, u8("2"));
    addRow(kLayerTransaction, u8("T1"), {}, {}, false);
    addRow(kLayerTransaction, u8("T2"));
    EXPECT_TRUE(Distance_DrawLines(s));
    EXPECT_EQ(ends(), QStringList{u8("T2")});

    // Without a ticked target nothing is drawn.
    SetGridText(s.list, 2, MapCol::kShown, u8("0"));
    SetGridText(s.list, 3, MapCol::kShown, u8("0"));
    page.calls.clear();
    EXPECT_TRUE(Distance_DrawLines(s));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapDistanceTest, TheFirstFailingLineStopsTheDrawing) {
    s.caller = u8("SI_05");
    everyLayer();
    page.failPrefix = u8("DrawLine('対象地までの距離','対象地','1','基準地'");
    EXPECT_FALSE(Distance_DrawLines(s));
    EXPECT_EQ(page.CallsOf(u8("DrawLine")).size(), 2); // 公示地 drawn, 基準地 failed, the rest not tried
}

} // namespace
