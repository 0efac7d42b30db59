#pragma once
// The commands of the transaction card that work on the stored cases and on the card record without a screen:
// deleting a case, giving a case another key, the unit prices of the price menus, the environment-condition
// defaults of page 2 and the row insert of the correction grids.
#include <QString>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

// Deletes every row of the case from the four tables of the transaction case database at `mdbPath`, in one
// transaction and with the key bound as parameters. False when the file is missing or the opener refused it
// (it has told the user); database errors are thrown after the rollback.
bool DeleteTransactionCase(const QString &mdbPath, const CaseKey &key);

enum class KeyReplaceResult { Replaced, NoFile, NoSource, TargetExists, SameKey };
// Gives the stored case `from` the key `to` in all four tables, in one transaction: all rows or none. A case
// already stored under `to` is never overwritten.
KeyReplaceResult ReplaceTransactionCaseKey(const QString &mdbPath, const CaseKey &from, const CaseKey &to);
// The message of a replace that did not happen; empty for Replaced.
QString KeyReplaceMessage(KeyReplaceResult result);

// The unit-price tool of the menus "土地単価計算" and "建物単価計算": land or building, rounding rule 1 to 4.
struct UnitPriceTool {
    bool land = true;
    int rule = 0;
};
std::optional<UnitPriceTool> UnitPriceToolOf(const QString &toolId);

// "KankyoT01.ini" in the program folder.
QString KankyoIniPath();
// "規定値読込": with no defaults file tells so; else asks and, on OK, puts the stored environment conditions of
// page 2 onto the card (a missing key gives an empty text, code 0, number 0; the gas supply as the card
// keeps it). True when the card was written.
bool ZpfKankyoRead(CardBuffer &card, const QString &iniPath = KankyoIniPath());
// "規定値保存": asks and, on OK, writes the card's environment conditions as they are. True when written.
bool ZpfKankyoSave(const CardBuffer &card, const QString &iniPath = KankyoIniPath());

// Hands the time-correction period of correction page 4 or 5 to the rate table: the page's monthly rate, the
// card's transaction date as the start, the price year of the card with the work file's price month and day
// 1 as the end, and the page's tag as the caller.
void SetTimeCorrectionPeriodOfPage(CardBuffer &card, int page);

} // namespace doza
