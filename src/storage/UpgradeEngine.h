#pragma once
// Upgrading a database by rebuilding it: the creation routine of its kind builds a fresh file, every row
// is copied across field by field by name, and the file is stamped with the date its caller required.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/Database.h"

namespace doza {

// The message panel of the form that shows progress ("SSMsg" with the label of the file in work).
class UpgradeStatus {
public:
    virtual ~UpgradeStatus() = default;
    virtual void ShowConvertingFile(const QString &fileName) = 0;
    // Hides the panel again once a whole folder has been walked.
    virtual void HidePanel() {}
};

// Builds a new empty database of one kind at a path; `db` is the database cell the routines take.
using CreatorFn = std::function<void(const QString &path, Database &db)>;

// The creation routine for a file name in a folder (work-file number for the routines that stamp);
// empty when no rule applies.
CreatorFn CreatorForFile(const QString &fileName, const QString &folder, long folderCode);

// What a rebuild did: nothing to do (stamp reached, not a database the engine rebuilds), rebuilt and stamped,
// or failed with the old file left exactly as it was and its stamp unraised, so a later run tries again.
enum class RebuildOutcome { Skipped, Rebuilt, Failed };
RebuildOutcome RebuildDatabase(UpgradeStatus *status, long folderCode, const QString &fileName,
                               const QString &required);
// True when the file was rebuilt and stamped; false when skipped or not rebuilt (the old file then stays
// exactly as it was).
bool UpgradeDatabase(UpgradeStatus *status, long folderCode, const QString &fileName, const QString &required);
// The same for several files of one folder, their stamps read at once: a file already stamped with the layout
// is left as UpgradeDatabase would leave it, without asking it (a stamp read per file was most of the work).
void UpgradeDatabasesBelow(long folderCode, const QStringList &fileNames, const QString &required);

// Copies every row of every user table of `from` into the tables of the same name in `to`, field by field
// by name: new fields start at 0 or the empty text (other types keep their default), Null values are not
// copied, values or rows the new layout refuses are passed over.
void CopyRowsByName(Database &from, Database &to);

// The "ﾌｧｲﾙﾀｲﾌﾟ" property of a file; empty when missing or unreadable.
QString Db_GetFileType(const QString &path);

// Test hook: replaces the dispatch (an empty function restores it).
void SetCreatorLookupForTests(std::function<CreatorFn(const QString &, const QString &, long)> lookup);

} // namespace doza
