/*
 * Checks a text against a limit in characters and code page 932 bytes, and words that limit for
 * the user.
 */
#include "platform/text/TextLimit.h"

#include <algorithm>

#include "platform/text/Cp932.h"

namespace doza {

bool TextLimit::fits(const QString &text) const {
    if (chars > 0 && text.size() > chars)
        return false;
    return bytes <= 0 || Cp932ByteLength(text) <= bytes;
}

QString TextLimit::note() const {
    return size() + QStringLiteral("までしか入力できません。");
}

QString TextLimit::size() const {
    // What fits of full-width and of half-width characters alone.
    const int wide = bytes > 0 ? (chars > 0 ? std::min(chars, bytes / 2) : bytes / 2) : chars;
    // With bytes 20 alone, wide is 10 and narrow 20; with chars 10 as well both are 10, so one
    // number is enough.
    const int narrow = bytes > 0 ? (chars > 0 ? std::min(chars, bytes) : bytes) : chars;
    if (wide == narrow)
        return QStringLiteral("%1文字").arg(narrow);
    return QStringLiteral("全角%1文字（半角%2文字）").arg(wide).arg(narrow);
}

TextLimit TextLimit::within(const TextLimit &other) const {
    // A limit of 0 must give way to the other one, not win the minimum.
    const auto tighter = [](int a, int b) { return a <= 0 ? b : (b <= 0 ? a : std::min(a, b)); };
    return {tighter(chars, other.chars), tighter(bytes, other.bytes)};
}

} // namespace doza
