// Every command of the main menu, driven as a user would in the program's main window: open its screen,
// leave it again, and the main menu must be what is shown. Quitting from the menu ends without a word more.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ui/MDI.h"
#include "app/ui/SI_MENU1.h"
#include "app/ui/Screens.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "approach/ui/SI_05.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "storage/RegisterDb.h"
#include "storage/StartupCheck.h"
#include "support/BuiltKihon.h"
#include "support/NoiseFile.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

// Flushes what closing screens leave queued: their deletion and the screens they open after them.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class MenuWalk : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        test::CopyBuiltKihon(programFolder());
        SetDuplicateStartCheck(false);
        ReadFolderSettings();
        CheckStorageAtStartup();
        RegisterScreens();
        MDI::setSkipConnectionStep(true);
        // Every box is answered so that the walk goes on: questions with yes, notices with OK. The first-use
        // questions of the work-file list are declined, they would lead into the settings instead.
        m_previousBoxes = SetMsgBoxHandler([this](const MsgBoxCall &box) {
            m_boxes << box.prompt;
            if (box.prompt.contains(QStringLiteral("『規定情報設定』を行いますか")))
                return int(vbNo);
            switch (box.buttons & 7) {
            case vbYesNo:
            case vbYesNoCancel:
                return int(vbYes);
            case vbOKCancel:
            case vbOKOnly:
                return int(vbOK);
            default:
                return int(vbCancel);
            }
        });
        // A modal dialog a command opens is left by its close box, as the user leaves it.
        m_modalCloser.setInterval(10);
        QObject::connect(&m_modalCloser, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_modals << modal->objectName();
                modal->close();
            }
        });
        m_modalCloser.start();

        ASSERT_TRUE(PrepareWorkFile(1, QStringLiteral("歩行"), nullptr));
        ASSERT_TRUE(HandOverWorkFile());
        writeTitle();
        addParent(lot("A"), 1);
        addChild(lot("A", 1), lot("A"), 1);
        addParent(lot("B"), 2);
        for (const LotKey &k : {lot("A"), lot("A", 1), lot("B")})
            put(RegisterDbFileName(7), CreateRegister, k, {{"地積", 100}});

        m_main = new MDI;
        m_main->setAttribute(Qt::WA_DeleteOnClose);
        m_main->resize(1280, 1024);
        m_main->show();
    }
    void TearDown() override {
        m_modalCloser.stop();
        if (m_main) {
            m_main->setDispCloseMsg(false);
            m_main->close();
        }
        settle();
        UnloadAllForms();
        settle();
        SetMsgBoxHandler(m_previousBoxes);
        SetScreenOpener({});
        SetScreenCheck({});
        MDI::setSkipConnectionStep(false);
        ResetFormFactories();
        LotFixture::TearDown();
    }
    // The title page of the work file: prefecture 13 (or none), municipality 7 東町 (the lots' municipality).
    void writeTitle(int prefecture = 13) {
        Database db;
        const QString file = LotFilePath(QStringLiteral("SI_01.MDB"));
        if (!FileExists(file))
            CreateDb_SI_01(1, file, db);
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (頁番号, 県コード№, 県コード, 市区町村コード№, "
                                  "市区町村コード, 価格時点№, 価格時点, 価格年, 価格月) "
                                  "VALUES (1, ?, '東京都', 7, '東町', 2018, '令和', 9, 1)"),
                   {prefecture});
        DB_Close(db);
    }
    SI_MENU1 *shownMenu() const {
        auto *menu = qobject_cast<SI_MENU1 *>(FindLoadedForm(QStringLiteral("SI_MENU1")));
        return menu && FormFrame(menu)->isVisible() ? menu : nullptr;
    }
    // The screens shown in the main window or on their own, the menu and the main window left out.
    QList<QPointer<QWidget>> otherScreens() const {
        QList<QPointer<QWidget>> out;
        if (m_main)
            for (QMdiSubWindow *sub : m_main->mdiArea()->subWindowList())
                if (sub->isVisible() && sub->widget() && sub->widget()->objectName() != QLatin1String("SI_MENU1"))
                    out << sub;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_main && w->isVisible() && !w->inherits("QMenu"))
                out << w;
        return out;
    }
    static QString names(const QList<QPointer<QWidget>> &screens) {
        QStringList out;
        for (QWidget *w : screens) {
            auto *sub = qobject_cast<QMdiSubWindow *>(w);
            out << (sub && sub->widget() ? sub->widget()->objectName() : w->objectName());
        }
        return out.join(QStringLiteral(", "));
    }
    // Closes each screen; one may take others with it.
    static void closeAll(const QList<QPointer<QWidget>> &screens) {
        for (const QPointer<QWidget> &w : screens)
            if (w)
                w->close();
    }
    // Closes whatever the walk left open and brings the menu back, so that one dead end does not hide the next.
    void recover() {
        closeAll(otherScreens());
        settle();
        if (!shownMenu())
            SI_MENU1::Disp();
        settle();
    }

    // Runs the command as the user does, leaves the screen it opened and tells what is shown afterwards;
    // empty when the menu is back on its own.
    QString walk(const QString &label, const std::function<void()> &run) {
        SI_MENU1 *menu = shownMenu();
        if (!menu)
            return label + QStringLiteral(": no menu to start from");
        m_boxes.clear();
        m_modals.clear();
        run();
        settle();
        // 戻る: the close box of the screen in front.
        const QList<QPointer<QWidget>> opened = otherScreens();
        const QString openedNames = names(opened);
        closeAll(opened);
        settle();
        const QList<QPointer<QWidget>> left = otherScreens();
        QString fault;
        if (!shownMenu())
            fault = QStringLiteral("the menu is not shown");
        else if (!left.isEmpty())
            fault = QStringLiteral("still open: ") + names(left);
        if (fault.isEmpty())
            return {};
        const QString report = label + QStringLiteral(" (opened ") + openedNames + QStringLiteral("; modal ") +
                               m_modals.join(QStringLiteral(", ")) + QStringLiteral("): ") + fault +
                               QStringLiteral("; boxes: ") + m_boxes.join(QStringLiteral(" | "));
        recover();
        return report;
    }

    QPointer<MDI> m_main;
    QStringList m_boxes;
    QStringList m_modals;
    QTimer m_modalCloser;
    MsgBoxHandler m_previousBoxes;
};

