#pragma once
// The print-settings dialog "印刷設定" of a report: paper, scale, shifts, printer, paper bin and duplex,
// kept per report name in "QvPrinter.ini".
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;

namespace doza {

class PrinterOpt : public QDialog {
    Q_OBJECT
public:
    explicit PrinterOpt(QWidget *parent = nullptr);

    // Shows the dialog modally for the report; -1 when the user chose OK (the settings are then stored),
    // 0 otherwise.
    int Disp(const QString &reportName);

    // Fills the inputs for the report, as Disp does before it shows the dialog.
    void Prepare(const QString &reportName);

    // Name of the paper bin by its number.
    static QString PaperBinName(int bin);

    QComboBox *Combo1;                         // paper: "A4", "B4", "A3"
    std::array<QDoubleSpinBox *, 3> imNumber1; // scale (%), X shift and Y shift (mm)
    QComboBox *Combo2;                         // printers
    QComboBox *Combo3;                         // paper bins of the printer (hidden)
    QCheckBox *Chk;                            // "両面印刷を行う" (hidden)
    std::array<QPushButton *, 2> Command1;     // OK, キャンセル

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onPrinterChosen();
    void onOk();
    void onCancel();

    QString m_reportName;
    int m_result = 0;
    int m_duplexCapable = 0;
};

} // namespace doza
