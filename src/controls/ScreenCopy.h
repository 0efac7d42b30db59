#pragma once
// Two small printer services: a copy of a window printed on one A4 sheet, and the printer the reports print
// on when a print-settings dialog chooses one.
#include <QRect>
#include <QString>

class QWidget;

namespace doza {

// Where a picture of w × h twips goes on a sheet of W × H twips: 1 cm (567 twips) from the top left corner,
// at its own size unless it does not fit the sheet less 2 cm (1134 twips) each way, when both sides are
// reduced by the same factor.
QRect ScreenCopyRect(QSize pictureTwips, QSize sheetTwips);

// Prints a copy of the window (activeWindowOnly) or of the whole screen on an A4 sheet of the reports'
// printer, landscape or portrait. A copy that cannot be taken prints nothing.
void PrintScreenCopy(QWidget *window, bool activeWindowOnly, bool landscape);

// Makes the installed printer the one the reports print on: -1 when done, 0 for an empty name or a printer
// that is not installed (the user is told, and the printer in use stays).
int MakeDefaultPrinter(const QString &deviceName);

} // namespace doza
