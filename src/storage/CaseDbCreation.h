#pragma once
// What the case database creators share: the creation of a kind by its two codes ("SI_<code>", the work
// folder's file, and "CRD_<code>", the card-exchange file) from a table of the kinds a creator makes, and the
// standardisation table that several case layouts have word for word.
#include <QString>
#include <span>

#include "platform/db/Database.h"

namespace doza {

struct CaseDbKind {
    const char *code; // "T01": serves "SI_T01" and "CRD_T01"
    QString (*layout)();
    // Steps of its own instead of the plain creation from the layout (nullptr: none).
    void (*create)(const QString &kind, const QString &path, Database &db) = nullptr;
};

// What a kind that none of the table has does before DbError 3265: nothing (the disk untouched), or `db`
// closed and the password policy applied to `path` as for a made file.
enum class UnknownCaseKind { Untouched, ClosedWithPolicy };

// Creates the database of `kind` at `path` (no file there yet); `db` is closed on return. The plain creation
// applies the password policy and writes no schema stamp.
void CreateCaseDb(const QString &kind, const QString &path, Database &db, std::span<const CaseDbKind> kinds,
                  UnknownCaseKind unknown);

// The correction table `table` of a card with one standardisation row per number 1 to 12 (標準条件, 標準内容,
// 標準その他内容 of 8, 30 and 28 characters), keyed by the case.
QString CaseStandardizationTable(const QString &table);

} // namespace doza
