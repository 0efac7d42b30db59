#pragma once
// What the rental case card does while the user works in its inputs: the change rules, the four era-date
// warnings, the re-open request, the Enter order and the small buttons of pages 1 and 2. Everything works on
// the card record; the screen routes its widget events here and does the window work from the answers.
//
// Panels and labels are card addresses (caption = text, state = visibility): "MsgPanelKanriNo"(0),
// "MsgWareki"(0..3), "MsgPanel"(1), "SikuName_S05_1"(0), "LabelTop"(0), "PanelChin1_S05_1"(0),
// "PanelChin2_S05_1"(0), "Label2_S05_3"(0, 1), "Label_Jiten_Syuusei_S05_3"(0).
#include <QString>
#include <functional>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"

namespace doza {

namespace rental {
inline const QString kT1 = QStringLiteral("ImT_S05_1");
inline const QString kN1 = QStringLiteral("ImN_S05_1");
inline const QString kT2 = QStringLiteral("ImT_S05_2");
inline const QString kN2 = QStringLiteral("ImN_S05_2");
inline const QString kN3 = QStringLiteral("ImN_S05_3");
inline const QString kForm = QStringLiteral("SI_S05");
} // namespace rental

// What a rule needs beyond the record; an unset hook does nothing.
struct S05EntryHooks {
    // The time-correction candidate (the screen runs it only while it is the active window).
    std::function<void()> timeRecompute;
    // The tool "ID_図面設定" enabled or not.
    std::function<void(bool)> drawingTool;
};

// --- change rules ---

// The rules of an input of pages 1 to 3 after the record took the new value. Values the rules write run their
// own rules in turn when they change.
void S05InputChanged(CardBuffer &card, const CardAddress &input, const S05EntryHooks &hooks = {});
// A reading the input method reported for text typed into `input`: one of 所在地番 goes, full width, to the end
// of 所在地番カナ; readings of other inputs are not kept.
void S05ReadingTyped(CardBuffer &card, const CardAddress &input, const QString &reading,
                     const S05EntryHooks &hooks = {});
// The four era-date warnings MsgWareki(0..3).
void S05_CheckWareki(CardBuffer &card);
// "ID_図面設定" is offered exactly when the key has both parts.
bool S05DrawingToolEnabled(const CardBuffer &card);

// Designed captions and every warning hidden: the state of a new screen.
void S05InitPanels(CardBuffer &card);
// The labels and panels that follow the record after a load or a clear; rules that change other inputs do not
// run.
void S05RefreshDisplays(CardBuffer &card);

// Whether leaving or Enter in the input recomputes the card (page 1 and page 3 numbers).
bool S05RecalcsOnLeave(const CardAddress &input);

// --- Enter order ---

// The control Enter in an input moves to: an input, {"MenuButton", page}, or {"", -1} (the focus stays:
// 郵便検索 runs the postcode search instead).
CardAddress S05EnterTarget(const CardBuffer &card, const CardAddress &input);

// --- re-open request ---

enum class S05Reopen {
    None,
    Refill,         // show the list again with the current request
    Register,       // the typed text has gone into the free-text master of the request; refill and show it
    Reenter,        // when the list is visible, run the entering rules of the input again
    EnterAndRefill, // run the entering rules, then refill and show
};
struct S05ReopenResult {
    S05Reopen action = S05Reopen::None;
    std::optional<CardListRequest> request; // Register: the free-text master
};
S05ReopenResult S05ReopenRequest(CardBuffer &card, const CardAddress &input, const S05EntryHooks &hooks = {});

// --- buttons of pages 1 and 2 (each asks first where it says so) ---

// "管理番号を事例番号へコピーします。よろしいですか？" then 管理１ / 管理２ into the case number.
bool S05CopyKeyToCaseNumber(CardBuffer &card, const S05EntryHooks &hooks = {});
// "事例番号をクリアします。よろしいですか？" then the case number emptied.
bool S05ClearCaseNumber(CardBuffer &card, const S05EntryHooks &hooks = {});
// With a latitude or longitude: "位置情報をクリアします。" / "よろしいですか？", then both 0.
bool S05ClearLocation(CardBuffer &card, const S05EntryHooks &hooks = {});
// The ｸﾘｱ of 付近の標準地 (standard) or 付近の基準地: numbers 0, name and code empty.
void S05ClearPoint(CardBuffer &card, bool standard, const S05EntryHooks &hooks = {});

// A master of the case-master folder (caseMaster) or of the unified-code folder.
QString S05MasterPath(bool caseMaster, const QString &file);
// A free-text case master of the card (navy list, type 6).
CardListRequest S05FreeTextList(const QString &file, int width);

// Writes a value and, when it changed, runs the change rules of the written input.
void S05Put(CardBuffer &card, const CardAddress &input, const QVariant &v, const S05EntryHooks &hooks);

} // namespace doza
