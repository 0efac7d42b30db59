#include "backup/sets/Migration.h"

namespace doza {

// Not in the program yet.
std::vector<OldWorkFileEntry> ListOldWorkFiles(const QString &) {
    return {{QStringLiteral("（ファイルを選択してください）"), 0}};
}

QString ReadOldSystemFolder() {
    return QString();
}

void WriteOldSystemFolder(const QString &) {}

bool CheckFileByPath(const QString &) {
    return false;
}

bool RunMigration(const QString &, const MigrationChoices &, const MigrationHost &) {
    return false;
}

} // namespace doza
