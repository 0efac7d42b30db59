#include "exchange/MasterRecords.h"

namespace doza {

ClsTKen::ClsTKen() : TableRecord("マスタ", kKenColumns, false, false) {}

} // namespace doza
