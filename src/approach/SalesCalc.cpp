// The sales-comparison calculation: slot prices, the averages, the tick groups, the weighted average and the
// target differences, all from and into the screen's controls.
#include <QColor>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/Rounding.h"
#include "lots/PriceSummary.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kNumber = QStringLiteral("ImNumber1");
const QString kTarget = QStringLiteral("ImNumber2");
const QString kRatio = QStringLiteral("ImNumber3");
const QString kMark = QStringLiteral("Check1");
const QString kChk = QStringLiteral("Chk");

// Points with 100 meaning none; 0 means not applied.
double Dividing(double points) {
    // For corrections that are divided out: 110 points give 100 / 110, about 0.909.
    return points == 0 ? 1 : 100 / points;
}
double Multiplying(double points) {
    // For the time adjustment, which is multiplied in: 98 points give 0.98.
    return points == 0 ? 1 : points / 100;
}

// A correction with its "does not apply" mark: a blank correction without the mark means none (100); with
// the mark it stays 0 and gives the factor 1.
double MarkedFactor(ApproachScreen &screen, int box, int mark) {
    // The 100 is written into the box itself, so the user sees the figure that was used.
    if (screen.number(box) == 0 && !screen.checked(kMark, mark))
        screen.setNumber(box, 100);
    const double points = screen.number(box);
    // The mark follows the figure: typing 95 into a box whose mark is set clears the mark and
    // gives the factor 100 / 95.
    screen.setChecked(kMark, mark, points == 0);
    return Dividing(points);
}

// Clears the figures and marks of a slot without a price and hides its ratio and target
// difference. The case's key, location and date boxes are not touched.
void EmptySlot(ApproachScreen &screen, const SalesSlotIndex &ix, int n) {
    for (int box :
         {ix.price, ix.circumstance, ix.time, ix.building, ix.standard, ix.estimated, ix.areaDiff, ix.corrected})
        screen.setNumber(box, 0);
    screen.setChecked(kMark, ix.buildingMark, false);
    screen.setChecked(kMark, ix.areaMark, false);
    screen.controls.setNumber(kRatio, n, 0);
    screen.controls.setVisible({kRatio, n}, false);
    screen.controls.setVisible({kTarget, n}, false);
}

double CorrectedPrice(ApproachScreen &screen, double value) {
    // The setting picks the rounding, and the message panel is shown exactly when the price-band
    // rounding applies. With three digits 84,848 becomes 84,800.
    const bool topThree = gtSettings().TopThreeDigits[3] == 1;
    screen.controls.setVisible({QStringLiteral("MsgPanel"), 1}, !topThree);
    if (topThree)
        return RoundValue(value, 3, 0);
    screen.controls.setText(
        QStringLiteral("MsgPanel"), 1,
        QStringLiteral("※比準とした価格は、上3桁四捨五入ではなく、価格帯設定が有効になっています。"));
    return RoundByMethodName(value, 4);
}

struct Tally {
    double sum = 0;
    int count = 0;
    void add(double v) {
        sum += v;
        ++count;
    }
    // The average is rounded to a whole number; an empty tally gives 0, which the code below reads
    // as having no average.
    double average() const { return count == 0 ? 0 : RoundValue(sum / count, 1, 0); }
};

} // namespace

