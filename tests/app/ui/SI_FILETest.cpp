/*
 * Runs the real work-file list against a catalogue created for each test, from its first showing
 * through opening, deleting, repairing and searching to closing. The fixture stores a bookmark and
 * two titled slots, so a list normally starts on row 7. Showing a list for the first time in a run
 * raises two questions about missing settings, which showDecliningSettings or a message box
 * handler must answer. Tests of the start-up and of closing go through the main window MDI, while
 * the others use the list directly. Hooks, handlers and switches replaced along the way are shared
 * by the whole program, so they have to be put back before the next test.
 */
#include "app/ui/SI_FILE.h"

#include "app/VersionCheck.h"
#include "shell/ui/ConnectCheckPanel.h"
#include "app/ui/MDI.h"
#include "app/ui/NetDialogs.h"
#include "shell/AppContext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <deque>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ui/FrmFind.h"
#include "grid/ui/SpanHeaderView.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Cp932.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

QList<QVariantList> &dispCalls() {
    static QList<QVariantList> calls;
    return calls;
}

// Stands in for the backup dialog and the code-master editor: records what their Disp is handed.
class BackupStandIn : public QWidget {
    Q_OBJECT
public:
    // The fixed parameter list makes the record a string, a string and an int, for example 復 元,
    // KIHON, -1.
    Q_INVOKABLE void Disp(const QString &mode, const QString &set, int restoreAndDelete) {
        dispCalls() << QVariantList{mode, set, restoreAndDelete};
        close();
    }
};
// Records nothing but the number it is given, so a call made by a command and one made by a menu
// panel look the same in the list.
class EditorStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(int n) {
        dispCalls() << QVariantList{n};
        close();
    }
};

// Records the source and target rows of a copy. A target of 0 means that no row was chosen and the
// dialog has to ask for it.
class CopyStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(const QString &kind, int source, int target) {
        dispCalls() << QVariantList{kind, source, target};
        close();
    }
};

// Gives each test a fresh catalogue with known rows. The forms are unloaded in TearDown before the
// environment goes away beneath them.
class SI_FILETest : public test::TestEnv {
protected:
    // The data folder has to be set before PrepareCatalogue, which creates the catalogue there.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("Data"));
        SetDuplicateStartCheck(false);
        ASSERT_TRUE(PrepareCatalogue());
        Database db = Database::OpenDatabase(CataloguePath());
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Row 0 is not a work file but the bookmark: its title "7" names the slot the list starts
        // on. Rows 7 and 12 are ordinary slots with titles.
        const std::pair<double, const char *> rows[] = {{0, "7"}, {7, "七番の仕事"}, {12, "十二"}};
        for (const auto &[n, title] : rows) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("行番号"), n);
            rs.SetValue(QStringLiteral("タイトル"), QString::fromUtf8(title));
            rs.Update();
        }
        // The table and the database are closed here so that the list opens the finished file by
        // itself.
        rs.Close();
        db.Close();
    }
    // The first activation asks for the missing prefecture and appraiser; both declined.
    static void showDecliningSettings(QWidget *w) {
        // The responder has to exist before show(), because the questions come up during the first
        // activation. It takes any widget, so a test can also pass the area that holds the list.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("【規定県コード】が未設定です。"))
            .answer(vbNo, QStringLiteral("【規定評価員名】が未設定です。"));
        w->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }
    void TearDown() override {
        UnloadAllForms();
        TestEnv::TearDown();
    }
};

TEST_F(SI_FILETest, ShowsTheCatalogueAndStartsOnTheBookmark) {
    writeFile(QStringLiteral("QvVovov2027Ver.Ini"),
              ToCp932(QStringLiteral("[%1]\r\nM0=保守のお知らせ\r\n").arg(StandardEditionName())));
    // The list lives on the heap and deletes itself when it is closed, as it must in the tests
    // where closing it is part of what happens.
    auto *list = new SI_FILE;
    list->setAttribute(Qt::WA_DeleteOnClose);
    showDecliningSettings(list);
    EXPECT_TRUE(list->windowTitle().startsWith(QStringLiteral("ファイル選択 [")));
    EXPECT_EQ(list->grid().MaxRows(), 300);
    EXPECT_EQ(list->grid().GetText(3, 7), QStringLiteral("七番の仕事"));
    EXPECT_EQ(list->grid().GetText(3, 12), QStringLiteral("十二"));
    // The 7 comes from the title of row 0 in the catalogue, not from a default.
    EXPECT_EQ(list->activeRow(), 7);
    EXPECT_EQ(list->LabelKen->text(), QStringLiteral("規定県コード：未設定"));
    EXPECT_EQ(list->LabelName->text(), QStringLiteral("未設定"));
    EXPECT_FALSE(list->zirCheck->isChecked());
    EXPECT_EQ(workFile().gszWorkPath, KihonFolder());
    EXPECT_EQ(list->SSPanelMsg->text(), QStringLiteral("保守のお知らせ"));
    // The clean-up of the first activation is over and the panel is ready for conversions.
    EXPECT_FALSE(list->SSMsg->isVisible());
    // The same panel served the clean-up a moment ago under another heading, so the conversion
    // text must have been put back.
    EXPECT_EQ(list->SSPanel1Heading->text(), QStringLiteral("ただ今、旧バージョンのデータをコンバート中です。"));
}

