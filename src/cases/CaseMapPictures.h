#pragma once
// The two pictures of a case (位置図, 地形図) named in the case-drawing list "SI_Map.mdb" of the case folder,
// put into the picture objects of a case card's report page.
#include <QString>
#include <functional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

// Gives a picture file to the report object of that name; an object the form lacks is passed over.
using ReportPictureSetter = std::function<void(const QString &objectName, const QString &filePath)>;

// Fills the picture objects of one case: "位置図" and "地形図", or for "賃貸事例" "位置図1" and "地形図1" when it has
// a terrain map or `rentalLayout` is 1, else its location map alone in the large "位置図". Nothing when
// `printMaps` is 0, the list or the case's row is missing; a file that is missing or no known picture leaves its
// object empty.
void Print_CaseMapPictures(const ReportPictureSetter &setPicture, int printMaps, const QString &caseKind,
                           const QString &caseFolder, const QString &kanri, double kanri1, double kanri2,
                           int rentalLayout);

// Shows the two drawings of the case on its card (form "SI_T01", "SI_S05" or "SI_Z01"): captions J_Map1 and
// J_Map2 get the file names, Pic(0) and Pic(1) the paths of the files a card can draw (bitmap, JPEG); a named
// file that is missing or of another kind shows the panel sspPic(i) "このファイルは表示できません" instead. A missing
// drawing list or row shows nothing.
void Jirei_ShowPictures(CardBuffer &card, const QString &formName, const CaseKey &key);
// No drawing on the card: empty captions and paths, no "cannot be shown" panel.
void Jirei_ClearPictures(CardBuffer &card);

} // namespace doza
