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

MemoStandardPrices::MemoStandardPrices() = default;

MemoStandardPrices::~MemoStandardPrices() {
    Close();
}

QString MemoStandardPricePath() {
    return LotFilePath(MemoPriceDbFileName(long(titleInfo().gdShikuNo), MemoPriceDb::M));
}

bool MemoStandardPrices::Open() {
    Close();
    const QString path = MemoStandardPricePath();
    if (!FileExists(path))
        return false;
    auto db = std::make_unique<Database>();
    if (!DB_Open(*db, path))
        return false;
    m_db = std::move(db);
    m_rs = std::make_unique<Recordset>(m_db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table));
    return true;
}

bool MemoStandardPrices::StandardPrice(const LotKey &key, double &price) {
    if (!m_rs || !SeekLot(*m_rs, key))
        return false;
    price = Nz_Num(m_rs->Value(QStringLiteral("今回標準価格A")));
    return true;
}

void MemoStandardPrices::Close() {
    if (m_rs)
        m_rs->Close();
    m_rs.reset();
    if (m_db)
        DB_Close(*m_db);
    m_db.reset();
}

bool ReadLotPosition(const LotKey &key, double &latitude, double &longitude) {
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
        v = QStringLiteral("https://www.rosenka.example.com/index.htm");
    if (!v.contains(QStringLiteral("://")))
        v.prepend(QStringLiteral("https://"));
    return v;
}

QString LandPriceMapUrl(double latitude, double longitude) {
    return MakerServerAddress() + QStringLiteral("~jirei/QvMap/rosen.php?lon=") + CStr(longitude) +
           QStringLiteral("&lat=") + CStr(latitude) + QStringLiteral("&wpflg=1");
}

} // namespace doza
