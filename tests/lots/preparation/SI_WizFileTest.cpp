#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "chain/LotRecalc.h"
#include "app/ui/SI_MENU1.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "lots/LotRecompute.h"
#include "lots/preparation/ui/SI_WizFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/CodeMasters.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CostApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/ListCover.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// A stand-in for the conversion screen: its opener's name lands in the property.
class FakeReName : public QWidget {
public:
    FakeReName() { setObjectName(QStringLiteral("SI_ReName")); }
};

class SI_WizFileTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        m_previous = SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
    }
    void TearDown() override {
        UnloadAllForms();
        SetScreenOpener(m_previous);
        InstallCheckChain(); // the chain every other test runs with
        SetScreenCheck({});
        SetMainMenuShower({});
        ResetFormFactories();
        ResetSettings();
        LotTestEnv::TearDown();
    }
    static LotKey lot(double no1, const QString &city = U("東町")) { return {7, city, U("A"), no1, 0}; }
    // Lots in the register and in SI_05, SI_07 and the lot tree.
    void makeLots(const std::vector<LotKey> &keys) {
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        for (const LotKey &k : keys) {
            InsertRow(RegisterDbFileName(7), "主テーブル", {{"所在地番", U("本町1-") + QString::number(k.lotNo1)}}, &k);
            PutLotRow(U("SI_05.MDB"), CreateDb_SI_05, k, {{U("入力済"), 1}});
            PutLotRow(U("SI_07.MDB"), CreateDb_SI_07, k, {});
            PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, k, {});
        }
    }
    static int rows(const QString &file, double no1) {
        int n = -1;
        WithOpenDatabase(LotFilePath(file), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル WHERE 標準宅地番号１ = ?"),
                                            RecordsetType::Snapshot, {no1});
            n = rs.Value(0).toInt();
            rs.Close();
        });
        return n;
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
    static std::unique_ptr<SI_WizFile> open() {
        auto w = std::make_unique<SI_WizFile>();
        w->Disp();
        return w;
    }

    std::vector<ScreenOpenRequest> opened;
    ScreenOpener m_previous;
};

TEST_F(SI_WizFileTest, ProgressIsWrittenOnClosingAndResumedAtTheFirstOpenStepNotDone) {
    {
        auto w = open(); // no SI_Navi.Ini yet
        EXPECT_EQ(w->CurrentStep(), 0);
        EXPECT_EQ(w->windowTitle(), U("再評価ナビ　 Step 1/8"));
        EXPECT_FALSE(w->CmdBack->isEnabled());
        EXPECT_EQ(w->MarkerColor(0), QColor(255, 0, 0));
        for (int i : {0, 1, 2})
            w->chkStep[size_t(i)]->setChecked(true);
        w->CmdCancel->click();
    }
    const QString ini = LotFilePath(U("SI_Navi.Ini"));
    EXPECT_EQ(GetPrivateProfileString(U("SI_WizFile"), U("Mode"), U("?"), 256, ini), U("0"));
    EXPECT_EQ(GetPrivateProfileString(U("SI_WizFile"), U("chkStep(2)"), U("?"), 256, ini), U("1"));
    EXPECT_EQ(GetPrivateProfileString(U("SI_WizFile"), U("chkStep(7)"), U("?"), 256, ini), U("0"));
    {
        auto w = open();
        EXPECT_EQ(w->CurrentStep(), 3);
        EXPECT_TRUE(w->windowTitle().endsWith(U("Step 4/8")));
        EXPECT_TRUE(w->chkStep[1]->isChecked());
        // Mode 1 closes steps 2 and 5: they are skipped both ways and greyed.
        w->SSOption1[1]->click();
        EXPECT_FALSE(w->chkStep[4]->isEnabled());
        EXPECT_EQ(w->MarkerColor(4), QColor(224, 224, 224));
        w->CmdNext->click();
        EXPECT_EQ(w->CurrentStep(), 5);
        w->CmdBack->click();
        EXPECT_EQ(w->CurrentStep(), 3);
        w->ShowStep(0);
        w->CmdNext->click();
        EXPECT_EQ(w->CurrentStep(), 2);
        w->cmdCheck[1]->click();
        w->cmdCheck[0]->click(); // every open step done
        EXPECT_FALSE(w->chkStep[1]->isChecked());
        EXPECT_FALSE(w->chkStep[4]->isChecked());
        EXPECT_TRUE(w->chkStep[7]->isChecked());
        w->ShowStep(7);
        EXPECT_FALSE(w->CmdNext->isEnabled());
        w->cmdClose->click();
    }
    EXPECT_EQ(GetPrivateProfileString(U("SI_WizFile"), U("Mode"), U("?"), 256, ini), U("1"));
    auto w = open();
    EXPECT_TRUE(w->SSOption1[1]->isChecked());
    EXPECT_FALSE(w->StepEnabled(1));
    EXPECT_EQ(w->CurrentStep(), 0); // all open steps done
}