// Goes through the first activation twice, once without the clean-up stamp and once with it. The
// panel must come up in the first pass and stay away in the second.
TEST_F(SI_FILETest, TheCleanUpPanelComesUpOnlyWhileTheOneTimeCleanUpIsDue) {
    // Records each time the message panel comes up, with its heading.
    struct PanelWatch : QObject {
        QStringList headings;
        QLabel *heading = nullptr;
        bool eventFilter(QObject *, QEvent *event) override {
            // The text is read at the moment the panel appears, so the heading has to be set
            // before the panel is shown, not after.
            if (event->type() == QEvent::Show)
                headings << heading->text();
            return false;
        }
    };
    const QString ini = path(QStringLiteral("Data/QvSystem.ini"));
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done);
        // The first pass leaves the stamp behind by itself. Writing it here keeps the second pass
        // correct even if it runs alone.
        if (done)
            WriteIni(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QStringLiteral("Data"), ini, QStringLiteral("20211227"));
        appContext().settingsCheckedThisRun = false; // each pass is a run of its own
        auto *list = new SI_FILE;
        list->setAttribute(Qt::WA_DeleteOnClose);
        PanelWatch watch;
        watch.heading = list->SSPanel1Heading;
        // Installed before the list is shown, since the clean-up runs and ends within the first
        // activation.
        list->SSMsg->installEventFilter(&watch);
        showDecliningSettings(list);
        EXPECT_EQ(watch.headings,
                  done ? QStringList() : QStringList{QStringLiteral("全フォルダ内の一時ファイルを削除しています...")});
        EXPECT_EQ(ReadIni(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QStringLiteral("Data"), ini), QStringLiteral("20211227"));
        list->SSMsg->removeEventFilter(&watch);
        UnloadAllForms();
    }
}

// Follows an opening from the double-click to the closed list: the slot's folder is created, the
// shared context takes its number and title, and the catalogue remembers the slot.
TEST_F(SI_FILETest, DoubleClickOpensTheWorkFileAndClosesTheList) {
    QMdiArea area;
    auto *list = new SI_FILE;
    list->setAttribute(Qt::WA_DeleteOnClose);
    // The sub-window and the list can both be deleted while the work file opens, so they are held
    // through guarded pointers.
    QPointer<QMdiSubWindow> sub = area.addSubWindow(list);
    showDecliningSettings(&area);
    sub->show();
    QPointer<SI_FILE> guard(list);
    // The signal carries the column first and then the row, so this is slot 12. Its folder name is
    // the number padded to four digits, 0012.
    Q_EMIT list->vaSpread1->DblClick(1, 12);
    EXPECT_TRUE(QDir(path(QStringLiteral("Data/0012"))).exists());
    EXPECT_EQ(workFile().glFileNo, 12);
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("十二"));
    QCoreApplication::processEvents();
    // The deletion may still be pending after the events have run, so a list that is merely hidden
    // is accepted too.
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_FILE")));
    // The bookmark now names the opened slot.
    workFile().glFileNo = 0;
    LoadCatalogue();
    // The number was set to 0 just before, so the 12 can only have been read back from the
    // bookmark in the catalogue.
    EXPECT_EQ(workFile().glFileNo, 12);
}

// Looks at the panel from inside the conversion, because it is gone again by the time the
// double-click returns.
TEST_F(SI_FILETest, TheConversionPanelNamesEachFileWhileAWorkFileIsOpened) {
    const QString folder = path(QStringLiteral("Data/0012"));
    QDir().mkpath(folder);
    // The real creator has to be fetched before the lookup is replaced further down. It makes the
    // old file here and does the actual work inside the replacement.
    const CreatorFn real = CreatorForFile(QStringLiteral("SI_00.MDB"), folder, 12);
    ASSERT_TRUE(real);
    {
        Database db;
        real(folder + QStringLiteral("/SI_00.MDB"), db);
        db.Close();
    }
    // A stamp far older than the current 20250414 makes the file due for conversion when the slot
    // is opened.
    WriteSchemaStamp(folder, QStringLiteral("SI_00.MDB"), QStringLiteral("20000101"));

    QMdiArea area;
    area.resize(1000, 700);
    auto *list = new SI_FILE;
    list->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(list);
    showDecliningSettings(&area);
    struct Seen {
        bool visible = false;
        QString heading;
        QString file;
        bool inside = false;
    } seen;
    // Offers a creator for SI_00.MDB alone and an empty function for other names, so that this is
    // the one file built through the replacement.
    SetCreatorLookupForTests([&](const QString &name, const QString &, long) -> CreatorFn {
        if (name.compare(QStringLiteral("SI_00.MDB"), Qt::CaseInsensitive) != 0)
            return {};
        return [&](const QString &p, Database &db) {
            // The state is copied before the file is created, while the panel must already be up
            // and name the file. It is checked later, since the list may no longer exist then.
            seen = {list->SSMsg->isVisible(), list->SSPanel1Heading->text(), list->LabelfileName->text(),
                    list->rect().contains(list->SSMsg->geometry())};
            real(p, db);
        };
    });
    QPointer<SI_FILE> guard(list);
    Q_EMIT list->vaSpread1->DblClick(1, 12);
    // The replacement refers to local variables of this test, so it is withdrawn as soon as the
    // opening is over.
    SetCreatorLookupForTests({});
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.heading, QStringLiteral("ただ今、旧バージョンのデータをコンバート中です。"));
    EXPECT_EQ(seen.file, QStringLiteral("SI_00.MDB"));
    EXPECT_TRUE(seen.inside);
    // Opening the work file normally closes the list, so the panel can be checked only if the list
    // is still there.
    if (guard)
        EXPECT_FALSE(guard->SSMsg->isVisible());
    // The stamp has moved from 20000101 to the current value, which shows that the conversion was
    // completed and not just announced.
    EXPECT_EQ(ReadSchemaStamp(folder, QStringLiteral("SI_00.MDB")), QStringLiteral("20250414"));
}

