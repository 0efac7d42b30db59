#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

class PriceSummaryTest : public test::LotTestEnv {
protected:
    QVariant field(const LotKey &key, const char *name) {
        Database db = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        return SeekLot(rs, key) ? rs.Value(QString::fromUtf8(name)) : QVariant();
    }
};

TEST_F(PriceSummaryTest, WritesTheFieldsOfEachScreenUnderTheTitlesMunicipality) {
    LotKey key{0, "", "A", 1, 0};
    UpdateLotSummary("SI_05", key, 120000);
    EXPECT_EQ(key, (LotKey{7, "東町", "A", 1, 0})); // parts 1 and 2 handed back
    UpdateLotSummary("SI_09", key, 110000, 98, 13200000, 107800);
    UpdateLotSummary("", key, 81, 99000);
    UpdateLotSummary("SI_OPT_5001", key, 118000, 0, 0, 0, 0, "SI_06");
    UpdateLotSummary("SI_14", key, 95, 1, 1, 1, 0, QString(), true);
    const struct {
        const char *field;
        double value;
    } expected[] = {{"比準価格", 120000}, {"標準価格", 110000}, {"個性率", 98},      {"総額", 13200000},
                    {"鑑定価格", 107800}, {"公示価格", 99000},  {"収益価格", 118000}, {"地域格差", 95}};
    for (const auto &e : expected)
        EXPECT_DOUBLE_EQ(field(key, e.field).toDouble(), e.value) << e.field;
    EXPECT_EQ(field(key, "採用比準表名").toString(), QString());
}

TEST_F(PriceSummaryTest, UnknownScreenAddsOnlyTheKeyRow) {
    LotKey key{0, "", "B", 2, 0};
    UpdateLotSummary("SI_02", key, 5, 1);
    EXPECT_DOUBLE_EQ(field(key, "比準価格").toDouble(), 0);
    EXPECT_TRUE(field(key, "標準価格").isValid());
}

} // namespace
} // namespace doza
