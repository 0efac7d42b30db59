/*
 * Checks the backup of a set folder onto a medium and its restore, using real files in the test
 * environment. A backup packs the folder's files into an archive, puts it on the medium as volume
 * .000 and writes a .LST file stating the number of volumes. A restore reads that list, asks for
 * the disks, joins the volumes and swaps the unpacked files into the folder. The fixture's helpers
 * run either half for one row with the same base name and medium, so a restore finds what the last
 * backup wrote. Snapshots taken before and after show what changed, and the hooks for disk room
 * and swap stages are reset after use.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

#include "backup/sets/WorkSetBackup.h"
#include "backup/sets/WorkSetRestore.h"
#include "common/Version.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/archive/ZipArchive.h"
#include "platform/text/Cp932.h"
#include "support/LzhFixture.h"
#include "WorkSetFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace work_set_backup_test {

// The one base name on the medium: volumes and list file differ from each other only in their
// extension, and the sets of different rows do not differ at all.
const QString kBase = QStringLiteral("Qv_Vovov_2027_Bk");

// Both helpers take a row number and let FindWorkSet turn it into the folder, for example row 4
// into Data/0004/.
class WorkSetBackupTest : public test::WorkSetFixture {
protected:
    // SI_FILE is a known id, so the optional holds a set even for a row whose folder does not
    // exist. The last flag marks a member of the all-master run and stays false here; the empty
    // braces leave out the progress callbacks.
    WorkSetBackupResult backup(int row, bool skipImages = false) {
        const WorkSet set = *FindWorkSet(QStringLiteral("SI_FILE"), row);
        return BackupWorkSet({set.folder, kBase, usb(), skipImages, false}, {});
    }
    // answerDisk: the one disk question is answered here (tests that expect other boxes answer it themselves).
    WorkSetRestoreResult restore(int row, bool deleteFirst, bool answerDisk = true) {
        const WorkSet set = *FindWorkSet(QStringLiteral("SI_FILE"), row);
        // The optional keeps the responder alive until the restore has returned, and leaves it out
        // altogether when the calling test has set up its own.
        std::optional<MsgBoxResponder> boxes;
        if (answerDisk)
            boxes.emplace().answer(vbOK, QString::fromUtf8("1枚目のディスクをセットして"));
        return RestoreWorkSet({set.folder, kBase, usb(), deleteFirst, false, false}, {});
    }
    // Hidden files are listed too, so a leftover on the medium cannot go unnoticed.
    QStringList usbFiles() const { return QDir(usb()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(WorkSetBackupTest, EachSetHasItsFolderNameAndSuffix) {
    QDir().mkpath(path(QStringLiteral("Data/KIHON")));
    QDir().mkpath(path(QStringLiteral("BACKUP")));
    QDir().mkpath(work(4));
    const struct {
        // A null folder stands for a set without a folder of its own, for which an empty string is
        // expected. The other paths are expected with a closing slash.
        const char *id, *shown, *folder, *suffix;
    } cases[] = {
        {"SI_FILE", "", "Data/0004", "_Bk"},
        {"KIHON", "基本マスタ", "Data/KIHON", "_khn_Bk"},
        {"MST", "事例マスタ", "MST", "_Mst_Bk"},
        {"MST_BK", "事例マスタ・コード", "BACKUP", "_Mst_Bk"},
        {"BUN", "事例マスタ文章", "BUN", "_Bun_Bk"},
        {"CODE_SI", "固評コード", "CODE_SI", "_CODESI_Bk"},
        {"CODE_SI_BK", "固評コード", "BACKUP", "_CODESI_Bk"},
        {"MST_SI", "固評マスタ", "MST_SI", "_MSTSI_Bk"},
        {"MST_SI_BK", "固評マスタ", "BACKUP", "_MSTSI_Bk"},
        {"CODE", "国土交通省　事例コード", "CODE", "_CODE_Bk"},
        {"BUN_SI", "評価書文章", "BUN_SI", "_BUNSI_Bk"},
        {"ALL", "全マスタ", nullptr, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // Row 4 is passed for each id, but only SI_FILE makes use of it; the master sets keep
        // their fixed folders.
        const std::optional<WorkSet> set = FindWorkSet(U(c.id), 4);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->shownName, U(c.shown));
        EXPECT_EQ(set->suffix, U(c.suffix));
        EXPECT_EQ(set->folder, c.folder ? path(U(c.folder)) + u'/' : QString());
        EXPECT_EQ(set->rowSet, QByteArray(c.id) == "SI_FILE");
    }
    // An unknown id gives an empty optional. The list of master sets below leaves out SI_FILE, ALL
    // itself and the _BK variants, which share a suffix with their plain set but point at BACKUP.
    EXPECT_FALSE(FindWorkSet(QStringLiteral("OTHER"), 4));
    EXPECT_EQ(AllMasterSetIds(), (QStringList{U("KIHON"), U("MST"), U("BUN"), U("CODE_SI"), U("MST_SI"), U("CODE"),
                                              U("BUN_SI")}));
}

// The installed templates of the two code masters replace the restored ones, their attributes cleared.
TEST_F(WorkSetBackupTest, TheCodeMasterTemplatesAreReinstalled) {
    // Installed and restored files carry different text, so the checks below can tell an
    // overwritten file from one left alone.
    test::PutFile(path(QStringLiteral("Kihon/MST/MST_001.MDB")), "installed case codes");
    test::PutFile(path(QStringLiteral("Kihon/Code_si/sicd_001.mdb")), "installed lot codes");
    test::PutFile(path(QStringLiteral("MST/MST_001.MDB")), "restored");
    test::PutFile(path(QStringLiteral("CODE_SI/sicd_001.mdb")), "restored");
    // An installed template is read-only; its copy is not.
    QFile(path(QStringLiteral("Kihon/MST/MST_001.MDB"))).setPermissions(QFileDevice::ReadOwner);
    ReinstallCodeMasterTemplates();
    const auto mst = test::Snapshot(path(QStringLiteral("MST")));
    const auto code = test::Snapshot(path(QStringLiteral("CODE_SI")));
    EXPECT_EQ(mst.value(QStringLiteral("MST_001.MDB")), "installed case codes");
    EXPECT_EQ(code.value(QStringLiteral("sicd_001.mdb")), "installed lot codes");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("MST/MST_001.MDB"))).permissions() & QFileDevice::WriteOwner);
}

TEST_F(WorkSetBackupTest, BackupOfARowLeavesOneVolumeAndItsListFile) {
    fillWork(3);
    // An older backup of two volumes on the medium: none of it may stay beside the new one.
    for (const char *old : {".000", ".001", ".LST", ".lst"})
        test::PutFile(usb() + QStringLiteral("/") + kBase + QString::fromLatin1(old), "older");
    {
        // The older set on the medium is what brings up the overwrite question; the block ends the
        // responder before the files are examined.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("上書きしても良いですか？"));
        EXPECT_EQ(backup(3), WorkSetBackupResult::Done);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(usbFiles(), QStringList({kBase + QStringLiteral(".000"), kBase + QStringLiteral(".LST")}));
    QFile list(usb() + QStringLiteral("/") + kBase + QStringLiteral(".LST"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The list file is Shift-JIS text with CRLF line ends. Of the five parts, the first and the
    // last are only counted; the three between them are compared word for word.
    const QStringList lines = FromCp932(list.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    const ProgramVersionInfo v = ProgramVersion();
    // Each part of the version is padded to four digits, so 1.2.3 would read 0001.0002.0003.
    EXPECT_EQ(lines[1], QStringLiteral("AppVersion = %1.%2.%3")
                            .arg(v.major, 4, 10, QLatin1Char('0'))
                            .arg(v.minor, 4, 10, QLatin1Char('0'))
                            .arg(v.revision, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(lines[2], U("FileType = 固定資産評価システムバックアップファイル"));
    EXPECT_EQ(lines[3], QStringLiteral("BackUpDiskCount = 1"));
    // The archive built in the set folder does not stay there.
    EXPECT_FALSE(QFile::exists(work(3) + QStringLiteral("/") + kBase + QStringLiteral(".lzh")));
}

// Traced through the first case: a.MDB gives *.MDB, b.MDB adds nothing, c.JPG is an image and is
// dropped, d.ini gives *.ini. When nothing but images is left, or images are not skipped, the
// pattern is *.*. A name without an extension gives "*.", and extensions are compared without
// regard to case, the first spelling being kept.
TEST_F(WorkSetBackupTest, ImageOptionNamesEachOtherExtensionOnce) {
    struct Case {
        QStringList names;
        bool skip;
        QStringList patterns;
    } cases[] = {
        {{"a.MDB", "b.MDB", "c.JPG", "d.ini"}, true, {"*.MDB", "*.ini"}},
        {{"a.bmp", "b.TIF", "c.jpeg"}, true, {"*.*"}},
        {{"a.MDB", "c.JPG"}, false, {"*.*"}},
        {{"README", "a.mdb", "b.MDB"}, true, {"*.", "*.mdb"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorkSetPatterns(c.names, c.skip), c.patterns) << c.names.join(u',').toStdString();

    fillWork(2);
    EXPECT_EQ(backup(2, true), WorkSetBackupResult::Done);
    // With the folder gone, whatever is there after the restore came out of the archive, so the
    // absent map.JPG shows that it was never packed.
    QDir(work(2)).removeRecursively();
    EXPECT_EQ(restore(2, true), WorkSetRestoreResult::Restored);
    EXPECT_FALSE(QFile::exists(work(2) + QStringLiteral("/map.JPG")));
    EXPECT_TRUE(QFile::exists(work(2) + QStringLiteral("/memo.ini")));
}

TEST_F(WorkSetBackupTest, TheClosingListKeepsEveryNameOnAScreenfulOfLines) {
    QStringList few, many;
    for (int i = 1; i <= 30; ++i)
        few << QStringLiteral("SI_%1.MDB").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 200; ++i)
        many << QStringLiteral("SI_LOT_%1.MDB").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(ArchivedFileList(few), few.join(QStringLiteral("\r\n")));
    const QStringList lines = ArchivedFileList(many).split(QStringLiteral("\r\n"));
    EXPECT_LE(lines.size(), 40);
    QStringList shown;
    for (const QString &line : lines) {
        EXPECT_LE(line.size(), 90);
        // The names hold no double space, so splitting there gives them back whole and in order.
        shown << line.split(QStringLiteral("  "));
    }
    EXPECT_EQ(shown, many);
}

// The set may take up at most nine tenths of the free space: with 1000 free, 900 fits and 901 does
// not. A reading of 0 is not taken as a full disk, so even 1 << 30 = 1073741824 bytes pass.
TEST_F(WorkSetBackupTest, SpaceRuleKeepsTenPercentAndTrustsAZeroReading) {
    EXPECT_TRUE(WorkSetFitsDestination(900, 1000));
    EXPECT_FALSE(WorkSetFitsDestination(901, 1000));
    EXPECT_TRUE(WorkSetFitsDestination(1 << 30, 0));
}

TEST_F(WorkSetBackupTest, MissingDestinationOrSetFolderWritesNothing) {
    fillWork(5);
    const WorkSet five = *FindWorkSet(QStringLiteral("SI_FILE"), 5);
    const auto before = test::Snapshot(work(5));
    // A typed destination is taken as it stands: one that is not there, or the set folder itself (which the
    // clean-up after the backup would empty of the new set), says so by name.
    const struct {
        QString destination;
        const char *message;
    } cases[] = {
        {QString(), "『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"},
        {QStringLiteral("   "), "『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"},
        {path(QStringLiteral("nowhere")), "『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。\r\n【Path】： "},
        {QStringLiteral("USB"), "『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。\r\n【Path】： "},
        {work(5), "バックアップする行のフォルダには、バックアップできません。"},
    };
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        EXPECT_EQ(BackupWorkSet({five.folder, kBase, c.destination, false, false}, {}), WorkSetBackupResult::Stopped)
            << c.destination.toStdString();
        EXPECT_TRUE(boxes.allAnswered()) << c.destination.toStdString();
        // Blank destinations have no path to show and the message about the set folder carries
        // none, so only the missing folder and the relative name are looked for in the text.
        if (!c.destination.trimmed().isEmpty() && c.destination != work(5))
            EXPECT_TRUE(boxes.calls().front().prompt.contains(c.destination)) << c.destination.toStdString();
    }
    // A refused destination leaves no archive behind in the set folder, and a missing one is not
    // created.
    EXPECT_EQ(test::Snapshot(work(5)), before);
    EXPECT_FALSE(QDir(path(QStringLiteral("nowhere"))).exists());

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。"));
    // Row 9 was never filled, so its folder does not exist.
    const WorkSet set = *FindWorkSet(QStringLiteral("SI_FILE"), 9);
    EXPECT_EQ(BackupWorkSet({set.folder, kBase, usb(), false, false}, {}), WorkSetBackupResult::Stopped);
    // A member of the all-master run passes over a missing folder silently.
    EXPECT_EQ(BackupWorkSet({set.folder, kBase, usb(), false, true}, {}), WorkSetBackupResult::Stopped);
    // One answer was set up for the two runs above; it belongs to the first, and the second must
    // get by without a box.
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(usbFiles().isEmpty());
}

TEST_F(WorkSetBackupTest, RestoreAfterDamageBringsTheFolderBackByteForByte) {
    fillWork(4);
    const auto before = test::Snapshot(work(4));
    ASSERT_EQ(backup(4), WorkSetBackupResult::Done);
    // Four kinds of change: a file lost, a file spoilt, a file added and a hidden file added. The
    // first two must be made good by either restore, while the added ones tell the two restores
    // apart.
    QFile::remove(work(4) + QStringLiteral("/SI_T01.MDB"));
    test::PutFile(work(4) + QStringLiteral("/SI_01.MDB"), "broken");
    test::PutFile(work(4) + QStringLiteral("/extra.MDB"), "later");
    test::PutFile(work(4) + QStringLiteral("/.hidden"), "kept too");

    // From a master screen: what the archive does not hold stays.
    EXPECT_EQ(restore(4, false), WorkSetRestoreResult::Restored);
    // The lost and the spoilt file come back from the archive, so the expected state is the first
    // snapshot plus the two added files.
    auto kept = before;
    kept.insert(QStringLiteral("extra.MDB"), "later");
    kept.insert(QStringLiteral(".hidden"), "kept too");
    EXPECT_EQ(test::Snapshot(work(4)), kept);
    // From the work-file list: it goes to the trash first; subfolders stay where they were.
    EXPECT_EQ(restore(4, true), WorkSetRestoreResult::Restored);
    // The first snapshot also lists PDF/card.pdf, which no backup holds, so being equal to it
    // shows that clearing the folder spared the subfolder.
    EXPECT_EQ(test::Snapshot(work(4)), before);
    EXPECT_TRUE(trashedNames().contains(QStringLiteral("extra.MDB")));
    // The replaced files were kept in restbak; nothing of the staging is left.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("restbak/extra.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(work(4) + QStringLiteral(".restore")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("restore.journal"))));
}

TEST_F(WorkSetBackupTest, VolumesAnnouncedByTheListFileAreJoined) {
    fillWork(5);
    const auto before = test::Snapshot(work(5));
    ASSERT_EQ(backup(5), WorkSetBackupResult::Done);
    const QString v0 = usb() + QStringLiteral("/") + kBase + QStringLiteral(".000");
    QFile f(v0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    // The finished archive is cut in two by hand: 1001 bytes would become 500 in .000 and 501 in
    // .001. Joined in that order they give the original bytes again.
    test::PutFile(v0, whole.left(whole.size() / 2));
    test::PutFile(usb() + QStringLiteral("/") + kBase + QStringLiteral(".001"), whole.mid(whole.size() / 2));
    // The count in the list file is what makes the restore ask for a second disk, so it has to be
    // rewritten together with the volumes.
    test::PutFile(usb() + QStringLiteral("/") + kBase + QStringLiteral(".LST"), ToCp932(WorkSetListFileText(2)));
    QDir(work(5)).removeRecursively();

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1枚目のディスクをセットして")).answer(vbOK, U("2枚目のディスクをセットして"));
    // The helper's own answer covers just one disk, so it is switched off and the two answers
    // above are used.
    EXPECT_EQ(restore(5, true, false), WorkSetRestoreResult::Restored);
    EXPECT_TRUE(boxes.allAnswered());
    auto files = before;
    files.remove(QStringLiteral("PDF/card.pdf")); // subfolders are not in a backup
    EXPECT_EQ(test::Snapshot(work(5)), files);
}

TEST_F(WorkSetBackupTest, BadSourcesLeaveTheFolderAsItWas) {
    fillWork(6);
    ASSERT_EQ(backup(6), WorkSetBackupResult::Done);
    const QString lst = usb() + QStringLiteral("/") + kBase + QStringLiteral(".LST");
    const QString v0 = usb() + QStringLiteral("/") + kBase + QStringLiteral(".000");
    QFile f(v0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // Makes the folder differ from the backup, so a restore that went through by mistake would
    // show in the comparison with the snapshot.
    test::PutFile(work(6) + QStringLiteral("/new.MDB"), "since the backup");
    const auto before = test::Snapshot(work(6));

    // Used for a missing list file and for one cut short: both end in NoSet before any disk is
    // asked for.
    const QString notFirst = U("にはバックアップファイルは存在しないか、１枚目のディスクではありません！");
    const QString failed = U("復元に失敗しました。\r\n");
    const QString volume = kBase + QStringLiteral(".000");
    // An LZH archive ends with a zero byte. It is taken off, the extra member is appended and the
    // byte is put back, so a sound SI_01.MDB comes before the member under test. An unchanged
    // folder then also shows that the sound member was not put in place on its own.
    const auto archiveOf = [](const QByteArray &member) {
        return test::LzhFixtureArchive({{"SI_01.MDB", "good", 1}}).chopped(1) + member + QByteArray(1, '\0');
    };
    const auto named = [&](const QByteArray &name) { return archiveOf(test::LzhFixtureMember({name, "evil", 1})); };
    // A case damages a fresh set, lists the boxes with their answers and states the result. An
    // unusable list file gives NoSet, giving up on a missing volume gives Cancelled, and the
    // others give Failed, including a cancelled request for the first disk. The member stating 1u
    // << 30 bytes is reported as 1024MB, although its real content is the word "tiny".
    struct Case {
        const char *what;
        std::function<void()> damage;
        std::vector<std::pair<int, QString>> answers;
        WorkSetRestoreResult result;
        QStringList shown; // what the last box names besides its answer text
    } cases[] = {
        {"no list file", [&] { QFile::remove(lst); }, {{vbOK, notFirst}}, WorkSetRestoreResult::NoSet, {}},
        {"list file cut short", [&] { test::PutFile(lst, "AppTitle = x\r\n"); }, {{vbOK, notFirst}},
         WorkSetRestoreResult::NoSet, {}},
        {"a volume missing",
         [&] { test::PutFile(lst, ToCp932(WorkSetListFileText(2))); },
         {{vbOK, U("1枚目")}, {vbOK, U("2枚目")}, {vbCancel, U("エラー番号53が発生しました。 継続しますか？")}},
         WorkSetRestoreResult::Cancelled, {}},
        {"a damaged volume",
         [&] {
             // One byte in the middle is changed and the length stays the same. XOR with a value
             // other than zero changes whatever byte stands there, so the damage does not depend
             // on the archive's content.
             QByteArray bad = good;
             bad[bad.size() / 2] = char(bad[bad.size() / 2] ^ 0x5A);
             test::PutFile(v0, bad);
         },
         {{vbOK, U("1枚目")}, {vbOK, failed}}, WorkSetRestoreResult::Failed, {volume}},
        {"a truncated volume", [&] { test::PutFile(v0, good.left(good.size() * 2 / 3)); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫ファイルが途中で切れています。")}}, WorkSetRestoreResult::Failed,
         {volume}},
        {"random bytes", [&] { test::PutFile(v0, "plain text, no archive"); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫ファイルが壊れているか、LZH形式ではありません。")}}, WorkSetRestoreResult::Failed, {volume}},
        {"a name climbing out", [&] { test::PutFile(v0, named("../evil.MDB")); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫に展開先のフォルダの外を指す名前")}}, WorkSetRestoreResult::Failed,
         {QStringLiteral("../evil.MDB"), volume}},
        {"an absolute name", [&] { test::PutFile(v0, named(QFile::encodeName(path(QStringLiteral("evil.MDB"))))); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫に展開先のフォルダの外を指す名前")}}, WorkSetRestoreResult::Failed,
         {path(QStringLiteral("evil.MDB"))}},
        {"a backslash name", [&] { test::PutFile(v0, named("..\\evil.MDB")); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫に展開先のフォルダの外を指す名前")}}, WorkSetRestoreResult::Failed,
         {QStringLiteral("evil.MDB")}},
        {"a small set stating 1 GiB",
         [&] { test::PutFile(v0, archiveOf(test::LzhFixtureMemberStating({"big.MDB", "tiny"}, 1u << 30))); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("書庫のファイルが展開すると1024MBになり")}},
         WorkSetRestoreResult::Failed, {QStringLiteral("big.MDB"), volume}},
        {"no room for the set", [&] { SetZipRoomForTests(1000); },
         {{vbOK, U("1枚目")}, {vbOK, failed + U("ディスクの容量が不足しています。")}}, WorkSetRestoreResult::Failed,
         {QStringLiteral("SI_01.MDB")}},
        {"the disk prompt cancelled", [] {}, {{vbCancel, U("1枚目")}, {vbOK, U("復元に失敗しました。")}},
         WorkSetRestoreResult::Failed, {}},
    };
    for (const Case &c : cases) {
        // List file and volume are written anew for each case, so the damage of one does not carry
        // over into the next.
        test::PutFile(lst, ToCp932(WorkSetListFileText(1)));
        test::PutFile(v0, good);
        c.damage();
        MsgBoxResponder boxes;
        for (const auto &[answer, text] : c.answers)
            boxes.answer(answer, text);
        EXPECT_EQ(restore(6, true, false), c.result) << c.what;
        // Lifts the limit of 1000 that the "no room" case sets; for the other cases it changes
        // nothing.
        SetZipRoomForTests(-1);
        EXPECT_TRUE(boxes.allAnswered()) << c.what;
        for (const QString &part : c.shown)
            EXPECT_TRUE(!boxes.calls().empty() && boxes.calls().back().prompt.contains(part))
                << c.what << ": " << part.toStdString();
        EXPECT_EQ(test::Snapshot(work(6)), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(work(6) + QStringLiteral(".restore"))) << c.what;
        // The two places the outside names lead to: the absolute name to the top of the test
        // folder, and "../" from Data/0006, or from Data/0006.restore beside it, to Data.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("evil.MDB")))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Data/evil.MDB")))) << c.what;
    }

    // A row without a folder gets none from a failed restore.
    test::PutFile(lst, ToCp932(WorkSetListFileText(1)));
    // The list file is sound here and only the volume is not, so the restore gets past the disk
    // request before it fails.
    test::PutFile(v0, "plain text, no archive");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1枚目")).answer(vbOK, U("復元に失敗しました。"));
    EXPECT_EQ(restore(8, true, false), WorkSetRestoreResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(work(8)));
}

// Every work file's set has the one base name: a second work file's backup asks before it replaces the first's.
TEST_F(WorkSetBackupTest, ASetAlreadyThereIsReplacedOnlyAfterTheOverwriteQuestion) {
    fillWork(3);
    fillWork(4);
    // Gives row 4 a content of its own, by which the end of the test can tell its set from that of
    // row 3.
    test::PutFile(work(4) + QStringLiteral("/SI_01.MDB"), "row four");
    ASSERT_EQ(backup(3), WorkSetBackupResult::Done);
    const auto first = test::Snapshot(usb());
    {
        MsgBoxResponder boxes;
        // A "no" brings a second box saying that the run stops; the result is Stopped, not Failed,
        // and the medium keeps the first set unchanged.
        boxes.answer(vbNo, U("既に同名のファイルが存在しています。")).answer(vbOK, U(" 処理は中断します。"));
        EXPECT_EQ(backup(4), WorkSetBackupResult::Stopped);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(test::Snapshot(usb()), first);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("上書きしても良いですか？"));
        EXPECT_EQ(backup(4), WorkSetBackupResult::Done);
        EXPECT_TRUE(boxes.allAnswered());
    }
    QDir(work(4)).removeRecursively();
    EXPECT_EQ(restore(4, true), WorkSetRestoreResult::Restored);
    EXPECT_EQ(test::Snapshot(work(4)).value(QStringLiteral("SI_01.MDB")), "row four");
}

// The archive is built where nothing shows it, and it is deleted, not put in the trash; an archive an earlier
// run left behind goes the same way.
TEST_F(WorkSetBackupTest, TheTemporaryArchiveNeverShowsAndNeverReachesTheTrash) {
    fillWork(3);
    test::PutFile(work(3) + QStringLiteral("/") + kBase + QStringLiteral(".lzh"), "left by a killed run");
    // Taken after the leftover archive was put there, so that name is in the list and has to be
    // removed again for the expected state.
    const QStringList before = QDir(work(3)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList whilePacked;
    WorkSetProgress progress;
    // Lists the folder at the first call with false; the check for an empty list keeps later calls
    // from replacing what was seen then.
    progress.wait = [&](bool on) {
        if (!on && whilePacked.isEmpty())
            whilePacked = QDir(work(3)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    const WorkSet set = *FindWorkSet(QStringLiteral("SI_FILE"), 3);
    ASSERT_EQ(BackupWorkSet({set.folder, kBase, usb(), false, false}, progress), WorkSetBackupResult::Done);
    QStringList plain = before;
    plain.removeAll(kBase + QStringLiteral(".lzh"));
    // The same list is expected during the run and after it: the folder's own files, with neither
    // the new archive nor the one left over.
    EXPECT_EQ(whilePacked, plain);
    EXPECT_EQ(QDir(work(3)).entryList(QDir::Files | QDir::Hidden, QDir::Name), plain);
    EXPECT_EQ(usbFiles(), QStringList({kBase + QStringLiteral(".000"), kBase + QStringLiteral(".LST")}));
    for (const QString &name : trashedNames())
        EXPECT_FALSE(name.startsWith(kBase, Qt::CaseInsensitive)) << name.toStdString();
}

// A file that cannot go into the set is named, and the earlier backup stays.
TEST_F(WorkSetBackupTest, AFileThatCannotBePackedIsNamedAndTheEarlierSetStays) {
    fillWork(3);
    ASSERT_EQ(backup(3), WorkSetBackupResult::Done);
    const auto first = test::Snapshot(usb());
    // The name is Hangul, which CP932 cannot express; the message names its first such character,
    // U+D55C.
    test::PutFile(work(3) + QStringLiteral("/") + U("한글.MDB"), "no CP932 name");
    MsgBoxResponder boxes;
    // The overwrite question is answered with yes, so the earlier set survives because packing
    // fails before anything on the medium is replaced, not because the user declined.
    boxes.answer(vbYes, U("上書きしても良いですか？"))
        .answer(vbOK,
                U("バックアップに失敗しました。\r\nファイル名にShift-JISで表せない文字「한」（U+D55C）があるため"));
    EXPECT_EQ(backup(3), WorkSetBackupResult::Failed);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("한글.MDB")));
    EXPECT_EQ(test::Snapshot(usb()), first);
}

// A crash at each point of the swap, played by an exception out of the stage observer.
TEST_F(WorkSetBackupTest, AnInterruptedSwapIsRolledBackOrFinished) {
    fillWork(7);
    // Two states are kept for comparison: the folder as the backup holds it, and below it the
    // folder with one file edited since.
    const auto restored = test::Snapshot(work(7));
    ASSERT_EQ(backup(7), WorkSetBackupResult::Done);
    test::PutFile(work(7) + QStringLiteral("/SI_01.MDB"), "edited since");
    const auto old = test::Snapshot(work(7));
    // The flag says whether the restored files stay after recovery. In the four stages before
    // Committed the old files must come back, even when the new ones are already in place; from
    // Committed on the restore stands.
    const std::pair<RestoreStage, bool> stages[] = {{RestoreStage::Staged, false},
                                                    {RestoreStage::JournalWritten, false},
                                                    {RestoreStage::OldMovedAside, false},
                                                    {RestoreStage::NewInPlace, false},
                                                    {RestoreStage::Committed, true}};
    for (const auto &[stage, kept] : stages) {
        // The stage is copied into the lambda under its own name because a structured binding
        // could not be captured directly before C++20.
        SetRestoreStageObserver([stage = stage](RestoreStage s) {
            if (s == stage)
                throw std::runtime_error("crash");
        });
        EXPECT_THROW(restore(7, false), std::runtime_error);
        // The observer is taken off before the recovery runs, so that only the restore is
        // interrupted.
        SetRestoreStageObserver({});
        EXPECT_TRUE(RecoverInterruptedRestore());
        EXPECT_EQ(test::Snapshot(work(7)), kept ? restored : old) << int(stage);
        EXPECT_FALSE(QFileInfo::exists(work(7) + QStringLiteral(".restore")));
        // The first recovery reports that it found something to do; this second one finds nothing,
        // so no trace of the interrupted run is left to act on.
        EXPECT_FALSE(RecoverInterruptedRestore());
        // Puts the edited file back, so the next stage starts from the state that "old" describes
        // whichever way the recovery went.
        test::PutFile(work(7) + QStringLiteral("/SI_01.MDB"), "edited since");
    }
}

} // namespace work_set_backup_test
} // namespace doza
