#pragma once
// Creation of the settings database "SI_SET_1.MDB" of a work file: five item tables keyed by page, index
// and (in the grid tables) row and column. The file is closed and handed to the password policy; it carries
// no schema stamp. Failures reach the caller, which creates the file only when it is missing.
#include <QString>

namespace doza {

void CreateDb_SI_SET_1(const QString &path);
// The form the upgrade engine calls with the name "SI_SET_1" and 0; neither is read.
void CreateDb_SI_SET_1(const QString &kindName, long number, const QString &path);

} // namespace doza
