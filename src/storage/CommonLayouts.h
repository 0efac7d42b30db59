#pragma once
// Layout pieces that several per-lot databases share word for word.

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

} // namespace doza
