#pragma once
// Puts a picture of a site's drawing record into the picture field of a report page: the whole picture fits
// the field's frame without distortion and sits in its middle.
#include <QString>

#include "reports/output/PagePainter.h"

namespace doza {

class ClsTHyotaku;
class ReportPage;

// The picture file of a stored drawing path (relative to the open work folder, "\" or "/" separators);
// empty when the path would lead out of the work folder.
QString PictureFilePath(const QString &storedPath);

// Width ÷ height in pixels of a picture file as the page draws it (turned by its orientation tag); false when
// it is missing or no picture.
bool PictureRatio(const QString &path, double &ratio);

// Field "画像n" gets picture n (1 to 4) of the record and is fitted and centred. A picture that cannot be
// loaded keeps the designed frame; a page without the field is left alone.
void PlacePicture(ReportPage &page, const ClsTHyotaku &record, int n);

} // namespace doza
