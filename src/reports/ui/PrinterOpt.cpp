/*
 * Edits the print settings kept for one report: paper, scale, shifts and printer. The constructor
 * builds the controls, and Prepare() must fill them before each showing, which Disp() does.
 * Choosing a printer refreshes the bin and duplex state that belongs to it. The printer name in
 * the shared settings serves both as the printer in use and as the value exchanged with the
 * report's stored settings, so loading and saving swap it for a moment and then put the right one
 * back.
 */
#include "reports/ui/PrinterOpt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ModalResult.h"
#include "controls/PaperBins.h"
#include "controls/ScreenCopy.h"

namespace doza {

namespace {

QDoubleSpinBox *numberInput(QWidget *parent, double min, double max, int decimals) {
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The row and its labels are made without a parent; adding them to layouts gives them one. The
// input, created as a child of the dialog, moves into the row in the same way.
QWidget *withUnit(QWidget *input, const QString &unit, const QString &note) {
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(input);
    h->addWidget(new QLabel(unit));
    h->addWidget(new QLabel(note));
    h->addStretch();
    return row;
}

} // namespace

PrinterOpt::PrinterOpt(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, QStringLiteral("PrinterOpt"));
    setWindowTitle(QStringLiteral("印刷設定"));

    Combo1 = new QComboBox(this);
    // The range also limits loaded values: a stored scale of 30 would show as 50.
    imNumber1[0] = numberInput(this, 50, 400, 0);
    imNumber1[1] = numberInput(this, -999.9, 999.9, 1);
    imNumber1[2] = numberInput(this, -999.9, 999.9, 1);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    Chk = new QCheckBox(QStringLiteral("両面印刷を行う"), this);
    Command1[0] = new QPushButton(QStringLiteral("OK"), this);
    Command1[1] = new QPushButton(QStringLiteral("キャンセル"), this);

    auto *paper = new QGroupBox(QStringLiteral("印刷設定"), this);
    auto *pf = new QFormLayout(paper);
    pf->addRow(QStringLiteral("用紙選択"), Combo1);
    pf->addRow(QStringLiteral("印刷倍率設定"),
               withUnit(imNumber1[0], QStringLiteral("%"), QStringLiteral("(50%～400%)")));
    pf->addRow(QStringLiteral("X座標"), withUnit(imNumber1[1], QStringLiteral("㎜移動"),
                                                 QStringLiteral("(ﾏｲﾅｽの場合は左へ移動、ﾌﾟﾗｽは右へ移動)")));
    pf->addRow(QStringLiteral("Ｙ座標"), withUnit(imNumber1[2], QStringLiteral("㎜移動"),
                                                  QStringLiteral("(ﾏｲﾅｽの場合は上へ移動、ﾌﾟﾗｽは下へ移動)")));

    auto *printer = new QGroupBox(QStringLiteral("通常使うプリンター"), this);
    auto *pv = new QVBoxLayout(printer);
    pv->addWidget(Combo2);
    auto *binLabel = new QLabel(QStringLiteral("給紙方法"), printer);
    pv->addWidget(binLabel);
    pv->addWidget(Combo3);
    pv->addWidget(Chk);
    // Reports choose duplex printing and bins on their own screens; these only carry the saved state.
    binLabel->hide();
    Combo3->hide();
    Chk->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);

    auto *v = new QVBoxLayout(this);
    v->addWidget(paper);
    v->addWidget(printer);
    v->addLayout(buttons);

    // Fires on changes made by code as well as by the user, which is why Prepare() blocks it while
    // filling the list.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { onPrinterChosen(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { onOk(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { onCancel(); });

    DisableSpinButtons(this);
    adjustSize();
    CenterFormOnScreen(this);
}

// Numbers without a name of their own keep the number in the text: 12 gives UNKNOWN(12), 256 gives
// USER(256).
QString PrinterOpt::PaperBinName(int bin) {
    switch (bin) {
    case 1:
        return QStringLiteral("上段カセット");
    case 2:
        return QStringLiteral("下段カセット");
    case 3:
        return QStringLiteral("中央カセット");
    case 4:
        return QStringLiteral("手差し(トレイ)");
    case 5:
        return QStringLiteral("封筒");
    case 6:
        return QStringLiteral("封筒手差し");
    case 7:
        return QStringLiteral("自動");
    case 8:
        return QStringLiteral("トラクタフィーダ");
    case 9:
        return QStringLiteral("小型カセット");
    case 10:
        return QStringLiteral("大型カセット");
    case 11:
        return QStringLiteral("大容量カセット");
    case 14:
        return QStringLiteral("カセット");
    default:
        return (bin < 256 ? QStringLiteral("UNKNOWN(") : QStringLiteral("USER(")) + QString::number(bin) +
               QLatin1Char(')');
    }
}

