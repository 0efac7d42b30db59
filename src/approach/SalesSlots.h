#pragma once
// Where the sales-comparison record lives on its screen: the control of every slot field and lot field, the
// tick groups, and the clear of a case's columns on the correction screen.
#include <QString>
#include <array>

namespace doza {

struct ApproachScreen;
struct CorrectionScreen;

inline constexpr int kSalesSlots = 5;

// How a slot field sits on the screen: a text box (ImText1), a number box (ImNumber1), a mark (Check1) or
// the target-difference box (ImNumber2).
enum class SlotControl { Text, Number, Mark, Target };

struct SalesSlotField {
    const char *stem; // field name without the slot digit
    SlotControl control;
    std::array<int, kSalesSlots> index; // control index of slots 1 to 5
};

// The twenty fields of a slot in the table's order.
inline constexpr SalesSlotField kSalesSlotFields[] = {
    {"管理", SlotControl::Text, {1, 4, 7, 13, 16}},
    {"番号", SlotControl::Number, {2, 16, 30, 54, 66}},
    {"所在№", SlotControl::Number, {3, 17, 31, 47, 49}},
    {"所在", SlotControl::Text, {2, 5, 8, 12, 15}},
    {"地積", SlotControl::Number, {4, 18, 32, 53, 65}},
    {"和暦№", SlotControl::Number, {5, 19, 33, 46, 48}},
    {"和暦", SlotControl::Text, {3, 6, 9, 11, 14}},
    {"年", SlotControl::Number, {6, 20, 34, 52, 64}},
    {"月", SlotControl::Number, {7, 21, 35, 51, 63}},
    {"取引価格", SlotControl::Number, {8, 22, 36, 70, 58}},
    {"事情補正", SlotControl::Number, {9, 23, 37, 62, 50}},
    {"時点修正", SlotControl::Number, {10, 24, 38, 67, 55}},
    {"建付減価", SlotControl::Number, {11, 25, 39, 68, 56}},
    {"建付印", SlotControl::Mark, {0, 2, 4, 6, 8}},
    {"標準補正", SlotControl::Number, {12, 26, 40, 69, 57}},
    {"推定価格", SlotControl::Number, {13, 27, 41, 72, 60}},
    {"地域格差", SlotControl::Number, {14, 28, 42, 71, 59}},
    {"地域印", SlotControl::Mark, {1, 3, 5, 7, 9}},
    {"補正後価格", SlotControl::Number, {15, 29, 43, 73, 61}},
    {"目標格差", SlotControl::Target, {1, 2, 3, 4, 5}},
};

// Control indexes by meaning, per slot (0-based slot position).
struct SalesSlotIndex {
    int kanri, location, era;                                              // ImText1
    int number, locationNo, area, eraNo, year, month, price, circumstance; // ImNumber1
    int time, building, standard, estimated, areaDiff, corrected;          // ImNumber1
    int buildingMark, areaMark;                                            // Check1
};
inline constexpr SalesSlotIndex kSlot[kSalesSlots] = {
    {1, 2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1},
    {4, 5, 6, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 2, 3},
    {7, 8, 9, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 4, 5},
    {13, 12, 11, 54, 47, 53, 46, 52, 51, 70, 62, 67, 68, 69, 72, 71, 73, 6, 7},
    {16, 15, 14, 66, 49, 65, 48, 64, 63, 58, 50, 55, 56, 57, 60, 59, 61, 8, 9},
};

// Lot fields.
inline constexpr int kTargetPrice = 0;   // ImNumber2
inline constexpr int kAveragePrice = 44; // ImNumber1
inline constexpr int kComparisonPrice = 45;
inline constexpr int kReasonText = 10; // ImText1
inline constexpr int kWeightedAverage = 78;

// The tick groups in the order the record stores them; each with its word in the field names, its first
// tick box Chk, its weight box, its average field and the label that shows the average.
struct SalesTickGroup {
    const char *word;
    int firstChk;
    int weightBox;
    const char *averageField;
    int averageLabel; // Lbl
};
inline constexpr SalesTickGroup kTickGroups[4] = {
    {"平均", 0, 74, "ﾁｪｯｸの平均価格", 0},
    {"関連", 5, 75, "関連ﾁｪｯｸの平均価格", 3},
    {"比較", 15, 77, "比較ﾁｪｯｸの平均価格", 5},
    {"参考", 10, 76, "参考ﾁｪｯｸの平均価格", 4},
};
// The case word of the tick fields: a, b, c, 予備1, 予備2.
inline constexpr const char *kTickCaseWords[kSalesSlots] = {"a事例", "b事例", "c事例", "予備1", "予備2"};

// The tick box's caption (its ratio) is kept apart from its value under this array name.
inline const QString kChkCaption = QStringLiteral("ChkCaption");

// A group average as its label shows it ("##,###") and read back (separators dropped, empty = 0).
void SetGroupAverage(ApproachScreen &screen, const SalesTickGroup &group, double value);
double GroupAverage(const ApproachScreen &screen, const SalesTickGroup &group);

} // namespace doza