TEST_F(SI_FILETest, PanelsFloatOverAFullGridAndShowAllTheirText) {
    // Installs the hooks that connect the version check with the list's checking panel. Without
    // them showCheckingPanel below would have nothing to show.
    InstallNetDialogs();
    SI_FILE list;
    list.resize(1280, 940); // maximised in the main window on a 1280 x 1024 screen
    showDecliningSettings(&list);
    const int rowHeight = list.vaSpread1->rowHeight(0);
    // Measured before a panel appears. If a panel took part in the layout instead of floating, the
    // grid would shrink and the later comparisons would fail.
    const int gridHeight = list.vaSpread1->height();
    // Checks a panel that is up: it lies inside the list, sits in its centre, and none of its
    // labels is smaller than its text needs.
    const auto fits = [&list](QWidget *panel) {
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(list.rect().contains(panel->geometry()));
        // Centres are whole pixels, so an odd and an even size can differ by one in each
        // direction. That makes 2 the largest distance rounding alone can cause.
        EXPECT_LE((panel->geometry().center() - list.rect().center()).manhattanLength(), 2);
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        }
    };
    versionCheckHooks().showCheckingPanel(true);
    fits(list.SSConnect);
    EXPECT_EQ(list.vaSpread1->height(), gridHeight);
    // The whole-number division counts complete rows, so a row cut off at the bottom does not help
    // to reach 35.
    EXPECT_GE(list.vaSpread1->viewport()->height() / rowHeight, 35);
    versionCheckHooks().showCheckingPanel(false);
    list.ShowConvertingFile(QStringLiteral("SI_123_H.MDB"));
    fits(list.SSMsg);
    EXPECT_EQ(list.vaSpread1->height(), gridHeight);
    list.HidePanel();
    EXPECT_FALSE(list.SSMsg->isVisible());

    // One caption over the era and the year of the price point.
    auto *header = qobject_cast<SpanHeaderView *>(list.vaSpread1->horizontalHeader());
    ASSERT_NE(header, nullptr);
    // Both columns report the same rectangle because one caption covers them. Its width therefore
    // has to be the sum of the two column widths.
    EXPECT_EQ(header->paintedRect(0), header->paintedRect(1));
    EXPECT_EQ(header->paintedRect(0).width(), list.vaSpread1->columnWidth(0) + list.vaSpread1->columnWidth(1));
    EXPECT_EQ(list.grid().GetText(1, 0), QStringLiteral("価格"));
    // The hooks still point to this list, which is destroyed at the end of the test.
    ResetVersionCheck();
}

// The start-up builds the list behind the splash and shows it afterwards: built early, it stays hidden and asks
// nothing until shown, and then shows what the list built on showing shows, where that one shows it.
TEST_F(SI_FILETest, AListBuiltBehindTheSplashShowsAsOneBuiltOnShowing) {
    RegisterWorkFileListForm();
    // A static switch of the main window. It is turned off again once both lists have been shown,
    // so that later tests get the connection step.
    MDI::setSkipConnectionStep(true);
    // What a user could notice about a list, gathered as plain text so that the two ways of
    // building it can be compared after both lists are gone.
    struct Shown {
        QStringList asked;
        QStringList widgets; // name, geometry in the list, text
        QStringList cells;
        bool inSubWindow = false;
    };
    // Runs one complete start, with or without preparing the list first, and closes everything
    // again so that the second run does not find the first one's form.
    const auto showList = [](bool prepared) {
        Shown shown;
        QStringList asked;
        appContext().settingsCheckedThisRun = false; // each showing is a run of its own
        // Answers No to whatever is asked and notes the first line of each prompt. The handler
        // refers to a local list and is therefore put back right after the start.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            asked << call.prompt.section(QStringLiteral("\r\n"), 0, 0);
            return int(vbNo);
        });
        MDI main;
        main.resize(1280, 900);
        // In the prepared run the list must already exist but stay hidden, and no question may
        // have come up by this point.
        if (prepared) {
            EXPECT_TRUE(main.PrepareList());
            auto *early = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
            EXPECT_NE(early, nullptr);
            EXPECT_TRUE(early && !early->isVisible());
            EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral(", ")).toStdString();
        }
        main.Disp(false);
        QCoreApplication::processEvents();
        SetMsgBoxHandler(previous);
        shown.asked = asked;
        auto *list = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return shown;
        EXPECT_TRUE(list->isVisible());
        shown.inSubWindow = qobject_cast<QMdiSubWindow *>(list->parentWidget()) != nullptr;
        for (QWidget *w : list->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // Positions are converted to the list's own coordinates, so they do not depend on
            // where the main window stands or how deeply a widget is nested.
            const QRect r(w->mapTo(list, QPoint(0, 0)), w->size());
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QPushButton *>(w);
            // The entries are compared in order. The free text is filled in last, so a percent
            // sign in it cannot be mistaken for a place marker.
            shown.widgets << QStringLiteral("%1 %2,%3 %4x%5 %6")
                                 .arg(w->objectName())
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(label ? label->text() : button ? button->text() : QString());
        }
        for (int row : {7, 12})
            shown.cells << list->grid().GetText(3, row);
        shown.cells << QString::number(list->activeRow());
        // Turns off the main window's closing question, since no handler is left to answer it.
        main.setDispCloseMsg(false);
        main.close();
        UnloadAllForms();
        return shown;
    };
    const Shown onShowing = showList(false);
    const Shown early = showList(true);
    MDI::setSkipConnectionStep(false);
    // The first run is checked against fixed values and the second against the first. Comparing
    // the two alone would also pass if both were wrong in the same way.
    EXPECT_EQ(onShowing.asked, (QStringList{QStringLiteral("【規定県コード】が未設定です。"),
                                            QStringLiteral("【規定評価員名】が未設定です。")}));
    EXPECT_EQ(early.asked, onShowing.asked);
    EXPECT_TRUE(onShowing.inSubWindow);
    EXPECT_TRUE(early.inSubWindow);
    EXPECT_EQ(onShowing.cells, (QStringList{QStringLiteral("七番の仕事"), QStringLiteral("十二"), QStringLiteral("7")}));
    EXPECT_EQ(early.cells, onShowing.cells);
    // Two empty lists would be equal as well, so the test first makes sure that there was
    // something to compare.
    EXPECT_GT(onShowing.widgets.size(), 10);
    EXPECT_EQ(early.widgets, onShowing.widgets);
}

