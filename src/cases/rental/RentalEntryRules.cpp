/*
 * Runs the consequences of an edit in the rental card. A write goes through S05Put, which compares
 * the old and new value and passes a real change to S05InputChanged; that picks the rules by
 * control array, and the rules write further inputs through S05Put again, so a chain ends where a
 * value stays the same. Warnings and labels go back into the same card record as caption and
 * visibility, while the time correction and the drawing tool leave through the hooks. The re-open,
 * Enter and button functions only change the record and return an answer for the screen to act on.
 */
#include "cases/rental/RentalEntryRules.h"

#include <algorithm>
#include <array>

#include "cases/CardHelpers.h"
#include "cases/CaseMasterCommon.h"
#include "cases/RentalCard.h"
#include "cases/rental/RentalCandidates.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/PickList.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "storage/MasterLookups.h"

namespace doza {

using namespace rental;

namespace {

// Page 1 texts with a code beside them. S05ReopenRequest tests these lists before kFreeTexts, so
// an index entered in both would be emptied and never registered.
constexpr int kCoded1[] = {1, 3, 4, 5, 12, 13, 14, 15, 17, 18, 20, 22, 24, 25, 26, 28, 30, 31, 32, 33, 34, 35, 36};
constexpr int kCoded2[] = {1, 2, 4, 5, 6, 7, 10, 12, 15, 16};

// Free-text inputs whose text a re-open request registers in their case master.
struct FreeText {
    int page;
    int index;
    const char *file;
    // Used three times on a re-open: in the list request, in the shared pick-list state and as the
    // length given to Mst_AddText.
    int width;
};
constexpr FreeText kFreeTexts[] = {
    {1, 2, "MST_009.MDB", 20},  {1, 8, "MST_014.MDB", 60},  {1, 11, "MST_018.MDB", 30},
    {1, 16, "MST_066.MDB", 16}, {1, 29, "MST_067.MDB", 18}, {2, 0, "MST_068.MDB", 36},
    {2, 8, "MST_021.MDB", 20},  {2, 9, "MST_022.MDB", 20},  {2, 11, "MST_023.MDB", 20},
};

// Each row is a source input and its target, and the order is not the index order: the numbers of
// page 1 run 16, 21, 23, 17, 19, 20 and then go to text 30.
constexpr EnterMove kEnter[] = {
    {"ImT_S05_1", 0, "ImN_S05_1", 0},
    {"ImT_S05_1", 1, "ImN_S05_1", 1},
    {"ImT_S05_1", 2, "ImN_S05_1", 4},
    {"ImT_S05_1", 5, "ImN_S05_1", 5},
    {"ImT_S05_1", 6, "", 0},
    {"ImT_S05_1", 10, "ImT_S05_1", 12},
    {"ImT_S05_1", 12, "ImN_S05_1", 31},
    {"ImT_S05_1", 13, "ImN_S05_1", 8},
    {"ImT_S05_1", 14, "ImN_S05_1", 9},
    {"ImT_S05_1", 17, "ImN_S05_1", 11},
    {"ImT_S05_1", 23, "ImT_S05_1", 34},
    {"ImT_S05_1", 29, "ImN_S05_1", 25},
    {"ImT_S05_1", 30, "ImN_S05_1", 29},
    {"ImT_S05_1", 31, "ImN_S05_1", 30},
    {"ImT_S05_1", 33, "ImT_S05_1", 18},
    {"ImT_S05_1", 36, "ImT_S05_1", 27},
    {"ImN_S05_1", 0, "ImT_S05_1", 1},
    {"ImN_S05_1", 4, "ImT_S05_1", 3},
    {"ImN_S05_1", 7, "ImT_S05_1", 6},
    {"ImN_S05_1", 8, "ImT_S05_1", 14},
    {"ImN_S05_1", 10, "ImT_S05_1", 15},
    {"ImN_S05_1", 16, "ImN_S05_1", 21},
    {"ImN_S05_1", 17, "ImN_S05_1", 19},
    {"ImN_S05_1", 19, "ImN_S05_1", 20},
    {"ImN_S05_1", 20, "ImT_S05_1", 30},
    {"ImN_S05_1", 24, "ImT_S05_1", 30},
    {"ImN_S05_1", 21, "ImN_S05_1", 23},
    {"ImN_S05_1", 23, "ImN_S05_1", 17},
    {"ImN_S05_1", 25, "MenuButton", 1},
    {"ImN_S05_1", 28, "ImT_S05_1", 31},
    {"ImN_S05_1", 29, "ImT_S05_1", 31},
    {"ImN_S05_1", 30, "ImT_S05_1", 32},
    {"ImN_S05_1", 32, "ImT_S05_1", 13},
    {"ImT_S05_2", 3, "ImN_S05_2", 0},
    {"ImT_S05_2", 4, "ImN_S05_2", 3},
    {"ImT_S05_2", 5, "ImT_S05_2", 8},
    {"ImT_S05_2", 10, "ImN_S05_2", 9},
    {"ImT_S05_2", 12, "ImN_S05_2", 10},
    {"ImT_S05_2", 16, "ImN_S05_2", 11},
    {"ImT_S05_2", 17, "ImN_S05_2", 17},
    {"ImT_S05_2", 18, "ImN_S05_2", 21},
    {"ImT_S05_2", 19, "ImT_S05_2", 20},
    {"ImT_S05_2", 20, "ImN_S05_2", 23},
    {"ImN_S05_2", 2, "ImT_S05_2", 4},
    {"ImN_S05_2", 4, "ImT_S05_2", 8},
    {"ImN_S05_2", 8, "ImT_S05_2", 6},
    {"ImN_S05_2", 9, "ImT_S05_2", 11},
    {"ImN_S05_2", 10, "ImT_S05_2", 13},
    {"ImN_S05_2", 11, "ImN_S05_2", 13},
    {"ImN_S05_2", 13, "ImT_S05_2", 19},
    {"ImN_S05_2", 22, "ImT_S05_2", 19},
    {"ImN_S05_2", 16, "ImT_S05_2", 17},
    {"ImN_S05_2", 20, "ImT_S05_2", 18},
    {"ImN_S05_2", 24, "MenuButton", 2},
    {"ImN_S05_3", 5, "MenuButton", 0},
};

// The caption decides the visibility, so a warning is cleared by passing an empty string.
void showPanel(CardBuffer &card, const QString &array, int index, const QString &caption) {
    card.setText(array, index, caption);
    card.setVisible({array, index}, !caption.isEmpty());
}

bool loading() {
    return rentalCardSession().loading == 1;
}

// Holds both conditions, the session not loading and the hook being set, so the change rules can
// call it without testing either.
void runTime(const S05EntryHooks &hooks) {
    if (!loading() && hooks.timeRecompute)
        hooks.timeRecompute();
}

void drawingTool(const CardBuffer &card, const S05EntryHooks &hooks) {
    if (hooks.drawingTool)
        hooks.drawingTool(S05DrawingToolEnabled(card));
}

void topLabel(CardBuffer &card) {
    Card_SetTopLabel(card, kForm, {card.text(kT1, 0), card.number(kN1, 0)});
}

// The municipality's print name (印刷内容 of the prefecture's municipality master), as the print texts give it
// with an empty suffix.
void municipalityLabel(CardBuffer &card) {
    Card_ShowMunicipalityName(card, kN1, QStringLiteral("SikuName_S05_1"));
}

// The text returned by the check is itself the caption, so an empty result hides the panel.
void keyTextCheck(CardBuffer &card) {
    showPanel(card, QStringLiteral("MsgPanelKanriNo"), 0, CheckZenkakuText(card.text(kT1, 0), 20, 20, 1));
}

// Reads texts 2 and 3 of page 2 together, which is why a change of either one calls it.
void structureWarning(CardBuffer &card) {
    SonotaWarnLabel(card, {QStringLiteral("MsgPanel"), 1}, card.text(kT2, 3), card.text(kT2, 2));
}

void text1Changed(CardBuffer &card, int i, const S05EntryHooks &hooks) {
    switch (i) {
    case 0:
        keyTextCheck(card);
        break;
    case 2:
        topLabel(card);
        break;
    case 8:
        card.setText("ImText1", 6, card.text(kT1, 8));
        // An emptied place also empties its reading. S05Put then runs case 37, which clears the
        // mirrored "ImText1"(0) as well.
        if (card.text(kT1, 8).isEmpty())
            S05Put(card, {kT1, 37}, QString(), hooks);
        break;
    case 37:
        card.setText("ImText1", 0, card.text(kT1, 37));
        break;
    case 28:
        // The rules of number 25 do not recalculate the card, since that normally happens on
        // leaving the input. The zero written here therefore needs its own S05Recalc.
        if (Card_Trimmed(card, kT1, 28) == u"無") {
            S05Put(card, {kN1, 25}, 0.0, hooks);
            S05Recalc(card);
        }
        break;
    default:
        break;
    }
    // Texts 1 and 17 are the era names of the price date and the lease date, the two ends of the
    // time-correction period.
    if (i == 1 || i == 17)
        runTime(hooks);
}

void number1Changed(CardBuffer &card, int i, const S05EntryHooks &hooks) {
    if (i == 0)
        drawingTool(card, hooks);
    if (i == 4)
        topLabel(card);
    // The name depends on prefecture (2) and municipality (3) together, so either one refreshes
    // it.
    if (i == 2 || i == 3)
        municipalityLabel(card);
    // Number 1 is the price year and 11 to 13 are year, month and day of the lease date, the
    // numeric parts of the same period.
    if (i == 1 || (i >= 11 && i <= 13))
        runTime(hooks);
}

void text2Changed(CardBuffer &card, int i, const S05EntryHooks &hooks) {
    // An unknown building date keeps no year or month. S05_CheckWareki accepts this word whatever
    // the numbers are, so the zeros raise no warning.
    if (i == 4 && Card_Trimmed(card, kT2, 4) == u"不詳") {
        S05Put(card, {kN2, 3}, 0.0, hooks);
        S05Put(card, {kN2, 4}, 0.0, hooks);
    }
    if (i == 2 || i == 3)
        structureWarning(card);
}

// The code is reset before the text, so rules started by the text change already find code 0 and
// not the old one.
void clearCoded(CardBuffer &card, const QString &array, int index, int page, const S05EntryHooks &hooks) {
    card.setCode(index, page, 0);
    S05Put(card, {array, index}, QString(), hooks);
}

bool askOkCancel(const QString &prompt) {
    return MsgBox(prompt, vbOKCancel + vbQuestion) == vbOK;
}

} // namespace

void S05Put(CardBuffer &card, const CardAddress &input, const QVariant &v, const S05EntryHooks &hooks) {
    const QVariant before = card.value(input);
    card.set(input, v);
    // Numbers are compared as doubles, so an unset number and 0.0 count as equal and start no
    // rules. Texts must match exactly. The old value has to be read before the write above.
    const bool number = input.array.startsWith(QLatin1String("ImN_"));
    const bool same = number ? before.toDouble() == v.toDouble() : before.toString() == v.toString();
    if (!same)
        S05InputChanged(card, input, hooks);
}

// Without a configured folder the bare file name is returned, with no leading slash.
QString S05MasterPath(bool caseMaster, const QString &file) {
    const QString folder = caseMaster ? folders().gszCaseMasterPath : folders().gszUnifiedCodePath;
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

// Builds the same request that S05ListFor makes from a table row of kind 6; keep the two in step.
CardListRequest S05FreeTextList(const QString &file, int width) {
    return CardListRequest{S05MasterPath(true, file), 6, width, true};
}

bool S05DrawingToolEnabled(const CardBuffer &card) {
    return !card.text(kT1, 0).isEmpty() && card.number(kN1, 0) != 0;
}

void S05InputChanged(CardBuffer &card, const CardAddress &input, const S05EntryHooks &hooks) {
    // Addresses with a row have no change rules on this card.
    if (input.row >= 0)
        return;
    if (input.array == kT1)
        text1Changed(card, input.index, hooks);
    else if (input.array == kN1)
        number1Changed(card, input.index, hooks);
    else if (input.array == kT2)
        text2Changed(card, input.index, hooks);
    else if (input.array == kN3) {
        // Only number 3 of the sheet affects the time correction, but each number of page 3
        // refreshes the two rent labels. The era check is skipped because it reads nothing from
        // page 3.
        if (input.index == 3)
            runTime(hooks);
        S05_SheetLabels(card);
        return;
    } else if (input.array != kN2) {
        return;
    }
    // Comes after the rules of pages 1 and 2, so the warnings judge the values those rules have
    // just written.
    S05_CheckWareki(card);
}

void S05ReadingTyped(CardBuffer &card, const CardAddress &input, const QString &reading, const S05EntryHooks &hooks) {
    // The reading is appended because text arrives in pieces: with アイ already stored, a reading ｳ
    // gives アイウ. The place itself is not touched here.
    if (input == CardAddress{kT1, 8} && !reading.isEmpty())
        S05Put(card, {kT1, 37}, card.text(kT1, 37) + ToWide(reading), hooks);
}

void S05_CheckWareki(CardBuffer &card) {
    const QString wareki = QStringLiteral("MsgWareki");
    auto show = [&](int panel, bool ok, const char *caption) {
        showPanel(card, wareki, panel, ok ? QString() : QString::fromUtf8(caption));
    };
    // The price date has only an era and a year in the card, so 1 stands in for month and day.
    show(0, IsValidWarekiDate(card.text(kT1, 1), Card_Whole(card, kN1, 1), 1, 1, 2),
         "注：価格年和暦が正しくありません！");
    show(1,
         IsValidWarekiDate(card.text(kT1, 5), Card_Whole(card, kN1, 5), Card_Whole(card, kN1, 6),
                           Card_Whole(card, kN1, 7), 0),
         "※調査年月日和暦が正しくありません！");
    show(2,
         IsValidWarekiDate(card.text(kT1, 17), Card_Whole(card, kN1, 11), Card_Whole(card, kN1, 12),
                           Card_Whole(card, kN1, 13), 0),
         "※賃貸時点和暦が正しくありません！");
    // The building date has no day, so 1 is passed for it, and the word for unknown passes without
    // looking at year and month.
    const bool unknown = Card_Trimmed(card, kT2, 4) == u"不詳";
    show(3, unknown || IsValidWarekiDate(card.text(kT2, 4), Card_Whole(card, kN2, 3), Card_Whole(card, kN2, 4), 1, 1),
         "※建築時期和暦が正しくありません！");
}

// Reads nothing from the record, so a warning that applies to loaded data appears only after
// S05RefreshDisplays.
void S05InitPanels(CardBuffer &card) {
    for (int i = 0; i <= 3; ++i)
        showPanel(card, QStringLiteral("MsgWareki"), i, QString());
    showPanel(card, QStringLiteral("MsgPanelKanriNo"), 0, QString());
    showPanel(card, QStringLiteral("MsgPanel"), 1, QString());
    // The land-type warning of the frame is never raised on this card.
    card.setVisible({QStringLiteral("MsgPanel_S05_1"), 5}, false);
    card.setVisible({QStringLiteral("PanelChin1_S05_1"), 0}, false);
    card.setVisible({QStringLiteral("PanelChin2_S05_1"), 0}, false);
}

// Calls the display functions directly and not S05InputChanged. Otherwise a stored 無 or 不詳 would
// write zeros over numbers that were just loaded.
void S05RefreshDisplays(CardBuffer &card) {
    keyTextCheck(card);
    topLabel(card);
    municipalityLabel(card);
    structureWarning(card);
    S05_CheckWareki(card);
    S05_SheetLabels(card);
}

bool S05RecalcsOnLeave(const CardAddress &input) {
    return input.row < 0 && (input.array == kN1 || input.array == kN3);
}

CardAddress S05EnterTarget(const CardBuffer &card, const CardAddress &input) {
    // This target depends on whether text 2 is enabled at that moment, so it cannot be a row of
    // kEnter.
    if (input.array == kN1 && input.index == 3)
        return {kT1, card.enabled({kT1, 2}) ? 2 : 3};
    // The highest index of the input's array, handed to NextFocus with the table. An array not
    // named here keeps -1 and gets the empty address.
    int last = -1;
    if (input.array == kT1)
        last = 37;
    else if (input.array == kN1)
        last = 32;
    else if (input.array == kT2)
        last = 20;
    else if (input.array == kN2)
        last = 24;
    else if (input.array == kN3)
        last = 5;
    if (last < 0)
        return {QString(), -1};
    return NextFocus(kEnter, input, last);
}

S05ReopenResult S05ReopenRequest(CardBuffer &card, const CardAddress &input, const S05EntryHooks &hooks) {
    const int i = input.index;
    // Number inputs get page 0 and skip the whole list part below.
    const int page = input.array == kT1 ? 1 : input.array == kT2 ? 2 : 0;
    if (page != 0) {
        pickList().gszPickListCaller = kForm;
        if (IndexListed(page == 1 ? std::span<const int>(kCoded1) : std::span<const int>(kCoded2), i)) {
            clearCoded(card, input.array, i, page, hooks);
            // Clearing runs the time correction only if the text really changed. The code is reset
            // even when the text was already empty, so the era names ask for it once more.
            if (page == 1 && (i == 1 || i == 17))
                runTime(hooks);
            return {S05Reopen::Refill, std::nullopt};
        }
        for (const FreeText &f : kFreeTexts) {
            if (f.page != page || f.index != i)
                continue;
            // Mst_AddText is handed only the width and the text, so the shared pick-list state is
            // pointed at this master before the call. A database error still ends in Register with
            // the same request.
            CardListRequest r = S05FreeTextList(QString::fromUtf8(f.file), f.width);
            PickListState &p = pickList();
            p.gszMdbPath = r.master;
            p.giPickListType = 6;
            p.giPickListWidth = static_cast<qint16>(f.width);
            try {
                Mst_AddText(f.width, card.text(input.array, i));
            } catch (const DbError &) {
                // The list shows the master as it is.
            }
            return {S05Reopen::Register, r};
        }
        return {S05Reopen::Reenter, std::nullopt};
    }
    // An empty price year is filled with the current era year, where Val turns a text such as "07"
    // into 7. A year already entered stays, and the screen has nothing more to do.
    if (input.array == kN1 && i == 1) {
        if (card.number(kN1, 1) == 0)
            S05Put(card, input, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))), hooks);
        return {};
    }
    // The old prefecture or municipality is dropped before the list opens. With prefecture 0,
    // S05ListFor can preselect the default one.
    if (input.array == kN1 && (i == 2 || i == 3)) {
        S05Put(card, input, 0.0, hooks);
        return {S05Reopen::EnterAndRefill, std::nullopt};
    }
    return {S05Reopen::Reenter, std::nullopt};
}

