#pragma once
// The two pictures of a case (位置図, 地形図) named in the case-drawing list "SI_Map.mdb" of the case folder,
// put into the picture objects of a case card's report page.
#include <QString>
#include <functional>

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

} // namespace doza
