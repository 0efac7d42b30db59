#pragma once
// The title page of the export tests' work folder: prefecture 13, municipality 7 東町.
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "support/LotRows.h"

namespace doza::test {

inline void PutCsvExpTitle(const QString &prefectureName) {
    Database made;
    CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
    InsertRow(U("SI_01.MDB"), "主テーブル",
              {{"頁番号", 1.0},
               {"県コード№", 13.0},
               {"県コード", prefectureName},
               {"市区町村コード№", 7.0},
               {"市区町村コード", U("東町")}});
}

} // namespace doza::test
