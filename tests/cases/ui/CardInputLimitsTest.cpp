// Every case card takes no longer text into an input than the field that keeps it holds, so that its save never
// fails on what the card took; the key takes more than its check allows, so that the check can warn.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <gtest/gtest.h>

#include "cases/CardFieldSizes.h"
#include "cases/CaseCardSession.h"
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
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/IncomeCards.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace card_input_limits_test {

struct CardUnderTest {
    const char *form;
    CaseCardSession &(*session)();
};

const CardUnderTest kCards[] = {
    {"SI_T01", transactionCardSession}, {"SI_S01", directCardSession}, {"SI_S05", rentalCardSession},
    {"SI_Z01", developmentCardSession}, {"SI_S02", indirectCardSession},
};

// The stored sizes the layouts give, as the card's inputs reach them.
TEST(CardFieldSizes, AnInputHasTheSizeOfTheFieldThatKeepsIt) {
    const struct {
        const CardKind &kind;
        CardAddress input;
        int chars;
    } cases[] = {
        {TransactionCardKind(), {U("ImT_T01_1"), 0}, 40},  // 管理１, the key
        {TransactionCardKind(), {U("ImT_T01_1"), 6}, 60},  // 所在地番
        {TransactionCardKind(), {U("ImT_T01_1"), 12}, 10}, // 類型
        {TransactionCardKind(), {U("ImT_T01_1"), 15}, 0},  // その他特記事項, a memo
        {TransactionCardKind(), {U("ImN_T01_1"), 5}, 0},   // a value row
        {DirectCardKind(), {U("ImT_S01_1"), 2}, 20},       // 宅地番号
        {IndirectCardKind(), {U("ImT_S02_1"), 0}, 40},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CardTextFieldChars(c.kind, c.input), c.chars) << c.input.array.toStdString() << c.input.index;
}

class CardInputLimitsTest : public test::CardFormFixture, public ::testing::WithParamInterface<CardUnderTest> {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    void TearDown() override {
        CardFormFixture::TearDown();
        ResetCardSessions();
    }
    CaseCardSession &session() const { return GetParam().session(); }

    // The card opened from the main menu; its text inputs by address.
    void open() {
        const QString name = QString::fromUtf8(GetParam().form);
        if (name == u"SI_T01") {
            auto *t = new SI_T01;
            form = t;
            InvokeDisp(form, {QStringLiteral("SI_MENU1")});
            for (const TransactionCardItem &item : TransactionCardItems())
                if (QString::fromUtf8(item.array).startsWith(u"ImT_"))
                    texts[{QString::fromUtf8(item.array), item.index}] = t->input(QString::fromUtf8(item.array), item.index);
        } else {
            CaseMasterFrame *f = test::NewBoundCaseMaster(name);
            form = f;
            InvokeDisp(form, {QStringLiteral("SI_MENU1")});
            for (const auto &[a, w] : f->binder().widgets())
                if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->property("cardNumber").toBool())
                    texts[a] = e;
        }
    }

    QWidget *form = nullptr;
    std::map<CardAddress, QLineEdit *> texts;
};

TEST_P(CardInputLimitsTest, NoTextInputTakesMoreThanItsFieldHolds) {
    open();
    int limited = 0;
    for (const auto &[a, box] : texts) {
        const int chars = CardTextFieldChars(session().kind(), a);
        // What the user cannot type into is the program's to fill.
        if (chars <= 0 || !box || box->isReadOnly() || !box->isEnabled())
            continue;
        SCOPED_TRACE((a.array + u'(' + QString::number(a.index) + u')').toStdString());
        box->setText(QString());
        test::CommitInto(box, QString(chars + 1, u'1'));
        EXPECT_LE(box->text().size(), chars);
        ++limited;
    }
    EXPECT_GT(limited, 10);
}

