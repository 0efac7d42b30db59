#include "reports/output/ui/PrinterSink.h"

#include "common/PrinterSettings.h"
#include "controls/PaperBins.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"

#include <QPagedPaintDevice>

namespace doza {

bool SetPrinterPage(Printer &printer, const PageOutputSettings &output) {
    const QPageLayout layout = PageLayoutOf(output);
    const PrinterDuplex duplex = output.duplex == 2 ? PrinterDuplex::Auto : PrinterDuplex::None;
    QPagedPaintDevice &device = printer.device();
    const QPageLayout current = device.pageLayout();
    if (current.pageSize().isEquivalentTo(layout.pageSize()) && current.orientation() == layout.orientation() &&
        printer.duplex() == duplex)
        return true;
    if (printer.state() == PrinterState::Active)
        return device.setPageSize(layout.pageSize()) && device.setPageOrientation(layout.orientation());
    device.setPageSize(layout.pageSize());
    device.setPageOrientation(layout.orientation());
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
    if (!m_printer)
        return false;
    // The bin chosen in the print settings; 0 keeps the printer's own.
    if (const int bin = printerSettings().giPaperBin; bin > 0 && bin <= 256)
        m_printer->setPaperSource(PaperSourceOfBin(bin));
    return true;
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
        if (!m_painter->begin(&m_printer->device())) {
            m_failed = true;
            m_error = QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。");
            m_painter.reset();
            return;
        }
    } else if (!m_printer->device().newPage()) {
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
