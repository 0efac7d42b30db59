#pragma once
// The official (公示) and benchmark (基準) land price points of 様式３ in the 2009 form set: their numbers,
// published prices, the slash across a point the lot does not use, the three corrections with their breakdown
// rows and, in the Yokohama print style, the area difference per condition group.
#include "platform/db/Recordset.h"
#include "reports/pages/H21Frame.h"

#include <QString>

namespace doza {

// Fills both sections from the lot's row of "SI_08.MDB"; nothing without the file or the row.
void H21_PublishedPointBlock(const H21Page &p);

// The area difference of one condition group of the point (kind 0 official, 1 benchmark) as a signed text
// that prints 0 too; a group the stored item names lack reads 0.
QString H21_PointGroupDiffText(const Recordset &rs, const QString &group, int kind);

} // namespace doza