// The markers as painted: the current step's circle pure red with a white bold number, an open step light red.
TEST_F(SI_WizFileTest, TheCurrentStepIsPaintedPureRed) {
    auto w = open();
    w->resize(900, 700);
    w->show();
    QCoreApplication::processEvents();
    const auto middle = [&](int i) {
        QWidget *shape = w->Shape1[size_t(i)];
        const QImage image = shape->grab().toImage();
        // Beside the number, inside the circle.
        return image.pixelColor(image.width() / 2 - image.width() / 3, image.height() / 2).rgb();
    };
    // The number in white: the only near-white pixels of a marker.
    const auto whiteText = [&](int i) {
        const QImage image = w->Shape1[size_t(i)]->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.red() > 230 && c.green() > 230 && c.blue() > 230)
                    return true;
        return false;
    };
    const int current = w->CurrentStep();
    const int other = current == 0 ? 1 : 0;
    EXPECT_EQ(middle(current), QColor(255, 0, 0).rgb());
    EXPECT_EQ(middle(other), QColor(255, 192, 192).rgb());
    EXPECT_TRUE(whiteText(current));
    EXPECT_FALSE(whiteText(other));
    w->ShowStep(other);
    QCoreApplication::processEvents();
    EXPECT_EQ(middle(other), QColor(255, 0, 0).rgb());
    EXPECT_EQ(middle(current), QColor(255, 192, 192).rgb());
    w->CmdCancel->click();
}

TEST_F(SI_WizFileTest, TheRegisterGridShowsTheMunicipalityAndTicksFlip) {
    makeLots({lot(1), lot(2), {7, U("東町"), U("B"), 0, 0}, lot(3, U("西'町"))});
    auto w = open();
    EXPECT_EQ(w->ImNumber1_0->text(), U("7"));
    EXPECT_EQ(column(w->grid, kWizLotNo), (QStringList{U("A"), U("A"), U("B")}));
    EXPECT_EQ(column(w->grid, kWizLotNo1), (QStringList{U("1"), U("2"), QString()}));
    EXPECT_EQ(column(w->grid, kWizLotNo2), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(w->grid.GetText(kWizLocation, 2), U("本町1-2"));
    w->CSCmdBtn1[0]->click();
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("1"), U("1"), U("1")}));
    w->GridClicked(kWizMark, 2);
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("1"), U("0"), U("1")}));
    w->CSCmdBtn1[1]->click();
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("0"), U("0"), U("0")}));
    // A name with an apostrophe filters on that very name; a missing register leaves the grid.
    w->ImText1_0->setText(U("西'町"));
    w->cmdDisplay->click();
    EXPECT_EQ(column(w->grid, kWizLotNo1), QStringList{U("3")});
    w->ImNumber1_0->setText(U("0"));
    w->ImText1_0->clear();
    w->cmdDisplay->click();
    EXPECT_EQ(w->grid.MaxRows(), 1);
}

// The city list: 800 twips from the top, right edge at 11000, name + 800 wide, 5000 high where that leaves the
// city boxes free; never over the number it serves nor past the wizard's edge.
TEST_F(SI_WizFileTest, TheCityListStandsOffTheCityBoxes) {
    titleInfo().prefectureNo = 13;
    LotCode_SaveGrid(LotCodeCity, 13, {{U("7"), U("東町")}, {U("8"), U("西町")}});
    makeLots({lot(1)});
    auto w = open();
    w->ShowStep(4);
    QCoreApplication::processEvents();
    w->NumberFocused();
    ASSERT_TRUE(w->List1->isVisible());
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->width(), TwipsToPixels(PixelsToTwips(w->ImText1_0->width()) + 800));
    test::ExpectOwnListClearOf(w->List1, w->ImNumber1_0);
    test::ExpectNothingCoveredWhereRoomIs(w->List1, w->List1, w->ImNumber1_0);
    w->CmdCancel->click();
}

