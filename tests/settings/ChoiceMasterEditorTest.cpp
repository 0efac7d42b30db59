/*
 * Round-trips the hundred-row choice master editor: rows are loaded, changed, saved, loaded again
 * and compared with the item list, inside a master folder that SetUp prepares first.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "settings/ChoiceMasterEditor.h"
#include "settings/ChoiceMasters.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class ChoiceMasterEditorTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(path("MST_SI"));
    }
};

} // namespace

TEST_F(ChoiceMasterEditorTest, SavesAllHundredRowsAndReadsThemBackByRowNumber) {
    for (int n : {3, 12}) {
        QVector<ChoiceMasterRow> rows = LoadChoiceMasterRows(n);
        ASSERT_EQ(rows.size(), 100);
        EXPECT_TRUE(QFile::exists(LotMasterPath(n)));
        rows[0] = {"一", "いち"};
        rows[4] = {"五", "ご"};
        rows[99] = {"百", ""};
        ASSERT_TRUE(SaveChoiceMasterRows(n, rows));
        const QVector<ChoiceMasterRow> back = LoadChoiceMasterRows(n);
        EXPECT_EQ(back[4].item, "五");
        EXPECT_EQ(back[99].item, "百");
        // Only a master with a kana field gives the saved "ご" back; otherwise it reads as empty.
        EXPECT_EQ(back[4].kana, LotMasterHasKana(n) ? "ご" : "");
        const auto items = ChoiceMasterItems(n);
        EXPECT_EQ(items.size(), 100); // empty items are stored rows too
        // Index 4 holds row number 5, because indexes start at 0 and row numbers at 1.
        EXPECT_EQ(items[4], qMakePair(5, QString("五")));
    }
    EXPECT_TRUE(ChoiceMasterItems(2).isEmpty());
}
