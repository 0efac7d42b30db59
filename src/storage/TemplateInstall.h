#pragma once
// Bringing one configured folder up to date with its template subfolder, once per program version.
#include <QString>

namespace doza {

class StatusSink;

// Copies the missing files of base/name into the folder that name stands for ("CODE", "CODE_SI", "MST",
// "MST_SI", "BUN", "BUN_SI", "DATA\KIHON", "ZAV_U8"; any letter case), after deleting the masters that
// older installations left in an outdated form, and stamps the target's "QvSystem.ini". True when the
// target is up to date or was filled; false after telling the user why not.
bool InstallTemplateFolder(const QString &base, const QString &name, StatusSink *form);

// Copies every ".mdb" and ".ini" file (neither hidden nor system) of the source that the target lacks,
// reporting each copy to the form when one is given. Always 0.
int CopyMissingTemplates(const QString &source, const QString &target, StatusSink *form);

} // namespace doza
