#pragma once
// Files a start has just copied from a template tree it made itself. Such a copy holds what the tree's routines
// made and what the tree was filled with, so the once-per-file checks need not open it while it stays as copied.
// Known to this process only: a later start checks the files as before.
#include <QString>

namespace doza {

// The template tree at `kihonFolder` has just been made, its public masters filled from the municipality list as
// it is now.
void NoteTemplatesMade(const QString &kihonFolder);
// `copy` has just been copied from `source` (both spelt as on the disk); noted when the source lies in a tree
// noted above.
void NoteTemplateCopied(const QString &source, const QString &copy);
// True when `path` (spelt as on the disk) is such a copy, its size and time as when it was copied.
bool IsUnchangedTemplateCopy(const QString &path);
// True when copies were noted and the municipality list is as when their tree was filled.
bool TemplateListUnchanged();

} // namespace doza
