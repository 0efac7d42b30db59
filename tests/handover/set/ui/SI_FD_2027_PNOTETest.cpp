// The memo-program dialog offscreen: its modes, the data-set list and its choice, the buttons with their answers
// and settings, the search with its conditions, the ticks and the import.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "controls/FormHelpers.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/PnoteTransfer.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CreateDatabase.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

// Schema of the memo program's list of data sets. 行番号 is the primary key and also the row in the
// dialog's list, so missing numbers show up as empty rows.
const char *const kCatalogue = R"(
table 主テーブル
行番号           | Double    | 0 |
和暦             | Text(255) |   | allowed
年               | Double    | 0 |
タイトル         | Text(255) |   | allowed
担当不動産鑑定士 | Text(255) |   | allowed
index IDX1 | primary | 行番号
)";

// Stands in for the Access reader: the catalogue's rows.
class FakeCatalogue : public ForeignMdbReader {
public:
    // Ignores the path and replaces whatever rows held with a single row numbered 3, so a list
    // built from it has three rows of which the first two are empty.
    bool ReadTable(const QString &, const QString &table, std::vector<QVariantMap> &rows) override {
        if (table != u"主テーブル")
            return false;
        rows = {{{"行番号", 3.0}, {"和暦", "平成"}, {"年", 30.0}, {"タイトル", "旧集計"}}};
        return true;
    }
};

// An Access file without the catalogue's table.
class NoCatalogue : public ForeignMdbReader {
public:
    bool ReadTable(const QString &, const QString &, std::vector<QVariantMap> &) override { return false; }
};

// Gives each test a memo program folder with a catalogue and one data set folder, 0002, and a
// context for 東町, number 7, with the register kind alone.
class PnoteDialogTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        memo = path(QStringLiteral("memo"));
        QDir().mkpath(memo + "/data/0002");
        Database made;
        CreateDatabaseFromSchema(memo + "/data/pn_FILE.MDB", made, {QString::fromUtf8(kCatalogue), QString()});
        // Numbers 3 and 4 are left out to make gaps in the list, and set 2 gets the year 0 to show
        // how a missing year is displayed.
        for (double n : {1.0, 2.0, 5.0})
            test::InsertRow(memo + "/data/pn_FILE.MDB", "主テーブル",
                            {{"行番号", n}, {"和暦", "令和"}, {"年", n == 2 ? 0.0 : 8.0}, {"タイトル", "集計"}});
        WriteIni("QvPnote_2027", "Path", QString(), memo);
        // The dialog's answer lives in state shared by all screens and outlasts a test, so it is
        // emptied before each one.
        Pnote() = PnoteLink{};
        ctx.workFolder = LotWorkFolder();
        ctx.programFolder = programFolder();
        ctx.shikuNo = 7;
        ctx.shiku = QStringLiteral("東町");
        ctx.kinds = {true, false, false, false, false};
    }

    // Fills data set 2 with lots out of key order, so that a sorted result cannot come from
    // insertion order. One location holds an apostrophe for the search conditions.
    void seedDataSetRegister() {
        const QString p = memo + "/data/0002/PN_007_H.MDB";
        CreatePnoteRegister(2, p);
        const struct {
            const char *lot;
            double no1, seiri;
            const char *where;
        } lots[] = {{"B", 0, 2, "本町一丁目"}, {"A", 2, 1, "本町二丁目"}, {"A", 1, 1, "O'Brien町"}};
        for (const auto &l : lots) {
            const LotKey k{7, QStringLiteral("東町"), QString::fromUtf8(l.lot), l.no1, 0};
            test::InsertRow(p, "主テーブル", {{"整理番号", l.seiri}, {"所在地番", l.where}, {"略称", l.lot}}, &k);
        }
        // Same municipality number but another name: the search has to compare both, or this lot
        // would turn up among those of 東町.
        const LotKey west{7, QStringLiteral("西町"), QStringLiteral("C"), 1, 0};
        test::InsertRow(p, "主テーブル", {{"整理番号", 9.0}}, &west);
    }

    QString memo;
    HandoverContext ctx;
};