TEST_F(MenuWalk, EveryCommandLeadsBackToTheMenu) {
    SI_MENU1::Disp();
    settle();
    ASSERT_NE(shownMenu(), nullptr);
    QStringList faults;
    int walked = 0;
    for (const MenuCommand &c : MenuButtons()) {
        SI_MENU1 *menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        QPushButton *button = menu->commandButton(c.index);
        menu->SelectTab(c.page);
        if (!button || !button->isEnabled() || !button->isVisibleTo(menu))
            continue;
        ++walked;
        const QString fault = walk(QString::fromUtf8(c.caption), [button] { button->click(); });
        if (!fault.isEmpty())
            faults << fault;
    }
    for (const MenuCommand &c : MenuTools()) {
        const QString id = QString::fromUtf8(c.id);
        QAction *action = shownMenu()->tool(id);
        // Leaving for the work-file list is the last step.
        if (c.special == MenuSpecial::ReturnToList || !action || !action->isEnabled() || !action->isVisible())
            continue;
        ++walked;
        const QString fault = walk(id, [action] { action->trigger(); });
        if (!fault.isEmpty())
            faults << fault;
    }
    if (QPushButton *pointMap = shownMenu()->SSCommandPointMap[0]; pointMap->isEnabled()) {
        ++walked;
        shownMenu()->SelectTab(5);
        const QString fault = walk(QStringLiteral("最寄検索"), [pointMap] { pointMap->click(); });
        if (!fault.isEmpty())
            faults << fault;
    }
    EXPECT_GT(walked, 20); // the walk reached the screens that are built
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // The menu's own way back is the work-file list.
    shownMenu()->tool(QStringLiteral("ID_戻る"))->trigger();
    settle();
    EXPECT_EQ(shownMenu(), nullptr);
    QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(FormFrame(list)->isVisible());
}

TEST_F(MenuWalk, TheCaseMasterOfASlotLeadsBackToTheSameLot) {
    SI_MENU1::Disp();
    settle();
    shownMenu()->commandButton(13)->click();
    settle();
    auto *sales = qobject_cast<SI_05 *>(FindLoadedForm(QStringLiteral("SI_05")));
    ASSERT_NE(sales, nullptr);
    for (int row = 1; row <= sales->lotList().MaxRows(); ++row)
        if (sales->lotList().GetText(2, row).trimmed() == QLatin1String("B"))
            sales->ShowLotRow(row);
    ASSERT_EQ(sales->ImText1[0]->text(), QStringLiteral("B"));
    sales->screen().setNumber(16, 12); // slot b holds a case
    sales->SSCommand2[8]->click();
    settle();
    QWidget *card = FindLoadedForm(QStringLiteral("SI_T01"));
    ASSERT_NE(card, nullptr);
    FormFrame(card)->close();
    settle();
    sales = qobject_cast<SI_05 *>(FindLoadedForm(QStringLiteral("SI_05")));
    ASSERT_NE(sales, nullptr);
    EXPECT_TRUE(FormFrame(sales)->isVisible());
    EXPECT_EQ(sales->ImText1[0]->text(), QStringLiteral("B"));
    FormFrame(sales)->close();
    settle();
    EXPECT_NE(shownMenu(), nullptr);
}

