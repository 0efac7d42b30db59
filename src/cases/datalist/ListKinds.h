#pragma once
// The kinds the case data list serves: their names, codes, calling cards, case files, tables and captions.
#include <QString>

namespace doza {

struct ListKind {
    // A case kind's names, file and tables are its case-kind row's; the points name their own.
    const char *name;           // "取引宅地"
    const char *code;           // "T01"
    const char16_t *cardForm;   // "SI_T01" (empty for 取引林地)
    const char *fileName;       // "T01.MDB" through JireiDB_Path; for points the work folder's file
    const char *header;         // 取引宅地１ / 主テーブル
    const char *values;         // 取引宅地２ / サブテーブル１
    const char *codes;          // 取引宅地３; empty for points
    const char *correction;     // 取引宅地補正; empty where the kind has none
    const char16_t *caption;    // the window caption; empty: the kind name + "データ一覧"
    bool point = false;         // 公示地 / 基準地
};

// The kind of a name (取引宅地, 取引林地, 直接法, 間接法, 賃貸, 造成, 公示地, 基準地); nullptr for another.
const ListKind *FindListKind(const QString &name);
// The kind's case file of the open work folder in the current storage mode (points: SI_KOUJI.MDB/SI_KIJUN.MDB).
QString ListKindFile(const ListKind &kind);
// The window caption of the list for the kind.
QString ListKindCaption(const ListKind &kind);
// ListCol: the list column of a named column ("管理番号1", "管理番号2", "市区町村ｺｰﾄﾞ", "土地の種別", "県名",
// "市区町村名") for the kind "取引宅地"; 0 for other names and kinds.
long ListKindColumn(const QString &kindName, const QString &columnName);

} // namespace doza
