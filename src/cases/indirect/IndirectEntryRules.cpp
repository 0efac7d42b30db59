/*
 * Holds the input rules of the indirect-method card as free functions over the card record,
 * without touching a widget. A change enters through S02ValueChanged, which picks the labels,
 * resets and hooks to run from the array name and index of the input. Enter is answered from two
 * tables, one with the exceptional moves and one with the end of each array. Recomputing on
 * leaving an input is a separate question, answered by S02RecomputesOnLeave. The time-correction
 * functions at the end also use state outside the record: the session's loading mark, the
 * settings, and the globals for the period and the caller name.
 */
#include "cases/indirect/IndirectEntryRules.h"

#include "cases/CardHelpers.h"
#include "cases/IndirectCard.h"
#include "cases/calc/IndirectCalc.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/TimeAdjustment.h"
#include "common/EraMaster.h"
#include "common/LandType.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "common/TimeCorrection.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S02_1");
const QString kN1 = QStringLiteral("ImN_S02_1");

// Each row reads from array and index to array and index. The rows chain: Enter in ImT_S02_1 29
// goes to 6, from there to 30 and then to 7, so changing one row can cut others off. An empty
// target array marks an input where Enter leads nowhere.
constexpr EnterMove kEnter[] = {
    {"ImT_S02_1", 0, "ImN_S02_1", 0},   {"ImT_S02_1", 1, "ImN_S02_1", 1},   {"ImT_S02_1", 2, "ImN_S02_1", 4},
    {"ImT_S02_1", 5, "ImN_S02_1", 5},   {"ImT_S02_1", 6, "ImT_S02_1", 30},  {"ImT_S02_1", 11, "ImN_S02_1", 8},
    {"ImT_S02_1", 18, "ImN_S02_1", 14}, {"ImT_S02_1", 21, "ImN_S02_1", 15}, {"ImT_S02_1", 22, "ImN_S02_1", 17},
    {"ImT_S02_1", 23, "ImN_S02_1", 21}, {"ImT_S02_1", 27, "MenuButton", 1}, {"ImT_S02_1", 28, "", 0},
    {"ImT_S02_1", 29, "ImT_S02_1", 6},  {"ImT_S02_1", 30, "ImT_S02_1", 7},  {"ImN_S02_1", 0, "ImT_S02_1", 1},
    {"ImN_S02_1", 3, "ImT_S02_1", 2},   {"ImN_S02_1", 4, "ImT_S02_1", 3},   {"ImN_S02_1", 7, "ImT_S02_1", 28},
    {"ImN_S02_1", 13, "ImT_S02_1", 12}, {"ImN_S02_1", 14, "ImT_S02_1", 19}, {"ImN_S02_1", 16, "ImT_S02_1", 22},
    {"ImN_S02_1", 20, "ImT_S02_1", 23}, {"ImN_S02_1", 22, "ImT_S02_1", 24}, {"ImT_S02_2", 1, "ImN_S02_2", 0},
    {"ImT_S02_2", 7, "ImN_S02_2", 1},   {"ImT_S02_2", 10, "ImN_S02_2", 2},  {"ImT_S02_2", 13, "ImN_S02_2", 4},
    {"ImT_S02_2", 14, "ImN_S02_2", 6},  {"ImT_S02_2", 15, "ImN_S02_2", 7},  {"ImT_S02_2", 16, "ImN_S02_2", 8},
    {"ImT_S02_2", 19, "ImN_S02_2", 9},  {"ImT_S02_2", 24, "MenuButton", 2}, {"ImN_S02_2", 0, "ImT_S02_2", 2},
    {"ImN_S02_2", 1, "ImT_S02_2", 8},   {"ImN_S02_2", 3, "ImT_S02_2", 11},  {"ImN_S02_2", 5, "ImT_S02_2", 14},
    {"ImN_S02_2", 6, "ImT_S02_2", 15},  {"ImN_S02_2", 7, "ImT_S02_2", 16},  {"ImN_S02_2", 8, "ImT_S02_2", 17},
    {"ImN_S02_2", 9, "ImT_S02_2", 20},  {"ImT_S02_3", 0, "ImN_S02_3", 5},   {"ImT_S02_3", 2, "ImN_S02_3", 7},
    {"ImT_S02_3", 5, "ImN_S02_3", 8},   {"ImT_S02_3", 7, "ImN_S02_3", 9},   {"ImT_S02_3", 9, "ImN_S02_3", 10},
    {"ImT_S02_3", 11, "ImN_S02_3", 11}, {"ImT_S02_3", 16, "ImN_S02_3", 12}, {"ImT_S02_3", 17, "ImN_S02_3", 13},
    {"ImT_S02_3", 19, "ImN_S02_3", 14}, {"ImT_S02_3", 20, "ImN_S02_3", 15}, {"ImT_S02_3", 22, "ImN_S02_3", 16},
    {"ImT_S02_3", 23, "ImN_S02_3", 17}, {"ImT_S02_3", 24, "ImN_S02_3", 22}, {"ImT_S02_3", 25, "", 0},
    {"ImN_S02_3", 4, "ImT_S02_3", 0},   {"ImN_S02_3", 6, "ImT_S02_3", 1},   {"ImN_S02_3", 7, "ImT_S02_3", 3},
    {"ImN_S02_3", 8, "ImT_S02_3", 6},   {"ImN_S02_3", 9, "ImT_S02_3", 8},   {"ImN_S02_3", 10, "ImT_S02_3", 10},
    {"ImN_S02_3", 11, "ImT_S02_3", 12}, {"ImN_S02_3", 12, "ImT_S02_3", 17}, {"ImN_S02_3", 13, "ImT_S02_3", 18},
    {"ImN_S02_3", 14, "ImT_S02_3", 20}, {"ImN_S02_3", 15, "ImT_S02_3", 21}, {"ImN_S02_3", 16, "ImT_S02_3", 23},
    {"ImN_S02_3", 21, "ImT_S02_3", 24}, {"ImN_S02_3", 23, "ImT_S02_3", 25}, {"ImT_S02_4", 0, "ImN_S02_4", 10},
    {"ImT_S02_4", 1, "ImN_S02_4", 13},  {"ImT_S02_4", 2, "ImN_S02_4", 16},  {"ImT_S02_4", 3, "ImN_S02_4", 19},
    {"ImN_S02_4", 3, "ImN_S02_4", 5},   {"ImN_S02_4", 6, "ImT_S02_4", 0},   {"ImN_S02_4", 10, "ImT_S02_4", 1},
    {"ImN_S02_4", 15, "ImT_S02_4", 2},  {"ImN_S02_4", 18, "ImT_S02_4", 3},  {"ImN_S02_4", 19, "ImN_S02_4", 21},
    {"ImN_S02_4", 21, "MenuButton", 4}, {"ImN_S02_4", 22, "MenuButton", 4}, {"ImN_S02_5", 1, "ImN_S02_5", 3},
    {"ImN_S02_5", 6, "ImN_S02_5", 8},   {"ImN_S02_5", 8, "ImN_S02_5", 10},  {"ImN_S02_5", 10, "MenuButton", 5},
    {"ImN_S02_5", 18, "MenuButton", 5}, {"ImN_S02_6", 1, "ImN_S02_6", 5},   {"ImN_S02_6", 5, "ImN_S02_6", 7},
    {"ImN_S02_6", 7, "ImT_S02_6", 0},   {"ImN_S02_6", 10, "ImN_S02_6", 13}, {"ImN_S02_6", 13, "ImN_S02_6", 15},
    {"ImN_S02_6", 15, "ImT_S02_6", 1},  {"ImN_S02_6", 17, "ImN_S02_6", 20}, {"ImN_S02_6", 20, "ImN_S02_6", 22},
    {"ImN_S02_6", 22, "ImT_S02_6", 2},  {"ImN_S02_6", 25, "MenuButton", 6}, {"ImT_S02_6", 0, "ImN_S02_6", 9},
    {"ImT_S02_6", 1, "ImN_S02_6", 17},  {"ImT_S02_6", 2, "MenuButton", 6},  {"ImN_S02_7", 10, "ImT_S02_7", 0},
    {"ImT_S02_7", 0, "MenuButton", 7},  {"ImN_S02_8", 5, "MenuButton", 0},  {"ImN_S02_8", 12, "MenuButton", 0},
};

