#pragma once
// What the direct-method master does with the stored cases beside the card: the register refresh of the
// cases on opening and the adoption of the shown case into the lot's income approach on closing. The two
// services of the approach floor it needs are hooks the program sets.
#include <QString>
#include <functional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "lots/LotKey.h"

namespace doza {

// The approach services the master calls (Sync_S01_FromRegister and LotRecalc_SI_06 in the program); an unset
// hook does nothing.
struct DirectApproachHooks {
    // Writes the register attributes of the lot into its stored direct-method case (label: "lot######－######").
    std::function<void(const QString &label, const LotKey &lot)> syncFromRegister;
    // Recomputes the lot's income approach after its direct-method case changed.
    std::function<void(const QString &label, const LotKey &lot)> lotRecalc;
};
void SetDirectApproachHooks(DirectApproachHooks hooks);
const DirectApproachHooks &directApproachHooks();

// The register refresh on opening: every stored case (or only `key` when it is not empty) that has both lot
// number rows (1, 4) and (1, 5) is handed to syncFromRegister with its lot in the work file's municipality.
// Returns how many were handed over; 0 without the case database.
int S01_RefreshRegister(const CaseKey &key);

// The adoption on closing a master opened from the income approach.
enum class S01Adoption {
    Nothing,        // no lot, another lot's case, an empty case key, or no SI_06.MDB
    AlreadyAdopted, // the lot adopts a case already: never replaced here
    Declined,       // いいえ to the question
    Adopted,        // 算定方法 1, 直管理 and 直番号 written
};
// Offers the case `key` of the card to the lot: only when the card's 宅地番号 and its two numbers are the lot's
// and the lot's income record adopts no direct-method case; asks "このデータを評価書に採用しても良いですか？".
S01Adoption S01_AdoptIntoLot(const CardBuffer &card, const CaseKey &key, const LotKey &lot);

} // namespace doza
