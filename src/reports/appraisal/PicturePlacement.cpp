#include "reports/appraisal/PicturePlacement.h"

#include <QDir>
#include <QImageReader>
#include <cmath>

#include "exchange/DrawingRecords.h"
#include "reports/output/ReportForm.h"
#include "storage/FolderSettings.h"

namespace doza {

PictureFrame FitPictureFrame(const PictureFrame &frame, double ratio) {
    const double w0 = frame.width, h0 = frame.height;
    bool fitWidth;
    if (ratio >= 1)
        fitWidth = h0 >= w0 / ratio;
    else
        fitWidth = w0 < h0 * ratio;
    const double w1 = fitWidth ? w0 : h0 * ratio;
    const double h1 = fitWidth ? w0 / ratio : h0;
    PictureFrame out;
    out.width = int(std::lround(w1));
    out.height = int(std::lround(h1));
    out.left = int(std::lround(frame.left + (w0 - w1) / 2));
    out.top = int(std::lround(frame.top + (h0 - h1) / 2));
    return out;
}

QString PictureFilePath(const QString &storedPath) {
    const QString folder = QDir::cleanPath(WorkFolderPath());
    QString relative = storedPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString full = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    // The stored text comes from the drawing database: it may name a file in the work folder, nothing else.
    if (!full.startsWith(folder + QLatin1Char('/')))
        return {};
    return full;
}

bool PictureRatio(const QString &path, double &ratio) {
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || size.width() <= 0 || size.height() <= 0)
        return false;
    ratio = double(size.width()) / double(size.height());
    return true;
}

void PlacePicture(ReportPage &page, const ClsTHyotaku &record, int n) {
    ReportObject *field = page.object(QStringLiteral("画像%1").arg(n));
    if (!field)
        return;
    QString stored;
    try {
        stored = record.COLDATA(QStringLiteral("[画像ﾊﾟｽ%1").arg(n)).toString();
    } catch (const std::exception &) {
        return;
    }
    const QString path = PictureFilePath(stored);
    if (path.isEmpty())
        return;
    field->pictureFile = path;
    double ratio = 0;
    if (!PictureRatio(path, ratio))
        return;
    const PictureFrame fitted = FitPictureFrame({field->startX, field->startY, field->width(), field->height()}, ratio);
    field->startX = fitted.left;
    field->startY = fitted.top;
    field->endX = fitted.left + fitted.width;
    field->endY = fitted.top + fitted.height;
}

} // namespace doza
