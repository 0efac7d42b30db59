#include "reports/cards/lists/ui/CaseListPrintDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

// "印刷設定", separator, "終了" at index 3.
std::map<int, QAction *> AddShortFileMenu(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command) {
    std::map<int, QAction *> actions;
    auto *menuBar = new QMenuBar(dialog);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    const std::pair<int, const char *> entries[] = {{1, "印刷設定"}, {3, "終了"}};
    for (const auto &[index, caption] : entries) {
        if (index == 3)
            file->addSeparator();
        QAction *a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("menu01_01_%1").arg(index));
        QObject::connect(a, &QAction::triggered, dialog, [command, i = index] { command(i); });
        actions[index] = a;
    }
    layout->setMenuBar(menuBar);
    return actions;
}

} // namespace

CaseListPrintDialog::CaseListPrintDialog(std::unique_ptr<CaseListRun> run, QWidget *caller, QWidget *parent)
    : QDialog(parent), m_run(std::move(run)) {
    setObjectName(QString::fromLatin1(m_run->traits().formName));
    setWindowTitle(QStringLiteral("【印刷】"));
    m_caller = caller ? caller : ActiveFormForDialog(this);
}

CaseListPrintDialog::~CaseListPrintDialog() {
    m_run->progress.repaint = nullptr;
}

QRadioButton *CaseListPrintDialog::addOption(QWidget *box, const QString &name, int index, const QString &caption) {
    auto *b = new QRadioButton(caption, box);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    if (m_run->traits().recolours)
        connect(b, &QRadioButton::toggled, b, [b](bool on) { PaintPrintChoice(b, on, false); });
    return b;
}

void CaseListPrintDialog::build(const std::function<void(QVBoxLayout *)> &extra) {
    const ListFrameTraits &t = m_run->traits();
    const QString formName = QString::fromLatin1(t.formName);
    auto *layout = new QVBoxLayout(this);
    auto menu = [this](int i) { menuCommand(i); };
    menu01_01 = t.shortMenu ? AddShortFileMenu(this, layout, menu) : AddPrintFileMenu(this, layout, menu);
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
    std::vector<std::pair<int, QString>> checks;
    if (t.hasCityName)
        checks.emplace_back(1, QStringLiteral("市区町村名＋所在地で印刷する"));
    checks.emplace_back(t.duplexCheck, QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    for (const auto &[index, caption] : checks) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
        if (t.recolours)
            connect(c, &QCheckBox::toggled, c, [c](bool on) { PaintPrintChoice(c, on, true); });
        layout->addWidget(c);
        SSCheck[index] = c;
    }
    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"印刷開始", "キャンセル", "プレビュー", "PDF出力"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { command(i); });
        buttons->addWidget(b);
        CSCmdBtn1.push_back(b);
    }
    layout->addLayout(buttons);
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
    if (t.recolours) {
        for (const auto &[index, c] : SSCheck)
            PaintPrintChoice(c, c->isChecked(), true);
        for (const auto &[index, b] : SSOptPaperSize)
            PaintPrintChoice(b, b->isChecked(), false);
    }
    m_run->progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, formName);
    CenterFormOnScreen(this);
}

void CaseListPrintDialog::Disp() {
    exec();
}

void CaseListPrintDialog::showProgress() {
    ShowPrintProgress(m_run->progress, Text1, CSMeter1);
}

void CaseListPrintDialog::readControls() {
    const ListFrameTraits &t = m_run->traits();
    ListPrintOptions &o = m_run->options;
    if (t.hasCityName)
        o.cityName = SSCheck[1]->isChecked();
    o.duplex = SSCheck[t.duplexCheck]->isChecked();
    if (t.hasPaper)
        o.b4 = SSOptPaperSize[1]->isChecked();
}

void CaseListPrintDialog::command(int index) {
    // The buttons stay enabled while a run lets events through; a second run is kept out.
    if (m_run->progress.running)
        return;
    if (index == 1) {
        close();
        return;
    }
    if (index != 0 && index != 2 && index != 3)
        return;
    const int mode = index == 0 ? kPrintPrinter : index == 2 ? kPrintPreview : kPrintPdf;
    if (mode == kPrintPdf) {
        SSCheck[m_run->traits().duplexCheck]->setChecked(false);
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
    }
    m_run->mode = mode;
    readControls();
    if (GridModel *list = FormGrid(m_caller, QStringLiteral("vaSpread1")))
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
    if (m_run->traits().shortMenu && index == 3)
        close();
    else if (!m_run->traits().shortMenu || index == 1)
        PrintFileMenuCommand(this, formName, index);
}

void CaseListPrintDialog::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

void CaseListPrintDialog::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    readControls();
    SaveListPrintOptions(m_run->traits(), m_run->options);
    if (m_caller)
        SetFocusPair(this, m_caller->findChild<QWidget *>(QStringLiteral("vaSpread1")));
    UnloadFormByHwnd(this);
}

void CaseListPrintDialog::closeEvent(QCloseEvent *event) {
    if (m_run->progress.running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

void CaseListPrintDialog::done(int result) {
    unload();
    QDialog::done(result);
}

} // namespace doza
