#include "appraisal/tables/ui/SI_HJN_P01.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "appraisal/tables/ComparisonTablePrint.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "common/Context.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

} // namespace

SI_HJN_P01::SI_HJN_P01(GridModel &list, QWidget *owner) : QDialog(owner), m_list(list) {
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("【ファイル】"));
    connect(file->addAction(U("印刷設定...")), &QAction::triggered, this, [this] {
        PrinterOpt options(this);
        options.Disp(U("SI_HJN_P01"));
    });
    file->addSeparator();
    connect(file->addAction(U("プリンターの設定")), &QAction::triggered, this, [this] { ShowPrinterDialog(this); });
    file->addSeparator();
    connect(file->addAction(U("終了")), &QAction::triggered, this, &QDialog::reject);
    layout->setMenuBar(menuBar);

    auto *panel = new QLabel(U("比　準　表  印  刷"), this);
    panel->setAlignment(Qt::AlignCenter);
    layout->addWidget(panel);
    auto *frame = new QGroupBox(U("比準表"), this);
    auto *frameLayout = new QVBoxLayout(frame);
    const char *captions[] = {"比準表を印刷する", "グラフを印刷する", "(最終ランクまで)"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(U(captions[i]), frame);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(i == 0);
        Check1[i]->setAutoFillBackground(true);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Paint(Check1[i]); });
        Paint(Check1[i]);
        frameLayout->addWidget(Check1[i]);
    }
    layout->addWidget(frame);
    layout->addWidget(new QLabel(U("※比準格差のないデータは、印刷されません。"), this));
    Text1 = new QLabel(this);
    layout->addWidget(Text1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setValue(0);
    layout->addWidget(CSMeter1);

    const char *buttons[] = {"印刷開始", "プレビュー", "キャンセル", "PDF出力"};
    auto *row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(buttons[i]), this);
        row->addWidget(CSCmdBtn1[i]);
    }
    layout->addLayout(row);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { PRN_MAIN(0); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { PRN_MAIN(1); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, &SI_HJN_P01::PdfClicked);
    DisableSpinButtons(this);
}

void SI_HJN_P01::Paint(QCheckBox *box) {
    QPalette palette = box->palette();
    const bool on = box->isChecked();
    palette.setColor(QPalette::Window, on ? QColor(192, 0, 0) : QApplication::palette().color(QPalette::Button));
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::white) : QColor(0, 0, 128));
    box->setPalette(palette);
}

void SI_HJN_P01::Disp() {
    setWindowTitle(U("【印刷】") + U(" [") + QDir::toNativeSeparators(workFile().gszWorkPath) + U("]"));
    hjnStore().giHjnNoAutoSave = 1;
    Text1->clear();
    exec();
}

void SI_HJN_P01::PdfClicked() {
    m_pdfPath = SavePdfDialog(this);
    if (m_pdfPath.isEmpty())
        return;
    PRN_MAIN(2);
}

void SI_HJN_P01::PRN_MAIN(int mode) {
    const HijunPrintOptions options{Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    std::vector<HijunPrintPage> pages;
    const int ticked = RunHijunPrintJob(
        m_list, options, [&](const HijunPrintPage &page) { pages.push_back(page); },
        [this](const QString &status, int done, int total) {
            CSMeter1->setMaximum(total);
            CSMeter1->setValue(done);
            if (!status.isEmpty())
                Text1->setText(status);
            QApplication::processEvents();
        });
    if (ticked > 0) {
        if (mode == 2) {
            QPdfWriter pdf(m_pdfPath);
            PrintHijunPages(pdf, pages);
        } else if (mode == 1) {
            QPrintPreviewDialog preview(this);
            connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                    [&pages](QPrinter *printer) { PrintHijunPages(*printer, pages); });
            preview.exec();
        } else if (!pages.empty()) {
            QPrinter printer;
            if (!printerSettings().gszOutPrinterName.isEmpty())
                printer.setPrinterName(printerSettings().gszOutPrinterName);
            PrintHijunPages(printer, pages);
        }
    }
    accept();
}

} // namespace doza
