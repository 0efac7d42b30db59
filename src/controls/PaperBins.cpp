#include "controls/PaperBins.h"

namespace doza {

int PaperBinNumber(QPrinter::PaperSource source) {
    switch (source) {
    case QPrinter::Cassette:
        return 14;
    case QPrinter::FormSource:
        return 15;
    case QPrinter::CustomSource:
        return 256;
    default:
        return static_cast<int>(source) + 1;
    }
}

QPrinter::PaperSource PaperSourceOfBin(int bin) {
    switch (bin) {
    case 14:
        return QPrinter::Cassette;
    case 15:
        return QPrinter::FormSource;
    case 256:
        return QPrinter::CustomSource;
    default:
        return static_cast<QPrinter::PaperSource>(bin - 1);
    }
}

} // namespace doza
