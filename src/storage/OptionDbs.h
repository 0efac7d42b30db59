#pragma once
// Databases of the optional screens of a work folder ("SI_OPT_9.MDB", the correction-rate list of official
// and benchmark points; "SI_OPT_13.MDB", the lots in the common standard-lot file layout), and the in-place
// additions that bring approach and point databases of older releases up to the current layout.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Build a new file at path (which must not exist), leave `db` closed and stamp the file for work file
// fileNo (0 = the data folder). Failures go to the caller.
void CreateDb_SI_OPT_9(long fileNo, const QString &path, Database &db);
void CreateDb_SI_OPT_13(long fileNo, const QString &path, Database &db);
// The characters a text field of 主テーブル of "SI_OPT_9.MDB" holds (条件1 20, 項目1 40, 補正項目 200 …); 0 for
// a field that is no text field of it.
int SI_OPT_9_TextSize(const QString &field);

// Add the text-cell table サブテーブル２ and the "ﾌｧｲﾙﾀｲﾌﾟ" property to an approach database that has no
// file type yet. A missing file or one that already carries its type is left alone, without being opened.
// A file that has the table but not the property fails (3010) unchanged. Failures go to the caller.
void AddSubTable2_SI_05(const QString &path);
void AddSubTable2_SI_06(const QString &path);
void AddSubTable2_SI_07(const QString &path);
void AddSubTable2_SI_08(const QString &path);

// Append the notes, standardisation, previous-year and breakdown fields that 主テーブル of an official- or
// benchmark-point database still lacks. A missing file is left alone; a file without 主テーブル fails (3265).
void AddPointStandardizationFields(const QString &path);

} // namespace doza
