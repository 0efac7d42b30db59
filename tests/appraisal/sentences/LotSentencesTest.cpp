#include <gtest/gtest.h>

#include "controls/TextArea.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <tuple>

#include "appraisal/sentences/LotSentences.h"
#include "lots/SentencePickRequest.h"
#include "appraisal/sentences/ui/SI_BUN2.h"
#include "appraisal/sentences/ui/SI_Bun_Prev.h"
#include "common/Context.h"
#include "platform/text/TextLiterals.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// A calling screen: its ImText1 boxes receive the handed-back sentences.
class FakeCaller : public QWidget {
    Q_OBJECT
public:
    // The dialog test expects its editor to take over this 14-point size, so the font has to be
    // set before a dialog is prepared.
    FakeCaller() {
        box = new QPlainTextEdit(this);
        QFont f = box->font();
        f.setPointSize(14);
        box->setFont(f);
    }
    // Keeps index and text together, as "4:text", so one comparison proves both the target box and
    // the content. Q_INVOKABLE makes the method callable by name, without a common base class.
    Q_INVOKABLE void SetImText1(int index, const QString &text) {
        received << QStringLiteral("%1:%2").arg(index).arg(text);
    }
    Q_INVOKABLE QWidget *ImText1Box(int index) const { return index == 4 ? box : nullptr; }
    QStringList received;
    QPlainTextEdit *box = nullptr;
};

// The sales-comparison screen as the preview reads it: the reason box ImText1(10) and ImNumber1(i) = i * 1000.
class FakeSales : public QWidget {
    Q_OBJECT
public:
    FakeSales() {
        setObjectName(QStringLiteral("SI_05"));
        box = new QPlainTextEdit(this);
        // The preview's text box is expected at this same size, and its window 20 wider and 40
        // higher: 320 x 160.
        box->setFixedSize(300, 120);
    }
    Q_INVOKABLE QWidget *ImText1Box(int index) const { return index == 10 ? box : nullptr; }
    // A different value for each index shows in the finished text which index was read: 15,000 can
    // come only from index 15.
    Q_INVOKABLE double ImNumber1Value(int index) const { return index * 1000.0; }
    QPlainTextEdit *box = nullptr;
};

// Gives each test its own caller and sentence folder, and keeps the global pick request from
// carrying over between tests.
class LotSentencesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Only the path is set. seed() makes the folder for tests that want rows, so the first
        // test starts without a master.
        folders().gszLotSentencePath = path("BUN_SI/sub");
        ResetSentencePickRequest();
    }
    void TearDown() override {
        // The global request may still point at this fixture's caller, which is destroyed with the
        // fixture, so it is emptied here too.
        ResetSentencePickRequest();
        TestEnv::TearDown();
    }
    // Builds a request as a plain value and leaves the global one alone; the model tests pass it
    // straight to LotSentences. Index 4 has to match the one box FakeCaller offers.
    SentencePickRequest request(int maxLen = 40, const QString &text = QString()) {
        SentencePickRequest r;
        r.gvBun2Master = U("sibn_012");
        r.goBun2Caller = &caller;
        r.giBun2Index = 4;
        r.giBun2MaxLen = maxLen;
        r.gszBun2Text = text;
        return r;
    }
    QString file() const { return path("BUN_SI/sub/sibn_012.MDB"); }
    // Row numbers are given by the test, not by the order of the list, so rows may be seeded out
    // of order. The file is closed again before a model opens it.
    void seed(const std::vector<std::tuple<QString, QString, int>> &rows) {
        QDir().mkpath(QFileInfo(file()).path());
        Database db;
        CreateDb_Bun(2, 0, file(), db);
        db = Database::OpenDatabase(file());
        for (const auto &[title, text, no] : rows)
            db.Execute(U("INSERT INTO 主テーブル (タイトル, 内容, 行番号) VALUES (?, ?, ?)"), {title, text, no});
        db.Close();
    }
    // "title=text@行番号" in 行番号 order.
    QStringList stored() const {
        // Opens the file anew, so the comparison sees what was really written and not what the
        // model holds in memory. The title as second sort key keeps the order fixed if two rows
        // share a number.
        Database db = Database::OpenDatabase(file());
        Recordset rs = db.OpenRecordset(U("SELECT タイトル, 内容, 行番号 FROM 主テーブル ORDER BY 行番号, タイトル"));
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1=%2@%3")
                       .arg(rs.Value(0).toString(), rs.Value(1).toString())
                       .arg(rs.Value(2).toInt());
        db.Close();
        return out;
    }
    // Grid rows count from 1. A marked row gets a closing "*", so titles, order and marks are
    // compared in one go.
    static QStringList listed(LotSentences &s) {
        QStringList out;
        for (int row = 1; row <= s.rows(); ++row)
            out << s.list().GetText(kSentenceTitleCol, row) + (s.marked(row) ? QStringLiteral("*") : QString());
        return out;
    }
    FakeCaller caller;
};

