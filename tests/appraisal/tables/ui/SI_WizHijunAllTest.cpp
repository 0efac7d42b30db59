#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/ui/Screens.h"
#include "appraisal/tables/BulkImportFixture.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridTypes.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using doza::U;

class SI_WizHijunAllTest : public test::BulkImportFixture {
protected:
    static void focus(QWidget *w) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
    }
    // From STEP 2 of the single-kind mode back to option 2 on work file 0002 and on to STEP 3.
    static void singleKindToStep3(SI_WizHijunAll &form) {
        form.CmdBack->click();
        form.SSOption1[kBulkOtherFile]->click();
        form.Combo1_1->setCurrentIndex(2);
        form.CmdNext->click();
        form.CmdNext->click();
    }
};

// The main road: another work file, the table name from the drop list (which also fills the new name), a
// new name typed, 開始, the completion message; closing keeps the choices.
TEST_F(SI_WizHijunAllTest, ImportsFromAnotherWorkFileThroughThePages) {
    putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 1);
    putTable(other(), "普通住宅地区", "標準", "道路幅員", 1);
    putSet(other(), 4, "普通住宅地区", "2027標準", "幅員");
    SI_WizHijunAll form;
    form.Prepare(-1);
    EXPECT_EQ(form.page(), 0);
    EXPECT_TRUE(form.windowTitle().endsWith(U("　 Step 1/5")));
    EXPECT_FALSE(form.CmdBack->isEnabled());
    EXPECT_TRUE(form.SSOption1[kBulkFromKihon]->isChecked());
    EXPECT_FALSE(form.Combo1_1->isVisibleTo(&form));

    form.SSOption1[kBulkOtherFile]->click();
    EXPECT_TRUE(form.Combo1_1->isVisibleTo(&form));
    ASSERT_EQ(form.Combo1_1->count(), 3);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("読み込み元のファイル選択行が指定されていません。"));
    form.CmdNext->click();
    EXPECT_EQ(form.page(), 0);
    form.Combo1_1->setCurrentIndex(2);
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 1);
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 2);
    EXPECT_EQ(form.lblFullPath->text(), other() + QStringLiteral("/"));

    boxes.answer(vbOK, U("比準表名を選択してください。"));
    form.CmdNext->click();
    EXPECT_EQ(form.page(), 2);
    focus(form.ImText1[3]);
    ASSERT_TRUE(form.List1->isVisibleTo(&form));
    ASSERT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.List1->item(0)->text(), U("2027標準"));
    form.chooseDropEntry(0);
    EXPECT_EQ(form.ImText1[3]->text(), U("2027標準"));
    EXPECT_EQ(form.ImText1[0]->text(), U("2027標準"));
    focus(form.ImText1[2]);
    EXPECT_EQ(form.List1->count(), 1); // the use districts of that name
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 3);
    form.ImText1[0]->setText(U("新表"));
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 4);
    EXPECT_FALSE(form.CmdNext->isEnabled());
    EXPECT_TRUE(form.windowTitle().endsWith(U("Step 5/5")));

    boxes.answer(vbOK, U("完了しました。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(form.CmdOK->isVisibleTo(&form));
    EXPECT_FALSE(form.cmdBreak->isVisibleTo(&form));
    EXPECT_TRUE(form.PanCtl->isEnabled());
    EXPECT_EQ(rows(work() + QStringLiteral("/SI_HJN.MDB"), "SELECT 比準表名, 項目名 FROM 主テーブル"),
              QStringList{U("新表|道路幅員")});
    EXPECT_EQ(rows(work() + QStringLiteral("/SI_YOU_4.MDB"), "SELECT 書式名 FROM 主テーブル"), QStringList{U("新表")});

    form.CmdBack->click();
    EXPECT_EQ(form.page(), 3);
    form.CmdCancel->click();
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_EQ(ReadIni(U("SI_WizHijunAll"), U("SSOption1"), work() + QStringLiteral("/Vovov.ini")), U("2"));
}

// Option 8 hides the 比準項目 box without touching its tick; 比準項目(旧） is never shown; another option
// empties the inputs and puts the file list back.
TEST_F(SI_WizHijunAllTest, OptionsShowTheirFramesAndKinds) {
    QDir().mkpath(path(QStringLiteral("QvVovov_2024/DATA")));
    const QString programIni = AppPath() + U("/Vovov.ini");
    WriteIni(U("Pelmarｼｽﾃﾑﾊﾟｽ"), U("ImPelmarTxtPath"), programIni, U("D:\\PELMAR_X"));
    {
    SI_WizHijunAll form;
    form.Prepare(-1);
    // The older product's folder is read into its hidden input, which no option shows.
    EXPECT_EQ(form.ImPelmarTxtPath->text(), U("D:\\PELMAR_X"));
    for (QRadioButton *option : form.SSOption1)
        if (option && option->isEnabled()) {
            option->click();
            EXPECT_FALSE(form.ImPelmarTxtPath->isVisibleTo(&form)) << option->text().toStdString();
        }
    EXPECT_FALSE(form.SSOption1[kBulkKouji]->isEnabled());
    EXPECT_FALSE(form.SSOption1[kBulkPrevEdition]->isEnabled());
    form.ImVovovTxtPath->setText(path(QStringLiteral("QvVovov_2024")));
    ASSERT_TRUE(form.SSOption1[kBulkPrevEdition]->isEnabled());
    form.SSOption1[kBulkPrevEdition]->click();
    EXPECT_TRUE(form.Check1[4]->isHidden()); // STEP 2 is not the page shown: ask the box itself
    EXPECT_TRUE(form.Check1[4]->isChecked());
    EXPECT_TRUE(form.Check1[3]->isHidden());
    EXPECT_TRUE(form.FrameVovov->isVisibleTo(&form));
    EXPECT_FALSE(form.FrameRoDezava->isVisibleTo(&form));

    form.SSOption1[kBulkOtherFile]->click();
    form.Combo1_1->setCurrentIndex(2);
    form.ImText1[3]->setText(U("2027標準"));
    form.SSOption1[kBulkFromKihon]->click();
    EXPECT_FALSE(form.Check1[4]->isHidden());
    EXPECT_EQ(form.ImText1[3]->text(), QString());
    EXPECT_EQ(form.bulk().tableName, QString());
    form.SSOption1[kBulkOtherFile]->click();
    EXPECT_EQ(form.Combo1_1->currentIndex(), 0);
    form.close();
    }
    EXPECT_EQ(ReadIni(U("Pelmarｼｽﾃﾑﾊﾟｽ"), U("ImPelmarTxtPath"), programIni), U("D:\\PELMAR_X")); // written back
}

// The single-kind mode lists the whole source on entering STEP 3, ticks and unticks it, and imports only the
// ticked rows.
TEST_F(SI_WizHijunAllTest, SingleKindModeImportsTheTickedRows) {
    putSet(other(), 2, "普通住宅地区", "2027標準", "角地");
    putSet(other(), 2, "併用住宅地区", "2027標準", "角地");
    SI_WizHijunAll form;
    form.Prepare(2);
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.lblTitle->text(), U("個性率データ授受"));
    EXPECT_FALSE(form.Check1[2]->isEnabled());
    EXPECT_TRUE(form.Check1[2]->isChecked());
    EXPECT_FALSE(form.Check1[0]->isChecked());
    singleKindToStep3(form);
    ASSERT_EQ(form.page(), 2);
    GridModel &list = form.bulk().list;
    ASSERT_EQ(list.MaxRows(), 2);
    form.CSCmdBtn1[1]->click(); // 全OFF
    form.ImText1[3]->setText(U("2027標準"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("データが選択されていません。"));
    form.CmdNext->click();
    EXPECT_EQ(form.page(), 2);
    list.SetText(1, 2, QStringLiteral("1"));
    form.CmdNext->click();
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 4);
    boxes.answer(vbOK, U("完了しました。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(rows(work() + QStringLiteral("/SI_YOU_2.MDB"), "SELECT 用途区域, 書式名 FROM 主テーブル"),
              QStringList{list.GetText(2, 2) + U("|2027標準")});
    form.close();
}

// A land-price job: STEP 4 shows the use-district grid filled on leaving STEP 3 and asks for one assignment;
// after the run the notes panel is shown, and 戻る hides it again.
TEST_F(SI_WizHijunAllTest, JobOptionAssignsUseDistrictsOnStep4) {
    installJob();
    SI_WizHijunAll form;
    form.Prepare(-1);
    form.ImRoDezavaTxtPath->setText(path(QStringLiteral("RoDezava")));
    ASSERT_TRUE(form.SSOption1[kBulkKouji]->isEnabled());
    EXPECT_FALSE(form.SSOption1[kBulkCousa]->isEnabled());
    form.SSOption1[kBulkKouji]->click();
    EXPECT_TRUE(form.FrameRoDezava->isVisibleTo(&form));
    EXPECT_EQ(form.Lbl[3]->text(), U("STEP 4 鑑定の用途区分を固定の用途区分に変更します。"));
    form.Combo1_1->setCurrentIndex(1);
    form.CmdNext->click();
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 2);
    form.ImText1[3]->setText(U("鑑定標準"));
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 3);
    EXPECT_TRUE(form.picList2->isVisibleTo(&form));
    GridModel &grid = form.bulk().districtGrid;
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(grid.CellType(2, 1), kCellTypeComboBox);
    EXPECT_EQ(grid.ComboItems(2, 1), (QStringList{U("普通住宅地区"), U("併用住宅地区")}));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("少なくとも1つは「変更する固定の用途区分」を選択してください。"));
    form.CmdNext->click();
    EXPECT_EQ(form.page(), 3);
    for (int r = 1; r <= 2; ++r)
        if (grid.GetText(1, r) == U("住宅地域"))
            grid.SetText(2, r, U("併用住宅地区"));
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 4);
    boxes.answer(vbOK, U("完了しました。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(form.SSPanel1->isVisibleTo(&form));
    EXPECT_EQ(rows(work() + QStringLiteral("/SI_HJN.MDB"), "SELECT DISTINCT 用途区域, 用途区域番号 FROM 主テーブル"),
              QStringList{U("併用住宅地区|2")});
    form.CmdBack->click();
    EXPECT_TRUE(form.SSPanel1->isHidden());
    form.close();
}

// The main menu's row opens the wizard by name in the bulk mode (the menu passes true as the mode).
TEST_F(SI_WizHijunAllTest, OpensByNameFromTheMenu) {
    RegisterScreens();
    QString title;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<SI_WizHijunAll *>(FindLoadedForm(QStringLiteral("SI_WizHijunAll")));
        if (!form) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if ((form = qobject_cast<SI_WizHijunAll *>(w)))
                    break;
        }
        ASSERT_NE(form, nullptr);
        title = form->lblTitle->text();
        form->CmdCancel->click();
    });
    EXPECT_TRUE(DispFormByName(QStringLiteral("SI_WizHijunAll"), {QStringLiteral("SI_MENU1"), true}));
    EXPECT_EQ(title, U("比準表・要因項目一括データ授受"));
    for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
        EXPECT_TRUE(FileExists(work() + QStringLiteral("/") + QString::fromUtf8(f))) << f;
}

