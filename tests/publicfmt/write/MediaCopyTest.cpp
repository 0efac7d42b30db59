/*
 * Drives FD_COPY with scripted message box answers and checks which boxes appear, what lands in
 * the destination folder, and what reaches the status callback and the aborted flag. The first
 * test runs a table of scenarios, the second pins the exact prompts and button sets, and the third
 * starts with a destination folder that doesn't exist. Source and destination are folders made
 * through the fixture's writeFile, so a "disc" here is just a directory. Answers must be queued
 * before FD_COPY runs, in the order its boxes open.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "publicfmt/write/MediaCopy.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubMediaCopyTest : public test::TestEnv {};

struct Box {
    int answer;
    // A fragment of the expected prompt, not the whole text, so a row can leave out run-dependent
    // parts such as the destination path.
    const char *contains;
};

struct CopyCase {
    const char *name;
    int kind;
    int copies;
    bool sourceThere;
    // Expected boxes in the order they open, each with the button to press.
    std::vector<Box> boxes;
    int copiesMade; // copies reported as made
    // True only in the row that cancels a disc prompt; declining the copy or the overwrite
    // question leaves it false.
    bool aborted;
};

} // namespace

TEST_F(PubMediaCopyTest, CopiesAsAskedAndStopsAtTheDiscPrompt) {
    // Begins mid-sentence because the destination path comes before it in the real prompt.
    const char *ask = "に賃貸事例を複写しても良いですか？";
    const char *done = "賃貸事例のファイル[PCF.TXT]を複写しました！";
    const char *overwrite = "既に同名のファイルが存在しています。";
    // With two or more copies, each copy opens with a numbered disc prompt. All copies of a row go
    // to one folder, so a copy finds the file left by the one before and asks about overwriting.
    // Three copies thus take 3 + 4 + 4 = 11 boxes.
    const CopyCase cases[] = {
        {"zero copies count as one, no disc prompt", 5, 0, true, {{vbOK, ask}, {vbOK, done}}, 1, false},
        {"one copy", 5, 1, true, {{vbOK, ask}, {vbOK, done}}, 1, false},
        {"three copies, the same target each time",
         5,
         3,
         true,
         {{vbOK, "1部目のデータを作成します。"},
          {vbOK, ask},
          {vbOK, done},
          {vbOK, "2部目のデータを作成します。"},
          {vbOK, ask},
          {vbYes, overwrite},
          {vbOK, done},
          {vbOK, "3部目"},
          {vbOK, ask},
          {vbYes, overwrite},
          {vbOK, done}},
         3,
         false},
        {"cancel at the second disc prompt",
         5,
         2,
         true,
         {{vbOK, "1部目"}, {vbOK, ask}, {vbOK, done}, {vbCancel, "2部目"}},
         1,
         true},
        {"declined copy question still offers the next copy",
         5,
         2,
         true,
         {{vbOK, "1部目"}, {vbCancel, ask}, {vbOK, "2部目"}, {vbOK, ask}, {vbOK, done}},
         1,
         false},
        {"declined overwrite shows the copy's own stop",
         5,
         2,
         true,
         {{vbOK, "1部目"},
          {vbOK, ask},
          {vbOK, done},
          {vbOK, "2部目"},
          {vbOK, ask},
          {vbNo, overwrite},
          {vbOK, " 処理は中断します。"}},
         1,
         false},
        {"missing file, once per copy",
         5,
         2,
         false,
         {{vbOK, "1部目"},
          {vbOK, ask},
          {vbOK, "賃貸事例のファイル[PCF.TXT]が存在しません"},
          {vbOK, "2部目"},
          {vbOK, ask},
          {vbOK, "]が存在しません"}},
         0,
         false},
        {"history file",
         20,
         1,
         true,
         {{vbOK, "に履歴管理情報を複写しても良いですか？"},
          {vbOK, "履歴管理情報のファイル[KOTEI_RIREKI.txt]を複写しました！"}},
         1,
         false},
        {"transaction archive",
         1,
         1,
         true,
         {{vbOK, "に取引事例（宅地）を複写しても良いですか？"},
          {vbOK, "取引事例（宅地）のファイル[KOTEI_ZOKUSEI_2026.ptf]を複写しました！"}},
         1,
         false},
        {"no kind chosen", 0, 1, true, {{vbOK, "呼び出したい事例を、表示選択の中から選択して下さい！"}}, 0, false},
    };
    int index = 0;
    for (const CopyCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString work = QStringLiteral("work%1").arg(index);
        // The increment sits here so that work and dest share a number. Fresh folders for each row
        // keep an earlier row's copy from triggering the overwrite question.
        const QString dest = QStringLiteral("dest%1").arg(index++);
        const QString file = MediaCopyFileName(c.kind);
        // Another file of the work folder is never copied.
        writeFile(work + "/PCF.TXT.bak", "other");
        if (c.sourceThere)
            writeFile(work + "/" + (file.isEmpty() ? QStringLiteral("PCF.TXT") : file), "line\r\n");
        // Creates the destination folder; without it the missing-disc question would open and
        // upset the scripted order.
        writeFile(dest + "/.keep", "");
        std::vector<QString> status;
        bool aborted = false;
        int copied = 0;
        {
            MsgBoxResponder r;
            for (const Box &b : c.boxes)
                r.answer(b.answer, QString::fromUtf8(b.contains));
            FD_COPY(
                {c.kind, path(work), path(dest), c.copies}, [&](const QString &s) { status.push_back(s); }, aborted);
            EXPECT_TRUE(r.allAnswered());
            // Copies are counted by their success boxes, since repeated copies overwrite one file
            // and the folder can't show how many were made.
            for (const MsgBoxCall &call : r.calls())
                copied += call.prompt.endsWith(QString::fromUtf8("を複写しました！"));
        }
        EXPECT_EQ(copied, c.copiesMade);
        EXPECT_EQ(aborted, c.aborted);
        EXPECT_FALSE(QFile::exists(path(dest + "/PCF.TXT.bak")));
        // Also covers the row cancelled at the second disc prompt: the first copy must remain in
        // place.
        if (c.copiesMade > 0)
            EXPECT_EQ(readFile(dest + "/" + file), "line\r\n");
        // With kind 0 only the "choose a kind" box is expected, so no status is required.
        // Otherwise the last status must be empty, meaning the progress text was cleared even
        // after a missing file or a cancel.
        if (c.kind != 0) {
            ASSERT_FALSE(status.empty());
            EXPECT_TRUE(status.back().isEmpty());
        }
    }
}

TEST_F(PubMediaCopyTest, DiscPromptAndStatusTexts) {
    writeFile("w/PCF.TXT", "x");
    writeFile("d/.keep", "");
    std::vector<QString> status;
    bool aborted = false;
    MsgBoxResponder r;
    // In order: first disc prompt, copy question, success box, second disc prompt, then Cancel on
    // the second copy question.
    r.answer(vbOK).answer(vbOK).answer(vbOK).answer(vbOK).answer(vbCancel);
    FD_COPY(
        {5, path("w"), path("d"), 2}, [&](const QString &s) { status.push_back(s); }, aborted);
    // Stops the test here on a wrong count, because the checks below index into the calls.
    ASSERT_EQ(r.calls().size(), 5u);
    EXPECT_EQ(r.calls()[0].prompt, QString::fromUtf8("1部目のデータを作成します。\r\n準備は良いですか？\r\n"));
    EXPECT_EQ(r.calls()[0].buttons, vbOKCancel | vbQuestion);
    EXPECT_EQ(r.calls()[1].prompt, path("d") + QString::fromUtf8("に賃貸事例を複写しても良いですか？"));
    EXPECT_EQ(r.calls()[1].buttons, vbOKCancel | vbQuestion);
    EXPECT_EQ(r.calls()[2].buttons, vbOKOnly | vbInformation);
    EXPECT_EQ(r.calls()[3].prompt,
              QString::fromUtf8("2部目のデータを作成します。\r\n次のディスクに差し替えてください｡ \r\n"
                                "準備は良いですか？\r\n"));
    // The second copy's question was cancelled: nothing more.
    EXPECT_FALSE(aborted);
    // Just one pair of entries for two requested copies: the declined second copy posts no status.
    EXPECT_EQ(status, (std::vector<QString>{QString::fromUtf8("ただいま、賃貸事例複写中・・"), QString()}));
}

// A medium taken out must not turn into a new folder that is reported as the copy.
TEST_F(PubMediaCopyTest, AMissingDestinationAsksForTheDiscAndRetries) {
    writeFile("w/PCF.TXT", "x");
    {
        // Put back before OK: the copy is made on the retry.
        std::vector<MsgBoxCall> calls;
        // A custom handler is needed because the folder has to appear while the question is open,
        // before OK is returned.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
            calls.push_back(c);
            if (c.prompt.contains(QString::fromUtf8("ディスクがセットされていません！")))
                writeFile("disc/.keep", "");
            return vbOK;
        });
        bool aborted = false;
        // Passes an empty status callback, so FD_COPY must also work without a listener.
        FD_COPY({5, path("w"), path("disc"), 1}, {}, aborted);
        // Restored before the assertions, since a failing ASSERT returns at once and would leave a
        // handler holding references to dead locals.
        SetMsgBoxHandler(previous);
        // Copy question, missing-disc question, success box: the retry doesn't ask the copy
        // question again.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[1].prompt, QString::fromUtf8("ディスクがセットされていません！ 継続しますか？"));
        EXPECT_EQ(calls[1].title, QString::fromUtf8("複写エラー"));
        EXPECT_EQ(calls[1].buttons, vbOKCancel | vbQuestion);
        EXPECT_TRUE(calls[2].prompt.endsWith(QString::fromUtf8("を複写しました！")));
        EXPECT_EQ(readFile("disc/PCF.TXT"), "x");
        EXPECT_FALSE(aborted);
    }
    {
        // Cancel ends the copy step: no further copy is offered and no folder is made.
        std::vector<QString> status;
        bool aborted = false;
        MsgBoxResponder r;
        r.answer(vbOK, QString::fromUtf8("1部目"));
        r.answer(vbOK, QString::fromUtf8("に賃貸事例を複写しても良いですか？"));
        r.answer(vbCancel, QString::fromUtf8("ディスクがセットされていません！"));
        FD_COPY(
            {5, path("w"), path("gone"), 2}, [&](const QString &s) { status.push_back(s); }, aborted);
        EXPECT_TRUE(r.allAnswered());
        // Two copies were requested, so a fourth call would mean the second one was still offered
        // after Cancel.
        EXPECT_EQ(r.calls().size(), 3u);
        EXPECT_FALSE(QFile::exists(path("gone")));
        ASSERT_FALSE(status.empty());
        EXPECT_TRUE(status.back().isEmpty());
    }
}
