#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "shell/ui/ConnectCheckPanel.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "merge/MergeSeams.h"
#include "merge/ui/CaseMergeRun.h"
#include "merge/ui/SI_Import.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ui/ListEmptyHint.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/LotMasterDbs.h"
#include "storage/CatalogueDbs.h"
#include "storage/RegisterDb.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "controls/Twips.h"
#include "support/EmptyListHintCheck.h"
#include "support/ListCover.h"
#include "merge/MergeCatalogue.h"

namespace doza {
namespace {

// A data folder with source row 1 (title page of prefecture 14, register 203) and an empty row 2.
class MergeScreenTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // The upgrade copies the templates a work folder lacks: a trace of its walk in each folder.
        writeFile("DATA/KIHON/SI_YOU_1.MDB", "template");
        QDir().mkpath(work(1));
        QDir().mkpath(work(2));
        Database db;
        CreateDb_SI_01(1, work(1) + "/SI_01.MDB", db);
        exec(work(1) + "/SI_01.MDB", U("INSERT INTO 主テーブル (頁番号, 県コード№) VALUES (1, 14)"));
        CreateDb_H(1, registerPath(), db, RegisterDbFileName(203), true);
        test::ListWorkFiles({1, 2});
    }
    void TearDown() override {
        mergeSeams() = MergeSeams{};
        UnloadAllForms();
        TestEnv::TearDown();
    }
    QString work(int row) const { return WorkFolderOfSlot(row); }
    QString registerPath() const { return work(1) + "/" + RegisterDbFileName(203); }
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        ASSERT_TRUE(WithOpenDatabase(file, [&](Database &d) { d.Execute(sql, params); }));
    }
    void lot(const char *city, const char *no, double no1, double no2, const char *address, double use = 1) {
        exec(registerPath(),
             U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 所在地番, "
               "用途区分№, 用途区分) VALUES (203, ?, ?, ?, ?, ?, ?, '住宅')"),
             {U(city), U(no), no1, no2, U(address), use});
    }
    // Presses 呼出 with the two rows.
    void take(SI_Import &s, const QString &source, const QString &target) {
        s.ImNumber2[0]->setText(source);
        s.ImNumber2[1]->setText(target);
        s.CSCmdBtn1[5]->click();
    }
    // The screen active, rows 1 and 2 taken without a word.
    void showTaken(SI_Import &s) {
        s.show();
        QApplication::setActiveWindow(&s);
        MsgBoxResponder none;
        take(s, U("1"), U("2"));
        EXPECT_TRUE(none.calls().empty());
    }
    // The lot code and choice master folders, empty.
    void masterFolders() {
        folders().gszLotCodePath = path("CODE_SI");
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(folders().gszLotCodePath);
        QDir().mkpath(folders().gszLotMasterPath);
    }
    // The masters' folders, with a municipality code master of 30 rows: 101 市1 … 130 市30.
    void thirtyCities() {
        masterFolders();
        const QString cities = EnsureLotCode(LotCodeCity, 14);
        for (int i = 1; i <= 30; ++i)
            exec(cities, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
                 {i, 100 + i, U("市") + QString::number(i)});
    }
    QStringList column(const GridModel &g, int col) const {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
};

TEST_F(MergeScreenTest, TakingTheRowsUpgradesBothWorkFoldersAndOpensTheTabs) {
    SI_Import s;
    s.Prepare(1);
    s.show();
    EXPECT_EQ(s.ImNumber2[0]->text(), U("1"));
    EXPECT_FALSE(s.IsExpanded());
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    EXPECT_TRUE(s.IsExpanded());
    EXPECT_EQ(s.lngRow1, 1);
    EXPECT_EQ(s.lngRow2, 2);
    EXPECT_EQ(s.SourcePrefCode(), 14);
    EXPECT_EQ(readFile("DATA/0001/SI_YOU_1.MDB"), "template");
    EXPECT_EQ(readFile("DATA/0002/SI_YOU_1.MDB"), "template");
    EXPECT_TRUE(s.SSPanel1[0]->isVisible());
    EXPECT_FALSE(s.SSMsg->isVisible());
    EXPECT_TRUE(none.calls().empty());
    // The code masters follow the source's prefecture.
    EXPECT_TRUE(s.mst_name(0).endsWith(U("sicd_314.MDB"), Qt::CaseInsensitive));

    // A listed target without a work folder is taken; only a merge creates its folder.
    test::ListWorkFiles({9});
    take(s, U("1"), U("9"));
    EXPECT_EQ(s.lngRow2, 9);
    EXPECT_FALSE(QFileInfo::exists(work(9)));
}

