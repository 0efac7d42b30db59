/*
 * Checks the rate master from month counting and rounding up to whole files. Periods stand newest
 * first, and each row's start is the end of the row below it. ComputeRates counts how many months
 * of each period lie between the case's two dates and writes them into the rows, then combines the
 * rows into totals. The file tests write and read ini files in CP932 whose names carry the area's
 * codes and name, and the last test goes from such a file to the totals in one call.
 */
#include "cases/rates/FluctuationMaster.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/Rounding.h"
#include "platform/text/Cp932.h"
#include "cases/calc/WorkFolderFixture.h"

namespace doza {
namespace {

struct MonthCase {
    const char *from;
    const char *to;
    double months;
};

TEST(MonthsBetweenRounded, WorkedFigures) {
    // The start day is first rounded to the beginning of a month, then whole months are counted:
    // 2023/01/20 counts as 2023/02, and 7 - 2 = 5. An empty or impossible date gives 0, the same
    // figure as two equal dates, so 0 by itself does not tell that a date was unusable.
    const MonthCase cases[] = {
        {"2023/07/01", "2024/01/01", 6},
        {"2023/01/20", "2023/07/01", 5},   // the 20th moves to February
        {"2023/01/15", "2023/07/01", 6},   // the 15th stays outside February
        {"2023/01/16", "2023/07/01", 5},   // the 16th moves in every month
        {"2023/02/15", "2023/07/01", 4},   // the 15th moves in February
        {"2023/02/14", "2023/07/01", 5},
        {"2024/02/15", "2024/07/01", 4},   // leap year too
        {"2023/12/16", "2024/03/01", 2},   // December moves to January of the next year
        {"2024/01/01", "2023/07/01", -6},  // backwards
        {"2023/05/01", "2023/05/01", 0},
        {"20230120", "2023/07/01", 5},     // the formatter's other layouts
        {"", "2023/07/01", 0},
        {"2023/07/01", "", 0},
        {"2023/02/30", "2023/07/01", 0},   // not a date
        {"abc", "2023/07/01", 0},
    };
    for (const MonthCase &c : cases)
        EXPECT_EQ(MonthsBetweenRounded(QString::fromUtf8(c.from), QString::fromUtf8(c.to)), c.months)
            << c.from << " -> " << c.to;
}

TEST(RateRounding, TotalsRoundAsTheWorkedExample) {
    // Negative digits count decimal places: -1 rounds to one, -2 to two. The cut to four decimals
    // comes before rounding, so 100.04999 becomes 100.0499 and then 100.0.
    struct Case {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {101.97, -1, 102.0},  // 1.03 * 0.99 * 100
        {2.0 / 11, -2, 0.18},
        {0.125, -2, 0.13},    // half away from zero
        {-0.125, -2, -0.13},
        {99.95, -1, 100.0},
        {100.04999, -1, 100.0}, // cut to four decimals first
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RoundValue(c.value, 1, c.digits), c.expected) << c.value;
}

// Fills the slots in the order start year, month, day, end year, month, day, months, rate. Both
// days are 1, and the months stay 0 until a calculation fills them.
RatePeriod period(double sy, double sm, double ey, double em, double rate) {
    RatePeriod p;
    p.v = {sy, sm, 1, ey, em, 1, 0, rate};
    return p;
}

// The t values become the from side, the time of the transaction, and the p values the to side,
// the price date. Zeros stand for a date not entered.
RateCaseDates dates(double ty, double tm, double td, double py, double pm, double pd) {
    RateCaseDates d;
    d.fromYear = ty, d.fromMonth = tm, d.fromDay = td;
    d.toYear = py, d.toMonth = pm, d.toDay = pd;
    return d;
}

TEST(RateArithmetic, WorkedExample) {
    // Row 1 lies wholly inside the case: 6 months at 0.5 give 3.0 and the factor 103. In row 2 the
    // start 2023/01/20 counts as February, leaving 5 months at -0.2, or -1.0.
    std::vector<RatePeriod> rows = {period(2023, 7, 2024, 1, 0.5), period(2022, 7, 2023, 7, -0.2)};
    const RateTotals t = ComputeRates(rows, dates(2023, 1, 20, 2024, 1, 1));
    EXPECT_EQ(rows[0].v[kMonths], 6);
    EXPECT_EQ(rows[1].v[kMonths], 12);
    EXPECT_EQ(rows[0].caseMonths, 6);
    EXPECT_DOUBLE_EQ(rows[0].caseFactor, 103);
    EXPECT_EQ(rows[1].caseMonths, 5);
    EXPECT_DOUBLE_EQ(rows[1].caseChange, -1.0);
    EXPECT_EQ(t.caseMonths, 11);
    EXPECT_DOUBLE_EQ(t.change, 2.0);
    // The factors are multiplied, not added: 1.03 * 0.99 * 100 = 101.97, rounded to 102.0. The
    // monthly rate is the change of 2.0 spread over 11 months, 0.1818, rounded to 0.18.
    EXPECT_DOUBLE_EQ(t.jitenRitu, 102.0);
    EXPECT_DOUBLE_EQ(t.hendoRitu, 0.18);
    EXPECT_TRUE(t.errMsg.isEmpty());
}

TEST(RateArithmetic, CaseMonthsByWhereTheDatesLie) {
    // Expected months per row for the same two periods. With T at 2023/09/01 row 1 counts
    // September to January, 4. A T before the earliest start adds nothing beyond the periods
    // entered, so 2020 gives the full 6 and 12.
    struct Case {
        RateCaseDates d;
        double row1, row2;
    } cases[] = {
        {dates(2023, 7, 1, 2024, 1, 1), 6, 0},    // T on the boundary counts in the later period only
        {dates(2023, 9, 1, 2024, 1, 1), 4, 0},    // T and P both inside row 1
        {dates(2020, 1, 1, 2024, 1, 1), 6, 12},   // T before the earliest start
        {dates(0, 0, 0, 2024, 1, 1), 0, 0},       // incomplete T
    };
    for (const Case &c : cases) {
        // Built anew for each case, because ComputeRates writes its results into the rows it is
        // given.
        std::vector<RatePeriod> rows = {period(2023, 7, 2024, 1, 0.5), period(2022, 7, 2023, 7, -0.2)};
        ComputeRates(rows, c.d);
        EXPECT_EQ(rows[0].caseMonths, c.row1) << c.d.fromText().toStdString();
        EXPECT_EQ(rows[1].caseMonths, c.row2) << c.d.fromText().toStdString();
    }
}

TEST(RateArithmetic, NoOverlapGivesTheMessageAnd100) {
    std::vector<RatePeriod> rows = {period(2023, 7, 2024, 1, 0.5)};
    const RateTotals t = ComputeRates(rows, dates(2025, 1, 1, 2026, 1, 1));
    EXPECT_EQ(t.errMsg, QStringLiteral("該当する期間がありません！"));
    // Without an overlap the totals are neutral: 100 leaves a price unchanged and the monthly rate
    // is 0. The caller has to look at errMsg to tell this from a real result of no change.
    EXPECT_DOUBLE_EQ(t.jitenRitu, 100.0);
    EXPECT_DOUBLE_EQ(t.hendoRitu, 0);
    // A named empty list is needed because the function takes the rows by reference in order to
    // write into them.
    std::vector<RatePeriod> none;
    EXPECT_EQ(ComputeRates(none, dates(2023, 1, 1, 2024, 1, 1)).errMsg, kNoPeriodMessage);
}

TEST(RateArithmetic, ChainRuleKeepsPeriodsContiguous) {
    const RateCaseDates d = dates(2023, 1, 20, 2024, 1, 1);
    // The end dates given here are wrong on purpose, to show that ends are derived from the
    // neighbouring row and from P instead of being kept.
    std::vector<RatePeriod> rows = {period(2023, 7, 2020, 1, 0.5), period(2022, 7, 2022, 1, -0.2), RatePeriod{}};
    // A period starts on the first of a month; the chaining puts this 9 back to 1.
    rows[0].v[kStartDay] = 9;
    ChainRatePeriods(rows, 0, 2, d);
    EXPECT_EQ(rows[0].startText(), QStringLiteral("2023/07/01"));
    EXPECT_EQ(rows[0].endText(), QStringLiteral("2024/01/01"));   // row 1 ends at P
    EXPECT_EQ(rows[1].endText(), QStringLiteral("2023/07/01"));   // the row below ends where row 1 starts
    // The months are counted with the new end, 2022/07 to 2023/07, and not with the 2022/01 passed
    // in.
    EXPECT_EQ(rows[1].v[kMonths], 12);
    ChainRatePeriods(rows, 2, 2, d);                               // the entry row stays empty
    EXPECT_FALSE(rows[2].holdsValue());
}

TEST(RateArithmetic, PeriodCheckFindings) {
    const RateCaseDates d = dates(2023, 1, 20, 2024, 1, 1);
    // Row numbers in a finding count from 1, and an empty string means the rows pass. A start
    // without an end is refused, a row without either date is not, and a period may start and end
    // on the same day. Joining means equality: an end of 2023/06 does not meet a start of 2023/07.
    struct Case {
        std::vector<RatePeriod> rows;
        const char *finding;
    };
    RatePeriod onlyStart;
    onlyStart.v[kStartYear] = 2022, onlyStart.v[kStartMonth] = 7, onlyStart.v[kStartDay] = 1;
    RatePeriod rateOnly;
    rateOnly.v[kRate] = 0.3;
    const Case cases[] = {
        {{period(2023, 7, 2024, 1, 0.5), period(2022, 7, 2023, 7, -0.2)}, ""},
        {{period(2023, 7, 2024, 1, 0.5), onlyStart}, "[2行目] 日付が未入力です！"},
        {{period(2024, 7, 2024, 1, 0.5)}, "[1行目] 開始日が終了日より新しい日付になっています！"},
        {{period(2024, 1, 2024, 1, 0.5)}, ""},
        {{period(2023, 7, 2024, 1, 0.5), period(2022, 7, 2023, 6, -0.2)}, "[2行目] 日付がつながっていません！"},
        // an empty-dated row passes, but the row below it no longer joins
        {{period(2023, 7, 2024, 1, 0.5), rateOnly, period(2022, 7, 2023, 7, -0.2)}, "[3行目] 日付がつながっていません！"},
        {{period(2023, 7, 2024, 1, 0.5), rateOnly}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckRatePeriods(c.rows, d), QString::fromUtf8(c.finding)) << c.finding;

    QString notice;
    std::vector<RatePeriod> ok = {period(2023, 7, 2024, 1, 0.5)};
    // A T later than P is no finding. The result stays empty and the remark goes into the optional
    // third argument, so a caller who leaves that out hears nothing of it.
    EXPECT_TRUE(CheckRatePeriods(ok, dates(2024, 3, 1, 2024, 1, 1), &notice).isEmpty());
    EXPECT_EQ(notice, QStringLiteral("取引時点が価格時点より新しい日付になっています！"));
}

// The file tests count on a folder that holds nothing but their own files: one expects an empty
// area list at its start, another a single file at its end.
class RateMasterFileTest : public test::WorkFolderTest {
protected:
    QString folder() const { return RateMasterFolder(); }
};

TEST_F(RateMasterFileTest, WritesTheWorkedExampleFileAndReadsItBack) {
    const QString file = RateMasterPath(QStringLiteral("13101"), QStringLiteral("住宅地"));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("KAN_HENDO_13101住宅地.ini"));
    // The empty third row stands for the entry row at the end of a list. It is not written:
    // RowCount is 2 and there is no ROW03.
    std::vector<RatePeriod> rows = {period(2023, 7, 2024, 1, 0.5), period(2022, 7, 2023, 7, -0.2), RatePeriod{}};
    // Set by hand, because no calculation runs here and the written section is expected to hold
    // 月数=12.
    rows[0].v[kMonths] = 6;
    rows[1].v[kMonths] = 12;
    ASSERT_TRUE(WriteRateMaster(file, rows));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is stored in CP932, so it has to be decoded before its Japanese keys can be
    // compared.
    const QString text = FromCp932(f.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[ROW00]\r\nVer=CO2020\r\nRowCount=2\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[ROW02]\r\n開始日（西暦）=2022\r\n開始日（月）=7\r\n開始日（日）=1\r\n"
                                             "終了日（西暦）=2023\r\n終了日（月）=7\r\n終了日（日）=1\r\n月数=12\r\n"
                                             "変動率=-0.2\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("ROW03")));

    RateMaster master;
    ASSERT_EQ(ReadRateMaster(file, master), RateLoadStatus::Loaded);
    ASSERT_EQ(master.rows.size(), 2u);
    // Compares the doubles exactly, so a rate such as -0.2 has to come through its text form
    // unchanged.
    EXPECT_EQ(master.rows[1].v, rows[1].v);
    EXPECT_EQ(master.version, QStringLiteral("CO2020"));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).size() == 1); // no temporary left behind
}

TEST_F(RateMasterFileTest, SectionsBeyond99AreNamedRow100) {
    // A hundred equal periods do not join, yet they are written and read back, so neither step
    // checks the chain; that is left to CheckRatePeriods.
    std::vector<RatePeriod> rows(100, period(2000, 1, 2000, 2, 0.1));
    const QString file = folder() + QStringLiteral("/KAN_HENDO_13101x.ini");
    ASSERT_TRUE(WriteRateMaster(file, rows));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[ROW100]"));
    RateMaster master;
    EXPECT_EQ(ReadRateMaster(file, master), RateLoadStatus::Loaded);
    EXPECT_EQ(master.rows.size(), 100u);
}

TEST_F(RateMasterFileTest, ReadingOddFiles) {
    // Section and key names are matched regardless of case, another version is accepted, and keys
    // absent from a row section do not make the file fail. RowCount must be there and be a number.
    // A rate of 1200 turns down the whole file, and no rows are handed out.
    struct Case {
        const char *text;
        RateLoadStatus status;
        size_t rows;
    } cases[] = {
        {"[ROW00]\r\nRowCount=0\r\n", RateLoadStatus::Loaded, 0},
        {"[row00]\r\nver=XX1999\r\nrowcount=1\r\n[ROW01]\r\n変動率=0.3\r\n", RateLoadStatus::Loaded, 1},
        {"[ROW00]\r\nVer=CO2020\r\n", RateLoadStatus::BadLayout, 0},
        {"[ROW00]\r\nRowCount=abc\r\n", RateLoadStatus::BadLayout, 0},
        {"[ROW00]\r\nRowCount=1\r\n[ROW01]\r\n変動率=1200\r\n", RateLoadStatus::BadLayout, 0},
    };
    const QString file = folder() + QStringLiteral("/KAN_HENDO_13101odd.ini");
    for (const Case &c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ToCp932(QString::fromUtf8(c.text)));
        // Closing flushes the text to disk; the reader opens the file by itself and could
        // otherwise find it empty.
        f.close();
        RateMaster master;
        EXPECT_EQ(ReadRateMaster(file, master), c.status) << c.text;
        EXPECT_EQ(master.rows.size(), c.rows) << c.text;
    }
    RateMaster master;
    EXPECT_EQ(ReadRateMaster(folder() + QStringLiteral("/none.ini"), master), RateLoadStatus::Missing);
    EXPECT_EQ(RateLoadMessage(RateLoadStatus::Missing, QStringLiteral("13101住宅地")),
              QStringLiteral("13101住宅地が存在しません！"));
}

