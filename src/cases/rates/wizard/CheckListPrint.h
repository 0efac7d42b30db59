#pragma once
// The wizard's check list goes to paper, preview or PDF through the report engine, a floor above the cases:
// the report module installs the printer here at start-up.
#include <QString>
#include <functional>

namespace doza {

class GridModel;

// Prints the one-column check list in the print mode (0 printer, 1 preview, 2 PDF into pdfPath); true when
// produced.
using WizardCheckListPrinter = std::function<bool(int mode, const GridModel &grid, const QString &pdfPath)>;
void SetWizardCheckListPrinter(WizardCheckListPrinter printer);
// False when no printer is installed.
bool PrintWizardCheckList(int mode, const GridModel &grid, const QString &pdfPath = QString());

} // namespace doza
