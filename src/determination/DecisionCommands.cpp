/*
 * Fetches prices and a position from databases other than the determination record's own, and
 * builds the addresses of two web pages. The readers look lots up by key with SeekLot and report
 * failure through their return value, while the address functions only assemble text.
 */
#include "determination/DecisionCommands.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

QString MemoStandardPricePath() {
    return LotFilePath(MemoPriceDbFileName(long(titleInfo().gdShikuNo), MemoPriceDb::M));
}

bool ReadMemoStandardPrices(const std::vector<LotKey> &keys, std::vector<std::optional<double>> &prices) {
    // Sized before the file check, so even a false result leaves one empty entry per key.
    prices.assign(keys.size(), std::nullopt);
    const QString path = MemoStandardPricePath();
    if (!FileExists(path))
        return false;
    return WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // A lot without a row keeps its empty entry, whereas a row whose price is Null gives 0.
        for (size_t i = 0; i < keys.size(); ++i)
            if (SeekLot(rs, keys[i]))
                prices[i] = Nz_Num(rs.Value(QStringLiteral("今回標準価格A")));
        rs.Close();
    });
}

bool ReadLotPosition(const LotKey &key, double &latitude, double &longitude) {
    // Set only when the row is found; otherwise latitude and longitude keep the caller's values.
    bool found = false;
    WithOpenDatabase(RegisterDbPath(key.shikuNo), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, key)) {
            latitude = Nz_Num(rs.Value(QStringLiteral("緯度")));
            longitude = Nz_Num(rs.Value(QStringLiteral("経度")));
            found = true;
        }
        rs.Close();
    });
    return found;
}

QString RoutePricePageUrl() {
    QString v = GetPrivateProfileString(QString::fromLatin1(kWebServersSection), QStringLiteral("RoutePricePage"),
                                        QString(), 1024, AppPath() + QStringLiteral("/Vovov.ini"))
                    .trimmed();
    if (v.isEmpty())
        v = QStringLiteral("https://www.rosenka.nta.go.jp/index.htm");
    // A setting that already names a scheme is kept as written; a bare host gets https.
    if (!v.contains(QStringLiteral("://")))
        v.prepend(QStringLiteral("https://"));
    return v;
}

QString LandPriceMapUrl(double latitude, double longitude) {
    // No slash is added here, so the server address has to end with one.
    return MakerServerAddress() + QStringLiteral("~jirei/QvMap/rosen.php?lon=") + CStr(longitude) +
           QStringLiteral("&lat=") + CStr(latitude) + QStringLiteral("&wpflg=1");
}

} // namespace doza
