/*
 * Tests the mappers that fill each factor row with the name of the linked field it takes its value
 * from. There is one link array for standard lots, one for each of three kinds of cases and one
 * for points. The mappers read the use district, the settings record, the prefecture code and, for
 * some rows, the row names in gaszFactorItemNames, so all of these must be set before a call.
 * Everything lives in shared records, which the fixtures reset. One test checks the links against
 * the lists in clsRendoKomoku, and the last one swaps the settings during the mapping.
 */
#include <gtest/gtest.h>

#include <functional>

#include "factors/FactorItemArrays.h"
#include "factors/ItemNameMappers.h"
#include "factors/RendoKomoku.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsTestSupport.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// SetUp puts the shared arrays and settings back to their defaults, since a value left by an
// earlier test would change the links. The prefecture code only has to differ from 9, which has a
// rule of its own.
class ItemNameMappers : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetFactorItems();
        gtSettings() = SettingsRecord{};
        defaultInfo().gaSetteiPrefCode[0] = 13;
    }
    // A reference to the shared arrays, so the tests see directly what the mappers write.
    FactorItemArrays &a = factorItems();
    static void runAll(const QString &youto) {
        MapYouItemNames_Hyotaku(youto);
        MapYouItemNames_2(youto);
        MapYouItemNames_3(youto);
        MapYouItemNames_4(youto);
        MapYouItemNames_5(youto);
    }
};

} // namespace

// A mapper writes the rows it knows and does not clear the others. Links from an earlier load
// therefore survive unless the arrays are reset first.
TEST_F(ItemNameMappers, RowsTheyDoNotNameKeepTheirLinks) {
    a.gaszYouHyotakuField[12] = U("kept");
    a.gaszYouTorihikiField[8] = U("kept");
    a.gaszYouKoukiField[3] = U("kept");
    runAll(U("普住"));
    EXPECT_EQ(a.gaszYouHyotakuField[12], U("kept"));
    EXPECT_EQ(a.gaszYouTorihikiField[8], U("kept"));
    EXPECT_EQ(a.gaszYouKoukiField[3], U("kept"));
    EXPECT_EQ(a.gaszYouHyotakuField[4], U("道路幅員"));
    EXPECT_EQ(a.gaszYouTorihikiField[57], U("主たる用途地域"));
}

