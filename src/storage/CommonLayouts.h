#pragma once
// Layout pieces that several databases share word for word.
#include <QString>

namespace doza {

// The cells of a lot's correction grids: numbers in サブテーブル, texts in サブテーブル２, each keyed by the
// lot, the grid number, the column and the row.
inline const char *const kLotGridTables = R"(
table サブテーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
№             | Double    | 0 |
列             | Double    | 0 |
行             | Double    | 0 |
値             | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行

table サブテーブル２
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
№             | Double    | 0 |
列             | Double    | 0 |
行             | Double    | 0 |
値             | Text(255) |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行
)";

// The two value tables of a case card ("取引宅地" gives 取引宅地２ and 取引宅地３): one row per value,
// keyed by the case, the page and the value number.
inline QString CaseValueTables(const QString &kind)
{
    QString tables;
    for (const char16_t *suffix : {u"２", u"３"}) {
        tables += QStringLiteral("\ntable ") + kind + QString::fromUtf16(suffix) + QStringLiteral(R"(
管理１ | Text(40) | | allowed
管理２ | Double | |
頁番号 | Double | |
値番号 | Double | |
値 | Double | |
index IDX1 | primary | 管理１, 管理２, 頁番号, 値番号
)");
    }
    return tables;
}

} // namespace doza
