#include <QFile>

#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/arealists/AreaDiffFixture.h"
#include "reports/arealists/AreaDiffList.h"
#include "settings/ChoiceMasters.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace area_diff_list_test {

using namespace areadifflist;
// The report grids name columns of doza so too.
using areadifflist::kColCity;
using areadifflist::kColCityNo;
using areadifflist::kColLotNo;
using areadifflist::kColLotNo1;
using areadifflist::kColLotNo2;

class AreaDiffListTest : public AreaDiffFixture {
protected:
    void SetUp() override {
        AreaDiffFixture::SetUp();
        m_beep = SetBeepHandler([this] { ++beeps; });
        SetUpGrid(grid);
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        AreaDiffFixture::TearDown();
    }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(col, r);
        return out;
    }
    QStringList row(int r, int from, int to) const {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << grid.GetText(c, r);
        return out;
    }

    GridModel grid;
    int beeps = 0;
    BeepHandler m_beep;
};

TEST_F(AreaDiffListTest, ParentsOnlyListsParentLotsByPositionAndSkipsEmptyKeys) {
    addParent(lot("B", 2, 0), 2);
    addParent(lot("A", 1, 5), 1);
    addParent(lot("", 0, 0), 3);
    addChild(lot("C", 9), lot("A", 1, 5), 1);
    ASSERT_TRUE(LoadData(grid));
    EXPECT_EQ(column(kColLotNo), (QStringList{"A", "B"}));
    EXPECT_EQ(row(1, kColLotNo1, kColLotNo2), (QStringList{"1", "5"}));
    EXPECT_EQ(row(2, kColLotNo1, kColLotNo2), (QStringList{"2", ""}));
    EXPECT_EQ(row(1, kColCityNo, kColParent2), (QStringList{"7", "東町", "", "", "", ""}));

    gtSettings().LotNumberZeroFill = 1;
    ASSERT_TRUE(LoadData(grid));
    EXPECT_EQ(grid.GetText(kColLotNo2, 2), U("0"));
}

TEST_F(AreaDiffListTest, AllLotsComeInParentChildOrder) {
    gtSettings().GroupEvaluation = 1;
    addChild(lot("C", 12), lot("A", 3), 12);
    addParent(lot("A", 3), 3);
    addChild(lot("C", 2), lot("A", 3), 2);
    addParent(lot("A", 1), 1);
    addChild(lot("D", 1), lot("Z", 9), 1); // its parent is missing: no code
    ASSERT_TRUE(LoadData(grid));
    EXPECT_EQ(column(kColOrder), (QStringList{"", "001", "003", "003002", "003012"}));
    EXPECT_EQ(column(kColLotNo), (QStringList{"D", "A", "A", "C", "C"}));
    EXPECT_EQ(row(4, kColParent, kColParent2), (QStringList{"A", "3", "0"}));
}

TEST_F(AreaDiffListTest, MissingLotSettingOrNoParentSaysSoAndKeepsTheRows) {
    grid.SetMaxRows(1);
    grid.SetText(kColLotNo, 1, U("残る"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("親子設定のファィルが存在しません！"));
        EXPECT_FALSE(LoadData(grid));
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    addChild(lot("C", 1), lot("A", 1), 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("親子設定のファィルが存在しません！"));
        EXPECT_FALSE(LoadData(grid));
    }
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(column(kColLotNo), QStringList{U("残る")});
}

TEST_F(AreaDiffListTest, ClicksAndBlocksTouchOnlyCheckCellsOfTheirRows) {
    grid.SetMaxRows(2);
    ClickCell(grid, kColTick, 2);
    EXPECT_EQ(row(2, 1, kCols).join(','), U(",,,,,1,1,1,1,1,1,,,,,,"));
    EXPECT_EQ(CountTicks(grid), 6);
    ClickCell(grid, kColTick, 0); // header
    ClickCell(grid, 3, 1);
    EXPECT_EQ(row(1, kFirstCheck, kLastCheck).join(""), U(""));
    SetChecks(grid, 1, 2, 1, 7, true); // a block from column 1 only reaches the check cells
    EXPECT_EQ(row(1, 1, 8).join(','), U(",,,,,1,1,"));
    ClickCell(grid, kColUntick, 2);
    EXPECT_EQ(row(2, kFirstCheck, kLastCheck).join(""), U("000000"));
    EXPECT_EQ(CountTicks(grid), 2);
}

