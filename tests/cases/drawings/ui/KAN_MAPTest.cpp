// The case-site drawing screen offscreen: opened by a case card on its case (the drawing pane with both
// previews, the kind and map tools of the card) and from the main menu (the settings it reads and writes, the
// listings behind its buttons, the ticks and their clear, the Enter movement, the save and the reload).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "cases/drawings/ui/KAN_MAPCommandsFixture.h"
#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/CaseMapFixture.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "shell/ui/MainMenu.h"
#include "support/TestPictures.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace kan_map_test {

const QString kT01 = QStringLiteral("取引(宅地・見込地)");

class KAN_MAPTest : public CaseMapFixture {
protected:
    void SetUp() override {
        CaseMapFixture::SetUp();
        m_shower = SetMainMenuShower([this] { ++menuShown; });
        appContext().gszMapSwitch = U("On");
        defaultInfo().gaSetteiPrefCode[0] = 13;
        defaultInfo().gaSetteiAppraiserName[0] = U("山田");
        defaultInfo().gdSetteiAppraiserCode = 7;
    }
    void TearDown() override {
        SetMainMenuShower(m_shower);
        appContext().gszMapSwitch.clear();
        defaultInfo().gaSetteiPrefCode[0] = 0;
        defaultInfo().gaSetteiAppraiserName[0].clear();
        defaultInfo().gdSetteiAppraiserCode = 0;
        CaseMapFixture::TearDown();
    }
    QString ini(const char *section, const char *key) const {
        return ReadIni(U(section), U(key), KAN_MAP::settingsFile());
    }
    void setIni(const char *section, const char *key, const QString &value) const {
        WriteIni(U(section), U(key), KAN_MAP::settingsFile(), value);
    }
    // Three transaction cases; A/2 names a bitmap and a file that is no picture.
    void addCases() {
        addCase("T01", U("A"), 2, {{"事例番号", U("ト")}, {"所在地番", U("本町")}, {"評価員", U("山田")}},
                {{1, 4, 12}});
        addCase("T01", U("A"), 10, {{"事例番号", U("ト")}, {"評価員", U("鈴木")}}, {{1, 4, 3}});
        addCase("T01", U("B"), 1, {{"事例番号", U("ニ")}, {"評価員", U("山田")}}, {});
        writeImage(U("A-2_T01位.bmp"), "BMP");
        writeBytes(U("A-2_T01地.bmp"), "not a picture");
        writeImage(U("jpeg.bmp"), "JPG"); // JPEG data under a .bmp name
        writeBytes(U("map.pdf"), "%PDF-1.4\n");
        makeMap({{"取引(宅地・見込地)", "A", 2, "A-2_T01位.bmp", "A-2_T01地.bmp"},
                 {"取引(宅地・見込地)", "B", 1, "jpeg.bmp", "map.pdf"}});
    }
    static QWidget *card(const char *name) {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setObjectName(U(name));
        return w;
    }
    static QStringList column(const KAN_MAP &f, int col) {
        QStringList out;
        for (int r = 1; r <= f.grid.MaxRows(); ++r)
            out << f.grid.GetText(col, r);
        return out;
    }
    static bool tool(const KAN_MAP &f, const char *id) {
        return f.findChild<QAction *>(U(id))->isEnabled();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Opened from the menu with the three transaction cases of addCases listed.
    static void listAllFromMenu(KAN_MAP &f) {
        f.Disp({QVariant(), QVariant(), 0});
        settle();
        f.Combo1->setCurrentIndex(0);
        f.Command1[0]->click();
        ASSERT_EQ(f.grid.MaxRows(), 3);
    }
    static void pressEnter(KAN_MAP &f) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.vaSpread1, &key);
        settle();
    }

    int menuShown = 0;

private:
    MainMenuShower m_shower;
};

TEST_F(KAN_MAPTest, FromTheTransactionCardItShowsTheCasesDrawings) {
    addCases();
    setIni("SPREAD", "CURSOL", U("5"));
    QWidget *caller = card("SI_T01");
    bool seen = false;
    whenShown<KAN_MAP>([&](KAN_MAP *f) {
        seen = true;
        EXPECT_EQ(f->Combo1->currentText(), kT01);
        EXPECT_EQ(f->listKind(), kT01);
        ASSERT_EQ(f->grid.MaxRows(), 1);
        EXPECT_EQ(f->grid.GetText(CaseMapCol::Location, 1), U("A-2_T01位.bmp"));
        EXPECT_TRUE(f->drawingPaneShown());
        EXPECT_EQ(f->J_Map1->text(), U("A-2_T01位.bmp"));
        EXPECT_EQ(f->J_Name->text(), U(" 事例番号：ト－12"));
        EXPECT_EQ(f->J_SYOZAI->text(), U(" 所 在 地：本町"));
        EXPECT_TRUE(f->pictureShown(0));
        EXPECT_TRUE(f->SSPanel1[0]->isHidden());
        EXPECT_FALSE(f->pictureShown(1));
        EXPECT_FALSE(f->SSPanel1[1]->isHidden()); // "このファイルは表示できません"
        // The card's ↓ stays whatever CURSOL says.
        EXPECT_TRUE(f->Option1[0]->isChecked());
        EXPECT_EQ(f->ImNumber1[0]->text(), U("13"));
        EXPECT_EQ(f->ImText1[0]->text(), U("山田"));
        EXPECT_TRUE(tool(*f, "ID_地図表示"));
        EXPECT_FALSE(tool(*f, "ID_賃貸(大)地図表示"));
        EXPECT_FALSE(f->Command2[18]->isEnabled());
        f->grid.SetText(CaseMapCol::Terrain, 1, U("new.jpg"));
        f->close();
    });
    KAN_MAP form;
    EXPECT_TRUE(form.Disp({QVariant::fromValue<QObject *>(caller), U("A"), 2}));
    EXPECT_TRUE(seen);
    EXPECT_EQ(ini("SPREAD", "CURSOL"), U("2"));
    EXPECT_EQ(menuShown, 0); // a card takes its screen back itself
    EXPECT_TRUE(mapRows().contains(U("取引(宅地・見込地)/A/2/A-2_T01位.bmp/new.jpg")));
    caller->close();
}

