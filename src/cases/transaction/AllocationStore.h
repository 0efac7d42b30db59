#pragma once
// The allocation-method sheet of a case in the calculator database ("SI_DENTAKU.MDB" beside "SI_T01.MDB", item
// "配分法計算表") and its record in the card text backup ("SI_T01_DENTAKU.TXT").
#include <QString>
#include <QVariant>

#include "cases/CaseCardStore.h"
#include "cases/transaction/FormStateStore.h"

namespace doza {

class AllocationSheet;
class ClsTextFile;
class UncarriedTexts;

// The calculator database of the work folder in the current storage mode.
QString AllocationDbPath();
// The calculator database beside a transaction case database ("…T01.MDB" → "…DENTAKU.MDB").
QString AllocationDbPathBeside(const QString &caseDbPath);

// The table of a control of the sheets, names compared exactly: Imtext1, Combo1, Combo2 the text table;
// ImNumber1, Check1, Option1, ImN_T01_S the number table; the grids Vspread1, SS1, vaSpread1 by cell type.
FormStateTable DentakuTableOf(const QString &controlName, const QString &cellType);

// One row of the open tables; 行番号 carries the cell's column and 列番号 its row.
void PUT_DENTAKU(FormStateTables &tables, const FormStateOwner &owner, const QString &control, double index, double col,
                 double row, const QString &cellType, const QVariant &value);
QVariant GET_DENTAKU(FormStateTables &tables, const FormStateOwner &owner, const QString &control, double index,
                     double col, double row, const QString &cellType);

// Stores the sheet under the case key in one transaction (the file is made when missing). False when nothing
// was stored: no key, or the opener refused the file. Database failures are thrown after the rollback.
bool DATA_PUT(const AllocationSheet &sheet, const CaseKey &key, const QString &path = AllocationDbPath());
// Loads the stored sheet of the case over what the sheet holds. A missing file loads nothing.
void Data_Get(AllocationSheet &sheet, const CaseKey &key, const QString &path);

// The record of the case in the text backup: 158 fields, each followed by a comma, then CR LF.
// Texts are written between quotes as they stand. Notes, under the case, each text the record's reader would
// end early (a quote directly before a comma or the line end); true when the record reads back whole.
bool CheckKanDentakuText(const AllocationSheet &sheet, const CaseKey &key, UncarriedTexts &uncarried);
void SAVE_KAN_DENTAKU_TXT(const AllocationSheet &sheet, const CaseKey &key, ClsTextFile &file);
// Reads one record into the sheet. `versionTag` is the tag of the case file being restored: from "H31KO" on the
// unit texts follow, from "H31KO1" on the three choices. Without `withTextCells` the record holds no fields for
// the text cells of the mark columns.
void LOAD_KAN_DENTAKU_TXT(AllocationSheet &sheet, const QString &versionTag, ClsTextFile &file,
                          bool withTextCells = true);

} // namespace doza
