/*
 * Turns a button press into one print run: command() hands the mode to print(), which checks,
 * reads the option controls, fills the run's state and starts the run on the caller's shown case
 * or its list grid. Construction takes two steps, because initialize() calls virtual methods that
 * only the finished derived constructor can serve. SSCheck and m_groups collect the controls a
 * derived dialog adds, so painting and the duplex lookup work without knowing that dialog. Button
 * and menu commands are dropped while the run's progress is marked as running.
 */
#include "reports/cards/ui/CardPrintDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrintDialogParts.h"

namespace doza {

CardPrintDialog::CardPrintDialog(CardPrintRun &run, const CardDialogSpec &setup, QWidget *caller, QWidget *parent)
    : CardDialogBase(parent), m_run(run), m_spec(setup) {
    // The run may be a member of the dialog that is not made yet: it is first used in initialize().
    setWindowTitle(QStringLiteral("【印刷】"));
    // Fixed once here, since the caller later decides between a single-case and a list run and
    // receives the focus on unload.
    m_caller = caller ? caller : ActiveFormForDialog(this);
    build();
}

CardPrintDialog::~CardPrintDialog() = default;

void CardPrintDialog::build() {
    auto *layout = new QVBoxLayout(this);
    menu01_01 = AddPrintFileMenu(
        this, layout, [this](int i) { menuCommand(i); }, m_spec.printerMenu);
    AddPrintTitle(this, layout, QStringLiteral("Label2"), m_spec.title);
    Label2 = findChild<QLabel *>(QStringLiteral("Label2"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    layout->addWidget(Label1);
    // The options scroll when they are taller than the screen leaves room for, so the buttons stay in reach.
    m_optionsArea = new QWidget;
    m_options = new QVBoxLayout(m_optionsArea);
    m_options->setContentsMargins(0, 0, 0, 0);
    m_optionsScroll = new QScrollArea(this);
    m_optionsScroll->setObjectName(QStringLiteral("OptionsArea"));
    m_optionsScroll->setFrameShape(QFrame::NoFrame);
    m_optionsScroll->setWidgetResizable(true);
    m_optionsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_optionsScroll->setWidget(m_optionsArea);
    layout->addWidget(m_optionsScroll, 1);

    // Without copies both spin boxes stay null, so print() tests the same flag before it reads
    // them.
    if (m_spec.hasCopies) {
        AddPrintCopies(this, layout, QStringLiteral("imNumber1"), imNumber1, imNumber2);
        imNumber1->setRange(0, 999);
        imNumber1->setValue(1);
        imNumber2->setValue(2);
    }
    // ShowCommandButtons() indexes entries 0 to 4 without a size check, so five buttons are
    // expected here.
    CSCmdBtn1 = AddPrintButtons(this, layout, [this](int i) { command(i); });
    AddPrintStatus(this, layout, Text1, CSMeter1);
}

QCheckBox *CardPrintDialog::addCheck(QWidget *parent, int index, const QString &caption) {
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
    // toggled fires only on a change, so the unchecked look is painted once by hand below.
    connect(c, &QCheckBox::toggled, c, [c](bool on) { PaintPrintChoice(c, on, true); });
    PaintPrintChoice(c, false, true);
    SSCheck[index] = c;
    return c;
}

std::vector<QRadioButton *> CardPrintDialog::addOptions(QWidget *parent, const QString &name,
                                                        std::initializer_list<const char *> captions,
                                                        QBoxLayout *into) {
    std::vector<QRadioButton *> group;
    for (const char *caption : captions) {
        auto *b = new QRadioButton(QString::fromUtf8(caption), parent);
        // The group's size before the push is the button's index: the first caption of "Opt"
        // becomes Opt_0, the next Opt_1.
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(group.size()));
        connect(b, &QRadioButton::toggled, b, [b](bool on) { PaintPrintChoice(b, on, false); });
        PaintPrintChoice(b, false, false);
        if (into)
            into->addWidget(b);
        group.push_back(b);
    }
    m_groups.push_back(group);
    return group;
}

void CardPrintDialog::choose(const std::vector<QRadioButton *> &group, int index) {
    for (size_t i = 0; i < group.size(); ++i) {
        group[i]->setChecked(int(i) == index);
        PaintPrintChoice(group[i], int(i) == index, false);
    }
}

// A group without a checked button yields `none`, so by default it reads like a choice of the
// first option; pass -1 to tell the two apart.
int CardPrintDialog::chosen(const std::vector<QRadioButton *> &group, int none) {
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return int(i);
    return none;
}

void CardPrintDialog::paintAll() {
    for (const auto &[index, c] : SSCheck)
        PaintPrintChoice(c, c->isChecked(), true);
    for (const auto &group : m_groups)
        for (QRadioButton *b : group)
            PaintPrintChoice(b, b->isChecked(), false);
}

void CardPrintDialog::initialize() {
    setObjectName(QString::fromLatin1(m_run.traits().formName));
    DisableSpinButtons(this);
    // The cases a run loads onto the card are not saved back; the case screen reloads its own case later.
    m_run.traits().session().cardState = 1;
    if (callerIsCaseScreen()) {
        Label1->setText(caseCaption());
        Label1->setVisible(true);
    }
    // Setting a control to the state it already has emits no signal, so paintAll() follows to
    // bring every look in line with its state.
    showOptions();
    paintAll();
    ShowCommandButtons(0);
    // The callback captures this dialog but is stored in the run, so unload() has to clear it.
    m_run.state.progress.repaint = [this] { ShowPrintProgress(m_run.state.progress, Text1, CSMeter1); };
    RegisterLoadedForm(this, objectName());
    fitOptionsToScreen();
    CenterFormOnScreen(this);
}

void CardPrintDialog::fitOptionsToScreen() {
    const QSize content = m_optionsArea->sizeHint();
    // Height of everything except the scroll area. With 250 for the other controls, options 900
    // high on a 768 high screen get 768 - 250 - 80 = 438; the result never falls below 120.
    const int others = sizeHint().height() - m_optionsScroll->sizeHint().height();
    int room = content.height();
    if (const QScreen *s = screen())
        room = std::min(room, s->availableGeometry().height() - others - 80); // the window frame and title
    m_optionsScroll->setMinimumHeight(std::max(room, 120));
    m_optionsScroll->setMinimumWidth(content.width() + m_optionsScroll->verticalScrollBar()->sizeHint().width());
    adjustSize();
}

QString CardPrintDialog::caseCaption() const {
    const CaseCardSession &session = m_run.traits().session();
    return CardCaseCaption(session.card, QString::fromUtf8(session.kind().keyTextArray),
                           QString::fromUtf8(session.kind().keyNumberArray), m_spec.captionJoin);
}

// Also false once the caller has been destroyed, because m_caller is a QPointer and then reads as
// null.
bool CardPrintDialog::callerIsCaseScreen() const {
    return m_caller && m_caller->objectName().compare(m_spec.caseScreen, Qt::CaseInsensitive) == 0;
}

void CardPrintDialog::Disp(int nWizMode, int nModal) {
    m_modal = nModal;
    ShowCommandButtons(nWizMode);
    exec();
}

void CardPrintDialog::Disp() {
    exec();
}

// Mode 1 hides the first four buttons, so a spec without hasClose shows none of the five in that
// mode.
void CardPrintDialog::ShowCommandButtons(int nWizMode) {
    for (int i = 0; i < 4; ++i)
        CSCmdBtn1[size_t(i)]->setVisible(nWizMode != 1);
    CSCmdBtn1[4]->setVisible(m_spec.hasClose && nWizMode == 1);
}

int CardPrintDialog::runDuplex(int) {
    // count() comes first because operator[] would insert a null box for an unknown index, and
    // paintAll() dereferences each entry.
    QCheckBox *box = SSCheck.count(m_spec.duplexCheck) ? SSCheck[m_spec.duplexCheck] : nullptr;
    return box && box->isChecked() ? 1 : 0;
}

void CardPrintDialog::print(int mode) {
    // Stored before the check so that checkBeforePrint() already sees the mode of this print. A
    // failed check or a cancelled file dialog returns with the window still open.
    m_run.state.mode = mode;
    if (!checkBeforePrint())
        return;
    QCheckBox *duplexBox = SSCheck.count(m_spec.duplexCheck) ? SSCheck[m_spec.duplexCheck] : nullptr;
    if (mode == kPrintPdf) {
        // Cleared before readOptions() and runDuplex(), so that both see the box off for a PDF.
        if (duplexBox)
            duplexBox->setChecked(false);
        const QString file = SavePdfDialog(this);
        if (file.isEmpty())
            return;
        printJob().gszPdfPath = file;
    }
    readOptions();
    const int duplex = runDuplex(mode);
    if (m_spec.hasCopies) {
        m_run.state.copies = imNumber1->value();
        m_run.state.pdfQuality = imNumber2->value();
    }
    CaseCardSession &session = m_run.traits().session();
    if (callerIsCaseScreen())
        m_run.PRN_MAIN2(session.card, duplex);
    else if (GridModel *list = FormGrid(m_caller, QStringLiteral("vaSpread1")))
        m_run.PRN_MAIN(*list, duplex);
    // Also reached when the caller is no case screen and has no vaSpread1 grid; nothing is printed
    // then.
    close();
}

void CardPrintDialog::command(int index) {
    if (m_run.state.progress.running)
        return;
    switch (index) {
    case 0:
        print(kPrintPrinter);
        break;
    case 2:
        print(kPrintPreview);
        break;
    case 3:
        print(kPrintPdf);
        break;
    // 1 and 4 end up here and are left to the base class.
    default:
        closeCommand(index);
        break;
    }
}

void CardPrintDialog::menuCommand(int index) {
    if (m_run.state.progress.running)
        return;
    if (!m_spec.printerMenu && index == 3)
        index = 5; // the short menu's 終了
    PrintFileMenuCommand(this, objectName(), index);
}

void CardPrintDialog::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

void CardPrintDialog::unload() {
    // Dropped first, so the run can no longer repaint controls of a dialog that is going away. The
    // controls are then read into the record before it is saved.
    m_run.state.progress.repaint = nullptr;
    readOptions();
    saveOptions();
    if (m_caller) {
        QWidget *back = callerIsCaseScreen() ? m_caller->findChild<QWidget *>(m_spec.casePanel)
                                             : m_caller->findChild<QWidget *>(QStringLiteral("vaSpread1"));
        SetFocusPair(m_caller, back);
    }
}

SitePrintProgress &CardPrintDialog::progress() {
    return m_run.state.progress;
}

// Saves like unload() but keeps the repaint callback and the focus, as the dialog may be shown
// again.
void CardPrintDialog::keepOptions() {
    readOptions();
    saveOptions();
}

} // namespace doza
