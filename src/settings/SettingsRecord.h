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
};

// The record of the open work file.
SettingsRecord &gtSettings();

// Puts the built-in defaults back (the loader's first step, and tests).
void ResetSettings();

} // namespace doza