// 参照 of either folder takes the chosen folder into its input; a folder that is not the previous edition's,
// or the older product's instead of the sibling system's, is named, and a right one offers its option.
TEST_F(SI_WizHijunAllTest, FolderBrowsersCheckTheChosenFolder) {
    QDir().mkpath(path(QStringLiteral("elsewhere")));
    QDir().mkpath(path(QStringLiteral("QvVovov_2024/DATA")));
    QDir().mkpath(path(QStringLiteral("PELMAR_V1/KOUJI")));
    QString chosen;
    const FileDialogHandler old =
        SetFileDialogHandler([&](const FileDialogRequest &) { return std::optional<QString>(chosen); });
    SI_WizHijunAll form;
    form.Prepare(-1);
    MsgBoxResponder boxes;
    chosen = path(QStringLiteral("elsewhere"));
    boxes.answer(vbOK, U("旧システムの\\Vestrel\\QvVovovのフォルダを指定してください。"));
    form.CsCmdRefer_Vovov->click();
    EXPECT_EQ(form.ImVovovTxtPath->text(), chosen);
    EXPECT_FALSE(form.SSOption1[kBulkPrevEdition]->isEnabled());
    chosen = path(QStringLiteral("QvVovov_2024"));
    form.CsCmdRefer_Vovov->click();
    EXPECT_TRUE(form.SSOption1[kBulkPrevEdition]->isEnabled());
    chosen = path(QStringLiteral("PELMAR_V1"));
    boxes.answer(vbOK, U("新システムの\\Vestrel\\RoDezavaのフォルダを指定してください。"));
    form.CsCmdRefer_RoDezava->click();
    EXPECT_EQ(form.ImRoDezavaTxtPath->text(), chosen);
    EXPECT_FALSE(form.SSOption1[kBulkKouji]->isEnabled());
    EXPECT_TRUE(boxes.allAnswered());
    SetFileDialogHandler(old);
    form.close();
}

