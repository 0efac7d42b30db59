/*
 * Drives the dialog that copies the text masters of a sibling installation into this program's
 * master folder. The fixture builds both folders on disk, puts a fake in place of the shared
 * Access reader and writes masters of either format into the sibling. A test then sets the path
 * box, queues answers for the message boxes and runs the copy through cnv_main. What counts
 * afterwards is which prompts appeared, the text in Text1 and the files and entries found in the
 * master folder.
 */
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SiblingMasters.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "settings/textmasters/SiblingCopy.h"
#include "settings/ui/kan_mcopy.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Stands in for the Access-file reader: the rows of each file by its name.
class FakeSiblingReader : public ForeignMdbReader {
public:
    std::map<QString, std::vector<QVariantMap>> files;
    // Fails for a file without an entry in files and for a table other than マスタ, and leaves rows
    // untouched then. A test can thus present an unreadable file by writing it to disk and giving
    // it no entry here.
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = files.find(QFileInfo(path).fileName());
        if (it == files.end() || table != QStringLiteral("マスタ"))
            return false;
        rows = it->second;
        return true;
    }
};

class SiblingCopyDialog : public test::TestEnv {
protected:
    // The base sets up first, because path and writeFile are used right after it. The sibling
    // starts out with both the program and its mst folder; a test takes away what it wants
    // missing.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        sibling = path("sibling");
        QDir().mkpath(sibling + QStringLiteral("/mst"));
        writeFile(QStringLiteral("sibling/RoDezava.exe"), "MZ");
        reader = std::make_shared<FakeSiblingReader>();
        previous = SetForeignMdbReader(reader);
    }
    // Undoes the shared handlers before the base ends. A file dialog handler may refer to locals
    // of the test that set it, so it must not outlive that test.
    void TearDown() override {
        SetForeignMdbReader(previous);
        SetFileDialogHandler(nullptr);
        TestEnv::TearDown();
    }
    // An Access file of the sibling's, read through the fake reader.
    void accessMaster(const QString &name, std::vector<QVariantMap> rows) {
        // The length is given because the bytes contain zeros: 4 + 15 + 1 = 20. Without it
        // QByteArray would stop at the first zero and the file would be empty.
        writeFile(QStringLiteral("sibling/mst/") + name, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
        reader->files[name] = std::move(rows);
    }
    // A master the sibling already keeps in this program's format.
    void ownMaster(const QString &name, int no, const QStringList &texts) {
        // SaveCaseTextEntry writes to the folder the settings name, so the setting points at the
        // sibling during the calls. The rename below also needs it there, and only then is it put
        // back.
        const QString saved = folders().gszCaseMasterPath;
        folders().gszCaseMasterPath = sibling + QStringLiteral("/mst");
        for (const QString &t : texts)
            SaveCaseTextEntry(no, t, t + QStringLiteral("ｶﾅ"));
        QFile::rename(CaseTextMasterPath(no), sibling + QStringLiteral("/mst/") + name);
        folders().gszCaseMasterPath = saved;
    }
    static QStringList stored(int no) {
        QStringList out;
        for (const CaseTextEntry &e : CaseTextEntries(no))
            out << e.text + u'|' + e.kana;
        return out;
    }
    QStringList masterFiles() const {
        QStringList names = QDir(path("MASTER")).entryList(QDir::Files);
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    QString sibling;
    std::shared_ptr<FakeSiblingReader> reader;
    std::shared_ptr<ForeignMdbReader> previous;
};

QVariantMap row(const QString &text, const QVariant &kana = QVariant()) {
    QVariantMap m{{QStringLiteral("内容"), text}};
    if (kana.isValid())
        m.insert(QStringLiteral("内容2"), kana);
    return m;
}

} // namespace

TEST_F(SiblingCopyDialog, ExclusionsAreThePrefectureMastersAndThePostcodesWhateverTheCase) {
    struct Case {
        const char *name;
        bool excluded;
    };
    // MST_0010.MDB is expected to be excluded like MST_001.mdb, so a further digit after 001 does
    // not make it another master.
    for (const Case &c : {Case{"mst_003_40.MDB", true}, Case{"MST_001.mdb", true}, Case{"Mst_007_13.mdb", true},
                          Case{"yuu_13.mdb", true}, Case{"mst_008.MDB", false}, Case{"mst_022.MDB", false},
                          Case{"MST_0010.MDB", true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsExcludedFromSiblingCopy(QString::fromUtf8(c.name)), c.excluded);
    }
}

TEST_F(SiblingCopyDialog, TheFolderSettingIsReadAtOpeningAndWrittenAtClosing) {
    {
        kan_mcopy dialog;
        dialog.Open();
        EXPECT_EQ(dialog.Pelmar_V1_Path()->text(), SiblingFolderDefault());
        dialog.Pelmar_V1_Path()->setText(sibling);
        dialog.CSCmdBtn1(1)->click();
    }
    EXPECT_EQ(ReadIni(QStringLiteral("RoDezava"), QStringLiteral("Path")), sibling);
    kan_mcopy again;
    again.Open();
    EXPECT_EQ(again.Pelmar_V1_Path()->text(), sibling);
}

TEST_F(SiblingCopyDialog, AFolderWithoutTheProgramOrItsMastersChangesNothing) {
    std::vector<FileDialogRequest> asked;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked.push_back(r);
        return sibling;
    });
    kan_mcopy dialog;
    dialog.Pelmar_V1_Path()->setText(path("MASTER"));
    QDir().mkpath(path("MASTER"));
    MsgBoxResponder answers;
    // Three runs: refused at the question, accepted for a folder without RoDezava.exe, and
    // accepted for a sibling whose mst folder is gone.
    answers.answer(vbCancel, "より複写しても良いですか？");
    dialog.cnv_main();
    EXPECT_TRUE(asked.empty());

    answers.answer(vbOK, "より複写しても良いですか？");
    answers.answer(vbOK, "に鑑定評価システムがインストールされていません！");
    dialog.cnv_main();
    // The folder dialog starts where the rejected path pointed, and its answer goes into the path
    // box for the next run.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(asked[0].startFolder, path("MASTER"));
    EXPECT_EQ(dialog.Pelmar_V1_Path()->text(), sibling);

    QDir(sibling + QStringLiteral("/mst")).removeRecursively();
    answers.answer(vbOK, "より複写しても良いですか？");
    answers.answer(vbOK, "に鑑定評価システムのマスタがインストールされていません！");
    dialog.cnv_main();
    EXPECT_TRUE(dialog.Text1()->text().isEmpty());
    EXPECT_TRUE(masterFiles().isEmpty());
    EXPECT_TRUE(answers.allAnswered());
}

