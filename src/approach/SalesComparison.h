#pragma once
// The sales-comparison record of a lot ("SI_05.MDB" 主テーブル): five case slots, the averages, tick groups,
// weights, target price and the comparison price, moved between the database and the screen state, and its
// calculation.
#include <QString>

namespace doza {

class Recordset;

class Database;
struct ApproachScreen;

bool Load_SI_05(ApproachScreen &screen);
// True once the lot's record is committed; a failure has been told.
bool Save_SI_05(ApproachScreen &screen);
void Clear_SI_05(ApproachScreen &screen, int keepKey);
void Keisan_SI_05(ApproachScreen &screen);
void MokuhyoKakusa_SI_05(ApproachScreen &screen);
// Reads the case into slot 1 to 5 from the work folder's "SI_T01.MDB"; an empty key makes the slot editable.
void GetCase_SI_05(ApproachScreen &screen, const QString &kanri1, double kanri2, int slot);
// Whether the work folder's "SI_T01.MDB" holds the transaction case (false without the file).
bool SalesCaseOnFile(const QString &kanri1, double kanri2);

// "契約日" or "登記原因日": which date of the case its transaction date is.
QString GetTorihikiDateKind(const QString &kind, Database &caseDb, const QString &kanri1, double kanri2);
// The same for a 取引宅地 case whose header row is at hand: its 契約日和暦 and its value rows (取引宅地２).
QString TorihikiDateKindOf(const QString &contractEra, Recordset &values, const QString &kanri1, double kanri2);

} // namespace doza
