#pragma once
// The commands of the transaction card that work on the stored cases and on the card record without a screen:
// deleting a case, giving a case another key, the unit prices of the price menus, the environment-condition
// defaults of page 2, the clear buttons, the viewing information, the split of 所在及び地番 and the land-type
// check.
#include <QString>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/transaction/EntryRules.h"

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

// The clear buttons of pages 1 and 3: 建物等 (CSCmd_T01_1(1)), 付近の標準地 (2), 付近の基準地 (3) and 側道・背面道等
// (CSCmd_T01_3(0)). Numbers become 0, texts and their codes empty, each changed input running its rules.
enum class T01ClearGroup { Building, StandardLot, BenchmarkLot, SideRoad };
void T01ClearGroupInputs(CardBuffer &card, T01ClearGroup group, const T01EntryHooks &hooks = {});

// "管理番号": the key inputs copied into the case number. "事例番号クリア": the case number emptied.
void T01CopyKeyToCaseNumber(CardBuffer &card, const T01EntryHooks &hooks = {});
void T01ClearCaseNumber(CardBuffer &card, const T01EntryHooks &hooks = {});

// The viewing information: locked inputs are read-only, their panel SSPanel1 grey and the clear button
// CSCmd_T01_1(9) disabled; unlocked they are writable on a light red panel.
void ZpfEturanLock(CardBuffer &card, bool lock);
bool T01IsViewingInput(const CardAddress &input);
// Empties the viewing information (texts, their codes, the date numbers), each changed input running its rules.
void ZpfEturanClear(CardBuffer &card, const T01EntryHooks &hooks = {});

// The longest text, in bytes, the stored field of a header text input of page 1 holds (地番 36, その他地番等 47).
int T01TextMaxBytes(int index);
// Splits 所在及び地番 into 所在地 ImT_T01_1(6) and 地番 (36): mode 1 puts the 小字 in front of the lot number,
// mode 2 leaves it with the location. A lot number longer than 地番 holds goes on into その他地番等 (47).
// Any other mode does nothing.
void ShozaiBunkatu(CardBuffer &card, int mode, const T01EntryHooks &hooks = {});

// The land-type check: the warning panel MsgPanel_T01_1(5) and the colours of the label panel MsgPanel_T01_1(6)
// follow Shubetu_Check of the card's land-type code for "取引宅地". Nothing while a case loads; an empty screen
// key counts as a valid code.
void CheckTotiShubetu(CardBuffer &card, const CaseKey &screenKey, bool loading);

// Hands the time-correction period of correction page 4 or 5 to the rate table: the page's monthly rate, the
// card's transaction date as the start, the price year of the card with the work file's price month and day
// 1 as the end, and the page's tag as the caller.
void SetTimeCorrectionPeriodOfPage(CardBuffer &card, int page);

} // namespace doza
