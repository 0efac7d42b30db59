/*
 * Swallows whatever Close throws, then assigns an empty handle, so callers can clean up anywhere.
 */
#include "exchange/QuietClose.h"

namespace doza {

void CloseAndRelease(Database &db) {
    try {
        db.Close();
    } catch (...) {
    }
    db = Database();
}

void CloseAndRelease(Recordset &rs) {
    try {
        rs.Close();
    } catch (...) {
    }
    rs = Recordset();
}

} // namespace doza