// The last index of each input array: Enter past it keeps the focus.
struct ArrayEnd {
    const char *array;
    int last;
};
// S02EnterTarget looks an array up here before it uses the move table, so an array without a row
// here gets no Enter move, even if kEnter names it.
constexpr ArrayEnd kArrayEnds[] = {
    {"ImT_S02_1", 30}, {"ImN_S02_1", 22}, {"ImT_S02_2", 24}, {"ImN_S02_2", 9},  {"ImT_S02_3", 25},
    {"ImN_S02_3", 23}, {"ImT_S02_4", 3},  {"ImN_S02_4", 22}, {"ImN_S02_5", 18}, {"ImN_S02_6", 25},
    {"ImT_S02_6", 2},  {"ImN_S02_7", 10}, {"ImT_S02_7", 0},  {"ImN_S02_8", 12},
};

// Caption and visibility are set together: an empty caption hides the panel, any other text shows
// it.
void showPanel(CardBuffer &card, const CardAddress &panel, const QString &caption) {
    card.setText(panel.array, panel.index, caption);
    card.setVisible(panel, !caption.isEmpty());
}

// Calling an empty std::function throws, hence the test.
void runTime(const S02EntryHooks &hooks) {
    if (hooks.timeRecompute)
        hooks.timeRecompute();
}

