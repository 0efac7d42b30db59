/*
 * Keeps the register's layout as one text and uses it for two purposes: creating the database file
 * and telling how long a text field may be. Because both read the same constant, a changed Text
 * size reaches new files and the size lookup together. Creation makes the file first and writes
 * the schema stamp second. The lookup parses the text once and keeps the result for the life of
 * the program; it opens no database.
 */
#include "storage/RegisterDb.h"

#include "common/DbOpener.h"
#include "platform/db/JetSql.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// 緯度, 経度 and 確定フラグ have no default: an unset position or flag reads as null, not as 0.
const char *const kRegisterLayout = R"(
table 主テーブル
市区町村№ | Double | 0 |
市区町村 | Text(255) | | allowed
標準宅地番号№ | Double | 0 |
標準宅地番号 | Text(255) | | allowed
標準宅地番号１ | Double | 0 |
標準宅地番号２ | Double | 0 |
入力済 | Double | 0 |
略称 | Text(255) | | allowed
整理番号 | Double | 0 |
用途区分№ | Double | 0 |
用途区分 | Text(255) | | allowed
分科会№ | Double | 0 |
分科会 | Text(255) | | allowed
担当鑑定士№ | Double | 0 |
担当鑑定士 | Text(255) | | allowed
所在地番№ | Double | 0 |
所在地番 | Text(255) | | allowed
住居表示№ | Double | 0 |
住居表示 | Text(255) | | allowed
所有者名 | Text(255) | | allowed
地積 | Double | 0 |
近隣地域 | Text(255) | | allowed
道路方位№ | Double | 0 |
道路方位 | Text(255) | | allowed
道路幅員 | Double | 0 |
道路舗装№ | Double | 0 |
道路舗装 | Text(255) | | allowed
道路種別№ | Double | 0 |
道路種別 | Text(255) | | allowed
路線名№ | Double | 0 |
路線名 | Text(255) | | allowed
道路系統№ | Double | 0 |
道路系統 | Text(255) | | allowed
側道方位№ | Double | 0 |
側道方位 | Text(255) | | allowed
側道状況№ | Double | 0 |
側道状況 | Text(255) | | allowed
街路その他１№ | Double | 0 |
街路その他１ | Text(255) | | allowed
最寄幹線№ | Double | 0 |
最寄幹線 | Text(255) | | allowed
最寄駅№ | Double | 0 |
最寄駅 | Text(255) | | allowed
最寄駅ｍ | Double | 0 |
最寄駅直線距離ｍ | Double | 0 |
最寄駅直線印刷 | Double | 0 |
最寄バス停№ | Double | 0 |
最寄バス停 | Text(255) | | allowed
最寄バス停ｍ | Double | 0 |
最寄バス停直線距離ｍ | Double | 0 |
最寄バス停直線印刷 | Double | 0 |
圏域中心№ | Double | 0 |
圏域中心 | Text(255) | | allowed
圏域中心ｍ | Double | 0 |
圏域中心直線距離ｍ | Double | 0 |
圏域中心直線印刷 | Double | 0 |
商業中心№ | Double | 0 |
商業中心 | Text(255) | | allowed
商業中心ｍ | Double | 0 |
商業中心直線距離ｍ | Double | 0 |
商業中心直線印刷 | Double | 0 |
幹線道路№ | Double | 0 |
幹線道路 | Text(255) | | allowed
幹線道路ｍ | Double | 0 |
幹線道路直線距離ｍ | Double | 0 |
幹線道路直線印刷 | Double | 0 |
構造勾配№ | Double | 0 |
構造勾配 | Text(255) | | allowed
配置連続性№ | Double | 0 |
配置連続性 | Text(255) | | allowed
for n = 1..5
    交通その他{n:w}№ | Double | 0 |
    交通その他{n:w} | Text(255) | | allowed
    交通その他{n:w}ｍ | Double | 0 |
