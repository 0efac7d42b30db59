#pragma once
// The stores of one imported appraisal report: each takes the record held by the import's format object and
// writes its part into the open work file. All stores of one lot write through the lot's one save (`tx`), so a
// lot is stored whole or not at all; a store throws on failure and the store loop rolls the lot back.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class ClsTVovovFmt2024;
class Database;
class LotTransaction;

struct ImportLot {
    ClsTVovovFmt2024 &rec;
    LotKey key;         // from the record's key columns, as the file gives it
    LotTransaction &tx; // every database of the lot is opened through it
    // What CODE_YOUIN leaves for the case store: the factor group's name and its master's path.
    QString factorGroupName;
    QString factorMasterPath;
};

// The key of the record's key columns (市区町村コード, 市区町村名, 標準地番号1 to 3).
LotKey ImportedLotKey(const ClsTVovovFmt2024 &rec);

// In the store loop's order.
void SI_01_put(ImportLot &lot);
void SI_10_put(ImportLot &lot);
void SI_02_put(ImportLot &lot);
void SI_04_put(ImportLot &lot);
void SI_05_put(ImportLot &lot);
void SI_06_put(ImportLot &lot);
void StoreCostRecord(ImportLot &lot);
void StorePointRecord(ImportLot &lot);
// Ends with StoreIndividualityRows.
void StoreDecisionRecord(ImportLot &lot);
void StoreIndividualityRows(ImportLot &lot);

// The 83 breakdown rows of a slot (1 to 5 in SI_05.MDB, 8 and 9 in SI_08.MDB) of the open database.
void StoreAreaFactorRows(ImportLot &lot, Database &db, int slot);
// "契約日" or "登記原因日".
QString CaseDateKind(const ImportLot &lot);

// The adopted transaction case of slot "ａ" to "ｅ" into SI_T01.MDB; an empty letter does nothing.
void StoreTransactionCase(ImportLot &lot, const QString &slot);
// Sets the lot's factor group name and master path by the code's range (both empty outside every range).
void CODE_YOUIN(ImportLot &lot, double code);
// The direct-method income case of the record into SI_S01.MDB.
void StoreDirectIncomeCase(ImportLot &lot);

} // namespace doza
