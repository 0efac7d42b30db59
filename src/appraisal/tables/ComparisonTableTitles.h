#pragma once
// The row-title dialogs' work on the editor's record: all headings written in one go, from a grade set
// (文字 tables), a numeric series (数値(未満) tables) or the ticked items of the item's lot choice master.
#include <QStringList>
#include <optional>

#include "factors/ComparisonTable.h"

namespace doza {

// The lot choice master ("simt_" + number) whose items are the headings of the item; 0 when it has none.
int HjnTitleMaster(const QString &komokuName);
// The items of that master in index order (row n of the list = row n of 主テーブル); nothing for an item
// without a master, an empty list when its file is missing.
std::optional<QStringList> HjnMasterItems(const QString &komokuName);

// The grade sets of the 文字 dialog: 1 有無, 2 優劣３段階, 3 優劣５段階.
QStringList HjnGradeTitles(int option);
// Clears every title and the header row, then writes the titles into rows 1, 2, … and the headings of
// columns 3, 4, …; differences and cells stay unless clearAll.
void SetHjnTitles(HijunTable &table, const QStringList &titles, bool clearAll = false);
// The numeric series: 開始, 終了 (0: no end) and 間隔 as whole-number titles. False, after the message, when
// 間隔 is 0.
bool SetHjnSeriesTitles(HijunTable &table, double start, double end, double step);
// The ticked master items: nothing happens for none; otherwise asks whether the differences go too.
bool SetHjnItemTitles(HijunTable &table, const QStringList &items);

} // namespace doza
