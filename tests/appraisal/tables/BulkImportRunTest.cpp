#include <gtest/gtest.h>

#include <QFile>

#include "appraisal/tables/BulkImport.h"
#include "appraisal/tables/BulkImportFixture.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class BulkImportRunTest : public test::BulkImportFixture {
protected:
    void chooseOther(BulkImport &b, const char *name) {
        b.Open(-1);
        b.ChooseOption(kBulkOtherFile);
        b.ChooseFile(2); // 0002 西町
        b.tableName = U(name);
        for (int page = 0; page < 4; ++page)
            ASSERT_EQ(b.CheckPage(page), QString()) << page;
    }
    // Option 3 on job 0004, table 鑑定標準, the use-district grid filled and nothing assigned yet.
    void chooseJob(BulkImport &b) {
        installJob();
        b.Open(-1);
        b.roDezavaPath = path(QStringLiteral("RoDezava"));
        b.ChooseOption(kBulkKouji);
        b.ChooseFile(1);
        b.tableName = U("鑑定標準");
        b.FillUseDistrictMap();
        ASSERT_EQ(b.districtGrid.MaxRows(), 2);
    }
    QString target(const char *file) const { return work() + QStringLiteral("/") + QString::fromUtf8(file); }
};

// 中止 answered Yes during the sets of one kind stops that kind; every later ticked kind with rows asks again
// at its first row, and nothing of them is copied.
TEST_F(BulkImportRunTest, CancelDuringTheSetsAsksAgainForEachLaterKind) {
    for (int kind : {1, 2, 4})
        putSet(other(), kind, "普通住宅地区", "2027標準", "角地");
    BulkImport b;
    chooseOther(b, "2027標準");
    b.kinds[0] = false;
    b.onProcessEvents = [&] { b.cancel = true; };
    MsgBoxResponder boxes;
    for (int i = 0; i < 3; ++i)
        boxes.answer(vbYes, U("処理を中止します。よろしいですか？"));
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Cancelled);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 3u);
    for (const char *f : {"SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_4.MDB"})
        EXPECT_TRUE(rows(target(f), "SELECT 書式名 FROM 主テーブル").isEmpty()) << f;
}

// A source without one kind's database: the listing names the file, that kind copies nothing, the run goes on
// with the other kinds and ends as completed.
TEST_F(BulkImportRunTest, MissingSourceDatabaseOfAKindIsNamedAndTheRunGoesOn) {
    putTable(other(), "普通住宅地区", "2027標準", "角地", 1);
    putSet(other(), 2, "普通住宅地区", "2027標準", "角地");
    ASSERT_TRUE(QFile::remove(other() + QStringLiteral("/SI_YOU_1.MDB")));
    BulkImport b;
    chooseOther(b, "2027標準");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("要因項目ファイルが存在しません。\r\n"));
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_FALSE(boxes.calls().empty());
    EXPECT_TRUE(boxes.calls().front().prompt.endsWith(U("SI_YOU_1.MDB"))) << boxes.calls().front().prompt.toStdString();
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル"), QStringList{U("角地")});
    EXPECT_EQ(rows(target("SI_YOU_2.MDB"), "SELECT 書式名 FROM 主テーブル"), QStringList{U("2027標準")});
}

// Two use districts of a job assigned the same fixed use district: the rows of both are stored under that key,
// and the second row of the same 条件 and 項目名 asks the overwrite question.
TEST_F(BulkImportRunTest, JobUseDistrictsSharingOneFixedDistrictMeetUnderItsKey) {
    BulkImport b;
    chooseJob(b);
    for (int r = 1; r <= 2; ++r)
        b.districtGrid.SetText(2, r, U("普通住宅地区"));
    EXPECT_EQ(b.MapUseDistrict(U("商業地域")), U("普通住宅地区"));
    EXPECT_EQ(b.MapUseDistrict(U("工業地域")), QString());
    overwriteAnswer = 0;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_EQ(overwriteAsked, 1);
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 用途区域, 項目名, 用途区域番号 FROM 主テーブル ORDER BY 項目名"),
              (QStringList{U("普通住宅地区|角地|1"), U("普通住宅地区|道路の幅員|1")}));
}

// A use district of the job whose assignment holds only blanks is not imported, as an empty one: the page
// check does not count it and the run neither lists its rows nor fails on it.
TEST_F(BulkImportRunTest, JobUseDistrictAssignedOnlyBlanksIsNotImported) {
    BulkImport b;
    chooseJob(b);
    for (int r = 1; r <= 2; ++r)
        b.districtGrid.SetText(2, r, b.districtGrid.GetText(1, r) == U("住宅地域") ? U("普通住宅地区") : U("  "));
    EXPECT_EQ(b.CheckPage(3), QString());
    EXPECT_EQ(b.MapUseDistrict(U("商業地域")), QString());
    MsgBoxResponder boxes;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 用途区域, 項目名 FROM 主テーブル ORDER BY 項目名"),
              (QStringList{U("普通住宅地区|角地"), U("普通住宅地区|道路の幅員")}));
}

// 比準表 unticked: no table row comes over, yet the factor-item databases of the target are still brought up
// to date before the sets are copied.
TEST_F(BulkImportRunTest, UntickedTablesStillRefreshTheTarget) {
    putTable(other(), "普通住宅地区", "2027標準", "角地", 1);
    putSet(other(), 1, "普通住宅地区", "2027標準", "街路");
    BulkImport b;
    chooseOther(b, "2027標準");
    b.kinds[0] = false;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル").isEmpty());
    EXPECT_TRUE(FileExists(ResolvePath(target("QvSystem.ini"))));
    EXPECT_EQ(rows(target("SI_YOU_1.MDB"), "SELECT 書式名 FROM 主テーブル"), QStringList{U("2027標準")});
}

// A job's grid follows the STEP 3 use district; the template builds show their status, do not ask about 中止
// and a cancel set meanwhile only ends the run as stopped.
TEST_F(BulkImportRunTest, JobBuildsShowTheirStatusAndLeaveTheCancelToTheEnd) {
    const QString kihon = path(QStringLiteral("Kihon/Data/kihon"));
    QDir().mkpath(kihon);
    makeDatabases(kihon);
    Database(Database::OpenDatabase(kihon + QStringLiteral("/SI_YOU_1.MDB")))
        .Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('併用住宅地区', '標準', 2)"));
    BulkImport b;
    chooseJob(b);
    b.useDistrict = U("商業地域");
    b.FillUseDistrictMap();
    ASSERT_EQ(b.districtGrid.MaxRows(), 1);
    b.districtGrid.SetText(2, 1, U("併用住宅地区"));
    b.kinds[0] = false;
    QStringList statuses;
    b.onStatus = [&](const QString &t) { statuses << t; };
    b.onProcessEvents = [&] { b.cancel = true; };
    MsgBoxResponder boxes;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Cancelled);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(statuses.contains(U("比準項目(地域格差)をコピー中...")));
    EXPECT_EQ(rows(target("SI_YOU_1.MDB"), "SELECT 用途区域, 書式名 FROM 主テーブル"),
              QStringList{U("併用住宅地区|鑑定標準")});
}

} // namespace
} // namespace doza
