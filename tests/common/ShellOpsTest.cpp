#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStorageInfo>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "platform/fs/FileAttr.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Gives the tests a look at the folder that path() resolves against, so that they can compare
// whole listings and not just single files.
class ShellOps : public test::TestEnv {
protected:
    // Hidden entries are listed too, so a leftover dot file fails a comparison. Sorting by name
    // puts capitals first, as in OLD.TXT before taken.txt. A missing folder also gives an empty
    // list.
    QStringList names(const QString &folder) const {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
};

// A session bus of the test's own, its address in the environment while it runs.
class PrivateBus {
public:
    // With --nofork the daemon stays the direct child of m_daemon, so the destructor can end it.
    // The printed address tells that the bus is listening.
    explicit PrivateBus(const QString &folder) {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address",
                                       "--address=unix:path=" + folder + "/bus"});
        // A failed start leaves m_address empty. The caller tests that to see the failure, and the
        // destructor then leaves the environment alone.
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return;
        // The line ends in a line break, which must not become part of the address.
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // The old value has to be read before the next line replaces it.
        m_old = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    ~PrivateBus() {
        if (!m_address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_old);
        m_daemon.kill();
        // kill() does not wait for the process to end; this gives it up to five seconds before
        // m_daemon is destroyed.
        m_daemon.waitForFinished(5000);
    }
    const QString &address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
    QByteArray m_old;
};

// The file manager's properties call as a desktop's file manager takes it; it answers from a thread of its own,
// since the program waits for the answer.
class FileManagerStandIn : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    // Returning false tells Qt that the call was not handled here; true means that a reply has
    // been taken care of.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.member() != "ShowItemProperties")
            return false;
        {
            // The items are stored and the lock released before the reply goes out, so a caller
            // that has its answer finds them in items().
            std::lock_guard lock(m_mutex);
            // value(0) gives an invalid variant for a call without arguments, which then adds no
            // items.
            const QVariant uris = message.arguments().value(0);
            // The list may arrive still packed as a D-Bus argument or already as a string list;
            // both forms are unpacked.
            m_items += uris.canConvert<QDBusArgument>() ? qdbus_cast<QStringList>(uris) : uris.toStringList();
        }
        connection.send(message.createReply());
        return true;
    }
    QStringList items() const {
        std::lock_guard lock(m_mutex);
        return m_items;
    }

private:
    // Mutable because items() is const but still has to lock; the test reads from another thread
    // than the one that handles the message.
    mutable std::mutex m_mutex;
    QStringList m_items;
};

} // namespace

// The pattern *.* also takes names without a dot, here the folder sub, and hidden ones, and it
// works behind a backslash.
TEST_F(ShellOps, DeleteWildcardGoesToTrashWithoutAnyBox) {
    writeFile("w/a.txt", "a");
    writeFile("w/B.CSV", "b");
    writeFile("w/.hidden", "h");
    writeFile("w/sub/c.txt", "c");
    MsgBoxResponder none;

    EXPECT_EQ(ShellDelete(path("w") + "\\*.*", kShellDeleteFlags), kShellOk);
    EXPECT_TRUE(names("w").isEmpty());
    // The folder sub arrives as one entry with its content inside, so c.txt has no entry of its
    // own.
    EXPECT_EQ(trashedNames(), (QStringList{".hidden", "B.CSV", "a.txt", "sub"}));
    EXPECT_TRUE(QFileInfo::exists(trashFolder() + "/info/a.txt.trashinfo"));
    EXPECT_TRUE(none.calls().empty());
}

