#include <gtest/gtest.h>

#include "IndividualityFixture.h"
#include "lots/RegisterFactorItems.h"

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

} // namespace
} // namespace doza
