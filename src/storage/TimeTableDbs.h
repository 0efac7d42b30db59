#pragma once
// Tables a work folder keeps by area rather than by lot or case: the time-adjustment rate tables of the
// standard-lot part ("SI_JITEN.MDB", "SI_JITEN2.MDB") and of the case part ("KAN_JITEN.MDB"), and the
// real-rent and yield table ("SI_CHIN3.MDB" in the normal storage mode). None carries a schema stamp.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// kind "SI_JITEN" or "SI_JITEN2" (compared exactly) chooses the layout; any other kind makes no file and
// throws DbError 3265. flag is not used. Builds a new file at path (which must not exist) and leaves `db`
// closed. Failures go to the caller.
void Create_JitenDB(const QString &kind, int flag, const QString &path, Database &db);

// kind and flag are not used: every call builds the case part's table.
void Create_KanJitenDB(const QString &kind, int flag, const QString &path, Database &db);

void Create_ChinryoDB(const QString &path, Database &db);

// Adds the base rate kihon_r to the real-rent table of a file made before it existed. A missing file is
// left alone; a file without the table fails (3265).
void Upgrade_JissituChinryo(const QString &path);

} // namespace doza