// Each round uses another data folder whose trash does not exist yet, so the deletion has to
// create files and info itself.
TEST_F(ShellOps, DeleteMakesAMissingTrashAndNeverTrashesIntoTheCurrentFolder) {
    struct Case {
        const char *dataHome; // relative to the home folder; null: unset, the home's .local/share is used
        const char *trash;
    };
    const Case cases[] = {
        {nullptr, ".local/share/Trash"},
        {"deep/data", "deep/data/Trash"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.trash);
        if (c.dataHome)
            qputenv("XDG_DATA_HOME", QFile::encodeName(homeFolder() + "/" + c.dataHome));
        // Guards the premise of the round: with a trash already there, its creation would not be
        // tested.
        ASSERT_FALSE(QFileInfo::exists(homeFolder() + "/" + c.trash));
        writeFile("w/x.txt", "x");
        MsgBoxResponder none;

        EXPECT_EQ(ShellDelete(path("w/x.txt"), kShellDeleteFlags), kShellOk);
        EXPECT_FALSE(exists("w/x.txt"));
        EXPECT_TRUE(QFileInfo::exists(homeFolder() + "/" + c.trash + "/files/x.txt"));
        EXPECT_TRUE(QFileInfo::exists(homeFolder() + "/" + c.trash + "/info/x.txt.trashinfo"));
        EXPECT_TRUE(none.calls().empty());
        // If the trash path came out empty, files and info would be made under the current folder.
        EXPECT_FALSE(QDir::current().exists("files"));
        EXPECT_FALSE(QDir::current().exists("info"));
    }
}

TEST_F(ShellOps, WithoutAUsableTrashTheUserChoosesBetweenKeepingAndDeletingForGood) {
    // The end of the prompt without the quoted path in front, so the same text fits both the
    // deletion and the copy below.
    const QString question =
        QString::fromUtf8("をごみ箱に移せません。\r\nごみ箱を使わずに完全に削除しますか？（元に戻せません）");
    // Each entry makes the trash unusable in its own way. ASSERT_TRUE needs a function returning
    // void, and a failure there leaves just the lambda, not the test.
    const std::function<void()> blockers[] = {
        [this] { ASSERT_TRUE(QFile(homeFolder() + "/.local").open(QIODevice::WriteOnly)); }, // no data folder
        [] { qputenv("XDG_DATA_HOME", "relative/data"); }, // would lie under the current folder
    };
    for (const auto &block : blockers) {
        block();
        writeFile("w/a.txt", "a");
        writeFile("w/b.txt", "b");
        writeFile("s/db.mdb", "backup");
        writeFile("t/db.mdb", "current");
        {
            MsgBoxResponder boxes;
            // The first No belongs to ShellDelete, the second to CopyFolder, which has to move the
            // existing target to the trash before it copies.
            boxes.answer(vbNo, question).answer(vbNo, question);
            EXPECT_EQ(ShellDelete(path("w/*.txt"), kShellDeleteFlags), kShellCancelled);
            EXPECT_FALSE(CopyFolder(path("s/db.mdb"), path("t/db.mdb")));
            ASSERT_EQ(boxes.calls().size(), 2u);
            EXPECT_TRUE(boxes.calls()[0].prompt.startsWith(QString::fromUtf8("『") + path("w/*.txt") + "』"));
            // The second button is No, so pressing Enter without reading keeps the files.
            EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo | vbExclamation | vbDefaultButton2);
            EXPECT_EQ(boxes.calls()[0].title, QString::fromUtf8("削除確認"));
        }
        // After No both the files and the copy's target are as they were.
        EXPECT_EQ(names("w"), (QStringList{"a.txt", "b.txt"}));
        EXPECT_EQ(readFile("t/db.mdb"), "current");
        {
            MsgBoxResponder boxes; // one question for the whole pattern
            boxes.answer(vbYes, question);
            EXPECT_EQ(ShellDelete(path("w/*.txt"), kShellDeleteFlags), kShellOk);
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_TRUE(names("w").isEmpty());
        // The files are gone from the folder without having reached a trash.
        EXPECT_TRUE(trashedNames().isEmpty());
        EXPECT_FALSE(QDir::current().exists("files"));
        EXPECT_FALSE(QDir::current().exists("relative"));
        // Undoes both blockers whichever was used, so that the next round meets its own obstacle
        // alone.
        QFile::remove(homeFolder() + "/.local");
        qunsetenv("XDG_DATA_HOME");
    }
}

