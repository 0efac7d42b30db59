/*
 * Turns report pages into one PDF through a chain in which painter draws into writer, writer into
 * text-layer device, and device into a save file. Each link holds a raw pointer to the next, so
 * they are taken down in that order. The painter starts with the first page, and a null member
 * tells the later calls how far the job got.
 */
#include "reports/output/PdfSink.h"

#include "reports/output/PagePainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace doza {

// Joined without separators, since the caller only collects the set of characters. Hidden objects
// count too.
QString ReportPageTexts(const ReportPage &page) {
    QString texts;
    for (const ReportObject &o : page.objects()) {
        texts += o.text;
        for (const QString &cell : o.cells)
            texts += cell;
    }
    for (const ReportPage::Placed &d : page.drawings())
        texts += d.drawing.text;
    return texts;
}

QPageLayout PageLayoutOf(const PageOutputSettings &output) {
    QPageSize::PageSizeId id = QPageSize::A4;
    switch (output.paperCode) {
    case kPaperA3:
        id = QPageSize::A3;
        break;
    case kPaperA5:
        id = QPageSize::A5;
        break;
    case kPaperB4:
        id = QPageSize::JisB4;
        break;
    case kPaperB5:
        id = QPageSize::JisB5;
        break;
    default:
        break;
    }
    // Without margins the painter's origin is the paper's corner.
    return QPageLayout(QPageSize(id), output.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

PdfSink::PdfSink(QString path, int resolution) : m_path(std::move(path)), m_resolution(resolution) {}

PdfSink::~PdfSink() {
    cancel();
}

bool PdfSink::begin() {
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("出力先のファイル名がありません。");
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_device = std::make_unique<PdfTextLayerDevice>(m_file.get());
    m_device->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_device.get());
    m_writer->setResolution(m_resolution);
    m_writer->setCreator(QStringLiteral("Doza2027"));
    m_writer->setTitle(QFileInfo(m_path).completeBaseName());
    return true;
}

void PdfSink::addPage(const ReportPage &page) {
    if (!m_writer)
        return;
    // Set before the painter begins or newPage() runs, because a layout applies from the next page
    // started.
    m_writer->setPageLayout(PageLayoutOf(page.output));
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get())) {
            m_error = QStringLiteral("ＰＤＦの書き込みを始められませんでした。");
            m_painter.reset();
            // Without a writer later pages are skipped, and end() then fails with this error kept.
            m_writer.reset();
            m_device.reset();
            return;
        }
    } else {
        m_writer->newPage();
    }
    m_device->noteDrawn(ReportPageTexts(page));
    PdfTextLayerDevice *device = m_device.get();
    const ShapedTextWatch watch([device](const QString &text, const QFont &font) { device->noteShaped(text, font); });
    // 2540 units of 1/100 mm make an inch: at 600 dpi, 600 / 2540 gives about 0.236 dots per unit.
    PaintReportPage(*m_painter, page, m_resolution / 2540.0);
}

bool PdfSink::end() {
    if (!m_file)
        return false;
    if (!m_painter) {
        // A job without pages still gives a valid (one blank page) document.
        m_painter = std::make_unique<QPainter>();
        if (!m_writer || !m_painter->begin(m_writer.get())) {
            cancel();
            if (m_error.isEmpty())
                m_error = QStringLiteral("ＰＤＦの書き込みを始められませんでした。");
            return false;
        }
    }
    // Ending the painter writes the PDF's tail, closing the device passes on the bytes it still
    // holds, and only then may commit() put the file in place.
    m_painter->end();
    m_painter.reset();
    m_writer.reset();
    if (m_device)
        m_device->close();
    m_device.reset();
    const bool ok = m_file->commit();
    if (!ok)
        m_error = m_file->errorString();
    m_file.reset();
    return ok;
}

// Does nothing after end() or a second call, so the destructor can call it freely. The file goes
// last because the device still writes to it while closing.
void PdfSink::cancel() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    m_device.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

} // namespace doza
