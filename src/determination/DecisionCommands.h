#pragma once
// The determination screen's commands that reach past its own record: the memo standard price of the marked
// lots, the lot's position for the land-price map, and the two web pages (their addresses are settings of
// [WebServers] in the program folder's "Vovov.ini").
#include <QString>
#include <memory>

#include "lots/LotKey.h"

namespace doza {

class Database;
class Recordset;

// The memo-price table of the work file's municipality, opened once for a whole run.
class MemoStandardPrices {
public:
    MemoStandardPrices();
    ~MemoStandardPrices();
    // False when the memo-price database is missing or cannot be opened.
    bool Open();
    // 今回標準価格A of the lot; nothing when the lot has no row.
    bool StandardPrice(const LotKey &key, double &price);
    void Close();

private:
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_rs;
};

// The memo-price database of the work file's municipality.
QString MemoStandardPricePath();

// 緯度 and 経度 of the lot in the municipality's register (Null as 0); false when the register or the lot is
// missing.
bool ReadLotPosition(const LotKey &key, double &latitude, double &longitude);

// The route-price page (setting "RoutePricePage").
QString RoutePricePageUrl();
// The maker's land-price map at the point: "~jirei/QvMap/rosen.php?lon=…&lat=…&wpflg=1" on the maker's server.
QString LandPriceMapUrl(double latitude, double longitude);

} // namespace doza