TEST_F(LotSentencesTest, MissingFolderAndMasterAreMadeWithMemoSentences) {
    LotSentences s(request(40, U("前の文")));
    ASSERT_TRUE(s.Open());
    EXPECT_TRUE(QFileInfo::exists(file()));
    EXPECT_EQ(s.rows(), 0);
    EXPECT_EQ(s.text(), U("前の文"));
    EXPECT_EQ(s.caption(), U("固定文章メンテナンス [%1]").arg(QDir::toNativeSeparators(file())));
    Database db = Database::OpenDatabase(file());
    const TableDef def = db.GetTableDef(U("主テーブル"));
    const FieldDef *body = def.field(U("内容"));
    ASSERT_NE(body, nullptr);
    // Sentences can be long, so the column has to be of the long-text type.
    EXPECT_EQ(body->type, DbType::Memo);
    db.Close();

    // A master name that would leave the folder is refused before anything is made.
    SentencePickRequest bad = request();
    bad.gvBun2Master = U("../sibn_012");
    LotSentences refused(bad);
    MsgBoxResponder boxes;
    // Queued ahead because the box comes up inside Open(), before control returns to the test.
    boxes.answer(vbOK, U("正しくありません"));
    EXPECT_FALSE(refused.Open());
    EXPECT_TRUE(boxes.allAnswered());
}

