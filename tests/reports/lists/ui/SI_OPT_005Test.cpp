/*
 * Tests the screen that picks lots for the replacement forms, together with the load and save of
 * its list. The screen holds two grids, the chosen lots and the remaining parents as candidates,
 * and its buttons tick rows and move them from one to the other. Opening fills both grids from the
 * lot databases, and going back writes the chosen list to its store and the options to the ini
 * file. Tests therefore close the screen and open it again, or read the store directly, to see
 * what was kept. Print runs are recorded as pages, or written to a PDF path supplied by a file
 * dialog handler.
 */
#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ReplacementFixture.h"
#include "reports/lists/ReplacementList.h"
#include "reports/lists/ui/SI_OPT_005.h"
#include "storage/LotTreeDbs.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace si_opt_005_test {

using namespace replacement;

// Parents A (official point), B (benchmark point) and C (no point); the store holds B with page 7 and X,
// which is no longer a parent.
class SI_OPT_005Test : public ReplacementFixture {
protected:
    void SetUp() override {
        ReplacementFixture::SetUp();
        for (const char *n : {"A", "B", "C"})
            registerLot(lot(U(n)), U("略") + U(n));
        addParent(lot("A"), 1);
        addParent(lot("B"), 2);
        addParent(lot("C"), 3);
        // X is registered as a child of A, so the row stored for it below no longer matches a
        // parent and has to disappear on loading.
        addChild(lot("X"), lot("A"), 1);
        point(lot("A"), "公", U("東町"), 3, 0, 100000);
        point(lot("B"), "基", U("東町"), 12, 1, 80000, 0, 0, {{"公価格１", 0}});
        put("SI_OPT_005.MDB", CreateDb_SI_OPT_005, lot("X"), {{"頁番号", 3}});
        // The stored short name differs from the registered one, which shows that loading takes
        // the name from the registration.
        put("SI_OPT_005.MDB", CreateDb_SI_OPT_005, lot("B"), {{"頁番号", 7}, {"略称", U("古い略称")}});
        // Counts the returns to the menu. The callback captures this fixture, so TearDown clears
        // it.
        ReturnToMenu(SI_OPT_005::kFormName) = [this] { ++menuShown; };
    }
    void TearDown() override {
        // Handlers set by tests may refer to their locals and are dropped before anything else is
        // taken down.
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_005::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        ReplacementFixture::TearDown();
    }
    // Opens the screen by its form name, as the program does, and finds it among the loaded forms.
    // It returns null after recording a failure, so callers assert the pointer before using it.
    SI_OPT_005 *open() {
        RegisterSI_OPT_005();
        EXPECT_TRUE(DispFormByName(SI_OPT_005::kFormName));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_005 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_005 not open";
        return nullptr;
    }
    static void tool(SI_OPT_005 *s, const char *id) {
        QAction *a = s->findChild<QAction *>(U(id));
        // The assertion leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    // "lot/ryaku/page/point kind" of every row, and the ticked rows.
    static QStringList rows(GridModel &g, int pageColumn) {
        QStringList out;
        // The candidate list has no page column, so callers pass 0 for it. The point kind is then
        // read from its own column and the page is written as a dash.
        const int kind = pageColumn ? kColPointKind : kCandPointKind;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(kColLotNo, r) + U("/") + g.GetText(kColRyaku, r) + U("/") +
                       (pageColumn ? g.GetText(kColPage, r) : U("-")) + U("/") + g.GetText(kind, r);
        return out;
    }
    // One digit per row, so "10" means that the first of two rows is ticked. An empty tick cell
    // counts as 0.
    static QString ticks(GridModel &g) {
        QString out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out += g.GetText(kColTick, r) == U("1") ? U("1") : U("0");
        return out;
    }
    int menuShown = 0;
};

TEST_F(SI_OPT_005Test, OpensWithTheStoredLotsAndTheOtherParentsAsCandidates) {
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(rows(s->replacementList(), kColPage), QStringList{U("B/略B/7/基準")}) << "X is no parent any more";
    // A and C are parents missing from the store. C has no point, so its kind stays empty.
    EXPECT_EQ(rows(s->candidateList(), 0), (QStringList{U("A/略A/-/公示"), U("C/略C/-/")}));
    EXPECT_EQ(s->candidateList().GetText(kCandPointKind + 1, 1), U("東町"));
    EXPECT_EQ(s->replacementList().GetText(kColPointNo1, 1), U("12"));
    // No stored options: the first kind, page numbers and remarks on.
    const ReplacementOptions o = s->options();
    // The kind is one more than the index of the chosen radio button, so index 0 gives 1.
    EXPECT_EQ(o.kind, 1);
    EXPECT_TRUE(o.pageNumbers && o.lotNumberInRemarks);
    EXPECT_FALSE(o.memoPriceCaption || o.timeRateOver100);
    EXPECT_TRUE(s->Text1->text().isEmpty());

    s->resize(test::kLayoutScreen);
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();
}

// The headings group the lot's columns under 標準宅地 and the point's under 公基準地, the page number between
// them; every caption and value of the filled lists is shown whole.
TEST_F(SI_OPT_005Test, HeadingsGroupTheLotPageAndPointColumns) {
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    struct Group {
        int col, cols;
        const char *caption;
    };
    // Each group gives its first column, its number of columns and the caption. The two lists
    // differ by the page column, which only the replacement list has.
    const struct {
        GridModel &grid;
        std::vector<Group> groups;
    } lists[] = {
        {s->replacementList(), {{kColLotNo, 4, "標準宅地"}, {kColPage, 1, "頁番号"}, {kColPointKind, 4, "公基準地"}}},
        {s->candidateList(), {{kColLotNo, 4, "標準宅地"}, {kCandPointKind, 4, "公基準地"}}},
    };
    for (const auto &l : lists) {
        for (const Group &g : l.groups) {
            EXPECT_EQ(l.grid.ColHeaderText(g.col), U(g.caption)) << g.col;
            const auto spans = l.grid.Spans();
            // Looks for a merge in heading row 0 that starts at the group's column and covers
            // exactly its width.
            const bool spanned = std::any_of(spans.begin(), spans.end(), [&](const GridSpan &sp) {
                return sp.col == g.col && sp.row == 0 && sp.cols == g.cols && sp.rows == 1;
            });
            // A group of one column, the page number, must not be merged at all.
            EXPECT_EQ(spanned, g.cols > 1) << g.caption;
        }
    }
    // A three-digit page number is put in, so the layout check also measures a value wider than
    // the stored 7.
    s->replacementList().SetText(kColPage, 1, U("123"));
    // The frame is subtracted so that the window together with its border matches the test screen.
    s->resize(test::kLayoutScreen - (s->frameGeometry().size() - s->size()));
    for (const test::LayoutIssue &issue : test::CheckLayout(s, test::LayoutRules::All))
        ADD_FAILURE() << issue.describe().toStdString();
}

TEST_F(SI_OPT_005Test, ASaveThatFailsHalfWayKeepsTheStoredListWhole) {
    GridModel list, candidates;
    SetUpReplacementList(list);
    SetUpCandidateList(candidates);
    ASSERT_TRUE(LoadReplacementLists(list, candidates));
    ASSERT_EQ(list.MaxRows(), 1);
    // A first row whose 略称 is longer than the store's field refuses the save before B is written again.
    list.SetMaxRows(2);
    // B's row is copied to row 2 before row 1 is turned into A, so the valid row comes after the
    // one that fails.
    for (int c = 1; c <= list.MaxCols(); ++c)
        list.SetText(c, 2, list.GetText(c, 1));
    list.SetText(kColLotNo, 1, U("A"));
    list.SetText(kColRyaku, 1, QString(300, QChar(u'長')));
    // The save has to fail as a whole. If the old rows were removed first and not brought back, B
    // would be missing from the store.
    EXPECT_ANY_THROW(SaveReplacementList(list));

    // Fresh grids are loaded, so the result reflects the store and not what the edited grids still
    // hold.
    GridModel again, others;
    SetUpReplacementList(again);
    SetUpCandidateList(others);
    ASSERT_TRUE(LoadReplacementLists(again, others));
    EXPECT_EQ(rows(again, kColPage), QStringList{U("B/略B/7/基準")});
}

TEST_F(SI_OPT_005Test, MovesAndTicksAndKeepsListAndOptionsOnClose) {
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    GridModel &list = s->replacementList();
    GridModel &cand = s->candidateList();
    // The button indexes as used here: 7 and 6 tick and clear all candidates, 8 and 9 tick those
    // with an official or a benchmark point, 2 and 3 tick and clear the chosen list, 4 moves
    // ticked rows in and 5 moves them out.
    s->CSCmdBtn1[7]->click();
    EXPECT_EQ(ticks(cand), U("11"));
    s->CSCmdBtn1[6]->click();
    s->CSCmdBtn1[9]->click();
    EXPECT_EQ(ticks(cand), U("00")) << "neither candidate has a benchmark point";
    s->CSCmdBtn1[8]->click();
    EXPECT_EQ(ticks(cand), U("10"));
    s->CSCmdBtn1[4]->click();
    // Moved rows are added at the end. A comes without a page number, while B keeps its 7.
    EXPECT_EQ(rows(list, kColPage), (QStringList{U("B/略B/7/基準"), U("A/略A//公示")}));
    EXPECT_EQ(rows(cand, 0), QStringList{U("C/略C/-/")});
    EXPECT_EQ(ticks(list), U("00")) << "moved rows arrive unticked";

    // Out and back again: the page number is lost.
    list.SetText(kColTick, 1, U("1"));
    s->CSCmdBtn1[5]->click();
    // B joins the end of the candidates, behind C, and not its former place.
    EXPECT_EQ(rows(cand, 0), (QStringList{U("C/略C/-/"), U("B/略B/-/基準")}));
    s->CSCmdBtn1[7]->click();
    s->CSCmdBtn1[4]->click();
    EXPECT_EQ(rows(list, kColPage), (QStringList{U("A/略A//公示"), U("C/略C//"), U("B/略B//基準")}));
    s->CSCmdBtn1[2]->click();
    EXPECT_EQ(ticks(list), U("111"));
    s->CSCmdBtn1[3]->click();
    EXPECT_EQ(ticks(list), U("000"));
    list.SetText(kColPage, 1, U("21"));
    list.SetText(kColPage, 2, U("0"));
    // The signal is emitted by hand to play the user's edit, since the handler for a typed 0 hangs
    // on it.
    Q_EMIT list.Change(kColPage, 2);
    EXPECT_EQ(list.GetText(kColPage, 2), U("")) << "a typed 0 shows empty";

    // Index 10 is written to the ini file as it is and comes back as kind 11 when the screen is
    // opened again.
    s->Option1[10]->setChecked(true);
    s->Check[1]->setChecked(false);
    s->Check[3]->setChecked(true);
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
    EXPECT_EQ(get("SI_OPT_005.MDB", lot("A"), "頁番号").toDouble(), 21);
    // An empty page number is stored as 0, and loading turns that 0 back into an empty cell.
    EXPECT_EQ(get("SI_OPT_005.MDB", lot("C"), "頁番号").toDouble(), 0);
    EXPECT_EQ(get("SI_OPT_005.MDB", lot("B"), "略称").toString(), U("略B"));
    // X was dropped when the list was loaded, so storing the list removes its old row as well.
    EXPECT_FALSE(hasRow("SI_OPT_005.MDB", lot("X")));
    EXPECT_EQ(ReadIni(U("SI_OPT_005"), U("Option1"), WorkFolderVovovIni()), U("10"));

    // The short name is changed while the screen is closed, so the new name after opening must
    // come from the registration.
    registerLot(lot("A"), U("新略称"));
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(rows(s->replacementList(), kColPage),
              (QStringList{U("A/新略称/21/公示"), U("B/略B//基準"), U("C/略C//")}))
        << "in lot-key order, 0 shown empty";
    EXPECT_TRUE(s->candidateList().MaxRows() == 0);
    const ReplacementOptions o = s->options();
    EXPECT_EQ(o.kind, 11);
    EXPECT_FALSE(o.pageNumbers);
    EXPECT_TRUE(o.lotNumberInRemarks);
    EXPECT_TRUE(o.memoPriceCaption);
}

TEST_F(SI_OPT_005Test, PrintsTheTickedLotsFromTheToolbar) {
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    s->Option1[1]->setChecked(true);
    {
        MsgBoxResponder boxes;
        // No row is ticked yet, so the preview stops with this message.
        boxes.answer(vbOK, U("印刷したい様式に印をつけて下さい。"));
        tool(s, "ID_プレビュー");
        EXPECT_TRUE(boxes.allAnswered());
    }
    s->replacementList().SetText(kColTick, 1, U("1"));
    tool(s, "ID_プレビュー");
    const std::vector<ReportPage> pages = TakeRecordedPages();
    EXPECT_EQ(formNames(pages), QStringList{U("SI_OPT_05_04.crf")});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("頁番号")), U("№  7"));
    EXPECT_EQ(s->Text1->text(), U("印刷終了しました！"));

    // An empty optional plays the user cancelling the file dialog.
    SetFileDialogHandler([](const FileDialogRequest &) { return std::optional<QString>(); });
    tool(s, "ID_PDF出力");
    EXPECT_TRUE(recordedJobs().empty()) << "a cancelled PDF dialog prints nothing";
}

