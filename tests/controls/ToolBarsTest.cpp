#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include "controls/ToolBars.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

// A database failure in a tool's command shows the standard error box and stays inside the slot.
TEST(ToolBarsTest, ADatabaseFailureInAToolShowsTheErrorBoxAndLeavesNoException) {
    QWidget owner;
    QString ran;
    QAction *tool = NewToolAction(&owner, QStringLiteral("ID_X"), QStringLiteral("X"), [&](const QString &id) {
        ran = id;
        throw DbError(dberr::Unrecognised, QStringLiteral("broken"));
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Unrecognised));
    EXPECT_NO_THROW(tool->trigger());
    EXPECT_EQ(ran, QStringLiteral("ID_X"));
    EXPECT_TRUE(boxes.allAnswered());

    EXPECT_TRUE(RunGuarded([] {}));
    boxes.answer(vbOK, QStringLiteral("[P]"));
    EXPECT_FALSE(RunGuarded([] { throw DbError(dberr::Damaged, QStringLiteral("x")); }, QStringLiteral("P")));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
