#pragma once
// Keeping the settings record in step with the work file's settings database: the full load, the adopted
// comparison-table name, and the first settings of a work file that has none.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class Database;

// Fills gtSettings() over its built-in defaults from "SI_SET_1.MDB" of the folder (empty: the open work
// file's folder) and sets the three style names. Every member but AdoptedTableName is overwritten; that
// name is kept, and looked up only while it is empty. bDefaultsOnly stops after the defaults (no file is
// read, the style names stay). Unless bKeepApproachValues, the income, cost and published-point settings
// are copied from the sales-comparison ones. A file that cannot be opened or read (a damaged one) leaves the
// record as it was and the failure (DbError) reaches the caller; the opener has reported all but damage.
void LoadSettings(const QString &szFolder = QString(), bool bKeepApproachValues = false, bool bDefaultsOnly = false);
// LoadSettings() of the work file, skipped when it would read what the last one read: nothing written since
// (through this program or to the file by another), the record and the style names as that load left them.
void LoadSettingsUnlessCurrent();
// Lets the template refresh of the storage floor read the settings again (LoadSettings with its defaults).
void InstallSettingsReload();

// Sets AdoptedTableName: "標準" while the template folder is current; otherwise "2027標準", replaced by the
// work file's stored choice and then by the lot's own choice (SI_00.MDB) when they are not empty. Zeros and
// empty texts mean no lot.
void LoadStyleName(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2);
// The same with the lot's choice read through `openLots`, which gives the handle of "SI_00.MDB" (by its path) a
// running load holds open, or null when the opener refused it (then DbError, as for the file's own opening).
void LoadStyleName(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2,
                   const std::function<Database *(const QString &)> &openLots);

// The comparison-table names of the folder's "SI_HJN.MDB" in name order, empty names left out; empty when
// the file is missing.
QStringList ComparisonTableNames(const QString &folder);

} // namespace doza
