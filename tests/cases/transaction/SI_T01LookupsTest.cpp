#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/Context.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class SI_T01LookupsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetCardSessions();
        folders().gszCaseSentencePath = path("BUN");
        m_previous = SetUrlOpener([this](const QUrl &url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(m_previous);
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetCardSessions();
        TestEnv::TearDown();
    }
    QStringList m_opened;
    UrlOpener m_previous;
};

TEST_F(SI_T01LookupsTest, SentenceButtonFillsTheBoxAndRouteButtonOpensTheBrowser) {
    SI_T01 form;
    CardBuffer &card = form.card();
    card.setText(U("ImT_T01_2"), 19, U("元の文"));
    MsgBoxResponder boxes;
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_BUN *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->sentences()->request().gszBunMaster, U("BUN_063"));
        EXPECT_EQ(dialog->textInput->toPlainText(), U("元の文"));
        dialog->textInput->setPlainText(U("北側に公園"));
        boxes.answer(vbYes, U("この文章を評価書に代入しますか？"));
        dialog->SSCommand1[2]->click();
    });
    form.findChild<QPushButton *>(U("CSCmd_T01_2_0"))->click();
    EXPECT_EQ(card.text(U("ImT_T01_2"), 19), U("北側に公園"));
    EXPECT_EQ(form.input(U("ImT_T01_2"), 19)->text(), U("北側に公園"));
    EXPECT_TRUE(QFile::exists(path("BUN/BUN_063.MDB")));
    for (int i : {1, 4, 5, 6, 7})
        EXPECT_NE(form.findChild<QPushButton *>(U("CSCmd_T01_3_%1").arg(i)), nullptr) << i;

    card.setNumber(U("ImN_T01_3"), 25, 36.5);
    card.setNumber(U("ImN_T01_3"), 24, 140.25);
    card.setText(U("ImT_T01_2"), 12, U("大工町"));
    boxes.answer(vbOK, U("mst_002.MDB")); // no prefecture master here
    form.findChild<QPushButton *>(U("Cmd_Bus"))->click();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].endsWith(U("saddr=36.5%2C140.25&daddr=%20%E5%A4%A7%E5%B7%A5%E7%94%BA%E5%81%9C")));
    // No point-map window in this build: its buttons stay off.
    EXPECT_FALSE(form.findChild<QPushButton *>(U("cmdPointMap_0"))->isEnabled());
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
