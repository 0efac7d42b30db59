#include <QUrl>
#include <gtest/gtest.h>

#include "cases/points/PointEntry.h"
#include "cases/points/PointEntryCommands.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

TEST(PointEntry, FocusAfterEnter) {
    using P = PointInput;
    struct Row {
        P from;
        double value;
        bool plus;
        P to;
    };
    const Row rows[] = {
        {P::N(0), 0, false, P::T(0)},       {P::N(0), 13101, false, P::N(1)}, {P::N(3), 0, false, P::T(1)},
        {P::N(3), 2018, false, P::N(4)},    {P::N(6), 0, false, P::N(37)},    {P::N(37), 0, false, P::N(9)},
        {P::N(9), 0, false, P::T(2)},       {P::N(9), 3, false, P::N(14)},    {P::N(9), 3, true, P::T(2)},
        {P::N(13), 1, false, P::N(18)},     {P::N(14), 0, false, P::N(10)},   {P::N(17), 0, false, P::N(13)},
        {P::N(18), 0, false, P::N(39)},     {P::N(39), 0, false, P::T(13)},   {P::N(19), 0, false, P::T(7)},
        {P::N(24), 5, false, P::N(30)},     {P::N(24), 5, true, P::T(12)},    {P::N(25), 0, false, P::T(14)},
        {P::N(29), 0, false, P::T(18)},     {P::N(30), 0, false, P::T(19)},   {P::N(36), 0, false, {}},
        {P::N(38), 0, false, {}},           {P::N(40), 0, false, P::T(23)},   {P::N(41), 0, false, P::N(42)},
        {P::N(42), 0, false, {P::Grid, 0}}, {P::N(4), 0, false, P::N(5)},     {P::T(0), 0, false, P::N(1)},
        {P::T(1), 0, false, P::N(4)},       {P::T(6), 0, false, P::N(18)},    {P::T(7), 0, false, P::N(25)},
        {P::T(13), 0, false, P::N(19)},     {P::T(18), 0, false, P::N(24)},   {P::T(19), 0, false, P::T(20)},
        {P::T(20), 0, false, P::T(22)},     {P::T(21), 0, false, P::T(22)},   {P::T(22), 0, false, P::N(40)},
        {P::T(23), 0, false, P::N(41)},
    };
    for (const Row &r : rows) {
        const P to = PointFocusAfterEnter(r.from, r.value, r.plus);
        EXPECT_EQ(to, r.to) << int(r.from.kind) << ":" << r.from.index << " value " << r.value;
    }
}

TEST(PointEntry, NameTextsMastersAndGridSteps) {
    const std::pair<int, int> names[] = {{0, 0}, {3, 1}, {9, 2}, {13, 6}, {19, 7}, {24, 12}, {1, -1}, {14, -1}};
    for (const auto &[number, text] : names)
        EXPECT_EQ(PointListInNo(number), text) << number;

    const std::tuple<int, int, int> masters[] = {{4, 0, 5},   {7, 0, 10},  {21, 0, 23}, {21, 3, 46},
                                                 {21, 6, 46}, {30, 0, 28}, {31, 0, 29}, {39, 0, 45},
                                                 {46, 0, 16}, {47, 0, 0},  {3, 0, 0},   {8, 0, 0}};
    for (const auto &[row, format, master] : masters)
        EXPECT_EQ(PointRowMasterNo(row, format), master) << row << " format " << format;

    folders().gszLotCodePath = U("/lots/code");
    folders().gszLotMasterPath = U("/lots/master");
    EXPECT_TRUE(PointListMaster(0, 0, 13).endsWith(U("sicd_313.MDB")));
    EXPECT_TRUE(PointListMaster(3, 0, 13).endsWith(U("sicd_001.MDB")));
    EXPECT_TRUE(PointListMaster(11, 0, 13).endsWith(U("simt_040.MDB")));
    EXPECT_TRUE(PointListMaster(20, 0, 13).endsWith(U("simt_041.MDB")));
    EXPECT_TRUE(PointListMaster(121, 6, 13).endsWith(U("simt_046.MDB")));
    EXPECT_TRUE(PointListMaster(5, 0, 13).isEmpty());
    EXPECT_TRUE(PointListMaster(148, 0, 13).isEmpty());
    ResetContexts();

    const std::pair<int, int> steps[] = {{1, 3}, {7, 9}, {14, 16}, {23, 25}, {31, 31}, {5, 6}, {40, 41}};
    for (const auto &[from, to] : steps)
        EXPECT_EQ(PointNextGridRow(from), to) << from;
    EXPECT_EQ(PointRowGroup(3), U("街路条件"));
    EXPECT_EQ(PointRowGroup(9), U("交通条件"));
    EXPECT_EQ(PointRowGroup(40), U("交通条件"));
    EXPECT_EQ(PointRowGroup(8), QString());
    EXPECT_EQ(PointRowGroup(24), QString());
}

