#pragma once
// Creation of the case code masters ("MST_" files) and the unified code tables ("CODE_" files). Both are
// one-table files without a password and without database properties; each routine leaves `db` closed
// and lets failures reach the caller, which creates a file only when it is missing.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Kinds 1 to 6 of the table "マスタ"; len is the length of its 内容 text (0 gives the engine's largest
// text, 255; kind 2 ignores it). Another kind makes no file and only closes `db`.
void Create_MasterDB(int kind, int len, const QString &path, Database &db);

// Kind 1 makes the table "コード表"; another kind makes no file and only closes `db`. The second number
// is not read.
void Create_CodeDB(int kind, int unused, const QString &path, Database &db);

// Builds a file from a layout and closes it with DB_Close without touching its password or its policy
// marker: the masters are handed to the password policy only when a folder walk reaches them.
void CreateMasterFileFromSchema(const QString &path, Database &db, const QString &schemaText);

// A text length as the layouts take it: a length of 0 or less means the largest text.
QString TextType(int len);

} // namespace doza
