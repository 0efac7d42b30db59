#include "publicfmt/import/T01ImportRows.h"

namespace doza {

void FillT01CodeRows(const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &) {}

} // namespace doza
