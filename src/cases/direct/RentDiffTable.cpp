#include "cases/direct/RentDiffTable.h"

namespace doza {

namespace {
RentDiffTableOpener &opener() {
    static RentDiffTableOpener o;
    return o;
}
} // namespace

void SetRentDiffTableOpener(RentDiffTableOpener o) {
    opener() = std::move(o);
}

void OpenRentDiffTable(QWidget *owner, CardBuffer &directCard) {
    if (opener())
        opener()(owner, directCard);
}

} // namespace doza
