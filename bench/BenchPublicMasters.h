#pragma once
// The code folder and case masters of the public-format benchmarks: every unified list of kinds 1 to 110 written as
// its CODE_ file (the factor lists come from the built-in lists) and the city master of prefecture 13 with print
// names of the cities 101 to 130.
#include <QString>
#include <cstdlib>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/MasterDbs.h"

namespace doza::bench {

// The city master of prefecture 13 in the case-master folder: cities 101 to 130 with their print names.
inline void makeCityMaster() {
    const QString city = folders().gszCaseMasterPath + QStringLiteral("/MST_003_13.MDB");
    Database db;
    CreateMasterFileFromSchema(city, db,
                               U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n内容 | Text(40) | | "
                                 "allowed\n印刷内容 | Text(30) | | allowed\nindex IDX1 | primary | 行番号\n"));
    if (!DB_Open(db, city))
        std::abort();
    for (int c = 0; c < 30; ++c)
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (?, ?, ?, ?)"),
                   {double(c + 1), double(101 + c), U("区") + QString::number(c), U("東京都区") + QString::number(c)});
    DB_Close(db);
}

inline void makePublicCodeMasters() {
    const QString codes = folders().gszUnifiedCodePath;
    for (const qint32 kind : ClsUniCode2011::Kinds()) {
        if (kind >= 1000)
            continue;
        UniCodeList list;
        BuildBuiltInList('U', kind, list);
        if (list.empty())
            continue;
        const QString p = codes + QStringLiteral("/CODE_%1.MDB").arg(kind, 3, 10, QLatin1Char('0'));
        Database db;
        Create_CodeDB(1, 0, p, db);
        if (!DB_Open(db, p))
            std::abort();
        double row = 0;
        for (const UniCodeItem &e : list)
            db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                       {++row, double(e.Code), e.Name, e.HyokaName, e.KanpoName});
        DB_Close(db);
    }
    makeCityMaster();
}

} // namespace doza::bench
