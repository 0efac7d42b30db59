#pragma once
// The VB/Jet "Like" operator: "*" any run, "?" one character, "#" one digit 0-9, "[a-z…]" one character of
// the list, "[!…]" one character not in it, "[]" the empty text. A character that is special outside a
// list ("*", "?", "#", "[") is matched literally by putting it in brackets ("[*]").
#include <QString>

namespace doza {

// True when the whole text matches the pattern. An invalid pattern (an unclosed "[" or a descending range)
// matches nothing. Binary comparison by default; Qt::CaseInsensitive gives "Option Compare Text".
bool VbLike(const QString &text, const QString &pattern, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Puts every Like-special character of a literal text (and its wide form) into brackets so that VbLike and the
// engine's Like match it as written.
// With keepWildcards, "*" and "?" keep their meaning (a typed search pattern).
QString VbLikeEscape(const QString &literal, bool keepWildcards = false);

} // namespace doza
