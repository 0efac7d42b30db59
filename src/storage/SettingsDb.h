#pragma once
// The settings database "SI_SET_1.MDB" of a work file: five item tables keyed by page, index and (in the
// grid tables) row and column. The file holds, item by item, the state of every control of the settings
// dialog; the creator makes it empty, the store (settings/SettingsFormStore) writes the controls into it and
// reads them back.
#include <QString>

namespace doza {

// Creates the empty file, closes it and hands it to the password policy; it carries no schema stamp.
// Failures reach the caller, which creates the file only when it is missing.
void CreateDb_SI_SET_1(const QString &path);
// The form the upgrade engine calls with the name "SI_SET_1" and 0; neither is read.
void CreateDb_SI_SET_1(const QString &kindName, long number, const QString &path);

// "SI_SET_1.MDB" of a folder; of the open work file's folder when the folder is empty. An existing file is
// found without regard to letter case.
QString SettingsDbPath(const QString &folder = QString());

} // namespace doza
