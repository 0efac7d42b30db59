// The site list of the report print dialog: sources and orders, ticks of the current site, and the grid buttons.
#include <QFile>
#include <gtest/gtest.h>

#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintState.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {
namespace {

class SiteListTest : public LotFixture {
protected:
    ReportPrintState st;

    void TearDown() override {
        gszPrnPresetPages().clear();
        LotFixture::TearDown();
    }
    void grouped() {
        gtSettings().SummaryStyleNo = 6;
        gtSettings().GroupEvaluation = 1;
        st.options.SetCheck(9, 0);
    }
    QStringList listed() const {
        QStringList out;
        for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row) {
            QString s = st.vaSpread1.GetText(kColLotNo, row);
            if (!st.vaSpread1.GetText(kColLotNo1, row).isEmpty())
                s += "-" + st.vaSpread1.GetText(kColLotNo1, row);
            out << s;
        }
        return out;
    }
    QString ticks(int row) const {
        QString out;
        for (int col = kFirstPageCol; col <= 13; ++col)
            out += IsTicked(st.vaSpread1, col, row) ? u'1' : u'0';
        return out;
    }
};

TEST_F(SiteListTest, MissingFilesAreReportedAndKeepTheGrids) {
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定のファィルが存在しません！");
    EXPECT_EQ(st.LOAD_DATA(), SiteListResult::FileMissing);
    addParent(lot("A"), 1);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    // 整理番号 order reads the register, which is missing.
    grouped();
    st.options.SetCheck(9, 1);
    st.options.Option1 = 0;
    r.answer(vbOK, "標準宅地調書のファィルが存在しません！");
    EXPECT_EQ(st.LOAD_DATA(), SiteListResult::FileMissing);
    EXPECT_EQ(listed(), QStringList{"A"});
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(SiteListTest, NoSiteClosesTheDialog) {
    addChild(lot("C", 1), lot("C"), 1); // children only: nothing listed in the parent list
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定のファィルが存在しません！");
    EXPECT_EQ(st.LOAD_DATA(), SiteListResult::NoSites);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(SiteListTest, ParentsInTheirOrderWithoutEmptyKeys) {
    addParent(lot("B"), 2);
    addParent(lot("A"), 1);
    addParent(lot(""), 3);
    addParent(lot("", 4), 4);
    addChild(lot("A", 1), lot("A"), 1);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    EXPECT_EQ(listed(), (QStringList{"A", "B", "-4"}));
    EXPECT_EQ(st.vaSpread2.GetText(kColLotNo, 2), "B");
    EXPECT_EQ(st.vaSpread1.GetText(kColCity, 1), "東町");
    EXPECT_EQ(st.vaSpread1.GetText(kColLotNo2, 1), "");
    EXPECT_EQ(st.vaSpread1.GetText(6, 0), "様式１(表紙)");
    // ゼロ印字 shows 番号２ of 0.
    gtSettings().LotNumberZeroFill = 1;
    st.LOAD_DATA();
    EXPECT_EQ(st.vaSpread1.GetText(kColLotNo2, 1), "0");
}

TEST_F(SiteListTest, ParentChildOrderWithGroupEvaluation) {
    addParent(lot("P1"), 1);
    addParent(lot("P2"), 3);
    addChild(lot("P1", 2), lot("P1"), 2);
    addChild(lot("P1", 1), lot("P1"), 1);
    addChild(lot("X", 1), lot("GONE"), 2); // parent row missing: placed by its own 位置
    grouped();
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    EXPECT_EQ(listed(), (QStringList{"P1", "P1-1", "P1-2", "X-1", "P2"}));
    EXPECT_TRUE(st.vaSpread1.FontBold(kColLotNo, 1));
    EXPECT_EQ(st.vaSpread1.ForeColor(kColLotNo, 1), kParentRowColour);
    EXPECT_FALSE(st.vaSpread1.FontBold(kColLotNo, 2));
    // By 標準宅地番号, every row of the tree in key order.
    st.options.SetCheck(9, 1);
    st.options.Option1 = 1;
    st.LOAD_DATA();
    EXPECT_EQ(listed(), (QStringList{"P1", "P1-1", "P1-2", "P2", "X-1"}));
    // By 整理番号 from the register.
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"整理番号", 2}});
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"整理番号", 5}});
    st.options.Option1 = 0;
    st.LOAD_DATA();
    EXPECT_EQ(listed(), (QStringList{"B", "A"}));
}