// Can be called again for another report: the result and the inputs are reset before the stored
// values are loaded.
void PrinterOpt::Prepare(const QString &reportName) {
    m_reportName = reportName;
    m_result = 0;

    Combo1->clear();
    Combo1->addItems({QStringLiteral("A4"), QStringLiteral("B4"), QStringLiteral("A3")});
    Combo1->setCurrentIndex(-1);
    imNumber1[0]->setValue(100);
    imNumber1[1]->setValue(0);
    imNumber1[2]->setValue(0);

    QString paper;
    int scale = 100;
    double x = 0;
    double y = 0;
    // Opening the dialog does not change the printer in use; only OK does.
    const QString printerInUse = printerSettings().gszOutPrinterName;
    // Loading overwrites the shared printer name with the report's printer. That name is picked up
    // for the list below, and the earlier one is put back.
    LoadPrinterSettings(reportName, paper, scale, x, y);
    const QString reportPrinter = printerSettings().gszOutPrinterName;
    printerSettings().gszOutPrinterName = printerInUse;
    Combo_SelectText2(Combo1, paper);
    imNumber1[0]->setValue(scale);
    imNumber1[1]->setValue(x);
    imNumber1[2]->setValue(y);

    {
        // Clearing and filling the list would otherwise run onPrinterChosen() for passing
        // selections; it is called once after the block instead, even if the index ends where it
        // began.
        const QSignalBlocker block(Combo2);
        Combo2->clear();
        Combo2->addItems(InstalledPrinterNames());
        Combo2->setCurrentIndex(-1);
        Combo_SelectText2(Combo2, reportPrinter);
        // Falls back from the report's printer to the default one, then to the first in the list.
        // With no printer installed nothing is selected, and the empty name switches the duplex
        // check off.
        if (Combo2->currentIndex() < 0 && Combo2->count() > 0) {
            Combo_SelectText2(Combo2, DefaultPrinterName());
            if (Combo2->currentIndex() < 0)
                Combo2->setCurrentIndex(0);
        }
    }
    onPrinterChosen();
}

int PrinterOpt::Disp(const QString &reportName) {
    Prepare(reportName);
    return ExecAndRead(this, [this] { return m_result; });
}

// Rebuilds what depends on the printer, so nothing from the one chosen before carries over.
void PrinterOpt::onPrinterChosen() {
    Combo3->clear();
    m_duplexCapable = 0;
    const QString name = Combo2->currentText();
    if (name.isEmpty()) {
        Chk->setEnabled(false);
        Chk->setChecked(false);
        return;
    }
    // Qt lists no paper sources here; the printer's current one is the only choice.
    int source = 0;
    // When no source can be read, no bin is added and the list stays empty.
    const bool usable = PrinterPaperSource(name, source);
    if (usable) {
        const int bin = PaperBinNumber(source);
        Combo3->addItem(PaperBinName(bin), bin);
    }
    // The saved bin name is tried before the printer's own bin.
    Combo_SelectText2(Combo3, printerSettings().gszPaperBinName);
    if (Combo3->currentIndex() < 0 && usable)
        Combo_SelectText2(Combo3, PaperBinName(PaperBinNumber(source)));

    const QList<PrinterDuplex> modes = PrinterDuplexModes(name);
    // One two-sided mode is enough; a printer that reports just single-sided printing gives 0.
    m_duplexCapable = (modes.contains(PrinterDuplex::LongSide) || modes.contains(PrinterDuplex::ShortSide) ||
                       modes.contains(PrinterDuplex::Auto))
                          ? 1
                          : 0;
    Chk->setEnabled(m_duplexCapable != 0);
    // The saved wish for duplex shows only on a printer capable of it. On another the check is
    // cleared, and OK then stores duplex as off.
    Chk->setChecked(m_duplexCapable != 0 && printerSettings().gbDuplexOn != 0);
}

void PrinterOpt::onOk() {
    // Callers test for -1 as OK; 0 means cancelled.
    m_result = -1;
    PrinterSettingsContext &ctx = printerSettings();
    ctx.giDuplexMode = m_duplexCapable;
    ctx.gbDuplexOn = Chk->isChecked() ? -1 : 0;
    // The bin list only shows the printer's bin; the bin keys keep the job's values.
    const QString chosen = Combo2->currentText();
    // Kept because the shared name is about to be replaced for the save.
    const QString printerInUse = ctx.gszOutPrinterName;
    // The report keeps its printer; a printer that has gone leaves the report's stored one.
    const bool made = !chosen.isEmpty() && MakeDefaultPrinter(chosen) == -1;
    // The name set here is the one in place during the save. If X is in use, the report has Y
    // stored and the chosen printer cannot be made the default, Y is in place for the save and X
    // is restored afterwards.
    ctx.gszOutPrinterName = made ? chosen : ReadIni(QStringLiteral("PrinterName"), m_reportName, PrinterSettingsFile());
    // The cast loses nothing, as the scale input has no decimals.
    SavePrinterSettings(m_reportName, ListSelectedText2(Combo1), static_cast<int>(imNumber1[0]->value()),
                        imNumber1[1]->value(), imNumber1[2]->value());
    ctx.gszOutPrinterName = made ? chosen : printerInUse;
    // Hidden rather than closed: a close event on the visible dialog would go through onCancel()
    // and set the result back to 0.
    hide();
}

// Nothing needs undoing, because Prepare() has already restored the printer in use.
void PrinterOpt::onCancel() {
    m_result = 0;
    hide();
}

void PrinterOpt::closeEvent(QCloseEvent *event) {
    // Closing the shown dialog (its close box) counts as Cancel; the dialog stays loaded until its caller
    // unloads it.
    if (isVisible()) {
        event->ignore();
        onCancel();
        return;
    }
    // Reached once the dialog is hidden, so a close by its caller goes through.
    QDialog::closeEvent(event);
}

} // namespace doza
