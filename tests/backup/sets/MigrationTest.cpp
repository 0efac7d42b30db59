/*
 * Drives the migration of an old installation into this edition's folders and checks the files,
 * boxes and log it leaves. The fixture puts the old tree under "old", points the configured
 * folders below "new" and swaps the reader of foreign Access files for a fake whose tables the
 * tests fill in. MsgBoxResponder is given the answers before a run starts, and allAnswered then
 * tells whether the expected boxes came up. The host's callbacks write into one string list, so a
 * test can compare the sequence of status texts, row registration and template step. Tests that
 * need a real Access file take the fake out with a null reader, and TearDown puts the earlier
 * reader back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "appraisal/tables/AccessStaging.h"
#include "appraisal/tables/BulkImportFixture.h"
#include "backup/sets/Migration.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The old installation below <program>/old with this edition's folders configured below <program>/new.
class MigrationTest : public test::TestEnv {
protected:
    // Only the data folder is made here. The master, sentence and code folders are configured but
    // absent, so their presence after a run tells whether it got as far as copying into them.
    void SetUp() override {
        TestEnv::SetUp();
        FolderContext &f = folders();
        f.gszRootPath = path("new");
        f.gszDataPath = path("new/data");
        f.gszCaseMasterPath = path("new/MST");
        f.gszLotMasterPath = path("new/MST_SI");
        f.gszCaseSentencePath = path("new/BUN");
        f.gszLotSentencePath = path("new/BUN_SI");
        f.gszLotCodePath = path("new/CODE_SI");
        QDir().mkpath(f.gszDataPath);
        m_fake = std::make_shared<test::FakeAccess>();
        // The setter hands back the reader it replaces, which is kept so that the fake does not
        // outlive the test.
        m_previous = SetForeignMdbReader(m_fake);
    }
    // m_previous was taken before the first swap, so this also undoes a null reader set inside a
    // test.
    void TearDown() override {
        SetForeignMdbReader(m_previous);
        TestEnv::TearDown();
    }

    QString old() const { return path("old"); }
    // The one-byte default is enough where a test only asks whether the file arrives.
    void put(const QString &relative, const QByteArray &bytes = "x") { writeFile(relative, bytes); }
    // Writes only the start of an Access file: 20 bytes with the signature, then 2028 zero bytes
    // to make 2048. It holds no tables; whatever rows the run finds come from m_fake.
    static void writeAccessHeader(const QString &file) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given because the literal begins with a zero byte; from the pointer alone
        // the array would end there and be empty.
        QByteArray head("\x00\x01\x00\x00Standard Jet DB\x00", 20);
        head.append(QByteArray(2048 - head.size(), '\0'));
        f.write(head);
    }
    // The old catalogue as an Access file with the rows given.
    void oldCatalogue(std::vector<QVariantMap> rows) {
        // The file on disk is spelt SI_file.MDB, while the fake's table is keyed by the name in
        // capitals.
        writeAccessHeader(path("old/data/SI_file.MDB"));
        m_fake->tables[{QStringLiteral("SI_FILE.MDB"), U("主テーブル")}] = std::move(rows);
    }
    // Both numbers go in as doubles, so the listing has to turn 6.0 into "0006" or "6年" without a
    // decimal part.
    static QVariantMap row(double no, const char *era, double year, const char *title) {
        return {{U("行番号"), no}, {U("和暦"), U(era)}, {U("年"), year}, {U("タイトル"), U(title)}};
    }
    // Folders and hidden entries are included, so a leftover of either kind shows up.
    QStringList names(const QString &folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The lambdas hold the pointer, not a copy, so the list must outlive the host. All three write
    // into the same list, which keeps the order between the callbacks visible, for example a
    // status text before "register 5".
    MigrationHost host(int target, QStringList *log) {
        MigrationHost h;
        h.targetRow = target;
        h.status = [log](const QString &s) { *log << s; };
        h.registerRow = [log](int r) { *log << QStringLiteral("register %1").arg(r); };
        h.reinstallCodeMasterTemplates = [log] { *log << QStringLiteral("templates"); };
        return h;
    }

    // Shared with the installed reader, so tables added here after SetUp are seen by the run.
    std::shared_ptr<test::FakeAccess> m_fake;
    std::shared_ptr<ForeignMdbReader> m_previous;
};

// Five rows go in and three come out after the placeholder: row 7 has neither title nor year, and
// row number 0 is dropped although it has both. The result is ordered by number, so 5 precedes 6
// although it was given second.
TEST_F(MigrationTest, TheOldCatalogueListsRowsWithATitleOrAYear) {
    EXPECT_EQ(ListOldWorkFiles(old()).size(), 1u); // no catalogue
    oldCatalogue({row(6, "令和", 6, "A市"), row(5, "", 0, "A市"), row(7, "", 0, ""), row(0, "令和", 3, "栞"),
                  row(12, "平成", 30, "")});
    const auto list = ListOldWorkFiles(old());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].text, U("（ファイルを選択してください）"));
    EXPECT_EQ(list[0].rowNo, 0);
    // The number is padded to four digits. Row 5 has no era and year 0, so the bracket is left
    // out; row 12 has no title but keeps the space before its bracket.
    EXPECT_EQ(list[1].text, U("0005 A市"));
    EXPECT_EQ(list[1].rowNo, 5);
    EXPECT_EQ(list[2].text, U("0006 A市［令和6年］"));
    EXPECT_EQ(list[3].text, U("0012 ［平成30年］"));
    EXPECT_EQ(list[3].rowNo, 12);
}

// A catalogue that is neither an Access file nor a database of this system only offers the first entry.
TEST_F(MigrationTest, AnUnreadableCatalogueOffersOnlyTheFirstEntry) {
    // Twice as long as the header the fixture writes, but without the signature.
    put("old/data/SI_file.MDB", QByteArray(4096, 'z'));
    EXPECT_EQ(ListOldWorkFiles(old()).size(), 1u);
}

// The file has the Access name but is made by this system's own database layer, so the name says
// nothing about the format.
TEST_F(MigrationTest, ACatalogueOfThisSystemsFormatIsReadToo) {
    QDir().mkpath(path("old/data"));
    Database db;
    CreateDb_SI_FILE(QStringLiteral("si_file"), path("old/data/SI_file.MDB"), db);
    Database open;
    ASSERT_TRUE(DB_Open(open, path("old/data/SI_file.MDB")));
    open.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (3, '令和', 6, '旧町')"));
    // Closed before the listing opens the same file.
    DB_Close(open);
    const auto list = ListOldWorkFiles(old());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].text, U("0003 旧町［令和6年］"));
}

// The first read finds nothing stored and gives the default. Reading the ini directly then pins
// the section, written in half-width katakana, and the key under which the folder is kept.
TEST_F(MigrationTest, TheOldSystemFolderDefaultsAndIsKept) {
    EXPECT_EQ(ReadOldSystemFolder(), U("C:\\Vestrel\\QvVovov_2024"));
    WriteOldSystemFolder(old());
    EXPECT_EQ(ReadIni(U("旧ｼｽﾃﾑﾊﾟｽ"), QStringLiteral("ImTxtPath")), old());
    EXPECT_EQ(ReadOldSystemFolder(), old());
}

// A missing folder and an empty one both give false. A single subfolder is enough for true even if
// it is empty itself, and so is a single hidden file.
TEST_F(MigrationTest, CheckFileByPathCountsFilesAndSubfolders) {
    EXPECT_FALSE(CheckFileByPath(path("none")));
    QDir().mkpath(path("f/sub"));
    EXPECT_TRUE(CheckFileByPath(path("f")));
    EXPECT_FALSE(CheckFileByPath(path("f/sub")));
    put("f/sub/.hidden");
    EXPECT_TRUE(CheckFileByPath(path("f/sub")));
}

// The work file comes over without the old backups and the subfolders, its Access databases rebuilt in this
// system's format, and the run ends with the registration and the final message.
TEST_F(MigrationTest, TheWorkFileIsCopiedConvertedAndRegistered) {
    put("old/data/0003/memo.txt", "memo");
    put("old/data/0003/SI_01_old.mdb");
    put("old/data/0003/sub/deep.txt");
    // The header makes this pass as an Access file, and its only row comes from the fake. Finding
    // that row in the target therefore shows that the content went through the reader and was not
    // copied as bytes.
    writeAccessHeader(path("old/data/0003/SI_01.MDB"));
    m_fake->tables[{QStringLiteral("SI_01.MDB"), U("主テーブル")}] = {
        {{U("頁番号"), 1.0}, {U("タイトル"), U("旧町の評価")}}};
    QStringList log;
    MsgBoxResponder answers;
    // The question names both rows: 3 comes from choices.oldRow, 5 from the host's targetRow.
    answers.answer(vbOK, U("旧 3行目のデーターを、5行目にデーターを移行しても良いですか？"));
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    choices.oldRow = 3;
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    const QString target = path("new/data/0005");
    // Only the .txt names are compared as a whole, because the target also holds the rebuilt
    // SI_01.MDB and a Vovov.ini.
    EXPECT_EQ(names(target).filter(QStringLiteral(".txt")), QStringList{QStringLiteral("memo.txt")});
    EXPECT_FALSE(names(target).contains(QStringLiteral("SI_01_old.mdb")));
    EXPECT_FALSE(names(target).contains(QStringLiteral("sub")));
    EXPECT_TRUE(names(path("new/data")).filter(QStringLiteral("ikou")).isEmpty());
    ASSERT_FALSE(IsAccessFile(target + QStringLiteral("/SI_01.MDB")));
    Database db;
    ASSERT_TRUE(DB_Open(db, target + QStringLiteral("/SI_01.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT タイトル FROM 主テーブル WHERE 頁番号 = 1"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value(U("タイトル")).toString(), U("旧町の評価"));
    rs.Close();
    DB_Close(db);
    // Registration comes last, after the status that reports the files as moved, so the row is
    // entered once its folder is there.
    EXPECT_EQ(log, (QStringList{U("ただ今、移行中・・・"), U("移行しました。"), QStringLiteral("register 5")}));
    // The third argument makes the read go to the ini file in the migrated folder.
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_13_INPUT_MSG"), QStringLiteral("Chk"), target + QStringLiteral("/Vovov.ini")),
              QStringLiteral("0"));
}

// A real Access file whose tables this system does not know is kept as it stands, and the user is told.
TEST_F(MigrationTest, AnAccessFileThatCannotBeRebuiltIsCopiedAsItStands) {
    // Takes the fake out, since this test needs the real file to be read.
    SetForeignMdbReader(nullptr);
    const QString fixture = QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb");
    QDir().mkpath(path("old/CODE_SI"));
    ASSERT_TRUE(QFile::copy(fixture, path("old/CODE_SI/sicd_001.mdb")));
    put("old/CODE_SI/note.txt");
    QStringList log;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("そのまま複写しました。\r\n\r\nsicd_001.mdb"));
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    // The work file is ticked by default, so it has to be switched off to run the code folder
    // alone.
    choices.workFile = false;
    choices.codes = true;
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(readFile("new/CODE_SI/sicd_001.mdb"), readFile("old/CODE_SI/sicd_001.mdb"));
    EXPECT_TRUE(QFileInfo::exists(path("new/CODE_SI/note.txt")));
}

// A real Access file cut short where its reader used to allocate without bound.
bool writeCutAccessFile(const QString &to) {
    QFile good(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb"));
    QFile cut(to);
    if (!good.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly))
        return false;
    // If the fixture ever became shorter than 100098 bytes, the write would return less and the
    // caller's ASSERT would stop the test, rather than let it run on a file cut elsewhere.
    return cut.write(good.read(100098)) == 100098;
}

// A damaged one is refused once, not once per table, and kept as it stands.
TEST_F(MigrationTest, ADamagedAccessFileIsRefusedOnceAndCopiedAsItStands) {
    SetForeignMdbReader(nullptr);
    // The second limit is 256 × 2^20 = 268435456. The earlier limits are reinstated at the end of
    // the test itself, because the fixture only looks after the reader.
    const ForeignMdbLimits previous = SetForeignMdbLimits({2000, qint64(256) << 20});
    QDir().mkpath(path("old/CODE_SI"));
    ASSERT_TRUE(writeCutAccessFile(path("old/CODE_SI/sicd_001.mdb")));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("sicd_001.mdb\n\nこのファイルは壊れているため"));
    answers.answer(vbOK, U("そのまま複写しました。\r\n\r\nsicd_001.mdb"));
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    choices.workFile = false;
    choices.codes = true;
    QStringList log;
    // A damaged file does not fail the run: after the refusal and the note about the plain copy it
    // still reaches the final message and returns true.
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(readFile("new/CODE_SI/sicd_001.mdb"), readFile("old/CODE_SI/sicd_001.mdb"));
    EXPECT_FALSE(QFileInfo::exists(path("new/CODE_SI/STG_sicd_001.mdb")));
    SetForeignMdbLimits(previous);
}

// Staging stops at the first table of a damaged file: one refusal, one wait, no staged file.
TEST_F(MigrationTest, StagingStopsAtADamagedFile) {
    SetForeignMdbReader(nullptr);
    const ForeignMdbLimits previous = SetForeignMdbLimits({2000, qint64(256) << 20});
    ASSERT_TRUE(writeCutAccessFile(path("cut.mdb")));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("cut.mdb\n\nこのファイルは壊れているため"));
    // Two tables are needed here: with only one, a staging that carried on after the first refusal
    // would look the same as one that stopped.
    const auto create = [](const QString &p) {
        Database db = Database::CreateDatabase(p);
        db.Execute(U("CREATE TABLE Table1 (A TEXT(10))"));
        db.Execute(U("CREATE TABLE Table2 (A TEXT(10))"));
        db.Close();
    };
    EXPECT_FALSE(StageAccessFile(path("cut.mdb"), path("staged.mdb"), create, QString()));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(path("staged.mdb")));
    SetForeignMdbLimits(previous);
}

// Each message ends the run where it stands; what came before stays migrated.
TEST_F(MigrationTest, TheMessagesEndTheRunInOrder) {
    put("old/data/0003/a.txt");
    put("old/MST/Mst_001.txt");
    // The host's target is row 5, so its folder is taken in all four cases. The "missing old row"
    // case still reports the source, which shows that the source is checked before the target.
    put("new/data/0005/taken.txt");
    const struct {
        const char *name;
        QString folder;
        int oldRow;
        bool masters;
        const char *message;
    } cases[] = {
        {"empty folder", QString(), 3, false, "『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"},
        {"first entry", old(), 0, false, "読込元が指定されていないか、正しくありません。"},
        {"missing old row", old(), 4, false, "読込元が指定されていないか、正しくありません。"},
        {"target taken, masters too", old(), 3, true, "復元先には既にデータが入っています。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        MsgBoxResponder answers;
        answers.answer(vbOK, U(c.message));
        MigrationChoices choices;
        choices.oldRow = c.oldRow;
        choices.masters = c.masters;
        EXPECT_FALSE(RunMigration(c.folder, choices, host(5, &log)));
        EXPECT_TRUE(answers.allAnswered());
        // Exactly one box and an empty log mean that the run stopped before the migration question
        // and before its first status text.
        EXPECT_EQ(answers.calls().size(), 1u);
        EXPECT_TRUE(log.isEmpty());
    }
    // The last case ticks the masters too and old/MST has a file, so the absent folder shows that
    // a stop at the work file also keeps the later steps from running.
    EXPECT_FALSE(QFileInfo::exists(path("new/MST")));
}

TEST_F(MigrationTest, CancellingTheQuestionSkipsOnlyTheWorkFile) {
    put("old/data/0003/a.txt");
    put("old/BUN/BUN_01.txt", "case");
    put("old/BUN_SI/SIBN_01.txt", "lot");
    put("old/BUN_SI/BUN_02_OLD.MDB");
    // One file has a counterpart in the old tree and one has none, which tells merging into the
    // folder from replacing it.
    put("new/BUN/BUN_01.txt", "stale");
    put("new/BUN/keep.txt", "kept");
    QStringList log;
    MsgBoxResponder answers;
    answers.answer(vbCancel, U("移行しても良いですか？"));
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    choices.oldRow = 3;
    choices.sentences = true;
    // A cancelled question is not a failure: the sentence folders are still copied and the result
    // is true.
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(path("new/data/0005")));
    EXPECT_FALSE(log.contains(QStringLiteral("register 5")));
    EXPECT_EQ(readFile("new/BUN/BUN_01.txt"), "case"); // overwritten
    EXPECT_EQ(readFile("new/BUN/keep.txt"), "kept");
    EXPECT_TRUE(names(path("new/BUN_SI")).contains(QStringLiteral("SIBN_01.txt")));
    EXPECT_TRUE(names(path("new/BUN_SI")).filter(QStringLiteral("OLD"), Qt::CaseInsensitive).isEmpty());
}

// Both master folders come over and the code-master templates are put back before the installed masters;
// without them (no "Kihon" here) the run ends on that routine's own message, not the final one.
TEST_F(MigrationTest, TheMastersComeOverBeforeTheInstalledTemplates) {
    put("old/MST/Mst_010.txt", "case");
    put("old/MST_SI/simt_010.txt", "lot");
    QStringList log;
    MsgBoxResponder answers;
    // No text is given, so the box is only checked further down for not being the final message.
    answers.answer(vbOK); // the installer's own message
    MigrationChoices choices;
    choices.workFile = false;
    choices.masters = true;
    EXPECT_FALSE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.calls().size(), 1u);
    EXPECT_FALSE(answers.calls()[0].prompt.contains(U("移行処理は完了しました。")));
    EXPECT_EQ(readFile("new/MST/Mst_010.txt"), "case");
    EXPECT_EQ(readFile("new/MST_SI/simt_010.txt"), "lot");
    // One pair of status texts for each of the two master folders, then the template step, which
    // comes once after both.
    EXPECT_EQ(log, (QStringList{U("ただ今、移行中・・・"), U("移行しました。"), U("ただ今、移行中・・・"), U("移行しました。"),
                                QStringLiteral("templates")}));
}

// No old row is chosen either, yet nothing complains, because the row is only checked when the
// work file is ticked.
TEST_F(MigrationTest, NothingTickedOnlyReportsTheEnd) {
    QStringList log;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    choices.workFile = false;
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.calls().size(), 1u);
    EXPECT_TRUE(log.isEmpty());
}

// The sentence choice covers BUN and BUN_SI, and only BUN exists in the old tree. The second
// folder's absence brings the same message as a wrong work-file row.
TEST_F(MigrationTest, AMissingSentenceFolderStopsBeforeTheEnd) {
    put("old/BUN/BUN_01.txt");
    QStringList log;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込元が指定されていないか、正しくありません。"));
    MigrationChoices choices;
    choices.workFile = false;
    choices.sentences = true;
    EXPECT_FALSE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(QFileInfo::exists(path("new/BUN/BUN_01.txt"))); // the first folder stays migrated
}

// Unlike the sentence folders, an absent template folder neither stops the run nor brings up a
// box, and no empty counterpart such as Exp is made. Nested folders like Imp/S01 do come over,
// which the work file's subfolders do not.
TEST_F(MigrationTest, MissingTemplateFoldersAreSkippedSilently) {
    put("old/CsvTemplate/a.csv");
    put("old/CsvTemplate/Imp/S01/s.csv");
    QStringList log;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("移行処理は完了しました。"));
    MigrationChoices choices;
    choices.workFile = false;
    choices.templates = true;
    EXPECT_TRUE(RunMigration(old(), choices, host(5, &log)));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(QFileInfo::exists(path("new/CsvTemplate/a.csv")));
    EXPECT_TRUE(QFileInfo::exists(path("new/CsvTemplate/Imp/S01/s.csv")));
    EXPECT_FALSE(QFileInfo::exists(path("new/CsvTemplate/Exp")));
}

} // namespace
} // namespace doza