TEST_F(PnoteDialogTest, LocationModesListTheDataSetsAndConfirmTheChoice) {
    for (const char *mode : {"パス指定", "転送開始"}) {
        SCOPED_TRACE(mode);
        // The chosen data set is remembered in an ini file in the work folder, apart from the memo
        // folder itself, which SetUp wrote to the default settings.
        WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "2");
        SI_FD_2027_PNOTE dialog;
        dialog.Prepare(QString::fromUtf8(mode), ctx);
        // Both modes only settle folder and data set, so they share all the checks below and
        // differ in the caption of this button.
        EXPECT_EQ(dialog.CSCmdBtn1[1]->text(), QString::fromUtf8(mode) == u"パス指定" ? "OK" : "転送開始");
        EXPECT_TRUE(dialog.SSCommand1[0]->isHidden());
        EXPECT_TRUE(dialog.SSPanel1[0]->isHidden());
        EXPECT_TRUE(dialog.SSPanel1[1]->isHidden());
        EXPECT_EQ(dialog.PNOTE_Path->text(), memo);
        // 行番号 1, 2, 5: five rows, 3 and 4 empty, a 0 year left empty.
        ASSERT_EQ(dialog.dataSets.MaxRows(), 5);
        EXPECT_EQ(dialog.dataSets.GetText(3, 4), QString());
        EXPECT_EQ(dialog.dataSets.GetText(2, 1), "8");
        EXPECT_EQ(dialog.dataSets.GetText(2, 2), QString());
        EXPECT_EQ(dialog.PNOTE_File->text(), "2");
        // Row 4 is one of the gaps. Choosing it still gives number 4, because the number comes
        // from the row and not from the catalogue's contents.
        dialog.DataSetRowChosen(4);
        EXPECT_EQ(dialog.PNOTE_File->text(), "4");
        // Confirming hands the choice over through Pnote() and also remembers it in the ini file
        // for the next opening.
        dialog.CSCmdBtn1[1]->click();
        EXPECT_EQ(Pnote().gbPnoteOk, -1);
        EXPECT_EQ(Pnote().gszPnotePath, memo);
        EXPECT_EQ(Pnote().glPnoteFileNo, 4);
        EXPECT_EQ(ReadIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini"), "4");
    }
}

TEST_F(PnoteDialogTest, CloseEmptiesTheAnswerButKeepsTheFolderAndARememberedSetBeyondTheListFallsBack) {
    // The list has five rows, so a remembered 9 points past its end and the number of the active
    // row is taken instead.
    WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "9");
    // All three members start filled, so that the empty values after closing are known to come
    // from the close button.
    Pnote() = PnoteLink{-1, "x", 7};
    SI_FD_2027_PNOTE dialog;
    dialog.Prepare("パス指定", ctx);
    EXPECT_EQ(dialog.PNOTE_File->text(), QString::number(dialog.dataSets.ActiveRow()));
    dialog.PNOTE_Path->setText(path("elsewhere"));
    dialog.CSCmdBtn1[0]->click();
    EXPECT_EQ(Pnote().gbPnoteOk, 0);
    EXPECT_EQ(Pnote().gszPnotePath, QString());
    EXPECT_EQ(Pnote().glPnoteFileNo, 0);
    EXPECT_EQ(ReadIni("QvPnote_2027", "Path"), path("elsewhere"));
}

TEST_F(PnoteDialogTest, SearchListsTheMunicipalityInKeyOrderWithConditionsAsParameters) {
    seedDataSetRegister();
    WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "2");
    SI_FD_2027_PNOTE dialog;
    dialog.Prepare("取込開始", ctx);
    EXPECT_EQ(dialog.CSCmdBtn1[1]->text(), "検索開始");
    EXPECT_FALSE(dialog.SSCommand1[0]->isHidden());
    EXPECT_FALSE(dialog.SSPanel1[0]->isHidden());
    EXPECT_EQ(dialog.ImNumber1[0]->text(), "7");
    EXPECT_EQ(dialog.ImText1[0]->text(), "東町");
    // The search swaps the panels: the results appear and the lower panel is hidden.
    dialog.CSCmdBtn1[1]->click();
    EXPECT_FALSE(dialog.SSPanel1[1]->isHidden());
    EXPECT_TRUE(dialog.SSPanelButtom->isHidden());
    // 東町 only, by 整理番号 then the lot number.
    ASSERT_EQ(dialog.results.MaxRows(), 3);
    EXPECT_EQ(dialog.results.GetText(4, 1), "A");
    EXPECT_EQ(dialog.results.GetText(5, 1), "1");
    EXPECT_EQ(dialog.results.GetText(5, 2), "2");
    EXPECT_EQ(dialog.results.GetText(4, 3), "B");
    EXPECT_EQ(dialog.results.GetText(5, 3), QString()); // 番 0 left empty
    EXPECT_EQ(dialog.results.GetText(12, 1), "7");

    // Trailing blanks after a lot number are ignored, and a location matches on a part of the
    // text, so 本町 finds 一丁目 and 二丁目. Quotes are compared as ordinary characters: the apostrophe
    // finds its one lot, and the last text equals no lot number.
    const struct {
        const char *number1Text; // 標準宅地番号
        const char *location;
        int rows;
    } cases[] = {{"A  ", "", 2}, {"", "本町", 2}, {"", "O'Brien", 1}, {"A' OR '1'='1", "", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number1Text);
        dialog.ImText1[1]->setText(QString::fromUtf8(c.number1Text));
        dialog.ImText1[5]->setText(QString::fromUtf8(c.location));
        // Called directly, so that each pass replaces the previous results using the conditions
        // just typed.
        dialog.Kensaku();
        EXPECT_EQ(dialog.results.MaxRows(), c.rows);
    }
}

