// The three drawers each make one PDF file through the list job, with the printed values in its text.
#include <QProcess>
#include <QStandardPaths>

#include "ReplacementListFixture.h"
#include "reports/lists/ListJob.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

class ReplacementListPdfTest : public ReplacementListFixture {};

TEST_F(ReplacementListPdfTest, EachDrawerWritesItsPdf) {
    // Without the external program the text of a PDF cannot be read, so the test is skipped, not
    // failed.
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // One price serves all three drawers, so the same text 123,400 can be looked for in each file.
    addPoint(1, pointFields("公", 123400, 98.5, 102, {2}));
    addRegistered(1, {});
    listLots(1, 1);
    // The same lot as row 1 of the work list. The single-form drawer takes it as an argument,
    // where the two lists read it from options.
    const ReplacementLot one{7, U("東町"), U("A"), 1, 0, U("略1"), std::nullopt};
    const std::pair<const char *, std::function<void()>> lists[] = {
        {"rate.pdf", [&] { Opt05_CorrectionRateList(options, 2, kPrintPdf); }},
        {"ministry.pdf", [&] { Opt05_MinistryPointList(options, U("公示7月"), kPrintPdf); }},
        {"form1.pdf", [&] { Opt05_PointCorrectionPage(options, one, kPrintPdf); }},
    };
    for (const auto &[file, draw] : lists) {
        SCOPED_TRACE(file);
        const QString pdf = path(U(file));
        // Set before the job runs, and to another name each round, so a file left by an earlier
        // drawer cannot satisfy the check.
        printJob().gszPdfPath = pdf;
        ASSERT_TRUE(RunListJob(
            kPrintPdf,
            [&] {
                draw();
                return true;
            },
            false));
        ASSERT_TRUE(QFile::exists(pdf));
        QProcess p;
        // The dash makes pdftotext write to standard output, which is read below.
        p.start(U("pdftotext"), {pdf, U("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(U("123,400"))) << text.toStdString();
    }
}

} // namespace
} // namespace doza::test
