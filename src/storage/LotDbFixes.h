#pragma once
// Small steps of the work-folder upgrade that bring per-lot databases of older editions up to date without
// rebuilding them: missing fields and tables, renumbered grid cells, standardization conditions that were
// never stored, corrected wording and adjusted settings values. The steps without a stamp change only what
// is still missing; the others run once, guarded by the file's schema stamp. The changes of one step to one
// file run in one transaction: a failure leaves the file as it was, the stamp unwritten, and goes to the
// caller (except in FixCoverageWord, which returns quietly).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

class UpgradeStatus;

// Field additions on a database the caller opened with DB_Open; each closes it (also on failure).
// Register database "SI_nnn_H.MDB": the straight-line distances and the special floor-area ratio.
void AddDistanceFields_H(Database &db);
// SI_PAGE.MDB: the page label.
void AddPageLabelField(Database &db);
// SI_OPT_006.MDB: the price calculation method.
void AddPriceMethodField(Database &db);
// SI_JITEN2.MDB: the twelve quarterly rates of 時点修正率表２.
void AddQuarterFields_Jiten2(Database &db);
// SI_10.MDB: the issue fields and the shared report conditions (サブテーブル); once per folder, the
// misspelt 埋葬文化財 of the "H30rivuvi様式" conditions becomes 埋蔵文化財 (stamp "20170118" in workFolder).
void Upgrade_SI_10(Database &db, const QString &workFolder);
// SI_12.MDB: the Tokyo factor fields, and a breakdown row (行番号 101 to 106) for every non-zero Tokyo
// factor of a lot that has no such rows yet.
void Upgrade_SI_12_TokyoFactors(Database &db);

// The new column layout of grid 2 of "SI_05" to "SI_08" (name without extension): once, when the folder's
// stamp of the file is set and below "20100628"; the file is first copied to name + "_OLD.MDB".
void RenumberGridColumns(const QString &workFolder, const QString &dbName);
// The new cell column of a grid-2 cell stored under an older column.
int RenumberedGridColumn(int oldColumn);

// Standardization conditions that older editions did not store: a point with a non-zero standardization
// difference and no condition gets the lot difference 標準化 - 100 (when it has none) and the condition
// "画地". SI_08.MDB holds an official (公) and a benchmark (基) point per lot.
void Upgrade_SI_08_Hyojunka(const QString &path);
void FixStandardizeConditions(const QString &path);

// FixCoverageWord modes.
constexpr int kFixGuarded = -1;
constexpr int kFixUnguarded = 0;
// 建ぺい率 becomes 建蔽率 in every Text field of every table of folder/fileName, and the date is written as
// the file's stamp (also when there is no such file). Guarded: nothing when the stamp has reached the date.
// Never throws: false when the file could not be fixed now (its stamp stays, so it is tried again).
bool FixCoverageWord(const QString &folder, const QString &fileName, const QString &date, int mode);

// Settings values of SI_SET_1.MDB of work file fileNo that older editions left at other values, stamped
// "20160707" and "20170314". `status` (may be null) shows the work folder while it runs.
void Upgrade_SI_SET_1_Values(UpgradeStatus *status, long fileNo);

} // namespace doza