// Records the order in which the start-up asks: the two settings questions have to be finished
// before the connection dialog opens.
TEST_F(SI_FILETest, TheStartQuestionsComeOneAfterTheOther) {
    RegisterWorkFileListForm();
    WriteIni(QStringLiteral("接続確認"), QStringLiteral("接続"), ConnectIniFile(), QStringLiteral("1"));
    QStringList order;
    bool connectOpen = false;
    // Takes the place of the connection dialog. The flag marks the time it is open, and a message
    // box that appears meanwhile fails in the handler below.
    versionCheckHooks().showConnectDialog = [&] {
        connectOpen = true;
        order << QStringLiteral("接続確認");
        // A modal dialog runs the event loop: nothing else may ask meanwhile.
        QCoreApplication::processEvents();
        connectOpen = false;
        // With 0 no further question follows. The next test sets 1, which leads to the connection
        // check and a third question.
        versionCheck().intSelect = 0;
        return true;
    };
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        EXPECT_FALSE(connectOpen) << call.prompt.toStdString();
        order << call.prompt.section(QStringLiteral("\r\n"), 0, 0);
        return int(vbNo);
    });
    {
        // The inner block destroys the main window while the handler and the hook are still in
        // place, so a late question would still be caught.
        MDI main;
        main.Disp(false);
        QCoreApplication::processEvents();
        main.setDispCloseMsg(false);
        main.close();
    }
    SetMsgBoxHandler(previous);
    ResetVersionCheck();
    EXPECT_EQ(order, QStringList({QStringLiteral("【規定県コード】が未設定です。"),
                                  QStringLiteral("【規定評価員名】が未設定です。"), QStringLiteral("接続確認")}));
}

// A double-click made while a start-up question is still to come would only meet the next box and be lost:
// the list takes no clicks until the last question (the map question after a failed check) is answered, and
// the first double-click after it opens the work file.
TEST_F(SI_FILETest, TheListTakesNoClicksUntilTheStartQuestionsAreAnswered) {
    // Tries a double-click at each start-up question and expects nothing from it, then makes one
    // after the last question and expects the work file to open.
    RegisterWorkFileListForm();
    WriteIni(QStringLiteral("接続確認"), QStringLiteral("接続"), ConnectIniFile(), QStringLiteral("1"));
    // A double-click on row `row` of the list, as the user makes it.
    const auto doubleClick = [](SI_FILE *list, int row) {
        QWidget *cells = list->vaSpread1->viewport();
        // Grid rows count from 1 and model rows from 0, so row 12 is model row 11. Model column 2
        // is the title column, number 3 in the grid.
        const QPoint at = list->vaSpread1->visualRect(list->vaSpread1->model()->index(row - 1, 2)).center();
        // A real double-click arrives as press, release, double-click and release, and the grid is
        // given the same four events.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // On a release the button is already up, so the state of held buttons is empty, while
            // the button that caused the event is still the left one.
            QMouseEvent event(type, QPointF(at), cells->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cells, &event);
        }
    };
    QStringList takingClicks;
    // Called while a question is open. It notes whether the list claims to take input and also
    // tries it out, since the flag alone would not prove that clicks are ignored.
    const auto note = [&](const QString &what) {
        auto *list = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
        ASSERT_NE(list, nullptr);
        if (list->takesInput())
            takingClicks << what;
        // A double-click made now opens nothing.
        doubleClick(list, 5);
    };
    versionCheckHooks().showConnectDialog = [&] {
        note(QStringLiteral("接続確認"));
        // Choosing 1 starts the connection check, whose failure brings up the third and last
        // question.
        versionCheck().intSelect = 1;
        return true;
    };
    QStringList asked;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        asked << call.prompt.section(QStringLiteral("\r\n"), 0, 0);
        note(asked.last());
        return int(vbNo);
    });
    MDI main;
    // No event processing follows, so the questions have to be over and the list ready by the time
    // Disp returns.
    main.Disp(false);
    SetMsgBoxHandler(previous);
    ResetVersionCheck();
    // Two settings questions and the one about the failed connection. The connection dialog itself
    // is no message box and is not counted here.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.last(), QStringLiteral("ベストルサーバーとの接続確認がとれませんでした。"));
    EXPECT_TRUE(takingClicks.isEmpty()) << takingClicks.join(QStringLiteral(", ")).toStdString();

    auto *list = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->vaSpread1->isEnabled());
    EXPECT_TRUE(list->takesInput());
    // Row 5 was double-clicked during each question, so its folder would exist if one of those
    // clicks had been kept and carried out later.
    EXPECT_FALSE(QDir(path(QStringLiteral("Data/0005"))).exists());
    // When the list takes input again it must not enable a menu panel whose screen is not
    // available.
    EXPECT_EQ(list->SSMenu[0]->isEnabled(), HasFormFactory(QStringLiteral("KAN_SET")));
    doubleClick(list, 12);
    EXPECT_EQ(workFile().glFileNo, 12);
    EXPECT_TRUE(QDir(path(QStringLiteral("Data/0012"))).exists());
    main.setDispCloseMsg(false);
    main.close();
}

