// A fresh program folder used by picking from lists alone: the start-up check fills the era, prefecture and
// municipality masters; the work-file list sends the new user to the default-information dialog, whose
// prefecture list is filled; a new work file's title page takes its price point, prefecture and municipality
// from its lists and saves.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ui/SI_01.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/SI_MENU1.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/KAN_SET.h"
#include "shell/ScreenSwitcher.h"
#include "shell/WorkFileCatalogue.h"
#include "shell/ui/MainMenu.h"
#include "common/Context.h"
#include "platform/fs/FsPath.h"
#include "storage/FolderSettings.h"
#include "storage/StartupCheck.h"
#include "support/BuiltKihon.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"
#include "reports/lists/IncomeCheckRanges.h"
#include "reports/lists/ui/SI_OPT_002_SET.h"

using namespace doza;

namespace {

// Fixture for a first start: the installed masters are copied in and the start-up check is run
// before a test body begins, so each test starts with no prefecture chosen and no work file made.
// The static helpers act on the screens as a user would and read back what was saved.
class FirstUse : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        test::CopyBuiltKihon(programFolder()); // what the first start builds
        SetDuplicateStartCheck(false);
        ReadFolderSettings();
        CheckStorageAtStartup();
        // The tests reach these screens by name, so their factories have to be in place before the
        // first form is shown.
        RegisterSI_01();
        RegisterSI_MENU1();
        RegisterFormFactory(QStringLiteral("KAN_SET"), [] { return new KAN_SET; });
    }
    void TearDown() override {
        // The two hooks are emptied before the forms are unloaded, so a closing form cannot open
        // another screen through them. Queued events are then delivered while the environment
        // still exists.
        SetScreenOpener({});
        SetMainMenuShower({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        // Factories outlive the fixture, so each name gets an empty one, including SI_OPT_002_SET,
        // which a single test registers.
        for (const char *form : {"SI_01", "SI_MENU1", "KAN_SET", "SI_OPT_002_SET"})
            RegisterFormFactory(QString::fromUtf8(form), {});
        TestEnv::TearDown();
    }
    static void focusByUser(QWidget *w) {
        // The event is sent straight to the widget with a Tab reason, so the input's focus
        // handling has run by the time this returns, whether or not the platform really moved the
        // focus.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    // Shows the number input's list and picks the line ending in that name.
    static void pick(SI_01 *page, int input, const QString &name) {
        focusByUser(page->ImNumber1[input]);
        frmListBox *list = page->listBox();
        ASSERT_TRUE(list->isVisible());
        // Lines read like "  204|鎌倉市", code first, so the name is matched at the end. Exactly one
        // hit is required; a name that also ends another line would make the pick ambiguous. A
        // failed ASSERT leaves this helper but not the calling test.
        const QList<QListWidgetItem *> found = list->List1()->findItems(name, Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->List1()->setCurrentItem(found.first());
        list->Pick();
    }
    // Gives the field of the first row found. With no row the QVariant stays invalid and reads as
    // 0 or an empty string, so a record that was not saved shows up as a failed comparison.
    static QVariant stored(const QString &file, const QString &sql, const char *field) {
        QVariant v;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            if (!rs.IsEOF())
                v = rs.Value(U(field));
            rs.Close();
        });
        return v;
    }
};

} // namespace

