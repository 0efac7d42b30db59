#include "merge/MergeSeams.h"

namespace doza {

MergeSeams &mergeSeams() {
    static MergeSeams seams;
    return seams;
}

} // namespace doza
