#pragma once
// The Tokyo common format's standard-lot key in this system's lot key: 市区町村 and 標準宅地番号 the ward name,
// 市区町村№ the ward number + 100, 標準宅地番号１ the use number, 標準宅地番号２ the lot number.
#include "lots/LotKey.h"

namespace doza {

// True when the key fits the Tokyo scheme: both names (every "区" removed) one of the 23 wards, 市区町村№ - 100
// as "00" one of 01 to 23, 標準宅地番号１ as "00" and 標準宅地番号２ as "000" digits only and not all zeros.
// The key check lists and the renumbering shows exactly the lots this refuses.
bool TokyoStandardLotKeyFits(const LotKey &key);

} // namespace doza
