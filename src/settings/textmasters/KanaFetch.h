#pragma once
// The kana fetch of the text master screens: readings for the marked rows of an item grid.
#include <functional>

#include "platform/text/TextLimit.h"

class QString;

namespace doza {

class GridModel;

// Item-grid columns of the text master screens.
inline constexpr int kTextMarkCol = 1;
inline constexpr int kTextEntryCol = 2;
inline constexpr int kTextKanaCol = 3;

// Gives every marked row of the grid (mark "1" in column 1) the reading of its text in column 3, stores
// the entry in master no and clears the mark; asks once before the first and reports the count (or that
// nothing was marked). A text the dictionary has no reading for keeps its reading, is unticked and is not
// counted; so is a reading longer than the kana field takes, and the end message says how many got none;
// a dictionary that cannot be loaded is named and nothing changes. Master 104 and the plain masters
// refuse. Returns the number of rows fetched.
int FetchMarkedKana(int no, GridModel &grid);

// The run itself over rows 1 to lastRow, for any master with a kana column: `field` is what the stored
// kana field holds (the column's typing limit does not apply to a reading put in); `store` keeps an entry
// (text, reading) and gives false when it could not, the row then staying marked (null: the screen stores
// the grid itself later).
int FetchMarkedKanaRows(GridModel &grid, int lastRow, TextLimit field,
                        const std::function<bool(const QString &text, const QString &reading)> &store);

// Why a reading was not put into a kana input that takes `limit`: "読みがカナの長さ（全角12文字（半角24文字）まで）を
// 超えるため、カナを入れていません。"
QString KanaTooLongNote(TextLimit limit);

// The end of a kana fetch over marked rows: the count read ("n件のデータを取得しました！"), the rows the
// dictionary had no reading for, those whose reading is longer than `limit`, or "取得したい行の印をつけて下さい！"
// when nothing was marked.
void KanaFetchEndMessage(int read, int unread, int tooLong = 0, TextLimit limit = {});

} // namespace doza