// The copy flags delete without the trash; the delete flags are used below where the call is
// expected to fail.
TEST_F(ShellOps, DeleteWithoutUndoIsFinalAndReportsFailures) {
    writeFile("w/a.txt", "a");
    writeFile("w/sub/b.txt", "b");
    EXPECT_EQ(ShellDelete(path("W/A.TXT"), kShellCopyFlags), kShellOk); // found without regard to case
    EXPECT_EQ(ShellDelete(path("w/sub"), kShellCopyFlags), kShellOk);   // a folder with its content
    EXPECT_TRUE(names("w").isEmpty());
    EXPECT_TRUE(trashedNames().isEmpty());

    // A pattern that matches nothing is reported like a missing file, not as a success with
    // nothing to do.
    EXPECT_EQ(ShellDelete(path("w/*.mdb"), kShellDeleteFlags), kShellFileNotFound);
    EXPECT_EQ(ShellDelete(path("w/none.txt"), kShellDeleteFlags), kShellFileNotFound);
    EXPECT_EQ(ShellDelete(QString(), kShellDeleteFlags), kShellInvalidName);
    // A wildcard is accepted in the last part of the path; in a folder part it makes the name
    // invalid.
    EXPECT_EQ(ShellDelete(path("*/a.txt"), kShellDeleteFlags), kShellInvalidName);
    // This passes the real root folder with the flags that skip the trash, so the refusal must
    // come before anything is removed.
    EXPECT_EQ(ShellDelete("/", kShellCopyFlags), kShellAccessDenied);
}

// The steps build on each other: dst, copy and the read-only file are used again further down, so
// their order matters.
TEST_F(ShellOps, CopyCases) {
    writeFile("src/A.txt", "new A");
    writeFile("src/b.txt", "new b");
    writeFile("src/c.csv", "c");
    writeFile("src/tree/x/y.txt", "y");
    writeFile("dst/a.TXT", "old a");
    writeFile("ro/r.txt", "read-only");
    // Set up here for the refused overwrite near the end of the test.
    ASSERT_TRUE(SetAttr(path("ro/r.txt"), vbReadOnly));

    // File over an existing name that differs in case: replaced, not doubled.
    EXPECT_EQ(ShellCopy(path("src\\A.txt"), path("dst"), kShellCopyFlags), kShellOk);
    // The existing spelling a.TXT stays although the source is named A.txt; just the content
    // changes.
    EXPECT_EQ(names("dst"), QStringList{"a.TXT"});
    EXPECT_EQ(readFile("dst/a.TXT"), "new A");
    // Wildcard into a folder that is made on the way.
    EXPECT_EQ(ShellCopy(path("src/*.txt"), path("new/folder"), kShellCopyFlags), kShellOk);
    EXPECT_EQ(names("new/folder"), (QStringList{"A.txt", "b.txt"}));
    // Single file to a new name in a missing folder.
    EXPECT_EQ(ShellCopy(path("src/c.csv"), path("made/C2.csv"), kShellCopyFlags), kShellOk);
    EXPECT_EQ(readFile("made/C2.csv"), "c");
    // A folder with its content.
    EXPECT_EQ(ShellCopy(path("src/tree"), path("copy"), kShellCopyFlags), kShellOk);
    // The target did not exist, so it becomes the copy itself: src/tree/x/y.txt lands in
    // copy/x/y.txt without a tree level.
    EXPECT_EQ(readFile("copy/x/y.txt"), "y");
    EXPECT_EQ(ShellCopy(path("src/tree"), path("copy"), kShellCopyFlags), kShellOk); // into the existing one
    EXPECT_EQ(readFile("copy/tree/x/y.txt"), "y");

    EXPECT_EQ(ShellCopy(path("src/missing.txt"), path("dst"), kShellCopyFlags), kShellFileNotFound);
    EXPECT_EQ(ShellCopy(path("src/*.lzh"), path("dst"), kShellCopyFlags), kShellFileNotFound);
    // Source and target differ in letter case alone, so they count as one file and must not be
    // copied onto themselves.
    EXPECT_EQ(ShellCopy(path("src/b.txt"), path("SRC/B.TXT"), kShellCopyFlags), kShellSameFile);
    EXPECT_EQ(ShellCopy(path("src/b.txt"), path("ro/r.txt"), kShellCopyFlags), kShellAccessDenied);
    EXPECT_EQ(readFile("ro/r.txt"), "read-only");
    // A wildcard may stand in the source but not in the target.
    EXPECT_EQ(ShellCopy(path("src/b.txt"), path("dst/*.txt"), kShellCopyFlags), kShellInvalidName);
    // A folder copied into itself would keep meeting its own output, so it is refused, and before
    // inner is created.
    EXPECT_EQ(ShellCopy(path("src"), path("src/inner"), kShellCopyFlags), kShellInvalidName);
    EXPECT_FALSE(exists("src/inner"));
    // No copy leaves a temporary file behind.
    EXPECT_EQ(names("ro"), QStringList{"r.txt"});
}