// Areas are found by their exact name; only the file behind one is found regardless of letter case.
TEST_F(RateMasterFileTest, AreaListFromFileNamesSortedAndFoundByTheExactName) {
    EXPECT_TRUE(ListRateAreas().empty());
    // Empty files are enough, as the list is built from the names alone. They are created out of
    // order to show the sorting, and other.ini lacks the prefix and is left out.
    for (const char *name : {"KAN_HENDO_13102b.ini", "KAN_HENDO_13101Zone.ini", "KAN_HENDO_01001a.ini", "other.ini"}) {
        QFile f(folder() + QLatin1Char('/') + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::vector<RateArea> areas = ListRateAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].key(), QStringLiteral("01001a"));
    // The name is cut by position: 13 is the prefecture, 101 the city and the rest, Zone, the area
    // name.
    EXPECT_EQ(areas[1].prefCode, QStringLiteral("13"));
    EXPECT_EQ(areas[1].cityCode, QStringLiteral("101"));
    EXPECT_EQ(areas[1].areaName, QStringLiteral("Zone"));
    EXPECT_EQ(FindRateArea(areas, QStringLiteral("13101"), QStringLiteral("Zone")), 1);
    EXPECT_EQ(FindRateArea(areas, QStringLiteral("13101"), QStringLiteral("zone")), -1);
    EXPECT_EQ(FindRateArea(areas, QStringLiteral("13101"), QStringLiteral("Ｚｏｎｅ")), -1);
    // An empty area name settles for an area with the right code, here index 2. An unknown code
    // gives -1, and so does an empty code, even though an area named a exists.
    EXPECT_EQ(FindRateArea(areas, QStringLiteral("13102"), QString()), 2);
    EXPECT_EQ(FindRateArea(areas, QStringLiteral("13103"), QString()), -1);
    EXPECT_EQ(FindRateArea(areas, QString(), QStringLiteral("a")), -1);
    // An existing file is found regardless of case and its own spelling is returned, so saving as
    // ZONE writes to the Zone file instead of starting a second one.
    EXPECT_EQ(QFileInfo(RateMasterPath(QStringLiteral("13101"), QStringLiteral("ZONE"))).fileName(),
              QStringLiteral("KAN_HENDO_13101Zone.ini"));
}

