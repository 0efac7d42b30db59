#pragma once
// Column widths that show what a grid's columns hold, in the fonts the view draws with: the widths a screen
// sets are the least a column gets.
namespace doza {

class SpreadWidget;

// Widens every column (1 to the column count) that is narrower than its heading, than the input length of
// its unlocked text and number cells (a byte of Shift-JIS text taking half a full-width character) or than
// the longest text it holds; wider columns keep their width. Check-box columns count their heading only. The
// row heading column grows to its longest row heading.
void WidenColumnsToContent(SpreadWidget *view);
// Widens every column narrower than the longest text it holds, so that no value loses its first or last
// characters; headings and input lengths aside, wider columns keep their width.
void WidenColumnsToValues(SpreadWidget *view);
// Keeps every value of the view's grid whole from now on: after the grid's cells or rows change (once the
// event loop turns), the columns of the changed cells are widened to them as WidenColumnsToValues does.
void KeepValuesWhole(SpreadWidget *view);

// The width that shows the row headings and every visible column without scrolling sideways.
int SpreadFullWidth(const SpreadWidget *view);

// The height that shows the column header and every visible row without scrolling.
int SpreadFullHeight(const SpreadWidget *view);
// Makes the grid as high as its rows need at its present width (a horizontal scroll bar included when its
// columns are wider than it): a grid on a scrolling panel shows every row whole.
void FitSpreadHeightToRows(SpreadWidget *view);

} // namespace doza
