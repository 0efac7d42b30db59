#pragma once
// Small pieces the steps of the lot check chain share: the files they join in the running LotTransaction,
// the number formats of their messages and the value rows of the case cards.
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "lots/LotKey.h"

namespace doza {

class Database;
class LotTransaction;
class Recordset;

// The table-type record set of a file's 主テーブル (or `table`) kept open for the whole run, so a chain over
// many lots seeks without reopening. Null database: null.
Recordset *ChainTable(LotTransaction &scope, Database *db, const QString &table = QStringLiteral("主テーブル"));

// The file joined into the run, or null when it does not exist. Inside a caller's save the answer is kept for
// that save (a file made during it is made through the save, so a missing one stays missing).
Database *ChainOpen(LotTransaction &scope, const QString &path);
// The same for a file of the work folder by its name.
Database *ChainOpenFile(LotTransaction &scope, const QString &fileName);
// True when the work folder's file does not exist (as far as the run knows).
bool ChainFileMissing(LotTransaction &scope, const QString &fileName);

// FileExists for the chain's optional files. Inside a caller's save, a file found missing is remembered for
// that save while its folder is unchanged, so a chain over thousands of lots does not search the folder for
// it again for every lot.
bool ChainFileExists(const QString &path);

// What one lot's chain run (LotRecalcAll) keeps between its steps: the register row's areas as the register
// check read them, so the total step does not seek the register again. Only valid while `active`.
struct ChainLotMemo {
    bool active = false;
    LotKey key;
    bool registerRead = false;
    bool registerFound = false;
    double area = 0, standardScale = 0, subjectScale = 0; // 地積, 標準規模, 対象規模
    bool summaryRow = false;                              // the lot's summary row is known to exist
};
ChainLotMemo &chainLotMemo();

// Marks one lot's chain run for the lifetime of the object.
class ChainLotRun {
public:
    explicit ChainLotRun(const LotKey &key);
    ~ChainLotRun();
    ChainLotRun(const ChainLotRun &) = delete;
    ChainLotRun &operator=(const ChainLotRun &) = delete;

private:
    ChainLotMemo saved_;
};

// UpdateLotSummary(screen, key, values…) with the fields it writes for that screen named beside their values,
// in its order; skipped when the lot's row already holds every value (a recompute that changes nothing writes
// nothing). Parts 1 and 2 of `key` become LotKeyOfOwnMunicipality's.
void ChainUpdateSummary(LotTransaction &scope, const QString &screen, LotKey &key,
                        std::initializer_list<std::pair<const char *, double>> fields);

// One number field of the lot's price-summary row; 0 without the file, the row, the field name or a value.
double GetLotSummaryValue(const QString &field, const LotKey &key);

// "######": a whole number without leading zeros; 0 prints as nothing.
QString FormatNo6(double value);

// A number field of the current row; a missing field or null reads 0.
double NumField(const Recordset &rs, const QString &field);
// A text field of the current row; a missing field or null reads empty.
QString TextField(const Recordset &rs, const QString &field);

// Writes 値 of the value row (管理１, 管理２, 頁番号, 値番号), adding the row when missing.
void WriteValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo,
                   const QVariant &value);
// 値 of the value row as a number, 0 when missing.
double ReadValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo);

} // namespace doza
