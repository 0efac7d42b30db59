// Leaving the shown case on every case card: what a failed save or delete keeps, what is asked before typed
// data is dropped, and the card's copy dropped before a run that rewrites the case file.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/development/ui/SI_Z01.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/ui/CardFormBinder.h"
#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ui/frmListBox.h"
#include "support/NoiseFile.h"
#include "support/IncomeCards.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace {

struct CardUnderTest {
    const char *form;
    CaseCardSession &(*session)();
    const char *restoreScreen; // the dialog of "ID_FD復元"
};

const CardUnderTest kCards[] = {
    {"SI_T01", transactionCardSession, "SI_TXT_REST_Zip"}, {"SI_S01", directCardSession, "SI_TXT_REST_Zip"},
    {"SI_S05", rentalCardSession, "SI_TXT_REST_Zip"},      {"SI_Z01", developmentCardSession, "SI_TXT_REST_Zip"},
    {"SI_S02", indirectCardSession, "SI_TXT_REST"},
};

const CaseKey kFirst{QStringLiteral("Ａ"), 1};
const CaseKey kSecond{QStringLiteral("Ａ"), 2};

class CaseCardsLeavingTest : public test::CardFormFixture, public ::testing::WithParamInterface<CardUnderTest> {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        SetScreenCheck([](const QString &name) {
            return name.startsWith(u"SI_TXT_REST") || name == u"SI_WizCRD" || name == u"KAN_MAP" ||
                   HasFormFactory(name);
        });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            if (r.screen == u"KAN_MAP" && r.args.size() >= 3)
                drawingsOpenedFor << r.args[1].toString() + u'-' + QString::number(r.args[2].toLongLong());
            if (r.screen != u"SI_MENU1" && onDialog)
                onDialog(r.screen);
            return true;
        });
    }
    void TearDown() override {
        SetScreenOpener(nullptr);
        SetScreenCheck(nullptr);
        CardFormFixture::TearDown();
        ResetCardSessions();
    }

    CaseCardSession &session() const { return GetParam().session(); }
    QString path() const { return session().OwnPath(); }
    QString appraiserArray() const { return QString::fromUtf8(session().kind().keyTextArray); }

    // The card opened from the main menu (its database made on the way), then on the first case.
    void open() {
        const QString name = QString::fromUtf8(GetParam().form);
        if (name == u"SI_T01") {
            auto *t = new SI_T01;
            form = t;
            input = [t](const QString &array, int index) { return t->input(array, index); };
        } else {
            CaseMasterFrame *f = test::NewBoundCaseMaster(name);
            form = f;
            input = [f](const QString &array, int index) { return f->binder().input({array, index}); };
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        InvokeDisp(form, {QStringLiteral("SI_MENU1")});
        ASSERT_TRUE(QFile::exists(path()));
        store(kFirst, U("元"));
        store(kSecond, U("次"));
        test::TypeInto(key(0), kFirst.kanri1);
        test::TypeInto(key(1), QString::number(kFirst.kanri2));
        tool("ID_保存");
        ASSERT_EQ(appraiser()->text(), U("元"));
    }
    void store(const CaseKey &k, const QString &appraiser) {
        CardBuffer card;
        session().kind().clear(card);
        card.setText(appraiserArray(), 3, appraiser);
        ASSERT_EQ(SaveCaseCard(path(), session().kind(), k, card), CaseSaveResult::Saved);
    }
    // The stored 評価員, "<none>" when the case is not stored.
    QString stored(const CaseKey &k) const {
        QString text = U("<none>");
        WithOpenDatabase(path(), [&](Database &db) {
            if (!CaseExists(db, session().kind(), k))
                return;
            CardBuffer card;
            ReadCaseCard(db, session().kind(), k, card);
            text = card.text(appraiserArray(), 3);
        });
        return text;
    }
    QLineEdit *key(int i) const {
        return input(QString::fromUtf8(i == 0 ? session().kind().keyTextArray : session().kind().keyNumberArray), 0);
    }
    QLineEdit *appraiser() const { return input(appraiserArray(), 3); }
    void tool(const char *id) const {
        QAction *a = form->findChild<QAction *>(U(id));
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }
    QString shownKey() const { return key(0)->text() + u'-' + key(1)->text(); }
    void closeForm() {
        form->close();
        QCoreApplication::processEvents();
    }

    QWidget *form = nullptr;
    std::function<QLineEdit *(const QString &, int)> input;
    std::function<void(const QString &)> onDialog;
    QStringList drawingsOpenedFor; // the keys KAN_MAP was opened with
};

