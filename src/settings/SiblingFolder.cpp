#include "settings/SiblingFolder.h"

#include "common/IniFiles.h"
#include "settings/SiblingMasters.h"

namespace doza {

namespace {

const QString kKey = QStringLiteral("Path");
const QString kTransferSection = QStringLiteral("Pelmar_V1");
const QString kMasterSection = QStringLiteral("RoDezava");

} // namespace

QString LoadSiblingFolder() {
    return ReadIni(kTransferSection, kKey);
}

void SaveSiblingFolder(const QString &folder) {
    WriteIni(kTransferSection, kKey, QString(), folder);
}

QString LoadMasterSiblingFolder() {
    const QString folder = ReadIni(kMasterSection, kKey);
    return folder.isEmpty() ? SiblingFolderDefault() : folder;
}

void SaveMasterSiblingFolder(const QString &folder) {
    WriteIni(kMasterSection, kKey, QString(), folder);
}

} // namespace doza
