#pragma once
// The kana fetch of the text master screens: readings for the marked rows of an item grid.
class QString;

namespace doza {

class GridModel;

// Item-grid columns of the text master screen.
inline constexpr int kTextMarkCol = 1;
inline constexpr int kTextEntryCol = 2;
inline constexpr int kTextKanaCol = 3;

// Gives every marked row of the grid (mark "1" in column 1) the reading of its text in column 3, stores
// the entry in master no and clears the mark; asks once before the first and reports the count (or that
// nothing was marked). A text the dictionary has no reading for keeps its reading and its mark, and is not
// counted; a dictionary that cannot be loaded is named and nothing changes. Master 104 and the plain masters
// refuse. Returns the number of rows fetched.
int FetchMarkedKana(int no, GridModel &grid);

// The end of a kana fetch over marked rows: the count read ("n件のデータを取得しました！"), the rows the
// dictionary had no reading for, or "取得したい行の印をつけて下さい！" when nothing was marked.
void KanaFetchEndMessage(int read, int unread);

} // namespace doza
