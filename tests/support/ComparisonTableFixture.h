#pragma once
// The adopted comparison table "2027標準" of work file 1 for the use 住宅: the two factor-item sets and the
// table of row titles, one item each.
#include <QString>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"

namespace doza::test {

// SI_YOU_2 names the lot label's factor item, SI_YOU_4 the set label's.
inline void MakeFactorItemSets(const QString &lotItem, const QString &lotLabel, const QString &setItem,
                               const QString &setLabel) {
    workFile().gszWorkPath = LotWorkFolder();
    gtSettings().AdoptedTableName = QStringLiteral("2027標準");
    CreateDb_SI_YOU_2(LotFilePath(QStringLiteral("SI_YOU_2.MDB")));
    CreateDb_SI_YOU_4(LotFilePath(QStringLiteral("SI_YOU_4.MDB")));
    Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_YOU_2.MDB")));
    db.Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) "
                              "VALUES ('住宅', '2027標準', 1, ?, ?)"),
               {lotItem, lotLabel});
    db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_YOU_4.MDB")));
    db.Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                              "VALUES ('住宅', '2027標準', 1, ?, ?)"),
               {setItem, setLabel});
}

// SI_HJN with one item of the condition group and its row titles (row number, title).
inline void MakeComparisonTable(int conditionNo, const QString &condition, const QString &item,
                                const std::vector<std::pair<int, QString>> &titles) {
    CreateDb_SI_HJN(LotFilePath(QStringLiteral("SI_HJN.MDB")));
    Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_HJN.MDB")));
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, "
                              "見出最大行数) VALUES ('住宅', 2, '2027標準', ?, ?, ?, ?)"),
               {double(conditionNo), condition, item, double(titles.empty() ? 0 : titles.back().first)});
    for (const auto &[row, title] : titles)
        db.Execute(QStringLiteral("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                                  "VALUES ('住宅', '2027標準', ?, ?, ?, ?)"),
                   {condition, item, double(row), title});
}

} // namespace doza::test
