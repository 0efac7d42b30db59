#pragma once
// VB's strict reading of a text as a number (CDbl, IsNumeric), unlike Val, which reads any leading number.
#include <QString>
#include <optional>

namespace doza {

// The value of the text as VB's CDbl reads it on a Japanese system, or nothing where CDbl raises a type
// mismatch. Accepted: blanks around the number, full-width digits and signs, a leading or trailing sign,
// parentheses for a negative value, one currency sign "\" or "￥", thousands separators "," within the
// integer digits, one decimal point, an exponent with E or D, and "&H"/"&O" hexadecimal or octal numbers
// (read as Val reads them). The empty text is not a number.
std::optional<double> CDblText(const QString &text);

// True when CDblText reads the text.
bool IsNumeric(const QString &text);

} // namespace doza
