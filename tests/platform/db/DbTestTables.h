#pragma once
// A lot table as the creation routines make them: the five-part key and a few values.
#include <functional>

#include "platform/db/Database.h"

namespace doza::test {

// The engine error number `f` fails with; 0 when it does not fail.
inline long DbErrorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DbError &e) {
        return e.number;
    }
    return 0;
}

inline TableDef LotTable(const QString &name, bool uniqueKey) {
    TableDef t;
    t.name = name;
    t.fields = {FieldDef::Of(QStringLiteral("市区町村№"), DbType::Double, 0),
                FieldDef::Text(QStringLiteral("市区町村"), 255),
                FieldDef::Text(QStringLiteral("標準宅地番号"), 255),
                FieldDef::Of(QStringLiteral("標準宅地番号１"), DbType::Double, 0),
                FieldDef::Of(QStringLiteral("標準宅地番号２"), DbType::Double, 0),
                FieldDef::Of(QStringLiteral("地積"), DbType::Double, 0),
                FieldDef::Text(QStringLiteral("備考"), 10, false),
                FieldDef::Of(QStringLiteral("済"), DbType::Boolean)};
    t.indexes = {{QStringLiteral("IDX1"),
                  {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                   QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")},
                  uniqueKey,
                  uniqueKey}};
    return t;
}

} // namespace doza::test
