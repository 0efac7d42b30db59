/*
 * Runs the print dialog for point cards and supplies the toolbar, button row and choice colouring
 * that the rate list dialog also uses. Prepare fixes the kind and the source of the points,
 * command turns a button number into a print mode, and run passes the choice on to the printer
 * member. Buttons and toolbar do nothing while that printer's progress says a run is under way.
 */
#include "reports/points/ui/SI_KJN_P01.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/datalist/DataListState.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kPointCardPrintForm);

} // namespace

// The tool's ID serves as object name, as map key and as the argument of the callback. The dialog
// is the context object of the connection, so Qt drops the callback when the dialog is destroyed.
std::map<QString, QAction *> AddPointPrintToolbar(QDialog *dialog, QBoxLayout *layout,
                                                  std::function<void(const QString &)> command) {
    auto *bar = new QToolBar(dialog);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    std::map<QString, QAction *> tools;
    const std::pair<const char *, const char *> items[] = {
        {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"}, {"ID_戻る", "戻る"}};
    for (const auto &[id, caption] : items) {
        QAction *a = bar->addAction(QString::fromUtf8(caption));
        const QString toolId = QString::fromUtf8(id);
        a->setObjectName(toolId);
        QObject::connect(a, &QAction::triggered, dialog, [command, toolId] { command(toolId); });
        tools[toolId] = a;
    }
    layout->addWidget(bar);
    return tools;
}

std::map<int, QPushButton *> AddPointPrintButtons(QDialog *dialog, QBoxLayout *layout,
                                                  std::function<void(int)> command) {
    auto *row = new QHBoxLayout;
    std::map<int, QPushButton *> buttons;
    // The first number is the command, not the position: the buttons stand in the order 0, 1, 3,
    // 2. Callers look them up by that number and switch on it.
    const std::pair<int, const char *> items[] = {
        {0, "印刷開始"}, {1, "プレビュー"}, {3, "PDF出力"}, {2, "キャンセル"}};
    for (const auto &[index, caption] : items) {
        auto *b = new QPushButton(QString::fromUtf8(caption), dialog);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // Keeps Enter in another control from pressing one of these buttons and starting a print.
        b->setAutoDefault(false);
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const int i = index;
        QObject::connect(b, &QPushButton::clicked, dialog, [command, i] { command(i); });
        row->addWidget(b);
        buttons[index] = b;
    }
    layout->addLayout(row);
    return buttons;
}

void PaintPointChoices(const std::vector<QAbstractButton *> &controls, bool isCheck) {
    for (QAbstractButton *c : controls)
        PaintPrintChoice(c, c->isChecked(), isCheck);
}

SI_KJN_P01::SI_KJN_P01(QWidget *parent) : UnloadOnceDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【印刷】"));
    resize(487, 369); // 7305 by 5535 twips
    auto *layout = new QVBoxLayout(this);
    tools = AddPointPrintToolbar(this, layout, [this](const QString &id) { toolCommand(id); });
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QStringLiteral("公基準地カード印刷"));
    auto *frame = new QGroupBox(QStringLiteral("公基準地カード"), this);
    auto *frameLayout = new QHBoxLayout(frame);
    for (const char *caption : {"印刷する", "印刷しない"}) {
        auto *o = new QRadioButton(QString::fromUtf8(caption), frame);
        // The size before push_back is the index of the new button, so the names run "Option1_0",
        // "Option1_1" in step with the vector.
        o->setObjectName(QStringLiteral("Option1_%1").arg(Option1.size()));
        connect(o, &QRadioButton::toggled, this, [this] {
            PaintPointChoices({Option1.begin(), Option1.end()}, false);
        });
        frameLayout->addWidget(o);
        Option1.push_back(o);
    }
    layout->addWidget(frame);
    CSCmdBtn1 = AddPointPrintButtons(this, layout, [this](int i) { command(i); });
    AddPrintStatus(this, layout, Text1, CSMeter1);
    // Comes after both buttons are in Option1, because the toggled handler repaints whatever the
    // vector holds at that moment.
    Option1[0]->setChecked(true);
    DisableSpinButtons(this);
    // Needs Text1 and CSMeter1, which AddPrintStatus has just set.
    followRunAndRegister(kFormName, Text1, CSMeter1);
}

// The printer member outlives this body, so its repaint callback is cleared first and cannot reach
// a dialog that is half taken down.
SI_KJN_P01::~SI_KJN_P01() {
    m_printer.progress.repaint = nullptr;
}

void SI_KJN_P01::Prepare(const QString &kind, int mode) {
    m_printer.kind = kind;
    m_mode = mode;
}

// exec returns only when the dialog is closed, so kind and mode have to be set before it.
void SI_KJN_P01::Disp(const QString &kind, int mode) {
    Prepare(kind, mode);
    exec();
}

// Mode 1 prints the point held by the master card; any other mode prints the ticked rows.
void SI_KJN_P01::run(int printMode) {
    m_printer.drawCards = Option1[0]->isChecked();
    if (m_mode == 1)
        m_printer.PrintShown(pointMasterCard().keyInputs(), printMode);
    else
        m_printer.PrintTicked(dataList(), printMode);
}

// Printing on paper closes the dialog afterwards, while preview and PDF leave it open for another
// run. The running test also covers cancel, so the dialog is not closed from here during a print.
void SI_KJN_P01::command(int index) {
    if (m_printer.progress.running)
        return;
    switch (index) {
    case 0:
        run(kPrintPrinter);
        close();
        break;
    case 1:
        run(kPrintPreview);
        break;
    case 3: {
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        // The path must be in the print job before run starts. Leaving the file dialog without a
        // name prints nothing and keeps this dialog open.
        printJob().gszPdfPath = path;
        run(kPrintPdf);
        break;
    }
    case 2:
        close();
        break;
    default:
        break;
    }
}

void SI_KJN_P01::toolCommand(const QString &toolId) {
    if (!m_printer.progress.running)
        PrintToolCommand(this, kFormName, toolId);
}

// Removes the status text a previous run may have left.
void SI_KJN_P01::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

void RegisterSI_KJN_P01() {
    RegisterFormFactory(kFormName, [] { return new SI_KJN_P01; });
}

} // namespace doza