// These are the inputs S02SetTimePeriod draws on: the two texts and six numbers of the start and
// end dates, and the monthly rate in ImN_S02_8(4). A new input of the period has to be added in
// both places.
bool isPeriodInput(const CardAddress &a) {
    if (a.array == u"ImT_S02_4")
        return a.index == 1 || a.index == 2;
    if (a.array == u"ImN_S02_4")
        return a.index >= 13 && a.index <= 18;
    return a.array == u"ImN_S02_8" && a.index == 4;
}

} // namespace

// The span points at a table with static lifetime, so callers may keep it.
std::span<const EnterMove> S02EnterOrder() {
    return kEnter;
}

CardAddress S02EnterTarget(const CardAddress &input) {
    // An address with a row number is not a plain input of the arrays, so it has no place in the
    // Enter order.
    if (input.row >= 0)
        return {QString(), -1};
    for (const ArrayEnd &e : kArrayEnds)
        if (input.array == QLatin1String(e.array))
            return NextFocus(kEnter, input, e.last);
    return {QString(), -1};
}

void S02Recompute(CardBuffer &card, const QString &tag) {
    Keisan_Card_S02(card, tag);
}

void S02KeyCheck(CardBuffer &card) {
    showPanel(card, {QStringLiteral("MsgPanelKanriNo"), 0}, CheckZenkakuText(card.text(kT1, 0), 20, 20, 1));
}

// Reads exactly the three inputs that S02ValueChanged tests for the hint; an input added here must
// be added there too, or the label goes stale.
void S02FloorRatioHint(CardBuffer &card) {
    double width = card.number(QStringLiteral("ImN_S02_2"), 0);
    card.setText(QStringLiteral("Label_KYouseki_S02_3"), 0,
                 YousekiKouhoText(Trim(card.text(QStringLiteral("ImT_S02_3"), 14)), width,
                                  card.number(QStringLiteral("ImN_S02_3"), 20)));
}

void S02MunicipalityName(CardBuffer &card) {
    Card_ShowMunicipalityName(card, kN1, QStringLiteral("SikuName_S02_1"));
}

void CheckTotiShubetu(CardBuffer &card) {
    card.setVisible({QStringLiteral("MsgPanel_S02_1"), 5}, false);
}

bool S02DrawingToolOn(const CardBuffer &card) {
    return !card.text(kT1, 0).isEmpty() && card.number(kN1, 0) != 0;
}