TEST_F(ShellOps, RenameKeepsTakenNames) {
    writeFile("r/old.txt", "old");
    writeFile("r/taken.txt", "taken");

    // Both names are matched without regard to case: OLD.txt finds old.txt, and taken.TXT collides
    // with taken.txt.
    EXPECT_EQ(ShellRename(path("r/OLD.txt"), path("r/taken.TXT"), kShellCopyFlags), kShellFileExists);
    EXPECT_EQ(readFile("r/taken.txt"), "taken");
    EXPECT_EQ(readFile("r/old.txt"), "old");

    // The new name matches the file being renamed, which must not count as taken.
    EXPECT_EQ(ShellRename(path("r/old.txt"), path("r/OLD.TXT"), kShellCopyFlags), kShellOk); // case only
    EXPECT_EQ(names("r"), (QStringList{"OLD.TXT", "taken.txt"}));
    // RenameQuiet takes the new name first and the old one second, the reverse of ShellRename. It
    // returns 0 here although nothing was renamed, so the result does not tell whether it worked.
    EXPECT_EQ(RenameQuiet(path("r/moved/x.txt"), path("r/OLD.TXT")), 0); // missing folder: nothing done
    EXPECT_TRUE(exists("r/OLD.TXT"));
    // The file is called OLD.TXT by now and is still found as old.txt.
    EXPECT_EQ(RenameQuiet(path("r/new.txt"), path("r/old.txt")), 0);
    EXPECT_EQ(names("r"), (QStringList{"new.txt", "taken.txt"}));
    EXPECT_EQ(ShellRename(path("r/none.txt"), path("r/x.txt"), kShellCopyFlags), kShellFileNotFound);
}

TEST_F(ShellOps, CopyFileShellAndCopyFolder) {
    writeFile("s/db.mdb", "backup");
    writeFile("t/db.mdb", "current");

    EXPECT_FALSE(CopyFileShell(QString(), path("t/db.mdb")));
    EXPECT_FALSE(CopyFileShell(path("s/none.mdb"), path("t/db.mdb")));

    // Same text, the same file under another case, a missing source: false, nothing touched.
    EXPECT_FALSE(CopyFolder(path("t/db.mdb"), path("t/db.mdb")));
    EXPECT_FALSE(CopyFolder(path("t/db.mdb"), path("T/DB.MDB")));
    EXPECT_FALSE(CopyFolder(path("s/none.mdb"), path("t/db.mdb")));
    EXPECT_FALSE(CopyFolder(QString(), path("t/db.mdb")));
    EXPECT_EQ(readFile("t/db.mdb"), "current");
    // The refused calls must be recognised before the target is moved away, or current would
    // already lie in the trash.
    EXPECT_TRUE(trashedNames().isEmpty());

    EXPECT_TRUE(CopyFolder(path("s/db.mdb"), path("t/db.mdb")));
    EXPECT_EQ(readFile("t/db.mdb"), "backup");
    // Overwriting keeps the former target: backup takes its place and current can be taken back
    // from the trash.
    EXPECT_EQ(trashedNames(), QStringList{"db.mdb"});
    QFile trashedDb(trashFolder() + "/files/db.mdb");
    ASSERT_TRUE(trashedDb.open(QIODevice::ReadOnly));
    EXPECT_EQ(trashedDb.readAll(), "current");
}

