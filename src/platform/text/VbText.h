#pragma once
// The VB string and number functions whose exact behaviour the stored data depends on.
#include <QString>

namespace doza {

// VB Val: blanks, tabs and line feeds anywhere are skipped; reads an optional sign, digits, one decimal
// point and an E or D exponent, or "&H"/"&O" followed by hex or octal digits, and stops at the first
// other character ("1,000" reads 1, "abc" reads 0). Hex and octal values that fit 16 bits read as a signed
// 16-bit number, larger ones as a signed 32-bit number ("&HFFFF" reads -1).
double Val(const QString &text);

// VB Format with a numeric pattern of "0", "#" and "," before an optional "." and "0"/"#" decimals
// ("0000", "#,##0", "0.00", "##0"). Rounds half away from zero on the decimal digits of the value as
// printed with 15 significant digits, so 2.675 with "0.00" gives "2.68".
QString VbFormat(double value, const QString &pattern);

// VB CStr of a Double: up to 15 significant digits, no trailing zeros, "1E+20" beyond that range.
QString CStr(double value);

// VB RTrim, LTrim and Trim: only the ASCII space is removed, not tabs or the full-width space.
QString RTrimBlanks(const QString &text);
QString LTrim(const QString &text);
QString Trim(const QString &text);

} // namespace doza
