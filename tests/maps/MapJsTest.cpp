// The one-line page calls of the map wrappers, their quoting, colours and failure answers.
#include <functional>
#include <gtest/gtest.h>

#include "maps/FakeMapPage.h"
#include "maps/MapJs.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {


// gtest builds a new fixture for each test, so recorded calls, a failPrefix or a window switched
// off in one test cannot reach the next.
class MapJsTest : public TestEnv {
protected:
    FakeMapPage page;
};

// Pairs each wrapper call with the exact text the page must receive. Texts go in single quotes,
// booleans as 1 or 0 and numbers plain, so a changed argument order or a lost quote shows up as a
// mismatch.
TEST_F(MapJsTest, EachWrapperRunsItsOneLineCall) {
    MapTextStyle st;
    st.fontName = QStringLiteral("ＭＳ ゴシック");
    st.size = 10.5;
    st.bold = true;
    st.underline = true;
    st.textColor = 0x0000FF; // red
    // Three different bytes make the order visible: the low byte 56 comes first, so this value
    // must reach the page as '#563412'.
    st.lineColor = 0x123456;
    // Some inputs change on the way: a'b\c must arrive as a\'b\\c, or its quote would end the
    // argument early; label key 014 is sent as ID_014; and map choice 3 is sent as the name
    // 'Blank'.
    const std::vector<std::pair<std::function<bool()>, QString>> cases = {
        {[&] { return MapJs_InitLayer(&page); }, QStringLiteral("initLayer()")},
        {[&] { return MapJs_ClearLayer(&page, kLayerTarget); }, QStringLiteral("clearLayer('対象地')")},
        {[&] { return MapJs_LoadLayer(&page, QStringLiteral("./Xml/K1_取引事例.xml"), kLayerTransaction); },
         QStringLiteral("loadLayer('./Xml/K1_取引事例.xml','取引事例',1)")},
        {[&] { return MapJs_AttachEventLayer(&page, QStringLiteral("SI_05")); }, QStringLiteral("attachEventLayer('SI_05')")},
        {[&] { return MapJs_LayerRedraw(&page, kLayerOfficial); }, QStringLiteral("LayerRedraw('公示地')")},
        {[&] { return MapJs_DisplayLayer(&page, kLayerBenchmark, false); }, QStringLiteral("displayLayer('基準地',0)")},
        {[&] { return MapJs_DisplayFeature(&page, kLayerRental, QStringLiteral("a'b\\c"), true); },
         QStringLiteral("displayFeature('賃貸事例','a\\'b\\\\c',1)")},
        {[&] { return MapJs_DeleteFeature(&page, kLayerTarget, QStringLiteral("7")); }, QStringLiteral("deleteFeature('対象地','7')")},
        {[&] { return MapJs_ActiveMarkerOn(&page, kLayerTarget, QStringLiteral("7")); }, QStringLiteral("ActiveMarker('対象地','7',1)")},
        {[&] { return MapJs_ActiveMarkerOff(&page, kLayerTarget, QStringLiteral("7")); }, QStringLiteral("ActiveMarker('対象地','7',0)")},
        {[&] { return MapJs_SetLabel(&page, kLayerTarget, QStringLiteral("014"), true); }, QStringLiteral("setLabel('対象地','ID_014',1)")},
        {[&] { return MapJs_SetLabelProperty(&page, st); },
         QStringLiteral("setLabelProperty('ＭＳ ゴシック',10.5,1,0,0,1,'#FF0000')")},
        {[&] { return MapJs_SetLineProperty(&page, st); },
         QStringLiteral("setLineProperty('ＭＳ ゴシック',10.5,1,0,0,1,'#FF0000','#563412')")},
        {[&] { return MapJs_RefreshProperty(&page); }, QStringLiteral("refreshProperty()")},
        {[&] { return MapJs_ChgMap(&page, 0); }, QStringLiteral("chgMap('')")},
        {[&] { return MapJs_ChgMap(&page, 1); }, QStringLiteral("chgMap('250002')")},
        {[&] { return MapJs_ChgMap(&page, 2); }, QStringLiteral("chgMap('Grey')")},
        {[&] { return MapJs_ChgMap(&page, 3); }, QStringLiteral("chgMap('Blank')")},
        {[&] { return MapJs_SetZoom(&page, 18); }, QStringLiteral("setZoom(18)")},
        {[&] { return MapJs_GetMapScale(&page); }, QStringLiteral("getMapScale()")},
        {[&] { return MapJs_SetMapCenter(&page, QStringLiteral("35.681236"), QStringLiteral("139.767125")); },
         QStringLiteral("setMapCenter('35.681236','139.767125')")},
        {[&] { return MapJs_AllMaerkerZoom(&page); }, QStringLiteral("AllMaerkerZoom(0)")},
        {[&] { return MapJs_ChgLatlon(&page, true); }, QStringLiteral("ChgLatlon(1)")},
        {[&] { return MapJs_OpenMeasure(&page); }, QStringLiteral("openMeasure()")},
        {[&] { return MapJs_CloseMeasure(&page); }, QStringLiteral("closeMeasure(this)")},
        {[&] { return MapJs_SetSakuzuBlock(&page, false); }, QStringLiteral("setSakuzuBlock(0)")},
        {[&] { return MapJs_SetSearchBlock(&page, true); }, QStringLiteral("setSearchBlock(1)")},
        {[&] { return MapJs_DrawLine(&page, kLayerDistance, kLayerTarget, QStringLiteral("1"), kLayerTransaction, QStringLiteral("T1")); },
         QStringLiteral("DrawLine('対象地までの距離','対象地','1','取引事例','T1')")},
        {[&] { return MapJs_SetMove(&page, QStringLiteral("左上")); }, QStringLiteral("setMove('左上')")},
        {[&] { return MapJs_DispResize(&page, 640, 480.5); }, QStringLiteral("DispResize(640,480.5)")},
    };
    for (const auto &[call, text] : cases) {
        // The page is shared by all cases and keeps what it recorded, so without this the size
        // check below would fail from the second case on.
        page.calls.clear();
        EXPECT_TRUE(call()) << text.toStdString();
        // ASSERT rather than EXPECT, because first() must not be called on an empty list.
        ASSERT_EQ(page.calls.size(), 1) << text.toStdString();
        EXPECT_EQ(page.calls.first(), text);
    }
}

