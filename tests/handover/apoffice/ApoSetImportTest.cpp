/*
 * Runs three import steps on database files in a test folder: rebuilding the lot tree from a
 * municipality's register, setting six values on page 1 of the settings, and storing paired lines
 * of 0071.TXT and 0072.TXT as income case cards. Masters, registers and staged lines are written
 * first, since a step reads them when it runs, and the results are then queried back as texts. A
 * step answers with true or false and can describe a failure. The last test kills a child process
 * just before each commit to show that a step replaces its file completely or not at all.
 */
#include <csignal>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>
#include <tuple>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "handover/apoffice/ApoFixtureLines.h"
#include "handover/apoffice/ApoSetImport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/MasterListSupport.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MasterDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// Holds the folders of one work file and the helpers that fill and read them. The databases are
// opened and closed inside each helper, so a step never meets one that the test still holds open.
class ApoSetImportTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("DATA"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        folders().gszUnifiedCodePath = path(U("CODE"));
        // File number 1 agrees with the "0001" folder that work() and staging() spell out.
        workFile().glFileNo = 1;
        for (const char *f : {"DATA/0001", "MASTER", "CODE", "DATA/0001/APOfficeData"})
            QDir().mkpath(path(QString::fromLatin1(f)));
    }
    QString work() const { return path(U("DATA/0001")); }
    QString staging() const { return path(U("DATA/0001/APOfficeData")); }
    QString inWork(const QString &name) const { return work() + u'/' + name; }

    // Each line, the last one included, ends in CRLF, and the text is stored as CP932 like the
    // real lot files.
    void writeLines(const QString &name, const QStringList &lines) {
        QString text;
        for (const QString &l : lines)
            text += l + U("\r\n");
        writeFile(U("DATA/0001/APOfficeData/") + name, ToCp932(text));
    }

    // The register is made only if the municipality has none yet, so a second call adds to it. The
    // kill test relies on that to go from two lots to three.
    void addRegisterLots(double municipality, const std::vector<LotKey> &keys) {
        const QString reg = inWork(RegisterDbFileName(long(municipality)));
        Database db;
        if (!QFile::exists(reg))
            CreateDb_H(1, reg, db, RegisterDbFileName(long(municipality)), true);
        ASSERT_TRUE(DB_Open(db, reg));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        for (const LotKey &k : keys) {
            rs.AddNew();
            WriteLotKey(rs, k);
            rs.Update();
        }
        // The recordset is closed by hand before its database, as it has no block of its own to
        // end its life earlier.
        rs.Close();
        DB_Close(db);
    }

    // Rows of a table by a query, each row's columns as texts.
    std::vector<QStringList> rows(const QString &file, const QString &sql, const QVariantList &params = {}) {
        std::vector<QStringList> out;
        Database db;
        // EXPECT and not ASSERT, because a googletest ASSERT can be used only in a function that
        // returns void.
        EXPECT_TRUE(DB_Open(db, inWork(file)));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            // Every value becomes text, so numbers are compared as "12" and not as 12.0. An
            // expected {} matches any empty text, since QString treats null and empty as equal.
            for (int c = 0; c < rs.FieldCount(); ++c)
                row << Nz_Str(rs.Value(c));
            out.push_back(row);
        }
        rs.Close();
        DB_Close(db);
        return out;
    }

    double caseValue(const char *table, const QString &k1, double k2, double page, double number) {
        const auto r = rows(U("SI_S01.MDB"),
                            U("SELECT 値 FROM ") + QString::fromUtf8(table) +
                                U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
                            {k1, k2, page, number});
        // The marker -999999 means that no row exists. A stored 0 is a real result in these
        // tables, so the two must not look alike.
        return r.empty() ? -999999 : r.front().front().toDouble();
    }

    // Each master gets one row, with codes that differ from master to master, so a word looked up
    // in the wrong one would not be found.
    void makeMasters() {
        Database db;
        const QString appraisers = path(U("MASTER/MST_004_13.MDB"));
        Create_MasterDB(2, 0, appraisers, db);
        InsertRows(appraisers, U("INSERT INTO マスタ (コード, 評価員, 分科会コード) VALUES (?, ?, ?)"),
                   {{12345.0, U("鈴木"), 3.0}});
        const std::tuple<const char *, double, const char *, const char *> codes[] = {
            {"CODE/CODE_006.MDB", 1, "木造", "木"},   {"CODE/CODE_041.MDB", 2, "市街化区域", "市街化"},
            {"CODE/CODE_017.MDB", 4, "近商", "近隣商業"}, {"CODE/CODE_107.MDB", 5, "防災街区", "防災"},
            {"CODE/CODE_018.MDB", 6, "準防", "準防火"},  {"CODE/CODE_010.MDB", 7, "市道", "市道路"},
        };
        for (const auto &[file, code, gazette, report] : codes) {
            const QString p = path(QString::fromLatin1(file));
            if (!QFile::exists(p))
                Create_CodeDB(1, 0, p, db);
            // The list names the gazette word before the report word, while the columns run the
            // other way round. The case card is expected to take the gazette word from these
            // masters except CODE_107, where it takes the report word: "防災", not "防災街区".
            InsertRows(p, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                       {{1.0, code, U("内容"), QString::fromUtf8(report), QString::fromUtf8(gazette)}});
        }
    }
};

