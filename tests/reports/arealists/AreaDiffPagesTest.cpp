#include <QDir>
#include <QFile>

#include "common/PrinterSettings.h"
#include "reports/arealists/AreaDiffFixture.h"
#include "reports/arealists/AreaDiffPages.h"
#include "storage/LotMasterDbs.h"

namespace doza::test {
namespace {

class AreaDiffPagesTest : public AreaDiffFixture {
protected:
    void SetUp() override {
        AreaDiffFixture::SetUp();
        registerRow({{"用途区分", U("住宅")},
                     {"略称", U("駅前")},
                     {"所在地番", U("東町1番")},
                     {"住居表示", U("東町1-1")},
                     {"所有者名", U("山田")},
                     {"地積", 123.45}});
    }
    // Every approach database with a site in every column, so that each block writes all its fields.
    void fillSites() {
        main("SI_05.MDB", {{"取引価格1", 1},
                           {"管理1", "A"},
                           {"取引価格2", 1},
                           {"管理2", "B"},
                           {"取引価格3", 1},
                           {"管理3", "C"},
                           {"取引価格4", 1},
                           {"管理4", "D"},
                           {"取引価格5", 1},
                           {"管理5", "E"}});
        main("SI_06.MDB", {{"間純収益", 1}, {"間管理", "S"}});
        main("SI_07.MDB", {{"素地取得原価", 1}, {"管理", "Z"}});
        main("SI_08.MDB", {{"公価格1", 1}, {"公番号", "K"}, {"基価格1", 1}, {"基番号", "J"}});
    }
    std::vector<ReportPage> draw(AreaDiffLayout layout) {
        BeginPrintJob(kPrintPreview);
        AreaDiffPages(layout, U("SI_OPT_003"), key, kPrintPreview);
        return TakeRecordedPages();
    }
};

TEST_F(AreaDiffPagesTest, EachLayoutPrintsItsTwoFormsWithTheHeadAndOnlyTheirFields) {
    items({{4, U("幅員")}});
    fillSites();
    SavePrinterSettings(U("SI_OPT_003"), U("B4"), 100, 0, 0);
    const std::tuple<AreaDiffLayout, const char *, const char *> layouts[] = {
        {AreaDiffLayout::Cases, "SI_OPT_03_05.crf", "SI_OPT_03_06.crf"},
        {AreaDiffLayout::NonCases, "SI_OPT_03_05.crf", "SI_OPT_03_06.crf"},
        {AreaDiffLayout::Kitakyushu, "SI_OPT_03_03.crf", "SI_OPT_03_04.crf"},
        {AreaDiffLayout::ParentChild, "SI_OPT_03_05_oyako.crf", "SI_OPT_03_06_oyako.crf"},
    };
    for (const auto &[layout, first, second] : layouts) {
        const std::vector<ReportPage> pages = draw(layout); // also checks that every field is the form's
        ASSERT_EQ(pages.size(), 2u) << first;
        EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), U(first));
        EXPECT_EQ(QFileInfo(pages[1].path()).fileName(), U(second));
        EXPECT_EQ(text(pages[0], U("宅地1")), U("A"));
        EXPECT_EQ(text(pages[0], U("住居")), U("東町1-1"));
        EXPECT_EQ(text(pages[0], U("所有")), U("山田"));
        EXPECT_EQ(text(pages[0], U("地積")), U("123.45"));
        EXPECT_EQ(text(pages[0], U("所在")), U("東町1番")); // no lot-code master: the location alone
        EXPECT_EQ(at(pages[0], U("項目"), 0), U("幅員"));
        EXPECT_EQ(text(pages[1], U("番号1")).simplified(), U("A 1"));
        for (const ReportPage &page : pages) { // offsets 500 and 500, the screen's paper, 300 x 300
            EXPECT_EQ(page.output.originX, 500);
            EXPECT_EQ(page.output.originY, 500);
            EXPECT_EQ(page.output.paperName, U("B4"));
            EXPECT_EQ(page.font.zenWidth, 300);
            EXPECT_EQ(page.font.zenHeight, 300);
        }
    }
}

TEST_F(AreaDiffPagesTest, OwnerCaptionUnderStyle3AndAbbreviationBySetting) {
    const std::pair<AreaDiffLayout, const char *> layouts[] = {{AreaDiffLayout::Cases, "占有者名"},
                                                               {AreaDiffLayout::NonCases, "所有者名"},
                                                               {AreaDiffLayout::Kitakyushu, "占有者名"},
                                                               {AreaDiffLayout::ParentChild, "占有者名"}};
    gtSettings().PrintStyleNo = 3;
    for (const auto &[layout, caption] : layouts)
        EXPECT_EQ(text(draw(layout).at(0), U("Label所有者名")), U(caption));
    gtSettings().PrintStyleNo = 5;
    EXPECT_EQ(text(draw(AreaDiffLayout::Cases).at(0), U("Label所有者名")), U("所有者名"));

    EXPECT_EQ(text(draw(AreaDiffLayout::Cases).at(0), U("宅地1")), U("A"));
    gtSettings().LotNumberAbbrev = 1;
    EXPECT_EQ(text(draw(AreaDiffLayout::Cases).at(0), U("宅地1")), U("駅前"));
}

// The location takes the municipality's name from the lot-code master of the price year.
TEST_F(AreaDiffPagesTest, LocationTakesTheMunicipalityNameFromTheLotCodeMaster) {
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotCodePath);
    titleInfo().gdPriceYear = 8;
    const QString master = path("CODE_SI/sicd_308.MDB");
    Database db;
    CreateDb_LotCode(3, master, db);
    ASSERT_TRUE(DB_Open(db, master));
    db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 7, '東町', '東町市')"));
    DB_Close(db);
    const std::vector<ReportPage> pages = draw(AreaDiffLayout::Cases);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(text(pages[0], U("所在")), U("東町市東町1番"));
}

TEST_F(AreaDiffPagesTest, MissingRegisterSkipsTheLotAndAMissingFormOnlyItsPage) {
    QFile::remove(ReportFormPath(U("SI_OPT_03_05.crf")));
    std::vector<ReportPage> pages = draw(AreaDiffLayout::Cases);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), U("SI_OPT_03_06.crf"));

    H24_CloseCache();
    QFile::remove(RegisterDbPath(7));
    EXPECT_TRUE(draw(AreaDiffLayout::ParentChild).empty());
}

} // namespace
} // namespace doza::test
