/*
 * Drives the report import screen through its own widgets against a temporary lot folder and
 * checks what it lists, stores, reports and remembers. Record lines come from the same record
 * class the tests use to find the lot column, so a test file is a header plus such lines, left
 * whole or damaged byte by byte. The usual path is open(), then show() to fill the grid, then
 * ticks, then Command1[2] to store into the register database of municipality 7. Expected message
 * boxes must be queued before the click that raises them. The title page in SI_01.MDB is shared
 * state: an appraiser number of 0 there makes the screen warn whenever it becomes active.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/report_text/ReportImportFixture.h"
#include "handover/report_text/ui/SI_WizVovovInport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "common/TextFile.h"
#include "platform/text/VbVariant.h"
#include "settings/PicturePageOptions.h"
#include "storage/CatalogueDbs.h"
#include "support/LotRows.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace si_wiz_vovov_inport_test {

using namespace importtest;

const QString kActivateMessage = QStringLiteral("表題の市区町村・氏名を入力してください！");
// Expected when the header line is refused. A fault in a later line brings the damaged-file
// message instead, and the rows before it stay listed.
const QString kFormatMessage = QStringLiteral("呼出元ファイルの形式が正しくありません。");

// Gives each test a fresh title page and one record object, rec, that both writes record lines and
// tells where a field stands in the grid. Helpers check with EXPECT rather than ASSERT where they
// return a value, since ASSERT needs a void function.
class SI_WizVovovInportTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        rec.InitClass(QString(), 3);
        Database made;
        CreateDb_SI_01(1, LotFilePath(QStringLiteral("SI_01.MDB")), made);
        // The two trailing blanks in 氏名 let the opening test see them cut. The non-zero 氏名№ keeps
        // open() free of the title warning; tests that want it set the number to 0 first.
        test::InsertRow("SI_01.MDB", "主テーブル",
                        {{"頁番号", 1.0},
                         {"価格時点", QStringLiteral("令和")},
                         {"価格年", 8.0},
                         {"市区町村コード№", 7.0},
                         {"市区町村コード", QStringLiteral("東町")},
                         {"氏名", QStringLiteral("鑑定 太郎  ")},
                         {"氏名№", 31.0}});
    }
    void TearDown() override {
        // Screens still open are unloaded while the test environment exists, so this goes before
        // the base teardown.
        UnloadAllForms();
        LotTestEnv::TearDown();
    }
    // The header line and one record line per lot number (municipality 7), CP932 with CR LF.
    QByteArray fileOf(const QStringList &lots, const char *headerTail = "0|6|\"表\"|0|1") {
        // The header has seven items with the default tail: tag, record count and the five of
        // headerTail. Two lots give "SI2024"|2|0|6|"表"|0|1. The count follows the list, so tests
        // that append or damage records patch it themselves. A tail may also carry a second line,
        // as the CR LF is added after it.
        QByteArray out = QByteArray("\"SI2024\"|") + QByteArray::number(lots.size()) + '|' +
                         ToCp932(QString::fromUtf8(headerTail)) + "\r\n";
        for (const QString &no : lots)
            out += recordLine(no);
        return out;
    }
    QByteArray recordLine(const QString &no, const QString &city = QStringLiteral("7")) {
        // rec is reused for each line, so the values of the lot before must go first.
        rec.ClearData();
        SetKey(rec, city, QStringLiteral("東町"), no, QStringLiteral("1"), 0);
        rec.SetCOLDATA(QStringLiteral("所有者名"), QStringLiteral("所有") + no);
        EXPECT_TRUE(rec.FileWriteOpenText(path("line.txt"), true));
        EXPECT_EQ(rec.FileWrite(true), 0);
        // Closed before it is read back, so that the line is complete in the file. The bytes
        // returned include the closing CR LF, which the tests that cut lines rely on.
        EXPECT_TRUE(rec.FileCloseText());
        return readFile("line.txt");
    }
    // The screen opened as the hub opens it, its title-page warning answered when the title lacks a number.
    SI_WizVovovInport *open(bool warned = false) {
        auto *s = new SI_WizVovovInport;
        // The responder must exist before Disp, because the title warning comes while the screen
        // is opening.
        MsgBoxResponder boxes;
        if (warned)
            boxes.answer(vbOK, kActivateMessage);
        s->Disp(QStringLiteral("SI_WizVovov"));
        EXPECT_TRUE(boxes.allAnswered());
        return s;
    }
    // 表示 on the file, answering the boxes expected (none: none may come).
    void show(SI_WizVovovInport &s, const QString &file, const QStringList &messages = {}) {
        // ImText1[2] holds the path. Of the buttons, Command1[0] chooses a file, Command1[1] lists
        // it and Command1[2] stores the ticked rows.
        s.ImText1[2]->setText(file);
        MsgBoxResponder boxes;
        for (const QString &m : messages)
            boxes.answer(vbOK, m);
        s.Command1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        // The progress label must be gone after a refused file as well as after a good one.
        EXPECT_TRUE(s.LblMsg->isHidden());
    }
    QStringList lotColumn(const SI_WizVovovInport &s) {
        QStringList out;
        // Two grid columns stand before the record's fields, the second being the tick, so field n
        // of the record is in grid column n + 2.
        const int col = rec.PositionOf(QStringLiteral("標準地番号1")) + 2;
        for (int r = 1; r <= s.grid.MaxRows(); ++r)
            out << s.grid.GetText(col, r);
        return out;
    }
    ClsTVovovFmt2024 rec;
};

// Title values are copied on opening, and the warning depends on 氏名№ alone: 31 opens quietly, 0
// warns. The same holds when the screen is opened through the form registry, with the caller given
// as a name or as an object.
TEST_F(SI_WizVovovInportTest, OpensOnTheTitlePageAndWarnsOfAMissingNumber) {
    SI_WizVovovInport *s = open();
    EXPECT_EQ(s->ImText1[0]->text(), QStringLiteral("鑑定 太郎"));
    EXPECT_EQ(s->ImText1[1]->text(), QStringLiteral("令和"));
    EXPECT_EQ(s->ImNumber1[1]->text(), QStringLiteral("7"));
    EXPECT_EQ(s->ImText1[3]->text(), QStringLiteral("東町"));
    EXPECT_EQ(s->grid.MaxRows(), 0);
    s->close();
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")),
                     [](Database &db) { db.Execute(QStringLiteral("UPDATE 主テーブル SET 氏名№ = 0")); });
    open(true);
    // Opened by name, as the menu and the hub open it.
    RegisterSI_WizVovovInport();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, kActivateMessage);
    EXPECT_TRUE(DispFormByName(QStringLiteral("SI_WizVovovInport"), {QStringLiteral("SI_MENU1")}));
    EXPECT_TRUE(boxes.allAnswered());
    // The hub hands over itself rather than its name.
    QWidget hub;
    // A caller passed as an object is known by its object name, so the name must be set before the
    // call.
    hub.setObjectName(QStringLiteral("SI_WizVovov"));
    boxes.answer(vbOK, kActivateMessage);
    EXPECT_TRUE(DispFormByName(QStringLiteral("SI_WizVovovInport"), {QVariant::fromValue<QObject *>(&hub)}));
    EXPECT_TRUE(boxes.allAnswered());
}

// Inside the main window: the warning once as the screen opens, none for a message box, again on each return
// from another screen.
TEST_F(SI_WizVovovInportTest, TheTitleWarningComesOnEachReturnFromAnotherScreen) {
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")),
                     [](Database &db) { db.Execute(QStringLiteral("UPDATE 主テーブル SET 氏名№ = 0")); });
    MainWindow main;
    main.show();
    SI_WizVovovInport *s = open(true);
    // The rest depends on activation inside the main window, so a screen standing as a window of
    // its own would prove nothing here.
    ASSERT_EQ(s->window(), &main);
    {
        MsgBoxResponder boxes;
        // Nothing is ticked, so the click brings this box. Only one answer is queued: closing the
        // box must not count as a return to the screen.
        boxes.answer(vbOK, QStringLiteral("取込むデータに印をつけてください。"));
        s->Command1[2]->click();
    }
    QMdiSubWindow *other = main.mdiArea()->addSubWindow(new QWidget);
    other->show();
    main.mdiArea()->setActiveSubWindow(other);
    // Two passes, because a warning given on the first return only would pass a single one. Each
    // pass ends by activating the other window, so that the next one is a real return.
    for (int i = 0; i < 2; ++i) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, kActivateMessage);
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(FormFrame(s)));
        EXPECT_TRUE(boxes.allAnswered());
        main.mdiArea()->setActiveSubWindow(other);
    }
    MsgBoxResponder boxes;
    s->close();
}

// Closing goes back to the screen that opened it, whichever screen the title warning's box left active.
TEST_F(SI_WizVovovInportTest, ClosingGoesBackToTheCaller) {
    MainWindow main;
    main.show();
    QMdiSubWindow *menu = main.mdiArea()->addSubWindow(new QWidget);
    menu->show();
    auto *hub = new QWidget;
    hub->setObjectName(QStringLiteral("SI_WizVovov"));
    // Registered under its name so that the closing screen can find it among the loaded forms.
    RegisterLoadedForm(hub, QStringLiteral("SI_WizVovov"));
    QMdiSubWindow *hubFrame = main.mdiArea()->addSubWindow(hub);
    hubFrame->show();
    auto *s = new SI_WizVovovInport;
    s->Disp(static_cast<QObject *>(hub));
    // Makes the menu the window active just before the screen. Going back to the previously active
    // window would then pick the menu, so only a return to the remembered caller gives hubFrame.
    main.mdiArea()->setActiveSubWindow(menu);
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(FormFrame(s)));
    s->close();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), hubFrame);
    // Unloaded while the main window that holds its frame still exists; main is destroyed at the
    // end of the test.
    UnloadFormByHwnd(hub);
}

// The file read into the grid, ticked through the toolbar and stored; the header's settings taken over.
TEST_F(SI_WizVovovInportTest, ReadsTheFileAndStoresTheTickedRows) {
    // The third header item is 1, so the line after the header holds names and is not listed:
    // three records give three rows. The 3 and the last 4 are the settings looked for after the
    // import.
    writeFile("in/QvSI_TAKU_a.txt", fileOf({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                           "1|3|\"他表\"|1|4\r\n\"names\"|\"line\""));
    SI_WizVovovInport *s = open();
    show(*s, path("in/QvSI_TAKU_a.txt"));
    ASSERT_EQ(s->grid.MaxCols(), rec.DataCnt() + 2);
    EXPECT_EQ(lotColumn(*s), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(s->grid.RowHeight(0), 50);
    EXPECT_EQ(s->HeaderItems().size(), 7);

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("取込むデータに印をつけてください。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    s->tool(QStringLiteral("ID_全ON"))->trigger();
    // Unticks row 2, lot B, so two of the three rows are stored.
    s->grid.SetText(2, 2, QStringLiteral("0"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("処理を行っても良いですか？"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Answering No must leave no trace, not even an empty register database.
    EXPECT_FALSE(FileExists(RegisterDbPath(7)));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("処理を行っても良いですか？\r\n"));
        boxes.answer(vbOK, QStringLiteral("取込が完了しました。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(RowCount(RegisterDbPath(7), QStringLiteral("主テーブル")), 2);
    EXPECT_EQ(FieldOf(RegisterDbPath(7), QStringLiteral("主テーブル"),
                      LotKey{7, QStringLiteral("東町"), QStringLiteral("C"), 1, 0}, QStringLiteral("所有者名"))
                  .toString(),
              QStringLiteral("所有C"));
    // The header settings are taken over by the import: the last header item gives 4, the fourth
    // gives 3.
    EXPECT_EQ(ReadPicLayoutNo(), 4);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    // The grid and its ticks stay.
    EXPECT_EQ(s->grid.MaxRows(), 3);
    EXPECT_EQ(s->grid.GetText(2, 1), QStringLiteral("1"));

    // Leaving the screen stores the folder of the file, without its name, under the export
    // screen's section; the next opening starts from it.
    s->tool(QStringLiteral("ID_戻る"))->trigger();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_WizVovovExport"), QStringLiteral("出力パス")), path("in"));
    // The title page now holds the last lot's appraiser, who has no number.
    SI_WizVovovInport *again = open(true);
    EXPECT_EQ(again->ImportStartFolder(), path("in"));
}

// A lot that cannot be stored ends the run: the error box names it, the lots before it stay, the later ones are
// not stored and no completion is shown; the status line is cleared.
TEST_F(SI_WizVovovInportTest, AFailingLotEndsTheRunWithTheErrorBox) {
    // The count becomes 3 to agree with the records. Lot B has an empty municipality, which can be
    // listed but not stored.
    const QByteArray file = fileOf({QStringLiteral("A")}).replace("\"SI2024\"|1|", "\"SI2024\"|3|") +
                            recordLine(QStringLiteral("B"), QString()) + recordLine(QStringLiteral("C"));
    writeFile("in/bad_lot.txt", file);
    SI_WizVovovInport *s = open();
    show(*s, path("in/bad_lot.txt"));
    ASSERT_EQ(lotColumn(*s), (QStringList{"A", "B", "C"}));
    s->tool(QStringLiteral("ID_全ON"))->trigger();
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("処理を行っても良いですか？\r\n"));
    // The lot is named by its grid row and by its number joined to the branch number 1, hence B1
    // in row 2.
    boxes.answer(vbOK, QStringLiteral("[一覧の2行目 B1]"));
    s->Command1[2]->click();
    ASSERT_TRUE(boxes.allAnswered());
    // The question and the error are the only two boxes, so no completion followed.
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls().back().title, QStringLiteral("エラー"));
    // Lot A was stored before the fault and is not rolled back; C, though good, is not reached.
    EXPECT_EQ(RowCount(RegisterDbPath(7), QStringLiteral("主テーブル")), 1);
    EXPECT_EQ(FieldOf(RegisterDbPath(7), QStringLiteral("主テーブル"),
                      LotKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0}, QStringLiteral("所有者名"))
                  .toString(),
              QStringLiteral("所有A"));
    EXPECT_EQ(s->ImText2_1->text(), QString());
    EXPECT_EQ(s->grid.MaxRows(), 3);
}

// What a file that is not as written gives: the message, the rows read before the fault, and the header items.
TEST_F(SI_WizVovovInportTest, RefusesWhatIsNotAReportFile) {
    const QByteArray good = fileOf({QStringLiteral("A"), QStringLiteral("B")});
    const QByteArray b = recordLine(QStringLiteral("B"));
    // Cuts the last field and puts the line end back, which leaves the line exactly one item
    // short. The next one is one item too long.
    const QByteArray shortLine = b.left(b.lastIndexOf('|')) + "\r\n";
    const QByteArray longLine = b.left(b.size() - 2) + "|0\r\n";
    const QByteArray header = good.left(good.indexOf("\r\n") + 2);
    const QByteArray a = recordLine(QStringLiteral("A"));
    const QString damaged =
        QStringLiteral("正常に読込めませんでした。\r\n『%1』の内容が正しくないか、壊れている可能性があります。");
    // A non-null `other` only says that kFormatMessage is due; its text is not compared. Rows are
    // the lots listed afterwards: reading stops at the first faulty line, so header, A, short
    // line, A lists one A. A wrong record count in the header is no fault.
    const struct {
        const char *what;
        QByteArray bytes;
        bool message;      // the damaged-file message
        const char *other; // another message
        QStringList rows;
    } cases[] = {
        {"another tag", "\"SI2027\"|1|0|6|\"\"|0|1\r\n" + a, false, "形式", {}},
        {"one item", "\"SI2024\"\r\n" + a, false, "形式", {}},
        {"a good file", good, false, nullptr, {"A", "B"}},
        {"header cut short", "\"SI2024\"|1|0|6\r\n" + a, false, "形式", {}},
        {"short line", header + a + shortLine + a, true, nullptr, {"A"}},
        {"long line", header + a + longLine, true, nullptr, {"A"}},
        {"empty line", header + a + "\r\n" + a, true, nullptr, {"A"}},
        {"names line of one item", "\"SI2024\"|1|1|6|\"\"|0|1\r\nnames\r\n" + a, true, nullptr, {}},
        {"no records", header, false, nullptr, {}},
        {"names shown as a row",
         header + ToCp932(QStringLiteral("\"x\"|")).repeated(rec.DataCnt() - 1) + "\"x\"\r\n",
         false,
         nullptr,
         {"x"}},
        {"count that differs", "\"SI2024\"|9|0|6|\"\"|0|1\r\n" + a, false, nullptr, {"A"}},
    };
    SI_WizVovovInport *s = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A typed path that names no file is refused at 表示, and the grid stays.
        show(*s, path("in/none.txt"), {QStringLiteral("呼出元ファイルが選択されていないか存在しません。")});
        writeFile("in/bad.txt", c.bytes);
        QStringList messages;
        if (c.message)
            messages << damaged.arg(path("in/bad.txt"));
        if (c.other)
            messages << kFormatMessage;
        show(*s, path("in/bad.txt"), messages);
        // Also shows that the grid is emptied for each file read: "header cut short" follows a
        // case that listed A and B, yet expects no row.
        EXPECT_EQ(lotColumn(*s), c.rows);
    }
}

// A file cut or broken inside: the rows before the fault are listed and can be stored, and the completion names
// every line of the file the grid never held, with its lot where its fields reach that far.
TEST_F(SI_WizVovovInportTest, TheCompletionNamesTheLinesOfADamagedFileLeftUnread) {
    // The count is set to 3, the number of records before the damage.
    const QByteArray header = fileOf({}).replace("\"SI2024\"|0|", "\"SI2024\"|3|");
    const QByteArray a = recordLine(QStringLiteral("A")), b = recordLine(QStringLiteral("B"));
    const QByteArray c = recordLine(QStringLiteral("C"));
    const QString done = QStringLiteral("取込が完了しました。");
    const QString unread = QStringLiteral("\r\n\r\n次の行は正常に読込めなかったため、取込んでいません。");
    const struct {
        const char *what;
        QByteArray bytes;
        QString completion;
    } cases[] = {
        {"cut inside the second record", header + a + b.left(b.size() / 2), done + unread + "\r\n3行目 B1"},
        {"cut before the lot's number", header + a + b.left(2), done + unread + "\r\n3行目"},
        {"an empty line, then whole records", header + a + "\r\n" + b + c,
         done + unread + "\r\n3行目\r\n4行目 B1\r\n5行目 C1"},
        {"a whole file", header + a + b + c, done},
    };
    SI_WizVovovInport *s = open();
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts without a register, or lots stored by the case before would be counted
        // again.
        QFile::remove(RegisterDbPath(7));
        writeFile("in/cut.txt", k.bytes);
        const bool whole = k.completion == done;
        show(*s, path("in/cut.txt"),
             whole ? QStringList{}
                   : QStringList{QStringLiteral("正常に読込めませんでした。\r\n『%1』の内容が正しくないか、壊れている"
                                                "可能性があります。")
                                     .arg(path("in/cut.txt"))});
        EXPECT_EQ(lotColumn(*s), whole ? QStringList({"A", "B", "C"}) : QStringList({"A"}));
        s->tool(QStringLiteral("ID_全ON"))->trigger();
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("処理を行っても良いですか？\r\n"));
        boxes.answer(vbOK, k.completion);
        s->Command1[2]->click();
        ASSERT_TRUE(boxes.allAnswered());
        // The whole prompt is compared, since the text of a clean completion is also the beginning
        // of one that lists unread lines.
        EXPECT_EQ(boxes.calls().back().prompt, k.completion);
        // The mask 0xF0 keeps the icon bits of the button value: vbInformation is 0x40,
        // vbExclamation 0x30.
        EXPECT_EQ(boxes.calls().back().buttons & 0xF0, whole ? vbInformation : vbExclamation);
        EXPECT_EQ(RowCount(RegisterDbPath(7), QStringLiteral("主テーブル")), whole ? 3 : 1);
        EXPECT_EQ(FieldOf(RegisterDbPath(7), QStringLiteral("主テーブル"),
                          LotKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0}, QStringLiteral("所有者名"))
                      .toString(),
                  QStringLiteral("所有A"));
    }
}

// A NUL or bytes that are no CP932 text in a record: the file is refused, naming it and the line, before a row
// is listed (nothing can then be imported from it).
TEST_F(SI_WizVovovInportTest, ATextThatIsNoCp932IsRefusedBeforeARowIsListed) {
    SI_WizVovovInport *s = open();
    const QByteArray good = fileOf({QStringLiteral("A"), QStringLiteral("B")});
    QByteArray nul = good;
    // The length is given because a plain string literal would end at the NUL.
    nul.replace(ToCp932(QStringLiteral("所有B")), QByteArray("\0B", 2));
    QByteArray broken = good;
    // 0x82 opens a two-byte CP932 character, here left without its second byte.
    broken.replace(ToCp932(QStringLiteral("所有B")), QByteArray("\x82"));
    for (const auto &[bytes, fault] : {std::pair{nul, TextFault::Nul}, std::pair{broken, TextFault::NotCp932}}) {
        writeFile("in/bad.txt", bytes);
        writeFile("in/a.txt", good);
        show(*s, path("in/a.txt"));
        ASSERT_EQ(lotColumn(*s), (QStringList{"A", "B"}));
        show(*s, path("in/bad.txt"), {TextFaultMessage(path("in/bad.txt"), fault, 3)});
        EXPECT_TRUE(lotColumn(*s).isEmpty());
    }
}

// A refused header empties the grid but leaves the header items of the last good file, here the
// fourth item 2 from a.txt. An import is then stopped by the missing ticks, as no row is left to
// tick.
TEST_F(SI_WizVovovInportTest, AFailedHeaderKeepsThePreviousHeaderItems) {
    writeFile("in/a.txt", fileOf({QStringLiteral("A")}, "0|2|\"表\"|0|1"));
    writeFile("in/b.txt", "\"SI2027\"|1|0|6|\"\"|0|1\r\n");
    SI_WizVovovInport *s = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("呼出元ファイルが選択されていないか存在しません。"));
        s->Command1[1]->click();
    }
    show(*s, path("in/a.txt"));
    show(*s, path("in/b.txt"), {kFormatMessage});
    EXPECT_EQ(s->grid.MaxRows(), 0);
    EXPECT_EQ(s->HeaderItems().value(3), QStringLiteral("2"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("取込むデータに印をつけてください。"));
    s->Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
}

// A click on a row's tick inverts it alone; the grid takes keys without the input method once it has the focus.
TEST_F(SI_WizVovovInportTest, AClickInvertsOneTickAndTheGridTakesKeysDirectly) {
    writeFile("in/a.txt", fileOf({QStringLiteral("A"), QStringLiteral("B")}));
    SI_WizVovovInport *s = open();
    show(*s, path("in/a.txt"));
    SpreadWidget *view = s->vaSpread1_0;
    const auto click = [&](int row) {
        // The view's model counts from 0 and the grid from 1, so index (row - 1, 1) is the tick in
        // grid column 2.
        const QPoint at = view->visualRect(view->model()->index(row - 1, 1)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &e);
        }
    };
    click(1);
    EXPECT_EQ(s->grid.GetText(2, 1), QStringLiteral("1"));
    // Compared with "1" only, because an unticked cell may be empty as well as "0".
    EXPECT_NE(s->grid.GetText(2, 2), QStringLiteral("1"));
    click(1);
    EXPECT_NE(s->grid.GetText(2, 1), QStringLiteral("1"));
    QApplication::setActiveWindow(s);
    // Switched on beforehand, so that finding it off must come from the focus entering the view;
    // the focus is cleared so that it can enter anew.
    view->setAttribute(Qt::WA_InputMethodEnabled, true);
    view->clearFocus();
    EXPECT_FALSE(test::InputMethodOnEntering(view));
}

// 参照: the choice replaces the path only when it names a file; nothing is read yet.
TEST_F(SI_WizVovovInportTest, TheFileChoiceTakesOnlyAnExistingFile) {
    writeFile("in/a.txt", fileOf({QStringLiteral("A")}));
    SI_WizVovovInport *s = open();
    FileDialogRequest asked;
    QString answer = path("in/missing.txt");
    // The handler reads answer by reference, so a later assignment changes what the next click
    // gets.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked = r;
        return std::optional<QString>(answer);
    });
    s->Command1[0]->click();
    // The missing file is ignored without touching the path, which is still empty.
    EXPECT_EQ(s->ImText1[2]->text(), QString());
    EXPECT_EQ(asked.title, QStringLiteral("TXTファイルを指定して下さい。"));
    answer = path("in/a.txt");
    s->Command1[0]->click();
    EXPECT_EQ(s->ImText1[2]->text(), path("in/a.txt"));
    EXPECT_EQ(s->grid.MaxRows(), 0);
    // A further choice starts in the folder of the path now shown.
    s->Command1[0]->click();
    EXPECT_EQ(asked.startFolder, path("in"));
    // The handler refers to local variables, so it must be replaced before the test returns.
    SetFileDialogHandler(previous);
}

} // namespace si_wiz_vovov_inport_test
} // namespace doza
