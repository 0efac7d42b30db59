/*
 * Checks the exchange between named factor items and the fields of a lot's row in the register.
 * Register_PutItem takes a text and a number for the standard side and for the lot side, and the
 * item name decides which of them are stored and where; ReadRegisterItem brings a field back into
 * a grid row. Both work on the recordset's current row, so SeekLot has to find the lot first.
 */
#include <gtest/gtest.h>

#include "IndividualityFixture.h"
#include "lots/RegisterFactorItems.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace {

class RegisterItemExchangeTest : public test::IndividualityFixture {};

// The distance goes to the road distance unless the straight-line one is the one printed; the other one stays.
TEST_F(RegisterItemExchangeTest, StationDistanceFollowsThePrintedKind) {
    const struct {
        QVariant printStraight;
        const char *written;
        const char *kept;
    } cases[] = {{0.0, "最寄駅m", "最寄駅直線距離m"},
                 {QVariant(), "最寄駅m", "最寄駅直線距離m"},
                 {1.0, "最寄駅直線距離m", "最寄駅m"}};
    for (const auto &c : cases) {
        // A new register per case puts both distances back to 700, so the 850 shows which field
        // was written. A Null print flag counts like 0.
        QFile::remove(RegisterDbPath(7));
        makeRegister({{"最寄駅直線印刷", c.printStraight}, {"最寄駅m", 700.0}, {"最寄駅直線距離m", 700.0}});
        {
            Database db = Database::OpenDatabase(RegisterDbPath(7));
            Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
            ASSERT_TRUE(SeekLot(rs, lot("A")));
            Register_PutItem(rs, "最寄り駅への距離", "", 0, "駅名", 850);
        }
        EXPECT_EQ(registerField("最寄駅").toString(), "駅名");
        EXPECT_DOUBLE_EQ(registerField(c.written).toDouble(), 850) << c.written;
        EXPECT_DOUBLE_EQ(registerField(c.kept).toDouble(), 700) << c.kept;
    }
}

// Shape-like items write texts on both sides, size-like items numbers on both sides, the zoning rates the lot's
// number only; reading, a Null text is an empty text and a numeric field goes to the number column.
TEST_F(RegisterItemExchangeTest, EachKindWritesItsSidesAndReadsByTheStoredType) {
    makeRegister({{"指定容積率", 100.0}, {"標準接面関係", "中間"}});
    {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        // Values that must be dropped differ from those that must be stored: 間口 ignores x and y,
        // and 指定容積率 takes the number 300, not the text 200.
        const struct {
            const char *item, *standardText;
            double standardNumber;
            const char *lotText;
            double lotNumber;
        } puts[] = {{"形状", "長方形", 1, "台形", 2},
                    {"間口", "x", 12, "y", 10},
                    {"指定容積率", "", 0, "200", 300},
                    {"接面関係", "", 0, "角地", 0},
                    {"高低差", "等高", 0, "高い", 0}};
        for (const auto &p : puts) {
            ASSERT_TRUE(SeekLot(rs, lot("A")));
            Register_PutItem(rs, U(p.item), U(p.standardText), p.standardNumber, U(p.lotText), p.lotNumber);
        }
    }
    // The empty standard text of 接面関係 replaces the 中間 stored at the start: an empty input clears
    // the field instead of being skipped.
    const struct {
        const char *field;
        QVariant value;
    } expected[] = {{"標準形状", U("長方形")}, {"対象形状", U("台形")},       {"標準間口", 12.0},
                    {"対象間口", 10.0},        {"指定容積率", 300.0},         {"標準接面関係", QString()},
                    {"対象接面関係", U("角地")}, {"標準比準高低差", U("等高")}, {"対象比準高低差", U("高い")}};
    for (const auto &e : expected)
        EXPECT_EQ(registerField(e.field), e.value) << e.field;

    QFile::remove(RegisterDbPath(7));
    makeRegister({{"対象規模", 200.0}});
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, lot("A")));
    GridModel g;
    g.SetMaxCols(10);
    g.SetMaxRows(15);
    // The leftover text proves that an empty field overwrites the cell. Texts arrive in column 7
    // and numbers in column 8, here with two decimals.
    g.SetText(7, 5, "old");
    ReadRegisterItem(rs, U("形状"), g, 5);
    ReadRegisterItem(rs, U("規模"), g, 6);
    EXPECT_EQ(g.GetText(7, 5), "");
    EXPECT_EQ(g.GetText(7, 6), "");
    EXPECT_EQ(g.GetText(8, 6), "200.00");
}

} // namespace
} // namespace doza
