/*
 * Presses the lookup buttons of the SI_T01 card and checks what each one brings back: a sentence
 * from the SI_BUN dialog, a route in the browser, a station from the point map. Everything beyond
 * the card is replaced: the URL opener records addresses, FakePointMap answers for the map form,
 * and MsgBoxResponder answers the message boxes. The values put in the card beforehand decide
 * whether a button refuses or goes on.
 */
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
#include "support/FakePointMap.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using test::FakePointMap;

class SI_T01LookupsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Card sessions outlive the forms, so values left by another test would otherwise appear
        // on the new card.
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
        // Registering an empty factory takes the fake map out again, so later tests do not get it.
        RegisterFormFactory(U("frmPointMap1"), {});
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
    // Queued first, because the sentence button's click returns only once the dialog is closed.
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_BUN *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->sentences()->request().gszBunMaster, U("BUN_063"));
        EXPECT_EQ(dialog->textInput->toPlainText(), U("元の文"));
        dialog->textInput->setPlainText(U("北側に公園"));
        // The answer must be ready before the click, since the question is asked while the click
        // is still running.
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
    // With no prefecture or city name the destination is a space, then 大工町 with 停 added.
    EXPECT_TRUE(m_opened[0].endsWith(U("saddr=36.5%2C140.25&daddr=%20%E5%A4%A7%E5%B7%A5%E7%94%BA%E5%81%9C")));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_T01LookupsTest, NearestSearchChecksThePlaceAndWritesTheChosenStation) {
    FakePointMap::Register(U("水戸"), U("常磐線"));
    SI_T01 form;
    CardBuffer &card = form.card();
    QPushButton *station = form.findChild<QPushButton *>(U("cmdPointMap_0"));
    {
        // Each refusal has its own responder, so the first call it holds belongs to this click.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象地の県コードまたは市区町村コードが選択されていません！"));
        station->click();
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    card.setNumber(U("ImN_T01_1"), 2, 8);
    card.setNumber(U("ImN_T01_1"), 3, 201);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象地の緯度または経度が入力されていません！"));
        station->click();
    }
    // Both refusals came before the map was opened.
    EXPECT_TRUE(FakePointMap::asked.isEmpty());
    card.setNumber(U("ImN_T01_3"), 25, 36.5);
    card.setNumber(U("ImN_T01_3"), 24, 140.25);
    card.setText(U("ImT_T01_1"), 6, U("三の丸"));
    card.setText(U("ImT_T01_1"), 36, U("1-2"));
    // The map opens but is closed without a choice, and the card must stay as it was.
    FakePointMap::choose = false;
    station->click();
    EXPECT_TRUE(card.text(U("ImT_T01_2"), 9).isEmpty()); // closed without a choice
    FakePointMap::choose = true;
    station->click();
    // One search is held although the map was opened twice, so the fake keeps the latest. Place
    // and lot number arrive joined as 三の丸1-2.
    EXPECT_EQ(FakePointMap::asked,
              (QStringList{U("駅"), U("8"), U("201"), U("三の丸1-2"), U("36.5"), U("140.25"), U("0"), U("0")}));
    EXPECT_EQ(card.text(U("ImT_T01_2"), 9), U("水戸"));
    EXPECT_EQ(card.text(U("ImT_T01_2"), 8), U("常磐線"));
    // The 850 and 600 come from the fake's choice and land in the two numbers that go with the
    // station.
    EXPECT_EQ(card.number(U("ImN_T01_2"), 2), 850);
    EXPECT_EQ(card.number(U("ImN_T01_2"), 3), 600);
    EXPECT_TRUE(FindLoadedForm(U("frmPointMap1")) == nullptr); // unloaded, chosen or not
}

} // namespace
} // namespace doza
