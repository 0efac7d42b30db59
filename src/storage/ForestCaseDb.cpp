/*
 * Spells out the header fields of a forest-land case as layout text and returns the complete
 * layout of kind T02. The two functions do not call each other: the complete layout is reached
 * through the table of case kinds, looked up by its code. No database is opened or written here.
 */
#include "storage/ForestCaseDb.h"
#include "storage/CaseDbCreation.h"
#include "storage/CommonLayouts.h"

namespace doza {

// Like the residential layout but narrower, and with no defaults at all.
QString ForestCaseHeaderFields() {
    // Each literal opens and closes with a line break, so a shared list put between two of them
    // starts and ends on lines of its own. kCaseSurveyFields is also part of the indirect-method
    // header, so an edit to it changes both. The loop stands for three 自然環境 fields, n = 1, 2 and
    // 3.
    return LayoutOf({R"(
規模区分 | Integer | |
)", kCaseSurveyFields, R"(
所在地番 | Text(60) | | allowed
林地地域区分 | Text(6) | | allowed
土地の種別 | Text(20) | | allowed
類型 | Text(16) | | allowed
その他類型 | Text(16) | | allowed
樹種 | Text(20) | | allowed
)", kTradeDateAndCircumstances, R"(
その他収集源 | Text(28) | | allowed
付近標準地 | Text(20) | | allowed
付近基準地 | Text(20) | | allowed
属性買主 | Text(10) | | allowed
属性売主 | Text(10) | | allowed
付近の目標物 | Text(30) | | allowed
地域の特性 | Text(100) | | allowed
交通方位 | Text(4) | | allowed
交通接面道路 | Integer | |
街路種類 | Text(8) | | allowed
接面方位 | Text(4) | | allowed
道路高低 | Text(4) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
最寄りバス停 | Text(20) | | allowed
最寄りバス停方位 | Text(4) | | allowed
最寄り集落 | Text(28) | | allowed
最寄り市場 | Text(28) | | allowed
行政区域区分 | Text(18) | | allowed
行政用途地域 | Text(6) | | allowed
森林法 | Text(30) | | allowed
保安林 | Text(40) | | allowed
公園法 | Text(22) | | allowed
for n = 1..3
  自然環境{n:w} | Text(26) | | allowed
end
自然環境その他 | Text(16) | | allowed
伐採制限 | Text(4) | | allowed
伐採有無 | Text(2) | | allowed
開発都市計画法 | Text(2) | | allowed
開発森林法 | Text(2) | | allowed
開発その他 | Text(20) | | allowed
日照 | Text(4) | | allowed
気温 | Text(4) | | allowed
降雨量 | Text(6) | | allowed
風 | Text(4) | | allowed
霧 | Text(6) | | allowed
雪 | Text(6) | | allowed
斜面方位 | Text(4) | | allowed
斜面の型 | Text(6) | | allowed
斜面の位置 | Text(4) | | allowed
土壌の良否 | Text(4) | | allowed
地質 | Text(8) | | allowed
崩壊の状態 | Text(6) | | allowed
縄区分 | Text(6) | | allowed
形状区分 | Text(10) | | allowed
その他特記事項 | Text(100) | | allowed
備考 | Memo | | allowed
地域の特性区分 | Integer | |
搬出方法 | Text(24) | | allowed
搬出地点種類 | Text(8) | | allowed
接面道路有無 | Text(2) | | allowed
接面道路方位 | Text(4) | | allowed
接面道路種類 | Text(8) | | allowed
郵便検索 | Text(6) | | allowed
郵便番号 | Text(7) | | allowed
)", kCasePublicationFields, R"(
路線価和暦 | Text(4) | | allowed
事例区分公開 | Integer | |
地番 | Text(24) | | allowed
契約日和暦 | Text(4) | | allowed
契約日西暦 | Text(10) | | allowed
)"});
}

// The lookup result is dereferenced at once, so the kind table must hold an entry for T02.
QString ForestCaseLayout() {
    return CaseDbLayout(*FindCaseDbKind(QStringLiteral("T02")));
}

} // namespace doza
