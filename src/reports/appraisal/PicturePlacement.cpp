/*
 * Turns a stored drawing path into a file inside the work folder, works out the picture's
 * proportions and fits a page field around them. PlacePicture takes these steps in that order and
 * returns at the first one that yields nothing, so the field keeps whatever it had by then.
 */
#include "reports/appraisal/PicturePlacement.h"

#include <QDir>

#include "exchange/DrawingRecords.h"
#include "reports/output/ReportForm.h"
#include "storage/FolderSettings.h"

namespace doza {

QString PictureFilePath(const QString &storedPath) {
    const QString folder = QDir::cleanPath(WorkFolderPath());
    QString relative = storedPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Cleaning resolves ".." before the prefix test, so "..\a.jpg" lands beside the folder and
    // fails. The slash in that test keeps a folder "work2" from passing as "work".
    const QString full = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    // The stored text comes from the drawing database: it may name a file in the work folder, nothing else.
    if (!full.startsWith(folder + QLatin1Char('/')))
        return {};
    return full;
}

bool PictureRatio(const QString &path, double &ratio) {
    if (path.isEmpty())
        return false;
    const QSize size = ReportPictureSize(path);
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    // Dividing as double keeps the fraction: 1200 by 800 pixels gives 1.5, not 1.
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