TEST_F(SI_WizFileTest, CompleteDeletionRemovesTheTickedLotsFromEveryDatabaseOrNothing) {
    makeLots({lot(1), lot(2), lot(3)});
    auto w = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("削除したい標準地に印をつけて下さい。"));
        w->CSCmdBtn2[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    w->GridClicked(kWizMark, 1);
    w->GridClicked(kWizMark, 3);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("印欄にチェックの入っている標準地を削除しても良いですか？"));
        w->CSCmdBtn2[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(rows(RegisterDbFileName(7), 1), 1);
    {
        // Another user holds SI_07: the first lot stays in every file and the run stops there.
        Database holder = Database::OpenDatabase(LotFilePath(U("SI_07.MDB")));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印欄にチェック")).answer(vbOK, U("SI_07.MDB"));
        w->CSCmdBtn2[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 2u);
    }
    for (const char *file : {"SI_007_H.MDB", "SI_05.MDB", "SI_07.MDB", "SI_04.MDB"})
        for (double no1 : {1.0, 3.0})
            EXPECT_EQ(rows(U(file), no1), 1) << file;
    // A city number typed since the grid was loaded does not redirect the deletion to another municipality.
    w->ImNumber1_0->setText(U("8"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印欄にチェック")).answer(vbOK, U("処理を完了しました。"));
    w->CSCmdBtn2[3]->click();
    w->ImNumber1_0->setText(U("7"));
    w->cmdDisplay->click();
    EXPECT_TRUE(boxes.allAnswered());
    for (const char *file : {"SI_007_H.MDB", "SI_05.MDB", "SI_07.MDB", "SI_04.MDB"}) {
        EXPECT_EQ(rows(U(file), 1), 0) << file;
        EXPECT_EQ(rows(U(file), 2), 1) << file;
        EXPECT_EQ(rows(U(file), 3), 0) << file;
    }
    EXPECT_EQ(column(w->grid, kWizLotNo1), QStringList{U("2")}); // reloaded
}

TEST_F(SI_WizFileTest, TheCleanUpAndUpdateButtonsWorkOnTheGrid) {
    makeLots({lot(1), lot(2)});
    auto w = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象のデータに印を付けてください。"));
        w->CSCmdBtn2[10]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    w->GridClicked(kWizMark, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("事例選択情報をクリアします。")).answer(vbOK, U("1件のデータをクリアしました。"));
        w->CSCmdBtn2[10]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(w->grid.GetText(kWizMark, 2), U("0"));
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("入力済印")).answer(vbOK, U("処理は終了しました。"));
        w->CSCmdBtn2[8]->click();
        EXPECT_TRUE(boxes.allAnswered());
        int marked = -1;
        WithOpenDatabase(LotFilePath(U("SI_05.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル WHERE 入力済 = 1"));
            marked = rs.Value(0).toInt();
            rs.Close();
        });
        EXPECT_EQ(marked, 0);
    }
    std::vector<LotKey> recomputed;
    SetLotRecompute([&](const LotKey &k, int) {
        recomputed.push_back(k);
        return true;
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("評価書を最新の状態に更新します。"));
        w->CSCmdBtn2[9]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("1"), U("1")})); // No leaves them ticked
    }
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("評価書を最新の状態に更新します。")).answer(vbOK, U("評価書の更新が完了しました。"));
    w->CSCmdBtn2[9]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(recomputed, (std::vector<LotKey>{lot(1), lot(2)}));
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("0"), U("0")}));
    // A lot whose run could not be stored is no lot updated: it keeps its tick and the message says so.
    recomputed.clear();
    SetLotRecompute([&](const LotKey &k, int) {
        recomputed.push_back(k);
        return !(k == lot(1));
    });
    boxes.answer(vbYes, U("評価書を最新の状態に更新します。"))
        .answer(vbOK, U("評価書の更新が完了しました。\r\n\r\n1件は更新できなかったため、印を残しています。"));
    w->CSCmdBtn2[9]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(recomputed, (std::vector<LotKey>{lot(1), lot(2)}));
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("1"), U("0")}));
    // The repair asks first; Cancel does nothing more.
    boxes.answer(vbCancel, U("を修復と最適化します。"));
    w->CSCmdBtn2[13]->click();
    EXPECT_TRUE(boxes.allAnswered());
}

