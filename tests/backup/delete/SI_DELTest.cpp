/*
 * Runs the bulk-delete dialog on a scratch work folder of small files and checks what reaches the
 * trash, what stays and what the messages say. Ticks decide which files go: they come from a
 * preset, a group button or a single row, and a confirmed run clears them from the shown rows it
 * could finish. Pictures are found through the names kept in two drawing databases. The fixture
 * sets the folder and the settings in shared state before each test and resets the settings
 * afterwards.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "backup/delete/ui/SI_DEL.h"
#include "cases/CaseDrawingStore.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "common/Paths.h"
#include "maps/DrawingDb.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// A file counts as a picture by its first bytes, not its extension: a.bmp with JPEG bytes is
// taken, text.bmp with plain text is left. The x bytes are filler.
const QByteArray kBmp = QByteArray("BM") + QByteArray(30, 'x');
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(30, 'x');

class BulkDeleteTest : public test::TestEnv {
protected:
    // The data path and file number are set before work() is called, because the work folder's
    // path comes from that shared state.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 1;
        QDir().mkpath(work(QString()));
        gtSettings() = SettingsRecord();
    }
    void TearDown() override {
        // The settings outlive the fixture; without this the GroupEvaluation set by one test would
        // carry over into whatever runs next.
        gtSettings() = SettingsRecord();
        TestEnv::TearDown();
    }
    QString work(const QString &name) const { return WorkFolderPath() + name; }
    void put(const char *name, const QByteArray &bytes = "data") const {
        QFile f(work(U(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool exists(const char *name) const { return QFile::exists(work(U(name))); }
    // 図形１ names a.bmp (JPEG data) and b.bmp; T_HYOTAKU names b.bmp, g.png and text.bmp (no picture).
    void drawings() const {
        ASSERT_TRUE(CaseDrawing_Write(WorkFolderPath(), {U("取引(宅地・見込地)"), U("A"), 1, U("a.bmp"), U("b.bmp")}));
        ASSERT_TRUE(GenkyoDB_Create(work("GenkyoMap.mdb")));
        Database db = Database::OpenDatabase(work("GenkyoMap.mdb"));
        // The table says B.BMP while the file is b.bmp, so the runs below also show that names are
        // matched without regard to case.
        db.Execute(U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_PIC_PATH01, "
                     "F_PIC_PATH02, F_PIC_PATH03) VALUES (1, '本町', '1', 0, 0, 'B.BMP', 'g.png', 'text.bmp')"));
        db.Close();
        put("a.bmp", kJpeg);
        put("b.bmp", kBmp);
        put("c.bmp", kBmp); // named by no list
        put("g.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'x'));
        put("text.bmp", "not a picture");
    }
    QList<int> tickedRows(const SI_DEL &w) const {
        QList<int> out;
        for (int r = 1; r <= w.grid().MaxRows(); ++r)
            if (w.ticked(r))
                out << r;
        return out;
    }
    // sort() compares by character code, so capitals come before small letters and si_dentaku.mdb
    // ends up last in the long list below.
    QStringList trashed() const {
        QStringList names = trashedNames();
        names.sort();
        return names;
    }
};

TEST_F(BulkDeleteTest, PresetsAndGroupButtonsTickTheRowsTheyName) {
    QList<int> fileRows;
    // The six rows left out get no tick from the presets tried here; row 16, for one, is a group
    // heading. 46 - 6 leaves 40, with the hidden 25 among them.
    for (int r = 1; r <= 46; ++r)
        if (!QList<int>{1, 11, 16, 32, 39, 45}.contains(r))
            fileRows << r;
    const struct {
        int mode;
        QList<int> rows;
    } cases[] = {{-1, {}}, {0, {2, 4, 5, 6, 8, 9, 10, 46}}, {7, fileRows}, {8, {}}};
    for (const auto &c : cases) {
        SI_DEL w;
        w.Prepare(c.mode);
        EXPECT_EQ(tickedRows(w), c.rows) << c.mode;
        EXPECT_TRUE(w.grid().RowHidden(25)) << "hidden without 親子格差(ｸﾞﾙｰﾌﾟ)";
    }

    SI_DEL w;
    w.Prepare(-1);
    w.setTicked(3, false);
    w.grid().ClickButtonFromUser(1, 16); // ■ 評価書作成: rows 17 to 31 but the hidden 25
    QList<int> expected;
    for (int r = 17; r <= 31; ++r)
        if (r != 25)
            expected << r;
    EXPECT_EQ(tickedRows(w), expected);
    w.grid().ClickButtonFromUser(1, 16); // never unticks
    EXPECT_EQ(tickedRows(w), expected);

    // Set before the dialog is built, because it decides whether row 25 is hidden. Once shown, the
    // row is ticked with its group.
    gtSettings().GroupEvaluation = 1;
    SI_DEL shown;
    shown.Prepare(-1);
    EXPECT_FALSE(shown.grid().RowHidden(25));
    shown.GroupButton_Click(16);
    EXPECT_TRUE(shown.ticked(25));
}

// Every row ticked: the named pictures go before their lists, patterns take every municipality, the hidden
// row and the files no list names stay, the ticks are cleared, and a second run finds nothing to do.
TEST_F(BulkDeleteTest, ARunMovesTheTickedFilesAndTheNamedDrawingsToTheTrash) {
    drawings();
    // SI_013_H and SI_101_H are taken and the four-digit SI_1234_H is not; the lower-case
    // si_dentaku.mdb goes as well.
    for (const char *name : {"SI_T01.MDB", "si_dentaku.mdb", "SI_013_H.MDB", "SI_101_H.MDB", "SI_1234_H.MDB", "SI_11.MDB",
                             "SI_T01_OLD.MDB", "GaikyoPic.ini", "memo.txt"})
        put(name);
    SI_DEL w;
    w.Prepare(7);
    {
        MsgBoxResponder answers;
        answers.answer(vbYes, U("□チェックの入っているファイルを削除しても良いですか？"));
        // 11 is six of the files put above, the two lists SI_MAP.MDB and GenkyoMap.mdb, and a.bmp,
        // b.bmp and g.png. b.bmp is in both lists but counts once.
        answers.answer(vbOK, U("完了しました！\n\nごみ箱へ移動したファイル：11件"));
        w.cmdGetAll->click();
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(trashed(), (QStringList{"GaikyoPic.ini", "GenkyoMap.mdb", "SI_013_H.MDB", "SI_101_H.MDB", "SI_MAP.MDB",
                                      "SI_T01.MDB", "SI_T01_OLD.MDB", "a.bmp", "b.bmp", "g.png", "si_dentaku.mdb"}));
    for (const char *kept : {"SI_1234_H.MDB", "SI_11.MDB", "c.bmp", "text.bmp", "memo.txt"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_EQ(tickedRows(w), QList<int>{25}) << "the hidden row keeps its tick and is passed over";
    EXPECT_TRUE(w.cmdGetAll->isEnabled());

    // Nothing shown is ticked any more (row 25 is hidden): the run says so instead of asking.
    MsgBoxResponder again;
    again.answer(vbOK, U("削除するファイルにチェックを入れて下さい。"));
    w.cmdGetAll->click();
    EXPECT_TRUE(again.allAnswered());
    EXPECT_EQ(trashed().size(), 11);
}

TEST_F(BulkDeleteTest, TheListHeadsEveryColumnByWhatItHolds) {
    SI_DEL w;
    QStringList heads;
    for (int c = 1; c <= w.grid().MaxCols(); ++c)
        heads << w.grid().ColHeaderText(c);
    EXPECT_EQ(heads, (QStringList{U("削除"), U("ファイル種類"), U("ファイル名1"), U("ファイル名2"), U("ファイル名3")}));
}

TEST_F(BulkDeleteTest, OnlyTheCaseDrawingsRowLeavesTheCurrentStateDrawings) {
    drawings();
    SI_DEL w;
    w.Prepare(-1);
    w.setTicked(10, true);
    MsgBoxResponder answers;
    answers.answer(vbNo);
    w.cmdGetAll->click(); // declined: nothing happens
    EXPECT_TRUE(exists("a.bmp"));
    EXPECT_TRUE(w.ticked(10));
    // Three: a.bmp, b.bmp and their list SI_MAP.MDB. g.png is named in T_HYOTAKU alone and stays.
    answers.answer(vbYes).answer(vbOK, U("ごみ箱へ移動したファイル：3件"));
    w.cmdGetAll->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(trashed(), (QStringList{"SI_MAP.MDB", "a.bmp", "b.bmp"}));
    EXPECT_TRUE(exists("g.png"));
    EXPECT_TRUE(exists("GenkyoMap.mdb"));

    // Without its list a kind deletes nothing.
    put("x.bmp", kBmp);
    // SI_MAP.MDB went with the run above, so kind 1 has no names to follow and x.bmp stays. Kind 0
    // still has its list: b.bmp is gone already and text.bmp is no picture, which leaves g.png.
    EXPECT_EQ(Picture_Del(1, WorkFolderPath()).moved, 0);
    EXPECT_EQ(Picture_Del(0, WorkFolderPath()).moved, 1); // g.png
}

// The current-state row takes the pictures T_HYOTAKU names, b.bmp too although 図形１ also names it. While the
// run ends the button is off, the meter full and the message line names the last file; then they come back.
TEST_F(BulkDeleteTest, TheCurrentStateRowTakesItsPicturesAndTheRunShowsWhereItIs) {
    drawings();
    SI_DEL w;
    w.Prepare(-1);
    w.setTicked(31, true);
    MsgBoxResponder answers;
    answers.answer(vbYes).answer(vbOK, U("完了しました！"));
    // Setting an empty handler is the way to get hold of the responder's; the lambda then records
    // each call and passes it on for the queued answer.
    const MsgBoxHandler responder = SetMsgBoxHandler({});
    std::vector<MsgBoxCall> calls;
    SetMsgBoxHandler([&](const MsgBoxCall &c) {
        calls.push_back(c);
        if (c.prompt.startsWith(U("完了しました！"))) {
            EXPECT_FALSE(w.cmdGetAll->isEnabled());
            EXPECT_EQ(w.CSMeter2->maximum(), 46);
            EXPECT_EQ(w.CSMeter2->value(), 46);
            // The line names GaikyoPic.ini although no such file was put in the folder, so it
            // tells what is being looked for, not what was found.
            EXPECT_EQ(w.lblMsg->text(), U("'GaikyoPic.ini'を削除しています..."));
        }
        return responder(c);
    });
    w.cmdGetAll->click();
    SetMsgBoxHandler(responder);
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].prompt, U("注意!\n\n□チェックの入っているファイルを削除しても良いですか？\n\n(データファイルは、ごみ箱へ移動します。)\n\n"));
    EXPECT_EQ(calls[0].buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(calls[1].buttons, vbInformation);
    EXPECT_EQ(trashed(), (QStringList{"GenkyoMap.mdb", "b.bmp", "g.png"}));
    EXPECT_TRUE(exists("a.bmp"));
    EXPECT_TRUE(exists("text.bmp"));
    EXPECT_TRUE(w.lblMsg->text().isEmpty());
    EXPECT_EQ(w.CSMeter2->value(), 0);
    EXPECT_TRUE(w.cmdGetAll->isEnabled());
    EXPECT_FALSE(w.ticked(31));
}

TEST_F(BulkDeleteTest, TemporaryFilesGoOnlyAfterTheQuestion) {
    put("SI_T01.TXT");
    put("SI_T01.MDB");
    SI_DEL w;
    MsgBoxResponder answers;
    answers.answer(vbCancel, U("ファイル内の一時ファイルを削除します。"));
    w.cmdDeleteTmp->click();
    EXPECT_TRUE(exists("SI_T01.TXT"));
    // OK also removes the program folder's staging folders that hold files.
    for (const char *staging : {"TMP", "ZIP"}) {
        ASSERT_TRUE(QDir().mkpath(AddBackslash(AppPath()) + U(staging)));
        QFile left(AddBackslash(AppPath()) + U(staging) + QStringLiteral("/left.txt"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    answers.answer(vbOK).answer(vbOK, U("正常に終了しました！"));
    w.cmdDeleteTmp->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(exists("SI_T01.TXT"));
    // Same base name, other extension: this button leaves the data file alone.
    EXPECT_TRUE(exists("SI_T01.MDB"));
    for (const char *staging : {"TMP", "ZIP"})
        EXPECT_FALSE(QDir(AddBackslash(AppPath()) + U(staging)).exists()) << staging;
    // One call from the cancelled click and two from the confirmed one, so entry 2 is the end
    // message.
    ASSERT_EQ(answers.calls().size(), 3u);
    EXPECT_EQ(answers.calls()[0].prompt, U("ファイル内の一時ファイルを削除します。\nよろしいですか？"));
    // vbDefaultButton2 makes Cancel the default, so a stray Enter deletes nothing.
    EXPECT_EQ(answers.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(answers.calls()[2].buttons, vbInformation);
}

// Where the trash cannot take a file and the user keeps it, the file stays: its row keeps its tick and the end
// message counts it; a temporary file that stays is not reported as a clean end.
TEST_F(BulkDeleteTest, AFileThatStaysKeepsItsRowTickedAndNoCleanEndIsClaimed) {
    for (const char *name : {"SI_T01.MDB", "SI_DENTAKU.MDB", "SI_S02.MDB", "SI_T01.TXT"})
        put(name);
    SI_DEL w;
    w.Prepare(8);
    w.setTicked(2, true);
    w.setTicked(4, true);
    // A plain file named .local blocks the folder of that name, under which the desktop trash is
    // kept, so nothing can be moved there.
    ASSERT_TRUE(QFile(homeFolder() + "/.local").open(QIODevice::WriteOnly)); // no trash
    MsgBoxResponder answers;
    // For each file the trash cannot take, Yes deletes it and counts it in the first figure, No
    // keeps it and counts it in the second: here 2 and 1.
    answers.answer(vbYes, U("□チェックの入っているファイルを削除しても良いですか？"))
        .answer(vbNo, U("SI_T01.MDB』をごみ箱に移せません。"))
        .answer(vbYes, U("SI_DENTAKU.MDB』をごみ箱に移せません。"))
        .answer(vbYes, U("SI_S02.MDB』をごみ箱に移せません。"))
        .answer(vbOK, U("完了しました！\n\nごみ箱へ移動したファイル：2件\n削除できなかったファイル：1件"));
    w.cmdGetAll->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(exists("SI_T01.MDB"));
    EXPECT_FALSE(exists("SI_DENTAKU.MDB"));
    EXPECT_FALSE(exists("SI_S02.MDB"));
    // Row 2 keeps its tick because SI_T01.MDB stayed; row 4 is done and cleared.
    EXPECT_EQ(tickedRows(w), QList<int>{2});
    EXPECT_EQ(answers.calls().back().buttons, vbExclamation);

    // The trash is still blocked. Keeping the one temporary file changes both the closing text and
    // its icon from those of a clean run.
    answers.answer(vbOK, U("ファイル内の一時ファイルを削除します。"))
        .answer(vbNo, U("をごみ箱に移せません。"))
        .answer(vbOK, U("一時ファイルの一部を削除できませんでした。"));
    w.cmdDeleteTmp->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(exists("SI_T01.TXT"));
    EXPECT_EQ(answers.calls().back().buttons, vbExclamation);
}

} // namespace
} // namespace doza
