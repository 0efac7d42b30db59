#pragma once
// The case databases as one table, a row a kind: its row of the case kinds (code and table names), its header
// fields, its correction table and, where its creation is not the plain one, its own steps. Every case database
// creator makes its kinds from this table; the standardisation table that several case layouts have word for word.
#include <QString>
#include <initializer_list>
#include <span>

#include "platform/db/Database.h"
#include "storage/CaseKinds.h"

namespace doza {

struct CaseDbKind {
    // Its code ("T01": the kinds "SI_T01" and "CRD_T01") and the names of its tables.
    const CaseKindRow *kind;
    // The header's fields after the case key; the header's name, its key and its index follow from the row.
    QString (*headerFields)();
    // The correction table named in the row (nullptr: the kind has none).
    QString (*correctionTable)(const CaseKindRow &kind);
    // Steps of its own instead of the plain creation from the layout (nullptr: none).
    void (*create)(const QString &kind, const QString &path, Database &db) = nullptr;
};

// Every case kind: T01, T02, S01, S02, S05, Z01.
std::span<const CaseDbKind> CaseDbKinds();

// The row of a code ("T01"); nullptr when there is none.
const CaseDbKind *FindCaseDbKind(const QString &code);

// A kind's whole layout: its header, its correction table if any, then its two value tables.
QString CaseDbLayout(const CaseDbKind &kind);

// What a kind that none of the creator's codes has does before DbError 3265: nothing (the disk untouched), or
// `db` closed and the password policy applied to `path` as for a made file.
enum class UnknownCaseKind { Untouched, ClosedWithPolicy };

// Creates the database of `kind` ("SI_" or "CRD_" and one of `codes`) at `path` (no file there yet); `db` is
// closed on return. The plain creation applies the password policy and writes no schema stamp.
void CreateCaseDb(const QString &kind, const QString &path, Database &db, std::initializer_list<const char *> codes,
                  UnknownCaseKind unknown);

// The correction table `table` of a card with one standardisation row per number 1 to 12 (標準条件, 標準内容,
// 標準その他内容 of 8, 30 and 28 characters), keyed by the case.
QString CaseStandardizationTable(const QString &table);

// The header fields of each kind, and the correction tables of their own, written in the kind's file.
QString TransactionCaseHeaderFields(); // T01
QString ForestCaseHeaderFields();      // T02
QString DirectCaseHeaderFields();      // S01
QString IndirectCaseHeaderFields();    // S02
QString RentalCaseHeaderFields();      // S05
QString DevelopmentCaseHeaderFields(); // Z01
QString TransactionCaseCorrectionTable(const CaseKindRow &kind);
QString DevelopmentCaseCorrectionTable(const CaseKindRow &kind);

// The indirect kinds' own steps: the file through Create_KansetsuDB, then for "SI_S02" the later header fields.
void CreateIndirectThroughKansetsuDB(const QString &kind, const QString &path, Database &db);

} // namespace doza