// A photo whose file says it was taken on its side is previewed upright, as it prints.
TEST_F(KAN_MAPTest, ThePreviewTurnsAPhotoAsItsOrientationTagSays) {
    addCase("T01", U("A"), 2, {{"事例番号", U("ト")}}, {{1, 4, 12}});
    QImage stored(80, 40, QImage::Format_RGB32); // its left half blue
    stored.fill(Qt::red);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            stored.setPixel(x, y, qRgb(0, 0, 255));
    writeBytes(U("photo.jpg"), JpegWithOrientation(stored, 6));
    makeMap({{"取引(宅地・見込地)", "A", 2, "photo.jpg", ""}});
    QWidget *caller = card("SI_T01");
    QImage shown;
    whenShown<KAN_MAP>([&](KAN_MAP *f) {
        ASSERT_TRUE(f->pictureShown(0));
        shown = f->Pic[0]->pixmap().toImage();
        f->close();
    });
    KAN_MAP form;
    form.Disp({QVariant::fromValue<QObject *>(caller), U("A"), 2});
    caller->close();
    ASSERT_FALSE(shown.isNull());
    // Where the picture's blue and red stand on the preview.
    QRect blue, red;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            if (qBlue(c) > 180 && qRed(c) < 80)
                blue |= QRect(x, y, 1, 1);
            else if (qRed(c) > 180 && qBlue(c) < 80)
                red |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(red.isEmpty());
    const QRect whole = blue | red;
    EXPECT_LT(whole.width(), whole.height());
    EXPECT_LT(blue.center().y(), red.center().y()); // above it, not beside it
}

// Opened from a card the list starts at its first column, so that 印, 管理 and 番号, which the messages of the
// commands name, are in view beside the case's drawing names.
TEST_F(KAN_MAPTest, FromACardTheListOpensAtItsFirstColumn) {
    addCases();
    QWidget *caller = card("SI_T01");
    bool seen = false;
    whenShown<KAN_MAP>([&](KAN_MAP *f) {
        seen = true;
        settle();
        SpreadWidget *list = f->vaSpread1;
        EXPECT_EQ(f->grid.ActiveCol(), CaseMapCol::Location);
        for (int col : {1, 2, 3, int(CaseMapCol::Location)}) {
            SCOPED_TRACE(col);
            const QRect cell = list->visualRect(list->model()->index(0, col - 1));
            EXPECT_TRUE(list->viewport()->rect().contains(cell.topLeft()));
        }
        f->close();
    });
    KAN_MAP form;
    EXPECT_TRUE(form.Disp({QVariant::fromValue<QObject *>(caller), U("A"), 2}));
    EXPECT_TRUE(seen);
    caller->close();
}

TEST_F(KAN_MAPTest, CardsGiveTheirKindAndACaseWithoutNamesShowsTheSelectionPane) {
    addCases();
    addCase("S02", U("K"), 1, {{"事例番号", U("収")}}, {});
    struct Case {
        const char *form;
        const char *kanri1;
        double kanri2;
        const char *kind;
        int rows;
        bool drawingPane;
        bool mapTool;
    };
    const Case cases[] = {
        {"SI_S02", "K", 1, "収益(間接)", 1, false, false},
        {"SI_T01", "A", 10, "取引(宅地・見込地)", 1, false, true},
        {"SI_T01", "B", 1, "取引(宅地・見込地)", 1, true, true}, // one name is enough
        {"SI_S05", "", 0, "賃貸事例", 0, false, false},
    };
    for (const Case &c : cases) {
        QWidget *caller = card(c.form);
        whenShown<KAN_MAP>([&](KAN_MAP *f) {
            EXPECT_EQ(f->Combo1->currentText(), U(c.kind)) << c.form;
            EXPECT_EQ(f->grid.MaxRows(), c.rows) << c.form;
            EXPECT_EQ(f->drawingPaneShown(), c.drawingPane) << c.form << c.kanri1;
            EXPECT_EQ(tool(*f, "ID_地図表示"), c.mapTool) << c.form;
            EXPECT_EQ(tool(*f, "ID_賃貸(大)地図表示"), QByteArray(c.form) == "SI_S05") << c.form;
            f->close();
        });
        KAN_MAP form;
        form.Disp({QVariant::fromValue<QObject *>(caller), U(c.kanri1), c.kanri2});
        caller->close();
    }
}

