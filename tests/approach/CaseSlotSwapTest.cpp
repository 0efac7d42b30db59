/*
 * Exercises the exchange of two sales case slots in the places a slot occupies: its input
 * controls, its row in the case list and its four columns in the factor grid. Fill stamps values
 * with the slot they were made for, the swap runs, and Snapshot turns screen and grids into one
 * map so that a single comparison covers them. The fixture resets the shared correction screen and
 * the settings around each test, since both outlive it. Further tests cover slot names, parcel
 * captions, dialog messages and the redraw callback.
 */
#include <gtest/gtest.h>

#include <array>

#include "approach/ApproachScreen.h"
#include "approach/CaseSlotSwap.h"
#include "approach/SalesComparison.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace case_slot_swap_test {

class CaseSlotSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetApproachContext();
        gtSettings() = SettingsRecord();
    }
    void TearDown() override {
        ResetApproachContext();
        gtSettings() = SettingsRecord();
    }

    // Every item of every slot, and the slot's rows and block of the correction grids, marked by its slot
    // (or by the slot `from` names for it).
    static void Fill(ApproachScreen &s, CorrectionScreen &h, std::array<int, 6> from = {0, 1, 2, 3, 4, 5}) {
        // Slots count from 1, so from[0] is only padding. With from = {0, 5, 2, 3, 4, 1}, place 1
        // is stamped as slot 5 and its numeric item 1 becomes 5001.
        for (int place = 1; place <= 5; ++place) {
            const int slot = from[size_t(place)];
            for (int i = 0; i < kCaseSlotItems; ++i) {
                const SlotControlAt c = CaseSlotControl(i, place);
                if (c.array == U("ImText1"))
                    s.controls.setText(c.array, c.index, U("s%1-%2").arg(slot).arg(i));
                else if (c.array == U("Check1"))
                    s.controls.setNumber(c.array, c.index, slot % 2);
                else
                    s.controls.setNumber(c.array, c.index, 1000 * slot + i);
            }
            for (int col = 1; col <= h.cases[0].MaxCols(); ++col)
                h.cases[0].SetText(col, place, U("L%1-%2").arg(slot).arg(col));
            // A slot owns four neighbouring factor columns from 4 * place on: slot 1 has 4 to 7,
            // slot 5 has 20 to 23. Static text cells are skipped, so fixed captions keep their
            // wording.
            for (int k = 0; k < 4; ++k)
                for (int row = 2; row <= h.factor.MaxRows(); ++row)
                    if (h.factor.CellType(4 * place + k, row) != kCellTypeStaticText)
                        h.factor.SetText(4 * place + k, row, U("F%1-%2-%3").arg(slot).arg(k).arg(row));
        }
    }
    static QMap<QString, QString> Controls(const ApproachScreen &s) {
        QMap<QString, QString> m;
        for (const auto &[a, v] : s.controls.values())
            m[a.array + QString::number(a.index)] = v.toString();
        return m;
    }
    // The comma in keys such as L3,1 keeps grid cells apart from controls, and the letter keeps
    // the two grids apart; a clash would drop a value from the comparison.
    static QMap<QString, QString> Snapshot(const ApproachScreen &s, const CorrectionScreen &h) {
        QMap<QString, QString> m = Controls(s);
        for (int r = 1; r <= h.cases[0].MaxRows(); ++r)
            for (int c = 1; c <= h.cases[0].MaxCols(); ++c)
                m[U("L%1,%2").arg(c).arg(r)] = h.cases[0].GetText(c, r);
        for (int r = 1; r <= h.factor.MaxRows(); ++r)
            for (int c = 1; c <= h.factor.MaxCols(); ++c)
                m[U("F%1,%2").arg(c).arg(r)] = h.factor.GetText(c, r);
        return m;
    }
};

TEST_F(CaseSlotSwapTest, SlotAAndSpareTwoExchangeAllTwentyItemsAndTheirGridParts) {
    ApproachScreen s(U("SI_05"));
    CorrectionScreen &h = CurrentCorrection();
    Fill(s, h);
    s.controls.setNumber(U("Chk"), 0, 1); // a group tick stays with its column
    Keisan_SI_05(s);
    const auto before = Snapshot(s, h);
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ａ事例"), U("予備2")));
    // The screen's own indexes: 管理 ImText1(1) / (16), 番号 ImNumber1(2) / (66).
    EXPECT_EQ(s.text(1), U("s5-0"));
    EXPECT_EQ(s.text(16), U("s1-0"));
    EXPECT_EQ(s.number(2), 5001);
    EXPECT_EQ(s.number(66), 1001);
    EXPECT_EQ(s.text(4), U("s2-0")); // slot b untouched
    // Everything else as if the two slots had been filled the other way round and computed.
    ApproachScreen other(U("SI_05"));
    // The second screen gets grids of its own, because filling the shared ones would overwrite the
    // swapped texts that are checked through h below.
    CorrectionScreen otherGrids;
    Fill(other, otherGrids, {0, 5, 2, 3, 4, 1});
    other.controls.setNumber(U("Chk"), 0, 1);
    // Computing this screen makes the comparison cover derived values too: after a swap they must
    // equal a fresh calculation.
    Keisan_SI_05(other);
    EXPECT_EQ(Controls(s), Controls(other));
    EXPECT_EQ(s.controls.number(U("Chk"), 0), 1);
    EXPECT_EQ(h.cases[0].GetText(3, 1), U("L5-3"));
    EXPECT_EQ(h.cases[0].GetText(3, 5), U("L1-3"));
    // Column 4 is slot 1's first and now has slot 5's text; column 23 = 4 * 5 + 3 is slot 5's last
    // and has slot 1's; column 9 = 4 * 2 + 1 belongs to slot 2 and stays.
    EXPECT_EQ(h.factor.GetText(4, 2), U("F5-0-2"));
    EXPECT_EQ(h.factor.GetText(23, 83), U("F1-3-83"));
    EXPECT_EQ(h.factor.GetText(9, 40), U("F2-1-40"));

    // Swapping again with the names reversed must restore everything, calculated values included.
    ASSERT_TRUE(SwapCaseSlots(s, h, U("予備2"), U("ａ事例")));
    EXPECT_EQ(Snapshot(s, h), before);
}

