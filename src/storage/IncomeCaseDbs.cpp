#include "storage/IncomeCaseDbs.h"

#include "common/DbOpener.h"
#include "storage/CaseDbCreation.h"
#include "storage/CaseTableMigrations.h"
#include "storage/IndirectCaseDb.h"

namespace doza {

// No field of the direct-method tables has a default: what a writer leaves out reads null.
QString DirectCaseHeaderFields() {
    return QStringLiteral(R"(
宅地区分 | Integer | |
KEY和暦 | Text(4) | | allowed
宅地番号 | Text(20) | | allowed
評価員 | Text(20) | | allowed
分科会 | Text(16) | | allowed
用途１ | Text(24) | | allowed
用途２ | Text(24) | | allowed
構造１ | Text(6) | | allowed
構造２ | Text(6) | | allowed
区域区分 | Text(10) | | allowed
用途地域 | Text(6) | | allowed
地域地区 | Text(12) | | allowed
地域地区２ | Text(12) | | allowed
その他地域地区 | Text(16) | | allowed
防火区分 | Text(6) | | allowed
道路種類 | Text(10) | | allowed
最有効使用の判定 | Text(255) | | allowed
有効率の理由 | Text(40) | | allowed
for n = 1..3
  ㎡管理番号{n:w} | Text(40) | | allowed
  事例番号{n:w} | Text(20) | | allowed
  地域スラッシュ{n:w} | Integer | |
end
for n = 1..7
  算出区分{n:w} | Text(4) | | allowed
end
その他収入 | Text(60) | | allowed
公租公課 | Text(40) | | allowed
貸倒れ準備金 | Text(40) | | allowed
その他費用 | Text(40) | | allowed
備考 | Memo | | allowed
for n = 1..7
  収益用途{n:w} | Text(24) | | allowed
end
共益費の算出根拠 | Text(64) | | allowed
貸倒損失の算出根拠 | Text(46) | | allowed
rivuvi特例容積率 | Double | |
rivuvi指定建ぺい率 | Double | |
)");
}

void CreateIndirectThroughKansetsuDB(const QString &kind, const QString &path, Database &db) {
    Create_KansetsuDB(db, path);
    DB_Close(db);
    DB_ApplyPasswordPolicy(path, false);
    // Only the work-folder kind gets the later header fields; a file made for exchange keeps the base layout.
    if (kind == QLatin1String("SI_S02")) {
        AddTokyoFields_S02(path);
        AddPostcodeFields(path, QStringLiteral("S02"));
    }
}

QString DirectCaseLayout() {
    return CaseDbLayout(*FindCaseDbKind(QStringLiteral("S01")));
}

void Create_ShuekiDB(const QString &kind, const QString &path, Database &db) {
    CreateCaseDb(kind, path, db, {"S01", "S02"}, UnknownCaseKind::Untouched);
}

} // namespace doza
