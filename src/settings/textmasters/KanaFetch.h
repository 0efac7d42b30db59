#pragma once
// The kana fetch of the case text master screen: readings for the marked entries of its item grid.
class QString;

namespace doza {

class GridModel;

// Item-grid columns of the text master screen.
inline constexpr int kTextMarkCol = 1;
inline constexpr int kTextEntryCol = 2;
inline constexpr int kTextKanaCol = 3;

// Gives every marked row of the grid (mark "1" in column 1) the reading of its text in column 3, stores
// the entry in master no and clears the mark; asks once before the first and reports the count (or that
// nothing was marked). A text without a reading here (kanji) keeps the reading it has. Master 104 and the
// plain masters refuse. Returns the number of rows fetched.
int FetchMarkedKana(int no, GridModel &grid);

} // namespace doza
