// Every screen the menus reach, opened offscreen in a 1280×1024 main window on a work file with lots and
// cases: no control may be cut off by its parent or cover a sibling, and no caption or grid heading may be
// cut (the rules are in support/LayoutCheck.h).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "app/ui/MDI.h"
#include "app/ui/SI_01.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/SI_MENU1.h"
#include "app/ui/Screens.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "controls/DialogButtons.h"
#include "controls/FormHelpers.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "storage/StartupCheck.h"
#include "storage/TransactionCaseDb.h"
#include "support/BuiltKihon.h"
#include "support/InputPlaces.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Faults already reported; an entry goes once its screen is mended. An issue is known when its screen and kind
// match and its widget path contains the entry's widget (an empty widget: every widget of that kind).
struct KnownFault {
    const char *screen;
    const char *widget;
    const char *kind;
};
constexpr KnownFault kKnownFaults[] = {
    {"FrmNo", "", "caption"},
    {"SI_01", "", "caption"},
    {"SI_02", "", "caption"},
    {"SI_02_0", "", "caption"},
    {"SI_02_Hyo", "", "caption"},
    {"SI_02_Select", "", "caption"},
    {"SI_03", "", "caption"},
    {"SI_03_san", "", "caption"},
    {"SI_05", "", "caption"},
    {"SI_06", "", "caption"},
    {"SI_07", "", "caption"},
    {"SI_08", "", "caption"},
    {"SI_09", "", "caption"},
    {"SI_10", "", "caption"},
    {"SI_10_BESSI", "", "caption"},
    {"SI_11", "", "caption"},
    {"SI_12", "", "caption"},
    {"SI_13", "", "caption"},
    {"SI_14", "", "caption"},
    {"SI_ALL", "", "caption"},
    {"frmFileOpen", "", "caption"},
    // Boxes named only by their tooltips, beside no label (the "label" rule, newer than these screens).
    {"CSVout11", "", "label"},
    {"FrmCsvExp", "", "label"},
    {"FrmCsvImp", "", "label"},
    {"FrmCsvImp_S", "", "label"},
    {"KAN_Kousokouka", "", "label"},
    {"KAN_MAP", "", "label"},
    {"KAN_WizPub01", "", "label"},
    {"KAN_WizPub03", "", "label"},
    {"KAN_WizPub2027", "", "label"},
    {"SI_02", "", "label"},
    {"SI_FD_2027", "", "label"},
    {"SI_FD_H27", "", "label"},
    {"SI_HJN_1", "", "label"},
    {"SI_HJN_3", "", "label"},
    {"SI_KJN", "", "label"},
    {"SI_OPT_002", "", "label"},
    {"SI_OPT_003", "", "label"},
    {"SI_OPT_005", "", "label"},
    {"SI_OPT_006", "", "label"},
    {"SI_OPT_008", "", "label"},
    {"SI_OPT_13_INPUT", "", "label"},
    {"SI_OPT_13_Key", "", "label"},
    {"SI_OPT_13_OUTPUT", "", "label"},
    {"SI_OPT_14", "", "label"},
    {"SI_ReName", "", "label"},
    {"SI_S01", "", "label"},
    {"SI_UT_001", "", "label"},
    {"SI_UT_002", "", "label"},
    {"SI_WizHijun", "", "label"},
    {"SI_WizHijunAll", "", "label"},
    {"SI_WizVovovExport", "", "label"},
    {"SI_YOU_1", "", "label"},
    {"SI_YOU_2", "", "label"},
    {"SI_YOU_3", "", "label"},
    {"SI_YOU_4", "", "label"},
    {"frmPicEntry", "", "label"},
    {"SI_S05", "/ImN_S05_2_12", "label"},
    {"SI_S05", "/ImN_S05_2_14", "label"},
    {"SI_S05", "/ImN_S05_2_15", "label"},
    {"SI_S05", "/ImN_S05_2_16", "label"},
    {"SI_S05", "/ImN_S05_2_19", "label"},
    {"SI_S05", "/ImN_S05_2_20", "label"},
    {"SI_Z01", "/ImN_Z01_1_17", "label"},
    {"SI_Z01", "/ImN_Z01_1_21", "label"},
    {"SI_Z01", "/ImN_Z01_2_4", "label"},
    {"SI_Z01", "/ImN_Z01_3_4", "label"},
    {"SI_Z01", "/ImN_Z01_3_6", "label"},
    {"SI_Z01", "/ImT_Z01_3_16", "label"},
    {"SI_Z01", "/ImT_Z01_3_18", "label"},
    {"SI_Z01", "/ImT_Z01_3_20", "label"},
    {"SI_Z01", "/ImT_Z01_3_21", "label"},
    {"SI_Z01", "/ImN_Z01_3_12", "label"},
    {"SI_Z01", "/ImN_Z01_3_16", "label"},
};

bool isKnown(const test::LayoutIssue &issue) {
    for (const KnownFault &k : kKnownFaults)
        if (issue.screen == QString::fromUtf8(k.screen) && issue.kind == QString::fromUtf8(k.kind) &&
            issue.widget.contains(QString::fromUtf8(k.widget)))
            return true;
    return false;
}

