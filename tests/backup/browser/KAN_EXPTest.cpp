#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "backup/browser/ui/KAN_EXP.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class FolderBrowserTest : public test::TestEnv {
protected:
    void TearDown() override {
        SetFileDialogHandler({});
        SetUrlOpener({});
        ResetFormFactories();
        TestEnv::TearDown();
    }
    QStringList column(const KAN_EXP &b, int col) const {
        QStringList cells;
        for (int r = 0; r < b.rowCount(); ++r)
            cells << b.cellText(r, col);
        return cells;
    }
    int rowOf(const KAN_EXP &b, const QString &name) const { return column(b, 0).indexOf(name); }
    void tool(KAN_EXP &b, const char *id) {
        b.SSActiveToolBars1->findChild<QAction *>(U(id))->trigger();
    }
};

TEST_F(FolderBrowserTest, OpensOnTheFolderGivenElseOnTheDriveTextFolder) {
    QDir().mkpath(path("kept"));
    QDir().mkpath(path("other"));
    DriveTxt_Write(path("kept"));
    RegisterKAN_EXP();
    for (const QString &given : {path("missing"), path("other")}) {
        test::whenShown<KAN_EXP>([&](KAN_EXP *b) {
            EXPECT_EQ(b->ImTxtDrive->text(), given == path("other") ? given : path("kept"));
            b->cmdCancel->click();
        });
        EXPECT_TRUE(DispFormByName(QStringLiteral("KAN_EXP"), {given}));
    }
}

// Folders first, then files; sizes in KB rounded, a folder by what it holds.
TEST_F(FolderBrowserTest, ListsFoldersFirstWithTheirColumns) {
    writeFile("f/b.txt", QByteArray(1600, 'x'));
    writeFile("f/a.MDB", QByteArray());
    writeFile("f/c", QByteArray(10, 'x'));
    writeFile("f/sub1/inner.txt", QByteArray(3000, 'x'));
    QDir().mkpath(path("f/sub2"));
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    ASSERT_EQ(b.rowCount(), 5);
    QStringList firstTwo = column(b, 0).mid(0, 2);
    firstTwo.sort();
    EXPECT_EQ(firstTwo, (QStringList{QStringLiteral("sub1"), QStringLiteral("sub2")}));
    EXPECT_EQ(b.cellText(rowOf(b, "sub1"), 1), U("ファイル フォルダ"));
    EXPECT_EQ(b.cellText(rowOf(b, "sub1"), 3), QStringLiteral("3KB"));
    EXPECT_EQ(b.cellText(rowOf(b, "sub2"), 3), QStringLiteral("0KB"));
    EXPECT_EQ(b.cellText(rowOf(b, "b.txt"), 3), QStringLiteral("2KB"));
    EXPECT_EQ(b.cellText(rowOf(b, "a.MDB"), 3), QStringLiteral("0KB"));
    EXPECT_EQ(b.cellText(rowOf(b, "a.MDB"), 1), U("MDB ファイル"));
    EXPECT_EQ(b.cellText(rowOf(b, "c"), 1), U("ファイル"));
    EXPECT_FALSE(b.cellText(rowOf(b, "c"), 2).isEmpty());
    EXPECT_FALSE(b.typeIcon(U("TXT ファイル"), true).isNull());
    // The type and the date and time fit their columns.
    for (int col : {1, 2}) {
        const QString text = b.cellText(rowOf(b, "sub1"), col);
        EXPECT_GE(b.ListView1->header()->sectionSize(col), b.ListView1->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
    // A folder that does not exist gives the empty list.
    b.ImTxtDrive->setText(path("none"));
    EXPECT_EQ(b.rowCount(), 0);
}

TEST_F(FolderBrowserTest, WalksIntoFoldersAndUp) {
    QDir().mkpath(path("f/sub"));
    writeFile("f/sub/x.txt", "x");
    writeFile("f/y.txt", "y");
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    b.OpenRow(rowOf(b, "y.txt")); // not a folder
    EXPECT_EQ(b.ImTxtDrive->text(), path("f"));
    b.OpenRow(rowOf(b, "sub"));
    EXPECT_EQ(QDir::cleanPath(b.ImTxtDrive->text()), path("f/sub"));
    EXPECT_EQ(column(b, 0), QStringList{QStringLiteral("x.txt")});
    b.cmdFolderParent->click();
    EXPECT_EQ(b.ImTxtDrive->text(), path("f"));
    // The root, without listing it (every folder's size would be summed).
    b.ImTxtDrive->blockSignals(true);
    b.ImTxtDrive->setText(QStringLiteral("/"));
    b.ImTxtDrive->blockSignals(false);
    b.cmdFolderParent->click();
    EXPECT_EQ(b.ImTxtDrive->text(), QStringLiteral("/"));
}

TEST_F(FolderBrowserTest, TheSizeHeaderSortsTheTextsBothWays) {
    writeFile("f/big.txt", QByteArray(1200 * 1024, 'x'));
    writeFile("f/mid.txt", QByteArray(900 * 1024, 'x'));
    writeFile("f/small.txt", QByteArray(20 * 1024, 'x'));
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    b.SortByColumn(3);
    EXPECT_EQ(column(b, 3), (QStringList{"1,200KB", "20KB", "900KB"}));
    b.ListView1->header()->sectionClicked(3);
    EXPECT_EQ(column(b, 3), (QStringList{"900KB", "20KB", "1,200KB"}));
    b.SortByColumn(0); // another column starts ascending
    EXPECT_EQ(column(b, 0), (QStringList{"big.txt", "mid.txt", "small.txt"}));
    tool(b, "ID_再表示"); // stays sorted
    EXPECT_EQ(column(b, 0), (QStringList{"big.txt", "mid.txt", "small.txt"}));
}

TEST_F(FolderBrowserTest, TheToolbarSwitchesTheViews) {
    KAN_EXP b;
    const std::pair<const char *, KAN_EXP::View> views[] = {{"ID_大きいアイコン", KAN_EXP::lvwIcon},
                                                             {"ID_小さいアイコン", KAN_EXP::lvwSmallIcon},
                                                             {"ID_リスト", KAN_EXP::lvwList},
                                                             {"ID_レポート", KAN_EXP::lvwReport}};
    for (const auto &[id, view] : views) {
        tool(b, id);
        EXPECT_EQ(b.view(), view) << id;
    }
}

TEST_F(FolderBrowserTest, PropertiesNeedASelection) {
    writeFile("f/a.txt", "a");
    QList<QUrl> opened;
    SetUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("ファイル又はフォルダが選択されていません。"));
        tool(b, "ID_プロパティ");
        EXPECT_TRUE(answers.allAnswered());
    }
    b.selectRows({0});
    tool(b, "ID_プロパティ");
    EXPECT_EQ(opened.size(), 1);
}

