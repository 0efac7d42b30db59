#pragma once
// Rounding of prices, rates, areas and ratios.
//
// Every routine works on the value as it is read: the decimal text of the Double with 15 significant digits
// (2.675 is 2.675, not the binary 2.67499999...). From there on the arithmetic is exact decimal, so a value
// on the half rounds the way the appraiser reads it.
//
// Digit position d: the value is rounded at the place 10^d (0 = whole number, 1 = tens, -1 = one decimal).
#include <QString>
#include <QVariant>
#include <optional>

namespace doza {

// Rounds by mode at the digit position:
//   1 half away from zero, 2 toward zero, 3 three significant digits half up, 4 three significant digits
//   truncated (3 and 4 ignore the digits and round values below 1000 to a whole number), 5 round up once
//   the remainder reaches a tenth of the unit; any other mode gives 0.
// Unless currencyFlag is non-zero, a value below 9223372036 in magnitude rounded at d > -4 is first cut to
// four decimals, which sheds noise from earlier steps (2.99999 becomes 2.9999, 0.99999999999 becomes 1).
double RoundValue(double value, int mode, int digits, int currencyFlag = 0);

// Rounding of comparison-table rates. Modes: 0 truncate, 1 round up (+0.9), 2 half up (the default),
// 3 half steps ("丸め計算": digit 0-3 down, 4-6 to the half, 7-9 up), all on the magnitude; 4 and 5 are
// truncate and round up toward minus infinity on the signed value. Any other mode gives 0.
// With significantDigits the digit position is worked out from the value, and values below 100 in
// magnitude are returned unchanged.
double RoundByMode(double value, int digits, std::optional<int> mode = std::nullopt,
                   std::optional<int> significantDigits = std::nullopt);

// Rounds a price of kind 1 to 5 (標準価格, 鑑定評価額, 総額, 比準した価格, 規(比)準額) by the open work
// file's settings: a kind shown to three digits gives three significant digits, otherwise the kind's method
// word gives the mode and the value's size band the digit position. Another kind leaves the value.
double RoundByMethodName(double value, int category);

// Rounds by a digit word ("整数", "小数１位") and a method word ("四捨五入", "切り上げ", "切り捨て").
// The value is returned unchanged when it is 0 or a word is empty; an unknown method word gives 0.
double RoundByNames(double value, const QString &digitWord, const QString &methodWord);

// Rounds a distance or time for display: below 50 unchanged, below 100 to the ten, then two significant
// digits.
double RoundTwoDigits(double value);

// A number below 0 becomes the integer 0; anything else (text, null included) comes back unchanged.
QVariant ZeroIfNegative(const QVariant &value);

} // namespace doza