// The array chain, the floor-ratio hint and the time correction are tested one after another, so
// one change can reach more than one of them. Addresses with a row number are passed over.
void S02ValueChanged(CardBuffer &card, const CardAddress &input, const S02EntryHooks &hooks) {
    if (input.row >= 0)
        return;
    const QString &a = input.array;
    const int i = input.index;
    if (a == kT1) {
        if (i == 0)
            S02KeyCheck(card);
        else if (i == 2)
            Card_SetTopLabel(card, QString::fromLatin1(kS02Form), {card.text(kT1, 0), card.number(kN1, 0)});
        else if (i == 10)
            CheckTotiShubetu(card);
        else if (i == 17 && Trim(card.text(kT1, 17)) == u"無") {
            // The number is cleared before the recompute so that the results no longer contain it.
            // The recompute has to be started here because S02RecomputesOnLeave lists no text
            // array, and leaving this input would not trigger it.
            card.setNumber(kN1, 14, 0);
            S02Recompute(card);
        }
    } else if (a == kN1) {
        // The hook gets the state worked out afresh from both key parts, so setting the number
        // back to 0 also turns the tool off.
        if (i == 0 && hooks.drawingTool)
            hooks.drawingTool(S02DrawingToolOn(card));
        else if (i == 2 || i == 3)
            S02MunicipalityName(card);
        else if (i == 4)
            Card_SetTopLabel(card, QString::fromLatin1(kS02Form), {card.text(kT1, 0), card.number(kN1, 0)});
    }
    if ((a == u"ImT_S02_3" && i == 14) || (a == u"ImN_S02_2" && i == 0) || (a == u"ImN_S02_3" && i == 20))
        S02FloorRatioHint(card);
    // Runs last, when the record already holds the new date or rate.
    if (isPeriodInput(input))
        runTime(hooks);
}

bool S02RecomputesOnLeave(const CardAddress &input) {
    if (input.row >= 0)
        return false;
    // Only the array name counts, not the index. ImN_S02_2 is the one number array left out: a new
    // road width there refreshes the hint through S02ValueChanged but does not recompute the card.
    static const QStringList kArrays{QStringLiteral("ImN_S02_1"), QStringLiteral("ImN_S02_3"),
                                     QStringLiteral("ImN_S02_4"), QStringLiteral("ImN_S02_5"),
                                     QStringLiteral("ImN_S02_6"), QStringLiteral("ImN_S02_7"),
                                     QStringLiteral("ImN_S02_8"), QStringLiteral("SSOption_S02_3")};
    return kArrays.contains(input.array);
}

// Takes no hooks, so neither the state of the drawing tool nor the time correction is touched
// here.
void S02RefreshDisplays(CardBuffer &card) {
    S02KeyCheck(card);
    S02MunicipalityName(card);
    S02FloorRatioHint(card);
    CheckTotiShubetu(card);
    Card_SetTopLabel(card, QString::fromLatin1(kS02Form), {card.text(kT1, 0), card.number(kN1, 0)});
}

void S02TimeRecompute(CardBuffer &card) {
    // While a case is loading, the record may hold only part of its values, and a correction
    // worked out from them could overwrite loaded ones.
    if (indirectCardSession().loading == 1)
        return;
    Keisan_JitenSyuusei(card, QString::fromLatin1(kS02Form), gtSettings().IndirectTimeRateAuto);
}

// The period lives in globals shared with other callers, so this has to run just before the rate
// table reads them.
void S02SetTimePeriod(CardBuffer &card) {
    const QString n4 = QStringLiteral("ImN_S02_4");
    TimeCorrectionPeriod &p = timeCorrectionPeriod();
    p.gdJitenGetsuritu = card.number(QStringLiteral("ImN_S02_8"), 4);
    // The year is the sum of the code and the typed year: with a code of 1988 and 6 in input 13 it
    // becomes 1994. The end year is built the same way from code 2 and input 16.
    p.gdJitenFromYear = card.code(1, 4) + card.number(n4, 13);
    p.gdJitenFromMonth = card.number(n4, 14);
    p.gdJitenFromDay = card.number(n4, 15);
    p.gdJitenToYear = card.code(2, 4) + card.number(n4, 16);
    p.gdJitenToMonth = card.number(n4, 17);
    p.gdJitenToDay = card.number(n4, 18);
    gszCallerName() = QStringLiteral("SI_S02_8");
}

void ZpfRe_Disp_S02_8(CardBuffer &card) {
    // The fixed 0 replaces the user's option here, so this refresh does not write the correction
    // value even when the option is 1.
    Keisan_JitenSyuusei(card, QString::fromLatin1(kS02Form), 0);
    const CardAddress rate{QStringLiteral("ImN_S02_8"), 5};
    // For an option other than 1 an invalid QColor is passed, which names no colour of its own.
    card.setColour(rate, gtSettings().IndirectTimeRateAuto == 1 ? QColor(255, 0, 0) : QColor(),
                   CardBuffer::ColourRole::Value);
}

} // namespace doza