TEST(PointEntry, NearestValueAndListPages) {
    EXPECT_EQ(PointNearestValue(U("最寄り駅路線名"), U("駅"), U("山手線"), 10), U("山手線"));
    EXPECT_EQ(PointNearestValue(U("最寄り駅路線名"), U("駅"), U("京王"), 10), U("京王線"));
    EXPECT_EQ(PointNearestValue(U("最寄り駅名"), U("新宿"), U("山手線"), 10), U("新宿"));
    EXPECT_EQ(PointNearestValue(U("交通その他５名"), U("港"), QString(), 10), U("港"));
    EXPECT_EQ(PointNearestValue(U("最寄り駅への距離"), U("新宿"), U("山手線"), 850), U("850"));

    EXPECT_EQ(PointListPageMove(0, 100, true), 25);
    EXPECT_EQ(PointListPageMove(90, 100, true), 99);
    EXPECT_EQ(PointListPageMove(30, 100, false), 5);
    EXPECT_EQ(PointListPageMove(10, 100, false), 0);
    EXPECT_EQ(PointListPageMove(0, 0, true), -1);
}

TEST(PointEntry, ClearingPresetsByKind) {
    PointCard card;
    card.setKeyInputs({13101, U("千代田"), 5, 12});
    card.number[6] = 1000000;
    card.text[20] = U("所在");
    card.row[3] = U("12.5");
    card.confirmed = true;
    ClearPointScreen(card, U("基準地"), QDate(2026, 3, 4));
    EXPECT_EQ(card.keyInputs(), PointKey({13101, U("千代田"), 5, 12}));
    EXPECT_EQ(card.number[6], 0);
    EXPECT_TRUE(card.text[20].isEmpty());
    EXPECT_TRUE(card.row[3].isEmpty());
    EXPECT_FALSE(card.confirmed);
    EXPECT_EQ(card.text[1], U("令和"));
    EXPECT_EQ(card.number[4], 8);
    EXPECT_EQ(card.number[5], 7);
    ClearPointScreen(card, U("公示地"), QDate(2019, 3, 4)); // 1 January 2019 is still 平成
    EXPECT_EQ(card.text[1], U("平成"));
    EXPECT_EQ(card.number[4], 31);
    EXPECT_EQ(card.number[5], 1);
    card.number[5] = 4;
    ClearPointScreen(card, U("other"), QDate(2026, 3, 4));
    EXPECT_EQ(card.number[5], 0); // no preset for another kind

    card.number[9] = 3;
    card.number[18] = 101;
    card.number[39] = 0.2;
    card.text[2] = U("上昇");
    card.number[19] = 4;
    card.number[24] = 7;
    card.text[18] = U("その他");
    card.number[30] = 5;
    ClearPointTimeRows(card);
    EXPECT_EQ(card.number[9] + card.number[18] + card.number[39], 0);
    EXPECT_TRUE(card.text[2].isEmpty());
    ClearPointStandardRow(card, 6);
    EXPECT_EQ(card.number[24] + card.number[30], 0);
    EXPECT_TRUE(card.text[18].isEmpty());
    EXPECT_EQ(card.number[19], 4); // row 1 untouched
}

