/*
 * Checks the cells listed for one site and the two database lookups that supply breakdown values.
 * A site gives five rows: 0 to 2 are the cases a to c, 3 is the official point and 4 the
 * benchmark. The row tests need no database: they fill a TaxBureauSite by data source and field
 * name, hand over the breakdowns in a TaxBureauLookups, and compare what TaxBureauRowCells
 * returns. The lookup test instead creates and fills the database files, closes them, and then
 * calls the lookups, which take only keys.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "lots/LotFixture.h"
#include "reports/output/TaxBureauListing.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace {

class TaxBureauListingTest : public test::LotFixture {
protected:
    // Only the key is filled, so a test sets just the values its rows are to show.
    static TaxBureauSite site(const LotKey &key) {
        TaxBureauSite s;
        s.key = key;
        return s;
    }
    static std::vector<DataCell> row(const TaxBureauSite &s, int r, const TaxBureauLookups &lk = {}) {
        return TaxBureauRowCells(s, r, lk, false);
    }
    // Columns count from 1 as in the listing, so column 1 is cells[0]. The index isn't checked:
    // col must lie between 1 and the number of cells.
    static DataCell cell(const std::vector<DataCell> &cells, int col) { return cells[size_t(col - 1)]; }
};

TEST_F(TaxBureauListingTest, LookupRoutinesFindTheirRowOrGiveZero) {
    Database db;
    Create_TorihikiDB("SI_T01", LotFilePath("SI_T01.MDB"), db);
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
    // The rows differ from the first in one key part each, so a lookup that ignored a part could
    // return a neighbour's value: number 6 holds 7, page 3 holds 9.
    for (const QVariantList &r : {QVariantList{"K1", 5, 4, 8, 1.5}, QVariantList{"K1", 5, 4, 9, -2},
                                  QVariantList{"K1", 6, 4, 8, 7}, QVariantList{"K1", 5, 3, 8, 9}})
        db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)", r);
    DB_Close(db);
    CreateDb_SI_05(1, LotFilePath("SI_05.MDB"), db);
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_05.MDB")));
    // The five values fill the placeholders in order: lot name, grid number, column, row and
    // value. The municipality and both lot numbers are the same in every row.
    for (const QVariantList &r : {QVariantList{"A", 2, 5, 3, 1.0}, QVariantList{"A", 2, 9, 19, -3.5},
                                  QVariantList{"B", 2, 5, 3, 4.0}, QVariantList{"A", 1, 5, 3, 6.0}})
        db.Execute(
            "INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, "
            "行, 値) VALUES (7, '東町', ?, 0, 0, ?, ?, ?, ?)",
            r);
    DB_Close(db);

    struct Case {
        const char *kanri;
        double no, page, value, expected;
    };
    // Value number 10 and the key K2 have no row and must give 0, not the value of a near match.
    for (const Case &c : {Case{"K1", 5, 4, 8, 1.5}, Case{"K1", 5, 4, 9, -2}, Case{"K1", 6, 4, 8, 7},
                          Case{"K1", 5, 4, 10, 0}, Case{"K2", 5, 4, 8, 0}, Case{"K1", 5, 3, 8, 9}})
        EXPECT_EQ(GET_HyojunkaHosei(c.kanri, c.no, c.page, c.value), c.expected)
            << c.kanri << " " << c.no << " " << c.page << " " << c.value;

    struct GridCase {
        const char *lotNo;
        double grid, col, row, expected;
    };
    for (const GridCase &c : {GridCase{"A", 2, 5, 3, 1.0}, GridCase{"A", 2, 9, 19, -3.5}, GridCase{"B", 2, 5, 3, 4.0},
                              GridCase{"A", 1, 5, 3, 6.0}, GridCase{"A", 2, 13, 3, 0}, GridCase{"C", 2, 5, 3, 0}})
        EXPECT_EQ(GET_ChiikiKakusa(7, "東町", c.lotNo, 0, 0, c.grid, c.col, c.row), c.expected)
            << c.lotNo << " " << c.grid << " " << c.col << " " << c.row;

    // The same keys found values a moment ago, so the 0 below can only come from the missing
    // files.
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_T01.MDB")));
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_05.MDB")));
    EXPECT_EQ(GET_HyojunkaHosei("K1", 5, 4, 8), 0);
    EXPECT_EQ(GET_ChiikiKakusa(7, "東町", "A", 0, 0, 2, 5, 3), 0);
}

TEST_F(TaxBureauListingTest, SiteNumberAndTheSiteColumnsOnEveryRow) {
    struct Case {
        const char *name;
        double no1, no2;
        const char *text;
    };
    // A zero second number drops the "-" part, two zeros leave the name alone, and an empty name
    // leaves no leading blank.
    for (const Case &c : {Case{"中央", 12, 3, "中央 12-3"}, Case{"", 12, 3, "12-3"}, Case{"中央", 12, 0, "中央 12"},
                          Case{"中央", 0, 0, "中央"}}) {
        TaxBureauSite s = site(LotKey{7, "東町", c.name, c.no1, c.no2});
        s.values.set(DataSource::Register, "地積", 165.5);
        s.values.set(DataSource::Summary, "総額", 0.0);
        for (int r = 0; r < 5; ++r) {
            const auto cells = row(s, r);
            EXPECT_EQ(cell(cells, 1), (DataCell{c.text, false, 0})) << c.text << " row " << r;
            // The text keeps the value's own digits: the cell says "165.5", not "165.50", although
            // its last part is 2.
            EXPECT_EQ(cell(cells, 3), (DataCell{"165.5", true, 2}));
            EXPECT_EQ(cell(cells, 5), DataCell{}) << "0 gives an empty cell";
        }
    }
    // The location: the register's 所在地番, after the municipality's print name when asked.
    TaxBureauSite s = site(LotKey{7, "東町", "A", 0, 0});
    // The print name is set before the register has a location, to show that the name alone
    // doesn't fill the column.
    s.values.set(DataSource::Lot, "印刷内容", "東町");
    EXPECT_EQ(cell(TaxBureauRowCells(s, 0, {}, true), 2), DataCell{}) << "no register row, no location";
    s.values.set(DataSource::Register, "所在地番", "一丁目1番");
    EXPECT_EQ(cell(TaxBureauRowCells(s, 4, {}, true), 2).text, "東町一丁目1番");
    EXPECT_EQ(cell(TaxBureauRowCells(s, 4, {}, false), 2).text, "一丁目1番");
}

TEST_F(TaxBureauListingTest, CaseRows) {
    TaxBureauSite s = site(LotKey{7, "東町", "A", 0, 0});
    // Most Sales fields end in the case's digit: 管理1 belongs to case a in row 0, 所在2 to case b in
    // row 1. Case c gets no fields at all.
    auto set = [&](const char *f, const QVariant &v) { s.values.set(DataSource::Sales, QString::fromUtf8(f), v); };
    set("管理1", "K1");
    set("番号1", 5.0);
    set("年1", 5.0);
    set("月1", 10.0);
    set("年2", 0.0);
    set("月2", 3.0);
    set("事情補正1", 0.0);
    set("時点修正1", 101.5);
    set("取引価格1", 120000.0);
    set("所在2", "西町2番");
    set("比準価格", 98000.0);
    TaxBureauLookups lk;
    // Value number 8 is expected in column 15 and 13 in column 20. The key also carries the case's
    // own 管理 and 番号, here K1 and 5, so only case a finds these values.
    lk.standardization.insert(TaxBureauLookups::caseKey("K1", 5, 8), 1.5);
    lk.standardization.insert(TaxBureauLookups::caseKey("K1", 5, 13), -2.0);
    lk.areaGrid.insert(TaxBureauLookups::gridKey(s.key, 5, 19), 3.0);
    // The grid column tells the cases apart: 5 is read for case a and 9 for case b, both under the
    // same lot key.
    lk.areaGrid.insert(TaxBureauLookups::gridKey(s.key, 9, 73), -1.0);

    const auto a = row(s, 0, lk);
    EXPECT_EQ(cell(a, 7).text, "ａ");
    EXPECT_EQ(cell(a, 10), (DataCell{"5．10", false, 0}));
    EXPECT_EQ(cell(a, 11), (DataCell{"120000", true, 0}));
    EXPECT_EQ(cell(a, 12), DataCell{}) << "a 事情補正 of 0 is empty";
    EXPECT_EQ(cell(a, 13), (DataCell{"101.5", true, 1}));
    EXPECT_EQ(cell(a, 15), (DataCell{"1.5", true, 1}));
    EXPECT_EQ(cell(a, 16), (DataCell{"0", true, 1})) << "a missing breakdown value is listed as 0";
    EXPECT_EQ(cell(a, 20), (DataCell{"-2", true, 1}));
    EXPECT_EQ(cell(a, 23), (DataCell{"0", true, 1}));
    EXPECT_EQ(cell(a, 24), (DataCell{"3", true, 1})) << "column 5, row 19";
    EXPECT_EQ(cell(a, 30), (DataCell{"98000", true, 0}));

    // Case b has a month but year 0, and the date stays empty rather than showing "0．3".
    const auto b = row(s, 1, lk);
    EXPECT_EQ(cell(b, 7).text, "ｂ");
    EXPECT_EQ(cell(b, 8).text, "西町2番");
    EXPECT_EQ(cell(b, 10), DataCell{}) << "year 0";
    EXPECT_EQ(cell(b, 15), (DataCell{"0", true, 1})) << "another case's breakdown";
    EXPECT_EQ(cell(b, 27), (DataCell{"-1", true, 1})) << "column 9, row 73";
    EXPECT_EQ(cell(b, 30).text, "98000") << "the record's price on every case row";
    EXPECT_EQ(cell(row(s, 2, lk), 7).text, "ｃ");
    EXPECT_EQ(cell(row(s, 2, lk), 10), DataCell{}) << "no case c";
}

TEST_F(TaxBureauListingTest, PointRowsNeedAPriceButTheBenchmarkNumberIsAlwaysGiven) {
    TaxBureauSite s = site(LotKey{7, "東町", "A", 0, 0});
    // Row 3 reads the names that begin with 公 and row 4 those that begin with 基.
    auto set = [&](const QString &f, const QVariant &v) { s.values.set(DataSource::Point, f, v); };
    set("公番号", "東町");
    set("公番号１", 3.0);
    set("公番号２", 0.0);
    set("公価格１", 200000.0);
    set("公年", 6.0);
    set("公月", 1.0);
    set("公標準化街路", 2.0);
    set("公標準化", 102.0);
    set("公地域格差", 95.0);
    set("公価格２", 210000.0);
    set("公地域内訳1", "交通接近条件");
    set("公地域格差1", -3.0);
    set("公地域内訳2", "環境条件 ");
    set("公地域格差2", 4.0);
    set("公地域内訳3", "行政条件");
    set("公地域格差3", 5.0);
    set("公地域内訳4", "街路条件");
    set("公地域格差4", 1.0);
    set("公地域内訳5", "街路条件");
    set("公地域格差5", 2.0);
    // Gives the benchmark values to show, so that its empty cells below follow from the price of 0
    // and not from a lack of data.
    for (const char *f : {"基年", "基月", "基標準化", "基地域格差1", "基価格２"})
        set(QString::fromUtf8(f), 7.0);
    set("基番号", "東町");
    set("基番号１", 12.0);
    set("基番号２", 3.0);
    set("基価格１", 0.0);
    set("基地域内訳1", "街路条件");

    const auto o = row(s, 3);
    EXPECT_EQ(cell(o, 7).text, "東町 3");
    EXPECT_EQ(cell(o, 8), DataCell{});
    EXPECT_EQ(cell(o, 10).text, "6．1");
    EXPECT_EQ(cell(o, 11), (DataCell{"200000", true, 0}));
    EXPECT_EQ(cell(o, 15), (DataCell{"2", true, 1}));
    EXPECT_EQ(cell(o, 16), DataCell{}) << "a point's 0 stays empty";
    EXPECT_EQ(cell(o, 21).text, "102");
    // A breakdown goes to the column its name selects, not to one given by its position in the
    // record. 街路条件 stands fourth with 1 and fifth with 2, and column 23 shows 2.
    EXPECT_EQ(cell(o, 23), (DataCell{"2", true, 1})) << "the later of two equal names";
    EXPECT_EQ(cell(o, 24), (DataCell{"-3", true, 1}));
    EXPECT_EQ(cell(o, 25), DataCell{}) << "a name with a trailing blank selects nothing";
    EXPECT_EQ(cell(o, 26), DataCell{}) << "行政条件 is not 行政的条件";
    EXPECT_EQ(cell(o, 28).text, "95");
    EXPECT_EQ(cell(o, 29), DataCell{});
    EXPECT_EQ(cell(o, 30).text, "210000");

    const auto b = row(s, 4);
    // Start and end are checked apart, which leaves open what stands between the name and the
    // number.
    EXPECT_TRUE(cell(b, 7).text.startsWith("東町")) << cell(b, 7).text.toStdString();
    EXPECT_TRUE(cell(b, 7).text.endsWith(" 12-3")) << cell(b, 7).text.toStdString();
    for (int c = 8; c <= kTaxBureauColumns; ++c)
        EXPECT_EQ(cell(b, c), DataCell{}) << "benchmark without price, column " << c;

    set("公価格１", 0.0);
    // Only the price has changed since the full row above. Unlike the benchmark, the official
    // point then loses its number in column 7 as well.
    const auto none = row(s, 3);
    for (int c = 7; c <= kTaxBureauColumns; ++c)
        EXPECT_EQ(cell(none, c), DataCell{}) << "official point without price, column " << c;
}

} // namespace
} // namespace doza
