#pragma once
// The entry rules of the point master screen without its widgets: where Enter moves the focus, which master
// a code input or an item row offers, which text shows a code's name, where a picked row moves the grid's
// cursor, the screen's clearing presets and the checks made while editing. The screen SI_KJN applies them to
// the point card it binds.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "cases/points/PointCard.h"

namespace doza {

// An input of the screen: number input (ImNumber1), text input (ImText1), the item grid SS1 or nowhere.
struct PointInput {
    enum Kind { None, Number, Text, Grid };
    Kind kind = None;
    int index = -1;
    bool operator==(const PointInput &) const = default;
    static PointInput N(int i) { return {Number, i}; }
    static PointInput T(int i) { return {Text, i}; }
};

// SI_SetFocus: the input Enter moves to. `value` is the number the input holds after Enter; `plus` is true
// after the "+" of the numeric keypad (逆登録), which sends a code input to its name text. A result of kind
// None means the focus stays.
PointInput PointFocusAfterEnter(const PointInput &from, double value = 0, bool plus = false);

// SI_ListInNo: the text input that shows the name of a number input's code (0 → 0, 3 → 1, 9..13 → 2..6,
// 19..24 → 7..12); -1 for any other index.
int PointListInNo(int numberIndex);

// Whether a number input offers a pick list of codes (0, 3, 9..13, 19..24).
bool PointCodeInput(int numberIndex);
// Code-master lists (municipalities, eras) as opposed to choice masters: "+" cannot register into them.
bool PointCodeMasterInput(int numberIndex);
// The category inputs 13..18 (街路, 交通接近, …).
bool PointCategoryInput(int textIndex);
// The fixed list of the category inputs.
QStringList PointCategories();

// The choice master ("simt_" number) of an item row; 0 for a row without a list. Row 21 follows the
// settings' report format (SummaryStyleNo 3 or 6: simt_046, else simt_023).
int PointRowMasterNo(int row, int reportFormat);

// mst_name: the master path of a list target (a number input 0..42, or 100 + an item row); the empty text
// where there is none. The municipality list is the work file's prefecture's ("sicd_3" + code as "00").
QString PointListMaster(int target, int reportFormat, double prefectureCode);

// Where the grid's cursor goes after an entry was taken in a row: from row 1, 7, 14 or 23 two rows on
// (over a heading), row 31 stays, any other row one row on.
int PointNextGridRow(int row);

// The condition group of an item row ("街路条件", "交通条件", "環境条件", "行政条件"); empty for headings and
// rows outside the groups.
QString PointRowGroup(int row);

// The value a chosen nearest-facility row gives the item: the line name for 最寄り駅路線名 (with "線" added
// unless it ends in it), the name for the name items, else the road distance as a number text.
QString PointNearestValue(const QString &itemName, const QString &name, const QString &line, double roadDistance);

// Page keys in a code input with an open list: the new selection (Page Up 25 further down, Page Down 25
// back, held within 0..count-1).
int PointListPageMove(int current, int count, bool pageUp);

// DATA_CLA's values: number inputs 3..42 zero, text inputs 1..23 empty, the item rows empty, the price point
// on 1 January ("公示地") or 1 July ("基準地") of `today`'s year with its era code, name and year, the month
// 1 or 7, the check box off. Another kind gets the era and nothing of the kind's presets.
void ClearPointScreen(PointCard &card, const QString &kind, const QDate &today);

// ClearJiten's values: the time-correction rows (number inputs 9..18, 39; text inputs 2..6) emptied.
void ClearPointTimeRows(PointCard &card);
// The standardization row n (1..6) emptied: category, code, text and difference.
void ClearPointStandardRow(PointCard &card, int n);

// False when era name (text 1), year (number 4) and month (number 5) do not make a valid date with day 1.
bool PointPriceDateValid(const PointCard &card);

// ID_地図表示 is offered: map functions on, the key inputs not all empty, and either both coordinates above 0
// or a 住居表示 (text 22) or 所在地番 (text 20).
bool PointMapEnabled(const PointCard &card, const QString &mapSwitch);

// The key a caller left in the screen's remembered keys (番号№, 番号, 番号１/番号1, 番号２/番号2).
PointKey PointKeyFromScreenKeys(const QVariantMap &keys);

// One settings label: the combination method, digits and rounding of the column (1 時点修正, 2 標準化補正)
// of the settings' point rules, joined by " | ".
QString PointRuleLabel(int column);

} // namespace doza
