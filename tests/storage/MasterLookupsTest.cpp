/*
 * Fills a fake pick list from small databases and looks up texts and codes in them, checking the
 * lines listed, the shared state left behind and the answers. A test first writes its tables,
 * mostly through the fixture's make helpers; fill() then hands the file to Mst_FillPickList, which
 * writes to the list that pickList().visibleList or a finder supplies. The mode number decides the
 * columns and where a walk through the rows ends, and the lookups in both directions take the same
 * mode numbers. The kana reading tests at the end need no fixture.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/PickList.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/MasterListSupport.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterDbs.h"
#include "storage/MasterLookups.h"
#include "support/FakePickList.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::FakePickList;
using doza::test::InsertRows;

namespace {

// Points the shared folder settings at places under the test's own path and makes one fake list
// the visible target. Settings, work file number and pick list state are reached through global
// accessors, so what SetUp stores here is what the code under test reads.
class MasterLookups : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().gszDataPath = path("DATA");
        // This number selects the work folder: 3 is padded to four digits, giving DATA/0003, and
        // mode 1010 builds its database path from it.
        workFile().glFileNo = 3;
        QDir().mkpath(path("MASTER"));
        QDir().mkpath(path("CODE"));
        QDir().mkpath(path("DATA/0003"));
        SetListTargetFinder(nullptr);
        pickList().visibleList = &list;
    }
    // Both pointers can outlive what they refer to: one test's finder captures a local
    // FakePickList by reference, and visibleList points at the fixture's own member. Clearing them
    // keeps the next test from reaching a dead object.
    void TearDown() override {
        SetListTargetFinder(nullptr);
        pickList().visibleList = nullptr;
        TestEnv::TearDown();
    }

    QString master(const QString &name) const { return path("MASTER/") + name; }

    // A numbered master (行番号, コード, 内容).
    QString makeNumbered(const QString &name, const std::vector<QVariantList> &rows) {
        // The caller supplies the row numbers, so a test can leave gaps or insert rows out of
        // order and see whether the code follows 行番号 or the order of insertion.
        const QString file = master(name);
        Database db;
        Create_MasterDB(1, 40, file, db);
        InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), rows);
        return file;
    }
    // A unified code table (行番号, コード, 内容, 評価書, 官報公示).
    QString makeCodes(const QString &name, const std::vector<QVariantList> &rows) {
        const QString file = path("CODE/") + name;
        Database db;
        Create_CodeDB(1, 0, file, db);
        // Each row needs five values in this column order. Rows such as 住宅, 住, 住宅地 have a
        // different text in each column, so the text returned tells which column a mode read.
        InsertRows(file, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                   rows);
        return file;
    }
    // Appraisers (コード, 評価員, TEL, 住所, 分科会コード).
    QString makeAppraisers() {
        const QString file = master(U("MST_004_13.MDB"));
        Database db;
        Create_MasterDB(2, 0, file, db);
        // The rows are out of code order on purpose. Code 7 has a blank name, which lists drop but
        // a lookup returns, and code 30 has null phone and address. Three rows belong to
        // subcommittee 3, yet only 12 and 30 of them can be listed.
        InsertRows(file, U("INSERT INTO マスタ (コード, 評価員, TEL, 住所, 分科会コード) VALUES (?, ?, ?, ?, ?)"),
                   {{12.0, U("鈴木"), U("03-1111-2222"), U("千代田区"), 3.0},
                    {5.0, U("佐藤一郎"), U("03"), U("港区"), 1.0},
                    {7.0, U("  "), U("09"), U("空"), 3.0},
                    {30.0, U("田中"), QString(), QString(), 3.0}});
        return file;
    }
    // A transaction case database: header 取引宅地１ and value table 取引宅地２.
    QString makeCases(const QString &file) {
        Database db = Database::CreateDatabase(file);
        db.CreateTableDef({U("取引宅地１"),
                           0,
                           {FieldDef::Text(U("管理１"), 40), FieldDef::Of(U("管理２"), DbType::Double),
                            FieldDef::Text(U("評価員"), 40), FieldDef::Of(U("番号№"), DbType::Double),
                            FieldDef::Text(U("最寄り駅"), 40), FieldDef::Text(U("最寄りバス停"), 40)},
                           {}});
        db.CreateTableDef({U("取引宅地２"),
                           0,
                           {FieldDef::Text(U("管理１"), 40), FieldDef::Of(U("管理２"), DbType::Double),
                            FieldDef::Of(U("頁番号"), DbType::Double), FieldDef::Of(U("値番号"), DbType::Double),
                            FieldDef::Of(U("値"), DbType::Double)},
                           {}});
        const char *header = "INSERT INTO 取引宅地１ (管理１, 管理２, 評価員, 番号№, 最寄り駅, 最寄りバス停) "
                             "VALUES (?, ?, ?, ?, ?, ?)";
        // Values repeat so that the lists have something to merge: A has two cards, and 鈴木, 東京 and
        // 本町 each stand on two. Card C holds blank rather than real names.
        db.Execute(U(header), {U("A"), 1.0, U("鈴木"), 101.0, U("東京"), U("")});
        db.Execute(U(header), {U("A"), 2.0, U("佐藤"), 102.0, U("新宿"), U("本町")});
        db.Execute(U(header), {U("B"), 1.0, U("鈴木"), 0.0, U("東京"), U("本町")});
        db.Execute(U(header), {U("C"), 1.0, U(" "), 999.0, U(""), U("  ")});
        // (管理１, 管理２, prefecture at page 1 value 2, municipality at page 1 value 3)
        const char *value = "INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)";
        // A's municipalities come as 102 before 101, so a sorted list differs from insertion
        // order. 201 and 0 have no row in the municipality master that makeAreaMasters builds, so
        // they can never be listed from it.
        const std::vector<std::array<QVariant, 4>> cards = {{U("A"), 1.0, 13.0, 102.0},
                                                            {U("A"), 2.0, 13.0, 101.0},
                                                            {U("B"), 1.0, 14.0, 201.0},
                                                            {U("C"), 1.0, 13.0, 0.0}};
        // Each card becomes two value rows that differ in 値番号: card A 1 gives value 2 = 13 and
        // value 3 = 102. The page number is fixed in the SQL.
        for (const auto &c : cards) {
            db.Execute(U(value), {c[0], c[1], 2.0, c[2]});
            db.Execute(U(value), {c[0], c[1], 3.0, c[3]});
        }
        db.Close();
        return file;
    }
    // Prefectures by row number and the municipalities of prefecture 13 by code.
    void makeAreaMasters() {
        makeNumbered(U("MST_002.MDB"), {{13.0, 13.0, U("東京都")}, {14.0, 14.0, U("神奈川県")}});
        const QString file = master(U("MST_003_13.MDB"));
        Database db;
        Create_MasterDB(5, 40, file, db);
        InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {{1.0, 101.0, U("千代田区")}, {2.0, 102.0, U("中央区")}});
    }

    // The path is taken by value because Mst_FillPickList needs a variable it may overwrite, as
    // mode 1010 does. The result is a copy of the fake's lines after the call, so a later fill
    // does not change it.
    QStringList fill(QString masterPath, int mode, int width, const QString &form = U("frmListBox"),
                     const QString &cases = QString(), double filter = 0) {
        Mst_FillPickList(masterPath, qint16(mode), qint16(width), form, cases, U("取引宅地１"), U("取引宅地２"),
                         filter);
        return list.lines;
    }

    // One fake serves all the fills of a test, and its filter settings stay until changed. A test
    // that wants to see a panel flag set again has to reset it first.
    FakePickList list;
};

TEST_F(MasterLookups, LineColumns) {
    // The code column is five wide and right-aligned. Longer codes keep their last five digits, so
    // 123456 shows as 23456.
    EXPECT_EQ(PickListCodeColumn(123456), U("23456"));
    EXPECT_EQ(PickListCodeColumn(7), U("    7"));
    EXPECT_EQ(PickListCodeColumn(0), U("    0"));
    // Widths count display cells, with a full-width character taking two: 東京都 needs six, so a
    // width of 4 leaves 東京, while ab is padded with two spaces.
    EXPECT_EQ(PickListCut(U("ab"), 4), U("ab  "));
    EXPECT_EQ(PickListCut(U("東京都"), 4), U("東京"));
    EXPECT_EQ(PickListCut(U("ab"), 0), QString());
}

TEST_F(MasterLookups, NumberedWalkStopsAtTheFirstEmptyTextAndSkipsGaps) {
    // Row 2 does not exist and is passed over, row 5 has a blank text and ends the walk, so row 6
    // is never reached although it has a text. 東京都港区 takes ten cells and is cut to eight.
    const QString file = makeNumbered(U("MST_046.MDB"), {{1.0, 7.0, U("東京都港区")},
                                                         {3.0, 123456.0, U("B")},
                                                         {4.0, 9.0, U("C")},
                                                         {5.0, 10.0, U("  ")},
                                                         {6.0, 11.0, U("later")}});
    EXPECT_EQ(fill(file, 2, 8),
              QStringList({U("東京都港") + U("\t\t    7"), U("B       \t\t23456"), U("C       \t\t    9")}));
    EXPECT_EQ(list.master, file);
    EXPECT_EQ(list.type, 2);
    EXPECT_EQ(list.width, 8);
    EXPECT_EQ(list.caption, U("マスタ － [MST_046]"));
    EXPECT_EQ(list.enables, 1);
    // A reference, so the check after the second fill sees the new master kind and not a copy from
    // the first.
    const PickListState &shared = pickList();
    EXPECT_EQ(shared.giPickListMasterKind, 2);
    EXPECT_EQ(shared.gszPickListFile, file);
    EXPECT_EQ(shared.gszPickListNo, U("2"));
    EXPECT_EQ(shared.gszListParam2, U("8"));
    // The expected number is seven below the one in the file name, 46 here; the MST_040 list
    // further down likewise gives 33.
    EXPECT_EQ(shared.gszListParam3, U("39"));

    // Mode 1 walks the same rows but lists the text without a code column, and the master kind
    // changes from 2 to 3 with it.
    EXPECT_EQ(fill(file, 1, 4), QStringList({U("東京"), U("B   "), U("C   ")}));
    EXPECT_EQ(shared.giPickListMasterKind, 3);
}

TEST_F(MasterLookups, UnifiedCodeLayouts) {
    const QString file = makeCodes(U("CODE_017.MDB"), {{1.0, 10.0, U("住宅"), U("住"), U("住宅地")},
                                                       {2.0, 0.0, U("なし"), U("無"), U("-")},
                                                       {3.0, 5.0, U("商業"), U("商"), U("商業地")}});
    struct Case {
        int mode;
        QStringList lines;
    };
    // Mode 3 shows 内容 then 官報公示, mode 4 the reverse, mode 5 評価書 then 内容, and mode 7 内容 alone. Only
    // the first column is cut to the width of 4: mode 4 turns 住宅地 into 住宅, but mode 3 shows it
    // whole as the second column. Mode 7 also leaves out code 0. Lines follow row numbers, not
    // codes.
    const std::vector<Case> cases = {
        {3, {U("住宅\t\t住宅地\t   10"), U("なし\t\t-\t    0"), U("商業\t\t商業地\t    5")}},
        {4, {U("住宅\t\t住宅\t   10"), U("-   \t\tなし\t    0"), U("商業\t\t商業\t    5")}},
        {5, {U("住  \t\t住宅\t   10"), U("無  \t\tなし\t    0"), U("商  \t\t商業\t    5")}},
        {7, {U("住宅\t\t   10"), U("商業\t\t    5")}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fill(file, c.mode, 4), c.lines) << c.mode;
        EXPECT_EQ(list.caption, U("統一コード － [CODE_017]"));
        EXPECT_EQ(pickList().giPickListMasterKind, 2);
    }
}

TEST_F(MasterLookups, FreeTextListIsFilteredByALiteralReadingPrefix) {
    const QString file = master(U("MST_030.MDB"));
    Database db;
    Create_MasterDB(6, 20, file, db);
    InsertRows(file, U("INSERT INTO マスタ (内容, 内容２) VALUES (?, ?)"),
               {{U("大野"), U("ｵｵﾉ")}, {U("O'Neil"), U("ｵ'ﾈ")}, {U("空"), U("ｱ")}, {U("星"), U("ｵ*ﾎ")}});
    // This statement has no placeholders, so its single parameter row is empty. The reading ﾝ puts
    // the row last in the list.
    InsertRows(file, U("INSERT INTO マスタ (内容, 内容２) VALUES ('', 'ﾝ')"), {{}});

    // The order is that of the readings: ｱ, ｵ'ﾈ, ｵ*ﾎ, ｵｵﾉ, ﾝ. Neither the texts nor the insertion
    // order would give it.
    EXPECT_EQ(fill(file, 6, 6), QStringList({U("空    "), U("O'Neil"), U("星    "), U("大野  "), U("      ")}));
    EXPECT_TRUE(list.fillterPanel);
    EXPECT_EQ(pickList().giPickListMasterKind, 3);

    // The apostrophe must be matched as an ordinary character; it may not end a string inside the
    // query.
    list.filterText = U("ｵ'");
    EXPECT_EQ(fill(file, 6, 6), QStringList({U("O'Neil")}));
    // As a wildcard, ｵ* would match 大野, O'Neil and 星 alike. Only 星 has a star in its reading, so
    // one line proves the literal match.
    list.filterText = U("ｵ*");
    EXPECT_EQ(fill(file, 6, 6), QStringList({U("星    ")}));

    // The case search screen's own text box is not an extraction text.
    FakePickList search;
    search.filterText = U("ｵ'");
    // The finder hands out this second fake only for the search screen's name. Its filter text
    // would leave one line if it were used, so the five lines below show that it is ignored. On
    // this target only the list part is cleared, and nothing is enabled or shown.
    SetListTargetFinder([&](const QString &name) { return name == U("KAN_JireiSearch") ? &search : nullptr; });
    QString path = file;
    Mst_FillPickList(path, 6, 2, U("KAN_JireiSearch"));
    EXPECT_EQ(search.lines.size(), 5);
    EXPECT_EQ(search.listClears, 1);
    EXPECT_EQ(search.clears, 0);
    EXPECT_EQ(search.enables, 0);
    EXPECT_FALSE(search.fillterPanel);
}

// The point-number lists walk the municipality master up to the first row without that number; a text master
// without a reading column lists every text in text order and takes no extraction text.
TEST_F(MasterLookups, PointNumbersAndTextsWithoutReadings) {
    const QString cities = master(U("MST_003_13.MDB"));
    Database db;
    Create_MasterDB(5, 40, cities, db);
    InsertRows(cities, U("INSERT INTO マスタ (行番号, コード, 内容, 標準地番号, 基準地番号) VALUES (?, ?, ?, ?, ?)"),
               {{1.0, 101.0, U("千代田区"), U("千代田-1"), U("K1")},
                {2.0, 102.0, U("中央区"), U(" "), U("K2")},
                {4.0, 104.0, U("港区"), U("港-1"), U("")},
                {5.0, 105.0, U("新宿区"), U("新宿-1"), U("K5")}});
    // Mode 8 reads 標準地番号, which is blank in row 2, so only row 1 is listed and 千代田-1 is cut to six
    // cells. Mode 9 reads 基準地番号 from the same rows and gets as far as K2; K5 lies beyond row 4,
    // which has no number.
    EXPECT_EQ(fill(cities, 8, 6), QStringList({U("千代田")}));
    EXPECT_EQ(pickList().giPickListMasterKind, 2);
    EXPECT_EQ(fill(cities, 9, 4), QStringList({U("K1  "), U("K2  ")}));

    const QString texts = master(U("MST_040.MDB"));
    Create_MasterDB(4, 20, texts, db);
    InsertRows(texts, U("INSERT INTO マスタ (内容) VALUES (?)"), {{U("b")}, {U("a")}, {U("c")}});
    // A filter text that matches one row shows that this layout ignores it: all three texts are
    // still listed, sorted.
    list.filterText = U("b");
    EXPECT_EQ(fill(texts, 6, 2), QStringList({U("a "), U("b "), U("c ")}));
    EXPECT_EQ(pickList().gszListParam3, U("33"));
}

TEST_F(MasterLookups, AppraisersWithTheSubcommitteeFilter) {
    const QString file = makeAppraisers();
    const QStringList all = fill(file, 0, 8);
    // The columns are 8, 12 and 60 cells wide. 港区 takes 4 cells, hence 56 spaces; 田中 has neither
    // phone nor address, hence 12 + 60 = 72. Lines come in code order, and the blank name of code
    // 7 is left out.
    EXPECT_EQ(all, QStringList({U("佐藤一郎03          港区") + QString(56, QLatin1Char(' ')) + U("\t\t    5"),
                                U("鈴木    03-1111-2222千代田区") + QString(52, QLatin1Char(' ')) + U("\t\t   12"),
                                U("田中    ") + QString(72, QLatin1Char(' ')) + U("\t\t   30")}));
    EXPECT_TRUE(list.bunkaPanel);

    // The check box and the code work together: with the box checked, code 3 leaves 12 and 30,
    // while code 0 means no restriction and brings back all three.
    list.bunkaChecked = true;
    list.bunkaCode = 3;
    EXPECT_EQ(fill(file, 0, 8).size(), 2);
    list.bunkaCode = 0;
    EXPECT_EQ(fill(file, 0, 8).size(), 3);

    // The panel is offered even without the master.
    list.bunkaPanel = false;
    // With no file there are no lines, yet the panel and the shared values are still updated. Mode
    // 1010 differs: there an absent file leaves the shared values alone.
    EXPECT_TRUE(fill(master(U("MST_004_14.MDB")), 0, 8).isEmpty());
    EXPECT_TRUE(list.bunkaPanel);
    EXPECT_EQ(pickList().gszPickListFile, master(U("MST_004_14.MDB")));
    EXPECT_EQ(pickList().gszListParam3, U("-7"));
}

TEST_F(MasterLookups, CaseListModes) {
    makeAreaMasters();
    const QString cases = makeCases(path("DATA/0003/SI_T01.MDB"));
    const QString prefs = master(U("MST_002.MDB"));
    const QString cities = master(U("MST_003_13.MDB"));

    EXPECT_EQ(fill(prefs, 21, 6, U("frmListBox"), cases), QStringList({U("東京都\t\t   13"), U("神奈川\t\t   14")}));
    EXPECT_EQ(pickList().giPickListMasterKind, 2);
    // Only municipalities that occur on a card of the given prefecture are listed, in code order.
    // For 13 these are 102 and 101 from A; for 14 the only card has 201, which this master lacks,
    // so the list below is empty.
    EXPECT_EQ(fill(cities, 22, 6, U("frmListBox"), cases, 13),
              QStringList({U("千代田\t\t  101"), U("中央区\t\t  102")}));
    EXPECT_EQ(fill(cities, 22, 6, U("frmListBox"), cases, 14), QStringList());
    // Empty names are left out, blank ones are listed as they are.
    EXPECT_EQ(fill(cities, 23, 6, U("frmListBox"), cases, 13), QStringList({U(" "), U("佐藤"), U("鈴木")}));
    EXPECT_EQ(fill(cities, 24, 6, U("frmListBox"), cases), QStringList({U("千代田\t\t  101"), U("中央区\t\t  102")}));
    // These modes read names straight from the cards, each once and sorted: 東京 stands on two cards
    // but gives one line.
    EXPECT_EQ(fill(cities, 122, 6, U("frmListBox"), cases), QStringList({U("新宿"), U("東京")}));
    EXPECT_EQ(fill(cities, 123, 6, U("frmListBox"), cases), QStringList({U("  "), U("本町")}));

    // Both files are needed, apart from the station lists.
    EXPECT_TRUE(fill(master(U("MST_003_14.MDB")), 23, 6, U("frmListBox"), cases, 13).isEmpty());
    EXPECT_EQ(fill(master(U("MST_003_14.MDB")), 122, 6, U("frmListBox"), cases).size(), 2);
    EXPECT_TRUE(fill(cities, 21, 6, U("frmListBox"), path("DATA/none.MDB")).isEmpty());

    // A table name that is not a table of the file never reaches the SQL text.
    QString file = cities;
    // Called directly because fill() passes fixed table names. The name must be refused with an
    // error before any query is built from it.
    EXPECT_THROW(
        Mst_FillPickList(file, 24, 6, U("frmListBox"), cases, U("取引宅地１] UNION SELECT 1 --"), U("取引宅地２")),
        DbError);
}

TEST_F(MasterLookups, CaseNumbersComeFromTheWorkFolder) {
    // Marker values, so that a fill which finds no database can be seen to change nothing.
    pickList().giPickListMasterKind = 1;
    pickList().gszPickListFile = U("before");
    QString given = U("ignored.MDB");
    Mst_FillPickList(given, 1010, 10, U("frmListBox"));
    // No case database yet: nothing listed and the shared values stay.
    EXPECT_TRUE(list.lines.isEmpty());
    EXPECT_EQ(pickList().gszPickListFile, U("before"));
    EXPECT_EQ(list.enables, 0);
    // The path passed in is replaced even when the file does not exist, so the caller learns which
    // file was looked for.
    EXPECT_EQ(given, path("DATA") + U("/0003/SI_T01.MDB"));

    makeCases(path("DATA/0003/SI_T01.MDB"));
    // Set again because the first call has overwritten it; the second call must derive the path
    // anew.
    given = U("ignored.MDB");
    Mst_FillPickList(given, 1010, 10, U("frmListBox"));
    // A has two cards but one line, since the list shows each 管理１ once.
    EXPECT_EQ(list.lines, QStringList({U("A"), U("B"), U("C")}));
    EXPECT_EQ(list.caption, U("取引宅地マスタ"));
    EXPECT_EQ(pickList().gszPickListFile, given);
    EXPECT_EQ(pickList().giPickListMasterKind, 1); // unchanged by this mode
    EXPECT_EQ(pickList().gszPickListNo, U("1010"));
    EXPECT_EQ(list.enables, 1);
}

TEST_F(MasterLookups, NoLoadedTargetDoesNothing) {
    const QString file = makeNumbered(U("MST_046.MDB"), {{1.0, 1.0, U("A")}});
    // With neither a visible list nor a finder, both form names lead to no target. The call must
    // then return before it records anything, which the kept number shows.
    pickList().visibleList = nullptr;
    pickList().gszPickListNo = U("kept");
    QString path = file;
    Mst_FillPickList(path, 2, 8, U("frmListBox"));
    Mst_FillPickList(path, 2, 8, U("SI_T01"));
    EXPECT_EQ(pickList().gszPickListNo, U("kept"));

    // Another mode number reads nothing but still records the fill.
    pickList().visibleList = &list;
    // A leftover line shows that the list is cleared even for a mode that reads no rows.
    list.lines << U("old");
    EXPECT_TRUE(fill(file, 50, 8).isEmpty());
    EXPECT_EQ(pickList().gszPickListNo, U("50"));
}

TEST_F(MasterLookups, ListTitles) {
    // The mode decides first: 1010, 1000 and 3010 have fixed titles whatever the file is called,
    // though an empty path gives no title at all. Otherwise the name decides: MST_008 still counts
    // as a prefecture master and MST_009 does not, while a suffix such as _13 makes even MST_105
    // one. The folder is cut off with either slash, but the extension only in capitals, so
    // mst_002.mdb keeps it.
    const std::vector<std::tuple<QString, int, QString>> cases = {
        {U("X/MST_046.MDB"), 2, U("マスタ － [MST_046]")},
        {U("X\\MST_003_13.MDB"), 2, U("県別マスタ － [MST_003_13]")},
        {U("CODE_017.MDB"), 3, U("統一コード － [CODE_017]")},
        {U("C:\\M\\mst_002.mdb"), 2, U("県別マスタ － [mst_002.mdb]")},
        {U("MST_105_13.MDB"), 2, U("県別マスタ － [MST_105_13]")},
        {U("MST_009.MDB"), 2, U("マスタ － [MST_009]")},
        {U("MST_008.MDB"), 2, U("県別マスタ － [MST_008]")},
        {U("MST_abc.MDB"), 2, U("県別マスタ － [MST_abc]")},
        {U("any.MDB"), 1010, U("取引宅地マスタ")},
        {U("any.MDB"), 1000, U("直接法マスタ")},
        {U("any.MDB"), 3010, U("造成マスタ")},
        {QString(), 1010, QString()},
    };
    for (const auto &[path, mode, title] : cases)
        EXPECT_EQ(Mst_ListTitle(path, mode), title) << path.toStdString();
}

TEST_F(MasterLookups, CodeToText) {
    const QString numbered = makeNumbered(
        U("MST_046.MDB"), {{1.0, 7.0, U("first")}, {2.0, 7.0, U("second")}, {3.0, 8.0, U("")}, {4.0, 9.0, U("x")}});
    const QString codes = makeCodes(
        U("CODE_017.MDB"), {{1.0, 10.0, U("住宅"), U("住"), U("住宅地")}, {2.0, 0.0, U("なし"), U("無"), U("-")}});
    const QString appraisers = makeAppraisers();
    // When a code occurs twice the later row wins, so 7 gives second. The walk ends at row 3,
    // which is why code 9 in row 4 is not found.
    EXPECT_EQ(Mst_LookupByMode(numbered, 2, 0, U("7")), U("second"));
    EXPECT_EQ(Mst_LookupByMode(numbered, 2, 0, U("9")), QString()); // after the empty row
    EXPECT_EQ(Mst_LookupByMode(numbered, 2, 0, U(" ")), QString());
    EXPECT_EQ(Mst_LookupByMode(numbered, 1, 0, U("7")), QString());
    EXPECT_EQ(Mst_LookupByMode(codes, 3, 0, U("10")), U("住宅"));
    EXPECT_EQ(Mst_LookupByMode(codes, 4, 0, U("10")), U("住宅地"));
    // The code is read as a number from the start of the text, so 10abc counts as 10.
    EXPECT_EQ(Mst_LookupByMode(codes, 5, 0, U("10abc")), U("住"));
    EXPECT_EQ(Mst_LookupByMode(codes, 5, 0, U("0")), U("無"));
    // Mode 7 leaves code 0 out of lookups just as it does out of lists, whereas mode 5 above finds
    // it.
    EXPECT_EQ(Mst_LookupByMode(codes, 7, 0, U("0")), QString());
    EXPECT_EQ(Mst_LookupByMode(appraisers, 0, 0, U("12")), U("鈴木"));
    EXPECT_EQ(Mst_LookupByMode(appraisers, 0, 0, U("7")), U("  ")); // not empty, though blank
    EXPECT_EQ(Mst_LookupByMode(path("MASTER/none.MDB"), 2, 0, U("7")), QString());
}

// Under a code-table scope the answers come from rows read once per file, and they are the same.
TEST_F(MasterLookups, CodeToTextFromTheRowsOfACodeTableScope) {
    // Row 2 is inserted before row 1, so getting second for code 7 proves that rows are taken by
    // 行番号. The blank row 5 repeats code 8 but ends the walk without replacing four.
    const QString numbered = makeNumbered(U("MST_046.MDB"), {{2.0, 7.0, U("second")},
                                                             {1.0, 7.0, U("first")},
                                                             {4.0, 8.0, U("four")},
                                                             {5.0, 8.0, U("  ")},
                                                             {6.0, 9.0, U("x")}});
    // Code 10 is in rows 1 and 3, and the later one wins again. Row 4 separates the modes: mode 3
    // stops there and misses code 12, while mode 7 goes on and finds 後.
    const QString codes = makeCodes(U("CODE_017.MDB"), {{3.0, 10.0, U("住宅"), U("住"), U("住宅地")},
                                                        {1.0, 10.0, U("旧住宅"), U("旧"), U("旧住")},
                                                        {2.0, 0.0, U("なし"), U("無"), U("-")},
                                                        {4.0, 11.0, U(""), U(""), U("")},
                                                        {5.0, 12.0, U("後"), U(""), U("")}});
    const QString appraisers = makeAppraisers();
    const QString missing = path("MASTER/none.MDB");
    const std::vector<std::tuple<QString, int, const char *, const char *>> cases = {
        {numbered, 2, "7", "second"},  {numbered, 2, "8", "four"}, {numbered, 2, "9", ""},    {numbered, 1, "7", ""},
        {codes, 3, "10", "住宅"},      {codes, 4, "10", "住宅地"}, {codes, 5, "10abc", "住"}, {codes, 5, "0", "無"},
        {codes, 7, "0", ""},           {codes, 7, "10", "住宅"},   {codes, 3, "12", ""},      {codes, 7, "12", "後"},
        {appraisers, 0, "12", "鈴木"}, {appraisers, 0, "7", "  "}, {appraisers, 0, "8", ""},  {missing, 2, "7", ""},
    };
    // Runs the whole table of cases. It is called without a scope, twice inside one and once after
    // it, and the label tells in a failure message which pass went wrong.
    auto check = [&](const char *when) {
        for (const auto &[file, mode, code, text] : cases)
            EXPECT_EQ(Mst_LookupByMode(file, mode, 0, U(code)), U(text))
                << when << " " << QFileInfo(file).fileName().toStdString() << " " << mode << " " << code;
    };
    check("opened per call");
    // The counter runs on through the whole program, so only the difference from this point means
    // anything.
    const long reads = CodeTableFileOpens();
    {
        CodeTableCacheScope scope;
        check("from the rows");
        // One read for each of the three existing files, however many modes and codes ask for
        // them; the absent file adds none.
        EXPECT_EQ(CodeTableFileOpens() - reads, 3);
        const long opens = Database::OpensForTests();
        check("from the rows again");
        // The second pass must be answered from memory alone, without opening any database.
        EXPECT_EQ(Database::OpensForTests(), opens);
        // A table the file lacks is an engine failure, as when the file is opened.
        EXPECT_THROW(Mst_LookupByMode(appraisers, 3, 0, U("12")), DbError);
    }
    check("opened per call after the scope");
}

TEST_F(MasterLookups, TextToCode) {
    // Zero means not found in this direction, for an unknown text, a blank one, a mode without
    // codes or an absent file. A caller cannot tell it from a row whose code really is 0.
    const QString numbered = makeNumbered(U("MST_046.MDB"), {{1.0, 7.0, U("O'Neil")}, {2.0, 8.0, U("港")}});
    const QString codes = makeCodes(U("CODE_017.MDB"), {{1.0, 10.0, U("住宅"), U("住"), U("住宅地")},
                                                        {2.0, 20.0, U("商業"), U("商"), U("商業地")}});
    const QString appraisers = makeAppraisers();
    EXPECT_EQ(Mst_CodeByText(numbered, 2, 0, U("O'Neil")), 7);
    EXPECT_EQ(Mst_CodeByText(numbered, 2, 0, U("港")), 8);
    // Pasted into a query, this text would make the condition true for all rows and return some
    // code. Getting 0 shows that it is compared as plain text.
    EXPECT_EQ(Mst_CodeByText(numbered, 2, 0, U("' OR ''='")), 0);
    EXPECT_EQ(Mst_CodeByText(numbered, 1, 0, U("港")), 0);
    EXPECT_EQ(Mst_CodeByText(numbered, 2, 0, U("  ")), 0);
    EXPECT_EQ(Mst_CodeByText(codes, 3, 0, U("商業")), 20);
    EXPECT_EQ(Mst_CodeByText(codes, 4, 0, U("商業地")), 20);
    // Mode 4 accepts either column: 商業地 matches 官報公示 and 住宅 matches 内容.
    EXPECT_EQ(Mst_CodeByText(codes, 4, 0, U("住宅")), 10);
    EXPECT_EQ(Mst_CodeByText(codes, 5, 0, U("商")), 0); // compares 内容, not 評価書
    EXPECT_EQ(Mst_CodeByText(codes, 7, 0, U("住宅")), 10);
    EXPECT_EQ(Mst_CodeByText(appraisers, 0, 0, U("田中")), 30);
    EXPECT_EQ(Mst_CodeByText(path("CODE/none.MDB"), 3, 0, U("住宅")), 0);
}

TEST_F(MasterLookups, TypedTextsAreAddedOnce) {
    // SetUp made this folder. Removing it shows that the first real text creates both folder and
    // file, while a blank text creates neither.
    QDir(path("MASTER")).removeRecursively();
    pickList().gszMdbPath = master(U("MST_040.MDB"));
    Mst_AddText(20, U("  "));
    EXPECT_FALSE(QFileInfo::exists(master(U("MST_040.MDB"))));
    // The trailing space is part of the text: it is stored as typed, and the second, identical
    // call adds no row.
    Mst_AddText(20, U("南向き "));
    Mst_AddText(20, U("南向き "));
    Mst_AddText(20, U("北"));
    QStringList texts;
    for (const QVariant &v : ColumnValues(master(U("MST_040.MDB")), U("SELECT 内容 FROM マスタ")))
        texts << v.toString();
    // The query has no ORDER BY, so the rows are sorted here before comparing.
    texts.sort();
    EXPECT_EQ(texts, QStringList({U("北"), U("南向き ")}));

    // A master with a reading column gets the row with an empty reading.
    const QString pairs = master(U("MST_041.MDB"));
    Database db;
    Create_MasterDB(6, 20, pairs, db);
    pickList().gszMdbPath = pairs;
    Mst_AddText(20, U("東"));
    EXPECT_EQ(ColumnValues(pairs, U("SELECT 内容２ FROM マスタ WHERE 内容 = '東'")), QVariantList({QString()}));
}

// Readings through the installed dictionary: kanji words take the dictionary's reading, everything else keeps
// its own full-width text, kana made katakana; a kanji the dictionary cannot read gives no reading at all.
TEST(KanaReading, ReadingsComeFromTheDictionary) {
    // Half-width ﾀﾞ is two characters and becomes the single ダ, digits and Latin letters turn
    // full-width, and spaces of both widths disappear. In the last case one unreadable kanji
    // empties the whole reading, including that of 町.
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QString()},
        {U("東京都千代田区丸の内"), U("トウキョウトチヨダクマルノウチ")},
        {U("丸の内1丁目2-3 ABCビル"), U("マルノウチ１チョウメ２－３ＡＢＣビル")},
        {U("霞ヶ関３丁目"), U("カスミガセキ３チョウメ")},
        {U("やまだ"), U("ヤマダ")},
        {U("ﾔﾏﾀﾞ　ﾀﾛｳ"), U("ヤマダタロウ")},
        {U("千代田区　丸の内"), U("チヨダクマルノウチ")},
        {U("　"), QString()},
        {U("龘町"), QString()},
    };
    ReadingDictionary dictionary;
    for (const auto &[text, reading] : cases) {
        EXPECT_EQ(GetKanaReading(text, &dictionary), reading) << text.toStdString();
        EXPECT_EQ(GetKanaReading(text), reading) << text.toStdString(); // a dictionary of its own
    }
}

TEST(KanaReading, AMissingDictionaryIsNamedOnce) {
    SetReadingDictionaryFolder(U("/nonexistent/ipadic"));
    // The folder setting is global, so a destructor puts it back, even if an exception leaves the
    // test early. Otherwise later readings would look in the wrong place.
    struct Reset {
        ~Reset() { SetReadingDictionaryFolder(QString()); }
    } reset;
    EXPECT_THROW(GetKanaReading(U("東京")), ReadingSourceError);
    EXPECT_EQ(GetKanaReading(QString()), QString()); // the empty text needs no dictionary
    // The responder has to exist before the call that shows the box. OpenKanaReadings reports the
    // failure there and returns null instead of throwing, and allAnswered confirms that the box
    // really came up.
    MsgBoxResponder answers;
    answers.answer(vbOK, U("/nonexistent/ipadic")); // the box names the dictionary it looked for
    EXPECT_EQ(OpenKanaReadings(), nullptr);
    EXPECT_TRUE(answers.allAnswered());
}

} // namespace