// One .MDB and one text file selected: one question, the database compacted, the count reported.
TEST_F(FolderBrowserTest, CompactsOnlyTheSelectedDatabases) {
    QDir().mkpath(path("f"));
    Database db;
    CreateDb_SI_FILE(QStringLiteral("si_file"), path("f/SI_FILE.MDB"), db);
    writeFile("f/note.txt", "n");
    writeFile("f/broken.mdb", QByteArray(4096, 'z'));
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    b.selectRows({rowOf(b, "SI_FILE.MDB"), rowOf(b, "note.txt")});
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("選択されているMDBファイルの修復と最適化を行います。"));
        answers.answer(vbOK, U("1件のMDBファイルが処理されました！"));
        tool(b, "ID_修復と最適化");
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.calls().size(), 2u);
    }
    Database reopened;
    EXPECT_TRUE(DB_Open(reopened, path("f/SI_FILE.MDB")));
    DB_Close(reopened);
    EXPECT_EQ(column(b, 0).filter(QStringLiteral(".mdb"), Qt::CaseInsensitive).size(), 2); // refilled, no copy left
    const struct {
        const char *name;
        QList<int> rows;
        int answer;
        QStringList messages;
    } cases[] = {
        {"no database", {rowOf(b, "note.txt")}, vbOK, {U("MDBファイルを選択して下さい！")}},
        {"cancelled", {rowOf(b, "SI_FILE.MDB")}, vbCancel, {U("修復と最適化を行います。")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        b.selectRows(c.rows);
        MsgBoxResponder answers;
        for (const QString &m : c.messages)
            answers.answer(c.answer, m);
        tool(b, "ID_修復と最適化");
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.calls().size(), size_t(c.messages.size()));
    }
}

TEST_F(FolderBrowserTest, ThePickerStartsAtTheFolderAndItsChoiceIsShown) {
    QDir().mkpath(path("f"));
    QDir().mkpath(path("g"));
    QStringList starts;
    std::optional<QString> answer = path("g");
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        starts << r.startFolder;
        return answer;
    });
    KAN_EXP b;
    b.ImTxtDrive->setText(path("f"));
    b.cmdFolder->click();
    EXPECT_EQ(b.ImTxtDrive->text(), path("g"));
    answer.reset();
    b.cmdFolder->click();
    EXPECT_EQ(b.ImTxtDrive->text(), path("g"));
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(QDir::cleanPath(starts[0]), path("f"));
}

// A compaction that fails counts as not processed; the folder walked to is not written back to the media
// text, and a double-click on a folder row goes into it.
TEST_F(FolderBrowserTest, AFailedCompactionIsNotCountedAndTheWalkIsNotKept) {
    writeFile("f/broken.mdb", QByteArray(4096, 'z'));
    QDir().mkpath(path("f/sub"));
    DriveTxt_Write(path("f"));
    {
        KAN_EXP b;
        EXPECT_EQ(b.ImTxtDrive->text(), path("f"));
        b.selectRows({rowOf(b, "broken.mdb")});
        MsgBoxResponder answers;
        answers.answer(vbOK, U("修復と最適化を行います。")).answer(vbOK, U("MDBファイルを選択して下さい！"));
        tool(b, "ID_修復と最適化");
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(QFile(path("f/broken.mdb")).size(), 4096);
        QTreeWidgetItem *sub = b.ListView1->topLevelItem(rowOf(b, "sub"));
        ASSERT_TRUE(sub);
        b.ListView1->itemDoubleClicked(sub, 0);
        EXPECT_EQ(QDir::cleanPath(b.ImTxtDrive->text()), path("f/sub"));
        b.close();
    }
    EXPECT_EQ(QDir::cleanPath(DriveTxt_Read()), path("f"));
}

} // namespace
} // namespace doza
