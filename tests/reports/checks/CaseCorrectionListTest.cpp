#include <gtest/gtest.h>

#include "reports/checks/CaseCorrectionList.h"
#include "reports/checks/CheckListFixture.h"

#include <QFile>
#include <algorithm>

#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace {

class CaseCorrectionListTest : public CheckListFixture {
protected:
    void SetUp() override {
        CheckListFixture::SetUp();
        AddTitle();
        limits.setThreshold(1, 90);
        limits.setThreshold(2, 110);
        limits.setThreshold(3, 80);
        limits.setThreshold(4, 120);
    }
    // A parent lot whose slot 1 uses case `key` with the corrections given; the case fits its floor-area ratio.
    void addSlot(const QString &lotNo, const QString &key, double standardization, double area, int slot = 1) {
        if (!addedLots.contains(lotNo)) {
            AddLot(lot(lotNo), std::nullopt, addedLots.size() + 1);
            addedLots << lotNo;
        }
        AddTransactionCase(key, 1, QDate(2024, 4, 1), 0.1, 200, 6, 11);
        SlotCorrections c;
        c.hyojun = standardization;
        c.chiiki = area;
        SetSalesSlot(lot(lotNo), slot, key, 1, c);
    }
    std::vector<ReportPage> list() { return build({0}, limits); }

    ReviewOptions limits;
    QStringList addedLots;
};

TEST_F(CaseCorrectionListTest, FloorAreaTestByDistrictRatiosAndRoadWidth) {
    const struct {
        double ratio, width;
        const char *code;
        bool fits;
    } cases[] = {
        {120, 2.7, "11", true},  // the width counts as 4 m: 4 × 0.4 × 100 = 160
        {180, 2.7, "11", false}, // 160 < 180, and 180 is not designated for 11
        {200, 2.7, "11", true},  // designated
        {900, 15, "05", false},  // 900 is not among the designated ratios, and 15 m is too wide for the test
        {1000, 15, "05", true},  // designated
        {350, 6, "04", true},    // 6 × 0.6 × 100 = 360
        {370, 6, "04", false},   {250, 11.9, "15", true}, // 476
        {500, 12, "15", false},                           // 12 m or more: no road-width test
        {400, 6, "99", true},                             // any other district: 100 to 400
        {450, 6, "99", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloorAreaRatioFits(c.ratio, c.width, c.code), c.fits) << c.ratio << " " << c.width << " " << c.code;
    EXPECT_EQ(UseDistrictName("11"), "１低専");
    EXPECT_EQ(UseDistrictName("05"), "商業");
    EXPECT_EQ(UseDistrictName("03"), "住居");
    EXPECT_EQ(UseDistrictName("00"), "無");
}

// Every use district: its name, each designated ratio passing on a wide road, a ratio between them failing
// there, and the road-width factor on a 4.5 m road (180 % at 0.4, 270 % at 0.6).
TEST(CaseCorrectionDistricts, EveryDistrictItsNameRatiosAndFactor) {
    const struct {
        const char *code, *name;
        std::vector<int> ratios;
        double factor;
    } districts[] = {
        {"11", "１低専", {50, 60, 80, 100, 150, 200}, 0.4},
        {"12", "２低専", {50, 60, 80, 100, 150, 200}, 0.4},
        {"13", "１中専", {100, 150, 200, 300}, 0.4},
        {"14", "２中専", {100, 150, 200, 300}, 0.4},
        {"15", "１住居", {200, 300, 400}, 0.4},
        {"16", "２住居", {200, 300, 400}, 0.4},
        {"17", "準住居", {200, 300, 400}, 0.4},
        {"04", "近商", {200, 300, 400}, 0.6},
        {"06", "工専", {200, 300, 400}, 0.6},
        {"07", "工業", {200, 300, 400}, 0.6},
        {"08", "準工", {200, 300, 400}, 0.6},
        {"05", "商業", {200, 300, 400, 500, 600, 700, 800, 1000}, 0.6},
        {"01", "１住居", {100, 200, 300, 400}, 0.6},
        {"02", "２住居", {100, 200, 300, 400}, 0.6},
        {"03", "住居", {100, 200, 300, 400}, 0.6},
        {"09", "無", {100, 200, 300, 400}, 0.6},
        {"", "無", {100, 200, 300, 400}, 0.6},
    };
    for (const auto &d : districts) {
        const QString code = QString::fromUtf8(d.code);
        EXPECT_EQ(UseDistrictName(code), QString::fromUtf8(d.name)) << d.code;
        for (int r = 40; r <= 1100; r += 10) {
            const bool designated = std::find(d.ratios.begin(), d.ratios.end(), r) != d.ratios.end();
            EXPECT_EQ(FloorAreaRatioFits(r, 12, code), designated) << d.code << " " << r;
        }
        const double reach = 4.5 * d.factor * 100;
        EXPECT_TRUE(FloorAreaRatioFits(reach, 4.5, code)) << d.code;
        EXPECT_FALSE(FloorAreaRatioFits(reach + 1, 4.5, code)) << d.code;
    }
}

TEST_F(CaseCorrectionListTest, RowsShowOnlyTheValuesOutsideTheirLimits) {
    limits.setThreshold(4, 99);
    addSlot("A", "K-in", 90, 99);    // both equal a limit: in range, no row
    addSlot("B", "K-std", 89.5, 95); // standardization below its range
    addSlot("C", "K-area", 100, 0);  // 0 counts as 100, above the upper limit
    addSlot("D", "K-far", 100, 95);
    SetCaseValue("K-far", 1, 2, 3, 21, 180); // 180 % on 2.7 m in district 11
    SetCaseValue("K-far", 1, 2, 2, 0, 2.7);
    SetSalesSlot(lot("D"), 2, "", 0); // an empty slot is not examined

    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, "Settei01"), "90.0%");
    EXPECT_EQ(FieldText(p, "Settei04"), "99.0%");
    EXPECT_EQ(FieldText(p, "SikuName"), "千代田区");
    // B, C, D in lot order
    EXPECT_EQ(FieldText(p, "Number1_01"), "B "); // the lot number text ends in a blank
    EXPECT_EQ(FieldText(p, "JNumber1_01"), "K-std");
    EXPECT_EQ(FieldText(p, "JHyphen01"), "－");
    EXPECT_EQ(FieldText(p, "JNumber2_01"), "1");
    EXPECT_EQ(FieldText(p, "Hyojun01"), "89.5");
    EXPECT_EQ(FieldText(p, "Chiiki01"), "");
    EXPECT_EQ(FieldText(p, "Yoseki01"), "");
    EXPECT_EQ(FieldText(p, "Number1_02"), "C ");
    EXPECT_EQ(FieldText(p, "Chiiki02"), "100");
    EXPECT_EQ(FieldText(p, "Hyojun02"), "");
    EXPECT_EQ(FieldText(p, "Number1_03"), "D ");
    EXPECT_EQ(FieldText(p, "Chiiki03"), "");
    EXPECT_EQ(FieldText(p, "Yoseki03"), "180%");
    EXPECT_EQ(FieldText(p, "Fukuin03"), "4.0");
    EXPECT_EQ(FieldText(p, "Youto03"), "１低専");
    EXPECT_EQ(FieldText(p, "Number1_04"), "");
    // The table's lines end at the foot of the last row.
    const ReportObject *last = p.object("Number1_03");
    for (const char *name : {"TateLine01", "TateLine02", "TateLine03", "TateLine04"})
        EXPECT_EQ(p.object(name)->endY, last->startY + last->height()) << name;
}

