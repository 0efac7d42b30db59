#pragma once
// Copy, cut and paste of the toolbars: on the text of the control that has the focus, or on the selected
// block of a grid (whole rows or columns stand for every column or row), or on the text being edited in a
// grid cell.
class QWidget;

namespace doza {

class SpreadWidget;

// The grid that the control belongs to (the grid itself, its cells' view or the editor of a cell), or null.
SpreadWidget *GridOfControl(QWidget *control);

void Clip_Copy(QWidget *activeControl);
// Text controls only; a grid is left alone.
void Clip_Cut(QWidget *activeControl);
// Without text on the clipboard: "データの型が一致しません！".
void Clip_Paste(QWidget *activeControl);

} // namespace doza
