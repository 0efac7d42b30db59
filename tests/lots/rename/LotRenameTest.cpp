/*
 * Runs the lot key conversion, the municipality conversion and the complete lot deletion on
 * database files in a work folder, and checks that each takes effect in every file or in none. The
 * shared fixture fills the folder with makeWork; the tests then read single facts through keys and
 * value, or compare the whole folder through dump. Message boxes are answered by a responder that
 * has to be set up before the call that shows them. The kill tests run a conversion in a child
 * process, end it part way and call SettleCityChange before they read the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <random>

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "lots/rename/LotKeyConversion.h"
#include "lots/rename/MunicipalityConversion.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotDelete.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SchemaText.h"
#include "support/DbTestUtil.h"
#include "support/TestEnv.h"
#include "tools/LotSaveKillHarness.h"

using namespace doza;

namespace {

// A and B share the number X and differ only in the first lot number, so a conversion that matched
// on X alone would also catch B.
const LotKey kA{201, U("A市"), U("X"), 1, 0};
const LotKey kB{201, U("A市"), U("X"), 2, 0};
// C has the first lot number 1 like A, which is why queries on that number below also have to
// exclude 'C'.
const LotKey kC{201, U("A市"), U("C"), 1, 0}; // child of A
// Differs from A in every key column but the last, so each of those columns shows whether it was
// rewritten.
const LotKey kNew{202, U("B市"), U("Y"), 2, 0};

// The case row in 直接法１ holds only the lot number. The two lot numbers after it are rows of 直接法２ on
// page 1: 値番号 4 is the first and 5 the second, so renaming a lot here means changing two tables.
const char *const kDirectLayout = R"(
table 直接法１
管理１   | Text(40)  |   | allowed
管理２   | Double    |   |
宅地番号 | Text(40)  |   | allowed
table 直接法２
管理１ | Text(40) |   | allowed
管理２ | Double   |   |
頁番号 | Double   |   |
値番号 | Double   |   |
値     | Double   |   | allowed
)";

// SetUp leaves the work folder empty. Each test calls makeWork itself, and the kill tests remove
// the folder and call it again before every run.
class LotRenameFixture : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // File number 3 goes with the folder DATA/0003 and with the first argument of the CreateDb
        // calls in makeWork; change them together.
        workFile().glFileNo = 3;
        folders().giJireiStoreMode = 3;
        work = path("DATA/0003");
        QDir().mkpath(work);
    }
    QString file(const QString &name) const { return work + u'/' + name; }

    // The database is local to the call, so no handle from here is still around when a conversion
    // or a deletion needs the file.
    void exec(const QString &name, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(file(name));
        db.Execute(sql, params);
    }
    // Puts one row for the lot into every table of the file that has a lot number column, so main
    // and sub tables are filled alike. Only the first value of more is used, as 行番号.
    void addLot(const QString &name, const LotKey &k, const QVariantList &more = {}) {
        Database db = Database::OpenDatabase(file(name));
        for (const TableDef &t : db.TableDefs()) {
            if (!t.field(U("標準宅地番号")))
                continue;
            Recordset rs = db.OpenRecordset(t.name, RecordsetType::Table);
            rs.AddNew();
            // Has to come before the lot's own values: the loop below then overwrites whatever was
            // put into the five key columns.
            test::FillKeyFields(rs, t);
            for (int i = 0; i < 5; ++i)
                rs.SetValue(LotKeyFields()[i], k.Values()[i]);
            // The row number tells apart the two rows that makeWork gives each lot in the S file.
            if (!more.isEmpty())
                rs.SetValue(U("行番号"), more[0]);
            rs.Update();
        }
    }
    // A work folder of municipality 201 with lots A, B and C (C a child of A), a correction row, a drawing row and
    // a direct-method case naming A.
    void makeWork() {
        Database db;
        CreateDb_H(3, file("SI_201_H.MDB"), db, "SI_201_H.MDB", false);
        CreateDb_M(3, file("SI_201_M.MDB"), db, "SI_201_M.MDB", false);
        CreateDb_S(3, file("SI_201_S.MDB"), db, "SI_201_S.MDB", false);
        CreateDb_K(3, file("SI_201_K.MDB"), db, "SI_201_K.MDB", false);
        CreateDb_SI_04(3, file("SI_04.MDB"), db);
        CreateDb_SI_05(3, file("SI_05.MDB"), db);
        CreateDb_SI_HOSEI(3, file("SI_HOSEI.MDB"), db);
        // A fatal assertion can stand only in a function that returns void, so makeWork cannot be
        // changed to return a value.
        ASSERT_TRUE(GenkyoDB_Create(file("GenkyoMap.mdb")));
        Database s01 = Database::CreateDatabase(file("SI_S01.MDB"));
        CreateTablesFromSchema(s01, QString::fromUtf8(kDirectLayout));
        // Closed here because exec opens the same file again further down.
        s01.Close();
        for (const LotKey &k : {kA, kB, kC}) {
            for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_K.MDB", "SI_05.MDB"})
                addLot(n, k);
            // Two rows for each of three lots make 6 in the S file; the tests count on it, with 4
            // left once A has moved out.
            for (int r = 1; r <= 2; ++r)
                addLot("SI_201_S.MDB", k, {r});
            exec("GenkyoMap.mdb",
                 U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_SYOZAI, F_PIC_PATH01)"
                   " VALUES (?,?,?,?,?,'所在','図1.bmp')"),
                 k.Values());
        }
        // A and B are top rows of the tree and leave the parent columns unset, which keys with the
        // prefix 親 reads back as "0|||0|0".
        for (const LotKey &k : {kA, kB})
            exec("SI_04.MDB",
                 U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2)"
                   " VALUES (1, 0, ?, ?, ?, ?, ?)"),
                 k.Values());
        // C's row carries its own key and A's as its parent, so converting A must also rewrite a
        // row that belongs to another lot.
        exec("SI_04.MDB",
             U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2,"
               " 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号1, 親標準宅地番号2)"
               " VALUES (0, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             kC.Values() + kA.Values());
        // This row names A by number only, X 1 0, without a municipality.
        exec("SI_HOSEI.MDB", U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２) VALUES ('事例', 'X', 1, 0)"));
        exec("SI_S01.MDB", U("INSERT INTO 直接法１ (管理１, 管理２, 宅地番号) VALUES ('D', 1, 'X')"));
        // Stores A's numbers for the direct-method case: value 4 is 1 and value 5 is 0.
        for (const auto &[no, v] : {std::pair{4, 1}, {5, 0}})
            exec("SI_S01.MDB", U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', 1, 1, ?, ?)"),
                 {no, v});
    }

    // Every row of every table of every database of the folder (and the file names), for "nothing changed".
    QStringList dump() {
        QStringList out;
        // The file names go into the result as well, so a file that was added or removed makes two
        // dumps differ even when it holds no rows.
        for (const QString &name : QDir(work).entryList({"*.MDB", "*.mdb"}, QDir::Files, QDir::Name)) {
            out << name;
            Database db = Database::OpenDatabase(file(name));
            for (const TableDef &t : db.TableDefs()) {
                Recordset rs = db.OpenRecordset("SELECT * FROM [" + t.name + "]", RecordsetType::Snapshot);
                QStringList rows;
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    QStringList cells;
                    for (int i = 0; i < rs.FieldCount(); ++i)
                        cells << Nz_Str(rs.Value(i));
                    rows << cells.join('|');
                }
                // Rows are sorted because a rewritten or moved row may come back in another place,
                // which is no difference here.
                rows.sort();
                // A table without rows gives a line that ends in the colon, as in
                // "SI_202_H.MDB/主テーブル:". The kill tests rely on this to tell empty files from
                // filled ones.
                out << name + "/" + t.name + ":" + rows.join(";");
            }
        }
        return out;
    }
    // The keys of a table as "no|name|lot|1|2".
    QStringList keys(const QString &name, const QString &table = U("主テーブル"), const QString &prefix = {}) {
        // A missing file gives one entry that no key can equal, so a comparison fails with a
        // readable text.
        if (!QFile::exists(file(name)))
            return {"missing"};
        Database db = Database::OpenDatabase(file(name));
        Recordset rs = db.OpenRecordset("SELECT * FROM [" + table + "]", RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LotKey k = LotKeyOfRow(rs, prefix);
            out << Nz_Str(k.shikuNo) + "|" + k.shiku + "|" + k.lotNo + "|" + Nz_Str(k.lotNo1) + "|" + Nz_Str(k.lotNo2);
        }
        // Expected lists have to be written in this text order: with the same municipality, C 1
        // comes before X 1, and X 1 before X 2.
        out.sort();
        return out;
    }
    static QString text(const LotKey &k) {
        return Nz_Str(k.shikuNo) + "|" + k.shiku + "|" + k.lotNo + "|" + Nz_Str(k.lotNo1) + "|" + Nz_Str(k.lotNo2);
    }
    // Every row also asks for a new short name, so a refused conversion that still wrote the name
    // would show up in dump.
    static LotRenameRow row(const LotKey &from, const LotKey &to) {
        LotRenameRow r;
        r.oldKey = from;
        r.newKey = to;
        r.shortName = U("新略称");
        return r;
    }
    // Gives the first column of the first row as text, or "none" when nothing matches, so a
    // missing row is not mistaken for an empty value.
    QString value(const QString &name, const QString &sql) {
        Database db = Database::OpenDatabase(file(name));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        return rs.IsEOF() ? QString("none") : Nz_Str(rs.Value(0));
    }

    QString work;
};

class LotKeyConversionTest : public LotRenameFixture {};

// Follows A through every kind of reference makeWork sets up: its own rows, C's parent columns,
// the correction row, the drawing and the direct-method case. B and C must stay behind in the
// files of 201.
TEST_F(LotKeyConversionTest, NewKeyEverywhereAndTheLotMovesToTheNewMunicipality) {
    makeWork();
    EXPECT_TRUE(Cnv_LotRow(work, row(kA, kNew), true));

    const QStringList left = {text(kC), text(kB)};
    for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_K.MDB"})
        EXPECT_EQ(keys(n), left) << n;
    EXPECT_EQ(keys("SI_201_H.MDB", U("サブテーブル")), left);
    // Two rows each for B and C; A's two rows are expected in the S file of 202.
    EXPECT_EQ(keys("SI_201_S.MDB").size(), 4);
    for (const char *n : {"SI_202_H.MDB", "SI_202_M.MDB", "SI_202_K.MDB"})
        EXPECT_EQ(keys(n), QStringList{text(kNew)}) << n;
    EXPECT_EQ(keys("SI_202_H.MDB", U("サブテーブル")), QStringList{text(kNew)});
    EXPECT_EQ(keys("SI_202_S.MDB"), (QStringList{text(kNew), text(kNew)}));
    EXPECT_EQ(keys("SI_05.MDB"), (QStringList{text(kC), text(kB), text(kNew)}));
    EXPECT_EQ(
        value("SI_04.MDB", U("SELECT 親標準宅地番号 & '/' & 親市区町村 FROM 主テーブル WHERE 標準宅地番号 = 'C'")),
        U("Y/B市"));
    EXPECT_EQ(value("SI_HOSEI.MDB", U("SELECT 管理番号 FROM 主テーブル WHERE 番号１ = 2")), U("Y"));
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT F_SYOZAI & '/' & F_PIC_PATH01 FROM T_HYOTAKU WHERE F_SIKUNO = 202"
                                       " AND F_NUMBER1 = 'Y' AND F_NUMBER2 = 2")),
              U("所在/図1.bmp"));
    // Still three drawings: A's row was changed and not copied, and its other columns came along.
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT COUNT(*) FROM T_HYOTAKU")), "3");
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 宅地番号 FROM 直接法１")), "Y");
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 値 FROM 直接法２ WHERE 値番号 = 4")), "2");
    EXPECT_EQ(value("SI_202_H.MDB", U("SELECT 略称 FROM 主テーブル")), U("新略称"));
}

// A direct-method case without a row for the second lot number (read as 0) names the old lot all the same;
// it gets the row with the new number.
TEST_F(LotKeyConversionTest, ADirectCaseWithoutItsSecondNumberRowGetsTheNewOne) {
    makeWork();
    exec("SI_S01.MDB", U("DELETE FROM 直接法２ WHERE 値番号 = 5"));
    // The second number 7 differs from the 0 that a missing row stands for, so the new value can
    // only be kept by adding a row.
    const LotKey to{202, U("B市"), U("Y"), 2, 7};
    EXPECT_TRUE(Cnv_LotRow(work, row(kA, to), true));
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 宅地番号 FROM 直接法１")), "Y");
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 値 FROM 直接法２ WHERE 頁番号 = 1 AND 値番号 = 4")), "2");
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 値 FROM 直接法２ WHERE 頁番号 = 1 AND 値番号 = 5")), "7");
    // Two rows in all: the changed value 4 and the added value 5.
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT COUNT(*) FROM 直接法２")), "2");
}

// A taken key (also one the engine takes for the same, width aside) and an unchanged row are refused: no file
// changes and no file is made.
TEST_F(LotKeyConversionTest, TakenKeysAreRefusedWithNothingChanged) {
    makeWork();
    const QStringList before = dump();
    // The cases run in turn on one folder, which works only because each must leave it as it was.
    // In the messages a second number of 0 is left out, as in "X 2‐", while 3 is shown, as in "Z
    // 5‐3". The last two cases differ in that 201 has a register without the lot and 203 has no
    // register at all.
    const struct {
        LotKey from, to;
        QString message;
    } cases[] = {
        {kA, kB, U("【変更後】の X 2‐は既に存在しているので変換できませんでした。")},
        {kA, LotKey{201, U("A市"), U("Ｘ"), 2, 0}, U("【変更後】の Ｘ 2‐は既に存在しているので変換できませんでした。")},
        {kA, kA, U("【変更後】の X 1‐は既に存在しているので変換できませんでした。")},
        {LotKey{201, U("A市"), U("Z"), 5, 3}, kNew, U("【変更前】の Z 5‐3は存在しません。")},
        {LotKey{203, U("C市"), U("Z"), 5, 3}, kNew, U("【変更前】の標準宅地調書は存在しません。")},
    };
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, c.message);
        EXPECT_FALSE(Cnv_LotRow(work, row(c.from, c.to), true)) << c.message.toStdString();
        EXPECT_TRUE(boxes.allAnswered()) << c.message.toStdString();
        EXPECT_EQ(dump(), before) << c.message.toStdString();
    }
}

// A file whose rewrite fails after others were rewritten (and the lot moved to a new municipality's files): every
// file stays old and the new municipality's files are gone again.
TEST_F(LotKeyConversionTest, AFailureInTheMiddleLeavesEveryFileOld) {
    makeWork();
    Database db = Database::CreateDatabase(file("SI_07.MDB"));
    // The lot number column holds a single character: A's X fits, but the two characters of YY do
    // not, so the rewrite of this file fails.
    CreateTablesFromSchema(db, QString::fromUtf8(R"(
table 主テーブル
市区町村№     | Double   | 0 |
市区町村       | Text(10) |   | allowed
標準宅地番号   | Text(1)  |   | allowed
標準宅地番号１ | Double   | 0 |
標準宅地番号２ | Double   | 0 |
)"));
    db.Close();
    addLot("SI_07.MDB", kA);
    // Taken after SI_07.MDB was added, so that file is part of the state that has to survive.
    const QStringList before = dump();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    LotKey longer = kNew;
    longer.lotNo = U("YY");
    EXPECT_FALSE(Cnv_LotRow(work, row(kA, longer), true));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(QFile::exists(file("SI_202_H.MDB")));
}

// Old and new key are the same here and only the width of the number changes, which Cnv_LotRow
// refuses as a taken key.
TEST_F(LotKeyConversionTest, FullWidthNumberEverywhere) {
    makeWork();
    EXPECT_TRUE(Cnv_LotRowZenkaku(work, row(kA, kA), U("Ｘ"), false));
    // The row is found by its first number and by not being C, since the engine takes X and Ｘ for
    // the same. The comparison with the expected text does tell the widths apart.
    EXPECT_EQ(
        value("SI_05.MDB", U("SELECT 標準宅地番号 FROM 主テーブル WHERE 標準宅地番号1 = 1 AND 標準宅地番号 <> 'C'")),
        U("Ｘ"));
    EXPECT_EQ(value("SI_201_H.MDB", U("SELECT 略称 FROM 主テーブル WHERE 標準宅地番号1 = 1 AND 標準宅地番号 <> 'C'")),
              U("新略称"));
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT F_NUMBER1 FROM T_HYOTAKU WHERE F_NUMBER2 = 1 AND F_NUMBER1 <> 'C'")),
              U("Ｘ"));
    EXPECT_EQ(value("SI_S01.MDB", U("SELECT 宅地番号 FROM 直接法１")), "X"); // not asked for
    // Still three lots, so the row was rewritten in place and not added a second time.
    EXPECT_EQ(keys("SI_201_H.MDB").size(), 3);
}

class MunicipalityConversionTest : public LotRenameFixture {};

// Moves all three lots at once, and no register file of 201 may remain. The two answers stand for
// the question before the start and the message at the end.
TEST_F(MunicipalityConversionTest, EveryLotAndItsFilesTakeTheNewNumber) {
    makeWork();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("A市のデータを【B市】に変換を開始しても良いですか？"))
        .answer(vbOK, U("表題入力にて市区町村を【B市】に変更してください。"));
    // Starts below any real maximum, so the check further down also fails if progress is never
    // reported.
    int maximum = -1;
    EXPECT_TRUE(DATA_CNV2(work, {201, U("A市"), 202, U("B市")}, [&](int, int m) { maximum = std::max(maximum, m); }));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_GT(maximum, 5);
    const QStringList moved = {U("202|B市|C|1|0"), U("202|B市|X|1|0"), U("202|B市|X|2|0")};
    for (const char *n : {"SI_202_H.MDB", "SI_202_M.MDB", "SI_202_K.MDB", "SI_05.MDB"})
        EXPECT_EQ(keys(n), moved) << n;
    EXPECT_EQ(keys("SI_202_S.MDB").size(), 6);
    // A and B still have no parent, and C's parent is A under its new key.
    EXPECT_EQ(keys("SI_04.MDB", U("主テーブル"), U("親")),
              (QStringList{U("0|||0|0"), U("0|||0|0"), U("202|B市|X|1|0")}));
    for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_S.MDB"})
        EXPECT_FALSE(QFile::exists(file(n))) << n;
    EXPECT_FALSE(QFile::exists(file("SI_201_K.MDB")));
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT COUNT(*) FROM T_HYOTAKU WHERE F_SIKUNO = 202 AND F_SIKU = 'B市'")), "3");
    // The folder used during the run has to be gone once the conversion is complete.
    EXPECT_FALSE(QFileInfo::exists(file(QString::fromUtf16(kCityChangeRunFolder))));
}

// No file of the old number stays behind, so the data can be moved back to it.
TEST_F(MunicipalityConversionTest, TheDataMovesBackToItsOldNumber) {
    makeWork();
    const QStringList before = dump();
    for (const CityChange &c : {CityChange{201, U("A市"), 202, U("B市")}, CityChange{202, U("B市"), 201, U("A市")}}) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に変換を開始しても良いですか？")).answer(vbOK, U("に変換が終了しました。"));
        EXPECT_TRUE(DATA_CNV2(work, c));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Equal dumps mean that both the rows and the file names are back, with no file of 202 left
    // over.
    EXPECT_EQ(dump(), before);
}

// The same number with another name renames the municipality where its files stand; the same number and name
// changes nothing.
TEST_F(MunicipalityConversionTest, TheSameNumberTakesTheNewNameInPlace) {
    makeWork();
    const QStringList before = dump();
    {
        MsgBoxResponder boxes;
        // One answer only: the refusal comes before the question whether to start.
        boxes.answer(vbOK, U("変換前と変換後の市区町村が同じです。"));
        EXPECT_FALSE(DATA_CNV2(work, {201, U("A市"), 201, U("A市")}));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(dump(), before);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("A市のデータを【北区】に変換を開始しても良いですか？"))
        .answer(vbOK, U("表題入力にて市区町村を【北区】に変更してください。"));
    EXPECT_TRUE(DATA_CNV2(work, {201, U("A市"), 201, U("北区")}));
    EXPECT_TRUE(boxes.allAnswered());
    const QStringList renamed = {U("201|北区|C|1|0"), U("201|北区|X|1|0"), U("201|北区|X|2|0")};
    for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_K.MDB", "SI_05.MDB"})
        EXPECT_EQ(keys(n), renamed) << n;
    EXPECT_EQ(keys("SI_201_S.MDB").size(), 6);
    EXPECT_EQ(keys("SI_04.MDB", U("主テーブル"), U("親")),
              (QStringList{U("0|||0|0"), U("0|||0|0"), U("201|北区|X|1|0")}));
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT COUNT(*) FROM T_HYOTAKU WHERE F_SIKUNO = 201 AND F_SIKU = '北区'")), "3");
    EXPECT_FALSE(QFileInfo::exists(file(QString::fromUtf16(kCityChangeRunFolder))));
}

// One file of the target number is enough for a refusal, even an M file without lots and with no
// register beside it.
TEST_F(MunicipalityConversionTest, ATakenNumberIsRefused) {
    makeWork();
    const QStringList before = dump();
    Database db;
    CreateDb_M(3, file("SI_202_M.MDB"), db, "SI_202_M.MDB", false);
    const QStringList withTaken = dump();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("既に存在"));
        EXPECT_FALSE(DATA_CNV2(work, {201, U("A市"), 202, U("B市")}));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(dump(), withTaken);
    QFile::remove(file("SI_202_M.MDB"));
    EXPECT_EQ(dump(), before);
}

class LotRenameKillTest : public LotRenameFixture {};

// Killed before the commit record every file is old; killed after it (or during the renames of the municipality
// files) the next open, or the next run, makes every file new.
TEST_F(LotRenameKillTest, AKilledConversionIsAllOldOrAllNew) {
    // The mode picks the conversion the child runs and stopAt the point where it ends itself. Only
    // "file1" lies before the commit record, so only there the old state is expected.
    const struct {
        const char *mode, *stopAt;
        bool expectNew;
    } cases[] = {{"key", "file1", false},
                 {"key", "record", true},
                 {"city", "file1", false},
                 {"city", "record", true},
                 {"city", "moved", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.stopAt);
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        makeWork();
        const QStringList before = dump();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(DOZA_LOT_RENAME_CHILD), {path("DATA"), c.mode, c.stopAt});
        ASSERT_TRUE(p.waitForFinished(20000));
        // Makes sure the child really died at the stop point; a run that went through would make
        // the "new" cases pass without testing anything.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        // Has to come before the folder is read, since a municipality conversion stopped while its
        // files are renamed is completed here.
        SettleCityChange(work);
        if (!c.expectNew) {
            // The new municipality's files the move made may stay, empty.
            EXPECT_EQ(dump().filter(QRegularExpression("^SI_202_.*:.+$")), QStringList());
            // Leaves out the lines of the 202 files, which were checked just above, and compares
            // all the rest with the state before the run.
            EXPECT_EQ(dump().filter(QRegularExpression("^(?!SI_202_)")), before);
            continue;
        }
        // A key conversion moves A alone, so one drawing belongs to 202; a municipality conversion
        // moves all three lots and takes the files of 201 away.
        if (QByteArray(c.mode) == "key") {
            EXPECT_EQ(keys("SI_202_H.MDB"), QStringList{text(kNew)});
            EXPECT_EQ(keys("SI_05.MDB"), (QStringList{text(kC), text(kB), text(kNew)}));
            EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT COUNT(*) FROM T_HYOTAKU WHERE F_SIKUNO = 202")), "1");
        } else {
            EXPECT_EQ(keys("SI_202_H.MDB").size(), 3);
            EXPECT_EQ(keys("SI_05.MDB").filter(U("202|B市")).size(), 3);
            EXPECT_FALSE(QFile::exists(file("SI_201_H.MDB")));
            EXPECT_EQ(keys("SI_202_S.MDB").size(), 6);
        }
        EXPECT_EQ(killtest::UnitLeftovers(work, "-dozacommit"), QStringList());
    }
}

// Killed at moments spread over a whole run, each conversion leaves the folder wholly old or, once settled, wholly
// new (the new municipality's files an unfinished move made may stay, empty).
TEST_F(LotRenameKillTest, KilledAtAnyMomentTheFolderIsAllOldOrAllNew) {
    // The span a whole run takes shrinks to the quickest run seen: a first run slowed by a busy machine would
    // otherwise put every moment past the end of the quicker runs after it, and nothing would be killed.
    int span = 0;
    // Returns true if the child came to its normal end. The result goes by how the process ended
    // and not by the time limit, so a child that finishes just before the kill still counts as
    // finished.
    const auto runChild = [&](const char *mode, int killAfterMs) {
        QElapsedTimer took;
        took.start();
        QProcess p;
        p.start(QStringLiteral(DOZA_LOT_RENAME_CHILD), {path("DATA"), QLatin1String(mode), QStringLiteral("none")});
        if (!p.waitForFinished(killAfterMs)) {
            p.kill();
            p.waitForFinished(20000);
        }
        const bool finished = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        // The 20 ms added let some moments fall just after the end of a run. With runs of 300 and
        // then 200 ms the span goes from 320 to 220; a slower run later does not widen it.
        if (finished)
            span = span ? std::min(span, int(took.elapsed()) + 20) : int(took.elapsed()) + 20;
        return finished;
    };
    const auto fresh = [&] {
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        makeWork();
    };
    // The seed is fixed, but the moments still vary from run to run because they are scaled to the
    // measured span.
    std::mt19937 moments(20261230);
    for (const char *mode : {"key", "city"}) {
        SCOPED_TRACE(mode);
        fresh();
        const QStringList before = dump();
        // Measured anew for each mode; 0 means that no run has been timed yet.
        span = 0;
        // One undisturbed run gives both the first span and the finished state that later runs are
        // compared with.
        ASSERT_TRUE(runChild(mode, 20000));
        SettleCityChange(work);
        const QStringList after = dump();
        // If both states were the same, the check for old or new below could not fail.
        ASSERT_NE(before, after);
        int killed = 0;
        // Ten runs at least, and up to thirty as long as no child has been killed.
        for (int i = 0; i < 10 || (killed == 0 && i < 30); ++i) {
            const int at = std::uniform_int_distribution<int>(0, span)(moments);
            SCOPED_TRACE(at);
            fresh();
            killed += runChild(mode, at) ? 0 : 1;
            SettleCityChange(work);
            const QStringList now = dump();
            // Old means that everything outside the 202 files equals the first dump and that those
            // files hold no rows. New has to match the undisturbed run exactly, file names
            // included.
            const bool old = QStringList(now).filter(QRegularExpression("^(?!SI_202_)")) == before &&
                             now.filter(QRegularExpression("^SI_202_.*:.+$")).isEmpty();
            EXPECT_TRUE(old || now == after) << now.join(u'\n').toStdString();
            EXPECT_EQ(killtest::UnitLeftovers(work, "-dozacommit"), QStringList());
        }
        // Without a single kill the loop would only have compared finished runs.
        EXPECT_GT(killed, 0);
    }
}

class LotDeleteUnitTest : public LotRenameFixture {};

// The complete deletion is one unit: a file that cannot be opened keeps the lot in every file; otherwise the lot
// leaves all of them, its children's tree rows and its drawing with it.
TEST_F(LotDeleteUnitTest, CompleteDeletionIsAllOrNothing) {
    makeWork();
    const QStringList before = dump();
    {
        // Holding the file open makes the deletion fail on it. The block ends before dump, so the
        // file is free again for the comparison and for the second deletion.
        Database holder = Database::OpenDatabase(file("SI_05.MDB"));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("SI_05.MDB"));
        EXPECT_FALSE(DeleteLotCompletely(work, kA.shikuNo, kA.shiku, kA.lotNo, kA.lotNo1, kA.lotNo2));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(DeleteLotCompletely(work, kA.shikuNo, kA.shiku, kA.lotNo, kA.lotNo1, kA.lotNo2));
    // C keeps its own data although it is a child of A.
    for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_K.MDB", "SI_05.MDB"})
        EXPECT_EQ(keys(n), (QStringList{text(kC), text(kB)})) << n;
    // Only B is left in the tree: C's row goes together with its parent's.
    EXPECT_EQ(keys("SI_04.MDB"), QStringList{text(kB)});
    EXPECT_EQ(value("GenkyoMap.mdb", U("SELECT COUNT(*) FROM T_HYOTAKU")), "2");
}

} // namespace
