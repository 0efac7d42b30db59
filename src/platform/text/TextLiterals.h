#pragma once
// UTF-8 and UTF-16 literals as text: the one short spelling the sources share for Japanese names of fields,
// tables and captions.
#include <QString>

namespace doza {

inline QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}
inline QString U(const char16_t *utf16) {
    return QString::fromUtf16(utf16);
}

} // namespace doza
