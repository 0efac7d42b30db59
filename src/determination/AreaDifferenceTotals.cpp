/*
 * Totals one difference column of the correction screen's factor grid and then refreshes the
 * prices that depend on it. KEISAN is the entry: the slot gives the kind, the kind picks one of
 * four routines, and each of these calls TotalAreaColumn with the words of its own settings before
 * it starts the price step, which needs the new totals. With auto-copy on, a comparison-table
 * column leads to a second pass over the decided column beside it. The routines hold a shared busy
 * count while they write, so that the screen can tell their writes from the user's.
 */
#include "determination/AreaDifferenceTotals.h"

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/PointCalc.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "determination/CorrectedPrices.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// A count and not a flag: a scope that ends inside another leaves the outer one still busy.
int g_busy = 0;

// Set while a routine writes into the grids; nested runs (the auto-copy step) keep it set.
class BusyScope {
public:
    BusyScope() { ++g_busy; }
    // Being a destructor, this also runs when a routine throws, so a failed calculation doesn't
    // leave the screen ignoring clicks.
    ~BusyScope() { --g_busy; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
};

// Slot of the blocks at columns 4, 8, ... 36.
constexpr int kSlotOfBlock[] = {1, 2, 3, 8, 9, 4, 5, 6, 7};

void WriteNumber(GridModel &grid, int col, int row, double value) {
    grid.SetText(col, row, CStr(value));
}

void RunKind(AdoptedKind kind, CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src) {
    switch (kind) {
    case AdoptedKind::Sales:
        KEISAN_T01(hosei, col, slot, src);
        break;
    case AdoptedKind::Income:
        KEISAN_S02(hosei, col, slot, src);
        break;
    case AdoptedKind::Development:
        KEISAN_Z01(hosei, col, slot, src);
        break;
    case AdoptedKind::Point:
        KEISAN_K01(hosei, col, slot, src);
        break;
    case AdoptedKind::None:
        break;
    }
}

} // namespace

AdoptedKind KindOfSlot(int slot) {
    switch (slot) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 9:
        return AdoptedKind::Sales;
    case 4:
        return AdoptedKind::Income;
    case 5:
        return AdoptedKind::Development;
    case 6:
    case 7:
        return AdoptedKind::Point;
    default:
        return AdoptedKind::None;
    }
}

// Block columns are four apart, so column 16 gives index 16 / 4 - 1 = 3 and slot 8. The checks
// come first because they keep the index within the nine entries.
int SlotOfBlock(int firstCol) {
    if (firstCol < 4 || firstCol > 36 || firstCol % 4 != 0)
        return 0;
    return kSlotOfBlock[firstCol / 4 - 1];
}

// The reverse of SlotOfBlock, found by search: slot 8 is the fourth entry, so the fourth block's
// first column comes back. Slot 0 matches no entry and gives 0.
int BlockOfSlot(int slot) {
    for (int g = 1; g <= 9; ++g)
        if (kSlotOfBlock[g - 1] == slot)
            return CorrectionScreen::GroupColumn(g);
    return 0;
}

// Points take their words from column 3 of their grid, the other kinds from column 1.
// AdoptedKind::None gives three empty words.
RateWords AreaWords(const SettingsRecord &s, AdoptedKind kind) {
    auto words = [](const auto &rules, int column) {
        return RateWords{RTrimBlanks(rules(column, 1)), RTrimBlanks(rules(column, 2)), RTrimBlanks(rules(column, 3))};
    };
    switch (kind) {
    case AdoptedKind::Sales:
        return words(s.SalesRules, 1);
    case AdoptedKind::Income:
        return words(s.IncomeRules, 1);
    case AdoptedKind::Development:
        return words(s.CostRules, 1);
    case AdoptedKind::Point:
        return words(s.KijunRules, 3);
    case AdoptedKind::None:
        break;
    }
    return {};
}

// Rounding comes last, so the subtotals go in unrounded. With "積", subtotals of 2 and -1 make 100
// × 1.02 × 0.99 = 100.98, which "切り捨て" to one decimal turns into 100.9.
double AreaTotalOfGroups(const RateWords &words, std::span<const double, 5> subtotals) {
    return RoundByPointWords(CombinePointRates(words.combine, subtotals), words.digits, words.method);
}

