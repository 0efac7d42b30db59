/*
 * Runs the sentence maintenance logic against master databases in the test environment's folder
 * and checks the results both in the list on show and in the stored rows. A request names the
 * master, the length limit and the calling box. Open loads the list, and the tests then work
 * through the editor, the marks and the active row. Message box answers are queued before the
 * command that asks for them, in the order of the questions. The card that takes a finished
 * sentence is session state shared between tests, so the fixture resets it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <tuple>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/calc/CaseSentences.h"
#include "cases/calc/SentenceMasters.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CaseSentencesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Masters are found by name in this folder, so it has to be set before any Open. file()
        // builds the same paths for seeding and reading back.
        folders().gszCaseSentencePath = path("BUN");
        // The card session is reached through a global function. Without a reset before and after,
        // box text set by one test could still be there for the next.
        ResetCardSessions();
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // The caller name and index choose the box that Close writes to: SI_T01_2 with 19 ends up in
    // ImT_T01_2(19).
    static CaseSentenceRequest request(const char *master = "BUN_063", int maxLen = 40) {
        CaseSentenceRequest r;
        r.gszBunMaster = U(master);
        r.giBunMaxLen = maxLen;
        r.gszBunCaller = U("SI_T01_2");
        r.giBunIndex = 19;
        return r;
    }
    // maxLen is the length the master is made for. It is independent of the limit in the request,
    // and some tests make the two differ on purpose.
    void seed(const char *master, int maxLen, const std::vector<std::tuple<QString, QString, int>> &rows) {
        test::SeedSentences(file(master), maxLen, rows);
    }
    // Each stored sentence reads title=text@order, so "乙=乙の文@2" is the sentence 乙 in second place.
    QStringList stored(const char *master = "BUN_063") const { return test::StoredSentences(file(master)); }
    QString file(const char *master) const { return path(QStringLiteral("BUN/%1.MDB").arg(U(master))); }
    // Titles in row order, rows counted from 1, with "*" after the title of a marked row.
    static QStringList listed(CaseSentences &s) {
        QStringList out;
        for (int row = 1; row <= s.rows(); ++row)
            out << s.list().GetText(kSentenceTitleCol, row) + (s.marked(row) ? QStringLiteral("*") : QString());
        return out;
    }
};

TEST_F(CaseSentencesTest, MissingMasterIsMadeWithTextOrMemoSentences) {
    const struct {
        const char *master;
        int maxLen;
        DbType type;
    } cases[] = {{"BUN_063", 40, DbType::Text},
                 {"BUN_064", 400, DbType::Memo},
                 {"BUN_065", 199, DbType::Text}, // the longest text field
                 {"BUN_066", 200, DbType::Memo}};
    // Each case names a different master, so every Open here starts without a file. The limits 199
    // and 200 pin the change from a text field to a memo field.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.master);
        CaseSentences s(request(c.master, c.maxLen));
        ASSERT_TRUE(s.Open());
        EXPECT_EQ(s.rows(), 0);
        EXPECT_EQ(s.caption(), U("事例文章メンテナンス [%1]").arg(s.masterPath()));
        Database db = Database::OpenDatabase(s.masterPath());
        const TableDef def = db.GetTableDef(U("文章"));
        const FieldDef *body = def.field(U("内容"));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->type, c.type);
        if (c.type == DbType::Text)
            EXPECT_EQ(body->size, c.maxLen);
        // The test's own connection is closed before the commands below write to the same file.
        db.Close();

        // An empty list copes with every command.
        MsgBoxResponder boxes;
        // PrintMarked asks its question first and reports the missing marks after the OK, so two
        // answers are queued for one call.
        boxes.answer(vbOK, U("印刷しますか")).answer(vbOK, U("印欄にチェックを入れてください！"));
        s.MoveUp();
        s.MoveDown();
        EXPECT_TRUE(s.SaveOrder());
        EXPECT_EQ(s.PrintMarked({}), 0);
        EXPECT_TRUE(boxes.allAnswered());

        s.setTitle(U("最初"));
        s.setText(U("一文目"));
        boxes.answer(vbOK, U("新規に文章を登録しました！"));
        EXPECT_TRUE(s.Register());
        EXPECT_EQ(stored(c.master), QStringList{U("最初=一文目@1")});
    }
}

TEST_F(CaseSentencesTest, NewTitleGoesOnTopExistingOneIsReplacedOnlyWhenAgreed) {
    seed("BUN_063", 40, {{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}});
    CaseSentences s(request());
    ASSERT_TRUE(s.Open());
    MsgBoxResponder boxes;

    s.setTitle(U("丙"));
    s.setText(U("丙の文"));
    boxes.answer(vbOK, U("新規に文章を登録しました！"));
    ASSERT_TRUE(s.Register());
    // The new sentence takes order 1 and the others move down by one: 甲 from 1 to 2, 乙 from 2 to
    // 3.
    EXPECT_EQ(listed(s), (QStringList{U("丙"), U("甲"), U("乙")}));
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=甲の文@2"), U("乙=乙の文@3")}));

    s.setTitle(U("乙"));
    s.setText(U("新しい文"));
    // Answering No makes Register return false with text and order untouched.
    boxes.answer(vbNo, U("すでに同じタイトルの文章が存在します！更新しても良いですか？"));
    EXPECT_FALSE(s.Register());
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=甲の文@2"), U("乙=乙の文@3")}));

    boxes.answer(vbYes, U("すでに同じタイトル")).answer(vbOK, U("文章を更新しました！"));
    ASSERT_TRUE(s.Register());
    // Replacing changes the text alone: 乙 stays at order 3 and does not move to the top.
    EXPECT_EQ(stored(), (QStringList{U("丙=丙の文@1"), U("甲=甲の文@2"), U("乙=新しい文@3")}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CaseSentencesTest, FailedRegistrationLeavesTheOrderAsItWas) {
    // A master made for shorter sentences than the box asks: the new sentence does not fit.
    seed("BUN_063", 10, {{U("甲"), U("甲の文"), 1}, {U("乙"), U("乙の文"), 2}});
    CaseSentences s(request());
    ASSERT_TRUE(s.Open());
    s.setTitle(U("丙"));
    // 30 characters are within the request's limit of 40 but too long for the field of 10, so the
    // failure comes from the database write and not from a check of the input.
    s.setText(QString(30, QChar(0x3042)));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(s.Register());
    EXPECT_EQ(boxes.calls().size(), 1u); // the error, not the success message
    EXPECT_FALSE(boxes.calls().at(0).prompt.contains(U("登録しました")));
    // A new title normally pushes the others down. After the failure they still have orders 1 and
    // 2, with no gap left at the top.
    EXPECT_EQ(stored(), (QStringList{U("甲=甲の文@1"), U("乙=乙の文@2")}));
    EXPECT_EQ(listed(s), (QStringList{U("甲"), U("乙")}));
}

TEST_F(CaseSentencesTest, BlankTitleOrSentenceIsRefused) {
    const struct {
        const char *title, *text, *message;
    } cases[] = {
        {"  ", "文", "登録する文章のタイトルを入力して下さい！"},
        {"題", "   ", "登録する文章が入力されていません！"},
    };
    CaseSentences s(request());
    ASSERT_TRUE(s.Open());
    // Titles and texts made of spaces count as blank. A new responder for each case makes
    // calls().at(0) that case's own message.
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        s.setTitle(U(c.title));
        s.setText(U(c.text));
        EXPECT_FALSE(s.Register());
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(CaseSentencesTest, DeleteTakesOnlyMarkedSentencesAndLeavesTheGaps) {
    seed("BUN_063", 40, {{U("a"), U("1"), 1}, {U("b"), U("2"), 2}, {U("c"), U("3"), 3}});
    CaseSentences s(request());
    ASSERT_TRUE(s.Open());
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("印欄にチェックの入っている文章を削除しても良いですか？"));
    EXPECT_TRUE(s.DeleteMarked()); // nothing marked: asked, nothing deleted
    EXPECT_EQ(stored().size(), 3);

    s.setMark(2, true);
    boxes.answer(vbNo);
    EXPECT_FALSE(s.DeleteMarked());
    EXPECT_EQ(stored().size(), 3);

    // The mark on row 2 is not set again, so it must have survived the refusal above.
    boxes.answer(vbYes);
    EXPECT_TRUE(s.DeleteMarked());
    // Deleting does not renumber: c keeps order 3 until SaveOrder closes the gap and makes it 2.
    EXPECT_EQ(stored(), (QStringList{U("a=1@1"), U("c=3@3")}));
    EXPECT_EQ(listed(s), (QStringList{U("a"), U("c")}));
    EXPECT_TRUE(s.SaveOrder());
    EXPECT_EQ(stored(), (QStringList{U("a=1@1"), U("c=3@2")}));
}

TEST_F(CaseSentencesTest, MovingKeepsMarksOnTheirRowsAndSavesTheOrder) {
    seed("BUN_063", 40, {{U("a"), U("1"), 1}, {U("b"), U("2"), 2}, {U("c"), U("3"), 3}});
    CaseSentences s(request());
    ASSERT_TRUE(s.Open());
    s.setMark(1, true);
    s.list().SetActiveCell(2, 1);
    s.MoveUp(); // the top row stays
    s.list().SetActiveCell(2, 3);
    s.MoveDown(); // the bottom row stays
    EXPECT_EQ(listed(s), (QStringList{U("a*"), U("b"), U("c")}));

    s.list().SetActiveCell(2, 1);
    s.MoveDown();
    // The sentence moves but the mark stays on row 1, which now shows b, hence "b*".
    EXPECT_EQ(listed(s), (QStringList{U("b*"), U("a"), U("c")}));
    // The active row follows the moved sentence, so repeated moves carry the same one further.
    EXPECT_EQ(s.list().ActiveRow(), 2);
    EXPECT_EQ(s.list().GetText(kSentenceTextCol, 2), U("1"));
    // A move writes the new order to the master at once, without a call to SaveOrder.
    EXPECT_EQ(stored(), (QStringList{U("b=2@1"), U("a=1@2"), U("c=3@3")}));

    s.list().SetActiveCell(2, 3);
    s.MoveUp();
    EXPECT_EQ(stored(), (QStringList{U("b=2@1"), U("c=3@2"), U("a=1@3")}));
    EXPECT_EQ(s.list().ActiveRow(), 2);
}

TEST_F(CaseSentencesTest, LongSentenceShowsCutToTheByteLimitAndIsCalledUpCut) {
    // 25 double-byte characters are 50 bytes: the list of a 40-character box shows the first 20.
    const QString longText = QString(25, QChar(0x6587)) + U("  ");
    // The master allows 400, so the long text is stored whole and any cut comes from the limit in
    // the request.
    seed("BUN_072", 400, {{U("長文"), longText, 1}, {U("短文"), U("短い文   "), 2}});
    CaseSentences s(request("BUN_072", 40));
    ASSERT_TRUE(s.Open());
    EXPECT_EQ(s.list().GetText(kSentenceTextCol, 1), QString(20, QChar(0x6587)));
    s.CallUp(1);
    EXPECT_EQ(s.title(), U("長文"));
    // The editor gets the cut text of the list, not the full stored sentence.
    EXPECT_EQ(s.text(), QString(20, QChar(0x6587)));
    s.CallUp(2);
    // Trailing spaces are dropped when a sentence is called up.
    EXPECT_EQ(s.text(), U("短い文"));
    // A byte limit that falls inside a double-byte character drops the whole character.
    CaseSentences odd(request("BUN_072", 3));
    ASSERT_TRUE(odd.Open());
    // Three bytes hold one double-byte character, and the second would need byte 4.
    EXPECT_EQ(odd.list().GetText(kSentenceTextCol, 1), QString(1, QChar(0x6587)));
}

TEST_F(CaseSentencesTest, ClosingHandsTheSentenceToTheCallersBoxOnlyOnYes) {
    // Orders 5 and 9 leave gaps, so the stored result shows that Close renumbers to 1 and 2.
    seed("BUN_063", 40, {{U("b"), U("2"), 5}, {U("a"), U("1"), 9}});
    CardBuffer &card = transactionCardSession().card;
    card.setText(U("ImT_T01_2"), 19, U("元の文"));
    CaseSentenceRequest r = request();
    r.gszBunText = U("元の文");
    CaseSentences s(r);
    ASSERT_TRUE(s.Open());
    EXPECT_EQ(s.text(), U("元の文"));

    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("この文章を評価書に代入しますか？"));
    // Cancel makes Close return false, while No returns true and leaves the box alone.
    EXPECT_FALSE(s.Close());
    EXPECT_EQ(stored(), (QStringList{U("b=2@1"), U("a=1@2")})); // the order is saved even so
    boxes.answer(vbNo);
    EXPECT_TRUE(s.Close());
    EXPECT_EQ(card.text(U("ImT_T01_2"), 19), U("元の文"));
    s.setText(U("元の文  "));
    boxes.answer(vbYes);
    EXPECT_TRUE(s.Close());
    // The trailing spaces typed above are trimmed before the text reaches the box.
    EXPECT_EQ(card.text(U("ImT_T01_2"), 19), U("元の文"));
    card.setText(U("ImT_T01_2"), 19, U("別"));
    boxes.answer(vbYes);
    EXPECT_TRUE(s.Close()); // unchanged text still replaces the box
    EXPECT_EQ(card.text(U("ImT_T01_2"), 19), U("元の文"));

    s.setText(U("   "));
    EXPECT_TRUE(s.Close()); // a blank editor closes without the question
    EXPECT_TRUE(boxes.allAnswered());

    // The caller name decides the target. An unknown caller gives false, and SI_T01_3 with 26 goes
    // to ImT_T01_3(26).
    EXPECT_FALSE(HandSentenceBack(U("SI_XX_1"), 1, U("x")));
    EXPECT_TRUE(HandSentenceBack(U("SI_T01_3"), 26, U("x")));
    EXPECT_EQ(card.text(U("ImT_T01_3"), 26), U("x"));
}

TEST_F(CaseSentencesTest, MarkedSentencesPrintToTheDevice) {
    seed("BUN_064", 400, {{U("a"), U("一"), 1}, {U(""), U(""), 2}, {U("c"), U("三"), 3}});
    const QString pdf = path("sentences.pdf");
    // The callback owns the device: PrintMarked hands over a drawing function, and the writer has
    // to live until it returns. Its int result is passed back.
    const CaseSentences::PageOutput toPdf = [pdf](const std::function<int(QPagedPaintDevice &)> &draw) {
        QPdfWriter writer(pdf);
        return draw(writer);
    };
    CaseSentences s(request("BUN_064", 400));
    ASSERT_TRUE(s.Open());
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("印欄にチェックの入っている文章を印刷しますか？"));
    EXPECT_EQ(s.PrintMarked(toPdf), 0);
    // After Cancel the output callback is not run, so no file is created.
    EXPECT_FALSE(QFile::exists(pdf));

    s.setAllMarks(true);
    boxes.answer(vbOK);
    EXPECT_EQ(s.PrintMarked(toPdf), 1);
    EXPECT_TRUE(boxes.allAnswered());
    // The empty record is left out.
    ASSERT_EQ(s.printGrid().MaxRows(), 2);
    // With the empty second record skipped, the third sentence moves up to print row 2.
    EXPECT_EQ(s.printGrid().GetText(1, 2), U("c"));
    EXPECT_EQ(s.printGrid().GetText(2, 2), U("三"));
    EXPECT_GT(QFile(pdf).size(), 0);
}

} // namespace