TEST_F(PnoteDialogTest, TicksAndTheImportOfTheTickedLots) {
    seedDataSetRegister();
    WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "2");
    SI_FD_2027_PNOTE dialog;
    dialog.Prepare("取込開始", ctx);
    dialog.Kensaku();
    ASSERT_EQ(dialog.results.MaxRows(), 3);
    // Button 2 ticks all rows and button 3 unticks them. Row 3 is read both times because it is
    // the last, so a loop ending too early would show.
    dialog.CSCmdBtn1[2]->click();
    EXPECT_EQ(dialog.results.GetText(1, 3), "1");
    dialog.CSCmdBtn1[3]->click();
    EXPECT_EQ(dialog.results.GetText(1, 3), "0");
    dialog.ResultCellClicked(1, 1);
    EXPECT_EQ(dialog.results.GetText(1, 1), "1");
    dialog.ResultCellClicked(1, 1);
    EXPECT_EQ(dialog.results.GetText(1, 1), "0");
    // Leaves lot B in row 3 as the only tick. The import below must bring in that lot and neither
    // of the A lots.
    dialog.ResultCellClicked(1, 3);

    MsgBoxResponder boxes;
    boxes.answer(vbNo, "メモ価格集計システムより取り込んでも良いですか?");
    dialog.CSCmdBtn1[4]->click();
    // After No not even an empty register is made. It appears only with the confirmed import.
    EXPECT_FALSE(FileExists(RegisterDbPath(7)));
    boxes.answer(vbYes, "取り込んでも良いですか?").answer(vbOK, "取込終了しました。");
    dialog.CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(Pnote().gbPnoteOk, -1);
    EXPECT_EQ(Pnote().glPnoteFileNo, 2);
    Database db;
    ASSERT_TRUE(DB_Open(db, RegisterDbPath(7)));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    EXPECT_EQ(rs.RecordCount(), 1);
    // The count and this key together show that B came over and nothing else did.
    EXPECT_TRUE(SeekLot(rs, {7, QStringLiteral("東町"), QStringLiteral("B"), 0, 0}));
    rs.Close();
    DB_Close(db);
}

TEST_F(PnoteDialogTest, SearchAndImportFaults) {
    WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "2");
    SI_FD_2027_PNOTE dialog;
    dialog.Prepare("取込開始", ctx);
    MsgBoxResponder boxes;
    // Folder 0002 exists but no register was put into it, so the search has nothing to read and
    // says so.
    boxes.answer(vbOK, "データが存在しません！");
    dialog.CSCmdBtn1[1]->click();
    // There is no folder for set 8, so the import fails after the Yes and the answer stays 0,
    // which callers read as nothing imported.
    dialog.PNOTE_File->setText("8");
    boxes.answer(vbYes, "").answer(vbOK, "メモ価格集計システムの参照先が違います");
    dialog.CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(Pnote().gbPnoteOk, 0);
}

TEST_F(PnoteDialogTest, AnAccessCatalogueIsRead) {
    const QString other = path("access");
    QDir().mkpath(other + "/data");
    const QString fixture = QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb");
    // The fixture puts a real Access file where the catalogue is expected, so the dialog turns to
    // the foreign reader. The rows themselves come from FakeCatalogue and not from this file.
    ASSERT_TRUE(QFile::copy(fixture, other + "/data/pn_FILE.MDB"));
    SetForeignMdbReader(std::make_shared<FakeCatalogue>());
    SI_FD_2027_PNOTE dialog;
    dialog.Prepare("パス指定", ctx);
    dialog.PNOTE_Path->setText(other);
    // The list is loaded explicitly after the new folder is typed in.
    dialog.pnote_LOAD_FILE();
    // The reader is set for the whole program. It is taken back before the ASSERT, which would
    // leave the test at once on failure and carry the fake into later tests.
    SetForeignMdbReader(nullptr);
    ASSERT_EQ(dialog.dataSets.MaxRows(), 3);
    EXPECT_EQ(dialog.dataSets.GetText(3, 3), "旧集計");
    EXPECT_EQ(dialog.dataSets.GetText(2, 3), "30");
}

