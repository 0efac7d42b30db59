/*
 * Looks for the row of the direct card's floor grid that covers the standard floor.
 * S01_FindKijunKai is tried on cards built in memory by ShowFloors, and S01_ReadSanshutsuKubun on
 * a case that was first stored with SaveCaseCard. Both give a row number counted from 1, or 0 when
 * no row fits.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "cases/DirectFloors.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "storage/IncomeCaseDbs.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace direct_floors_test {

class DirectFloorsTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        folders().giJireiStoreMode = 3;
    }
};

// Rows as the card shows them: 区分, 下階, 上階 ("" = empty cell).
struct Row {
    const char *kubun, *low, *high;
};

// Number 44 is the standard floor above ground and 45 the one below; 0 means not given. The card
// is cleared first, so rows missing from the list keep nothing of an earlier card.
void ShowFloors(CardBuffer &card, double above, double below, std::initializer_list<Row> rows) {
    ClearDirectCard(card);
    card.setNumber("ImN_S01_2", 44, above);
    card.setNumber("ImN_S01_2", 45, below);
    int r = 0;
    for (const Row &row : rows) {
        ++r;
        card.setCell("vaSpread_S01_3", 2, r, U(row.kubun));
        card.setCell("vaSpread_S01_3", 3, r, U(row.low));
        card.setCell("vaSpread_S01_3", 4, r, U(row.high));
    }
}

TEST_F(DirectFloorsTest, FindsTheRowCoveringTheStandardFloor) {
    // Floors are rounded before they are compared: 2.5 becomes 2 and fits a row 2 to 2, while 3.5
    // becomes 4 and fits 4.4, which also becomes 4. Whether a row is a range is decided before
    // rounding: 0.4 to 3 is one and covers floor 1, though its low end rounds to 0.
    const struct {
        const char *what;
        double above, below;
        std::initializer_list<Row> rows;
        int expected;
    } cases[] = {
        {"range", 4, 0, {{"", "1", "3"}, {"", "4", "8"}}, 2},
        {"the later row wins", 4, 0, {{"一括", "1", "10"}, {"", "4", "4"}}, 2},
        {"bulk lease covers", 4, 0, {{"一括", "1", "10"}, {"", "", ""}}, 1},
        {"basement", 0, 1, {{"地下", "1", ""}}, 1},
        {"basement needs 地下", 0, 1, {{"", "1", ""}}, 0},
        {"地下 rows are not above ground", 1, 0, {{" 地下 ", "1", "1"}}, 0},
        {"both given", 3, 1, {{"", "1", "5"}, {"地下", "1", ""}}, 0},
        {"none given", 0, 0, {{"", "1", "5"}}, 0},
        {"low above high", 4, 0, {{"", "5", "3"}}, 0},
        {"only the high floor", 3, 0, {{"", "0", "3"}}, 1},
        {"only the high floor, another floor", 2, 0, {{"", "", "3"}}, 0},
        {"roof and parking never count", 4, 0, {{"塔屋", "4", "4"}, {"駐車", "4", "4"}}, 0},
        {"halves round to even", 2.5, 0, {{"", "2", "2"}}, 1},
        {"halves round to even, up", 3.5, 0, {{"", "4.4", ""}}, 1},
        {"a range is told by the floors as given", 1, 0, {{"", "0.4", "3"}}, 1},
        {"rows 6 and 7 never count", 4, 0, {{"", "1", "2"}, {}, {}, {}, {}, {"", "4", "4"}, {"", "4", "4"}}, 0},
    };
    for (const auto &c : cases) {
        CardBuffer card;
        ShowFloors(card, c.above, c.below, c.rows);
        EXPECT_EQ(S01_FindKijunKai(card), c.expected) << c.what;
    }
}

TEST_F(DirectFloorsTest, ReadsTheStandardFloorOfAStoredCase) {
    // Must come before Create_ShuekiDB, as it checks the answer while the file does not exist.
    EXPECT_EQ(S01_ReadSanshutsuKubun(U("A"), 1), 0); // no database
    Database created;
    Create_ShuekiDB("SI_S01", JireiDB_Path("S01.MDB"), created);

    CardBuffer card;
    // Basement floor 2 fits rows 2, 3 and 6. Row 6 is past the rows that count and row 3 comes
    // after row 2, so the answer is 3. The blank after 地下 in row 2 does no harm to the result.
    ShowFloors(
        card, 0, 2,
        {{"", "1", "5"}, {"地下 ", "1", "2"}, {"地下", "2", ""}, {"", "", ""}, {"", "", ""}, {"地下", "2", "2"}});
    ASSERT_EQ(SaveCaseCard(JireiDB_Path("S01.MDB"), DirectCardKind(), {U("A"), 1}, card), CaseSaveResult::Saved);
    EXPECT_EQ(S01_ReadSanshutsuKubun(U("A"), 1), 3);
    EXPECT_EQ(S01_ReadSanshutsuKubun(U("A"), 2), 0); // no such case

    // Number 45 still holds 2 from above, so the card now gives both floors and no row may be
    // chosen.
    card.setNumber("ImN_S01_2", 44, 4); // given above and below ground
    ASSERT_EQ(SaveCaseCard(JireiDB_Path("S01.MDB"), DirectCardKind(), {U("A"), 1}, card), CaseSaveResult::Saved);
    EXPECT_EQ(S01_ReadSanshutsuKubun(U("A"), 1), 0);
}

} // namespace direct_floors_test
