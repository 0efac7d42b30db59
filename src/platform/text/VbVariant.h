#pragma once
// A value read as VB reads a Variant: its text, its number and what kind of number it holds.
#include <QString>
#include <QVariant>

namespace doza {

// The empty text for Null (or an invalid value); otherwise the value as VB's CStr writes it: numbers with up
// to 15 significant digits, "True"/"False", dates as "yyyy/MM/dd" with " H:mm:ss" when they carry a time.
QString Nz_Str(const QVariant &value);

// 0 for Null, the empty text or anything unreadable; otherwise Val of the value's text with every ","
// removed ("1,234.5" reads 1234.5, "12.5㎡" reads 12.5). A yes/no value reads -1 (yes) or 0.
double Nz_Num(const QVariant &value);

// What kind of number a value holds: a whole number of any integer type, a floating number, or either of them
// or a yes/no.
bool IsIntegerVariant(const QVariant &value);
bool IsFloatVariant(const QVariant &value);
bool IsNumberVariant(const QVariant &value);

} // namespace doza
