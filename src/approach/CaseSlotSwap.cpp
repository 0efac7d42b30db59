/*
 * Exchanges two case columns of the sales-comparison screen in step with the correction screen's
 * grids. Names are turned into slot numbers, kItems maps each slot and item to a control, and
 * SwapCaseSlots moves the controls, captions, list rows and factor columns before it recomputes.
 * The recalculation has to come last, so that it works on the exchanged values.
 */
#include "approach/CaseSlotSwap.h"

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesScreenTables.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// Where an item of a slot sits: slots 1 to 3 at mul × slot + add, slots 4 and 5 at fixed indexes.
struct SlotItem {
    // The control array's name; mul and add serve slots 1 to 3 only.
    const char *array;
    int mul;
    int add;
    int slot4;
    int slot5;
};

// For slots 1 to 3 the fourteen ImNumber1 offsets, -12 to 1, fill a block of 14 without overlap:
// slot 1 has 2 to 15, slot 2 has 16 to 29, slot 3 has 30 to 43. Slots 4 and 5 follow no such
// formula, so their indexes are listed. The row order is the item number that CaseSlotControl
// takes.
constexpr SlotItem kItems[kCaseSlotItems] = {
    {"ImText1", 3, -2, 13, 16},     // 管理
    {"ImNumber1", 14, -12, 54, 66}, // 番号
    {"ImNumber1", 14, -11, 47, 49}, // 所在№
    {"ImText1", 3, -1, 12, 15},     // 所在
    {"ImNumber1", 14, -10, 53, 65}, // 地積
    {"ImNumber1", 14, -9, 46, 48},  // 和暦№
    {"ImText1", 3, 0, 11, 14},      // 和暦
    {"ImNumber1", 14, -8, 52, 64},  // 年
    {"ImNumber1", 14, -7, 51, 63},  // 月
    {"ImNumber1", 14, -6, 70, 58},  // 取引価格
    {"ImNumber1", 14, -5, 62, 50},  // 事情補正
    {"ImNumber1", 14, -4, 67, 55},  // 時点修正
    {"ImNumber1", 14, -3, 68, 56},  // 建付減価
    {"Check1", 2, -2, 6, 8},        // 建付印
    {"ImNumber1", 14, -2, 69, 57},  // 標準補正
    {"ImNumber1", 14, -1, 72, 60},  // 推定価格
    {"ImNumber1", 14, 0, 71, 59},   // 地域格差
    {"Check1", 2, -1, 7, 9},        // 地域印
    {"ImNumber1", 14, 1, 73, 61},   // 補正後価格
    {"ImNumber2", 1, 0, 4, 5},      // 目標格差
};

void SwapCells(GridModel &grid, int colA, int rowA, int colB, int rowB) {
    const QString a = grid.GetText(colA, rowA);
    grid.SetText(colA, rowA, grid.GetText(colB, rowB));
    grid.SetText(colB, rowB, a);
}

} // namespace

// The position in the list equals the slot number, with the empty entry at 0.
QStringList CaseSlotChoices() {
    return {QString(),
            QString::fromUtf16(kJireiA),
            QString::fromUtf16(kJireiB),
            QString::fromUtf16(kJireiC),
            QString::fromUtf16(gtSettings().SalesFourCases == 1 ? kJireiD : kJireiYobi1),
            QString::fromUtf16(kJireiYobi2)};
}

int CaseSlotOfName(const QString &name) {
    if (name == QString::fromUtf16(kJireiA))
        return 1;
    if (name == QString::fromUtf16(kJireiB))
        return 2;
    if (name == QString::fromUtf16(kJireiC))
        return 3;
    if (name == QString::fromUtf16(kJireiYobi1) || name == QString::fromUtf16(kJireiD))
        return 4;
    if (name == QString::fromUtf16(kJireiYobi2))
        return 5;
    return 0;
}

QString CaseSlotChoiceMessage(const QString &from, const QString &to) {
    // This test comes first, so two empty choices get the "same" message rather than the one
    // asking for a source.
    if (from == to)
        return QStringLiteral("移行元と移行先が同じです。");
    if (from.isEmpty())
        return QStringLiteral("移行元を選択してください。");
    if (to.isEmpty())
        return QStringLiteral("移行先を選択してください。");
    return {};
}

SlotControlAt CaseSlotControl(int item, int slot) {
    const SlotItem &s = kItems[item];
    // Item 0 of slot 2 is ImText1 at 3 × 2 - 2 = 4; for slot 4 it is the listed 13. The item must
    // be 0 to 19, as the table is indexed unchecked.
    const int index = slot <= 3 ? s.mul * slot + s.add : slot == 4 ? s.slot4 : s.slot5;
    return {QString::fromUtf8(s.array), index};
}

bool SwapCaseSlots(ApproachScreen &screen, CorrectionScreen &hosei, const QString &from, const QString &to,
                   const std::function<void()> &refreshMap) {
    const int a = CaseSlotOfName(from);
    const int b = CaseSlotOfName(to);
    // Both names are checked before anything is touched, so a refusal leaves the screen whole.
    if (a == 0 || b == 0)
        return false;
    // Both columns are read whole before either is written.
    QVariant held[2][kCaseSlotItems];
    for (int i = 0; i < kCaseSlotItems; ++i) {
        const SlotControlAt ca = CaseSlotControl(i, a), cb = CaseSlotControl(i, b);
        held[0][i] = screen.controls.value({ca.array, ca.index});
        held[1][i] = screen.controls.value({cb.array, cb.index});
    }
    for (int i = 0; i < kCaseSlotItems; ++i) {
        const SlotControlAt ca = CaseSlotControl(i, a), cb = CaseSlotControl(i, b);
        screen.controls.set({cb.array, cb.index}, held[0][i]);
        screen.controls.set({ca.array, ca.index}, held[1][i]);
    }
    // The parcel caption names the case beside it, and is read with the location into the case lists.
    const QString chiban = QStringLiteral("LabelChiban");
    const int ca = SalesSlot(a).chiban, cb = SalesSlot(b).chiban;
    const QString captionA = screen.controls.text(chiban, ca), captionB = screen.controls.text(chiban, cb);
    if (captionA != captionB) {
        screen.controls.setText(chiban, ca, captionB);
        screen.controls.setText(chiban, cb, captionA);
    }
    // Equal slots have nothing to exchange in the grids, but the recalculation below still runs.
    if (a != b) {
        GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
        for (int col = 1; col <= list.MaxCols(); ++col)
            SwapCells(list, col, a, col, b);
        GridModel &grid = hosei.factor;
        // A slot owns four columns from 4 × slot: slot 2 has 8 to 11, slot 5 has 20 to 23. Row 1
        // stays in place.
        for (int k = 0; k < 4; ++k)
            for (int row = 2; row <= grid.MaxRows(); ++row)
                SwapCells(grid, 4 * a + k, row, 4 * b + k, row);
    }
    Keisan_SI_05(screen);
    if (refreshMap) {
        Save_SI_05(screen);
        refreshMap();
    }
    return true;
}

} // namespace doza
