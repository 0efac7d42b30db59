// The options record of the report print dialog: defaults, stored values, reading by control name, and the
// case-area rounding in the settings database.
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "lots/LotFixture.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "common/SettingsRecord.h"

namespace doza::test {
namespace {

class ReportPrintOptionsTest : public LotFixture {
protected:
    // Writes straight to the section the options are read from, so reading is tested without
    // relying on WriteReportPrintOptions.
    void store(const char *key, const char *value) {
        WriteIni("SI_prn_01", QString::fromUtf8(key), ReportPrintIniFile(), QString::fromUtf8(value));
    }
    double flag(int item) {
        Database db = Database::OpenDatabase(LotFilePath("SI_SET_1.MDB"));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT データ FROM 数値テーブル WHERE 頁番号 = 1 AND "
                                                       "インデックス番号 = ?"),
                                        RecordsetType::Snapshot, {item});
        // -99 marks a row that does not exist. A flag expected to be 0 must therefore really be
        // stored as 0, not just be absent.
        return rs.IsEOF() ? -99 : rs.Value(0).toDouble();
    }
};

TEST_F(ReportPrintOptionsTest, DefaultsWithoutStoredOptions) {
    const ReportPrintOptions o = ReadReportPrintOptions(6);
    for (int n = 1; n <= kReportPrintChecks; ++n) {
        const bool ticked = n == 1 || n == 2 || n == 3 || n == 6 || n == 9 || n == 15;
        EXPECT_EQ(o.Check(n), ticked ? 1 : 0) << n;
    }
    EXPECT_EQ(o.Cbo1, 0);
    // OptionValue is true when the given index is the chosen one of its group; with nothing
    // stored, index 0 is chosen in all four groups.
    EXPECT_TRUE(o.OptionValue("Option1", 0));     // 整理番号
    EXPECT_TRUE(o.OptionValue("OptH24_TATE", 0)); // 20行
    EXPECT_TRUE(o.OptionValue("Option3", 0));     // 印字なし
    EXPECT_TRUE(o.OptionValue("Option2", 0));     // ゴシック体
    EXPECT_EQ(o.TextValue("ImText1", 0), "");
}

TEST_F(ReportPrintOptionsTest, StoredValuesAreReadAsTheDialogReadsThem) {
    store("Check1", "0");
    store("Check4", "1");
    // Check6 is ticked by default, so the 0 expected below shows that unreadable text does not
    // fall back to the default.
    store("Check6", "abc"); // not a number: 0
    store("Check10", "1");
    store("Cbo1", "7");
    store("OptH24_TATE", "1");
    store("Option1", "1");
    // Two keys differ from the control names that answer for them: SeihonPrn is read as Option3
    // and HyokainFont as Option2.
    store("SeihonPrn", "2");
    store("HyokainFont", "1");
    store("ImText1(0)", "意見書");
    const ReportPrintOptions o = ReadReportPrintOptions(6);
    EXPECT_EQ(o.CheckValue("Check1"), 0);
    EXPECT_EQ(o.CheckValue("Check4"), 1);
    EXPECT_EQ(o.CheckValue("Check6"), 0);
    EXPECT_EQ(o.CheckValue("Check10"), 1);
    // A name with no check box behind it gives -1, which callers can tell from an unticked 0.
    EXPECT_EQ(o.CheckValue("Check99"), -1);
    EXPECT_EQ(o.Cbo1, 7);
    EXPECT_TRUE(o.OptionValue("OptH24_TATE", 1));
    EXPECT_TRUE(o.OptionValue("Option1", 1));
    EXPECT_TRUE(o.OptionValue("Option3", 2));
    EXPECT_TRUE(o.OptionValue("Option2", 1));
    EXPECT_EQ(o.TextValue("ImText1", 0), "意見書");
    // Check10 exists only in style 6; an unknown stamp value prints nothing.
    store("SeihonPrn", "x");
    // The ini still holds Check10=1 from above, so the 0 below comes from the style number and not
    // from a missing key.
    const ReportPrintOptions other = ReadReportPrintOptions(7);
    EXPECT_EQ(other.Check(10), 0);
    EXPECT_EQ(other.Option3, 0);
}

TEST_F(ReportPrintOptionsTest, WrittenOptionsReadBackAndPdfFolderGoesToProgramIni) {
    ReportPrintOptions o;
    o.SetCheck(3, 0);
    o.SetCheck(18, 1);
    o.Cbo1 = 4;
    o.Option1 = 1;
    o.Option3 = 1;
    // The same text is reached as TextValue("ImText1", 0) and stored under the key "ImText1(0)".
    o.ImText1_0 = "題";
    WriteReportPrintOptions(o, path("pdf"));
    const ReportPrintOptions back = ReadReportPrintOptions(6);
    EXPECT_EQ(back.check, o.check);
    EXPECT_EQ(back.Cbo1, 4);
    EXPECT_EQ(back.Option1, 1);
    EXPECT_EQ(back.Option3, 1);
    EXPECT_EQ(back.ImText1_0, "題");
    EXPECT_EQ(ReadIni("SI_prn_01", "SeihonPrn", ReportPrintIniFile()), "1");
    EXPECT_EQ(ReadIni("FrmOutputPdf_SI_H24", "SavePdfFolder"), path("pdf"));
    // An empty folder must leave the stored path as it is, not blank it.
    WriteReportPrintOptions(o, QString());
    EXPECT_EQ(ReadIni("FrmOutputPdf_SI_H24", "SavePdfFolder"), path("pdf"));
}

TEST_F(ReportPrintOptionsTest, CaseAreaRoundingStoresThreeFlags) {
    const struct {
        int data;
        double f119, f184, f620;
    } cases[] = {{2, 0, 1, 0}, {3, 0, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}};
    // The cases share one database, so each save must also clear the flag set before it: 2 sets
    // 184, then 3 sets 620 and puts 184 back to 0. The closing 0 clears 119, set by 1.
    for (const auto &c : cases) {
        SAVE_SI_SET_1(c.data); // the first call makes the missing database
        EXPECT_EQ(flag(119), c.f119) << c.data;
        EXPECT_EQ(flag(184), c.f184) << c.data;
        EXPECT_EQ(flag(620), c.f620) << c.data;
        // The settings in memory must follow each save too, holding the plain number rather than
        // the three flags.
        EXPECT_EQ(gtSettings().SalesAreaRounding, c.data);
    }
}

} // namespace
} // namespace doza::test