TEST(PointEntry, ChecksWhileEditing) {
    PointCard card;
    card.text[1] = U("令和");
    card.number[4] = 6;
    card.number[5] = 1;
    EXPECT_TRUE(PointPriceDateValid(card));
    card.number[5] = 13;
    EXPECT_FALSE(PointPriceDateValid(card));
    card.text[1].clear();
    card.number[5] = 1;
    EXPECT_FALSE(PointPriceDateValid(card));

    PointCard map;
    EXPECT_FALSE(PointMapEnabled(map, U("On")));
    map.number[2] = 1;
    EXPECT_FALSE(PointMapEnabled(map, U("On"))); // no place yet
    map.number[41] = 35.6;
    EXPECT_FALSE(PointMapEnabled(map, U("On")));
    map.number[42] = 139.7;
    EXPECT_TRUE(PointMapEnabled(map, U("On")));
    EXPECT_FALSE(PointMapEnabled(map, U("Off")));
    map.number[41] = map.number[42] = 0;
    map.text[22] = U("住居");
    EXPECT_TRUE(PointMapEnabled(map, U("On")));

    // The price screen writes 番号1/番号2, the main menu 番号１/番号２.
    const PointKey half = PointKeyFromScreenKeys(
        {{U("番号№"), 13101.0}, {U("番号"), U("千代田")}, {U("番号1"), 5.0}, {U("番号2"), 12.0}});
    const PointKey wide = PointKeyFromScreenKeys(
        {{U("番号№"), 13101.0}, {U("番号"), U("千代田")}, {U("番号１"), 5.0}, {U("番号２"), 12.0}});
    EXPECT_EQ(half, PointKey({13101, U("千代田"), 5, 12}));
    EXPECT_EQ(wide, half);
    EXPECT_TRUE(PointKeyFromScreenKeys({}).IsEmpty());
}

class PrevYearReportTest : public test::TestEnv {};

TEST_F(PrevYearReportTest, AddressHostAndRefusals) {
    EXPECT_EQ(PrevYearReportAddress(U("example.jp"), 2018 + 6, 13, 101, 5, 12),
              U("https://example.jp/landPrices_/realEstateAppraisalReport/2024/13/20241310105") + U("12.html"));
    EXPECT_TRUE(PrevYearReportAddress(QString(), 2024, 13, 101, 5, 12).isEmpty());

    std::vector<QUrl> opened;
    const UrlOpener old = SetUrlOpener([&](const QUrl &u) {
        opened.push_back(u);
        return true;
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("前年の評価書はありません！"));
        boxes.answer(vbOK, U("前年の評価書はありません！"));
        boxes.answer(vbOK, U("評価書の表示先が設定されていません！"));
        OpenPrevYearReport(2024, 13, 0, 5, 12);
        OpenPrevYearReport(2024, 13, 101, 0, 0);
        OpenPrevYearReport(2024, 13, 101, 0, 3); // no host configured: nothing is built in
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(opened.empty());
    WritePrivateProfileString(U("WebServers"), U("LandPriceReportServer"), U("https://reports.example.jp/"),
                              programFolder() + U("/Vovov.ini"));
    EXPECT_EQ(PrevYearReportHost(), U("reports.example.jp"));
    OpenPrevYearReport(2024, 1, 202, 0, 3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(),
              U("https://reports.example.jp/landPrices_/realEstateAppraisalReport/2024/01/2024012020003.html"));
    SetUrlOpener(old);
}

TEST(PointEntry, DistanceKindThroughTheInstalledLookup) {
    const auto old = SetPointDistanceKindLookup({});
    EXPECT_EQ(PointDistanceKind(U("最寄り駅への距離")), U("その他"));
    SetPointDistanceKindLookup(
        [](const QString &item) { return item.startsWith(U("最寄り駅")) ? U("駅") : U("その他"); });
    EXPECT_EQ(PointDistanceKind(U("最寄り駅への距離")), U("駅"));
    SetPointDistanceKindLookup(old);
}

} // namespace
} // namespace doza
