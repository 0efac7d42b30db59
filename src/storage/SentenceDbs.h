#pragma once
// Creation of the settings lists of the case masters, the sentence masters, the form-state database of
// the calculation sheets and the case-drawing list. Each routine leaves `db` closed and lets failures
// reach the caller, which creates a file only when it is missing.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// "SET_001.MDB" is kind 1, "SET_002.MDB" kind 2, "SET_003.MDB" and "SET_004.MDB" kind 3 (kinds 2 and 3 are
// one layout). Another kind makes no file. No password policy is applied.
void Create_SettingDB(int kind, const QString &path, Database &db);

// Case sentence master (table "文章") and standard-lot sentence master (table "主テーブル"): kind 1 keeps
// 内容 as a text of len characters, kind 2 as a memo (len unread); another kind makes no file. No password
// policy is applied.
void Create_BunshoDB(int kind, int len, const QString &path, Database &db);
void CreateDb_Bun(int kind, int len, const QString &path, Database &db);

// The form-state database ("SI_DENTAKU.MDB" and the like) and the case-drawing list ("SI_MAP.MDB",
// "KO_MAP.MDB", ...); both are handed to the password policy after they are closed.
void Create_DentakuDB(const QString &path, Database &db);
void Create_MapDB(const QString &path, Database &db);

} // namespace doza
