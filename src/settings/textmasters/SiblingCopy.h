#pragma once
// The copy of the case masters of the sibling appraisal system, installed on the same machine, into the
// case-master folder. Its masters are Access files that cannot be written here, so each is converted into
// this program's format under the same name; what cannot be converted is skipped and named.
#include <QString>
#include <QStringList>

namespace doza {

// Files the copy leaves out, by name regardless of case: the prefecture-bound code masters ("MST_001" to
// "MST_007") and the postcode masters ("YUU_").
bool IsExcludedFromSiblingCopy(const QString &fileName);

enum class SiblingFolderCheck { Installed, NoProgram, NoMasters };
// Whether the folder (with or without its trailing separator) holds "RoDezava.exe" and the subfolder "mst".
SiblingFolderCheck CheckSiblingFolder(const QString &folder);

struct SiblingCopyRun {
    QStringList copied; // file names converted into the case-master folder
    QStringList notes;  // what could not be taken over: whole files, or rows and fields of a file
    bool cancelled = false;
};

// Converts every file of the sibling's "mst" subfolder that the exclusion list does not name into the
// case-master folder, then rebuilds master 219 from master 22. A master that cannot be replaced because it
// is held open, and a failing rebuild, ask the retry prompt: OK runs the step again, Cancel ends the copy and
// keeps what was copied.
SiblingCopyRun CopySiblingMasters(const QString &folder);

} // namespace doza
