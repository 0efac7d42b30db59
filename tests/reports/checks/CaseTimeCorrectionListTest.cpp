#include <gtest/gtest.h>

#include "reports/checks/CaseTimeCorrectionList.h"
#include "reports/checks/CheckListFixture.h"

#include <QFile>

#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"

namespace doza::test {
namespace {

class CaseTimeCorrectionListTest : public CheckListFixture {
protected:
    void SetUp() override {
        CheckListFixture::SetUp();
        AddTitle(13101, "千代田区", 5, "山田太郎", 2018, 7, 1); // price point 2025/1
    }
    // Lot `lotNo` (a parent) uses case `key` in slot n with the recorded rate.
    void use(const QString &lotNo, const QString &key, double recorded, int n = 1) {
        if (!lots.contains(lotNo)) {
            AddLot(lot(lotNo), std::nullopt, lots.size() + 1);
            lots << lotNo;
        }
        SlotCorrections c;
        c.jiten = recorded;
        SetSalesSlot(lot(lotNo), n, key, 1, c);
    }
    std::vector<ReportPage> list() { return build({4}); }

    QStringList lots;
};

TEST_F(CaseTimeCorrectionListTest, RateWorkedOutAgainFromTheCaseDateAndThePricePoint) {
    AddTransactionCase("R5-1", 1, QDate(2023, 4, 16), 0.25); // from 2023/5: 20 months, 105.0
    use("A", "R5-1", 105);
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(workFolderLeftEmpty());

    use("A", "R5-1", 104.5);
    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, "Kakakujiten"), "2025/1/1");
    EXPECT_FALSE(FieldVisible(p, "YokoLine01"));
    EXPECT_EQ(FieldText(p, "HyokainName"), "山田太郎");
    EXPECT_EQ(FieldText(p, "JNumber1_01"), "R5-1");
    EXPECT_EQ(FieldText(p, "JHyphen01"), "－");
    EXPECT_EQ(FieldText(p, "JNumber2_01"), "1");
    EXPECT_EQ(FieldText(p, "Number1_01"), "A ");
    EXPECT_EQ(FieldText(p, "Jiten01"), "104.5");
    EXPECT_EQ(FieldText(p, "Date01"), "2023/4/16");
    EXPECT_EQ(FieldText(p, "Kan01"), "20");
    EXPECT_EQ(FieldText(p, "Hendou01"), "0.25");
    EXPECT_EQ(FieldText(p, "Ritu01"), "105.0");
    EXPECT_EQ(FieldText(p, "Number1_02"), "");
    EXPECT_TRUE(workFolderLeftEmpty());
}

TEST_F(CaseTimeCorrectionListTest, MonthOfTheCaseByItsDayAndTheRowsListed) {
    const struct {
        QDate date;
        double rate, recorded;
        const char *months, *worked; // as printed; no row when the recorded rate agrees
    } cases[] = {
        {QDate(2024, 4, 15), 0.5, 100, "9", "104.5"},     // its own month: 2024/4 to 2025/1
        {QDate(2024, 4, 16), 0.5, 100, "8", "104.0"},     // the next month
        {QDate(2024, 2, 14), 1, 100, "11", "111.0"},      // February: the 14th is its own month
        {QDate(2024, 2, 15), 1, 100, "10", "110.0"},      // ... the 15th the next
        {QDate(2023, 12, 16), 1, 100, "12", "112.0"},     // across the year end into 2024/1
        {QDate(2025, 6, 1), 0.5, 100, "-5", "97.5"},      // later than the price point
        {QDate(2024, 1, 1), 0.25, 105.04, "12", "103.0"}, // differs at the fourth decimal
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString key = QString("C%1").arg(++n);
        AddTransactionCase(key, 1, c.date, c.rate);
        use(QString("L%1").arg(n), key, c.recorded);
    }
    AddTransactionCase("OK", 1, QDate(2024, 1, 1), 0.25);
    use("M", "OK", 103); // agrees
    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    n = 0;
    for (const auto &c : cases) {
        ++n;
        const QString row = QString("%1").arg(n, 2, 10, QChar('0'));
        EXPECT_EQ(FieldText(pages[0], "JNumber1_" + row), QString("C%1").arg(n));
        EXPECT_EQ(FieldText(pages[0], "Kan" + row), c.months) << c.date.toString().toStdString();
        EXPECT_EQ(FieldText(pages[0], "Ritu" + row), c.worked) << c.date.toString().toStdString();
    }
    EXPECT_EQ(FieldText(pages[0], "Jiten07"), "105.0");
    EXPECT_EQ(FieldText(pages[0], "JNumber1_08"), "");
}

TEST_F(CaseTimeCorrectionListTest, RegistrationDateStandsInAndAMissingCaseCountsAsZero) {
    AddTransactionCase("REG", 1, QDate(), 0.5);
    SetCaseValue("REG", 1, 3, 1, 20, 2018);
    SetCaseValue("REG", 1, 2, 1, 24, 6); // 2024
    SetCaseValue("REG", 1, 2, 1, 25, 7);
    SetCaseValue("REG", 1, 2, 1, 26, 20); // counts from 2024/8: 5 months
    use("A", "REG", 100);
    use("B", "GONE", 101); // no card: every figure 0
    use("C", "GONE", 0);   // ... and nothing to list when the recorded rate is 0 too
    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    // Ordered by case key: GONE before REG.
    EXPECT_EQ(FieldText(pages[0], "JNumber1_01"), "GONE");
    EXPECT_EQ(FieldText(pages[0], "Number1_01"), "B ");
    EXPECT_EQ(FieldText(pages[0], "Date01"), "0/0/0");
    EXPECT_EQ(FieldText(pages[0], "Ritu01"), "0.0");
    EXPECT_EQ(FieldText(pages[0], "JNumber1_02"), "REG");
    EXPECT_EQ(FieldText(pages[0], "Date02"), "2024/7/20");
    EXPECT_EQ(FieldText(pages[0], "Kan02"), "5");
    EXPECT_EQ(FieldText(pages[0], "Ritu02"), "102.5");
    EXPECT_EQ(FieldText(pages[0], "JNumber1_03"), "");
}

