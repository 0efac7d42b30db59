#pragma once
// The table names of the current case kind, which the case searches, lists and row fillers read, and the
// column range of the search screen's condition grid.
#include <QString>

namespace doza {

struct CaseTableContext {
    QString gszJireiDbPath; // the case database the engine works on (set by the wizard's full list)
    QString gszJireiTable1; // header table
    QString gszJireiTable2; // first value table (…２)
    QString gszJireiTable3; // second value table (…３)
    // Condition grid: the row title in the first column, values in first + 1 to last.
    int giJireiCondColFirst = 0;
    int giJireiCondColLast = 0;
};
CaseTableContext &caseTables();
void ResetCaseTables();

// Sets the condition columns to 1 and 5 and the three table names of the kind ("取引宅地", "取引林地", "直接法",
// "間接法", "賃貸", "造成"). For another name the table names keep their values.
void Jirei_SetTableNames(const QString &kindName);

// Jirei_SetTableNames, then table 1 (header), 2 or 3 (value tables); the empty text for another number.
QString Jirei_TableName(const QString &kindName, int part);

// The card store's file name of a case or drawing database: "KO_" (mode 1), "CO_" (mode 2) or "CRD_" (any other
// mode, 3 included) before the name; mode -1 = the current storage mode.
QString JireiDB_PrefixCrd(const QString &name, int mode = -1);

// True when the direct-method case exists in the work folder's "SI_S01.MDB" (whatever the storage mode); false
// without the file. Database failures are thrown as DbError.
bool S01_CaseExists(const QString &kanri1, double kanri2);

} // namespace doza
