#pragma once
// The masters whose contents are fixed facts, the eras, the prefectures and the municipalities: the case
// masters "MST_001.MDB", "MST_002.MDB" and "MST_003_" + prefecture code + ".MDB", and the standard-lot code
// masters "sicd_001.MDB", "sicd_002.MDB" and "sicd_3" + prefecture code + ".MDB"; and the standard-lot choice
// masters whose numbered items the other systems' files assume: the use divisions "simt_002.MDB", the
// nuisance facilities "simt_020.MDB" and the level-difference classes "simt_031.MDB". The installation fills
// them when they hold no row; rows a user has made are never touched.
#include <QString>

#include <functional>

#include <vector>

namespace doza {

// A municipality of the public code list: the local-government code split into the prefecture (1 to 47)
// and the municipality within it (204 for 14204), the name, and its reading in half-width katakana.
struct PublicMunicipality {
    int prefecture;
    int code;
    QString name;
    QString kana;
};
// The list shipped beside the program as "PublicData/municipalities.tsv" (lines "14204<TAB>鎌倉市<TAB>ｶﾏｸﾗｼ"),
// in its order; empty when the file is missing.
std::vector<PublicMunicipality> PublicMunicipalities();

// Fills the master at `path`, chosen by its file name (any letter case), when its table has no row: row
// numbers 1, 2, … with the eras oldest first (code: the Gregorian year before the first year), the 47
// prefectures by JIS code (code = row number), the municipalities of the file's prefecture in code order
// (code: the three digits within the prefecture; name and printed text both the municipality's name), or a
// choice master's items under their own row numbers. One transaction. True when rows
// were written; false for another file name, a master that already has rows, or a municipality master while
// the list is missing. Database failures are thrown as DbError.
bool FillPublicMaster(const QString &path);

// True for the file name of an era master ("MST_001.MDB", "sicd_001.MDB"; any letter case).
bool IsEraMasterName(const QString &fileName);
// Adds to the existing era master at `path` the built-in eras whose name none of its rows has, numbered on
// after its last row; the user's rows stay as they are. True when rows were added; false for another file
// or a missing one. A file that cannot be opened as a database, and other database failures, are thrown as
// DbError without a message.
bool AddMissingEras(const QString &path);

// The same for the masters in the configured case-master, lot code and lot choice-master folders, where they
// exist. A
// master that cannot be opened has been reported by the opener and is left as it is. A folder whose masters
// are all as the last call left them (sizes and times recorded in its stamp file) is not opened again.
void FillPublicMasters();

// The unified code databases of the unified-code folder installed empty by earlier versions get the
// built-in lists through `fill` (the filler of the template tree); a folder unchanged since it was last found
// filled is not opened.
void FillUnifiedCodeFolder(const std::function<void(const QString &path)> &fill);

} // namespace doza
