/*
 * Holds the entry rules of the direct-method card: where Enter leads, what follows a changed value
 * and what a re-open request does to an input. The rules work on the CardBuffer and an address,
 * and reach the screen through hooks or a returned result. S01ValueChanged is the centre:
 * S01ReopenRequest calls it after clearing or filling an input, so that warnings and links follow
 * as they do for typing. Addresses with a row are grid cells, which the Enter and change rules
 * pass over.
 */
#include "cases/direct/DirectEntryRules.h"

#include "cases/CardHelpers.h"
#include "cases/DirectCard.h"
#include "cases/DirectFloors.h"
#include "cases/calc/DirectCalc.h"
#include "cases/calc/DirectChecks.h"
#include "cases/direct/DirectInputs.h"
#include "cases/direct/LinkedRentals.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "common/PickList.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

using namespace s01arrays;

// Each row reads from array and index to array and index, and the path need not follow the
// numbers: from number 23 of ImN_S01_1 it runs 15, 14, 16, 24, 17. A row with an empty target
// array names no control. For an input without a row, NextFocus gets the last index of its array
// to work with.
constexpr EnterMove kS01EnterOrder[] = {
    {"ImT_S01_1", 0, "ImN_S01_1", 0},
    {"ImT_S01_1", 1, "ImN_S01_1", 1},
    {"ImT_S01_1", 2, "ImN_S01_1", 4},
    {"ImT_S01_1", 4, "ImT_S01_1", 6},
    {"ImT_S01_1", 5, "ImN_S01_1", 6},
    {"ImT_S01_1", 6, "ImN_S01_1", 7},
    {"ImT_S01_1", 7, "ImN_S01_1", 8},
    {"ImT_S01_1", 8, "ImN_S01_1", 10},
    {"ImT_S01_1", 11, "ImT_S01_1", 17},
    {"ImT_S01_1", 13, "ImN_S01_1", 23},
    {"ImT_S01_1", 14, "ImN_S01_1", 20},
    {"ImT_S01_1", 15, "ImT_S01_1", 16},
    {"ImT_S01_1", 16, "MenuButton", 1},
    {"ImT_S01_1", 17, "ImT_S01_1", 12},

    {"ImN_S01_1", 0, "ImT_S01_1", 1},
    {"ImN_S01_1", 3, "ImT_S01_1", 2},
    {"ImN_S01_1", 5, "ImT_S01_1", 3},
    {"ImN_S01_1", 6, "ImT_S01_1", 7},
    {"ImN_S01_1", 7, "ImT_S01_1", 8},
    {"ImN_S01_1", 9, "ImN_S01_1", 12},
    {"ImN_S01_1", 11, "ImN_S01_1", 13},
    {"ImN_S01_1", 12, "ImT_S01_1", 9},
    {"ImN_S01_1", 13, "ImT_S01_1", 9},
    {"ImN_S01_1", 14, "ImN_S01_1", 16},
    {"ImN_S01_1", 15, "ImN_S01_1", 14},
    {"ImN_S01_1", 16, "ImN_S01_1", 24},
    {"ImN_S01_1", 19, "ImT_S01_1", 14},
    {"ImN_S01_1", 21, "ImT_S01_1", 15},
    {"ImN_S01_1", 22, "ImT_S01_1", 16},
    {"ImN_S01_1", 23, "ImN_S01_1", 15},
    {"ImN_S01_1", 24, "ImN_S01_1", 17},

    {"ImT_S01_2", 0, "ImN_S01_2", 0},
    {"ImT_S01_2", 1, "ImN_S01_2", 3},
    {"ImT_S01_2", 2, "ImN_S01_2", 14},
    {"ImT_S01_2", 3, "ImN_S01_2", 17},
    {"ImT_S01_2", 4, "ImN_S01_2", 28},
    {"ImT_S01_2", 5, "ImN_S01_2", 31},

    {"ImN_S01_2", 2, "ImT_S01_2", 1},
    {"ImN_S01_2", 11, "ImT_S01_2", 2},
    {"ImN_S01_2", 16, "ImT_S01_2", 3},
    {"ImN_S01_2", 25, "ImT_S01_2", 4},
    {"ImN_S01_2", 30, "ImT_S01_2", 5},
    {"ImN_S01_2", 39, "ImN_S01_2", 44},
    {"ImN_S01_2", 42, "ImN_S01_2", 48},
    {"ImN_S01_2", 43, "MenuButton", 2},
    {"ImN_S01_2", 47, "MenuButton", 2},
    {"ImN_S01_2", 45, "ImN_S01_2", 42},
    {"ImN_S01_2", 51, "ImN_S01_2", 43},

    {"ImT_S01_3", 0, "", 0},
    {"ImT_S01_3", 1, "ImN_S01_3", 16},
    {"ImT_S01_3", 2, "ImN_S01_3", 18},

    {"ImN_S01_3", 1, "ImN_S01_3", 13},
    {"ImN_S01_3", 2, "ImN_S01_3", 23},
    {"ImN_S01_3", 7, "ImN_S01_3", 24},
    {"ImN_S01_3", 9, "ImN_S01_3", 25},
    {"ImN_S01_3", 10, "ImT_S01_3", 2},
    {"ImN_S01_3", 29, "ImT_S01_3", 2},
    {"ImN_S01_3", 12, "MenuButton", 3},
    {"ImN_S01_3", 25, "MenuButton", 3},
    {"ImN_S01_3", 13, "ImT_S01_3", 1},
    {"ImN_S01_3", 15, "ImT_S01_3", 1},
    {"ImN_S01_3", 17, "ImN_S01_3", 29},
    {"ImN_S01_3", 18, "ImN_S01_3", 20},
    {"ImN_S01_3", 20, "ImN_S01_3", 31},
    {"ImN_S01_3", 23, "ImN_S01_3", 3},
    {"ImN_S01_3", 24, "ImN_S01_3", 8},
    {"ImN_S01_3", 28, "ImN_S01_3", 11},
    {"ImN_S01_3", 31, "ImN_S01_3", 25},

    {"ImN_S01_4", 1, "ImN_S01_4", 19},
    {"ImN_S01_4", 5, "ImN_S01_4", 20},
    {"ImN_S01_4", 6, "ImN_S01_4", 8},
    {"ImN_S01_4", 8, "ImN_S01_4", 10},
    {"ImN_S01_4", 10, "MenuButton", 4},
    {"ImN_S01_4", 18, "MenuButton", 4},
    {"ImN_S01_4", 13, "ImN_S01_4", 21},
    {"ImN_S01_4", 19, "ImN_S01_4", 3},
    {"ImN_S01_4", 20, "ImN_S01_4", 6},
    {"ImN_S01_4", 22, "ImN_S01_4", 14},

    {"ImT_S01_5", 0, "ImN_S01_5", 8},
    {"ImT_S01_5", 1, "ImN_S01_5", 16},
    {"ImT_S01_5", 2, "MenuButton", 5},

    {"ImN_S01_5", 1, "ImN_S01_5", 4},
    {"ImN_S01_5", 4, "ImN_S01_5", 6},
    {"ImN_S01_5", 6, "ImT_S01_5", 0},
    {"ImN_S01_5", 9, "ImN_S01_5", 12},
    {"ImN_S01_5", 12, "ImN_S01_5", 19},
    {"ImN_S01_5", 19, "ImN_S01_5", 21},
    {"ImN_S01_5", 21, "ImT_S01_5", 2},
    {"ImN_S01_5", 24, "MenuButton", 5},

    {"ImN_S01_6", 10, "ImT_S01_6", 0},
};