TEST_F(FirstUse, SettingsAndANewWorkFileAreMadeByPickingFromListsAlone) {
    auto *files = new SI_FILE;
    files->setAttribute(Qt::WA_DeleteOnClose);
    {
        // The list asks for the missing prefecture; the dialog lists all 47 under its headings.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("【規定県コード】が未設定です。")).answer(vbOK, U("規定情報設定を行いました！"));
        files->show();
        bool driven = false;
        // The dialog is modal and holds up the processEvents call below until it closes, so its
        // driver is queued beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<KAN_SET *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            // An ASSERT in the lambda leaves just the lambda. This flag, checked outside, shows
            // that the dialog really was reached.
            driven = true;
            const char *names[3] = {"県名", "評価員名", "公示分科会名"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(dlg->vaSpread2(i)->grid()->ColHeaderText(1), U("コード"));
                EXPECT_EQ(dlg->vaSpread2(i)->grid()->ColHeaderText(2), U(names[i]));
            }
            GridModel *pref = dlg->vaSpread2(0)->grid();
            EXPECT_EQ(pref->MaxRows(), 47);
            EXPECT_EQ(pref->GetText(1, 13), QStringLiteral("13"));
            EXPECT_EQ(pref->GetText(2, 13), U("東京都"));
            EXPECT_EQ(pref->GetText(2, 47), U("沖縄県"));
            EXPECT_EQ(dlg->vaSpread2(1)->grid()->MaxRows(), 0); // appraisers are the user's to enter
            // Arguments are column, then row. Row 13 holds code 13, 東京都, which the double click
            // carries into the number input.
            Q_EMIT dlg->vaSpread2(0)->DblClick(1, 13);
            EXPECT_EQ(dlg->ImNumber1(0)->text(), QStringLiteral("13"));
            // Closing ends the modal loop; without it processEvents would not return.
            dlg->close();
        });
        QCoreApplication::processEvents();
        EXPECT_TRUE(driven);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(files->LabelKen->text(), U("規定県コード：[13]東京都"));

    {
        // An empty slot becomes a work file; its menu sends the user to the title page first.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表題入力にて県コードが未登録です。"));
        // Row 1 of the list is slot 1, which is why the saved data is looked for in DATA/0001 and
        // under 行番号 1 further down.
        Q_EMIT files->vaSpread1->DblClick(1, 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }
    auto *page = qobject_cast<SI_01 *>(FindLoadedForm(QStringLiteral("SI_01")));
    ASSERT_NE(page, nullptr);
    QApplication::setActiveWindow(page);
    // Today's era with its code from the installed era master, and the chosen prefecture.
    EXPECT_EQ(page->ImText1[0]->text(), U("令和"));
    // The era's number is the year before its first year: 2018 + 1 = 2019 for 令和, and likewise
    // 1988 + 1 = 1989 for 平成.
    EXPECT_EQ(page->ImNumber1[0]->text(), QStringLiteral("2018"));
    EXPECT_EQ(page->ImText1[1]->text(), U("東京都"));

    // Going to another era and back shows that a pick replaces both the number and the name, not
    // just one of them.
    pick(page, 0, U("平成"));
    EXPECT_EQ(page->ImNumber1[0]->text(), QStringLiteral("1988"));
    EXPECT_EQ(page->ImText1[0]->text(), U("平成"));
    pick(page, 0, U("令和"));
    focusByUser(page->ImNumber1[3]);
    EXPECT_EQ(page->listBox()->List1()->count(), 47);
    // The prefecture is picked before the municipality because the next list follows it: 61 lines
    // for 神奈川県, starting at code 100.
    pick(page, 3, U("神奈川県"));
    EXPECT_EQ(page->ImNumber1[3]->text(), QStringLiteral("14"));
    EXPECT_EQ(page->ImText1[1]->text(), U("神奈川県"));
    focusByUser(page->ImNumber1[4]);
    EXPECT_EQ(page->listBox()->List1()->count(), 61);
    EXPECT_EQ(page->listBox()->List1()->item(0)->text(), U("  100|横浜市"));
    pick(page, 4, U("鎌倉市"));
    EXPECT_EQ(page->ImNumber1[4]->text(), QStringLiteral("204"));
    EXPECT_EQ(page->ImText1[2]->text(), U("鎌倉市"));
    {
        MsgBoxResponder boxes; // leaving passes without a question
        EXPECT_TRUE(page->close());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));

    const QString title = path("DATA/0001/SI_01.MDB");
    const QString row = U("SELECT * FROM 主テーブル WHERE 頁番号 = 1");
    // Fields ending in № hold the picked number and their namesakes the text, so both halves of
    // each pick are checked.
    EXPECT_EQ(stored(title, row, "価格時点№").toDouble(), 2018);
    EXPECT_EQ(stored(title, row, "価格時点").toString(), U("令和"));
    EXPECT_EQ(stored(title, row, "価格年").toDouble(), 8);
    EXPECT_EQ(stored(title, row, "県コード№").toDouble(), 14);
    EXPECT_EQ(stored(title, row, "県コード").toString(), U("神奈川県"));
    EXPECT_EQ(stored(title, row, "市区町村コード№").toDouble(), 204);
    EXPECT_EQ(stored(title, row, "市区町村コード").toString(), U("鎌倉市"));
    // The issue date's era was not picked here, yet it is saved with the same number as the price
    // point's.
    EXPECT_EQ(stored(title, row, "発行時点№").toDouble(), 2018);
    const QString catalogue = path("DATA/SI_FILE.MDB");
    const QString slot = U("SELECT * FROM 主テーブル WHERE 行番号 = 1");
    // The catalogue row repeats the era and municipality of the title page, so saving the page
    // must update this second database too.
    EXPECT_EQ(stored(catalogue, slot, "和暦").toString(), U("令和"));
    EXPECT_EQ(stored(catalogue, slot, "市区町村").toString(), U("鎌倉市"));
}

