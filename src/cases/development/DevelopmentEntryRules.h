#pragma once
// What the land-development case card does while the user works in its inputs: where Enter leads, what a
// change completes, clears or checks, what the re-open request (double-click) does, the warning panels, the
// buttons of sections 1 to 3 and the environment-condition defaults of "KankyoZ01.ini". Everything works on the
// card record; the screen routes its widget events here and does the window work from the answers.
//
// Panels and labels are card addresses: caption = the address's text, state = its visibility ("MsgWareki"(0..4),
// "MsgPanel"(0..6), "MsgPanel_Z01_1"(1, 2, 5), "SikuName_Z01_1"(0), "Label_KYouseki_Z01_3"(0), ...).
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"

namespace doza {

// What a rule needs beyond the record; an unset hook does nothing.
struct Z01EntryHooks {
    // The time-correction candidates with the card's option, run by the screen only while it is the active
    // window (the rules never call it while a case loads).
    std::function<void()> timeRefresh;
    // The tool "ID_図面設定" enabled or not.
    std::function<void(bool)> drawingTool;
};

// --- Enter order ---

// The control Enter in an input moves to: an input, {"MenuButton", section} or {"", -1} (stays; 郵便検索
// ImT_Z01_1(29) runs the postcode search instead). Number inputs of section 1 skip disabled ones.
CardAddress Z01EnterTarget(const CardBuffer &card, const CardAddress &input);

// --- change rules ---

// The change rules of an input, run after the record took the new value.
void Z01InputChanged(CardBuffer &card, const CardAddress &input, const Z01EntryHooks &hooks = {});
// Writes a value and, when it changed, runs the rules of the written input.
void Z01Put(CardBuffer &card, const CardAddress &input, const QVariant &value, const Z01EntryHooks &hooks = {});
// Leaving a number input of sections 1, 4 or 5 (and Enter in one): the card is recomputed; false for another.
bool Z01NumberLeft(CardBuffer &card, const CardAddress &input);

// --- panels ---

// Designed captions and every warning hidden: a new screen.
void Z01InitPanels(CardBuffer &card);
// The labels and warnings that follow the record, after a load or a clear (rules that empty other inputs do
// not run).
void Z01RefreshDisplays(CardBuffer &card);
// The land-type check: nothing to check on this card; the warning MsgPanel_Z01_1(5) stays hidden.
void Z01_CheckTotiShubetu(CardBuffer &card);
// Every panel or label the rules write, with the section (1 to 5) it stands in and whether it is a warning.
struct Z01PanelItem {
    const char *array;
    int index;
    int section;
    bool warning;
};
std::span<const Z01PanelItem> Z01Panels();

// --- buttons of sections 1 to 3 ---

// "管理番号" CSCmdBtn_Z01_1(5) and "事例番号クリア" (6), each after its OK/Cancel question. True when done.
bool Z01_CopyKeyToCaseNumber(CardBuffer &card, const Z01EntryHooks &hooks = {});
bool Z01_ClearCaseNumber(CardBuffer &card, const Z01EntryHooks &hooks = {});
// The clear buttons without a question: 標準地番号 CSCmdBtn_Z01_1(1), 基準地番号 (2), 接面状況 CSCmdBtn_Z01_3(0).
enum class Z01ClearGroup { StandardLot, BenchmarkLot, SideRoads };
void Z01_ClearGroup(CardBuffer &card, Z01ClearGroup group, const Z01EntryHooks &hooks = {});

// --- environment-condition defaults ---

// "KankyoZ01.ini" in the program folder.
QString Z01_KankyoIniPath();
// "規定値読込": with no file tells so; else asks and on OK puts ImT_Z01_2(15..25), their codes and ImN_Z01_2(8)
// back (missing keys: empty text, 0), the gas supply as the card keeps it. True when the card was written.
bool Z01_KankyoRead(CardBuffer &card, const QString &iniPath = Z01_KankyoIniPath());
// "規定値保存": asks and on OK writes them. True when written.
bool Z01_KankyoSave(const CardBuffer &card, const QString &iniPath = Z01_KankyoIniPath());

} // namespace doza