// The rebuilt tree must hold the lots of municipality 12 alone, all as roots in number order,
// whatever the former tree looked like.
TEST_F(ApoSetImportTest, LotTreeIsRebuiltFromTheRegisterOfOneMunicipality) {
    // The numbers 2 and 10 tell the two ways of sorting apart: as text, 10 would come before 2.
    const LotKey a{12, U("中区"), U("中"), 1, 0}, b{12, U("中区"), U("中"), 2, 0}, c{12, U("中区"), U("中"), 10, 3};
    const LotKey other{13, U("東区"), U("東"), 1, 0};
    // Stored out of order, so the expected order 1, 2, 10 cannot come from the order of the rows
    // in the register.
    addRegisterLots(12, {c, a, b});
    addRegisterLots(13, {other});
    // A former tree: b a child of a, and a lot of another municipality.
    {
        Database db;
        CreateDb_SI_04(1, inWork(U("SI_04.MDB")), db);
        ASSERT_TRUE(DB_Open(db, inWork(U("SI_04.MDB"))));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // The former tree has a as a root, b below it and a lot of municipality 13. After the
        // rebuild b must be a root and the other lot gone.
        for (const auto &[key, parent, pos] : {std::tuple{a, LotKey{}, 1.0}, {b, a, 1.0}, {other, LotKey{}, 2.0}}) {
            rs.AddNew();
            // 親 is 1 for a root and 0 for a child.
            rs.SetValue(U("親"), parent.IsEmpty() ? 1.0 : 0.0);
            rs.SetValue(U("位置"), pos);
            WriteLotKey(rs, key);
            // The same key writer with the prefix "親" fills the parent columns. For a root these
            // are expected to read back as 0 and empty text.
            WriteLotKey(rs, parent, U("親"));
            rs.Update();
        }
        rs.Close();
        DB_Close(db);
    }

    ApoListFailure failure;
    ASSERT_TRUE(DATA_SI_04(work(), 12, &failure)) << failure.description.toStdString();
    const auto tree = rows(U("SI_04.MDB"),
                           U("SELECT 親, 位置, 市区町村№, 標準宅地番号１, 標準宅地番号２, 親市区町村№, 親市区町村, "
                             "親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２ FROM 主テーブル ORDER BY 位置"));
    const std::vector<QStringList> expected{
        {U("1"), U("1"), U("12"), U("1"), U("0"), U("0"), {}, {}, U("0"), U("0")},
        {U("1"), U("2"), U("12"), U("2"), U("0"), U("0"), {}, {}, U("0"), U("0")},
        {U("1"), U("3"), U("12"), U("10"), U("3"), U("0"), {}, {}, U("0"), U("0")},
    };
    EXPECT_EQ(tree, expected);
    // The old tree is not overwritten for good but put in the trash, and no working file beginning
    // with "~" may stay behind in the work folder.
    EXPECT_TRUE(trashedNames().contains(U("SI_04.MDB"))) << trashedNames().join(u' ').toStdString();
    EXPECT_TRUE(QDir(work()).entryList({U("~*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // Without the municipality's register the tree stays as it is.
    ASSERT_TRUE(DATA_SI_04(work(), 99));
    // Municipality 99 has no register. The step still answers true, and the three rows of the
    // earlier rebuild must be untouched.
    EXPECT_EQ(rows(U("SI_04.MDB"), U("SELECT 位置 FROM 主テーブル")).size(), 3u);

    // A work file without a tree gets one.
    QFile::remove(inWork(U("SI_04.MDB")));
    ASSERT_TRUE(DATA_SI_04(work(), 13));
    EXPECT_EQ(rows(U("SI_04.MDB"), U("SELECT 親, 位置, 市区町村№ FROM 主テーブル")),
              (std::vector<QStringList>{{U("1"), U("1"), U("13")}}));
}

// The step is run on a folder without the settings database and then on one with changed values,
// and has to end in the same six values both times.
TEST_F(ApoSetImportTest, SixSettingsAreSetOnPageOne) {
    const std::vector<QStringList> six{{U("116"), U("1")}, {U("117"), U("1")}, {U("118"), U("1")},
                                       {U("202"), U("0")}, {U("203"), U("1")}, {U("211"), U("0")}};
    // The query picks out the six indexes in order, so the added setting 150 does not disturb the
    // comparison.
    const QString sql = U("SELECT インデックス番号, データ FROM 数値テーブル WHERE 頁番号 = 1 AND インデックス番号 IN "
                          "(116, 117, 118, 202, 203, 211) ORDER BY インデックス番号");
    // A work file without the settings database: made, page 1 and the six values.
    ASSERT_TRUE(DATA_SET_1(work()));
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), sql), six);
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), U("SELECT 頁番号 FROM 主テーブル")), (std::vector<QStringList>{{U("1")}}));

    // Existing values are overwritten, other settings kept, nothing doubled.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, inWork(U("SI_SET_1.MDB"))));
        // 202 is turned from 0 to 1 and 116 from 1 to 0, so both kinds of value have to be written
        // back.
        db.Execute(U("UPDATE 数値テーブル SET データ = 1 WHERE インデックス番号 = 202"));
        db.Execute(U("UPDATE 数値テーブル SET データ = 0 WHERE インデックス番号 = 116"));
        db.Execute(U("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 150, 7)"));
        DB_Close(db);
    }
    ASSERT_TRUE(DATA_SET_1(work()));
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), sql), six);
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), U("SELECT データ FROM 数値テーブル WHERE インデックス番号 = 150")),
              (std::vector<QStringList>{{U("7")}}));
    // Seven rows are the six settings plus index 150. A step that added rows instead of updating
    // them would give more.
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), U("SELECT Count(*) FROM 数値テーブル")).front().front(), U("7"));
}

