#pragma once
// Moving one case between a card's record and the four tables of its kind's case database (header,
// correction, values, codes), driven by the kind's item tables.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CaseKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

// A key number as the card formats it ("######": 0 is the empty text).
QString CaseKeyNumberText(double kanri2);

// Where a step from a key leads in IDX1 order (1 = previous, 2 = next, any other given direction = stay, after
// the check for a table without cases).
struct CaseStep {
    CaseKey key; // the key to load: the neighbour's, or the current one kept
    QString message; // "最初のデータです。", "最後のデータです。", "対象データが存在しません。" or empty
    bool empty = false; // the table holds no case: nothing is to be loaded
};
// `header` is a table-type record set of the header table; its index is set to IDX1 here.
CaseStep StepCaseKey(Recordset &header, const CaseKey &current, int direction);
// The same step on the kind's header table of `db`.
CaseStep StepCaseKey(Database &db, const CardKind &kind, const CaseKey &current, int direction);

// Seeks the key on IDX1 of the kind's header table; true when the case is stored.
bool CaseExists(Database &db, const CardKind &kind, const CaseKey &key);

// Fills `card` (cleared first) from the stored case. Every read that fails is passed over, leaving its item
// cleared, so an older database or a Null loads what it can. `ownLayout` false = a case of the sibling
// system: the items only this system keeps stay cleared.
void ReadCaseCard(Database &db, const CardKind &kind, const CaseKey &key, CardBuffer &card, bool ownLayout = true);

// What a save of the card under `key` writes into the four tables (rows added or edited, never deleted): the
// rows that differ from the stored case, found on the open database without writing. Empty for a card that
// matches what is stored, so its save need begin no transaction. Conversion errors are thrown.
struct CaseCardWrites {
    struct Rows;
    std::shared_ptr<const Rows> rows; // null: nothing to write
    bool empty() const { return !rows; }
};
CaseCardWrites PlanCaseCard(Database &db, const CardKind &kind, const CaseKey &key, const CardBuffer &card,
                            bool ownLayout = true);
// Writes the planned rows. The caller runs it inside one transaction, on the connection planned on, with nothing
// written to those tables since. Errors are thrown.
void ApplyCaseCard(Database &db, const CaseKey &key, const CaseCardWrites &writes);

// What a save of the card writes for one stored item: the header or correction field of that name, and 値 of the
// value row (page, valueNo); nothing when the kind's card has no item for it.
std::optional<QVariant> CardFieldValue(const CardKind &kind, const CardBuffer &card, const QString &field);
std::optional<double> CardValueRow(const CardKind &kind, const CardBuffer &card, int page, int valueNo);

enum class CaseSaveResult { NoKey, NoFile, Saved, Skipped };

// Saves the card into the database at `path` as one transaction: all four tables or nothing; a card that matches
// its stored case begins none. `mayWrite`, when given, decides on the open database whether to write (Skipped
// when not). NoFile when the file is missing or
// the opener refused it (it has told the user); database errors are thrown after the rollback.
CaseSaveResult SaveCaseCard(const QString &path, const CardKind &kind, const CaseKey &key, const CardBuffer &card,
                            bool ownLayout = true, const std::function<bool(Database &)> &mayWrite = {});

// The number at the start of a grid cell's text (blanks ignored, "." as decimal point); 0 when none or when
// it is out of a double's range.
double CellNumber(const QString &text);
// The field of row `row` of a grid text column ("標準条件" + "３").
QString CardGridTextField(const CardGridTextItem &it, int row);
// A number as a grid cell shows it: 0 is the empty cell.
QString CellText(double value);

} // namespace doza