// The commands of the work-file list that open a screen, with the screen they open.
const std::pair<const char *, const char *> kListCommands[] = {
    {"ID_固評コード", "SI_code1"},         {"ID_固評マスタ", "SI_mst1"},
    {"ID_ﾊﾞｰｼﾞｮﾝ情報", "SI_Ver"},          {"ID_比準表", "SI_HJN_1"},
    {"ID_要因項目地域要因", "SI_YOU_1"},   {"ID_要因項目個性率", "SI_YOU_2"},
    {"ID_地域格差比準項目4", "SI_YOU_4"},  {"ID_地域格差比準項目", "SI_YOU_3"},
    {"ID_ﾌｫﾙﾀﾞ設定", "KAN_SETFOLDER"},     {"ID_事例ライブラリログイン情報", "FrmCaselibLogin"},
    {"ID_FILEREMAKE", "frmDlgFileRemake"},
};

// Screens the menus' screens open through their buttons, shown as they are built.
const char *const kInnerScreens[] = {
    "SI_02_Hyo",      "SI_02_Conv",
    "SI_02_0",        "SI_02_IK",
    "SI_02_Select",   "SI_prn_02",
    "SI_prn_02_2",    "SI_10_BESSI",
    "FrmNo",          "SI_BUN2",
    "SI_Bun_Prev",    "SI_03_san",
    "SI_HOSEI",       "SI_HOSEI_OYAKO",
    "SI_12",          "SI_HJN_0",
    "SI_HJN_3",       "SI_WizHijun",
    "SI_YOU_0",       "SI_YOU_P01",
    "FrmOutputExcel", "FrmOutputPdf_SI_H24",
    "KAN_SET",        "KAN_Cursol",
    "frmFileOpen",    "KAN_Kousokouka",
    "KAN_TOKU",       "KAN_SETBK",
};

