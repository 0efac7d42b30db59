#pragma once
// The items of the value conversion KAN_ATAICNV by case kind: the tick box Check1(i) and the number field
// ImNumber1(i) share the item number; a category item has options instead of a number.
#include <QString>
#include <map>
#include <set>
#include <span>

namespace doza {

struct ValueItem {
    int number;
    const char16_t *caption;
    const char16_t *unit; // nullptr: no number field
    int decimals = 0;
    double limit = 0;       // the field takes -limit to limit
    bool separator = false; // thousands separator
    double initial = 0;
};

// One option of a category item: SSOption_T01_1(i) or SSOption_S05_1(i).
struct ValueOption {
    int index;
    const char16_t *caption;
};

struct ValueKind {
    const char16_t *name; // "直接法", "取引宅地", "賃貸"
    std::span<const ValueItem> items;
    int categoryItem = -1; // the item the options belong to; -1 none
    std::span<const ValueOption> options;
    const char16_t *optionArray = nullptr; // the name of the options' control array
};

// The panel of the kind; nullptr for any other name (an empty dialog).
const ValueKind *FindValueKind(const QString &kindName);

// The check at OK: the message to show, or the empty text when the choice passes.
QString ValueConversionCheck(const QString &kindName, const std::set<int> &ticked, const std::map<int, double> &values,
                             int option);

} // namespace doza
