/*
 * Checks how one record of the public format becomes the rows of a case, without writing a case.
 * Each conversion test makes small code databases and masters in the test's own folders, sets
 * columns of the shared record, runs the fillers over it and compares the maps they leave in the
 * shared rows. The header filler runs first, because it settles texts and columns that the value
 * and code fillers then read. Rows are named by page and number, such as 4/7, and the price level
 * is worked out afterwards from the finished rows and a lookup of stored ones.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>

#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/import/ImportServices.h"
#include "publicfmt/import/T01Conversions.h"
#include "publicfmt/import/T01ImportRows.h"
#include "publicfmt/import/T01RowMapCases.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::InsertRows;

namespace t01_import_rows_test {

using Key = std::pair<int, int>;

// Every code database and master the header names.
constexpr const char *kCodeFiles[] = {"CODE_004", "CODE_007", "CODE_008", "CODE_009", "CODE_010", "CODE_015",
                                      "CODE_017", "CODE_018", "CODE_020", "CODE_041", "CODE_042", "CODE_052",
                                      "CODE_054", "CODE_055", "CODE_056", "CODE_057", "CODE_060", "CODE_062",
                                      "CODE_063", "CODE_064", "CODE_082", "CODE_083", "CODE_084", "CODE_087",
                                      "CODE_088", "CODE_095", "CODE_098", "CODE_106", "CODE_107", "CODE_110"};

// The options, the record and the rows are shared by a test and its helpers. A test that makes no
// database leaves both folders empty, and the fillers then give empty texts and 0 codes instead of
// failing.
class PubT01RowsTest : public test::TestEnv {
protected:
    // Prefecture 13 is set here because it picks the appraiser master, MST_004_13.MDB. ClearData
    // drops it again, so a test that clears the record and still looks up an appraiser has to set
    // it anew.
    void SetUp() override {
        TestEnv::SetUp();
        QDir().mkpath(path("CODE"));
        QDir().mkpath(path("MASTER"));
        options.uniCodeFolder = path("CODE");
        options.masterFolder = path("MASTER");
        ASSERT_TRUE(record.InitClass(0, 3));
        record.ClearData();
        rows.kanri1 = U("K");
        rows.kanri2 = 7;
        set(u"[市区町村][都道府県コード]", U("13"));
    }

    void set(const char16_t *key, const QVariant &v) { record.SetCOLDATA(U(key), v); }

    // A unified code table whose rows give 内容 "name<tag><code>", 官報公示 "gazette…" and 評価書 "report…".
    void makeCodes(const QString &file, const QString &tag, const std::vector<std::pair<int, QString>> &codes) {
        // The three text columns differ on purpose, so that an expected text proves which one was
        // read. With the tag "007:" and code 3 named 東, 内容 holds 東, 評価書 holds report007:東 and 官報公示
        // holds gazette007:東.
        const QString p = path("CODE/") + file;
        Database db;
        Create_CodeDB(1, 0, p, db);
        std::vector<QVariantList> r;
        // Line numbers follow the order of the list, so a code given twice makes two rows with
        // line numbers of their own. ValueRowsAndThePageOfTheCaseKind relies on this.
        int line = 1;
        for (const auto &[code, name] : codes)
            r.push_back({double(line++), double(code), name, U("report") + tag + name, U("gazette") + tag + name});
        InsertRows(p, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"), r);
    }
    // Unlike a code table, a master has one text per code, so the name is expected back as it
    // stands.
    void makeMaster(const QString &file, const std::vector<std::pair<int, QString>> &codes) {
        const QString p = path("MASTER/") + file;
        Database db;
        Create_MasterDB(1, 40, p, db);
        std::vector<QVariantList> r;
        int line = 1;
        for (const auto &[code, name] : codes)
            r.push_back({double(line++), double(code), name});
        InsertRows(p, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), r);
    }
    // The number 3 stands for the viewing appraiser and 12345 for the collecting one. 999 is left
    // out on purpose, and a test uses it for a number that finds nobody.
    void makeAppraisers() {
        const QString p = path("MASTER/MST_004_13.MDB");
        Database db;
        Create_MasterDB(2, 0, p, db);
        InsertRows(p, U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {{12345.0, U("鈴木")}, {3.0, U("佐藤")}});
    }
    // An era's code is the year before its first, so a western year less the code is the era year:
    // 2023 - 2018 = 令和 5. The optional row is named "0" and has the code 77, which shows whether a
    // year of 0 is looked up by that text.
    void makeEras(bool withZeroRow = false) {
        std::vector<std::pair<int, QString>> eras{
            {1867, U("明治")}, {1911, U("大正")}, {1925, U("昭和")}, {1988, U("平成")}, {2018, U("令和")}};
        if (withZeroRow)
            eras.push_back({77, U("0")});
        makeMaster(U("MST_001.MDB"), eras);
    }

    // The order matters. The header filler turns the gas column from 2 into 1 and finds the kind
    // of the case, and the later fillers work from what it left. Set newCase, mode and the options
    // before this call.
    void fill() {
        FillT01HeaderRows(record, options, rows);
        FillT01ValueRows(record, options, rows);
        FillT01CodeRows(record, options, rows);
    }
    // The text "<unset>" separates a field the filler did not write from one it wrote as empty. An
    // update relies on the difference, since an unwritten field leaves the stored one alone.
    QString header(const char16_t *field) const {
        const auto it = rows.header.find(U(field));
        return it == rows.header.end() ? U("<unset>") : it->second.toString();
    }
    // A missing row reads as -999, because 0 is a proper value of many rows. To prove that a row
    // is absent, the tests count its key instead.
    double value(int page, int no) const {
        const auto it = rows.values.find({page, no});
        return it == rows.values.end() ? -999 : it->second;
    }
    double code(int page, int no) const {
        const auto it = rows.codes.find({page, no});
        return it == rows.codes.end() ? -999 : it->second;
    }

    T01ImportOptions options;
    ClsPubFmt2027 record;
    // Tests assign a fresh object between cases, so that a row of an earlier case cannot pass for
    // one of the next. This also resets newCase, mode and the two kanri fields, so whatever a case
    // needs of them is set after the assignment.
    T01CaseRows rows;
};

// A record with every column set (texts to small code numbers, numbers to their column number, dates to
// real dates) reaches every field and row: a column key or a file name the fillers mistype shows as an
// empty field or a 0 row; every field exists in the case database as it is created.
TEST_F(PubT01RowsTest, EveryColumnReachesItsFieldOrRow) {
    // The codes 1 to 9 cover each text that the numbering below gives, so a lookup that comes back
    // empty points to a wrong column key or file name and not to an unknown code.
    std::vector<std::pair<int, QString>> codes;
    for (int c = 1; c <= 9; ++c)
        codes.push_back({c, U("n") + QString::number(c)});
    for (const char *f : kCodeFiles)
        makeCodes(QString::fromLatin1(f) + U(".MDB"), QString(), codes);
    makeMaster(U("MST_009_00.MDB"), codes);
    makeMaster(U("MST_003_13.MDB"), codes);
    makeEras();
    {
        // This master holds appraiser 3 alone. The two appraiser number columns are therefore set
        // to 3 further down, and the name column is emptied so that the collecting appraiser has
        // to come from the lookup.
        const QString p = path("MASTER/MST_004_13.MDB");
        Database db;
        Create_MasterDB(2, 0, p, db);
        InsertRows(p, U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {{3.0, U("佐藤")}});
    }
    int n = 0;
    // SetCOLDATA also takes the column's number as its key. A text column gets n % 9 + 1, so
    // column 8 holds "9" and column 9 holds "1"; a number column gets n itself. None is 0, which
    // is what lets a 0 in a row count as a failure.
    for (const PubFmtColumn &c : record.Columns()) {
        ++n;
        record.SetCOLDATA(QString::number(n), c.isText() ? QVariant(QString::number(n % 9 + 1)) : QVariant(double(n)));
    }
    set(u"[市区町村][都道府県コード]", U("13"));
    set(u"[収集者][評価員名]", QString());
    set(u"[収集者][評価員番号]", U("3"));
    set(u"[閲覧情報][評価員番号]", U("3"));
    set(u"[市区町村][郡市区町村名]", U("4"));
    set(u"[建物][建築時期・年号]", U("2"));
    // A plain column number is no date, so the era lookups would find nothing. These columns get a
    // real day as yyyymmdd, and the year columns below get a year of four digits.
    for (const char16_t *k : {u"[調査年月日]", u"[取引時点][契約日]", u"[取引時点][登記原因日]",
                              u"[取引時点][時点修正用]", u"[閲覧情報][閲覧日]"})
        set(k, 20230415.0);
    for (const char16_t *k : {u"[路線価][相続路線価年1]", u"[路線価][相続路線価年2]", u"[路線価][相続路線価年3]",
                              u"[固定資産税][課税西暦年]", u"[路線価][固定路線価年]"})
        set(k, 2022.0);
    set(u"[土地][土地の種別]", U("1")); // not prospective
    // The detail items take their texts from the database that CODE_YOUIN names for the code, and
    // for 1145 that is this file. Numbers from the loop above would belong to no factor group and
    // leave the texts empty.
    makeCodes(U("CODE_026_010104.MDB"), QString(), {{1145, U("角地")}});
    for (int k = 1; k <= 12; ++k)
        record.SetCOLDATA(U("[標準化補正率][詳細項目") + QString::asprintf("%02d", k) + U("コード]"), U("1145"));
    set(u"[建付減価][建付スラッシュ区分]", U("1"));
    set(u"[取引の事情][事情補正率]", 110.0);
    set(u"[位置情報（世界測地系）][緯度]", 356812345.0);
    set(u"[位置情報（世界測地系）][経度]", 1397671234.0);
    // With the price level options on, the price level rows of page 4 are written too and come
    // under the checks for 0 and for known field names.
    options.chomeDigits = true;
    options.priceLevelFromRoute = true;
    options.priceLevelRate = true;
    options.priceLevelRateValue = 1.1;
    fill();

    // These fields are written with no text. The comparison works both ways: an empty field
    // outside the set fails, and so does a field of the set that has a text. A field that is not
    // written at all escapes the loop, and the count of 150 catches it.
    const std::set<QString> blank{U("測地系区分"),       U("座標コード"),       U("ブロック名"),
                                  U("街路条件その他１"), U("街路条件その他２"), U("街路条件その他３"),
                                  U("環境条件その他１"), U("環境条件その他２"), U("環境条件その他３"),
                                  U("行政条件その他１"), U("行政条件その他２"), U("行政条件その他３")};
    for (const auto &[field, v] : rows.header)
        EXPECT_EQ(v.toString().isEmpty(), blank.count(field) == 1) << field.toStdString();
    EXPECT_EQ(rows.header.size(), 150u); // 路線価和暦 or 路線価和暦見込, not both
    for (const auto &[field, v] : rows.correction)
        EXPECT_FALSE(v.toString().isEmpty()) << field.toStdString();

    // The special values above keep derived rows off 0. The circumstance rate, for one, is stored
    // less 100, so 110 gives 10 where 100 would give 0.
    for (const auto &[k, v] : rows.values)
        EXPECT_NE(v, 0) << k.first << "/" << k.second;
    // The rows the code table fills with 0 of its own.
    const std::set<Key> zeroCodes{{1, 2},  {1, 6},  {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 13}, {1, 14}, {1, 15},
                                  {1, 18}, {1, 19}, {1, 24}, {1, 25}, {1, 28}, {1, 29}, {1, 30}, {2, 0},  {2, 6},
                                  {2, 8},  {2, 9},  {2, 12}, {2, 14}, {2, 15}, {2, 16}, {2, 19}, {2, 23}, {2, 24},
                                  {3, 12}, {3, 16}, {3, 19}, {3, 22}, {3, 25}, {3, 26}};
    // A listed row must be 0 and an unlisted one must not be. The count of 114 then covers rows
    // that are missing altogether.
    for (const auto &[k, v] : rows.codes)
        EXPECT_EQ(v == 0, zeroCodes.count(k) == 1) << k.first << "/" << k.second;
    EXPECT_EQ(rows.codes.size(), 114u);

    // Every field name is one of the case database's.
    const QString db = path("SI_T01.MDB");
    // The database is closed and opened again, so the definitions come from the file as it was
    // created. Both are fetched before the second close and used after it.
    Database created;
    Create_TorihikiDB(U("SI_T01"), db, created);
    DB_Close(created);
    Database check;
    ASSERT_TRUE(DB_Open(check, db));
    const TableDef head = check.GetTableDef(U("取引宅地１"));
    const TableDef corr = check.GetTableDef(U("取引宅地補正"));
    DB_Close(check);
    for (const auto &[field, v] : rows.header)
        EXPECT_NE(head.field(field), nullptr) << field.toStdString();
    EXPECT_EQ(rows.correction.size(), 39u);
    for (const auto &[field, v] : rows.correction)
        EXPECT_NE(corr.field(field), nullptr) << field.toStdString();
}

// Single columns and what the header makes of them, through small code databases and masters.
TEST_F(PubT01RowsTest, HeaderConversions) {
    // The tag carries the number of the file, so one expected text proves both the database and
    // the column. "report107:高度地区" can come only from the 評価書 column of CODE_107.
    makeCodes(U("CODE_106.MDB"), U("106:"), {{1, U("宅地")}, {2, U("宅地見込地")}});
    makeCodes(U("CODE_007.MDB"), U("007:"), {{1, U("北")}, {3, U("東")}});
    makeCodes(U("CODE_107.MDB"), U("107:"), {{5, U("高度地区")}});
    makeCodes(U("CODE_110.MDB"), U("110:"), {{1, U("都市ガス")}, {2, U("プロパン")}});
    makeMaster(U("MST_009_00.MDB"), {{1, U("有")}, {2, U("無")}});
    makeAppraisers();
    makeEras();

    // The columns are set in the order given, and the first one is named in the failure message.
    // An empty list stands for a record with nothing set but the prefecture.
    struct Case {
        std::vector<std::pair<const char16_t *, QVariant>> columns;
        const char16_t *field;
        QString expected;
    };
    // A measured area gives 規模区分 2, a registered one alone gives 1, and neither gives 0. 街路接面道路 is
    // 0 for the direction 3 and 1 for an empty, zero or unreadable one, "inf" included. Gas 2
    // takes the text of code 1. A year without a day is judged on 1 January, so 1989 is still 昭和,
    // which ended on 7 January. An unknown code or a missing database gives an empty text.
    const std::vector<Case> cases = {
        {{{u"[画地条件][規模・実測]", 120.5}, {u"[画地条件][規模・公簿]", 118.0}}, u"規模区分", U("2")},
        {{{u"[画地条件][規模・公簿]", 118.0}}, u"規模区分", U("1")},
        {{}, u"規模区分", U("0")},
        {{{u"[収集者][評価員番号]", U("12345")}}, u"評価員", U("鈴木")},
        {{{u"[収集者][評価員名]", U("山田")}, {u"[収集者][評価員番号]", U("12345")}}, u"評価員", U("山田")},
        {{{u"[収集者][評価員番号]", U("999")}}, u"評価員", QString()},
        {{{u"[土地][土地の種別]", U("2")}}, u"土地の種別", U("宅地見込地")},
        {{{u"[土地][土地の種別]", U("9")}}, u"土地の種別", QString()},
        {{{u"[土地][宅地類型]", U("1")}}, u"類型", QString()}, // CODE_052 missing
        {{{u"[画地条件][前面道方位]", U("3")}}, u"街路方位", U("gazette007:東")},
        {{{u"[画地条件][前面道方位]", U("3")}}, u"街路接面道路", U("0")},
        {{{u"[画地条件][前面道方位]", U("0")}}, u"街路接面道路", U("1")},
        {{}, u"街路接面道路", U("1")},
        {{{u"[画地条件][前面道方位]", U("北")}}, u"街路接面道路", U("1")},
        {{{u"[画地条件][前面道方位]", U("inf")}}, u"街路接面道路", U("1")},
        {{{u"[行政条件][地区1コード名]", U("5")}}, u"地域地区１", U("report107:高度地区")},
        {{{u"[環境条件][供給施設・ガス]", U("2")}}, u"ガス", U("都市ガス")},
        {{{u"[環境条件][危険嫌悪施設有無]", U("2")}}, u"危険嫌悪施設有無", U("無")},
        {{{u"[建物][建築時期・年号]", U("3")}}, u"建築和暦", U("令和")},
        {{{u"[建物][建築時期・年号]", U("0")}}, u"建築和暦", U("不詳")},
        {{{u"[建物][建築時期・年号]", U("4")}}, u"建築和暦", QString()},
        {{}, u"建築和暦", QString()},
        {{{u"[調査年月日]", 20190430.0}}, u"調査和暦", U("平成")},
        {{{u"[調査年月日]", 20190501.0}}, u"調査和暦", U("令和")},
        {{{u"[調査年月日]", 202304.0}}, u"調査和暦", U("令和")},
        {{}, u"調査和暦", QString()},
        {{{u"[路線価][相続路線価年2]", 1989.0}}, u"路線価和暦２", U("昭和")}, // 1 January 1989
        {{{u"[路線価][相続路線価年2]", 1990.0}}, u"路線価和暦２", U("平成")},
        {{}, u"路線価和暦２", QString()},
        {{{u"[所在及び地番][所在地]", U("東町二十三丁目")}}, u"所在地番", U("東町二十三丁目")},
        {{{u"[公開区分][事例区分]", U("3")}}, u"事例区分公開", U("3")},
        {{{u"[公開区分][事例区分]", U("x")}}, u"事例区分公開", U("<unset>")},
        {{{u"[市区町村][郡市区町村名]", U("千代田区")}}, u"郡市区町村名", U("千代田区")},
        {{{u"[特記事項][特記事項a]", U("aaaaaaaaaa")},
          {u"[特記事項][特記事項c]", U("cccccccccc")},
          {u"[特記事項][特記事項e]", U("eeeeeeeeee")}},
         u"その他特記事項",
         U("aaaaaaaaaacccccccccceeeeeeeeee")},
        {{{u"[特記事項][特記事項i]", U("i")}, {u"[特記事項][特記事項l]", U("l")}}, u"備考", U("il")},
        {{{u"[収集用事例番号][収集用事例番号1]", U("R-1")}}, u"事例番号", U("R-1")},
    };
    for (const Case &c : cases) {
        // Clearing the record keeps columns of one case out of the next, but it also drops the
        // prefecture, and without that the appraiser cases would have no master to look in.
        record.ClearData();
        set(u"[市区町村][都道府県コード]", U("13"));
        for (const auto &[k, v] : c.columns)
            set(k, v);
        rows = T01CaseRows{};
        FillT01HeaderRows(record, options, rows);
        EXPECT_EQ(header(c.field), c.expected)
            << QString::fromUtf16(c.field).toStdString() << " of "
            << (c.columns.empty() ? "" : record.COLDATA(U(c.columns[0].first)).toString().toStdString());
    }

    // The gas code stays "1" in the record, so the code row reads 1 too.
    record.ClearData();
    set(u"[環境条件][供給施設・ガス]", U("2"));
    rows = T01CaseRows{};
    fill();
    EXPECT_EQ(record.COLDATA(U("[環境条件][供給施設・ガス]")).toString(), U("1"));
    EXPECT_EQ(code(2, 21), 1);

    // Kanji numerals before 丁目 as digits when the option is on.
    for (const auto &[in, out] : std::vector<std::pair<QString, QString>>{{U("東町一丁目"), U("東町１丁目")},
                                                                          {U("東町十二丁目"), U("東町１２丁目")},
                                                                          {U("東町二十丁目"), U("東町２０丁目")},
                                                                          {U("東町二十三丁目"), U("東町２３丁目")},
                                                                          {U("東町１２番"), U("東町１２番")}}) {
        // Until here the option was off, and 東町二十三丁目 came through unchanged in the table above.
        // With it on, 二十三 becomes ２３ and 十二 becomes １２ in full-width digits, while an address
        // without 丁目 stays as it is. The rows are not reset between rounds, as each one overwrites
        // the same field.
        options.chomeDigits = true;
        set(u"[所在及び地番][所在地]", in);
        FillT01HeaderRows(record, options, rows);
        EXPECT_EQ(header(u"所在地番"), out);
    }
}

// New and existing cases, full and update imports: the rows of a new case only, the viewing items of mode 0.
TEST_F(PubT01RowsTest, NewCaseAndUpdateImport) {
    makeAppraisers();
    makeEras();
    set(u"[閲覧情報][評価員番号]", U("3"));
    set(u"[閲覧情報][閲覧日]", 20240105.0);
    set(u"[閲覧情報][閲覧ログ番号]", U("L1"));
    set(u"[収集用事例番号][収集用事例番号1]", U("C1"));
    set(u"[収集用事例番号][収集用事例番号2]", 42.0);
    set(u"[システム識別][識別コード]", U("55"));

    // The viewing date 5 January 2024 gives era year 2024 - 2018 = 6, month 1 and day 5 in 1/64 to
    // 1/66, and the era code 2018 in 1/57. The viewing appraiser's number goes to 1/56 and the
    // name from the master into the header.
    rows.newCase = true;
    fill();
    EXPECT_EQ(header(u"閲覧評価員"), U("佐藤"));
    EXPECT_EQ(header(u"閲覧和暦"), U("令和"));
    EXPECT_EQ(header(u"閲覧ログ番号"), U("L1"));
    EXPECT_EQ(header(u"識別コード"), U("55"));
    EXPECT_EQ(value(1, 47), 42);
    EXPECT_EQ(value(1, 64), 6);
    EXPECT_EQ(value(1, 65), 1);
    EXPECT_EQ(value(1, 66), 5);
    EXPECT_EQ(code(1, 56), 3);
    EXPECT_EQ(code(1, 57), 2018);
    EXPECT_EQ(code(1, 60), 55);
    EXPECT_EQ(value(3, 22), 0);
    EXPECT_EQ(value(3, 23), 0);

    // An update of an existing case leaves the viewing items and writes no new-row extras.
    rows = T01CaseRows{};
    // The fresh rows are no longer a new case, and mode 1 makes the import an update. The record
    // still holds the same columns, so whatever is missing below was left out by the fillers and
    // not for want of data.
    rows.mode = 1;
    fill();
    for (const char16_t *f : {u"閲覧評価員", u"閲覧和暦", u"閲覧ログ番号", u"収集用事例番号１", u"識別コード"})
        EXPECT_EQ(header(f), U("<unset>"));
    EXPECT_EQ(header(u"事例番号"), U("C1"));
    for (const Key &k : {Key{1, 47}, Key{1, 64}, Key{1, 65}, Key{1, 66}, Key{3, 22}, Key{3, 23}, Key{5, 0}})
        EXPECT_EQ(rows.values.count(k), 0u) << k.first << "/" << k.second;
    // The case number 42 goes to 1/4 in an update too; its copy in 1/47 belongs to a new case.
    EXPECT_EQ(value(1, 4), 42);
    for (const Key &k : {Key{1, 56}, Key{1, 57}, Key{1, 60}})
        EXPECT_EQ(rows.codes.count(k), 0u) << k.first << "/" << k.second;
}

// Figures, dates and the standardization page of an ordinary and of a prospective case.
TEST_F(PubT01RowsTest, ValueRowsAndThePageOfTheCaseKind) {
    // The kinds 2 and 3 both count as prospective and put their standardization on page 5, while
    // kind 1, or none, uses page 4.
    makeCodes(U("CODE_106.MDB"), U(""), {{1, U("宅地")}, {2, U("宅地見込地")}, {3, U("宅地見込地（森林）")}});
    makeCodes(U("CODE_052.MDB"), U(""), {{1, U("更地")}, {2, U("建付地")}, {3, U("底地")}});
    // The code 1145 appears twice so that the test can tell which row counts: 角地, the later one,
    // is expected below. The row for code 0 shows that an item with code 0 stays blank even where
    // the table has a text for it.
    makeCodes(U("CODE_026_010104.MDB"), U(""), {{1145, U("角地旧")}, {0, U("無")}, {1145, U("角地")}});

    struct Case {
        const char *name;
        std::vector<std::pair<const char16_t *, QVariant>> columns;
        // A new case also gets the page its kind does not use, filled with the unit price, the
        // time rate and zeros. An empty time rate becomes 100 for an ordinary case, and both pages
        // show 100; for a prospective case it stays 0 on both.
        bool newCase;
        std::vector<std::pair<Key, double>> expected;
    };
    // The corrected price of an ordinary lot is multiplied by the time rate and divided by the
    // 建付減価 rate: 100000 × 1.02 / 0.80 = 127500. A prospective case leaves that rate out and
    // divides by the standardization rate: 100000 × 1.02 / 1.05 = 97143, rounded to a whole
    // number. A price given in the record replaces the calculation. A circumstance rate of 95 is
    // stored as -5, but a rate of 0 stays 0 and does not become -100.
    const std::vector<Case> cases = {
        {"circumstance rate", {{u"[取引の事情][事情補正率]", 110.0}}, false, {{{1, 27}, 10}, {{4, 2}, 110}}},
        {"circumstance rate below 100", {{u"[取引の事情][事情補正率]", 95.0}}, false, {{{1, 27}, -5}}},
        {"circumstance rate 0", {}, false, {{{1, 27}, 0}}},
        {"contract and survey dates",
         {{u"[取引時点][契約日]", 20230415.0}, {u"[調査年月日]", 20190430.0}},
         false,
         {{{1, 38}, 5}, {{1, 37}, 4}, {{1, 39}, 15}, {{1, 5}, 31}, {{1, 6}, 4}, {{1, 7}, 30}}},
        {"year and month only",
         {{u"[取引時点][登記原因日]", 202304.0}},
         false,
         {{{1, 24}, 5}, {{1, 25}, 4}, {{1, 26}, 0}}},
        {"date 0", {}, false, {{{1, 24}, 0}, {{1, 25}, 0}, {{1, 26}, 0}, {{1, 41}, 0}}},
        {"road-price year", {{u"[路線価][相続路線価年1]", 2023.0}}, false, {{{1, 41}, 5}}},
        {"total price",
         {{u"[取引価格][土地総額]", 1000.0}, {u"[取引価格][建物総額]", 200.0}, {u"[取引価格][その他総額]", 30.0}},
         false,
         {{{1, 17}, 1230}}},
        {"vacant-land price 0 takes the unit price",
         {{u"[取引価格][土地単価]", 5000.0}},
         false,
         {{{1, 13}, 5000}, {{4, 1}, 5000}, {{4, 7}, 5000}}},
        {"latitude", {{u"[位置情報（世界測地系）][緯度]", 356812345.0}}, false, {{{3, 25}, 35.6812345}}},
        {"ordinary lot: 建付減価 goes into the price",
         {{u"[更地価格等補正]", 100000.0},
          {u"[建付減価][建付スラッシュ区分]", U("1")},
          {u"[建付減価][補正率]", 80.0},
          {u"[時点修正率]", 102.0}},
         false,
         {{{4, 4}, 102}, {{4, 5}, 80}, {{4, 7}, 127500}}},
        {"建付スラッシュ区分 0 clears the 建付減価 rate",
         {{u"[更地価格等補正]", 100000.0}, {u"[建付減価][補正率]", 80.0}},
         false,
         {{{4, 5}, 0}, {{4, 7}, 100000}, {{4, 4}, 100}}},
        {"更地 always clears it",
         {{u"[土地][宅地類型]", U("1")},
          {u"[更地価格等補正]", 100000.0},
          {u"[建付減価][建付スラッシュ区分]", U("1")},
          {u"[建付減価][補正率]", 80.0}},
         false,
         {{{4, 5}, 0}, {{4, 7}, 100000}}},
        {"given corrected price", {{u"[更地価格等補正]", 100000.0}, {u"[補正後価格]", 123.0}}, false, {{{4, 7}, 123}}},
        {"prospective case on page 5",
         {{u"[土地][土地の種別]", U("2")},
          {u"[更地価格等補正]", 100000.0},
          {u"[取引の事情][事情補正率]", 100.0},
          {u"[時点修正率]", 102.0},
          {u"[建付減価][補正率]", 80.0},
          {u"[標準化補正率]", 105.0},
          {u"[標準化補正率][画地条件計]", 101.0},
          {u"[標準化補正率][詳細項目03コード]", U("1145")},
          {u"[標準化補正率][詳細項目03率]", 103.0}},
         false,
         {{{5, 4}, 102}, {{5, 5}, 105}, {{5, 6}, 97143}, {{5, 7}, 101}, {{5, 302}, 1145}, {{5, 305}, 103}}},
        {"new ordinary case with time rate 0",
         {{u"[取引価格][土地単価]", 10.0}},
         true,
         {{{4, 4}, 100}, {{5, 4}, 100}, {{5, 0}, 10}, {{5, 5}, 0}, {{5, 9}, 0}, {{5, 1202}, 0}}},
        {"new prospective case with time rate 0",
         {{u"[土地][土地の種別]", U("3")}, {u"[取引価格][土地単価]", 10.0}},
         true,
         {{{5, 4}, 0}, {{4, 4}, 0}, {{4, 0}, 10}, {{4, 13}, 0}, {{4, 105}, 0}}},
    };
    for (const Case &c : cases) {
        record.ClearData();
        for (const auto &[k, v] : c.columns)
            set(k, v);
        rows = T01CaseRows{};
        rows.newCase = c.newCase;
        fill();
        for (const auto &[k, v] : c.expected)
            EXPECT_DOUBLE_EQ(value(k.first, k.second), v) << c.name << ": " << k.first << "/" << k.second;
        // The prospective cases are known by their names alone. Renaming one, or adding another,
        // means changing this condition too, or the page checks below look at the wrong page.
        const bool prospective = c.name == std::string("prospective case on page 5") ||
                                 c.name == std::string("new prospective case with time rate 0");
        EXPECT_EQ(rows.prospective, prospective) << c.name;
        // Only a new case gets the page its kind does not use.
        EXPECT_EQ(rows.values.count({prospective ? 4 : 5, 0}), c.newCase ? 1u : 0u) << c.name;
        // Row 14 belongs to the price level. With the option off, even a new case does not get it
        // on its unused page.
        EXPECT_EQ(rows.values.count({prospective ? 4 : 5, 14}), 0u) << c.name;
    }
    // A latitude of 0 writes no row; the prospective case's detail items go to its own fields.
    EXPECT_EQ(rows.values.count({3, 25}), 0u);
    // The rows are still those of the last case in the table, which sets no position. A case added
    // after it must not set one either, or this check and the one before it fail.
    EXPECT_EQ(rows.values.count({3, 24}), 0u);

    // The record keeps the columns as the import changed them.
    record.ClearData();
    set(u"[土地][宅地類型]", U("3"));
    set(u"[取引価格][土地単価]", 5000.0);
    set(u"[建付減価][建付スラッシュ区分]", U("2"));
    set(u"[建付減価][補正率]", 80.0);
    // Filling changes the record itself. The empty vacant-land price takes the unit price 5000,
    // and for this 底地 case the slash division 2 and the rate 80 both end as 0.
    rows = T01CaseRows{};
    fill();
    EXPECT_EQ(record.COLDATA(U("[更地価格等補正]")).toDouble(), 5000);
    EXPECT_EQ(record.COLDATA(U("[建付減価][建付スラッシュ区分]")).toString(), U("0"));
    EXPECT_EQ(record.COLDATA(U("[建付減価][補正率]")).toDouble(), 0);

    record.ClearData();
    set(u"[土地][土地の種別]", U("2"));
    set(u"[標準化補正率][詳細項目01コード]", U("1145"));
    set(u"[標準化補正率][詳細項目01文言]", U("角地です"));
    set(u"[標準化補正率][詳細項目02コード]", U("0"));
    set(u"[標準化補正率][詳細項目02文言]", U("無視"));
    rows = T01CaseRows{};
    // The header filler alone is enough here, since it also fills the correction map.
    FillT01HeaderRows(record, options, rows);
    // Does for the correction fields what header() does for the header: "<unset>" means not
    // written, and an empty text means written as blank.
    const auto corr = [&](const char16_t *f) {
        const auto it = rows.correction.find(U(f));
        return it == rows.correction.end() ? U("<unset>") : it->second.toString();
    };
    // Item 1 is found through its code: 1145 belongs to the group 画地 and is named 角地, and the
    // record's own wording is kept beside them. Item 2 has the code 0, so its wording is dropped.
    // A prospective case writes the 見込地 fields and leaves the ordinary ones, such as 標準条件１,
    // unwritten.
    EXPECT_EQ(corr(u"見込地標準条件１"), U("画地"));
    EXPECT_EQ(corr(u"見込地標準内容１"), U("角地"));
    EXPECT_EQ(corr(u"見込地標準その他内容１"), U("角地です"));
    EXPECT_EQ(corr(u"見込地標準条件２"), QString());
    EXPECT_EQ(corr(u"見込地標準その他内容２"), QString());
    EXPECT_EQ(corr(u"標準条件１"), U("<unset>"));
    EXPECT_EQ(corr(u"建付スラッシュ"), U("1"));
}

// Era codes of the era master for every kind of date column.
TEST_F(PubT01RowsTest, EraCodes) {
    struct Case {
        const char *name;
        const char16_t *column;
        QVariant v;
        Key row;
        double expected;
    };
    // The borders are tested on both sides: 7 January 1989 gives 1925 and 8 January gives 1988. A
    // year alone counts from 1 January, so 2019 is still 1988. The survey date's code goes by the
    // year and not the day: 31 December 2019 gives 1988, although the header text is 令和 from 1 May
    // on. Building eras are the record's own small numbers, turned into era codes: 1 into 1925 and
    // 2 into 1988. A postal code becomes a number and loses its leading zero.
    const std::vector<Case> cases = {
        {"contract date", u"[取引時点][契約日]", 20230415.0, {1, 41}, 2018},
        {"registration date", u"[取引時点][登記原因日]", 19890107.0, {1, 20}, 1925},
        {"registration date of 平成 1", u"[取引時点][登記原因日]", 19890108.0, {1, 20}, 1988},
        {"year and month only", u"[取引時点][時点修正用]", 202304.0, {1, 51}, 2018},
        {"survey date by 1 April", u"[調査年月日]", 20190430.0, {1, 5}, 1988},
        {"survey date after 1 May", u"[調査年月日]", 20191231.0, {1, 5}, 1988},
        {"taxation year", u"[固定資産税][課税西暦年]", 2020.0, {1, 53}, 2018},
        {"taxation year 0", u"[固定資産税][課税西暦年]", 0.0, {1, 53}, 0},
        {"fixed road-price year", u"[路線価][固定路線価年]", 2019.0, {1, 63}, 1988},
        {"road-price year", u"[路線価][相続路線価年2]", 2019.0, {1, 43}, 1988},
        {"road-price year 0 as the text 0", u"[路線価][相続路線価年3]", 0.0, {1, 44}, 77},
        {"building era 1", u"[建物][建築時期・年号]", U("1"), {1, 16}, 1925},
        {"building era 2", u"[建物][建築時期・年号]", U("2"), {1, 16}, 1988},
        {"building era 0", u"[建物][建築時期・年号]", U("0"), {1, 16}, 0},
        {"building era empty", u"[建物][建築時期・年号]", QString(), {1, 16}, 0},
        {"building era text", u"[建物][建築時期・年号]", U("昭和"), {1, 16}, 0},
        {"date before the first era", u"[取引時点][契約日]", 18000101.0, {1, 41}, 0},
        {"postal code", u"[郵便番号]", U("0600001"), {1, 35}, 600001},
        {"postal code empty", u"[郵便番号]", QString(), {1, 35}, 0},
        {"code not a number", u"[土地][宅地類型]", U("x"), {1, 12}, 0},
    };
    // The extra row named "0" is needed for the case that expects 77. A date of 1800 lies before
    // the first era and gives 0 all the same, so that row is no general fallback.
    makeEras(true);
    for (const Case &c : cases) {
        record.ClearData();
        set(c.column, c.v);
        rows = T01CaseRows{};
        fill();
        EXPECT_EQ(code(c.row.first, c.row.second), c.expected) << c.name;
    }

    // Without the era master every era code is 0; so is the road-price year 0 when no row is named "0".
    QFile::remove(path("MASTER/MST_001.MDB"));
    record.ClearData();
    set(u"[取引時点][契約日]", 20230415.0);
    rows = T01CaseRows{};
    fill();
    EXPECT_EQ(code(1, 41), 0);
    EXPECT_EQ(code(1, 42), 0);
    // The master was removed above, so this makes a new one without the row named "0". The second
    // fill goes into the same rows and replaces their codes, so 1/41 turns from 0 to 2018 while
    // 1/42 stays 0.
    makeEras(false);
    fill();
    EXPECT_EQ(code(1, 41), 2018);
    EXPECT_EQ(code(1, 42), 0);
}

// Option 11 copies the inheritance-tax road price into the price level of the case's page, option 15 its
// rate; the level and its ratio come from the rows as stored.
TEST_F(PubT01RowsTest, PriceLevel) {
    // The kind 2 becomes a prospective case through its text in this database, so the file has to
    // exist before the first fill.
    makeCodes(U("CODE_106.MDB"), U(""), {{2, U("宅地見込地")}});
    makeEras();
    const auto prospectiveCase = [&] {
        record.ClearData();
        set(u"[土地][土地の種別]", U("2"));
        set(u"[更地価格等補正]", 100000.0);
        set(u"[取引の事情][事情補正率]", 100.0);
        set(u"[時点修正率]", 102.0);
        set(u"[標準化補正率]", 105.0);
        set(u"[路線価][相続路線価年1]", 2023.0);
        set(u"[路線価][相続路線価1]", 150000.0);
        rows = T01CaseRows{};
    };
    // The table as the saver sees it after writing values and codes: what was stored before, under what the
    // values wrote.
    const auto tableAfter = [&](std::map<Key, double> before) {
        for (const auto &[k, v] : rows.values)
            before[k] = v;
        // The returned function holds its own copy of the merged rows, so later changes to rows do
        // not reach it. No value means that there is no such row, which differs from a stored 0: a
        // missing percentage is filled in as 100, a stored one is kept.
        return [before](int page, int no) -> std::optional<double> {
            const auto it = before.find({page, no});
            return it == before.end() ? std::nullopt : std::optional<double>(it->second);
        };
    };

    prospectiveCase();
    fill();
    // Both options are off by default, so neither the fillers nor T01PriceLevelRows write a price
    // level, although the record has a road price.
    EXPECT_EQ(rows.values.count({5, 14}), 0u);
    EXPECT_EQ(rows.codes.count({5, 5}), 0u);
    EXPECT_EQ(header(u"路線価和暦見込"), U("<unset>"));
    EXPECT_TRUE(T01PriceLevelRows(options, rows, tableAfter({})).empty());

    options.priceLevelFromRoute = true;
    options.priceLevelRate = true;
    options.priceLevelRateValue = 1.1;
    prospectiveCase();
    fill();
    // The year 2023 gives era year 5, and the month is fixed at 1. The road price and the rate are
    // copied to page 5, and the era name goes to the field of the prospective case in place of the
    // ordinary one.
    EXPECT_EQ(value(5, 14), 5);
    EXPECT_EQ(value(5, 15), 1);
    EXPECT_EQ(value(5, 17), 150000);
    EXPECT_DOUBLE_EQ(value(5, 18), 1.1);
    EXPECT_EQ(code(5, 5), 2018);
    EXPECT_EQ(header(u"路線価和暦見込"), U("令和"));
    EXPECT_EQ(header(u"路線価和暦"), U("<unset>"));
    EXPECT_EQ(rows.correctedPrice, 97143);
    auto level = T01PriceLevelRows(options, rows, tableAfter({}));
    // The level is road price × rate × percentage: 150000 × 1.1 × 100 / 100 = 165000. The ratio is
    // the corrected price over the level, 97143 / 165000, rounded to 0.59.
    EXPECT_EQ(level, (std::map<Key, double>{{{5, 20}, 100}, {{5, 21}, 165000}, {{5, 22}, 0.59}}));
    // A stored percentage stays and counts.
    level = T01PriceLevelRows(options, rows, tableAfter({{{5, 20}, 50}}));
    // With a stored 50 the level halves to 82500 and the ratio becomes 97143 / 82500 = 1.18. The
    // percentage is not among the results, because the row is already there.
    EXPECT_EQ(level, (std::map<Key, double>{{{5, 21}, 82500}, {{5, 22}, 1.18}}));

    // Without option 15 the stored rate is used; none stored gives a level and a ratio of 0.
    options.priceLevelRate = false;
    prospectiveCase();
    fill();
    EXPECT_EQ(rows.values.count({5, 18}), 0u);
    level = T01PriceLevelRows(options, rows, tableAfter({{{5, 18}, 2}}));
    // The stored rate of 2 gives 150000 × 2 = 300000. Without any rate the level is 0, and the
    // ratio is then given as 0 instead of being divided by it.
    EXPECT_EQ(level[Key(5, 21)], 300000);
    level = T01PriceLevelRows(options, rows, tableAfter({}));
    EXPECT_EQ(level, (std::map<Key, double>{{{5, 20}, 100}, {{5, 21}, 0}, {{5, 22}, 0}}));

    // An ordinary case's level is on page 4; a year of 0 gives month 0.
    record.ClearData();
    // The route option is still on from above, so the page 4 rows are written even from an empty
    // record, as zeros. The header field is written too, but empty.
    rows = T01CaseRows{};
    fill();
    EXPECT_EQ(value(4, 14), 0);
    EXPECT_EQ(value(4, 15), 0);
    EXPECT_EQ(header(u"路線価和暦"), QString());
    EXPECT_EQ(header(u"路線価和暦見込"), U("<unset>"));
    EXPECT_EQ(code(4, 5), 0);
    EXPECT_EQ(rows.codes.count({5, 5}), 0u);
    EXPECT_EQ(T01PriceLevelRows(options, rows, tableAfter({})),
              (std::map<Key, double>{{{4, 20}, 100}, {{4, 21}, 0}, {{4, 22}, 0}}));
}

// Each column of the record holds its own number (a text column as the text of it); each field and row must
// then hold what its own column gives: a column swapped with another, a wrong code database or mode shows
// as a wrong text or number.
TEST_F(PubT01RowsTest, EachFieldAndRowTakesItsOwnColumn) {
    // Here a text column gets its full number, not a digit from 1 to 9, so no two columns hold the
    // same number and a swapped pair cannot go unnoticed.
    const auto numberEveryColumn = [&] {
        record.ClearData();
        int n = 0;
        for (const PubFmtColumn &c : record.Columns()) {
            ++n;
            record.SetCOLDATA(QString::number(n), c.isText() ? QVariant(QString::number(n)) : QVariant(double(n)));
        }
    };
    // Each code database holds the codes of the columns looked up in it.
    numberEveryColumn();
    // The code databases are built from the same table that is checked later. Column 17 looked up
    // in CODE_052.MDB, for instance, would get the code 17 with the name "052:17", so the text
    // shows both the file and the column. This needs the record numbered beforehand.
    std::map<QString, std::vector<std::pair<int, QString>>> codes;
    for (const auto &c : t01_row_map::kCodeFields) {
        const QString file = QString::fromLatin1(c.file), code = t01::Text(record, c.column);
        codes[file].push_back({code.toInt(), file.mid(5, 3) + U(":") + code});
    }
    for (const auto &[file, list] : codes)
        makeCodes(file, QString(), list);
    makeEras();
    for (const bool prospective : {false, true}) {
        SCOPED_TRACE(prospective);
        numberEveryColumn();
        set(u"[土地][土地の種別]", prospective ? U("宅地見込地") : U("宅地"));
        rows = T01CaseRows{};
        // A new case is used so that the rows written for new cases alone are compared as well.
        rows.newCase = true;
        // The kind is read from the stored text; no code database names the column's number here.
        FillT01HeaderRows(record, options, rows);
        rows.header[U("土地の種別")] = record.COLDATA(U("[土地][土地の種別]"));
        rows.prospective = prospective;
        FillT01ValueRows(record, options, rows);
        FillT01CodeRows(record, options, rows);

        for (const auto &f : t01_row_map::kTextFields)
            EXPECT_EQ(header(f.field), t01::Text(record, f.column)) << QString::fromUtf16(f.field).toStdString();
        for (const auto &f : t01_row_map::kCodeFields) {
            if (f.field == std::u16string_view(u"土地の種別"))
                continue; // set above
            const QString name = QString::fromLatin1(f.file).mid(5, 3) + U(":") + t01::Text(record, f.column);
            // Mode 4 expects the 官報公示 text, mode 5 the 評価書 text, and the other modes the plain 内容.
            const QString expected = f.mode == 4 ? U("gazette") + name : f.mode == 5 ? U("report") + name : name;
            EXPECT_EQ(header(f.field), expected) << QString::fromUtf16(f.field).toStdString();
        }
        // An entry without a column stands for a row that must be written as 0. A row that is
        // missing fails as well and is reported as "nothing", so it cannot pass for a 0.
        const auto check = [&](const auto &table, const std::map<Key, double> &got, const char *what) {
            for (const auto &r : table) {
                const auto it = got.find({r.page, r.number});
                const double expected = r.column ? t01::Number(record, r.column) : 0;
                EXPECT_TRUE(it != got.end() && it->second == expected)
                    << what << " " << r.page << "/" << r.number << " got "
                    << (it == got.end() ? std::string("nothing") : std::to_string(it->second));
            }
        };
        check(t01_row_map::kValueRows, rows.values, "value");
        check(t01_row_map::kCodeRows, rows.codes, "code");
        EXPECT_DOUBLE_EQ(value(3, 25), t01::Number(record, u"[位置情報（世界測地系）][緯度]") / 1e7);
        EXPECT_DOUBLE_EQ(value(3, 24), t01::Number(record, u"[位置情報（世界測地系）][経度]") / 1e7);

        // The figures of the standardization page of the case's kind.
        struct PageRow {
            // The row number on page 4 and on page 5, with -1 where this column has no row of its
            // own. The two pages count differently: 標準化補正率 is row 6 on page 4 and row 5 on page 5.
            // Detail items agree on both, at item × 100 + 2 for the code and + 5 for the rate, so
            // item 12 has 1202 and 1205.
            int ordinary, prospective;
            const char16_t *column;
        };
        const PageRow page[] = {{0, 0, u"[取引価格][土地単価]"},
                                {2, 2, u"[取引の事情][事情補正率]"},
                                {3, 3, u"[月率変動率]"},
                                {4, 4, u"[時点修正率]"},
                                {-1, 5, u"[標準化補正率]"},
                                {6, -1, u"[標準化補正率]"},
                                {8, -1, u"[標準化補正率][街路条件計]"},
                                {9, -1, u"[標準化補正率][交通接近条件計]"},
                                {10, -1, u"[標準化補正率][環境条件計]"},
                                {11, 7, u"[標準化補正率][画地条件計]"},
                                {12, 8, u"[標準化補正率][行政条件計]"},
                                {13, 9, u"[標準化補正率][その他条件計]"},
                                {102, 102, u"[標準化補正率][詳細項目01コード]"},
                                {105, 105, u"[標準化補正率][詳細項目01率]"},
                                {1202, 1202, u"[標準化補正率][詳細項目12コード]"},
                                {1205, 1205, u"[標準化補正率][詳細項目12率]"}};
        const int s = prospective ? 5 : 4;
        for (const PageRow &r : page) {
            const int number = prospective ? r.prospective : r.ordinary;
            if (number >= 0)
                EXPECT_EQ(value(s, number), t01::Number(record, r.column)) << s << "/" << number;
        }
        // This is the number right after the last condition figure of each page, 13 on page 4 and
        // 9 on page 5, and nothing may be written there.
        EXPECT_EQ(rows.values.count({s, prospective ? 10 : 14}), 0u);
    }
}

// Each date and year column gives its own era name, era year, month, day and era code: one column at a time
// holds a date of 昭和, every other one of 令和.
TEST_F(PubT01RowsTest, EachDateColumnGivesItsOwnEra) {
    makeEras();
    struct DateColumn {
        const char16_t *column;
        bool year;
        const char16_t *field;
        int eraYear, month, day; // rows of 取引宅地２, -1 none
        int code;                // row of 取引宅地３ (page 1)
    };
    const DateColumn dates[] = {
        {u"[調査年月日]", false, u"調査和暦", 5, 6, 7, 5},
        {u"[取引時点][契約日]", false, u"契約日和暦", 38, 37, 39, 41},
        {u"[取引時点][登記原因日]", false, u"取引和暦", 24, 25, 26, 20},
        {u"[取引時点][時点修正用]", false, u"時点修正和暦", 58, 59, 60, 51},
        {u"[閲覧情報][閲覧日]", false, u"閲覧和暦", 64, 65, 66, 57},
        {u"[路線価][相続路線価年1]", true, u"路線価和暦１", 41, -1, -1, 42},
        {u"[路線価][相続路線価年2]", true, u"路線価和暦２", 43, -1, -1, 43},
        {u"[路線価][相続路線価年3]", true, u"路線価和暦３", 45, -1, -1, 44},
        {u"[固定資産税][課税西暦年]", true, u"固定資産和暦", 61, -1, -1, 53},
        {u"[路線価][固定路線価年]", true, u"固定路線価和暦", 67, -1, -1, 63},
    };
    // One column at a time is the odd one, so a filler that reads a neighbouring date gives the
    // wrong era in at least one round. If all the dates were alike, such a mix-up would pass.
    for (const DateColumn &odd : dates) {
        SCOPED_TRACE(QString::fromUtf16(odd.column).toStdString());
        record.ClearData();
        for (const DateColumn &d : dates) {
            // The odd column is known by its address, so both loops must go over the same array by
            // reference; a copy would never match.
            const bool showa = &d == &odd;
            set(d.column, d.year ? (showa ? 1980.0 : 2023.0) : (showa ? 19800612.0 : 20230415.0));
        }
        rows = T01CaseRows{};
        // The viewing date has rows in a new case and not in an update, so without this its checks
        // would find nothing.
        rows.newCase = true;
        fill();
        for (const DateColumn &d : dates) {
            const bool showa = &d == &odd;
            EXPECT_EQ(header(d.field), showa ? U("昭和") : U("令和")) << QString::fromUtf16(d.field).toStdString();
            // 1980 - 1925 = 55 for 昭和 and 2023 - 2018 = 5 for 令和. The year columns have no month
            // or day rows, so those checks are skipped for them.
            EXPECT_EQ(value(1, d.eraYear), showa ? 55 : 5) << d.eraYear;
            if (d.month >= 0) {
                EXPECT_EQ(value(1, d.month), showa ? 6 : 4) << d.month;
                EXPECT_EQ(value(1, d.day), showa ? 12 : 15) << d.day;
            }
            EXPECT_EQ(code(1, d.code), showa ? 1925 : 2018) << d.code;
        }
    }
}

TEST_F(PubT01RowsTest, FactorGroupsAndPadding) {
    struct Case {
        double code;
        const char *group;
        const char *file;
    };
    // The codes sit at the edges of the ranges: 1145 and 1160 share 画地, and 1161 is already 行政.
    // The first digit matches the first pair of digits in the file name, so 2130 leads to a 02
    // file and 3125 to a 03 file. 1110 and 1211 lie just outside the ranges and give neither a
    // condition nor a file, and the same goes for 0.
    for (const Case &c : std::vector<Case>{{1111, "街路", "CODE_026_010101.MDB"},
                                           {1145, "画地", "CODE_026_010104.MDB"},
                                           {1160, "画地", "CODE_026_010104.MDB"},
                                           {1161, "行政", "CODE_026_010107.MDB"},
                                           {1210, "その他", "CODE_026_010106.MDB"},
                                           {2130, "行政", "CODE_026_020102.MDB"},
                                           {3125, "自然", "CODE_026_030102.MDB"},
                                           {3210, "その他", "CODE_026_030105.MDB"},
                                           {1110, "", ""},
                                           {1211, "", ""},
                                           {0, "", ""}}) {
        // The folder is merely put into the path and need not exist, as just the file name is
        // compared.
        const YouinCode g = CODE_YOUIN(c.code, U("/codes"));
        EXPECT_EQ(g.condition, U(c.group)) << c.code;
        EXPECT_EQ(QFileInfo(g.codeDbPath).fileName(), U(c.file)) << c.code;
    }
    // Zeros are added on the right up to the width, and a text that is already long enough is left
    // alone. The year and month 202604 thus become 20260400, with a day of 00, and an empty text
    // becomes all zeros.
    EXPECT_EQ(PadZeroRight(U("2026"), 4), U("2026"));
    EXPECT_EQ(PadZeroRight(U("202604"), 8), U("20260400"));
    EXPECT_EQ(PadZeroRight(QString(), 4), U("0000"));
}

} // namespace t01_import_rows_test
