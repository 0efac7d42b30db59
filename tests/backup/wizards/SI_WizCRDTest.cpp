/*
 * Tests the wizard that hands appraisal cases over between work files, the card store and the data
 * folders of other systems, together with its path and sort functions. Most wizard tests follow
 * one path: they build source databases under the test folder, open the wizard, choose a process
 * and if needed a file, tick rows on step 2, start the run and read the target database back.
 * Message boxes are answered from a queue that has to be filled before the click that raises them.
 * The global work file number decides where the helpers store cases, so code that changes it for a
 * while must put it back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

#include "backup/wizards/CaseHandOver.h"
#include "backup/wizards/ui/SI_WizCRD.h"
#include "cases/CaseDrawingStore.h"
#include "cases/datalist/BatchFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/FindText.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "cases/search/KindSearches.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "grid/GridTypes.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/CatalogueDbs.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace si_wiz_crd_test {

const QString kT01 = QStringLiteral("取引宅地");

// Fixture with a catalogue of three work files and helpers that store cases, fill the wizard's
// list and read results back as short strings. The expectations count on work file 1 being the
// open one.
class HandOverWizardTest : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        // The other systems' folders point inside the test; none exists until a test makes it.
        WriteIni(U("RoDezavaｼｽﾃﾑﾊﾟｽ"), U("ImRoDezavaTxtPath"), QString(), path("RD"));
        WriteIni(U("PelMarｼｽﾃﾑﾊﾟｽ"), U("ImPelMarTxtPath"), QString(), path("PM"));
        WriteIni(U("Vovovｼｽﾃﾑﾊﾟｽ"), U("ImVovovTxtPath"), QString(), path("OLD"));
        // Row 2 has neither a year nor a title, so the file box leaves it out. The box therefore
        // reads placeholder, 0001, 0003, and index 2 means work file 3, not 2.
        catalogue(path("DATA/SI_FILE.MDB"), U("主テーブル"),
                  {{1, U("令和"), 8, U("開いている")}, {2, U("令和"), 0, QString()}, {3, U("令和"), 6, U("A")}});
    }

    struct CatalogueRow {
        double no;
        QString era;
        double year;
        QString title;
    };
    // Writes a catalogue file and makes its folder on the way. A test that calls this for another
    // system thereby also creates the KOUJI folder whose presence switches a process on.
    void catalogue(const QString &file, const QString &table, const std::vector<CatalogueRow> &rows) {
        QDir().mkpath(QFileInfo(file).path());
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), file, db);
        db.Close();
        WithOpenDatabase(file, [&](Database &c) {
            // A newly created catalogue already has 主テーブル; a table of another name, such as ファイル選択
            // for the other systems, has to be added before the inserts.
            if (table != u"主テーブル")
                c.Execute(U("CREATE TABLE ") + table + U(" (行番号 DOUBLE, 和暦 TEXT(10), 年 DOUBLE, タイトル TEXT(100))"));
            for (const CatalogueRow &r : rows)
                c.Execute(U("INSERT INTO ") + table + U(" (行番号, 和暦, 年, タイトル) VALUES (?, ?, ?, ?)"),
                          {r.no, r.era, r.year, r.title});
        });
    }
    // A transaction case stored in work file n with its appraiser (header 評価員) and case number.
    void caseIn(long n, const CaseKey &key, const QString &appraiser, const QString &caseNo = QString()) {
        // WorkFolderPath and store work on the global file number, so it is switched to n for the
        // duration of the call and put back at the end. Leaving it changed would send later cases,
        // and the wizard's target, to the wrong folder.
        const long open = workFile().glFileNo;
        workFile().glFileNo = n;
        QDir().mkpath(WorkFolderPath());
        // The database is made for the first case of a work file only; later calls add their case
        // to it.
        if (!QFile::exists(t01Of(n))) {
            Database db;
            Create_TorihikiDB(U("SI_T01"), t01Of(n), db);
        }
        store(kT01, key);
        // store is given nothing but the key, so the appraiser and the case number are written
        // afterwards. Both key parts are in the condition: with 管理１ alone, A-2 would overwrite the
        // values of A-1.
        WithOpenDatabase(t01Of(n), [&](Database &db) {
            db.Execute(U("UPDATE 取引宅地１ SET 評価員 = ?, 事例番号 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                       {appraiser, caseNo, key.kanri1, key.kanri2});
        });
        workFile().glFileNo = open;
    }
    // Pads the number to four digits with zeros, so 3 gives DATA/0003/SI_T01.MDB.
    QString t01Of(long n) const { return path(QStringLiteral("DATA/%1/SI_T01.MDB").arg(n, 4, 10, QLatin1Char('0'))); }
    // "管理１-管理２:評価員" of every case of the file, in key order.
    QStringList cases(const QString &file) {
        QStringList out;
        WithOpenDatabase(file, [&](Database &db) {
            // ORDER BY 1, 2 sorts on the first two selected columns, the key parts. The expected
            // lists thus do not depend on the order in which a run wrote the cases.
            Recordset rs = db.OpenRecordset(U("SELECT 管理１, 管理２, 評価員 FROM 取引宅地１ ORDER BY 1, 2"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << Nz_Str(rs.Value(0)) + U("-") + CStr(Nz_Num(rs.Value(1))) + U(":") + Nz_Str(rs.Value(2));
        });
        return out;
    }
    static QStringList entries(const QComboBox *box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Joins columns 2 and 3, the two key parts, to texts like A-1. Rows the wizard has hidden
    // still count in MaxRows and can carry a tick, which is why they are skipped by a test here
    // and not by the row count.
    static QStringList listed(SI_WizCRD &w, bool visibleOnly = true) {
        QStringList out;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            if (!visibleOnly || !w.list().RowHidden(r))
                out << w.list().GetText(2, r) + U("-") + w.list().GetText(3, r);
        return out;
    }
    // Opened for transaction cases with work file `fileIndex` of the list chosen, on step 2.
    void listFile(SI_WizCRD &w, int fileIndex) {
        w.Open(kT01, 6);
        w.show();
        // Setting the index from code does not emit activated(), the signal of a user's choice, so
        // the handler is called directly; its argument 1 is the index of the file box in Combo1.
        w.Combo1[1]->setCurrentIndex(fileIndex);
        w.Combo1_Click(1);
        w.CmdNext->click();
        // ASSERT_EQ returns from the function it stands in, so this helper has to stay void, and a
        // failure here ends the helper but not the calling test.
        ASSERT_EQ(w.currentStep(), 1);
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            ASSERT_EQ(w.list().CellType(1, r), kCellTypeCheckBox) << "the tick of row " << r;
    }
};

// Checks which process the wizard opens on and which ones it offers, first by the process asked
// for and then by the kind of case.
TEST_F(HandOverWizardTest, OpensOnTheCallersProcessWithTheWorkFilesOfTheDataFolder) {
    // Pairs of process asked for and process chosen. 5 and 0 fall back to 6, the copy between work
    // files, while 3 is kept although its folder does not exist.
    const std::pair<int, int> opened[] = {{6, 6}, {5, 6}, {0, 6}, {3, 3}};
    for (const auto &[asked, chosen] : opened) {
        SI_WizCRD w;
        MsgBoxResponder answers;
        // Process 3 looks for its catalogue while opening, so the answer has to be queued before
        // Open is called.
        if (chosen == 3)
            answers.answer(vbOK, U("ファイルが見つかりません。\n[") + path("RD") + U("/COUSA/CO_FILE.MDB]"));
        w.Open(kT01, asked);
        EXPECT_EQ(w.process(), chosen) << asked;
        EXPECT_TRUE(w.SSOption1[size_t(chosen)]->isChecked());
        EXPECT_TRUE(answers.allAnswered());
        // The sibling system's folder does not exist: its processes stay off, the chosen one included.
        EXPECT_FALSE(w.SSOption1[2]->isEnabled());
        EXPECT_TRUE(w.SSOption1[6]->isEnabled());
        if (chosen == 6)
            EXPECT_EQ(entries(w.Combo1[1]), (QStringList{U("（ファイルを選択してください）"), U("0001 開いている［令和8年］"),
                                                         U("0003 A［令和6年］")}));
    }

    // The indirect-method wizard has no sibling-system processes, even when the folder is there.
    QDir().mkpath(path("RD/KOUJI"));
    // Both folders exist before either wizard below is opened. The second wizard, for transaction
    // cases, gets process 2 enabled from the same folders, which shows that the kind and not the
    // folder keeps it off in the first.
    QDir().mkpath(path("RD/COUSA"));
    SI_WizCRD w;
    w.Open(U("間接法"), 6);
    EXPECT_EQ(w.lblTitle->text(), U("収益（間接）事例データ授受ウィザード"));
    EXPECT_FALSE(w.SSOption1[2]->isEnabled());
    EXPECT_FALSE(w.SSOption1[3]->isEnabled());
    // This wizard is never shown, so isVisible() would be false for all its children. isHidden()
    // reports the widget's own state and works without showing the window.
    EXPECT_TRUE(w.FraRoDezava->isHidden());
    EXPECT_TRUE(w.Check1_0->isHidden());
    SI_WizCRD t;
    t.Open(kT01, 6);
    EXPECT_TRUE(t.SSOption1[2]->isEnabled());
}

// Walks one wizard through the refusals in turn. Each refusal leaves it on the step where the
// missing or wrong choice is made, and the next part of the test goes on from there.
TEST_F(HandOverWizardTest, StepChecksStopAtTheirStep) {
    caseIn(1, {U("A"), 1}, U("甲"));
    caseIn(3, {U("B"), 1}, U("乙"));
    SI_WizCRD w;
    w.Open(kT01, 6);
    w.show();
    MsgBoxResponder answers;
    // No file chosen: 次へ stays.
    answers.answer(vbOK, U("読込元が指定されていないか、正しくありません。"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 0);
    // The open work file itself passes 次へ but not 開始.
    w.Combo1[1]->setCurrentIndex(1);
    w.Combo1_Click(1);
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    EXPECT_EQ(listed(w), QStringList{U("A-1")});
    // Button 0 ticks all listed rows. Without a tick the start would stop at the message about no
    // chosen case instead of the one about equal source and target.
    w.CSCmdBtn1[0]->click();
    w.CmdNext->click();
    answers.answer(vbOK, U("コピー先とコピー元が同じです。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_TRUE(answers.allAnswered());
    // Choosing a file empties the list; nothing ticked stops at step 2.
    w.Combo1[1]->setCurrentIndex(2);
    w.Combo1_Click(1);
    EXPECT_EQ(w.list().MaxRows(), 0);
    w.CmdNext->click();
    EXPECT_EQ(listed(w), QStringList{U("B-1")});
    answers.answer(vbOK, U("事例が選択されていません。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 1);
    EXPECT_TRUE(answers.allAnswered());
}

// Three cases are ticked and one of them, A-2, is already in the target. Declining its question
// leaves two to be read, so the count message says 2 and A-2 keeps the old appraiser.
TEST_F(HandOverWizardTest, HandsOverTickedCasesWithTheirDrawingsAndAsksBeforeOverwriting) {
    caseIn(3, {U("A"), 1}, U("新甲"));
    caseIn(3, {U("A"), 2}, U("新乙"));
    caseIn(3, {U("B"), 1}, U("新丙"));
    caseIn(1, {U("A"), 2}, U("旧乙"));
    const QString from = path("DATA/0003"), to = path("DATA/0001");
    writeFile(U("DATA/0003/A-1_T01位.jpg"), "new picture");
    writeFile(U("DATA/0001/A-1_T01位.jpg"), "old picture");
    // The drawing row names two files, but only the location map was written to the source folder.
    // The run has to copy the one and cope with the absence of the other.
    ASSERT_TRUE(CaseDrawing_Write(from, {U("取引(宅地・見込地)"), U("A"), 1, U("A-1_T01位.jpg"), U("gone.jpg")}));

    SI_WizCRD w;
    listFile(w, 2);
    EXPECT_EQ(listed(w), (QStringList{U("A-1"), U("A-2"), U("B-1")}));
    w.CSCmdBtn1[0]->click();
    w.CmdNext->click();
    overwriteAnswers = {1}; // いいえ for A-2
    MsgBoxResponder answers;
    answers.answer(vbOK, U("2件データを読込しました。"));
    answers.answer(vbOK, U("完了しました。\n\n価格年が価格時点と異なる場合は、[呼出]－事例一覧で[時点修正変換]を行ってください！"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(questions, QStringList{U("A－2の事例は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(cases(t01Of(1)), (QStringList{U("A-1:新甲"), U("A-2:旧乙"), U("B-1:新丙")}));
    // The source must come out unchanged: the hand-over copies cases and does not move them.
    EXPECT_EQ(cases(t01Of(3)), (QStringList{U("A-1:新甲"), U("A-2:新乙"), U("B-1:新丙")}));
    // After a completed run no tick is left, not even on the case whose overwriting was declined.
    // A stopped run differs: it keeps the ticks of the cases it did not reach.
    EXPECT_TRUE(TickedRows(w.list()).empty());
    EXPECT_EQ(workFile().gvBatchMode, 0);

    // The drawing row carried; the file replaced, the one that could not be copied left empty.
    const auto drawing = CaseDrawing_Read(to, U("取引(宅地・見込地)"), U("A"), 1);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->location, U("A-1_T01位.jpg"));
    EXPECT_EQ(drawing->terrain, QString());
    EXPECT_EQ(readFile(U("DATA/0001/A-1_T01位.jpg")), QByteArray("new picture"));

    // Closing keeps the order and the drawing option per kind.
    w.Check1_0->setChecked(false);
    // Index 1 is the descending key order, as the stored text below shows. It is the order's text
    // that is saved, not its index.
    w.Combo1[0]->setCurrentIndex(1);
    w.close();
    EXPECT_EQ(ReadIni(U("位置図も含む"), kT01), U("0"));
    EXPECT_EQ(ReadIni(U("事例表示順"), kT01), U("管理番号（整理番号）降順"));
    // Closing leaves the folder path at the value that SetUp wrote.
    EXPECT_EQ(ReadIni(U("RoDezavaｼｽﾃﾑﾊﾟｽ"), U("ImRoDezavaTxtPath")), path("RD"));
}

// The stop is pressed during the question for A-1. That case is still finished, A-2 is not begun
// and keeps its tick, and the two boxes answered are the confirmation and the stop message, with
// no count between them.
TEST_F(HandOverWizardTest, StoppedRunKeepsWhatWasHandedOverWithoutTheCount) {
    caseIn(3, {U("A"), 1}, U("新甲"));
    caseIn(3, {U("A"), 2}, U("新乙"));
    caseIn(1, {U("A"), 1}, U("旧甲"));
    SI_WizCRD w;
    listFile(w, 2);
    w.CSCmdBtn1[0]->click();
    // 中止 pressed while the first case's overwrite question is up.
    SetOverwriteQuestion([&w] {
        w.cmdBreak->click();
        // The single equals sign is meant: the answer 0, yes, is stored in the global and returned
        // in one step. The stop button is clicked before that, so the stop is already confirmed
        // when the overwriting goes on.
        return appContext().giMsg1Answer = 0;
    });
    MsgBoxResponder answers;
    answers.answer(vbYes, U("処理を中止します。よろしいですか？"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.calls().size(), 2u);
    EXPECT_EQ(cases(t01Of(1)), QStringList{U("A-1:新甲")});
    EXPECT_EQ(TickedRows(w.list()), std::vector<int>{2});
}

// Reads from another system's folder, where one of two cases is hidden from the user and a
// question about the addresses comes before the run.
TEST_F(HandOverWizardTest, SiblingSystemDataOffersOnlyOwnCasesAndAsksAboutAddresses) {
    caseIn(3, {U("A"), 1}, U("甲"));
    // The case number 国土123 is what sets this case apart: it is loaded into row 2 of the list but
    // hidden, so only A-1 is offered.
    caseIn(3, {U("B"), 1}, U("乙"), U("国土123"));
    catalogue(path("RD/KOUJI/KO_FILE.MDB"), U("ファイル選択"), {{5, U("令和"), 7, U("公示")}});
    QDir().mkpath(path("RD/KOUJI/0005"));
    QDir().mkpath(path("RD/COUSA"));
    // The other system's file is a renamed copy of work file 3. Its folder number 0005 has to
    // match row 5 of the catalogue above, because the wizard builds the path from the row chosen.
    ASSERT_TRUE(QFile::copy(t01Of(3), path("RD/KOUJI/0005/KO_T01.MDB")));

    SI_WizCRD w;
    w.Open(kT01, 2);
    w.show();
    EXPECT_EQ(entries(w.Combo1[1]), (QStringList{U("（ファイルを選択してください）"), U("0005 公示［令和7年］")}));
    w.Combo1[1]->setCurrentIndex(1);
    w.Combo1_Click(1);
    EXPECT_EQ(w.lblFullPath->text(), path("RD") + U("/KOUJI/0005/KO_T01.MDB"));
    w.CmdNext->click();
    EXPECT_FALSE(w.Label3->isHidden());
    EXPECT_EQ(listed(w), QStringList{U("A-1")});
    w.CSCmdBtn1[0]->click();
    // Ticking all passes over the hidden row 2. The inversion does not: it turns {1} into {2}, and
    // a second one restores {1}, which the run below needs.
    EXPECT_EQ(TickedRows(w.list()), std::vector<int>{1});
    w.CSCmdBtn1[3]->click(); // the inversion flips the hidden row too
    EXPECT_EQ(TickedRows(w.list()), std::vector<int>{2});
    w.CSCmdBtn1[3]->click();

    MsgBoxResponder answers;
    // Cancelling the question ends the run with nothing stored. The tick on A-1 survives, so the
    // second start needs no new selection.
    answers.answer(vbCancel, U("所在及び地番はそのまま取り込みます。"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_EQ(cases(t01Of(1)), QStringList{});
    answers.answer(vbYes, U("所在及び地番はそのまま取り込みます。"));
    answers.answer(vbOK, U("1件データを読込しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(cases(t01Of(1)), QStringList{U("A-1:甲")});
}

// The extraction screen closing takes the find dialog's management-number text with it, whichever way it
// closed.
TEST_F(HandOverWizardTest, TheExtractionScreenReleasesTheFindText) {
    caseIn(3, {U("B"), 1}, U("乙"));
    SI_WizCRD w;
    listFile(w, 2);
    for (const char *command : {"ID_全呼出", "ID_戻る"}) {
        SetJireiFindKanriText(U("B"));
        // Set anew in each round, because the round before has emptied it.
        const QString id = U(command);
        // Registered before the click that brings up the screen, so that the command is given as
        // soon as the screen is shown.
        whenShown<KAN_JireiSearch>([id](KAN_JireiSearch *s) { s->DoToolCommand(id); });
        w.cmdSelect_Click();
        EXPECT_TRUE(JireiFindKanriText().isEmpty()) << command;
    }
    // Neither of the two commands has changed the list: it still holds the one case of work file
    // 3.
    EXPECT_EQ(listed(w), QStringList{U("B-1")});
    w.close();
}

// Checks the folders and file names of the eight processes without opening a wizard. Processes 0
// and 1 are each other's reverse between the card store and the open work file and need no file
// number, hence their 0; the last row shows that process 6 without a file gives an empty source
// folder but still a file name.
TEST_F(HandOverWizardTest, PathsOfTheProcesses) {
    const HandOverKind &t01 = *HandOverKindOf(kT01);
    // The order of the folders matters: the previous edition's comes first, then the one used by
    // processes 2 and 3, then the one used by 4 and 5.
    const HandOverFolders f{path("OLD"), path("RD"), path("PM")};
    struct Case {
        int process;
        long file;
        QString source, sourceFile, target, targetFile;
    } table[] = {
        {0, 0, AppPath() + U("/CRD/"), U("CRD_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {1, 0, path("DATA/0001/"), U("SI_T01.MDB"), AppPath() + U("/CRD/"), U("CRD_T01.MDB")},
        {2, 5, path("RD/KOUJI/0005/"), U("KO_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {3, 5, path("RD/COUSA/0005/"), U("CO_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {4, 5, path("PM/KOUJI/0005/"), U("KO_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {5, 5, path("PM/COUSA/0005/"), U("CO_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {6, 3, path("DATA/0003/"), U("SI_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {7, 3, path("OLD/DATA/0003/"), U("SI_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
        {6, 0, QString(), U("SI_T01.MDB"), path("DATA/0001/"), U("SI_T01.MDB")},
    };
    for (const Case &c : table) {
        const HandOverPaths p = HandOverSetPaths(t01, c.process, c.file, f);
        EXPECT_EQ(p.sourceFolder, c.source) << c.process;
        EXPECT_EQ(p.sourceFile, c.sourceFile) << c.process;
        EXPECT_EQ(p.targetFolder, c.target) << c.process;
        EXPECT_EQ(p.targetFile, c.targetFile) << c.process;
        // The drawing database shares the prefix of the source file up to and including the
        // underscore. For CO_T01.MDB the underscore is at index 2, so left(3) gives CO_ and the
        // name is CO_MAP.MDB.
        EXPECT_EQ(p.sourceMap, c.sourceFile.left(c.sourceFile.indexOf(u'_') + 1) + U("MAP.MDB")) << c.process;
    }
}

// Sorts one grid again and again, so each order starts from the result of the one before.
TEST_F(HandOverWizardTest, SortOrdersOfTheList) {
    GridModel g;
    Jirei_ListLayout(g, kT01);
    const int cols = g.MaxCols();
    // Rows: key, 推定価格 (column 9), appraiser code (last column).
    const std::tuple<const char *, double, double> rows[] = {{"C", 300, 2}, {"A", 100, 3}, {"B", 200, 1}, {"D", 100, 1}};
    g.SetMaxRows(4);
    int r = 0;
    for (const auto &[k, price, appraiser] : rows) {
        ++r;
        g.SetText(2, r, U(k));
        g.SetText(9, r, CStr(price));
        // The key goes into column 2, from which the result is read, and also into the fourth
        // column from the end, so that the two agree whichever one a sort uses.
        g.SetText(cols - 3, r, U(k));
        g.SetText(cols, r, CStr(appraiser));
    }
    // A and D both cost 100 and come out as A, D in both price orders. B and D share appraiser 1
    // and come out as B, D although the sort before left D ahead of B, so the key decides between
    // equals. An unknown order falls back to the ascending key.
    const std::pair<const char *, const char *> orders[] = {
        {"推定価格の昇順", "ADBC"},     {"推定価格の降順", "CBAD"},         {"管理番号（整理番号）順", "ABCD"},
        {"管理番号（整理番号）降順", "DCBA"}, {"評価員番号順", "BDCA"},  {"知らない順", "ABCD"}};
    for (const auto &[order, expected] : orders) {
        HandOverSortList(g, kT01, U(order));
        QString got;
        for (int i = 1; i <= 4; ++i)
            got += g.GetText(2, i);
        EXPECT_EQ(got, U(expected)) << order;
    }
    // Keys of both widths in the order the file gives them (the database's collation), not by their bytes.
    const char *mixed[] = {"住宅2", "c", "Ａ", "住宅１０", "b"};
    g.SetMaxRows(5);
    for (int i = 0; i < 5; ++i) {
        g.SetText(2, i + 1, U(mixed[i]));
        g.SetText(cols - 3, i + 1, U(mixed[i]));
    }
    // By code units the half-width b and c would come first, full-width Ａ would come after 住宅, and
    // 住宅2 would stand before 住宅１０. The expected order ignores width, so Ａ precedes b, and it
    // compares digits as characters, so 1 of 10 precedes 2.
    HandOverSortList(g, kT01, U("管理番号（整理番号）順"));
    QStringList keys;
    for (int i = 1; i <= 5; ++i)
        keys << g.GetText(2, i);
    EXPECT_EQ(keys, (QStringList{U("Ａ"), U("b"), U("c"), U("住宅１０"), U("住宅2")}));
    EXPECT_EQ(HandOverSortOrders(U("造成")),
              (QStringList{U("調査年月日の昇順"), U("調査年月日の降順"), U("管理番号（整理番号）順"),
                           U("管理番号（整理番号）降順"), U("事例番号順"), U("素地の取得価格の昇順"),
                           U("素地の取得価格の降順")}));
    EXPECT_FALSE(HandOverSortOrders(U("直接法")).contains(U("事例番号の番号のみ順")));
    EXPECT_EQ(HandOverSortOrders(kT01).size(), 6 + 17);
}

} // namespace si_wiz_crd_test
} // namespace doza::test

namespace doza::test {
namespace si_wiz_crd_test {

// Adds the transfers to and from the card store, and mouse and keyboard input on the list, to the
// hand-over fixture. It inherits the same catalogue and folders.
class HandOverCardStoreTest : public HandOverWizardTest {
protected:
    // Works for any kind that FindListKind knows, taking the table name from that entry. The
    // result is dereferenced unchecked, so the kind passed in must exist.
    QStringList keysIn(const QString &kind, const QString &file) {
        QStringList out;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 管理１, 管理２ FROM ") +
                                                QString::fromUtf8(FindListKind(kind)->header) + U(" ORDER BY 1, 2"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << Nz_Str(rs.Value(0)) + U("-") + CStr(Nz_Num(rs.Value(1)));
        });
        return out;
    }
    // Rental cases R-1 to R-n in the work folder, listed on step 2 for the transfer to the card store.
    void listRentals(SI_WizCRD &w, int n) {
        // The second key part equals the number of the case, which lets the tests tell rows apart
        // by column 3 alone, even after sorting.
        for (int i = 1; i <= n; ++i)
            store(U("賃貸"), {U("R"), double(i)});
        w.Open(U("賃貸"), 6);
        // Gives the list room: the mouse tests click at cell rectangles, and these have to lie
        // inside the viewport.
        w.resize(900, 700);
        w.show();
        // Process 1 reads from the open work file, so step 1 can be left without choosing a file.
        w.SSOption1[1]->click();
        w.CmdNext->click();
        ASSERT_EQ(w.list().MaxRows(), n);
    }
    // A click on the surface of a list, with the keys held.
    static void press(QWidget *surface, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The last button argument is the state after the event: left is held after the press,
        // none after the release. Surface must be a view's viewport, since that is where item
        // views receive mouse events.
        QMouseEvent down(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         modifiers);
        QCoreApplication::sendEvent(surface, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       modifiers);
        QCoreApplication::sendEvent(surface, &up);
        // Handles events that the click has posted; the second pass takes up what the first one
        // has posted in turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // One run of the open wizard over every case of its list.
    void runAll(SI_WizCRD &w, int process, const QString &countMessage) {
        // The wizard must already be open for its kind. The start raises the count first and the
        // closing message second, and the answers are queued in that order.
        w.show();
        w.SSOption1[size_t(process)]->click();
        w.CmdNext->click();
        w.CSCmdBtn1[0]->click();
        w.CmdNext->click();
        MsgBoxResponder answers;
        answers.answer(vbOK, countMessage);
        answers.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(answers.allAnswered());
        // Compares the whole prompt, so a closing message followed by the advice on price years,
        // as in the hand-over of transaction cases above, would fail here.
        EXPECT_EQ(answers.calls().back().prompt, U("完了しました。"));
    }
};

TEST_F(HandOverCardStoreTest, RentalCasesGoToTheCardStoreWithTheirDrawings) {
    const QString rental = U("賃貸");
    store(rental, {U("R"), 1});
    store(rental, {U("R"), 2});
    writeFile(U("DATA/0001/R-1_S05位.jpg"), "map");
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("賃貸事例"), U("R"), 1, U("R-1_S05位.jpg"), QString()}));
    SI_WizCRD w;
    w.Open(rental, 6);
    EXPECT_FALSE(w.Check1_0->isHidden());
    runAll(w, 1, U("2件データを転送しました。"));
    // The count and the keys cover both cases although only R-1 has a drawing. The drawing is then
    // checked twice, as a copied file and as a row in the card store's drawing database.
    EXPECT_EQ(keysIn(rental, path("CRD/CRD_S05.MDB")), (QStringList{U("R-1"), U("R-2")}));
    EXPECT_EQ(readFile(U("CRD/R-1_S05位.jpg")), QByteArray("map"));
    bool row = false;
    WithOpenDatabase(path("CRD/CRD_MAP.MDB"), [&](Database &db) {
        row = !db.OpenRecordset(U("SELECT 位置図 FROM 図形１ WHERE 事例区分 = '賃貸事例' AND 管理番号 = 'R'"),
                                RecordsetType::Snapshot)
                   .IsEOF();
    });
    EXPECT_TRUE(row);
}

TEST_F(HandOverCardStoreTest, ListTicksFollowClicksOnTheirCellAndSpace) {
    const QString rental = U("賃貸");
    SI_WizCRD w;
    listRentals(w, 3);
    // The first three columns, the mark and the key, are shown by a separate frozen view laid over
    // the list. A click on them has to go to that view's viewport to be noticed.
    QTableView *marks = w.vaSpread1->frozenView();
    auto clickCell = [&](int col, int row) {
        QTableView *view = col <= 3 ? marks : static_cast<QTableView *>(w.vaSpread1);
        // Model indexes count from 0, the grid's rows and columns from 1.
        press(view->viewport(), view->visualRect(w.list().index(row - 1, col - 1)).center());
    };
    auto space = [&](int row) {
        // The active cell is in the key column on purpose: Space toggles the row's mark from
        // there, while a mouse click on the same column does not.
        w.list().SetActiveCell(2, row);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(w.vaSpread1, &key);
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        QStringList ticked;
    };
    // The steps build on each other, and each one lists all ticks expected after it. Clicking the
    // key of row 1, for example, must leave 2 and 3 as they were.
    const Step steps[] = {
        {"click on the mark of row 2", [&] { clickCell(1, 2); }, {U("2")}},
        {"Space on row 3", [&] { space(3); }, {U("2"), U("3")}},
        {"click on the key of row 1", [&] { clickCell(2, 1); }, {U("2"), U("3")}},
        {"click on the mark of row 1", [&] { clickCell(1, 1); }, {U("1"), U("2"), U("3")}},
        {"Space on row 1 again", [&] { space(1); }, {U("2"), U("3")}},
        {"click on the mark of row 3 again", [&] { clickCell(1, 3); }, {U("2")}},
    };
    for (const Step &step : steps) {
        step.act();
        QStringList ticked;
        for (int r : TickedRows(w.list()))
            ticked << w.list().GetText(3, r);
        EXPECT_EQ(ticked, step.ticked) << step.what;
    }
    // Only row 2 is still ticked after the last step, so exactly R-2 is transferred.
    w.CmdNext->click();
    MsgBoxResponder answers;
    answers.answer(vbOK, U("1件データを転送しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(keysIn(rental, path("CRD/CRD_S05.MDB")), QStringList{U("R-2")});
}

TEST_F(HandOverCardStoreTest, DrawingsLeftBehindAreNamedAndNoStoredNameLeavesTheFolder) {
    const QString rental = U("賃貸");
    store(rental, {U("R"), 1});
    // Lies one folder above the work folder, so ../outside.jpg does lead to an existing file
    // there. It is the name that is refused, whereas gone.jpg is simply not found; the message
    // lists both.
    writeFile(U("DATA/outside.jpg"), "secret");
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("賃貸事例"), U("R"), 1, U("../outside.jpg"), U("gone.jpg")}));
    SI_WizCRD w;
    w.Open(rental, 6);
    runAll(w, 1,
           U("1件データを転送しました。\n\n次の図面ファイルは見つからないか使えない名前のため、転送できませんでした。\n"
             "../outside.jpg\ngone.jpg"));
    // This is where the copy would land if the stored name were applied to the CRD folder as it
    // stands.
    EXPECT_FALSE(QFileInfo::exists(path("outside.jpg")));
    // Drawings that stay behind do not hold up the case itself.
    EXPECT_EQ(keysIn(rental, path("CRD/CRD_S05.MDB")), (QStringList{U("R-1")}));
}

TEST_F(HandOverCardStoreTest, DirectMethodCasesComeBackFromTheCardStore) {
    const QString direct = U("直接法");
    Database db;
    Create_ShuekiDB(U("SI_S01"), JireiDB_Path(U("S01.MDB")), db);
    db.Close();
    store(direct, {U("D"), 7});
    {
        SI_WizCRD w;
        w.Open(direct, 6);
        EXPECT_TRUE(w.Check1_0->isHidden());
        runAll(w, 1, U("1件データを転送しました。"));
    }
    // With the work database deleted, D-7 can only come back from the card store.
    ASSERT_TRUE(QFile::remove(JireiDB_Path(U("S01.MDB"))));
    SI_WizCRD w;
    w.Open(direct, 6);
    runAll(w, 0, U("1件データを読込しました。"));
    // The work folder's database made anew on the way.
    EXPECT_EQ(keysIn(direct, JireiDB_Path(U("S01.MDB"))), QStringList{U("D-7")});
}

} // namespace si_wiz_crd_test
} // namespace doza::test

namespace doza::test {
namespace si_wiz_crd_test {

// Tables of the previous edition's Access files, keyed by file and table.
class FakeAccessFiles : public ForeignMdbReader {
public:
    // Looks up by file name and table and ignores the folder. Known tables replace the contents of
    // rows; for an unknown one the result is false and rows stays untouched.
    bool ReadTable(const QString &file, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find(QFileInfo(file).fileName() + u'|' + table);
        if (it == tables.end())
            return false;
        rows = it->second;
        return true;
    }
    // Keys have the form SI_T01.MDB|取引宅地１. As the folder is dropped, files of the same name in
    // different folders share one entry.
    std::map<QString, std::vector<QVariantMap>> tables;
};

TEST_F(HandOverWizardTest, PreviousEditionAccessFilesAreReadNotWritten) {
    // Carries the Jet signature from byte 4 on and is 4 + 15 + 40 = 59 bytes long. It holds no
    // tables, so the rows seen in the wizard can only come from the fake reader.
    const QByteArray jet = QByteArray(4, '\0') + "Standard Jet DB" + QByteArray(40, '\0');
    writeFile(U("OLD/DATA/SI_FILE.MDB"), jet);
    writeFile(U("OLD/DATA/0004/SI_T01.MDB"), jet);
    auto fake = std::make_shared<FakeAccessFiles>();
    // The heading row numbered 0 has a title but must not be offered: the file box shows 0004
    // alone.
    fake->tables[U("SI_FILE.MDB|主テーブル")] = {
        {{U("行番号"), 4.0}, {U("和暦"), U("平成")}, {U("年"), 30.0}, {U("タイトル"), U("旧")}},
        {{U("行番号"), 0.0}, {U("和暦"), QString()}, {U("年"), 0.0}, {U("タイトル"), U("見出し")}}};
    // The case has three fields and no others; the hand-over has to manage with the rest absent.
    fake->tables[U("SI_T01.MDB|取引宅地１")] = {
        {{U("管理１"), U("P")}, {U("管理２"), 4.0}, {U("評価員"), U("丙")}}};
    const auto previous = SetForeignMdbReader(fake);

    SI_WizCRD w;
    w.Open(kT01, 6);
    w.show();
    ASSERT_TRUE(w.SSOption1[7]->isEnabled());
    w.SSOption1[7]->click();
    EXPECT_EQ(entries(w.Combo1[1]), (QStringList{U("（ファイルを選択してください）"), U("0004 旧［平成30年］")}));
    w.Combo1[1]->setCurrentIndex(1);
    w.Combo1_Click(1);
    w.CmdNext->click();
    EXPECT_EQ(listed(w), QStringList{U("P-4")});
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder answers;
    answers.answer(vbYes, U("所在及び地番はそのまま取り込みます。"));
    answers.answer(vbOK, U("1件データを読込しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(cases(t01Of(1)), QStringList{U("P-4:丙")});
    // Byte for byte the same as before the run, so nothing was written to the older file.
    EXPECT_EQ(readFile(U("OLD/DATA/0004/SI_T01.MDB")), jet);
    // The reader is global, so the former one is put back for the tests that follow.
    SetForeignMdbReader(previous);
}

} // namespace si_wiz_crd_test
} // namespace doza::test

namespace doza::test {
namespace si_wiz_crd_test {

TEST_F(HandOverWizardTest, ReferButtonsKeepTheChosenFolderAndWarnAboutAnotherSystems) {
    QDir().mkpath(path("PELMAR_X/KOUJI"));
    QString chosen;
    // Captures chosen by reference, so each click on a refer button gets the folder assigned last.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &) { return chosen; });
    SI_WizCRD w;
    w.Open(kT01, 6);
    ASSERT_FALSE(w.SSOption1[2]->isEnabled());
    // Made only after the wizard has opened with process 2 off. The process becomes available when
    // this folder is chosen below, not when it comes into being.
    QDir().mkpath(path("RD/KOUJI"));
    MsgBoxResponder answers;
    chosen = path("PELMAR_X");
    answers.answer(vbOK, U("新システムの\\Vestrel\\RoDezavaのフォルダを指定してください。"));
    w.CsCmdRefer[1]->click();
    // The warning does not undo the choice: the path stays in the field, while process 2 stays off
    // even though the folder has a KOUJI subfolder.
    EXPECT_EQ(w.ImRoDezavaTxtPath->text(), chosen);
    EXPECT_FALSE(w.SSOption1[2]->isEnabled());
    chosen = path("RD");
    w.CsCmdRefer[1]->click();
    EXPECT_TRUE(w.SSOption1[2]->isEnabled());
    // RD has KOUJI but no COUSA, so of its two processes only the first becomes available.
    EXPECT_FALSE(w.SSOption1[3]->isEnabled());
    // The previous edition's folder must be the system's own one.
    chosen = path("RD");
    answers.answer(vbOK, U("旧システムの\\Vestrel\\QvVovovのフォルダを指定してください。"));
    w.CsCmdRefer[0]->click();
    EXPECT_EQ(w.ImVovovTxtPath->text(), chosen);
    EXPECT_TRUE(answers.allAnswered());
    SetFileDialogHandler(previous);
}

} // namespace si_wiz_crd_test
} // namespace doza::test

namespace doza::test {
namespace si_wiz_crd_test {

TEST_F(HandOverCardStoreTest, DirectMethodCasesOfTheOlderSystemLoadWithoutItsMissingFields) {
    const QString direct = U("直接法");
    QDir().mkpath(path("DATA/0002"));
    Database db;
    Create_ShuekiDB(U("SI_S01"), path("DATA/0002/SI_S01.MDB"), db);
    db.Close();
    Create_ShuekiDB(U("SI_S01"), JireiDB_Path(U("S01.MDB")), db);
    db.Close();
    // The case is stored while work file 2 is current and the number then goes back to 1. Work
    // file 1 thus starts with an empty database, and O-3 can only reach it through the wizard.
    workFile().glFileNo = 2;
    store(direct, {U("O"), 3});
    workFile().glFileNo = 1;
    // Row 2 of this catalogue leads the wizard to folder 0002, where the renamed copy is put.
    catalogue(path("PM/KOUJI/KO_FILE.MDB"), U("ファイル選択"), {{2, U("平成"), 20, U("旧公示")}});
    QDir().mkpath(path("PM/KOUJI/0002"));
    ASSERT_TRUE(QFile::copy(path("DATA/0002/SI_S01.MDB"), path("PM/KOUJI/0002/KO_S01.MDB")));

    SI_WizCRD w;
    w.Open(direct, 6);
    w.show();
    ASSERT_TRUE(w.SSOption1[4]->isEnabled());
    w.SSOption1[4]->click();
    w.Combo1[1]->setCurrentIndex(1);
    w.Combo1_Click(1);
    w.CmdNext->click();
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder answers;
    // Two boxes in all: unlike the transaction cases read from another system, this run asks no
    // question about addresses.
    answers.answer(vbOK, U("1件データを読込しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(keysIn(direct, JireiDB_Path(U("S01.MDB"))), QStringList{U("O-3")});
}

} // namespace si_wiz_crd_test
} // namespace doza::test

namespace doza::test {
namespace si_wiz_crd_test {

// The 印 column stands in the list's frozen part: a Shift-click there ticks the rows from the row left down to
// the row entered, and a Shift-click above the row left ticks nothing.
TEST_F(HandOverCardStoreTest, AShiftClickOnTheMarkColumnTicksTheRange) {
    SI_WizCRD w;
    listRentals(w, 5);
    QTableView *marks = w.vaSpread1->frozenView();
    auto clickMark = [&](int row, Qt::KeyboardModifiers modifiers) {
        press(marks->viewport(), marks->visualRect(w.list().index(row - 1, 0)).center(), modifiers);
    };
    auto ticked = [&] {
        QStringList out;
        for (int r : TickedRows(w.list()))
            out << w.list().GetText(3, r);
        return out;
    };
    // A plain click ticks row 2 and leaves the active cell there, which is where the next range
    // starts.
    clickMark(2, Qt::NoModifier);
    EXPECT_EQ(ticked(), QStringList{U("2")});
    clickMark(4, Qt::ShiftModifier);
    EXPECT_EQ(ticked(), (QStringList{U("2"), U("3"), U("4")}));
    // Going up from row 4 to row 1 ticks no range. Row 1 owes its mark to the click itself, and
    // rows 2 to 4 keep theirs instead of being toggled.
    clickMark(1, Qt::ShiftModifier);
    EXPECT_EQ(ticked(), (QStringList{U("1"), U("2"), U("3"), U("4")}));
    w.close();
}

// Choosing a sort order sorts the list and hands the focus back to it.
TEST_F(HandOverCardStoreTest, ASortOrderChoiceSortsTheListAndFocusesIt) {
    SI_WizCRD w;
    listRentals(w, 3);
    // Keyboard focus belongs to the active window, so the wizard is made active before the box is
    // given the focus.
    QApplication::setActiveWindow(&w);
    w.Combo1[0]->setFocus();
    // Makes sure that the focus really is on the box first; otherwise the last check could pass
    // without the focus having moved.
    ASSERT_EQ(QApplication::focusWidget(), w.Combo1[0]);
    const int at = w.Combo1[0]->findText(U("管理番号（整理番号）降順"));
    ASSERT_GE(at, 0);
    w.Combo1[0]->setCurrentIndex(at);
    // Changing the index from code does not emit this signal, so it is raised by hand as a user's
    // choice would do.
    Q_EMIT w.Combo1[0]->activated(at);
    QStringList order;
    for (int r = 1; r <= w.list().MaxRows(); ++r)
        order << w.list().GetText(3, r);
    EXPECT_EQ(order, (QStringList{U("3"), U("2"), U("1")}));
    // The focus may rest on the list or on one of the views inside it, and either counts.
    EXPECT_TRUE(w.vaSpread1->hasFocus() || w.vaSpread1->isAncestorOf(QApplication::focusWidget()));
    w.close();
}

} // namespace si_wiz_crd_test
} // namespace doza::test
