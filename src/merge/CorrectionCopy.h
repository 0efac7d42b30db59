#pragma once
// Hosei_Put: the area-factor corrections of one owner (kind, number text and two number parts) follow a lot or
// case merged into another work folder: each source row is written into the target's row of the same owner,
// condition and factor (added when missing). Target rows the source lacks stay.
#include <QString>

namespace doza {

class Database;
class MergeUnit;
class Recordset;

// The owner's rows of the source's open "SI_HOSEI.MDB" written into the target's 主テーブル (its set on IDX1).
void CopyCorrectionRows(Database &source, Recordset &target, const QString &kind, const QString &number, double number1,
                        double number2);

// Inside a running merge: the files are the merge's, committed with it. Nothing is done when the source has no
// "SI_HOSEI.MDB"; a missing target file is made (stamped for the merge's target row).
void Hosei_Put(MergeUnit &unit, const QString &kind, const QString &number, double number1, double number2);

// On its own: the work folders (with or without a trailing separator) and the target's row for the stamp; the
// copy is committed at once. False, nothing changed, after a failure (the error was shown).
bool Hosei_Put(const QString &sourceFolder, const QString &targetFolder, long targetRow, const QString &kind,
               const QString &number, double number1, double number2);

} // namespace doza