// A full-width character counts as two bytes and an ASCII one as one. With 5 bytes, あい uses four
// and the next character would be split, so it is dropped whole. Trailing blanks go, and a length
// of 0 means no limit.
TEST_F(LotSentencesTest, ListShowsSentencesCutAtTheBoxLengthInShiftJisBytes) {
    const struct {
        const char *text;
        int maxLen;
        const char *shown;
    } cases[] = {
        {"あいうえお", 6, "あいう"}, {"あいうえお", 5, "あい"}, {"ab あ  ", 40, "ab あ"},
        {"abcdef", 0, "abcdef"},     {"一二三", 6, "一二三"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShownLotSentence(U(c.text), c.maxLen), U(c.shown)) << c.text << " " << c.maxLen;

    // Seeded in reverse to show that 行番号 decides the order. The limit of 8 bytes leaves four
    // full-width characters of 乙's sentence.
    seed({{U("乙"), U("乙の長い文章です"), 2}, {U("甲"), U("甲の文"), 1}});
    LotSentences s(request(8));
    ASSERT_TRUE(s.Open());
    EXPECT_EQ(listed(s), (QStringList{U("甲"), U("乙")}));
    EXPECT_EQ(s.list().GetText(kSentenceTextCol, 2), U("乙の長い"));
    EXPECT_EQ(s.list().RowHeight(1), kLotSentenceRowHeight);
    // The editor takes no more than the box either, and keeps line breaks as CR LF.
    s.setText(U("ab\ncdefgh"));
    EXPECT_EQ(s.text(), U("ab\r\ncdef"));
    // Seven letters leave one byte, too little for CR LF, so the break is dropped whole along with
    // what follows it.
    s.setText(U("abcdefg\nh"));
    EXPECT_EQ(s.text(), U("abcdefg"));
}

TEST_F(LotSentencesTest, RegisteringPutsANewTitleOnTopAndKeepsTheRowOfAnUpdatedOne) {
    seed({{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}});
    LotSentences s(request());
    ASSERT_TRUE(s.Open());
    MsgBoxResponder boxes;

    // The title is checked before the sentence, so this box appears although a sentence is
    // present.
    boxes.answer(vbOK, U("タイトルを入力して下さい！"));
    s.setText(U("本文"));
    EXPECT_FALSE(s.Register());
    s.setTitle(U("丙"));
    // Blanks alone count as no sentence.
    s.setText(U("  "));
    boxes.answer(vbOK, U("登録する文章が入力されていません！"));
    EXPECT_FALSE(s.Register());

    s.setText(U("丙の文"));
    boxes.answer(vbOK, U("新規に文章を登録しました！"));
    ASSERT_TRUE(s.Register());
    // The new title takes row number 1 and the stored rows each move down by one, in the grid and
    // in the file alike.
    EXPECT_EQ(listed(s), (QStringList{U("丙"), U("甲"), U("乙")}));
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=甲の文@2"), U("乙=乙の文@3")}));

    s.setTitle(U("甲"));
    s.setText(U("新しい文"));
    // A title already stored is changed only after a yes; with a no, the file must stay exactly as
    // it was.
    boxes.answer(vbNo, U("すでに同じタイトルの文章が存在します！更新しても良いですか？"));
    EXPECT_FALSE(s.Register());
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=甲の文@2"), U("乙=乙の文@3")}));

    // The beginning of a message is enough to match it. The updated sentence keeps row number 2
    // instead of going to the top.
    boxes.answer(vbYes, U("すでに同じタイトル")).answer(vbOK, U("文章を更新しました！"));
    ASSERT_TRUE(s.Register());
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=新しい文@2"), U("乙=乙の文@3")}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotSentencesTest, MovingDeletingAndPrintingWorkOnTheMarkedRows) {
    seed({{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}, {U("丙"), U("丙の文"), 3}});
    LotSentences s(request());
    ASSERT_TRUE(s.Open());
    s.setMark(1, true);

    // Moving goes by the active cell, not by the marks: 甲 is marked throughout, yet the later move
    // shifts 丙.
    s.list().SetActiveCell(kSentenceMarkCol, 1);
    s.MoveUp(); // the first row stays
    s.list().SetActiveCell(kSentenceMarkCol, 3);
    s.MoveDown(); // so does the last
    EXPECT_EQ(listed(s), (QStringList{U("甲*"), U("乙"), U("丙")}));
    // The cursor is still on row 3, so 丙 changes places with 乙 and the cursor follows it to row 2.
    // The new row numbers are written at once, without a separate save.
    s.MoveUp();
    EXPECT_EQ(listed(s), (QStringList{U("甲*"), U("丙"), U("乙")})); // the marks stay on their rows
    EXPECT_EQ(s.list().ActiveRow(), 2);
    EXPECT_EQ(stored(), (QStringList{U("甲=甲の文@1"), U("丙=丙の文@2"), U("乙=乙の文@3")}));

    MsgBoxResponder boxes;
    s.setAllMarks(false);
    // The print question comes before the check for marks, so a run with nothing marked raises two
    // boxes and returns 0.
    boxes.answer(vbOK, U("印刷しますか？")).answer(vbOK, U("印欄にチェックを入れてください！"));
    EXPECT_EQ(s.PrintMarked([](const auto &) { return 1; }), 0);
    // After the move, row 2 is 丙, so its sentence alone must reach the print grid.
    s.setMark(2, true);
    int printed = 0;
    boxes.answer(vbOK, U("印刷しますか？"));
    EXPECT_EQ(s.PrintMarked([&](const auto &) { return ++printed; }), 1);
    EXPECT_EQ(s.printGrid().MaxRows(), 1);
    EXPECT_EQ(s.printGrid().GetText(2, 1), U("丙の文"));

    // The mark set for printing is still there and now selects the row to delete; a no keeps both
    // row and mark.
    boxes.answer(vbNo, U("削除しても良いですか？"));
    EXPECT_FALSE(s.DeleteMarked());
    boxes.answer(vbYes, U("削除しても良いですか？"));
    EXPECT_TRUE(s.DeleteMarked());
    EXPECT_EQ(listed(s), (QStringList{U("甲"), U("乙")}));
    // Deleting does not renumber: 乙 keeps 3, and the gap at 2 stays.
    EXPECT_EQ(stored(), (QStringList{U("甲=甲の文@1"), U("乙=乙の文@3")}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotSentencesTest, LeavingHandsTheSentenceBackOnlyWhenThereIsOneAndItIsWanted) {
    seed({{U("甲"), U("甲の文"), 1}});
    LotSentences s(request());
    ASSERT_TRUE(s.Open());
    MsgBoxResponder boxes;

    // Picked, then cleared: nothing goes back and nothing is asked.
    s.CallUp(1);
    EXPECT_EQ(s.title(), U("甲"));
    s.setText(U("  "));
    EXPECT_FALSE(s.Close(false));

    // The trailing blanks are cut before the sentence is handed over, as the recorded "4:選んだ文"
    // shows.
    s.setText(U("選んだ文  "));
    boxes.answer(vbNo, U("この文章を評価書に代入しますか？"));
    EXPECT_FALSE(s.Close(false));
    // The second button, No, is preselected, so pressing Enter by reflex does not hand the
    // sentence over.
    EXPECT_EQ(boxes.calls().back().buttons & vbDefaultButton2, vbDefaultButton2);
    boxes.answer(vbYes, U("この文章を評価書に代入しますか？"));
    EXPECT_TRUE(s.Close(false));
    EXPECT_TRUE(s.Close(true)); // "代入して閉じる" asks nothing
    EXPECT_EQ(caller.received, (QStringList{U("4:選んだ文"), U("4:選んだ文")}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotSentencesTest, TheDialogEditsAPickedSentenceAndHandsItBack) {
    seed({{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}});
    // The dialog is prepared from the global request, so this has to come before Prepare().
    SetSentencePickRequest(U("sibn_012"), &caller, 4, 40, U("元の文"), 3000, 1500);
    SI_BUN2 dialog;
    ASSERT_TRUE(dialog.Prepare(sentencePickRequest()));
    EXPECT_EQ(dialog.textInput->toPlainText(), U("元の文"));
    EXPECT_EQ(dialog.textInput->font().pointSize(), 14);
    EXPECT_EQ(dialog.windowTitle(), U("固定文章メンテナンス [%1]").arg(QDir::toNativeSeparators(file())));

    // Button 0 marks all rows and button 1 clears them again.
    dialog.SSCommand1[0]->click();
    EXPECT_EQ(listed(*dialog.sentences()), (QStringList{U("甲*"), U("乙*")}));
    dialog.SSCommand1[1]->click();
    EXPECT_EQ(listed(*dialog.sentences()), (QStringList{U("甲"), U("乙")}));

    Q_EMIT dialog.vaSpread1->DblClick(kSentenceTitleCol, 2);
    EXPECT_EQ(dialog.titleInput->text(), U("乙"));
    EXPECT_EQ(dialog.textInput->toPlainText(), U("乙の文"));
    dialog.textInput->setPlainText(U("乙の文\n直した"));
    // The box takes 40 bytes, its line break as CR LF (14 so far): 14 full-width characters more are refused
    // whole, 13 are taken.
    auto *editor = static_cast<TextArea *>(dialog.textInput);
    // At 14 bytes, fourteen more characters would make 42 and are refused; thirteen make exactly
    // 40.
    editor->moveCursor(QTextCursor::End);
    EXPECT_FALSE(editor->insertAsUser(QString(14, u'字')));
    EXPECT_EQ(editor->toPlainText(), U("乙の文\n直した"));
    EXPECT_TRUE(editor->insertAsUser(QString(13, u'字')));
    // Puts the short text back, since the inserted characters would otherwise be handed to the
    // caller.
    dialog.textInput->setPlainText(U("乙の文\n直した"));

    // No answer is queued, because button 6 hands the sentence back and closes without asking.
    MsgBoxResponder boxes;
    dialog.show();
    dialog.SSCommand1[6]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(caller.received, QStringList{U("4:乙の文\r\n直した")});
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotSentencesTest, ThePreviewReplacesThePriceMacrosOfTheSalesComparisonReason) {
    FakeSales sales;
    // Only letters behind ＄ are macros: the leading Ａ stays as it is while ＄Ａ becomes a price.
    sales.box->setPlainText(U("Ａは＄Ａ円、平均＄Ｄ円\r\n比準＄Ｊ円"));
    SI_Bun_Prev preview;
    ASSERT_TRUE(preview.Prepare({QVariant::fromValue<QObject *>(&sales)}));
    EXPECT_EQ(preview.windowTitle(), U("文章イメージ"));
    EXPECT_EQ(preview.Text1->toPlainText(), U("Ａは15,000円、平均44,000円\n比準45,000円"));
    EXPECT_EQ(preview.Text1->size(), QSize(300, 120));
    EXPECT_EQ(preview.size(), QSize(320, 160));
    // Another screen has nothing to preview.
    FakeCaller other;
    EXPECT_FALSE(preview.Prepare({QVariant::fromValue<QObject *>(&other)}));
}

// A click in the mark column turns a row's mark on and off, a click elsewhere does not; Enter in the title goes
// on to the sentence.
TEST_F(LotSentencesTest, AClickOnTheMarkTogglesItAndEnterInTheTitleGoesToTheSentence) {
    seed({{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}});
    SetSentencePickRequest(U("sibn_012"), &caller, 4, 40, QString(), 0, 0);
    SI_BUN2 dialog;
    ASSERT_TRUE(dialog.Prepare(sentencePickRequest()));
    // The dialog must be shown before the clicks, which need laid-out cells, and before the focus
    // check.
    dialog.show();
    // Turns grid positions counted from 1 into model indexes counted from 0. The events go to the
    // viewport, where an item view receives its mouse input, and the release reports no button as
    // still held.
    const auto click = [&](int col, int row) {
        GridModel &grid = dialog.sentences()->list();
        const QRect rect = dialog.vaSpread1->visualRect(grid.index(row - 1, col - 1));
        QWidget *w = dialog.vaSpread1->viewport();
        const QPoint pos = rect.center();
        QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &release);
    };
    click(kSentenceMarkCol, 2);
    EXPECT_EQ(listed(*dialog.sentences()), (QStringList{U("甲"), U("乙*")}));
    click(kSentenceMarkCol, 2);
    click(kSentenceTitleCol, 1);
    EXPECT_EQ(listed(*dialog.sentences()), (QStringList{U("甲"), U("乙")}));

    // Focus is reported only for the active window, so the dialog is activated and pending events
    // are run before Enter is sent.
    QApplication::setActiveWindow(&dialog);
    dialog.titleInput->setFocus();
    QApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.titleInput, &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.textInput);
    MsgBoxResponder none;
    dialog.close();
}

} // namespace

#include "LotSentencesTest.moc"