// Seven files lie in the sibling's mst folder. 003 and YUU_40 are excluded, 014 is converted, 022
// is in this program's format already, 219 is rebuilt, and 030 and readme.txt are named in the
// closing note. That leaves three masters.
TEST_F(SiblingCopyDialog, CopyConvertsTheMastersAndRebuildsThePublicStations) {
    accessMaster(QStringLiteral("mst_003_40.MDB"), {row(QStringLiteral("福岡市"))});
    accessMaster(QStringLiteral("YUU_40.MDB"), {row(QStringLiteral("8100001"))});
    accessMaster(QStringLiteral("mst_014.mdb"), {row(QStringLiteral("天神1-1"), QStringLiteral("ﾃﾝｼﾞﾝ"))});
    ownMaster(QStringLiteral("MST_022.MDB"), 22, {QStringLiteral("博多"), QStringLiteral("天神")});
    ownMaster(QStringLiteral("mst_219.MDB"), 219, {QStringLiteral("古い駅")});
    writeFile(QStringLiteral("sibling/mst/mst_030.MDB"), QByteArray(600, 'x'));
    writeFile(QStringLiteral("sibling/mst/readme.txt"), "text");
    // This program's own copy of master 14 is replaced.
    SaveCaseTextEntry(14, QStringLiteral("旧"), QString());

    kan_mcopy dialog;
    dialog.Pelmar_V1_Path()->setText(sibling);
    MsgBoxResponder answers;
    answers.answer(vbOK, sibling + QStringLiteral("/より複写しても良いですか？"));
    answers.answer(vbOK, "readme.txt");
    dialog.cnv_main();
    EXPECT_TRUE(answers.allAnswered());
    const QString note = answers.calls().back().prompt;
    EXPECT_TRUE(note.contains(QStringLiteral("mst_030.MDB")));
    EXPECT_FALSE(note.contains(QStringLiteral("mst_014")));
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("複写しました！"));

    EXPECT_EQ(masterFiles(), (QStringList{QStringLiteral("mst_014.MDB"), QStringLiteral("MST_022.MDB"),
                                          QStringLiteral("mst_219.MDB")}));
    EXPECT_EQ(stored(14), QStringList{QStringLiteral("天神1-1|ﾃﾝｼﾞﾝ")});
    EXPECT_EQ(stored(22).size(), 2);
    // The sibling's 古い駅 is gone: 219 now holds the texts of 22 without their kana. Both lists are
    // sorted because the order is not part of what is tested.
    QStringList stations = stored(219);
    stations.sort();
    QStringList expected{QStringLiteral("博多|"), QStringLiteral("天神|")};
    expected.sort();
    EXPECT_EQ(stations, expected);
}

TEST_F(SiblingCopyDialog, AMasterHeldOpenStopsAtTheRetryPrompt) {
    accessMaster(QStringLiteral("mst_014.MDB"), {row(QStringLiteral("天神1-1"), QStringLiteral("ﾃﾝｼﾞﾝ"))});
    accessMaster(QStringLiteral("mst_022.MDB"), {row(QStringLiteral("博多"), QStringLiteral("ﾊｶﾀ"))});
    // Creates this program's own master 22, so that there is a file to hold open. Master 14 is not
    // held and gets through before the prompt.
    kan_mst2_init(22);
    auto held = std::make_shared<Database>();
    ASSERT_TRUE(DB_Open(*held, CaseTextMasterPath(22)));

    kan_mcopy dialog;
    dialog.Pelmar_V1_Path()->setText(sibling);
    // Cancel first: what was copied stays, the rest is left.
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, "より複写しても良いですか？");
        answers.answer(vbCancel, " 継続しますか？");
        dialog.cnv_main();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.calls().back().title, QStringLiteral("オープンエラー"));
    }
    EXPECT_EQ(stored(14).size(), 1);
    EXPECT_FALSE(QFile::exists(CaseTextMasterPath(219))); // the rebuild never ran
    EXPECT_NE(dialog.Text1()->text(), QStringLiteral("複写しました！"));

    // OK once the file is free again goes on with it.
    std::vector<QString> prompts;
    // The handler closes the held database while the error prompt is still up, so the OK it
    // returns meets a free file.
    const MsgBoxHandler before = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        prompts.push_back(call.prompt);
        if (call.title == QStringLiteral("オープンエラー"))
            DB_Close(*held);
        return vbOK;
    });
    dialog.cnv_main();
    SetMsgBoxHandler(before);
    // The question and one open error. A third prompt would mean that the retry failed again or
    // that a file was reported.
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_EQ(stored(22), QStringList{QStringLiteral("博多|ﾊｶﾀ")});
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("複写しました！"));
}
