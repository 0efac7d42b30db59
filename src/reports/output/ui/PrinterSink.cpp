#include "reports/output/ui/PrinterSink.h"

#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"

#include <QPrinterInfo>

namespace doza {

namespace {

QString &outputFile() {
    static QString file;
    return file;
}

const QString kDocumentName = QStringLiteral("Doza2027");

} // namespace

QString SetPrinterOutputFile(const QString &pdfPath) {
    QString previous = outputFile();
    outputFile() = pdfPath;
    return previous;
}

std::unique_ptr<QPrinter> OpenReportPrinter(const QString &printerName, QString *error) {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::unique_ptr<QPrinter>();
    };
    if (!outputFile().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile());
        printer->setDocName(kDocumentName);
        printer->setFullPage(true);
        return printer;
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return fail(QStringLiteral("プリンタがインストールされていません。\r\n"
                                   "プリンタを設定してから、もう一度印刷してください。"));
    QPrinterInfo info;
    if (printerName.isEmpty()) {
        info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(QStringLiteral("通常使うプリンタが設定されていません。\r\n"
                                       "印刷設定でプリンタを選んでから、もう一度印刷してください。"));
    } else {
        info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return fail(printerName + QStringLiteral("プリンタが存在しません！\r\n"
                                                     "印刷設定でプリンタを選び直してください。"));
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return fail(info.printerName() + QStringLiteral("プリンタが使用できません。"));
    printer->setDocName(kDocumentName);
    // Pages are laid out from the corner of the paper, as on the PDF file.
    printer->setFullPage(true);
    return printer;
}

bool SetPrinterPage(QPrinter &printer, const PageOutputSettings &output) {
    const QPageLayout layout = PageLayoutOf(output);
    const QPrinter::DuplexMode duplex = output.duplex == 2 ? QPrinter::DuplexAuto : QPrinter::DuplexNone;
    const QPageLayout current = printer.pageLayout();
    if (current.pageSize().isEquivalentTo(layout.pageSize()) && current.orientation() == layout.orientation() &&
        printer.duplex() == duplex)
        return true;
    if (printer.printerState() == QPrinter::Active)
        return printer.setPageSize(layout.pageSize()) && printer.setPageOrientation(layout.orientation());
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setDuplex(duplex);
    return true;
}

PrinterSink::PrinterSink(QString printerName) : m_printerName(std::move(printerName)) {}

PrinterSink::~PrinterSink() {
    cancel();
}

bool PrinterSink::begin() {
    m_failed = false;
    m_printer = OpenReportPrinter(m_printerName, &m_error);
    return m_printer != nullptr;
}

void PrinterSink::addPage(const ReportPage &page) {
    if (!m_printer || m_failed)
        return;
    if (!SetPrinterPage(*m_printer, page.output)) {
        // Native printer engines keep the paper of a running document: another paper starts a new one.
        if (!m_painter->end()) {
            m_failed = true;
            m_error = QStringLiteral("印刷の途中でプリンタへ送れなくなりました。");
            m_painter.reset();
            return;
        }
        m_painter.reset();
        SetPrinterPage(*m_printer, page.output);
    }
    if (!m_painter) {
        // The painter starts with the first page, so that it takes that page's paper.
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_printer.get())) {
            m_failed = true;
            m_error = QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。");
            m_painter.reset();
            return;
        }
    } else if (!m_printer->newPage()) {
        m_failed = true;
        m_error = QStringLiteral("印刷の途中でプリンタへ送れなくなりました。");
        return;
    }
    PaintReportPage(*m_painter, page, m_printer->resolution() / 2540.0);
}

bool PrinterSink::end() {
    if (m_failed) {
        cancel();
        return false;
    }
    if (m_painter && !m_painter->end()) {
        m_error = QStringLiteral("印刷を終了できませんでした。");
        m_painter.reset();
        m_printer.reset();
        return false;
    }
    m_painter.reset();
    m_printer.reset();
    return true;
}

void PrinterSink::cancel() {
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_printer.reset();
}

} // namespace doza
