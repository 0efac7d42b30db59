#pragma once
// Texts typed for a field of limited size are refused as they are typed: a longer one would fail the whole save.
#include <QString>

namespace doza {

// Whether `text` fits `maxChars` characters (any length when maxChars is 0); when it does not, the user is told
// which item takes how much.
bool TextFitsLimit(const QString &text, int maxChars, const QString &caption);

} // namespace doza
