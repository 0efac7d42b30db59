#pragma once
// Under parent/child differences a child lot is priced with its parent's cases and approach items: every save
// of a parent's approach or decision record copies the shared items into the same record of each child lot.
#include <QString>

namespace doza {

class Database;
class Recordset;

// Each takes the caller's open evaluation database and its recordset on the parent's row, in edit with the
// values just entered, and writes every child's row (added when missing) into the same database before the
// parent's row is updated. Nothing is copied unless parent/child differences are used. A failure (no tree, a
// field the database lacks) ends the copy quietly: the children already written keep their copies and the
// caller's save goes on. The tree is opened through the caller's LotTransaction when there is one.
//
// SI_05: the five case slots (管理n to 推定価格n) and 理由 unless the child keeps its own.
void CopyToChildLots_SI05(Database &db, const Recordset &parent);
// SI_06: the indirect case items (間…); 算定方法 when the parent's or the child's is 2; R, G and 還元利回り
// when the parent's is 2.
void CopyToChildLots_SI06(Database &db, const Recordset &parent);
// SI_07: the method and the cost items (素地…, 造成…, 付帯…, 有効…); 理由 unless the child keeps its own.
void CopyToChildLots_SI07(Database &db, const Recordset &parent);
// SI_08: both points' items (公… and 基…) but their prices and area-factor breakdowns.
void CopyToChildLots_SI08(Database &db, const Recordset &parent);
// SI_09: 市場の特性 and 標準価格文章, each unless the child keeps its own. Unlike the others, a failure while
// copying is thrown to the decision save, which then keeps nothing; without a tree nothing is copied.
void CopyToChildLots_SI09(Database &db, const Recordset &parent);

} // namespace doza