bool loading() {
    return directCardSession().loading == 1;
}

// Without a hook the register items are still fetched, straight into the card, so the rules also
// work where no screen is attached.
void registerLink(CardBuffer &card, const S01EntryHooks &hooks) {
    if (hooks.registerLink)
        hooks.registerLink();
    else
        SI_S01_GET_SI_02(card);
}

void title(CardBuffer &card) {
    Card_SetTopLabel(card, QStringLiteral("SI_S01"), directCardSession().current);
}

// Calling an empty std::function throws, so hooks without arguments go through here and may be
// left unset. The hook rentCopy takes an index and is tested where it is called.
void run(const std::function<void()> &f) {
    if (f)
        f();
}

void checkMessages(CardBuffer &card) {
    Disp_ErrMsg_S01(card, S01_FindKijunKai);
}

// The text goes into the free-text master, then the list shows that master.
S01ReopenResult registerText(const QString &text, const QString &file, int width) {
    CardListRequest r{folders().gszCaseMasterPath.isEmpty() ? file : folders().gszCaseMasterPath + u'/' + file, 6,
                      width, true};
    // Mst_AddText receives only a width and a text, so the master's path has to be in the shared
    // pick list state before the call.
    PickListState &p = pickList();
    p.gszMdbPath = r.master;
    p.giPickListType = 6;
    p.giPickListWidth = static_cast<qint16>(width);
    try {
        Mst_AddText(width, text);
    } catch (const DbError &) {
        // The list shows the master as it is.
    }
    return {S01Reopen::Register, r};
}

