#pragma once
// Enter in the lot-key inputs of the factor-difference list and the parent/child difference screen: both
// screens move the focus along their inputs the same way.
#include <QString>
#include <functional>
#include <span>

class QLineEdit;

namespace doza {

// After "ImText1" index 0 the focus goes to ImNumber1(0), after another text index to the next text input;
// after "ImNumber1" index 1 to the lot grid (`toGrid` selects its tab and focuses it), after another number
// index to the next number input. Other control names, and an input past the last, do nothing.
void MoveKeyFocus(const QString &control, int index, std::span<QLineEdit *const> texts,
                  std::span<QLineEdit *const> numbers, const std::function<void()> &toGrid);

} // namespace doza