class ScreenLayout : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        test::CopyBuiltKihon(programFolder());
        SetDuplicateStartCheck(false);
        ReadFolderSettings();
        CheckStorageAtStartup();
        m_previousBox = SetMsgBoxHandler([this](const MsgBoxCall &call) { return answer(call); });
        InstallPickListTargetFinder();
        InstallNoAutoDefaultButtons();
        RegisterScreens();
        MDI::setSkipConnectionStep(true);
        makeWorkFile();
    }
    void TearDown() override {
        closeAll();
        SetScreenOpener({});
        SetScreenCheck({});
        MDI::setSkipConnectionStep(false);
        SetMsgBoxHandler(m_previousBox);
        TestEnv::TearDown();
    }

    // Boxes are part of opening some screens on a small work file: each is declined and logged.
    int answer(const MsgBoxCall &call) {
        m_boxes << call.prompt.simplified();
        switch (MsgBoxButtons(call.buttons)) {
        case vbOKOnly:
            return vbOK;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbCancel;
        }
    }

    // Work file 1 of 東京都 東町 (municipality 7) with parents A and B in the lot setting and the register,
    // and two transaction cases.
    void makeWorkFile() {
        DefaultInfoEditor defaults;
        defaults.Open(13);
        defaults.SetCode(DefaultInfoEditor::Prefecture, 13);
        defaults.Save();
        ASSERT_TRUE(PrepareCatalogue());
        ASSERT_TRUE(PrepareWorkFile(1, U("レイアウト"), nullptr));
        Database db;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 県コード№, 県コード, 市区町村コード№, 市区町村コード, 価格時点№, "
                     "価格時点, 価格年, 価格月) VALUES (1, 13, '東京都', 7, '東町', 2018, '令和', 8, 1)"));
        DB_Close(db);

        const QString reg = RegisterDbPath(7);
        CreateDb_H(1, reg, db, RegisterDbFileName(7), true);
        DB_Close(db);
        Database lots;
        CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), lots);
        DB_Close(lots);
        int position = 0;
        for (const char *no : {"東町-1", "東町-2"}) {
            WithOpenDatabase(reg, [&](Database &d) {
                d.Execute(
                    U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                      "所在地番, 用途区分) VALUES (7, '東町', ?, 0, 0, '東京都東町一丁目１番３', '住宅')"),
                    {U(no)});
            });
            WithOpenDatabase(LotFilePath(U("SI_04.MDB")), [&](Database &d) {
                d.Execute(
                    U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                      "親, 位置) VALUES (7, '東町', ?, 0, 0, 1, ?)"),
                    {U(no), ++position});
            });
        }

        folders().giJireiStoreMode = 3;
        const QString cases = JireiDB_Path(U("T01.MDB"));
        QDir().mkpath(QFileInfo(cases).path());
        Database t01;
        Create_TorihikiDB(U("SI_T01"), cases, t01);
        DB_Close(t01);
        for (int n = 1; n <= 2; ++n) {
            CardBuffer card;
            ClearTransactionCard(card);
            card.setText("ImT_T01_1", 6, U("東京都東町二丁目３番%1").arg(n));
            card.setText("ImT_T01_1", 2, U("取引事例%1").arg(n));
            ASSERT_EQ(SaveCaseCard(cases, TransactionCardKind(), CaseKey{U("東町"), double(n)}, card),
                      CaseSaveResult::Saved);
        }
    }

    // Checks every shown window once the event queue has run dry.
    void checkShown(const QString &step) {
        QCoreApplication::processEvents();
        // Events handled just now (an activation that sets a caption) post layout requests of their own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (m_inputCheck)
                m_inputCheck(top, step);
            for (const test::LayoutIssue &issue : test::CheckLayout(top, test::LayoutRules::Labels)) {
                const QString text = issue.describe();
                if (m_seen.insert(text).second) {
                    if (isKnown(issue))
                        m_known << text;
                    else
                        m_found << step + QStringLiteral(": ") + text;
                }
            }
        }
    }

    // Shows the main window at 1280×1024 with the work-file list inside, runs `open`, and checks what it shows
    // and each modal dialog it runs before that dialog is turned away; then closes everything.
    void visit(const QString &step, const std::function<void()> &open, QSize screen = test::kLayoutScreen) {
        m_main = new MDI;
        m_main->setAttribute(Qt::WA_DeleteOnClose);
        m_main->setDispCloseMsg(false);
        m_main->Disp(false);
        m_main->setWindowState(Qt::WindowNoState);
        // The window with its frame fills the screen, as when maximized.
        m_main->setGeometry(0, 0, screen.width(), screen.height());
        QCoreApplication::processEvents();
        const QSize frame = m_main->frameGeometry().size() - m_main->size();
        m_main->resize(screen - frame);
        m_main->move(0, 0);
        QCoreApplication::processEvents();
        int modals = 0;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            checkShown(step);
            if (++modals > 20)
                ADD_FAILURE() << step.toStdString() << ": modal dialogs keep coming";
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        watch.start();
        open();
        checkShown(step);
        watch.stop();
        closeAll();
        m_visited << step;
    }

    void closeAll() {
        if (m_main)
            m_main->close();
        UnloadAllForms();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                top->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_main.data();
    }

    // A screen that was opened: loaded, or only shown (the comparison-table editor enters the loaded forms in
    // its entry operation).
    static QWidget *shownForm(const QString &screen) {
        if (QWidget *form = FindLoadedForm(screen))
            return form;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == screen && w->isVisible())
                return w;
        return nullptr;
    }
    static SI_FILE *list() { return qobject_cast<SI_FILE *>(FindLoadedForm(U("SI_FILE"))); }
    // A screen of the menu opened by its button, another screen only shown (as the screens that open it do).
    static void openScreen(const QString &screen) {
        SI_MENU1 *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        for (const MenuCommand &c : MenuButtons())
            if (U(c.screen) == screen) {
                menu->RunCommand(c.index);
                QCoreApplication::processEvents();
                return;
            }
        ScreenOpenRequest request{screen, {}};
        request.plainShow = true;
        OpenScreen(request);
        QCoreApplication::processEvents();
    }
    // A screen shown as it is built, over the menu, without its entry operation.
    static void showScreen(const QString &screen) {
        openMenu();
        ScreenOpenRequest request{screen, {}};
        request.plainShow = true;
        OpenScreen(request);
    }
    // Work file 1 opened from the list, as the user does; the menu comes up from the event queue.
    static SI_MENU1 *openMenu() {
        if (SI_FILE *files = list())
            files->OpenWorkFile(1, 1);
        QCoreApplication::processEvents();
        return qobject_cast<SI_MENU1 *>(FindLoadedForm(U("SI_MENU1")));
    }

    // Every screen that the work-file list, the menu's buttons and tools reach, and the inner screens.
    void visitEveryScreen() {
        visit(U("work-file list"), [] {});
        for (const auto &[id, form] : kListCommands) {
            if (!HasFormFactory(U(form)))
                continue;
            visit(U("list ") + U(id), [id = U(id)] {
                if (SI_FILE *files = list())
                    files->Command(id);
            });
        }
        for (const MenuCommand &c : MenuButtons()) {
            if (!MenuCommandAvailable(c))
                continue;
            visit(U("menu ") + U(c.caption), [index = c.index] {
                if (SI_MENU1 *menu = openMenu())
                    menu->RunCommand(index);
            });
        }
        for (const MenuCommand &c : MenuTools()) {
            if (c.special != MenuSpecial::None || !MenuCommandAvailable(c))
                continue;
            visit(U("tool ") + U(c.caption), [id = U(c.id)] {
                if (SI_MENU1 *menu = openMenu())
                    menu->RunTool(id);
            });
        }
        for (const char *name : kInnerScreens) {
            if (!HasFormFactory(U(name)))
                continue;
            visit(U("screen ") + U(name), [name] { showScreen(U(name)); });
        }
    }

    // Run on every shown window besides the layout rules.
    std::function<void(QWidget *top, const QString &step)> m_inputCheck;
    MsgBoxHandler m_previousBox;
    QPointer<MDI> m_main;
    std::set<QString> m_seen;
    QStringList m_found;
    QStringList m_known;
    QStringList m_boxes;
    QStringList m_visited;
};

