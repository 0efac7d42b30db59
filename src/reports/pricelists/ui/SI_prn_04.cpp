/*
 * Runs a small print dialog over the ticked rows of the calling screen's grid; one class serves
 * two lists, told apart by the GridPriceListKind given to the constructor. It keeps no print
 * options: PRN_MAIN looks up the grid and the sort choice in the caller at each run and passes
 * them to m_printer. Buttons arrive in command, menu and tool bar entries in toolCommand, and both
 * do nothing while a print is running.
 */
#include "reports/pricelists/ui/SI_prn_04.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrintDialogParts.h"

namespace doza {

namespace {

constexpr ToolDef kTools[] = {
    {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"}, {"ID_戻る", "戻る"}};

constexpr int kCloseButton = 4; // the shared row's 閉じる has no place here

// Besides returning the panel, it points layout at the panel's own layout, so build can reuse one
// variable from panel to panel.
QWidget *Panel(QWidget *owner, QVBoxLayout *into, const char *name, QVBoxLayout *&layout) {
    auto *panel = new QWidget(owner);
    panel->setObjectName(QString::fromLatin1(name));
    layout = new QVBoxLayout(panel);
    into->addWidget(panel);
    return panel;
}

} // namespace

// build reads the title from m_printer and creates Text1 and CSMeter1, so it must come before the
// run is tied to them.
SI_prn_04::SI_prn_04(const GridPriceListKind &kind, QWidget *caller, QWidget *parent)
    : UnloadOnceDialog(parent), m_printer(kind) {
    const QString name = QString::fromUtf16(kind.formName);
    setObjectName(name);
    setWindowTitle(QString::fromUtf16(kind.caption));
    m_caller = caller ? caller : ActiveFormForDialog(this);
    build();
    DisableSpinButtons(this);
    followRunAndRegister(name, Text1, CSMeter1);
}

// Stops progress callbacks before the widgets they draw on are destroyed.
SI_prn_04::~SI_prn_04() {
    m_printer.progress.repaint = nullptr;
}

void SI_prn_04::build() {
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    const auto run = [this](const QString &id) { toolCommand(id); };
    const std::vector<QAction *> actions =
        AddTools(menuBar->addMenu(QStringLiteral("ファイル(&F)")), this, kTools, run);
    layout->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (QAction *a : actions) {
        bar->addAction(a);
        tools[a->objectName()] = a;
    }
    layout->addWidget(bar);

    QVBoxLayout *panelLayout = nullptr;
    QWidget *title = Panel(this, layout, "SSTitlePanel", panelLayout);
    Label3 = new QLabel(QString::fromUtf16(m_printer.kind().title), title);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont big = Label3->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label3->setFont(big);
    panelLayout->addWidget(Label3);
    QWidget *middle = Panel(this, layout, "SSPanel1", panelLayout);
    Label1 = new QLabel(QStringLiteral("（チェック）したデータを印刷します。"), middle);
    Label1->setObjectName(QStringLiteral("Label1"));
    panelLayout->addWidget(Label1);
    QWidget *bottom = Panel(this, layout, "SSBottom", panelLayout);
    CSCmdBtn1 = AddPrintButtons(this, panelLayout, [this](int i) { command(i); });
    // Hidden rather than removed, so the other buttons keep the indexes that command switches on.
    CSCmdBtn1[kCloseButton]->hide();
    AddPrintStatus(this, panelLayout, Text1, CSMeter1);
    // The dialog is as tall as its three panels and the frame around them.
    RunGuarded([&] {
        resize(sizeHint().width(), title->sizeHint().height() + middle->sizeHint().height() +
                                       bottom->sizeHint().height() + TwipsToPixels(900));
    });
}

// A null or non-widget caller leaves the form chosen in the constructor.
void SI_prn_04::Disp(QObject *caller) {
    if (auto *form = qobject_cast<QWidget *>(caller))
        m_caller = form;
    exec();
}

// Without a grid the printer gets an empty one, and without the sort box the parent marks are off.
// The grid is looked up anew each time, so ticks changed since the last run count.
void SI_prn_04::PRN_MAIN(int mode) {
    GridModel none;
    GridModel *grid = FormGrid(m_caller, QStringLiteral("vaSpread1"));
    const auto *sort = m_caller ? m_caller->findChild<QComboBox *>(QStringLiteral("Combo1_0")) : nullptr;
    m_printer.PRN_MAIN(grid ? *grid : none, mode, sort && PrintsParentMarks(sort->currentText()));
}

// Printing closes the dialog; a preview keeps it open for a further run.
void SI_prn_04::command(int index) {
    if (m_printer.progress.running)
        return;
    switch (index) {
    case 0:
        PRN_MAIN(kPrintPrinter);
        close();
        break;
    case 1:
        close();
        break;
    case 2:
        PRN_MAIN(kPrintPreview);
        break;
    case 3: {
        // Nothing ticked: the printer says so before the user is asked for a file name in vain.
        if (const GridModel *grid = FormGrid(m_caller, QStringLiteral("vaSpread1"));
            !grid || GridPriceListPrinter::TickedRows(*grid) == 0) {
            PRN_MAIN(kPrintPdf);
            return;
        }
        const QString path = SavePdfDialog(this);
        // Cancelling leaves both the dialog and the previous PDF path as they were.
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
        PRN_MAIN(kPrintPdf);
        close();
        break;
    }
    default:
        break;
    }
}

// The object name is the form name of the kind, so each list passes its own name along with the
// command.
void SI_prn_04::toolCommand(const QString &toolId) {
    if (m_printer.progress.running)
        return;
    PrintToolCommand(this, objectName(), toolId);
}

void RegisterSI_prn_04() {
    RegisterFormFactory(QString::fromUtf16(PriceListPrintKind().formName),
                        [] { return new SI_prn_04(PriceListPrintKind()); });
}

// Registers the same class under the quick table's form name; the kind is the only difference from
// the function above.
void RegisterSI_OPT_14_prn() {
    RegisterFormFactory(QString::fromUtf16(QuickTablePrintKind().formName),
                        [] { return new SI_prn_04(QuickTablePrintKind()); });
}

} // namespace doza
