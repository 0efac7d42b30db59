#pragma once
// Keeps a lot's own direct-method income case in step with its register record: zoning and road words and
// codes, area, frontage, depth, ratios and road width, and the case's per-㎡ amounts that follow the area.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

// Touches only the case the lot's income record adopts, and only when the case was made for this lot.
// Reports nothing (sink and label give it the shape of the chain's other steps).
void Sync_S01_FromRegister(const CheckSink *sink, const QString &label, const LotKey &key);
// The label the income screen passes: lot number, 番号１ "######", "－", 番号２ "######".
QString DirectSyncLabel(const LotKey &key);

// The register's wording as the case card's word and code; code -1 (and the empty word) when it matches
// none of the known texts.
struct CaseWord {
    QString word;
    int code = -1;
};
CaseWord TranslateAreaClass(const QString &registerText); // 区域 → 区域区分
CaseWord TranslateZoning(const QString &registerText);    // 用途地域
CaseWord TranslateFireZone(const QString &registerText);  // 防火規制 → 防火区分
CaseWord TranslateRoadKind(const QString &registerText);  // 道路種別 → 道路種類

} // namespace doza
