#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "backup/rowcopy/ui/KAN_COPY.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/WorkFileCatalogue.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The data folder with its catalogue, and a stand-in for the loaded work-file list with its grid.
class RowCopyTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        ASSERT_TRUE(PrepareCatalogue());
        m_list = new QWidget;
        RegisterLoadedForm(m_list, QStringLiteral("SI_FILE"));
        m_grid.SetMaxCols(5);
        m_grid.SetMaxRows(kCatalogueSlots);
        auto *spread = new SpreadWidget(m_list, &m_grid);
        spread->setObjectName(QStringLiteral("vaSpread1"));
    }
    void TearDown() override {
        UnloadAllForms();
        TestEnv::TearDown();
    }
    QString work(int row) const { return WorkFolderOfSlot(row); }
    QStringList names(int row) const {
        return QDir(work(row)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    QStringList listRow(int row) const {
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << m_grid.GetText(c, row);
        return cells;
    }
    // Presses "複写開始" on a dialog for rows source to target.
    bool run(int source, int target, KAN_COPY &d, const QString &kind = U("固定資産")) {
        d.Prepare(kind, source, target);
        d.show();
        d.Command1[0]->click();
        return d.isVisible();
    }

    QWidget *m_list = nullptr;
    GridModel m_grid;
};

TEST_F(RowCopyTest, TheChecksRefuseBeforeAnythingChanges) {
    writeFile("data/0005/taken.txt", "x");
    const struct {
        int source, target;
        int icon;
        const char *message;
    } cases[] = {
        {2, 2, vbInformation, "選択された行は同じです。"},
        {2, 0, vbInformation, "複写先を指定してください。"},
        {2, 5, vbExclamation, "複写先の 5 行目には既にデータが入っています。"},
        {0, 7, vbInformation, "行番号は1から300までで指定してください。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        KAN_COPY d;
        MsgBoxResponder answers;
        answers.answer(vbOK, U(c.message));
        EXPECT_TRUE(run(c.source, c.target, d)); // stays open
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_EQ(answers.calls().size(), 1u);
        EXPECT_EQ(MsgBoxIcon(answers.calls()[0].buttons), c.icon);
        d.close();
    }
    EXPECT_EQ(workFile().glFileNo, 0);
    EXPECT_FALSE(QFileInfo::exists(work(7)));
}

// Row 2 to a row 5 that has no folder: its files (not its subfolders) and its catalogue entry.
TEST_F(RowCopyTest, TheFilesAndTheEntryOfTheSourceComeOver) {
    writeFile("data/0002/SI_01.MDB", "db");
    writeFile("data/0002/memo.txt", "memo");
    writeFile("data/0002/sub/deep.txt", "deep");
    CatalogueRow source{U("令和"), 6, U("東町"), U("千代田区"), U("山田太郎")};
    ASSERT_TRUE(WriteCatalogueRow(2, source));
    KAN_COPY d;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("2行目のデーターを5行目に複写します。\r\n\r\nこのまま実行してもよろしいですか？"));
    EXPECT_FALSE(run(2, 5, d));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(names(5), (QStringList{QStringLiteral("SI_01.MDB"), QStringLiteral("memo.txt")}));
    EXPECT_EQ(readFile("data/0005/memo.txt"), "memo");
    const auto copied = ReadCatalogueRow(5);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->title, U("東町"));
    EXPECT_EQ(copied->era, U("令和"));
    EXPECT_EQ(copied->year, 6);
    EXPECT_EQ(copied->city, U("千代田区"));
    EXPECT_EQ(copied->appraiser, U("山田太郎"));
    EXPECT_EQ(listRow(5), (QStringList{U("令和"), QStringLiteral("6"), U("東町"), U("千代田区"), U("山田太郎")}));
    EXPECT_EQ(workFile().glFileNo, 5);
    EXPECT_TRUE(QFileInfo::exists(path("data/0002/sub/deep.txt")));
}

// An empty target folder is asked about; OK sends it to the trash and makes it anew. A source without an
// entry gives empty texts and the year shown as 0.
TEST_F(RowCopyTest, AnEmptyTargetFolderIsAskedAboutAndRenewed) {
    QDir().mkpath(work(5));
    QDir().mkpath(work(2));
    KAN_COPY d;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("このまま実行してもよろしいですか？"));
    answers.answer(vbOK, U("注意！ 複写先の5行目には既にファイルが存在しますが"));
    EXPECT_FALSE(run(2, 5, d));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(QFileInfo(work(5)).isDir());
    EXPECT_TRUE(trashedNames().contains(QStringLiteral("0005")));
    EXPECT_EQ(listRow(5), (QStringList{QString(), QStringLiteral("0"), QString(), QString(), QString()}));
    ASSERT_TRUE(ReadCatalogueRow(5));
    EXPECT_TRUE(ReadCatalogueRow(5)->isEmpty());
}

