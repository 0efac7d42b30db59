#pragma once
// Pages into a PDF file with the report faces embedded. The file is written beside its final name and put
// in place only when the document is complete, so a failed run leaves no PDF that looks finished. Its text
// layer names the characters as drawn (see PdfTextLayer.h), so a search or a copy finds them.
#include "reports/output/PageSink.h"
#include "reports/output/PdfTextLayer.h"

#include <QPageLayout>
#include <QSaveFile>

class QPainter;
class QPdfWriter;

namespace doza {

class PdfSink : public PageSink {
public:
    explicit PdfSink(QString path, int resolution = 600);
    ~PdfSink() override;
    bool begin() override;
    void addPage(const ReportPage &page) override;
    bool end() override;
    void cancel() override;
    QString error() const override { return m_error; }

private:
    QString m_path;
    int m_resolution;
    QString m_error;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<PdfTextLayerDevice> m_device;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
};

// Every text the page may draw: its objects' texts and list cells and the drawer's texts.
QString ReportPageTexts(const ReportPage &page);

// The page layout of an output page (paper and orientation).
QPageLayout PageLayoutOf(const PageOutputSettings &output);

} // namespace doza
