// The adopted-case list of the report print dialog: slots of each site, tick boxes and plain cells, the PDF names
// and the deletion of old PDF files.
#include <QFile>
#include <gtest/gtest.h>

#include "AdoptedCaseFixture.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza::test {
namespace {

class AdoptedCaseListTest : public AdoptedCaseFixture<> {
protected:
    ReportPrintState st;
    GridModel list;

    void load() {
        ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
        LOAD_JIREI(list, st.vaSpread1);
    }
    // Slot texts of a row: "管理/番号" per slot, joined by ",".
    QString slots(int row) const {
        QStringList out;
        for (int s = 1; s <= kCaseSlots; ++s)
            out << list.GetText(CaseSlotTextCol(s), row) + "/" + list.GetText(CaseSlotNumberCol(s), row);
        return out.join(",");
    }
};

TEST_F(AdoptedCaseListTest, EachSiteShowsItsSlotsAndOnlySitesWithCasesGetATickBox) {
    load();
    ASSERT_EQ(list.MaxRows(), 4);
    EXPECT_EQ(list.GetText(3, 0), "標準地番号");
    EXPECT_EQ(list.GetText(6, 0), "採用事例");
    EXPECT_EQ(list.GetText(15, 0), "ｅ管理");
    EXPECT_EQ(list.GetText(18, 0), "市区町村名");
    EXPECT_EQ(list.ColHeaderText(1), "ON");
    EXPECT_EQ(list.ColHeaderText(4), ""); // no caption, no column letter
    EXPECT_EQ(slots(1), "T/5,/,/7,/,/"); // an empty 管理 with a number counts
    EXPECT_EQ(slots(2), "/,/,/,/,/");
    EXPECT_EQ(slots(3), "/,/,/,/,X/");
    const int expectedCount[] = {0, 2, 0, 1, 0};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(Count_Jirei(list, row), expectedCount[row]) << row;
        EXPECT_EQ(IsTickBox(list, kCaseColTick, row), expectedCount[row] > 0) << row;
        EXPECT_EQ(CaseRowKey(list, row), SiteRowKey(st.vaSpread1, row)) << row;
    }
    EXPECT_EQ(list.GetText(kCaseColCityNo, 1), "7");
    EXPECT_EQ(list.GetText(kCaseColCity, 1), "東町");

    // 全ON leaves the plain cells alone; a row button clears one row.
    TickCaseRows(list, 0, 1);
    EXPECT_EQ(CountTickedCaseRows(list), 2);
    EXPECT_TRUE(list.GetText(kCaseColTick, 2).isEmpty());
    EXPECT_EQ(list.CellType(kCaseColTick, 2), kCellTypeStaticText);
    TickCaseRows(list, 1, 0);
    EXPECT_FALSE(IsCaseRowTicked(list, 1));
    EXPECT_TRUE(IsCaseRowTicked(list, 3));

    // Without the sales-comparison file every site keeps its tick box and shows no keys.
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_05.MDB")));
    LOAD_JIREI(list, st.vaSpread1);
    ASSERT_EQ(list.MaxRows(), 4);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_TRUE(IsTickBox(list, kCaseColTick, row)) << row;
        EXPECT_EQ(Count_Jirei(list, row), 0);
    }
}

// A sales-comparison file that is there but cannot be read is told at each building of the list; the sites keep
// their tick box and show no keys, as without the file.
TEST_F(AdoptedCaseListTest, AnUnreadableSalesComparisonFileIsTold) {
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    Database::OpenDatabase(LotFilePath("SI_05.MDB")).Execute("DROP TABLE 主テーブル");
    for (int building = 0; building < 2; ++building) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "SI_05.MDB");
        LOAD_JIREI(list, st.vaSpread1);
        EXPECT_TRUE(boxes.allAnswered()) << building;
        ASSERT_EQ(list.MaxRows(), 4);
        for (int row = 1; row <= 4; ++row) {
            EXPECT_TRUE(IsTickBox(list, kCaseColTick, row)) << row;
            EXPECT_EQ(Count_Jirei(list, row), 0);
        }
    }
}

TEST_F(AdoptedCaseListTest, PdfNameIsEraYearAndSiteNumberInTheFolder) {
    list.SetMaxCols(kCaseListCols);
    list.SetMaxRows(3);
    const struct {
        const char *lotNo;
        double no1, no2;
        const char *file;
    } cases[] = {
        {"A", 12, 3, "8_A 12-3.PDF"},
        {"B", 0, 0, "8_B.PDF"},
        {"../x", 4, 0, "8_.._x 4.PDF"}, // a site number never leads out of the folder
    };
    int row = 0;
    for (const auto &c : cases) {
        ++row;
        list.SetText(kCaseColLotNo, row, c.lotNo);
        list.SetText(kCaseColLotNo1, row, c.no1 ? QString::number(c.no1) : QString());
        list.SetText(kCaseColLotNo2, row, c.no2 ? QString::number(c.no2) : QString());
        EXPECT_EQ(Get_JireiPdfName(list, row, "/pdf"), QString("/pdf/") + c.file) << c.lotNo;
        EXPECT_EQ(Get_JireiPdfName(list, row, "/pdf/"), QString("/pdf/") + c.file) << c.lotNo;
    }
    EXPECT_EQ(Get_JireiPdfName(list, 0, "/pdf"), "");
}

TEST_F(AdoptedCaseListTest, AnOldPdfThatCannotBeDeletedStopsWithItsPath) {
    load();
    TickCaseRows(list, 0, 1); // A and C
    const QString folder = path("pdf");
    QDir().mkpath(folder);
    const QString a = Get_JireiPdfName(list, 1, folder), c = Get_JireiPdfName(list, 3, folder);
    for (const QString &f : {a, c}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(c, QFile::ReadOwner | QFile::ReadUser));
    MsgBoxResponder r;
    r.answer(vbOK, c + "が開いています！閉じて再度実行してください。");
    EXPECT_FALSE(Kill_JireiPdf(list, folder));
    EXPECT_EQ(MsgBoxIcon(r.calls().at(0).buttons), vbInformation);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(c));
    EXPECT_EQ(printJob().gszPdfPath, c);

    QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(Kill_JireiPdf(list, folder));
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_EQ(r.calls().size(), 1u);
}

} // namespace
} // namespace doza::test
