/*
 * Converts paper sources to bin numbers and back; three sources have fixed numbers, the rest shift
 * by one, and both switches must change together to stay matched.
 */
#include "controls/PaperBins.h"

namespace doza {

int PaperBinNumber(int source) {
    switch (source) {
    case kPaperSourceCassette:
        return 14;
    case kPaperSourceFormSource:
        return 15;
    case kPaperSourceCustom:
        return 256;
    default:
        return source + 1;
    }
}

int PaperSourceOfBin(int bin) {
    switch (bin) {
    case 14:
        return kPaperSourceCassette;
    case 15:
        return kPaperSourceFormSource;
    case 256:
        return kPaperSourceCustom;
    default:
        return bin - 1;
    }
}

} // namespace doza