TEST_F(MenuWalk, TheMenuOfANewWorkFileIsWholeBeforeItsFirstQuestion) {
    writeTitle(0); // the menu asks for the title page at once
    int asked = 0;
    const MsgBoxHandler answers = SetMsgBoxHandler([&](const MsgBoxCall &box) -> int {
        if (box.prompt.startsWith(QStringLiteral("表題入力にて県コードが未登録です。"))) {
            ++asked;
            auto *menu = qobject_cast<SI_MENU1 *>(FindLoadedForm(QStringLiteral("SI_MENU1")));
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return vbOK;
            EXPECT_TRUE(FormFrame(menu)->isMaximized());
            // Every command of the first page lies inside the menu's window.
            for (const MenuCommand &c : MenuButtons()) {
                QPushButton *b = menu ? menu->commandButton(c.index) : nullptr;
                if (c.page != 0 || !b || b->isHidden())
                    continue;
                const QRect r(b->mapTo(FormFrame(menu), QPoint(0, 0)), b->size());
                EXPECT_TRUE(FormFrame(menu)->rect().contains(r)) << c.caption;
            }
        }
        return int(vbOK);
    });
    // As the work-file list opens the menu of the work file it hands over.
    m_main->mdiArea()->addSubWindow(NewFormInstance(QStringLiteral("SI_MENU1")))->showMaximized();
    settle();
    SetMsgBoxHandler(answers);
    EXPECT_EQ(asked, 1);
}

// The comparison-table file of the work file overwritten with noise: clicking 比準表作成 shows the standard
// error box instead of ending the program, and leaving the editor brings the menu back.
TEST_F(MenuWalk, ADamagedComparisonTableFileGivesTheErrorBoxAndTheMenuBack) {
    ASSERT_TRUE(test::WriteNoiseFile(workFile().gszWorkPath + QStringLiteral("/SI_HJN.MDB"), 8192, 11));

    SI_MENU1::Disp();
    settle();
    SI_MENU1 *menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    menu->SelectTab(0);
    QPushButton *button = menu->commandButton(40);
    ASSERT_TRUE(button && button->isEnabled());
    // In the editor the user clicks into 比準表名, whose list reads the damaged file; then leaves by the close box.
    m_modalCloser.stop();
    QStringList shown;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *editor = qobject_cast<SI_HJN_1 *>(QApplication::activeModalWidget());
        if (!editor || !editor->isActiveWindow())
            return;
        user.stop();
        test::ClickAsUser(editor->ImText1[3]);
        EXPECT_TRUE(editor->ImText1[3]->hasFocus());
        shown = m_boxes;
        editor->close();
    });
    user.start();
    const QString fault = walk(QStringLiteral("比準表作成"), [button] { test::ClickAsUser(button); });
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Unrecognised))) << shown[0].toStdString();
    EXPECT_EQ(m_boxes, shown);
}

TEST_F(MenuWalk, QuittingFromTheMenuEndsWithoutTheList) {
    SI_MENU1::Disp();
    settle();
    ASSERT_NE(shownMenu(), nullptr);
    m_boxes.clear();
    m_main->close(); // the close box; the handler answers the close question with yes
    settle();
    EXPECT_EQ(m_boxes.join(QStringLiteral(" | ")).toStdString(), "固定資産評価システムを終了しても良いですか？");
    EXPECT_TRUE(m_main.isNull());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_FILE")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    // Nothing is left on the screen to keep the program running.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// Leaving the work file after a tool screen that brings the menu back on its close: the title page is read,
// so the list follows without asking for it.
class MenuWalkLeaving : public MenuWalk, public ::testing::WithParamInterface<const char *> {};

TEST_P(MenuWalkLeaving, AfterAToolScreenDoesNotAskForTheTitlePage) {
    SI_MENU1::Disp();
    settle();
    ASSERT_NE(shownMenu(), nullptr);
    QAction *action = shownMenu()->tool(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(action && action->isEnabled());
    const QString fault = walk(QString::fromUtf8(GetParam()), [action] { action->trigger(); });
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    m_boxes.clear();
    shownMenu()->tool(QStringLiteral("ID_戻る"))->trigger();
    settle();
    // The list's own first-use questions may follow; the title-page question must not.
    for (const QString &box : m_boxes)
        EXPECT_FALSE(box.contains(QStringLiteral("県コードが未登録"))) << box.toStdString();
    EXPECT_EQ(shownMenu(), nullptr);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_01")));
    QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(FormFrame(list)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tools, MenuWalkLeaving,
                         ::testing::Values("ID_OPS", "ID_外部標準宅地調書・メモ価格出力", "ID_トポロジー（出力）"));

} // namespace
} // namespace doza
