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

// While one lives, the folders InstallTemplateFolder fills from the carried pack wait for one flush of all their
// files, made when the last one ends; each folder is then stamped once its files are in place.
class TemplateInstallBatch {
public:
    TemplateInstallBatch();
    ~TemplateInstallBatch();
    TemplateInstallBatch(const TemplateInstallBatch &) = delete;
    TemplateInstallBatch &operator=(const TemplateInstallBatch &) = delete;
};

// Copies every ".mdb" and ".ini" file (neither hidden nor system) of the source that the target lacks,
// reporting each copy to the form when one is given. Always 0.
int CopyMissingTemplates(const QString &source, const QString &target, StatusSink *form);

} // namespace doza
