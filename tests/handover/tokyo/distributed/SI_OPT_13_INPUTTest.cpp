/*
 * Drives the import screen through its own widgets against real files in a work folder, and judges
 * it by the message boxes, grid cells, ini values and databases that result. The fixture replaces
 * the two ways out of the screen, back to the menu and on to another screen, with recorders, so a
 * test can tell which one was taken. A test usually silences the opening notice, writes a file of
 * 790-field lines, shows it in the grid and starts the run. Message boxes are answered from a
 * prepared list, or by a handler where the state at the moment of the box matters. The hooks are
 * process-wide, so they have to be put back before the fixture goes.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "handover/tokyo/distributed/DistributedFixture.h"
#include "handover/tokyo/ui/SI_OPT_13_INPUT.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsFormStore.h"
#include "shell/ScreenSwitcher.h"
#include "storage/RegisterDb.h"
#include "storage/CatalogueDbs.h"
#include "support/DbTestUtil.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/Cp932.h"
#include "storage/SettingsDb.h"
#include "storage/WorkFolderUpgrade.h"
#include "support/LotRows.h"
#include "support/WidgetKeys.h"

namespace doza::tokyodist {
namespace {

// The question that precedes a run. Answering No must leave the disk as it was; the hand-written
// handlers below look for this text inside the prompt to tell the question from the messages that
// come after it.
const QString kConfirm = QStringLiteral("処理を行っても良いですか？");

class SI_OPT_13_INPUTTest : public DistributedTestEnv {
protected:
    // The base set-up comes first because the settings preset is written into the environment it
    // prepares. Both hooks capture this fixture, so TearDown has to take them out again. The
    // opener returns true, as a successful opening would, but only notes the screen's name.
    void SetUp() override {
        DistributedTestEnv::SetUp();
        ASSERT_EQ(WriteSettingsPreset(2), 1);
        ReturnToMenu(SI_OPT_13_INPUT::kFormName) = [this] { ++menuShown; };
        previousOpener = SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen;
            return true;
        });
    }
    // The hooks are removed before the forms are unloaded, so a screen left open by a test no
    // longer counts as a return to the menu. The base tear-down comes last, because a closing
    // screen writes its options to the ini in the work folder.
    void TearDown() override {
        SetScreenOpener(previousOpener);
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_13_INPUT::kFormName) = {};
        UnloadAllForms();
        DistributedTestEnv::TearDown();
    }
    static QString ini() { return LotFilePath("Vovov.ini"); }
    // Opens the screen; `notice` answers the notice dialog when it comes (ticking its box when asked).
    SI_OPT_13_INPUT *open(bool expectNotice = false, bool tickNotice = false) {
        // The answer is queued before Disp because the notice is modal: Disp does not return while
        // it is up, and the timer can then fire only inside the dialog's own event loop. The flag
        // is shared with the lambda, so it stays valid whenever the timer runs.
        auto shown = std::make_shared<bool>(false);
        QTimer::singleShot(0, [shown, tickNotice] {
            if (auto *d = qobject_cast<SI_OPT_13_INPUT_MSG *>(QApplication::activeModalWidget())) {
                *shown = true;
                // The box is set before OK is clicked, since the click ends the dialog and with it
                // the chance to change the answer.
                d->Chk->setChecked(tickNotice);
                d->cmdOK->click();
            }
        });
        // The screen is not deleted here. A test closes it, or leaves it to UnloadAllForms in
        // TearDown.
        auto *s = new SI_OPT_13_INPUT;
        s->Disp();
        // Without the dialog the answer runs here, finding none.
        QCoreApplication::processEvents();
        EXPECT_EQ(*shown, expectNotice);
        return s;
    }
    // Writes the value that ticking the notice away would have stored, so open() expects no
    // dialog. The key stays in the ini, and a later plain open() in the same test is quiet too.
    SI_OPT_13_INPUT *openQuietly() {
        WriteIni(QStringLiteral("SI_OPT_13_INPUT_MSG"), QStringLiteral("Chk"), ini(), QStringLiteral("1"));
        return open();
    }
    // Puts the path straight into the text box, without the file dialog, and presses 表示. The
    // expected messages are answered with OK, and one that never comes fails the test. Without
    // messages the file is expected to load silently.
    void show(SI_OPT_13_INPUT &s, const QString &file, const QStringList &messages = {}) {
        s.ImText1[2]->setText(file);
        MsgBoxResponder boxes;
        for (const QString &m : messages)
            boxes.answer(vbOK, m);
        s.Command1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Counts returns to the main menu. It stays 0 when the screen hands over to another one
    // instead.
    int menuShown = 0;
    QStringList opened;
    ScreenOpener previousOpener;
};

// Four openings in a row: unticked, so the notice comes back; ticked, which stores "1"; quiet,
// because of that value; and shown again once the reset has been called. Each close returns to the
// menu, which makes the count 4.
TEST_F(SI_OPT_13_INPUTTest, TheNoticeComesUntilItIsTickedAwayAndAgainAfterARestore) {
    open(true, false)->close();
    open(true, true)->close();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_13_INPUT_MSG"), QStringLiteral("Chk"), ini()), QStringLiteral("1"));
    open(false)->close();
    ResetOpt13InputMsg();
    open(true, true)->close();
    EXPECT_EQ(menuShown, 4);
}

// The notice is a fixed dialog: its size is the one its texts and the OK row need, and it cannot be resized,
// minimised or maximised.
TEST_F(SI_OPT_13_INPUTTest, TheNoticeIsAFixedDialogOfItsTextsSize) {
    SI_OPT_13_INPUT_MSG notice;
    notice.show();
    QCoreApplication::processEvents();
    // Equal minimum and maximum sizes are what make a Qt window impossible to resize. Comparing
    // the size with the hint then shows that the fixed size is the one the layout asked for.
    EXPECT_EQ(notice.minimumSize(), notice.maximumSize());
    EXPECT_EQ(notice.size(), notice.sizeHint());
    // The button's position is relative to its parent widget, so it is mapped into the dialog's
    // coordinates before asking whether it lies wholly inside.
    const QRect ok(notice.cmdOK->mapTo(&notice, QPoint(0, 0)), notice.cmdOK->size());
    EXPECT_TRUE(notice.rect().contains(ok));
    const Qt::WindowFlags flags = notice.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    notice.close();
}

// The display filter, and the options kept between openings (the memo option is not).
TEST_F(SI_OPT_13_INPUTTest, TheFilterShowsTheDistributedColumnsAndTheOptionsComeBack) {
    SI_OPT_13_INPUT *s = openQuietly();
    // Nothing cut off in a main window on a 1280 x 1024 screen.
    EXPECT_LE(s->minimumSizeHint().width(), 1280);
    // With nothing stored yet, the filter starts switched on and the path is empty.
    EXPECT_TRUE(s->Check1->isChecked());
    EXPECT_TRUE(s->ImText1[2]->text().isEmpty());
    const QString file = writeLines({DistLine{}});
    show(*s, file);
    // The 790 fields of a line sit behind two extra columns, of which the first is hidden and the
    // second holds the tick. Field n is therefore in column n + 2: field 9 is column 11 and field
    // 790 is column 792. The seven frozen columns reach as far as field 5.
    ASSERT_EQ(s->grid.MaxCols(), 792);
    EXPECT_TRUE(s->grid.ColHidden(1));
    EXPECT_FALSE(s->grid.ColHidden(2));
    EXPECT_FALSE(s->grid.ColHidden(3));
    EXPECT_TRUE(s->grid.ColHidden(9 + 2));
    EXPECT_FALSE(s->grid.ColHidden(249 + 2));
    EXPECT_TRUE(s->grid.ColHidden(790 + 2));
    EXPECT_EQ(s->grid.ColsFrozen(), 7);
    // Switching the filter off brings back the field columns it had hidden, but column 1 is hidden
    // for another reason and must stay so.
    s->Check1->click();
    EXPECT_FALSE(s->grid.ColHidden(9 + 2));
    EXPECT_FALSE(s->grid.ColHidden(790 + 2));
    EXPECT_TRUE(s->grid.ColHidden(1));
    // Check2 is written to the ini on closing and yet comes back unticked, while the path and
    // Check1 are restored. The test pins both halves of that behaviour.
    s->Check2->setChecked(true);
    s->close();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_13_INPUT"), QStringLiteral("Check2"), ini()), QStringLiteral("1"));
    s = open();
    EXPECT_EQ(s->ImText1[2]->text(), file);
    EXPECT_FALSE(s->Check1->isChecked());
    EXPECT_FALSE(s->Check2->isChecked());
}

// Choosing a file shows it with every row ticked, 削除 rows shaded; a file of another width is not shown.
TEST_F(SI_OPT_13_INPUTTest, ChoosingAFileShowsItTickedAndRefusesAnotherWidth) {
    SI_OPT_13_INPUT *s = openQuietly();
    DistLine gone;
    gone.lot = QStringLiteral("002");
    gone.change = QStringLiteral("3");
    const QString file = writeLines({DistLine{}, gone});
    QString asked;
    // The handler stands in for the file dialog: it notes the title and returns the file as if the
    // user had picked it. A pick also loads the file, so 表示 is not pressed here.
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked = r.title;
        return file;
    });
    s->Command1[0]->click();
    EXPECT_EQ(asked, QStringLiteral("TXTファイルを指定して下さい。"));
    EXPECT_EQ(s->ImText1[2]->text(), file);
    ASSERT_EQ(s->grid.MaxRows(), 2);
    EXPECT_EQ(s->spread.CellValue(2, 1).toString(), QStringLiteral("1"));
    EXPECT_EQ(s->spread.CellValue(2, 2).toString(), QStringLiteral("1"));
    // Colours are packed with red in the lowest byte, then green, then blue: 239 + 239 × 256 + 222
    // × 65536 = 14610415. Columns 3 and 700 are both tested because the shading must run across
    // the whole row, and row 1 must stay free of it.
    const long shaded = 239 + 239 * 256 + 222 * 65536;
    EXPECT_EQ(s->grid.BackColor(3, 2), shaded);
    EXPECT_EQ(s->grid.BackColor(700, 2), shaded);
    EXPECT_NE(s->grid.BackColor(700, 1), shaded);

    // This line has two fields instead of 790. The refusal names the line, and the two rows shown
    // before are cleared rather than left standing under the new path.
    writeFile("short.txt", ToCp932(QStringLiteral("\"新宿\",\"4\"\r\n")));
    show(*s, path("short.txt"), {QStringLiteral("1行目は項目数が790ではありません")});
    EXPECT_EQ(s->grid.MaxRows(), 0);
}

// A file whose only non-ASCII texts are half-width katakana that happen to be UTF-8 (ﾂｱ is C2 B1) is shown;
// its UTF-8 copy is refused.
TEST_F(SI_OPT_13_INPUTTest, HalfWidthKatakanaThatLookLikeUtf8AreShown) {
    SI_OPT_13_INPUT *s = openQuietly();
    DistLine kana;
    // In CP932 these two characters are the single bytes C2 and B1, which read as UTF-8 would be
    // one valid character, ±. A check that merely asks whether the bytes are valid UTF-8 would
    // refuse this file.
    kana.ward = QStringLiteral("ﾂｱ");
    const QString file = writeLines({kana});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(bytes.contains("\xC2\xB1"));
    // Decoding replaces invalid bytes with U+FFFD, so getting the same bytes back proves that the
    // whole file passes as UTF-8. Without this the test could succeed on a file that was never
    // ambiguous.
    ASSERT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes); // UTF-8 throughout
    show(*s, file);
    ASSERT_EQ(s->grid.MaxRows(), 1);
    EXPECT_EQ(s->spread.CellValue(3, 1).toString(), QStringLiteral("ﾂｱ"));

    // The copy carries kanji in place of the kana, encoded as UTF-8, so its bytes are no longer
    // the ambiguous pair. The grid must end up empty, although the row of the first file was still
    // in it.
    writeFile("utf8.txt", FromCp932(bytes).replace(QStringLiteral("ﾂｱ"), QStringLiteral("新宿")).toUtf8());
    show(*s, path("utf8.txt"), {QStringLiteral("はUTF-8で保存されています")});
    EXPECT_EQ(s->grid.MaxRows(), 0);
}

// The whole sequence: nothing ticked, No to the question, then the import with its two follow-up questions,
// which hand over to the lot setting without the main menu.
TEST_F(SI_OPT_13_INPUTTest, TheImportAsksItsQuestionsAndHandsOverToTheLotSetting) {
    DistLine fresh;
    fresh.lot = QStringLiteral("001");
    DistLine gone;
    gone.lot = QStringLiteral("002");
    gone.change = QStringLiteral("3");
    // The register needs a row for the point marked 3, because the run offers a deletion only for
    // points it finds there. The point 002 is the one the third message names.
    test::PutLotRow(TokyoRegisterFile(104),
                    [](long n, const QString &p, Database &db) { CreateDb_H(n, p, db, "SI_104_H.MDB", false); },
                    KeyOf(gone), {{QStringLiteral("地積"), 50.0}});
    SI_OPT_13_INPUT *s = openQuietly();
    show(*s, writeLines({fresh, gone}));
    // With no row ticked the run stops at a message and does not get as far as the question.
    s->tool(QStringLiteral("ID_全OFF"))->trigger();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("取込むデータに印をつけてください。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    s->tool(QStringLiteral("ID_全ON"))->trigger();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, kConfirm);
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // No was the last answer, so the point file must not have been created yet.
    EXPECT_FALSE(exists("SI_OPT_13.MDB"));
    {
        // The order matters: confirmation, completion, deletion of the register data, and last the
        // offer to go on with the new points. Yes to the last one opens the lot setting.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, kConfirm)
            .answer(vbOK, QStringLiteral("読込が完了しました。"))
            .answer(vbYes, QStringLiteral("01－002\r\nは、削除されました。"))
            .answer(vbYes, QStringLiteral("新規「鑑定地」を取り込みました。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(point(KeyOf(fresh), "区名").toString(), QStringLiteral("新宿"));
    EXPECT_EQ(reg(KeyOf(gone), "地積").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("SI_04")});
    // Handing over unloads this screen without the return to the menu that an ordinary close
    // makes.
    EXPECT_FALSE(IsFormLoaded(SI_OPT_13_INPUT::kFormName));
    EXPECT_EQ(menuShown, 0);
}

// The running count is gone when the run tells its end: 「読込が完了しました。」 is not read under 「取込中」.
TEST_F(SI_OPT_13_INPUTTest, TheRunsMessagesShowWithoutItsCount) {
    DistLine fresh;
    fresh.lot = QStringLiteral("001");
    SI_OPT_13_INPUT *s = openQuietly();
    show(*s, writeLines({fresh}));
    QStringList told;
    // A handler is used instead of prepared answers because the label has to be read while the box
    // is up. Prompts other than the confirmation get No, which keeps the screen, and so the label,
    // alive after the last question.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        if (call.prompt.contains(kConfirm))
            return vbYes;
        // Each entry is the label's text, a bar and the prompt. An empty label gives
        // "|読込が完了しました。", so an entry that does not begin with the bar means that the count was
        // still showing.
        told << s->findChild<QLabel *>(QStringLiteral("ImText2_1"))->text() + u'|' + call.prompt;
        return vbNo;
    });
    s->Command1[2]->click();
    // The handler refers to local variables, so it is put back before the assertions, which may
    // leave the test early.
    SetMsgBoxHandler(previous);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.front(), QStringLiteral("|読込が完了しました。"));
    for (const QString &t : told)
        EXPECT_TRUE(t.startsWith(u'|')) << t.toStdString();
}

// Rows whose 修正内容 the run does not store are counted and named; with none stored there is no completion.
TEST_F(SI_OPT_13_INPUTTest, RowsPassedOverAreToldAndNothingStoredIsNoCompletion) {
    // Kind 1 keeps these rows clear of the question about new 鑑定地, so the prompts are about the
    // run itself.
    const auto rowOf = [](const char *lot, const char *change) {
        DistLine l;
        l.kind = 1;
        l.lot = QString::fromUtf8(lot);
        l.change = QString::fromUtf8(change);
        return l;
    };
    SI_OPT_13_INPUT *s = openQuietly();
    // Shows a file, runs the import and returns the prompts other than the confirmation, in the
    // order they came. The previous handler is restored inside, since the list it fills is local
    // to this lambda.
    const auto importFile = [&](const std::vector<DistLine> &lines) {
        show(*s, writeLines(lines));
        QStringList told;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            if (call.prompt.contains(kConfirm))
                return vbYes;
            told << call.prompt;
            return vbOK;
        });
        s->Command1[2]->click();
        SetMsgBoxHandler(previous);
        return told;
    };
    // The settings database is removed first so that its absence can be checked afterwards: a run
    // that stores nothing must not create it again, nor the point file.
    ASSERT_TRUE(QFile::remove(SettingsDbPath()));
    QStringList told = importFile({rowOf("001", ""), rowOf("002", "")});
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_FALSE(told[0].contains(QStringLiteral("読込が完了しました。"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("取込んだ地点はありません。"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("印をつけた2行のうち、取込んだ地点は0行、取込まなかった行は2行です。")));
    EXPECT_TRUE(told[0].contains(QStringLiteral("修正内容(5列目)が空欄の行：2行")));
    EXPECT_FALSE(exists("SI_OPT_13.MDB"));
    EXPECT_FALSE(FileExists(SettingsDbPath()));

    // Four ticked rows, one for each case: 1 is stored, while blank, 4 and 9 are passed over, each
    // for its own reason. The message has to add up, 1 stored and 3 passed over, with one row
    // under each reason.
    told = importFile({rowOf("001", "1"), rowOf("002", ""), rowOf("003", "4"), rowOf("004", "9")});
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("読込が完了しました。"))) << told[0].toStdString();
    for (const char *part : {"印をつけた4行のうち、取込んだ地点は1行、取込まなかった行は3行です。",
                             "修正内容(5列目)が空欄の行：1行", "修正内容(5列目)が4:出力の行：1行",
                             "修正内容(5列目)が1～4以外の行：1行"})
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(part))) << part << "\n" << told[0].toStdString();
    EXPECT_EQ(point(KeyOf(rowOf("001", "1")), "区名").toString(), QStringLiteral("新宿"));
    // The blank row must be missing from the point file as well as from the count.
    EXPECT_EQ(point(KeyOf(rowOf("002", "")), "区名").toString(), QStringLiteral("<none>"));

    // Every ticked row stored: the completion alone, as before.
    told = importFile({rowOf("005", "1")});
    // No row was passed over, so the message is compared whole: text about skipped rows would make
    // it fail.
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told[0], QStringLiteral("読込が完了しました。"));
}

TEST_F(SI_OPT_13_INPUTTest, ThePointFileIsDeletedOnlyAfterYes) {
    DistLine l;
    l.kind = 1;
    SI_OPT_13_INPUT *s = openQuietly();
    show(*s, writeLines({l}));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, kConfirm).answer(vbOK, QStringLiteral("読込が完了しました。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_TRUE(exists("SI_OPT_13.MDB"));
    // No has to be tried first, because Yes removes the file and would leave nothing to refuse.
    // The expectation follows the answer: the file exists after No and is gone after Yes.
    for (int answer : {vbNo, vbYes}) {
        MsgBoxResponder boxes;
        boxes.answer(answer, QStringLiteral("担当地点情報ファイルを削除します。"));
        s->RunToolCommand(QStringLiteral("ID_地点情報削除"));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(exists("SI_OPT_13.MDB"), answer == vbNo);
    }
    s->tool(QStringLiteral("ID_戻る"))->trigger();
    EXPECT_EQ(menuShown, 1);
}

// The title comes from the work file's title page; the screen carries its fixed texts, buttons and commands,
// and the grid switches the input method off when it takes the focus.
TEST_F(SI_OPT_13_INPUTTest, TheTitleTextsAndCommandsAreShown) {
    {
        // The title page has to be on disk before the screen opens, as the screen takes its
        // heading from it. The block also ends the life of both database objects before that.
        Database made;
        CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), made);
        Database db = Database::OpenDatabase(LotFilePath("SI_01.MDB"));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        test::FillKeyFields(db, rs, QStringLiteral("主テーブル"));
        // The name is stored with two trailing blanks and is expected without them in the text
        // box.
        const QVariantMap fields{{QStringLiteral("頁番号"), 1},          {QStringLiteral("価格時点"), QStringLiteral("令和")},
                                 {QStringLiteral("価格年"), 8},          {QStringLiteral("市区町村コード№"), 104},
                                 {QStringLiteral("市区町村コード"), QStringLiteral("新宿区")},
                                 {QStringLiteral("氏名"), QStringLiteral("鑑定太郎  ")}, {QStringLiteral("氏名№"), 12}};
        for (auto it = fields.begin(); it != fields.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        db.Close();
    }
    SI_OPT_13_INPUT *s = openQuietly();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("東京都仕様-共通フォーマット"));
    // The two arrays are compared by position, so their order has to stay the same; the index is
    // printed when a pair differs.
    const QString title[] = {s->ImText1[1]->text(), s->ImNumber1[0]->text(), s->ImNumber1[1]->text(),
                             s->ImText1[3]->text(), s->ImText1[0]->text(),   s->ImNumber1[2]->text()};
    const QString expected[] = {QStringLiteral("令和"),   QStringLiteral("8"),        QStringLiteral("104"),
                                QStringLiteral("新宿区"), QStringLiteral("鑑定太郎"), QStringLiteral("12")};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(title[i], expected[i]) << i;

    // The labels are gathered from the whole screen and looked up by exact text. A missing or
    // altered text fails, an additional label does not.
    QStringList labels;
    for (const QLabel *l : s->findChildren<QLabel *>())
        labels << l->text();
    for (const char *text : {"① ＴＸＴ取込", "市区町村コード：", "市区町村名：", "TXTファイルの指定：", "注意！",
                             "※ ①[TXTファイルを参照] － ②[表示] － ③[全On] － ④[取込開始] を行ってください。",
                             "※ (5列目)修正内容・・１：新規、２：修正、３：削除、４：出力",
                             "※ (8列目)種類区分・・１：公示地、２：基準地、３：重複地、４：鑑定地",
                             "※ 公示地・基準地を含む、全ポイント取り込みを行ってください。"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(s->Command1[0]->text(), QStringLiteral("参照(&R)..."));
    EXPECT_EQ(s->Command1[1]->text(), QStringLiteral("表示"));
    EXPECT_EQ(s->Command1[2]->text(), QStringLiteral("取込開始"));
    // Separators are left out, so the lists compare commands and their order, not the grouping.
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList out;
        for (const QAction *a : actions)
            if (!a->isSeparator())
                out << a->text();
        return out;
    };
    const QMenuBar *bar = s->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(captions(bar->actions()[0]->menu()->actions()),
              (QStringList{QStringLiteral("戻る"), QStringLiteral("評価担当地点情報削除")}));
    // The deletion of the point file is offered in the menu but not on the toolbar.
    EXPECT_EQ(captions(s->findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1"))->actions()),
              (QStringList{QStringLiteral("戻る"), QStringLiteral("全ON"), QStringLiteral("全OFF")}));

    // A widget gets the focus only in the active window. The input method is switched on and the
    // focus taken away first, so that finding it off afterwards must come from entering the grid.
    QApplication::setActiveWindow(s);
    s->vaSpread1_0->setAttribute(Qt::WA_InputMethodEnabled, true);
    s->vaSpread1_0->clearFocus();
    EXPECT_FALSE(test::InputMethodOnEntering(s->vaSpread1_0));
}

// Choosing: a cancelled dialog changes nothing; showing a file puts the active cell on (1, 1); a path that is
// gone shows nothing, keeps the rows and ticks them all again.
TEST_F(SI_OPT_13_INPUTTest, ChoosingCancelledAndAPathThatIsGone) {
    SI_OPT_13_INPUT *s = openQuietly();
    const QString file = writeLines({DistLine{}, DistLine{}});
    FileDialogRequest asked;
    // The handler reads this variable at the time of each call, so one handler serves for both
    // cases: empty means the dialog was cancelled, a path means a choice.
    std::optional<QString> answer;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked = r;
        return answer;
    });
    s->Command1[0]->click();
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("*.CSV"))) << asked.filter.toStdString();
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("*.txt")));
    EXPECT_TRUE(s->ImText1[2]->text().isEmpty());
    EXPECT_EQ(s->grid.MaxRows(), 0);
    answer = file;
    s->Command1[0]->click();
    ASSERT_EQ(s->grid.MaxRows(), 2);
    EXPECT_EQ(s->grid.ActiveCol(), 1);
    EXPECT_EQ(s->grid.ActiveRow(), 1);
    // The third opening looks at the start folder, which must now lie on the path of the file
    // already chosen.
    s->Command1[0]->click();
    EXPECT_FALSE(asked.startFolder.isEmpty());
    EXPECT_TRUE(file.startsWith(asked.startFolder)) << asked.startFolder.toStdString();

    // The ticks are taken off first, otherwise the ticks found after the failed showing would
    // prove nothing.
    s->tool(QStringLiteral("ID_全OFF"))->trigger();
    EXPECT_EQ(s->spread.CellValue(2, 1).toString(), QStringLiteral("0"));
    MsgBoxResponder none;
    show(*s, path("gone.txt"));
    EXPECT_TRUE(none.calls().empty());
    ASSERT_EQ(s->grid.MaxRows(), 2);
    EXPECT_EQ(s->spread.CellValue(2, 1).toString(), QStringLiteral("1"));
    EXPECT_EQ(s->spread.CellValue(2, 2).toString(), QStringLiteral("1"));
}

// After the run: a 削除 point missing from the register is not offered, an unticked one is not touched, No to
// the deletion keeps the register; two new appraisal points ask once, and No stays on the screen.
TEST_F(SI_OPT_13_INPUTTest, TheQuestionsAfterTheRunFollowTheTickedRows) {
    const auto line = [](const char *lot, const char *change) {
        DistLine l;
        l.lot = QString::fromUtf8(lot);
        l.change = QString::fromUtf8(change);
        return l;
    };
    // The grid rows follow this order: 001 and 003 are new, 002 and 004 are marked for deletion.
    // Only 004 gets a register row below.
    const DistLine lines[] = {line("001", "1"), line("003", "1"), line("002", "3"), line("004", "3")};
    test::PutLotRow(TokyoRegisterFile(104),
                    [](long n, const QString &p, Database &db) { CreateDb_H(n, p, db, "SI_104_H.MDB", false); },
                    KeyOf(lines[3]), {{QStringLiteral("地積"), 50.0}});
    SI_OPT_13_INPUT *s = openQuietly();
    show(*s, writeLines({lines[0], lines[1], lines[2], lines[3]}));
    // Row 4 is unticked, which leaves 002 as the only deletion, and that one has no register row.
    // No deletion question may come, so three boxes remain: confirmation, completion and one
    // question for both new points.
    s->spread.CellValue(2, 4, QStringLiteral("0"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, kConfirm)
            .answer(vbOK, QStringLiteral("読込が完了しました。"))
            .answer(vbNo, QStringLiteral("新規「鑑定地」を取り込みました。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 3u);
        EXPECT_EQ(boxes.calls()[2].buttons, vbYesNo + vbQuestion);
    }
    EXPECT_EQ(reg(KeyOf(lines[3]), "地積").toDouble(), 50);
    EXPECT_TRUE(IsFormLoaded(SI_OPT_13_INPUT::kFormName));
    EXPECT_TRUE(opened.isEmpty());

    // The second run turns the choice round: 002 and 004 are ticked, the new points are not. The
    // prompt lists 004 alone, because 002 still has nothing to delete.
    s->spread.CellValue(2, 4, QStringLiteral("1"));
    for (int r = 1; r <= 2; ++r)
        s->spread.CellValue(2, r, QStringLiteral("0"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, kConfirm)
            .answer(vbOK, QStringLiteral("読込が完了しました。"))
            .answer(vbNo, QStringLiteral("01－004\r\nは、削除されました。\r\n\r\n標準宅地調書と評価宅地設定(親子)のデータも、\r\n削除しますか？\r\n"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 3u);
        // The second button, No, is the default, so pressing Enter by habit keeps the register
        // data.
        EXPECT_EQ(boxes.calls()[2].buttons, vbYesNo + vbDefaultButton2);
    }
    EXPECT_EQ(reg(KeyOf(lines[3]), "地積").toDouble(), 50);
}

} // namespace
} // namespace doza::tokyodist
