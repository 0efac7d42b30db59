#pragma once
// Bitmap resources of the program that the grid uses: the check-box pictures "BMP_CHECK_ON" (15 by 14
// pixels, a sunken box with a red tick reaching past its upper right edge) and "BMP_CHECK_OFF" (14 by 13,
// the empty box).
#include <QImage>
#include <QString>

namespace doza {

// The resource of that name; a null image for an unknown name.
QImage LoadBitmapResource(const QString &name);

} // namespace doza
