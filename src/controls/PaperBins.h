#pragma once
// The paper-bin numbers the print settings keep (the original platform's numbers) and the printer's paper
// sources they stand for.
#include "platform/print/Printer.h"

namespace doza {

int PaperBinNumber(int source);
int PaperSourceOfBin(int bin);

} // namespace doza