double TotalAreaColumn(GridModel &factor, int col, const RateWords &words) {
    const std::array<double, 5> sums = ParentChildGroupSums(factor, col);
    for (size_t k = 0; k < sums.size(); ++k)
        WriteNumber(factor, col, kGroupRows[k], sums[k]);
    double total = AreaTotalOfGroups(words, sums);
    WriteNumber(factor, col, kAreaMarkRow, total);
    // Only decided columns touch the area mark, which sits in the first column of the same block:
    // for column 9 that is column 8.
    if ((col - 4) % 4 == kDecidedOffset && col > 4) {
        const int c = col - kDecidedOffset;
        // The comparison is exact, but the total has already been rounded by the settings' words.
        // A total of 98.5 sets the mark to "0".
        if (total != 100) {
            factor.SetText(c, kAreaMarkRow, QStringLiteral("0"));
        } else if (factor.GetText(c, kAreaMarkRow) == QStringLiteral("1")) {
            // The 100 written above is replaced, and the caller gets 0 too, so grid and return
            // value agree.
            total = 0;
            WriteNumber(factor, col, kAreaMarkRow, total);
        }
    }
    return total;
}

CorrectionSources DefaultCorrectionSources(const CorrectionScreen &hosei) {
    CorrectionSources src;
    const ApproachScreen *sales = approachContext().goSi05;
    // The sales screen can be open while another screen has called this one; its ticks count only
    // for its own call. Otherwise salesAverageTicks keeps its initial value.
    if (sales && hosei.caller == QStringLiteral("SI_05")) {
        std::array<bool, 5> ticks{};
        for (int j = 0; j < 5; ++j)
            ticks[size_t(j)] = sales->checked(QStringLiteral("Chk"), j);
        src.salesAverageTicks = ticks;
    }
    // The published-point screen publishes the lot it shows; the municipality is the work file's. The key stays
    // after the screen has closed (for its return from a master), so it counts only while the screen is open.
    if (!FindLoadedForm(QStringLiteral("SI_08")))
        return src;
    // A key that was not published reads as an empty text or 0, as QVariantMap returns an empty
    // value for it.
    const QVariantMap &shown = ScreenKeys(QStringLiteral("SI_08"));
    src.pointLot = LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName,
                                      shown.value(QStringLiteral("標準宅地番号")).toString(),
                                      shown.value(QStringLiteral("標準宅地番号１")).toDouble(),
                                      shown.value(QStringLiteral("標準宅地番号２")).toDouble());
    return src;
}

// The order matters: the prices follow from the area difference, so the column must be totalled
// before they are worked out. The other three routines keep the same order.
void KEISAN_T01(CorrectionScreen &hosei, int col, int, const CorrectionSources &src) {
    BusyScope busy;
    TotalAreaColumn(hosei.factor, col, AreaWords(gtSettings(), AdoptedKind::Sales));
    SalesCorrectedPrices(hosei, src);
}

void KEISAN_S02(CorrectionScreen &hosei, int col, int, const CorrectionSources &) {
    BusyScope busy;
    TotalAreaColumn(hosei.factor, col, AreaWords(gtSettings(), AdoptedKind::Income));
    IncomeCorrectedPrices(hosei);
}

void KEISAN_Z01(CorrectionScreen &hosei, int col, int, const CorrectionSources &) {
    BusyScope busy;
    TotalAreaColumn(hosei.factor, col, AreaWords(gtSettings(), AdoptedKind::Development));
    DevelopmentCorrectedPrices(hosei);
}

// The one routine that passes the slot on, since official and benchmark points share a kind and
// the slot alone tells them apart.
void KEISAN_K01(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src) {
    BusyScope busy;
    TotalAreaColumn(hosei.factor, col, AreaWords(gtSettings(), AdoptedKind::Point));
    PointCorrectedPrices(hosei, slot, src);
}

// With the box ticked, column 10 and slot 2, the first pass totals column 10. Then 10 - 2 = 8 is
// the block's first column, its slot is 2, and the second pass runs the sales routine on column 9,
// where the area mark is settled as well.
void KEISAN(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src) {
    RunKind(KindOfSlot(slot), hosei, col, slot, src);
    const bool autoCopy = hosei.controls.number(QStringLiteral("Check1"), 0) == 1;
    const bool tableColumn = col >= 6 && col <= 38 && (col - 4) % 4 == kTableOffset;
    if (!autoCopy || !tableColumn)
        return;
    // The block the column lies in decides the kind, whatever slot the caller named.
    const int blockSlot = SlotOfBlock(col - kTableOffset);
    RunKind(KindOfSlot(blockSlot), hosei, col - 1, blockSlot, src);
}

// The sources are gathered once here, so both passes work from the same ticks and lot.
void KEISAN(CorrectionScreen &hosei, int col, int slot) {
    KEISAN(hosei, col, slot, DefaultCorrectionSources(hosei));
}

bool KeisanBusy() {
    return g_busy > 0;
}

} // namespace doza