// Works in two passes over the slots. The first prices each slot and feeds the tallies; the second
// writes each ticked slot's ratio to its group average, which is known only once all slots are
// priced. The weighted average, target differences and summary texts follow from those results.
void Keisan_SI_05(ApproachScreen &screen) {
    const double comparisonPrice = screen.number(kComparisonPrice);
    const bool fourCases = gtSettings().SalesFourCases == 1;
    Tally plain;
    Tally groups[4];
    int withCircumstance = 0;

    for (int slot = 0; slot < kSalesSlots; ++slot) {
        const SalesSlotIndex &ix = kSlot[slot];
        const int n = slot + 1;
        if (screen.number(ix.price) == 0) {
            EmptySlot(screen, ix, n);
        } else {
            const double circumstance = Dividing(screen.number(ix.circumstance));
            const double time = Multiplying(screen.number(ix.time));
            // MarkedFactor may change the box and its mark as well as return the factor, so this
            // line also updates the screen.
            const double building = MarkedFactor(screen, ix.building, ix.buildingMark);
            const double standard = Dividing(screen.number(ix.standard));
            // A price of 100,000 with circumstance 110, time 98 and the other factors at 1 gives
            // 89,090.9, rounded to 89,091.
            const double estimated =
                RoundValue(screen.number(ix.price) * circumstance * time * building * standard, 1, 0);
            screen.setNumber(ix.estimated, estimated);
            const double area = MarkedFactor(screen, ix.areaDiff, ix.areaMark);
            // The area difference is applied to the rounded estimate, the figure shown on the
            // screen: 89,091 with 105 points gives 84,848.57 before CorrectedPrice rounds it.
            const double corrected = CorrectedPrice(screen, estimated * area);
            screen.setNumber(ix.corrected, corrected);
            screen.controls.setVisible({kRatio, n}, true);
            screen.controls.setVisible({kTarget, n}, true);
            // The ratio has two decimals, so 98,000 against a comparison price of 100,000 shows
            // 0.98. Without a comparison price it is 0, which also avoids a division by zero.
            screen.controls.setNumber(kRatio, n,
                                      comparisonPrice != 0 ? RoundValue(corrected / comparisonPrice, 1, -2) : 0);
            if (corrected != 0) {
                // The plain average covers the first three slots, and the fourth when the setting
                // asks for it. The tick groups below accept any slot.
                if (n <= 3 || (n == 4 && fourCases))
                    plain.add(corrected);
                for (int g = 0; g < 4; ++g)
                    if (screen.checked(kChk, kTickGroups[g].firstChk + slot))
                        groups[g].add(corrected);
            }
        }
        // Read again after the branch because EmptySlot may have set it to 0; an emptied slot thus
        // turns white and is not counted for the warning.
        const double c = screen.number(ix.circumstance);
        const bool none = c == 100 || c == 0;
        screen.controls.setColour({kNumber, ix.circumstance}, none ? QColor(255, 255, 255) : QColor(255, 192, 192));
        if (!none)
            ++withCircumstance;
    }

    screen.controls.setVisible({QStringLiteral("DouleClickPanel"), 0}, withCircumstance >= 2);
    screen.controls.setText(QStringLiteral("DouleClickPanel"), 0,
                            QStringLiteral("注意！事情補正の有る事例を、２事例以上採用しています。"));
    screen.setNumber(kAveragePrice, plain.average());
    // Kept in an array because both the captions and the weighted average below need these values.
    double groupAverage[4];
    for (int g = 0; g < 4; ++g) {
        groupAverage[g] = groups[g].average();
        SetGroupAverage(screen, kTickGroups[g], groupAverage[g]);
    }

    for (int slot = 0; slot < kSalesSlots; ++slot) {
        const SalesSlotIndex &ix = kSlot[slot];
        for (int g = 0; g < 4; ++g) {
            const int chk = kTickGroups[g].firstChk + slot;
            // Stays empty unless the slot is priced, ticked and its group has an average, so
            // writing it also wipes a caption from an earlier run.
            QString caption;
            if (groupAverage[g] != 0 && screen.number(ix.price) != 0 && screen.checked(kChk, chk))
                caption =
                    VbFormat(RoundValue(screen.number(ix.corrected) / groupAverage[g], 1, -2), QStringLiteral("0.00"));
            screen.controls.setText(kChkCaption, chk, caption);
        }
    }

    // Weighted average: each group's weight with its own average. 比較 has no weighted-price label.
    double weightSum = 0;
    for (const SalesTickGroup &g : kTickGroups)
        weightSum += screen.number(g.weightBox);
    double weighted = 0;
    for (int g = 0; g < 4; ++g) {
        // Weights are shares of their sum and need not add up to 1 or 100: weights 2 and 1 on
        // averages of 100,000 and 130,000 give 66,666.67 + 43,333.33 = 110,000. The parts are
        // added unrounded.
        const double part = weightSum != 0 ? screen.number(kTickGroups[g].weightBox) / weightSum * groupAverage[g] : 0;
        weighted += part;
        const int label = g == 0 ? 0 : g == 1 ? 1 : g == 3 ? 2 : -1; // 平均, 関連, 参考
        if (label >= 0)
            screen.controls.setText(QStringLiteral("Lbl2"), label,
                                    weightSum != 0 ? VbFormat(part, QStringLiteral("#,###")) : QString());
    }
    screen.setNumber(kWeightedAverage, weightSum != 0 ? RoundValue(weighted, 1, 0) : 0);

    // Has to come after the slot loop, because it reads the estimated prices from the screen.
    MokuhyoKakusa_SI_05(screen);
    screen.summary.SetText(2, 3, GridNumberText(comparisonPrice));
    const QString wide = QStringLiteral("###,###,###,###");
    for (int slot = 0; slot < 3; ++slot)
        screen.controls.setText(QStringLiteral("Label3"), slot, VbFormat(screen.number(kSlot[slot].corrected), wide));
    screen.controls.setText(QStringLiteral("Label3"), 3, VbFormat(screen.number(kAveragePrice), wide));
    screen.controls.setText(QStringLiteral("Label3"), 4, VbFormat(comparisonPrice, wide));
    screen.controls.setText(QStringLiteral("Lbl"), 1,
                            VbFormat(screen.number(kSlot[3].corrected), QStringLiteral("##,###")));
    screen.controls.setText(QStringLiteral("Lbl"), 2,
                            VbFormat(screen.number(kSlot[4].corrected), QStringLiteral("##,###")));
}

// Compares the estimated price, before the area difference, with the target price. It can run on
// its own after a change of target, since it changes nothing but the differences.
void MokuhyoKakusa_SI_05(ApproachScreen &screen) {
    const double target = screen.controls.number(kTarget, kTargetPrice);
    for (int slot = 0; slot < kSalesSlots; ++slot) {
        const double estimated = screen.number(kSlot[slot].estimated);
        // An estimate of 95,000 against a target of 98,000 gives 96.9; a missing target or
        // estimate gives 0.
        const double diff = target == 0 || estimated == 0 ? 0 : RoundValue(estimated / target * 100, 1, -1);
        screen.controls.setNumber(kTarget, slot + 1, diff);
    }
}

} // namespace doza
