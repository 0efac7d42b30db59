#pragma once
// Record class of the prefecture master ("mst_002.MDB", table マスタ). The master is supplied data: it is
// only read through this class, by コード or 内容, and has no F_CODE key.
#include <array>

#include "exchange/TableRecord.h"

namespace doza {

inline constexpr std::array<TableColumnDef, 3> kKenColumns{{
    {"行番号", "行番号", "Long", 0},
    {"コード", "県コード", "Long", 0},
    {"内容", "県名", "String", 255},
}};

class ClsTKen : public TableRecord {
public:
    ClsTKen();
};

} // namespace doza