// Ties a free-text input to the master its text is registered in. Several inputs may share one
// file: texts 1, 3 and 5 of ImT_S01_2 all use MST_009.MDB. The width serves both the new entry and
// the list shown afterwards.
struct TextMaster {
    const char *array;
    int index;
    const char *file;
    int width;
};
constexpr TextMaster kTextMasters[] = {
    {"ImT_S01_1", 5, "MST_008.MDB", 24}, {"ImT_S01_1", 6, "MST_008.MDB", 24}, {"ImT_S01_2", 1, "MST_009.MDB", 20},
    {"ImT_S01_2", 3, "MST_009.MDB", 20}, {"ImT_S01_2", 5, "MST_009.MDB", 20}, {"ImT_S01_3", 0, "MST_010.MDB", 60},
    {"ImT_S01_3", 1, "MST_088.MDB", 64}, {"ImT_S01_3", 2, "MST_089.MDB", 46}, {"ImT_S01_5", 0, "MST_011.MDB", 40},
    {"ImT_S01_5", 1, "MST_012.MDB", 40}, {"ImT_S01_5", 2, "MST_013.MDB", 40},
};
// Texts of ImT_S01_1 that have a code stored beside them. A re-open request must clear both, or
// the code would outlive its text. Text 2 is not among them and has its own rule in
// S01ReopenRequest.
constexpr int kCodedTexts[] = {1, 3, 4, 7, 8, 9, 10, 11, 13, 14, 17};

S01ReopenResult refill() {
    return {S01Reopen::Refill, std::nullopt};
}

} // namespace

std::span<const EnterMove> S01EnterOrder() {
    return kS01EnterOrder;
}

// A grid cell gets the empty address with index -1, so this order moves no focus out of the grid.
CardAddress S01EnterTarget(const CardAddress &input) {
    if (input.row >= 0)
        return {QString(), -1};
    return NextFocus(kS01EnterOrder, input, S01LastIndex(input.array));
}

void S01_CheckKanri1(CardBuffer &card) {
    const QString message = CheckZenkakuText(card.text(kT1, 0), 20, 20, 1);
    const CardAddress panel{QStringLiteral("MsgPanelKanriNo"), 0};
    // The message is written even when empty, which removes an older text, and the panel shows
    // only while there is one.
    card.set(panel, message);
    card.setVisible(panel, !message.isEmpty());
}

void S01_CheckWareki(CardBuffer &card) {
    const CardAddress panel{QStringLiteral("MsgWareki"), 0};
    // Hidden first, so that every way out below leaves no old warning standing. An empty era
    // together with year 0 counts as not entered and raises none.
    card.setVisible(panel, false);
    const QString era = Trim(card.text(kT1, 1));
    const qint32 year = static_cast<qint32>(card.number(kN1, 1));
    if (era.isEmpty() && year == 0)
        return;
    // The option picks 1 July or 1 January as the day tested. That matters in the first year of an
    // era: 令和 began on 1 May 2019, so 1 July of its year 1 lies within it and 1 January does not.
    const qint32 month = card.number(QStringLiteral("SSOption_S01_1"), 1) != 0 ? 7 : 1;
    if (!IsValidWarekiDate(era, year, month, 1, 0)) {
        card.set(panel, QStringLiteral("注：価格年和暦が正しくありません！"));
        card.setVisible(panel, true);
    }
}

void S01_SonotaWarn(CardBuffer &card) {
    SonotaWarnLabel(card, {QStringLiteral("MsgPanel"), 1}, card.text(kT1, 12), card.text(kT1, 11), card.text(kT1, 17));
}

// Brings the warnings and the ratio note in line with the card as a whole. Unlike S01ValueChanged
// it touches neither the title nor the register link and calls no hook.
void S01RefreshDisplays(CardBuffer &card) {
    S01_CheckKanri1(card);
    S01_CheckWareki(card);
    S01_SonotaWarn(card);
    RefreshDirectRatioNote(card);
}