TEST_F(ScreenLayout, EveryScreenOfTheMenusFitsIts1280x1024Window) {
    visitEveryScreen();
    // The title page's pick list, as a number input shows it.
    visit(U("title page pick list"), [] {
        if (SI_MENU1 *menu = openMenu())
            menu->RunCommand(0);
        auto *page = qobject_cast<SI_01 *>(FindLoadedForm(U("SI_01")));
        ASSERT_NE(page, nullptr);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(page->ImNumber1[0], &in);
        EXPECT_TRUE(page->listBox()->isVisible());
    });
    // The sales-comparison screen with its slots' eras and a price-year warning shown, as a case fills them.
    visit(U("sales comparison with eras"), [] {
        openScreen(U("SI_05"));
        QWidget *form = FindLoadedForm(U("SI_05"));
        ASSERT_NE(form, nullptr);
        for (int era : {3, 6, 9, 11, 14})
            if (auto *box = form->findChild<QLineEdit *>(U("ImText1_%1").arg(era)))
                box->setText(U("令和"));
        // The longer of a slot's price-year warnings, as a case of another year shows it.
        if (auto *warning = form->findChild<QLabel *>(U("MsgWareki_1"))) {
            warning->setText(U("注：価格年が表題入力の価格時点３年以内と違います。"));
            warning->show();
        }
    });

    std::cout << "layout: " << m_visited.size() << " steps, " << m_boxes.size() << " boxes declined, " << m_known.size()
              << " known faults skipped\n";
    EXPECT_TRUE(m_found.isEmpty()) << m_found.join(QLatin1Char('\n')).toStdString();
}

