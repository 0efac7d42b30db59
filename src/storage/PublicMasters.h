#pragma once
// The masters whose contents are public fact, the eras and the prefectures: the case masters "MST_001.MDB"
// and "MST_002.MDB" and the standard-lot code masters "sicd_001.MDB" and "sicd_002.MDB". The installation
// fills them when they hold no row; rows a user has made are never touched.
#include <QString>

namespace doza {

// Fills the master at `path`, chosen by its file name (any letter case), when its table has no row: row
// numbers 1, 2, … with the eras oldest first (code: the Gregorian year before the first year) or the 47
// prefectures by JIS code (code = row number). One transaction. True when rows were written; false for
// another file name or a master that already has rows. Database failures are thrown as DbError.
bool FillPublicMaster(const QString &path);

// True for the file name of an era master ("MST_001.MDB", "sicd_001.MDB"; any letter case).
bool IsEraMasterName(const QString &fileName);
// Adds to the existing era master at `path` the built-in eras whose name none of its rows has, numbered on
// after its last row; the user's rows stay as they are. True when rows were added; false for another file
// or a missing one. A file that cannot be opened as a database, and other database failures, are thrown as
// DbError without a message.
bool AddMissingEras(const QString &path);

// The same for the four masters in the configured case-master and lot code folders, where they exist. A
// master that cannot be opened has been reported by the opener and is left as it is.
void FillPublicMasters();

} // namespace doza