// The income check's initial values come with the installation: the dialog opens on them without a message.
TEST_F(FirstUse, TheIncomeCheckOpensOnTheInstalledInitialValues) {
    // No work file is opened in this test, so its number is set and its folder made by hand.
    workFile().glFileNo = 1;
    QDir().mkpath(IncomeCheckWorkFolder());
    for (const QString &use : {kResidentialUse, kCommercialUse})
        EXPECT_TRUE(QFile::exists(path(U("DATA/Kihon/") + CheckRangesFileName(use)))) << use.toStdString();
    RegisterSI_OPT_002_SET();
    QStringList shown;
    // Queued before the dialog opens, as it blocks DispFormByName until rejected. The values are
    // copied into shown while the dialog exists; if it is not found, shown stays empty and the
    // final comparison fails.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<SI_OPT_002_SET *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        const IncomeCheckSettings &s = dlg->settings();
        shown << dlg->cboUse->currentText() << s.rent.GetText(1, 1) << s.rent.GetText(3, 1)
              << s.rent.GetText(1, 16) << s.life.GetText(10, 1) << s.life.GetText(15, 7) << s.cost.GetText(5, 1);
        dlg->reject();
    });
    MsgBoxResponder boxes;
    ASSERT_TRUE(DispFormByName(U("SI_OPT_002_SET"), {U("SI_MENU1"), U("住宅")}));
    // The streamed text is evaluated when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.calls().empty()) << boxes.calls().front().prompt.toStdString();
    EXPECT_EQ(shown, (QStringList{kResidentialUse, U("500"), U("2500"), U("5.2"), U("45"), U("1.5"), U("170000")}));
}

TEST_F(FirstUse, EveryPrefecturesMunicipalityMastersHoldThePublicList) {
    struct Master {
        QString folder;
        const char *file;
        const char *table;
        const char *nameField;
    } masters[] = {
        {folders().gszLotCodePath, "sicd_3%1.mdb", "主テーブル", "項目１"},
        {folders().gszCaseMasterPath, "MST_003_%1.MDB", "マスタ", "内容"},
    };
    // Both masters must hold the same municipalities, though their file names, tables and name
    // fields differ.
    for (const Master &m : masters) {
        SCOPED_TRACE(m.file);
        int total = 0;
        for (int prefecture = 1; prefecture <= 47; ++prefecture) {
            // The prefecture is padded to two digits: 1 gives sicd_301.mdb and MST_003_01.MDB, 14
            // gives sicd_314.mdb and MST_003_14.MDB.
            const QString file = ResolvePath(m.folder + QLatin1Char('/') +
                                             U(m.file).arg(prefecture, 2, 10, QLatin1Char('0')));
            total += stored(file, U("SELECT COUNT(*) AS n FROM ") + U(m.table), "n").toInt();
        }
        // The sum over the 47 files reveals a lost or doubled row but not a wrong name, hence the
        // samples below.
        EXPECT_EQ(total, 1912);
        // A code is unique within its prefecture alone: 101 is 千代田区 in 13 and 札幌市中央区 in 1, so the
        // lookup needs both numbers.
        const auto name = [&](int prefecture, int code) {
            const QString file = ResolvePath(m.folder + QLatin1Char('/') +
                                             U(m.file).arg(prefecture, 2, 10, QLatin1Char('0')));
            return stored(file, U("SELECT ") + U(m.nameField) + U(" AS name FROM ") + U(m.table) +
                                    U(" WHERE コード = ") + QString::number(code),
                          "name")
                .toString();
        };
        EXPECT_EQ(name(14, 204), U("鎌倉市"));
        EXPECT_EQ(name(13, 101), U("千代田区"));
        EXPECT_EQ(name(1, 101), U("札幌市中央区"));
        EXPECT_EQ(name(47, 382), U("八重山郡与那国町"));
    }
}