// Two lines for the same case meet a case that is already stored, so this covers both overwriting
// and what must survive it.
TEST_F(ApoSetImportTest, DirectIncomeCasesAreStoredAsCaseCards) {
    makeMasters();
    // A stored case keeps its remark and has its values overwritten.
    {
        Database db;
        Create_ShuekiDB(U("SI_S01"), inWork(U("SI_S01.MDB")), db);
        ASSERT_TRUE(DB_Open(db, inWork(U("SI_S01.MDB"))));
        // The remark and the value 99 on page 9 have no source in the lot files and must stay. The
        // old use "古い" and the 5 at page 1, number 17, must give way.
        db.Execute(U("INSERT INTO 直接法１ (管理１, 管理２, 備考, 用途１) VALUES ('K-1', 7, '前のメモ', '古い')"));
        db.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K-1', 7, 1, 17, 5), "
                     "('K-1', 7, 9, 9, 99)"));
        DB_Close(db);
    }
    std::map<int, QString> first = ApoCaseItems();
    // Only the first line has 1 for item 26. The second keeps 26, and since it is stored later, 26
    // is the value expected.
    first[26] = U("1");
    writeLines(U("0071.TXT"), {ApoSetLine(180, 0, first), ApoSetLine(180, 0, ApoCaseItems())});
    // Line n of 0072.TXT completes line n of 0071.TXT, so "税" belongs to the second line and is
    // the tax text that remains.
    writeLines(U("0072.TXT"), {ApoSetLine(54, 1000), ApoSetLine(54, 1000, {{10, U("税")}})});

    ApoListFailure failure;
    ASSERT_TRUE(DATA_SO_01(work(), staging(), &failure)) << failure.description.toStdString();

    const auto header =
        rows(U("SI_S01.MDB"), U("SELECT 宅地区分, 宅地番号, 評価員, 用途１, 構造１, 構造２, 区域区分, 用途地域, 地域地区, "
                                "防火区分, 道路種類, 最有効使用の判定, 事例番号１, 事例番号３, 地域スラッシュ１, "
                                "地域スラッシュ２, ㎡管理番号１, 算出区分１, 算出区分７, 公租公課, 備考 FROM 直接法１"));
    ASSERT_EQ(header.size(), 1u); // the second line of the same case overwrote the first
    // The two 算出区分 texts come from items 34 and 106, which lie six groups of twelve apart: 34 + 12
    // × 6 = 106.
    EXPECT_EQ(header.front(), (QStringList{U("1"), U("K-1"), U("鈴木"), U("住宅"), U("木造"), {}, U("市街化区域"),
                                           U("近商"), U("防災"), U("準防"), U("市道"), U("共同住宅, 店舗"), U("J1"),
                                           U("J3"), U("1"), U("0"), {}, U("34"), U("106"), U("税"), U("前のメモ")}));

    // (table, page, value number, expected)
    const std::tuple<const char *, double, double, double> values[] = {
        {"直接法２", 1, 2, 13},      {"直接法２", 1, 3, 2},       {"直接法２", 1, 5, 7},
        {"直接法２", 1, 17, 26},     {"直接法２", 1, 22, 119},    {"直接法２", 9, 9, 99},
        {"直接法２", 2, 0, 0},       {"直接法２", 2, 3, 136},     {"直接法２", 2, 5, 1000},
        {"直接法２", 2, 10, 0},      {"直接法２", 2, 11, 95},     {"直接法２", 2, 13, 1084},
        {"直接法２", 2, 27, 0},      {"直接法２", 2, 24, 160},      {"直接法２", 2, 41, 2000},
        {"直接法２", 2, 42, 177},    {"直接法２", 2, 46, 600},    {"直接法２", 2, 47, 1542},
        {"直接法２", 3, 0, 121},     {"直接法２", 3, 1, 124},     {"直接法２", 3, 103, 35},
        {"直接法２", 3, 713, 117},   {"直接法２", 3, 809, 124},   {"直接法２", 4, 13, 1029},
        {"直接法２", 4, 18, 1044},   {"直接法２", 5, 0, 133},     {"直接法２", 5, 24, 1027},
        {"直接法２", 6, 10, 1054},   {"直接法３", 1, 3, 12345},   {"直接法３", 1, 7, 1},
        {"直接法３", 1, 8, 99},      {"直接法３", 1, 14, 7},      {"直接法３", 1, 16, 0},
    };
    for (const auto &[table, page, number, expected] : values)
        EXPECT_EQ(caseValue(table, U("K-1"), 7, page, number), expected) << table << " " << page << "/" << number;
    // These numbers are left out on purpose of the case card, so no row may exist for them, not
    // even one holding 0.
    for (const auto &[page, number] : {std::pair{1.0, 1.0}, {1.0, 4.0}, {3.0, 101.0}, {3.0, 102.0}})
        EXPECT_EQ(caseValue("直接法２", U("K-1"), 7, page, number), -999999) << page << "/" << number;
}