TEST(RateAreaName, FileNameCharactersAreRefused) {
    EXPECT_TRUE(RateAreaNameProblem(QStringLiteral("住宅地（北部）")).isEmpty());
    // Besides the reserved characters a trailing dot is refused, since Windows drops it and the
    // file would then bear another name than the area.
    for (const char *bad : {"a\\b", "a/b", "c:d", "x*", "y?", "q\"", "<", ">", "|", "end."})
        EXPECT_FALSE(RateAreaNameProblem(QString::fromUtf8(bad)).isEmpty()) << bad;
    // Length counts too: 300 characters exceed the 255 that common file systems allow for a name.
    EXPECT_FALSE(RateAreaNameProblem(QString(300, QLatin1Char('a'))).isEmpty());
}

TEST_F(RateMasterFileTest, ComputeWithoutScreenEndsRow1AtThePriceDate) {
    std::vector<RatePeriod> rows = {period(2023, 7, 2023, 12, 0.5), period(2022, 7, 2023, 7, -0.2)};
    ASSERT_TRUE(WriteRateMaster(folder() + QStringLiteral("/KAN_HENDO_13101住宅地.ini"), rows));
    ASSERT_TRUE(WriteRateMaster(folder() + QStringLiteral("/KAN_HENDO_13101商業地.ini"), {period(2023, 1, 2024, 1, 1.0)}));
    const RateCaseDates d = dates(2023, 1, 20, 2024, 1, 1);
    const RateResult r = ComputeRatesForPeriod(QStringLiteral("13101"), QStringLiteral("住宅地"), d);
    EXPECT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.jitenRitu, 102.0); // the stored end 2023/12 is replaced by P
    EXPECT_DOUBLE_EQ(r.hendoRitu, 0.18);
    // An unknown code gives no error but falls back to the first area, so a caller has to read
    // areaName to know whose rates it got. 住宅地 sorts before 商業地 under the same code.
    const RateResult first = ComputeRatesForPeriod(QStringLiteral("99999"), QString(), d);
    EXPECT_EQ(first.areaName, QStringLiteral("住宅地")); // no such area: the first of the list (by code, name)
    // With both files gone there is no area left to fall back to, and the message takes the place
    // of the result.
    ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/KAN_HENDO_13101住宅地.ini")));
    ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/KAN_HENDO_13101商業地.ini")));
    EXPECT_EQ(ComputeRatesForPeriod(QStringLiteral("13101"), QString(), d).errMsg, QStringLiteral("地域名が存在しません！"));
}

} // namespace
} // namespace doza
