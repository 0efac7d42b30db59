#pragma once
// The settings record of the open work file. A default-constructed record holds the built-in defaults; the
// settings loader overwrites them from the work file's settings database.
#include <QString>
#include <QtGlobal>
#include <array>

namespace doza {

// One rounding category: how values of that category are rounded.
struct RoundingCategory {
    qint16 kind = 1;                 // 1 = three significant digits; any other value = method word + digits
    QString method;                  // "四捨五入", "切り上げ" or "切り捨て"
    std::array<double, 12> digits{}; // digit position for size bands 1 to 12 (band k at [k - 1])
};

struct SettingsRecord {
    static constexpr int kRoundingCategories = 5;

    SettingsRecord();

    // Rounding categories 1 to 5 (category n at [n - 1]).
    std::array<RoundingCategory, kRoundingCategories> rounding;

    // title and sentence items
    qint16 AreaNoDecimals = 1;      // 数値 200, 201: 1 = ".00印刷しない", 0 = ".00印刷する"
    qint16 PrintRateOneDecimal = 1; // 数値 153: 1 prints the individuality rate with one fixed decimal

    // display items
    qint16 SummaryStyleNo = 6;     // report format code 0 to 7 (items 212 to 282); 3 = 2027rivuvi様式
    qint16 TokyoNoUseNumber = 0;   // item 612: 1 = style 3 does not print the numeric lot number
    qint16 LotNumberAutoAlign = 0; // item 120: 1 = lot name alone, right-aligned in 10 characters
    qint16 LotNumberZeroFill = 0;  // item 284: 1 = a second lot number of 0 is printed
    qint16 AddEkiCases = 1;        // item 143: 1 = "駅" after a case's station name
    qint16 NoTrunkLineCases = 1;   // item 180: 1 = no line name before a case's station
};

// The record of the open work file.
SettingsRecord &gtSettings();

// Puts the built-in defaults back (the loader's first step, and tests).
void ResetSettings();

} // namespace doza
