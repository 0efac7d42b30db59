#pragma once
// Municipality code masters of two prefectures in the lot code folder, so that a page that reads the wrong
// prefecture's master prints another name: the code 7 is "秋田市" in prefecture 5 and "千代田区" in 13.
#include <QDir>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "settings/CodeMasters.h"
#include "storage/LotMasterDbs.h"

namespace doza::test {

inline void MakeTwoPrefectureCityMasters(const QString &folder) {
    folders().gszLotCodePath = folder;
    QDir().mkpath(folder);
    for (const auto &[pref, name] : {std::pair{5, "秋田市"}, std::pair{13, "千代田区"}}) {
        const QString path = folder + "/" + LotCodeFileName(3, pref);
        Database db;
        CreateDb_LotCode(3, path, db);
        DB_Open(db, path);
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 7, ?, ?)"),
                   QVariantList{QString::fromUtf8(name), QString::fromUtf8(name) + QStringLiteral("  ")});
        DB_Close(db);
    }
}

} // namespace doza::test