TEST_P(CaseCardsLeavingTest, ARestoreRunFindsTheCaseSavedAndNothingOfTheCardGoesBackOverIt) {
    open();
    test::TypeInto(appraiser(), U("画面"));
    QString seenOnRun, shownDuringRun;
    onDialog = [&](const QString &screen) {
        if (screen != QString::fromUtf8(GetParam().restoreScreen))
            return;
        // What the card had typed is stored when the run starts; the run then writes the restored case.
        seenOnRun = stored(kFirst);
        shownDuringRun = shownKey();
        store(kFirst, U("復元"));
    };
    tool("ID_FD復元");
    EXPECT_EQ(seenOnRun, U("画面"));
    EXPECT_EQ(shownDuringRun, U("-"));
    EXPECT_TRUE(key(0)->text().isEmpty());
    EXPECT_TRUE(appraiser()->text().isEmpty());
    EXPECT_EQ(stored(kFirst), U("復元"));
    // Nothing left on the card to go back over the restored case when the screen closes.
    closeForm();
    EXPECT_EQ(stored(kFirst), U("復元"));
}

TEST_P(CaseCardsLeavingTest, AnEmptyListsOkLeavesWhatWasTyped) {
    open();
    appraiser()->setFocus();
    QCoreApplication::processEvents();
    test::TypeInto(appraiser(), U("画面"));
    auto *list = form->findChild<frmListBox *>();
    ASSERT_NE(list, nullptr);
    list->ListEnter(QString());
    EXPECT_EQ(appraiser()->text(), U("画面"));
    closeForm();
    EXPECT_EQ(stored(kFirst), U("画面"));
}

TEST_P(CaseCardsLeavingTest, ASaveThatFailsOnAHeldFileSaysSoAndKeepsWhatWasTyped) {
    open();
    test::TypeInto(appraiser(), U("画面"));
    {
        Database held;
        ASSERT_TRUE(DB_Open(held, path()));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("["));
        tool("ID_次の事例");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(appraiser()->text(), U("画面"));
        EXPECT_EQ(shownKey(), U("Ａ-1"));
        // Closing keeps the screen and its data while the case cannot be stored.
        boxes.answer(vbOK, U("["));
        tool("ID_終了");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(form->isVisible());
        held.Close();
    }
    closeForm();
    EXPECT_EQ(stored(kFirst), U("画面"));
}

TEST_P(CaseCardsLeavingTest, ASaveIntoADamagedFileSaysSoAndKeepsWhatWasTyped) {
    open();
    test::TypeInto(appraiser(), U("画面"));
    const QString good = path() + U(".good");
    ASSERT_TRUE(QFile::copy(path(), good));
    ASSERT_TRUE(test::WriteNoiseFile(path()));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("["));
        tool("ID_保存");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(appraiser()->text(), U("画面"));
    }
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QFile::copy(good, path()));
    closeForm();
    EXPECT_EQ(stored(kFirst), U("画面"));
}

TEST_P(CaseCardsLeavingTest, ADeleteThatFailsKeepsTheCaseOnTheCard) {
    open();
    // Asked and answered Yes, the delete fails: the error box, and the case stays on the card.
    const auto deleteFails = [this] {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この事例を削除しても良いですか？"));
        boxes.answer(vbOK, U("["));
        tool("ID_ﾃﾞｰﾀ削除");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(shownKey(), U("Ａ-1"));
        EXPECT_EQ(appraiser()->text(), U("元"));
    };
    {
        Database held;
        ASSERT_TRUE(DB_Open(held, path()));
        deleteFails();
        held.Close();
    }
    EXPECT_EQ(stored(kFirst), U("元"));
    ASSERT_TRUE(QFile::remove(path()));
    deleteFails();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        tool("ID_クリア");
    }
    closeForm();
}

