/*
 * Opens a work database for the caller, building the file first if it is absent, and turns
 * standard exceptions into an error box and false.
 */
#include "handover/prefecture/PrefWorkDb.h"

#include <QDir>
#include <exception>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"

namespace doza {

bool OpenPrefWorkDb(Database &db, const QString &folder, const QString &name,
                    const std::function<void(const QString &path, Database &made)> &make) {
    const QString path = ResolvePath(QDir(folder).filePath(name));
    try {
        if (!FileExists(path)) {
            // A handle of its own, gone before DB_Open opens the same path into the caller's db.
            Database made;
            make(path, made);
        }
        return DB_Open(db, path);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()), path);
    }
    return false;
}

} // namespace doza
