/*
 * Saves report conditions with SaveReportConditions and reads them into a fresh ReportCoverEntry
 * with LoadReportConditions. The lots listed follow the register, or the lot tree when
 * SummaryStyleNo is 0, while the common texts come from the row with 頁番号 1 in SI_10.MDB and load
 * even when no lot is listed. The style and the lots therefore have to be in place before the
 * load.
 */
#include <gtest/gtest.h>

#include "lots/LotFixture.h"
#include "lots/ReportConditions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

class ReportConditionsTest : public test::LotFixture {
protected:
    // Register lots: number, 番号１, 番号２, 整理番号.
    void makeRegister(std::initializer_list<std::tuple<const char *, double, double, double>> lots) {
        for (const auto &[no, no1, no2, seiri] : lots)
            put("SI_007_H.MDB", createRegister, lot(no, no1, no2), {{"整理番号", seiri}});
    }
    // Handed to put as the way to create the register; the file name is cut from the path, so the
    // two can't disagree.
    static void createRegister(long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, QFileInfo(path).fileName(), true);
    }
    QStringList listedLots(const ReportCoverEntry &e) {
        QStringList lots;
        // Grid rows count from 1. A lot with both numbers 0 reads "A//", because zeros show as
        // empty cells, while C with 1 and 2 reads "C/1/2".
        for (int r = 1; r <= e.list.MaxRows(); ++r)
            lots << e.list.GetText(2, r) + "/" + e.list.GetText(3, r) + "/" + e.list.GetText(4, r);
        return lots;
    }
    QVariant commonField(const char *field) {
        Database db = Database::OpenDatabase(LotFilePath("SI_10.MDB"));
        Recordset rs = db.OpenRecordset("SELECT * FROM サブテーブル WHERE 頁番号 = 1");
        return rs.IsEOF() ? QVariant() : rs.Value(QString::fromUtf8(field));
    }
};

TEST_F(ReportConditionsTest, SavedConditionsComeBackForTheRegisterLotsInTheirOrder) {
    gtSettings().SummaryStyleNo = 6;
    // 整理番号 is 2 for A, 1 for B and 3 for C, so the list has to read B, A, C and not the order of
    // entry.
    makeRegister({{"A", 0, 0, 2}, {"B", 0, 0, 1}, {"C", 1, 2, 3}});
    ReportCoverEntry entry;
    LoadReportConditions(entry);
    EXPECT_EQ(listedLots(entry), QStringList({"B//", "A//", "C/1/2"}));

    // Row 2 is A and row 3 is C. Row 1 stays untouched, so that a value landing on the wrong lot
    // shows up below.
    entry.list.SetText(5, 2, "無  ");
    entry.list.SetText(16, 2, "追加の条件");
    entry.list.SetText(15, 3, "令和9年1月1日");
    entry.pattern = "パターン２";
    entry.imText[7] = "依頼の目的";
    entry.imText[11] = "関係";
    entry.imText[12] = "12";
    entry.printAssessorNo = true;
    SaveReportConditions(entry);
    // The number entered as 12 is stored with four digits, and the padded form is what a later
    // load returns.
    EXPECT_EQ(commonField("評価員番号").toString(), "0012");
    EXPECT_DOUBLE_EQ(commonField("評価員番号チェック").toDouble(), 1);

    ReportCoverEntry again;
    again.pattern = "パターン１"; // what the screen chose before loading
    LoadReportConditions(again);
    EXPECT_EQ(again.list.GetText(5, 2), "無"); // trailing blanks dropped
    EXPECT_EQ(again.list.GetText(16, 2), "追加の条件");
    EXPECT_EQ(again.list.GetText(15, 3), "令和9年1月1日");
    EXPECT_EQ(again.list.GetText(5, 1), "");
    EXPECT_EQ(again.imText[7], "依頼の目的");
    EXPECT_EQ(again.imText[11], "関係");
    EXPECT_EQ(again.imText[12], "0012");
    EXPECT_TRUE(again.printAssessorNo);
    EXPECT_EQ(again.pattern, "パターン２");
    EXPECT_TRUE(again.patternHintShown);
    // The hint names the pattern the entry held before the load, although entry.pattern has by
    // then been replaced by the saved one.
    EXPECT_EQ(again.patternHint, "※「パターン１」を選択し、\n代入ボタンをクリックしてください。");

    ReportCoverEntry same;
    same.pattern = "パターン２";
    LoadReportConditions(same);
    EXPECT_FALSE(same.patternHintShown);
}

TEST_F(ReportConditionsTest, H21FormatListsParentLotsInTreeOrder) {
    gtSettings().SummaryStyleNo = 0;
    makeRegister({{"A", 0, 0, 1}, {"B", 0, 0, 2}, {"C", 0, 0, 3}});
    // B hangs under A and is not listed. The parents follow their tree numbers, C with 1 before A
    // with 2, whereas 整理番号 would put A first.
    addParent(lot("A"), 2);
    addChild(lot("B"), lot("A"), 1);
    addParent(lot("C"), 1);
    ReportCoverEntry entry;
    LoadReportConditions(entry);
    EXPECT_EQ(listedLots(entry), QStringList({"C//", "A//"}));
}

TEST_F(ReportConditionsTest, WithoutRegisterTheCommonConditionsStillLoadAndAnEmptyNumberStaysEmpty) {
    ReportCoverEntry entry;
    entry.imText[9] = "正常価格";
    SaveReportConditions(entry); // no lots listed: only the common row
    // Padding applies to a number that was entered; an empty one must not turn into "0000".
    EXPECT_EQ(commonField("評価員番号").toString(), "");

    ReportCoverEntry again;
    LoadReportConditions(again);
    EXPECT_EQ(again.list.MaxRows(), 0);
    EXPECT_EQ(again.imText[9], "正常価格");
    EXPECT_EQ(again.imText[12], "");
    EXPECT_FALSE(again.printAssessorNo);
}

TEST_F(ReportConditionsTest, H21FormatWithoutLotTreeListsNothingButLoadsTheCommonConditions) {
    ReportCoverEntry first;
    first.imText[8] = "宅地";
    SaveReportConditions(first);
    gtSettings().SummaryStyleNo = 0;
    // The register has a lot but the lot tree gets none, so style 0 finds nothing to list.
    makeRegister({{"A", 0, 0, 1}});
    ReportCoverEntry entry;
    LoadReportConditions(entry);
    EXPECT_EQ(entry.list.MaxRows(), 0);
    EXPECT_EQ(entry.imText[8], "宅地");
}

} // namespace
} // namespace doza