// False means the user declined and nothing was written; true is returned even if the case number
// already matched.
bool S05CopyKeyToCaseNumber(CardBuffer &card, const S05EntryHooks &hooks) {
    if (!askOkCancel(QStringLiteral("管理番号を事例番号へコピーします。よろしいですか？")))
        return false;
    S05Put(card, {kT1, 2}, card.text(kT1, 0), hooks);
    S05Put(card, {kN1, 4}, card.number(kN1, 0), hooks);
    return true;
}

bool S05ClearCaseNumber(CardBuffer &card, const S05EntryHooks &hooks) {
    if (!askOkCancel(QStringLiteral("事例番号をクリアします。よろしいですか？")))
        return false;
    S05Put(card, {kT1, 2}, QString(), hooks);
    S05Put(card, {kN1, 4}, 0.0, hooks);
    return true;
}

bool S05ClearLocation(CardBuffer &card, const S05EntryHooks &hooks) {
    // One coordinate other than 0 is enough to ask. With both at 0 the result is false without a
    // question, the same answer as a refusal.
    if (card.number(kN1, 31) == 0 && card.number(kN1, 32) == 0)
        return false;
    if (!askOkCancel(QStringLiteral("位置情報をクリアします。\r\nよろしいですか？")))
        return false;
    S05Put(card, {kN1, 31}, 0.0, hooks);
    S05Put(card, {kN1, 32}, 0.0, hooks);
    return true;
}

// The standard point owns numbers 15 to 18 and text 17, the other point numbers 19 to 22 and text
// 18. With standard false the loop therefore clears 19, 20, 21 and 22.
void S05ClearPoint(CardBuffer &card, bool standard, const S05EntryHooks &hooks) {
    const int first = standard ? 15 : 19;
    for (int i = first; i <= first + 3; ++i)
        S05Put(card, {kN2, i}, 0.0, hooks);
    const int name = standard ? 17 : 18;
    clearCoded(card, kT2, name, 2, hooks);
}

} // namespace doza
