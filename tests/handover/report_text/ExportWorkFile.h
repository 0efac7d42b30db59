#pragma once
// The work file the export tests run on: every database a report needs, the title page of 7 東町 and a tree of
// two parents (20 at 位置 1, 10 2 at 位置 2) and a child 10 2 3 of 10 2, all three registered with an area of 150.
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotRows.h"

namespace doza::test {

inline LotKey ExportLot(const char *no, double no1 = 0, double no2 = 0) {
    return LotKey{7, U("東町"), U(no), no1, no2};
}

inline void PutExportTreeRow(const LotKey &key, double position, const LotKey *parent = nullptr) {
    QVariantMap values{{U("親"), parent ? 0 : 1}, {U("位置"), position}};
    if (parent)
        for (int i = 0; i < 5; ++i)
            values.insert(ParentKeyFields()[i], parent->Values()[i]);
    PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, key, values);
}

inline void MakeExportWorkFile() {
    Database db;
    CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
    CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
    CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
    CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), db);
    CreateDb_SI_07(1, LotFilePath(U("SI_07.MDB")), db);
    CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), db);
    CreateDb_SI_09(1, LotFilePath(U("SI_09.MDB")), db);
    CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    InsertRow(U("SI_01.MDB"), "主テーブル",
              {{"頁番号", 1.0},
               {"県コード№", 13.0},
               {"市区町村コード№", 7.0},
               {"市区町村コード", U("東町")},
               {"価格時点", U("令和")},
               {"価格年", 8.0},
               {"氏名", U("鑑定　一郎  ")}});
    // Tree order: 20 before 10 2, whatever the order of the rows.
    PutExportTreeRow(ExportLot("10", 2), 2);
    PutExportTreeRow(ExportLot("20"), 1);
    const LotKey parent = ExportLot("10", 2);
    PutExportTreeRow(ExportLot("10", 2, 3), 1, &parent);
    const auto createRegister = [](long fileNo, const QString &path, Database &d) {
        CreateDb_H(fileNo, path, d, RegisterDbFileName(7), true);
    };
    for (const LotKey &k : {ExportLot("10", 2), ExportLot("20"), ExportLot("10", 2, 3)})
        PutLotRow(RegisterDbFileName(7), createRegister, k, {{U("地積"), 150.0}, {U("対象規模"), 150.0}});
}

} // namespace doza::test
