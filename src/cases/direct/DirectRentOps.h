#pragma once
// The rent-basis commands of the direct-method card (section 1 buttons), the standard-floor rent carried
// between the rent page and the income breakdown, the candidate values, the breakdown grid's ratio arithmetic
// and row commands, the slash ticks and the standard-floor caption. The screen runs its hide step first and
// gives the focus handling back through the hooks.
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

// Keisan_Card_S01 of the shown card with the section tag ("SI_S01_2" section 1, "SI_S01_3" section 2).
void S01_Recalc(CardBuffer &card, const QString &tag = QStringLiteral("SI_S01_2"));

// The rental case a slot hands to the rental-case master (マスタ編集).
struct S01MasterEdit {
    CaseKey rentalKey;
    int slot = 0; // 1 to 3
};
// With a marked slot holding a key: the request. Without a marked slot "事例が選択されていません。", without a key
// "先に賃貸事例の管理番号を代入してください。"; then nullopt.
std::optional<S01MasterEdit> S01_MasterEdit(const CardBuffer &card, int markedSlot);
// The hand-over: ScreenKeys("SI_S05") 管理１/管理２, giReturnScreen 4, giMenuScreenNo 6, giS01Section = slot.
void S01_HandOverToRental(const S01MasterEdit &request);

struct DirectOpsHooks {
    // The yield table SI_CHIN3Mst: ｒ, ｎ, Ｃm, Ｄm of the chosen row (columns 3 to 6), nullopt when nothing chosen.
    std::function<std::optional<std::array<double, 4>>()> yieldPicker;
    // The rent-case difference table SI_S01_H, modal.
    std::function<void()> diffTable;
    // The rental-case selection (button 11, KAN_JireiSelect).
    std::function<void()> chooseRentals;
    // マスタ編集: the hand-over is made; the screen unloads itself.
    std::function<void(const S01MasterEdit &)> openRental;
    // Mark the slot of the focused control again.
    std::function<void()> remark;
    // The breakdown grid's row rules (S01_CheckHosokuRule) after a cell change of rows 1 to 5.
    std::function<void()> ruleCheck;
};

// CSCmdBtn_S01_2(index), 0 to 11, for the marked slot (0 none).
void S01_RentButton(CardBuffer &card, int index, int markedSlot, const DirectOpsHooks &hooks);
// cmdClear_S01_2(8..10): release slot 1 to 3 after its question; recompute and re-mark either way.
void S01_UnlinkButton(CardBuffer &card, int slot, const DirectOpsHooks &hooks);

// 支払賃料からの候補値 (54) into the effective rent (42); 支払賃料の候補値 (52) into the paid rent (43) and the
// standard-floor row of the breakdown. `ask` asks first. False when not done (No, or no standard-floor row
// in a filled grid: "(２)総収益算出内訳に、基準階の行が見つかりませんでした。").
bool S01_CandidateToEffective(CardBuffer &card, bool ask);
bool S01_CandidateToBreakdown(CardBuffer &card, bool ask);

// Enter in ImN_S01_2(43) or (44): the conversion, and when the candidate differs the question to carry it.
void S01_StandardFloorRentEntered(CardBuffer &card);

// A value change of a section-1 input outside a case load: ｒ/ｎ into section 2, the caption and checks.
void S01_RentValueChanged(CardBuffer &card, int index);

// A changed cell of vaSpread_S01_3 (col, row): the standard-floor rent, the ratio arithmetic, months 0, then
// the row rules (hooks.ruleCheck).
void S01_GridCellChanged(CardBuffer &card, int col, int row, const DirectOpsHooks &hooks = {});

// CSCmdBtn_S01_3: 0 行挿入, 1 行削除, 2 同上 on the active row (rows 1 to 5, 同上 2 to 5); then recompute
// "SI_S01_3".
void S01_GridRowCommand(CardBuffer &card, int command, int row);

// ⑦地域要因の比較 0 for every slot whose slash tick is set.
void S01_SlashTicks(CardBuffer &card);

// The standard-floor caption "※基準階 …" and its writer into Kijunkai_S01_3.
QString S01_KijunkaiCaption(const CardBuffer &card);
void DISP_Kijyunkai(CardBuffer &card);

// The three slots cleared without asking, then recompute; the caller re-marks.
void DeleteJirei(CardBuffer &card);

} // namespace doza
