/*
 * Prepares a drawing scaled for a picture box, and the transaction date of a stored case as
 * formatted text. A file whose kind cannot be determined and a database error both end in an empty
 * result, so a caller tests the result instead of catching these errors.
 */
#include "cases/search/CasePictures.h"
#include "platform/image/PictureRead.h"

#include <QDate>

#include "cases/calc/TransactionCalc.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "storage/FolderSettings.h"

namespace doza {

QImage Jirei_DrawPicture(const QString &path, int boxW, int boxH) {
    if (!IsFilePath(path))
        return {};
    int kind = 0;
    try {
        kind = ImageFileKind(path);
    } catch (...) {
        return {};
    }
    // The card's picture loader reads bitmaps and JPEG files only.
    if (kind != 1 && kind != 3)
        return {};
    const QImage picture = ReadPictureFile(path);
    if (picture.isNull())
        return {};
    const double s = GenkyoPic_FitScale(picture.width(), picture.height(), boxW, boxH);
    if (s <= 0 || s == 1)
        return picture;
    // Both sides already carry the same scale, so the aspect ratio needs no further care; a 1001 ×
    // 800 picture at 0.5 becomes 500 × 400, the fraction being cut.
    return picture.scaled(int(picture.width() * s), int(picture.height() * s), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QString T01_ContractDate(const QString &kanri1, double kanri2, const QString &format, bool monthCarry) {
    if (kanri1.isEmpty() && kanri2 == 0)
        return {};
    const QString path = WorkFolderPath() + QStringLiteral("SI_T01.MDB");
    QString text; // yyyy/mm/dd of the date the case's date kind chooses
    try {
        WithOpenDatabase(
            path, [&](Database &db) { text = Get_KeiyakuBi_Text(QStringLiteral("取引宅地"), db, kanri1, kanri2, 2); });
    } catch (const DbError &) {
        return {};
    }
    QDate date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return {};
    // The carry keeps the day where the next month has it: 2025/02/15 becomes 2025/03/15, but
    // 2025/01/31 becomes 2025/02/28.
    if (monthCarry && ((date.month() == 2 && date.day() >= 15) || date.day() >= 16))
        date = date.addMonths(1);
    return Format_Wareki(date.toString(QStringLiteral("yyyyMMdd")),
                         format.isEmpty() ? QStringLiteral("YYYY/MM/DD") : format);
}

} // namespace doza