TEST_P(CaseCardsLeavingTest, DataTypedWithoutACaseIsDroppedOnlyOnTheUsersWord) {
    open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        tool("ID_クリア");
    }
    test::TypeInto(appraiser(), U("名無し"));
    {
        MsgBoxResponder boxes;
        // 保存 without a key tells that nothing was stored.
        boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
        tool("ID_保存");
        // Moving on asks; No stays on the typed data.
        boxes.answer(vbNo, U("保存せずに移動しますか？"));
        tool("ID_次の事例");
        EXPECT_EQ(appraiser()->text(), U("名無し"));
        // 戻る asks too; No keeps the screen.
        boxes.answer(vbNo, U("保存せずに閉じますか？"));
        tool("ID_終了");
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(boxes.allAnswered());
        // Yes moves on to a stored case.
        boxes.answer(vbYes, U("保存せずに移動しますか？"));
        tool("ID_次の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(key(0)->text().isEmpty());
    EXPECT_NE(appraiser()->text(), U("名無し"));
    closeForm();
    EXPECT_EQ(stored(kFirst), U("元"));
    EXPECT_EQ(stored(kSecond), U("次"));
}

// The key inputs only name the case to go to: what is typed after a new key, before the card has gone there,
// reaches the case shown only on the user's word when the card leaves it. Yes to the new key's question keeps
// the card for the new case, which the next save and the closing store without asking.
TEST_P(CaseCardsLeavingTest, TypingANewKeyLeavesTheCardOnItsCaseUntilTheKeyIsTakenUp) {
    open();
    const CaseKey third{kFirst.kanri1, 3};
    MsgBoxResponder boxes; // any box not queued fails the test
    test::TypeInto(key(1), QStringLiteral("3"));
    key(1)->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(key(1), &tab);
    test::TypeInto(appraiser(), U("改"));
    EXPECT_EQ(stored(kFirst), U("元"));
    boxes.answer(vbYes, kFirst.kanri1 + U("－1の内容は保存されていません。"));
    boxes.answer(vbYes, kFirst.kanri1 + U("－3のデータは存在しません！"));
    tool("ID_保存");
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(kFirst), U("改"));
    EXPECT_EQ(shownKey(), kFirst.kanri1 + U("-3"));
    EXPECT_EQ(appraiser()->text(), U("改"));
    tool("ID_保存");
    EXPECT_EQ(stored(third), U("改"));
    EXPECT_EQ(appraiser()->text(), U("改"));
    test::TypeInto(appraiser(), U("再"));
    tool("ID_終了");
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(third), U("再"));
    EXPECT_EQ(stored(kFirst), U("改"));
    EXPECT_EQ(stored(kSecond), U("次"));
}

// A new case typed on the empty card: はい to the new key's question and the first 保存 stores it, and the
// screen closes and opens again on it without a question.
TEST_P(CaseCardsLeavingTest, TheFirstSaveOfANewCaseStoresIt) {
    open();
    const CaseKey fresh{U("新"), 7};
    MsgBoxResponder boxes; // any box not queued fails the test
    boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
    tool("ID_クリア");
    test::TypeInto(key(0), fresh.kanri1);
    test::TypeInto(key(1), QString::number(fresh.kanri2));
    test::TypeInto(appraiser(), U("新規"));
    boxes.answer(vbYes, U("新－7のデータは存在しません！"));
    long opens = Database::OpensForTests();
    tool("ID_保存");
    const long firstSave = Database::OpensForTests() - opens;
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(fresh), U("新規"));
    EXPECT_EQ(shownKey(), U("新-7"));
    EXPECT_EQ(appraiser()->text(), U("新規"));
    // It was saved once: that 保存 (a load of a new key and a save) opens the files no more often than the next
    // one (a save and a load of the stored case).
    opens = Database::OpensForTests();
    tool("ID_保存");
    EXPECT_LE(firstSave, Database::OpensForTests() - opens);
    closeForm();
    EXPECT_EQ(stored(fresh), U("新規"));
    EXPECT_EQ(stored(kFirst), U("元"));
}