TEST_F(KAN_MAPTest, FromTheMenuItListsTicksClearsSavesAndReloads) {
    addCases();
    setIni("SPREAD", "CURSOL", U("5"));
    setIni("KAN_MAP", "PanPicWidth", U("5000"));
    setIni("KAN_MAP", "MaxCols", U("12")); // a layout of another list
    setIni("KAN_MAP", "Col2", U("1,20"));
    {
        KAN_MAP f;
        f.Disp({QVariant(), QVariant(), 0});
        settle();
        EXPECT_FALSE(f.hasCaller());
        EXPECT_FALSE(f.drawingPaneShown());
        EXPECT_TRUE(f.Option1[1]->isChecked());
        EXPECT_GE(f.Splitter->sizes().at(0), TwipsToPixels(6750) - 1);
        EXPECT_FALSE(f.grid.ColHidden(2));
        EXPECT_EQ(f.drawingFolder(), AddBackslash(folders().gszDataPath) + U("0001"));
        EXPECT_EQ(f.ImText1[0]->property("Tag").toString(), U("7"));

        {
            MsgBoxResponder box;
            box.answer(vbOK, U("事例の種類を選択してください！"));
            f.Command1[0]->click();
            EXPECT_EQ(f.grid.MaxRows(), 0);
        }
        f.Combo1->setCurrentIndex(0);
        f.Command1[0]->click();
        ASSERT_EQ(f.grid.MaxRows(), 3);
        EXPECT_EQ(column(f, CaseMapCol::Location), (QStringList{U("A-2_T01位.bmp"), QString(), U("jpeg.bmp")}));
        EXPECT_EQ(f.grid.ActiveRow(), 1);
        EXPECT_EQ(f.grid.ActiveCol(), CaseMapCol::Location);

        // Enter with →: along the two drawing columns, then with ↓ down the column.
        f.grid.SetActiveCell(CaseMapCol::Terrain, 2);
        pressEnter(f);
        EXPECT_EQ(f.grid.ActiveCol(), CaseMapCol::Location);
        EXPECT_EQ(f.grid.ActiveRow(), 3);
        f.Option1[0]->setChecked(true);
        f.grid.SetActiveCell(CaseMapCol::Terrain, 2);
        pressEnter(f);
        EXPECT_EQ(f.grid.ActiveCol(), CaseMapCol::Terrain);
        EXPECT_EQ(f.grid.ActiveRow(), 3);

        // The drawing pane of row 3: JPEG data named .bmp is shown, a PDF shows neither picture nor panel.
        f.CsCmdChange[1]->click();
        EXPECT_TRUE(f.drawingPaneShown());
        EXPECT_TRUE(f.pictureShown(0));
        EXPECT_FALSE(f.pictureShown(1));
        EXPECT_TRUE(f.SSPanel1[1]->isHidden());
        EXPECT_EQ(f.J_Map2->text(), U("map.pdf"));

        f.Command1[1]->click(); // ON
        EXPECT_EQ(TickedRows(f.grid).size(), 3u);
        f.Command1[2]->click(); // OFF
        EXPECT_TRUE(TickedRows(f.grid).empty());
        // A Shift release over the list ticks from the row left down to the row entered.
        f.grid.SetActiveCell(CaseMapCol::Location, 2);
        f.grid.SetActiveCell(CaseMapCol::Terrain, 3);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                       Qt::ShiftModifier);
        QCoreApplication::sendEvent(f.vaSpread1->viewport(), &up);
        EXPECT_EQ(TickedRows(f.grid), (std::vector<int>{2, 3}));
        f.Command1[2]->click();
        f.grid.SetText(CaseMapCol::Tick, 1, U("1"));
        f.grid.SetText(CaseMapCol::Tick, 3, U("1"));
        {
            MsgBoxResponder box;
            box.answer(vbNo, U("印の入っている事例の位置図と地形図をクリアしても良いですか？"));
            f.Command1[3]->click();
            EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("A-2_T01位.bmp"));
            box.answer(vbYes);
            f.Command1[3]->click();
            EXPECT_EQ(MsgBoxButtons(box.calls().at(1).buttons), vbYesNo);
        }
        EXPECT_EQ(column(f, CaseMapCol::Location), (QStringList{QString(), QString(), QString()}));
        EXPECT_EQ(column(f, CaseMapCol::Terrain), (QStringList{QString(), QString(), QString()}));
        EXPECT_TRUE(TickedRows(f.grid).empty());
        EXPECT_FALSE(f.pictureShown(0)); // row 3 was the active row
        f.grid.SetText(CaseMapCol::Location, 2, U("n.bmp"));

        // The appraiser's cases (the name padded); the names of the list before are saved first.
        f.ImText1[0]->setText(U(" 鈴木  "));
        f.Command1[4]->click();
        EXPECT_EQ(column(f, CaseMapCol::Kanri2), (QStringList{U("10")}));
        EXPECT_EQ(column(f, CaseMapCol::Location), (QStringList{U("n.bmp")}));
        EXPECT_TRUE(mapRows().contains(U("取引(宅地・見込地)/A/2//")));

        // Adopted cases: none yet, then the lots' cases by key.
        {
            MsgBoxResponder box;
            box.answer(vbOK, U("対象データが存在しません！"));
            f.SSCommand1[6]->click();
        }
        addLot(1);
        addApproach("SI_05.MDB", 1, {{"管理1", U("B")}, {"番号1", 1}, {"管理2", U("A")}, {"番号2", 10}});
        f.SSCommand1[6]->click();
        EXPECT_EQ(column(f, CaseMapCol::Kanri1), (QStringList{U("A"), U("B")}));
        f.grid.SetText(CaseMapCol::Terrain, 2, U("b.jpg"));
        f.close();
    }
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(ini("SPREAD", "CURSOL"), U("2"));
    EXPECT_GE(ini("KAN_MAP", "PanPicWidth").toInt(), 6700);
    EXPECT_EQ(ini("KAN_MAP", "MaxCols"), U("13"));
    EXPECT_EQ(ini("KAN_MAP", "イメージ保存パス"), AddBackslash(folders().gszDataPath) + U("0001"));
    EXPECT_TRUE(mapRows().contains(U("取引(宅地・見込地)/B/1//b.jpg")));

    // Reopened, the names come back with the list.
    KAN_MAP again;
    again.Disp({QVariant(), QVariant(), 0});
    settle();
    EXPECT_TRUE(again.Option1[0]->isChecked());
    again.Combo1->setCurrentIndex(0);
    again.Command1[0]->click();
    EXPECT_EQ(column(again, CaseMapCol::Location), (QStringList{QString(), U("n.bmp"), QString()}));
    EXPECT_EQ(column(again, CaseMapCol::Terrain), (QStringList{QString(), QString(), U("b.jpg")}));
    again.close();
}

