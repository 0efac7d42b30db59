/*
 * Builds the common print window and leads its start buttons to PRN_MAIN with mode 0, 1 or 2. The
 * derived dialog's PRN_MAIN calls RunJob with the work to do and hands it progress(), which drives
 * the meter and the status text. For a PDF the path is asked first and kept in m_pdfPath, from
 * where RunJob passes it to the print job.
 */
#include "appraisal/tables/ui/TablePrintDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

TablePrintDialog::TablePrintDialog(const QString &formName, const QString &panelTitle, QWidget *owner)
    : QDialog(owner), m_formName(formName) {
    setModal(true);
    setWindowTitle(U("【印刷】"));
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("【ファイル】"));
    connect(file->addAction(U("印刷設定...")), &QAction::triggered, this, [this] {
        // The settings are looked up under the form name given to the constructor, so each derived
        // dialog has its own.
        PrinterOpt options(this);
        options.Disp(m_formName);
    });
    file->addSeparator();
    connect(file->addAction(U("プリンターの設定")), &QAction::triggered, this, [this] { ShowPrinterDialog(this); });
    file->addSeparator();
    connect(file->addAction(U("終了")), &QAction::triggered, this, &QDialog::reject);
    layout->setMenuBar(menuBar);

    auto *panel = new QLabel(panelTitle, this);
    panel->setAlignment(Qt::AlignCenter);
    layout->addWidget(panel);
    m_options = new QVBoxLayout;
    layout->addLayout(m_options);
    Text1 = new QLabel(this);
    layout->addWidget(Text1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setValue(0);
    layout->addWidget(CSMeter1);

    const char *buttons[] = {"印刷開始", "プレビュー", "キャンセル", "PDF出力"};
    auto *row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(buttons[i]), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        row->addWidget(CSCmdBtn1[i]);
    }
    layout->addLayout(row);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { PRN_MAIN(0); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { PRN_MAIN(1); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, &TablePrintDialog::PdfClicked);
}

void TablePrintDialog::PdfClicked() {
    m_pdfPath = SavePdfDialog(this);
    // An empty path means no file was chosen: no job runs and the dialog stays open for another
    // choice.
    if (m_pdfPath.isEmpty())
        return;
    PRN_MAIN(2);
}

void TablePrintDialog::PaintOption(QAbstractButton *option, const QColor &offText) {
    const bool on = option->isChecked();
    // Qt does not fill a radio button's background by itself, so without this the background
    // colour would not cover the widget.
    option->setAutoFillBackground(true);
    SetEnabledColours(option, on ? QColor(192, 0, 0) : QApplication::palette().color(QPalette::Button),
                      on ? QColor(Qt::white) : offText);
}

PrintProgress TablePrintDialog::progress() {
    return [this](const QString &status, int done, int total) {
        // The maximum goes first because QProgressBar ignores a value outside its range: at the
        // default maximum of 100, step 120 of 250 would be lost. A total of 0 makes Qt show its
        // busy indicator.
        CSMeter1->setMaximum(total);
        CSMeter1->setValue(done);
        // An empty status moves only the meter and keeps the last text.
        if (!status.isEmpty())
            Text1->setText(status);
        QApplication::processEvents();
    };
}

void TablePrintDialog::RunJob(int mode, const JobBody &job) {
    // The path must be in place before the body runs, since the body itself decides when to call
    // begin.
    if (mode == kPrintPdf)
        printJob().gszPdfPath = m_pdfPath;
    // The job ends the print job itself: its end and its ticks follow the document.
    job([&] { BeginPrintJob(mode); });
    accept();
}

} // namespace doza
