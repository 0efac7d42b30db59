/*
 * Supplies what the drawing backup and restore dialogs share: the folder row, numbered buttons, a
 * status line, a meter and the work done on closing. Derived constructors call the add functions
 * in the order the rows should appear, and must add the folder row, because closing reads its
 * text. The folder is kept in the settings file, so a folder used on one screen is offered on the
 * next. ScreenDrawingProgress ties a long run to the status line and the meter.
 */
#include "cases/drawingbackup/ui/FolderBoxScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

QString RememberedDrawingFolder() {
    return ReadIni(QStringLiteral("FD"), QStringLiteral("Path"));
}

void RememberDrawingFolder(const QString &folder) {
    WriteIni(QStringLiteral("FD"), QStringLiteral("Path"), QString(), folder);
}

FolderBoxScreen::FolderBoxScreen(const QString &formName, const QString &caption, QWidget *parent)
    : QDialog(parent) {
    RegisterLoadedForm(this, formName);
    setWindowTitle(caption);
    setModal(true);
}

void FolderBoxScreen::finishOnce() {
    // A close can come here twice: QDialog's closeEvent calls reject on a visible dialog, and
    // reject finishes too. Esc arrives through reject directly, so both paths need the call and
    // the flag lets only the first through.
    if (m_closed)
        return;
    m_closed = true;
    finish();
}

void FolderBoxScreen::finish() {
    // The folder is remembered on every way out, a cancel included.
    RememberDrawingFolder(FD_Path->text());
    CleanWorkFolder(QString(), true);
}

void FolderBoxScreen::closeEvent(QCloseEvent *event) {
    finishOnce();
    QDialog::closeEvent(event);
}

void FolderBoxScreen::reject() {
    finishOnce();
    QDialog::reject();
}

QHBoxLayout *FolderBoxScreen::addFolderRow(QBoxLayout *layout, const QString &caption) {
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, this));
    FD_Path = new QLineEdit(this);
    FD_Path->setObjectName(QStringLiteral("FD_Path"));
    row->addWidget(FD_Path, 1);
    layout->addLayout(row);
    return row;
}

QPushButton *FolderBoxScreen::makeButton(QPushButton *(&buttons)[6], int index, const QString &text) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
    // In a QDialog push buttons are auto-default, so Enter in a text box would otherwise press one
    // of them.
    button->setAutoDefault(false);
    buttons[index] = button;
    return button;
}

void FolderBoxScreen::addButtonRow(QBoxLayout *layout, QPushButton *(&buttons)[6],
                                   std::initializer_list<std::pair<int, const char *>> labels) {
    auto *row = new QHBoxLayout;
    for (const auto &[i, text] : labels)
        row->addWidget(makeButton(buttons, i, U(text)));
    layout->addLayout(row);
}

QLabel *FolderBoxScreen::addStatusLine(QBoxLayout *layout, const QString &name) {
    auto *status = new QLabel(this);
    status->setObjectName(name);
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    layout->addWidget(status);
    return status;
}

QProgressBar *FolderBoxScreen::addMeter(QBoxLayout *layout) {
    auto *meter = new QProgressBar(this);
    meter->setObjectName(QStringLiteral("CSMeter1"));
    ResetMeter(meter);
    layout->addWidget(meter);
    return meter;
}

bool FolderBoxScreen::confirmFolder(const QString &question) {
    if (FD_Path->text().isEmpty()) {
        MsgBox(U("3.5インチＦＤを指定してください。"), vbOKOnly | vbExclamation);
        // A folder chosen here does not start the action; the user presses the button again and
        // then gets the question.
        browse();
        return false;
    }
    return MsgBox(AddBackslash(FD_Path->text()) + question, vbOKCancel | vbQuestion) == vbOK;
}

void FolderBoxScreen::browse() {
    BrowseIntoBox(this, FD_Path);
}

void FolderBoxScreen::showCentred() {
    CenterFormOnScreen(this);
    // Blocks in its own event loop until the dialog closes, so Disp returns only then.
    exec();
}

void ResetMeter(QProgressBar *meter) {
    // A range of 0 to 0 would turn QProgressBar into a moving busy display, so an idle meter gets
    // a maximum of 1.
    meter->setRange(0, 1);
    meter->setValue(0);
}

DrawingProgress ScreenDrawingProgress(QWidget *screen, QLabel *status, QProgressBar *meter, QObject *caller) {
    DrawingProgress p;
    p.owner = screen;
    // The caller may be destroyed during the run and is checked at each repaint. The screen, the
    // label and the meter are plain pointers and must outlive the returned object.
    const QPointer<QObject> callerAlive(caller);
    const auto repaint = [screen, callerAlive] {
        screen->repaint();
        if (auto *w = qobject_cast<QWidget *>(callerAlive.data()))
            w->repaint();
        // Lets the windows redraw while the run blocks the event loop, but holds back keys and
        // clicks, so no button can start a second action in the middle.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.status = [status, repaint](const QString &text) {
        status->setText(text);
        repaint();
    };
    p.meter = [meter, repaint](int value, int maximum) {
        // A negative maximum keeps the range as it is, and 0 becomes 1. The value is capped: 12
        // with a maximum of 10 shows as 10, where QProgressBar would ignore a value outside its
        // range.
        if (maximum >= 0)
            meter->setRange(0, std::max(maximum, 1));
        meter->setValue(std::min(value, meter->maximum()));
        repaint();
    };
    return p;
}

} // namespace doza
