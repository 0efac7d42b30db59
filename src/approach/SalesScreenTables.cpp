/*
 * Holds the fixed layout of the sales-comparison screen as constant tables and answers lookups on
 * them. kSlots is the central table; the box lists, code boxes, lock list and Enter steps repeat
 * its indexes, so a renumbered control has to be changed in all of them. Slots are numbered 1 to 5
 * at the interface and shifted to 0-based rows inside. The last functions apply the tables to an
 * ApproachScreen, testing whether a slot is in use or emptying its controls, and leave
 * recalculation to the caller.
 */
#include "approach/SalesScreenTables.h"

#include <algorithm>

#include "approach/ApproachScreen.h"

namespace doza {

namespace {

// Values follow the member order of SalesSlotControls, so reordering that struct silently shifts
// them. Slots a to c lie 14 ImNumber1 boxes apart (number is 2, 16, 30), but the spare slots are
// scattered (54, 66), which is why indexes are looked up and not computed.
constexpr SalesSlotControls kSlots[kSalesSlots] = {
    {1,  2,  3,  2,  3, 4, 5, 6, 7, 8, 9, 10, 11,
     12, 13, 14, 15, 0, 1, 1, 0, 1, 7, 0, 1,  "Ａの事例をクリアしても良いですか？"},
    {4,  5,  6,  16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
     26, 27, 28, 29, 2,  3,  2,  1,  2,  8,  1,  2,  "Ｂの事例をクリアしても良いですか？"},
    {7,  8,  9,  30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
     40, 41, 42, 43, 4,  5,  3,  2,  3,  9,  2,  3,  "Ｃの事例をクリアしても良いですか？"},
    {13, 12, 11, 54, 47, 53, 46, 52, 51, 70, 62, 67, 68,
     69, 72, 71, 73, 6,  7,  4,  3,  12, 13, 5,  8,  "予備1の事例をクリアしても良いですか？"},
    {16, 15, 14, 66, 49, 65, 48, 64, 63, 58, 50, 55, 56,
     57, 60, 59, 61, 8,  9,  5,  4,  14, 15, 6,  9,  "予備2の事例をクリアしても良いですか？"},
};

// Each list holds the 14 ImNumber1 indexes of its kSlots row, sorted. For spare slot 1 the row
// runs 54, 47, 53, 46 and so on, and the list 46, 47, 51, 52.
constexpr int kNumbersA[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kNumbersB[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr int kNumbersC[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
constexpr int kNumbersS1[] = {46, 47, 51, 52, 53, 54, 62, 67, 68, 69, 70, 71, 72, 73};
constexpr int kNumbersS2[] = {48, 49, 50, 55, 56, 57, 58, 59, 60, 61, 63, 64, 65, 66};
constexpr int kTextsA[] = {1, 2, 3};
constexpr int kTextsB[] = {4, 5, 6};
constexpr int kTextsC[] = {7, 8, 9};
constexpr int kTextsS1[] = {11, 12, 13};
constexpr int kTextsS2[] = {14, 15, 16};

// The rows must stay in the order of kSlots, since one slot number picks from both.
constexpr std::span<const int> kSlotNumbers[kSalesSlots] = {kNumbersA, kNumbersB, kNumbersC, kNumbersS1, kNumbersS2};
constexpr std::span<const int> kSlotTexts[kSalesSlots] = {kTextsA, kTextsB, kTextsC, kTextsS1, kTextsS2};

// Pairs taken from kSlots: locationNo with location (true) and eraNo with era (false). For slot a
// that is 3 with 2, and 5 with 3.
constexpr SalesCodeBox kCodeBoxes[] = {
    {3, 2, true},   {5, 3, false},  {17, 5, true},   {19, 6, false}, {31, 8, true},
    {33, 9, false}, {47, 12, true}, {46, 11, false}, {49, 15, true}, {48, 14, false},
};

// Per slot, the entry boxes, the building mark and the clear and master buttons. Left out are
// areaDiff, corrected, the area mark and the ImNumber2 target: slot a stops at ImNumber1(13),
// without 14 and 15, and spare slot 1 lacks 71 and 73.
constexpr SalesLockItem kLock[] = {
    {"SSCommand2", 0},
    {"SSCommand2", 16},
    // slot a
    {"ImText1", 1},
    {"ImText1", 2},
    {"ImText1", 3},
    {"ImNumber1", 2},
    {"ImNumber1", 3},
    {"ImNumber1", 4},
    {"ImNumber1", 5},
    {"ImNumber1", 6},
    {"ImNumber1", 7},
    {"ImNumber1", 8},
    {"ImNumber1", 9},
    {"ImNumber1", 10},
    {"ImNumber1", 11},
    {"ImNumber1", 12},
    {"ImNumber1", 13},
    {"Check1", 0},
    {"SSCommand2", 1},
    {"SSCommand2", 7},
    // slot b
    {"ImText1", 4},
    {"ImText1", 5},
    {"ImText1", 6},
    {"ImNumber1", 16},
    {"ImNumber1", 17},
    {"ImNumber1", 18},
    {"ImNumber1", 19},
    {"ImNumber1", 20},
    {"ImNumber1", 21},
    {"ImNumber1", 22},
    {"ImNumber1", 23},
    {"ImNumber1", 24},
    {"ImNumber1", 25},
    {"ImNumber1", 26},
    {"ImNumber1", 27},
    {"Check1", 2},
    {"SSCommand2", 2},
    {"SSCommand2", 8},
    // slot c
    {"ImText1", 7},
    {"ImText1", 8},
    {"ImText1", 9},
    {"ImNumber1", 30},
    {"ImNumber1", 31},
    {"ImNumber1", 32},
    {"ImNumber1", 33},
    {"ImNumber1", 34},
    {"ImNumber1", 35},
    {"ImNumber1", 36},
    {"ImNumber1", 37},
    {"ImNumber1", 38},
    {"ImNumber1", 39},
    {"ImNumber1", 40},
    {"ImNumber1", 41},
    {"Check1", 4},
    {"SSCommand2", 3},
    {"SSCommand2", 9},
    // spare slot 1
    {"ImText1", 11},
    {"ImText1", 12},
    {"ImText1", 13},
    {"ImNumber1", 46},
    {"ImNumber1", 47},
    {"ImNumber1", 51},
    {"ImNumber1", 52},
    {"ImNumber1", 53},
    {"ImNumber1", 54},
    {"ImNumber1", 62},
    {"ImNumber1", 67},
    {"ImNumber1", 68},
    {"ImNumber1", 69},
    {"ImNumber1", 70},
    {"ImNumber1", 72},
    {"Check1", 6},
    {"SSCommand2", 12},
    {"SSCommand2", 13},
    // spare slot 2
    {"ImText1", 14},
    {"ImText1", 15},
    {"ImText1", 16},
    {"ImNumber1", 48},
    {"ImNumber1", 49},
    {"ImNumber1", 50},
    {"ImNumber1", 55},
    {"ImNumber1", 56},
    {"ImNumber1", 57},
    {"ImNumber1", 58},
    {"ImNumber1", 60},
    {"ImNumber1", 63},
    {"ImNumber1", 64},
    {"ImNumber1", 65},
    {"ImNumber1", 66},
    {"Check1", 8},
    {"SSCommand2", 14},
    {"SSCommand2", 15},
};

// Kept apart from kLock so that the reason box, ImText1(10), and its buttons can be switched
// independently of the case boxes.
constexpr SalesLockItem kReason[] = {{"SSCommand2", 4}, {"SSCommand2", 6}, {"ImText1", 10}};

// One Enter move. The tables are searched from the top and the first match wins, so a box should
// appear once as from.
struct Step {
    int from;
    SalesFocus::Kind kind;
    int to;
};

// ImText1 → target.
constexpr Step kFromText[] = {
    {0, SalesFocus::Number, 0},   {1, SalesFocus::Number, 2},   {2, SalesFocus::Number, 4},
    {3, SalesFocus::Number, 6},   {4, SalesFocus::Number, 16},  {5, SalesFocus::Number, 18},
    {6, SalesFocus::Number, 20},  {7, SalesFocus::Number, 30},  {8, SalesFocus::Number, 32},
    {9, SalesFocus::Number, 34},  {10, SalesFocus::None, 0},    {11, SalesFocus::Number, 52},
    {12, SalesFocus::Number, 53}, {13, SalesFocus::Number, 54}, {14, SalesFocus::Number, 64},
    {15, SalesFocus::Number, 65}, {16, SalesFocus::Number, 66},
};

// ImNumber1 → target, where it is not simply the next box (the era boxes are handled apart).
constexpr Step kFromNumber[] = {
    {1, SalesFocus::Text, 1},     {3, SalesFocus::Text, 2},     {17, SalesFocus::Text, 5},
    {31, SalesFocus::Text, 8},    {12, SalesFocus::Number, 14}, {26, SalesFocus::Number, 28},
    {40, SalesFocus::Number, 42}, {14, SalesFocus::Text, 4},    {15, SalesFocus::Text, 4},
    {28, SalesFocus::Text, 7},    {29, SalesFocus::Text, 7},    {42, SalesFocus::Text, 13},
    {43, SalesFocus::Text, 13},   {47, SalesFocus::Text, 12},   {49, SalesFocus::Text, 15},
    {50, SalesFocus::Number, 55}, {51, SalesFocus::Number, 70}, {52, SalesFocus::Number, 51},
    {53, SalesFocus::Number, 46}, {54, SalesFocus::Number, 47}, {55, SalesFocus::Number, 56},
    {56, SalesFocus::Number, 57}, {57, SalesFocus::Number, 59}, {58, SalesFocus::Number, 50},
    {59, SalesFocus::Number, 45}, {61, SalesFocus::Number, 45}, {62, SalesFocus::Number, 67},
    {63, SalesFocus::Number, 58}, {64, SalesFocus::Number, 63}, {65, SalesFocus::Number, 48},
    {66, SalesFocus::Number, 49}, {67, SalesFocus::Number, 68}, {68, SalesFocus::Number, 69},
    {69, SalesFocus::Number, 71}, {70, SalesFocus::Number, 62}, {71, SalesFocus::Text, 16},
    {73, SalesFocus::Text, 16},   {77, SalesFocus::None, 0},    {78, SalesFocus::None, 0},
};

// Era boxes: the name box while the code is 0, else the box after the name.
struct EraStep {
    int from;
    int text;
    int number;
};
// In slot a, ImNumber1(5) goes to ImText1(3) while its code is 0, otherwise directly to
// ImNumber1(6). The name box leads on to 6 as well, so both ways meet again.
constexpr EraStep kEraSteps[] = {{5, 3, 6}, {19, 6, 20}, {33, 9, 34}, {46, 11, 52}, {48, 14, 64}};

const QString kNumber = QStringLiteral("ImNumber1");
const QString kText = QStringLiteral("ImText1");

void resetNumber(ApproachScreen &s, const QString &array, int index) {
    // The display reset: 0, shown in the box's own text colour (the dark red of an area difference the
    // correction screen fills stays).
    s.controls.setNumber(array, index, 0);
}

} // namespace

// Slot numbers out of range are clamped, not refused: 0 gives slot a and 9 gives spare slot 2. The
// reference points into a constant table and stays valid.
const SalesSlotControls &SalesSlot(int slot) {
    return kSlots[std::clamp(slot, 1, kSalesSlots) - 1];
}

// Clamps like SalesSlot, so a wrong number still yields the boxes of a real slot. The span views
// constant data, and the caller has nothing to free.
std::span<const int> SalesSlotNumberBoxes(int slot) {
    return kSlotNumbers[std::clamp(slot, 1, kSalesSlots) - 1];
}

std::span<const int> SalesSlotTextBoxes(int slot) {
    return kSlotTexts[std::clamp(slot, 1, kSalesSlots) - 1];
}

// A text box without an entry ends the move with None, whereas a number box without one goes on to
// the next index. The value matters for the era boxes alone. Across the spare slots the path is,
// for example, ImText1(13), ImNumber1(54), ImNumber1(47), ImText1(12).
SalesFocus SalesEnterNext(bool fromNumber, int index, double value) {
    if (!fromNumber) {
        for (const Step &s : kFromText)
            if (s.from == index)
                return {s.kind, s.to};
        return {};
    }
    // Era boxes come first because their target depends on the value, which kFromNumber cannot
    // express.
    for (const EraStep &e : kEraSteps)
        if (e.from == index)
            return value == 0 ? SalesFocus{SalesFocus::Text, e.text} : SalesFocus{SalesFocus::Number, e.number};
    for (const Step &s : kFromNumber)
        if (s.from == index)
            return {s.kind, s.to};
    // The default covers boxes in sequence, such as 20 to 21; only the departures from it need an
    // entry in kFromNumber.
    return {SalesFocus::Number, index + 1};
}

bool SalesEnterRecomputes(int index) {
    // In slots a and b this is price to corrected (8 to 15, 22 to 29), so the boxes from number to
    // month do not recompute. From 36, the price of slot c, the range runs on through both spare
    // slots, whose boxes are interleaved; there even the number box 54 recomputes.
    return (index >= 8 && index <= 15) || (index >= 22 && index <= 29) || (index >= 36 && index <= 77);
}

// The pointer refers to the constant table and stays valid. Box 5 finds text box 3 with the era
// master.
const SalesCodeBox *SalesCodeBoxOf(int numberIndex) {
    for (const SalesCodeBox &b : kCodeBoxes)
        if (b.number == numberIndex)
            return &b;
    return nullptr;
}

std::span<const SalesLockItem> SalesCaseEntryControls() {
    return kLock;
}

std::span<const SalesLockItem> SalesReasonControls() {
    return kReason;
}

ReasonLimits SalesReasonLimits(int reportFormat, bool largeFont) {
    // Formats 0, 1, 2, 4 and 5 take the narrow box; 3 and any other number fall through to the
    // wide one.
    const bool narrow =
        reportFormat == 0 || reportFormat == 1 || reportFormat == 2 || reportFormat == 4 || reportFormat == 5;
    // A full-width character counts as two bytes: 18 per line make 36, and 10 lines make 360. The
    // wide box has 39, thus 78, and 6 lines make 468. Label and numbers must be changed together.
    if (narrow)
        return {36,
                10,
                360,
                "※１行に全角１８文字、１０行まで",
                largeFont ? 4425 : 3375,
                largeFont ? 2400 : 1950,
                largeFont ? 11 : 9};
    return {78,
            6,
            468,
            "※１行に全角３９文字、６行まで",
            largeFont ? 9510 : 7110,
            largeFont ? 1455 : 1230,
            largeFont ? 11 : 9};
}

QString SalesPriceSymbol(const QString &id) {
    static const std::pair<const char16_t *, const char16_t *> symbols[] = {
        {u"ID_ａ事例価格", u"＄Ａ"},     {u"ID_ｂ事例価格", u"＄Ｂ"}, {u"ID_ｃ事例価格", u"＄Ｃ"},
        {u"ID_ｄ事例価格", u"＄予備１"}, {u"ID_平均値", u"＄Ｄ"},     {u"ID_比準価格", u"＄Ｊ"},
        {u"ID_円／㎡", u"円／㎡"},
    };
    // IDs must match exactly, including their full-width letters. The fourth slot's ID uses ｄ but
    // yields ＄予備１, and the fifth slot has no ID here.
    for (const auto &[tool, symbol] : symbols)
        if (id == QStringView(tool))
            return QString::fromUtf16(symbol);
    return {};
}

// Finds the slot whose eraNo is the given box, for example slot 2 for box 19, and decides on that
// slot alone. An index that is no era box gives false.
bool SalesEraBoxTakesTodaysEra(const ApproachScreen &screen, int eraBox) {
    for (int slot = 1; slot <= kSalesSlots; ++slot) {
        const SalesSlotControls &c = SalesSlot(slot);
        if (c.eraNo != eraBox)
            continue;
        if (!screen.text(c.era).isEmpty())
            return false;
        for (int i : SalesSlotTextBoxes(slot))
            if (i != c.era && !screen.text(i).trimmed().isEmpty())
                return true;
        // The era code itself is passed over: a code without a name does not make the slot count
        // as used.
        for (int i : SalesSlotNumberBoxes(slot))
            if (i != c.eraNo && screen.number(i) != 0)
                return true;
        return screen.checked(QStringLiteral("Check1"), c.buildingMark) ||
               screen.checked(QStringLiteral("Check1"), c.areaMark) ||
               screen.controls.number(QStringLiteral("ImNumber2"), c.target) != 0;
    }
    return false;
}

// Slot must be 1 to 5: the table lookups clamp it, but the MsgWareki index below uses it as given.
// The tick boxes, weights and correction cases are not touched.
void ClearSalesSlotControls(ApproachScreen &screen, int slot) {
    const SalesSlotControls &c = SalesSlot(slot);
    for (int i : SalesSlotTextBoxes(slot))
        screen.setText(i, QString());
    for (int i : SalesSlotNumberBoxes(slot))
        resetNumber(screen, kNumber, i);
    resetNumber(screen, QStringLiteral("ImNumber2"), c.target);
    screen.setChecked(QStringLiteral("Check1"), c.buildingMark, false);
    screen.setChecked(QStringLiteral("Check1"), c.areaMark, false);
    // LabelChiban counts from 0, so its index comes from the table, while MsgWareki counts from 1
    // like the slot.
    screen.controls.setText(QStringLiteral("LabelChiban"), c.chiban, QString());
    // No case, no price year to warn of.
    screen.controls.setVisible({QStringLiteral("MsgWareki"), slot}, false);
}

void ClearAllSalesCases(ApproachScreen &screen) {
    // Box 45, which belongs to no slot, keeps its value, as does box 1. The range also resets 44
    // and 74 to 78, which lie outside the slots too.
    for (int i = 2; i <= 78; ++i)
        if (i != 45)
            resetNumber(screen, kNumber, i);
    // ImText1(10) is the reason box and survives.
    for (int i = 1; i <= 16; ++i)
        if (i != 10)
            screen.setText(i, QString());
    // ImNumber2(0) is no slot's target and stays, whereas Clear_SI_05 resets it too.
    for (int i = 1; i <= 5; ++i)
        resetNumber(screen, QStringLiteral("ImNumber2"), i);
    for (int i = 0; i <= 9; ++i)
        screen.setChecked(QStringLiteral("Check1"), i, false);
    // This is the box saved as 入力済, so an emptied record no longer counts as entered.
    screen.setChecked(QStringLiteral("Check2"), 0, false);
    // Only the ticks go; the captions beside them stay, unlike in Clear_SI_05.
    for (int i = 0; i <= 19; ++i)
        screen.setChecked(QStringLiteral("Chk"), i, false);
    for (int i = 0; i < kSalesSlots; ++i)
        screen.controls.setText(QStringLiteral("LabelChiban"), i, QString());
}

} // namespace doza
