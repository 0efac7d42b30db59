/*
 * Drives the data output screen over a small work file: opening it for a workbook (mode 0) or a
 * CSV file (mode 1), listing the parent sites into its grid and writing that grid out. The work
 * file has to exist before Disp, since the screen does not open without its title row, and the
 * list button has to be clicked before the output button has anything to write. The fixture's
 * answer stands for the output dialog, a MsgBoxResponder answers the message boxes, and folders
 * the screen would open are collected in opened.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/output/ui/DataOutputFixture.h"
#include "reports/output/ui/FrmExcelOut.h"
#include "storage/CatalogueDbs.h"
#include "storage/TransactionCaseDb.h"
#include "common/SettingsRecord.h"
#include "common/DbOpener.h"
#include "storage/MasterDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

class FrmExcelOutTest : public test::DataOutputFixture {
protected:
    void SetUp() override {
        DataOutputFixture::SetUp();
        // The replacement notes the local path and returns true as a successful opening would, so
        // no file manager starts. The previous opener is kept for TearDown to put back.
        previousOpener = SetUrlOpener([this](const QUrl &url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(previousOpener);
        DataOutputFixture::TearDown();
    }

    // Parents B (position 1) and A (position 2), child A-1; registers and records of A.
    void makeWorkFile() {
        // Prefecture 13 and municipality 7 are the codes that lead to mst_003_13.mdb and its row
        // 東町 once makeMaster has run; without the master the site addresses carry no municipality
        // name.
        makeSites("INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 提出先) VALUES (1, 13, 7, '税務署')");
        // An ASSERT inside makeSites returns from makeSites alone, so its failure has to be looked
        // for here before more files are built on a half-made set.
        if (HasFatalFailure())
            return;
        Database db;
        CreateDb_SI_05(1, LotFilePath("SI_05.MDB"), db);
        CreateDb_SI_08(1, LotFilePath("SI_08.MDB"), db);
        CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), db);
        // One figure and one zero on purpose: the listing test expects 100,000 for the first and
        // an empty cell for the second.
        put("SI_05.MDB", CreateDb_SI_05, lot("A"), {{"比準価格", 100000}, {"事情補正1", 0}});
    }
    // The municipality master two folders above the work folder.
    void makeMaster() {
        const QString dir = QDir(LotWorkFolder()).absoluteFilePath("../../mst");
        QDir().mkpath(dir);
        Database db = Database::CreateDatabase(dir + "/mst_003_13.mdb");
        db.Execute("CREATE TABLE マスタ (コード DOUBLE, 印刷内容 TEXT(255))");
        db.Execute("INSERT INTO マスタ VALUES (7, '東町')");
        db.Close();
    }
    void open(int mode) {
        // Held in the member so that the base TearDown deletes it even when a test stops at an
        // ASSERT.
        form = new FrmExcelOut;
        form->Disp(nullptr, LotWorkFolder(), mode);
    }
    // The temporary database is there while the screen is open and gone after it closes; the tests
    // use the file to tell whether the screen started and cleaned up.
    QString tempFile() const { return QDir(LotWorkFolder()).filePath("TempEXCEL.mdb"); }

    QStringList opened;
    UrlOpener previousOpener;
};

TEST_F(FrmExcelOutTest, WithoutTitleTheScreenDoesNotOpen) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "まだデータが足りません");
    auto *f = new FrmExcelOut;
    // makeWorkFile is left out here, so the folder has no title row. Disp then has to end with the
    // message alone, with neither a window nor a temporary database.
    f->Disp(nullptr, LotWorkFolder(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(tempFile()));
    delete f;
}

TEST_F(FrmExcelOutTest, ModesShowTheirButtonsAndClicksPaintThem) {
    makeWorkFile();
    open(1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(QFile::exists(tempFile()));
    EXPECT_FALSE(form->SSCommand1[0]->isVisibleTo(form));
    EXPECT_TRUE(form->SSCommand1[2]->isVisibleTo(form));
    EXPECT_EQ(form->SSCommand1[1]->text(), "CSVへ出力");

    // Taken before any click and compared after button 2 is clicked: that click turns buttons 0
    // and 1 grey with black text and has to leave button 2 in this colour.
    const QColor button2 = form->SSCommand1[2]->palette().color(QPalette::Button);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "内容が表示されていません。");
    form->SSCommand1[1]->click();
    EXPECT_TRUE(askedModes.isEmpty()) << "no dialog without a listing";
    EXPECT_EQ(form->SSCommand1[1]->palette().color(QPalette::Button), QColor(239, 181, 22));
    EXPECT_EQ(form->SSCommand1[1]->palette().color(QPalette::ButtonText), QColor(48, 2, 3));
    form->SSCommand1[2]->click();
    for (int i : {0, 1}) {
        EXPECT_EQ(form->SSCommand1[size_t(i)]->palette().color(QPalette::Button), QColor(224, 224, 224));
        EXPECT_EQ(form->SSCommand1[size_t(i)]->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    EXPECT_EQ(form->SSCommand1[2]->palette().color(QPalette::Button), button2);

    // The first screen is deleted before the member is reused, since TearDown deletes only the
    // form it points to last.
    delete form;
    form = new FrmExcelOut;
    form->Disp(nullptr, LotWorkFolder(), 0);
    EXPECT_TRUE(form->SSCommand1[0]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand1[2]->isVisibleTo(form));
    EXPECT_EQ(form->SSCommand1[1]->text(), "エクセルへ出力");
}

TEST_F(FrmExcelOutTest, ListsParentSitesInOrderAndAgain) {
    makeWorkFile();
    makeMaster();
    open(1);
    // The option puts the municipality name before the lot number: 一丁目1番 becomes 東町一丁目1番. Without
    // it, further down, the number stands alone.
    form->Check1_0->setChecked(true);
    form->SSCommand1[2]->click();
    GridModel &g = *form->vaSpread1;
    // Three sites are in the tree, but A-1 has 親 0 and is left out. B comes first because its 位置
    // is 1 and A's is 2, whatever order the rows were written in.
    ASSERT_EQ(g.MaxRows(), 2);
    ASSERT_EQ(g.MaxCols(), 257);
    EXPECT_EQ(form->Label1->text(), "H30様式 評価書");
    // Row 0 holds the headings, so the first site is row 1; the column comes first in these calls.
    EXPECT_EQ(g.GetText(23, 0), "様式1－(1)標準宅地番号");
    EXPECT_EQ(g.GetText(23, 1), "B 3");
    EXPECT_EQ(g.GetText(23, 2), "A");
    EXPECT_EQ(g.GetText(1, 1), "税務署");
    EXPECT_EQ(g.GetText(24, 2), "東町一丁目1番");
    // GetText gives a cell's text and DisplayText its formatted form: the stored 165.5 shows two
    // decimals and 100000 is grouped.
    EXPECT_EQ(g.DisplayText(26, 2), "165.50");
    EXPECT_EQ(g.DisplayText(68, 2), "100,000");
    EXPECT_EQ(g.GetText(38, 2), "") << "a 0 gives an empty cell";
    EXPECT_EQ(g.GetText(24, 1), "") << "a site without register row";
    EXPECT_EQ(g.GetText(197, 2), "A") << "様式4 takes the register's key";
    EXPECT_EQ(g.GetText(197, 1), "") << "a site without register row";
    EXPECT_EQ(g.ColsFrozen(), 1);

    form->Check1_0->setChecked(false);
    // Listing again has to replace the rows, so the count stays 2 instead of growing to 4.
    form->SSCommand1[2]->click();
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(24, 2), "一丁目1番");
    EXPECT_EQ(g.GetText(23, 1), "B 3");
}

TEST_F(FrmExcelOutTest, SentencesTakeTheSiteFigures) {
    makeWorkFile();
    // The marks are full-width and the text ends in blanks. ＄Ｊ becomes the grouped price 100,000
    // and ＄Ｍ the area 165.5 without a padded second decimal, and the blanks at the end are
    // dropped.
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"市場の特性", "比準価格は＄Ｊ円、地積は＄Ｍ  "}});
    open(1);
    form->SSCommand1[2]->click();
    // The site's comparison price (recomputed into its summary row) and its register area.
    EXPECT_EQ(form->vaSpread1->GetText(185, 2), "比準価格は100,000円、地積は165.5");
}

TEST_F(FrmExcelOutTest, CaseLocationsTakeTheCaseMunicipalityName) {
    makeWorkFile();
    // The prefecture's municipality master of the case masters.
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    {
        const QString file = path("MASTER") + "/MST_003_13.MDB";
        Database db;
        CreateMasterFileFromSchema(file, db,
                                   "table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                   "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                   "index IDX1 | primary | 行番号\n");
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区')");
        DB_Close(db);
    }
    // Case 1 is in 13/101, case 2 has no codes.
    {
        Database db;
        Create_TorihikiDB("SI_T01", LotFilePath("SI_T01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        // The case table keeps one value per row: 値番号 2 carries the prefecture code 13 and 値番号 3
        // the municipality code 101. The rows belong to key K, 1 only, so the lookup for K, 2
        // finds no codes.
        for (const auto &[no, code] : {std::pair{2, 13}, std::pair{3, 101}})
            db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', 1, 1, ?, ?)", {no, code});
        DB_Close(db);
    }
    // 所在1 ends in a blank that must not survive in the middle of the result: 千代田区, 丸の内一丁目 and 地内
    // are joined without a gap. The second case has no codes, so its location gets no municipality
    // name in front.
    put("SI_05.MDB", CreateDb_SI_05, lot("A"),
        {{"管理1", "K"}, {"番号1", 1}, {"所在1", "丸の内一丁目 "}, {"管理2", "K"}, {"番号2", 2}, {"所在2", "大手町"}});
    // Set before the list is made, as the locations are put together then. With it on, both
    // locations end in 地内, also the one without a municipality.
    gtSettings().SalesAddChinai = 1;
    open(1);
    form->SSCommand1[2]->click();
    EXPECT_EQ(form->vaSpread1->GetText(34, 2), "千代田区丸の内一丁目地内");
    EXPECT_EQ(form->vaSpread1->GetText(45, 2), "大手町地内");
}

TEST_F(FrmExcelOutTest, MissingFileRefusesAndChildOnlyFileListsNothing) {
    makeWorkFile();
    open(1);
    // The file goes while the screen is already open, so it is the list button that has to notice
    // it. The empty Label1 then shows that no listing was begun.
    QFile::remove(LotFilePath("SI_10.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "必要なデータが入力されていません");
    form->SSCommand1[2]->click();
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls()[0].title, "データ不足");
    EXPECT_EQ(form->Label1->text(), "");

    Database db;
    // SI_10 is put back first, otherwise the same refusal would hide what is tested next. With 親 0
    // on A and B no parent is left, which is no error: the grid gets no rows and the label is
    // still set.
    CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), db);
    put("SI_04.MDB", CreateDb_SI_04, lot("A"), {{"親", 0}});
    put("SI_04.MDB", CreateDb_SI_04, lot("B", 3), {{"親", 0}});
    form->SSCommand1[2]->click();
    EXPECT_EQ(form->vaSpread1->MaxRows(), 0);
    EXPECT_EQ(form->Label1->text(), "H30様式 評価書");
}

TEST_F(FrmExcelOutTest, WritesTheCsvFileAndAsksBeforeReplacingIt) {
    makeWorkFile();
    open(1);
    form->SSCommand1[2]->click();
    const QString out = path("out");
    QDir().mkpath(out);
    // The 1 starts the output, 1234 becomes the beginning of the file name and the last value is
    // the folder. A 2 in the first place, as used at the end, means cancelled.
    answer = {1, "1234", out};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "CSVファイルを出力しました");
        form->SSCommand1[1]->click();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(boxes.calls()[0].prompt.contains("1234鑑定評価書データ出力.csv"));
    }
    EXPECT_EQ(askedModes, QList<int>{1});
    // Answering the completion message with vbOK opens the folder, which the replaced opener
    // merely notes; writeOutput answers vbCancel to avoid this.
    EXPECT_EQ(opened.size(), 1);
    const QString file = out + "/1234鑑定評価書データ出力.csv";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // The bytes are compared in code page 932 with CRLF line ends, so a file in another encoding
    // would fail even if its text were right.
    EXPECT_TRUE(bytes.startsWith(ToCp932("提出先,発行番号,発行年月日,")));
    EXPECT_TRUE(bytes.endsWith(ToCp932(",") + "\r\n")) << "the last column of the last site is empty";
    EXPECT_TRUE(bytes.contains(ToCp932("様式4－(43)最有効使用\r\n")));
    EXPECT_TRUE(bytes.contains(",\"100,000\",")) << "the grouped price is quoted";

    // Cancelling the overwrite question leaves the file as it was.
    QFile::resize(file, 10);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "上書きしてよろしいですか");
        form->SSCommand1[1]->click();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[0].title, "上書き確認");
    }
    EXPECT_EQ(QFileInfo(file).size(), 10);

    // A cancelled dialog writes nothing.
    answer = {2, "1234", out};
    form->SSCommand1[1]->click();
    EXPECT_EQ(QFileInfo(file).size(), 10);
}

// The workbook's block carries continuous borders; a file that cannot be written says why and that it failed.
TEST_F(FrmExcelOutTest, WorkbookBlockHasBordersAndAFailedWriteSaysSo) {
    makeWorkFile();
    open(0);
    // In mode 0 the listing is made by button 0, where mode 1 uses button 2; button 1 writes the
    // output in both.
    form->SSCommand1[0]->click();
    const QString out = path("out");
    writeOutput(out, "エクセルファイルを出力しました");
    QByteArray styles;
    ASSERT_TRUE(ReadZipEntry(out + "/1234評価書データ出力.xlsx", "xl/styles.xml", QString(), styles).ok());
    for (const char *side : {"<left style=\"thin\"", "<right style=\"thin\"", "<top style=\"thin\"",
                             "<bottom style=\"thin\""})
        EXPECT_TRUE(styles.contains(side)) << side;
    // A standard reader sees the appraiser number and the row numbers as numbers, the site number as text
    // and the borders on every cell of the block.
    const char *script = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(repr(ws['A2'].value), repr(ws['B3'].value), repr(ws['C2'].value), ws['AD11'].border.left.style, ws.max_row)
)";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), out + "/1234評価書データ出力.xlsx"});
    ASSERT_TRUE(p.waitForFinished(120000));
    // The check by the other reader is optional: a failing script is accepted only when a Python
    // module is not installed, and another error in it fails the test.
    if (p.exitCode() == 0)
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "1234 2 'B 3' thin 11");
    else
        EXPECT_TRUE(p.readAllStandardError().contains("No module named")) << "python3-openpyxl is not installed";

    // A folder standing where the file goes: nothing is said to be written.
    const QString blocked = path("blocked");
    QDir().mkpath(blocked + "/1234評価書データ出力.xlsx");
    answer = {1, "1234", blocked};
    MsgBoxResponder boxes;
    // Two boxes are expected in this order, the reason and then the critical failure message. No
    // overwrite question is queued, although something of that name exists.
    boxes.answer(vbOK, "Error ").answer(vbOK, "ファイル出力に失敗しました。");
    form->SSCommand1[1]->click();
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[1].buttons), vbCritical);
    // The earlier successful write was answered with vbCancel, so an empty list covers both
    // writes.
    EXPECT_TRUE(opened.isEmpty());
}

// The screen stands maximised inside the main window, so that a dialog closing over it cannot leave it behind
// the main window; 戻る closes its frame too.
TEST_F(FrmExcelOutTest, OpensMaximisedInsideTheMainWindowAndLeavesNoFrame) {
    makeWorkFile();
    // The main window has to exist and be shown before Disp, which then puts the screen into its
    // MDI area.
    std::unique_ptr<MainWindow> main(new MainWindow);
    main->resize(1280, 1024);
    main->show();
    // The screen may be deleted by its own closing. The QPointer turns null in that case, so the
    // delete at the end does nothing; if the screen is still there, it is freed.
    QPointer<FrmExcelOut> screen = new FrmExcelOut;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->Disp(nullptr, LotWorkFolder(), 1);
    QCoreApplication::processEvents();
    auto *frame = qobject_cast<QMdiSubWindow *>(FormFrame(screen));
    ASSERT_TRUE(frame) << "an MDI child of the main window";
    EXPECT_EQ(frame->mdiArea(), main->mdiArea());
    EXPECT_TRUE(frame->isMaximized());
    screen->SSActiveToolBars1->actions().at(0)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(QFile::exists(tempFile()));
    delete screen;
}

TEST_F(FrmExcelOutTest, ClosingRemembersTheOptionAndDeletesTheTemporaryDatabase) {
    makeWorkFile();
    // The test itself never shows this widget, so its being visible at the end means that closing
    // the screen brought the caller up.
    QWidget owner;
    form = new FrmExcelOut;
    form->Disp(&owner, LotWorkFolder(), 1);
    form->Check1_0->setChecked(true);
    const QList<QAction *> tools = form->SSActiveToolBars1->actions();
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(tools[0]->objectName(), "ID_戻る");
    tools[0]->trigger();
    EXPECT_FALSE(QFile::exists(tempFile()));
    EXPECT_TRUE(owner.isVisible());
    // The option is kept in a profile in the work folder, as "1" when ticked; the second Disp on
    // the same folder reads it back.
    const QString ini = QDir(LotWorkFolder()).filePath("Vovov.ini");
    EXPECT_EQ(ReadIni("FrmExcelOut", "Check1(0)", ini), "1");

    delete form;
    form = new FrmExcelOut;
    form->Disp(nullptr, LotWorkFolder(), 1);
    EXPECT_TRUE(form->Check1_0->isChecked());
}

} // namespace
} // namespace doza
