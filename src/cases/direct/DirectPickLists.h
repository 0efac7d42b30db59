#pragma once
// The floating pick lists of the direct-method card: which list an input opens (master, type, width,
// colour, preselection), the standard-lot list of an 一般 card, what a chosen line writes and where the
// focus goes next, and the input rule of the income grid's floor rows. The screen places and shows the
// list; everything here works on the card record.
#include <QString>
#include <QStringList>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/direct/DirectEntryRules.h"

namespace doza {

// The list page of an input (1, 2, 3 or 5 for sections 0, 1, 2 and 4; 3 for the income grid's columns 2
// and 5) and the owner index it takes there (text index, number index + 100, 102/103 for the grid; the
// lot list 200). Page 0 for an input that only hides the list.
int S01ListPage(const CardAddress &input);
int S01ListOwnerIndex(const CardAddress &input);

// The list an input opens when it gets the focus.
struct S01ListSetup {
    int page = 0;
    int owner = -1;
    // A master the filler reads (the colour follows `phrase`), or none.
    std::optional<CardListRequest> request;
    // A list of the card's own, shown as it stands (the grid's ｼｽﾃﾑ区分, the lot list).
    std::optional<QStringList> lines;
    bool navy = false; // the own list's colour: navy, else teal
    // 宅地番号 read-only (標準地, 基準地) or writable (一般) after this set-up; none: unchanged.
    std::optional<bool> lotNumberReadOnly;
    // A message instead of a list ("宅地区分（標準地,基準地,一般）を選択して下さい！").
    QString message;
};
S01ListSetup S01ListFor(const CardBuffer &card, const CardAddress &input);

// True when the list already serves the input (the page's owner is it): the list stays as it is.
bool S01ListServes(const CardListOwner &owner, const CardAddress &input);

// The lot list of an 一般 card from the work file's lot setting, none when "SI_04.MDB" is missing: a row per
// lot with a number, "name(20 bytes) ####－ ######" (番号１ blank when 0, 番号２ written even when 0); the
// parent/child order when the settings ask for it, else the parents by 位置.
std::optional<QStringList> S01LotListLines();

// What the screen does after a choice was written.
struct S01ListEnterResult {
    CardAddress focus{QString(), -1}; // the input (or grid cell, then in edit mode) that gets the focus
    bool recompute = false;           // Keisan_Card_S01 with "SI_S01_3" after the focus moved
    bool written = false;
};
// Writes the chosen line into the input that `owner` names (`activeRow` = the income grid's active row); the
// written inputs run their change rules. owner.tab is 0 afterwards.
S01ListEnterResult S01ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow = 0,
                                const S01EntryHooks &hooks = {});

// The input rule of the income grid's floor rows 1 to 5: the 有効率 panel SSPanel1_S01_3(0) above 100 %,
// and SSPanel1_S01_3(3) naming the first row that breaks the parking-row rule.
void S01_CheckHosokuRule(CardBuffer &card);

} // namespace doza
