/*
 * Builds the step pages and buttons of a wizard dialog and drives its run. Moves forward pass
 * leavingStep and then ShowWizardStep, which calls enteringStep; the start button passes the
 * CheckWizardStep calls before RunStoppable calls REST_START. The run blocks the event loop, so it
 * has to call AskBreak to let a click on the stop button through. m_running locks out a second run
 * and closing, and m_stop carries the stop request to the end message.
 */
#include "backup/wizards/ui/WizardFrame.h"

#include <QCloseEvent>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {

// The pages start hidden and the first ShowWizardStep call brings one up; made from here, its call
// to enteringStep would not reach the derived class.
WizardFrame::WizardFrame(const QString &formName, const QString &title, const QString &header,
                         const QStringList &headings, QWidget *parent)
    : QDialog(parent), m_title(title) {
    const int steps = int(headings.size());
    PanWiz.resize(size_t(steps));
    m_pageLayouts.resize(size_t(steps));
    setObjectName(formName);
    auto *root = new QVBoxLayout(this);
    lblHeader = new QLabel(header, this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    root->addWidget(lblHeader);
    for (int i = 0; i < steps; ++i) {
        PanWiz[size_t(i)] = new QWidget(this);
        PanWiz[size_t(i)]->setObjectName(QStringLiteral("PanWiz_%1").arg(i));
        auto *pane = new QVBoxLayout(PanWiz[size_t(i)]);
        auto *heading = new QLabel(headings[i], PanWiz[size_t(i)]);
        heading->setObjectName(QStringLiteral("lblStep_%1").arg(i));
        pane->addWidget(heading);
        m_pageLayouts[size_t(i)] = new QVBoxLayout;
        pane->addLayout(m_pageLayouts[size_t(i)], 1);
        root->addWidget(PanWiz[size_t(i)], 1);
        // Hidden pages take no room in root, so the page shown gets the whole middle of the
        // dialog.
        PanWiz[size_t(i)]->hide();
    }

    ImText2_1 = new QLineEdit(this);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    ImText2_1->setReadOnly(true);
    ImText2_1->setToolTip(U("処理状況"));
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setValue(0);
    root->addWidget(ImText2_1);
    root->addWidget(CSMeter1);

    auto *bottom = new QHBoxLayout;
    // One panel holds the three navigation buttons, so a single setEnabled locks them; the stop
    // button sits outside it and stays clickable during a run.
    PanCtl = new QWidget(this);
    PanCtl->setObjectName(QStringLiteral("PanCtl"));
    auto *nav = new QHBoxLayout(PanCtl);
    nav->setContentsMargins(0, 0, 0, 0);
    CmdBack = new QPushButton(U("< 戻る(&B)..."), PanCtl);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdNext = new QPushButton(U("次へ(&N) >..."), PanCtl);
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdCancel = new QPushButton(U("ｷｬﾝｾﾙ"), PanCtl);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    nav->addWidget(CmdBack);
    nav->addWidget(CmdNext);
    nav->addWidget(CmdCancel);
    CmdOK = new QPushButton(U("開始(&G)"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    cmdBreak = new QPushButton(U("中止(&X)"), this);
    cmdBreak->setObjectName(QStringLiteral("cmdBreak"));
    cmdBreak->hide();
    // Otherwise Enter in an input field of the QDialog could press one of these.
    for (QPushButton *b : {CmdBack, CmdNext, CmdCancel, CmdOK, cmdBreak})
        b->setAutoDefault(false);
    bottom->addStretch(1);
    bottom->addWidget(PanCtl);
    bottom->addWidget(CmdOK);
    bottom->addWidget(cmdBreak);
    root->addLayout(bottom);

    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            ShowWizardStep(m_step - 1);
    });
    connect(CmdNext, &QPushButton::clicked, this, [this] {
        // leavingStep is asked only when a next page exists; going back does not ask it.
        if (m_step < stepCount() - 1 && leavingStep(m_step))
            ShowWizardStep(m_step + 1);
    });
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(CmdOK, &QPushButton::clicked, this, &WizardFrame::CmdOK_Click);
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_stop = true; });
}

WizardFrame::~WizardFrame() = default;

void WizardFrame::ShowWizardStep(int step) {
    if (step < 0 || step >= stepCount())
        return;
    setWindowTitle(m_title + U("　 Step ") + QString::number(step + 1) + U("/") + QString::number(stepCount()));
    // Hide the old page before m_step changes; enteringStep then already sees the new step in
    // currentStep().
    PanWiz[size_t(m_step)]->hide();
    m_step = step;
    enteringStep(step);
    PanWiz[size_t(step)]->show();
    CmdBack->setEnabled(step > 0);
    CmdNext->setEnabled(step < stepCount() - 1);
}

void WizardFrame::CmdOK_Click() {
    if (m_running)
        return;
    for (int step = 0; step < stepCount(); ++step) {
        if (!CheckWizardStep(step)) {
            ShowWizardStep(StepOfCheck(step));
            return;
        }
    }
    RunStoppable([this] { REST_START(); });
    // RunStoppable clears m_stop only at its start, so the flag still tells here how the run
    // ended.
    const QString end = m_stop ? U("処理を中止しました。") : completionText();
    if (!end.isEmpty())
        MsgBox(end, vbInformation);
}

void WizardFrame::RunStoppable(const std::function<void()> &work) {
    if (m_running)
        return;
    m_stop = false;
    m_running = true;
    CmdOK->hide();
    cmdBreak->show();
    PanCtl->setEnabled(false);
    work();
    CmdOK->show();
    cmdBreak->hide();
    PanCtl->setEnabled(true);
    m_running = false;
}

QString WizardFrame::completionText() const {
    return U("完了しました。");
}

bool WizardFrame::AskBreak() {
    // Delivers the click that sets m_stop. After a confirmed stop the flag stays set and a further
    // call would ask again, so the run should return at the first true.
    QApplication::processEvents();
    if (!m_stop)
        return false;
    if (MsgBox(U("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
        return true;
    m_stop = false;
    return false;
}

// Going through close() gives Escape the same path as CmdCancel, so closing() is not skipped.
void WizardFrame::reject() {
    // Escape during a run does not close the wizard under it.
    if (!m_running)
        close();
}

void WizardFrame::closeEvent(QCloseEvent *event) {
    if (m_running) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        closing();
    }
    event->accept();
    // Ends the dialog as Rejected even after a completed run, so the result code does not tell
    // whether one took place.
    done(QDialog::Rejected);
}

QPushButton *WizardFrame::StepButton(const QString &name, const char *caption) {
    // Starts as a child of the dialog; adding it to a page's layout moves it to that page.
    auto *b = new QPushButton(U(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace doza