// A run that draws no page (no published-point record) leaves no PDF and says there was nothing to write.
TEST_F(SI_OPT_005Test, APdfWithoutPagesIsNotWritten) {
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    s->Option1[0]->setChecked(true);
    s->replacementList().SetText(kColTick, 1, U("1"));
    s->replacementList().SetText(kColTick, 2, U("1"));
    const QString pdf = path(U("forms.pdf"));
    SetFileDialogHandler([&](const FileDialogRequest &) { return std::optional<QString>(pdf); });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
        tool(s, "ID_PDF出力");
        EXPECT_TRUE(boxes.allAnswered());
        // The first run proves that the same settings do write a PDF, so its absence later is due
        // to the missing data.
        EXPECT_TRUE(QFile::exists(pdf));
    }
    // The PDF of the first run is removed, so the last existence check speaks for the second run
    // alone.
    ASSERT_TRUE(QFile::remove(pdf));
    // Without this database the ticked lot has no point record and its form yields no page.
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_08.MDB"))));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ＰＤＦファイルを作成するデータは、ありませんでした。"));
        tool(s, "ID_PDF出力");
        EXPECT_TRUE(boxes.allAnswered());
        // The message about nothing to write must replace the one about the created file, not
        // follow it.
        ASSERT_EQ(boxes.calls().size(), 1u);
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(s->Text1->text(), U("印刷終了しました！"));
}

TEST_F(SI_OPT_005Test, WithoutTheLotSettingBothListsStayEmpty) {
    // SetUp has already created both files, so they are removed to give a lot without parent
    // settings and without a stored list.
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    QFile::remove(LotFilePath(U("SI_OPT_005.MDB")));
    // The message comes while the screen is opening, so the responder has to be in place before
    // the call.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("親子設定を先に行って下さい！"));
    SI_OPT_005 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(s->replacementList().MaxRows(), 0);
    EXPECT_EQ(s->candidateList().MaxRows(), 0);
    tool(s, "ID_戻る");
    // The store was deleted above, so its presence shows that closing writes the list even when it
    // has no rows.
    EXPECT_TRUE(QFile::exists(LotFilePath(U("SI_OPT_005.MDB")))) << "the empty list is stored";
}

} // namespace si_opt_005_test
} // namespace doza::test
