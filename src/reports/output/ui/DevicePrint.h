#pragma once
// Pages a screen draws itself on a paged device (grids, table lists) sent to the reports' printer or into a
// PDF file, with the same printer choice and the same messages as the reports.
#include <QString>
#include <functional>

#include "controls/PagePrinter.h"

class QPagedPaintDevice;
class QWidget;

namespace doza {

// Writes the pages into the PDF file. The file is written beside its name and put in place only when the
// document is complete; when it cannot be written the user is told and no file is left. Gives the number of
// pages written (0 leaves no file).
int PrintPagesToPdf(const QString &path, const PagedDrawing &draw);

// Shows the pages in a print preview on the form's printer, from which they can be printed; without a
// printer the preview still shows them.
void PreviewPages(QWidget *parent, const QString &formName, const PagedDrawing &draw);

} // namespace doza
