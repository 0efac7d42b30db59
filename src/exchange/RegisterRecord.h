#pragma once
// Record class of the register's main table (主テーブル of "SI_" + ccc + "_H.MDB"): 142 of its columns,
// keyed by the lot key. It has no F_CODE column, so the framework's delete by code deletes nothing.
#include <QStringList>
#include <span>

#include "exchange/TableRecord.h"

namespace doza {

// The 142 columns in table order.
std::span<const TableColumnDef> RegisterMainColumns();

class ClsTHyojunTakuchi : public TableRecord {
public:
    ClsTHyojunTakuchi();

    // 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２.
    static QStringList KeyNames();

    // The row of the record's lot key; false (values unchanged) when there is none or on any failure.
    bool ReadPrimary(Database &obDB);
    // The whole row as the record holds it, no code reserved.
    bool InsertRec(Database &obDB);
    // The row of the record's lot key, every column, in statements of at most 127 columns.
    bool UpdateRec(Database &obDB);
    // The same two, the engine's refusal thrown (DbError) for a save that rolls the lot back and tells why.
    void InsertRecOrThrow(Database &obDB);
    void UpdateRecOrThrow(Database &obDB);
};

} // namespace doza
