#include "exchange/RegisterRecord.h"

namespace doza {

std::span<const TableColumnDef> RegisterMainColumns() { return {}; }

ClsTHyojunTakuchi::ClsTHyojunTakuchi() : TableRecord("主テーブル", RegisterMainColumns(), false, false) {}

QStringList ClsTHyojunTakuchi::KeyNames() {
    return {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
            QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")};
}

bool ClsTHyojunTakuchi::ReadPrimary(Database &) { return false; }
bool ClsTHyojunTakuchi::InsertRec(Database &) { return false; }
bool ClsTHyojunTakuchi::UpdateRec(Database &) { return false; }

} // namespace doza