// With print style 1 the order of the distance links depends on the use district. An empty string
// means that the mapper clears the row, while = means that it leaves the row alone, as for a
// district it does not know. The trailing blank after 併住 does not stop the match here.
TEST_F(ItemNameMappers, StandardLotDistanceRowsFollowTheUseDistrict) {
    struct Case {
        int printStyle;
        const char *youto;
        std::array<const char *, 6> rows; // rows 20 to 25; "=" kept
    };
    const Case cases[] = {
        {5,
         "併住",
         {"最寄り駅への距離", "最寄りバス停への距離", "圏域の中心への距離", "商業中心への距離", "幹線道路への距離",
          "交通その他距離"}},
        {1,
         "併住 ",
         {"最寄り駅への距離", "最寄りバス停への距離", "", "圏域の中心への距離", "幹線道路への距離",
          "商業中心への距離"}},
        {1,
         "集団",
         {"最寄り駅への距離", "最寄りバス停への距離", "圏域の中心への距離", "", "幹線道路への距離",
          "商業中心への距離"}},
        {1, "農住", {"最寄り駅への距離", "最寄りバス停への距離", "", "", "圏域の中心への距離", "商業中心への距離"}},
        {1, "普商", {"最寄り駅への距離", "最寄りバス停への距離", "", "圏域の中心への距離", "", "交通その他距離"}},
        {1, "家内", {"最寄り駅への距離", "", "圏域の中心への距離", "", "最寄りバス停への距離", "交通その他距離"}},
        {1, "林地", {"=", "=", "=", "=", "=", "="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.youto);
        ResetFactorItems();
        // Filling the rows first is what makes a cleared row differ from one that was never
        // written.
        for (int row = 20; row <= 25; ++row)
            a.gaszYouHyotakuField[row] = U("=");
        gtSettings().PrintStyleNo = static_cast<qint16>(c.printStyle);
        MapYouItemNames_Hyotaku(U(c.youto));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(a.gaszYouHyotakuField[20 + i], U(c.rows[i])) << 20 + i;
    }
}

// Rows 22 and 23 share the commercial distance between them. With the settings on, a residential
// district such as 普住 has it in row 22 and nothing in row 23, while 高商 has it in row 23. With them
// off the district plays no part.
TEST_F(ItemNameMappers, CommercialRowsOfTheCasesAndPoints) {
    // Setting off: transactions take the area centre in row 22 whatever the district.
    MapYouItemNames_2(U("繁華"));
    EXPECT_EQ(a.gaszYouTorihikiField[22], U("J最寄り圏域中心への距離"));
    EXPECT_EQ(a.gaszYouTorihikiField[23], U("最寄り商業施設への距離"));
    MapYouItemNames_3(U("普住"));
    EXPECT_EQ(a.gaszYouKansetsuField[22], QString());
    EXPECT_EQ(a.gaszYouKansetsuField[23], U("最寄り商業施設への距離"));

    SettingsRecord &s = gtSettings();
    // Three of these settings govern the case arrays and KijunCommercialAuto governs the points,
    // so all four are needed for runAll to show the rule everywhere.
    s.SalesCommercialAuto = s.IncomeCommercialAuto = s.CostCommercialAuto = s.KijunCommercialAuto = 1;
    runAll(U("普住"));
    for (const auto *links : {&a.gaszYouTorihikiField, &a.gaszYouKansetsuField, &a.gaszYouZouseiField}) {
        EXPECT_EQ((*links)[22], U("最寄り商業施設への距離"));
        EXPECT_EQ((*links)[23], QString());
    }
    // Points use another name for the same row, because their list of items is a different one.
    EXPECT_EQ(a.gaszYouKoukiField[22], U("商業中心への接近性（商）"));
    EXPECT_EQ(a.gaszYouKoukiField[23], QString());
    runAll(U("高商"));
    EXPECT_EQ(a.gaszYouTorihikiField[22], QString());
    EXPECT_EQ(a.gaszYouZouseiField[23], U("最寄り商業施設への距離"));
    EXPECT_EQ(a.gaszYouKoukiField[23], U("圏域の中心（住）"));
    // The cases compare the district exactly: a trailing blank is not a commercial district.
    MapYouItemNames_2(U("高商 "));
    EXPECT_EQ(a.gaszYouTorihikiField[22], U("最寄り商業施設への距離"));
}

TEST_F(ItemNameMappers, SettingsChooseSingleRows) {
    SettingsRecord &s = gtSettings();
    runAll(U("普住"));
    EXPECT_EQ(a.gaszYouTorihikiField[4], U("道路幅員"));
    EXPECT_EQ(a.gaszYouTorihikiField[25], U("最寄りその他への距離"));
    EXPECT_EQ(a.gaszYouZouseiField[62], QString());
    EXPECT_EQ(a.gaszYouHyotakuField[42], U("地域の種別")); // style 6, the default
    EXPECT_EQ(a.gaszYouKansetsuField[42], U("土地の種別"));

    s.StandardizeByTable = 1;
    s.SalesPublicFacilityAuto = 1;
    s.ReadZoningFromCard = 1;
    s.SummaryStyleNo = 0;
    runAll(U("普住"));
    EXPECT_EQ(a.gaszYouTorihikiField[4], U("道路幅員")); // only in prefecture 9
    EXPECT_EQ(a.gaszYouKansetsuField[25], U("最寄り公共施設への距離"));
    EXPECT_EQ(a.gaszYouZouseiField[62], U("地域地区1"));
    EXPECT_EQ(a.gaszYouHyotakuField[42], U("営業の種別"));
    EXPECT_EQ(a.gaszYouTorihikiField[42], QString());

    // StandardizeByTable is still on from above, so the prefecture code is the one thing that
    // changes: the setting takes effect on row 4 only together with code 9.
    defaultInfo().gaSetteiPrefCode[0] = 9;
    MapYouItemNames_2(U("普住"));
    EXPECT_EQ(a.gaszYouTorihikiField[4], U("標準的画地街路幅員"));
}

// These rows have no fixed meaning: the link is chosen by the name the set gives to the row. One
// name may lead to different links, as 最寄り駅名 gives 最寄り駅 for transactions, and to none where the
// kind has no such item, as 圏域の中心名 does for gaszYouKansetsuField.
TEST_F(ItemNameMappers, TransportOtherRowsAndPointsFollowTheRowNames) {
    a.gaszFactorItemNames[26] = U("最寄り駅名");
    a.gaszFactorItemNames[30] = U("最寄り駅路線名");
    a.gaszFactorItemNames[31] = U("最寄公共施設への距離");
    a.gaszFactorItemNames[32] = U("圏域の中心名");
    a.gaszFactorItemNames[42] = U("営業の種別(商)");
    a.gaszFactorItemNames[43] = U("土地区画整理事業等");
    runAll(U("普住"));
    EXPECT_EQ(a.gaszYouHyotakuField[26], U("最寄り駅名"));
    EXPECT_EQ(a.gaszYouTorihikiField[26], U("最寄り駅"));
    EXPECT_EQ(a.gaszYouKoukiField[30], U("最寄り駅路線名"));
    EXPECT_EQ(a.gaszYouHyotakuField[30], QString()); // left as it was
    EXPECT_EQ(a.gaszYouZouseiField[31], U("最寄り公共施設への距離"));
    EXPECT_EQ(a.gaszYouKoukiField[31], QString());
    EXPECT_EQ(a.gaszYouKansetsuField[32], QString());
    EXPECT_EQ(a.gaszYouKoukiField[32], U("圏域の中心名"));
    // The point link has full-width brackets although the row name has half-width ones. The point
    // list knows only the full-width form of such names.
    EXPECT_EQ(a.gaszYouKoukiField[42], U("地域の種別（商）"));
    EXPECT_EQ(a.gaszYouKoukiField[43], U("土地区画整理事業等"));
}

// The correction grids look every link up in the list of its kind, so a default must be one of its names.
TEST_F(ItemNameMappers, EveryCaseLinkIsAnItemOfItsList) {
    const char *names[] = {"最寄り駅名", "最寄り駅路線名", "最寄りバス停名", "圏域の中心名",
                           "商業中心名", "幹線道路名",     "交通その他名",   "最寄公共施設への距離"};
    for (int i = 0; i < 8; ++i)
        a.gaszFactorItemNames[26 + i] = U(names[i]);
    // The order matters: the position in this array is also the kind passed to setKomokuType. The
    // points, kind 4, are not part of this check.
    const std::vector<QString> FactorItemArrays::*arrays[] = {
        &FactorItemArrays::gaszYouHyotakuField, &FactorItemArrays::gaszYouTorihikiField,
        &FactorItemArrays::gaszYouKansetsuField, &FactorItemArrays::gaszYouZouseiField};
    // The three bits of variant switch groups of settings. Variant 5 is binary 101: print style 1,
    // prefecture 9 and the single-row settings from bit 0, summary style 0 because bit 1 is off,
    // and the commercial settings from bit 2.
    for (int variant = 0; variant < 8; ++variant) {
        SettingsRecord &s = gtSettings();
        s.PrintStyleNo = variant & 1 ? 1 : 5;
        s.SummaryStyleNo = variant & 2 ? 6 : 0;
        s.SalesCommercialAuto = s.IncomeCommercialAuto = s.CostCommercialAuto = variant & 4 ? 1 : 0;
        s.SalesPublicFacilityAuto = s.ReadZoningFromCard = s.StandardizeByTable = variant & 1;
        defaultInfo().gaSetteiPrefCode[0] = variant & 1 ? 9 : 1;
        for (const char *youto : {"併住", "普住", "村落", "繁華", "中工"}) {
            // The reset also empties the row names, so they are filled in again before mapping;
            // without them rows 26 to 33 would get no links to check.
            ResetFactorItems();
            for (int i = 0; i < 8; ++i)
                a.gaszFactorItemNames[26 + i] = U(names[i]);
            runAll(U(youto));
            for (int kind = 0; kind < 4; ++kind) {
                clsRendoKomoku list;
                list.setKomokuType(kind);
                const std::vector<QString> &links = a.*arrays[kind];
                for (int row = 1; row < static_cast<int>(links.size()); ++row) {
                    // An empty link is allowed and means that the row takes no value. FieldName
                    // gives an empty string for a name that is not in the list, which is the
                    // failure looked for here.
                    if (!links[row].isEmpty())
                        EXPECT_FALSE(list.FieldName(links[row]).isEmpty())
                            << kind << " row " << row << " " << links[row].toStdString();
                }
            }
        }
    }
}

namespace {

// The default links of a set with the work file's own settings, or with the built-in ones only.
class DefaultFieldsOfASet : public test::SettingsWorkFile {
protected:
    void SetUp() override {
        SettingsWorkFile::SetUp();
        ResetFactorItems();
        defaultInfo().gaSetteiPrefCode[0] = 13;
        createSettings();
        // The number must be in the work file before LoadSettings, which copies it into the shared
        // settings record.
        putNumbers({{138, 1}}); // the points map the commercial rows by the use district
        LoadSettings();
        FactorItemArrays &a = factorItems();
        // Names made up for the two commercial rows, so that a link taken straight from the row
        // name can be recognised.
        for (int row : {22, 23})
            a.gaszFactorItemNames[size_t(row)] = U("名") + QString::number(row);
    }
    // Arrays and settings are shared by the whole test program, so they are put back before the
    // base class cleans up.
    void TearDown() override {
        ResetFactorItems();
        gtSettings() = SettingsRecord{};
        SettingsWorkFile::TearDown();
    }
};

} // namespace

// With true the mapping runs on built-in settings, where the commercial rule is off and rows 22
// and 23 take their own names. With false the loaded setting applies and the district decides. The
// check between the calls shows that the first one put the work file's settings back.
TEST_F(DefaultFieldsOfASet, BuiltInDefaultsMapWithoutTheWorkFilesSettingsAndLeaveThemLoaded) {
    const FactorItemArrays &a = factorItems();
    DefaultFields_YOU_4(U("普住"), true);
    EXPECT_EQ(a.gaszYouKoukiField[22], U("名22"));
    EXPECT_EQ(a.gaszYouKoukiField[23], U("名23"));
    EXPECT_EQ(gtSettings().KijunCommercialAuto, 1); // the work file's settings again

    DefaultFields_YOU_4(U("普住"), false);
    EXPECT_EQ(a.gaszYouKoukiField[22], U("商業中心への接近性（商）"));
    EXPECT_EQ(a.gaszYouKoukiField[23], QString());
}