// Dates or a rate that are not there: a contract date without its month falls back to the registration date,
// no date at all gives no month count, a missing rate counts 0; a 14-byte key keeps the form's width.
TEST_F(CaseTimeCorrectionListTest, IncompleteCaseValuesCountAsZero) {
    AddTransactionCase("事例番号あいう", 1, QDate(2024, 1, 1), 0.5); // 14 Shift-JIS bytes
    SetCaseValue("事例番号あいう", 1, 2, 1, 37, 0);                  // no contract month
    SetCaseValue("事例番号あいう", 1, 3, 1, 20, 2018);
    SetCaseValue("事例番号あいう", 1, 2, 1, 24, 6);
    SetCaseValue("事例番号あいう", 1, 2, 1, 25, 3);
    SetCaseValue("事例番号あいう", 1, 2, 1, 26, 15); // 2024/3/15: 10 months
    AddTransactionCase("NODATE", 1, QDate(), 0.5);
    AddCase("NORATE", 1);
    SetCaseValue("NORATE", 1, 3, 1, 41, 2018);
    SetCaseValue("NORATE", 1, 2, 1, 38, 6);
    SetCaseValue("NORATE", 1, 2, 1, 37, 1);
    SetCaseValue("NORATE", 1, 2, 1, 39, 1);
    use("A", "事例番号あいう", 100);
    use("B", "NODATE", 101);
    use("C", "NORATE", 101);
    const std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    const char *rows[][5] = {// key, date, months, rate, worked out
                             {"NODATE", "0/0/0", "0", "0.50", "100.0"},
                             {"NORATE", "2024/1/1", "12", "0.00", "100.0"},
                             {"事例番号あいう", "2024/3/15", "10", "0.50", "105.0"}};
    for (int r = 0; r < 3; ++r) {
        const QString nn = QString("%1").arg(r + 1, 2, 10, QChar('0'));
        EXPECT_EQ(FieldText(p, "JNumber1_" + nn), QString::fromUtf8(rows[r][0]));
        EXPECT_EQ(FieldText(p, "Date" + nn), rows[r][1]) << rows[r][0];
        EXPECT_EQ(FieldText(p, "Kan" + nn), rows[r][2]) << rows[r][0];
        EXPECT_EQ(FieldText(p, "Hendou" + nn), rows[r][3]) << rows[r][0];
        EXPECT_EQ(FieldText(p, "Ritu" + nn), rows[r][4]) << rows[r][0];
    }
    EXPECT_EQ(p.object("JNumber1_03")->font.zenWidth, p.form().find("JNumber1_03")->font.zenWidth);
    EXPECT_NE(p.object("JNumber1_03")->font.zenWidth, 260);
}

// A missing input database or form gives no page and no message, and leaves the work folder empty.
TEST_F(CaseTimeCorrectionListTest, NoPageWithoutItsDatabasesOrForm) {
    AddTransactionCase("K", 1, QDate(2024, 1, 1), 0.25);
    use("A", "K", 100);
    ASSERT_EQ(list().size(), 1u);
    MsgBoxResponder boxes; // any box would fail the test
    for (const char *name : {"SI_05.MDB", "SI_T01.MDB", "SI_04.MDB", "SI_01.MDB"}) {
        const QString file = LotFilePath(name), saved = file + ".saved";
        ASSERT_TRUE(QFile::rename(file, saved));
        EXPECT_TRUE(list().empty()) << name;
        EXPECT_TRUE(workFolderLeftEmpty()) << name;
        ASSERT_TRUE(QFile::rename(saved, file));
    }
    const QString form = ReportFormPath("SI_Chk_4.crf");
    ASSERT_TRUE(QFile::rename(form, form + ".saved"));
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(workFolderLeftEmpty());
    ASSERT_TRUE(QFile::rename(form + ".saved", form));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CaseTimeCorrectionListTest, OneCaseOfManyLotsFollowsInLotOrderAcrossPagesWithChildLotsLeftOut) {
    AddTransactionCase("事例番号あいう1", 1, QDate(2024, 1, 1), 0.25); // 15 Shift-JIS bytes
    for (int i = 35; i >= 1; --i)
        use(QString("L%1").arg(i, 2, 10, QChar('0')), "事例番号あいう1", 100);
    AddLot(lot("L01", 1), lot("L01"));
    SlotCorrections c;
    c.jiten = 100;
    SetSalesSlot(lot("L01", 1), 1, "事例番号あいう1", 1, c);
    std::vector<ReportPage> pages = list();
    ASSERT_EQ(pages.size(), 1u); // 35 rows, and no empty page after them
    EXPECT_EQ(FieldText(pages[0], "Number1_01"), "L01 ");
    EXPECT_EQ(FieldText(pages[0], "Number1_35"), "L35 ");
    EXPECT_EQ(pages[0].object("JNumber1_01")->font.zenWidth, 260);

    use("L36", "事例番号あいう1", 100);
    pages = list();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[1], "Number1_01"), "L36 ");
    EXPECT_EQ(FieldText(pages[1], "Kakakujiten"), "2025/1/1");
    EXPECT_FALSE(FieldVisible(pages[1], "YokoLine01"));
}

} // namespace
} // namespace doza::test
