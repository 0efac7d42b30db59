#pragma once
// What the indirect-method case card does while the user works in its inputs: where Enter leads, what a
// change completes or refreshes, which inputs recompute the card when they are left, and the labels that
// follow the record after a load or a clear. Everything works on the card record; the screen routes its
// widget events here and does the window work (focus, tools) from the answers and hooks.
#include <QString>
#include <functional>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CaseMasterCommon.h"

namespace doza {

inline constexpr const char *kS02Form = "SI_S02";

// What a rule needs beyond the record; an unset hook does nothing.
struct S02EntryHooks {
    // The time-correction candidate with the settings option (the screen runs it only while it is the
    // active window and no case is being loaded).
    std::function<void()> timeRecompute;
    // The tool "ID_図面設定" enabled or not.
    std::function<void(bool)> drawingTool;
};

// --- Enter order ---

// The exceptions of the Enter order; any other index moves to the next index of its array.
std::span<const EnterMove> S02EnterOrder();
// The control Enter in an input moves to: an input, {"MenuButton", i}, or {"", -1} (the focus stays: 郵便検索
// runs the postcode search instead, 備考 is the last input of its section).
CardAddress S02EnterTarget(const CardAddress &input);

// --- change rules ---

// The change rules of an input, run after the record took the new value.
void S02ValueChanged(CardBuffer &card, const CardAddress &input, const S02EntryHooks &hooks = {});
// Whether leaving the input (or releasing Enter in it) recomputes the card: the number inputs of every
// section but 街路・交通・環境, and the options of 規模区分.
bool S02RecomputesOnLeave(const CardAddress &input);
// Keisan_Card_S02 with the caller tag.
void S02Recompute(CardBuffer &card, const QString &tag = QStringLiteral("SI_S02"));

// --- displays ---

// The key check of 管理１ (full-width, 20 bytes, one line) into MsgPanelKanriNo(0).
void S02KeyCheck(CardBuffer &card);
// The floor-area-ratio hint Label_KYouseki_S02_3 from 主たる用途地域, the road width and 容積率 主たる指定.
void S02FloorRatioHint(CardBuffer &card);
// The municipality's print name beside 事例番号 (SikuName_S02_1).
void S02MunicipalityName(CardBuffer &card);
// The land-type check of the kind: an indirect-method case gets no warning, the panel stays hidden.
void CheckTotiShubetu(CardBuffer &card);
// Whether the drawing tool may be used: 管理１ not empty and 管理２ not 0.
bool S02DrawingToolOn(const CardBuffer &card);
// The labels and panels that follow the record, after a load or a clear (the rules that empty or reset other
// inputs do not run).
void S02RefreshDisplays(CardBuffer &card);

// --- time correction ---

// The time-correction candidate of section 7 with the kind's option 時点修正率の計算 (1 also writes 時点修正),
// unless a case is being loaded.
void S02TimeRecompute(CardBuffer &card);
// The period of 収益に対する期間 and the monthly rate into the time-correction globals, and the caller name
// "SI_S02_8", for the time-correction rate table.
void S02SetTimePeriod(CardBuffer &card);
// ZpfRe_Disp_S02_8: the candidate label only; 時点修正 in red (255) while the option is automatic.
void ZpfRe_Disp_S02_8(CardBuffer &card);

} // namespace doza