TEST_F(SiteListTest, CurrentSiteIsTickedAndMarked) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    put("SI_06.MDB", CreateDb_SI_06, lot("B"), {{"算定方法", 1}, {"直番号", 3}});
    st.current = LotKey{7, "東町 ", "B  ", 0, 0};
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    ASSERT_EQ(st.currentRow(), 2);
    EXPECT_EQ(ticks(1), "00000000");
    EXPECT_EQ(ticks(2), "11111111");
    Mark_CurrentRow(st.vaSpread1, st.vaSpread2, st.currentRow());
    EXPECT_EQ(st.vaSpread1.BackColor(3, 2), kCurrentRowBack);
    EXPECT_EQ(st.vaSpread2.BackColor(10, 2), kCurrentRowBack);
    EXPECT_NE(st.vaSpread1.BackColor(3, 1), kCurrentRowBack);
    // A preset ticks only its pages, once.
    gszPrnPresetPages() = "様式２(１),補足２(取引)";
    st.LOAD_DATA();
    EXPECT_EQ(ticks(2), "01000100");
    EXPECT_TRUE(gszPrnPresetPages().isEmpty());
    // From the main menu nothing is ticked.
    st.current = LotKey{7, "東町", "", 0, 0};
    st.LOAD_DATA();
    EXPECT_EQ(st.currentRow(), 0);
    EXPECT_EQ(ticks(2), "00000000");
}

TEST_F(SiteListTest, TickButtonsTouchOnlyTickBoxes) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    Check_Row(st.vaSpread1, 1, 1);
    EXPECT_EQ(ticks(1), "11111100"); // the supplements do not apply
    EXPECT_EQ(st.vaSpread1.GetText(12, 1), "");
    Check_Row(st.vaSpread1, 0, 0);
    EXPECT_EQ(ticks(1), "00000000");
    st.vaSpread1.SetSelBlock(GridBlock(7, 1, 8, 1));
    Check_Selection(st.vaSpread1, 1);
    EXPECT_EQ(ticks(1), "01100000");
    EXPECT_EQ(ticks(2), "01100000");
    // Styles 1 and 2 have no tick on the first page column.
    gtSettings().SummaryStyleNo = 1;
    MsgBoxResponder r; // the 2009 summary list needs the register, which this work file lacks
    r.answer(vbOK, "標準宅地調書がありません。");
    st.LOAD_DATA();
    EXPECT_TRUE(r.allAnswered());
    Check_Row(st.vaSpread1, 0, 1);
    EXPECT_FALSE(IsTickBox(st.vaSpread1, 6, 1));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 7, 1));
}

TEST_F(SiteListTest, PageNumberModeAndEnterKey) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    EXPECT_EQ(st.vaSpread2.GetText(6, 2), "7");
    // Answering No keeps the old numbers but remembers the new mode.
    MsgBoxResponder r;
    r.answer(vbNo, "頁番号を再計算しても良いですか？");
    st.Cbo1Changed(3);
    EXPECT_EQ(st.vaSpread2.GetText(6, 2), "7");
    EXPECT_EQ(st.rememberedCbo1, 3);
    st.Cbo1Changed(3); // the same mode asks nothing
    r.answer(vbYes, "頁番号を再計算しても良いですか？");
    st.Cbo1Changed(1);
    EXPECT_EQ(st.vaSpread2.GetText(6, 2), "1");
    EXPECT_TRUE(r.allAnswered());
    // Enter in the last used page column goes to column 6 of the next row.
    st.vaSpread2.SetActiveCell(10, 1);
    PageNumberEnter(st.vaSpread2);
    EXPECT_EQ(st.vaSpread2.ActiveCol(), 11);
    st.vaSpread2.SetActiveCell(13, 1);
    PageNumberEnter(st.vaSpread2);
    EXPECT_EQ(st.vaSpread2.ActiveCol(), 6);
    EXPECT_EQ(st.vaSpread2.ActiveRow(), 2);
    ClearPageNumbers(st.vaSpread2);
    EXPECT_EQ(st.vaSpread2.GetText(6, 2), "");
    EXPECT_EQ(st.vaSpread2.GetText(kColLotNo, 2), "B");
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// A generated work file of 3,000 parent sites of 千代田区, entered in reverse.
TEST_F(SiteListTest, GeneratedWorkFileListsEverySiteUnderItsHeadings) {
    const QString path = LotFilePath("SI_04.MDB");
    Database db;
    CreateDb_SI_04(1, path, db);
    db.Close();
    db = Database::OpenDatabase(path);
    db.BeginTrans();
    for (int n = 3000; n >= 1; --n)
        db.Execute(
            "INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
            "VALUES (?, ?, 101, '千代田区', ?, ?, 0)",
            {1, n, QString::number(n), n});
    db.CommitTrans();
    db.Close();
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    ASSERT_EQ(st.vaSpread1.MaxRows(), 3000);
    ASSERT_EQ(st.vaSpread2.MaxRows(), 3000);
    for (int row : {1, 2, 1500, 3000}) {
        EXPECT_EQ(st.vaSpread1.GetText(kColLotNo, row), QString::number(row));
        EXPECT_EQ(st.vaSpread1.GetText(kColLotNo1, row), QString::number(row));
        EXPECT_EQ(st.vaSpread1.GetText(kColCityNo, row), "101");
        EXPECT_EQ(st.vaSpread1.GetText(kColCity, row), "千代田区");
    }
    // Headings: the key columns' own, the page titles on the page columns; never the column letters.
    for (GridModel *g : {&st.vaSpread1, &st.vaSpread2}) {
        EXPECT_EQ(g->ColHeaderText(kColLotNo), "標準宅地番号");
        EXPECT_EQ(g->ColHeaderText(kColLotNo1), "番号１");
        EXPECT_EQ(g->ColHeaderText(kColLotNo2), "番号２");
        EXPECT_EQ(g->ColHeaderText(kColCityNo), "市区町村№");
        EXPECT_EQ(g->ColHeaderText(kColCity), "市区町村");
        EXPECT_EQ(g->ColHeaderText(kFirstPageCol), "様式１(表紙)");
        EXPECT_EQ(g->headerData(kColRowOn - 1, Qt::Horizontal, Qt::DisplayRole).toString(), "ON");
    }
    // The summary tab lists the same sites.
    EXPECT_EQ(st.summary.vaSpread3.MaxRows(), 3000);
    EXPECT_EQ(st.summary.vaSpread4.MaxRows(), 3000);
    EXPECT_EQ(st.summary.range.max, 3000 / 20 + 1);
}