// The drawing list held elsewhere: closing and listing again say so and keep the screen with the names typed;
// once the list is free the close stores them.
TEST_F(KAN_MAPTest, AListThatCannotBeStoredKeepsTheScreenAndItsNames) {
    addCases();
    KAN_MAP f;
    ASSERT_NO_FATAL_FAILURE(listAllFromMenu(f));
    f.grid.SetText(CaseMapCol::Location, 2, U("n.bmp"));
    {
        Database held;
        ASSERT_TRUE(DB_Open(held, caseFile(U("SI_MAP.MDB"))));
        MsgBoxResponder box;
        box.answer(vbOK, U("SI_MAP"));
        f.Command1[0]->click();
        EXPECT_TRUE(box.allAnswered());
        box.answer(vbOK, U("SI_MAP"));
        f.close();
        settle();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), 2u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(column(f, CaseMapCol::Location), (QStringList{U("A-2_T01位.bmp"), U("n.bmp"), U("jpeg.bmp")}));
        held.Close();
    }
    EXPECT_FALSE(mapRows().contains(U("取引(宅地・見込地)/A/10/n.bmp/")));
    f.close();
    settle();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mapRows().contains(U("取引(宅地・見込地)/A/10/n.bmp/")));
}

TEST_F(KAN_MAPTest, ThePickListsFillPrefectureAndAppraiser) {
    makeMasters();
    Database db;
    Create_MasterDB(5, 20, path("MST/MST_004_13.MDB"), db);
    db.Close();
    KAN_MAP f;
    f.Disp({QVariant(), QVariant(), 0});
    settle();
    f.activateWindow();
    f.ImNumber1[0]->setText(U("0"));
    f.ImNumber1[0]->setFocus();
    settle();
    ASSERT_TRUE(f.pickListWindow()->isVisible());
    EXPECT_TRUE(f.pickListWindow()->MasterFile().endsWith(U("MST_002.MDB"), Qt::CaseInsensitive));
    f.pr_fmListBox_ListEnter(U("東京都     13"));
    settle();
    EXPECT_EQ(f.ImNumber1[0]->text(), U("13"));
    EXPECT_TRUE(f.pickListWindow()->MasterFile().endsWith(U("MST_004_13.MDB"), Qt::CaseInsensitive));
    f.pr_fmListBox_ListEnter(U("佐藤花子            00042"));
    EXPECT_EQ(f.ImText1[0]->text(), U("佐藤花子"));
    EXPECT_EQ(f.ImText1[0]->property("Tag").toString(), U("00042"));
    EXPECT_FALSE(f.pickListWindow()->isVisible());
    f.close();
}