TEST_F(ShellOps, CopyFileAskQuestions) {
    writeFile("s/a.txt", "new");
    writeFile("t/a.txt", "old");
    const QString question = QString::fromUtf8("既に同名のファイルが存在しています。\r\n上書きしても良いですか？");
    {
        MsgBoxResponder r; // asking off: no box at all
        EXPECT_TRUE(CopyFileAsk(path("s/a.txt"), path("t/a.txt"), false));
        EXPECT_EQ(readFile("t/a.txt"), "new");
    }
    // The block above has overwritten the target, so the old content is put back for the questions
    // below.
    writeFile("t/a.txt", "old");
    {
        MsgBoxResponder r;
        // No to the overwrite question is followed by a second box that has just an OK button and
        // says that the work stops.
        r.answer(vbNo).answer(vbOK);
        // T/A.TXT is recognised as the existing t/a.txt; otherwise there would be no overwrite
        // question.
        EXPECT_FALSE(CopyFileAsk(path("s/a.txt"), path("T/A.TXT"), true));
        ASSERT_EQ(r.calls().size(), 2u);
        EXPECT_EQ(r.calls()[0].prompt, question);
        EXPECT_EQ(r.calls()[0].buttons, vbYesNo | vbQuestion);
        EXPECT_EQ(r.calls()[0].title, QString::fromUtf8("複写確認"));
        EXPECT_EQ(r.calls()[1].prompt, QString::fromUtf8(" 処理は中断します。"));
        EXPECT_EQ(r.calls()[1].buttons, vbOKOnly | vbCritical);
        EXPECT_EQ(r.calls()[1].title, QString::fromUtf8("複写中止"));
        EXPECT_EQ(readFile("t/a.txt"), "old");
    }
    {
        MsgBoxResponder r;
        r.answer(vbYes);
        EXPECT_TRUE(CopyFileAsk(path("s/a.txt"), path("t/a.txt"), true));
        EXPECT_EQ(readFile("t/a.txt"), "new");
    }
}

TEST_F(ShellOps, CopyFileAskFailureMessages) {
    writeFile("s/a.txt", "new");
    writeFile("t/a.txt", "old");
    // The read-only target is what makes the copies below fail until the attribute is cleared.
    ASSERT_TRUE(SetAttr(path("t/a.txt"), vbReadOnly));
    const QString denied = QString::fromUtf8("書き込みできません。\r\n書込禁止にしている可能性があります。\r\n"
                                             "\r\n 継続しますか？");
    {
        // Retry asks the overwrite question again; No to the retry ends with the failure box.
        MsgBoxResponder r;
        // The answers in order: overwrite Yes, retry Yes, overwrite Yes, retry No, failure OK. So
        // calls()[1] is the first retry question and calls()[4] the closing box.
        r.answer(vbYes).answer(vbYes, denied).answer(vbYes).answer(vbNo, denied).answer(vbOK);
        EXPECT_FALSE(CopyFileAsk(path("s/a.txt"), path("t/a.txt"), true));
        // ASSERT and not EXPECT, because the lines below index into the list and would read past
        // its end if boxes were missing.
        ASSERT_EQ(r.calls().size(), 5u);
        EXPECT_EQ(r.calls()[1].prompt, denied);
        EXPECT_EQ(r.calls()[1].buttons, vbYesNo | vbQuestion);
        EXPECT_EQ(r.calls()[1].title, QString::fromUtf8("複写エラー"));
        EXPECT_EQ(r.calls()[4].prompt, QString::fromUtf8(" 正常に複写できませんでした。"));
        EXPECT_EQ(r.calls()[4].buttons, vbOKOnly | vbCritical);
        EXPECT_EQ(r.calls()[4].title, QString::fromUtf8("複写エラー"));
        EXPECT_EQ(readFile("t/a.txt"), "old");
    }
    {
        // The user mends the cause and retries: the copy goes through.
        std::vector<QString> prompts;
        // The attribute is cleared while the box is open, so the attempt after Yes finds a
        // writable target.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts.push_back(call.prompt);
            SetAttr(path("t/a.txt"), vbNormal);
            return vbYes;
        });
        EXPECT_TRUE(CopyFileAsk(path("s/a.txt"), path("t/a.txt"), false));
        // Restored before the ASSERT below, which can leave the test early; the handler refers to
        // locals of this block.
        SetMsgBoxHandler(previous);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0], denied);
        EXPECT_EQ(readFile("t/a.txt"), "new");
    }
    struct Case {
        QString source, target, prompt;
    };
    // An empty target and a wildcard target are invalid names. In the last case t/a.txt is a file,
    // so nothing can lie below it and the path is not found.
    const Case cases[] = {
        {path("s/a.txt"), QString(), QString::fromUtf8("パス名が無効です。\r\n\r\n 継続しますか？")},
        {path("s/a.txt"), path("t/*.txt"), QString::fromUtf8("パス名が無効です。\r\n\r\n 継続しますか？")},
        {path("s/a.txt"), path("t/a.txt/b.txt"), QString::fromUtf8("パスが見つかりません。\r\n\r\n 継続しますか？")},
    };
    for (const Case &c : cases) {
        MsgBoxResponder r;
        // No to the retry question, then OK to the closing box, which makes the two calls expected
        // below.
        r.answer(vbNo, c.prompt).answer(vbOK);
        EXPECT_FALSE(CopyFileAsk(c.source, c.target, false)) << c.target.toStdString();
        EXPECT_EQ(r.calls().size(), 2u);
    }
    {
        // A failure with no retry message: its description, once.
        MsgBoxResponder r;
        r.answer(vbOK);
        // The target t/b.txt does not exist, so no overwrite question comes first even though
        // asking is on.
        EXPECT_FALSE(CopyFileAsk(path("s/none.txt"), path("t/b.txt"), true));
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].prompt, QString::fromUtf8("ファイルが見つかりません。\r\nが発生しました。"));
        EXPECT_EQ(r.calls()[0].buttons, vbOKOnly | vbCritical);
        EXPECT_EQ(r.calls()[0].title, QString::fromUtf8("複写エラー"));
    }
}