// 図面設定 with another key typed over a changed case: the drawing screen is opened for the case the card
// shows. はい stores the changes in the shown case and goes to the typed one first; キャンセル opens nothing and
// leaves the card as it was, the key typed included.
TEST_P(CaseCardsLeavingTest, DrawingsOfAnotherTypedKeyAskFirstAndOpenForTheCaseShown) {
    if (QString::fromUtf8(GetParam().form) == u"SI_S01")
        GTEST_SKIP() << "no drawing screen";
    open();
    MsgBoxResponder boxes;
    test::TypeInto(appraiser(), U("改"));
    test::TypeInto(key(1), QString::number(kSecond.kanri2));
    boxes.answer(vbCancel, kFirst.kanri1 + U("－1の内容は保存されていません。"));
    tool("ID_図面設定");
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(drawingsOpenedFor.isEmpty());
    EXPECT_EQ(shownKey(), kFirst.kanri1 + U("-2"));
    EXPECT_EQ(stored(kFirst), U("元"));

    boxes.answer(vbYes, kFirst.kanri1 + U("－1の内容は保存されていません。"));
    tool("ID_図面設定");
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(drawingsOpenedFor, QStringList{kSecond.kanri1 + U("-2")});
    EXPECT_EQ(stored(kFirst), U("改"));
    EXPECT_EQ(shownKey(), kSecond.kanri1 + U("-2"));
    EXPECT_EQ(appraiser()->text(), U("次"));
    closeForm();
    EXPECT_EQ(stored(kSecond), U("次"));
}

// 図面設定 on the empty card with a new key typed and no Enter: the key is taken up as 保存 takes it (the
// question for a key without a case), the case stored, and the drawing screen opened on it; いいえ opens nothing.
TEST_P(CaseCardsLeavingTest, DrawingsOfANewKeyOnTheEmptyCardTakeTheKeyUpFirst) {
    if (QString::fromUtf8(GetParam().form) == u"SI_S01")
        GTEST_SKIP() << "no drawing screen";
    open();
    MsgBoxResponder boxes;
    const CaseKey fresh{U("Ｃ"), 9};
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        tool("ID_クリア");
        test::TypeInto(key(0), fresh.kanri1);
        test::TypeInto(key(1), QString::number(fresh.kanri2));
        test::TypeInto(appraiser(), U("新規"));
        boxes.answer(answer, U("Ｃ－9のデータは存在しません！"));
        tool("ID_図面設定");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(drawingsOpenedFor, answer == vbYes ? QStringList{U("Ｃ-9")} : QStringList{});
        EXPECT_EQ(stored(fresh), answer == vbYes ? U("新規") : U("<none>"));
    }
    EXPECT_EQ(shownKey(), U("Ｃ-9"));
    closeForm();
}

// Enter in 管理２ with another stored key typed over a changed case: いいえ shows that case and leaves the shown
// one as stored; キャンセル keeps the card as it was, its changes and the key typed, so that closing asks again
// before the changes go into the case shown.
TEST_P(CaseCardsLeavingTest, EnterOnAnotherKeyAsksBeforeTheChangesGoIntoTheShownCase) {
    open();
    MsgBoxResponder boxes;
    test::TypeInto(appraiser(), U("改"));
    test::TypeInto(key(1), QString::number(kSecond.kanri2));
    boxes.answer(vbNo, kFirst.kanri1 + U("－1の内容は保存されていません。"));
    test::PressEnter(key(1));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(appraiser()->text(), U("次"));
    EXPECT_EQ(stored(kFirst), U("元"));

    test::TypeInto(appraiser(), U("再"));
    test::TypeInto(key(1), QString::number(kFirst.kanri2));
    boxes.answer(vbCancel, kSecond.kanri1 + U("－2の内容は保存されていません。"));
    test::PressEnter(key(1));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(shownKey(), kFirst.kanri1 + U("-1"));
    EXPECT_EQ(appraiser()->text(), U("再"));
    EXPECT_EQ(stored(kFirst), U("元"));
    boxes.answer(vbYes, U("［キャンセル］閉じずに入力を続けます。"));
    closeForm();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(kSecond), U("再"));
    EXPECT_EQ(stored(kFirst), U("元"));
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CaseCardsLeavingTest, ::testing::ValuesIn(kCards),
                         [](const ::testing::TestParamInfo<CardUnderTest> &info) {
                             return std::string(info.param.form);
                         });

} // namespace
} // namespace doza
