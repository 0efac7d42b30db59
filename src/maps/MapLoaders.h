#pragma once
// The row loaders of the layer list, one family per layer, and the property-panel setups of each layer.
// Key parts are texts as the calling screen shows them. A loader adds rows to the session's list and may
// set the page count; true when it ran (also with no rows), false after an error (already reported).
#include <QString>

namespace doza {

struct MapSession;

// Target lots.
bool Target_LoadRow(MapSession &s, const QString &cityNo, const QString &cityName, const QString &number,
                    const QString &sub1, const QString &sub2);
// Overwrites cityNo and cityName with the title record's values, for the loaders that run after it.
bool Target_LoadMarkedRow(MapSession &s, QString &cityNo, QString &cityName, const QString &number,
                          const QString &sub1, const QString &sub2);
bool Target_LoadAll(MapSession &s);
bool Target_LoadChecked(MapSession &s);

// Published points; kind is the layer name 公示地 or 基準地.
bool Point_LoadRow(MapSession &s, const QString &kind, const QString &no, const QString &number,
                   const QString &sub1, const QString &sub2);
bool Point_LoadLinkedRow(MapSession &s, const QString &kind, const QString &cityNo, const QString &cityName,
                         const QString &number, const QString &sub1, const QString &sub2);
bool Point_LoadList(MapSession &s, const QString &kind, bool fromCaseList, const QString &no,
                    const QString &number, const QString &sub1, const QString &sub2);

// Transaction cases.
bool ToriJirei_LoadRow(MapSession &s, const QString &kanri1, const QString &kanri2);
bool ToriJirei_LoadChecked(MapSession &s);
bool ToriJirei_LoadAdopted(MapSession &s, const QString &cityNo, const QString &cityName, const QString &number,
                           const QString &sub1, const QString &sub2);
bool ToriJirei_LoadSelection(MapSession &s, bool onlySelected);

// Rental cases. Row 0 sets the list to one row and writes row 1.
bool Rental_LoadRow(MapSession &s, const QString &kanri1, const QString &kanri2, int &row);
bool Rental_LoadList(MapSession &s);
bool Rental_LoadSelection(MapSession &s, int mode);
bool Rental_LoadDirectMethod(MapSession &s, const QString &kanri1, const QString &kanri2);

// Property-panel layouts (the session's prop grid); false when a grid step failed (no message).
bool TargetPanel_Setup(MapSession &s);
bool PointPanel_Setup(MapSession &s);
bool ToriJireiPanel_Setup(MapSession &s);
bool RentalPanel_Setup(MapSession &s);

} // namespace doza
