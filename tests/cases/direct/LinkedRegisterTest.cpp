/*
 * Checks how a card takes over the register record of its lot: the lookup SI_S01_GET_SI_02 finds
 * the record by the lot key on the card, fills the linked inputs and locks them, or frees them
 * when no record is found. The database tests write a record with registerLot, build a card naming
 * a lot, run the lookup and read the result back from that card. Record and card meet only through
 * the lot key, so both must be given the same number. The last test checks which addresses count
 * as linked inputs and needs no record.
 */
#include "cases/direct/LinkedRegister.h"

#include "cases/direct/DirectOpsFixture.h"
#include "common/SettingsRecord.h"

using namespace doza;
using doza::U;

namespace linked_register_test {

const QString kT = U("ImT_S01_1");
const QString kN = U("ImN_S01_1");
// The linked indexes of the number array. Together with the texts 9, 10, 13 and 14 they make the
// twelve inputs counted in the last test.
const int kNumbers[] = {15, 16, 17, 18, 19, 20, 23, 24};

class LinkedRegisterTest : public test::DirectOpsFixture {
protected:
    // A card naming lot A-n of the title's municipality, with a key when `withKey`.
    static CardBuffer card(double n, bool withKey = true) {
        CardBuffer c;
        ClearDirectCard(c);
        if (withKey)
            c.setText(kT, 0, U("Ａ"));
        // Text 2 and number 4 name the lot, so n has to match the number given to lot("A", n).
        c.setText(kT, 2, U("A"));
        c.setNumber(kN, 4, n);
        return c;
    }
    // Locked means disabled here, whereas a linked rental slot stays enabled and becomes
    // read-only.
    static bool locked(const CardBuffer &c, const CardAddress &a) {
        return !c.enabled(a) && c.colour(a) == QColor(0xFF, 0xFF, 0xC0);
    }
    // Not the opposite of locked: a disabled white input is neither, so the tests assert both.
    static bool free(const CardBuffer &c, const CardAddress &a) {
        return c.enabled(a) && c.colour(a) == QColor(0xFF, 0xFF, 0xFF);
    }
};

TEST_F(LinkedRegisterTest, RegisterTextsBecomeShortTextsAndCodes) {
    const struct {
        const char *field;
        const char *text;
        // Index of the text and also the first index of its code.
        int input;
        const char *shown; // nullptr: no row matches, the input keeps "前" and code 99 and stays free
        int code;
    } cases[] = {
        {"用途地域", "第二種中高層住居専用地域", 10, "２中専", 14},
        {"用途地域", "一低専", 10, "１低専", 11},
        {"用途地域", "記載無し", 10, "無", 0},
        {"区域", "未線引都市計画区域", 9, "(都)", 2},
        {"区域", "(都)", 9, "(都)", 2},
        {"区域", "（都）", 9, nullptr, 0},
        {"防火規制", "無指定", 13, "無", 0},
        {"道路種別", "区画街路", 14, "区画街路", 60},
        {"道路種別", "市道路", 14, nullptr, 0},
    };
    // A lot of its own for every row, so that no row can find the record of an earlier one.
    int n = 0;
    for (const auto &c : cases) {
        ++n;
        registerLot(lot("A", n), {{U(c.field), U(c.text)}, {"指定容積率", 200}});
        CardBuffer shown = card(n);
        // Marker values: code 0 is a valid result (無), so only a preset 99 shows that the code was
        // left alone.
        shown.setText(kT, c.input, U("前"));
        shown.setCode(c.input, 1, 99);
        SI_S01_GET_SI_02(shown);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shown.text(kT, c.input), c.shown ? U(c.shown) : U("前"));
        EXPECT_EQ(shown.code(c.input, 1), c.shown ? c.code : 99);
        EXPECT_EQ(locked(shown, {kT, c.input}), c.shown != nullptr);
        EXPECT_EQ(free(shown, {kT, c.input}), c.shown == nullptr);
        // The other linked items stay linked.
        EXPECT_TRUE(locked(shown, {kN, 15}));
        // The ratio of 200 arrives even when the text beside it matches no row.
        EXPECT_EQ(shown.number(kN, 15), 200);
        EXPECT_FALSE(shown.visible({U("MsgPanel_S01_1"), 0}));
    }
}

