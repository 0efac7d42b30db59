#pragma once
// The price summary "SI_00.MDB": one row per evaluated lot gathering the result of every evaluation screen.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

// Writes the values of the screen (named as its form) into the lot's row, adding the row when missing. Key
// parts 1 and 2 are taken from the title and handed back in `key`. What each value means depends on the
// screen: SI_05 比準価格; SI_06 収益価格; SI_07 積算価格; SI_08 公示価格, 基準価格; SI_09 標準価格, 個性率, 総額,
// 鑑定価格; SI_11/SI_14 地域格差 and, unless differenceOnly, 標準価格, 鑑定価格, 総額; SI_12 個性率, 鑑定価格;
// SI_UT_001, SI_prn_01, SI_prn_05, SI_OPT_13_OUTPUT or "": value1 selects the field of value2 (5 比準価格,
// 6 収益価格, 7 積算価格, 81 公示価格, 82 基準価格); SI_OPT_5001 the row of `sourceScreen`; any other name only
// the key. Runs inside the caller's LotTransaction when there is one; failures are thrown.
void UpdateLotSummary(const QString &screen, LotKey &key, double value1, double value2 = 0, double value3 = 0,
                      double value4 = 0, double value5 = 0, const QString &sourceScreen = QString(),
                      bool differenceOnly = false);

} // namespace doza