// The frame's smaller rules from the menu: the kind choice refreshes only the tools, the map tools follow the
// web-map switch, a row outside the list redraws an empty pane, the cell's file is selected in the file list,
// the prefecture list preselects the settings' prefecture and Delete offers it again, deactivation hides it,
// and the loading panel stands at the middle less its own size.
TEST_F(KAN_MAPTest, KindChoiceMapToolsEmptyPaneFileSelectionAndPickList) {
    addCases();
    makeMasters();
    execute(path("MST/MST_002.MDB"), U("DELETE FROM マスタ"));
    for (int code = 1; code <= 13; ++code)
        execute(path("MST/MST_002.MDB"), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                {code, code, U("県%1").arg(code)});
    KAN_MAP f;
    ASSERT_NO_FATAL_FAILURE(listAllFromMenu(f));
    EXPECT_TRUE(tool(f, "ID_地図表示"));

    // Choosing another kind keeps the list and refreshes the tools only.
    f.Combo1->setCurrentIndex(1); // 賃貸事例
    QApplication::processEvents();
    EXPECT_EQ(f.grid.MaxRows(), 3);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Kanri1, 1), U("A"));
    EXPECT_TRUE(tool(f, "ID_地図表示"));
    EXPECT_TRUE(tool(f, "ID_賃貸(大)地図表示"));
    f.CsCmdChange[0]->click();
    EXPECT_TRUE(f.Command2[18]->isEnabled());
    appContext().gszMapSwitch = U("Off");
    f.combo1_change();
    EXPECT_FALSE(tool(f, "ID_地図表示"));
    EXPECT_FALSE(tool(f, "ID_賃貸(大)地図表示"));
    appContext().gszMapSwitch = U("On");
    f.Combo1->setCurrentIndex(0);

    // A row outside the list: the drawing pane is emptied to its captions.
    f.CsCmdChange[1]->click();
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    f.Map_Disp(0, 1);
    EXPECT_TRUE(f.pictureShown(0));
    f.Map_Disp(0, 4);
    EXPECT_EQ(f.J_Name->text(), U(" 事例番号："));
    EXPECT_EQ(f.J_SYOZAI->text(), U(" 所 在 地："));
    EXPECT_TRUE(f.J_Map1->text().isEmpty());
    EXPECT_FALSE(f.pictureShown(0));

    // The file of a drawing cell becomes the only selected item of the file list.
    f.ImTxtDrive->setText(caseFile(QString()));
    f.CsCmdChange[0]->click();
    f.Command2[1]->click();
    ASSERT_GT(f.ListView1->topLevelItemCount(), 1);
    f.ListView1->selectAll();
    f.selectFileOfCell(CaseMapCol::Terrain, 1);
    ASSERT_EQ(f.ListView1->selectedItems().size(), 1);
    EXPECT_EQ(f.ListView1->selectedItems().at(0)->text(0), U("A-2_T01地.bmp"));

    // The prefecture list: an input of 0 preselects the settings' prefecture (13, the line 12); Delete empties
    // the input and offers the list again; deactivation hides it.
    f.activateWindow();
    f.ImNumber1[0]->setText(U("0"));
    f.ImNumber1[0]->setFocus();
    settle();
    ASSERT_TRUE(f.pickListWindow()->isVisible());
    EXPECT_EQ(f.pickListWindow()->List1()->currentRow(), 12);
    f.pr_fmListBox_ListEnter(U("県5           5"));
    EXPECT_EQ(f.ImNumber1[0]->text(), U("5"));
    f.ImNumber1[0]->setFocus();
    settle();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.ImNumber1[0], &del);
    EXPECT_EQ(f.ImNumber1[0]->text(), U("0"));
    EXPECT_TRUE(f.pickListWindow()->isVisible());
    EXPECT_TRUE(f.pickListWindow()->MasterFile().endsWith(U("MST_002.MDB"), Qt::CaseInsensitive));
    QEvent off(QEvent::WindowDeactivate);
    QApplication::sendEvent(&f, &off);
    EXPECT_FALSE(f.pickListWindow()->isVisible());

    f.resize(1000, 800);
    settle();
    EXPECT_EQ(f.SSPanel3[0]->x(), f.width() / 2 - f.SSPanel3[0]->width());
    EXPECT_EQ(f.SSPanel3[0]->y(), f.height() / 2 - f.SSPanel3[0]->height());
    f.close();
}

// The file list shows each file with the icon of its type: the first file of a type gives it, the others of the
// type share it; a folder has its own.
TEST_F(KAN_MAPTest, TheFileListShowsTheIconOfEachType) {
    writeImage(U("a.bmp"), "BMP");
    writeImage(U("b.bmp"), "BMP");
    writeImage(U("c.jpg"), "JPG");
    QDir().mkpath(caseFile(U("sub")));
    KAN_MAP f;
    f.Disp({QVariant(), QVariant(), 0});
    settle();
    f.ImTxtDrive->setText(caseFile(QString()));
    f.Command2_Click(1);
    const auto icon = [&f](const char *name) {
        const QList<QTreeWidgetItem *> items = f.ListView1->findItems(U(name), Qt::MatchExactly, 0);
        return items.isEmpty() ? QIcon() : items.at(0)->icon(0);
    };
    for (const char *name : {"a.bmp", "b.bmp", "c.jpg", "sub"})
        EXPECT_FALSE(icon(name).isNull()) << name;
    EXPECT_EQ(icon("a.bmp").cacheKey(), icon("b.bmp").cacheKey());
    f.close();
}

} // namespace kan_map_test