TEST_F(CaseCorrectionListTest, ChildLotsAndMissingDatabasesGiveNoRows) {
    addSlot("P", "K-1", 50, 100);
    AddLot(lot("P", 1), lot("P"));
    SlotCorrections c;
    c.hyojun = 50;
    SetSalesSlot(lot("P", 1), 1, "K-1", 1, c);
    std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], "Number1_01"), "P ");
    EXPECT_EQ(FieldText(pages[0], "Number1_02"), ""); // the child is left out

    QFile::remove(LotFilePath("SI_T01.MDB"));
    EXPECT_TRUE(list().empty());
}

// Nothing out of range, a missing database or a damaged case table: no page, and no message.
TEST_F(CaseCorrectionListTest, NoPageWithoutARowOrWithAMissingOrDamagedDatabase) {
    addSlot("A", "K-in", 100, 100);
    MsgBoxResponder boxes; // any box would fail the test
    EXPECT_TRUE(list().empty());
    addSlot("B", "K-out", 50, 100);
    ASSERT_EQ(list().size(), 1u);
    for (const char *name : {"SI_05.MDB", "SI_04.MDB"}) {
        const QString file = LotFilePath(name), saved = file + ".saved";
        ASSERT_TRUE(QFile::rename(file, saved));
        EXPECT_TRUE(list().empty()) << name;
        ASSERT_TRUE(QFile::rename(saved, file));
    }
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        db.Execute("DROP TABLE 取引宅地３");
        DB_Close(db);
    }
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CaseCorrectionListTest, ThirtyFiveRowsFillOnePageAndTheThirtySixthOpensTheNext) {
    for (int i = 1; i <= 12; ++i)
        for (int n = 1; n <= 3; ++n)
            if (i < 12 || n < 3)
                addSlot(QString("L%1").arg(i, 2, 10, QChar('0')), QString("K%1-%2").arg(i).arg(n), 50, 100, n);
    std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u); // 35 rows; the page opened for a 36th is gone again
    EXPECT_EQ(FieldText(pages[0], "JNumber1_35"), "K12-2");

    addSlot("L12", "K12-3", 50, 100, 3);
    pages = list();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[1], "JNumber1_01"), "K12-3");
    EXPECT_EQ(FieldText(pages[1], "Settei02"), "110.0%");
    EXPECT_EQ(FieldText(pages[1], "SikuName"), "千代田区");
    const ReportObject *last = pages[0].object("Number1_35");
    EXPECT_EQ(pages[0].object("TateLine04")->endY, last->startY + last->height());
}

TEST_F(CaseCorrectionListTest, LongCaseKeysPrintWithNarrowerGlyphs) {
    addSlot("A", "事例番号あいう1", 50, 100); // 15 Shift-JIS bytes
    addSlot("B", "事例番号あいう", 50, 100);  // 14
    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    const int formWidth = pages[0].form().find("JNumber1_02")->font.zenWidth;
    EXPECT_EQ(pages[0].object("JNumber1_01")->font.zenWidth, 260);
    EXPECT_EQ(pages[0].object("JNumber1_02")->font.zenWidth, formWidth);
    EXPECT_NE(formWidth, 260);
}

} // namespace
} // namespace doza::test
