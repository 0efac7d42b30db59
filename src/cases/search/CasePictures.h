#pragma once
// Helpers of the case cards beside their drawings (Jirei_ShowPictures in cases/CaseMapPictures.h): drawing one
// file into a picture box, and the transaction date of a stored transaction case for the report.
#include <QImage>
#include <QString>

#include "maps/DrawingLots.h"

namespace doza {

// The drawing of a bitmap or JPEG file for a picture box of the size given: the picture stretched to
// Int(w × s) by Int(h × s) with the fit scale s, to be placed at the box's top-left corner. A null image when
// the path is no file or the file cannot be loaded (PNG and PDF drawings included); the picture at its own size
// when the box has no size yet.
QImage Jirei_DrawPicture(const QString &path, int boxW, int boxH);

// The transaction date of a case of the work folder's "SI_T01.MDB" (its contract date, else its
// registration-cause date) in the format (empty: "YYYY/MM/DD"); with month carry a date from the 16th (in
// February from the 15th) moves one calendar month on. Empty for no key, no file, no case, an incomplete
// date or an unknown era.
QString T01_ContractDate(const QString &kanri1, double kanri2, const QString &format, bool monthCarry);

} // namespace doza