// The last argument selects the behaviour: 1 asks for the medium, 2 sets the text without asking,
// and 3 leaves it alone here. An empty path does nothing with 1.
TEST_F(ShellOps, PromptInsertDisk) {
    QString box = "unchanged";
    const auto setBox = [&](const QString &t) { box = t; };
    {
        MsgBoxResponder r;
        PromptInsertDisk(setBox, QString(), 1);
        PromptInsertDisk(setBox, path("none"), 3);
        EXPECT_EQ(box, "unchanged");
        // The text is set although the folder does not exist, and without a box.
        PromptInsertDisk(setBox, path("none"), 2);
        EXPECT_EQ(box, path("none"));
    }
    {
        MsgBoxResponder r;
        // Cancel ends the prompt at once, even though the folder is still missing.
        r.answer(vbCancel);
        PromptInsertDisk(setBox, path("media"), 1);
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].prompt,
                  QString::fromUtf8("『") + path("media") +
                      QString::fromUtf8("』 より\r\nデータを読み込みます\r\n準備がよければ『OK』ﾎﾞﾀﾝを押してください。"
                                        "\r\n処理を中断する場合は『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押してください。\r\n"));
        EXPECT_EQ(r.calls()[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_EQ(r.calls()[0].title, QString::fromUtf8(kAppTitle));
    }
    {
        // OK after the medium is in: asked once more only while the folder is missing.
        int asked = 0;
        // The first OK comes while the folder is missing, so the question returns. The second call
        // creates the folder before it answers, which ends the loop with asked at 2.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &) {
            if (++asked == 2)
                QDir().mkpath(path("media"));
            return vbOK;
        });
        PromptInsertDisk(setBox, path("media"), 1);
        SetMsgBoxHandler(previous);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(box, path("media"));
    }
}

