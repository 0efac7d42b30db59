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
#include <QMouseEvent>
#include <gtest/gtest.h>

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
    ASSERT_GT(f.ListView1->count(), 1);
    f.ListView1->selectAll();
    f.selectFileOfCell(CaseMapCol::Terrain, 1);
    ASSERT_EQ(f.ListView1->selectedItems().size(), 1);
    EXPECT_EQ(f.ListView1->selectedItems().at(0)->text(), U("A-2_T01地.bmp"));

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
        const QList<QListWidgetItem *> items = f.ListView1->findItems(U(name), Qt::MatchExactly);
        return items.isEmpty() ? QIcon() : items.at(0)->icon();
    };
    for (const char *name : {"a.bmp", "b.bmp", "c.jpg", "sub"})
        EXPECT_FALSE(icon(name).isNull()) << name;
    EXPECT_EQ(icon("a.bmp").cacheKey(), icon("b.bmp").cacheKey());
    f.close();
}

} // namespace kan_map_test
} // namespace doza::test