// No input of any screen cuts what is converted or pasted past its length without a word: a line edit's own
// maximum length does so (the user sees only what fitted); a length is set through LimitTextInput, which refuses
// the entry and says what the input takes.
TEST_F(ScreenLayout, NoInputCutsWhatIsEnteredPastItsLengthWithoutAWord) {
    std::set<QString> cutting;
    m_inputCheck = [&](QWidget *top, const QString &step) {
        for (QLineEdit *e : top->findChildren<QLineEdit *>()) {
            if (e->maxLength() == QLineEdit().maxLength())
                continue;
            QString path = e->objectName();
            for (QWidget *w = e->parentWidget(); w && w != top; w = w->parentWidget())
                if (!w->objectName().isEmpty())
                    path = w->objectName() + u'/' + path;
            cutting.insert(step + QStringLiteral(": ") + top->objectName() + u'/' + path + u' ' +
                           QString::number(e->maxLength()));
        }
    };
    visitEveryScreen();
    m_inputCheck = nullptr;
    QStringList found(cutting.begin(), cutting.end());
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Grids whose columns the user reads by their captions or by heading rows of their own show no column letters,
// whether or not their tab is the one shown.
TEST_F(ScreenLayout, GridsHeadedByCaptionsOrOwnRowsShowNoColumnLetters) {
    const std::pair<const char *, std::vector<const char *>> screens[] = {
        {"SI_05", {"ssHyotaku", "vaSpread5"}},
        {"SI_09", {"ssHyotaku", "vaSpread5", "vaSpread2"}},
        {"SI_03", {"vaSpread1"}},
        {"SI_10", {"vaSpread1"}},
        {"SI_11", {"vaSpread1", "vaSpread2"}},
        {"SI_12", {"vaSpread2"}},
        {"SI_13", {"vaSpread1"}},
        {"SI_ALL", {"vaSpread2_0", "vaSpread2_1", "vaSpread2_2", "vaSpread2_3", "vaSpread2_4", "vaSpread2_5",
                    "vaSpread2_6", "vaSpread2_7", "vaSpread2_8", "vaSpread2_9"}},
        {"SI_02_0", {"vaSpread1"}},
        {"SI_02_Hyo", {"vaSpread1"}},
        {"SI_14", {"vaSpread3"}},
        {"SI_HJN_1", {"SS1_1"}},
        {"SI_KJN", {"SS1"}},
        {"SI_OPT_009", {"vaSpread_0", "vaSpread_1"}},
        {"SI_UT_001", {"vaSpread2"}},
        {"SI_prn_01", {"ssCheck"}},
        {"SI_YOU_1", {"SS1_1"}},
        {"SI_YOU_2", {"SS1_1"}},
    };
    for (const auto &[screen, grids] : screens) {
        visit(U(screen), [&, screen = U(screen)] {
            // The comparison-table editor runs modally from the menu: it is shown as it is built instead.
            if (screen == U("SI_HJN_1")) {
                showScreen(screen);
                QCoreApplication::processEvents();
            } else {
                openScreen(screen);
            }
            QWidget *form = shownForm(screen);
            ASSERT_NE(form, nullptr);
            for (const char *name : grids) {
                auto *view = form->findChild<SpreadWidget *>(U(name));
                ASSERT_NE(view, nullptr) << screen.toStdString() << " " << name;
                EXPECT_EQ(test::DefaultColumnLabels(view).join(QLatin1Char(' ')).toStdString(), "")
                    << screen.toStdString() << " " << name;
            }
        });
    }
}

// The grids of the bulk display lie on a scrolling panel: each is as high as its rows, none scrolls them.
TEST_F(ScreenLayout, BulkDisplayGridsShowEveryRowWhole) {
    visit(U("SI_ALL"), [&] {
        openScreen(U("SI_ALL"));
        QWidget *form = FindLoadedForm(U("SI_ALL"));
        ASSERT_NE(form, nullptr);
        int shown = 0;
        for (SpreadWidget *view : form->findChildren<SpreadWidget *>()) {
            if (!view->objectName().startsWith(U("vaSpread2_")) || !view->isVisible())
                continue;
            ++shown;
            const int rows = view->verticalHeader()->length();
            EXPECT_GE(view->viewport()->height(), rows) << view->objectName().toStdString();
            EXPECT_FALSE(view->verticalScrollBar()->isVisible()) << view->objectName().toStdString();
        }
        EXPECT_EQ(shown, 9); // the farmland grid stands in for the direct-method grid only on a farmland lot
    });
}

// The approach screens' lot summary under their sections shows its rows whole, the 地積 row too, on both
// screen sizes.
TEST_F(ScreenLayout, ApproachScreensShowTheirLotSummaryWhole) {
    for (const QSize screen : {test::kLayoutScreen, QSize(1024, 768)}) {
        for (const char *name : {"SI_05", "SI_06", "SI_07", "SI_08", "SI_09"}) {
            const std::string where = std::string(name) + " at " + std::to_string(screen.width());
            visit(U(name), [&] {
                openScreen(U(name));
                QWidget *form = FindLoadedForm(U(name));
                ASSERT_NE(form, nullptr) << where;
                QCoreApplication::processEvents();
                auto *summary = form->findChild<SpreadWidget *>(U("vaSpread5"));
                ASSERT_NE(summary, nullptr) << where;
                ASSERT_TRUE(summary->isVisible()) << where;
                const int rows = summary->verticalHeader()->length();
                EXPECT_GE(summary->viewport()->height(), rows) << where;
                EXPECT_FALSE(summary->verticalScrollBar()->isVisible()) << where;
                EXPECT_EQ(summary->rowAt(summary->viewport()->height() - 1), summary->model()->rowCount() - 1)
                    << where; // the last row, 地積's figures, is the one at the bottom
            }, screen);
        }
    }
}

// The label just left of an input on its line (the nearest one), or null.
const QLabel *CaptionLeftOf(const QWidget *input) {
    const QWidget *parent = input->parentWidget();
    const QRect in(input->mapTo(parent, QPoint(0, 0)), input->size());
    const QLabel *best = nullptr;
    int bestRight = -1;
    for (const QLabel *l : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect r(l->mapTo(parent, QPoint(0, 0)), l->size());
        if (!l->isVisible() || r.right() > in.left() || r.center().y() < in.top() || r.center().y() > in.bottom())
            continue;
        if (r.right() > bestRight) {
            best = l;
            bestRight = r.right();
        }
    }
    return best;
}

// The determination screen's title strip holds the lot key, its use district and its location, each whole, and
// the published-point screen captions its inputs by the items they hold, on both screen sizes, nothing cut.
TEST_F(ScreenLayout, DeterminationTitleStripAndPointCaptionsFitBothScreens) {
    for (const QSize screen : {test::kLayoutScreen, QSize(1024, 768)}) {
        const std::string where = "at " + std::to_string(screen.width());
        for (const char *name : {"SI_09", "SI_08"}) {
            visit(U(name), [&] {
                openScreen(U(name));
                QWidget *form = FindLoadedForm(U(name));
                ASSERT_NE(form, nullptr) << name << " " << where;
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (const test::LayoutIssue &issue : test::CheckLayout(m_main, test::LayoutRules::All))
                    if (issue.screen == U(name) && issue.kind != u"caption")
                        ADD_FAILURE() << where << ": " << issue.describe().toStdString();
                if (U(name) == u"SI_09") {
                    auto *strip = form->findChild<QWidget *>(U("TitlePanel"));
                    ASSERT_NE(strip, nullptr) << where;
                    auto *location = strip->findChild<QLabel *>(U("ImText1_100"));
                    ASSERT_NE(location, nullptr) << where;
                    EXPECT_TRUE(location->isVisible()) << where;
                    EXPECT_EQ(location->text(), U("東京都東町一丁目１番３")) << where;
                    auto *no = strip->findChild<QLineEdit *>(U("ImText1_0"));
                    ASSERT_NE(no, nullptr) << where;
                    EXPECT_EQ(no->text(), U("東町-1")) << where;
                    return;
                }
                const std::pair<const char *, const char *> captions[] = {
                    {"ImNumber1_2", "番号"},          {"ImNumber1_5", "価格時点"},
                    {"ImNumber1_8", "公示価格"},      {"ImNumber1_9", "時点修正"},
                    {"ImNumber1_10", "標準化補正"},   {"ImNumber1_12", "規準価格"},
                    {"ImNumber2_0", "目標価格"},      {"ImNumber2_1", "目標格差"},
                    {"ImNumber1_84", "前年価格"},     {"ImNumber1_13", "時点修正内訳１"},
                    {"ImText1_35", "標準化補正内訳１"}, {"ImNumber1_87", "標準化補正　街路"},
                    {"ImNumber1_33", "地域格差内訳１"}, {"ImNumber1_49", "基準価格"},
                    {"ImNumber1_53", "(比)準価格"},   {"ImNumber1_74", "地域格差内訳１"},
                };
                for (const auto &[input, caption] : captions) {
                    auto *w = form->findChild<QLineEdit *>(U(input));
                    ASSERT_NE(w, nullptr) << input;
                    const QLabel *label = CaptionLeftOf(w);
                    ASSERT_NE(label, nullptr) << input << " " << where;
                    EXPECT_EQ(label->text(), U(caption)) << input << " " << where;
                }
            }, screen);
        }
    }
}

// Page 3 of the transaction card shows the four lines of その他特記事項 No.2 in their order, 1 to 4.
TEST_F(ScreenLayout, TransactionCardShowsTheSecondRemarksLinesInOrder) {
    visit(U("SI_T01"), [] {
        openScreen(U("SI_T01"));
        QWidget *form = FindLoadedForm(U("SI_T01"));
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
        std::vector<QPoint> at;
        for (int index : {26, 29, 30, 25}) {
            auto *line = form->findChild<QLineEdit *>(U("ImT_T01_3_%1").arg(index));
            ASSERT_NE(line, nullptr) << index;
            at.push_back(line->mapTo(form, QPoint(0, 0)));
        }
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_TRUE(at[i - 1].y() < at[i].y() || (at[i - 1].y() == at[i].y() && at[i - 1].x() < at[i].x()))
                << "line " << i << " stands after line " << i + 1;
    });
}

// The case cards show each box with the label its item reads by, as the user opens them from the menu on both
// screen sizes: a date's year, month and day each with its unit right of it, a key's number after 「－」, a
// floor after its kind with 「階～」 and 「階」; and 抽出 stands in the key's row of the transaction card.
TEST_F(ScreenLayout, CaseCardsShowEachBoxWithItsLabel) {
    struct Beside {
        const char *input;
        bool right; // its unit right of it, else its caption or separator left of it
        const char *label;
    };
    const std::pair<const char *, std::vector<Beside>> cards[] = {
        {"SI_S05",
         {{"ImN_S05_1_0", false, "－"},   {"ImN_S05_1_1", true, "年"},    {"ImN_S05_1_5", true, "年"},
          {"ImN_S05_1_6", true, "月"},    {"ImN_S05_1_7", true, "日"},    {"ImN_S05_1_8", true, "階～"},
          {"ImT_S05_1_14", false, "階～"}, {"ImN_S05_1_9", true, "階"},    {"ImN_S05_1_11", true, "年"},
          {"ImN_S05_1_12", true, "月"},   {"ImN_S05_1_13", true, "日"},   {"ImN_S05_1_18", true, "円/㎡"}}},
        {"SI_Z01",
         {{"ImN_Z01_1_1", true, "年"},    {"ImN_Z01_1_5", true, "年"},    {"ImN_Z01_1_6", true, "月"},
          {"ImN_Z01_1_7", true, "日"},    {"ImN_Z01_1_26", true, "日～"}, {"ImN_Z01_1_29", true, "日"},
          {"ImN_Z01_1_34", true, "年"},   {"ImN_Z01_1_42", true, "日～"}, {"ImN_Z01_1_45", true, "日"}}},
    };
    for (const QSize screen : {test::kLayoutScreen, QSize(1024, 768)}) {
        const std::string size = " at " + std::to_string(screen.width());
        for (const auto &[name, boxes] : cards) {
            visit(U(name), [&, name = name, &boxes = boxes] {
                openScreen(U(name));
                QWidget *form = FindLoadedForm(U(name));
                ASSERT_NE(form, nullptr) << name;
                QCoreApplication::processEvents();
                for (const Beside &b : boxes) {
                    auto *input = form->findChild<QLineEdit *>(U(b.input));
                    ASSERT_NE(input, nullptr) << b.input;
                    EXPECT_EQ(test::LabelBeside(input, b.right).toStdString(), b.label) << b.input << size;
                }
                // No label names a whole date before its boxes.
                for (const QLabel *l : form->findChildren<QLabel *>())
                    EXPECT_FALSE(l->isVisible() && l->text().startsWith(U("年 月 日"))) << name << size;
                for (const test::LayoutIssue &issue : test::CheckLayout(m_main, test::LayoutRules::Labels))
                    for (const Beside &b : boxes)
                        if (issue.screen == U(name) && issue.kind == u"label" && issue.widget.endsWith(U(b.input)))
                            ADD_FAILURE() << size << ": " << issue.describe().toStdString();
            }, screen);
        }
        visit(U("SI_T01"), [&] {
            openScreen(U("SI_T01"));
            QWidget *form = FindLoadedForm(U("SI_T01"));
            ASSERT_NE(form, nullptr);
            QCoreApplication::processEvents();
            auto *key = form->findChild<QLineEdit *>(U("ImN_T01_1_0"));
            auto *extract = form->findChild<QPushButton *>(U("CSCmd_T01_1_0"));
            ASSERT_TRUE(key && extract);
            EXPECT_EQ(test::OffTheRowOf(form, {key, extract}), "") << size;
            EXPECT_GT(extract->mapTo(form, QPoint(0, 0)).x(), key->mapTo(form, QPoint(0, 0)).x()) << size;
        }, screen);
    }
}

// The point card's time-correction rows stand under their column headings, and 対前年変動率 shows its decimal.
TEST_F(ScreenLayout, PointCardHeadsItsTimeCorrectionRowsAndShowsTheRateToOneDecimal) {
    visit(U("SI_KJN"), [] {
        openScreen(U("SI_KJN"));
        QWidget *form = FindLoadedForm(U("SI_KJN"));
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
        QGroupBox *frame = nullptr;
        for (QGroupBox *g : form->findChildren<QGroupBox *>())
            if (g->title() == U("時点修正内訳"))
                frame = g;
        ASSERT_NE(frame, nullptr);
        auto *firstCode = frame->findChild<QLineEdit *>(U("ImNumber1_9"));
        auto *firstText = frame->findChild<QLineEdit *>(U("ImText1_2"));
        auto *firstRate = frame->findChild<QLineEdit *>(U("ImNumber1_14"));
        ASSERT_TRUE(firstCode && firstText && firstRate);
        const std::pair<const char *, QLineEdit *> heads[] = {
            {"時点内訳№", firstCode}, {"時点内訳", firstText}, {"時点格差", firstRate}};
        for (const auto &[caption, input] : heads) {
            const QLabel *head = nullptr;
            for (const QLabel *l : frame->findChildren<QLabel *>())
                if (l->text() == U(caption))
                    head = l;
            ASSERT_NE(head, nullptr) << caption;
            const QRect h(head->mapTo(frame, QPoint(0, 0)), head->size());
            const QRect i(input->mapTo(frame, QPoint(0, 0)), input->size());
            EXPECT_LE(h.bottom(), i.top()) << caption;
            EXPECT_TRUE(h.left() < i.right() && i.left() < h.right()) << caption; // over its column
        }

        auto type = [&](int index, const char *text) {
            auto *e = form->findChild<QLineEdit *>(U("ImNumber1_%1").arg(index));
            ASSERT_NE(e, nullptr) << index;
            e->setFocus();
            e->setText(U(text));
            Q_EMIT e->textEdited(e->text());
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &out);
        };
        type(6, "1020");
        type(37, "1000");
        auto *rate = form->findChild<QLineEdit *>(U("ImNumber1_38"));
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->text().toStdString(), "2.0");
    });
}

