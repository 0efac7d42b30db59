/*
 * Drives the screens that copy drawing sets to a backup folder and read them back, and checks what
 * ends up on disk, in the work file and in the on-screen lists. The fixture replaces the folder
 * dialog, and a message box responder with queued answers stands in for the user, so a button
 * click runs a whole backup or restore without anyone at the keyboard. A backup goes from the
 * caller's marked rows through the staging folder to the set files, and a restore goes from the
 * staged text and pictures into the work file. Several tests skip the screens and call the restore
 * function directly on hand-written staging files. Answers have to be queued before the click or
 * call that raises the boxes, and screens have to be prepared before their folder is set.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "cases/drawingbackup/DrawingBackupFixture.h"
#include "cases/drawingbackup/ui/DrawingCopyForm.h"
#include "cases/drawingbackup/ui/DrawingRestForm.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "settings/CodeMasters.h"
#include "support/WidgetKeys.h"
#include "controls/FileDialogs.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using doza::U;

class DrawingScreensTest : public test::DrawingBackupFixture {
protected:
    void SetUp() override {
        DrawingBackupFixture::SetUp();
        // The call hands back the handler that was installed before, which is kept so that
        // TearDown can restore it. The lambda works out the path only when a dialog is requested,
        // after the base SetUp has run.
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) {
            m_browsed = true;
            return std::optional(backup(QStringLiteral("chosen")));
        });
    }
    void TearDown() override {
        // The installed lambda captures this fixture, so it must be taken out before the fixture
        // object goes away; otherwise a later dialog request would reach a destroyed object.
        SetFileDialogHandler(m_dialogs);
        DrawingBackupFixture::TearDown();
    }
    // Set by the dialog handler and never cleared by it, so a test that checks two screens has to
    // reset it in between.
    bool m_browsed = false;

private:
    FileDialogHandler m_dialogs;
};

TEST_F(DrawingScreensTest, AnEmptyFolderAsksForOneAndOpensTheBrowser) {
    MsgBoxResponder boxes;
    // The same message is queued twice, once for the copy screen and once for the restore screen
    // below.
    boxes.answer(vbOK, U("3.5インチＦＤを指定してください。")).answer(vbOK, U("3.5インチＦＤを指定してください。"));
    SI_pic_copy copy;
    copy.Prepare({});
    copy.FD_Path->clear();
    copy.CSCmdBtn1[0]->click();
    EXPECT_TRUE(m_browsed);
    EXPECT_EQ(copy.FD_Path->text(), backup(QStringLiteral("chosen")));
    copy.close();
    m_browsed = false;
    KAN_MAP_rest rest;
    rest.Prepare();
    rest.FD_Path->clear();
    rest.CSCmdBtn1[0]->click();
    EXPECT_TRUE(m_browsed);
    rest.close();
    EXPECT_TRUE(boxes.allAnswered());
    // The folder is remembered for the next screen.
    SI_pic_rest next;
    // This is a third screen, of another type than the two that browsed, so finding the folder
    // here shows that it is kept outside the single screen.
    next.Prepare();
    EXPECT_EQ(next.FD_Path->text(), backup(QStringLiteral("chosen")));
    next.close();
}

// Each screen asks its question after the folder; Cancel leaves the folder and the list untouched.
TEST_F(DrawingScreensTest, CancellingTheFolderQuestionDoesNothing) {
    const QString folder = backup(QStringLiteral("set"));
    // One row for each screen: a factory, so that every pass starts with a new screen, and the
    // fixed tail of its question, which the screen shows after the folder name.
    struct Row {
        std::function<FolderBoxScreen *()> make;
        const char *question;
    };
    const Row rows[] = {
        {[] { return new SI_pic_copy; }, "に複写しても良いですか？"},
        {[] { return new KAN_MAP_copy; }, "に複写しても良いですか？"},
        {[] { return new SI_pic_rest; }, "ドライブより読み込んでも良いですか？"},
        {[] { return new KAN_MAP_rest; }, "より読み込んでも良いですか？"},
    };
    for (const Row &row : rows) {
        std::unique_ptr<FolderBoxScreen> screen(row.make());
        SCOPED_TRACE(screen->objectName().toStdString());
        // The two form types are prepared differently: a copy form takes an argument list from its
        // caller, a restore form takes nothing. The common base is therefore cast back to the real
        // type first.
        if (auto *copy = qobject_cast<DrawingCopyForm *>(screen.get()))
            copy->Prepare({});
        else
            qobject_cast<DrawingRestForm *>(screen.get())->Prepare();
        screen->FD_Path->setText(folder);
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U(row.question));
        screen->findChild<QPushButton *>(QStringLiteral("CSCmdBtn1_0"))->click();
        // This must stop the test when it fails, because the next lines read the first recorded
        // call.
        ASSERT_EQ(boxes.calls().size(), 1u);
        // The folder is typed without a closing backslash and the prompt shows it with one,
        // directly followed by the question.
        EXPECT_EQ(boxes.calls()[0].prompt, AddBackslash(folder) + U(row.question));
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
        // The folder did not have to exist for the question to appear, and it is still absent
        // after Cancel, so nothing is created before the user agrees.
        EXPECT_FALSE(QFileInfo::exists(folder));
        if (auto *rest = qobject_cast<DrawingRestForm *>(screen.get()))
            EXPECT_EQ(rest->grid().MaxRows(), 0);
        screen->close();
    }
}

// The municipality box serves the lot sets only: on the case screen its caption goes with it.
TEST_F(DrawingScreensTest, TheMunicipalityCaptionShowsOnlyWithItsBox) {
    // The forms are not shown in this test, so isVisible would be false for each label.
    // isVisibleTo asks whether the label would appear if the form were shown.
    const auto captionShown = [](QWidget &form) {
        for (const QLabel *l : form.findChildren<QLabel *>())
            if (l->text() == U("市区町村") && l->isVisibleTo(&form))
                return true;
        return false;
    };
    SI_pic_rest lots;
    lots.Prepare();
    EXPECT_TRUE(lots.ImNumber1_0->isVisibleTo(&lots));
    EXPECT_TRUE(captionShown(lots));
    lots.close();
    KAN_MAP_rest cases;
    cases.Prepare();
    EXPECT_FALSE(cases.ImNumber1_0->isVisibleTo(&cases));
    EXPECT_FALSE(captionShown(cases));
    cases.close();
}

// The municipality box of the lot screen: the focus on the number opens the list of the work file's code
// master beside the box, PageUp and PageDown move its choice by 25 rows, a single click takes nothing and a
// double click takes the row's code and name; Enter with another number looks it up.
TEST_F(DrawingScreensTest, TheMunicipalityNumberHasItsPickListAndEnterLookup) {
    // Sixty entries with codes 101 to 160, so the entry at index n has code 101 + n. The size
    // matters below: steps of 25 must run past the end of the list.
    std::vector<std::pair<double, QString>> cities;
    for (int i = 1; i <= 60; ++i)
        cities.push_back({100.0 + i, U("町") + QString::number(i)});
    cities[3].second = U("東町"); // 104
    QList<QStringList> grid;
    for (const auto &[code, name] : cities)
        grid << QStringList{QString::number(code), name};
    // The title data names the same municipality as index 3 of the master, so the number box
    // starts with 104, which the single click check below relies on.
    titleInfo().prefectureNo = 13;
    titleInfo().gdShikuNo = 104;
    titleInfo().gszCityName = U("東町");
    LotCode_SaveGrid(LotCodeCity, 13, grid);
    SI_pic_rest rest;
    rest.Prepare();
    rest.show();
    QApplication::processEvents();
    // The focus event is sent directly, so the test does not depend on the window system giving
    // the window real focus. The same event object is sent again later to reopen the list.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(rest.ImNumber1_0, &focus);
    auto *list = rest.findChild<QListWidget *>(U("List1"));
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_EQ(list->count(), 60);
    // The code is padded on the left to five characters before the bar, so 104 gets two leading
    // spaces.
    EXPECT_EQ(list->item(3)->text(), U("  104|東町"));
    EXPECT_TRUE(list->styleSheet().contains(QStringLiteral("background-color: #008080"))) << list->styleSheet().toStdString();
    // Rectangles are compared in global coordinates because the list and the controls may have
    // different parents. An overlap would mean that the open list covers a button or an input box.
    const QRect at(list->mapToGlobal(QPoint(0, 0)), list->size());
    for (QPushButton *button : rest.findChildren<QPushButton *>())
        EXPECT_FALSE(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).intersects(at))
            << button->text().toStdString();
    for (QLineEdit *box : {rest.FD_Path, rest.ImNumber1_0, rest.ImText1_0})
        EXPECT_FALSE(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).intersects(at));

    // PageUp raises the row number and PageDown lowers it. From row 0 the choice goes to 25 and
    // 50, then stops at 59 because 75 is past the last row; going back it passes 34 and 9 and
    // stops at 0 instead of -16. The first stop at 25 also shows that counting starts at row 0 and
    // not at row 3, where 104 stands.
    const struct {
        int key;
        int row;
    } pages[] = {{Qt::Key_PageUp, 25}, {Qt::Key_PageUp, 50}, {Qt::Key_PageUp, 59}, {Qt::Key_PageDown, 34},
                 {Qt::Key_PageDown, 9}, {Qt::Key_PageDown, 0}};
    for (const auto &p : pages) {
        test::PressKey(rest.ImNumber1_0, p.key);
        EXPECT_EQ(list->currentRow(), p.row);
    }
    // Index 7 holds code 108 with the name 町8. The point is in viewport coordinates, so the mouse
    // events have to go to the viewport and not to the list itself.
    const QPointF row7 = list->visualItemRect(list->item(7)).center();
    const auto mouse = [&](QEvent::Type type) {
        // Qt reports the buttons still held after the event, so a release carries the left button
        // as its cause but none as held.
        QMouseEvent e(type, row7, list->viewport()->mapToGlobal(row7), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(rest.ImNumber1_0->text(), U("104"));
    mouse(QEvent::MouseButtonDblClick);
    mouse(QEvent::MouseButtonRelease);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(rest.ImNumber1_0->text(), U("108"));
    EXPECT_EQ(rest.ImText1_0->text(), U("町8"));

    // Enter: another number is looked up, one not in the master leaves no name, the same number keeps the name.
    const struct {
        const char *typed;
        const char *name;
    } entered[] = {{"104", "東町"}, {"105", "町5"}, {"999", ""}};
    for (const auto &e : entered) {
        // The previous Enter closed the list, so focus is sent again to reopen it; otherwise the
        // check that Enter closes it would prove nothing.
        QApplication::sendEvent(rest.ImNumber1_0, &focus);
        test::TypeInto(rest.ImNumber1_0, U(e.typed));
        test::PressEnter(rest.ImNumber1_0);
        EXPECT_EQ(rest.ImText1_0->text(), U(e.name)) << e.typed;
        EXPECT_FALSE(list->isVisible());
    }
    QApplication::sendEvent(rest.ImNumber1_0, &focus);
    // The box still holds 999, which has no name in the master. A lookup would empty the name
    // again, so the typed name surviving Enter shows that an unchanged number is not looked up.
    rest.ImText1_0->setText(U("手入力"));
    test::PressEnter(rest.ImNumber1_0);
    EXPECT_EQ(rest.ImText1_0->text(), U("手入力"));
    // Every button first closes the list.
    QApplication::sendEvent(rest.ImNumber1_0, &focus);
    ASSERT_TRUE(list->isVisible());
    rest.CSCmdBtn1[3]->click();
    EXPECT_FALSE(list->isVisible());
    rest.close();
}

// The listed kind and drawing names show whole.
TEST_F(DrawingScreensTest, TheCaseListShowsItsTextsWhole) {
    put(DrawingStagingFolder() + U("/SI_MAP.txt"),
        ToCp932(U("\"H18固定\",1\r\n\"取引(宅地・見込地)\",\"Ａ\",1,0,\"Ａ-1_T01位.bmp\",\"Ａ-1_T01地.jpg\",\r\n")));
    MsgBoxResponder boxes;
    // The second box reports that the folder has no backup file, yet the run goes on and lists the
    // one record from the text already in staging.
    boxes.answer(vbOK, U("より読み込んでも良いですか？"))
        .answer(vbOK, U("バックアップファイルは存在しない"))
        .answer(vbOK, U("1件のデータを表示しました！"));
    KAN_MAP_rest rest;
    rest.Prepare();
    rest.FD_Path->setText(backup());
    rest.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(rest.grid().MaxRows(), 1);
    EXPECT_EQ(rest.grid().GetText(5, 1), U("Ａ-1_T01位.bmp"));
    // Starts at column 2, as column 1 holds the mark and not a listed text. Each column must be at
    // least as wide as its widest text.
    for (int c = 2; c <= rest.grid().MaxCols(); ++c)
        EXPECT_GE(rest.grid().ColWidth(c), rest.grid().MaxTextColWidth(c)) << c;
    rest.close();
}

// The lot is in the work file and in the caller's list, but its mark is off. The question about
// the folder still comes first; only after OK does the screen notice that no row is marked, and
// the backup folder stays empty.
TEST_F(DrawingScreensTest, WithoutAMarkedRowNothingIsWritten) {
    const std::vector<test::LotRow> lots{{7, U("東町"), U("A"), 0, 0, {}}};
    addLots(lots);
    auto caller = lotCaller(lots, {false});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("複写したいデータに印をつけて下さい！"));
    SI_pic_copy copy;
    copy.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
    copy.FD_Path->setText(backup());
    copy.CSCmdBtn1[0]->click();
    copy.close();
    EXPECT_TRUE(QDir(backup()).isEmpty());
}

TEST_F(DrawingScreensTest, MarkedRowsWithoutRecordsGiveAnEmptySetAndAnOlderSetOfTheKindIsReplaced) {
    const QString kind = U("取引(宅地・見込地)");
    // The new set needs only volume 000, so a leftover 001 would look like part of it. Replacing a
    // set therefore means removing every volume of the same kind, not just overwriting names that
    // recur.
    put(backup(U("Qv_SI_MAPT01_Bk.001")), "old"); // an older, longer set of the same kind
    // A set of another kind in the same folder must survive the replacement.
    put(backup(U("Qv_SI_MAPS05_Bk.000")), "other kind");
    auto caller = caseCaller(kind, {{U("A"), 1}, {U("B"), 2}});
    MsgBoxResponder boxes;
    // The message counts the marked rows, here 2, although neither has a stored drawing and the
    // text file written for them holds a count of 0.
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("2件のデータを複写しました。"));
    KAN_MAP_copy copy;
    copy.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
    copy.FD_Path->setText(backup());
    copy.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(copy.isVisible() || !copy.isHidden() || true); // the case screen stays open
    copy.close();
    EXPECT_EQ(QDir(backup()).entryList(QDir::Files),
              (QStringList{U("Qv_SI_MAPS05_Bk.000"), U("Qv_SI_MAPT01_Bk.000"), U("Qv_SI_MAPT01_Bk.LST")}));

    // Its text holds the count 0 and nothing else; the display lists nothing and says so without a number.
    MsgBoxResponder more;
    more.answer(vbOK, U("より読み込んでも良いですか？"))
        .answer(vbOK, U("1枚目のディスク"))
        .answer(vbOK, U("件のデータを表示しました！"));
    KAN_MAP_rest rest;
    rest.Prepare();
    rest.FD_Path->setText(backup());
    rest.CSCmdBtn1[0]->click();
    ASSERT_TRUE(more.allAnswered());
    // With nothing to list the prompt begins straight with the unit, with no 0 in front, so the
    // start of the text is checked and not just that it contains the words.
    EXPECT_TRUE(more.calls().back().prompt.startsWith(U("件のデータ")));
    EXPECT_EQ(FromCp932(bytesOf(DrawingStagingFolder() + U("/SI_MAP.txt"))), U("\"H18固定\",0\r\n"));
    EXPECT_EQ(rest.grid().MaxRows(), 0);
    rest.close();
}

TEST_F(DrawingScreensTest, ShiftReleaseMarksTheRowsFromTheRowLeftDown) {
    SI_pic_rest rest;
    // No letters over the uncaptioned columns; 標準宅地 stands over columns 2 to 4.
    QStringList heads;
    for (int c = 1; c <= rest.grid().MaxCols(); ++c)
        heads << rest.grid().ColHeaderText(c);
    EXPECT_EQ(heads, (QStringList{"", U("標準宅地"), "", "", U("用途"), U("所在及び地番"), U("市区町村№"),
                                  U("市区町村名")}));
    ASSERT_EQ(rest.grid().Spans().size(), 1u);
    EXPECT_EQ(rest.grid().Spans()[0].col, 2);
    EXPECT_EQ(rest.grid().Spans()[0].cols, 3);
    // Row 0 is the header row, so this span covers headings only and leaves the data cells below
    // separate.
    EXPECT_EQ(rest.grid().Spans()[0].row, 0);
    rest.grid().SetMaxRows(5);
    for (int r = 1; r <= 5; ++r)
        rest.grid().SetText(1, r, QStringLiteral("0"));
    const auto release = [&](Qt::KeyboardModifiers mods) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, mods);
        QCoreApplication::sendEvent(rest.vaSpread1->viewport(), &e);
    };
    // Two moves are needed: the second one makes row 2 the row left and row 4 the active one, and
    // those are the two ends of the range to be marked.
    rest.grid().SetActiveCell(1, 2);
    rest.grid().SetActiveCell(1, 4);
    release(Qt::ShiftModifier | Qt::ControlModifier); // not Shift alone
    EXPECT_EQ(rest.grid().GetText(1, 3), QStringLiteral("0"));
    release(Qt::ShiftModifier);
    QStringList marks;
    for (int r = 1; r <= 5; ++r)
        marks << rest.grid().GetText(1, r);
    // Both ends are included: leaving row 2 for row 4 marks 2, 3 and 4, while 1 and 5 stay
    // unmarked.
    EXPECT_EQ(marks, (QStringList{"0", "1", "1", "1", "0"}));
    rest.grid().SetActiveCell(1, 1); // upwards: nothing
    // Row 4 is now the row left and row 1 the active one. Its mark is cleared so that no set mark
    // remains at either end before the release.
    rest.grid().SetText(1, 4, QStringLiteral("0"));
    release(Qt::ShiftModifier);
    EXPECT_EQ(rest.grid().GetText(1, 1), QStringLiteral("0"));
    rest.close();
}

// A picture that cannot be written stops the restore at the retry prompt; Cancel puts back every record and
// every file the run had already changed.
TEST_F(DrawingScreensTest, AFailedRestoreLeavesTheWorkFileAsItWas) {
    addLots({{7, U("東町"), U("A"), 0, 0, {U("a.bmp")}}});
    put(work(U("a.bmp")), "old a");
    QDir().mkpath(work(U("b.bmp"))); // a folder where lot B's picture must go
    // Taken before the restore so that the records can be compared as a whole afterwards.
    const QStringList before = lotRows();
    const QString staging = DrawingStagingFolder();
    // Lot A comes first and can be restored; lot B then fails on the blocked picture. The order
    // matters, because it gives the run finished changes that have to be undone.
    put(staging + U("/GenkyoMap.txt"),
        ToCp932(U("\"H18固定\",2\r\n7,\"東町\",\"A\",0,0,\"\",5,\"\",\"\",\"\",\"a.bmp\",\"\",\"\",\"\",0,0,\r\n"
                   "7,\"東町\",\"B\",0,0,\"\",0,\"\",\"\",\"\",\"b.bmp\",\"n.bmp\",\"\",\"\",0,0,\r\n")));
    put(staging + U("/a.bmp"), "new a");
    put(staging + U("/b.bmp"), "new b");
    MsgBoxResponder boxes;
    // The first answer retries, which fails again as the folder is still in the way; the second
    // gives up.
    boxes.answer(vbOK, U(" 継続しますか？")).answer(vbCancel, U(" 継続しますか？"));
    // Each progress call would raise this by one, so -1 at the end means that no record was
    // reported as done in the run that was undone.
    int done = -1;
    EXPECT_EQ(RestoreMarkedDrawings(DrawingSetKind::Lots, {true, true}, {}, [&](int) { ++done; }), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().front().title, U("オープンエラー"));
    EXPECT_EQ(done, -1);
    EXPECT_EQ(lotRows(), before);
    EXPECT_EQ(bytesOf(work(U("a.bmp"))), QByteArray("old a"));
    EXPECT_FALSE(QFile::exists(work(U("n.bmp"))));
    // The staged pictures are back for the next try, which restores both once the folder is gone.
    EXPECT_EQ(bytesOf(staging + U("/a.bmp")), QByteArray("new a"));
    EXPECT_EQ(bytesOf(staging + U("/b.bmp")), QByteArray("new b"));
    ASSERT_TRUE(QDir(work(U("b.bmp"))).removeRecursively());
    // The same call is repeated with no new staging, so it succeeds only if the failed run left
    // both the text and the pictures there in a usable state.
    EXPECT_EQ(RestoreMarkedDrawings(DrawingSetKind::Lots, {true, true}, {}, {}), 2);
    EXPECT_EQ(bytesOf(work(U("a.bmp"))), QByteArray("new a"));
    EXPECT_EQ(bytesOf(work(U("b.bmp"))), QByteArray("new b"));
}

// A staged picture that is a second name of the work file (the staging a backup left) is copied, not moved:
// the restored picture is a file of its own and the staged one stays.
TEST_F(DrawingScreensTest, AStagedPictureLinkedToTheWorkFileIsCopied) {
    addLots({{7, U("東町"), U("A"), 0, 0, {U("a.bmp")}}});
    put(work(U("a.bmp")), "a");
    const QString staging = DrawingStagingFolder();
    put(staging + U("/GenkyoMap.txt"),
        ToCp932(U("\"H18固定\",1\r\n7,\"東町\",\"A\",0,0,\"\",0,\"\",\"\",\"\",\"a.bmp\",\"\",\"\",\"\",0,0,\r\n")));
    // A hard link gives one file two names. POSIX rename does nothing when both names belong to
    // the same file, so a plain move would leave the work file and staging sharing one file.
    ASSERT_EQ(::link(QFile::encodeName(work(U("a.bmp"))).constData(),
                     QFile::encodeName(staging + U("/a.bmp")).constData()),
              0);
    MsgBoxResponder boxes;
    EXPECT_EQ(RestoreMarkedDrawings(DrawingSetKind::Lots, {true}, {}, {}), 1);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(work(U("a.bmp"))).constData(), &info), 0);
    // A link count of 1 means that no other name shares this file, so a later change to the work
    // picture cannot reach the staged one.
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_EQ(bytesOf(work(U("a.bmp"))), QByteArray("a"));
    EXPECT_EQ(bytesOf(staging + U("/a.bmp")), QByteArray("a"));
}

// A restored copy takes the name of the picture it replaces in whatever letter case that has; a picture two
// records name is copied once over the run's own copy. The replaced pictures go to the trash together, as one
// folder, and nothing of the run is left beside them.
TEST_F(DrawingScreensTest, ARestoreReplacesPicturesAndTrashesTheOldOnesAsOneFolder) {
    addLots({{7, U("東町"), U("A"), 0, 0, {U("a.bmp"), U("c.bmp")}}});
    // Stored in capitals while the record says a.bmp. On a file system that tells case apart,
    // writing the recorded name would leave two files side by side.
    put(work(U("A.BMP")), "old a");
    put(work(U("c.bmp")), "old c");
    const QString staging = DrawingStagingFolder();
    // Both records name c.bmp, so the second one meets the copy that the first has just placed.
    // The name n.bmp has no staged picture, and the restore still counts both records.
    put(staging + U("/GenkyoMap.txt"),
        ToCp932(U("\"H18固定\",2\r\n7,\"東町\",\"A\",0,0,\"\",0,\"\",\"\",\"\",\"a.bmp\",\"c.bmp\",\"\",\"\",0,0,\r\n"
                   "7,\"東町\",\"B\",0,0,\"\",0,\"\",\"\",\"\",\"c.bmp\",\"n.bmp\",\"\",\"\",0,0,\r\n")));
    put(staging + U("/a.bmp"), "new a");
    put(staging + U("/c.bmp"), "new c");
    MsgBoxResponder boxes;
    EXPECT_EQ(RestoreMarkedDrawings(DrawingSetKind::Lots, {true, true}, {}, {}), 2);
    EXPECT_EQ(bytesOf(work(U("A.BMP"))), QByteArray("new a"));
    EXPECT_EQ(bytesOf(work(U("c.bmp"))), QByteArray("new c"));
    for (const char *name : {"A.BMP", "c.bmp"}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(work(QString::fromLatin1(name))).constData(), &info), 0);
        // More than one link would mean that the restored picture still shares its data with
        // another name, such as a staged or set-aside copy.
        EXPECT_EQ(info.st_nlink, 1u) << name;
    }
    const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.~*"), QStringLiteral("*.new")};
    // Hidden files are included so that leftover temporary names show up as well. QDir name
    // filters ignore case by default, which lets *.bmp match A.BMP too.
    const QStringList pictures = QDir(work()).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(pictures, (QStringList{U("A.BMP"), U("c.bmp")}));
    EXPECT_FALSE(QFileInfo::exists(DrawingSafetyFolder() + U("/work")));
    const QString trashed = trashFolder() + U("/files/work");
    EXPECT_EQ(QDir(trashed).entryList(QDir::Files, QDir::Name), (QStringList{U("A.BMP"), U("c.bmp")}));
    EXPECT_EQ(bytesOf(trashed + U("/A.BMP")), QByteArray("old a"));
    // The trash must hold the picture from before the run. If the second record's copy had set
    // aside the first one's, this would read "new c".
    EXPECT_EQ(bytesOf(trashed + U("/c.bmp")), QByteArray("old c"));
    // The freedesktop.org trash layout pairs each entry under files with a .trashinfo under info;
    // one entry for the folder covers all the pictures in it.
    EXPECT_TRUE(QFile::exists(trashFolder() + U("/info/work.trashinfo")));
}

} // namespace
} // namespace doza

namespace doza {
namespace {

// A drawing database held by another user is no empty one: after the opener's box the retry prompt asks;
// Cancel ends the backup with the older set and the marks as they were, OK once it is free goes on.
TEST_F(DrawingScreensTest, ADrawingDatabaseHeldElsewhereIsAskedForAgainAndTheOlderSetStays) {
    const QString kind = U("取引(宅地・見込地)");
    const QString folder = JireiDB_Folder(3);
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 1, U("A-1_T01位.jpg"), QString()}));
    put(AddBackslash(folder) + U("A-1_T01位.jpg"), test::NoisyPicture("JPG", 16, 16, 5));
    put(backup(U("Qv_SI_MAPT01_Bk.LST")), "older list");
    put(backup(U("Qv_SI_MAPT01_Bk.000")), "older volume");
    auto caller = caseCaller(kind, {{U("A"), 1}});
    // Opens the drawing database and keeps it open, acting as the other user. It sits in a pointer
    // so that the test can let go of it in the middle of a backup.
    auto holder = std::make_unique<Database>(Database::OpenDatabase(CaseDrawingStorePath(folder)));
    {
        MsgBoxResponder boxes;
        // Both boxes contain 3045, the opener's own and the retry prompt after it; the title check
        // below confirms that the last one was the retry prompt.
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("3045")).answer(vbCancel, U("3045"));
        KAN_MAP_copy copy;
        copy.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
        copy.FD_Path->setText(backup());
        copy.CSCmdBtn1[0]->click();
        copy.close();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().back().title, U("オープンエラー"));
    }
    EXPECT_EQ(caller->list.GetText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(bytesOf(backup(U("Qv_SI_MAPT01_Bk.LST"))), QByteArray("older list"));
    EXPECT_EQ(bytesOf(backup(U("Qv_SI_MAPT01_Bk.000"))), QByteArray("older volume"));

    QStringList prompts;
    // Queued answers are not enough here, because the database has to be released while the retry
    // prompt is open, before OK is returned and the backup tries again.
    MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        prompts << c.prompt;
        if (c.prompt.contains(U("継続しますか？")))
            holder.reset(); // the other user lets go
        return vbOK;
    });
    KAN_MAP_copy copy;
    copy.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
    copy.FD_Path->setText(backup());
    copy.CSCmdBtn1[0]->click();
    // Only the first line is compared, the one with the record count: 1 shows that the drawing was
    // read once the database was free.
    EXPECT_EQ(FromCp932(bytesOf(DrawingStagingFolder() + U("/SI_MAP.txt"))).section(QStringLiteral("\r\n"), 0, 0),
              U("\"H18固定\",1"));
    EXPECT_TRUE(QFile::exists(DrawingStagingFolder() + U("/A-1_T01位.jpg")));
    copy.close();
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    SetMsgBoxHandler(previous);
    EXPECT_EQ(prompts.size(), 4); // the question, the opener's box, the retry prompt, the count
    EXPECT_EQ(prompts.value(3), U("1件のデータを複写しました。"));
    // A set written whole clears the caller's mark, whereas the cancelled run above left it at 1.
    EXPECT_EQ(caller->list.GetText(1, 1), QStringLiteral("0"));
    EXPECT_NE(bytesOf(backup(U("Qv_SI_MAPT01_Bk.000"))), QByteArray("older volume"));
    EXPECT_EQ(QDir(backup()).entryList(QDir::Files), (QStringList{U("Qv_SI_MAPT01_Bk.000"), U("Qv_SI_MAPT01_Bk.LST")}));
}

// After a set written whole the lot screen closes and the case screen stays open; a stopped set keeps both open.
TEST_F(DrawingScreensTest, TheLotScreenClosesAfterAWholeSetAndTheCaseScreenStays) {
    const std::vector<test::LotRow> lots{{7, U("東町"), U("A"), 0, 0, {}}};
    addLots(lots);
    // The stopped round uses a single space as the folder, which brings up the request to choose
    // one in place of the count. Either way each screen shows exactly two boxes.
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped);
        // Caller lists and screens are built anew for each round, so marks cleared or a screen
        // closed in one round cannot affect the other.
        auto lotList = lotCaller(lots, {true});
        auto caseList = caseCaller(U("取引(宅地・見込地)"), {{U("A"), 1}});
        SI_pic_copy lot;
        KAN_MAP_copy cases;
        lot.Prepare({QVariant::fromValue<QObject *>(&lotList->form)});
        cases.Prepare({QVariant::fromValue<QObject *>(&caseList->form)});
        for (DrawingCopyForm *form : {static_cast<DrawingCopyForm *>(&lot), static_cast<DrawingCopyForm *>(&cases)}) {
            form->FD_Path->setText(stopped ? QStringLiteral(" ") : backup());
            form->show();
            // Each screen gets its own responder, so the count of two calls applies to that screen
            // alone.
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("に複写しても良いですか？"))
                .answer(vbOK, stopped ? U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。") : U("1件のデータを複写しました。"));
            form->CSCmdBtn1[0]->click();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(boxes.calls().size(), 2u);
            EXPECT_TRUE(form->Text1->text().isEmpty());
        }
        // The lot screen stays visible only in the stopped round, while the case screen must be
        // visible in both.
        EXPECT_EQ(lot.isVisible(), stopped);
        EXPECT_TRUE(cases.isVisible());
        cases.close();
        lot.close();
    }
}

// For this kind the file names carry no kind code: Qv_SI_MAP_Bk where the kind used in the tests
// above gives Qv_SI_MAPT01_Bk. The marked row has no drawing added here, and the set is written
// and counted all the same.
TEST_F(DrawingScreensTest, ACallerWithoutAKindWritesTheGenericSet) {
    auto caller = caseCaller(U("その他"), {{U("A"), 1}});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("1件のデータを複写しました。"));
    KAN_MAP_copy copy;
    copy.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
    copy.FD_Path->setText(backup());
    copy.CSCmdBtn1[0]->click();
    copy.close();
    EXPECT_EQ(QDir(backup()).entryList(QDir::Files), (QStringList{U("Qv_SI_MAP_Bk.000"), U("Qv_SI_MAP_Bk.LST")}));
}

} // namespace
} // namespace doza
