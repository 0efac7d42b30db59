/*
 * Passes the keyboard focus along the lot-key inputs by control name and index, going over from
 * the texts to the numbers and from the numbers to the grid.
 */
#include "determination/ui/LotKeyFocus.h"

#include <QLineEdit>

namespace doza {

namespace {

void FocusAt(std::span<QLineEdit *const> inputs, int index) {
    // A negative index, one past the end or a null entry leaves the focus where it is.
    if (index >= 0 && index < int(inputs.size()) && inputs[size_t(index)])
        inputs[size_t(index)]->setFocus();
}

} // namespace

void MoveKeyFocus(const QString &control, int index, std::span<QLineEdit *const> texts,
                  std::span<QLineEdit *const> numbers, const std::function<void()> &toGrid) {
    if (control == u"ImText1") {
        if (index == 0)
            FocusAt(numbers, 0);
        else
            FocusAt(texts, index + 1);
    } else if (control == u"ImNumber1") {
        if (index == 1) {
            if (toGrid)
                toGrid();
        } else {
            FocusAt(numbers, index + 1);
        }
    }
}

} // namespace doza
