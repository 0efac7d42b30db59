#include "settings/SettingsRecord.h"

namespace doza {

namespace {
SettingsRecord g_settings;
} // namespace

SettingsRecord::SettingsRecord() {
    for (int n = 1; n <= kRoundingCategories; ++n) {
        RoundingCategory &c = rounding[n - 1];
        c.kind = 1;
        c.method = QStringLiteral("四捨五入");
        // Bands 1 and 2 round to whole numbers, each larger band one place further up; category 4 stops at
        // thousands.
        for (int k = 1; k <= 12; ++k) {
            const int digit = k <= 2 ? 0 : k - 2;
            c.digits[k - 1] = n == 4 ? qMin(digit, 3) : digit;
        }
    }
}

SettingsRecord &gtSettings() {
    return g_settings;
}

void ResetSettings() {
    g_settings = SettingsRecord{};
}

} // namespace doza
