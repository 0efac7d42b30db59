/*
 * Checks the conversion between Gregorian dates, written yyyymmdd, and Japanese era dates, written
 * as an era name plus yymmdd. ClsDate holds both sides as state: a test sets one side, calls
 * GetWareki or GetSeireki, and reads what that wrote to the other. The results depend on the
 * object's own era table, which one test empties and extends. Free functions for parsing,
 * formatting and validity take no object and are checked with tables of texts.
 */
#include <QDate>
#include <gtest/gtest.h>

#include "common/EraDate.h"

using namespace doza;

namespace era_date_test {

QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

std::string s(const QString &text) {
    return text.toStdString();
}

// One date in both notations. An empty era means that none is found for the Gregorian text. wareki
// holds two digits each for era year, month and day.
struct WarekiCase {
    const char *seireki;
    const char *era;
    const char *mark;
    const char *wareki;
};

// First and last day of every era, and the texts that find no era.
const WarekiCase kBoundaries[] = {
    {"18680907", "", "", ""},
    {"18680908", "明治", "M", "010908"},
    {"19120729", "明治", "M", "450729"},
    {"19120730", "大正", "T", "010730"},
    {"19261224", "大正", "T", "151224"},
    {"19261225", "昭和", "S", "011225"},
    {"19890107", "昭和", "S", "640107"},
    {"19890108", "平成", "H", "010108"},
    {"20190430", "平成", "H", "310430"},
    {"20190501", "令和", "R", "010501"},
    {"20991231", "令和", "R", "811231"},
    {"201905", "", "", ""},
    {"", "", "", ""},
    {"2019/05/01", "", "", ""},
};

// The era is the one with the latest start on or before the date, and its first calendar year is
// year 1: 平成 starts in 1989, so 20190430 gives 2019 - 1989 + 1 = 31.
TEST(EraDate, GregorianToEraAtEveryBoundary) {
    for (const auto &c : kBoundaries) {
        ClsDate d;
        // Leftovers from an earlier date. Rows without an era expect all three fields empty, which
        // on a fresh object would also hold if GetWareki wrote nothing.
        d.SetEra(q("昭和"));
        d.SetEraMark(q("S"));
        d.SetWarekiDate(q("999999"));
        d.SetSeirekiDate(q(c.seireki));
        d.GetWareki();
        EXPECT_EQ(s(d.Era()), c.era) << c.seireki;
        EXPECT_EQ(s(d.EraMark()), c.mark) << c.seireki;
        EXPECT_EQ(s(d.WarekiDate()), c.wareki) << c.seireki;
    }
}

TEST(EraDate, EraToGregorianAtEveryBoundary) {
    for (const auto &c : kBoundaries) {
        // Without an era there is nothing to count the year from.
        if (!*c.era)
            continue;
        ClsDate d;
        d.SetEra(q(c.era));
        d.SetWarekiDate(q(c.wareki));
        d.GetSeireki();
        EXPECT_EQ(s(d.SeirekiDate()), c.seireki) << c.era << c.wareki;
        EXPECT_EQ(s(BuiltInSeireki(q(c.era), q(c.wareki))), c.seireki) << c.era << c.wareki;
    }

    // A short era date gives an equally short Gregorian one: 0105 becomes 201905. The year is
    // plain arithmetic, 1989 + 32 - 1 = 2020, even where 令和 had already begun.
    struct {
        const char *era;
        const char *wareki;
        const char *seireki;
    } const cases[] = {
        {"令和", "0105", "201905"},
        {"平成", "31", "2019"},
        {"平成", "320101", "20200101"}, // no check that the era lasted that long
        {"R", "010501", ""},            // marks are not era names here
        {"慶応", "010101", ""},
        {"", "010101", ""},
    };
    for (const auto &c : cases) {
        ClsDate d;
        // Must be replaced by the empty text when the era is unknown, not left standing.
        d.SetSeirekiDate(q("stale"));
        d.SetEra(q(c.era));
        d.SetWarekiDate(q(c.wareki));
        d.GetSeireki();
        EXPECT_EQ(s(d.SeirekiDate()), c.seireki) << c.era << c.wareki;
        EXPECT_EQ(s(BuiltInSeireki(q(c.era), q(c.wareki))), c.seireki) << c.era << c.wareki;
    }
}

// One object serves all days, so a value left over from the day before would show. ASSERT stops at
// the first bad day.
TEST(EraDate, EveryDayRoundTrips) {
    ClsDate d;
    const QDate last(2035, 12, 31);
    for (QDate day(1868, 9, 8); day <= last; day = day.addDays(1)) {
        const QString seireki = QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day());
        d.SetSeirekiDate(seireki);
        d.GetWareki();
        ASSERT_FALSE(d.Era().isEmpty()) << s(seireki);
        ASSERT_EQ(d.EraMark(), EraMarkText(d.Era())) << s(seireki);
        const QString wareki = d.WarekiDate();
        // Emptied so that the comparison below cannot pass on the input itself: GetSeireki has to
        // rebuild it from the era and era date that GetWareki left in the object.
        d.SetSeirekiDate(QString());
        d.GetSeireki();
        ASSERT_EQ(d.SeirekiDate(), seireki) << s(wareki);
        ASSERT_EQ(WarekiTextToSeireki(d.EraMark() + wareki.left(2) + u'/' + wareki.mid(2, 2) + u'/' + wareki.mid(4)),
                  seireki);
    }
}