// A target row the work-file list shows empty is refused by 呼出 and by the case and drawing merges: merged
// data there would lie in a folder no work file owns.
TEST_F(MergeScreenTest, ATargetRowWithoutAWorkFileIsRefused) {
    lot("東町", "A", 0, 0, "x");
    QDir().mkpath(work(4));
    SI_Import s;
    s.show();
    const QString says = U("結合先の0004行目には作業ファイルがありません。\r\n"
                           "作業ファイル一覧でこの行に作業ファイルを作成してから、結合して下さい。");
    MsgBoxResponder answers;
    answers.answer(vbOK, says);
    take(s, U("1"), U("4"));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(s.IsExpanded());
    EXPECT_EQ(s.lngRow2, 0);
    // The rows taken, then the target changed to the empty row: the case and drawing merges refuse it.
    take(s, U("1"), U("2"));
    ASSERT_TRUE(s.IsExpanded());
    bool merged = false;
    mergeSeams().mergeCases = [&](SI_Import &screen) { merged = CheckMergeRows(MergeRowsOfInputs(screen)); };
    s.ImNumber2[1]->setText(U("4"));
    MsgBoxResponder again;
    again.answer(vbOK, says);
    s.CSCmdBtn1[9]->click();
    EXPECT_TRUE(again.allAnswered());
    EXPECT_FALSE(merged);
    EXPECT_EQ(QDir(work(4)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// The municipality code typed and left with Tab or a click is looked up as Enter looks it up; a code the
// master lacks is said when it is typed, and the focus goes back to it.
TEST_F(MergeScreenTest, ATypedMunicipalityLeftByTabTakesItsNameOrIsSaidUnknown) {
    thirtyCities();
    EnsureLotMaster(1); // the list of the input Tab moves on to
    SI_Import s;
    showTaken(s);
    const struct {
        const char *typed;
        bool byTab;
        const char *name;
        const char *says; // nullptr: nothing
    } cases[] = {
        {"101", true, "市1", nullptr},
        {"112", false, "市12", nullptr},
        {"999", true, "", "市区町村コード「999」は市区町村マスタにありません。\r\n"
                          "一覧から選ぶか、マスタにあるコードを入力して下さい。"},
        {"998", false, "", "市区町村コード「998」は市区町村マスタにありません。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        s.ImText1[0]->setText(U("前の名前"));
        s.ImNumber1[0]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(s.ActiveListInput(), 0);
        MsgBoxResponder boxes;
        if (c.says)
            boxes.answer(vbOK, U(c.says));
        test::TypeInto(s.ImNumber1[0], U(c.typed));
        if (c.byTab)
            test::PressKey(s.ImNumber1[0], Qt::Key_Tab);
        else
            s.ImText1[2]->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), c.says ? 1u : 0u);
        EXPECT_EQ(s.ImText1[0]->text(), U(c.name));
        EXPECT_EQ(s.focusWidget() == s.ImNumber1[0], c.says != nullptr);
    }
    // Enter, then Tab away, looks up once.
    s.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    MsgBoxResponder once;
    once.answer(vbOK, U("市区町村コード「997」"));
    test::TypeInto(s.ImNumber1[0], U("997"));
    test::PressEnter(s.ImNumber1[0]);
    s.ImText1[2]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(once.calls().size(), 1u);
    // 抽出開始 clicked straight from an unknown code: the code is said, nothing is extracted.
    s.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    MsgBoxResponder click;
    click.answer(vbOK, U("市区町村コード「996」"));
    test::TypeInto(s.ImNumber1[0], U("996"));
    test::ClickAsUser(s.CSCmdBtn1[0]);
    QApplication::processEvents();
    EXPECT_TRUE(click.allAnswered());
    EXPECT_EQ(click.calls().size(), 1u);
    EXPECT_TRUE(s.SSPanel1[0]->isVisible());
}

TEST_F(MergeScreenTest, RefusedRowsChangeNothing) {
    const struct {
        const char *source, *target, *message;
    } cases[] = {
        {"12", "12", "選択された行は同じです。"}, {"", "", "選択された行は同じです。"},
        {"1", "", "結合先を入力してください。"},  {"1", "0", "結合先を入力してください。"},
        {"0", "2", "結合元を入力してください。"}, {"", "2", "結合元を入力してください。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        SI_Import s;
        s.show();
        MsgBoxResponder answers;
        answers.answer(vbOK, U(c.message));
        take(s, U(c.source), U(c.target));
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_EQ(answers.calls().size(), 1u);
        EXPECT_EQ(answers.calls()[0].prompt, U(c.message));
        EXPECT_EQ(answers.calls()[0].buttons, vbInformation);
        EXPECT_FALSE(s.IsExpanded());
        EXPECT_EQ(s.lngRow1, 0);
        EXPECT_EQ(s.lngRow2, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(path("DATA/0002/SI_YOU_1.MDB")));
    EXPECT_FALSE(QFileInfo::exists(path("DATA/0000")));
}

TEST_F(MergeScreenTest, ExtractionListsTheLotsThatMeetTheConditionsInKeyOrder) {
    lot("東町", "B", 0, 0, "東町１丁目'5番");
    lot("東町", "A", 2, 1, "西町3番地");
    lot("北町", "C", 0, 0, "北町1-1", 2);
    exec(registerPath(), U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
                           "VALUES (204, 'X', 'Z', 0, 0)"));
    SI_Import s;
    s.show();
    MsgBoxResponder answers;
    take(s, U("1"), U("2"));

    // No municipality number: refused before anything.
    s.ImNumber1[0]->setText(QString());
    // The focus goes back to the input, whose list says that its master is missing.
    answers.answer(vbOK, U("市区町村コードを入力して下さい！")).answer(vbOK, U("対象のファイルが存在しません！"));
    s.CSCmdBtn1[0]->click();
    ASSERT_EQ(answers.calls().size(), 2u);
    EXPECT_EQ(answers.calls()[0].buttons, vbExclamation);
    EXPECT_TRUE(s.SSPanel1[0]->isVisible());

    // Number only: every lot of 203 in key order (names in the engine's collation: 東 before 北).
    s.ImNumber1[0]->setText(U("203"));
    s.CSCmdBtn1[0]->click();
    EXPECT_TRUE(s.SSPanel1[1]->isVisible());
    EXPECT_EQ(column(s.lots, 2), (QStringList{U("東町"), U("東町"), U("北町")}));
    EXPECT_EQ(column(s.lots, 3), (QStringList{U("A"), U("B"), U("C")}));
    EXPECT_EQ(column(s.lots, 4), (QStringList{U("2"), U(""), U("")}));
    EXPECT_EQ(column(s.lots, 5), (QStringList{U("1"), U(""), U("")}));
    EXPECT_EQ(column(s.lots, 11), (QStringList{U("203"), U("203"), U("203")}));
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("0"), U("0"), U("0")}));

    // Marks: a click flips, the header and other columns do nothing, 全ON / 全OFF.
    s.GridClicked(s.lots, 1, 2);
    s.GridClicked(s.lots, 2, 3);
    s.GridClicked(s.lots, 1, 0);
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("0"), U("1"), U("0")}));
    s.GridClicked(s.lots, 1, 2);
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("0"), U("0"), U("0")}));
    s.CSCmdBtn1[1]->click();
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("1"), U("1"), U("1")}));

    // Contained anywhere, an apostrophe and a wildcard character taken as text; a new run clears the marks.
    s.ImText1[5]->setText(U("'5"));
    s.CSCmdBtn1[0]->click();
    EXPECT_EQ(column(s.lots, 3), QStringList{U("B")});
    EXPECT_EQ(column(s.lots, 1), QStringList{U("0")});
    s.ImText1[5]->setText(U("町*"));
    s.CSCmdBtn1[0]->click();
    EXPECT_EQ(s.lots.MaxRows(), 0);
    s.ImText1[5]->setText(U("町"));
    s.ImNumber1[4]->setText(U("1"));
    s.CSCmdBtn1[0]->click();
    EXPECT_EQ(column(s.lots, 3), (QStringList{U("A"), U("B")}));
    s.ImText1[5]->clear();
    s.ImNumber1[4]->clear();
    s.ImNumber1[2]->setText(U("2"));
    s.CSCmdBtn1[0]->click();
    EXPECT_EQ(column(s.lots, 3), QStringList{U("A")});

    // A municipality without a register: said, and the list keeps its rows.
    s.ImNumber1[0]->setText(U("999"));
    answers.answer(vbOK, U("データが存在しません！"));
    s.CSCmdBtn1[0]->click();
    EXPECT_EQ(column(s.lots, 3), QStringList{U("A")});
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(MergeScreenTest, TheLotMergeIsAskedFirstAndGetsTheMarkedLotsOnly) {
    lot("東町", "A", 2, 1, "x");
    lot("東町", "B", 0, 0, "y");
    lot("東町", "C", 0, 0, "z");
    std::vector<LotMergeRun> runs;
    mergeSeams().mergeLots = [&](const LotMergeRun &r) { runs.push_back(r); };
    SI_Import s;
    s.show();
    MsgBoxResponder answers;
    test::ListWorkFiles({7});
    take(s, U("1"), U("7"));
    s.ImNumber1[0]->setText(U("203"));
    s.CSCmdBtn1[0]->click();
    s.GridClicked(s.lots, 1, 1);
    s.GridClicked(s.lots, 1, 3);
    s.ChkOyako->setChecked(true);

    const QString question = U("ﾁｪｯｸ済みの標準宅地データを0007行目へ結合させます。\r\n"
                               "コピー先に既に同じ標準宅地データが存在した場合は上書きされます。\r\n\r\n"
                               "開始してもよろしいですか？");
    answers.answer(vbCancel, question);
    s.CSCmdBtn1[4]->click();
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(QFileInfo::exists(work(7)));
    EXPECT_EQ(answers.calls().back().prompt, question);
    EXPECT_EQ(answers.calls().back().buttons, vbOKCancel + vbQuestion);

    answers.answer(vbOK, question);
    s.CSCmdBtn1[4]->click();
    EXPECT_TRUE(QFileInfo(work(7)).isDir());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].sourceRow, 1);
    EXPECT_EQ(runs[0].targetRow, 7);
    EXPECT_TRUE(runs[0].parentChild);
    EXPECT_EQ(runs[0].screen, &s);
    const std::vector<LotKey> expected{LotKey{203, U("東町"), U("A"), 2, 1}, LotKey{203, U("東町"), U("C"), 0, 0}};
    EXPECT_EQ(runs[0].lots, expected);

    // Nothing marked: still asked, the merge itself refuses.
    s.CSCmdBtn1[2]->click();
    answers.answer(vbOK, question);
    s.CSCmdBtn1[4]->click();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].lots.empty());
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(MergeScreenTest, CaseAndDrawingButtonsReachTheirMergesAndMarksFlip) {
    QStringList called;
    mergeSeams().loadCases = [&](SI_Import &s) {
        called << "loadCases";
        s.cases.SetMaxCols(6);
        s.cases.SetMaxRows(2);
        s.cases.SetText(GridBlock(1, 1, 1, 2), U("0"));
    };
    mergeSeams().mergeCases = [&](SI_Import &) { called << "mergeCases"; };
    mergeSeams().loadCaseDrawings = [&](SI_Import &s) {
        called << "loadDrawings";
        s.drawings.SetMaxRows(1);
        s.drawings.SetText(1, 1, U("0"));
    };
    mergeSeams().mergeCaseDrawings = [&](SI_Import &) { called << "mergeDrawings"; };
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    s.SSCommand1[2]->click();
    EXPECT_TRUE(s.SSPanel1[2]->isVisible());
    EXPECT_FALSE(s.SSPanel1[0]->isVisible());
    EXPECT_FALSE(s.SSOption1[1]->isVisibleTo(&s));
    s.CSCmdBtn1[8]->click();
    s.GridClicked(s.cases, 1, 2);
    EXPECT_EQ(s.cases.GetText(1, 2), U("1"));
    s.CSCmdBtn1[6]->click();
    EXPECT_EQ(s.cases.GetText(1, 1), U("1"));
    s.CSCmdBtn1[9]->click();
    s.SSCommand1[3]->click();
    s.CSCmdBtn1[12]->click();
    s.CSCmdBtn1[10]->click();
    EXPECT_EQ(s.drawings.GetText(1, 1), U("1"));
    s.CSCmdBtn1[11]->click();
    EXPECT_EQ(s.drawings.GetText(1, 1), U("0"));
    s.CSCmdBtn1[13]->click();
    EXPECT_EQ(called, (QStringList{"loadCases", "mergeCases", "loadDrawings", "mergeDrawings"}));
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(MergeScreenTest, PickListsFillTheNumberAndItsTextAndEnterMovesOn) {
    thirtyCities();
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    s.ImNumber1[0]->clear();
    s.NumberFocused(0);
    EXPECT_EQ(s.ActiveListInput(), 0);
    EXPECT_TRUE(s.List1->isVisible());
    test::ExpectOwnListClearOf(s.List1, s.ImNumber1[0]);
    ASSERT_EQ(s.List1->count(), 30);

    // Page Up goes 26 entries towards the end, at most to the last; Page Down back, at least to the first.
    s.List1->setCurrentRow(0);
    s.ListPageKey(33);
    EXPECT_EQ(s.List1->currentRow(), 26);
    s.ListPageKey(33);
    EXPECT_EQ(s.List1->currentRow(), 29);
    s.ListPageKey(34);
    EXPECT_EQ(s.List1->currentRow(), 3);
    s.ListPageKey(34);
    EXPECT_EQ(s.List1->currentRow(), 0);

    s.ListChosen(2);
    EXPECT_FALSE(s.List1->isVisible());
    EXPECT_EQ(s.ImNumber1[0]->text(), U("103"));
    EXPECT_EQ(s.ImText1[0]->text(), U("市3"));

    // Enter after a changed code looks its name up; an unknown code empties it and is said.
    s.NumberFocused(0);
    s.ImNumber1[0]->setText(U("105"));
    s.NumberEntered(0);
    EXPECT_EQ(s.ImText1[0]->text(), U("市5"));
    s.NumberFocused(0);
    s.ImNumber1[0]->setText(U("99"));
    {
        MsgBoxResponder unknown;
        unknown.answer(vbOK, U("市区町村コード「99」は市区町村マスタにありません。"));
        s.NumberEntered(0);
        EXPECT_TRUE(unknown.allAnswered());
    }
    EXPECT_EQ(s.ImText1[0]->text(), QString());

    // A text input hides the list; the lot-number parts have no master.
    s.NumberFocused(0);
    s.ImText1[0]->setFocus();
    QApplication::processEvents();
    s.NumberFocused(2);
    EXPECT_EQ(s.ActiveListInput(), -1);
    EXPECT_TRUE(s.mst_name(2).isEmpty());
    EXPECT_FALSE(s.List1->isVisible());
    EXPECT_TRUE(none.calls().empty());
}

// The use-division input's list opens on an empty master only to name the screen where its rows are entered.
TEST_F(MergeScreenTest, AnEmptyChoiceMastersListNamesTheScreenThatKeepsIt) {
    masterFolders();
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    Database db;
    CreateTable_LotMaster(255, s.mst_name(4), db);
    s.NumberFocused(4);
    EXPECT_TRUE(s.List1->isVisible());
    EXPECT_EQ(s.List1->count(), 0);
    QLabel *hint = test::ExpectChoiceMasterHint(s.List1);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(none.calls().empty());
}

// The fillers leave nameless records out: a pick takes the record its line shows, for a code master (the
// municipality) and a choice master (用途区分) alike.
TEST_F(MergeScreenTest, APickTakesTheRecordItsLineShowsPastNamelessOnes) {
    masterFolders();
    const QString cities = EnsureLotCode(LotCodeCity, 14);
    const QVariantList cityRows[] = {{1, 101, U("市1")}, {2, 102, U(" ")}, {3, 103, U("市3")}};
    for (const QVariantList &r : cityRows)
        exec(cities, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"), r);
    const QString uses = EnsureLotMaster(2);
    const QVariantList useRows[] = {{1, U("住宅")}, {2, U("")}, {4, U("商業")}};
    for (const QVariantList &r : useRows)
        exec(uses, U("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"), r);
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    struct Case {
        int input;
        int text;
        const char *number;
        const char *name;
    } cases[] = {{0, 0, "103", "市3"}, {4, 2, "4", "商業"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        s.NumberFocused(c.input);
        ASSERT_EQ(s.List1->count(), 2);
        s.ListChosen(1);
        EXPECT_EQ(s.ImNumber1[size_t(c.input)]->text(), U(c.number));
        EXPECT_EQ(s.ImText1[size_t(c.text)]->text(), U(c.name));
    }
    EXPECT_TRUE(none.calls().empty());
}

// Every tab of the opened screen shows its controls whole at 1280×1024: the kind options read as the merge names
// them, not cut to 取引事 or 収益事.
TEST_F(MergeScreenTest, EveryTabShowsItsCaptionsWhole) {
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        s.SSCommand1[size_t(tab)]->click();
        QApplication::processEvents();
        for (const test::LayoutIssue &i : test::CheckLayout(&s))
            ADD_FAILURE() << i.describe().toStdString();
    }
    for (QRadioButton *o : {s.SSOption1[3], s.SSOption1[5], s.SSOption2[2]})
        EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
}

// A master without entries offers nothing to pick: no bare empty list floats over 抽出開始, only the note of the
// screen where its entries are made.
TEST_F(MergeScreenTest, AnEmptyMasterShowsNoBareList) {
    masterFolders();
    EnsureLotCode(LotCodeCity, 14);
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    s.NumberFocused(0);
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_TRUE(ListShowsEmptyHint(s.List1));
    EXPECT_TRUE(s.List1->isVisible());
    EXPECT_TRUE(none.calls().empty());
}

// The box about a missing master hands the focus back to the input: that does not fill the list again, which
// would bring the box straight back.
TEST_F(MergeScreenTest, TheFocusComingBackAfterTheMissingMasterBoxAsksNoMore) {
    SI_Import s;
    s.show();
    MsgBoxResponder boxes;
    take(s, U("1"), U("2"));
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    QFocusEvent visit(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(s.ImNumber1[0], &visit);
    EXPECT_TRUE(boxes.allAnswered());
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(s.ImNumber1[0], &back);
    EXPECT_EQ(boxes.calls().size(), 1u);
}

// Esc with a list open closes the list only: the screen stays with its rows and its conditions.
TEST_F(MergeScreenTest, EscWithTheListOpenClosesTheListOnly) {
    masterFolders();
    const QString cities = EnsureLotCode(LotCodeCity, 14);
    exec(cities, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 203, '東市')"));
    lot("東市", "A", 0, 0, "東町1");
    SI_Import s;
    s.show();
    QApplication::setActiveWindow(&s);
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    s.ImNumber1[0]->setText(U("203"));
    s.CSCmdBtn1[0]->click();
    ASSERT_EQ(s.lots.MaxRows(), 1);
    s.SSCommand1[0]->click();
    s.ImText1[5]->setText(U("東町"));
    s.ImNumber1[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s.List1->isVisible());
    test::PressKey(s.ImNumber1[0], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.List1->isVisible());
    EXPECT_EQ(s.lots.MaxRows(), 1);
    EXPECT_EQ(s.ImText1[5]->text(), U("東町"));
    EXPECT_EQ(s.ImNumber1[0]->text(), U("203"));
    EXPECT_TRUE(none.calls().empty());
}

// After the box asking for the municipality the focus is back on its input with its list open, also when it
// arrives only with the window coming back; a code typed there and entered brings its name.
TEST_F(MergeScreenTest, TheMunicipalityAskedForOpensItsListAndTakesATypedCode) {
    masterFolders();
    const QString cities = EnsureLotCode(LotCodeCity, 14);
    exec(cities, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 127, '北市')"));
    EnsureLotMaster(1); // the list of the input Enter moves on to
    SI_Import s;
    showTaken(s);
    s.ImNumber1[0]->clear();
    s.ImText1[0]->setFocus();
    QApplication::processEvents();
    QWidget box; // the message box takes the window's activation while it is up
    QStringList asked;
    const MsgBoxHandler before = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        asked << call.prompt;
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        return int(vbOK);
    });
    test::ClickAsUser(s.CSCmdBtn1[0]);
    box.hide();
    QApplication::setActiveWindow(&s);
    QApplication::processEvents();
    SetMsgBoxHandler(before);
    EXPECT_EQ(asked, QStringList{U("市区町村コードを入力して下さい！")});
    EXPECT_EQ(s.focusWidget(), s.ImNumber1[0]);
    EXPECT_TRUE(s.List1->isVisible());
    EXPECT_EQ(s.ActiveListInput(), 0);
    MsgBoxResponder none;
    test::TypeInto(s.ImNumber1[0], U("127"));
    test::PressEnter(s.ImNumber1[0]);
    EXPECT_EQ(s.ImText1[0]->text(), U("北市"));
    EXPECT_TRUE(none.calls().empty());
}

// The lists float clear of 抽出開始 and of the other conditions' inputs, an empty one with its note too.
TEST_F(MergeScreenTest, TheListsLeaveTheStartButtonAndTheOtherInputsFree) {
    thirtyCities();
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    Database db;
    CreateTable_LotMaster(255, s.mst_name(4), db); // 用途区分: empty, its list shows the note
    QApplication::processEvents();
    for (int input : {0, 4}) {
        SCOPED_TRACE(input);
        s.NumberFocused(input);
        ASSERT_TRUE(s.List1->isVisible());
        const QRect list = s.List1->geometry();
        std::vector<QWidget *> others{s.CSCmdBtn1[0]};
        for (QLineEdit *e : s.ImNumber1)
            if (e != s.ImNumber1[size_t(input)])
                others.push_back(e);
        for (QLineEdit *e : s.ImText1)
            if (e != s.ImText1[size_t(s.SI_ListInNo(input))])
                others.push_back(e);
        for (QWidget *w : others)
            EXPECT_FALSE(list.intersects(QRect(w->mapTo(&s, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
        EXPECT_GE(list.height(), TwipsToPixels(2000));
    }
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(MergeScreenTest, TheEndOfABlockSelectionOnTheMarkColumnMarksItsRows) {
    for (const char *no : {"A", "B", "C", "D"})
        lot("東町", no, 0, 0, "x");
    SI_Import s;
    s.show();
    MsgBoxResponder none;
    take(s, U("1"), U("2"));
    s.ImNumber1[0]->setText(U("203"));
    s.CSCmdBtn1[0]->click();
    s.GridClicked(s.lots, 1, 3);
    s.lots.SetSelBlock(GridBlock(1, 2, 1, 3));
    s.LotBlockEnded(2);
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("0"), U("0"), U("1"), U("0")}));
    s.LotBlockEnded(1);
    EXPECT_EQ(column(s.lots, 1), (QStringList{U("0"), U("1"), U("1"), U("0")}));
}

TEST_F(MergeScreenTest, TheWorkFileListCommandOpensTheScreenWithItsRow) {
    RegisterSI_Import();
    bool seen = false;
    test::whenShown<SI_Import>([&](SI_Import *s) {
        seen = true;
        EXPECT_EQ(s->ImNumber2[0]->text(), U("12"));
        MsgBoxResponder answers;
        answers.answer(vbOK, U("選択された行は同じです。"));
        s->ImNumber2[1]->setText(U("12"));
        s->CSCmdBtn1[5]->click();
        EXPECT_TRUE(answers.allAnswered());
        s->CSCmdBtn1[3]->click();
    });
    EXPECT_TRUE(DispFormByName(U("SI_Import"), {12}));
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace doza