// Runs what depends on the one input that changed. The era check follows every change in the first
// section's texts and numbers, whatever the index, while the costlier steps are tied to single
// indexes.
void S01ValueChanged(CardBuffer &card, const CardAddress &input, const S01EntryHooks &hooks) {
    if (input.row >= 0)
        return;
    const int i = input.index;
    if (input.array == kT1) {
        if (i == 0)
            S01_CheckKanri1(card);
        if (i == 2) {
            // Text 2 and numbers 4 and 5 all lead to this pair of steps: the title is set anew,
            // then the register items are fetched again.
            title(card);
            registerLink(card, hooks);
        }
        if (i == 10)
            RefreshDirectRatioNote(card);
        if (i == 11 || i == 12 || i == 17)
            S01_SonotaWarn(card);
        S01_CheckWareki(card);
    } else if (input.array == kN1) {
        if (i == 4 || i == 5) {
            title(card);
            registerLink(card, hooks);
        }
        if (i == 7 || i == 10 || i == 11)
            checkMessages(card);
        if (i == 15 || i == 20)
            RefreshDirectRatioNote(card);
        S01_CheckWareki(card);
    } else if (input.array == QLatin1String("SSOption_S01_1")) {
        S01_CheckWareki(card);
    } else if (input.array == kT2) {
        run(hooks.rentalCheck);
    } else if (input.array == kN2) {
        run(hooks.rentalCheck);
        // The copy is held back while a case is loading, so values being read in do not set it
        // off. Only numbers 48 and 49 start it, and the hook is told which.
        if ((i == 48 || i == 49) && !loading() && hooks.rentCopy)
            hooks.rentCopy(i);
        if (i >= 43 && i <= 45) {
            run(hooks.standardFloorCaption);
            checkMessages(card);
        }
    }
}

// Changes the card where the request calls for it and returns what the screen has still to do; the
// default result asks for nothing more.
S01ReopenResult S01ReopenRequest(CardBuffer &card, const CardAddress &input, const S01EntryHooks &hooks) {
    if (input.row >= 0) {
        if (input.array != kGrid)
            return {};
        if (input.index == 2) {
            // For a cell, index is the column. The recalculation is called here directly because
            // S01ValueChanged returns at once for cells.
            card.setCell(kGrid, 2, input.row, QString());
            Keisan_Card_S01(card, false, S01_FindKijunKai, QStringLiteral("SI_S01_3"));
            return {};
        }
        if (input.index == 5)
            return registerText(card.cell(kGrid, 5, input.row), QStringLiteral("MST_087.MDB"), 24);
        return {};
    }
    const int i = input.index;
    // The master inputs are looked up first, so they never reach the general answers further down,
    // such as Reenter for ImT_S01_5.
    for (const TextMaster &m : kTextMasters)
        if (input.array == QLatin1String(m.array) && i == m.index)
            return registerText(card.text(input.array, i), QString::fromUtf8(m.file), m.width);
    if (input.array == kT1) {
        if (std::find(std::begin(kCodedTexts), std::end(kCodedTexts), i) != std::end(kCodedTexts)) {
            // Code and text are emptied before S01ValueChanged runs, so the checks judge the
            // cleared input. Clearing text 11, for example, also renews the warning of
            // S01_SonotaWarn.
            card.setCode(i, 1, 0);
            card.setText(kT1, i, QString());
            S01ValueChanged(card, input, hooks);
            return refill();
        }
        if (i == 2 && card.number(QStringLiteral("SSOption_S01_1"), 2) != 0)
            return registerText(card.text(kT1, 2), QStringLiteral("MST_009.MDB"), 20);
        return {S01Reopen::Reenter};
    }
    if (input.array == kN1) {
        if (i == 1) {
            // Only a year of 0 is filled, so one already typed stays. Today's year of the era
            // comes as text and is turned into a number, for instance 06 into 6.
            if (card.number(kN1, 1) == 0) {
                card.setNumber(kN1, 1, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))));
                S01ValueChanged(card, input, hooks);
            }
            return {};
        }
        // Numbers 2 to 4 are all cleared and their list refilled, but only 4 makes S01ValueChanged
        // renew the title and the register link.
        if (i >= 2 && i <= 4) {
            card.setNumber(kN1, i, 0);
            S01ValueChanged(card, input, hooks);
            return refill();
        }
        return {};
    }
    if (input.array == kN2) {
        for (int slot = 0; slot < 3; ++slot) {
            // The three rental slots lie 14 numbers apart, and the first two after each start can
            // be re-opened: 1 and 2, 15 and 16, 29 and 30. Number 16 matches slot 1 with b = 14,
            // which S01_SlotLinked counts from one and so gets as 2.
            const int b = 14 * slot;
            if (i != b + 1 && i != b + 2)
                continue;
            // A linked slot answers with a beep and keeps its number; the test must stand before
            // the clearing.
            if (S01_SlotLinked(card, slot + 1))
                return {S01Reopen::Beep};
            card.setNumber(kN2, i, 0);
            S01ValueChanged(card, input, hooks);
            return refill();
        }
        return {};
    }
    if (input.array == QLatin1String("ImT_S01_3") || input.array == QLatin1String("ImT_S01_5"))
        return {S01Reopen::Reenter};
    return {};
}

} // namespace doza
