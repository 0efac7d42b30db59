/*
 * Supplies the layout text peculiar to the development cases and leaves the making of the file to
 * CreateCaseDb. One builder returns bare header fields, the other a complete table with its key.
 * Create_ZouseiDB calls neither of them itself; it only passes on the kind, the code Z01 and the
 * choice for unknown kinds.
 */
#include "storage/DevelopmentCaseDb.h"
#include "storage/CommonLayouts.h"

#include "storage/CaseDbCreation.h"

namespace doza {

// Numbers have no default (an unset value is Null); 郵便検索 and 郵便番号 are part of the header from the
// start. The value tables hold one value per page and value number of a case.
QString DevelopmentCaseHeaderFields() {
    // The pieces written here hold fields only, with no table line and no index, so the caller has
    // to place the text under a table line. Shared blocks stand between them in column order. The
    // loops at the end give twelve 直接項目, nine 間接項目 and seven 付帯項目 fields.
    return LayoutOf({kCaseSurveyFields, R"(
所在地番 | Text(60) | | allowed
団体名 | Text(30) | | allowed
土地の種別 | Text(20) | | allowed
主要道路種類 | Text(8) | | allowed
主要道路名 | Text(30) | | allowed
利用の現況 | Text(70) | | allowed
付近標準地 | Text(20) | | allowed
付近基準地 | Text(20) | | allowed
素地契約当事者 | Text(8) | | allowed
素地その他収集源 | Text(24) | | allowed
造成契約当事者 | Text(8) | | allowed
造成その他収集源 | Text(24) | | allowed
取引和暦１ | Text(4) | | allowed
取引和暦２ | Text(4) | | allowed
現況地目 | Text(16) | | allowed
事情の有無 | Text(2) | | allowed
事情の内容 | Text(8) | | allowed
限定価格 | Text(16) | | allowed
その他事情 | Text(18) | | allowed
造成和暦１ | Text(4) | | allowed
造成和暦２ | Text(4) | | allowed
販売和暦１ | Text(4) | | allowed
販売和暦２ | Text(4) | | allowed
地域の特性 | Text(100) | | allowed
街路方位 | Text(4) | | allowed
街路接面道路 | Integer | |
歩道の状態 | Text(2) | | allowed
舗装の状態 | Text(12) | | allowed
街路種類 | Text(8) | | allowed
道路名 | Text(24) | | allowed
系統連続性 | Text(10) | | allowed
最寄り駅線 | Text(20) | | allowed
最寄り駅 | Text(20) | | allowed
最寄り駅方位 | Text(4) | | allowed
)", kNearbyFacilityFields, R"(
眺望景観等 | Text(4) | | allowed
隣接不動産 | Text(40) | | allowed
水道 | Text(10) | | allowed
ガス | Text(10) | | allowed
下水道 | Text(10) | | allowed
周辺地域の状況 | Text(60) | | allowed
市街化進行の程度 | Text(60) | | allowed
嫌悪施設 | Text(20) | | allowed
)", kLotShapeFields, R"(
画地その他 | Text(26) | | allowed
区域区分 | Text(18) | | allowed
主たる用途地域 | Text(6) | | allowed
地域地区１ | Text(16) | | allowed
その他の時１ | Text(16) | | allowed
地域地区２ | Text(16) | | allowed
その他の時２ | Text(16) | | allowed
地域地区３ | Text(16) | | allowed
その他の時３ | Text(16) | | allowed
地域地区４ | Text(16) | | allowed
その他の時４ | Text(16) | | allowed
防火地域 | Text(6) | | allowed
その他特記事項 | Text(100) | | allowed
備考 | Memo | | allowed
for n = 1..12
    直接項目{n:w} | Text(18) | | allowed
end
for n = 1..9
    間接項目{n:w} | Text(18) | | allowed
end
for n = 1..7
    付帯項目{n:w} | Text(18) | | allowed
end
郵便検索 | Text(6) | | allowed
郵便番号 | Text(7) | | allowed
事例区分公開 | Integer | |
)"});
}

QString DevelopmentCaseCorrectionTable(const CaseKindRow &kind) {
    // The first line break keeps the table line apart from layout text placed before it, and the
    // second ends that line before the key fields begin. The index closes the table because it
    // refers to those fields.
    return QStringLiteral("\ntable ") + CaseKindText(kind.correction) + QStringLiteral("\n") +
           LayoutOf({kCaseKeyFields, R"(
for n = 1..3
    造成標準内容{n:w} | Text(24) | | allowed
end
for n = 1..3
    付帯標準内容{n:w} | Text(24) | | allowed
end
)", kCaseKeyIndex});
}

void Create_ZouseiDB(const QString &kind, short /*flag*/, const QString &path, Database &db) {
    // The kind is handed over as it came. For one that does not belong to Z01, the last argument
    // selects closing db and applying the password policy before the error is thrown.
    CreateCaseDb(kind, path, db, {"Z01"}, UnknownCaseKind::ClosedWithPolicy);
}

} // namespace doza
