/*
 * Checks the register database that CreateDb_H makes, along with the rule RegisterDbFileName uses
 * to name it. The fixture points the data path at its own DATA folder and builds files in
 * DATA/0001. Its create() returns a path, not an open database, so a test that wants the contents
 * reopens the file and sees what was really stored. Two traces beside the database are checked as
 * well: the schema stamp, and the mark in VovovLock.Ini that records the password policy. The last
 * test covers creation that must fail, where the caller gets a DbError.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "storage/CreateDatabase.h"
#include "storage/RegisterDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;

namespace register_db_test {

// The order matters: the list is compared whole with the index fields, and by position with the
// first five fields of the sub table.
const QStringList kRegisterLotKey = {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                             QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")};

class RegisterDbTest : public test::TestEnv {
protected:
    // The base SetUp runs first. The work folder has to exist before create() is called, because
    // CreateDb_H raises BadPath when the folder is missing; mkpath makes DATA on the way to
    // DATA/0001.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    // The file goes into DATA/0001 whatever fileNo is, so fileNo affects where the stamp lands and
    // not where the database lands. The handle must come back closed, which lets the tests open
    // the path afresh.
    QString create(const QString &name = QStringLiteral("SI_005_H.MDB"), bool noPassword = false, long fileNo = 1) {
        const QString p = work() + "/" + name;
        Database db;
        CreateDb_H(fileNo, p, db, name, noPassword);
        EXPECT_FALSE(db.IsOpen());
        return p;
    }
    // An empty result means that no mark was written for that file name in the given folder.
    static QString policyMark(const QString &folder, const QString &name) {
        return ReadIni(name, QStringLiteral("Ver"), folder + "/VovovLock.Ini");
    }
};

TEST(RegisterDbName, MunicipalityNumberHasAtLeastThreeDigits) {
    // Three digits is a minimum width filled with zeros and not a limit: 5 becomes 005 and 0
    // becomes 000, while 1234 keeps its four digits.
    const std::pair<long, const char *> cases[] = {
        {5, "SI_005_H.MDB"}, {131, "SI_131_H.MDB"}, {0, "SI_000_H.MDB"}, {1234, "SI_1234_H.MDB"}};
    for (const auto &[no, name] : cases)
        EXPECT_EQ(RegisterDbFileName(no), QString::fromUtf8(name)) << no;
}

TEST_F(RegisterDbTest, TablesFieldsAndIndexes) {
    const QString p = create();
    Database db = Database::OpenDatabase(p);
    const std::vector<TableDef> tables = db.TableDefs();
    // Stops the test here on a wrong count, since the next lines index both tables directly.
    ASSERT_EQ(tables.size(), 2u);
    const TableDef &main = tables[0];
    const TableDef &sub = tables[1];
    EXPECT_EQ(main.name, QStringLiteral("主テーブル"));
    EXPECT_EQ(sub.name, QStringLiteral("サブテーブル"));
    // The exact count also protects the lookups below, which reach up to position 191.
    ASSERT_EQ(main.fields.size(), 191u);
    ASSERT_EQ(sub.fields.size(), 12u);

    // Position (1-based) and name of fields across the table, the numbered group of five included.
    const std::pair<int, const char *> mainSpots[] = {
        {1, "市区町村№"},      {3, "標準宅地番号№"},   {5, "標準宅地番号１"},        {9, "整理番号"},
        {21, "地積"},          {44, "最寄駅ｍ"},       {50, "最寄バス停直線距離ｍ"}, {71, "交通その他１№"},
        {72, "交通その他１"},  {73, "交通その他１ｍ"}, {85, "交通その他５ｍ"},       {86, "上水道№"},
        {147, "標準高低差１"}, {178, "対象階層Ｆ"},    {179, "対象階層Ｂ"},          {188, "農地区分"},
        {189, "緯度"},         {190, "経度"},          {191, "確定フラグ"},
    };
    // Positions count from 1, so position 191 reads fields[190]. The spots also pin the repeated
    // group: it starts at 71 with three fields per number, so number 5 begins at 71 + 4 * 3 = 83
    // and ends at 85, and 上水道№ follows at 86.
    for (const auto &[pos, name] : mainSpots)
        EXPECT_EQ(main.fields[pos - 1].name, QString::fromUtf8(name)) << pos;
    // The sub table opens with the lot key in key order; its own fields start at index 5.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sub.fields[i].name, kRegisterLotKey[i]);
    EXPECT_EQ(sub.fields[5].name, QStringLiteral("街路その他"));
    EXPECT_EQ(sub.fields[11].name, QStringLiteral("対象その他特記"));

    // Every text is 255 wide, takes the empty text and has no default; numbers default to 0 except the
    // position and the final flag.
    const QStringList noDefault = {QStringLiteral("緯度"), QStringLiteral("経度"), QStringLiteral("確定フラグ")};
    for (const TableDef *t : {&main, &sub}) {
        for (const FieldDef &f : t->fields) {
            SCOPED_TRACE(f.name.toStdString());
            EXPECT_FALSE(f.required);
            if (f.type == DbType::Text) {
                EXPECT_EQ(f.size, 255);
                EXPECT_TRUE(f.allowZeroLength);
                EXPECT_TRUE(f.defaultValue.isNull());
            } else if (noDefault.contains(f.name)) {
                EXPECT_TRUE(f.defaultValue.isNull());
                // The third name in the list is the final flag, which is an Integer; the two
                // coordinates are Double.
                EXPECT_EQ(f.type, f.name == noDefault[2] ? DbType::Integer : DbType::Double);
            } else {
                EXPECT_EQ(f.type, DbType::Double);
                EXPECT_EQ(f.defaultValue.toDouble(), 0.0);
                // A null default also converts to 0.0, so this check is what tells a real default
                // of 0 from no default at all.
                EXPECT_FALSE(f.defaultValue.isNull());
            }
        }
    }
    // With 74 texts and the three fields without a default, 191 - 74 - 3 = 114 fields are left
    // that must be Double with default 0.
    EXPECT_EQ(
        std::count_if(main.fields.begin(), main.fields.end(), [](const FieldDef &f) { return f.type == DbType::Text; }),
        74);

    const IndexDef *idx1 = main.index(QStringLiteral("IDX1"));
    const IndexDef *idx2 = main.index(QStringLiteral("IDX2"));
    const IndexDef *subIdx = sub.index(QStringLiteral("IDX1"));
    // The lookups give pointers that are dereferenced below, so a missing index ends the test
    // here.
    ASSERT_TRUE(idx1 && idx2 && subIdx);
    EXPECT_EQ(idx1->fields, kRegisterLotKey);
    EXPECT_TRUE(idx1->primary);
    EXPECT_EQ(idx2->fields,
              QStringList({QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("整理番号")}));
    // IDX2 may hold repeats, so two lots can share one 整理番号. The next test relies on this when it
    // inserts 7 twice.
    EXPECT_FALSE(idx2->primary);
    EXPECT_FALSE(idx2->unique);
    EXPECT_EQ(subIdx->fields, kRegisterLotKey);
    EXPECT_TRUE(subIdx->primary);

    // This kind of file carries no file type property, unlike the SI_05 database.
    EXPECT_FALSE(db.HasProperty(QString::fromUtf8(kFileTypeProperty)));
    db.Close();
}

TEST_F(RegisterDbTest, NewRowDefaultsKeysAndBothSpellings) {
    const QString p = create();
    Database db = Database::OpenDatabase(p);
    const char *insertMain =
        "INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, 整理番号) "
        "VALUES (5, '甲市', 'A', 1, 0, ?)";
    db.Execute(QString::fromUtf8(insertMain), {7});
    // Changing the tail of the VALUES list turns 標準宅地番号１ from 1 into 2, which gives a new primary
    // key while 整理番号 stays 7.
    db.Execute(QString::fromUtf8(insertMain).replace("1, 0, ?", "2, 0, ?"), {7}); // same 整理番号, other lot
    try {
        // The lot is the same as in the first row but 整理番号 is 8, so the refusal has to come from
        // the lot key.
        db.Execute(QString::fromUtf8(insertMain), {8});
        ADD_FAILURE() << "duplicate lot accepted in 主テーブル";
    } catch (const DbError &e) {
        // The number is compared because other failures, such as a mistake in the SQL, would
        // arrive as a DbError too.
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    const char *insertSub =
        "INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2) "
        "VALUES (5, '甲市', 'A', 1, 0)";
    db.Execute(QString::fromUtf8(insertSub));
    try {
        db.Execute(QString::fromUtf8(insertSub));
        ADD_FAILURE() << "duplicate lot accepted in サブテーブル";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }

    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    // The values follow the field order of IDX1, and the index has to be selected before seeking.
    // The match is the first row inserted, with 整理番号 7.
    rs.Seek("=", 5, QStringLiteral("甲市"), QStringLiteral("A"), 1, 0);
    ASSERT_FALSE(rs.NoMatch());
    // Half-width spellings reach the fields created with full-width digits and letters.
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号1")).toDouble(), 1.0);
    EXPECT_EQ(rs.Value(QStringLiteral("最寄バス停直線距離m")).toDouble(), 0.0);
    EXPECT_FALSE(rs.Value(QStringLiteral("対象階層F")).isNull());
    EXPECT_TRUE(rs.Value(QStringLiteral("緯度")).isNull());
    EXPECT_TRUE(rs.Value(QStringLiteral("経度")).isNull());
    EXPECT_TRUE(rs.Value(QStringLiteral("確定フラグ")).isNull());
    // Starts at 5 to skip the key fields filled by the INSERT. 整理番号 was given a value as well and
    // is left out further down.
    for (int i = 5; i < rs.FieldCount(); ++i) {
        const FieldInfo &f = rs.Field(i);
        SCOPED_TRACE(f.name.toStdString());
        // Texts left out of the INSERT stay null: allowing the empty text does not make it the
        // default.
        if (f.type == DbType::Text || f.name == QStringLiteral("緯度") || f.name == QStringLiteral("経度") ||
            f.name == QStringLiteral("確定フラグ"))
            EXPECT_TRUE(rs.Value(i).isNull());
        else if (f.name != QStringLiteral("整理番号"))
            EXPECT_EQ(rs.Value(i), QVariant(0.0));
    }
    rs.Close();
    db.Close();
}

TEST_F(RegisterDbTest, StampAndPasswordPolicy) {
    struct Case {
        const char *name;
        bool noPassword;
        long fileNo;
    };
    // The names differ between cases, so an entry left by one case cannot satisfy the lookup of
    // another. The last case has file number 0, which moves the stamp to the DATA folder itself.
    const Case cases[] = {{"SI_005_H.MDB", false, 1}, {"PN_005_H.MDB", true, 1}, {"SI_131_H.MDB", false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const QString p = create(name, c.noPassword, c.fileNo);
        // The file opens without a password in all three cases; the noPassword flag shows only in
        // the mark.
        EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
        // The mark is missing exactly when noPassword is true, so one comparison covers both
        // settings.
        EXPECT_EQ(policyMark(work(), name).isEmpty(), c.noPassword);
        const QString stampFolder = c.fileNo == 0 ? path("DATA") : work();
        const QString otherFolder = c.fileNo == 0 ? work() : path("DATA");
        EXPECT_EQ(ReadSchemaStamp(stampFolder, name), ProgramVersionStamp());
        // Looking in the other folder proves that the stamp was written in one place and not in
        // both.
        EXPECT_TRUE(ReadSchemaStamp(otherFolder, name).isEmpty());
    }
}

TEST_F(RegisterDbTest, FailureGoesToCallerWithoutStamp) {
    Database db;
    // SetUp makes DATA/0001 only, so this folder does not exist.
    const QString p = path("DATA/0002/SI_005_H.MDB"); // folder missing
    try {
        CreateDb_H(2, p, db, QStringLiteral("SI_005_H.MDB"), false);
        ADD_FAILURE() << "creation in a missing folder succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::BadPath);
    }
    EXPECT_FALSE(QFileInfo::exists(p));
    // No stamp may remain for a file that was never made, or the folder would appear to hold a
    // current database.
    EXPECT_TRUE(ReadSchemaStamp(path("DATA/0002"), QStringLiteral("SI_005_H.MDB")).isEmpty());

    // An existing file is not overwritten.
    const QString existing = create();
    // The file made one line earlier is still there, so a second creation at the same path must
    // throw. The handle from the failed attempt is used again.
    EXPECT_THROW(CreateDb_H(1, existing, db, QStringLiteral("SI_005_H.MDB"), false), DbError);
}

} // namespace register_db_test