TEST_F(RowCopyTest, DecliningEitherQuestionLeavesBothRows) {
    writeFile("data/0002/memo.txt", "memo");
    QDir().mkpath(work(5));
    {
        KAN_COPY d;
        MsgBoxResponder answers;
        answers.answer(vbCancel, U("このまま実行してもよろしいですか？"));
        EXPECT_FALSE(run(2, 5, d));
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(workFile().glFileNo, 0);
    }
    {
        KAN_COPY d;
        MsgBoxResponder answers;
        answers.answer(vbOK, U("このまま実行してもよろしいですか？"));
        answers.answer(vbCancel, U("注意！ 複写先の"));
        answers.answer(vbOK, U("データ複写を中止します！"));
        EXPECT_FALSE(run(2, 5, d));
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(workFile().glFileNo, 5); // taken over before the second question
    }
    EXPECT_TRUE(names(5).isEmpty());
    EXPECT_TRUE(trashedNames().isEmpty());
    EXPECT_TRUE(ReadCatalogueRow(5)->isEmpty());
    // Another kind closes without copying.
    KAN_COPY d;
    MsgBoxResponder none;
    EXPECT_FALSE(run(2, 6, d, U("鑑定")));
    EXPECT_FALSE(QFileInfo::exists(work(6)));
}

// A first opening, with no stored size, comes up at the size of its few rows, not at a default window size
// that spreads them over an empty half screen.
TEST_F(RowCopyTest, TheDialogOpensAtTheSizeOfItsRows) {
    KAN_COPY d;
    d.show();
    EXPECT_LE(d.height(), d.sizeHint().height() + 20);
    EXPECT_LE(d.width(), d.sizeHint().width() + 40);
    // The rows stay readable: the caption and both buttons are whole.
    EXPECT_GE(d.Command1[0]->width(), d.Command1[0]->sizeHint().width());
    EXPECT_GE(d.Label2[1]->width(), d.Label2[1]->sizeHint().width());
}

TEST_F(RowCopyTest, TheListOpensTheDialogByName) {
    RegisterKAN_COPY();
    MsgBoxResponder answers;
    test::whenShown<KAN_COPY>([](KAN_COPY *d) {
        EXPECT_EQ(d->ImNumber1[0]->text(), QStringLiteral("3"));
        EXPECT_EQ(d->ImNumber1[1]->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Kubun->text(), U("固定資産"));
        d->Command1[1]->click();
    });
    EXPECT_TRUE(DispFormByName(QStringLiteral("KAN_COPY"), {U("固定資産"), 3, 0}));
}


// Enter walks source, target, "複写開始"; a refusal puts the focus on the target and names what is wrong in
// full. A source row without a work folder copies no file but still gives the target its entry.
TEST_F(RowCopyTest, EnterFocusRefusalsAndAMissingSourceFolder) {
    KAN_COPY d;
    d.Prepare(U("固定資産"), 2, 0);
    d.show();
    d.activateWindow();
    d.ImNumber1[0]->setFocus();
    for (QWidget *next : {static_cast<QWidget *>(d.ImNumber1[1]), static_cast<QWidget *>(d.Command1[0])}) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d.focusWidget(), &enter);
        EXPECT_EQ(d.focusWidget(), next);
    }
    writeFile("data/0005/taken.txt", "x");
    for (int target : {2, 0, 5}) {
        d.ImNumber1[0]->setFocus();
        d.ImNumber1[1]->setText(QString::number(target));
        MsgBoxResponder answers;
        answers.answer(vbOK);
        d.Command1[0]->click();
        ASSERT_EQ(answers.calls().size(), 1u);
        if (target == 5)
            EXPECT_EQ(answers.calls()[0].prompt,
                      U("複写先の 5 行目には既にデータが入っています。\r\n以下のいずれかの方法をとって複写しなおしてください。"
                        "処理を中断します。\r\n\r\n1.データが入っていない場所を指定する。\r\n2.現在指定の行を [ﾃﾞｰﾀ削除] する。"));
        else
            EXPECT_EQ(d.focusWidget(), d.ImNumber1[1]) << target;
    }
    EXPECT_EQ(d.windowTitle(), U("データの複写"));
    d.close();

    CatalogueRow source{U("令和"), 8, U("西町"), U("港区"), U("鈴木")};
    ASSERT_TRUE(WriteCatalogueRow(4, source));
    KAN_COPY e;
    MsgBoxResponder answers;
    answers.answer(vbOK, U("4行目のデーターを6行目に複写します。"));
    EXPECT_FALSE(run(4, 6, e));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(QFileInfo(work(6)).isDir());
    EXPECT_TRUE(names(6).isEmpty());
    EXPECT_EQ(ReadCatalogueRow(6)->title, U("西町"));
    EXPECT_EQ(listRow(6).at(0), U("令和"));
}

// The place the dialog was left at is where it opens next time.
TEST_F(RowCopyTest, TheDialogComesBackWhereItWasLeft) {
    {
        KAN_COPY d;
        d.show();
        d.move(137, 91);
        d.close();
    }
    KAN_COPY again;
    EXPECT_EQ(again.pos(), QPoint(137, 91));
}

} // namespace
} // namespace doza