// Every value of the case card comes from its own item: A n is item n of 0071.TXT, B n item n of 0072.TXT.
TEST_F(ApoSetImportTest, EveryCaseValueComesFromItsItem) {
    makeMasters();
    const std::map<int, QString> itemsA = ApoCaseItems();
    writeLines(U("0071.TXT"), {ApoSetLine(180, 0, itemsA)});
    writeLines(U("0072.TXT"), {ApoSetLine(54, 1000)});
    ASSERT_TRUE(DATA_SO_01(work(), staging()));
    // ApoSetLine() fills an item with its own number unless the map names it, so A(2) is 2 but an
    // item in the map counts as the number its text holds.
    const auto A = [&](int n) {
        const auto it = itemsA.find(n);
        return it == itemsA.end() ? double(n) : Val(it->second);
    };
    // Items of 0072.TXT start from 1000, which keeps them apart from those of 0071.TXT: 28 is item
    // 28 of the first file, 1028 that of the second.
    const auto B = [](int n) { return 1000.0 + n; };
    struct Value {
        const char *table;
        double page, number, expected;
    };
    std::vector<Value> expected;
    const auto from = [&](const char *table, double page, std::initializer_list<std::pair<int, double>> list) {
        for (const auto &[n, v] : list)
            expected.push_back({table, page, double(n), v});
    };
    // Value numbers and item numbers do not run in step: value 3 comes from item 2 and value 8
    // from item 9. The mapping has to be kept as a list and cannot be replaced by an offset.
    from("直接法２", 1,
         {{2, A(1)},   {3, A(2)},   {5, A(4)},   {6, A(7)},   {7, A(13)},  {8, A(9)},   {9, A(10)},
          {10, A(15)}, {11, A(16)}, {12, A(11)}, {13, A(17)}, {14, A(23)}, {15, A(24)}, {16, A(25)},
          {17, A(26)}, {18, A(27)}, {19, A(28)}, {20, A(30)}, {21, A(31)}, {22, A(119)}});
    // Blocks 2 and 3 of page 2 (block 1 and the means are held by the case-card test).
    from("直接法２", 2,
         {{14, 0},      {15, A(151)}, {16, A(152)}, {17, A(150)}, {18, A(153)}, {19, A(154)}, {20, A(155)},
          {21, A(156)}, {22, A(157)}, {23, A(158)}, {24, A(160)}, {25, A(161)}, {26, A(162)}, {27, 0},
          {28, 0},      {29, A(165)}, {30, A(166)}, {31, A(164)}, {32, A(167)}, {33, A(168)}, {34, A(169)},
          {35, A(170)}, {36, A(171)}, {37, A(172)}, {38, A(174)}, {39, A(175)}, {40, A(176)}, {41, 2000},
          {43, A(178)}, {44, A(179)}, {45, A(180)}});
    // Items 121 to 126 are each stored twice on this page, once among the low numbers and once
    // from 805 on, so a change to their mapping touches two places.
    from("直接法２", 3,
         {{0, A(121)},   {1, A(124)},   {2, A(122)},   {3, A(125)},   {4, A(126)},   {5, A(127)},  {6, A(128)},
          {7, A(123)},   {8, A(129)},   {9, A(130)},   {10, A(132)},  {11, A(133)},  {12, A(134)}, {805, A(121)},
          {806, A(122)}, {807, A(123)}, {809, A(124)}, {812, A(125)}, {813, A(126)}});
    // Seven groups of twelve items. Group 1, column 3 is item 35, and group 7, column 13 is 12 × 6
    // + 13 + 32 = 117. Column 2 would be items 34, 46 and so on; those are the 算出区分 texts of the
    // header and are not stored as values.
    for (int j = 1; j <= 7; ++j)
        for (int c = 3; c <= 13; ++c)
            expected.push_back({"直接法２", 3, double(100 * j + c), A(12 * (j - 1) + c + 32)});
    from("直接法２", 4,
         {{0, B(28)},  {1, B(29)},  {2, B(30)},  {3, B(31)},  {4, B(32)},  {5, B(33)},  {6, B(34)},
          {7, B(35)},  {8, B(36)},  {9, B(37)},  {10, B(38)}, {11, B(39)}, {12, B(40)}, {13, B(29)},
          {14, B(41)}, {15, B(30)}, {16, B(42)}, {17, B(43)}, {18, B(44)}});
    // This page mixes the two files. Item 39 of 0072.TXT is used three times, as values 7, 11 and
    // 18.
    from("直接法２", 5,
         {{0, A(133)}, {1, B(6)},   {2, B(7)},   {3, A(124)}, {4, B(8)},   {5, B(9)},   {6, B(11)},
          {7, B(39)},  {8, B(12)},  {9, B(13)},  {10, B(14)}, {11, B(39)}, {12, B(15)}, {13, B(16)},
          {14, B(18)}, {15, A(133)}, {16, B(19)}, {17, B(20)}, {18, B(39)}, {19, B(21)}, {20, B(22)},
          {21, B(24)}, {22, B(25)}, {23, B(26)}, {24, B(27)}});
    from("直接法２", 6,
         {{0, B(45)}, {1, B(46)}, {2, B(47)}, {3, B(48)}, {4, B(49)}, {5, B(50)},
          {6, B(35)}, {7, B(51)}, {8, B(52)}, {9, B(53)}, {10, B(54)}});
    // The zeros are rows that must exist with the value 0; a missing row would read as -999999 and
    // fail.
    from("直接法３", 1,
         {{1, 0},  {2, 0},      {3, A(5)},   {4, 0},      {5, 0},      {6, 0},  {7, A(8)},   {8, A(14)},
          {9, A(18)}, {10, A(19)}, {11, A(20)}, {12, 0}, {13, A(22)}, {14, A(29)}, {15, 0}, {16, 0}});
    for (const Value &v : expected)
        EXPECT_EQ(caseValue(v.table, U("K-1"), 7, v.page, v.number), v.expected)
            << v.table << " " << v.page << "/" << v.number;

    // Items that are texts rather than values go to columns of the header table. 1017 and 1023
    // show that two of them come from 0072.TXT.
    EXPECT_EQ(rows(U("SI_S01.MDB"), U("SELECT 用途２, その他地域地区, 有効率の理由, 事例番号２, 地域スラッシュ３, "
                                      "㎡管理番号２, ㎡管理番号３, 算出区分２, 算出区分６, その他収入, 貸倒れ準備金, "
                                      "その他費用 FROM 直接法１")),
              (std::vector<QStringList>{{U("12"), U("21"), U("33"), U("J2"), U("0"), {}, {}, U("46"), U("94"), U("131"),
                                         U("1017"), U("1023")}}));
}

