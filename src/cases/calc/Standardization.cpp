/*
 * Turns the rates of a page's correction grid into one figure per condition group and a total, and
 * writes them to the card. A page name selects an entry of a fixed table that tells which inputs
 * to use. Grid rows are grouped by the text in column 1, and the rounded group figures, not the
 * raw rates, feed the total.
 */
#include "cases/calc/Standardization.h"

#include "cases/CardHelpers.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

constexpr int kGridRows = 12;

// On T01_5 the first three group inputs are -1, so street, access and environment rows enter
// neither breakdown nor total.
constexpr StandardizationPage kPages[] = {
    {"ImN_T01_4", "vaSpread_T01_4", {8, 9, 10, 11, 12, 13}, 6, 1, true, "MsgPanelYoin", 4},
    {"ImN_T01_5", "vaSpread_T01_5", {-1, -1, -1, 7, 8, 9}, 5, 1, true, "MsgPanelYoin", 5},
    {"ImN_S02_8", "vaSpread_S02_8", {7, 8, 9, 10, 11, 12}, 6, 0, false, nullptr, 0},
};
// Parallel to kPages by index: both arrays must keep the same order.
constexpr const char *kPageNames[] = {"SI_T01_4", "SI_T01_5", "SI_S02_8"};

double OneDecimal(double v) {
    return RoundValue(v, 1, -1);
}

} // namespace

const StandardizationPage *StandardizationPageOf(const QString &pageName) {
    for (size_t i = 0; i < std::size(kPages); ++i)
        if (pageName == QLatin1String(kPageNames[i]))
            return &kPages[i];
    return nullptr;
}

ConditionGroup ConditionGroupOf(const QString &text) {
    // The index is cast to the enum, so this order must stay that of ConditionGroup.
    static const char *const names[] = {"街路", "交通接近", "環境", "画地", "行政", "その他"};
    const QString t = Trim(text);
    for (int g = 0; g < int(ConditionGroup::Count); ++g)
        if (t == QString::fromUtf8(names[g]))
            return ConditionGroup(g);
    return ConditionGroup::Count;
}

void Keisan_HyojunHosei(CardBuffer &card, const QString &pageName) {
    if (const StandardizationPage *page = StandardizationPageOf(pageName))
        Keisan_HyojunHosei(card, *page);
}

void Keisan_HyojunHosei(CardBuffer &card, const StandardizationPage &page) {
    const QString numbers = QString::fromUtf8(page.numbers);
    const QString grid = QString::fromUtf8(page.grid);
    constexpr int lot = int(ConditionGroup::Lot);

    for (int item : page.groupItems)
        if (item >= 0)
            card.setNumber(numbers, item, 0);

    double sums[6] = {};
    double lotProduct = 1;
    bool anyLot = false;
    for (int r = 1; r <= kGridRows; ++r) {
        const double rate = Nz_Num(card.cell(grid, 5, r));
        if (rate != 0) {
            const ConditionGroup g = ConditionGroupOf(card.cell(grid, 1, r));
            if (g != ConditionGroup::Count && page.groupItems[int(g)] >= 0) {
                // Lot rates compound while other groups add up: 7 and -2.5 give 1.07 * 0.975 =
                // 1.04325 here, but 4.5 elsewhere.
                if (g == ConditionGroup::Lot) {
                    lotProduct *= (100 + rate) / 100;
                    anyLot = true;
                } else {
                    sums[int(g)] += rate;
                }
            }
        }
        if (page.panel)
            HoseiGrid_SonotaCell(card, grid, r);
    }
    if (page.panel)
        ShowHoseiCheckLabel(card, grid, {QString::fromUtf8(page.panel), page.panelIndex});

    double items[6] = {};
    for (int g = 0; g < 6; ++g) {
        if (page.groupItems[g] < 0)
            continue;
        // The second rounding removes the binary residue of the subtraction: 104.325 becomes
        // 104.3, less 100 is 4.2999..., then 4.3.
        if (g == lot)
            items[g] = anyLot ? OneDecimal(OneDecimal(lotProduct * 100) - 100) : 0;
        else
            items[g] = OneDecimal(sums[g]);
        card.setNumber(numbers, page.groupItems[g], items[g]);
    }

    const SettingsRecord &s = gtSettings();
    const QString method = Trim(page.salesSettings ? s.SalesRules(2, 1) : s.IncomeRules(2, 1));
    double total = 0;
    // A method text other than the two below also leaves the total at 0.
    if (Nz_Num(card.value({numbers, page.baseItem})) != 0) {
        if (method == QStringLiteral("和")) {
            total = 100;
            for (int g = 0; g < 6; ++g)
                total += items[g];
        } else if (method == QStringLiteral("積")) {
            // Items 5 and -2 give 100 * 1.05 * 0.98 = 102.9 here, against 103 by the sum.
            total = 100;
            for (int g = 0; g < 6; ++g)
                if (items[g] != 0)
                    total *= (100 + items[g]) / 100;
        }
    }
    const bool whole = page.salesSettings && s.StandardizeIntegerRound == 1;
    card.setNumber(numbers, page.totalItem, RoundValue(total, 1, whole ? 0 : -1));
}

} // namespace doza
