#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/CaseSlotSwap.h"
#include "settings/SettingsRecord.h"

using namespace doza;

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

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

    // Every item of every slot, and the slot's rows and block of the correction grids, marked by its slot.
    static void Fill(ApproachScreen &s, CorrectionScreen &h) {
        for (int slot = 1; slot <= 5; ++slot) {
            for (int i = 0; i < kCaseSlotItems; ++i) {
                const SlotControl c = CaseSlotControl(i, slot);
                if (c.array == U("ImText1"))
                    s.controls.setText(c.array, c.index, U("s%1-%2").arg(slot).arg(i));
                else if (c.array == U("Check1"))
                    s.controls.setNumber(c.array, c.index, slot % 2);
                else
                    s.controls.setNumber(c.array, c.index, 1000 * slot + i);
            }
            for (int col = 1; col <= h.cases[0].MaxCols(); ++col)
                h.cases[0].SetText(col, slot, U("L%1-%2").arg(slot).arg(col));
            for (int k = 0; k < 4; ++k)
                for (int row = 2; row <= h.factor.MaxRows(); ++row)
                    if (h.factor.CellType(4 * slot + k, row) != kCellTypeStaticText)
                        h.factor.SetText(4 * slot + k, row, U("F%1-%2-%3").arg(slot).arg(k).arg(row));
        }
    }
    static QMap<QString, QString> Snapshot(const ApproachScreen &s, const CorrectionScreen &h) {
        QMap<QString, QString> m;
        for (const auto &[a, v] : s.controls.values())
            m[a.array + QString::number(a.index)] = v.toString();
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
    const auto before = Snapshot(s, h);
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ａ事例"), U("予備2")));
    // The screen's own indexes: 管理 ImText1(1) / (16), 番号 ImNumber1(2) / (66), 推定価格 (13) / (60),
    // 建付印 Check1(0) / (8), 地域印 Check1(1) / (9), 目標格差 ImNumber2(1) / (5).
    EXPECT_EQ(s.text(1), U("s5-0"));
    EXPECT_EQ(s.text(16), U("s1-0"));
    EXPECT_EQ(s.number(2), 5001);
    EXPECT_EQ(s.number(66), 1001);
    EXPECT_EQ(s.number(13), 5015);
    EXPECT_EQ(s.number(60), 1015);
    EXPECT_EQ(s.controls.number(U("Check1"), 0), 1);
    EXPECT_EQ(s.controls.number(U("Check1"), 8), 1);
    EXPECT_EQ(s.controls.number(U("ImNumber2"), 1), 5019);
    EXPECT_EQ(s.controls.number(U("ImNumber2"), 5), 1019);
    EXPECT_EQ(s.text(4), U("s2-0")); // slot b untouched
    EXPECT_EQ(s.controls.number(U("Chk"), 0), 1);
    EXPECT_EQ(h.cases[0].GetText(3, 1), U("L5-3"));
    EXPECT_EQ(h.cases[0].GetText(3, 5), U("L1-3"));
    EXPECT_EQ(h.factor.GetText(4, 2), U("F5-0-2"));
    EXPECT_EQ(h.factor.GetText(23, 83), U("F1-3-83"));
    EXPECT_EQ(h.factor.GetText(9, 40), U("F2-1-40"));

    ASSERT_TRUE(SwapCaseSlots(s, h, U("予備2"), U("ａ事例")));
    EXPECT_EQ(Snapshot(s, h), before);
}

TEST_F(CaseSlotSwapTest, FourthColumnByEitherNameAndUnknownNamesChangeNothing) {
    ApproachScreen s(U("SI_05"));
    CorrectionScreen &h = CurrentCorrection();
    Fill(s, h);
    const auto before = Snapshot(s, h);
    EXPECT_FALSE(SwapCaseSlots(s, h, U("ａ事例"), U("ｅ事例")));
    EXPECT_FALSE(SwapCaseSlots(s, h, QString(), U("ｂ事例")));
    EXPECT_EQ(Snapshot(s, h), before);
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ｄ事例"), U("ｃ事例")));
    EXPECT_EQ(s.text(13), U("s3-0"));
    ASSERT_TRUE(SwapCaseSlots(s, h, U("ｃ事例"), U("予備1")));
    EXPECT_EQ(Snapshot(s, h), before);
}

TEST_F(CaseSlotSwapTest, DialogChoicesAndItsRefusals) {
    EXPECT_EQ(CaseSlotChoices(),
              (QStringList{QString(), U("ａ事例"), U("ｂ事例"), U("ｃ事例"), U("予備1"), U("予備2")}));
    gtSettings().SalesFourCases = 1;
    EXPECT_EQ(CaseSlotChoices()[4], U("ｄ事例"));
    struct Case {
        const char *from, *to, *message;
    };
    for (const Case c : {Case{"ａ事例", "ａ事例", "移行元と移行先が同じです。"},
                         Case{"", "", "移行元と移行先が同じです。"}, Case{"", "ｂ事例", "移行元を選択してください。"},
                         Case{"ｂ事例", "", "移行先を選択してください。"}, Case{"ｂ事例", "予備2", ""}})
        EXPECT_EQ(CaseSlotChoiceMessage(U(c.from), U(c.to)), U(c.message)) << c.from << c.to;
}

TEST_F(CaseSlotSwapTest, MapWindowOpenSavesAndRedraws) {
    ApproachScreen s(U("SI_05"));
    int redraws = 0;
    ASSERT_TRUE(SwapCaseSlots(s, CurrentCorrection(), U("ａ事例"), U("ｂ事例"), [&] { ++redraws; }));
    EXPECT_EQ(redraws, 1);
}

} // namespace
