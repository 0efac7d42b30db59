/*
 * Gives the check screens their common frame and their way in and out. The constructor lays out
 * toolbar, title, an empty body and the status panel; the derived screen fills the body and
 * supplies the print command. On opening, beginDisp notes the caller, reloads the settings and
 * shows the form. During a run, the progress callbacks write to the status line and meter. On
 * closing, the noted caller and the menu context decide between the menu and the caller's window.
 */
#include "appraisal/checks/ui/CheckScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/MenuDispatch.h"
#include "appraisal/checks/CheckRun.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_印刷", "印刷"},
};

// The menu entry of the report print dialog: leaving a check screen then goes back to whoever opened it.
constexpr int kPrintDialogEntry = 21;

} // namespace

CheckScreen::CheckScreen(const QString &formName, const QString &title, QWidget *parent)
    : QWidget(parent), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(title);
    RegisterLoadedForm(this, formName);
    auto *top = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // Every command other than "ID_戻る" prints, so a tool added to kTools needs its own branch
    // here. The virtual printCommand is called on a click, when the derived screen is fully built.
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) {
        if (id == u"ID_戻る")
            close();
        else
            printCommand();
    });
    top->addWidget(SSActiveToolBars1);

    auto *titlePanel = new QWidget(this);
    titlePanel->setObjectName(QStringLiteral("SSTitlePanel"));
    auto *titleLayout = new QVBoxLayout(titlePanel);
    Label3 = new QLabel(title, titlePanel);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont big = Label3->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    Label3->setFont(big);
    titleLayout->addWidget(Label3);
    auto *line = new QFrame(titlePanel);
    line->setObjectName(QStringLiteral("TopLine"));
    line->setFrameShape(QFrame::HLine);
    titleLayout->addWidget(line);
    top->addWidget(titlePanel);

    m_body = new QVBoxLayout;
    // Stretch 1 gives the body the spare height, while title and status panel keep theirs.
    top->addLayout(m_body, 1);

    SSPanel2 = new QWidget(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto *bottom = new QHBoxLayout(SSPanel2);
    Text1 = new QLineEdit(SSPanel2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setToolTip(QStringLiteral("処理状況"));
    CSMeter1 = new QProgressBar(SSPanel2);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setValue(0);
    bottom->addWidget(Text1, 2);
    bottom->addWidget(CSMeter1, 1);
    top->addWidget(SSPanel2);
}

// Finds the action by its object name, which has to equal the command id; null when there is none.
QAction *CheckScreen::tool(const QString &id) const {
    return findChild<QAction *>(id);
}

// The first argument is either the calling form or just its name. Without arguments the value is
// invalid and the name becomes empty. A caller that is an object but not a widget leaves its name
// and no window to go back to.
void CheckScreen::beginDisp(const QVariantList &args) {
    const QVariant caller = args.value(0);
    if (caller.canConvert<QObject *>() && caller.value<QObject *>()) {
        QObject *object = caller.value<QObject *>();
        m_caller = qobject_cast<QWidget *>(object);
        m_callerName = object->objectName();
    } else {
        m_callerName = caller.toString();
    }
    // Without a settings file there is nothing stored to reload: the record in memory stays.
    if (FileExists(SettingsDbPath()))
        LoadSettings();
    // addSubWindow gives the form a parent, so the parent test keeps a later opening of the same
    // form from wrapping it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->show();
    show();
}

CheckProgress CheckScreen::progress() {
    // Both callbacks hold this screen's pointer, so the returned object must not outlive the
    // screen.
    CheckProgress p;
    p.status = [this](const QString &text) {
        Text1->setText(text);
        // Painted at once, as the run does not return to the event loop between the status text
        // and the lot's work.
        Text1->repaint();
    };
    p.meter = [this](int value, int maximum) {
        // The maximum goes first: a progress bar ignores a value outside its range, so 5 of 10
        // would be lost while an earlier maximum of 2 still stood.
        CSMeter1->setMaximum(maximum);
        CSMeter1->setValue(value);
        CSMeter1->show();
        // The run repaints after each lot but takes no other input until it ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return p;
}

void CheckScreen::closeEvent(QCloseEvent *event) {
    UnloadClosingForm(this, event);
    // The menu comes back unless the caller is SI_PRN_01, in upper or lower case, or the menu
    // context stands at entry 21. In those two cases the caller's window is raised instead.
    if (m_callerName.toUpper() != u"SI_PRN_01" && menuContext().giMenuScreenNo != kPrintDialogEntry) {
        RunReturnToMenu(m_formName);
        return;
    }
    // Null when the caller was given by name or has been destroyed since; then no window is
    // raised.
    if (m_caller) {
        QWidget *frame = FormFrame(m_caller);
        frame->show();
        frame->raise();
        frame->activateWindow();
    }
}

void PaintCheckTab(QWidget *button, bool chosen) {
    // Replaces the button's whole style sheet, so styles set on it elsewhere are lost.
    button->setStyleSheet(chosen ? QStringLiteral("background: rgb(239, 181, 22); color: rgb(48, 2, 3); "
                                                  "font-weight: bold;")
                                 : QStringLiteral("background: rgb(224, 224, 224); color: black; "
                                                  "font-weight: normal;"));
}

} // namespace doza
