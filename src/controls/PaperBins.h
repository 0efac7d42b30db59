#pragma once
// The paper-bin numbers the print settings keep (the original platform's numbers) and the printer's paper
// sources they stand for.
#include <QPrinter>

namespace doza {

int PaperBinNumber(QPrinter::PaperSource source);
QPrinter::PaperSource PaperSourceOfBin(int bin);

} // namespace doza
