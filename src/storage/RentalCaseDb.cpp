/*
 * Supplies the text fields of the rental case header as a layout fragment and creates the rental
 * case file. The creation itself is handed to the routine shared by the case databases, which gets
 * the one kind handled here and the rule for unknown kinds.
 */
#include "storage/RentalCaseDb.h"
#include "storage/CommonLayouts.h"

#include "storage/CaseDbCreation.h"

namespace doza {

// Numbers, coordinates included, have no default (an unset value is Null).
QString RentalCaseHeaderFields() {
    // The pieces are joined in this order, with the publication fields between the two literals.
    // There is no table line in the literals, and the layout parser rejects a field before the
    // first table, so the result belongs below one. Each literal begins and ends with a line
    // break, which keeps its fields on their own lines.
    return LayoutOf({kCaseSurveyFields, R"(
郵便検索 | Text(6) | | allowed
郵便番号 | Text(7) | | allowed
所在地番 | Text(60) | | allowed
住居表示 | Text(60) | | allowed
ビルアパート名 | Text(40) | | allowed
付近目標物 | Text(30) | | allowed
土地の種別 | Text(20) | | allowed
階層１ | Text(4) | | allowed
階層２ | Text(4) | | allowed
方位 | Text(4) | | allowed
間取り | Text(16) | | allowed
賃貸和暦 | Text(4) | | allowed
契約用途 | Text(10) | | allowed
契約用途他 | Text(30) | | allowed
契約賃貸 | Text(10) | | allowed
契約賃貸他 | Text(20) | | allowed
契約内装 | Text(10) | | allowed
契約内装他 | Text(20) | | allowed
水道 | Text(10) | | allowed
ガス | Text(10) | | allowed
下水道 | Text(10) | | allowed
設備他 | Text(60) | | allowed
事情の有無 | Text(2) | | allowed
事情の内容 | Text(18) | | allowed
建物用途 | Text(36) | | allowed
品等 | Text(4) | | allowed
構造 | Text(6) | | allowed
その他構造 | Text(14) | | allowed
建築和暦 | Text(4) | | allowed
建築区分 | Text(4) | | allowed
駅前区分 | Text(12) | | allowed
接面状況 | Text(8) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
最寄りバス停 | Text(20) | | allowed
最寄りバス停方位 | Text(4) | | allowed
自然環境 | Text(60) | | allowed
周辺利用状況 | Text(72) | | allowed
区域区分 | Text(18) | | allowed
用途地域 | Text(6) | | allowed
付近標準地 | Text(20) | | allowed
付近基準地 | Text(20) | | allowed
特記事項 | Memo | | allowed
備考 | Memo | | allowed
)", kCasePublicationFields, R"(
事例区分公開 | Integer | |
共益費との関係 | Text(40) | | allowed
駐車場料金との関係 | Text(40) | | allowed
賃料水準 | Text(10) | | allowed
契約形態 | Text(10) | | allowed
ＯＡフロアー | Text(10) | | allowed
オートロック | Text(10) | | allowed
ＥＶ | Text(10) | | allowed
)"});
}

void Create_ChintaiDB(const QString &kind, short /*flag*/, const QString &path, Database &db) {
    CreateCaseDb(kind, path, db, {"S05"}, UnknownCaseKind::ClosedWithPolicy);
}

} // namespace doza
