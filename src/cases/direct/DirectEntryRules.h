#pragma once
// What the direct-method card does while the user works in its inputs: where Enter leads, what a changed
// value checks or rewrites (key text, price date, その他, the floor-area-ratio hint, the register link), and
// what the re-open request (a double-click) does to an input. Everything works on the card record; the
// screen routes its widget events here and does the window work from the answers.
//
// Panels and labels are card addresses: caption = text, state = visibility ("MsgPanelKanriNo"(0),
// "MsgWareki"(0), "MsgPanel"(1), "Label_KYouseki_S01_1"(0), ...).
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/CaseMasterCommon.h"

namespace doza {

// The exceptions of the card's Enter order ("next index of the same array" otherwise).
std::span<const EnterMove> S01EnterOrder();

// The control Enter in an input moves to: an input, {"MenuButton", section}, or {"", -1} (stays). Enter in
// 管理２ (ImN_S01_1(0)) answers ImT_S01_1(1): the screen loads the case first.
CardAddress S01EnterTarget(const CardAddress &input);

// What the change rules need beyond the record; an unset hook does nothing (the register link defaults to
// SI_S01_GET_SI_02).
struct S01EntryHooks {
    std::function<void()> registerLink;         // GET_SI_02
    std::function<void()> rentalCheck;          // Chintai_Chk: relock the rental-case slots
    std::function<void(int index)> rentCopy;    // ImN_S01_2(48)/(49) typed: copied into section 2
    std::function<void()> standardFloorCaption; // DISP_Kijyunkai
};

// The change rules of an input of the card (and the 宅地区分 options), run after the record took the value.
void S01ValueChanged(CardBuffer &card, const CardAddress &input, const S01EntryHooks &hooks = {});

// The panels and labels that follow the record after a load or a clear (key check, price date, その他, hint).
void S01RefreshDisplays(CardBuffer &card);

// The key text check: MsgPanelKanriNo(0) shows the message of a 管理１ that is not full-width text of at most
// 20 bytes, or hides.
void S01_CheckKanri1(CardBuffer &card);
// The price-date check: MsgWareki(0) "注：価格年和暦が正しくありません！" unless era, year, month (July for
// 基準地, else January) and day 1 are a date of that era; an empty era with year 0 is nothing entered.
void S01_CheckWareki(CardBuffer &card);
// The その他 warning on MsgPanel(1) for 地域地区, 地域地区2 and その他の時の内容.
void S01_SonotaWarn(CardBuffer &card);

// What a re-open request asks of the screen after the rule has changed the record.
enum class S01Reopen {
    None,
    Refill,   // set the input's list up again and show it (S01ListFor)
    Register, // the typed text went into the text master of `request`; refill with it and show
    Reenter,  // when the list is shown, set it up again for the input
    Beep,     // a linked rental slot's area code: nothing but a beep
};
struct S01ReopenResult {
    S01Reopen action = S01Reopen::None;
    std::optional<CardListRequest> request; // Register: the master with type 6
};
// The re-open request of an input or of a cell of the income grid.
S01ReopenResult S01ReopenRequest(CardBuffer &card, const CardAddress &input, const S01EntryHooks &hooks = {});

} // namespace doza
