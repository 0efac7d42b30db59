#pragma once
// A work file for the check lists: the shipped forms, the lists' temporary folder inside the test's own
// folder, and the list printer's pages taken through a recorded preview.
#include <QDir>
#include <array>

#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/checks/ClsPrint.h"
#include "reports/output/RecordingSink.h"
#include "support/ListWorkFile.h"
#include "support/RecordedPages.h"

namespace doza::test {

class CheckListFixture : public ListWorkFile {
protected:
    void SetUp() override {
        ListWorkFile::SetUp();
        m_tmp = qEnvironmentVariable("TMPDIR");
        m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        QDir().mkpath(path("tmp"));
        qputenv("TMPDIR", path("tmp").toLocal8Bit());
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        if (m_hadTmp)
            qputenv("TMPDIR", m_tmp.toLocal8Bit());
        else
            qunsetenv("TMPDIR");
        ListWorkFile::TearDown();
    }

    // Builds the flagged lists and hands over the pages as the preview shows them.
    std::vector<ReportPage> build(std::initializer_list<int> lists, const ReviewOptions &limits = ReviewOptions{}) {
        std::array<bool, kReviewListCount> flags{};
        for (int n : lists)
            flags[size_t(n)] = true;
        ClsPrint printer;
        GridModel scratch;
        printer.CreateCrForm(flags, QString(), limits, scratch, {});
        printer.PreviewAll();
        printer.DestroyCrForm();
        return TakeRecordedPages();
    }
    // The check lists' temporary folder holds nothing once a list is done.
    bool workFolderLeftEmpty() const { return QDir(path("tmp")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QString m_tmp;
    bool m_hadTmp = false;
};

} // namespace doza::test