// The start-up draws the list once: while the version server is asked (the check's wait paints the window) it
// shows as it shows afterwards, so that the end of the wait draws only where the checking panel stood.
TEST_F(SI_FILETest, TheListIsDrawnOnceOnItsWayUpThroughTheVersionCheck) {
    RegisterWorkFileListForm();
    InstallNetDialogs();
    // A server that answers "not found" once the window has been painted.
    class PaintingServer : public HttpClient {
    public:
        HttpResponse get(const QUrl &, const HttpRequestOptions &) override {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            HttpResponse r;
            // The server was reached and did answer, just without the file. That separates this
            // case from a failed connection, which would raise another question.
            r.reached = r.ok = true;
            r.status = 404;
            return r;
        }
    };
    SetHttpClient(std::make_unique<PaintingServer>());
    // Both counters are declared outside the block with the main window, so they outlive the
    // widgets they watch.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } statusLine, tools;
    MsgBoxResponder boxes;
    boxes.answer(vbNo, QStringLiteral("【規定県コード】が未設定です。"))
        .answer(vbNo, QStringLiteral("【規定評価員名】が未設定です。"));
    {
        MDI main;
        // Building the list ahead of time is what allows the filters to be installed before
        // anything has been painted.
        ASSERT_TRUE(main.PrepareList());
        auto *list = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
        ASSERT_NE(list, nullptr);
        list->StatusBar1->installEventFilter(&statusLine);
        list->SSActiveToolBars1->installEventFilter(&tools);
        main.Disp(false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->takesInput());
        EXPECT_EQ(ReadIni(QStringLiteral("接続確認"), QStringLiteral("接続"), ConnectIniFile()), QStringLiteral("0"));
        main.setDispCloseMsg(false);
        main.close();
    }
    SetHttpClient(nullptr);
    ResetVersionCheck();
    EXPECT_TRUE(boxes.allAnswered());
    // Exactly one paint means that the part drawn during the wait was already final and was not
    // drawn again when the panel went away.
    EXPECT_EQ(statusLine.paints, 1);
    EXPECT_EQ(tools.paints, 1);
}

// Covers the way back from an unreadable catalogue: one message, an empty list that still works,
// and a rebuild that makes a usable file again.
TEST_F(SI_FILETest, ADamagedCatalogueIsReportedOnceAndTheRebuildMendsIt) {
    // The bytes follow a formula, so the noise is the same in each run. It starts with 13 and 151,
    // since 7919 + 13 leaves 151 when divided by 251.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    // Overwrites the catalogue that SetUp has just filled, so the titles of rows 7 and 12 are
    // lost.
    writeFile(QStringLiteral("Data/SI_FILE.MDB"), noise);
    writeFile(QStringLiteral("Data/0007/x.txt"), "x");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("が壊れているため、開けませんでした。"));
    SI_FILE list;
    // The message comes while the list is being built. Exactly one means that later reads during
    // the same start do not report the damage again.
    ASSERT_EQ(boxes.calls().size(), 1u);
    const QString prompt = boxes.calls()[0].prompt;
    EXPECT_TRUE(prompt.contains(CataloguePath()));
    EXPECT_TRUE(prompt.contains(QStringLiteral("バックアップしてある「SI_FILE.MDB」")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("[ファイル]-[タイトル再構築]")));
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    // A usable, empty list.
    EXPECT_EQ(list.grid().MaxRows(), 300);
    EXPECT_EQ(list.grid().GetText(3, 7), QString());

    // The same responder receives further answers, so a second message about the damaged file
    // would show up here as an unexpected box.
    boxes.answer(vbYes, QStringLiteral("ファイル選択のタイトルを再構築します。"))
        .answer(vbOK, QStringLiteral("処理は終了しました。"));
    list.Command(QStringLiteral("ID_再構築"));
    EXPECT_TRUE(boxes.allAnswered());
    // Opening is the proof of the repair, because a file that is still damaged would throw.
    EXPECT_NO_THROW(Database::OpenDatabase(CataloguePath()).Close());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Data/0007/x.txt"))));
}

// The dialog is modal and Command returns only after it closes, so the search is carried out from
// a timer that fires inside the dialog's own event loop.
TEST_F(SI_FILETest, TheFindDialogKeepsItsHitSelectedInTheList) {
    SI_FILE list;
    showDecliningSettings(&list);
    bool searched = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<FrmFind *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ImTxt(0)->setText(QStringLiteral("十二"));
        dialog->cmdOK()->click();
        EXPECT_EQ(list.grid().ActiveRow(), 12);
        // The index counts from 0, so row 11 and column 2 are the title cell of row 12.
        EXPECT_TRUE(list.vaSpread1->selectionModel()->isSelected(list.grid().index(11, 2)));
        // While the dialog is open the list's window is inactive. With equal colours the hit stays
        // as clearly marked as in an active window.
        const QPalette palette = list.vaSpread1->palette();
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::Highlight));
        // Set inside the timer call and checked after the command, so the test cannot pass if the
        // dialog never appeared.
        searched = true;
        // Closing the dialog ends its event loop and lets Command return.
        dialog->cmdCancel()->click();
    });
    list.Command(QStringLiteral("ID_検索"));
    EXPECT_TRUE(searched);
}

