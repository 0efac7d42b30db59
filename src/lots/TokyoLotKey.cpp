/*
 * Decides whether a lot key follows the Tokyo scheme by formatting its three numbers to fixed
 * widths and testing the resulting text, together with both names, against the ward list.
 */
#include "lots/TokyoLotKey.h"

#include <QStringList>
#include <algorithm>

#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const char *const kTokyoWards[] = {"千代田", "中央", "港",   "新宿",   "文京", "台東", "墨田",  "江東",
                                   "品川",   "目黒", "大田", "世田谷", "渋谷", "中野", "杉並",  "豊島",
                                   "北",     "荒川", "板橋", "練馬",   "足立", "葛飾", "江戸川"};

bool isTokyoWard(QString name) {
    name.remove(U("区"));
    return std::any_of(std::begin(kTokyoWards), std::end(kTokyoWards), [&](const char *w) { return name == U(w); });
}

bool isDigitsOnly(const QString &t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool TokyoStandardLotKeyFits(const LotKey &key) {
    // 113 gives "13" and passes; 124 gives "24" and 100 gives "00", both out of range. The length
    // is tested first because text order follows number order only at equal length: 1101 gives
    // "1001", which would sort between the bounds.
    const QString ward = VbFormat(key.shikuNo - 100, QStringLiteral("00"));
    const bool wardNo = ward.size() == 2 && isDigitsOnly(ward) && ward >= u"01" && ward <= u"23";
    const QString no1 = VbFormat(key.lotNo1, QStringLiteral("00"));
    const QString no2 = VbFormat(key.lotNo2, QStringLiteral("000"));
    return isTokyoWard(key.shiku) && wardNo && isTokyoWard(key.lotNo) && no1 != u"00" && isDigitsOnly(no1) &&
           no2 != u"000" && isDigitsOnly(no2);
}

} // namespace doza
