#pragma once
// The import of standard lots from another evaluation system's database ("Kohyo2012D.mdb" in its Data folder)
// into the register of the open work file: each ticked lot becomes, or overwrites, one row of 主テーブル and one
// of サブテーブル of SI_<ccc>_H.MDB, each lot one unit of its own.
//
// The Access file is only read, through the foreign-file reader; its table is copied once per opening into a
// temporary database of this system's engine, so that the record class reads it with its usual queries.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/MasterRecords.h"
#include "platform/db/Database.h"

class QTemporaryDir;

namespace doza {

class ClsTHyojunTakuchi;
class ClsTHyojunTakuchiOPS;

inline constexpr const char *kOpsFileName = "Kohyo2012D.mdb";

// AddBackslash(folder) + "Kohyo2012D.mdb".
QString OpsDatabasePath(const QString &dataFolder);

// The messages of the import (CR LF line breaks).
QString OpsMissingSourceMessage(const QString &pathOrFolder);
QString OpsOpenFailedMessage(const QString &path);
QString OpsNoTableMessage(const QString &path);
QString OpsOtherLayoutMessage(const QString &path);

// The source check: true when the folder exists and holds the file; otherwise shows the missing-source
// message (naming the folder when it is missing, else the file).
bool CheckOpsSource(const QString &dataFolder);

// The table 標準宅地 of one OPS file, copied into a temporary database that lives as long as this object.
class OpsSource {
public:
    enum class Status { Ok, Unreadable, NoTable, OtherLayout, Damaged };
    OpsSource();
    ~OpsSource();
    OpsSource(const OpsSource &) = delete;
    OpsSource &operator=(const OpsSource &) = delete;

    // Reads the file's table. Unreadable: not an Access file or not readable at all; NoTable: no 標準宅地;
    // OtherLayout: its rows lack the key columns (価格時点, 標準宅地番号, 標準宅地番号１, 市区町村名); Damaged: the
    // reader refused the file and has said so.
    Status Load(const QString &mdbPath);
    // Load, showing the message of a failure; false after it.
    bool Open(const QString &mdbPath);
    // The source check of the Data folder, then Open of its file; false after the message.
    bool OpenFolder(const QString &dataFolder);
    Database &db() { return m_db; }

    // The distinct 市区町村名 in the order of the rows (Null as the empty text).
    QStringList CityNames();
    // Every row whose 市区町村名 equals the name, in table order, each through `visit`.
    void ForEachLot(const QString &city, const std::function<void(ClsTHyojunTakuchiOPS &)> &visit);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    Database m_db;
};

// Metres from a distance and its unit: the unit widened, "Ｋｍ" or "ｋｍ" give value × 1000, any other unit
// the value unchanged.
double DistanceToMetres(double value, const QString &unit);

// Sets the register record's fields from the OPS lot by the import's mapping (fields the mapping does not
// name, and flag targets whose flags are all off, are left alone). Texts longer than their field are cut, and
// the field's name goes into `cut`.
void MapOpsLotToRegister(const ClsTHyojunTakuchiOPS &ops, ClsTHyojunTakuchi &reg, QStringList *cut = nullptr);
// The seven texts of サブテーブル: field name and value, cut to the field's size (the field named in `cut`).
std::vector<std::pair<QString, QString>> OpsSubTableTexts(const ClsTHyojunTakuchiOPS &ops,
                                                          QStringList *cut = nullptr);

// The city master row of the name in the prefecture's master; a fresh record (コード 0) after a message when
// the file or the row is missing.
ClsTShi FindCityRecord(const QString &caseMasterFolder, int prefCode, const QString &name);

// One ticked grid row: the OPS key as the grid holds it.
struct OpsLotRef {
    QString kakakuJiten; // 価格時点
    QString lotNo;       // 標準宅地番号
};

enum class OpsLotResult { Imported, NotInOps };

// One lot into the open register as one unit (its main and sub rows committed together). Throws DbError (or
// std::runtime_error) with nothing of the lot stored when a write fails. `cut` gets the items whose texts were
// cut to their fields.
OpsLotResult ImportOneOpsLot(Database &ops, Database &reg, ClsTHyojunTakuchiOPS &opsRec, ClsTHyojunTakuchi &regRec,
                             double cityCode, const QString &cityName, const OpsLotRef &lot,
                             QStringList *cut = nullptr);

// What a run needs besides the ticked rows (the question has been answered Yes).
struct OpsRun {
    QString dataFolder;       // the OPS Data folder
    QString workFolder;       // the open work folder
    QString caseMasterFolder; // with or without its trailing separator
    long fileNo = 0;
    int prefCode = 0;
    QString cityName; // as the OPS data names it
    std::vector<OpsLotRef> lots;
    std::function<void()> step; // after each lot, imported or skipped
};

// The run after the question: source check, the OPS table, the city master's code, the register (created when
// missing), then every lot in order. Shows every message itself, the completion box included (naming each lot
// and item whose text was cut to its field); false when it stopped early. A lot whose write fails is rolled back
// whole and ends the run with a message.
bool RunOpsImport(const OpsRun &run);

} // namespace doza