TEST_F(ShellOps, DiskSpace) {
    const QStorageInfo here(programFolder());
    EXPECT_GT(GetDiskFree(programFolder()), 0.0);
    // The path does not exist yet, so the space is that of the volume it would lie on. The
    // tolerance of 64 MiB allows for other programs writing between the two readings.
    EXPECT_NEAR(GetDiskFree(path("not/yet/made.txt")), static_cast<double>(here.bytesFree()), 64.0 * 1024 * 1024);
    // Paths with a drive letter and relative paths name no volume here, and both give zero.
    EXPECT_EQ(GetDiskFree("D:\\DATA"), 0.0);
    EXPECT_EQ(GetDiskFree("relative/path"), 0.0);

    writeFile("small.bin", QByteArray(100, 'x'));
    QFile huge(path("huge.bin"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Twice the available space plus one byte: with 10 GB available the file claims 20 GB and one
    // byte. The extra byte keeps it too large even when nothing is available.
    ASSERT_TRUE(huge.resize(here.bytesAvailable() * 2 + 1)); // sparse: takes no space
    huge.close();

    QString drive = programFolder();
    EXPECT_EQ(CheckDiskSpaceForFile(drive, path("small.bin")), 0);
    // The first argument is passed by reference and can be changed by the call; a usable folder
    // comes back as it was.
    EXPECT_EQ(drive, programFolder());
    EXPECT_EQ(CheckDiskSpaceForFile(drive, path("huge.bin")), -1);
    QString letter = "D:\\BACKUP\\X";
    EXPECT_EQ(CheckDiskSpaceForFile(letter, path("small.bin")), -1);
    // An unusable drive path is cut back to its root, D:\BACKUP\X to D:\.
    EXPECT_EQ(letter, "D:\\");
}

TEST_F(ShellOps, ConvertImageFile) {
    // The quote, the space and the command substitution would break a conversion that pasted the
    // path unquoted into a shell command.
    const QString pics = "pic's $(touch x)";
    ASSERT_TRUE(QDir().mkpath(path(pics)));
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path(pics + "/A.PNG"), "PNG"));
    ASSERT_TRUE(red.save(path(pics + "/B.bmp"), "JPEG")); // the name says bitmap, the content is JPEG
    writeFile(pics + "/C.png", "not a picture");

    // The first bytes show the real format whatever the name says: a JPEG begins with FF D8 FF, a
    // bitmap with BM.
    const auto head = [&](const QString &name) { return readFile(pics + "/" + name).left(3); };
    // The result is the bare name of the new file without its folder. It follows the spelling on
    // disk, so a.png gives A.jpg.
    EXPECT_EQ(ConvertImageFile(path(pics + "/a.png"), 5), "A.jpg"); // found regardless of letter case
    EXPECT_EQ(head("A.jpg"), QByteArray("\xFF\xD8\xFF"));
    EXPECT_EQ(ConvertImageFile(path(pics + "/B.bmp"), 1), "B.jpg");
    // Reads the JPEG made above, so this step depends on the first conversion.
    EXPECT_EQ(ConvertImageFile(path(pics + "/A.jpg"), 2), "A.bmp");
    EXPECT_EQ(head("A.bmp").left(2), QByteArray("BM"));
    EXPECT_EQ(QImage(path(pics + "/A.bmp")).size(), QSize(8, 6));

    // Content that cannot be read as a picture gives an empty name, and no half-made C.jpg stays
    // behind.
    EXPECT_EQ(ConvertImageFile(path(pics + "/C.png"), 5), QString());
    EXPECT_FALSE(exists(pics + "/C.jpg"));
    EXPECT_EQ(ConvertImageFile(path(pics + "/A.PNG"), 7), QString()); // no such mode
    EXPECT_EQ(ConvertImageFile(path(pics + "/none.png"), 5), QString());
    EXPECT_EQ(ConvertImageFile(QString(), 5), QString());
}

