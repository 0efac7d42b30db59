// The transaction card opens the drawing screen on its case once the screen exists.
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "controls/FormHelpers.h"
#include "shell/ScreenSwitcher.h"

namespace doza::test {
namespace {

// Follows the path from the card's tool to the screen request: offer() fakes whether the drawing
// screen is available, and the test catches the request in its own opener instead of opening a
// screen.
class KAN_MAPCallersTest : public CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    void TearDown() override {
        SetScreenCheck(m_check);
        CardFormFixture::TearDown();
    }
    void offer(bool drawings) {
        const ScreenCheck before = SetScreenCheck(
            [drawings](const QString &name) { return drawings && name == QStringLiteral("KAN_MAP"); });
        // SetScreenCheck hands back the check it replaces. Only the first one is kept: after
        // offer(false) and then offer(true), a second save would hold the fake from the first
        // call, and TearDown would put that back.
        if (!m_checkSet)
            m_check = before;
        m_checkSet = true;
    }
    SI_T01 *openOn(const CaseKey &key) {
        // The test opens the card twice; the second time the file is already there and only the
        // card is saved again.
        if (!QFileInfo::exists(dbPath))
            makeDb();
        CardBuffer stored;
        ClearTransactionCard(stored);
        EXPECT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, stored), CaseSaveResult::Saved);
        ScreenKeys(QStringLiteral("SI_T01")) = {{QStringLiteral("管理１"), key.kanri1},
                                                {QStringLiteral("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        // The form deletes itself once closed, so the returned pointer must not be used after
        // close().
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        // The key inputs' change is what switches the tool.
        QLineEdit *key1 = form->input(QStringLiteral("ImT_T01_1"), 0);
        // Qt emits textEdited for typing, not for text set by code, so the signal is sent by hand.
        Q_EMIT key1->textEdited(key1->text());
        return form;
    }

private:
    ScreenCheck m_check;
    bool m_checkSet = false;
};

TEST_F(KAN_MAPCallersTest, TheTransactionCardsDrawingToolOpensTheScreenOnItsCase) {
    offer(false);
    SI_T01 *without = openOn({QStringLiteral("Ａ"), 3});
    EXPECT_FALSE(without->tool(QStringLiteral("ID_図面設定"))->isEnabled());
    without->close();

    offer(true);
    SI_T01 *form = openOn({QStringLiteral("Ａ"), 3});
    QAction *drawings = form->tool(QStringLiteral("ID_図面設定"));
    ASSERT_TRUE(drawings->isEnabled());
    std::optional<ScreenOpenRequest> asked;
    const ScreenOpener before = SetScreenOpener([&](const ScreenOpenRequest &r) {
        asked = r;
        return true;
    });
    drawings->trigger();
    // Put back before the first assertion that can leave the test, because the opener refers to
    // the local asked.
    SetScreenOpener(before);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->screen, QStringLiteral("KAN_MAP"));
    EXPECT_TRUE(asked->modal);
    ASSERT_EQ(asked->args.size(), 3);
    EXPECT_EQ(asked->args[0].value<QObject *>(), form);
    EXPECT_EQ(asked->args[1].toString(), QStringLiteral("Ａ"));
    EXPECT_EQ(asked->args[2].toDouble(), 3);
    form->close();
}

} // namespace
} // namespace doza::test
