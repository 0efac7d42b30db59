// The PDF drawing module: poppler is loaded with it, by the first PDF drawing, not at start-up.
#include <QFile>
#include <QImage>
#include <QString>
#include <memory>

#include <poppler-qt6.h>

#include "platform/image/PdfModule.h"

extern "C" Q_DECL_EXPORT bool doza_pdf_first_page(const QString &path, double dpi, QImage &image) {
    image = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A damaged PDF is a plain failure here; the library's own complaints would only clutter the log.
    Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(file.readAll());
    if (!document || document->isLocked() || document->numPages() < 1)
        return false;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (page)
        image = page->renderToImage(dpi, dpi);
    return !image.isNull();
}
