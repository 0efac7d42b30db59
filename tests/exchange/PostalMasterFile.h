#pragma once
// A supplied postal-code master in its Access layout (table KEN_ALL), made through the database layer.
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"

namespace doza::test {

struct PostalFileRow {
    int code;
    QVariant zip; // フィールド3
    QString city; // フィールド8
    QString kana; // フィールド6
    QString town; // フィールド9
};

inline void MakePostalMasterFile(const QString &path, const std::vector<PostalFileRow> &rows) {
    Database db = Database::CreateDatabase(path);
    QString sql = U("CREATE TABLE KEN_ALL (F_CODE LONG, フィールド1 LONG");
    for (int n = 2; n <= 9; ++n)
        sql += U(", フィールド%1 TEXT(255)").arg(n);
    for (int n = 10; n <= 15; ++n)
        sql += U(", フィールド%1 LONG").arg(n);
    db.Execute(sql + U(")"));
    for (const PostalFileRow &r : rows)
        db.Execute(U("INSERT INTO KEN_ALL (F_CODE, フィールド1, フィールド2, フィールド3, フィールド8, フィールド6, フィールド9, "
                     "フィールド12) VALUES (?, 13101, '100', ?, ?, ?, ?, 1)"),
                   {r.code, r.zip, r.city, r.kana, r.town});
    db.Close();
}

} // namespace doza::test
