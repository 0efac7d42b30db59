#include "exchange/MasterRecords.h"

#include "platform/fs/FsPath.h"

namespace doza {

QString KenMasterPath(const QString &caseMasterFolder) { return ResolvePath(caseMasterFolder + QStringLiteral("mst_002.MDB")); }

QString ShiMasterPath(const QString &caseMasterFolder, int prefCode) {
    return ResolvePath(caseMasterFolder + QStringLiteral("mst_003_%1.MDB").arg(prefCode, 2, 10, QLatin1Char('0')));
}

QString PostMasterPath(const QString &caseMasterFolder, int prefCode) {
    return ResolvePath(caseMasterFolder + QStringLiteral("yuu_%1.mdb").arg(prefCode, 2, 10, QLatin1Char('0')));
}

ClsTKen::ClsTKen() : TableRecord("マスタ", kKenColumns, false, false) {}
ClsTShi::ClsTShi() : TableRecord("マスタ", kShiColumns, false, false) {}
ClsTPost::ClsTPost() : TableRecord("KEN_ALL", kPostColumns, false, false) {}

} // namespace doza
