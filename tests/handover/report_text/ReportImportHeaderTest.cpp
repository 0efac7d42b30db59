#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "handover/report_text/ImportHeader.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "settings/PicturePageOptions.h"
#include "storage/SettingsDb.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

class ReportImportHeaderTest : public test::LotTestEnv {
protected:
    // データ of a row of the settings database (invalid when the row is missing).
    static QVariant setting(const char *table, double index) {
        QVariant out;
        WithOpenDatabase(SettingsDbPath(), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0, index);
            if (!rs.NoMatch())
                out = rs.Value(QStringLiteral("データ"));
        });
        return out;
    }
    static QStringList header(const char *layout, const char *table, const char *group, const char *pic) {
        return {QStringLiteral("SI2024"), QStringLiteral("3"),      QStringLiteral("0"),   QString::fromUtf8(layout),
                QString::fromUtf8(table), QString::fromUtf8(group), QString::fromUtf8(pic)};
    }
};

constexpr double kSwitches[8] = {212, 215, 216, 227, 240, 268, 273, 282};

// A work file without settings gets the defaults first; the four settings of the header are then written over
// them and the settings record is reloaded.
TEST_F(ReportImportHeaderTest, TheHeadersSettingsAreWrittenOverTheDefaults) {
    ASSERT_FALSE(FileExists(SettingsDbPath()));
    ASSERT_TRUE(ZpfSaveCsvHeader(header("3", "東町表", "1", "5")));
    ASSERT_TRUE(FileExists(SettingsDbPath()));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Nz_Num(setting("数値テーブル", kSwitches[i])), i == 3 ? -1 : 0) << i;
    EXPECT_EQ(Nz_Str(setting("文字テーブル", 100)), QStringLiteral("東町表"));
    EXPECT_EQ(Nz_Num(setting("数値テーブル", 617)), 1);
    EXPECT_EQ(ReadPicLayoutNo(), 5);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    EXPECT_EQ(gtSettings().GroupEvaluation, 1);
}

// The comparison-table name the file wrote is the one in force afterwards, though another was held in memory
// (the work file's earlier name, or a lot's own choice of the screen last used).
TEST_F(ReportImportHeaderTest, TheReloadTakesTheFilesComparisonTable) {
    ASSERT_TRUE(ZpfSaveCsvHeader(header("6", "旧表", "0", "1")));
    ASSERT_EQ(gtSettings().AdoptedTableName, QStringLiteral("旧表"));
    gtSettings().AdoptedTableName = QStringLiteral("区画の表");
    ASSERT_TRUE(ZpfSaveCsvHeader(header("6", "新表", "0", "1")));
    EXPECT_EQ(gtSettings().AdoptedTableName, QStringLiteral("新表"));
}

TEST_F(ReportImportHeaderTest, OddItemsGiveTheDefaultLayouts) {
    const struct {
        const char *layout;
        const char *pic;
        long picLayout;
    } cases[] = {{"9", "0", 1}, {"9x", "", 1}, {"-1", "2.7", 2}, {"1.5", "abc", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_TRUE(ZpfSaveCsvHeader(header(c.layout, "", "0", c.pic)));
        for (double row : kSwitches)
            EXPECT_EQ(Nz_Num(setting("数値テーブル", row)), 0) << row;
        EXPECT_EQ(gtSettings().SummaryStyleNo, 6); // "2027標準様式" when no switch is on
        EXPECT_EQ(Nz_Str(setting("文字テーブル", 100)), QString());
        EXPECT_EQ(ReadPicLayoutNo(), c.picLayout);
    }
}

// The layout item is read by its leading number, as the other items are: trailing text is ignored. An item
// with no number turns every switch off, so the work file stays on "2027標準様式", not on "H21標準様式".
TEST_F(ReportImportHeaderTest, TheLayoutIsTheItemsLeadingNumber) {
    const struct {
        const char *layout;
        int chosen; // -1: no switch on
    } cases[] = {{"6x", 6}, {" 2 ", 2}, {"0", 0}, {"", -1}, {"x", -1}, {" ", -1}, {"-", -1}, {"&H", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_TRUE(ZpfSaveCsvHeader(header("0", "", "0", "1"))); // from layout 0 each time
        ASSERT_TRUE(ZpfSaveCsvHeader(header(c.layout, "", "0", "1")));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Nz_Num(setting("数値テーブル", kSwitches[i])), i == c.chosen ? -1 : 0) << i;
        EXPECT_EQ(gtSettings().SummaryStyleNo, c.chosen < 0 ? 6 : c.chosen);
    }
}

// Rows the settings database lacks stay missing.
TEST_F(ReportImportHeaderTest, AMissingRowIsNotAdded) {
    ASSERT_TRUE(ZpfSaveCsvHeader(header("6", "表", "0", "1")));
    WithOpenDatabase(SettingsDbPath(), [](Database &db) {
        db.Execute(QStringLiteral("DELETE FROM 数値テーブル WHERE 頁番号 = 1 AND インデックス番号 = 617"));
    });
    ASSERT_TRUE(ZpfSaveCsvHeader(header("6", "表", "1", "1")));
    EXPECT_FALSE(setting("数値テーブル", 617).isValid());
}

} // namespace
} // namespace doza
