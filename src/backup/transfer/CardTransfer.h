#pragma once
// What the two card transfer wizards with the sibling appraisal system do without their windows: the case
// kinds, the sibling's storage (地価公示, 地価調査 and the card store) below its folder, the case lists, and the
// move of one case card and of its drawings between a database of the work folder and one of the sibling.
//
// The sibling's databases are read in either format: this system's own, or the sibling's Access files through
// a staged copy. They are written only in this system's own format; an Access file is never a target.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "backup/wizards/CaseHandOver.h"
#include "cases/CaseCardStore.h"

namespace doza {

class CaseCardSession;

// One column of a kind's list after the key: a text of at most `length` characters, or a number between min
// and max; `suffix` names the 値番号 of the value row it shows (頁番号 1), 0 for a field of the statement.
struct TransferColumn {
    const char *title;
    const char *field; // the field of the statement; null for a suffix column
    int length;        // text columns
    int suffix;
    double min, max;   // suffix columns
};

struct TransferKind {
    const char *code;          // "T01"
    int grid;                  // index of the kind's list grid
    const char *handOverKind;  // the hand-over wizard's kind: its card sessions and drawing kind
    const char *headerTable;
    const char *valueTable;
    const char *missingText;   // the source database is missing
    std::span<const TransferColumn> columns; // list columns 4 on
    bool townPart;             // a card read from the sibling gets its postcode search from its location
};

// The kind the caller names ("SI_T01", or with "_1" appended); null for any other caller.
const TransferKind *TransferKindOfCaller(const QString &callerName);
const HandOverKind &HandOverOf(const TransferKind &kind);
// The kind's card session (the card is the buffer of one case).
CaseCardSession &TransferSession(const TransferKind &kind);

// The storage options of the wizards' step 1.
enum class SiblingStore { Kouji = 0, Cousa = 1, Card = 2 };

// The folder below the sibling folder that holds the store's case databases ("KOUJI/0005/", "CRD/").
QString SiblingStoreFolder(const QString &sibling, SiblingStore store, long dataSet);
// The store's case database of the kind ("…/KOUJI/0005/KO_T01.MDB", "…/CRD/CRD_T01.MDB").
QString SiblingCaseDb(const QString &sibling, SiblingStore store, long dataSet, const QString &code);
// The store's drawing database ("KO_MAP.MDB", "CO_MAP.MDB", "CRD_MAP.MDB" in the store folder).
QString SiblingMapDb(const QString &sibling, SiblingStore store, long dataSet);
// "KOUJI" or "COUSA" below the sibling folder; empty for the card store.
QString SiblingDataFolder(const QString &sibling, SiblingStore store);
// The catalogue of data sets of 地価公示 and 地価調査; none for the card store.
std::optional<HandOverCatalogue> SiblingCatalogue(const QString &sibling, SiblingStore store);

// Whether the folder holds the sibling's program file (names compared without regard to case).
bool SiblingProgramPresent(const QString &sibling, const QString &programFile);

// The work folder's case database of the kind ("…/0001/SI_T01.MDB") and its drawing database.
QString OwnCaseDb(const TransferKind &kind);
QString OwnMapDb();

struct TransferListRow {
    CaseKey key;
    QStringList cells; // columns 4 on, as the grid shows them; a missing value row is the empty text
};
// The cases of the database in key order, rows whose 管理１ is Null or empty left out. Database errors go to the caller.
std::vector<TransferListRow> ReadTransferList(const QString &db, const TransferKind &kind);

// The sibling's Access files of a transfer from the sibling, staged into this system's format below `staging`:
// the case database, the drawing database and (transaction cases) the allocation-sheet database beside it.
// `caseDb` and `mapDb` are replaced by the staged copies; files in this system's format stay as they are.
// False when an Access file could not be read.
bool StageSiblingSource(const TransferKind &kind, QString &caseDb, QString &mapDb, const QString &staging);

enum class CardMove { Written, Kept, NoTarget };
// Loads the case from `from` into the kind's card and saves it into `to` in batch mode (the overwrite question
// of the session for a stored key). `townPart`: the postcode search set from the location first. NoTarget
// when `to` is missing. Database errors go to the caller.
CardMove TransferCard(const TransferKind &kind, const CaseKey &key, const QString &from, const QString &to,
                      bool townPart);

// Copies the case's drawing row and its files from the drawing database `fromMap` (files below `fromFolder`)
// into `toMap` (files below `toFolder`). Nothing for a kind without drawings, a missing source row or source
// database, or a target that is missing (unless `createTarget`) or an Access file. The names of the row
// whose files did not reach the target folder (missing in the source folder, or not plain file names).
QStringList TransferDrawings(const TransferKind &kind, const CaseKey &key, const QString &fromMap,
                             const QString &fromFolder, const QString &toMap, const QString &toFolder,
                             bool createTarget);

// The key as the wizards show it: 管理１, "－", 管理２ formatted "######".
QString TransferKeyText(const CaseKey &key);

} // namespace doza
