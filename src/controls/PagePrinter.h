#pragma once
// The printer the reports and the screens print on, and pages a screen draws itself sent to it.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/print/Printer.h"

namespace doza {

// The name of the printer a report prints on: the wanted one when it is installed, else (a printer removed
// since it was chosen, or none chosen) the default printer; empty when neither is there.
QString ReportPrinterName(const QString &wanted, const QStringList &installed, const QString &defaultPrinter);

// The printer the reports print on (ReportPrinterName). Nothing, and the reason in *error, when no printer is
// installed, none is the default or it cannot be used.
std::unique_ptr<Printer> OpenReportPrinter(const QString &printerName, QString *error);

// Tests: every printed document goes into this PDF file instead of a printer (empty: the printers again).
// Gives the previous file.
QString SetPrinterOutputFile(const QString &pdfPath);

// The printer the print settings keep for the form (the one chosen last when none is kept for it), keeping
// the printer's margins. Nothing, and the reason in *error, as OpenReportPrinter.
std::unique_ptr<Printer> OpenFormPrinter(const QString &formName, QString *error);

// Draws the pages on the device; gives the number of pages drawn (0: nothing to print).
using PagedDrawing = std::function<int(QPagedPaintDevice &)>;

// Prints on the printer the print settings keep for the form (the one chosen last when none is kept for it),
// the default printer when that one is gone. When no printer is there or it cannot start, the user is told and
// nothing is printed.
// Gives the number of pages printed.
int PrintPagesOnPrinter(const QString &formName, const PagedDrawing &draw);

} // namespace doza
