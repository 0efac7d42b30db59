/*
 * Checks that a failure thrown by a command ends in an error box and not in an exception. Commands
 * run either through the QAction that NewToolAction builds or directly through RunGuarded. A
 * MsgBoxResponder is given its answer before the failing command runs and tells afterwards which
 * boxes came up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include <stdexcept>

#include "common/TextFile.h"
#include "controls/ToolBars.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

// A database failure in a tool's command shows the standard error box and stays inside the slot.
TEST(ToolBarsTest, ADatabaseFailureInAToolShowsTheErrorBoxAndLeavesNoException) {
    QWidget owner;
    QString ran;
    // The command gets the id the action was made with. It stores the id before it throws, so the
    // check on ran proves that the command was reached.
    QAction *tool = NewToolAction(&owner, QStringLiteral("ID_X"), QStringLiteral("X"), [&](const QString &id) {
        ran = id;
        throw DbError(dberr::Unrecognised, QStringLiteral("broken"));
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Unrecognised));
    // Qt does not support exceptions that pass through its signal and slot calls, so the failure
    // has to end inside the slot.
    EXPECT_NO_THROW(tool->trigger());
    EXPECT_EQ(ran, QStringLiteral("ID_X"));
    EXPECT_TRUE(boxes.allAnswered());

    // A command that ends normally gives true and needs no answer, as no box comes up; a failure
    // gives false once its box is answered.
    EXPECT_TRUE(RunGuarded([] {}));
    boxes.answer(vbOK, QStringLiteral("[P]"));
    EXPECT_FALSE(RunGuarded([] { throw DbError(dberr::Damaged, QStringLiteral("x")); }, QStringLiteral("P")));
    EXPECT_TRUE(boxes.allAnswered());
}

// Each failure shows its own number and description; a file failure its path unless the command names one; a
// failure without a number shows 0 and its text.
TEST(ToolBarsTest, EachFailureShowsItsNumberDescriptionAndPath) {
    struct Case {
        const char *kind;
        std::function<void()> fail;
        QString path;
        // Texts the prompt must contain. The last one also decides whether a path in brackets is
        // expected.
        QStringList lines;
    };
    const Case cases[] = {
        {"database",
         [] { throw DbError(dberr::Damaged, QStringLiteral("壊れています")); },
         QString(),
         {QStringLiteral("ｴﾗｰ番号：3049"), QStringLiteral("ｴﾗｰ原因：壊れています")}},
        {"file",
         [] { throw FsError(70, QStringLiteral("Permission denied"), QStringLiteral("/w/a.txt")); },
         QString(),
         {QStringLiteral("ｴﾗｰ番号：70"), QStringLiteral("[/w/a.txt]")}},
        {"file, the command's path",
         [] { throw FsError(75, QStringLiteral("x"), QStringLiteral("/w/a.txt")); },
         QStringLiteral("/w/b.txt"),
         {QStringLiteral("ｴﾗｰ番号：75"), QStringLiteral("[/w/b.txt]")}},
        {"text file",
         [] { throw TextFileError(57, QStringLiteral("デバイス I/O エラーです。")); },
         QString(),
         {QStringLiteral("ｴﾗｰ番号：57"), QStringLiteral("ｴﾗｰ原因：デバイス I/O エラーです。")}},
        {"other",
         [] { throw std::runtime_error("境界外"); },
         QString(),
         {QStringLiteral("ｴﾗｰ番号：0"), QStringLiteral("ｴﾗｰ原因：境界外")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(RunGuarded(c.fail, c.path));
        // The next line reads the first call, so the test stops here if there was no box.
        ASSERT_EQ(boxes.calls().size(), 1u);
        const MsgBoxCall &box = boxes.calls()[0];
        EXPECT_EQ(box.title, QStringLiteral("エラー"));
        for (const QString &line : c.lines)
            EXPECT_TRUE(box.prompt.contains(line)) << box.prompt.toStdString();
        // A bracket may appear only where a path is expected: the database case ends in its ｴﾗｰ原因
        // line and must show none, the file case ends in [/w/a.txt].
        EXPECT_EQ(box.prompt.contains(QLatin1Char('[')), c.lines.last().startsWith(QLatin1Char('[')));
    }
}

} // namespace
} // namespace doza
