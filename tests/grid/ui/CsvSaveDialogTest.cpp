/*
 * Checks the request that the function from CsvSaveDialogOf makes out of a filter and a proposed
 * path, and what it returns. A handler records each request and gives the answer in place of a
 * real dialog.
 */
#include <gtest/gtest.h>

#include "controls/FileDialogs.h"
#include "grid/ui/CsvSaveDialog.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class CsvSaveDialogTest : public test::TestEnv {
protected:
    void TearDown() override {
        // The handler holds references to the test body's locals, which are gone by now, so it
        // must not stay installed.
        SetFileDialogHandler({});
        TestEnv::TearDown();
    }
};

} // namespace

TEST_F(CsvSaveDialogTest, ProposesTheFileInItsFolderAndLeavesTheOverwriteQuestionToFileOut) {
    std::vector<FileDialogRequest> asked;
    std::optional<QString> answer = path("a.csv");
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    });
    const CsvSaveDialog dialog = CsvSaveDialogOf(nullptr);
    EXPECT_EQ(dialog(QString::fromUtf8("CSVファイル (*.csv)|*.*"), "/data/0001\\市町村.csv"), path("a.csv"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::SaveFile);
    EXPECT_EQ(asked[0].startFolder, "/data/0001");
    EXPECT_EQ(asked[0].fileName, QString::fromUtf8("市町村.csv"));
    EXPECT_EQ(asked[0].filter, QtFileFilter(QString::fromUtf8("CSVファイル (*.csv)|*.*"), u'|'));
    EXPECT_FALSE(asked[0].confirmOverwrite);
    // No answer stands for a cancelled dialog, which the function reports as an empty string.
    answer.reset();
    EXPECT_EQ(dialog("x|*.*", "plain.csv"), "");
    EXPECT_EQ(asked[1].fileName, "plain.csv");
}