// The file browser and acquisition: the report columns and their sort, opening in an application, the
// overwrite question, the work folder, a scan into a slot and the conversions of each mode.
namespace {

// A scan under the proposed JPEG name saves JPEG data there and leaves the old bitmap in the folder; the
// shown pane keeps its list until a completed scan marks it stale.
TEST_F(KAN_MAPCommandsTest, AScanSavesUnderTheNewNameAndMarksTheFileListStale) {
    KAN_MAP f;
    listCases(f);
    WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), U("1"));
    WriteIni(U("スキャナ設定"), U("TWAINソース"), QString(), U("test:0"));
    writeImage(U("X-1_T01位.bmp"), "BMP");
    f.grid.SetText(CaseMapCol::Location, 1, U("X-1_T01位.bmp"));
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    f.ImTxtDrive->setText(QFileInfo(caseFile(U("SI_T01.MDB"))).absolutePath());
    f.CsCmdChange_Click(0);
    const auto listed = [&] {
        QStringList names;
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
            names << f.ListView1->topLevelItem(i)->text(0);
        return names;
    };
    f.Command2_Click(1); // 再表示
    ASSERT_TRUE(listed().contains(U("X-1_T01位.bmp")));
    f.CsCmdChange_Click(1);
    f.CsCmdChange_Click(0);
    writeImage(U("later.jpg"), "JPG");
    f.CsCmdChange_Click(1);
    f.CsCmdChange_Click(0);
    EXPECT_FALSE(listed().contains(U("later.jpg"))); // the same folder, nothing scanned: kept once

    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::red);
    FakeScanner scanner;
    scanner.reachable = {U("test:0")};
    scanner.pages = {page};
    FakeScannerInstalled fake(scanner);
    {
        MsgBoxResponder box;
        box.answer(vbYes, U("X-1_T01位.jpg の名前でスキャンしても良いですか？"));
        f.Command2_Click(13);
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("X-1_T01位.jpg"));
    EXPECT_EQ(kindOf("X-1_T01位.jpg"), 3);
    EXPECT_EQ(kindOf("X-1_T01位.bmp"), 1);
    f.CsCmdChange_Click(1);
    EXPECT_TRUE(f.pictureShown(0));
    f.CsCmdChange_Click(0);
    EXPECT_TRUE(listed().contains(U("later.jpg")));
    EXPECT_TRUE(listed().contains(U("X-1_T01位.jpg")));
}

