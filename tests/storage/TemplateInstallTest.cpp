/*
 * Runs InstallTemplateFolder against small folder trees and checks which outdated databases it
 * deletes from the target, which templates it copies there, and what version stamp it leaves in
 * the target's QvSystem.ini. In most tests the files are plain text, "new" on the template side
 * and "old" on the target side, so the content read back tells which of the two survived. The
 * stamp is both input and output: a test written for an upgrade sets it before the call, while a
 * target without one gets a first install. The era test works on real databases because it
 * compares rows.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Version.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/db/Database.h"
#include "platform/fs/FileAttr.h"
#include "storage/FolderSettings.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "storage/TemplateInstall.h"
#include "support/TestEnv.h"

using namespace doza;

namespace template_install_test {

class TemplateInstall : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ReadFolderSettings();
    }
    QString kihon() const { return path("Kihon"); }
    // Builds the expected stamp from the running program's own version, so the expectations hold
    // when that version changes.
    QString running() const {
        const ProgramVersionInfo v = ProgramVersion();
        return VersionKeyText(v.major, v.minor, v.revision);
    }
    // The key is the template name as it was handed to the installer, backslash included, so one
    // ini file can hold stamps for several names.
    QString stamp(const QString &folder, const QString &name) const {
        return ReadIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), name, path(folder + "/QvSystem.ini"));
    }
    // The folder is made first because a test may set the stamp before it has put any file into
    // the target.
    void setStamp(const QString &folder, const QString &name, const QString &value) const {
        QDir().mkpath(path(folder));
        WriteIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), name, path(folder + "/QvSystem.ini"), value);
    }
    void files(const QString &folder, std::initializer_list<const char *> names, const QByteArray &content) const {
        for (const char *n : names)
            writeFile(folder + "/" + n, content);
    }
};

// Keeps each status text in order, so a test can tell a call that reported progress from one that
// stayed silent.
struct Recorder : StatusSink {
    QStringList texts;
    void DispMsg(const QString &text) override { texts << text; }
};

TEST_F(TemplateInstall, FirstInstallClearsOutdatedMastersFillsAndStampsOnce) {
    files("Kihon/Mst", {"MST_001.MDB", "mst_003_01.mdb", "MST_011.MDB"}, "new");
    // The seven names cover the different fates. MST_001 and mst_003_01 are outdated and have a
    // template, so they come back as "new"; mst_004_01, mst_005_02 and yuu_13 are outdated without
    // a template, so they vanish; MST_011 has a template but keeps its content.
    files("MST",
          {"MST_001.MDB", "mst_003_01.mdb", "mst_004_01.mdb", "mst_005_02.mdb", "yuu_13.mdb", "MST_011.MDB",
           "MST_020.MDB"},
          "old");

    Recorder status;
    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Mst", &status));
    EXPECT_EQ(readFile("MST/MST_001.MDB"), "new");
    EXPECT_EQ(readFile("MST/mst_003_01.mdb"), "new");
    EXPECT_EQ(readFile("MST/MST_011.MDB"), "old"); // never replaced
    EXPECT_EQ(readFile("MST/MST_020.MDB"), "old"); // not a template, not outdated
    for (const char *gone : {"MST/mst_004_01.mdb", "MST/mst_005_02.mdb", "MST/yuu_13.mdb"})
        EXPECT_FALSE(QFile::exists(path(gone))) << gone;
    // This mark belongs to a first install: the tests that start from an older or unreadable stamp
    // find it empty afterwards.
    EXPECT_EQ(ReadIni("ReMake", "Mst", path("MST/QvSystem.ini")), "202500100031");
    EXPECT_EQ(stamp("MST", "Mst"), running());
    // Both texts come from the first call. The same count after the second call shows that a
    // stamped folder is passed over without a message.
    EXPECT_EQ(status.texts.size(), 2);

    // The next start finds the stamp and changes nothing.
    QFile::remove(path("MST/mst_003_01.mdb"));
    // Undoes the first install in both directions, one template missing and one outdated master
    // back, so either a copy or a deletion in the second call would show.
    writeFile("MST/yuu_13.mdb", "old");
    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Mst", &status));
    EXPECT_FALSE(QFile::exists(path("MST/mst_003_01.mdb")));
    EXPECT_TRUE(QFile::exists(path("MST/yuu_13.mdb")));
    EXPECT_EQ(status.texts.size(), 2);
}

TEST_F(TemplateInstall, AnOlderStampDeletesOnlyWhatIsOutdatedSinceThen) {
    // Templates and target hold the same five names, so the content alone tells whether a master
    // was outdated: a deleted one is filled again with "new", a kept one still reads "old".
    files("Kihon/Mst", {"MST_001.MDB", "mst_003_01.mdb", "mst_004_01.mdb", "mst_005_01.mdb", "yuu_13.mdb"}, "new");
    files("MST", {"MST_001.MDB", "mst_003_01.mdb", "mst_004_01.mdb", "mst_005_01.mdb", "yuu_13.mdb"}, "old");
    // Compared as text, the leading 0 would sort this stamp below a key starting with 2, and
    // masters with older keys would go too. As a number it is 201800010000, which leaves
    // mst_004_01, mst_005_01 and yuu_13 in place.
    setStamp("MST", "Mst", "0201800010000"); // read as its number

    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Mst", nullptr));
    EXPECT_EQ(readFile("MST/MST_001.MDB"), "new");
    EXPECT_EQ(readFile("MST/mst_003_01.mdb"), "new");
    EXPECT_EQ(readFile("MST/mst_004_01.mdb"), "old");
    EXPECT_EQ(readFile("MST/mst_005_01.mdb"), "old");
    EXPECT_EQ(readFile("MST/yuu_13.mdb"), "old");
    EXPECT_EQ(ReadIni("ReMake", "Mst", path("MST/QvSystem.ini")), "");
    EXPECT_EQ(stamp("MST", "Mst"), running());
}

TEST_F(TemplateInstall, AnUpgradeKeepsTheUsersEraRowsAndAddsTheMissingEras) {
    // The stamp lies below every key that once replaced the era masters.
    struct Case {
        const char *folder, *name, *file, *table, *field;
        int lotKind;
    } cases[] = {
        {"MST", "Mst", "mst_001.mdb", "マスタ", "内容", 0},
        {"CODE_SI", "Code_Si", "SICD_001.MDB", "主テーブル", "項目１", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The template is plain text, not a database. Were it copied over the user's file, opening
        // that file after the install would fail, so the row check also proves that the file was
        // not replaced.
        writeFile(QStringLiteral("Kihon/") + c.name + QStringLiteral("/") + c.file, "new");
        QDir().mkpath(path(c.folder));
        const QString file = path(QString::fromUtf8(c.folder) + "/" + c.file);
        Database db;
        // A kind other than 0 selects the lot code creator; 0 selects the master creator.
        if (c.lotKind)
            CreateDb_LotCode(c.lotKind, file, db);
        else
            Create_MasterDB(1, 4, file, db);
        db = Database::OpenDatabase(file);
        const QString table = QString::fromUtf8(c.table);
        const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, コード, ") +
                               QString::fromUtf8(c.field) + QStringLiteral(") VALUES (?, ?, ?)");
        // One era that the program knows and one row of the user's own. The first must not be
        // added a second time, and the second must survive although its code 9 matches no known
        // era.
        db.Execute(insert, {1.0, 1988.0, QStringLiteral("平成")});
        db.Execute(insert, {2.0, 9.0, QStringLiteral("自社暦")});
        db.Close();
        setStamp(c.folder, c.name, "201800010000");

        EXPECT_TRUE(InstallTemplateFolder(kihon(), c.name, nullptr));
        Database after = Database::OpenDatabase(file);
        Recordset rs = after.OpenRecordset(QStringLiteral("SELECT コード, ") + QString::fromUtf8(c.field) +
                                               QStringLiteral(" FROM ") + table + QStringLiteral(" ORDER BY 行番号"),
                                           RecordsetType::Snapshot);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toString() + "=" + rs.Value(1).toString();
        rs.Close();
        after.Close();
        // The user's two rows keep their places and the four missing eras follow them in order of
        // row number. An era's code is the year before its first year: 2018 for 令和, which began in
        // 2019.
        EXPECT_EQ(rows, (QStringList{"1988=平成", "9=自社暦", "1867=明治", "1911=大正", "1925=昭和", "2018=令和"}));
        EXPECT_EQ(stamp(c.folder, c.name), running());
    }
}

TEST_F(TemplateInstall, AStampEqualToAKeyIsNotLowerThanIt) {
    files("Kihon/Code", {"CODE_001.MDB"}, "new");
    files("CODE", {"CODE_017.MDB", "CODE_024.MDB", "CODE_106.MDB", "CODE_200.MDB"}, "old");
    // A master goes when the stamp is lower than its key. With "lower or equal" a master whose key
    // is exactly this number would be deleted again; CODE_106 still goes because its key lies
    // above.
    setStamp("CODE", "Code", "202100120001");

    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Code", nullptr));
    EXPECT_TRUE(QFile::exists(path("CODE/CODE_017.MDB")));
    EXPECT_TRUE(QFile::exists(path("CODE/CODE_024.MDB")));
    EXPECT_FALSE(QFile::exists(path("CODE/CODE_106.MDB")));
    EXPECT_TRUE(QFile::exists(path("CODE/CODE_200.MDB")));
    // The target had no CODE_001, so it is filled from the template whether or not that master
    // counts as outdated.
    EXPECT_EQ(readFile("CODE/CODE_001.MDB"), "new");
}

TEST_F(TemplateInstall, FirstInstallOfTheCodeFoldersStartsFromTheTemplates) {
    files("Kihon/Code", {"CODE_001.MDB"}, "new");
    files("CODE", {"CODE_001.MDB", "code_500.mdb", "keep.txt"}, "old");
    files("Kihon/Code_Si", {"sicd_001.mdb", "sicd_401.mdb"}, "new");
    files("CODE_SI", {"sicd_001.mdb", "sicd_301.mdb", "sicd_401.mdb", "sicd_201.mdb"}, "old");

    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Code", nullptr));
    EXPECT_EQ(readFile("CODE/CODE_001.MDB"), "new");
    // Without a stamp, Code loses even a database that has no template, while keep.txt, which is
    // no database, stays. Code_Si below is cleared less widely: sicd_301 goes but sicd_201 keeps
    // its old content.
    EXPECT_FALSE(QFile::exists(path("CODE/code_500.mdb")));
    EXPECT_TRUE(QFile::exists(path("CODE/keep.txt")));

    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Code_Si", nullptr));
    EXPECT_EQ(readFile("CODE_SI/sicd_001.mdb"), "new");
    EXPECT_EQ(readFile("CODE_SI/sicd_401.mdb"), "new");
    EXPECT_FALSE(QFile::exists(path("CODE_SI/sicd_301.mdb")));
    EXPECT_EQ(readFile("CODE_SI/sicd_201.mdb"), "old");
}

TEST_F(TemplateInstall, TargetsFollowTheNameInAnyCase) {
    struct Case {
        const char *name;
        const char *target;
    } cases[] = {{"bun", "BUN"},          {"BUN_SI", "BUN_SI"},          {"Mst_Si", "MST_SI"},
                 // The program ships its report forms in "Zav_U8": the existing folder is followed.
                 {"ZAV_U8", "Zav_U8"},    {"Data\\kihon", "DATA/Kihon"}, {"Data/Kihon", "DATA/Kihon"}};
    for (const Case &c : cases) {
        // The templates lie under the name exactly as given; just the backslash is turned into a
        // slash, since it separates folders on Windows alone.
        const QString source = QString("Kihon/") + QString(c.name).replace('\\', '/');
        writeFile(source + "/T.MDB", c.name);
        EXPECT_TRUE(InstallTemplateFolder(kihon(), c.name, nullptr)) << c.name;
        EXPECT_EQ(readFile(QString(c.target) + "/T.MDB"), c.name) << c.name;
        EXPECT_EQ(stamp(c.target, c.name), running()) << c.name;
        // The last two cases share the target DATA/Kihon. With the file gone, the second of them
        // has to copy it again, so a stamp under one spelling must not stop the other.
        QFile::remove(path(QString(c.target) + "/T.MDB"));
    }
}

TEST_F(TemplateInstall, MissingSourceOrUnmakeableTargetIsToldAndFails) {
    MsgBoxResponder boxes;
    // Two answers are queued, one for each failing call below.
    boxes.answer(vbOK).answer(vbOK);
    EXPECT_FALSE(InstallTemplateFolder(kihon(), "Mst", nullptr));
    EXPECT_FALSE(QDir(path("MST")).exists());

    writeFile("Kihon/Mst_Si/simt_001.MDB", "t");
    // A plain file stands where a parent folder would be needed, so the target below it cannot be
    // created.
    writeFile("blocker", "x");
    folders().gszLotMasterPath = path("blocker/MST_SI");
    EXPECT_FALSE(InstallTemplateFolder(kihon(), "Mst_Si", nullptr));

    // Stops here on a wrong count, because the checks below index into the calls.
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].prompt, QString::fromUtf8("『") + kihon() +
                                           QString::fromUtf8("/Mst』が存在しません。\r\n"
                                                             "zuzaruda2027がインストールされていません。\r\n"
                                                             "これ以上動作できませんので処理を終了してください。"));
    EXPECT_EQ(boxes.calls()[1].prompt, QString::fromUtf8("『") + path("blocker/MST_SI") +
                                           QString::fromUtf8("』の作成に失敗しました。\r\n"
                                                             "パソコンを再起動してもう一度実行してみてください。\r\n"
                                                             "これ以上動作できませんので処理を終了してください。"));
    for (const MsgBoxCall &c : boxes.calls())
        EXPECT_EQ(c.buttons, vbExclamation | vbOKOnly);
}

// A copy is writable whatever its template's mode: a read-only template gives a writable copy.
TEST_F(TemplateInstall, CopiesOfReadOnlyAndWritableTemplatesAreWritable) {
    files("Kihon/Code", {"CODE_001.MDB", "CODE_003.MDB"}, "t");
    // Asserted, since with a template that stayed writable the test would prove nothing. CODE_003
    // is the writable counterpart.
    ASSERT_TRUE(QFile::setPermissions(path("Kihon/Code/CODE_001.MDB"), QFile::ReadOwner | QFile::ReadGroup));
    QDir().mkpath(path("CODE"));
    CopyMissingTemplates(path("Kihon/Code"), path("CODE"), nullptr);
    for (const char *name : {"CODE/CODE_001.MDB", "CODE/CODE_003.MDB"}) {
        EXPECT_EQ(readFile(name), "t") << name;
        EXPECT_TRUE(QFile::permissions(path(name)) & QFile::WriteOwner) << name;
        EXPECT_FALSE(GetAttr(path(name)) & vbReadOnly) << name;
    }
}

// The stamp as its number: the running version does nothing, a stamp that is no number counts as 0; the outdated
// masters go whatever the case of their names on the disk.
TEST_F(TemplateInstall, StampIsReadAsItsNumberAndNamesMatchInAnyCase) {
    files("Kihon/Mst", {"MST_002.MDB"}, "new");
    files("MST", {"YUU_13.MDB", "MST_005_01.MDB"}, "old");
    // With the running version as stamp even a missing template is not copied: MST_002 stays
    // absent until the stamp changes.
    setStamp("MST", "Mst", running());
    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Mst", nullptr));
    EXPECT_TRUE(QFile::exists(path("MST/YUU_13.MDB")));
    EXPECT_FALSE(QFile::exists(path("MST/MST_002.MDB")));

    setStamp("MST", "Mst", "abc");
    EXPECT_TRUE(InstallTemplateFolder(kihon(), "Mst", nullptr));
    EXPECT_FALSE(QFile::exists(path("MST/YUU_13.MDB")));
    EXPECT_FALSE(QFile::exists(path("MST/MST_005_01.MDB")));
    EXPECT_EQ(readFile("MST/MST_002.MDB"), "new");
    // A stamp that is no number makes the masters outdated but is still a stamp, so the
    // first-install mark is not written.
    EXPECT_EQ(ReadIni("ReMake", "Mst", path("MST/QvSystem.ini")), "");
    EXPECT_EQ(stamp("MST", "Mst"), running());
}

} // namespace template_install_test