TEST_F(ApoSetImportTest, CaseStepStoresNothingWhenItCannotStoreEveryLine) {
    const QString count = U("SELECT Count(*) FROM 直接法１");
    // Missing 0072.TXT: no case, no database made.
    writeLines(U("0071.TXT"), {ApoSetLine(180, 0, ApoCaseItems())});
    // A missing file is not a failure: the step answers true and does not even create the case
    // database.
    ASSERT_TRUE(DATA_SO_01(work(), staging()));
    EXPECT_FALSE(QFile::exists(inWork(U("SI_S01.MDB"))));

    std::map<int, QString> second = ApoCaseItems();
    // Another management text makes the second line a case of its own, so a first case left behind
    // would be counted below.
    second[3] = U("K-2");
    std::map<int, QString> bad = second;
    bad[121] = U("12円"); // an item used as a number holding another text
    const std::pair<QStringList, QStringList> cases[] = {
        {{ApoSetLine(180, 0, ApoCaseItems()), ApoSetLine(180, 0, second)}, {ApoSetLine(54, 1000)}}, // 0072 short
        {{ApoSetLine(180, 0, ApoCaseItems()), ApoSetLine(180, 0, bad)}, {ApoSetLine(54, 1000), ApoSetLine(54, 1000)}},
    };
    for (const auto &[a, b] : cases) {
        writeLines(U("0071.TXT"), a);
        writeLines(U("0072.TXT"), b);
        ApoListFailure failure;
        EXPECT_FALSE(DATA_SO_01(work(), staging(), &failure));
        // The message has to give the number of the line at fault, which is the second in both
        // cases.
        EXPECT_TRUE(failure.description.contains(U("2 行目"))) << failure.description.toStdString();
        EXPECT_EQ(rows(U("SI_S01.MDB"), count).front().front(), U("0")); // the first line rolled back too
    }
}

