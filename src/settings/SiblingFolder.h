#pragma once
// The sibling appraisal system's folders as "Vovov.ini" of the program folder keeps them: [Pelmar_V1] Path, the
// folder the card transfers work in, and [RoDezava] Path, the folder the case masters are copied from.
#include <QString>

namespace doza {

// [Pelmar_V1] Path; empty when never set.
QString LoadSiblingFolder();
void SaveSiblingFolder(const QString &folder);

// [RoDezava] Path; SiblingFolderDefault() when empty.
QString LoadMasterSiblingFolder();
void SaveMasterSiblingFolder(const QString &folder);

} // namespace doza