// Positions count from 1, EraTBL from the oldest era and EraTBLDec from the newest, so position 1
// in one is position 5 in the other.
TEST(EraDate, EraTableReads) {
    ClsDate d;
    EXPECT_EQ(d.TBLCnt(), 5);
    EXPECT_EQ(s(d.EraTBL(1)), "明治");
    EXPECT_EQ(s(d.EraTBL(5)), "令和");
    EXPECT_EQ(s(d.EraTBLDec(1)), "令和");
    EXPECT_EQ(s(d.EraTBLDec(5)), "明治");
    EXPECT_EQ(s(d.EraMarkTBL(3)), "S");
    for (int n : {0, 6, -1}) {
        EXPECT_EQ(d.EraTBL(n), QString()) << n;
        EXPECT_EQ(d.EraTBLDec(n), QString()) << n;
        EXPECT_EQ(d.EraMarkTBL(n), QString()) << n;
    }
    // Start dates are yyyymmdd numbers. Both lookups below go by era name, so a mark finds
    // nothing.
    EXPECT_EQ(d.EraStartDate(q("平成")), 19890108);
    EXPECT_EQ(d.EraStartDate(q("H")), 0);
    EXPECT_EQ(s(d.GetEraMark(q("大正"))), "T");
    EXPECT_EQ(d.GetEraMark(q("T")), QString());
}

TEST(EraDate, ClearedTableAndAddedEras) {
    ClsDate d;
    d.Clear();
    EXPECT_EQ(d.TBLCnt(), 0);
    d.SetSeirekiDate(q("20190501"));
    d.GetWareki();
    EXPECT_EQ(d.Era(), QString());
    EXPECT_EQ(d.WarekiDate(), QString());

    // A name the table does not hold yet is added. Only name and start date are given, so the new
    // era has no mark.
    d.SetEraStartDate(q("令和"), 20190501);
    EXPECT_EQ(d.TBLCnt(), 1);
    EXPECT_EQ(s(d.EraTBL(1)), "令和");
    EXPECT_EQ(d.EraMarkTBL(1), QString());
    d.GetWareki();
    EXPECT_EQ(s(d.Era()), "令和");
    EXPECT_EQ(s(d.WarekiDate()), "010501");
    // An era without a mark does not make every text look like an era date.
    EXPECT_FALSE(d.IsWareki(q("2019/05/01")));
    EXPECT_TRUE(d.IsWareki(q("令和1年")));

    // New and moved eras are put back in date order.
    ClsDate t;
    // The first call adds a sixth era; the second finds 大正 already there and moves it, so the
    // count is 6 and not 7.
    t.SetEraStartDate(q("新"), 20400101);
    t.SetEraStartDate(q("大正"), 18000101);
    EXPECT_EQ(t.TBLCnt(), 6);
    EXPECT_EQ(s(t.EraTBL(1)), "大正");
    EXPECT_EQ(s(t.EraTBL(2)), "明治");
    EXPECT_EQ(s(t.EraTBLDec(1)), "新");
    t.SetSeirekiDate(q("20400101"));
    t.GetWareki();
    EXPECT_EQ(s(t.Era()), "新");
    EXPECT_EQ(t.EraMark(), QString());
    // 大正 now begins before 明治, so 明治 has the latest start on or before 1920 and takes the date:
    // 1920 - 1868 + 1 = 53.
    t.SetSeirekiDate(q("19200101"));
    t.GetWareki();
    EXPECT_EQ(s(t.Era()), "明治");
    EXPECT_EQ(s(t.WarekiDate()), "530101");
}