TEST_F(SI_FILETest, HeaderDoubleClickDoesNothing) {
    SI_FILE list;
    // Row 0 is the header in the grid but the bookmark in the catalogue, so opening it as a slot
    // would create a folder 0000.
    list.OpenWorkFile(1, 0);
    EXPECT_EQ(list.openingFlag(), 0);
    EXPECT_FALSE(QDir(path(QStringLiteral("Data/0000"))).exists());
}

// Takes one list through several commands in turn. The order matters: the stray file written for
// the restore check would spoil the earlier check for a missing folder.
TEST_F(SI_FILETest, CommandsDeleteToggleAndGuard) {
    SI_FILE list;
    showDecliningSettings(&list);
    ASSERT_EQ(list.activeRow(), 7);
    {
        MsgBoxResponder boxes;
        // Deleting asks twice, first naming the row and then once more to confirm. Both have to be
        // accepted before the title disappears.
        boxes.answer(vbOK, QStringLiteral("7行目")).answer(vbOK, QStringLiteral("【再確認！】"));
        list.Command(QStringLiteral("ID_ﾃﾞｰﾀ削除"));
    }
    EXPECT_EQ(list.grid().GetText(3, 7), QString());
    // trigger() works like a click and flips the check mark, so the two calls switch the
    // duplicate-start check on and off again.
    list.zirCheck->trigger(); // checks it
    EXPECT_TRUE(DuplicateStartCheckOn());
    list.zirCheck->trigger();
    EXPECT_FALSE(DuplicateStartCheckOn());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("フォルダは作成されていません。"));
        list.Command(QStringLiteral("ID_ﾌｫﾙﾀﾞ表示"));
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("規定県ｺｰﾄﾞが設定されていません。"));
        list.Command(QStringLiteral("ID_郵便番号編集"));
    }
    // One file in the folder is enough for the slot to count as occupied, so the restore is
    // refused before its screen opens.
    writeFile(QStringLiteral("Data/0007/x.txt"), "x");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("復元先には既にデータが入っています。"));
        list.Command(QStringLiteral("ID_復元"));
    }
    list.Command(QStringLiteral("ID_未知")); // nothing
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbOK, QStringLiteral("処理は終了しました。"));
        list.Command(QStringLiteral("ID_再構築"));
    }
    // Slot 12 has a title but no folder, so the rebuild, which goes by what is on the disk, does
    // not bring it back.
    EXPECT_EQ(list.grid().GetText(3, 12), QString());
    EXPECT_EQ(workFile().glFileNo, 1);
}

// Uses the repair command three times through its menu action: with a good file, with a cancelled
// dialog and with a file that is no database.
TEST_F(SI_FILETest, RepairCompactsTheChosenFileAndSaysSo) {
    SI_FILE list;
    showDecliningSettings(&list);
    ASSERT_EQ(list.activeRow(), 7);
    const QString file = path(QStringLiteral("Data/0007/SI_T01.MDB"));
    QDir().mkpath(path(QStringLiteral("Data/0007")));
    {
        Database db = Database::CreateDatabase(file);
        db.CreateTableDef(TableDef{QStringLiteral("表"), 0, {FieldDef::Of(QStringLiteral("x"), DbType::Long)}, {}});
        db.Execute(QStringLiteral("INSERT INTO 表 (x) VALUES (5)"));
        // The file gets password 2, so the test can tell that the repair also changes it to
        // password 1.
        db.SetPassword(QString(), DbPassword2());
        db.Close();
    }
    writeFile(QStringLiteral("Data/junk.mdb"), "not a database");

    std::vector<FileDialogRequest> asked;
    // One answer for each use, taken from the front: the good file, no choice at all, and the junk
    // file. A fourth dialog would find the queue empty.
    std::deque<std::optional<QString>> answers{file, std::nullopt, path(QStringLiteral("Data/junk.mdb"))};
    const auto previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        const std::optional<QString> a = answers.front();
        answers.pop_front();
        return a;
    });
    QAction *repair = list.findChild<QAction *>(QStringLiteral("ID_ﾌｧｲﾙの修復と最適化"));
    ASSERT_NE(repair, nullptr);
    // The action is triggered directly, and a disabled one would do nothing, so its state is
    // checked first.
    EXPECT_TRUE(repair->isEnabled());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("修復と最適化を完了しました。"));
        repair->trigger();
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons, vbInformation);
    }
    // The file that carried password 2 now carries password 1 and keeps its row.
    EXPECT_EQ(DB_CheckPassword(file), dbPassword1);
    Database db;
    // The row is counted after opening the file the way the program does, so both the password and
    // the data have survived the compaction.
    ASSERT_TRUE(DB_Open(db, file));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("表")).RecordCount(), 1);
    DB_Close(db);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::OpenFile);
    EXPECT_EQ(asked[0].title, QStringLiteral("ファイルを指定してください。"));
    EXPECT_EQ(asked[0].startFolder, WorkFolderOfSlot(7) + QStringLiteral("/"));
    EXPECT_TRUE(asked[0].filter.startsWith(QStringLiteral("Accessファイル (*.mdb)")));

    // Cancelled, and a compaction that fails: no box (an unexpected one fails the test), nothing changed.
    list.grid().SetActiveCell(1, 0);
    const QByteArray junk = readFile(QStringLiteral("Data/junk.mdb"));
    {
        MsgBoxResponder boxes;
        repair->trigger();
        repair->trigger();
        EXPECT_TRUE(boxes.calls().empty());
    }
    // The failed compaction must leave the chosen file as it was, byte for byte.
    EXPECT_EQ(readFile(QStringLiteral("Data/junk.mdb")), junk);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].startFolder, folders().gszDataPath + QStringLiteral("/"));
    SetFileDialogHandler(previous);
}