// Storage errors while the lists are built are told with the error box and never leave the dialog.
TEST_F(SiteListTest, StorageErrorsAreShownAndTheGridsStay) {
    addParent(lot("A"), 1);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    // An older income file without 直画地純収益, read when Check18 asks for it.
    {
        Database full;
        CreateDb_SI_06(1, path("full.MDB"), full);
        full = Database::OpenDatabase(path("full.MDB"));
        TableDef def = full.GetTableDef("主テーブル");
        full.Close();
        std::erase_if(def.fields, [](const FieldDef &f) { return f.name == "直画地純収益"; });
        Database old = Database::CreateDatabase(LotFilePath("SI_06.MDB"));
        old.CreateTableDef(def);
        old.Close();
    }
    put("SI_06.MDB", CreateDb_SI_06, lot("A"), {{"算定方法", 1}, {"直番号", 3}});
    st.options.SetCheck(18, 1);
    MsgBoxResponder r;
    r.answer(vbOK, "3265");
    EXPECT_NO_THROW(st.Set_Page());
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(st.vaSpread1.MaxRows(), 1);

    // A site file whose table lacks the order column.
    QFile::remove(LotFilePath("SI_04.MDB"));
    Database db = Database::CreateDatabase(LotFilePath("SI_04.MDB"));
    db.Execute("CREATE TABLE 主テーブル (親 REAL, 標準宅地番号 TEXT)");
    db.Close();
    r.answer(vbOK);
    EXPECT_EQ(st.LOAD_DATA(), SiteListResult::FileMissing);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(st.vaSpread1.GetText(kColLotNo, 1), "A");
}

TEST_F(SiteListTest, TheGridsAreRebuiltWithoutRepaintingAndShownOnceAtTheEnd) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    int cellSignals = 0, resets = 0;
    SpreadWidget view1(nullptr, &st.vaSpread1), view2(nullptr, &st.vaSpread2);
    for (GridModel *g : {&st.vaSpread1, &st.vaSpread2}) {
        QObject::connect(g, &QAbstractItemModel::dataChanged, [&] { ++cellSignals; });
        QObject::connect(g, &QAbstractItemModel::modelReset, [&] { ++resets; });
    }
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    EXPECT_EQ(cellSignals, 0);
    EXPECT_EQ(resets, 2); // one per grid, when its repainting is switched on again
    EXPECT_TRUE(st.vaSpread1.ReDraw());
    EXPECT_TRUE(st.vaSpread2.ReDraw());
}

} // namespace
} // namespace doza::test
