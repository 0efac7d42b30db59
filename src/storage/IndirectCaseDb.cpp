#include "storage/IndirectCaseDb.h"
#include "storage/CaseDbCreation.h"
#include "storage/CommonLayouts.h"

#include "storage/SchemaText.h"

namespace doza {

namespace {

// Numbers have no default (an unset value is Null). The header has three zoning districts, each with its
// height district.
const char *const kIndirectCaseLayout = R"(
table 間接法１
管理１ | Text(40) | | allowed
管理２ | Double | |
宅地区分 | Integer | |
規模区分 | Integer | |
KEY和暦 | Text(4) | | allowed
事例番号 | Text(20) | | allowed
評価員 | Text(20) | | allowed
分科会 | Text(16) | | allowed
調査和暦 | Text(4) | | allowed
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
街路方位 | Text(4) | | allowed
街路接面道路 | Integer | |
街路駅前区分 | Text(12) | | allowed
歩道の状態 | Text(2) | | allowed
舗装の状態 | Text(12) | | allowed
街路種類 | Text(8) | | allowed
道路名 | Text(24) | | allowed
系統連続性 | Text(10) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
最寄り駅近接区分 | Text(12) | | allowed
最寄りバス停 | Text(20) | | allowed
最寄りバス停方位 | Text(4) | | allowed
最寄り公共施設 | Text(20) | | allowed
最寄り商業施設 | Text(20) | | allowed
最寄りその他 | Text(28) | | allowed
日照通風等 | Text(4) | | allowed
地質地盤地勢等 | Text(4) | | allowed
嫌悪施設 | Text(20) | | allowed
隣接不動産 | Text(40) | | allowed
水道 | Text(10) | | allowed
ガス | Text(10) | | allowed
下水道 | Text(10) | | allowed
環境その他 | Text(100) | | allowed
高低差 | Text(4) | | allowed
傾斜度 | Text(2) | | allowed
傾斜向 | Text(4) | | allowed
形状 | Text(16) | | allowed
接面状況 | Text(8) | | allowed
接面方位１ | Text(4) | | allowed
接面舗装１ | Text(6) | | allowed
接面方位２ | Text(4) | | allowed
接面舗装２ | Text(6) | | allowed
接面方位３ | Text(4) | | allowed
接面舗装３ | Text(6) | | allowed
セットバック | Text(2) | | allowed
画地その他 | Text(32) | | allowed
区域区分 | Text(18) | | allowed
主たる用途地域 | Text(6) | | allowed
地域地区１ | Text(16) | | allowed
その他の時１ | Text(16) | | allowed
地域地区高度１ | Text(4) | | allowed
地域地区２ | Text(16) | | allowed
その他の時２ | Text(16) | | allowed
地域地区高度２ | Text(4) | | allowed
地域地区３ | Text(16) | | allowed
その他の時３ | Text(16) | | allowed
地域地区高度３ | Text(4) | | allowed
防火地域 | Text(6) | | allowed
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
index IDX1 | primary | 管理１, 管理２
)";

} // namespace

void Create_KansetsuDB(Database &db, const QString &path) {
    db = Database::CreateDatabase(path, DbLocale::Japanese);
    // One row of the card's standardisation grid per number, its three fields together.
    CreateTablesFromSchema(db, QString::fromUtf8(kIndirectCaseLayout) +
                                   CaseStandardizationTable(QStringLiteral("間接法補正")) +
                                   CaseValueTables(QStringLiteral("間接法")));
}

} // namespace doza
