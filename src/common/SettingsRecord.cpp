/*
 * Holds the one settings record and its style names as file-level objects and hands them out by
 * reference, so a change made through gtSettings or styleNames is seen by whoever asks next. The
 * constructor fills the rule grids and the rounding tables; the name functions turn a stored style
 * number into its caption.
 */
#include "common/SettingsRecord.h"

namespace doza {

namespace {

SettingsRecord g_settings;
SettingsStyleNames g_styleNames;

const QString kSum = QStringLiteral("和");
const QString kProduct = QStringLiteral("積");
const QString kWhole = QStringLiteral("整数");
const QString kOneDecimal = QStringLiteral("小数１位");
const QString kHalfUp = QStringLiteral("四捨五入");

// Every column: 積, 小数１位, 四捨五入.
template <class Rules> void ProductRules(Rules &rules) {
    for (int c = Rules::kColumnLower; c <= Rules::kColumnUpper; ++c) {
        rules(c, 1) = kProduct;
        rules(c, 2) = kOneDecimal;
        rules(c, 3) = kHalfUp;
    }
}

// The number is a zero-based position in the list. The range check has to come first, because the
// element access below checks nothing: of four names, 3 gives the last and 4 or -1 an empty
// string.
QString NameOf(std::initializer_list<const char *> names, int number) {
    if (number < 0 || number >= static_cast<int>(names.size()))
        return QString();
    return QString::fromUtf8(names.begin()[number]);
}

} // namespace

SettingsRecord::SettingsRecord() {
    for (int c = 1; c <= 6; ++c) {
        FactorRules(c, 1) = c == 5 ? kProduct : kSum;
        FactorRules(c, 2) = kWhole;
        FactorRules(c, 3) = kHalfUp;
    }
    ProductRules(KijunRules);
    ProductRules(SalesRules);
    ProductRules(IncomeRules);
    ProductRules(CostRules);

    TopThreeDigits.fill(1);
    // Columns 2 to 6 are the price kinds; rows 2 to 12 the value bands (below 100, below 1,000, ...). The
    // fourth kind (column 5) stops at thousands.
    for (int c = 2; c <= 6; ++c) {
        PriceRoundMethod[c] = kHalfUp;
        for (int r = 2; r <= 12; ++r) {
            // Rows 2 and 3 give 0, row 4 gives 1 and row 12 gives 9. Column 5 follows the others
            // up to row 6, which gives 3, and stays at 3 from there.
            const int digit = r <= 3 ? 0 : r - 3;
            PriceRoundDigits(c, r) = c == 5 ? qMin(digit, 3) : digit;
        }
    }
}

SettingsRecord &gtSettings() {
    return g_settings;
}

SettingsStyleNames &styleNames() {
    return g_styleNames;
}

QString StyleVariantName(int summaryStyleNo) {
    return NameOf({"H21標準様式", "H21 旧スタイル（親子）", "H21その２から価格を印刷する", "2027rivuvi様式",
                   "H21rur様式", "H21多摩島しょ地区様式", "2027標準様式", "2027農地様式"},
                  summaryStyleNo);
}

QString PrintStyleName(int printStyleNo) {
    return NameOf({"H21標準様式", "H21宮崎県様式", "H21rur様式", "2027rivuvi様式", "H21横浜市様式", "2027標準様式",
                   "2021農地様式"},
                  printStyleNo);
}

QString PageNumberStyleName(int pageNumbering) {
    return NameOf({"通し番号", "1234頁", "rivuvi仕様頁", "標準宅地調書付の通し番号"}, pageNumbering);
}

void ResetSettings() {
    // Assigns into the existing objects, so references taken earlier stay valid and see the new
    // values.
    g_settings = SettingsRecord{};
    g_styleNames = SettingsStyleNames{};
}

} // namespace doza
