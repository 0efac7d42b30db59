/*
 * Checks the year labels in the list headings and the print texts that replace use divisions. The
 * labels start from the title page's price point: its date is shifted by whole years and the era
 * is looked up again at the new date, so a label can change era. The use names are loaded once
 * from the lot master and Vovov.ini into a CityUseNames, which Prn_Youto_Change then consults for
 * a value.
 */
#include <gtest/gtest.h>

#include "CityListFixture.h"
#include "common/IniFiles.h"
#include "handover/citylists/CityListTexts.h"
#include "platform/text/TextLiterals.h"
#include "storage/LotMasterDbs.h"

namespace doza {
namespace city_list_texts_test {

// The month decides near a change of era. 令和1年5月 less one year is May 2018, so 平成30, and 昭和63年7月
// plus one year is July 1989, so 平成1. An era that is not known gives an empty name and year 0.
TEST(CityListTexts, YearLabelsFollowTheEraInForceAtTheShiftedDate) {
    struct Case {
        const char *era;
        int year, month, shift;
        const char *name;
        int shifted;
    } cases[] = {
        {"令和", 8, 1, 1, "令和", 9},   {"令和", 8, 1, -2, "令和", 6}, {"平成", 31, 1, 1, "令和", 2},
        {"令和", 1, 5, -1, "平成", 30}, {"平成", 31, 4, 0, "平成", 31}, {"昭和", 63, 7, 1, "平成", 1},
        {"天保", 3, 1, 1, "", 0},
    };
    for (const Case &c : cases) {
        const EraYear e = Wareki_AddYears(U(c.era), c.year, c.month, 1, c.shift);
        EXPECT_EQ(e.era, U(c.name)) << c.era << c.year << " " << c.shift;
        EXPECT_EQ(e.year, c.shifted) << c.era << c.year << " " << c.shift;
    }
    const PricePoint r8{true, U("令和"), 8, 1};
    // SI_01_EraYear takes the shift itself and pads the year to two digits. SI_01_get takes a
    // label number instead: 1 means one year later (8 + 1 = 9), 2 means two years earlier (8 - 2 =
    // 6), and 3 has no label.
    EXPECT_EQ(SI_01_EraYear(r8, 0), U("令和08"));
    EXPECT_EQ(SI_01_EraYear(r8, -1), U("令和07"));
    EXPECT_EQ(SI_01_get(r8, 1), U("令和9年度"));
    EXPECT_EQ(SI_01_get(r8, 2), U("令和6年度"));
    EXPECT_EQ(SI_01_get(r8, 3), U(""));
    EXPECT_EQ(SI_01_get(PricePoint{true, U("平成"), 31, 1}, 1), U("令和2年度"));
    EXPECT_EQ(SI_01_get(PricePoint{true, U("令和"), 0, 1}, 1), U("")) << "year 0";
    EXPECT_EQ(SI_01_get(PricePoint{}, 1), U("")) << "no title row";
    EXPECT_EQ(SI_01_EraYear(PricePoint{}, 0), U(""));
}

class CityUseNamesTest : public test::CityListFixture {};

TEST_F(CityUseNamesTest, ConversionByTheFirstMasterRowOfTheValue) {
    const QString ini = work() + "Vovov.ini";
    // Without the master every item is empty: nothing converts.
    WriteIni("SI_prn_03", "vaSpread3_01", ini, U("住"));
    EXPECT_EQ(Prn_Youto_Change(LoadCityUseNames(work()), U("住宅")), U("住宅"));

    Database db;
    CreateTable_LotMaster(255, path("lotmst/simt_002.MDB"), db);
    db.Close();
    // 住宅 stands in rows 1 and 4 to show that the lower row wins: the result is 住, not 二番目. Rows 50
    // and 51 mark the upper end of the conversion, since 倉庫 stays as it is although the ini file
    // holds a text for row 51.
    const std::pair<int, const char *> rows[] = {{1, " 住宅 "}, {2, "商業"}, {4, "住宅"}, {50, "工業"}, {51, "倉庫"}};
    for (const auto &[n, item] : rows)
        test::InsertRow(path("lotmst/simt_002.MDB"), "主テーブル", {{"行番号", n}, {"項目", U(item)}});
    WriteIni("SI_prn_03", "vaSpread3_04", ini, U("二番目"));
    WriteIni("SI_prn_03", "vaSpread3_50", ini, U("工"));
    WriteIni("SI_prn_03", "vaSpread3_51", ini, U("倉"));
    const CityUseNames names = LoadCityUseNames(work());
    // The items are indexed from 0, so row n of the master is item[n - 1]. A row that does not
    // exist leaves its item empty.
    EXPECT_EQ(names.item[0], U("住宅")) << "trimmed";
    EXPECT_EQ(names.item[2], U("")) << "no row 3";
    // A matched item without a print text turns into an empty string, as 商業 does, while a value
    // that matches no item comes back unchanged.
    struct Case {
        const char *value, *shown;
    } cases[] = {{"住宅", "住"}, {"商業", ""}, {"工業", "工"}, {"倉庫", "倉庫"}, {"山林", "山林"}, {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(Prn_Youto_Change(names, U(c.value)), U(c.shown)) << c.value;
}

} // namespace city_list_texts_test
} // namespace doza