// Each conversion takes only its own source extensions; the filters admit their extensions; a slot's drawing
// opens in its application only when its content is a picture.
TEST_F(KAN_MAPCommandsTest, ConversionsFiltersAndOpeningTheSlotsDrawing) {
    KAN_MAP f;
    listCases(f);
    const struct {
        const char *id, *question, *source, *format, *other, *converted;
        int kind;
    } modes[] = {
        {"ID_JPGをBMPへ", "「.bmp」へ変換します。", "a.jpeg", "JPG", "o.bmp", "a.bmp", 1},
        {"ID_TIFFをBMPへ", "「.bmp」へ変換します。", "t.tif", "TIFF", "o.jpg", "t.bmp", 1},
        {"ID_TIFFをJPGへ", "「.jpg」へ変換します。", "u.tiff", "TIFF", "o.png", "u.jpg", 3},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.id);
        writeImage(U(m.source), m.format);
        writeImage(U(m.other), "BMP");
        f.grid.SetText(CaseMapCol::Location, 1, U(m.source));
        f.grid.SetText(CaseMapCol::Terrain, 1, U(m.other));
        tick(f, {1});
        MsgBoxResponder box;
        box.answer(vbYes, U(m.question)).answer(vbOK, U("1件/2件変換しました。"));
        f.ToolCommand(U(m.id));
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U(m.converted));
        EXPECT_EQ(kindOf(m.converted), m.kind);
        EXPECT_FALSE(exists(m.source));
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U(m.other));
        f.grid.SetText(CaseMapCol::Tick, 1, U("0"));
    }

    QTemporaryDir outside;
    for (const char *name : {"a.BMP", "b.jpg", "c.JPEG", "d.pdf", "e.tif", "f.TIFF", "g.png"}) {
        QFile file(outside.filePath(U(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    f.CsCmdChange_Click(0);
    f.ImTxtDrive->setText(outside.path());
    const struct {
        const char *filter, *names;
    } filters[] = {{"*.BMP,*.JPG,*.JPEG,*.PDF", "a.BMP b.jpg c.JPEG d.pdf"},
                   {"*.BMP,*.JPG,*.JPEG", "a.BMP b.jpg c.JPEG"},
                   {"*.BMP", "a.BMP"},
                   {"*.JPG,*.JPEG", "b.jpg c.JPEG"},
                   {"*.TIF,*.TIFF", "e.tif f.TIFF"},
                   {"*.PDF", "d.pdf"}};
    for (const auto &c : filters) {
        f.Combo2->setCurrentText(U(c.filter));
        QStringList names;
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
            names << f.ListView1->topLevelItem(i)->text(0);
        EXPECT_EQ(names.join(u' '), U(c.names)) << c.filter;
    }

    QStringList openedUrls;
    const UrlOpener old = SetUrlOpener([&](const QUrl &u) {
        openedUrls << QFileInfo(u.toLocalFile()).fileName();
        return true;
    });
    QFile notPicture(caseFile(U("n.bmp")));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("text");
    notPicture.close();
    f.grid.SetText(CaseMapCol::Terrain, 1, U("n.bmp"));
    f.grid.SetText(CaseMapCol::Location, 2, U("missing.jpg"));
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    f.Command2_Click(8);
    f.Command2_Click(9);
    f.grid.SetActiveCell(CaseMapCol::Location, 2);
    f.Command2_Click(8);
    EXPECT_EQ(openedUrls, QStringList{U("u.jpg")}); // neither the text nor the missing file
    SetUrlOpener(old);
}

// The report view shows each file's name, type, size and date in columns; a header click sorts by its column,
// ascending then descending.
TEST_F(KAN_MAPCommandsTest, TheFileListShowsItsColumnsAndSortsByThem) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    const auto write = [&](const char *name, int bytes) {
        QFile file(outside.filePath(U(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    };
    write("a.jpg", 3000);
    write("b.bmp", 0);
    write("c.pdf", 500);
    f.CsCmdChange_Click(0);
    f.Command2_Click(2);
    f.ImTxtDrive->setText(outside.path());
    const QAbstractItemModel *model = f.ListView1->model();
    ASSERT_EQ(model->columnCount(), 4);
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{U("名前"), U("種類"), U("ｻｲｽﾞ"), U("更新日時")}));
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, c).data().toString();
        return out;
    };
    EXPECT_EQ(column(0), (QStringList{U("a.jpg"), U("b.bmp"), U("c.pdf")}));
    EXPECT_EQ(column(2), (QStringList{U("3KB"), U("0KB"), U("1KB")}));
    EXPECT_FALSE(column(1).contains(QString()));
    EXPECT_EQ(column(3).at(0), QFileInfo(outside.filePath(U("a.jpg"))).lastModified().toString(U("yyyy/MM/dd hh:mm")));
    auto *header = f.ListView1->findChild<QHeaderView *>();
    ASSERT_NE(header, nullptr);
    header->sectionClicked(2);
    EXPECT_EQ(column(0), (QStringList{U("b.bmp"), U("c.pdf"), U("a.jpg")}));
    header->sectionClicked(2);
    EXPECT_EQ(column(0), (QStringList{U("a.jpg"), U("c.pdf"), U("b.bmp")}));
    header->sectionClicked(0);
    EXPECT_EQ(column(0), (QStringList{U("a.jpg"), U("b.bmp"), U("c.pdf")}));
    f.close();
}

// Opening the selected file refuses with its four messages; a picked file the case folder already holds is
// copied over only after its question; 作業ﾌｫﾙﾀﾞを表示 lists the work folder and selects the cell's file.
TEST_F(KAN_MAPCommandsTest, TheFileBrowserOpensOverwritesAndShowsTheWorkFolder) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("p.bmp")), "BMP");
    QFile text(outside.filePath(U("n.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QDir(outside.path()).mkdir(U("sub"));
    QStringList openedUrls;
    const UrlOpener old = SetUrlOpener([&](const QUrl &u) {
        openedUrls << u.toLocalFile();
        return true;
    });
    f.CsCmdChange_Click(0);
    const auto select = [&](const QString &name) {
        f.ListView1->clearSelection();
        const auto items = f.ListView1->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1);
        f.ListView1->setCurrentItem(items[0]);
        items[0]->setSelected(true);
    };
    {
        MsgBoxResponder box;
        f.ImTxtDrive->setText(outside.filePath(U("none")));
        box.answer(vbOK, U("図面フォルダが指定されていないか無効です！"));
        f.Command2_Click(20);
        f.ImTxtDrive->setText(outside.path());
        box.answer(vbOK, U("図面ファイルが選択されていません！"));
        f.Command2_Click(20);
        select(U("sub"));
        box.answer(vbOK, U("図面ファイルが選択されていません！"));
        f.Command2_Click(20);
        select(U("n.jpg"));
        box.answer(vbOK, U("このファイルは図面ファィルではありません！"));
        f.Command2_Click(20);
        select(U("p.bmp"));
        QFile::rename(outside.filePath(U("p.bmp")), outside.filePath(U("q.bmp")));
        box.answer(vbOK, U("図面ファィルが存在しないか無効です！"));
        f.Command2_Click(20);
        QFile::rename(outside.filePath(U("q.bmp")), outside.filePath(U("p.bmp")));
        EXPECT_TRUE(openedUrls.isEmpty());
        f.Command2_Click(20);
        EXPECT_EQ(openedUrls, QStringList{outside.filePath(U("p.bmp"))});
        EXPECT_TRUE(box.allAnswered());
    }
    // The copy keeps the file's own name, which the case folder holds already: No keeps that file, yet the name
    // is taken.
    const QString own = U("p.bmp");
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    small.save(caseFile(own), "BMP");
    for (const auto &[overwrite, size] : {std::pair{vbNo, QSize(4, 4)}, std::pair{vbYes, QSize(8, 8)}}) {
        f.grid.SetActiveCell(CaseMapCol::Location, 1);
        MsgBoxResponder box;
        box.answer(vbYes, U("作業フォルダに図面ファイルを複写しても良いですか"))
            .answer(overwrite, U("このファイルは既に存在しますが上書きしても良いですか？"));
        select(U("p.bmp"));
        f.PickListFile();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), own);
        EXPECT_EQ(QImage(caseFile(own)).size(), size);
    }
    // Back to the work folder, with the cell's file selected.
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    f.SSCommand1[7]->click();
    EXPECT_EQ(QDir::cleanPath(f.ImTxtDrive->text()), QDir::cleanPath(QFileInfo(caseFile(own)).absolutePath()));
    ASSERT_NE(f.ListView1->currentItem(), nullptr);
    EXPECT_EQ(f.ListView1->currentItem()->text(0), own);
    EXPECT_TRUE(f.ListView1->currentItem()->isSelected());
    SetUrlOpener(old);
    f.close();
}


