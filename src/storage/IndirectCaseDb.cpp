/*
 * Spells out the header fields of an indirect-method case and creates the S02 database with its
 * tables. Create_ShuekiDB's S02 kinds get their file from Create_KansetsuDB through
 * CreateIndirectThroughKansetsuDB, which then closes it, applies the password policy and, for
 * SI_S02 alone, adds the later header fields.
 */
#include "storage/IndirectCaseDb.h"
#include "storage/CaseDbCreation.h"
#include "storage/CommonLayouts.h"

#include "storage/SchemaText.h"

namespace doza {

// Numbers have no default (an unset value is Null). The header has three zoning districts, each with its
// height district.
QString IndirectCaseHeaderFields() {
    // Order matters to the text: shared lists are spliced between literals at the place where
    // their fields belong. The loop stands for seven 算出区分 fields, n = 1 to 7.
    return LayoutOf({R"(
宅地区分 | Integer | |
規模区分 | Integer | |
)", kCaseSurveyFields, R"(
所在地番 | Text(60) | | allowed
住居表示 | Text(60) | | allowed
仮換地 | Text(60) | | allowed
所有者 | Text(30) | | allowed
土地の種別 | Text(20) | | allowed
建築和暦 | Text(4) | | allowed
構造 | Text(6) | | allowed
その他構造 | Text(14) | | allowed
用途 | Text(36) | | allowed
入居状況 | Text(36) | | allowed
適応状況 | Text(72) | | allowed
事情の有無 | Text(2) | | allowed
事情の内容 | Text(18) | | allowed
契約当事者 | Text(8) | | allowed
自己取扱 | Text(8) | | allowed
その他収集源 | Text(22) | | allowed
付近標準地 | Text(20) | | allowed
付近基準地 | Text(20) | | allowed
資料の確認 | Text(6) | | allowed
付近の目標物 | Text(30) | | allowed
契約貸主 | Text(10) | | allowed
契約借主 | Text(10) | | allowed
地域の特性 | Text(100) | | allowed
)", kStreetFields, R"(
道路名 | Text(24) | | allowed
系統連続性 | Text(10) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
最寄り駅近接区分 | Text(12) | | allowed
)", kNearbyFacilityFields, R"(
嫌悪施設 | Text(20) | | allowed
隣接不動産 | Text(40) | | allowed
水道 | Text(10) | | allowed
ガス | Text(10) | | allowed
下水道 | Text(10) | | allowed
)", kLotShapeFields, R"(
セットバック | Text(2) | | allowed
画地その他 | Text(32) | | allowed
)", kZoningFields, R"(
備考 | Memo | | allowed
for n = 1..7
    算出区分{n:w} | Text(4) | | allowed
end
その他収入 | Text(60) | | allowed
期間和暦１ | Text(4) | | allowed
期間和暦２ | Text(4) | | allowed
支払時期 | Text(20) | | allowed
公租公課 | Text(40) | | allowed
貸倒れ準備金 | Text(40) | | allowed
その他費用 | Text(40) | | allowed
その他特記事項 | Text(100) | | allowed
)"});
}

void Create_KansetsuDB(Database &db, const QString &path) {
    db = Database::CreateDatabase(path, DbLocale::Japanese);
    // SI_S02 and CRD_S02 both start from this layout, so a field meant for SI_S02 alone has to be
    // added after creation, as AddTokyoFields_S02 and AddPostcodeFields are. The kind table must
    // hold S02, since the lookup result is dereferenced directly.
    CreateTablesFromSchema(db, CaseDbLayout(*FindCaseDbKind(QStringLiteral("S02"))));
}

} // namespace doza
