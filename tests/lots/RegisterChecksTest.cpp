/*
 * Calls the register's check, note and map functions directly and compares their results with
 * literal expectations. Many of them read a RegisterRecord filled by input index, where number and
 * text inputs are counted separately. The depth check works on a GridModel instead, which
 * SetupDepthTable has to fill before CheckDepth can find a column or mark a cell. The assumed lot
 * test also goes through the message boxes, whose questions and answers are set up in advance.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "grid/GridModel.h"
#include "lots/RegisterChecks.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

// CheckDepth takes the column from the district name and the row from the depth, marks that cell
// and warns when its rate is below 1. For 普通住宅地区 a depth of 25 leads to column 6, row 10, where
// the table holds 0.97, so the warning is set.
TEST(RegisterDepthCheck, MarksTheBandOfTheDistrictAndWarnsBelowOne) {
    GridModel grid;
    SetupDepthTable(grid);
    struct Case {
        const char16_t *district;
        double depth;
        int col, row;
        bool warning;
    };
    const Case cases[] = {
        {u"普通住宅地区", 16, 6, 8, false},                                    // rate 1.00
        {u"普通住宅地区", 25, 6, 10, true},                                    // rate 0.97
        {u"家内工業地区", 6, 6, 3, true},                                      // bands start at their lower bound
        {u" 繁華街地区 ", 20, 4, 9, false},                                    // trimmed
        {u"大工場地区", 100, 8, 29, false}, {u"高度商業地区Ⅰ", 0, 2, 1, true}, // a depth of 0 is the first band
        {u"田園地区", 25, 0, 10, false}, // no column: only the band label, never a warning
    };
    // The cases share one grid, so a later call also meets the mark and the active cell that the
    // call before it left.
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.district).toStdString() + " " + std::to_string(c.depth));
        const DepthCheckResult r = CheckDepth(grid, QString::fromUtf16(c.district), c.depth);
        EXPECT_EQ(r.col, c.col);
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.warning, c.warning);
        // A returned column of 0 means the district has none. The mark then goes to the band label
        // in column 1, so the cell to look at differs from the result.
        const int markedCol = c.col == 0 ? 1 : c.col;
        EXPECT_EQ(grid.ActiveCol(), markedCol);
        EXPECT_EQ(grid.ActiveRow(), c.row);
        EXPECT_EQ(grid.BackColor(markedCol, c.row), kDepthMarkColour);
    }
    // A new check puts the previous mark back to its base colour.
    CheckDepth(grid, QStringLiteral("普通住宅地区"), 16);
    // Depth 16 marks row 8 and depth 25 moves the mark to row 10. Row 8 must go back to the colour
    // of a rate of one, not to white as in row 12.
    CheckDepth(grid, QStringLiteral("普通住宅地区"), 25);
    EXPECT_EQ(grid.BackColor(6, 8), kDepthRateOneColour);
    EXPECT_EQ(grid.BackColor(6, 12), VbRgb(255, 255, 255));
}

TEST(RegisterDepthCheck, TableHoldsTheBandsAndRates) {
    GridModel grid;
    SetupDepthTable(grid);
    EXPECT_EQ(grid.GetText(1, 1), QStringLiteral("4未満"));
    EXPECT_EQ(grid.GetText(1, 2), QStringLiteral("4以上 　6未満"));
    EXPECT_EQ(grid.GetText(1, 28), QStringLiteral("96以上 100未満"));
    EXPECT_EQ(grid.GetText(1, 29), QStringLiteral("100以上"));
    EXPECT_EQ(grid.GetText(6, 10), QStringLiteral("0.97"));
    EXPECT_EQ(grid.GetText(8, 29), QStringLiteral("1.00"));
    // A band excludes its upper bound: 15.99 is still in row 7 while 16 is in row 8, and 99.9 is
    // in row 28 while 100 opens row 29.
    EXPECT_EQ(DepthBandRow(15.99), 7);
    EXPECT_EQ(DepthBandRow(99.9), 28);
}

TEST(RegisterNotes, RoadDistanceGuidanceListsTheDistancesThatBreakTheRounding) {
    RegisterRecord r;
    r.SetNumber(20, 45);
    r.SetNumber(22, 60);
    r.SetNumber(24, 1200);
    // 45, 60 and 1200 raise nothing, so the text is empty; adding 55 and 1250 brings it up.
    EXPECT_TRUE(RoadDistanceGuidance(r, QStringLiteral("2027標準様式")).isEmpty());
    r.SetNumber(26, 55);
    r.SetNumber(30, 1250);
    const QString text = RoadDistanceGuidance(r, QStringLiteral("2027標準様式"));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("※地価公示の場合\r\n<商業中心接近性>\r\n<その他>\r\n対象地の鉄道その他の")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("　(3桁目を四捨五入)\r\nを入力してください！")));
    // The same distances give no guidance here, so the style name decides as well as the values.
    EXPECT_TRUE(RoadDistanceGuidance(r, QStringLiteral("2027rivuvi様式")).isEmpty());
}

// The share is what the lot lacks of the product of inputs 59 and 60. With 10 × 20 = 200, an area
// of 180 leaves 20 / 200 = 10.0%, which already counts as irregular, and 190 leaves 5.0%, which
// does not. An area of 0 gives no note instead of a share of 100%.
TEST(RegisterNotes, IrregularShapeNoteOnlyForPrefectureEight) {
    RegisterRecord r;
    r.SetNumber(59, 10);
    r.SetNumber(60, 20);
    r.SetNumber(58, 180);
    EXPECT_EQ(IrregularShapeNote(r, 8), QStringLiteral("※蔭地割合10.0％＝不整形地"));
    EXPECT_TRUE(IrregularShapeNote(r, 13).isEmpty());
    r.SetNumber(58, 190);
    EXPECT_EQ(IrregularShapeNote(r, 8), QStringLiteral("※蔭地割合5.0％＝整形地"));
    r.SetNumber(58, 0);
    EXPECT_TRUE(IrregularShapeNote(r, 8).isEmpty());
}

// The questions must come in this order, area before frontage. Yes writes the assumed value, so
// 210 becomes 200; No keeps the entry, so 12 stays although 12.5 is offered. Inputs 58 and 60
// raise no question.
TEST(RegisterAssumedLot, AsksPerItemAndTakesTheAnswersYes) {
    RegisterRecord r;
    r.SetText(54, QStringLiteral("普通住宅地区"));
    r.SetNumber(9, 210);
    r.SetNumber(58, 200); // already the assumed area: not asked
    r.SetNumber(59, 12);
    r.SetNumber(60, 16);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("地積が【想定標準宅地】と違います。200㎡に変更しますか？"))
        .answer(vbNo, QStringLiteral("間口が【想定標準宅地】と違います。12.5mに変更しますか？"));
    Kuma_Soutei(r);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(r.Number(9), 200);
    EXPECT_EQ(r.Number(59), 12);

    RegisterRecord other;
    other.SetText(54, QStringLiteral("普通工業地区"));
    Kuma_Soutei(other); // no assumed lot: no question (the responder fails on any)
}

// Three conditions must hold together: the switch is "On", number 0 holds a code, and there is a
// place. The place is either text 6 or both coordinates in numbers 87 and 88, so one coordinate
// alone is not enough.
TEST(RegisterMaps, AvailabilityNeedsTheSwitchAKeyAndAPlace) {
    RegisterRecord r;
    const QString on = QStringLiteral("On");
    r.SetText(6, QStringLiteral("1-2"));
    EXPECT_FALSE(MapAvailable(r, on)); // no key
    r.SetNumber(0, 5);
    EXPECT_TRUE(MapAvailable(r, on));
    EXPECT_FALSE(MapAvailable(r, QString()));
    r.SetText(6, QString());
    EXPECT_FALSE(MapAvailable(r, on));
    r.SetNumber(87, 35.1);
    EXPECT_FALSE(MapAvailable(r, on)); // both coordinates are needed
    r.SetNumber(88, 139.2);
    EXPECT_TRUE(MapAvailable(r, on));
}

TEST(RegisterMaps, RouteSearchAddressAndItsRefusals) {
    RegisterRecord r;
    const QString page = QStringLiteral("https://maps.test/maps");
    // The coordinates of the lot are tested first: the bus stop is missing here too, but its
    // message appears only once 87 and 88 are filled.
    EXPECT_EQ(RouteSearch(1, r, QStringLiteral("茨城県"), QStringLiteral("水戸市"), page).message,
              QStringLiteral("対象地の緯度経度を取得してください。"));
    r.SetNumber(87, 36.5);
    r.SetNumber(88, 140.25);
    EXPECT_EQ(RouteSearch(1, r, QString(), QString(), page).message,
              QStringLiteral("最寄りバス停を入力してください。"));
    EXPECT_EQ(RouteSearch(9, r, QString(), QString(), page).message, QStringLiteral("その他を入力してください。"));
    const RouteSearchRequest atLot = RouteSearch(6, r, QString(), QString(), page);
    EXPECT_TRUE(atLot.webMapAtLot);
    EXPECT_TRUE(atLot.address.isEmpty()); // the map pages open it

    r.SetText(20, QStringLiteral("駅前 (北口)"));
    const RouteSearchRequest bus = RouteSearch(1, r, QStringLiteral("茨城県"), QStringLiteral("水戸市"), page);
    EXPECT_TRUE(bus.message.isEmpty());
    EXPECT_TRUE(bus.address.startsWith(page + QStringLiteral("?hl=ja&dirflg=d&saddr=36.5%2C140.25&daddr=")));
    // encodeURIComponent leaves ( ) unescaped and writes a blank as %20.
    EXPECT_TRUE(bus.address.contains(QStringLiteral("%20%E9%A7%85%E5%89%8D%20(%E5%8C%97%E5%8F%A3)")));
    // Reading the address back through QUrlQuery shows that the encoding loses nothing. The
    // destination is prefecture, municipality, a blank and the name, with 停 added for a bus stop
    // and 駅 for a station.
    const QUrlQuery query(QUrl(bus.address).query());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("daddr"), QUrl::FullyDecoded),
              QStringLiteral("茨城県水戸市 駅前 (北口)停"));

    r.SetText(19, QStringLiteral("水戸"));
    const QUrlQuery station(
        QUrl(RouteSearch(0, r, QStringLiteral("茨城県"), QStringLiteral("水戸市"), page).address).query());
    EXPECT_EQ(station.queryItemValue(QStringLiteral("daddr"), QUrl::FullyDecoded),
              QStringLiteral("茨城県水戸市 水戸駅"));
}

TEST(RegisterMaps, EncodeUriComponentKeepsTheMarksItLeaves) {
    EXPECT_EQ(EncodeUriComponent(QStringLiteral("a-_.!~*'()b c,&=/?#")),
              QStringLiteral("a-_.!~*'()b%20c%2C%26%3D%2F%3F%23"));
}

TEST(RegisterMaps, NearestPointSlotsAndStationName) {
    // Slots run from 0 to 9 and any other index gives a null pointer, so the two lookups that are
    // dereferenced must stay inside that range.
    EXPECT_EQ(NearestPointSlotOf(0)->straightInput, 77);
    EXPECT_EQ(NearestPointSlotOf(9)->roadInput, 95);
    EXPECT_EQ(NearestPointSlotOf(10), nullptr);
    EXPECT_EQ(NearestStationName(QStringLiteral("常磐"), QStringLiteral("水戸")), QStringLiteral("常磐線水戸駅"));
    // A line name of 20 characters is left out and the station name stands alone.
    EXPECT_EQ(NearestStationName(QString(20, QChar(u'長')), QStringLiteral("水戸")), QStringLiteral("水戸駅"));
    RegisterRecord r;
    // With both the code and the coordinates missing, the code is reported first.
    EXPECT_EQ(NearestPointRefusal(r, 8), QStringLiteral("対象地の県コードまたは市区町村コードが選択されていません！"));
    r.SetNumber(0, 201);
    EXPECT_EQ(NearestPointRefusal(r, 8), QStringLiteral("対象地の緯度または経度が入力されていません！"));
}

TEST(RegisterComparisonItem, LabelsAndGroups) {
    EXPECT_EQ(ComparisonItemOf(12).label, QStringLiteral("舗装の有無"));
    EXPECT_EQ(ComparisonItemOf(12).groupName, QStringLiteral("街路条件"));
    EXPECT_EQ(ComparisonItemOf(42).group, 4);
    EXPECT_EQ(ComparisonItemOf(76).groupName, QStringLiteral("画地条件"));
    // A number without a comparison item gives group 0 and an empty label, so callers can tell it
    // from a real group.
    EXPECT_EQ(ComparisonItemOf(35).group, 0);
    EXPECT_TRUE(ComparisonItemOf(35).label.isEmpty());
}

} // namespace
} // namespace doza
