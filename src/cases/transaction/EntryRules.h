#pragma once
// What the transaction case card does while the user works in the inputs of pages 1 to 3: the pick list an
// input opens, what a double-click does, what a change completes, clears, locks or checks, where Enter leads,
// and the warning panels. Everything works on the card record; the form routes its widget events here and
// does the window work (list placement, focus) from the answers.
//
// Warning panels and labels are card addresses too: their caption is the address's text and their state its
// visibility ("MsgWareki"(0..9), "MsgPanel"(0..5), "MsgPanel_T01_1"(0, 1, 2, 7), "MsgPanelKanriNo"(0),
// "MsgPanel_T01_2"(1, 5, 6), "MsgPanel_T01_3"(0), "Label_KYouseki_T01_3"(0), "lblShubetu"(0, 1), ...).
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"

namespace doza {

// What a rule needs beyond the record; an unset hook does nothing.
struct T01EntryHooks {
    // Keisan_JitenSyuusei of pages 4 and 5 (the screen runs it only while it is the active window).
    std::function<void()> timeRecompute;
    // The map command follows ZpfCheckMapBtnEnable.
    std::function<void()> mapRefresh;
    // The tool "ID_図面設定" enabled or not.
    std::function<void(bool)> drawingTool;
    // The land-type check of the card (CheckTotiShubetu).
    std::function<void()> landTypeCheck;
};

// --- pick lists ---

// The list an input opens when it is entered.
using T01ListRequest = CardListRequest;

// The list of a text or number input of pages 1 to 3; none for an input without a list.
std::optional<T01ListRequest> T01ListFor(const CardBuffer &card, const CardAddress &input);

// The era inputs whose list is the era master: the eras of page 1 that list it and the 価格年 era of pages 4 and 5.
bool T01EraOfMaster(const CardAddress &input);

// The index by which the pick-list owner names an input of its page: a number input of page 1 is 100 + index,
// a text input its index; -1 for any other input.
int T01ListOwnerIndex(const CardAddress &input);
// The page whose owner an input sets (1 to 3), 0 for another control.
int T01InputPage(const CardAddress &input);

// What a double-click asks of the screen after the rule has changed the record.
enum class T01DoubleClick {
    None,
    Refill,         // show the list again with the current request (GET_MST)
    Register,       // the typed text has gone into the phrase master of the request; refill and show it
    Reenter,        // when the list is visible, run the entering rules for the input again
    EnterAndRefill, // run the entering rules, then refill and show
};
struct T01DoubleClickResult {
    T01DoubleClick action = T01DoubleClick::None;
    std::optional<T01ListRequest> request; // Register: the phrase master with kind 6
};
// The double-click rule of an input of pages 1 to 3 (sets gszPickListCaller, registers phrases with
// Mst_AddText, clears coded inputs with their codes and runs the rules that follow).
T01DoubleClickResult T01DoubleClicked(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks = {});

// --- Enter order ---

// The control that Enter in an input of pages 1 to 3 moves to: an input, or {"MenuButton", page tab}. An
// empty array: no move (郵便検索 runs the postal search instead).
CardAddress T01EnterTarget(const CardBuffer &card, const CardAddress &input);

// --- change rules ---

// The change rules of an input of pages 1 to 3 (and the option buttons SSOption_T01_1), run after the record
// took the new value. Values the rules write run their own rules in turn when they change.
void T01InputChanged(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks = {});
// Leaving a number input of page 1: Keisan_Card_T01 (and 県ｺｰﾄﾞ the map refresh).
void T01NumberLeft(CardBuffer &card, int index, const T01EntryHooks &hooks = {});
// A mouse operation on the options 公簿 (0) and 実測 (1): the land unit price silently by the settings.
void T01SizeOptionMouse(CardBuffer &card, int option);
// The reading (kana) the input method reports for text converted in 所在地番 (6) or 地番 (36): appended in
// full-width to 所在地番カナ. The screen calls it where the platform gives a reading.
void T01ReadingArrived(CardBuffer &card, int textIndex, const QString &reading);

// The labels and panels that follow the record, after a load or a clear: mirrors, candidates and every check.
// Rules that empty or reset other inputs do not run.
void T01RefreshDisplays(CardBuffer &card);
// Designed captions and every panel hidden: the state of a new screen.
void T01InitPanels(CardBuffer &card);
// Every panel and label address the rules write (for the screen to show them).
struct T01PanelItem {
    const char *array;
    int index;
    int page;     // 1 to 5: the page it stands on
    bool warning; // a warning panel (hidden until a check shows it), else a label
};
std::span<const T01PanelItem> T01Panels();

// --- checks and candidates ---

void DispWarekiErrMsg(CardBuffer &card);
void ZpfCheckKeiyakuBi(CardBuffer &card);
void ZpfCheckHaibunhou(CardBuffer &card);
void ZpfCheckKinsetuKyori(CardBuffer &card);
void ZpfKenpeiKouho(CardBuffer &card);
void ZpfYousekiKouho(CardBuffer &card);
double ZpfMaxDouroFukuin(const CardBuffer &card);

// Whether a road distance is entered at the roundness asked for: below 50 any value; from 50 to below 100
// rounded half up at the tens; from 100 on rounded half up to two significant digits.
bool IsRoundTwoDigits(double value);
// True when the text holds the full-width closing quotation mark "”".
bool HasZenkakuQuote(const QString &text);

// The land (12) or building (15) unit price by rule 1 to 4 (上３桁四捨五入, 上３桁切り捨て, 小数点第１位四捨五入,
// 小数点第１位切り捨て). Quiet: nothing is asked and a missing total or area writes 0; otherwise the missing
// values are reported and nothing is written. False when nothing was written.
bool T01UnitPrice(CardBuffer &card, bool land, int rule, bool quiet);

// Keisan_JitenSyuusei of pages 4 and 5 with the settings' 時点修正率の計算, unless a case is being loaded.
void T01TimeRecompute(CardBuffer &card);

} // namespace doza