// A catalogue that is there but holds no 主テーブル, in this system's format or another program's, is told at each
// loading of the list, which then lists no data set.
TEST_F(PnoteDialogTest, ACatalogueWithoutItsTableIsTold) {
    const QString other = path("access");
    QDir().mkpath(other + "/data");
    const QString fixture = QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb");
    ASSERT_TRUE(QFile::copy(fixture, other + "/data/pn_FILE.MDB"));
    for (const QString &folder : {other, memo}) {
        SCOPED_TRACE(folder.toStdString());
        SetForeignMdbReader(std::make_shared<FakeCatalogue>()); // the folder the dialog remembers may be `other`
        SI_FD_2027_PNOTE dialog;
        dialog.Prepare("パス指定", ctx);
        // The table is dropped only after Prepare, which loads the list itself and would otherwise
        // already report the fault with no answer prepared for it.
        if (folder == memo)
            Database::OpenDatabase(memo + "/data/pn_FILE.MDB").Execute("DROP TABLE 主テーブル");
        dialog.PNOTE_Path->setText(folder);
        SetForeignMdbReader(std::make_shared<NoCatalogue>());
        // Loading twice shows that the message comes each time and is not given only once per
        // dialog.
        for (int loading = 0; loading < 2; ++loading) {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, "pn_FILE.MDB");
            dialog.pnote_LOAD_FILE();
            EXPECT_TRUE(boxes.allAnswered()) << loading;
            EXPECT_EQ(dialog.dataSets.MaxRows(), 0);
        }
        SetForeignMdbReader(nullptr);
    }
}

// Opened by name with the lots to send, as the memo-price screen opens it: the location confirmed and the
// question answered yes, the data set holds those lots, no other.
TEST_F(PnoteDialogTest, OpenedByNameSendsTheLotsItWasGiven) {
    RegisterSI_FD_2027_PNOTE();
    const QString reg = LotWorkFolder() + "/" + RegisterDbFileName(7);
    Database made;
    CreateDb_H(1, reg, made, RegisterDbFileName(7), false);
    const LotKey a{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    const LotKey b{7, QStringLiteral("東町"), QStringLiteral("B"), 2, 3};
    // The register holds two lots but only B is handed over below, so finding A in the data set
    // would mean that the given list was ignored.
    test::InsertRow(reg, "主テーブル", {{"略称", "東一"}}, &a);
    test::InsertRow(reg, "主テーブル", {{"略称", "東二"}}, &b);
    WriteIni("QvPnote_2027", "File", LotWorkFolder() + "/Vovov.ini", "2");
    // A QPointer turns null when the form is deleted, which the last check relies on. The plain
    // dialog pointer must not be used after the call returns.
    QPointer<QWidget> form = NewFormInstance("SI_FD_2027_PNOTE");
    auto *dialog = qobject_cast<SI_FD_2027_PNOTE *>(form.data());
    ASSERT_NE(dialog, nullptr);
    QString caption;
    // InvokeDisp does not return until the dialog is finished, so the click is queued beforehand
    // and runs once the dialog's event loop starts. The caption is copied there because the dialog
    // is gone afterwards.
    QTimer::singleShot(0, dialog, [dialog, &caption] {
        caption = dialog->CSCmdBtn1[1]->text();
        dialog->CSCmdBtn1[1]->click();
    });
    MsgBoxResponder boxes;
    boxes.answer(vbYes, "メモ価格集計システムに転送しても良いですか?").answer(vbOK, "転送終了しました。");
    // Each lot is a list of lot number and two sub-numbers, here B, 2, 3, and the lots together
    // form an outer list. The inner list is wrapped in a QVariant so that it stays one element.
    const QVariantList lots{QVariant(QVariantList{QStringLiteral("B"), 2.0, 3.0})};
    ASSERT_TRUE(InvokeDisp(form, {QStringLiteral("転送開始"), 7.0, QStringLiteral("東町"), QVariant(lots)}));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(caption, "転送開始");
    Database set;
    ASSERT_TRUE(DB_Open(set, memo + "/data/0002/PN_007_H.MDB"));
    Recordset rs = set.OpenRecordset("主テーブル", RecordsetType::Table);
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(SeekLot(rs, b));
    EXPECT_EQ(Nz_Str(rs.Value("略称")), "東二");
    rs.Close();
    DB_Close(set);
    EXPECT_TRUE(form.isNull()); // it goes as it closes, as every screen opened by name
}

TEST_F(PnoteDialogTest, NamedScreenAndFocusOrder) {
    RegisterSI_FD_2027_PNOTE();
    EXPECT_TRUE(HasFormFactory("SI_FD_2027_PNOTE"));
    EXPECT_EQ(SI_FD_2027_PNOTE::SI_ListInNo(4), 2);
    EXPECT_EQ(SI_FD_2027_PNOTE::SI_ListInNo(2), -1);
    SI_FD_2027_PNOTE dialog;
    EXPECT_EQ(dialog.mst_name(2), QString());
    // Only the end of the path is compared, without regard to case, so the check does not depend
    // on the folder.
    EXPECT_TRUE(dialog.mst_name(7).endsWith("simt_003.MDB", Qt::CaseInsensitive));
}

} // namespace
} // namespace doza
