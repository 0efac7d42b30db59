/*
 * Builds and runs the print dialog common to the case lists. The traits of the run decide which
 * controls exist, and the options live in the run, not in the dialog. build loads the stored
 * options into the run and shows them; command copies the controls back and starts the run on the
 * caller's grid; unload copies them once more and stores them. A derived dialog must call build
 * before any control is used.
 */
#include "reports/cards/lists/ui/CaseListPrintDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

// The base is initialized before m_run, so the traits are read while run still owns the object.
CaseListPrintDialog::CaseListPrintDialog(std::unique_ptr<CaseListRun> run, QWidget *caller, QWidget *parent)
    : PrintRunDialog(QString::fromLatin1(run->traits().formName), caller, parent), m_run(std::move(run)) {}

// The callback is dropped while the run still exists, so progress can no longer repaint a dialog
// that is going away.
CaseListPrintDialog::~CaseListPrintDialog() {
    m_run->progress.repaint = nullptr;
}

QRadioButton *CaseListPrintDialog::addOption(QWidget *box, const QString &name, int index, const QString &caption) {
    auto *b = new QRadioButton(caption, box);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    // The button is also the context object, so the connection ends with it.
    if (m_run->traits().recolours)
        connect(b, &QRadioButton::toggled, b, [b](bool on) { PaintPrintChoice(b, on, false); });
    return b;
}

void CaseListPrintDialog::build(const std::function<void(QVBoxLayout *)> &extra) {
    const ListFrameTraits &t = m_run->traits();
    auto *layout = new QVBoxLayout(this);
    menu01_01 = AddPrintFileMenu(
        this, layout, [this](int i) { menuCommand(i); }, !t.shortMenu);
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QString::fromUtf8(t.title));
    if (extra)
        extra(layout);
    if (t.hasPaper) {
        auto *box = new QGroupBox(QStringLiteral("用紙設定"), this);
        auto *row = new QHBoxLayout(box);
        for (int i = 0; i < 2; ++i) {
            SSOptPaperSize[i] = addOption(box, QStringLiteral("SSOptPaperSize"), i,
                                          i == 0 ? QStringLiteral("A4") : QStringLiteral("B4"));
            row->addWidget(SSOptPaperSize[i]);
        }
        layout->addWidget(box);
    }
    // The first number of a pair is the key in SSCheck; the duplex check's key comes from the
    // traits and can differ between dialogs.
    std::vector<std::pair<int, QString>> checks;
    if (t.hasCityName)
        checks.emplace_back(1, QStringLiteral("市区町村名＋所在地で印刷する"));
    checks.emplace_back(t.duplexCheck, QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    addChecks(layout, checks, t.recolours);
    CSCmdBtn1 = AddPrintButtons(
        this, layout, [this](int i) { command(i); }, false);
    AddPrintStatus(this, layout, Text1, CSMeter1);

    DisableSpinButtons(this);
    // Cases a run loads onto the kind's card are not saved back; the case screen reloads its own case later.
    t.session().cardState = 1;
    ListPrintOptions &o = m_run->options;
    LoadListPrintOptions(t, o);
    if (t.hasCityName)
        SSCheck[1]->setChecked(o.cityName);
    SSCheck[t.duplexCheck]->setChecked(o.duplex);
    if (t.hasPaper)
        SSOptPaperSize[o.b4 ? 1 : 0]->setChecked(true);
    // setChecked emits toggled only on a change, so controls that already had the right state are
    // painted here.
    if (t.recolours) {
        for (const auto &[index, c] : SSCheck)
            PaintPrintChoice(c, c->isChecked(), true);
        for (const auto &[index, b] : SSOptPaperSize)
            PaintPrintChoice(b, b->isChecked(), false);
    }
    finishBuild();
}

void CaseListPrintDialog::readControls() {
    const ListFrameTraits &t = m_run->traits();
    ListPrintOptions &o = m_run->options;
    if (t.hasCityName)
        o.cityName = SSCheck[1]->isChecked();
    o.duplex = SSCheck[t.duplexCheck]->isChecked();
    // Skipped without a paper group: indexing the map for a missing key would insert a null
    // pointer and then use it.
    if (t.hasPaper)
        o.b4 = SSOptPaperSize[1]->isChecked();
}

void CaseListPrintDialog::command(int index) {
    // A negative mode means that the button starts no run; the dialog stays as it is.
    const int mode = printMode(index, SSCheck[m_run->traits().duplexCheck]);
    if (mode < 0)
        return;
    m_run->mode = mode;
    readControls();
    // Without a list grid on the caller nothing prints, but the steps after it still run.
    if (GridModel *list = FormGrid(caller(), QStringLiteral("vaSpread1")))
        m_run->PRN_MAIN(*list, m_run->options.duplex ? 1 : 0);
    showProgress();
    if (mode == kPrintPreview && m_run->traits().stayOpenAfterPreview)
        return;
    close();
}

void CaseListPrintDialog::menuCommand(int index) {
    if (m_run->progress.running)
        return;
    const QString formName = QString::fromLatin1(m_run->traits().formName);
    // The short menu closes on 3, forwards 1 and ignores the rest; the full menu forwards every
    // index.
    if (m_run->traits().shortMenu && index == 3)
        close();
    else if (!m_run->traits().shortMenu || index == 1)
        PrintFileMenuCommand(this, formName, index);
}

void CaseListPrintDialog::unload() {
    // Read again, so that choices made without printing are stored too.
    readControls();
    SaveListPrintOptions(m_run->traits(), m_run->options);
    if (caller())
        SetFocusPair(this, caller()->findChild<QWidget *>(QStringLiteral("vaSpread1")));
}

} // namespace doza
