#pragma once
// The save dialog that ClaSpreadWithDAO::FileOut shows, over the program's file dialogs: the filter as the
// output screens give it ("description|pattern"), the proposed file split into its folder and name. The
// dialog does not ask about overwriting; FileOut asks itself.
#include "grid/ClaSpreadWithDAO.h"

class QWidget;

namespace doza {

CsvSaveDialog CsvSaveDialogOf(QWidget *owner);

} // namespace doza
