#pragma once
// The area-factor correction screen's work on its grids, without a window: the case slots, the lookup and
// totals of a slot's columns, copying and clearing difference columns, and the lock of the decided cells.
// Everything works on the CorrectionScreen the open lot keeps; the screen SI_HOSEI only binds to it.
#include <QString>
#include <optional>

#include "factors/FactorLookup.h"

namespace doza {

struct CorrectionScreen;

// A case slot (1 to 9): its case list and row, the first column of its group in the factor grid and the
// name the questions use.
struct CorrectionSlot {
    int slot;
    int list;
    int row;
    int column;
    const char *name;
};
// Null outside 1 to 9.
const CorrectionSlot *SlotInfo(int slot);
// The slot whose group starts at the column; 0 when none does.
int SlotOfColumn(int firstColumn);
// The order the screen walks the slots in: the factor grid's groups from left to right.
inline constexpr int kSlotColumnOrder[9] = {1, 2, 3, 8, 9, 4, 5, 6, 7};
// The sales-case slots, a name of its own: approach/ has doza::kSalesSlots, the count of them, and two inline
// variables of one name are one variable to the linker.
inline constexpr int kSalesCaseSlots[5] = {1, 2, 3, 8, 9};

// What the screen is open for besides its grids (CorrectionScreen::caller names the calling screen).
struct CorrectionSession {
    bool isParent = true; // the lot has no parent key
    QString useDistrict;  // the caller's use district (Label5(0); SI_ALL: ImTxt02(4))
};

// Whether the slot's group holds a case: its price in the case list is not 0.
bool CaseSlotFilled(const CorrectionScreen &hosei, int firstColumn);
// The auto-copy box Check1(0) of the screen.
bool AutoCopyOn(const CorrectionScreen &hosei);
void SetAutoCopy(CorrectionScreen &hosei, bool on);

// The lookup target of the correction grid: the session's use district, the settings' table name, the rows'
// items of the factor-item set, the empty-slot skip and the copy rule of a parent lot with auto-copy on.
LookupTarget HoseiLookupTarget(CorrectionScreen &hosei, const CorrectionSession &session);
// The comparison-table lookup over the calling mode (Get_Kakusa); nothing while the screen has no caller.
void Hosei_GetKakusa(CorrectionScreen &hosei, const CorrectionSession &session, std::optional<int> col = std::nullopt,
                     std::optional<int> row = std::nullopt);
// The totals of one difference column of a slot and what follows from them (KEISAN).
void Hosei_Keisan(CorrectionScreen &hosei, int col, int slot);
// full: lookup of every cell, then the comparison and parent/child totals of every slot; otherwise the totals
// of the decided, comparison and parent/child columns of every slot without a lookup.
void Hosei_Recalc(CorrectionScreen &hosei, const CorrectionSession &session, bool full);

// The copy and clear commands; slot 0 stands for all sales cases (copies) or every slot (clearing the decided
// columns). Each asks first unless quiet; false when nothing was done (cancelled or no such slot).
bool Hosei_CopyHijun(CorrectionScreen &hosei, int slot, bool quiet);
bool Hosei_CopyOyako(CorrectionScreen &hosei, int slot, bool quiet);
bool Hosei_ClearKettei(CorrectionScreen &hosei, int slot);
bool Hosei_ClearHijun(CorrectionScreen &hosei, int slot);

// The decided cells of the caller's compared rows: locked and blue, or unlocked and black.
void Hosei_LockKettei(CorrectionScreen &hosei, bool lock);
// The auto-copy box's click handling on the grids: ticked, the caller's cases get their comparison (parent lot)
// or parent/child (child lot) differences without a question and the decided cells are locked.
void Hosei_ApplyAutoCopy(CorrectionScreen &hosei, const CorrectionSession &session);

// A case list's "比計算" (comparison column looked up again) and "<-複写" (comparison column into the decided
// column, every factor row) button; asks first. Rows without a question (the spare sales cases) do nothing.
void Hosei_ListButton(CorrectionScreen &hosei, const CorrectionSession &session, int list, int col, int row);

// After a case left its slot (Clear_SI_HOSEI_Jirei): the totals of its three difference columns again.
void Hosei_CaseCleared(CorrectionScreen &hosei, int slot);

} // namespace doza