TEST_F(LinkedRegisterTest, AreaChoiceAndTheLotWithoutRecord) {
    registerLot(lot("A", 1), {{"地積", 150},
                              {"標準規模", 200},
                              {"標準間口", 10},
                              {"標準奥行", 20},
                              {"対象規模", 300},
                              {"対象間口", 15},
                              {"対象奥行", 25},
                              {"緯度", 35.5},
                              {"経度", 139.5}});
    // Choice 0 combines the area 150 with the standard frontage and depth, choice 1 changes only
    // the area to 200, and choice 2 takes all three figures from the 対象 fields.
    const struct {
        int choice;
        double area, frontage, depth;
    } choices[] = {{0, 150, 10, 20}, {1, 200, 10, 20}, {2, 300, 15, 25}};
    for (const auto &c : choices) {
        // Shared setting read by the lookup. The loop leaves it at 2, which is why the kept area
        // further down is 300.
        gtSettings().CalcAreaChoice = qint16(c.choice);
        CardBuffer shown = card(1);
        SI_S01_GET_SI_02(shown);
        EXPECT_EQ(shown.number(kN, 17), c.area) << c.choice;
        EXPECT_EQ(shown.number(kN, 18), c.frontage) << c.choice;
        EXPECT_EQ(shown.number(kN, 19), c.depth) << c.choice;
    }

    // Another lot without a record: every linked input free again with its value, the position 0, the
    // not-found panel shown for a card with a key and never for one without.
    CardBuffer shown = card(1);
    // Shown beforehand, so that the lookup has something to hide.
    shown.setVisible({U("MsgPanel_S01_1"), 3}, true);
    SI_S01_GET_SI_02(shown);
    EXPECT_EQ(shown.number(U("ImNumber1"), 0), 35.5);
    for (bool withKey : {true, false}) {
        // Starts from the filled and locked card of lot 1, so both kept values and released locks
        // can be seen.
        CardBuffer other = shown;
        if (!withKey)
            other.setText(kT, 0, QString());
        other.setNumber(kN, 4, 2);
        SI_S01_GET_SI_02(other);
        SCOPED_TRACE(withKey);
        EXPECT_EQ(other.visible({U("MsgPanel_S01_1"), 0}), withKey);
        EXPECT_FALSE(other.visible({U("MsgPanel_S01_1"), 3}));
        EXPECT_EQ(other.number(U("ImNumber1"), 0), 0);
        EXPECT_EQ(other.number(U("ImNumber1"), 1), 0);
        EXPECT_EQ(other.number(kN, 17), 300);
        for (int i : kNumbers)
            EXPECT_TRUE(free(other, {kN, i})) << i;
        for (int i : {9, 10, 13, 14})
            EXPECT_TRUE(free(other, {kT, i})) << i;
    }
}

TEST(LinkedRegisterInputs, TheTwelveLinkedInputs) {
    int linked = 0;
    for (const char *array : {"ImT_S01_1", "ImN_S01_1"})
        for (int i = 0; i <= 30; ++i)
            linked += S01_IsRegisterInput({U(array), i});
    EXPECT_EQ(linked, 12);
    EXPECT_TRUE(S01_IsRegisterInput({U("ImN_S01_1"), 24}));
    // Addresses outside the twelve are refused, even a grid cell that shares array and index 15
    // with a linked input.
    EXPECT_FALSE(S01_IsRegisterInput({U("ImNumber1"), 0})); // the position is filled, never locked
    EXPECT_FALSE(S01_IsRegisterInput(CardAddress::Cell(U("ImN_S01_1"), 15, 1)));
}

} // namespace linked_register_test