TEST_F(SI_FILETest, MissingPrefectureLeadsToTheSettings) {
    SI_FILE list;
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("【規定県コード】が未設定です。"))
        .answer(vbOK, QStringLiteral("規定情報設定を行いました！"));
    // Saying Yes to the prefecture ends the check with 1, and the appraiser is not asked for.
    // Saying No would go on to that second question.
    EXPECT_EQ(list.SET_Check(), 1);
    EXPECT_EQ(boxes.calls()[1].buttons, vbInformation);
}

// The settings are checked at the run's first list; the list shown again on the way back from a work file
// does not ask again.
TEST_F(SI_FILETest, TheSettingsAreAskedForOnceARun) {
    {
        // The first list is gone at the end of this block, so what keeps the second one quiet has
        // to be held outside the list.
        SI_FILE first;
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("【規定県コード】が未設定です。"))
            .answer(vbNo, QStringLiteral("【規定評価員名】が未設定です。"));
        first.Activate();
        EXPECT_TRUE(boxes.allAnswered());
    }
    SI_FILE again;
    MsgBoxResponder none;
    again.Activate();
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(SI_FILETest, MissingMemoProgramOffersTheFolderSettings) {
    SI_FILE list;
    // The configured folder does not exist, so the program cannot be found and the button has to
    // offer the folder settings instead of starting something.
    writeFile(QStringLiteral("SETFOLDER.Ini"),
              ToCp932(QStringLiteral("[KAN_SETFOLDER]\r\nQvPnote_2027パス=%1\r\n").arg(path(QStringLiteral("none")))));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, QStringLiteral("「Vuvivodadizu2027」が見つかりません。"));
    list.SSCommand1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
}