TEST(EraDate, DatePartsReadAndWrite) {
    ClsDate d;
    EXPECT_EQ(d.SeirekiYYYY(), 0);
    d.SetSeirekiDate(q("20190501"));
    EXPECT_EQ(d.SeirekiYYYY(), 2019);
    EXPECT_EQ(d.SeirekiMM(), 5);
    EXPECT_EQ(d.SeirekiDD(), 1);
    d.SetSeirekiYYYY(987);
    d.SetSeirekiMM(12);
    d.SetSeirekiDD(9);
    EXPECT_EQ(s(d.SeirekiDate()), "09871209");

    d.SetSeirekiDate(q("2019"));
    // A text that is not a full date counts as all zeros once a part is written, so setting month
    // 5 on 2019 below loses the year.
    d.SetSeirekiYYYY(2020);
    EXPECT_EQ(s(d.SeirekiDate()), "20200000");
    d.SetSeirekiDate(q("2019"));
    d.SetSeirekiMM(5);
    EXPECT_EQ(s(d.SeirekiDate()), "00000500");
    d.SetSeirekiDate(q(""));
    d.SetSeirekiDD(7);
    EXPECT_EQ(s(d.SeirekiDate()), "00000007");

    d.SetWarekiDate(q("310430"));
    EXPECT_EQ(d.WarekiYY(), 31);
    EXPECT_EQ(d.WarekiMM(), 4);
    EXPECT_EQ(d.WarekiDD(), 30);
    d.SetWarekiYY(1);
    d.SetWarekiMM(5);
    d.SetWarekiDD(1);
    EXPECT_EQ(s(d.WarekiDate()), "010501");
    // The six-digit era date follows the same rule: month and day become 00.
    d.SetWarekiDate(q("31"));
    d.SetWarekiYY(2);
    EXPECT_EQ(s(d.WarekiDate()), "020000");
    d.SetWarekiDate(q("x"));
    d.SetWarekiMM(3);
    EXPECT_EQ(s(d.WarekiDate()), "000300");
    d.SetWarekiDate(q(""));
    d.SetWarekiDD(4);
    EXPECT_EQ(s(d.WarekiDate()), "000004");
    d.SetWarekiDate(q("ab0c"));
    EXPECT_EQ(d.WarekiYY(), 0);
}

TEST(EraDate, DisplayForms) {
    ClsDate d;
    EXPECT_EQ(s(d.GetWarekiEx(q("20190501"), false)), "令和01年05月01日");
    EXPECT_EQ(s(d.GetWarekiEx(q("20190501"), true)), "令和０１年０５月０１日");
    EXPECT_EQ(s(d.GetWarekiEx(q("19890108"), false)), "平成01年01月08日");
    // GetWarekiEx stores the date it is given in the object.
    EXPECT_EQ(s(d.SeirekiDate()), "19890108");
    EXPECT_EQ(d.GetWarekiEx(q("18680907"), false), QString());

    // The era's mark comes first, then the parts joined by dots. The width of the year follows the
    // length of the date, not the layout: 310430 with YYYYMMDD gives H31.4.30. A four-digit date
    // or a lower-case layout leaves only the mark, an unknown era only the date.
    struct {
        const char *era;
        const char *date;
        bool zeroSuppress;
        const char *layout;
        const char *out;
    } const easy[] = {
        {"令和", "010501", true, "YYMMDD", "R1.5.1"},
        {"令和", "010501", false, "YYMMDD", "R01.05.01"},
        {"令和", "010501", true, "YYMM", "R1.5"},
        {"平成", "310430", true, "YYYYMMDD", "H31.4.30"},
        {"昭和", "20190501", false, "YYMMDD", "S2019.05.01"},
        {"令和", "0105", true, "YYMM", "R"},
        {"令和", "010501", true, "yymmdd", "R"},
        {"R", "010501", true, "YYMMDD", "1.5.1"},
    };
    for (const auto &c : easy)
        EXPECT_EQ(s(d.ChangeEasyWareki(q(c.era), q(c.date), c.zeroSuppress, q(c.layout))), c.out) << c.out;

    EXPECT_EQ(s(FormatDateParts(q("20190501"), true, true, false, q("YYMM"))), "２０１９年５月");
    EXPECT_EQ(FormatDateParts(q("2019050"), false, false, false, q("YYMMDD")), QString());
}