// The system value keeps red in its low byte and blue in its third, while HTML writes red first.
// 0x0A0B0C therefore splits into 0C, 0B and 0A and gives #0C0B0A; small values are padded to six
// digits.
TEST_F(MapJsTest, ColourIsTheSystemValueWithItsOuterBytesSwapped) {
    EXPECT_EQ(Map_ColorToHtml(0), QStringLiteral("#000000"));
    EXPECT_EQ(Map_ColorToHtml(0xFF), QStringLiteral("#FF0000"));
    EXPECT_EQ(Map_ColorToHtml(0xFF0000), QStringLiteral("#0000FF"));
    EXPECT_EQ(Map_ColorToHtml(0x0A0B0C), QStringLiteral("#0C0B0A"));
}

TEST_F(MapJsTest, FailingCallShowsTheErrorBoxAndGivesFalse) {
    // The prefix ends with the bracket, so it picks out setZoom calls whatever their argument is.
    page.failPrefix = QStringLiteral("setZoom(");
    {
        MsgBoxResponder box;
        // The answer is queued before the call because the box comes up inside MapJs_SetZoom. The
        // result is false even though the box is answered with OK.
        box.answer(vbOK);
        EXPECT_FALSE(MapJs_SetZoom(&page, 12));
        ASSERT_EQ(box.calls().size(), 1u);
        EXPECT_EQ(box.calls()[0].title, QStringLiteral("エラー"));
        EXPECT_TRUE(box.calls()[0].prompt.contains(QStringLiteral("setZoom(12)")));
    }
    {
        // No page window at all.
        MsgBoxResponder box;
        box.answer(vbOK);
        EXPECT_FALSE(MapJs_InitLayer(nullptr));
        EXPECT_EQ(box.calls().size(), 1u);
    }
    {
        // The capture page's resize ignores every failure.
        MsgBoxResponder box;
        // No answer is queued here, as no box may appear. A page without its window and a null
        // page must both give true from this wrapper, unlike MapJs_InitLayer above, which reports
        // the null page.
        page.window = false;
        EXPECT_TRUE(MapJs_DispResize(&page, 10, 10));
        EXPECT_TRUE(MapJs_DispResize(nullptr, 10, 10));
        EXPECT_TRUE(box.calls().empty());
    }
}

} // namespace
} // namespace doza::test
