/*
 * Runs the default settings dialog against small master databases built for each test and checks
 * the settings files it leaves behind. Disp blocks while the dialog is open, so the user's steps
 * sit in a zero timer queued before it and the checks on the files follow it. Lists 0, 1 and 2
 * offer prefectures, appraisers and subcommittees; the number box of the same index holds the
 * chosen code, and SET_001 to SET_003 store the results. The chosen prefecture decides which files
 * the other two lists are read from.
 */
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/KAN_MST1.h"
#include "settings/ui/KAN_SET.h"
#include "settings/ui/SI_code1.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include <QApplication>
#include <QPushButton>

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

class DefaultInfoDialog : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
    }
    QString file(const QString &name) const { return path(QStringLiteral("MST/") + name); }
    // Builds one master file of the given kind and fills it through sql, whose placeholders must
    // match the columns of each row. The folder is created here because SetUp only names it.
    void master(int kind, const QString &name, const QString &sql, const std::vector<QVariantList> &rows) {
        QDir().mkpath(path("MST"));
        Database db;
        Create_MasterDB(kind, kind == 1 ? 40 : 0, file(name), db);
        InsertRows(file(name), sql, rows);
    }
    // Reads one column of row 0 from the settings file of a kind: 1 prefecture, 2 appraiser, 3
    // subcommittee. A single stored value comes back as a list of one, which is what the tests
    // compare with.
    QVariantList setting(int kind, const QString &column) const {
        return ColumnValues(file(QStringLiteral("SET_00%1.MDB").arg(kind)),
                            QStringLiteral("SELECT %1 FROM 設定事項 WHERE 行番号 = 0").arg(column));
    }
};

} // namespace

TEST_F(DefaultInfoDialog, PickingAPrefectureReloadsItsListsAndTheCloseBoxSaves) {
    const QString kind1 = QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)");
    master(1, "MST_002.MDB", kind1, {{1.0, 1.0, "北海道"}, {13.0, 13.0, "東京都"}});
    // Code 9 is inserted before 7 so that the list has to do the sorting: 佐藤 with 7 is expected on
    // its first row. The _13 in the file name is the prefecture code.
    master(2, "MST_004_13.MDB", QStringLiteral("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"),
           {{9.0, "青木"}, {7.0, "佐藤"}});
    master(1, "MST_005_13.MDB", kind1, {{1.0, 0.0, "なし"}, {2.0, 4.0, "第4分科会"}});

    KAN_SET dlg;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dlg.windowTitle().startsWith("規定情報設定 ["));
        GridModel *pref = dlg.vaSpread2(0)->grid();
        // The prefecture rows are placed by their row number, not packed. Two records at 1 and 13
        // give 13 rows, and row 5 stays blank.
        EXPECT_EQ(pref->MaxRows(), 13);
        EXPECT_EQ(pref->GetText(2, 13), "東京都");
        EXPECT_EQ(pref->GetText(2, 5), "");
        EXPECT_EQ(dlg.vaSpread2(1)->grid()->MaxRows(), 0);
        // A double click takes the row's code into the number box and loads the other two lists,
        // which were empty until now.
        Q_EMIT dlg.vaSpread2(0)->DblClick(1, 13);
        EXPECT_EQ(dlg.ImNumber1(0)->text(), "13");
        GridModel *appr = dlg.vaSpread2(1)->grid();
        ASSERT_EQ(appr->MaxRows(), 2);
        EXPECT_EQ(appr->GetText(1, 1), "7");
        EXPECT_EQ(appr->GetText(2, 1), "佐藤");
        // The code-0 subcommittee row never shows.
        ASSERT_EQ(dlg.vaSpread2(2)->grid()->MaxRows(), 1);
        // Two ways of choosing are mixed: a double click for the appraiser, a typed code for the
        // subcommittee. Both must be saved with the matching name, here 青木 for 9 and 第4分科会 for 4.
        Q_EMIT dlg.vaSpread2(1)->DblClick(2, 2);
        dlg.ImNumber1(2)->setText("4");
        dlg.close();
    });
    dlg.Disp(0);
    // Opened with prefecture 0, the dialog is expected to leave an appraiser file for 00, which
    // nothing in this test creates itself.
    EXPECT_TRUE(QFile::exists(file("MST_004_00.MDB")));
    EXPECT_EQ(setting(1, "内容"), QVariantList({13}));
    EXPECT_EQ(setting(2, "内容"), QVariantList({9}));
    EXPECT_EQ(setting(2, "名前"), QVariantList({"青木"}));
    EXPECT_EQ(setting(3, "名前"), QVariantList({"第4分科会"}));
    // Saving also updates the settings held in memory, without a reload from the files.
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], "青木");

    // Opened again, the stored codes are shown and the stored prefecture row is marked; a code no list holds
    // is saved with the empty name.
    KAN_SET again;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(again.ImNumber1(1)->text(), "9");
        EXPECT_EQ(again.vaSpread2(0)->grid()->ActiveRow(), 13);
        EXPECT_EQ(again.vaSpread2(1)->grid()->ActiveRow(), 2);
        again.ImNumber1(1)->setText("8");
        // The back action saves just as the close box did in the first round.
        again.toolBack()->trigger();
    });
    again.Disp(13);
    EXPECT_EQ(setting(2, "内容"), QVariantList({8}));
    EXPECT_EQ(setting(2, "名前"), QVariantList({""}));
}