// Killed with everything written but nothing committed, each step leaves its file as it was.
TEST_F(ApoSetImportTest, AStepKilledBeforeItsCommitLeavesItsFileOld) {
    // In the fast style the child is forked at the EXPECT_EXIT and works on the folder as prepared
    // so far. The threadsafe style would run the test again from its start in the child.
    GTEST_FLAG_SET(death_test_style, "fast");
    addRegisterLots(12, {{12, U("中区"), U("中"), 1, 0}, {12, U("中区"), U("中"), 2, 0}});
    ASSERT_TRUE(DATA_SI_04(work(), 12));
    ASSERT_TRUE(DATA_SET_1(work()));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, inWork(U("SI_SET_1.MDB"))));
        // 5 is none of the values the step writes, so a single setting that got through would
        // show.
        db.Execute(U("UPDATE 数値テーブル SET データ = 5"));
        DB_Close(db);
    }
    writeLines(U("0071.TXT"), {ApoSetLine(180, 0, ApoCaseItems())});
    writeLines(U("0072.TXT"), {ApoSetLine(54, 1000)});
    // Added after the tree was built. The tree has two lots and the register three, so the count
    // tells an old tree from a new one.
    addRegisterLots(12, {{12, U("中区"), U("中"), 3, 0}});

    const std::function<bool()> steps[] = {[&] { return DATA_SI_04(work(), 12); }, [&] { return DATA_SET_1(work()); },
                                           [&] { return DATA_SO_01(work(), staging()); }};
    // The observer is set inside the child and so never reaches this process, which is why the
    // step can be run normally at the end. If the observer is not called, the child exits with 0
    // and the check for SIGKILL fails.
    for (const auto &step : steps)
        EXPECT_EXIT(
            {
                SetApoSetCommitObserver([](const QString &) { ::raise(SIGKILL); });
                step();
                std::exit(0); // the kill did not come
            },
            testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(rows(U("SI_04.MDB"), U("SELECT Count(*) FROM 主テーブル")).front().front(), U("2"));
    EXPECT_EQ(rows(U("SI_SET_1.MDB"), U("SELECT DISTINCT データ FROM 数値テーブル")),
              (std::vector<QStringList>{{U("5")}}));
    // The query works because the killed step had already created the database and its tables;
    // only the case values are absent.
    EXPECT_EQ(rows(U("SI_S01.MDB"), U("SELECT Count(*) FROM 直接法２")).front().front(), U("0"));

    // Not killed: all new.
    ASSERT_TRUE(DATA_SI_04(work(), 12));
    // Three lots show that what the killed child left behind does not stand in the way of the next
    // run.
    EXPECT_EQ(rows(U("SI_04.MDB"), U("SELECT Count(*) FROM 主テーブル")).front().front(), U("3"));
}

} // namespace
} // namespace doza::test
