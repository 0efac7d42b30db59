#pragma once
// The land-type check of the case data list for a screen that keeps a list of its own (the case cards).
#include <QString>

namespace doza {

class GridModel;

namespace datalist {

// The cases of `file` whose 土地の種別 the kind `kindName` cannot take, as the data list's land-type check
// lists them, into `grid` laid out for the kind.
void LandTypeListing(const QString &file, const QString &kindName, GridModel &grid);

} // namespace datalist
} // namespace doza
