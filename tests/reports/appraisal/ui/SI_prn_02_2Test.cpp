// The current-state drawing print dialog: its kept and re-ticked options, the ticked rows of the picture entry
// list, and which runs clear the ticks.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/appraisal/ui/RecordPrintFixture.h"
#include "reports/appraisal/ui/SI_prn_02_2.h"
#include "reports/output/PrintJob.h"

namespace doza {
namespace {

class SI_prn_02_2Test : public test::RecordPrintFixture {
protected:
    SI_prn_02_2 *open() {
        auto *f = new SI_prn_02_2;
        // The dialog frees itself on closing, so tests watch it through a QPointer. It is opened
        // with an empty site key: the sites come from the ticked rows of the list.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Prepare(callerForm(), 0, QString(), QString(), 0, 0);
        return f;
    }
    // The picture entry list: rows of (tick text, key) in columns 3 to 8.
    GridModel &pictureList(std::initializer_list<std::pair<const char *, LotKey>> rows) {
        // Ticks are passed as raw text, not as a flag, because the list may hold either "1" or
        // "True" and both count as ticked.
        std::vector<std::pair<QString, LotKey>> texts;
        for (const auto &[tick, k] : rows)
            texts.emplace_back(QString::fromUtf8(tick), k);
        // Eight columns, with the tick in column 3 and the site key in columns 4 to 8; the tests
        // therefore read GetText(3, row).
        return siteList(QStringLiteral("SI_OPT_PIC"), QStringLiteral("SpdList"), 8, 3, {4, 5, 6, 7, 8}, texts);
    }
    QString pictureForm() const { return PictureLayoutForm(PicturePageLayout()); }
};

TEST_F(SI_prn_02_2Test, SiteTextAlwaysHasTheDash) {
    EXPECT_EQ(PictureOptionSiteText("A", 0, 0), "A－");
    // The trailing blank of the lot number is dropped and a zero part is left out, but the dash
    // stays: "A ", 1, 0 gives "A1－".
    EXPECT_EQ(PictureOptionSiteText("A ", 1, 0), "A1－");
    EXPECT_EQ(PictureOptionSiteText("A", 1, 2), "A1－2");
}

TEST_F(SI_prn_02_2Test, DuplexIsKeptAndTheMunicipalityNameIsTickedAtEveryOpening) {
    pictureList({});
    QPointer<SI_prn_02_2> f = open();
    EXPECT_FALSE(f->Check12->isChecked());
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_TRUE(f->Check12->styleSheet().contains("#000080"));
    f->Check12->click();
    EXPECT_TRUE(f->Check12->styleSheet().contains("#c00000"));
    // Unticked before leaving, so that the tick found at the next opening cannot be a kept value.
    f->Check1->click();
    f->Tool_Command("ID_戻る");
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(ReadIni("SI_prn_02_2", "Check12", ReportPrintIniFile()), "1");

    f = open();
    EXPECT_TRUE(f->Check12->isChecked());
    EXPECT_TRUE(f->Check1->isChecked());
    f->Check12->click();
    f->CSCmdBtn1[2]->click(); // キャンセル
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    // Cancelling stores the duplex option as well; it ends the dialog without undoing changes to
    // the options.
    EXPECT_EQ(ReadIni("SI_prn_02_2", "Check12", ReportPrintIniFile()), "0");
}

TEST_F(SI_prn_02_2Test, APreviewKeepsTheTicksAndAPrinterRunClearsThem) {
    GridModel &list = pictureList({{"1", lot("A")}, {"0", lot("A", 1)}, {"True", lot("B")}});
    QPointer<SI_prn_02_2> f = open();
    QStringList statuses;
    // Repeated calls with an unchanged status are folded into one entry, so the list below
    // compares the sequence of texts and not the number of repaints.
    f->run().repaint = [&] {
        if (statuses.isEmpty() || statuses.last() != f->run().status)
            statuses << f->run().status;
    };
    f->CSCmdBtn1[1]->click();
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(pagesOf(recordedJobs()[0]), QStringList({pictureForm(), pictureForm()}));
    EXPECT_TRUE(draws.empty()); // no record page
    // The status is emptied after the last site and before the closing text, and that empty entry
    // is part of the expected order.
    EXPECT_EQ(statuses, QStringList({"ただ今、「A－」印刷中・・・", "ただ今、「B－」印刷中・・・", "",
                                     "プレビュー終了しました！"}));
    EXPECT_EQ(list.GetText(3, 1), "1");
    // The preview leaves even the spelling of the tick alone; the printer run below turns both "1"
    // and "True" into "0".
    EXPECT_EQ(list.GetText(3, 3), "True");
    ASSERT_FALSE(f.isNull());

    f->CSCmdBtn1[0]->click();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(recordedJobs().size(), 2u);
    EXPECT_EQ(recordedJobs()[1].mode, kPrintPrinter);
    EXPECT_EQ(recordedJobs()[1].pages.size(), 2u);
    EXPECT_EQ(list.GetText(3, 1), "0");
    EXPECT_EQ(list.GetText(3, 2), "0");
    EXPECT_EQ(list.GetText(3, 3), "0");
}

// A printer that could not take the document: its box, the rows keep their ticks and no end is told.
TEST_F(SI_prn_02_2Test, APrinterRunThatFailsKeepsTheTicksAndTellsNoEnd) {
    // Accepts the start and the pages and fails in end(), so the error becomes known after both
    // sites have been handed over. Ticks may therefore be cleared only once the job has ended
    // well, not row by row.
    struct Refusing : PageSink {
        bool begin() override { return true; }
        void addPage(const ReportPage &) override {}
        bool end() override { return false; }
        QString error() const override { return QStringLiteral("プリンターに送れませんでした。"); }
    };
    // The earlier factory is kept and put back after the run, because the setting outlives this
    // test.
    const PageSinkFactory previous = SetPageSinkFactory(
        kPrintPrinter, [](int) -> std::unique_ptr<PageSink> { return std::make_unique<Refusing>(); });
    GridModel &list = pictureList({{"1", lot("A")}, {"1", lot("B")}});
    QPointer<SI_prn_02_2> f = open();
    QStringList statuses;
    f->run().repaint = [&] { statuses << f->run().status; };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "プリンターに送れませんでした。");
    f->CSCmdBtn1[0]->click();
    flushDeletes();
    SetPageSinkFactory(kPrintPrinter, previous);
    EXPECT_TRUE(boxes.allAnswered());
    // The closing text would tell the user that printing succeeded, so it must not appear next to
    // the error box.
    EXPECT_FALSE(statuses.contains("印刷終了しました！"));
    EXPECT_EQ(list.GetText(3, 1), "1");
    EXPECT_EQ(list.GetText(3, 2), "1");
}

TEST_F(SI_prn_02_2Test, NothingTickedBeepsAndStartsNoJob) {
    // The list has a row, so the message is caused by the missing tick and not by an empty list.
    pictureList({{"0", lot("A")}});
    QPointer<SI_prn_02_2> f = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    f->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(recordedJobs().empty());
    // No job may be left open, since nothing would close it after this early return.
    EXPECT_FALSE(printJob().jobOpen);
    f->close();
}

TEST_F(SI_prn_02_2Test, PdfLeavesTheTicksAndClosesTheDialog) {
    GridModel &list = pictureList({{"1", lot("B")}});
    const QString pdf = homeFolder() + QStringLiteral("/現況図.pdf");
    // The handler answers the file dialog at once with the chosen path, so no window waits for
    // input.
    SetFileDialogHandler([&](const FileDialogRequest &) -> std::optional<QString> { return pdf; });
    QPointer<SI_prn_02_2> f = open();
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    f->CSCmdBtn1[3]->click();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Unlike a printer run, writing a PDF keeps the tick although it closes the dialog too.
    EXPECT_EQ(list.GetText(3, 1), "1");
}

TEST_F(SI_prn_02_2Test, OpensByNameWithThePictureScreensArguments) {
    pictureList({});
    openByNameAndGoBack<SI_prn_02_2>();
}

} // namespace
} // namespace doza

namespace doza {
namespace {

TEST_F(SI_prn_02_2Test, DuplexReachesEveryPicturePage) {
    pictureList({{"1", lot("A")}});
    for (bool duplex : {true, false}) {
        QPointer<SI_prn_02_2> f = open();
        // Set after opening, because opening loads the kept duplex option and would overwrite it.
        f->Check12->setChecked(duplex);
        f->CSCmdBtn1[1]->click();
        ASSERT_EQ(recordedJobs().size(), 1u);
        // The page carries 2 for a ticked box and 1 for an unticked one, not 1 and 0.
        EXPECT_EQ(recordedJobs()[0].pages.at(0).output.duplex, duplex ? 2 : 1);
        // Emptied in each pass so that the next one again expects exactly one job.
        ClearRecordedJobs();
        f->close();
        flushDeletes();
    }
}

} // namespace
} // namespace doza