TEST_F(CaseSlotSwapTest, FourthColumnByEitherNameAndUnknownNamesChangeNothing) {
    ApproachScreen s(U("SI_05"));
    CorrectionScreen &h = CurrentCorrection();
    Fill(s, h);
    Keisan_SI_05(s);
    const auto before = Snapshot(s, h);
    EXPECT_FALSE(SwapCaseSlots(s, h, U("ａ事例"), U("ｅ事例")));
    EXPECT_FALSE(SwapCaseSlots(s, h, QString(), U("ｂ事例")));
    EXPECT_EQ(Snapshot(s, h), before);
    // ｄ事例 and 予備1 name the same fourth slot: swapping under one name and back under the other ends
    // at the starting state.
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ｄ事例"), U("ｃ事例")));
    EXPECT_EQ(s.text(13), U("s3-0"));
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ｃ事例"), U("予備1")));
    EXPECT_EQ(Snapshot(s, h), before);
}

TEST_F(CaseSlotSwapTest, ParcelCaptionsFollowTheirCases) {
    // The caption beside a column names the case's parcel; the correction screen's case list and the
    // selection dialog read it with the location, so it moves with the case.
    ApproachScreen s(U("SI_05"));
    s.setText(2, U("東町"));
    // Caption indexes run one behind the slots: LabelChiban(0) goes with slot 1, LabelChiban(4)
    // with slot 5.
    s.controls.setText(U("LabelChiban"), 0, U("12-3"));
    s.setText(15, U("西町"));
    s.controls.setText(U("LabelChiban"), 4, U("45-6"));
    s.controls.setText(U("LabelChiban"), 1, U("7-8"));
    ASSERT_TRUE(SwapCaseSlots(s, CurrentCorrection(), U("ａ事例"), U("予備2")));
    EXPECT_EQ(s.text(2) + s.controls.text(U("LabelChiban"), 0), U("西町45-6"));
    EXPECT_EQ(s.text(15) + s.controls.text(U("LabelChiban"), 4), U("東町12-3"));
    EXPECT_EQ(s.controls.text(U("LabelChiban"), 1), U("7-8"));
}

TEST_F(CaseSlotSwapTest, DialogChoicesAndItsRefusals) {
    EXPECT_EQ(CaseSlotChoices(),
              (QStringList{QString(), U("ａ事例"), U("ｂ事例"), U("ｃ事例"), U("予備1"), U("予備2")}));
    gtSettings().SalesFourCases = 1;
    // Entry 0 is the blank choice, so index 4 is the fourth slot, which the setting relabels from
    // 予備1.
    EXPECT_EQ(CaseSlotChoices()[4], U("ｄ事例"));
    struct Case {
        const char *from, *to, *message;
    };
    // Equality is judged before emptiness, so two blanks get the same-slot message and not the
    // request for a source. An empty message means the pair is accepted.
    for (const Case c : {Case{"ａ事例", "ａ事例", "移行元と移行先が同じです。"},
                         Case{"", "", "移行元と移行先が同じです。"}, Case{"", "ｂ事例", "移行元を選択してください。"},
                         Case{"ｂ事例", "", "移行先を選択してください。"}, Case{"ｂ事例", "予備2", ""}})
        EXPECT_EQ(CaseSlotChoiceMessage(U(c.from), U(c.to)), U(c.message)) << c.from << c.to;
}

TEST_F(CaseSlotSwapTest, MapWindowOpenSavesAndRedraws) {
    ApproachScreen s(U("SI_05"));
    int redraws = 0;
    // The callback runs once for the whole exchange, not once per slot.
    ASSERT_TRUE(SwapCaseSlots(s, CurrentCorrection(), U("ａ事例"), U("ｂ事例"), [&] { ++redraws; }));
    EXPECT_EQ(redraws, 1);
}

} // namespace case_slot_swap_test
