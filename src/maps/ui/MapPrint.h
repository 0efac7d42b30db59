#pragma once
// The map page's image printed on one landscape sheet, with the print settings of the map window.
#include <QImage>
#include <QString>

namespace doza {

// Prints the image on the printer of the print settings of `formName` ("FrmMapDisp"): paper "A3" or "B4",
// any other paper A4; the chosen paper bin; landscape; the image stretched over the sheet and moved by the
// settings' X and Y shifts (mm). True when printed; false, after telling the user, when it could not be.
bool MapImage_Print(const QImage &image, const QString &formName = QStringLiteral("FrmMapDisp"));

} // namespace doza
