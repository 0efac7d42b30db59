/*
 * Describes the transaction-case databases as layout text, one line per field with its name, type
 * and default, and passes the making of a file on to the case creator shared with other kinds. The
 * header fields and the correction table are separate pieces of text, put together from literals
 * written here and field blocks kept in common constants. A field in such a common block is
 * therefore changed at the constant, which alters every layout that uses it. This code keeps no
 * state between calls.
 */
#include "storage/TransactionCaseDb.h"
#include "storage/CommonLayouts.h"

#include "storage/CaseDbCreation.h"

namespace doza {

// Case fields carry no defaults: a field a writer leaves out reads null. Only the two numbers with a
// default of 0 below differ.
QString TransactionCaseHeaderFields() {
    // The literals and the shared blocks alternate so that each block lands at its place among the
    // fields. Every literal starts and ends with a line break, which keeps its first and last
    // field on lines of their own beside a block. These literals hold field lines and loops only,
    // with no table or index line, so the text is not a complete table by itself.
    return LayoutOf({R"(
規模区分 | Integer | |
KEY和暦 | Text(4) | | allowed
事例番号 | Text(20) | | allowed
評価員 | Text(30) | | allowed
分科会 | Text(16) | | allowed
調査和暦 | Text(4) | | allowed
所在地番 | Text(60) | | allowed
住居表示 | Text(70) | | allowed
仮換地 | Text(70) | | allowed
所有者前 | Text(50) | | allowed
所有者後 | Text(50) | | allowed
土地の種別 | Text(20) | | allowed
類型 | Text(10) | | allowed
その他類型 | Text(16) | | allowed
現況地目 | Text(16) | | allowed
その他特記事項 | Memo | | allowed
建築和暦 | Text(4) | | allowed
構造 | Text(6) | | allowed
その他構造 | Text(14) | | allowed
用途 | Text(36) | | allowed
)", kTradeDateAndCircumstances, R"(
その他収集源 | Text(22) | | allowed
付近標準地 | Text(20) | | allowed
付近基準地 | Text(20) | | allowed
属性買主 | Text(10) | | allowed
属性売主 | Text(10) | | allowed
付近の目標物 | Text(30) | | allowed
地域の特性 | Text(120) | | allowed
)", kStreetFields, R"(
道路名 | Text(36) | | allowed
系統連続性 | Text(10) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
最寄り駅近接区分 | Text(12) | | allowed
最寄りバス停 | Text(40) | | allowed
最寄りバス停方位 | Text(4) | | allowed
最寄り公共施設 | Text(40) | | allowed
最寄り商業施設 | Text(40) | | allowed
最寄りその他 | Text(40) | | allowed
日照通風等 | Text(4) | | allowed
地質地盤地勢等 | Text(4) | | allowed
隣接不動産 | Text(40) | | allowed
水道 | Text(10) | | allowed
ガス | Text(10) | | allowed
下水道 | Text(10) | | allowed
嫌悪施設 | Text(50) | | allowed
)", kLotShapeFields, R"(
セットバック | Text(2) | | allowed
画地その他 | Text(136) | | allowed
)", kZoningFields, R"(
自然公園法 | Text(250) | | allowed
備考 | Memo | | allowed
郵便検索 | Text(6) | | allowed
郵便番号 | Text(7) | | allowed
特記事項 | Memo | | allowed
rivuvi特例容積率 | Double | 0 |
)", kCasePublicationFields, R"(
路線価和暦 | Text(4) | | allowed
路線価和暦見込 | Text(4) | | allowed
用途区分 | Text(100) | | allowed
標準的画地街路幅員 | Double | 0 |
事例区分公開 | Integer | |
地番 | Text(30) | | allowed
配分法の適用区分 | Text(20) | | allowed
配分法の適用その他 | Text(14) | | allowed
地代月額年額区分 | Text(4) | | allowed
借地開始時期 | Text(10) | | allowed
契約日和暦 | Text(4) | | allowed
契約日西暦 | Text(10) | | allowed
for n = 1..3
  その他特記事項２項目{n:w} | Text(72) | | allowed
end
for n = 1..3
  接面種類{n:w} | Text(8) | | allowed
end
for n = 1..3
  路線価和暦{n:w} | Text(4) | | allowed
end
測地系区分 | Text(20) | | allowed
座標コード | Text(20) | | allowed
確定フラグ | Integer | |
ブロック名 | Text(20) | | allowed
郡市区町村名 | Text(20) | | allowed
その他の地番等 | Text(120) | | allowed
登記地目 | Text(16) | | allowed
再構築の適否 | Text(4) | | allowed
再構築の理由 | Text(40) | | allowed
標準画地高低差 | Text(4) | | allowed
標準画地形状 | Text(16) | | allowed
標準画地方位 | Text(4) | | allowed
標準画地接面状況 | Text(8) | | allowed
取引価格特記事項 | Text(70) | | allowed
時点修正和暦 | Text(4) | | allowed
固定資産状況類似地域番号 | Text(30) | | allowed
固定資産和暦 | Text(4) | | allowed
固定資産備考 | Text(40) | | allowed
固定路線価和暦 | Text(4) | | allowed
固定路線価番号 | Text(40) | | allowed
for n = 1..3
  街路条件その他{n:w} | Text(40) | | allowed
end
最寄り駅の性格 | Text(30) | | allowed
最寄圏域中心名 | Text(40) | | allowed
最寄商業中心名 | Text(40) | | allowed
最寄幹線道路名 | Text(40) | | allowed
for n = 1..3
  接近条件条件その他{n:w} | Text(40) | | allowed
end
危険嫌悪施設有無 | Text(2) | | allowed
for n = 1..3
  環境条件その他{n:w} | Text(40) | | allowed
end
for n = 1..3
  行政条件その他{n:w} | Text(40) | | allowed
end
# ａ to ｌ in full-width letters
特記事項ａ | Text(200) | | allowed
特記事項ｂ | Text(200) | | allowed
特記事項ｃ | Text(200) | | allowed
特記事項ｄ | Text(200) | | allowed
特記事項ｅ | Text(200) | | allowed
特記事項ｆ | Text(200) | | allowed
特記事項ｇ | Text(200) | | allowed
特記事項ｈ | Text(200) | | allowed
特記事項ｉ | Text(200) | | allowed
特記事項ｊ | Text(200) | | allowed
特記事項ｋ | Text(200) | | allowed
特記事項ｌ | Text(200) | | allowed
for n = 1..10
  文字予備{n:w} | Text(200) | | allowed
end
閲覧評価員 | Text(30) | | allowed
閲覧和暦 | Text(4) | | allowed
閲覧ログ番号 | Text(18) | | allowed
収集用事例番号１ | Text(20) | | allowed
識別コード | Text(24) | | allowed
)"});
}

// The table name comes from the kind's row and the body is the same for every kind, so a field
// added here reaches the correction table of each kind this is called for.
QString TransactionCaseCorrectionTable(const CaseKindRow &kind) {
    // The leading line break lets this text follow other layout text without its table line
    // joining the line before. The key fields come first and the index last. Each loop runs 12
    // times over three texts, so the two give 2 x 12 x 3 = 72 text fields beside 建付スラッシュ.
    return QStringLiteral("\ntable ") + CaseKindText(kind.correction) + QStringLiteral("\n") +
           LayoutOf({kCaseKeyFields, R"(
建付スラッシュ | Integer | |
for n = 1..12
  標準条件{n:w} | Text(8) | | allowed
  標準内容{n:w} | Text(30) | | allowed
  標準その他内容{n:w} | Text(30) | | allowed
end
for n = 1..12
  見込地標準条件{n:w} | Text(8) | | allowed
  見込地標準内容{n:w} | Text(30) | | allowed
  見込地標準その他内容{n:w} | Text(30) | | allowed
end
)", kCaseKeyIndex});
}

QString TransactionCaseLayout() {
    // The lookup result is dereferenced at once, so a kind row for "T01" has to exist.
    return CaseDbLayout(*FindCaseDbKind(QStringLiteral("T01")));
}

void Create_TorihikiDB(const QString &kind, const QString &path, Database &db) {
    // The list names the kinds accepted here; a new transaction kind has to be added to it as well
    // as to the kind rows.
    CreateCaseDb(kind, path, db, {"T01", "T02"}, UnknownCaseKind::Untouched);
}

} // namespace doza