// The chain's run throws when a file refuses the lot's write: the lot is told about, keeps its tick and is
// counted in the end message, and the lots after it are still updated.
TEST_F(SI_WizFileTest, ALotWhoseRunThrowsKeepsItsTickAndTheOthersGoOn) {
    makeLots({lot(1), lot(2)});
    auto w = open();
    std::vector<LotKey> recomputed;
    SetLotRecompute([&](const LotKey &k, int) {
        recomputed.push_back(k);
        if (k == lot(1))
            throw DbError(3022, U("refused"));
        return true;
    });
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("評価書を最新の状態に更新します。"))
        .answer(vbOK, U("ｴﾗｰ原因：refused"))
        .answer(vbOK, U("評価書の更新が完了しました。\r\n\r\n1件は更新できなかったため、印を残しています。"));
    w->CSCmdBtn2[9]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(recomputed, (std::vector<LotKey>{lot(1), lot(2)}));
    EXPECT_EQ(column(w->grid, kWizMark), (QStringList{U("1"), U("0")}));
}

TEST_F(SI_WizFileTest, StepButtonsOpenTheOtherScreensByNameAndKeepTheStep) {
    RegisterFormFactory(U("SI_ReName"), [] { return new FakeReName; });
    auto w = open();
    w->ShowStep(2);
    for (int index : {0, 1, 2, 5, 14})
        w->CSCmdBtn2[size_t(index)]->click();
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0].screen, U("SI_DEL"));
    EXPECT_EQ(opened[0].args, QVariantList{0});
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[1].screen, U("SI_01"));
    EXPECT_EQ(opened[1].args.value(0).value<QObject *>(), w.get());
    EXPECT_EQ(opened[2].screen, U("SI_SET_1"));
    EXPECT_EQ(opened[2].args, (QVariantList{0, 0}));
    EXPECT_TRUE(opened[2].modal);
    EXPECT_EQ(opened[3].screen, U("SI_ReName"));
    EXPECT_EQ(FindLoadedForm(U("SI_ReName"))->property("pr_strParent").toString(), U("SI_WizFile"));
    EXPECT_EQ(opened[4].screen, U("KAN_BAKREST"));
    EXPECT_EQ(opened[4].args, (QVariantList{U("バックアップ"), U("SI_WizFile"), true}));
    // The title page calls Disp again on closing, and the menu may call it too: the wizard stays where it was,
    // with the filter typed into its city boxes, however often, until 次へ.
    EXPECT_TRUE(w->ReentryGuard());
    w->ImText1_0->setText(U("絞込市"));
    for (int call = 0; call < 2; ++call) {
        w->Disp();
        EXPECT_TRUE(w->ReentryGuard());
        EXPECT_EQ(w->CurrentStep(), 2);
        EXPECT_EQ(w->ImText1_0->text(), U("絞込市"));
    }
    w->CmdNext->click();
    EXPECT_FALSE(w->ReentryGuard());
    EXPECT_EQ(w->CurrentStep(), 3);
}

TEST_F(SI_WizFileTest, ComingBackFromTheTitlePageBringsTheWizardForwardOnItsStep) {
    MainWindow main;
    main.resize(1280, 1024);
    main.show();
    QMdiSubWindow *menu = main.mdiArea()->addSubWindow(new QWidget);
    menu->showMaximized();
    auto *w = new SI_WizFile;
    w->Disp();
    w->ShowStep(2);
    w->CSCmdBtn2[1]->click(); // 表題入力...
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("SI_01"));
    // The title page comes and goes; the area puts the menu in front, then the page calls the wizard's Disp.
    QMdiSubWindow *title = main.mdiArea()->addSubWindow(new QWidget);
    title->showMaximized();
    delete title;
    main.mdiArea()->setActiveSubWindow(menu);
    w->Disp();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), FormFrame(w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CurrentStep(), 2);
    // Until 次へ the menu's button brings it forward on the same step.
    EXPECT_TRUE(w->ReentryGuard());
    main.mdiArea()->setActiveSubWindow(menu);
    w->Disp();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), FormFrame(w));
    EXPECT_EQ(w->CurrentStep(), 2);
    w->close();
}

TEST_F(SI_WizFileTest, MenuButtonAndToolOpenTheWizard) {
    SetScreenOpener(m_previous);
    RegisterSI_MENU1(); // the shell's own opener
    RegisterSI_WizFile();
    for (const MenuCommand *command : {FindMenuButton(46), FindMenuTool(U("ID_再評価ナビ"))}) {
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(OpenScreen(MenuOpenRequest(*command)));
        auto *w = qobject_cast<SI_WizFile *>(FindLoadedForm(U("SI_WizFile")));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->CurrentStep(), 0);
        w->close();
        EXPECT_EQ(FindLoadedForm(U("SI_WizFile")), nullptr);
    }
}

} // namespace
} // namespace doza::test
