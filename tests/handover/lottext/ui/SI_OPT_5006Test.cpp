/*
 * Drives the SI_OPT_5006 screen through its buttons and fields against small lot databases that
 * the fixture stores before each test. A test opens the screen, lists a municipality, ticks rows
 * and starts the output, then compares the written file, the message boxes and the kept folder
 * with what is expected. Expected message boxes are queued on a MsgBoxResponder before the step
 * that raises them, because the box comes up inside that call. Folder dialogs and the return to
 * the main menu are caught by handlers that record into the fixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/lottext/ui/SI_OPT_5006.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/QuotedLine.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/ui/MainMenu.h"
#include "storage/CatalogueDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LayoutCheck.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

using import_grid::Tick, import_grid::Shiku, import_grid::SeiriNo, import_grid::LotNo, import_grid::LotNo1,
    import_grid::LotNo2, import_grid::Abbrev, import_grid::Use, import_grid::Group, import_grid::Appraiser,
    import_grid::Location, import_grid::CityCode; // not the directive: other grids share these names

// Three lots of municipality 7 stored out of their 整理番号 order.
const LotKey kTopoLotA = LotKey::FromInputs(7, U(u"東町"), U(u"宅"), 1, 0);
// The only key with a last part other than 0, so the listing test can tell LotNo1 (2) from LotNo2
// (1) on this row.
const LotKey kTopoLotB = LotKey::FromInputs(7, U(u"東町"), U(u"宅"), 2, 1);
const LotKey kTopoLotC = LotKey::FromInputs(7, U(u"東町"), U(u"商"), 1, 0);

// Each test starts from a register with three lots, a memo database with prices for one of them, a
// title page naming municipality 7, and an empty output folder. No output folder is written to the
// ini here, so the path field starts empty unless a test writes one first.
class TopoOutScreenTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // The previous shower and dialog handler are kept, since TearDown has to put them back:
        // both lambdas capture this fixture and must not outlive it.
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            // An empty answer stands for a cancelled dialog. The request is recorded before this,
            // so cancelled dialogs count in requests too.
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        // The rows go in as 3, 1, 2, so a listing that merely followed the stored order would fail
        // the order check.
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kTopoLotC,
                  {{U(u"整理番号"), 3.0}, {U(u"所在地番"), U(u"3番")}, {U(u"用途区分"), U(u"商業")}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kTopoLotA,
                  {{U(u"整理番号"), 1.0}, {U(u"所在地番"), U(u"1番")}, {U(u"略称"), U(u"東1")}});
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kTopoLotB, {{U(u"整理番号"), 2.0}, {U(u"所在地番"), U(u"2番")}});
        // Only lot B gets memo prices; A and C cover the case of a register lot with no memo
        // record.
        PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kTopoLotB, {{U(u"今回標準価格A"), 100000.0}});
        Database made;
        CreateDb_SI_01(1, LotFilePath(U(u"SI_01.MDB")), made);
        // Municipality 7 and its name fill the screen's fields on opening. Prefecture 13 is the
        // one under which the pick list test saves its municipality master.
        InsertRow(U(u"SI_01.MDB"), "主テーブル",
                  {{"頁番号", 1.0}, {"氏名№", 17.0}, {"市区町村コード№", 7.0}, {"市区町村コード", U(u"東町")}, {"県コード№", 13.0}});
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
    }
    void TearDown() override {
        // Forms go first, while the counting handlers are still installed: a closing form calls
        // the menu shower, which would otherwise be the restored one.
        UnloadAllForms();
        SetFileDialogHandler(m_dialogs);
        SetMainMenuShower(m_menu);
        LotTestEnv::TearDown();
    }
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U(u"SI_007_H.MDB"), false); }
    static void mkMemo(long, const QString &p, Database &db) { CreateDb_M(1, p, db, U(u"SI_007_M.MDB"), false); }

    SI_OPT_5006 &open() {
        form = new SI_OPT_5006;
        // Closing destroys the form, so a reference returned by open() must not be used after
        // that. The QPointer member turns null instead.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp();
        QApplication::processEvents();
        return *form;
    }
    // Index 0 lists the municipality, 2 clears the ticks, 3 writes the file and 4 browses for the
    // folder. open() must have run first.
    void click(int index) { form->Cmd.at(index)->click(); }
    // The expected line of a lot, as the layout makes it from the stored records.
    QString lineOf(const LotKey &key) {
        Database reg, memo, title;
        EXPECT_TRUE(DB_OpenReadOnly(reg, LotFilePath(U(u"SI_007_H.MDB"))));
        EXPECT_TRUE(DB_OpenReadOnly(memo, LotFilePath(U(u"SI_007_M.MDB"))));
        EXPECT_TRUE(DB_OpenReadOnly(title, LotFilePath(U(u"SI_01.MDB"))));
        StandardLotRows rows;
        QString line;
        {
            // The inner block ends the reader before the databases it was given are closed.
            StandardLotReader reader(reg, &memo);
            EXPECT_TRUE(reader.Read(key, rows));
            line = TopologyLotLine(rows, ReadTitleAppraiserNo(title));
        }
        DB_Close(title);
        DB_Close(memo);
        DB_Close(reg);
        return line;
    }
    QByteArray outFile() const {
        // A missing file, a folder of that name and an empty file all give an empty array, so an
        // empty result means that no content was written.
        QFile f(out + U(u"/標準宅地.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString ini(const QString &value = QString()) const {
        return ReadIni(U(kTopologyOutputSection), U(kTopologyOutputKey), TopologyOutputIni()) + value;
    }

    QPointer<SI_OPT_5006> form;
    std::vector<FileDialogRequest> requests;
    QString answer;
    QString out;
    int menuShown = 0;

private:
    MainMenuShower m_menu;
    FileDialogHandler m_dialogs;
};

TEST_F(TopoOutScreenTest, ListsTicksAndWritesTheTickedLotsOfTheListedMunicipality) {
    // Written before open(), because the path field is filled from the ini while the screen opens.
    WriteIni(U(kTopologyOutputSection), U(kTopologyOutputKey), TopologyOutputIni(), out);
    SI_OPT_5006 &w = open();
    EXPECT_EQ(w.ImNum0->text(), U("7"));
    EXPECT_EQ(w.ImTxt0->text(), U("東町"));
    EXPECT_EQ(w.ImTxtPath->text(), out);
    // The municipality is filled in on opening, but nothing is listed until button 0 is clicked.
    EXPECT_EQ(w.lots().MaxRows(), 0);

    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    // In 整理番号 order, numbers as numbers, every row unticked.
    for (int r = 1; r <= 3; ++r) {
        // The stored 1.0 has to show as "1", not as "1.0".
        EXPECT_EQ(w.lots().GetText(SeiriNo, r), QString::number(r));
        EXPECT_FALSE(w.lots().GetText(Tick, r) == u"1") << r;
    }
    EXPECT_EQ(w.lots().GetText(LotNo, 3), U("商"));
    EXPECT_EQ(w.lots().GetText(Abbrev, 1), U("東1"));
    EXPECT_EQ(w.lots().GetText(Use, 3), U("商業"));
    EXPECT_EQ(w.lots().GetText(Location, 2), U("2番"));
    EXPECT_EQ(w.lots().GetText(LotNo1, 2), U("2"));
    EXPECT_EQ(w.lots().GetText(LotNo2, 2), U("1"));
    EXPECT_EQ(w.lots().GetText(CityCode, 2), U("7"));

    click(1);
    click(2);
    EXPECT_TRUE(TickedRows(w.lots(), Tick).empty());
    // Rows 2 and 3 hold 整理番号 2 and 3, which are lots B and C; lot A in row 1 stays out of the
    // file.
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    w.lots().SetText(Tick, 3, QStringLiteral("1"));
    // The output reads the municipality listed, not the one typed since.
    w.ImNum0->setText(QStringLiteral("8"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("完了しました。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    const QString heading = StandardLotHeadingLine(kTopologyLotColumns);
    const QString b = lineOf(kTopoLotB), c = lineOf(kTopoLotC);
    // The comparison is on bytes, so it also fixes the encoding, the CR LF after each line
    // including the last, and the order of the list.
    EXPECT_EQ(outFile(), ToCp932(heading + "\r\n" + b + "\r\n" + c + "\r\n"));
    EXPECT_EQ(CutQuotedLine(b).size(), 200);
    EXPECT_EQ(CutQuotedLine(b).at(0), U("2"));
    // Fields count from 0, so this is the fifteenth. The stored price 100000.0 comes out without
    // decimals.
    EXPECT_EQ(CutQuotedLine(b).at(14), U("100000"));
    // A lot without memo prices is written with empty price columns.
    EXPECT_EQ(CutQuotedLine(c).at(14), QString());

    // A second output replaces the file without a question.
    click(2);
    // Button 2 has just cleared rows 2 and 3. With only row 1 ticked, the new file must hold lot A
    // alone, with nothing left of B and C.
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    boxes.answer(vbOK, U("完了しました。"));
    click(3);
    EXPECT_EQ(outFile(), ToCp932(heading + "\r\n" + lineOf(kTopoLotA) + "\r\n"));

    w.close();
    EXPECT_EQ(menuShown, 1);
}

// Each step removes just the obstacle that the previous message named, so the next click gets as
// far as the next check. The order is listing, folder, ticks, memo database, title page.
TEST_F(TopoOutScreenTest, EachCheckEndsTheOutputWithItsMessage) {
    SI_OPT_5006 &w = open();
    MsgBoxResponder boxes;
    // Before 表示, and after listing a municipality without a register database.
    boxes.answer(vbOK, U("市区町村を選択して表示ﾎﾞﾀﾝをｸﾘｯｸしてください。"));
    click(3);
    w.ImNum0->setText(QStringLiteral("9"));
    click(0);
    EXPECT_EQ(w.lots().MaxRows(), 0);
    boxes.answer(vbOK, U("市区町村を選択して表示ﾎﾞﾀﾝをｸﾘｯｸしてください。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());

    w.ImNum0->setText(QStringLiteral("7"));
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    // Rows are listed now, but the path field is still empty. No row is ticked either, so this
    // also shows that the folder is checked before the ticks.
    boxes.answer(vbOK, U("指定した保存先がありません。"));
    click(3);
    w.ImTxtPath->setText(out);
    boxes.answer(vbOK, U("出力するﾃﾞｰﾀにﾁｪｯｸしてください。"));
    click(3);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    QFile::remove(LotFilePath(U(u"SI_007_M.MDB")));
    boxes.answer(vbOK, U("SI_007_M.MDBがありません。"));
    click(3);
    QFile::remove(LotFilePath(U(u"SI_01.MDB")));
    // The memo database is put back so that the title page is the only thing missing.
    PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kTopoLotB, {{U(u"今回標準価格A"), 1.0}});
    boxes.answer(vbOK, U("SI_01.MDBがありません。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(outFile().isEmpty());
}

TEST_F(TopoOutScreenTest, ARegisterGoneOrDamagedSinceTheListingIsToldAndTheBackToolCloses) {
    SI_OPT_5006 &w = open();
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    w.ImTxtPath->setText(out);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    // The rows and the tick live in the grid, so the output gets past the earlier checks and meets
    // the missing register only when it needs the file.
    QFile::remove(LotFilePath(U(u"SI_007_H.MDB")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QDir::toNativeSeparators(LotFilePath(U(u"SI_007_H.MDB"))) + U(u"がありません。"));
    click(3);
    ASSERT_TRUE(boxes.allAnswered());
    // The mask 0x70 keeps the icon bits of the box style and drops the button set: vbInformation
    // is 0x40, and 0x40 & 0x70 is 0x40 again.
    EXPECT_EQ(boxes.calls().back().buttons & 0x70, vbInformation);
    // A damaged register: the opener tells it, the list stays empty and nothing is written.
    {
        // The block closes the file, so all 4096 bytes are on disk before the next listing opens
        // it.
        QFile bad(LotFilePath(U(u"SI_007_H.MDB")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
    }
    boxes.answer(vbOK);
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    // The three rows of the earlier listing must be gone as well, not just left unrefreshed.
    EXPECT_EQ(w.lots().MaxRows(), 0);
    EXPECT_TRUE(outFile().isEmpty());

    QStringList tools;
    for (QAction *a : w.TBar->actions())
        tools << a->text();
    ASSERT_EQ(tools, QStringList{U(u"戻る")});
    w.TBar->actions().at(0)->trigger();
    QApplication::processEvents();
    // Deletion on close is deferred, so the form may still exist but be hidden. The null test
    // comes first because w may no longer refer to a live object.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(menuShown, 1);
}

TEST_F(TopoOutScreenTest, AFailedWriteIsToldAndNoFileIsPresentedAsDone) {
    SI_OPT_5006 &w = open();
    click(0);
    w.ImTxtPath->setText(out);
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    // A folder where the file should go: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(out + U(u"/標準宅地.txt")));
    MsgBoxResponder boxes; // no 完了 box may come
    boxes.answer(vbOK, U("標準宅地.txtを出力できませんでした。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    // The output must leave whatever stands under its file name as it was, here a folder.
    EXPECT_TRUE(QFileInfo(out + U(u"/標準宅地.txt")).isDir());
}

TEST_F(TopoOutScreenTest, KeepsTheChosenFolderInTheWorkFilesIni) {
    SI_OPT_5006 &w = open();
    EXPECT_EQ(w.ImTxtPath->text(), QString());
    // Cancelled: nothing changes.
    click(4);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(w.ImTxtPath->text(), QString());
    // A cancelled browse must not even create the ini.
    EXPECT_FALSE(QFile::exists(TopologyOutputIni()));
    // A folder that does not exist is not taken.
    answer = path(QStringLiteral("none"));
    click(4);
    EXPECT_EQ(w.ImTxtPath->text(), QString());
    answer = out;
    click(4);
    EXPECT_EQ(w.ImTxtPath->text(), out);
    EXPECT_EQ(ini(), out);
    EXPECT_EQ(QFileInfo(TopologyOutputIni()).dir().absolutePath(), QDir(LotWorkFolder()).absolutePath());
    // The next browse starts in the kept folder.
    answer.clear();
    click(4);
    // The four requests are the cancelled one, the missing folder, the accepted one and this last
    // one, so index 3 is the latest.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(QDir(requests[3].startFolder).absolutePath(), QDir(out).absolutePath());
    // The last browse was cancelled by the cleared answer, and the kept folder must survive that.
    EXPECT_EQ(ini(), out);
    w.close();
    // A new form has only the ini to take the folder from.
    SI_OPT_5006 &again = open();
    EXPECT_EQ(again.ImTxtPath->text(), out);
}

TEST_F(TopoOutScreenTest, PickListTakesTheMunicipalityOfThePickedRow) {
    SI_OPT_5006 &w = open();
    auto focus = [](QWidget *input) {
        // Sending the event directly runs the handler at once and does not depend on the test
        // window being active.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(input, &in);
    };
    MsgBoxResponder boxes;
    // Without the prefecture's municipality master: the filler tells it and no list shows.
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    focus(w.ImNum0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(w.pickList()->isVisible());

    // A nameless record is left out of the list: the pick still takes the record its row shows.
    LotCode_SaveGrid(LotCodeCity, 13, {{"100", ""}, {"101", "千代田区"}, {"102", "中央区"}, {"205", "青梅市"}});
    focus(w.ImTxt0);
    ASSERT_TRUE(w.pickList()->isVisible());
    // Four records are saved but only three have a name. Row 2 of the list is therefore 205, while
    // record 2 counted from 0 is 102; picking by row number in the master would take the wrong
    // municipality.
    ASSERT_EQ(w.pickList()->List1()->count(), 3);
    w.pickList()->List1()->setCurrentRow(2);
    w.pickList()->Pick();
    EXPECT_FALSE(w.pickList()->isVisible());
    EXPECT_EQ(w.ImNum0->text(), U("205"));
    EXPECT_EQ(w.ImTxt0->text(), U("青梅市"));
    // The focus coming back right after the pick does not reopen the list; the next one does.
    focus(w.ImNum0);
    EXPECT_FALSE(w.pickList()->isVisible());
    focus(w.ImNum0);
    EXPECT_TRUE(w.pickList()->isVisible());
}

// Files that open but cannot be read are told: the title page once while it keeps failing (it is read again when
// the code list opens), the register at each listing, so that no lot is output from a list cut short unknowingly.
TEST_F(TopoOutScreenTest, UnreadableTitlePageAndRegisterAreTold) {
    // Dropping the table leaves a database that still opens, so the failure comes at reading and
    // not at the check for a missing file.
    const auto dropTable = [](const QString &file) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        db.Execute(U("DROP TABLE 主テーブル"));
        db.Close();
    };
    dropTable(U(u"SI_01.MDB"));
    MsgBoxResponder boxes;
    // Queued before open(), because the title page is read while the screen opens.
    boxes.answer(vbOK, U("主テーブル"));
    SI_OPT_5006 &w = open();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.ImNum0->text(), QString());
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w.ImNum0, &in);
    EXPECT_TRUE(boxes.allAnswered());
    // One box for the title page and one for the missing municipality master: the second failed
    // read of the title page adds none.
    EXPECT_EQ(boxes.calls().size(), 2u);

    w.pickList()->hide();
    dropTable(U(u"SI_007_H.MDB"));
    // Typed in by hand, since the unreadable title page could not fill the field.
    w.ImNum0->setText(U("7"));
    boxes.answer(vbOK, QStringLiteral("[") + LotFilePath(U(u"SI_007_H.MDB")) + QStringLiteral("]"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.lots().MaxRows(), 0);
}

TEST_F(TopoOutScreenTest, FitsTheScreen) {
    MainWindow main;
    main.show();
    main.setGeometry(0, 0, kLayoutScreen.width(), kLayoutScreen.height());
    QCoreApplication::processEvents();
    // The frame's size is known only once the window is shown. Subtracting it makes the outer
    // window match the screen: a frame adding 16 by 39 pixels makes the inner area smaller by that
    // much.
    main.resize(kLayoutScreen - (main.frameGeometry().size() - main.size()));
    main.move(0, 0);
    QCoreApplication::processEvents();
    SI_OPT_5006 &w = open();
    // The layout check walks main, so it would say nothing about this form if the form had opened
    // in a window of its own.
    ASSERT_EQ(w.window(), &main);
    // Filled with rows, so the layout is checked with a populated grid.
    click(0);
    w.Spd->setFocus();
    QCoreApplication::processEvents();
    QStringList faults;
    for (const LayoutIssue &i : CheckLayout(&main, LayoutRules::All))
        faults << i.screen + u' ' + i.widget + u' ' + i.kind + u' ' + i.detail;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The form is closed while main, a local of this test, still exists.
    w.close();
}

} // namespace
} // namespace doza::test