// The drop lists: 用途区分 below its input at twice its width, the new name to its right past a gap, all 3000
// twips high; Enter in 用途区分 goes on to 比準表名; 戻る takes the caption's step back.
TEST_F(SI_WizHijunAllTest, DropListsSitByTheirInputsAndEnterMovesOn) {
    putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 1);
    SI_WizHijunAll form;
    form.Prepare(-1);
    form.SSOption1[kBulkOtherFile]->click();
    form.Combo1_1->setCurrentIndex(2);
    form.CmdNext->click();
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 2);
    EXPECT_TRUE(form.windowTitle().endsWith(U("Step 3/5")));
    form.show();
    QApplication::processEvents();
    focus(form.ImText1[2]);
    QLineEdit *kuiki = form.ImText1[2];
    const QPoint at = kuiki->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(form.List1->geometry(),
              QRect(at.x(), at.y() + kuiki->height(), kuiki->width() * 2, TwipsToPixels(3000)));
    // A click on an entry puts it into the input and moves the focus on to 次へ.
    ASSERT_GE(form.List1->count(), 1);
    const QPoint entry = form.List1->visualItemRect(form.List1->item(0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, entry, form.List1->viewport()->mapToGlobal(entry), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.List1->viewport(), &click);
    }
    QApplication::processEvents();
    EXPECT_EQ(kuiki->text(), U("普通住宅地区"));
    EXPECT_EQ(QApplication::focusWidget(), form.CmdNext);
    EXPECT_TRUE(form.List1->isHidden());
    kuiki->clear();
    form.ImText1[2]->setFocus();
    QApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form.ImText1[2], &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.ImText1[3]);
    form.ImText1[3]->setText(U("2027標準"));
    form.CmdNext->click();
    ASSERT_EQ(form.page(), 3);
    focus(form.ImText1[0]);
    QLineEdit *name = form.ImText1[0];
    const QPoint nameAt = name->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(form.List1->geometry().topLeft(), QPoint(nameAt.x() + name->width() + TwipsToPixels(700), nameAt.y()));
    EXPECT_EQ(form.List1->count(), 0); // the current folder holds no table yet
    form.CmdBack->click();
    EXPECT_TRUE(form.windowTitle().endsWith(U("　 Step 3/5")));
    form.close();
}