// The list's own close box asks first; only after its yes does the main window ask, and a no there keeps the
// list: the program never stands without it.
TEST_F(SI_FILETest, TheListsCloseBoxAsksAndANoAnywhereKeepsTheList) {
    RegisterWorkFileListForm();
    MDI::setSkipConnectionStep(true);
    MsgBoxResponder boxes;
    boxes.answer(vbNo, QStringLiteral("【規定県コード】が未設定です。"))
        .answer(vbNo, QStringLiteral("【規定評価員名】が未設定です。"));
    // The last case really ends the program's window, which then deletes itself. The guarded
    // pointer turns null instead of pointing to freed memory.
    QPointer<MDI> main = new MDI;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->Disp(false);
    QCoreApplication::processEvents();
    MDI::setSkipConnectionStep(false);
    ASSERT_TRUE(boxes.allAnswered());
    auto *list = qobject_cast<SI_FILE *>(FindLoadedForm(QStringLiteral("SI_FILE")));
    ASSERT_NE(list, nullptr);
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(list->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QString question = QStringLiteral("固定資産評価システムを終了しても良いですか？");
    struct Case {
        std::vector<int> answers; // the list's, then the main window's
        bool ends;
    };
    {
        // The tool "終了" leaves the question to the main window alone.
        MsgBoxResponder asked;
        asked.answer(vbNo, question);
        list->Command(QStringLiteral("ID_終了"));
        QCoreApplication::processEvents();
        EXPECT_EQ(asked.calls().size(), 1u);
        // The main window's question has No as its default button. The list's own question,
        // checked below, has no such default, which tells the two apart although their text is the
        // same.
        EXPECT_EQ(asked.calls()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_FILE")));
    }
    // The case that ends the program has to stay last, because the others need the same window and
    // list to be still there.
    for (const Case &c : {Case{{vbNo}, false}, Case{{vbYes, vbNo}, false}, Case{{vbYes, vbYes}, true}}) {
        SCOPED_TRACE(c.answers.size());
        MsgBoxResponder asked;
        for (int a : c.answers)
            asked.answer(a, question);
        frame->close(); // what the frame's close box does
        QCoreApplication::processEvents();
        EXPECT_TRUE(asked.allAnswered());
        // With a single No the main window must not ask at all. With Yes and then No both have
        // asked, and the list still stays.
        ASSERT_EQ(asked.calls().size(), c.answers.size());
        EXPECT_EQ(asked.calls()[0].buttons, vbYesNo | vbQuestion);
        EXPECT_EQ(IsFormLoaded(QStringLiteral("SI_FILE")), !c.ends);
        EXPECT_EQ(main.isNull() || !main->isVisible(), c.ends);
        if (!c.ends)
            EXPECT_TRUE(frame && frame->isVisible());
    }
    // Cleans up if a failed check left the main window standing. The closing question is turned
    // off because no answer is prepared for it.
    if (main) {
        main->setDispCloseMsg(false);
        main->close();
    }
}

TEST_F(SI_FILETest, TheCheckingPanelShowsWhileTheVersionIsAsked) {
    InstallNetDialogs();
    SI_FILE list;
    // The list itself is not shown in this test, so isVisible() would be false in any case.
    // isVisibleTo tells whether the panel would appear together with the list.
    EXPECT_FALSE(list.SSConnect->isVisibleTo(&list));
    versionCheckHooks().showCheckingPanel(true);
    EXPECT_TRUE(list.SSConnect->isVisibleTo(&list));
    versionCheckHooks().showCheckingPanel(false);
    EXPECT_FALSE(list.SSConnect->isVisibleTo(&list));
    ResetVersionCheck();
}

// The start-up's yardstick (bench/same_screens.cpp) draws the list with Qt alone: every text the list shows on
// coming up, its checking panel's included, stands in its source, so that the two draw the same words.
TEST_F(SI_FILETest, TheStartUpYardstickDrawsTheTextsTheListShows) {
    QFile source(QStringLiteral(DOZA_RESOURCES_DIR "/../bench/same_screens.cpp"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString yardstick = QString::fromUtf8(source.readAll());
    SI_FILE list;
    QStringList shown;
    for (const QAction *a : list.findChildren<QAction *>())
        if (!a->isSeparator() && !a->text().isEmpty())
            shown << a->text();
    for (const QMenu *m : list.findChildren<QMenu *>())
        shown << m->title();
    for (const QPushButton *b : list.findChildren<QPushButton *>())
        if (b->isVisibleTo(&list))
            shown << b->text();
    // The settings line and the notice line show what the installation holds; the title names the data folder.
    const QSet<QString> varying = {QStringLiteral("LabelKen"), QStringLiteral("LabelName"),
                                   QStringLiteral("LabelBun"), QStringLiteral("SSPanelMsg")};
    // Labels that are hidden are left out, except those on the checking panel, which comes up only
    // during the start.
    for (const QLabel *l : list.findChildren<QLabel *>())
        if ((l->isVisibleTo(&list) || list.SSConnect->isAncestorOf(l)) && !varying.contains(l->objectName()) &&
            !l->text().isEmpty())
            shown << l->text();
    // Row 0 holds the column captions. Columns without one are skipped, as an empty text would
    // prove nothing.
    for (int col = 1; col <= 5; ++col)
        if (!list.grid().GetText(col, 0).isEmpty())
            shown << list.grid().GetText(col, 0);
    // Guards against a search that finds hardly any widgets and would then pass without having
    // compared much.
    ASSERT_GT(shown.size(), 100);
    EXPECT_TRUE(shown.contains(QStringLiteral("ただ今、インターネット接続確認中・・・")));
    for (QString text : shown) {
        // A line break in the text is written as a backslash and an n in source code, so it is
        // changed to that form before the search.
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        // The quotation marks are part of the search, so the text has to be a complete literal and
        // not just a piece of a longer one.
        EXPECT_TRUE(yardstick.contains(QLatin1Char('"') + text + QLatin1Char('"'))) << text.toStdString();
    }
}

TEST_F(SI_FILETest, CommandsOpenTheirScreensWithTheirArguments) {
    RegisterFormFactory(QStringLiteral("KAN_BAKREST"), [] { return new BackupStandIn; });
    RegisterFormFactory(QStringLiteral("SI_code1"), [] { return new EditorStandIn; });
    // Withdraws the copy screen, so that its command has nothing to open.
    RegisterFormFactory(QStringLiteral("KAN_COPY"), nullptr);
    dispCalls().clear();
    SI_FILE list;
    // Screens that are not part of the program leave their commands disabled.
    EXPECT_TRUE(list.findChild<QAction *>(QStringLiteral("ID_全マスタ復元"))->isEnabled());
    EXPECT_FALSE(list.findChild<QAction *>(QStringLiteral("ID_ﾃﾞｰﾀ複写"))->isEnabled());
    EXPECT_TRUE(list.SSMenu[1]->isEnabled());

    list.Command(QStringLiteral("ID_基本マスタ復元"));
    EXPECT_EQ(workFile().gszWorkPath, KihonFolder());
    list.Command(QStringLiteral("ID_固評コード"));
    // The second menu panel leads to the same editor as the command before it, so the record holds
    // two equal entries.
    list.SSMenuClick(1);
    list.Command(QStringLiteral("ID_ﾃﾞｰﾀ複写")); // nothing to open
    // Four calls leave three entries: the restore, the editor from the command and the editor from
    // the panel. The copy without a screen adds none.
    EXPECT_EQ(dispCalls(), QList<QVariantList>({{QStringLiteral("復 元"), QStringLiteral("KIHON"), -1}, {0}, {0}}));
}

// A right click on a row opens the copy with the active row as source and the clicked row as target; the
// toolbar's copy leaves the target to the dialog.
TEST_F(SI_FILETest, ARightClickCopiesTheActiveRowOntoTheClickedRow) {
    RegisterFormFactory(QStringLiteral("KAN_COPY"), [] { return new CopyStandIn; });
    dispCalls().clear();
    SI_FILE list;
    list.resize(1000, 800);
    list.show();
    // Model row 2 is row 3 of the grid, which becomes the source of both copies.
    list.vaSpread1->setCurrentIndex(list.vaSpread1->model()->index(2, 0));
    list.Command(QStringLiteral("ID_ﾃﾞｰﾀ複写"));
    const QRect fifth = list.vaSpread1->visualRect(list.vaSpread1->model()->index(4, 2));
    // The press, as under X, makes the clicked row active before the menu event comes.
    QWidget *viewport = list.vaSpread1->viewport();
    // This press moves the active row to 5 before the menu event is sent. The list has to remember
    // the row that was active before, or source and target would both be 5.
    QMouseEvent press(QEvent::MouseButtonPress, fifth.center(), viewport->mapToGlobal(fifth.center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QContextMenuEvent click(QContextMenuEvent::Mouse, fifth.center());
    QApplication::sendEvent(viewport, &click);
    // The toolbar's copy gives source 3 and target 0, the right click source 3 and target 5.
    EXPECT_EQ(dispCalls(), QList<QVariantList>({{QStringLiteral("固定資産"), 3, 0}, {QStringLiteral("固定資産"), 3, 5}}));
}

} // namespace
} // namespace doza

#include "SI_FILETest.moc"
