#pragma once
// The three rental-case slots №ａ, №ｂ and №ｃ of the direct-method card's rent page: a rental case copied into a
// slot, the lock of the copied items, clearing and releasing a slot, the slot of a control, the slot marked on
// the card and the case-list rows that use a rental case.
#include <QString>
#include <array>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/select/CaseSelection.h"

namespace doza {

class GridModel;

// Slots are numbered 1 (№ａ) to 3 (№ｃ); 0 is no slot. The slot of a rent-page control: ImT_S01_2 0–5 by
// pairs, ImN_S01_2 0–41 by fourteen, SSCheck_S01_2 0–2, cmdClear_S01_2 8–10; 0 for any other control.
int S01_SlotOf(const CardAddress &control);

// The slot's rental-case key (管理１ ImT_S01_2(0/2/4), 管理２ ImN_S01_2(0/14/28)).
CaseKey S01_SlotKey(const CardBuffer &card, int slot);
// Linked: 管理２ not 0 or 管理１ not blank.
bool S01_SlotLinked(const CardBuffer &card, int slot);

// Copies the rental case `key` of the storage mode's rental database into the slot: key, case number, codes,
// rents and corrections, ⑥ to ⑧ set to 100. Without the database nothing; a key without a case puts only
// the key into the slot.
void KAN_S05_GET(CardBuffer &card, int slot, const CaseKey &key);

// The lock of the copied items of every slot: read-only light yellow with blue values while the slot is
// linked, writable white with black values when it is not.
void Chintai_Chk(CardBuffer &card);

// Empties the slot (fourteen numbers 0, both texts empty, the slash tick off); no question, no recompute.
void S01_ClearSlot(CardBuffer &card, int slot);
// "№ａの事例をクリアしても良いですか？" (OK/Cancel); OK clears the slot and recomputes. True when cleared.
bool S01_AskClearSlot(CardBuffer &card, int slot);
// "ａ事例の管理番号を解除してもいいですか？" (Yes/No); Yes empties only the slot's key (the copied values stay
// and become writable once Chintai_Chk runs). True when released. No recompute.
bool S01_ReleaseSlot(CardBuffer &card, int slot);

// The card's slots as the case-selection dialog takes them (管理１, 管理２, case-number name part and number).
std::array<CaseSlot, 3> S01_SelectionSlots(const CardBuffer &card);
// The dialog's decision into the card: an unchanged slot stays, an emptied one is cleared after its question,
// any other is copied in (KAN_S05_GET) and the card recomputed. True when any slot changed.
bool S01_ApplySelection(CardBuffer &card, std::span<const CaseSlot, 3> picked);

// Marks the slot (0 = none): its frame shape shpJirei_S01_2(slot) shown, the others hidden; 事例ｸﾘｱ, 事例解除
// and マスタ編集 enabled; the case-list rows using the slot's rental case highlighted (when a list is given).
void S01_MarkSlot(CardBuffer &card, int slot, GridModel *caseList);

// Every cell of the case list back to white; the rows (管理１ column 2, 管理２ column 3) of the direct-method
// cases naming the rental case in any slot light cyan. An empty key only whitens.
void Jirei_Serch(GridModel &caseList, const CaseKey &rentalKey);

} // namespace doza