// The print frames of the case drawings go into the program folder's "Vovov.ini"; a cursor setting already
// there stays. The cut tool's hand-back for a slot other than 1 and 2 does nothing.
TEST_F(KAN_MAPCommandsTest, PrintFramesAndAHandBackOutsideTheSlots) {
    KAN_MAP f;
    listCases(f);
    WriteIni(U("SPREAD"), U("CURSOL"), QString(), QString());
    f.SetPicSizeIni();
    EXPECT_EQ(ReadIni(U("SPREAD"), U("CURSOL")), U("SS_CELL_EDITMODE_EXIT_NEXT"));
    WriteIni(U("SPREAD"), U("CURSOL"), QString(), U("2"));
    f.SetPicSizeIni();
    EXPECT_EQ(ReadIni(U("SPREAD"), U("CURSOL")), U("2"));
    const struct {
        const char *section, *w, *h, *hw, *hh;
    } frames[] = {{"位置図 (取引事例他)", "411", "283", "206", "142"},
                  {"地形図 (取引事例他)", "411", "269", "206", "135"},
                  {"位置図 (賃貸事例)", "434", "533", "217", "267"}};
    for (const auto &c : frames) {
        const QString section = U(c.section);
        EXPECT_EQ(ReadIni(section, U("WIDTH")) + u'/' + ReadIni(section, U("HEIGHT")) + u'/' +
                      ReadIni(section, U("HALFWIDTH")) + u'/' + ReadIni(section, U("HALFHEIGHT")),
                  U(c.w) + u'/' + U(c.h) + u'/' + U(c.hw) + u'/' + U(c.hh))
            << c.section;
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    MsgBoxResponder box; // any box fails the test
    f.ClipBrdCopy(0);
    f.ClipBrdCopy(3);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());
}


// The browser takes a TIFF the drop refuses and refuses a file whose content is no picture; with ↓ the cursor
// goes down the column.
TEST_F(KAN_MAPCommandsTest, ThePickedTiffIsTakenAndTheCursorGoesDown) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    QImage(10, 10, QImage::Format_RGB32).save(outside.filePath(U("scan.tif")), "TIFF");
    QFile text(outside.filePath(U("n.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    f.CsCmdChange_Click(0);
    f.ImTxtDrive->setText(outside.path());
    f.Option1[0]->setChecked(true);
    const auto pick = [&](const QString &name) {
        const auto items = f.ListView1->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1);
        f.ListView1->setCurrentItem(items[0]);
        items[0]->setSelected(true);
        f.PickListFile();
    };
    MsgBoxResponder box;
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    box.answer(vbOK, U("このファイルは図面ファィルではありません！"));
    pick(U("n.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());
    EXPECT_EQ(f.grid.ActiveRow(), 1);
    f.Combo2->setCurrentText(U("*.TIF,*.TIFF"));
    box.answer(vbYes, U("作業フォルダに図面ファイルを複写しても良いですか"));
    pick(U("scan.tif"));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("scan.tif")); // the file's own name
    EXPECT_TRUE(QFile::exists(caseFile(U("scan.tif"))));
    EXPECT_EQ(f.grid.ActiveCol(), CaseMapCol::Location);
    EXPECT_EQ(f.grid.ActiveRow(), 2);
}

} // namespace
} // namespace doza::test