// The grid text cells the card stores (correction grids, breakdown columns) take no more than their fields either.
TEST_P(CardInputLimitsTest, NoGridTextCellTakesMoreThanItsFieldHolds) {
    open();
    const CardKind &kind = session().kind();
    int checked = 0;
    for (auto items : {kind.headerCells, kind.correctionCells}) {
        for (const CardGridTextItem &it : items) {
            // The development card's grids "vaSpread_Z01_4(n)" are views named "vaSpread_Z01_4_n".
            const QString viewName = QString::fromUtf8(it.grid).replace(u'(', u'_').remove(u')');
            auto *view = form->findChild<SpreadWidget *>(viewName);
            ASSERT_NE(view, nullptr) << it.grid;
            for (int row = 1; row <= it.rows; ++row) {
                const int chars = CardTextFieldChars(kind, CardAddress::Cell(QString::fromUtf8(it.grid), it.col, row));
                if (chars <= 0 || !view->grid()->IsEditable(it.col, row))
                    continue;
                SCOPED_TRACE(std::string(it.grid) + " " + std::to_string(it.col) + "," + std::to_string(row));
                EXPECT_EQ(view->grid()->CellType(it.col, row), kCellTypeEdit);
                EXPECT_FALSE(view->grid()->EditCellLimit(it.col, row).fits(QString(chars + 1, u'1')));
                ++checked;
            }
        }
    }
    if (!kind.headerCells.empty() || !kind.correctionCells.empty())
        EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CardInputLimitsTest, ::testing::ValuesIn(kCards),
                         [](const auto &info) { return std::string(info.param.form); });

// The transaction and rental cards' key takes eleven full-width characters, so that its check says the key is too
// long, as the other cards' keys do.
TEST_F(CardInputLimitsTest, TheKeyTakesMoreThanItsCheckAllows) {
    for (const char *name : {"SI_T01", "SI_S05"}) {
        SCOPED_TRACE(name);
        QWidget *card = name == std::string("SI_T01") ? static_cast<QWidget *>(new SI_T01) : new SI_S05;
        InvokeDisp(card, {QStringLiteral("SI_MENU1")});
        const QString array = name == std::string("SI_T01") ? U("ImT_T01_1") : U("ImT_S05_1");
        auto *key = card->findChild<QLineEdit *>(array + U("_0"));
        ASSERT_NE(key, nullptr);
        test::TypeInto(key, U("東京都新宿区西新宿一丁"));
        EXPECT_EQ(key->text(), U("東京都新宿区西新宿一丁"));
        auto *panel = card->findChild<QLabel *>(U("MsgPanelKanriNo_0"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->text(), U("文字数がオーバーしています。"));
        card->close();
        QCoreApplication::processEvents();
    }
}

// A card's byte limit refuses what would pass it with the note; it never cuts the end of the text, not even when
// typing into the middle of a full box.
TEST_F(CardInputLimitsTest, TypingPastACardsByteLimitIsRefusedWithTheNote) {
    auto *card = test::NewBoundCaseMaster(U("SI_S01"));
    InvokeDisp(card, {QStringLiteral("SI_MENU1")});
    auto *year = card->findChild<QLineEdit *>(U("ImT_S01_1_1")); // 価格年, 4 bytes
    ASSERT_NE(year, nullptr);
    card->show();
    QToolTip::hideText();
    test::TypeInto(year, U("令和元"));
    EXPECT_EQ(year->text(), U("令和"));
    EXPECT_EQ(card->card().text(U("ImT_S01_1"), 1), U("令和"));
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), U("全角2文字（半角4文字）までしか入力できません。"));
    year->setCursorPosition(0);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, U("元"));
    QCoreApplication::sendEvent(year, &key);
    EXPECT_EQ(year->text(), U("令和"));
    EXPECT_EQ(card->card().text(U("ImT_S01_1"), 1), U("令和"));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("管理番号が入力されていないため"));
    card->close();
    QCoreApplication::processEvents();
}

} // namespace card_input_limits_test
} // namespace doza
