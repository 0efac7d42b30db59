#include "reports/development/ui/Qv_SI_Z01_P02.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kDevListPrintForm);

} // namespace

Qv_SI_Z01_P02::Qv_SI_Z01_P02(QWidget *caller, QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【印刷】"));
    m_caller = caller ? caller : ActiveFormForDialog(this);

    auto *layout = new QVBoxLayout(this);
    menu01_01 = AddPrintFileMenu(this, layout, [this](int i) { menuCommand(i); });
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QStringLiteral("造成事例　一覧印刷"));
    const std::pair<int, const char *> checks[] = {{1, "市区町村名＋所在地で印刷する"},
                                                   {2, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"}};
    for (const auto &[index, caption] : checks) {
        auto *c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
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
    developmentCardSession().cardState = 1;
    LoadDevListPrintOptions(m_printer.options);
    for (const auto &[index, on] :
         {std::pair{1, m_printer.options.SSCheck1}, std::pair{2, m_printer.options.SSCheck2}}) {
        SSCheck[index]->setChecked(on);
        PaintPrintChoice(SSCheck[index], on, true);
    }
    m_printer.progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, kFormName);
    CenterFormOnScreen(this);
}

Qv_SI_Z01_P02::~Qv_SI_Z01_P02() {
    m_printer.progress.repaint = nullptr;
}

void Qv_SI_Z01_P02::Disp() {
    exec();
}

void Qv_SI_Z01_P02::showProgress() {
    ShowPrintProgress(m_printer.progress, Text1, CSMeter1);
}

void Qv_SI_Z01_P02::command(int index) {
    if (m_printer.progress.running)
        return;
    if (index == 1) {
        close();
        return;
    }
    if (index != 0 && index != 2 && index != 3)
        return;
    DevListPrintOptions &o = m_printer.options;
    o.mode = index == 0 ? kPrintPrinter : index == 2 ? kPrintPreview : kPrintPdf;
    if (o.mode == kPrintPdf) {
        SSCheck[2]->setChecked(false);
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
    }
    o.SSCheck1 = SSCheck[1]->isChecked();
    o.SSCheck2 = SSCheck[2]->isChecked();
    if (GridModel *list = FormGrid(m_caller, QStringLiteral("vaSpread1")))
        m_printer.PRN_MAIN(*list, o.SSCheck2 ? 1 : 0);
    close();
}

void Qv_SI_Z01_P02::menuCommand(int index) {
    if (!m_printer.progress.running)
        PrintFileMenuCommand(this, kFormName, index);
}

void Qv_SI_Z01_P02::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

void Qv_SI_Z01_P02::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_printer.options.SSCheck1 = SSCheck[1]->isChecked();
    m_printer.options.SSCheck2 = SSCheck[2]->isChecked();
    SaveDevListPrintOptions(m_printer.options);
    if (m_caller)
        SetFocusPair(m_caller, m_caller->findChild<QWidget *>(QStringLiteral("vaSpread1")));
    UnloadFormByHwnd(this);
}

void Qv_SI_Z01_P02::closeEvent(QCloseEvent *event) {
    if (m_printer.progress.running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

void Qv_SI_Z01_P02::done(int result) {
    unload();
    QDialog::done(result);
}

void RegisterQv_SI_Z01_P02() {
    RegisterFormFactory(kFormName, [] { return new Qv_SI_Z01_P02; });
}

} // namespace doza
