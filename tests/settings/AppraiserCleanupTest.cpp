/*
 * Checks the clean-up that blanks appraisers' contact data in two families of master files, one
 * file per prefecture, with the same expectations run over both. The fixture creates settings that
 * name the user and masters for prefectures 40 and 13; a test then fills the personal fields, runs
 * the clean-up and reads the rows back by SQL. Version stamps in an ini file beside the masters
 * decide whether a file is cleaned again, so the order of filling, stamping and running matters.
 * The folder paths are shared state and must be set before a master is created or looked up.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/AppraiserCleanup.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "storage/MasterRefresh.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

// One side of the clean-up: where its appraiser masters lie and how their personal fields are named.
struct Side {
    // Named in failure traces, and compared where the two sides differ, as in the number of rows
    // they hold.
    const char *label;
    // A function, not a string, because the folders are set only in SetUp and one test changes
    // them midway; a path stored in the constant table would be taken too early.
    QString (*folder)();
    const char *filePrefix; // + prefecture as two digits + ".MDB"
    const char *table;
    // The one string serves two purposes: as it stands it is the SELECT expression that gives a
    // row as x/x/x/x, and fill() splits it at the separator to get the field names. A new field
    // must use exactly this separator.
    const char *personal; // the four personal fields joined with " || '/' || "
    const char *keep;     // a field the clean-up leaves alone
    // Hides the different parameters of the two commands: for a once-only run the case side is
    // given -1 and the lot side true, for a repeated run 0 and false.
    bool (*run)(bool onceOnly);
};

QString caseFolder() {
    return folders().gszCaseMasterPath;
}
QString lotFolder() {
    return folders().gszLotCodePath;
}

const Side kSides[] = {
    {"case", caseFolder, "MST_004_", "マスタ", "TEL || '/' || 住所 || '/' || 自宅住所 || '/' || FAX", "鑑定士名カナ",
     [](bool once) { return ClearCaseAppraiserInfo(once ? -1 : 0); }},
    {"lot", lotFolder, "sicd_4", "主テーブル", "項目２ || '/' || 項目３ || '/' || 項目８ || '/' || 項目７", "項目６",
     [](bool once) { return ClearLotAppraiserInfo(once); }},
};

// Both prefectures hold codes 1234 and 1300, so code 1234 alone does not single out the user; the
// prefecture has to count as well.
class AppraiserCleanup : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(path("MST"));
        QDir().mkpath(path("CODE_SI"));
        // The user: prefecture 40, appraiser "青木", who is 1234 in that prefecture's case master.
        Database db;
        Create_SettingDB(1, path("MST/SET_001.MDB"), db);
        InsertRows(path("MST/SET_001.MDB"), QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, 40)"), {{}});
        Create_SettingDB(2, path("MST/SET_002.MDB"), db);
        InsertRows(path("MST/SET_002.MDB"),
                   QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, 1, '青木')"), {{}});
        // In the case master of prefecture 13 code 1234 belongs to someone else, while the lot
        // masters have 青木 under 1234 in both prefectures. A match on the name alone would
        // therefore spare a row too many on the lot side.
        for (const char *pp : {"40", "13"}) {
            const QString f = path(QStringLiteral("MST/MST_004_%1.MDB").arg(QLatin1String(pp)));
            Create_MasterDB(2, 0, f, db);
            InsertRows(f, QStringLiteral("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"),
                       {{1234.0, QString::fromUtf8(pp[0] == '4' ? "青木" : "別人")}, {1300.0, QStringLiteral("井上")}});
            const QString g = EnsureLotCode(LotCodeAppraiser, QString::fromLatin1(pp).toInt());
            // The third row has no code, a kind of row that only the lot side gets; the tests
            // allow for it with lotRows.
            InsertRows(g, QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
                       {{1.0, 1234.0, QStringLiteral("青木")},
                        {2.0, 1300.0, QStringLiteral("井上")},
                        {3.0, QVariant(), QStringLiteral("未定")}});
        }
    }
    QString master(const Side &s, const char *pp) const {
        return ResolvePath(s.folder() + QLatin1Char('/') + QLatin1String(s.filePrefix) + QLatin1String(pp) +
                           QStringLiteral(".MDB"));
    }
    // Gives every row of both prefectures its personal data again.
    void fill(const Side &s) {
        for (const char *pp : {"40", "13"}) {
            QString sql = QStringLiteral("UPDATE %1 SET %2").arg(QString::fromUtf8(s.table));
            QStringList sets;
            for (QString f : QString::fromUtf8(s.personal).split(QStringLiteral(" || '/' || ")))
                sets << f + QStringLiteral(" = 'x'");
            sets << QString::fromUtf8(s.keep) + QStringLiteral(" = 'kana'");
            // InsertRows runs its statement once for each row of parameters, so a single empty row
            // runs this UPDATE once.
            InsertRows(master(s, pp), sql.arg(sets.join(QStringLiteral(", "))), {{}});
        }
    }
    // The personal fields of each row, in code order (a row without a code first).
    QStringList personal(const Side &s, const char *pp) const {
        QStringList out;
        for (const QVariant &v :
             ColumnValues(master(s, pp), QStringLiteral("SELECT %1 FROM %2 ORDER BY コード")
                                             .arg(QString::fromUtf8(s.personal), QString::fromUtf8(s.table))))
            out << v.toString();
        return out;
    }
    // No order is needed, since fill() gives every row the same value.
    QStringList kept(const Side &s) const {
        QStringList out;
        for (const QVariant &v : ColumnValues(
                 master(s, "13"),
                 QStringLiteral("SELECT %1 FROM %2").arg(QString::fromUtf8(s.keep), QString::fromUtf8(s.table))))
            out << v.toString();
        return out;
    }
    // The section is the file name in lower case without its extension, so prefix MST_004_ and
    // prefecture 13 give mst_004_13. Each side has its ini file in its own folder.
    QString stamp(const Side &s, int p) const {
        return ReadIni(QString::fromLatin1(s.filePrefix).toLower() +
                           QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')),
                       QStringLiteral("Ver"), s.folder() + QStringLiteral("/QvSystem.ini"));
    }
};

TEST_F(AppraiserCleanup, OnlyTheUsersOwnRowKeepsItsContactData) {
    const QString cleared = QStringLiteral("///");
    const QString full = QStringLiteral("x/x/x/x");
    for (const Side &s : kSides) {
        SCOPED_TRACE(s.label);
        const int lotRows = QString::fromUtf8(s.label) == QStringLiteral("lot") ? 1 : 0; // the row without a code
        fill(s);
        ASSERT_TRUE(s.run(true));
        // The run also looks up the user's code from the settings and leaves it in the shared
        // default information.
        EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 1234);
        // In code order the lot side expects ///, x/x/x/x, /// for no code, 1234 and 1300. The
        // case side has no row without a code, so its list starts with the user's.
        QStringList own = QStringList(lotRows, cleared) << full << cleared;
        QStringList other = QStringList(lotRows, cleared) << cleared << cleared;
        EXPECT_EQ(personal(s, "40"), own);
        EXPECT_EQ(personal(s, "13"), other); // the same code in another prefecture is cleared
        EXPECT_EQ(kept(s), QStringList(2 + lotRows, QStringLiteral("kana")));
        for (int p : {1, 13, 40, 47})
            EXPECT_EQ(stamp(s, p), QStringLiteral("20211111")) << p; // stamped whether the file exists or not

        // The start-up run cleans each file once, and then reads none; the editor's command cleans them all again.
        fill(s);
        // The counter runs on over the whole process, so only the difference counts. No new
        // opening means the stamps alone settled that there was nothing to do.
        const long opens = Database::OpensForTests();
        ASSERT_TRUE(s.run(true));
        EXPECT_EQ(Database::OpensForTests(), opens);
        // The data filled in again is still there, which shows that the second run really skipped
        // the file.
        EXPECT_EQ(personal(s, "13"), QStringList(2 + lotRows, full));
        ASSERT_TRUE(s.run(false));
        EXPECT_EQ(personal(s, "40"), own);
        EXPECT_EQ(personal(s, "13"), other);
    }
}

TEST_F(AppraiserCleanup, TheStartUpsMasterRefreshRunsBothOnceInstalled) {
    for (const Side &s : kSides)
        fill(s);
    InstallAppraiserCleanup();
    RefreshMstFromKihon(nullptr);
    // The hook is taken out before the checks, so a failed one cannot leave it installed for the
    // tests that follow.
    SetAppraiserCleanup(nullptr);
    for (const Side &s : kSides) {
        SCOPED_TRACE(s.label);
        const int lotRows = QString::fromUtf8(s.label) == QStringLiteral("lot") ? 1 : 0;
        EXPECT_EQ(personal(s, "13"), QStringList(2 + lotRows, QStringLiteral("///")));
        EXPECT_EQ(stamp(s, 13), QStringLiteral("20211111"));
    }
}

TEST_F(AppraiserCleanup, AnOlderStampDoesNotCount) {
    const Side &s = kSides[0];
    fill(s);
    // One stamp lies a day before 20211111 and the other well after it. The older one lets the
    // file be cleaned; the newer one protects it and must not be set back to the lower value.
    WriteIni(QStringLiteral("mst_004_13"), QStringLiteral("Ver"), path("MST/QvSystem.ini"), QStringLiteral("20211110"));
    WriteIni(QStringLiteral("mst_004_40"), QStringLiteral("Ver"), path("MST/QvSystem.ini"), QStringLiteral("20300101"));
    ASSERT_TRUE(s.run(true));
    EXPECT_EQ(personal(s, "13"), QStringList(2, QStringLiteral("///")));
    EXPECT_EQ(personal(s, "40"), QStringList(2, QStringLiteral("x/x/x/x")));
    EXPECT_EQ(stamp(s, 40), QStringLiteral("20300101"));
}

TEST_F(AppraiserCleanup, AFolderThatIsNotThereIsReported) {
    for (const Side &s : kSides) {
        SCOPED_TRACE(s.label);
        // An empty path and a folder that does not exist must end alike, with one warning box and
        // a false result.
        for (const char *folder : {"", "NOWHERE"}) {
            folders().gszCaseMasterPath = folder[0] ? path(QString::fromUtf8(folder)) : QString();
            folders().gszLotCodePath = folders().gszCaseMasterPath;
            MsgBoxResponder answers;
            answers.answer(vbOK, QStringLiteral("規定県コードが設定されていません！"));
            EXPECT_FALSE(s.run(true));
            EXPECT_EQ(MsgBoxIcon(answers.calls().at(0).buttons), vbExclamation);
            EXPECT_TRUE(answers.allAnswered());
        }
    }
    // The refused run must not create the folder it was looking for.
    EXPECT_FALSE(QDir(path("NOWHERE")).exists());
}

TEST_F(AppraiserCleanup, MastersOfTheSameBytesAsAnUntouchedOneAreNotOpened) {
    for (const Side &s : kSides) {
        SCOPED_TRACE(s.label);
        fill(s);
        // Removing the ini file makes each master count as not yet cleaned; the result is the
        // number of databases that one run opens. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        const auto run = [&] {
            QFile::remove(s.folder() + QStringLiteral("/QvSystem.ini"));
            const long opens = Database::OpensForTests();
            EXPECT_TRUE(s.run(true));
            return Database::OpensForTests() - opens;
        };
        // The baseline with only masters 40 and 13 present. It takes in whatever else a run opens,
        // so the comparison below depends only on the files added.
        const long alone = run();
        // Five empty masters copied from one file, as a fresh installation has them, and one a copy of a
        // master with rows to clear.
        fill(s);
        // Copied after fill(), so 05 has the same bytes as 13 while both still hold personal data.
        QFile::copy(master(s, "13"), master(s, "13").replace(QStringLiteral("13."), QStringLiteral("05.")));
        const QString empty = master(s, "13").replace(QStringLiteral("13."), QStringLiteral("01."));
        if (QString::fromUtf8(s.label) == QStringLiteral("case")) {
            Database db;
            Create_MasterDB(2, 0, empty, db);
        } else {
            QFile::copy(master(s, "13"), empty);
            InsertRows(empty, QStringLiteral("DELETE FROM 主テーブル"), {{}});
        }
        // These are copies of the finished file 01 because the comparison is by bytes; a master
        // created afresh could differ.
        for (const char *pp : {"02", "03", "04", "06"})
            QFile::copy(empty, QString(empty).replace(QStringLiteral("01."), QLatin1String(pp) + u'.'));
        // Six files are new but only two are opened. 01 is opened and found to need no change,
        // which settles 02, 03, 04 and 06 as well. 05 equals 13, but that one had rows to clear,
        // so being equal to it excuses nothing.
        EXPECT_EQ(run(), alone + 2); // the first empty one and the copy of 13
        EXPECT_EQ(personal(s, "05"), personal(s, "13"));
        EXPECT_EQ(personal(s, "13").value(0), QStringLiteral("///"));
        // A master passed over because of its bytes is stamped like one that was opened.
        for (int p : {1, 2, 6})
            EXPECT_EQ(stamp(s, p), QStringLiteral("20211111")) << p;
    }
}

} // namespace
