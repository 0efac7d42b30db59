#pragma once
// The control tables of the sales-comparison screen: which control of which slot holds which field, the Enter
// order, the controls a child lot locks, the code boxes with their pick lists and the reason-box limits. The
// screen and its tests read them; nothing here touches a widget.
#include <QString>
#include <array>
#include <span>

#include "approach/SalesSlots.h"

namespace doza {

struct ApproachScreen;

// The controls of one slot (1 to 5: a, b, c, spare 1 / ｄ, spare 2) by record stem.
struct SalesSlotControls {
    int kanri, location, era;                          // ImText1
    int number, locationNo, area, eraNo, year, month;  // ImNumber1
    int price, circumstance, time, building, standard; // ImNumber1
    int estimated, areaDiff, corrected;                // ImNumber1
    int buildingMark, areaMark;                        // Check1
    int target;                                        // ImNumber2
    int chiban;                                        // LabelChiban
    int clearButton, masterButton;                     // SSCommand2
    int selectIndex;                                   // the selection dialog's slot
    int hoseiCase;                                     // the correction screen's case number
    const char *clearQuestion;
};
const SalesSlotControls &SalesSlot(int slot);

// ImNumber1 boxes cleared with a slot, and the ImText1 boxes.
std::span<const int> SalesSlotNumberBoxes(int slot);
std::span<const int> SalesSlotTextBoxes(int slot);

// The focus target of the Enter key.
struct SalesFocus {
    enum Kind { None, Text, Number } kind = None;
    int index = 0;
};
// From ImText1(index) or ImNumber1(index) (`fromNumber`); `value` is the box's value (era boxes go to their
// name box while it is 0).
SalesFocus SalesEnterNext(bool fromNumber, int index, double value);
// Whether the Enter key in ImNumber1(index) recomputes first.
bool SalesEnterRecomputes(int index);

// A code box with a pick list: its paired text box and master (true location master, false era master).
struct SalesCodeBox {
    int number;
    int text;
    bool location;
};
// nullptr for a box without a list.
const SalesCodeBox *SalesCodeBoxOf(int numberIndex);

// The controls a child lot locks (SetCaseEntryEnabled), without the reason group.
struct SalesLockItem {
    const char *array;
    int index;
};
std::span<const SalesLockItem> SalesCaseEntryControls();
std::span<const SalesLockItem> SalesReasonControls();

// The reason box's limits by report format and font option.
struct ReasonLimits {
    int bytesPerLine;
    int lines;
    int maxLength;
    const char *label;
    int widthTwips;
    int heightTwips;
    int fontSize;
};
ReasonLimits SalesReasonLimits(int reportFormat, bool largeFont);

// The symbol a price-symbol tool puts into the reason box; empty for any other ID.
QString SalesPriceSymbol(const QString &id);

// Whether entering the era box ImNumber1(eraBox) puts today's era in: its era name is empty and its slot
// holds something besides the era, so that an empty slot the Enter key passes through stays empty.
bool SalesEraBoxTakesTodaysEra(const ApproachScreen &screen, int eraBox);

// Empties every case of the record (ClearAllCases) without recomputing: numbers, texts but the reason, target
// differences, marks and tick boxes, lot-number displays.
void ClearAllSalesCases(ApproachScreen &screen);
// Empties one slot's boxes, target difference, marks and lot-number display.
void ClearSalesSlotControls(ApproachScreen &screen, int slot);

} // namespace doza
