#pragma once
// Older work folders kept the individuality comparison of each lot in SI_11.MDB (breakdown rows by 行番号);
// this edition keeps it in SI_14.MDB as grid cells placed by the lot's position among its parent's children.
#include <QString>

namespace doza {

// Builds `fileName` (SI_14.MDB) of the work folder from its SI_11.MDB, once: nothing happens without
// SI_11.MDB or when the file's stamp is already `date` or later. An SI_14.MDB already there is replaced.
// The stamp `date` is written last, so an interrupted run is redone in full at the next opening. False when
// a database could not be opened (the opener has told the user) or when called again while it runs;
// database failures are thrown to the caller.
bool Migrate_SI_11_To_SI_14(const QString &workFolder, const QString &fileName, const QString &date);

// The SI_14 grid row of an SI_11 breakdown row number, or -1 when that row is not carried over.
int Si11RowToSi14Row(double rowNo);

} // namespace doza
