#pragma once
// The standardization correction (標準化補正) of a card's correction page: the rates of the correction grid
// totalled by condition group into the breakdown inputs, and the total of the breakdown.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// The condition groups of column 1, in the order of the breakdown inputs.
enum class ConditionGroup { Street, Access, Environment, Lot, Public, Other, Count };

// Where a correction page keeps its standardization.
struct StandardizationPage {
    const char *numbers; // the page's number inputs ("ImN_T01_4")
    const char *grid;    // its correction grid, rows 1..12
    int groupItems[6];   // input of each ConditionGroup; -1: rows of the group are ignored
    int totalItem;       // 標準化補正
    int baseItem;        // the total is 0 while this input is 0
    bool salesSettings;  // 比準設定's method and integer option; else 収益還元法設定's method, one decimal
    const char *panel;   // the check panel of the grid, with the per-row rule of column 4; nullptr: none
    int panelIndex;
};

// The page of a page tag: "SI_T01_4", "SI_T01_5", "SI_S02_8"; nullptr for any other.
const StandardizationPage *StandardizationPageOf(const QString &pageName);

// The group of a column 1 text (compared after trimming); Count for any other text.
ConditionGroup ConditionGroupOf(const QString &text);

// Writes the breakdown and the total of the page; a tag without a page does nothing.
void Keisan_HyojunHosei(CardBuffer &card, const QString &pageName);
void Keisan_HyojunHosei(CardBuffer &card, const StandardizationPage &page);

} // namespace doza
