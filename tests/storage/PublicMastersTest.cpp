/*
 * Checks how FillPublicMaster and AddMissingEras put public data into master files, and what
 * PublicMunicipalities reads from the shipped list. A test makes an empty master under a chosen
 * file name, runs the filler on its path and reads the rows back from the file. The file name
 * matters, because masters of the same layout get different content or none. The filler returns
 * true when it added rows and false when it left the file as it was, so a second run is expected
 * to return false.
 */
#include <QDir>
#include <QFile>

#include <algorithm>

#include "common/DbOpener.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "storage/PublicMasters.h"
#include "support/TestEnv.h"

using namespace doza;

namespace public_masters_test {

// One row as the tests compare it. The code is a year for an era, the JIS code for a prefecture
// and the municipality's code for a municipality. The defaulted comparison lets whole lists be
// checked with one EXPECT_EQ.
struct Row {
    double row;
    double code;
    QString name;
    bool operator==(const Row &) const = default;
};

// Reads a master in row order. The name column is a parameter because case masters and lot masters
// call it differently, and because the printed text can be read through the same function.
std::vector<Row> rowsOf(const QString &file, const QString &table, const QString &nameField) {
    std::vector<Row> rows;
    Database db = Database::OpenDatabase(file);
    // The columns are read below by position, so row number, code and name must stay in this
    // order. Sorting by row number makes the result independent of the order in which rows were
    // inserted.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号, コード, ") + nameField + QStringLiteral(" FROM ") +
                                        table + QStringLiteral(" ORDER BY 行番号"),
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(0).toDouble(), rs.Value(1).toDouble(), rs.Value(2).toString()});
    rs.Close();
    // Closed before returning, since the callers go on to run the filler on the same file.
    db.Close();
    return rows;
}

// A master file of a table of cases and where its names stand.
struct MasterCase {
    const char *file;
    int caseWidth;
    // 0 means a case master, made with caseWidth. Another value selects the kind of lot master,
    // and caseWidth is then not used.
    int lotKind;
    const char *table;
    const char *nameField;
    // Null where the test does not look at a printed text.
    const char *printField = nullptr;
};

class PublicMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        QDir().mkpath(path("M"));
    }
    // A master of the case part (kind 1, or 5 for a municipality master; the widths the installation gives)
    // or of the lot part.
    QString make(const char *name, int caseWidth, int lotKind, int caseKind = 1) {
        // The names are used exactly as given, with their mixed upper and lower case, so the tests
        // also cover how file names are matched.
        const QString file = path(QStringLiteral("M/") + QString::fromUtf8(name));
        Database db;
        // A lot kind takes precedence: caseKind and caseWidth are then ignored, so a loop may pass
        // the same caseKind for both sorts of master.
        if (lotKind)
            CreateDb_LotCode(lotKind, file, db);
        else
            Create_MasterDB(caseKind, caseWidth, file, db);
        return file;
    }
};

