#pragma once
// Layout pieces that several databases share word for word.
#include <QString>
#include <initializer_list>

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

// Every table of a case is keyed by the case: these two fields first, and its primary index on them.
inline const char *const kCaseKeyFields = R"(
管理１ | Text(40) | | allowed
管理２ | Double | |
)";
inline const char *const kCaseKeyIndex = R"(
index IDX1 | primary | 管理１, 管理２
)";

// The two value tables of a case card (取引宅地２ and 取引宅地３): one row per value, keyed by the case, the
// page and the value number.
inline QString CaseValueTables(const QString &values, const QString &codes)
{
    QString tables;
    for (const QString &table : {values, codes}) {
        tables += QStringLiteral("\ntable ") + table + QString::fromUtf8(kCaseKeyFields) + QStringLiteral(R"(
頁番号 | Double | |
値番号 | Double | |
値 | Double | |
index IDX1 | primary | 管理１, 管理２, 頁番号, 値番号
)");
    }
    return tables;
}

// A layout written as pieces: a kind's own lines with the shared blocks below between them, in order.
inline QString LayoutOf(std::initializer_list<const char *> pieces)
{
    QString text;
    for (const char *piece : pieces)
        text += QString::fromUtf8(piece);
    return text;
}

// Field blocks that several case headers have word for word, each in the place its kinds give it.

// Who surveyed the case and when (forest, indirect, rental and development cases).
inline const char *const kCaseSurveyFields = R"(
KEY和暦 | Text(4) | | allowed
事例番号 | Text(20) | | allowed
評価員 | Text(20) | | allowed
分科会 | Text(16) | | allowed
調査和暦 | Text(4) | | allowed
)";

// The trade's date, its circumstances and its parties (residential and forest transactions).
inline const char *const kTradeDateAndCircumstances = R"(
取引和暦 | Text(4) | | allowed
取引時点 | Text(10) | | allowed
事情の有無 | Text(2) | | allowed
事情の内容 | Text(8) | | allowed
限定価格 | Text(16) | | allowed
その他事情 | Text(18) | | allowed
契約当事者 | Text(8) | | allowed
自己取扱 | Text(8) | | allowed
)";

// The street in front (residential and indirect cases).
inline const char *const kStreetFields = R"(
街路方位 | Text(4) | | allowed
街路接面道路 | Integer | |
街路駅前区分 | Text(12) | | allowed
歩道の状態 | Text(2) | | allowed
舗装の状態 | Text(12) | | allowed
街路種類 | Text(8) | | allowed
)";

// Nearby stops and facilities and the ground (indirect and development cases).
inline const char *const kNearbyFacilityFields = R"(
最寄りバス停 | Text(20) | | allowed
最寄りバス停方位 | Text(4) | | allowed
最寄り公共施設 | Text(20) | | allowed
最寄り商業施設 | Text(20) | | allowed
最寄りその他 | Text(28) | | allowed
日照通風等 | Text(4) | | allowed
地質地盤地勢等 | Text(4) | | allowed
)";

// The rest of the surroundings, the lot's shape and its three frontages (residential, indirect and
// development cases).
inline const char *const kLotShapeFields = R"(
環境その他 | Text(100) | | allowed
高低差 | Text(4) | | allowed
傾斜度 | Text(2) | | allowed
傾斜向 | Text(4) | | allowed
形状 | Text(16) | | allowed
接面状況 | Text(8) | | allowed
for n = 1..3
  接面方位{n:w} | Text(4) | | allowed
  接面舗装{n:w} | Text(6) | | allowed
end
)";

// Planning: the area, the main zoning, three districts each with its height district, fire zoning
// (residential and indirect cases).
inline const char *const kZoningFields = R"(
区域区分 | Text(18) | | allowed
主たる用途地域 | Text(6) | | allowed
for n = 1..3
  地域地区{n:w} | Text(16) | | allowed
  その他の時{n:w} | Text(16) | | allowed
  地域地区高度{n:w} | Text(4) | | allowed
end
防火地域 | Text(6) | | allowed
)";

// What the publication of a case needs: its class, the reading of its location and its coordinates
// (residential, forest and rental cases).
inline const char *const kCasePublicationFields = R"(
事例区分 | Integer | |
所在地番カナ | Text(100) | | allowed
緯度 | Double | |
経度 | Double | |
公開サイン | Integer | |
)";

} // namespace doza
