#pragma once
// The city large-factory review list "大規模工場地": every parent lot with the figures by which the appraiser
// picks the large factory sites, behind a check-box column "印"; the marked rows alone are written to a file.
#include "grid/ClaSpreadWithDAO.h"
#include "handover/citylists/CityListDefs.h"

namespace doza {

CityListDef DaikiboDef(const CityListSession &s);
// False when it refused for a missing database.
bool Daikibo(CityListSession &s);

// Writes the header and the ticked rows of the list, without the mark column, to the file chosen in the dialog
// (proposed as path), then tells how many rows it wrote and offers to open the folder. No row ticked: asks for
// a mark and shows no dialog.
void FileOutCheck(CityListSession &s, const CsvSaveDialog &dialog, const QString &path);

} // namespace doza