TEST_F(PublicMasters, EachMasterGetsTheErasOrThePrefecturesOnceInListOrder) {
    // The code of an era is the year before its first year, so code + era year gives the Western
    // year: 1988 + 1 = 1989 for 平成 1.
    const std::vector<Row> eras = {
        {1, 1867, "明治"}, {2, 1911, "大正"}, {3, 1925, "昭和"}, {4, 1988, "平成"}, {5, 2018, "令和"}};
    struct Case {
        const char *file;
        int caseWidth;
        int lotKind;
        const char *table;
        const char *nameField;
        bool prefectures;
    } cases[] = {
        {"MST_001.MDB", 4, 0, "マスタ", "内容", false},
        {"mst_002.MDB", 8, 0, "マスタ", "内容", true},
        {"sicd_001.mdb", 0, 1, "主テーブル", "項目１", false},
        {"SICD_002.MDB", 0, 2, "主テーブル", "項目１", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = make(c.file, c.caseWidth, c.lotKind);
        EXPECT_TRUE(FillPublicMaster(file));
        const std::vector<Row> rows = rowsOf(file, QString::fromUtf8(c.table), QString::fromUtf8(c.nameField));
        if (c.prefectures) {
            // Must hold before the fixed positions up to rows[46] are read.
            ASSERT_EQ(rows.size(), 47u);
            // Row number = JIS code, so a list's n-th line is the prefecture with code n.
            for (const Row &r : rows)
                EXPECT_EQ(r.row, r.code);
            EXPECT_EQ(rows[0], (Row{1, 1, "北海道"}));
            EXPECT_EQ(rows[12], (Row{13, 13, "東京都"}));
            EXPECT_EQ(rows[13], (Row{14, 14, "神奈川県"})); // the longest names fit the 8 characters
            EXPECT_EQ(rows[26], (Row{27, 27, "大阪府"}));
            EXPECT_EQ(rows[45], (Row{46, 46, "鹿児島県"}));
            EXPECT_EQ(rows[46], (Row{47, 47, "沖縄県"}));
        } else {
            EXPECT_EQ(rows, eras);
        }
        // A second run finds rows and adds none.
        EXPECT_FALSE(FillPublicMaster(file));
        // The return value alone would not show rows added by mistake, so the file is counted
        // again.
        EXPECT_EQ(rowsOf(file, QString::fromUtf8(c.table), QString::fromUtf8(c.nameField)).size(), rows.size());
    }
}

// Two ways to be left alone: the master already has a row, or its file name is not one that the
// filler serves.
TEST_F(PublicMasters, AUsersRowsAndOtherMastersAreLeftAlone) {
    const QString prefectures = make("MST_002.MDB", 8, 0);
    const QString municipalities = make("sicd_313.mdb", 0, 3);
    for (const QString &file : {prefectures, municipalities}) {
        Database db = Database::OpenDatabase(file);
        // The two layouts differ in table name and in the name of the text field.
        const QString table = file == prefectures ? QStringLiteral("マスタ (行番号, コード, 内容)")
                                                  : QStringLiteral("主テーブル (行番号, コード, 項目１)");
        // Row 1 with code 13 could not come from the filler, which gives 東京都 row 13. An
        // overwritten or extended list would therefore show in the comparison below.
        db.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (1, 13, '東京都')"));
        db.Close();
    }
    EXPECT_FALSE(FillPublicMaster(prefectures));
    EXPECT_EQ(rowsOf(prefectures, "マスタ", "内容"), (std::vector<Row>{{1, 13, "東京都"}}));
    EXPECT_FALSE(FillPublicMaster(municipalities));
    EXPECT_EQ(rowsOf(municipalities, "主テーブル", "項目１"), (std::vector<Row>{{1, 13, "東京都"}}));

    // Names that only look like a municipality master, and a master of another kind.
    const MasterCase others[] = {
        {"MST_005_13.MDB", 4, 0, "マスタ", "内容"},     {"MST_003_48.MDB", 20, 0, "マスタ", "内容"},
        {"MST_003_00.MDB", 20, 0, "マスタ", "内容"},    {"MST_003_131.MDB", 20, 0, "マスタ", "内容"},
        {"sicd_3+1.mdb", 0, 3, "主テーブル", "項目１"}, {"sicd_413.mdb", 0, 4, "主テーブル", "項目１"},
    };
    // Prefecture numbers run from 1 to 47, so 48 and 00 are out of range, 131 has a digit too
    // many, and "+1" is a number to a lenient parser but not two digits. The 005 and 413 names
    // have valid digits, 13, but belong to other masters.
    for (const MasterCase &c : others) {
        SCOPED_TRACE(c.file);
        const QString file = make(c.file, c.caseWidth, c.lotKind);
        EXPECT_FALSE(FillPublicMaster(file));
        EXPECT_TRUE(rowsOf(file, QString::fromUtf8(c.table), QString::fromUtf8(c.nameField)).empty());
    }
}

TEST_F(PublicMasters, AMunicipalityMasterGetsItsPrefecturesMunicipalitiesFromTheShippedList) {
    const std::vector<PublicMunicipality> list = PublicMunicipalities();
    ASSERT_EQ(list.size(), 1912u);
    // Looks for prefecture and code together, as codes repeat between prefectures: 101 is 札幌市中央区
    // in 1 and 千代田区 in 13. Without a match it returns an empty entry, so the name comparison fails
    // instead of the test crashing.
    const auto find = [&](int prefecture, int code) {
        for (const PublicMunicipality &m : list)
            if (m.prefecture == prefecture && m.code == code)
                return m;
        return PublicMunicipality{};
    };
    EXPECT_EQ(find(14, 204).name, "鎌倉市");
    EXPECT_EQ(find(14, 204).kana, "ｶﾏｸﾗｼ");
    EXPECT_EQ(find(1, 101).name, "札幌市中央区");
    EXPECT_EQ(find(13, 101).name, "千代田区");
    EXPECT_EQ(find(47, 382).name, "八重山郡与那国町");
    // A designated city under its own code beside its wards.
    EXPECT_EQ(find(14, 100).name, "横浜市");
    EXPECT_EQ(find(14, 100).kana, "ﾖｺﾊﾏｼ");
    EXPECT_EQ(find(40, 130).name, "福岡市");

    // The case master also gets the name as its printed text, the lot master as its 項目２.
    const MasterCase cases[] = {
        {"MST_003_14.MDB", 20, 0, "マスタ", "内容", "印刷内容"},
        {"sicd_314.mdb", 0, 3, "主テーブル", "項目１", "項目２"},
    };
    // Both file names end in the prefecture number, 14, and so both masters must receive the same
    // 61 municipalities.
    for (const MasterCase &c : cases) {
        SCOPED_TRACE(c.file);
        // The 5 asks for the municipality layout of the case master, which has the printed text.
        // It has no effect on the lot master.
        const QString file = make(c.file, c.caseWidth, c.lotKind, 5);
        EXPECT_TRUE(FillPublicMaster(file));
        const std::vector<Row> rows = rowsOf(file, QString::fromUtf8(c.table), QString::fromUtf8(c.nameField));
        ASSERT_EQ(rows.size(), 61u);
        // Row numbers run on from 1 while the codes have gaps: 鎌倉市 has code 204 but is row 34, at
        // index 33.
        EXPECT_EQ(rows[0], (Row{1, 100, "横浜市"}));
        EXPECT_EQ(rows[1], (Row{2, 101, "横浜市鶴見区"}));
        EXPECT_EQ(rows[33], (Row{34, 204, "鎌倉市"}));
        EXPECT_EQ(rows[47], (Row{48, 301, "三浦郡葉山町"}));
        EXPECT_EQ(rows.back(), (Row{61, 402, "愛甲郡清川村"}));
        // Reads the second text field in place of the name; equal lists mean that it holds the
        // same name in all 61 rows.
        const std::vector<Row> printed = rowsOf(file, QString::fromUtf8(c.table), QString::fromUtf8(c.printField));
        EXPECT_EQ(printed, rows);
        EXPECT_FALSE(FillPublicMaster(file));
    }

    // A master of the older layout without the printed text gets the names.
    const QString older = make("MST_003_13.MDB", 20, 0);
    EXPECT_TRUE(FillPublicMaster(older));
    EXPECT_EQ(rowsOf(older, "マスタ", "内容").size(), 62u);

    // Without the list a municipality master stays empty, to be filled at a later start.
    ASSERT_TRUE(QFile::remove(path("PublicData/municipalities.tsv")));
    // The same call returned 1912 entries at the top of this test, so an empty result now shows
    // that the list is not kept from the earlier call. A missing file gives an empty list, not an
    // exception. The removal comes last because the checks above need the file.
    EXPECT_TRUE(PublicMunicipalities().empty());
    const QString bare = make("MST_003_01.MDB", 20, 0, 5);
    // Nothing was added, so the result is false and the master stays empty, which leaves it open
    // to a later fill.
    EXPECT_FALSE(FillPublicMaster(bare));
    EXPECT_TRUE(rowsOf(bare, "マスタ", "内容").empty());
}

// Unlike FillPublicMaster, AddMissingEras works on a master that already has rows. It recognises
// the eras present and adds the others behind them.
TEST_F(PublicMasters, AnEraMasterKeepsItsRowsAndGetsOnlyTheErasItLacks) {
    const MasterCase cases[] = {
        {"MST_001.MDB", 4, 0, "マスタ", "内容"},
        {"SICD_001.mdb", 0, 1, "主テーブル", "項目１"},
    };
    for (const MasterCase &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = make(c.file, c.caseWidth, c.lotKind);
        const QString table = QString::fromUtf8(c.table);
        const QString field = QString::fromUtf8(c.nameField);
        {
            // The block ends the connection before AddMissingEras works on the file.
            Database db = Database::OpenDatabase(file);
            const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, コード, ") + field +
                                   QStringLiteral(") VALUES (?, ?, ?)");
            // The rows are out of era order and have gaps in their numbers, so the result shows
            // whether existing rows get renumbered or sorted.
            db.Execute(insert, {2.0, 1988.0, QStringLiteral("平成")});
            db.Execute(insert, {7.0, 1925.0, QStringLiteral("昭和")});
            // This row is none of the five eras and has to survive unchanged.
            db.Execute(insert, {9.0, 0.0, QStringLiteral("西暦")});
            db.Close();
        }
        EXPECT_TRUE(AddMissingEras(file));
        // The highest row number in use is 9, so the three missing eras get 10, 11 and 12 in their
        // own order. The gaps at 1, 3 to 6 and 8 are not filled.
        EXPECT_EQ(rowsOf(file, table, field), (std::vector<Row>{{2, 1988, "平成"},
                                                                 {7, 1925, "昭和"},
                                                                 {9, 0, "西暦"},
                                                                 {10, 1867, "明治"},
                                                                 {11, 1911, "大正"},
                                                                 {12, 2018, "令和"}}));
        // All five eras are present now, so a second run has nothing to add.
        EXPECT_FALSE(AddMissingEras(file));
    }
    // A prefecture master is refused although its table has the same name and fields as an era
    // master.
    EXPECT_FALSE(AddMissingEras(make("MST_002.MDB", 8, 0)));
    // There is no file at this path; the answer is false rather than an exception.
    EXPECT_FALSE(AddMissingEras(path("M/mst_001.mdb.missing")));
}

// The choice masters whose items other systems' files number: each item under its own row number, once.
TEST_F(PublicMasters, AChoiceMasterGetsItsItemsUnderTheirRowNumbers) {
    // These masters are read by row number and 項目, without a code, so rowsOf() does not fit them.
    const auto items = [](const QString &file) {
        std::vector<std::pair<double, QString>> rows;
        Database db = Database::OpenDatabase(file);
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号, 項目 FROM 主テーブル ORDER BY 行番号"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.emplace_back(rs.Value(0).toDouble(), rs.Value(1).toString());
        rs.Close();
        db.Close();
        return rows;
    };
    // Creates an empty choice master under the given name and returns its path. The name alone
    // tells the masters of this test apart, since they are all created with the same call.
    const auto choiceMaster = [&](const char *name) {
        const QString file = path(QStringLiteral("M/") + QString::fromUtf8(name));
        Database db;
        CreateTable_LotMaster(255, file, db);
        return file;
    };
    const QString uses = choiceMaster("SIMT_002.mdb");
    EXPECT_TRUE(FillPublicMaster(uses));
    const auto rows = items(uses);
    ASSERT_EQ(rows.size(), 14u);
    // The numbers must run from 1 to 14 without a gap, because an item is referred to by its row
    // number.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].first, double(i + 1));
    // Samples from the start, middle and end of the list pin the items to their numbers: rows[3]
    // is item 4, 併住.
    EXPECT_EQ(rows[0].second, "繁華");
    EXPECT_EQ(rows[3].second, "併住");
    EXPECT_EQ(rows[5].second, "普住");
    EXPECT_EQ(rows[10].second, "家内");
    EXPECT_EQ(rows[12].second, "観光");
    EXPECT_EQ(rows[13].second, "他");
    EXPECT_FALSE(FillPublicMaster(uses));
    EXPECT_EQ(items(uses).size(), 14u);

    const QString nuisances = choiceMaster("simt_020.MDB");
    EXPECT_TRUE(FillPublicMaster(nuisances));
    // The complete list is compared here, so a swapped pair would fail as well as a missing item.
    EXPECT_EQ(items(nuisances), (std::vector<std::pair<double, QString>>{{1, "有"}, {2, "無"}}));
    const QString levels = choiceMaster("simt_031.MDB");
    EXPECT_TRUE(FillPublicMaster(levels));
    EXPECT_EQ(items(levels), (std::vector<std::pair<double, QString>>{{1, "等　高"}, {2, "高低差"}}));
    // A master whose items no file numbers stays empty.
    const QString paving = choiceMaster("simt_005.MDB");
    // Same layout as the masters above, but with a name for which there are no items: the result
    // is false and no row appears.
    EXPECT_FALSE(FillPublicMaster(paving));
    EXPECT_TRUE(items(paving).empty());
}

} // namespace public_masters_test
