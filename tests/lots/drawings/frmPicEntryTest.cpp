/*
 * Drives the drawing-entry screen as a user would and checks the list, the work folder, the trash
 * and the T_HYOTAKU table. The fixture prepares a register, a city master, a drawing database and
 * sample pictures; a test opens the form, usually extracts the lots of municipality 7, and runs
 * tools by their ID or sends mouse and key events. Changes to a lot's picture slots live in the
 * grid until the form saves, which it also does when it closes, so stored rows are read after
 * that. Message boxes, the scanner, the screen source, the file chooser and the openers of screens
 * and URLs are replaced while a test runs.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "platform/ini/PrivateProfile.h"
#include "exchange/DrawingRecords.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterFixture.h"
#include "lots/RegisterStore.h"
#include "maps/FakeScanDevice.h"
#include "maps/ScanSettings.h"
#include "maps/ui/KAN_MAP_Disp.h"
#include "maps/ui/frmCapture.h"
#include "support/ListCover.h"
#include "support/NoiseFile.h"
#include "lots/drawings/PicEntryList.h"
#include "lots/drawings/ui/frmPicEntry.h"
#include "maps/DrawingDb.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/DbOpener.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "shell/ScreenSwitcher.h"
#include "settings/ui/frmGenOption.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace frm_pic_entry_test {

using namespace picentry;

// Municipality 7 東町 of work file 1 with three lots (中央3-1, 中央3, 北5 in that order of 整理番号), the city
// master of prefecture 13, and pictures outside the work folder.
class frmPicEntryTest : public test::RegisterFixture {
protected:
    void SetUp() override {
        RegisterFixture::SetUp();
        // Municipality 8 is in the master but gets no lots, which gives the tests one that can be
        // chosen and has nothing to list.
        LotCode_SaveGrid(LotCodeCity, 13, {{U("7"), U("東町")}, {U("8"), U("西町")}});
        addLot(U("中央"), 3, 1, {{U("整理番号"), 1}, {U("所有者名"), U("甲")}});
        addLot(U("中央"), 3, 0, {{U("整理番号"), 2}});
        addLot(U("北"), 5, 0, {{U("整理番号"), 3}});
        // Made here because drawingRow inserts into T_HYOTAKU directly, before a form has been
        // opened.
        GenkyoDB_Create(work(U("GenkyoMap.mdb")));
        pics = homeFolder() + QStringLiteral("/pics/");
        QDir().mkpath(pics);
        // Three formats in three colours: a replaced picture can be told by its extension, and its
        // content by the kind read from the file.
        picture(Qt::red).save(pics + QStringLiteral("a.bmp"), "BMP");
        picture(Qt::blue).save(pics + QStringLiteral("b.png"), "PNG");
        picture(Qt::green).save(pics + QStringLiteral("c.jpg"), "JPEG");
    }
    void TearDown() override {
        // A failed ASSERT leaves a test before its close(), so forms still open are unloaded here,
        // ahead of the base fixture's own teardown.
        UnloadAllForms();
        RegisterFixture::TearDown();
    }
    // One flat colour all over, so a single pixel from the middle is enough to tell which picture
    // a file holds, even after JPEG compression.
    static QImage picture(Qt::GlobalColor colour) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    QString work(const QString &name) const { return LotWorkFolder() + QStringLiteral("/") + name; }
    QStringList workPictures() const {
        // Matches names with a hyphen, a 0, one more character and a dot, such as 中央3-1-02.bmp.
        // GenkyoMap.mdb does not match, and folders are left out, so the tests can compare the
        // picture files alone.
        return QDir(LotWorkFolder()).entryList({QStringLiteral("*-0?.*")}, QDir::Files, QDir::Name);
    }
    // A shown screen on municipality 7; the city master's list opens with it.
    frmPicEntry *open(QObject *caller = nullptr, const QString &callerName = QString()) {
        // Callers do not delete the form. Closing it leads to a deferred delete, which is why the
        // tests hold it in a QPointer and not in a plain pointer.
        auto *form = new frmPicEntry;
        form->Disp(1, caller, callerName);
        return form;
    }
    frmPicEntry *openListed() {
        frmPicEntry *form = open();
        form->Extract();
        return form;
    }
    // Has to run before the lots are extracted, since the list takes its slot names from the table
    // at that moment. The scale is fixed at 500, the figure the list then shows in kColScale.
    void drawingRow(const char *lotNo, double no1, double no2, const QString &pic1, const QString &pic2 = QString()) {
        Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
        db.Execute(U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_PIC_PATH01, "
                     "F_PIC_PATH02, F_SCALE) VALUES (7, '東町', ?, ?, ?, ?, ?, 500)"),
                   {U(lotNo), no1, no2, pic1, pic2});
        db.Close();
    }
    // The stored drawing row of a lot: pic paths 1 to 4 joined by "|", or "-" without a row.
    QString storedRow(const char *lotNo, double no1, double no2) {
        Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
        Recordset rs = db.OpenRecordset(
            U("SELECT F_PIC_PATH01, F_PIC_PATH02, F_PIC_PATH03, F_PIC_PATH04 FROM T_HYOTAKU WHERE F_SIKUNO = 7 AND "
              "F_NUMBER1 = ? AND F_NUMBER2 = ? AND F_NUMBER3 = ?"),
            RecordsetType::Snapshot, {U(lotNo), no1, no2});
        QStringList out;
        // Tells a lot that was never written from one written without pictures: the first gives a
        // hyphen, the second three bars with nothing between them.
        if (rs.IsEOF())
            return QStringLiteral("-");
        for (int i = 0; i < 4; ++i)
            out << rs.Value(i).toString();
        return out.join('|');
    }
    // Goes by the content and not by the extension: BMP data gives 1, JPEG 3 and PNG 4. A name
    // ending in .bmp can therefore give 3, which the paste, scan and shrink tests rely on.
    static int kindOf(const QString &path) { return ImageFileKind(path); }
    // A mouse click on a cell of the list, as the user gives it.
    static void click(frmPicEntry *form, int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // A Qt scroll area takes its mouse events through the viewport, so both events go there,
        // with the point in the coordinates that visualRect returns.
        QWidget *port = form->SpdList->viewport();
        // Grid columns and rows count from 1, the model's from 0: column 3 of row 1 is index(0,
        // 2).
        const QPoint at = form->SpdList->visualRect(form->list().index(row - 1, col - 1)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(port, &press);
        // On a release the left button is the one that changed but is no longer held, hence
        // NoButton as the set of held buttons.
        QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            mods);
        QApplication::sendEvent(port, &release);
    }

    // Ends in a slash, so file names are appended to it directly.
    QString pics;
};

TEST_F(frmPicEntryTest, ExtractListsTheLotsWithTheirDrawingsAndShowsTheFirst) {
    picture(Qt::red).save(work(U("中央3-1-02.bmp")), "BMP");
    // Only the second slot is filled, so the previews have to follow the slot number and not
    // simply show the first picture found.
    drawingRow("中央", 3, 1, QString(), U("中央3-1-02.bmp"));
    QPointer<frmPicEntry> form = open();
    EXPECT_EQ(form->ImNumber1->text(), U("7"));
    EXPECT_EQ(form->ImText1->text(), U("東町"));
    EXPECT_EQ(form->lblShosiki->text(), U("書式：標準宅地調書その２"));
    form->Extract();
    GridModel &g = form->list();
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(PicEntry_RowLabel(g, 1), U("中央3-1"));
    EXPECT_EQ(PicEntry_RowLabel(g, 2), U("中央3"));
    EXPECT_EQ(PicEntry_RowLabel(g, 3), U("北5"));
    EXPECT_EQ(g.GetText(13, 1), U("甲"));
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(1), 1), U("中央3-1-02.bmp"));
    EXPECT_EQ(g.GetText(kColScale, 1), U("500"));
    EXPECT_EQ(form->lblLot->text(), U("中央3-1"));
    EXPECT_FALSE(form->previewShown(0));
    EXPECT_TRUE(form->previewShown(1));
    EXPECT_EQ(form->lblFile[1]->text(), U("中央3-1-02.bmp"));
    // Moving to another row redraws the previews for it.
    g.SetActiveCell(kColLotNo, 2);
    EXPECT_FALSE(form->previewShown(1));
    EXPECT_EQ(form->lblLot->text(), U("中央3"));

    // A municipality without register rows: its register is made, the list stays empty, one message.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("選択している市区町村のデータは存在しませんでした。"));
        form->ImNumber1->setText(U("8"));
        form->Extract();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        // The three rows of municipality 7 are cleared although nothing takes their place.
        EXPECT_EQ(g.MaxRows(), 0);
        EXPECT_TRUE(QFileInfo::exists(RegisterDbPath(8)));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("市区町村を選択して下さい。"));
    // An empty number stops the extract before any register is looked at, unlike municipality 8
    // above.
    form->ImNumber1->setText(QString());
    form->Extract();
    EXPECT_TRUE(boxes.allAnswered());
    form->close();
}

TEST_F(frmPicEntryTest, SetReplaceDropAndDeleteThenSaveAndReopen) {
    QPointer<frmPicEntry> form = openListed();
    {
        MsgBoxResponder boxes;
        // The text given is only a piece of the expected prompt. The same question is matched here
        // by its slot and in other tests by を設定します。
        boxes.answer(vbYes, U("図面1に指定した図面"));
        form->SetPicFile(pics + QStringLiteral("a.bmp"), 0);
        EXPECT_TRUE(boxes.allAnswered());
        // The slot is still empty, so the question must not speak of moving a drawing to the
        // trash.
        EXPECT_FALSE(boxes.calls()[0].prompt.contains(U("ごみ箱")));
    }
    // The copy is named after the lot and the slot, not after the source: label 中央3-1, a hyphen,
    // the slot number in two digits, then the source's extension. Slot index 0 is 図面1 and gives
    // 01.
    EXPECT_EQ(workPictures(), QStringList{U("中央3-1-01.bmp")});
    EXPECT_TRUE(form->previewShown(0));

    // Another extension replaces it: the old file goes to the trash, only the new one stays.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("現在登録されている図面は「ごみ箱」へ移動します。"));
        form->SetPicFile(pics + QStringLiteral("b.png"), 0);
    }
    EXPECT_EQ(workPictures(), QStringList{U("中央3-1-01.png")});
    EXPECT_EQ(trashedNames(), QStringList{U("中央3-1-01.bmp")});
    // The new extension matches the content here, since a chosen file is copied as it is.
    EXPECT_EQ(kindOf(work(U("中央3-1-01.png"))), 4);

    // The very file the slot names: nothing goes to the trash, nothing is copied.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("ごみ箱"));
        // Source and target are one file. Trashing the old drawing first, as for any other
        // replacement, would take away the very file that is to be set.
        form->SetPicFile(work(U("中央3-1-01.png")), 0);
    }
    EXPECT_EQ(workPictures(), QStringList{U("中央3-1-01.png")});
    EXPECT_EQ(trashedNames().size(), 1);

    // A drop on 図面3 while 図面1 is current fills 図面3 only.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面3に指定した図面"));
        // A drop brings its own slot index, so it must not depend on the current slot, which is
        // still 0.
        form->DropFiles(2, {pics + QStringLiteral("c.jpg")});
    }
    GridModel &g = form->list();
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(0), 1), U("中央3-1-01.png"));
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(2), 1), U("中央3-1-03.jpg"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイルがドロップされていません。"));
        form->DropFiles(1, {});
    }

    // 図面3 deleted: to the trash, the slot emptied.
    form->setCurrentSlot(2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面3を削除してもよろしいですか？"));
        form->RunTool(U("ID_図面ﾌｧｲﾙ削除"));
    }
    EXPECT_TRUE(g.GetText(PicEntry_SlotColumn(2), 1).isEmpty());
    EXPECT_FALSE(form->previewShown(2));
    EXPECT_TRUE(trashedNames().contains(U("中央3-1-03.jpg")));
    {
        MsgBoxResponder boxes;
        // A second delete finds the slot empty and only reports it, without asking anything.
        boxes.answer(vbOK, U("図面3には図面が登録されていません。"));
        form->RunTool(U("ID_図面ﾌｧｲﾙ削除"));
    }

    form->RunTool(U("ID_終了")); // saves on the way out
    // Closing merely schedules the delete. No event loop runs here, so the pending DeferredDelete
    // events are sent by hand, and only then does the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // The row is stored with the last state of its slots: 図面1 holds the PNG, and 図面3, filled and
    // then deleted, is empty again.
    EXPECT_EQ(storedRow("中央", 3, 1), U("中央3-1-01.png|||"));
    EXPECT_EQ(storedRow("中央", 3, 0), U("-")); // neither edited nor ticked

    // A new form has only the database to go by, so the name and the preview seen here prove that
    // the save was complete.
    form = openListed();
    EXPECT_EQ(form->list().GetText(PicEntry_SlotColumn(0), 1), U("中央3-1-01.png"));
    EXPECT_TRUE(form->previewShown(0));
    form->close();
}

// The list shows the register's area with two decimals; a saved row keeps the area the register holds.
TEST_F(frmPicEntryTest, ASavedRowKeepsTheRegistersAreaAsStored) {
    {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        // One decimal more than the list shows. A save that took the displayed figure would store
        // 165.26 and fail the comparison at the end.
        db.Execute(U("UPDATE 主テーブル SET 地積 = 165.255 WHERE 標準宅地番号 = '中央' AND 標準宅地番号１ = 3 AND "
                     "標準宅地番号２ = 1"));
    }
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    EXPECT_EQ(g.DisplayText(10, 1), QStringLiteral("165.26"));
    // Column 3 is 印. The tick alone makes the save write this row, so no other cell has to be
    // changed for the test.
    g.SetText(3, 1, QStringLiteral("1"));
    form->RunTool(U("ID_終了"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
    Recordset rs = db.OpenRecordset(U("SELECT F_TISEKI FROM T_HYOTAKU WHERE F_NUMBER1 = '中央' AND F_NUMBER2 = 3 AND "
                                      "F_NUMBER3 = 1"),
                                    RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Value(0).toDouble(), 165.255);
}

TEST_F(frmPicEntryTest, RefusedFilesAndDeclinedQuestionsChangeNothing) {
    // The name ends in .bmp but the content is no picture, so it has to be refused by what it
    // holds.
    writeFile(QStringLiteral("junk.bmp"), QByteArray("not a picture at all"));
    // Opened without an extract, because the first two messages belong to a screen with no lot
    // listed.
    QPointer<frmPicEntry> form = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("先に図面を登録する標準地を選んでください。"));
        form->SetPicFile(pics + QStringLiteral("a.bmp"), 0); // nothing listed yet
        boxes.answer(vbOK, U("データを表示してください。"));
        form->RunTool(U("ID_スキャン"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    form->Extract();
    const struct {
        QString file;
        int answer;
        const char *message;
    } cases[] = {
        {pics + QStringLiteral("missing.bmp"), vbOK, "」\r\nは存在しませんでした。"},
        {path(QStringLiteral("junk.bmp")), vbOK, "は対応できない画像形式です。\r\n指定できる画像形式は「BMP」「JPG」「PDF」です。"},
        {pics + QStringLiteral("a.bmp"), vbNo, "を設定します。\r\nよろしいですか？"},
    };
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(c.answer, U(c.message));
        form->SetPicFile(c.file, 1);
        EXPECT_TRUE(boxes.allAnswered()) << c.message;
        EXPECT_TRUE(form->list().GetText(PicEntry_SlotColumn(1), 1).isEmpty()) << c.message;
        // A refusal must not set the edited mark either, since a marked row is written on the next
        // save.
        EXPECT_FALSE(PicEntry_Edited(form->list(), 1)) << c.message;
    }
    // Nothing may have been copied before the refusal or the No.
    EXPECT_TRUE(workPictures().isEmpty());
    {
        // Scanning asks under the slot's name; No leaves the row alone.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("中央3-1-01.bmp の名前でスキャンしても良いですか？"));
        form->RunTool(U("ID_スキャン"));
        EXPECT_TRUE(form->list().GetText(PicEntry_SlotColumn(0), 1).isEmpty());
    }
    {
        MsgBoxResponder boxes;
        // No row is ticked, so the copy tool and the shrink tool both stop at a message and do no
        // work.
        boxes.answer(vbOK, U("対象データが選択されていません。\r\n『印』にﾁｪｯｸを入れてください。"));
        form->RunTool(U("ID_FD複写"));
        boxes.answer(vbOK, U("マウスで『印』をクリックすると個別で選択も可能です。"));
        form->RunTool(U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    form->close();
}

TEST_F(frmPicEntryTest, PastedPicturesAreNamedBmpWhateverTheirContent) {
    QPointer<frmPicEntry> form = openListed();
    // The clipboard belongs to the whole application, so it is emptied first; a picture left by an
    // earlier test would spoil the check for no data.
    QApplication::clipboard()->clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("貼り付けるデータがありませんでした。"));
        form->ClipBrdCopy(0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    QApplication::clipboard()->setImage(picture(Qt::yellow));
    const struct {
        const char *pixelType;
        int slot;
        const char *name;
        // The pixel type from the settings decides the content while the name stays .bmp: type 0
        // writes BMP data (kind 1), type 1 writes JPEG data (kind 3).
        int kind;
    } cases[] = {{"0", 0, "中央3-1-01.bmp", 1}, {"1", 1, "中央3-1-02.bmp", 3}};
    for (const auto &c : cases) {
        WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), U(c.pixelType));
        form->setCurrentSlot(c.slot);
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(c.name) + U(" の名前で貼り付けても良いですか？"));
        // A paste asks twice: first about the name, then the same question as for a chosen file.
        boxes.answer(vbYes, U("を設定します。"));
        form->ClipBrdCopy(c.slot);
        EXPECT_TRUE(boxes.allAnswered()) << c.name;
        EXPECT_EQ(form->list().GetText(PicEntry_SlotColumn(c.slot), 1), U(c.name));
        EXPECT_EQ(kindOf(work(U(c.name))), c.kind) << c.name;
        EXPECT_TRUE(form->previewShown(c.slot));
    }
    // Both slots were empty before, so the paste had no old drawing to move away.
    EXPECT_TRUE(trashedNames().isEmpty());
    form->close();
}

TEST_F(frmPicEntryTest, DeleteAllTrashesExactlyTheNamedFilesAndShrinkKeepsNames) {
    for (const char *name : {"中央3-1-01.bmp", "中央3-1-04.bmp", "中央3-02.bmp", "北5-01.bmp"})
        picture(Qt::red).save(work(U(name)), "BMP");
    drawingRow("中央", 3, 1, U("中央3-1-01.bmp"));
    drawingRow("中央", 3, 0, QString(), U("中央3-02.bmp"));
    // The row does not name 北5-01.bmp, which lies in the folder, so that file has to come through
    // both tools untouched.
    drawingRow("北", 5, 0, U("gone.bmp")); // names a file that is not there
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    // Put into the grid only, not into the database: the tools work from the names in the list,
    // saved or not.
    g.SetText(PicEntry_SlotColumn(3), 1, U("中央3-1-04.bmp"));

    // Shrinking the ticked rows: JPEG content under the former names, the ticks cleared.
    PicEntry_SetTicked(g, 1, true);
    PicEntry_SetTicked(g, 2, true);
    // A BMP of one flat colour is stored uncompressed, so the JPEG that replaces it under the same
    // name has to be smaller.
    const qint64 before = QFileInfo(work(U("中央3-1-01.bmp"))).size();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。"));
        form->RunTool(U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    for (const char *name : {"中央3-1-01.bmp", "中央3-1-04.bmp", "中央3-02.bmp"})
        EXPECT_EQ(kindOf(work(U(name))), 3) << name;
    EXPECT_EQ(kindOf(work(U("北5-01.bmp"))), 1); // not ticked
    EXPECT_LT(QFileInfo(work(U("中央3-1-01.bmp"))).size(), before);
    EXPECT_EQ(PicEntry_TickedCount(g), 0);
    // The slot keeps its .bmp name although the file now holds JPEG data, so stored rows stay
    // valid after shrinking.
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(0), 1), U("中央3-1-01.bmp"));

    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("設定されている全図面ファイルを削除します。\r\n\r\n全削除しても良いですか？"));
        boxes.answer(vbOK, U("処理は終了しました。"));
        form->RunTool(U("ID_図面ﾌｧｲﾙ全削除"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    QStringList trashed = trashedNames();
    // Both lists are sorted, because the order in which the files reach the trash is not what is
    // tested here.
    trashed.sort();
    QStringList expected{U("中央3-02.bmp"), U("中央3-1-01.bmp"), U("中央3-1-04.bmp")};
    expected.sort();
    EXPECT_EQ(trashed, expected);
    EXPECT_EQ(workPictures(), QStringList{U("北5-01.bmp")}); // named by no row
    for (int row = 1; row <= 3; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            EXPECT_TRUE(g.GetText(PicEntry_SlotColumn(slot), row).isEmpty());
    EXPECT_EQ(form->currentSlot(), 0);
    form->close();
    // The file gone.bmp does not exist, which must not stop the run. Its name is cleared from the
    // list like the others, and closing stores the cleared row.
    EXPECT_EQ(storedRow("北", 5, 0), U("|||"));
}

TEST_F(frmPicEntryTest, PdfIsConvertedAndTheSlotNamesTheJpeg) {
    // A real one-page PDF: its first page becomes the JPEG beside the copy.
    {
        QPdfWriter writer(pics + QStringLiteral("plan.pdf"));
        writer.setResolution(72);
        // The painter is declared after the writer, so it ends first at the closing brace and the
        // PDF is finished after it. The block has to close before the form is given the file.
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
    }

    QPointer<frmPicEntry> form = openListed();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面2に指定した図面"));
        form->SetPicFile(pics + QStringLiteral("plan.pdf"), 1);
    }
    // The PDF copy stays in the work folder beside the picture made from it. The names are sorted,
    // so .jpg comes before .pdf.
    EXPECT_EQ(workPictures(), (QStringList{U("中央3-1-02.jpg"), U("中央3-1-02.pdf")}));
    EXPECT_EQ(form->list().GetText(PicEntry_SlotColumn(1), 1), U("中央3-1-02.jpg"));
    EXPECT_EQ(kindOf(work(U("中央3-1-02.jpg"))), 3);
    form->close();
}

TEST_F(frmPicEntryTest, TickCommandsAndTheTickCell) {
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    g.SetSelBlock(GridBlock(kColLotNo, 2, kColLotNo, 2)); // one row: every row
    form->RunTool(U("ID_全て選択"));
    EXPECT_EQ(PicEntry_TickedCount(g), 3);
    g.SetSelBlock(GridBlock(kColLotNo, 1, kColLotNo, 2)); // a block: its rows
    // All three rows were ticked, so inverting rows 1 and 2 leaves row 3 as the only one.
    form->RunTool(U("ID_選択を反転"));
    EXPECT_FALSE(PicEntry_Ticked(g, 1));
    EXPECT_FALSE(PicEntry_Ticked(g, 2));
    EXPECT_TRUE(PicEntry_Ticked(g, 3));
    g.SetSelBlock(GridBlock(kColLotNo, 3, kColLotNo, 3));
    // Only one row is selected and it is the only ticked one; a single row stands for the whole
    // list, as with the select tool.
    form->RunTool(U("ID_選択の解除"));
    EXPECT_EQ(PicEntry_TickedCount(g), 0);

    // Entering 印 toggles it; the active cell stays.
    g.SetActiveCell(kColLotNo, 2);
    g.SetActiveCell(kColTick, 3);
    EXPECT_TRUE(PicEntry_Ticked(g, 3));
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(g.ActiveCol(), kColLotNo);

    // A click on 印 of another row ticks it once; a click on 印 of the active row too.
    click(form, kColTick, 1);
    EXPECT_TRUE(PicEntry_Ticked(g, 1));
    click(form, kColTick, 2); // the active row
    EXPECT_TRUE(PicEntry_Ticked(g, 2));
    // The clicks on 印 toggle ticks without moving the active cell, so row 2 is still active after
    // row 1 was clicked.
    EXPECT_EQ(g.ActiveRow(), 2);
    click(form, kColTick, 1);
    EXPECT_FALSE(PicEntry_Ticked(g, 1));

    // A ticked row is written although nothing of it changed; a row without a key never is.
    g.SetMaxRows(4);
    // The new row has its edited mark but no lot number. The save has to pass over it, and the
    // count at the end would be three if it did not.
    g.SetText(kColEdited, 4, U("1"));
    form->RunTool(U("ID_保存"));
    form->close();
    // Row 3 has no drawings, so a record with four empty paths is what its tick leaves in the
    // table.
    EXPECT_EQ(storedRow("北", 5, 0), U("|||"));
    Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
    Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM T_HYOTAKU"));
    EXPECT_EQ(rs.Value(0).toInt(), 2); // the ticked rows 2 and 3
}

// A release with Shift over the list ticks from the row left down to the row entered; the ticked rows are saved.
TEST_F(frmPicEntryTest, ShiftClickTicksTheRowsBetweenAndTheyAreSaved) {
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    click(form, kColLotNo, 3, Qt::NoModifier);
    // The active row moves even when nothing gets ticked, so each new try begins with a plain
    // click on its starting row.
    click(form, kColLotNo, 1, Qt::ShiftModifier); // upwards: nothing
    EXPECT_EQ(PicEntry_TickedCount(g), 0);
    click(form, kColLotNo, 2, Qt::NoModifier);
    click(form, kColLotNo, 3, Qt::ShiftModifier | Qt::ControlModifier); // not Shift alone
    EXPECT_EQ(PicEntry_TickedCount(g), 0);
    click(form, kColLotNo, 2, Qt::NoModifier);
    // The row left is 2 and the row entered is 3; both ends are ticked, and row 1 above the start
    // is not.
    click(form, kColLotNo, 3, Qt::ShiftModifier);
    EXPECT_FALSE(PicEntry_Ticked(g, 1));
    EXPECT_TRUE(PicEntry_Ticked(g, 2));
    EXPECT_TRUE(PicEntry_Ticked(g, 3));
    form->RunTool(U("ID_保存"));
    form->close();
    // Row 1 was clicked but not ticked or edited, so it has no record, while the two ticked rows
    // have empty ones.
    EXPECT_EQ(storedRow("中央", 3, 1), U("-"));
    EXPECT_EQ(storedRow("中央", 3, 0), U("|||"));
    EXPECT_EQ(storedRow("北", 5, 0), U("|||"));
}

// Every tool of the set is in its menu and on the tool bar; the two without a command are never enabled.
TEST_F(frmPicEntryTest, TheWholeToolSetWithHelpAndOpenFile) {
    picture(Qt::red).save(work(U("中央3-1-01.bmp")), "BMP");
    drawingRow("中央", 3, 1, U("中央3-1-01.bmp"));
    QPointer<frmPicEntry> form = openListed();
    auto *bar = form->findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1"));
    auto *menus = form->findChild<QMenuBar *>();
    ASSERT_TRUE(bar && menus);
    QStringList titles;
    QMap<QString, QStringList> byMenu;
    for (QAction *m : menus->actions()) {
        titles << m->text();
        for (QAction *a : m->menu()->actions())
            byMenu[m->text()] << a->objectName();
    }
    EXPECT_EQ(titles, (QStringList{U("ﾌｧｲﾙ(&F)"), U("編集(&E)"), U("図面(&P)"), U("ｶｰｿﾙ(&C)"), U("ﾍﾙﾌﾟ(&H)")}));
    EXPECT_EQ(byMenu[U("ﾍﾙﾌﾟ(&H)")], QStringList{U("ID_ﾊﾞｰｼﾞｮﾝ情報")});
    EXPECT_TRUE(byMenu[U("編集(&E)")].contains(U("ID_ﾃﾞｰﾀ削除")));
    EXPECT_TRUE(byMenu[U("ﾌｧｲﾙ(&F)")].contains(U("ID_ｲﾝﾎﾟｰﾄ")));
    EXPECT_TRUE(byMenu[U("図面(&P)")].contains(U("ID_図面ﾌｧｲﾙを開く")));
    int inMenus = 0;
    for (const QStringList &ids : byMenu)
        for (const QString &id : ids) {
            ++inMenus;
            // The action that tool() returns for the menu's ID has to be on the bar as well, so
            // each entry of the menus can be reached both ways.
            EXPECT_TRUE(bar->actions().contains(form->tool(id))) << id.toStdString();
        }
    // Counts the entries of the five menus together. Adding or removing a tool means changing this
    // number.
    EXPECT_EQ(inMenus, 31);
    EXPECT_EQ(form->tool(U("ID_ﾃﾞｰﾀ削除"))->text(), U("ﾁｪｯｸしたﾃﾞｰﾀを削除"));
    EXPECT_FALSE(form->tool(U("ID_ﾃﾞｰﾀ削除"))->isEnabled());
    EXPECT_FALSE(form->tool(U("ID_ｲﾝﾎﾟｰﾄ"))->isEnabled());
    EXPECT_TRUE(form->tool(U("ID_ﾊﾞｰｼﾞｮﾝ情報"))->isEnabled());

    std::vector<ScreenOpenRequest> screens;
    // The openers record the request and return true, so no real screen or outside program is
    // started.
    const ScreenOpener previousScreen = SetScreenOpener([&](const ScreenOpenRequest &r) {
        screens.push_back(r);
        return true;
    });
    QStringList opened;
    const UrlOpener previousUrl = SetUrlOpener([&](const QUrl &u) {
        opened << u.toLocalFile();
        return true;
    });
    form->tool(U("ID_ﾊﾞｰｼﾞｮﾝ情報"))->trigger();
    form->tool(U("ID_図面ﾌｧｲﾙを開く"))->trigger();
    form->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger(); // disabled: nothing
    // Both openers are put back before the ASSERT below. A failure there leaves the test at once,
    // and the lambdas refer to local variables that would then be gone.
    SetUrlOpener(previousUrl);
    SetScreenOpener(previousScreen);
    // The disabled tool was triggered too, but Qt ignores that for a disabled action, so the
    // version screen is the single request.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].screen, U("SI_Ver"));
    EXPECT_TRUE(screens[0].modal);
    EXPECT_EQ(opened, QStringList{work(U("中央3-1-01.bmp"))});
    EXPECT_TRUE(form->previewShown(0));
    form->close();
}

TEST_F(frmPicEntryTest, OpenedFromTheRegisterShowsItsLotAndComesBackToIt) {
    picture(Qt::red).save(work(U("中央3-01.bmp")), "BMP");
    drawingRow("中央", 3, 0, U("中央3-01.bmp"));
    QWidget registerScreen;
    registerScreen.setObjectName(QStringLiteral("SI_02"));
    registerScreen.show();
    // The register's key names the lot to go to and has to be set before the form opens. 中央 3 with
    // 0 as last number is the lot labelled 中央3, in row 2 of the list.
    registerEntry().registerKey = LotKey{7, U("東町"), U("中央"), 3, 0};
    QPointer<frmPicEntry> form = open(&registerScreen, QStringLiteral("SI_02"));
    // The calling screen is hidden while the form is open and shown again when it closes.
    EXPECT_FALSE(registerScreen.isVisible());
    EXPECT_EQ(form->list().ActiveRow(), 2);
    EXPECT_EQ(form->list().ActiveCol(), kColLotNo);
    EXPECT_EQ(form->lblLot->text(), U("中央3"));
    EXPECT_TRUE(form->previewShown(0));

    // The Enter direction chosen is there again next time.
    form->RunTool(U("ID_下のｾﾙへ移動"));
    form->close();
    EXPECT_TRUE(registerScreen.isVisible());
    // The key lives outside the form and would outlast it, so it is emptied before the form is
    // opened without a caller.
    registerEntry().registerKey = LotKey{};
    form = open();
    // The direction was chosen on the first form, which is closed by now, so the second one must
    // have read it from a stored setting.
    EXPECT_EQ(form->list().EditEnterAction(), 2);
    EXPECT_TRUE(form->tool(U("ID_下のｾﾙへ移動"))->isChecked());
    EXPECT_EQ(form->list().MaxRows(), 0); // from elsewhere the list waits for 抽出
    form->close();
}

TEST_F(frmPicEntryTest, ChooserProgramPropertiesAndFormatTools) {
    struct Asked {
        int mode = 0;
        QString start, pattern, caption;
    } asked;
    QString answer = pics + QStringLiteral("a.bmp");
    // The chooser is a shared function and the lambda refers to local variables of this test. It
    // has to be emptied again at the end, or a later call would reach variables that no longer
    // exist.
    frmPicEntry::fileChooser() = [&](QWidget *, int mode, const QString &start, const QString &pattern,
                                     const QString &caption) {
        asked = {mode, start, pattern, caption};
        return answer;
    };
    const QString ini = path(QStringLiteral("GaikyoPic.ini"));
    QPointer<frmPicEntry> form = openListed();
    form->setCurrentSlot(1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面2に指定した図面"));
        form->RunTool(U("ID_図面ﾌｧｲﾙ選択"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(asked.mode, 60);
    EXPECT_EQ(asked.start, folders().gszRootPath); // nothing remembered yet
    EXPECT_EQ(asked.pattern, U("*.BMP;*.JPG;*.JPEG;*.PDF"));
    EXPECT_EQ(asked.caption, U("図面2のファイルを選択して下さい。"));
    // The folder of the chosen file is remembered, without the slash at its end, and is where the
    // second call of the chooser starts.
    EXPECT_EQ(ReadIni(U("FILEOPEN"), U("FOLDER"), ini), homeFolder() + QStringLiteral("/pics"));
    EXPECT_EQ(form->list().GetText(PicEntry_SlotColumn(1), 1), U("中央3-1-02.bmp"));
    // An empty answer stands for a cancelled chooser. No message box is prepared, since the tool
    // has to end before it asks anything.
    answer.clear(); // a cancelled chooser changes nothing
    form->RunTool(U("ID_図面ﾌｧｲﾙ選択"));
    EXPECT_EQ(asked.start, homeFolder() + QStringLiteral("/pics"));

    QStringList opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl &u) {
        opened << u.toLocalFile();
        return true;
    });
    form->RunTool(U("ID_ｱﾌﾟﾘｹｰｼｮﾝから開く"));
    form->RunTool(U("ID_ﾌﾟﾛﾊﾟﾃｨ"));
    // Slot index 3 is empty: opening it does nothing, while its properties bring a message.
    form->setCurrentSlot(3);
    form->RunTool(U("ID_ｱﾌﾟﾘｹｰｼｮﾝから開く")); // an empty slot opens nothing
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("図面4には図面が登録されていません。"));
        form->RunTool(U("ID_ﾌﾟﾛﾊﾟﾃｨ"));
    }
    SetUrlOpener(previous);
    // Opening and properties on the filled slot both go through the URL opener, which gives two
    // entries; the empty slot adds none.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], work(U("中央3-1-02.bmp")));
    EXPECT_TRUE(form->previewShown(1));

    // The format dialog writes the work file's layout; the caption follows it.
    test::whenShown<frmGenOption>([](frmGenOption *dialog) {
        dialog->SelectLayout(2);
        dialog->Command[0]->click();
    });
    form->RunTool(U("ID_書式設定"));
    EXPECT_EQ(form->lblShosiki->text(), U("書式：現況写真"));
    form->close();
    frmPicEntry::fileChooser() = {};
}

TEST_F(frmPicEntryTest, PrintBackupAndRestoreSaveFirstAndLetTheirScreensReadTheDrawings) {
    QPointer<frmPicEntry> form = openListed();
    const QString db = work(U("GenkyoMap.mdb"));
    EXPECT_TRUE(IsDatabaseHeldOpen(db));
    // A snapshot taken at the moment a screen is asked for. Looking only afterwards could not show
    // whether the save and the release of the database came first.
    struct Opened {
        QString screen;
        QVariantList args;
        bool modal;
        bool dbHeld;
        QString storedAtOpen;
    };
    std::vector<Opened> opened;
    const ScreenOpener previous = SetScreenOpener([&](const ScreenOpenRequest &r) {
        // The stored row of 北5 is read inside the opener. It is ticked below and has no drawings,
        // so finding an empty record means that the save has already run.
        opened.push_back({r.screen, r.args, r.modal, IsDatabaseHeldOpen(db), storedRow("北", 5, 0)});
        return true;
    });
    // The tick serves twice: it makes the save write row 3, and the copy tool refuses to run when
    // no row is ticked.
    PicEntry_SetTicked(form->list(), 3, true);
    form->RunTool(U("ID_印刷"));
    form->RunTool(U("ID_FD複写"));
    form->list().SetText(kColScale, 1, U("250")); // an edit the restore's save keeps
    // The scale is set from code, so the row is marked by hand; a value typed by the user marks
    // its row itself.
    PicEntry_MarkEdited(form->list(), 1);
    form->RunTool(U("ID_FD復元"));
    SetScreenOpener(previous);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].screen, U("SI_prn_02_2"));
    ASSERT_EQ(opened[0].args.size(), 6);
    // The print screen is given the form itself as the first of its six arguments.
    EXPECT_EQ(opened[0].args[0].value<QObject *>(), form.data());
    EXPECT_EQ(opened[1].screen, U("SI_pic_copy"));
    EXPECT_EQ(opened[2].screen, U("SI_pic_rest"));
    for (const Opened &o : opened) {
        EXPECT_TRUE(o.modal) << o.screen.toStdString();
        EXPECT_FALSE(o.dbHeld) << o.screen.toStdString();
        EXPECT_EQ(o.storedAtOpen, U("|||")) << o.screen.toStdString(); // saved before
    }
    // The database is let go only while another screen is open, so that screen can use it, and the
    // form holds it again afterwards.
    EXPECT_TRUE(IsDatabaseHeldOpen(db)); // held again after each
    // The restore extracts again: the list shows what the database holds.
    EXPECT_EQ(form->list().GetText(kColScale, 1), U("250"));
    // The tick on row 3 is gone because the list was filled anew after the restore.
    EXPECT_EQ(PicEntry_TickedCount(form->list()), 0);
    form->close();
}

TEST_F(frmPicEntryTest, MunicipalityInputsLookUpTheCityMaster) {
    QPointer<frmPicEntry> form = open();
    // The list opens along with the form, before a number has been typed, and holds the two
    // entries of the city master.
    EXPECT_TRUE(form->lstPick->isVisible());
    ASSERT_EQ(form->lstPick->count(), 2);
    form->ImNumber1->setText(U("8"));
    form->NumberEntered();
    EXPECT_EQ(form->ImText1->text(), U("西町"));
    // A number found in the master fills in the name and closes the list.
    EXPECT_FALSE(form->lstPick->isVisible());
    // Entries count from 0, so this is 7 東町; choosing it fills in both number and name.
    form->ChooseListEntry(0);
    EXPECT_EQ(form->ImNumber1->text(), U("7"));
    EXPECT_EQ(form->ImText1->text(), U("東町"));
    form->close();
}

// The city list opens beside its input at 3400 x 5300 twips (its margins added) and stays whole on the screen
// wherever the screen stands, its input low on it too.
TEST_F(frmPicEntryTest, TheCityListStandsBesideItsInputOnTheScreen) {
    QPointer<frmPicEntry> form = open();
    const QRect screen = form->screen()->geometry();
    // First a place with a form's height below the input, then one with only 1500 twips, where a
    // list opening downwards would run off the screen.
    for (int fromFoot : {form->height(), TwipsToPixels(1500)}) {
        // Hidden first, so that the list checked is one placed for the new position and not left
        // over from the last.
        form->lstPick->hide();
        // Moves the form by the distance between the input's lower edge and its target. With the
        // screen's bottom at 1079 and fromFoot at 100, the edge comes to stand at 979.
        form->move(form->x(), form->y() + screen.bottom() - fromFoot -
                                  form->ImNumber1->mapToGlobal(QPoint(0, form->ImNumber1->height())).y());
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        // The focus event is sent directly, so the list opens even if the window system does not
        // make the test's window active.
        QApplication::sendEvent(form->ImNumber1, &in);
        ASSERT_TRUE(form->lstPick->isVisible());
        EXPECT_EQ(form->lstPick->width(), TwipsToPixels(3400));
        test::ExpectOwnListClearOf(form->lstPick, form->ImNumber1);
    }
    form->close();
}

// Scanning asks under the slot's name, writes every delivered page over that one file in the pixel type's format
// (JPEG although the name ends .bmp), shows it and ticks the row; without a source nothing is written.
TEST_F(frmPicEntryTest, ScanWritesTheSlotsFileTicksTheRowAndNeedsASource) {
    test::FakeScanner scanner;
    scanner.reachable = {U("test:0")};
    // Two pages go to one slot. The colours differ, so the file shows which page was written last.
    scanner.pages = {picture(Qt::red), picture(Qt::blue)};
    test::FakeScannerInstalled fake(scanner);
    WriteIni(ScanSettingsSection(), U("TWAINソース"), QString(), U("test:0"));
    WriteIni(ScanSettingsSection(), U("ピクセルタイプ"), QString(), U("1"));
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    g.SetActiveCell(kColLotNo, 2);
    // Row 2 and slot index 1 give the name 中央3-02.bmp that the question has to contain.
    form->setCurrentSlot(1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("中央3-02.bmp の名前でスキャンしても良いですか？"));
        form->RunTool(U("ID_スキャン"));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().at(0).buttons, vbQuestion | vbYesNo);
    }
    EXPECT_EQ(scanner.delivered, 2);
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(1), 2), U("中央3-02.bmp"));
    EXPECT_EQ(kindOf(work(U("中央3-02.bmp"))), 3);
    // JPEG does not keep colours exactly, so the blue part is compared with a limit instead of
    // with 255.
    EXPECT_EQ(QColor(QImage(work(U("中央3-02.bmp"))).pixel(200, 150)).blue() > 200, true); // the last page
    EXPECT_TRUE(PicEntry_Ticked(g, 2));
    EXPECT_FALSE(PicEntry_Ticked(g, 1));
    EXPECT_TRUE(form->previewShown(1));

    WriteIni(ScanSettingsSection(), U("TWAINソース"), QString(), QString());
    form->setCurrentSlot(2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("中央3-03.bmp の名前でスキャンしても良いですか？"));
        // The question about the name comes before the check for a source, so it is answered even
        // though the scan cannot start.
        boxes.answer(vbOK, U("TWAINソースが設定されていません。"));
        form->RunTool(U("ID_スキャン"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(QFileInfo::exists(work(U("中央3-03.bmp"))));
    // The count is still that of the first scan: without a source the scanner is not asked at all.
    EXPECT_EQ(scanner.acquired.size(), 1u);
    form->close();
}

// 抽出 without a number stops at its message and leaves the list where it was; a register that cannot be opened
// is named and leaves the list empty.
TEST_F(frmPicEntryTest, ExtractWithoutANumberStopsAndAnUnreadableRegisterIsNamed) {
    picture(Qt::red).save(work(U("中央3-01.bmp")), "BMP");
    drawingRow("中央", 3, 0, U("中央3-01.bmp"));
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    g.SetActiveCell(kColLotNo, 2);
    ASSERT_TRUE(form->previewShown(0));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("市区町村を選択して下さい。"));
        // 0 counts as no municipality, just as an empty input does.
        form->ImNumber1->setText(U("0"));
        form->cmdExtract->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The stop comes before the list is cleared, so the rows, the active row and the preview stay
    // as they were.
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(form->lblLot->text(), U("中央3"));
    EXPECT_TRUE(form->previewShown(0));

    ASSERT_TRUE(test::WriteNoiseFile(RegisterDbPath(8)));
    std::vector<MsgBoxCall> calls;
    // Records the boxes and answers each with OK. Only the last one is compared, so the test does
    // not depend on how many come before it.
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        calls.push_back(c);
        return vbOK;
    });
    form->ImNumber1->setText(U("8"));
    form->Extract();
    // Put back before the ASSERT, since the handler refers to the local list of calls.
    SetMsgBoxHandler(old);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().prompt, U("指定した\r\n『") + RegisterDbPath(8) +
                                       U("』\r\nのｵｰﾌﾟﾝに失敗しました。指定したﾌｧｲﾙは使えない状態にあります。"));
    EXPECT_EQ(MsgBoxIcon(calls.back().buttons), vbExclamation);
    EXPECT_EQ(g.MaxRows(), 0);
    // Clearing the list has to clear the preview too, or the drawing of the former lot would stay
    // in view.
    EXPECT_FALSE(form->previewShown(0));
    form->close();
}

// The cut tool opens only on a slot whose file exists and ticks the row; the current slot's caption is red, the
// others brown; an edit typed into the list marks its row.
TEST_F(frmPicEntryTest, CutToolCaptionsAndTypedEdits) {
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    form->RunTool(U("ID_図面切り取り")); // no drawing: nothing opens
    EXPECT_FALSE(PicEntry_Ticked(g, 1));
    picture(Qt::red).save(work(U("中央3-1-01.bmp")), "BMP");
    g.SetText(PicEntry_SlotColumn(0), 1, U("中央3-1-01.bmp"));
    for (const char *id : {"ID_図面切り取り", "ID_図面切り取り(大ｻｲｽﾞ)"}) {
        // The first pass leaves the row ticked, so the tick is taken away before the second tool
        // is tried.
        PicEntry_SetTicked(g, 1, false);
        bool shown = false;
        test::whenShown<KAN_MAP_Disp>([&](KAN_MAP_Disp *cut) {
            shown = true;
            // The window is closed without cutting anything, and the row is still ticked: opening
            // the tool is enough.
            cut->close();
        });
        form->RunTool(U(id));
        EXPECT_TRUE(shown) << id;
        EXPECT_TRUE(PicEntry_Ticked(g, 1)) << id;
    }

    const auto colours = [&](int i) { return form->lblZumen[i]->styleSheet(); };
    EXPECT_TRUE(colours(0).contains(QStringLiteral("#ff0000")) && colours(0).contains(QStringLiteral("#ffffff")));
    form->setCurrentSlot(2);
    EXPECT_TRUE(colours(2).contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(colours(0).contains(QStringLiteral("#9d5347")) && colours(0).contains(QStringLiteral("#e0e0e0")));

    // Sets the value the way a typed entry does. That path marks the row as edited, with no call
    // to PicEntry_MarkEdited.
    g.SetTextFromUser(kColScale, 3, U("1500"));
    EXPECT_TRUE(PicEntry_Edited(g, 3));
    EXPECT_FALSE(PicEntry_Edited(g, 2));
    form->close();
    // The row was edited but not ticked, which is enough for closing the form to write it.
    EXPECT_EQ(storedRow("北", 5, 0), U("|||"));
}

// A move in the list by the mouse or the keys redraws the previews and the lot label for the row reached.
TEST_F(frmPicEntryTest, MovingByMouseOrKeysShowsTheRowReached) {
    picture(Qt::red).save(work(U("中央3-01.bmp")), "BMP");
    drawingRow("中央", 3, 0, U("中央3-01.bmp"));
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    ASSERT_EQ(form->lblLot->text(), U("中央3-1"));
    // Row 1 has no drawing and row 2 has one, so both the label and the preview must change with
    // the move.
    ASSERT_FALSE(form->previewShown(0));
    click(form, kColLotNo, 2);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(form->lblLot->text(), U("中央3"));
    EXPECT_TRUE(form->previewShown(0));
    EXPECT_EQ(form->lblFile[0]->text(), U("中央3-01.bmp"));

    // The key goes to the list itself and moves the active cell from row 2 to row 3, whose slots
    // are empty.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->SpdList, &down);
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(form->lblLot->text(), U("北5"));
    EXPECT_FALSE(form->previewShown(0));
    // The file label has to be emptied with the preview, or it would still name the drawing of row
    // 2.
    EXPECT_TRUE(form->lblFile[0]->text().isEmpty());
    form->close();
}

// A PDF the converter cannot read stays in the slot under its own name; a paste whose save fails ends without a
// word and leaves the slot empty; a slot file of no picture kind is not handed to its program.
TEST_F(frmPicEntryTest, UnconvertedPdfFailedPasteAndAForeignFileInTheSlot) {
    // Begins like a PDF and so passes the check of the format, but has no page that could be
    // turned into a picture.
    writeFile(QStringLiteral("broken.pdf"), QByteArray("%PDF-1.4 nothing a reader can draw"));
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面2に指定した図面"));
        form->SetPicFile(path(QStringLiteral("broken.pdf")), 1);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g.GetText(PicEntry_SlotColumn(1), 1), U("中央3-1-02.pdf"));
    EXPECT_EQ(workPictures(), QStringList{U("中央3-1-02.pdf")});

    // A folder of that name keeps the picture file from being written, which makes the save of the
    // paste fail.
    QDir().mkpath(work(U("中央3-1-01.bmp"))); // a folder where the picture would go
    QApplication::clipboard()->setImage(picture(Qt::yellow));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(" の名前で貼り付けても良いですか？"));
        form->ClipBrdCopy(0);
        EXPECT_TRUE(boxes.allAnswered());
        // Only the question about the name was asked; the one about setting the drawing would
        // follow a save that worked.
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    EXPECT_TRUE(g.GetText(PicEntry_SlotColumn(0), 1).isEmpty());

    writeFile(QStringLiteral("junk.bin"), QByteArray("no picture"));
    QFile::copy(path(QStringLiteral("junk.bin")), work(U("中央3-1-03.bmp")));
    // Written straight into the list, because SetPicFile would refuse a file with this content.
    g.SetText(PicEntry_SlotColumn(2), 1, U("中央3-1-03.bmp"));
    form->setCurrentSlot(2);
    QStringList opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl &u) {
        opened << u.toLocalFile();
        return true;
    });
    form->RunTool(U("ID_ｱﾌﾟﾘｹｰｼｮﾝから開く"));
    SetUrlOpener(previous);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(form->previewShown(2));
    form->close();
}

// The screen capture frames a piece of the screen for the current slot; its window is freed only once the
// capture has come back, never under it.
TEST_F(frmPicEntryTest, ScreenCaptureFillsTheCurrentSlotAndOutlivesItsOwnRun) {
    QImage shot(800, 600, QImage::Format_RGB32);
    shot.fill(Qt::green);
    // The source hands out the prepared green image instead of the real screen. The former source
    // is kept and put back once the tool has run.
    frmCapture::ScreenSource old = frmCapture::SetScreenSource([&] { return shot; });
    QPointer<frmPicEntry> form = openListed();
    form->setCurrentSlot(1);
    bool running = true, freedWhileRunning = false;
    QPointer<frmCapture> seen;
    test::whenShown<frmCapture>([&](frmCapture *capture) {
        seen = capture;
        // Notes whether the window is destroyed while RunTool is still at work. The flag is copied
        // in the signal itself, as afterwards the two cases would look alike.
        QObject::connect(capture, &QObject::destroyed, [&] { freedWhileRunning = running; });
        const QPoint at(400, 300);
        // Press and release go to the same point, one click that takes the piece of the screen
        // framed there.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), QPointF(capture->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(capture, &e);
        }
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("図面2に指定した図面"));
        form->RunTool(U("ID_画面ｷｬﾌﾟﾁｬ"));
        // Set directly after the tool returns, so a window freed from here on counts as freed in
        // time.
        running = false;
        EXPECT_TRUE(boxes.allAnswered());
    }
    frmCapture::SetScreenSource(std::move(old));
    EXPECT_FALSE(freedWhileRunning);
    EXPECT_EQ(form->list().GetText(PicEntry_SlotColumn(1), 1), U("中央3-1-02.bmp"));
    EXPECT_EQ(kindOf(work(U("中央3-1-02.bmp"))), 1);
    EXPECT_TRUE(form->previewShown(1));
    // Carries out the pending delete inside the test, while the flags that the destroyed handler
    // refers to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());
    form->close();
}

// The stored window place is taken before the screen is maximised; the list takes no input method; an edit in
// the list ends when the mouse moves to another cell, its value kept and its row marked edited.
TEST_F(frmPicEntryTest, KeptPlaceNoInputMethodAndAMoveEndsTheEdit) {
    for (const auto &[key, value] : {std::pair{"FormTop", "600"}, {"FormLeft", "900"}, {"FormWidth", "9000"},
                                     {"FormHeight", "7500"}, {"FormState", "0"}})
        WritePrivateProfileString(U("frmPicEntry"), U(key), U(value), WindowPosFile());
    QPointer<frmPicEntry> form = openListed();
    QWidget *frame = FormFrame(form);
    EXPECT_TRUE(frame->isMaximized());
    // The size a maximised window would return to is the stored one: 9000 × 7500 twips, turned
    // into pixels. Maximising first would have lost it.
    EXPECT_EQ(frame->normalGeometry().size(), QSize(TwipsToPixels(9000), TwipsToPixels(7500)));
    QApplication::setActiveWindow(frame);
    // The focus goes to another input first, so that the list then really receives it and the form
    // gets the chance to turn the input method off.
    form->ImNumber1->setFocus();
    form->SpdList->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form->SpdList->testAttribute(Qt::WA_InputMethodEnabled));

    GridModel &g = form->list();
    g.SetActiveCell(kColScale, 1);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(form->SpdList, &f2);
    ASSERT_TRUE(g.EditMode());
    QWidget *editor = form->SpdList->activeEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    for (const QChar c : QStringLiteral("750")) {
        // Each event carries its character as well as its key code, because a Qt line editor
        // inserts the text of the event.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
    click(form, kColLotNo, 2);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.ActiveRow(), 2);
    // The value must be in the grid after the move; an edit that was only dropped would leave the
    // cell without 750.
    EXPECT_EQ(g.GetText(kColScale, 1), QStringLiteral("750"));
    EXPECT_TRUE(PicEntry_Edited(g, 1));
    form->close();
}

// The question for an empty slot comes after a beep, the one for a filled slot without; the question of deleting
// every drawing has Yes as its default, so a box answered by its default deletes them.
TEST_F(frmPicEntryTest, TheEmptySlotQuestionBeepsFirstAndDeleteAllDefaultsToYes) {
    QPointer<frmPicEntry> form = openListed();
    std::vector<size_t> beepsAt;
    {
        MsgBoxResponder boxes;
        // Notes how many boxes had been asked when the beep came, so 0 means ahead of the first
        // question.
        const BeepHandler old = SetBeepHandler([&] { beepsAt.push_back(boxes.calls().size()); });
        boxes.answer(vbYes, U("図面1に指定した図面")).answer(vbYes, U("ごみ箱"));
        form->SetPicFile(pics + QStringLiteral("a.bmp"), 0);
        form->SetPicFile(pics + QStringLiteral("c.jpg"), 0);
        // Put back within the block, because the handler refers to boxes, which ends with it.
        SetBeepHandler(old);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // A single entry 0: one beep before the question for the empty slot. A beep for the filled
    // slot would have added a 1.
    EXPECT_EQ(beepsAt, std::vector<size_t>{0});
    ASSERT_EQ(workPictures(), QStringList{U("中央3-1-01.jpg")});

    std::vector<MsgBoxCall> seen;
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        seen.push_back(call);
        // Answers like a user who just presses Enter: Yes if the box offers Yes and No with the
        // first button as default, otherwise No. With No as the default, the drawings would stay.
        return MsgBoxButtons(call.buttons) == vbYesNo && MsgBoxDefaultButton(call.buttons) == 0 ? vbYes : vbNo;
    });
    form->RunTool(U("ID_図面ﾌｧｲﾙ全削除"));
    SetMsgBoxHandler(old);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(MsgBoxIcon(seen[0].buttons), vbQuestion);
    EXPECT_EQ(seen[1].prompt, U("処理は終了しました。"));
    EXPECT_TRUE(workPictures().isEmpty());
    // The BMP went to the trash when the JPEG replaced it, the JPEG when all drawings were
    // deleted.
    EXPECT_EQ(trashedNames(), (QStringList{U("中央3-1-01.bmp"), U("中央3-1-01.jpg")}));
    form->close();
}

// Every column of the lot list: title, kind, limit, whether shown and typed into, width.
TEST_F(frmPicEntryTest, TheNineteenColumnsOfTheLotList) {
    QPointer<frmPicEntry> form = openListed();
    const GridModel &g = form->list();
    ASSERT_EQ(g.MaxCols(), 19);
    EXPECT_EQ(g.RowHeight(0), 25);
    const int text = kCellTypeEdit, check = kCellTypeCheckBox, number = kCellTypeFloat;
    const struct {
        int col;
        const char *title;
        int type;
        double max; // number: its maximum; text: its length, 0 unlimited
        int decimals;
        double width; // 0 hidden
        bool editable;
    } cases[] = {
        {1, "ｿｰﾄ", text, 0, 0, 0, false},    {2, "編集ﾌﾗｸﾞ", check, 0, 0, 0, false}, {3, "印", check, 0, 0, 3, false},
        {4, "市区町村番号", number, 99999, 0, 0, false}, {5, "市区町村", text, 0, 0, 0, false},
        {6, "標準宅地", text, 0, 0, 18, false}, {7, "番", number, 99999, 0, 8, false}, {8, "号", number, 9999, 0, 8, false},
        {9, "用途地区", text, 0, 0, 5, false}, {10, "地積", number, 9999999.99, 2, 10, false},
        {11, "所在・地番", text, 255, 0, 35, false}, {12, "住居表示", text, 255, 0, 25, false},
        {13, "所有者名", text, 60, 0, 30, false}, {14, "", text, 255, 0, 0, false}, {15, "", text, 255, 0, 0, false},
        {16, "", text, 255, 0, 0, false}, {17, "", text, 255, 0, 0, false},
        {18, "図面１縮尺", number, 999999, 0, 12, true}, {19, "住宅地図頁番号", number, 9999, 0, 10, true},
    };
    // Row 0 holds the titles, and the properties of a column are read from its row 1. A width of 0
    // in the table means a hidden column whose width is not compared, and a text length of 0 means
    // that no limit is tested.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(g.GetText(c.col, 0), U(c.title));
        EXPECT_EQ(g.CellType(c.col, 1), c.type);
        if (c.type == number) {
            EXPECT_DOUBLE_EQ(g.TypeFloatMax(c.col, 1), c.max);
            EXPECT_DOUBLE_EQ(g.TypeFloatMin(c.col, 1), 0);
            EXPECT_EQ(g.TypeFloatDecimalPlaces(c.col, 1), c.decimals);
        } else if (c.type == text && c.max > 0) {
            EXPECT_EQ(g.TypeMaxEditLen(c.col, 1), int(c.max));
        }
        EXPECT_EQ(g.ColHidden(c.col), c.width == 0);
        if (c.width > 0)
            EXPECT_DOUBLE_EQ(g.ColWidth(c.col), c.width);
        // Only columns 18 and 19 are open to typing; the others, 印 included, are locked, so ticks
        // are set by the form and not by the cell.
        EXPECT_EQ(g.Lock(c.col, 1), !c.editable);
    }
    form->close();
}

// From 4 on the caption counts その他 with the number less 3: 4 gives １, 21 gives １８ and 29 gives ２６.
// The numbers 22 and 0 fall back to the caption of format 1.
TEST(PicEntryFormatCaptionTest, CaptionsOfTheFormatNumbers) {
    const struct {
        long n;
        const char *caption;
    } cases[] = {{1, "書式：標準宅地調書その２"}, {3, "書式：標準位置図"}, {4, "書式：その他１"},
                 {21, "書式：その他１８"},        {29, "書式：その他２６"}, {22, "書式：標準宅地調書その２"},
                 {0, "書式：標準宅地調書その２"}};
    for (const auto &c : cases)
        EXPECT_EQ(PicEntry_FormatCaption(c.n), U(c.caption)) << c.n;
}

} // namespace frm_pic_entry_test
} // namespace doza

namespace doza {
namespace frm_pic_entry_test {

// A drawing that could not be saved again keeps its row ticked, and the end message counts it.
TEST_F(frmPicEntryTest, ShrinkKeepsTheTickOfARowWhoseDrawingCouldNotBeSaved) {
    picture(Qt::red).save(work(U("中央3-1-01.bmp")), "BMP");
    drawingRow("中央", 3, 1, U("中央3-1-01.bmp"));
    ASSERT_TRUE(test::WriteNoiseFile(work(U("中央3-1-02.bmp")))); // not a picture
    QPointer<frmPicEntry> form = openListed();
    GridModel &g = form->list();
    ASSERT_GE(g.MaxRows(), 2);
    ASSERT_EQ(g.GetText(PicEntry_SlotColumn(0), 1), U("中央3-1-01.bmp"));
    // The noise file goes into the second slot of the row whose first slot holds a good picture,
    // so one row has a drawing that works and one that fails.
    g.SetText(PicEntry_SlotColumn(1), 1, U("中央3-1-02.bmp"));
    PicEntry_SetTicked(g, 1, true);
    // Row 2 is ticked but has no drawing. Nothing can fail there, so it loses its tick.
    PicEntry_SetTicked(g, 2, true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("画像の保存に失敗しました。"));
    // The failure gets its own message first, and the closing one then counts 1件 and says that the
    // tick was kept.
    boxes.answer(vbOK, U("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。\r\n\r\n1件は縮小できなかったため、印を残しています。"));
    form->RunTool(U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小"));
    EXPECT_TRUE(boxes.allAnswered());
    // The failing drawing does not hold back the other one in its row: the good picture has become
    // JPEG data.
    EXPECT_EQ(kindOf(work(U("中央3-1-01.bmp"))), 3);
    EXPECT_EQ(PicEntry_TickedCount(g), 1);
    EXPECT_TRUE(PicEntry_Ticked(g, 1));
    form->close();
}

} // namespace frm_pic_entry_test
} // namespace doza