end
上水道№ | Double | 0 |
上水道 | Text(255) | | allowed
下水道№ | Double | 0 |
下水道 | Text(255) | | allowed
都市ガス№ | Double | 0 |
都市ガス | Text(255) | | allowed
公害嫌悪№ | Double | 0 |
公害嫌悪 | Text(255) | | allowed
施設名№ | Double | 0 |
施設名 | Text(255) | | allowed
自然的状態№ | Double | 0 |
自然的状態 | Text(255) | | allowed
営業種別№ | Double | 0 |
営業種別 | Text(255) | | allowed
地域の種別№ | Double | 0 |
地域の種別 | Text(255) | | allowed
土地区画№ | Double | 0 |
土地区画 | Text(255) | | allowed
環境その他１№ | Double | 0 |
環境その他１ | Text(255) | | allowed
傾斜方向№ | Double | 0 |
傾斜方向 | Text(255) | | allowed
傾斜角度№ | Double | 0 |
傾斜角度 | Text(255) | | allowed
土壌№ | Double | 0 |
土壌 | Text(255) | | allowed
灌漑№ | Double | 0 |
灌漑 | Text(255) | | allowed
排水№ | Double | 0 |
排水 | Text(255) | | allowed
水害№ | Double | 0 |
水害 | Text(255) | | allowed
その他災害№ | Double | 0 |
その他災害 | Text(255) | | allowed
日照№ | Double | 0 |
日照 | Text(255) | | allowed
宅地化等№ | Double | 0 |
宅地化等 | Text(255) | | allowed
区域№ | Double | 0 |
区域 | Text(255) | | allowed
用途地域№ | Double | 0 |
用途地域 | Text(255) | | allowed
指定建ぺい率 | Double | 0 |
指定容積率 | Double | 0 |
基準容積率 | Double | 0 |
特例的容積率 | Double | 0 |
防火規制№ | Double | 0 |
防火規制 | Text(255) | | allowed
農業振興地域№ | Double | 0 |
農業振興地域 | Text(255) | | allowed
農用地区域№ | Double | 0 |
農用地区域 | Text(255) | | allowed
行政その他１№ | Double | 0 |
行政その他１ | Text(255) | | allowed
標準規模 | Double | 0 |
標準形状№ | Double | 0 |
標準形状 | Text(255) | | allowed
標準間口 | Double | 0 |
標準奥行 | Double | 0 |
標準高低差区分№ | Double | 0 |
標準高低差区分 | Text(255) | | allowed
標準高低差１ | Double | 0 |
標準高低差２ | Double | 0 |
標準高低差№ | Double | 0 |
標準高低差 | Text(255) | | allowed
標準接面関係№ | Double | 0 |
標準接面関係 | Text(255) | | allowed
標準その他１№ | Double | 0 |
標準その他１ | Text(255) | | allowed
標準標準的使用№ | Double | 0 |
標準標準的使用 | Text(255) | | allowed
対象規模 | Double | 0 |
対象間口 | Double | 0 |
対象奥行 | Double | 0 |
対象高低差区分№ | Double | 0 |
対象高低差区分 | Text(255) | | allowed
対象高低差１ | Double | 0 |
対象高低差２ | Double | 0 |
対象高低差№ | Double | 0 |
対象高低差 | Text(255) | | allowed
対象形状№ | Double | 0 |
対象形状 | Text(255) | | allowed
対象形状比１ | Double | 0 |
対象形状比２ | Double | 0 |
対象接面関係№ | Double | 0 |
対象接面関係 | Text(255) | | allowed
対象その他１№ | Double | 0 |
対象その他１ | Text(255) | | allowed
対象利用現況№ | Double | 0 |
対象利用現況 | Text(255) | | allowed
対象構造№ | Double | 0 |
対象構造 | Text(255) | | allowed
対象階層Ｆ | Double | 0 |
対象階層Ｂ | Double | 0 |
対象最有効使用№ | Double | 0 |
対象最有効使用 | Text(255) | | allowed
標準比準高低差№ | Double | 0 |
標準比準高低差 | Text(255) | | allowed
対象比準高低差№ | Double | 0 |
対象比準高低差 | Text(255) | | allowed
予備文字 | Text(255) | | allowed
予備数字 | Double | 0 |
農地区分 | Text(255) | | allowed
緯度 | Double | none |
経度 | Double | none |
確定フラグ | Integer | none |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
index IDX2 | plain | 市区町村№, 市区町村, 整理番号
table サブテーブル
市区町村№ | Double | 0 |
市区町村 | Text(255) | | allowed
標準宅地番号 | Text(255) | | allowed
標準宅地番号１ | Double | 0 |
標準宅地番号２ | Double | 0 |
街路その他 | Text(255) | | allowed
交通その他 | Text(255) | | allowed
環境その他 | Text(255) | | allowed
行政その他 | Text(255) | | allowed
標準その他 | Text(255) | | allowed
対象その他 | Text(255) | | allowed
対象その他特記 | Text(255) | | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

} // namespace

QString RegisterDbFileName(long municipalityNo) {
    // Three is a minimum width, filled with zeros on the left: 5 gives 005, 204 stays 204, and
    // 1234 keeps all four digits. Numbers from 0 up therefore never share a file name.
    return QStringLiteral("SI_%1_H.MDB").arg(municipalityNo, 3, 10, QLatin1Char('0'));
}

// Reports what the layout says, not what a given file on disk contains. A file whose fields were
// created with other sizes is not noticed here.
int RegisterTextSize(const QString &table, const QString &field) {
    // Parsed on the first call and then reused, since the layout is long and never changes at run
    // time. C++ makes this initialisation run once even with several threads; if the parser
    // throws, the next call tries again.
    static const std::vector<TableDef> tables = ParseSchemaText(QString::fromUtf8(kRegisterLayout));
    // The table matters as well as the field: 交通その他 is a Text(255) field of サブテーブル, giving 255,
    // but 主テーブル has only the numbered 交通その他１ to 交通その他５. 緯度 is a Double and gives 0, so a caller
    // must not take 0 for a usable length limit.
    return SchemaTextSize(tables, table, field);
}

// The path and the stamp name are separate arguments, and nothing here compares them. A caller
// that builds the file under another name must still pass the name the stamp should carry.
void CreateDb_H(long fileNo, const QString &path, Database &db, const QString &fileName, bool noPassword) {
    // Files made for the memo-price program stay out of this program's password policy.
    NewDatabase request{QString::fromUtf8(kRegisterLayout)};
    // The flag is turned round: noPassword true means no policy. It must be set before the request
    // is handed over on the next line. Only the layout and this switch are set here; the rest of
    // the request keeps its defaults.
    request.applyPasswordPolicy = !noPassword;
    // A failure here leaves the function by exception, so the stamp below is written only after
    // the creation has returned normally.
    CreateDatabaseFromSchema(path, db, request);
    // Stamped whether or not the password policy was applied.
    WriteSchemaVersion(fileNo, fileName);
}

} // namespace doza