// The single-kind mode of an item-set kind: the 条件 and 項目名 columns are hidden, 抽出 is offered and the
// group buttons are not; 比準表名 offers the source's set names of that kind, and 抽出 lists only the sets of
// the name and use district given.
TEST_F(SI_WizHijunAllTest, SingleSetKindListsByItsNamesAndExtracts) {
    putSet(other(), 4, "普通住宅地区", "2027標準", "幅員");
    putSet(other(), 4, "併用住宅地区", "2027標準", "幅員");
    putSet(other(), 4, "普通住宅地区", "別表", "幅員");
    SI_WizHijunAll form;
    form.Prepare(4);
    GridModel &list = form.bulk().list;
    EXPECT_TRUE(list.ColHidden(4));
    EXPECT_TRUE(list.ColHidden(5));
    EXPECT_FALSE(list.ColHidden(6));
    EXPECT_FALSE(form.CSCmdBtn1[2]->isHidden()); // STEP 3 is not the page shown
    EXPECT_FALSE(form.Command2[5]->isEnabled());
    singleKindToStep3(form);
    ASSERT_EQ(form.page(), 2);
    EXPECT_EQ(list.MaxRows(), 3);
    focus(form.ImText1[3]);
    ASSERT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.List1->item(1)->text(), U("別表"));
    form.chooseDropEntry(0);
    form.ImText1[2]->setText(U("併用住宅地区"));
    form.CSCmdBtn1[2]->click(); // 抽出
    ASSERT_EQ(list.MaxRows(), 1);
    EXPECT_EQ(list.GetText(2, 1) + U("|") + list.GetText(3, 1), U("併用住宅地区|2027標準"));
    form.CSCmdBtn1[1]->click();
    EXPECT_FALSE(form.bulk().RowTicked(1));
    form.CSCmdBtn1[0]->click();
    EXPECT_TRUE(form.bulk().RowTicked(1));
    form.CSCmdBtn1[3]->click(); // 全表示
    EXPECT_EQ(list.MaxRows(), 3);
    form.close();
}

} // namespace
} // namespace doza
