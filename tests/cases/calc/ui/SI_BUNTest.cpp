#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/calc/SentenceMasters.h"
#include "cases/calc/ui/SI_BUN.h"
#include "common/Context.h"
#include "controls/TextArea.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ui/PrinterSink.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class SI_BUNTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseSentencePath = path("BUN");
        ResetCardSessions();
        CaseSentenceRequest &r = caseSentenceRequest();
        r = {U("BUN_072"), 72, U("SI_T01_3"), 29, U("元の文"), 3000, 600};
    }
    void TearDown() override {
        caseSentenceRequest() = {};
        ResetCardSessions();
        TestEnv::TearDown();
    }
    QStringList stored() const { return test::StoredSentences(path("BUN/BUN_072.MDB")); }
};

TEST_F(SI_BUNTest, RegisterCallUpReorderAndHandBackThroughTheControls) {
    SI_BUN dialog;
    MsgBoxResponder boxes;
    QTimer::singleShot(0, &dialog, [&] {
        // A new master: empty list, the caller's text in the editor.
        EXPECT_EQ(dialog.sentences()->rows(), 0);
        EXPECT_EQ(dialog.textInput->toPlainText(), U("元の文"));
        EXPECT_TRUE(dialog.windowTitle().startsWith(U("事例文章メンテナンス [")));

        // The title holds 20 characters: a longer entry is refused whole, never cut.
        dialog.titleInput->insert(QString(21, QLatin1Char(0x74)));
        EXPECT_EQ(dialog.titleInput->text(), QString());
        dialog.titleInput->insert(QString(20, QLatin1Char(0x74)));
        EXPECT_EQ(dialog.titleInput->text().size(), 20);
        // The editor takes the box's 72 characters: a paste past them is refused, what was typed stays.
        dialog.textInput->setPlainText(QString(70, QChar(0x3042)));
        dialog.textInput->moveCursor(QTextCursor::Start);
        EXPECT_FALSE(static_cast<TextArea *>(dialog.textInput)->insertAsUser(U("いうえ")));
        EXPECT_EQ(dialog.textInput->toPlainText(), QString(70, QChar(0x3042)));
        EXPECT_TRUE(static_cast<TextArea *>(dialog.textInput)->insertAsUser(U("いう")));
        EXPECT_EQ(dialog.textInput->toPlainText(), U("いう") + QString(70, QChar(0x3042)));
        dialog.textInput->setPlainText(U("元の文"));
        dialog.titleInput->setText(U("一"));
        boxes.answer(vbOK, U("新規に文章を登録しました！"));
        dialog.SSCommand1[3]->click();
        dialog.titleInput->setText(U("二"));
        dialog.textInput->setPlainText(U("二の文") + QString(80, QChar(0x3042)));
        EXPECT_EQ(dialog.textInput->toPlainText().size(), 72); // the editor refuses more than the box holds
        boxes.answer(vbOK, U("新規に文章を登録しました！"));
        dialog.SSCommand1[3]->click();
        ASSERT_EQ(dialog.sentences()->rows(), 2);

        // Mark the top row, move it down: the mark stays on the top position.
        dialog.SSCommand1[0]->click();
        dialog.SSCommand1[1]->click();
        dialog.sentences()->setMark(1, true);
        dialog.sentences()->list().SetActiveCell(2, 1);
        dialog.SSCommand1[7]->click();
        EXPECT_EQ(dialog.sentences()->list().GetText(2, 2), U("二"));
        EXPECT_TRUE(dialog.sentences()->marked(1));
        EXPECT_FALSE(dialog.sentences()->marked(2));

        // The list changes only its marks; a double click calls the sentence up.
        EXPECT_FALSE(dialog.sentences()->list().IsEditable(2, 1));
        EXPECT_FALSE(dialog.sentences()->list().Lock(1, 1));
        Q_EMIT dialog.vaSpread1->DblClick(3, 1);
        EXPECT_EQ(dialog.titleInput->text(), U("一"));
        EXPECT_EQ(dialog.textInput->toPlainText(), U("元の文"));

        boxes.answer(vbCancel, U("この文章を評価書に代入しますか？"));
        dialog.SSCommand1[2]->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.textInput->setPlainText(U("選んだ文  "));
        boxes.answer(vbYes, U("この文章を評価書に代入しますか？"));
        dialog.SSCommand1[2]->click();
    });
    dialog.Disp();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(transactionCardSession().card.text(U("ImT_T01_3"), 29), U("選んだ文"));
    EXPECT_EQ(stored(), (QStringList{U("一=元の文@1"), U("二=二の文") + QString(69, QChar(0x3042)) + U("@2")}));
}

TEST_F(SI_BUNTest, EscapeAsksTooAndNoKeepsTheCallersBox) {
    transactionCardSession().card.setText(U("ImT_T01_3"), 29, U("元の文"));
    SI_BUN dialog;
    MsgBoxResponder boxes;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.textInput->setPlainText(U("別の文"));
        boxes.answer(vbNo, U("この文章を評価書に代入しますか？"));
        dialog.reject();
    });
    dialog.Disp();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(transactionCardSession().card.text(U("ImT_T01_3"), 29), U("元の文"));
    EXPECT_TRUE(QDir(path("BUN")).exists(U("BUN_072.MDB")));
}

TEST_F(SI_BUNTest, PrintSendsTheMarkedSentencesToThePrinter) {
    const QString pdf = path("printer.pdf");
    SetPrinterOutputFile(pdf); // the printer's pages go into the file
    SI_BUN dialog;
    MsgBoxResponder boxes;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.titleInput->setText(U("一"));
        boxes.answer(vbOK, U("新規に文章を登録しました！"));
        dialog.SSCommand1[3]->click();
        dialog.SSCommand1[0]->click(); // 全ON
        boxes.answer(vbOK, U("印欄にチェックの入っている文章を印刷しますか？"));
        dialog.SSCommand1[5]->click();
        boxes.answer(vbNo, U("この文章を評価書に代入しますか？"));
        dialog.SSCommand1[2]->click();
    });
    dialog.Disp();
    SetPrinterOutputFile(QString());
    EXPECT_TRUE(boxes.allAnswered());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

} // namespace
