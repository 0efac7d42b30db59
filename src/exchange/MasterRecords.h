#pragma once
// Record classes of the address masters in the case-master folder: the prefecture master ("mst_002.MDB"),
// the city master of one prefecture ("mst_003_" + pp + ".MDB") and its postal-code master ("yuu_" + pp +
// ".mdb"). The first two are supplied data, only read by コード or 内容, and have no F_CODE key; postal rows
// are keyed by F_CODE and written by the postal-code editor.
#include <QString>
#include <array>

#include "exchange/TableRecord.h"

namespace doza {

inline constexpr std::array<TableColumnDef, 3> kKenColumns{{
    {"行番号", "行番号", "Long", 0},
    {"コード", "県コード", "Long", 0},
    {"内容", "県名", "String", 255},
}};

inline constexpr std::array<TableColumnDef, 6> kShiColumns{{
    {"行番号", "行番号", "Long", 0},
    {"コード", "市区町村コード", "Long", 0},
    {"内容", "市区町村名", "String", 255},
    {"印刷内容", "印刷用市区町村名", "String", 255},
    {"標準地番号", "標準地番号", "String", 255},
    {"基準地番号", "基準地番号", "String", 255},
}};

// フィールド1 to フィールド15 are the fields of a line of Japan Post's postal-code data, in order.
inline constexpr std::array<TableColumnDef, 16> kPostColumns{{
    {"F_CODE", "ｺｰﾄﾞ", "Long", 0},
    {"フィールド1", "フィールド1", "Long", 0},
    {"フィールド2", "フィールド2", "String", 255},
    {"フィールド3", "フィールド3", "String", 255},
    {"フィールド4", "フィールド4", "String", 255},
    {"フィールド5", "フィールド5", "String", 255},
    {"フィールド6", "フィールド6", "String", 255},
    {"フィールド7", "フィールド7", "String", 255},
    {"フィールド8", "フィールド8", "String", 255},
    {"フィールド9", "フィールド9", "String", 255},
    {"フィールド10", "フィールド10", "Long", 0},
    {"フィールド11", "フィールド11", "Long", 0},
    {"フィールド12", "フィールド12", "Long", 0},
    {"フィールド13", "フィールド13", "Long", 0},
    {"フィールド14", "フィールド14", "Long", 0},
    {"フィールド15", "フィールド15", "Long", 0},
}};

// The master files of a prefecture code, in the case-master folder (with its trailing separator); an existing
// file is found whatever the letter case of its name ("YUU_13.MDB").
QString KenMasterPath(const QString &caseMasterFolder);
QString ShiMasterPath(const QString &caseMasterFolder, int prefCode);
QString PostMasterPath(const QString &caseMasterFolder, int prefCode);

class ClsTKen : public TableRecord {
public:
    ClsTKen();
};

class ClsTShi : public TableRecord {
public:
    ClsTShi();
};

class ClsTPost : public TableRecord {
public:
    ClsTPost();
};

} // namespace doza
