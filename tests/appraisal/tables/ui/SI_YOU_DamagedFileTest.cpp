// A toolbar command of the factor-item editor, wired straight to its action, on a set file overwritten with
// noise: the standard error box, no exception out of the click, and the editor goes on working.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QToolBar>

#include "appraisal/tables/HjnEditorFixture.h"
#include "appraisal/tables/ui/SI_YOU.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "support/NoiseFile.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

class SI_YOU_DamagedFileTest : public test::HjnEditorFixture {};

TEST_F(SI_YOU_DamagedFileTest, ResetOnANoisySetFileShowsTheErrorBoxAndKeepsTheEditor) {
    RegisterSI_YOU();
    auto *form = qobject_cast<SI_YOU *>(NewFormInstance(QStringLiteral("SI_YOU_4")));
    ASSERT_NE(form, nullptr);
    form->Prepare();
    form->show();
    ASSERT_TRUE(test::WriteNoiseFile(workFile().gszWorkPath + QStringLiteral("/SI_YOU_4.MDB"), 8192, 5));

    QAction *reset = form->tool(QStringLiteral("ID_初期値へ戻す"));
    QWidget *button = form->findChild<QToolBar *>()->widgetForAction(reset);
    ASSERT_NE(button, nullptr);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("初期値へ戻しても良いですか？"));
    boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Unrecognised));
    EXPECT_NO_THROW(test::ClickAsUser(button));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(form->isVisible());

    // The command runs again: its question comes back, and declining it is the end of it.
    boxes.answer(vbNo, QStringLiteral("初期値へ戻しても良いですか？"));
    test::ClickAsUser(button);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 3u);
    const QPointer<SI_YOU> left(form);
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull());
}

} // namespace
} // namespace doza
