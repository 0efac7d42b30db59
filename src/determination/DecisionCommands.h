#pragma once
// The determination screen's commands that reach past its own record: the memo standard price of the marked
// lots, the lot's position for the land-price map, and the two web pages (their addresses are settings of
// [WebServers] in the program folder's "Vovov.ini").
#include <QString>
#include <optional>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

// 今回標準価格A of each lot (nothing for a lot without a row), read from the memo-price database of the work
// file's municipality in one opening; false when that file is missing or cannot be opened.
bool ReadMemoStandardPrices(const std::vector<LotKey> &keys, std::vector<std::optional<double>> &prices);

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