// The point card's item grid shows its names and values side by side on both screen sizes: entering a value
// cell scrolls no name out of view.
TEST_F(ScreenLayout, PointCardItemGridShowsNamesBesideValues) {
    for (const QSize screen : {test::kLayoutScreen, QSize(1024, 768)}) {
        const std::string where = "at " + std::to_string(screen.width());
        visit(U("SI_KJN"), [&] {
            openScreen(U("SI_KJN"));
            QWidget *form = FindLoadedForm(U("SI_KJN"));
            ASSERT_NE(form, nullptr) << where;
            QCoreApplication::processEvents();
            auto *grid = form->findChild<SpreadWidget *>(U("SS1"));
            ASSERT_NE(grid, nullptr) << where;
            grid->setCurrentIndex(grid->model()->index(2, 1)); // 道路幅員's value
            QCoreApplication::processEvents();
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << where;
            EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << where;
        }, screen);
    }
}

// Every grid that its screen switches the input method off on, opened as the user opens the screen: the focus
// coming into the grid switches it off for the view, after a move of the cursor to another cell too, and for the
// editor of a cell; the choice master's item grid keeps it on. (The grids on pages not shown when a screen opens
// and the screens the cards open have tests of their own.)
TEST_F(ScreenLayout, GridsSwitchTheirInputMethodAsTheirScreensSay) {
    enum class Open { Menu, Inner, List, Tool };
    struct Rule {
        const char *screen;
        Open open;
        const char *command; // the list command or the menu tool
        std::vector<const char *> grids;
        bool on;
    };
    const Rule rules[] = {
        {"SI_SET_1", Open::Menu, "", {"SS1_3"}, false},
        {"SI_03", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_T01", Open::Menu, "", {"vaSpread_T01_4"}, false},
        {"SI_Z01", Open::Menu, "", {"vaSpread_Z01_4_0", "vaSpread_Z01_4_1", "vaSpread_Z01_4_2"}, false},
        {"SI_S02", Open::Menu, "", {"vaSpread_S02_4", "vaSpread_S02_8"}, false},
        {"SI_KJN", Open::Menu, "", {"SS1"}, false},
        {"SI_S01", Open::Menu, "", {"vaSpread_S01_3"}, false},
        {"FrmPost", Open::Menu, "", {"Spd"}, false},
        {"SI_09", Open::Menu, "", {"vaSpread2", "vaSpread3"}, false},
        {"SI_11", Open::Menu, "", {"vaSpread2"}, false},
        {"SI_10", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_13", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_UT_002", Open::Menu, "", {"vaSpread1"}, false},
        {"frmPicEntry", Open::Menu, "", {"SpdList"}, false},
        {"SI_14", Open::Menu, "", {"vaSpread1", "vaSpread2", "vaSpread3"}, false},
        {"SI_OPT_002", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_OPT_006", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_OPT_010", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_011", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_WizVovovInport", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_13_Key", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_13_INPUT", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_13_CHITEN", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_009", Open::Menu, "", {"vaSpread_0"}, false},
        {"SI_OPT_13_OUTPUT", Open::Menu, "", {"vaSpread1_0"}, false},
        {"SI_OPT_14", Open::Menu, "", {"vaSpread1"}, false},
        {"SI_OPT_5001", Open::Tool, "ID_APOffice", {"vaSpread1"}, false},
        {"SI_OPT_5002", Open::Tool, "ID_トポロジー", {"vaSpread1"}, false},
        {"SI_OPT_5003", Open::Tool, "ID_ｼｽﾃﾑ科学", {"vaSpread1"}, false},
        {"SI_02_Hyo", Open::Inner, "", {"vaSpread1"}, false},
        {"SI_02_Select", Open::Inner, "", {"vaSpread1"}, false},
        {"SI_03_san", Open::Inner, "", {"vaSpread1"}, false},
        {"SI_HOSEI", Open::Inner, "", {"vaSpread2"}, false},
        {"SI_12", Open::Inner, "", {"vaSpread2", "vaSpread3"}, false},
        {"SI_code1", Open::List, "ID_固評コード", {"vaSpread2"}, false},
        {"SI_HJN_1", Open::List, "ID_比準表", {"SS1_1"}, false},
        {"SI_mst1", Open::List, "ID_固評マスタ", {"vaSpread2"}, true},
    };
    for (const Rule &rule : rules) {
        const QString screen = U(rule.screen);
        if (!HasFormFactory(screen))
            continue;
        // Checked once the screen shows, a modal one before the walk turns it away.
        bool checked = false;
        const auto check = [&] {
            QWidget *form = shownForm(screen);
            if (checked || !form || !form->isVisible())
                return;
            checked = true;
            for (const char *name : rule.grids) {
                const std::string where = std::string(rule.screen) + " " + name;
                QPointer<SpreadWidget> view = form->findChild<SpreadWidget *>(U(name));
                ASSERT_NE(view, nullptr) << where;
                QApplication::setActiveWindow(view->window());
                // Two open cells to type into, whatever the screen has loaded.
                GridModel *g = view->grid();
                g->SetMaxRows(std::max(g->MaxRows(), 2));
                g->SetMaxCols(std::max(g->MaxCols(), 3));
                g->SetCellType(GridBlock(2, 1, 3, 1), kCellTypeEdit);
                g->SetLock(GridBlock(2, 1, 3, 1), false);
                view->setAttribute(Qt::WA_InputMethodEnabled, !rule.on);
                if (QWidget *focused = QApplication::focusWidget())
                    focused->clearFocus();
                view->setFocus();
                ASSERT_TRUE(view->hasFocus()) << where;
                EXPECT_EQ(view->testAttribute(Qt::WA_InputMethodEnabled), rule.on) << where;
                g->SetActiveCell(3, 1);
                g->SetActiveCell(2, 1);
                EXPECT_EQ(view->testAttribute(Qt::WA_InputMethodEnabled), rule.on) << where << ", moved";
                view->edit(g->index(0, 1));
                QPointer<QWidget> editor = view->activeEditor();
                ASSERT_NE(editor, nullptr) << where;
                editor->setFocus();
                EXPECT_EQ(editor->testAttribute(Qt::WA_InputMethodEnabled), rule.on) << where << ", editor";
                view->setFocus();
            }
        };
        visit(screen, [&] {
            QTimer poll;
            poll.setInterval(0);
            QObject::connect(&poll, &QTimer::timeout, check);
            poll.start();
            switch (rule.open) {
            case Open::Menu:
                openScreen(screen);
                break;
            case Open::Inner:
                showScreen(screen);
                break;
            case Open::List:
                if (SI_FILE *files = list())
                    files->Command(U(rule.command));
                break;
            case Open::Tool:
                if (SI_MENU1 *menu = openMenu())
                    menu->RunTool(U(rule.command));
                break;
            }
            QCoreApplication::processEvents();
            check();
            EXPECT_TRUE(checked) << rule.screen;
        });
    }
}

// The list screens in the main window of a 1024×768 screen: every input lies whole inside the window's work
// area, and a price list's grid, moved to its last column, shows that cell there.
TEST_F(ScreenLayout, ListScreensKeepTheirInputsInsideA1024x768Window) {
    const struct {
        const char *name, *grid; // the grid whose active cell must stay in sight, if any
    } screens[] = {
        {"SI_OPT_13_CHITEN", "vaSpread1_0"}, {"SI_OPT_13_INPUT", nullptr}, {"SI_OPT_13_OUTPUT", nullptr},
        {"SI_13", "vaSpread1"},
    };
    for (const auto &[name, grid] : screens) {
        visit(U(name), [&] {
            openScreen(U(name));
            QWidget *form = FindLoadedForm(U(name));
            ASSERT_NE(form, nullptr) << name;
            QCoreApplication::processEvents();
            QWidget *area = m_main->mdiArea()->viewport();
            const auto inside = [&](const QWidget *w, const QRect &r) {
                return area->rect().contains(QRect(w->mapTo(area, r.topLeft()), r.size()));
            };
            for (const QWidget *w : form->findChildren<QWidget *>()) {
                if (!w->isVisible() || !(qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
                                         qobject_cast<const QLabel *>(w) || qobject_cast<const SpreadWidget *>(w)))
                    continue;
                bool folded = false; // in a closed splitter pane
                for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
                    folded = folded || p->height() == 0;
                if (folded)
                    continue;
                EXPECT_TRUE(inside(w, w->rect())) << name << " " << test::WidgetPath(form, w).toStdString();
            }
            if (!grid)
                return;
            auto *view = form->findChild<SpreadWidget *>(U(grid));
            ASSERT_NE(view, nullptr) << name;
            GridModel *g = view->grid();
            g->SetMaxRows(std::max(g->MaxRows(), 1));
            int last = g->MaxCols(); // the last column shown: sort-key columns at the end are hidden
            while (last > 1 && (g->ColHidden(last) || g->ColWidth(last) <= 0))
                --last;
            g->SetActiveCell(last, 1);
            QCoreApplication::processEvents();
            const QRect cell = view->visualRect(view->currentIndex());
            EXPECT_TRUE(view->viewport()->rect().contains(cell)) << name;
            EXPECT_TRUE(inside(view->viewport(), cell)) << name;
        }, QSize(1024, 768));
    }
}

} // namespace
} // namespace doza