TEST_F(ShellOps, OpenActionsAndDesktop) {
    std::vector<QUrl> opened;
    bool accept = true;
    // Records each address and answers with accept, so the test can play a desktop that opens
    // things and one that refuses.
    const UrlOpener previous = SetUrlOpener([&](const QUrl &u) {
        opened.push_back(u);
        return accept;
    });
    writeFile("doc/Report.pdf", "%PDF");

    EXPECT_EQ(ShellOpen("https://example.com/map?x=1&y=2"), 0);
    // Backslash and letter case are both resolved: the opener receives the path as it is spelled
    // on disk.
    EXPECT_EQ(ShellOpen("doc\\report.PDF"), 0);
    // The third argument is the folder in which the bare file name is looked up.
    EXPECT_EQ(ShellOpen("Report.pdf", QString(), path("doc")), 0);
    ExploreFolder(nullptr, path("doc"));
    EXPECT_EQ(ShowFileProperties(nullptr, path("doc/Report.pdf")), 0);
    // The results tell the cases apart: 2 for a missing file, 42 when the opener accepts and 31
    // when it refuses.
    EXPECT_EQ(ShellOpenFile(nullptr, path("doc/none.pdf"), 5), 2);
    EXPECT_EQ(ShellOpenFile(nullptr, path("doc/Report.pdf"), 5), 42);
    accept = false;
    EXPECT_EQ(ShellOpenFile(nullptr, path("doc/Report.pdf"), 5), 31);
    {
        // No file manager to start: the user is told, with the folder.
        MsgBoxResponder r;
        r.answer(vbOK, "フォルダ [" + path("doc") + "] を開けませんでした。");
        ExploreFolder(nullptr, path("doc"));
        EXPECT_TRUE(r.allAnswered());
    }
    SetUrlOpener(previous);

    const QUrl report = QUrl::fromLocalFile(path("doc/Report.pdf"));
    const QUrl folder = QUrl::fromLocalFile(path("doc"));
    // The missing none.pdf is absent because it does not reach the opener. The final report and
    // folder are the two refused attempts, which are recorded all the same.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl("https://example.com/map?x=1&y=2"), report, report, folder, folder,
                                         report, report, folder}));

    // The result is empty as long as the Desktop folder is missing from the home folder.
    EXPECT_EQ(DesktopFolder(), QString());
    QDir().mkpath(homeFolder() + "/Desktop");
    EXPECT_EQ(DesktopFolder(), homeFolder() + "/Desktop");
}

TEST_F(ShellOps, PropertiesComeFromTheFileManagerOnTheBusElseTheFolderOpens) {
    writeFile("doc/Report 1.pdf", "%PDF");
    const QString file = path("doc/Report 1.pdf");
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl &u) {
        opened.push_back(u);
        return true;
    });
    QDir().mkpath(path("bus"));
    // The constructor puts the new address into the environment, so it has to run before
    // ShowFileProperties looks for a bus.
    PrivateBus bus(path("bus"));
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";

    // Nobody on the bus owns the file manager's name: the folder opens.
    EXPECT_EQ(ShowFileProperties(nullptr, file), 0);
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(path("doc"))}));

    QThread thread;
    thread.start();
    // Created without a parent, since an object with one cannot be moved to another thread; it is
    // deleted by hand below.
    auto *manager = new FileManagerStandIn;
    // From here calls are handled in that thread's event loop, while the test's own thread is
    // blocked waiting for the reply.
    manager->moveToThread(&thread);
    {
        // The inner block drops this handle early. Qt keeps a connection open as long as a handle
        // to it exists, so the disconnect below would not close it otherwise.
        QDBusConnection service = QDBusConnection::connectToBus(bus.address(), "file-manager-stand-in");
        ASSERT_TRUE(service.isConnected());
        // The object is registered before the name, so a caller that finds the name also finds
        // something to answer it.
        ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/FileManager1", manager));
        ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));
    }
    // Removes the folder recorded in the first half, so that the list shows just what the second
    // call opens.
    opened.clear();
    EXPECT_EQ(ShowFileProperties(nullptr, file), 0);
    EXPECT_EQ(manager->items(), QStringList{QUrl::fromLocalFile(file).toString()});
    EXPECT_TRUE(opened.empty());

    // The order matters: first no new calls can arrive, then the event loop ends and the thread is
    // waited for, and after that the object can be deleted without a call still running in it.
    QDBusConnection::disconnectFromBus("file-manager-stand-in");
    thread.quit();
    thread.wait();
    delete manager;
    SetUrlOpener(previous);
}