// An era name anywhere in the text, as in x昭和y, makes it an era date. Marks count in upper case
// only.
TEST(EraDate, EraOrGregorianText) {
    ClsDate d;
    struct {
        const char *text;
        bool wareki;
    } const cases[] = {
        {"2019/05/01", false}, {"20190501", false}, {"H31.4.30", true}, {"令和", true},
        {"h31.4.30", false},   {"平成元年", true},  {"x昭和y", true},   {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(d.IsWareki(q(c.text)), c.wareki) << c.text;
        // IsSeireki is the plain opposite and checks no date, so the empty text counts as
        // Gregorian.
        EXPECT_EQ(d.IsSeireki(q(c.text)), !c.wareki) << c.text;
    }
}

// Parts may be split by slashes, dots or 年月日, and full-width letters and digits are read too. A
// missing part becomes 00: 令和2年3月 gives 2019 + 2 - 1 = 2020 and then 0300. A fourth part is
// dropped.
TEST(EraDate, EraTextsToGregorian) {
    struct {
        const char *text;
        const char *seireki;
    } const cases[] = {
        {"R1/5/1", "20190501"},
        {"令和1年5月1日", "20190501"},
        {"  平成 31年 4月 30日 ", "20190430"},
        {"Ｈ３１年４月３０日", "20190430"},
        {"Ｓ６４／１／７", "19890107"},
        {"平成　31年4月30日", "20190430"},
        {"　Ｓ６４／１／７", ""}, // only half-width blanks are dropped: no era begins the text
        {"M1/9/8", "18680908"},
        {"大正15年12月24日", "19261224"},
        {"R1.5.1", "20190501"},
        {"H31.4.30", "20190430"},
        {"令和2年3月", "20200300"},
        {"令和2年", "20200000"},
        {"R1/5/1/9", "20190501"},
        {"2019/05/01", ""},
        {"r1/5/1", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(WarekiTextToSeireki(q(c.text))), c.seireki) << c.text;
}

// g and gg give the mark, ggg the name; e gives the plain year, ee two digits, eee 元 for year 1.
// Other text is copied. A longer run is split, so ddd is dd and then d: 01 and 1 make 011. What
// the date cannot supply stays empty, such as the era of 18680907 or the day of 201905.
TEST(EraDate, FormatByPattern) {
    struct {
        const char *date;
        const char *pattern;
        const char *out;
    } const cases[] = {
        {"20190501", "ggg", "令和"},
        {"20190501", "gee/mm/dd", "R01/05/01"},
        {"20190501", "gggeee", "令和元"},
        {"20190501", "ggge", "令和1"},
        {"20190501", "yyyy/mm/dd", "2019/05/01"},
        {"20190501", "YYYY/MM", "2019/05"},
        {"20190501", "ee", "01"},
        {"20190501", "GGGEEE年M月D日", "令和元年5月1日"},
        {"20190430", "gggeee年m月d日", "平成31年4月30日"},
        {"平成31年4月30日", "GGG", "平成"},
        {"平成元年1月8日", "gee/mm/dd", "H01/01/08"},
        {"昭和64年1月7日", "gggee.mm.dd", "昭和64.01.07"},
        {"R1.5.1", "yyyymmdd", "20190501"},
        {"2019/5/1", "gggeee", "令和元"},
        {"2019-05-01", "ggg e", "令和 1"},
        {" 1989/1/8 ", "g", "H"},
        {"1989/01/07", "g", "S"},
        {"2019/02/30", "gggee/mm/dd", "平成31/02/30"}, // not a date: the slashes only go
        {"18680907", "gggeee yyyy/m/d", " 1868/9/7"},
        {"201905", "ggg yyyy/mm dd", " 2019/05 "},
        {"20190501", "xgg", "xR"},
        {"20190501", "ddd", "011"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(Format_Wareki(q(c.date), q(c.pattern))), c.out) << c.date << " " << c.pattern;

    EXPECT_EQ(Format_Wareki(QString(), q("ggg")), QString());
    EXPECT_EQ(s(Format_Wareki(q("令和1年"), QString())), "令和1年");
}

// Unlike GetSeireki, this check holds a date to the span of its era. With kind 1, 昭和 1/12/1 passes
// although the era began on the 25th, because the day is ignored and December reaches into the
// era; 昭和 1/11 does not. An empty era is valid only when the parts that count are 0, so a blank
// input passes.
TEST(EraDate, ValidEraDates) {
    struct {
        const char *era;
        int year, month, day, kind;
        bool valid;
    } const cases[] = {
        // full dates at the era boundaries
        {"平成", 31, 4, 30, 0, true},
        {"平成", 31, 5, 1, 0, false},
        {"令和", 1, 5, 1, 0, true},
        {"令和", 1, 4, 30, 0, false},
        {"昭和", 64, 1, 7, 0, true},
        {"昭和", 64, 1, 8, 0, false},
        {"平成", 1, 1, 7, 0, false},
        {"平成", 1, 1, 8, 0, true},
        {"明治", 1, 9, 7, 0, false},
        {"明治", 1, 9, 8, 0, true},
        {"明治", 45, 7, 29, 0, true},
        {"大正", 1, 7, 30, 0, true},
        {"大正", 15, 12, 25, 0, false},
        {"平成", 32, 1, 1, 0, false},
        // the day is not held to the length of its month, but the calendar is
        {"平成", 31, 2, 30, 0, true},
        {"平成", 30, 13, 1, 0, false},
        {"平成", 30, 12, 32, 0, false},
        {"平成", -1, 1, 1, 0, false},
        {"平成", 100, 1, 1, 0, false},
        // empty and partial dates
        {"", 0, 0, 0, 0, true},
        {"", 0, 0, 1, 0, false},
        {"平成", 0, 1, 1, 0, false},
        {"平成", 1, 0, 1, 0, false},
        {"H", 31, 4, 30, 0, false},
        {"慶応", 1, 1, 1, 0, false},
        // kind 1: year and month; the month counts when any of its days lies in the era
        {"", 0, 0, 0, 1, true},
        {"平成", 1, 1, 0, 1, true},
        {"平成", 1, 0, 0, 1, true},
        {"平成", 1, 13, 0, 1, false},
        {"令和", 1, 4, 0, 1, false},
        {"令和", 1, 5, 0, 1, true},
        {"昭和", 1, 12, 0, 1, true},
        {"昭和", 1, 11, 0, 1, false},
        {"昭和", 1, 12, 1, 1, true},
        {"昭和", 1, 12, 25, 1, true},
        {"大正", 1, 7, 0, 1, true},
        {"大正", 1, 6, 1, 1, false},
        {"令和", 1, 5, 1, 1, true},
        {"令和", 0, 5, 0, 1, false},
        {"明治", 1, 10, 0, 1, true},
        {"昭和", 64, 1, 0, 1, true},
        {"昭和", 64, 2, 0, 1, false},
        {"平成", 31, 5, 0, 1, false},
        {"", 1, 0, 0, 1, false},
        // kind 2: year only; the first year of every era counts, whatever month and day are passed
        {"", 0, 5, 5, 2, true},
        {"令和", 1, 0, 0, 2, true},
        {"平成", 1, 0, 0, 2, true},
        {"大正", 1, 1, 1, 2, true},
        {"昭和", 1, 7, 1, 2, true},
        {"明治", 1, 1, 1, 2, true},
        {"令和", 0, 1, 1, 2, false},
        {"", 1, 1, 1, 2, false},
        {"令和", 2, 0, 0, 2, true},
        {"明治", 2, 0, 0, 2, true},
        {"平成", 31, 0, 0, 2, true},
        {"平成", 32, 0, 0, 2, false},
        {"昭和", 64, 0, 0, 2, true},
        {"昭和", 65, 0, 0, 2, false},
        {"大正", 15, 0, 0, 2, true},
        {"令和", 1, 4, 0, 2, true},
        {"令和", 99, 1, 1, 2, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidWarekiDate(q(c.era), c.year, c.month, c.day, c.kind), c.valid)
            << c.era << " " << c.year << "/" << c.month << "/" << c.day << " kind " << c.kind;
}

// Year 1 prints as 元 even under the pattern 00, which pads 2 to 02. An empty pattern and #0 print
// the bare number.
TEST(EraDate, YearAndMarkTexts) {
    EXPECT_EQ(s(EraYearText(1, q("00"))), "元");
    EXPECT_EQ(s(EraYearText(2, q("00"))), "02");
    EXPECT_EQ(s(EraYearText(12, QString())), "12");
    EXPECT_EQ(s(EraYearText(5, q("#0"))), "5");
    EXPECT_EQ(s(EraMarkText(q("令和"))), "R");
    EXPECT_EQ(s(EraMarkText(q("明治"))), "M");
    EXPECT_EQ(EraMarkText(q("R")), QString());
    EXPECT_EQ(EraMarkText(QString()), QString());
}

} // namespace era_date_test