TEST_F(DefaultInfoDialog, AFreshUserAddsTheirNameThroughTheCaseEditorAndChoosesIt) {
    RegisterFormFactory(QStringLiteral("KAN_MST1"), [] { return new KAN_MST1; });
    master(1, "MST_002.MDB", QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
           {{13.0, 13.0, "東京都"}});

    KAN_SET dlg;
    // Set by the innermost lambda. Checks inside a timer that never fires would pass unnoticed, so
    // the flag proves that the editor was really opened and used.
    bool edited = false;
    QTimer::singleShot(0, [&] {
        Q_EMIT dlg.vaSpread2(0)->DblClick(1, 13);
        EXPECT_EQ(dlg.vaSpread2(1)->grid()->MaxRows(), 0); // nobody to choose yet
        ASSERT_TRUE(dlg.cmdKAN_MST1(0)->isEnabled());
        // A second timer for the second modal loop. It has to be queued before the click, which
        // does not return until the editor is closed.
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<KAN_MST1 *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            // Opened on the appraisers of the prefecture just chosen.
            EXPECT_EQ(editor->CurrentMaster(), 4);
            EXPECT_EQ(editor->PrefCode(), 13);
            // The new row is only typed into the editor's grid; leaving with ID_戻る is what stores
            // it. The dialog then has to reload its list to show it.
            editor->vaSpread2()->grid()->SetText(1, 1, "101");
            editor->vaSpread2()->grid()->SetText(2, 1, "山田太郎");
            edited = true;
            editor->ToolClick("ID_戻る");
        });
        dlg.cmdKAN_MST1(0)->click();
        GridModel *appr = dlg.vaSpread2(1)->grid();
        ASSERT_EQ(appr->MaxRows(), 1);
        EXPECT_EQ(appr->GetText(1, 1), "101");
        EXPECT_EQ(appr->GetText(2, 1), "山田太郎");
        Q_EMIT dlg.vaSpread2(1)->DblClick(1, 1);
        dlg.close();
    });
    dlg.Disp(0);
    EXPECT_TRUE(edited);
    EXPECT_EQ(setting(2, "名前"), QVariantList({"山田太郎"}));
    // Loads the settings from the files again, so the code checked next comes from what was saved
    // and not from what the dialog left in memory.
    Settings_Load001();
    Settings_Load002();
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 101);
}

TEST_F(DefaultInfoDialog, TheLotEditorButtonSavesFirstAndOpensOnTheAppraisers) {
    RegisterSI_code1();
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(path("CODE_SI"));
    KAN_SET dlg;
    // Both variables are filled by the inner timer and checked after Disp. They are captured by
    // reference, which works because Disp returns only after the timers have run.
    int kindShown = 0;
    QVariantList savedBefore;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("規定情報設定 [") + path("MST") + QStringLiteral("]"));
        dlg.ImNumber1(0)->setText("27");
        ASSERT_TRUE(dlg.cmdKAN_MST1(1)->isEnabled());
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<SI_code1 *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            kindShown = editor->CurrentKind();
            // Read while the editor is still open: finding 27 here shows that the typed prefecture
            // was written before the editor appeared, not when the dialog closed.
            savedBefore = setting(1, "内容");
            editor->close();
        });
        dlg.cmdKAN_MST1(1)->click();
        // Loaded again after the editor: the prefecture typed is kept.
        EXPECT_EQ(dlg.ImNumber1(0)->text(), "27");
        dlg.close();
    });
    dlg.Disp(0);
    // The fixture has no TearDown of its own, so the factory registered by this test is reset
    // here.
    RegisterFormFactory(QStringLiteral("SI_code1"), nullptr);
    EXPECT_EQ(kindShown, 4);
    EXPECT_EQ(savedBefore, QVariantList({27}));
}