class AreaDiffPrintTest : public AreaDiffListTest {
protected:
    void SetUp() override {
        AreaDiffListTest::SetUp();
        registerRow({{"用途区分", U("住宅")}});
        grid.SetMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            const LotKey k = r == 1 ? key : lot("B", 2);
            grid.SetText(kColCityNo, r, QString::number(k.shikuNo));
            grid.SetText(kColCity, r, k.shiku);
            grid.SetText(kColLotNo, r, k.lotNo + U("  "));
            grid.SetText(kColLotNo1, r, QString::number(k.lotNo1));
            grid.SetText(kColLotNo2, r, U("0"));
        }
        put(RegisterDbFileName(7), CreateRegister, lot("B", 2), {{"所有者名", U("二番目")}});
        progress.repaint = [this] { statuses << progress.status; };
    }
    SitePrintProgress progress;
    QStringList statuses;
};

TEST_F(AreaDiffPrintTest, TicksPrintRowByRowLeftToRightTwoPagesEach) {
    grid.SetText(11, 1, U("1"));
    grid.SetText(6, 1, U("1"));
    grid.SetText(8, 1, U("1")); // 公基準地: counted, nothing printed
    grid.SetText(7, 2, U("1"));
    int top = 0;
    progress.repaint = [&] {
        statuses << progress.status;
        top = std::max(top, progress.meterMax);
    };
    ASSERT_TRUE(PrintTicked(grid, kPrintPreview, U("SI_OPT_003"), progress));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    QStringList forms;
    for (const ReportPage &p : pages)
        forms << QFileInfo(p.path()).fileName();
    EXPECT_EQ(forms, (QStringList{"SI_OPT_03_05.crf", "SI_OPT_03_06.crf", "SI_OPT_03_05_oyako.crf",
                                  "SI_OPT_03_06_oyako.crf", "SI_OPT_03_05.crf", "SI_OPT_03_06.crf"}));
    EXPECT_EQ(text(pages[4], U("所有")), U("二番目"));
    EXPECT_EQ(text(pages[0], U("所有")), text(pages[2], U("所有")));
    EXPECT_EQ(top, 4);
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), U("ただ今、「A1－ 【取引事例】 」印刷中・・・"));
    EXPECT_TRUE(statuses.contains(U("ただ今、「B2－ 【事例以外】 」印刷中・・・")));
    EXPECT_EQ(statuses.last(), U("印刷終了しました！"));
    EXPECT_EQ(progress.meterValue, 0);
    EXPECT_FALSE(progress.running);
}

// Each lot prints with its own adopted comparison table: the factor items of that table's set.
TEST_F(AreaDiffPrintTest, EachLotPrintsTheItemsOfItsAdoptedTable) {
    items({{4, U("幅員")}});
    {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_YOU_4.MDB")));
        db.Execute(
            U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('住宅', '別表', 0, '83')"));
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                     "VALUES ('住宅', '別表', 4, '項目4', '側道')"));
    }
    const LotKey other = lot("B", 2);
    put(RegisterDbFileName(7), CreateRegister, other, {{"用途区分", U("住宅")}});
    test::PutLotRow(U("SI_00.MDB"), CreateDb_SI_00, other, {{"採用比準表名", U("別表")}});
    grid.SetText(6, 1, U("1"));
    grid.SetText(6, 2, U("1"));
    ASSERT_TRUE(PrintTicked(grid, kPrintPreview, U("SI_OPT_003"), progress));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(at(pages[0], U("項目"), 0), U("幅員"));
    EXPECT_EQ(at(pages[2], U("項目"), 0), U("側道"));
}

TEST_F(AreaDiffPrintTest, NothingTickedSaysSoAndPrintsNothing) {
    grid.SetText(6, 1, U("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印刷したい様式に印をつけて下さい。"));
    EXPECT_FALSE(PrintTicked(grid, kPrintPreview, U("SI_OPT_003"), progress));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_FALSE(printJob().jobOpen);
}

TEST_F(AreaDiffPrintTest, ADocumentThePrinterRefusesTellsNoEnd) {
    grid.SetText(6, 1, U("1"));
    RefusedDocuments refused;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, RefusedDocumentText());
    PrintTicked(grid, kPrintPrinter, U("SI_OPT_003"), progress);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(statuses.contains(PrintEndStatus())) << statuses.join('|').toStdString();
    EXPECT_NE(progress.status, PrintEndStatus());
}

} // namespace area_diff_list_test
} // namespace doza::test
