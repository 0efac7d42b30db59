/*
 * Drives the report export from a filled lot grid to a finished text file, and checks what the
 * user is told on the way. The fixture supplies lot databases, a grid and a run context whose
 * callbacks record the start folder, proposed name and status texts. A test fills and ticks the
 * grid, queues its message box answers, runs ExportAppraisalReports, then reads the file back
 * through ClsTVovovFmt2024 or looks at the recorded texts. Answers have to be queued before the
 * run, because the boxes come up during it. The closing tests check the list that feeds the run:
 * its rows, order, labels and area column.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/GridModel.h"
#include "handover/report_text/ExportLotList.h"
#include "handover/report_text/ExportRun.h"
#include "handover/report_text/ExportWorkFile.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/DeterminationDbs.h"
#include "storage/RegisterDb.h"
#include "support/Cp932WriterCases.h"

namespace doza {
namespace export_run_test {

// Only the start of the closing question, which goes on to ask whether to open the folder. Tests
// that answer it with vbCancel need no explore callback.
const QString kDone = U("完了しました。");

// A work file whose every database a report needs is there, with two parents and a child of the first.
class ExportRunTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        // This name goes into the fifth field of the file's header line, so the expected headers
        // below depend on it.
        gtSettings().AdoptedTableName = U("2027標準");
        // The desktop is where the file dialog starts when no usable folder is kept, so the folder
        // has to exist under the test's home.
        QDir().mkpath(homeFolder() + U("/Desktop"));
        test::MakeExportWorkFile();
    }

    // The list as the wizard fills it, with the rows given ticked.
    void list(std::initializer_list<int> ticked) {
        // Grid rows count from 1. With grouped evaluation off, the fixture gives two: row 1 is lot
        // 20 and row 2 is lot 10 2. Filling again before each pass of a loop puts the list back
        // before new ticks or texts are set.
        FillExportLotList(lots, 7, U("東町"));
        for (int row : ticked)
            lots.SetText(export_list::kTick, row, U("1"));
    }

    // The context points at the fixture's grid and its callbacks capture the fixture, so it must
    // not outlive the test. The chosen name is captured by value and may come from a temporary. An
    // empty one stands for a cancelled dialog.
    ExportRunContext context(const QString &chosen) {
        ExportRunContext ctx;
        ctx.lots = &lots;
        ctx.prefCode = 13;
        ctx.shikuNo = 7;
        ctx.shiku = U("東町");
        ctx.chooseFile = [this, chosen](const QString &start, const QString &proposed) {
            startFolders << start;
            proposedNames << proposed;
            return chosen;
        };
        ctx.status = [this](const QString &t) { statuses << t; };
        return ctx;
    }

    // Splits at the line feed alone, so the carriage return stays at the end of each line and the
    // expected headers carry it too. The empty piece after the final line feed is dropped, which
    // makes the size the number of lines. A file that does not open gives an empty list besides
    // the failed expectation.
    QList<QByteArray> lines(const QString &file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QList<QByteArray> out = f.readAll().split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

    // Kept in the fixture because the run context holds only a pointer to it.
    GridModel lots;
    // These grow over all runs within a test: the entry at index 1 belongs to the second run.
    QStringList startFolders, proposedNames, statuses;
};

// Two ticked lots give one header and two records, 3 lines, and the optional line of column names
// makes it 4. In the header the second field is the number of lots, and the third is 1 when the
// names line is there.
TEST_F(ExportRunTest, WritesHeaderOptionalNamesLineAndOneRecordPerTickedLot) {
    struct Case {
        bool names;
        int lines;
        QString table;
        QString header;
    };
    // 3 characters repeated 20 times make 60, or 120 bytes in CP932.
    const QString longName = U("比準表").repeated(20); // wider than any column: not cut
    for (const Case &c : {Case{false, 3, U("2027標準"), U("\"SI2024\"|2|0|6|\"2027標準\"|0|1\r")},
                          Case{true, 4, U("2027標準"), U("\"SI2024\"|2|1|6|\"2027標準\"|0|1\r")},
                          Case{false, 3, longName, U("\"SI2024\"|2|0|6|\"") + longName + U("\"|0|1\r")}}) {
        SCOPED_TRACE(c.names);
        gtSettings().AdoptedTableName = c.table;
        list({1, 2});
        const QString out = path(c.names ? "names.txt" : "plain.txt");
        // Two of the cases write plain.txt, so the file of the earlier one must not pass for the
        // output of the later.
        QFile::remove(out);
        ExportRunContext ctx = context(out);
        ctx.namesLine = c.names;
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, kDone);
        EXPECT_EQ(ExportAppraisalReports(ctx), ExportOutcome::Written);
        const QList<QByteArray> got = lines(out);
        // Stops here on a wrong count, as the lines are indexed next.
        ASSERT_EQ(got.size(), c.lines);
        EXPECT_EQ(got[0], ToCp932(c.header));
        if (c.names)
            EXPECT_TRUE(got[1].startsWith(ToCp932(U("\"市区町村コード\"|\"市区町村名\"|"))));

        // The reader goes in a fixed order: open, header, then one FileReadEx per record. The same
        // calls serve with and without the names line, so that line must not come back as a
        // record.
        ClsTVovovFmt2024 back;
        ASSERT_TRUE(back.FileReadOpenText(out));
        ReportTextHeader header;
        ASSERT_TRUE(back.ReadHeader(header));
        // Records follow the rows of the list, not the lot numbers: 20 is row 1 and 10 is row 2.
        const char *expected[] = {"20", "10"};
        for (const char *no : expected) {
            ASSERT_EQ(back.FileReadEx(), 0);
            EXPECT_EQ(back.COLDATA(U("標準地番号1")).toString(), U(no));
            EXPECT_EQ(back.COLDATA(U("市区町村名")).toString(), U("東町"));
            // The municipality number 7 is written padded to three digits.
            EXPECT_EQ(back.COLDATA(U("市区町村コード")).toString(), U("007"));
        }
        back.FileCloseText();
    }
}

// A text the reader would end early (a quote directly before "|"), or one holding a marker it would read back as
// another character, is named with its lot and item, and the file under the chosen name stays as it was.
TEST_F(ExportRunTest, ATextTheReaderWouldEndEarlyIsNamedAndNothingIsWritten) {
    const std::pair<const char *, const char *> texts[] = {
        {"東\"|町", "市区町村名：「\"」の直後に「|」か改行があります"},
        {"東??@@@@@??町", "市区町村名：読み込むと別の文字になる「??@@@@@??」があります"},
    };
    for (const auto &[text, why] : texts) {
        SCOPED_TRACE(text);
        list({1, 2});
        // The text is put into the grid cell after the list is filled, and the message names the
        // municipality item: the run takes that name from the row. Row 2 is changed, so the lot
        // named has to be 10 and not the first one.
        lots.SetText(export_list::kShiku, 2, U(text));
        const QString out = path("named.txt");
        // Content already under the chosen name shows whether a refused run touches the file.
        writeFile("named.txt", "earlier");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("書き出しませんでした"));
        EXPECT_EQ(ExportAppraisalReports(context(out)), ExportOutcome::Failed);
        // Exactly one box: the refusal is not followed by the closing question.
        ASSERT_EQ(boxes.calls().size(), 1u);
        const QString said = boxes.calls()[0].prompt;
        EXPECT_TRUE(said.contains(U("named.txt")) && said.contains(U(why)) && said.contains(U("10")))
            << said.toStdString();
        EXPECT_EQ(readFile("named.txt"), QByteArray("earlier"));
    }
}

// Every text through the run: a character CP932 cannot hold is named with its lot and item and the earlier file
// stays; line breaks, tabs and quotes go as the file's marks and read back whole, 髙 in its IBM code.
TEST_F(ExportRunTest, TextsReadBackOrAreNamedBeforeAnythingIsWritten) {
    // The shared table gives an expected outcome per text. This run is judged by the marksBreaks
    // one: either the text is refused by name, or it has to read back unchanged.
    for (const test::Cp932WriterCase &c : test::kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        const QString text = U(c.text);
        list({1, 2});
        lots.SetText(export_list::kShiku, 2, text);
        const QString out = path("cases.txt");
        writeFile("cases.txt", "earlier");
        MsgBoxResponder boxes;
        if (c.marksBreaks == test::Cp932Outcome::Named) {
            boxes.answer(vbOK, U("書き出しませんでした"));
            EXPECT_EQ(ExportAppraisalReports(context(out)), ExportOutcome::Failed);
            ASSERT_EQ(boxes.calls().size(), 1u);
            const QString said = boxes.calls()[0].prompt;
            EXPECT_TRUE(said.contains(U("市区町村名：Shift-JISで書けない文字"))) << said.toStdString();
            EXPECT_EQ(readFile("cases.txt"), QByteArray("earlier"));
            continue;
        }
        boxes.answer(vbCancel, kDone);
        ASSERT_EQ(ExportAppraisalReports(context(out)), ExportOutcome::Written);
        ClsTVovovFmt2024 back;
        ASSERT_TRUE(back.FileReadOpenText(out));
        ReportTextHeader header;
        ASSERT_TRUE(back.ReadHeader(header));
        // Read twice, because the text under test sits in row 2 and the first record is that of
        // row 1.
        ASSERT_EQ(back.FileReadEx(), 0);
        ASSERT_EQ(back.FileReadEx(), 0);
        EXPECT_EQ(back.COLDATA(U("市区町村名")).toString(), text);
        back.FileCloseText();
        if (text.contains(U("髙")))
            EXPECT_TRUE(readFile("cases.txt").contains(test::kTakaCp932));
    }
}

TEST_F(ExportRunTest, RecomputesEachLotBeforeWritingIt) {
    // The stored total of 1 is deliberately out of step with the price of 1000. After the run both
    // databases hold 150000, so the total was worked out again and saved, not copied from what was
    // there.
    put(U("SI_09.MDB"), CreateDb_SI_09, lot(U("10"), 2), {{"鑑定価格", 1000.0}, {"総額", 1.0}});
    list({2});
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, kDone);
    ASSERT_EQ(ExportAppraisalReports(context(path("r.txt"))), ExportOutcome::Written);
    EXPECT_EQ(get(U("SI_09.MDB"), lot(U("10"), 2), U("総額")).toDouble(), 150000);
    EXPECT_EQ(get(U("SI_00.MDB"), lot(U("10"), 2), U("総額")).toDouble(), 150000);
}

TEST_F(ExportRunTest, MissingDecisionDatabaseIsToldAndNoFileIsWritten) {
    QFile::remove(LotFilePath(U("SI_09.MDB")));
    list({1});
    MsgBoxResponder boxes;
    // Two boxes in this order: first the line for the missing database, then the general advice.
    boxes.answer(vbOK, U("鑑定評価額が存在しません。"))
        .answer(vbOK, U("出力する評価書データが不足しています。\r\n一度、評価書作成画面を開いてください。"));
    EXPECT_EQ(ExportAppraisalReports(context(path("r.txt"))), ExportOutcome::MissingData);
    EXPECT_TRUE(boxes.allAnswered());
    // Each missing file by its line alone, then the closing words.
    EXPECT_EQ(boxes.calls()[0].prompt, U("鑑定評価額が存在しません。\r\n"));
    EXPECT_EQ(boxes.calls()[1].prompt, U("出力する評価書データが不足しています。\r\n一度、評価書作成画面を開いてください。\r\n"));
    // The chooser was never called, so the data check comes before the user is asked for a file
    // name.
    EXPECT_TRUE(startFolders.isEmpty());
    EXPECT_FALSE(QFile::exists(path("r.txt")));
}

TEST_F(ExportRunTest, AddsTxtOnlyToANameWithoutExtension) {
    // A name with any extension is kept as typed: report.dat stays, while report becomes
    // report.txt.
    const std::pair<const char *, const char *> cases[] = {{"report", "report.txt"}, {"report.dat", "report.dat"}};
    for (const auto &[chosen, written] : cases) {
        SCOPED_TRACE(chosen);
        list({1});
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, kDone);
        ASSERT_EQ(ExportAppraisalReports(context(path(chosen))), ExportOutcome::Written);
        EXPECT_TRUE(QFile::exists(path(written)));
    }
    EXPECT_FALSE(QFile::exists(path("report.dat.txt")));
    // The dot in the folder name a.b does not count as an extension; only the last part of the
    // path is looked at.
    EXPECT_EQ(ExportFilePathWithExtension(U("/a.b/report")), U("/a.b/report.txt"));
}

TEST_F(ExportRunTest, StartsOnTheDesktopWhenTheKeptFolderIsGoneAndKeepsTheNewFolder) {
    // The kept folder is one that was never created, which forces the fallback to the desktop.
    WriteIni(U("SI_WizVovovExport"), U("出力パス"), QString(), path("gone"));
    QDir().mkpath(path("out"));
    list({1});
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, kDone);
    ExportRunContext ctx = context(path("out/r.txt"));
    // A fixed clock makes the proposed name predictable: 13, then 7 as 007, the municipality name,
    // and 2026-04-05 09:08:07 as 20260405090807.
    ctx.now = [] { return QDateTime(QDate(2026, 4, 5), QTime(9, 8, 7)); };
    ASSERT_EQ(ExportAppraisalReports(ctx), ExportOutcome::Written);
    ASSERT_EQ(startFolders.size(), 1);
    EXPECT_EQ(startFolders[0], DesktopFolder());
    // Without this, two empty paths would satisfy the comparison above.
    EXPECT_FALSE(DesktopFolder().isEmpty());
    EXPECT_EQ(proposedNames[0], U("QvSI_TAKU_13007東町20260405090807.txt"));
    // The folder of the chosen file is kept, with a trailing slash and without the file name.
    EXPECT_EQ(ReadIni(U("SI_WizVovovExport"), U("出力パス")), path("out") + u'/');

    // The next run starts in the folder kept.
    MsgBoxResponder again;
    again.answer(vbCancel, kDone);
    ASSERT_EQ(ExportAppraisalReports(context(path("out/r2.txt"))), ExportOutcome::Written);
    EXPECT_EQ(startFolders[1], path("out") + u'/');
}

TEST_F(ExportRunTest, CancelledDialogAndUnopenableFileEndTheRun) {
    list({1});
    {
        MsgBoxResponder none;
        // An empty choice ends the run without a box and without keeping a folder.
        EXPECT_EQ(ExportAppraisalReports(context(QString())), ExportOutcome::Cancelled);
        EXPECT_TRUE(none.calls().empty());
        EXPECT_TRUE(ReadIni(U("SI_WizVovovExport"), U("出力パス")).isEmpty());
    }
    // The parent folder does not exist, so opening the file for writing fails.
    const QString bad = path("missing/folder/r.txt");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, bad + U("がオープンできません。"));
    EXPECT_EQ(ExportAppraisalReports(context(bad)), ExportOutcome::OpenFailed);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(ExportRunTest, StatusNamesEachLotAndTheFolderOpensOnOk) {
    // The status label joins the first two parts directly, 10 and 2 giving 102, unlike the list's
    // "10 2". A third part follows a full-width dash, and parts that are zero are left out.
    EXPECT_EQ(ExportStatusLabel(lot(U("10"), 2, 0)), U("102"));
    EXPECT_EQ(ExportStatusLabel(lot(U("10"), 2, 3)), U("102－3"));
    EXPECT_EQ(ExportStatusLabel(lot(U("10"), 0, 3)), U("10－3"));

    list({1, 2});
    QString explored;
    ExportRunContext ctx = context(path("r.txt"));
    ctx.explore = [&](const QString &f) { explored = f; };
    MsgBoxResponder boxes;
    // Answering OK is what leads to the explore callback, which gets the folder of the written
    // file.
    boxes.answer(vbOK, U("完了しました。\r\n\r\nフォルダを開きますか？"));
    ASSERT_EQ(ExportAppraisalReports(ctx), ExportOutcome::Written);
    // Position, total and label: lot 20 is the first of 2. The status is cleared with an empty
    // text at the end.
    EXPECT_TRUE(statuses.contains(U("1/ 2 20を出力しています・・・")));
    EXPECT_TRUE(statuses.contains(U("2/ 2 102を出力しています・・・")));
    EXPECT_TRUE(statuses.last().isEmpty());
    EXPECT_EQ(explored, programFolder() + u'/');
}

TEST_F(ExportRunTest, FailureMidRunLeavesTheEarlierFileAsItWas) {
    writeFile("r.txt", "earlier");
    list({1, 2});
    ExportRunContext ctx = context(path("r.txt"));
    int lotsSeen = 0;
    // Throws on the second call, when the run is already under way. The run has to catch it and
    // turn it into the Failed outcome and a box.
    ctx.yield = [&] {
        if (++lotsSeen == 2)
            throw std::runtime_error("stopped");
    };
    std::vector<bool> busy;
    ctx.busy = [&](bool on) { busy.push_back(on); };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("失敗しました。データを確認後、もう一度実行してください。"));
    EXPECT_EQ(ExportAppraisalReports(ctx), ExportOutcome::Failed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("r.txt"), "earlier");
    // Busy is switched on once and off once even though the run was broken off, and the grid's
    // redrawing and the status line are restored as well.
    EXPECT_EQ(busy, std::vector<bool>({true, false}));
    EXPECT_TRUE(lots.ReDraw());
    EXPECT_TRUE(statuses.last().isEmpty());
    // The pattern and the Hidden flag would also catch a working file named after r.txt, so
    // nothing but the earlier file may remain.
    EXPECT_EQ(QDir(programFolder()).entryList({"*.txt*"}, QDir::Files | QDir::Hidden), QStringList({"r.txt"}));
}

TEST_F(ExportRunTest, TickedChildLotIsWrittenUnderItsOwnKey) {
    // Child lots appear in the list only with this on, so it has to be set before the list is
    // filled.
    gtSettings().GroupEvaluation = 1;
    // The child's register row names the lot under its own municipality parts.
    put(RegisterDbFileName(7), CreateRegister, lot(U("10"), 2, 3), {{"地積", 150.0}});
    FillExportLotList(lots, 7, U("東町"));
    ASSERT_EQ(lots.MaxRows(), 3);
    ASSERT_EQ(lots.GetText(export_list::kLabel, 3), U("10 2 － 3"));
    lots.SetText(export_list::kTick, 3, U("1"));
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, kDone);
    ASSERT_EQ(ExportAppraisalReports(context(path("child.txt"))), ExportOutcome::Written);
    ClsTVovovFmt2024 back;
    ASSERT_TRUE(back.FileReadOpenText(path("child.txt")));
    ReportTextHeader header;
    ASSERT_TRUE(back.ReadHeader(header));
    EXPECT_EQ(header.count, 1);
    EXPECT_EQ(header.setting617, 1);
    ASSERT_EQ(back.FileReadEx(), 0);
    EXPECT_EQ(back.COLDATA(U("標準地番号1")).toString(), U("10"));
    EXPECT_EQ(back.COLDATA(U("標準地番号2")).toDouble(), 2);
    EXPECT_EQ(back.COLDATA(U("標準地番号3")).toDouble(), 3);
    // After the single record the reader returns -2, where a record read gives 0. The child's
    // parent was therefore not written along with it.
    EXPECT_EQ(back.FileReadEx(), -2);
}

TEST_F(ExportRunTest, ListShowsParentsInPositionOrderOrTheWholeTree) {
    // The child of 10 2 is listed only with grouped evaluation on.
    FillExportLotList(lots, 7, U("東町"));
    ASSERT_EQ(lots.MaxRows(), 2);
    EXPECT_EQ(lots.GetText(export_list::kLabel, 1), U("20"));
    EXPECT_EQ(lots.GetText(export_list::kLabel, 2), U("10 2"));
    EXPECT_EQ(lots.GetText(export_list::kShikuNo, 1), U("7"));
    EXPECT_EQ(lots.GetText(export_list::kShiku, 1), U("東町"));
    EXPECT_EQ(lots.GetText(export_list::kArea, 1), U("150"));

    gtSettings().GroupEvaluation = 1;
    // Added in reverse, child 2 before child 1, so the order expected below comes from the
    // positions and not from the order of insertion.
    addChild(lot(U("20"), 0, 2), lot(U("20")), 2);
    addChild(lot(U("20"), 0, 1), lot(U("20")), 1);
    FillExportLotList(lots, 7, U("東町"));
    QStringList order;
    for (int r = 1; r <= lots.MaxRows(); ++r)
        order << lots.GetText(export_list::kOrder, r) + u':' + lots.GetText(export_list::kLabel, r);
    // The order key has three digits per level: the lot at position 1 is 001 and its second child
    // 001002. Compared as text, children thus sort right after their parent and before 002.
    EXPECT_EQ(order, QStringList({U("001:20"), U("001001:20 － 1"), U("001002:20 － 2"), U("002:10 2"),
                                  U("002001:10 2 － 3")}));
    // Unregistered lots are listed by number only.
    EXPECT_TRUE(lots.GetText(export_list::kShikuNo, 2).isEmpty());
    // Row 5 is the child 10 2 － 3, which has a register row, while row 2 is a child just added
    // without one.
    EXPECT_EQ(lots.GetText(export_list::kShikuNo, 5), U("7"));
}

TEST_F(ExportRunTest, LotLabelsFollowTheZeroPrintSetting) {
    // Clears the fixture's own lots, so the two parents added next are rows 1 and 2.
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    addParent(lot(U("12")), 1);
    // Only the third part is set; its label is then the bare number, with no dash before it.
    addParent(lot(QString(), 0, 3), 2);
    FillExportLotList(lots, 7, U("東町"));
    EXPECT_EQ(lots.GetText(export_list::kLabel, 1), U("12"));
    EXPECT_EQ(lots.GetText(export_list::kLabel, 2), U("3"));
    // With the setting on, a third part of zero is printed, so 12 becomes 12 － 0. The list is
    // filled again because the labels are made at that time.
    gtSettings().LotNumberZeroFill = 1;
    FillExportLotList(lots, 7, U("東町"));
    EXPECT_EQ(lots.GetText(export_list::kLabel, 1), U("12 － 0"));
}

TEST_F(ExportRunTest, RegisterColumnsAndTheAreaOfTheReportStyle) {
    // The two sizes differ, 150 and 120.5, so the area column shows which of them was taken.
    put(RegisterDbFileName(7), CreateRegister, lot(U("20")),
        {{"用途区分№", 3.0}, {"用途区分", U("住宅")}, {"所在地番", U("東町1-2")}, {"地積", 150.0},
         {"対象規模", 120.5}, {"略称", U("東1")}, {"担当鑑定士№", 4.0}, {"担当鑑定士", U("鑑定　二郎")}});
    FillExportLotList(lots, 7, U("東町"));
    ASSERT_EQ(lots.GetText(export_list::kLabel, 1), U("20"));
    using namespace export_list;
    const std::pair<int, const char *> shown[] = {{kUseNo, "3"}, {kUse, "住宅"}, {kLocation, "東町1-2"},
                                                  {kAbbrev, "東1"}, {kAppraiserNo, "4"}, {kAppraiser, "鑑定　二郎"}};
    for (const auto &[col, text] : shown)
        EXPECT_EQ(lots.GetText(col, 1), U(text)) << col;
    // The area is the target scale in the rur style or when the valuation takes it, else the register area.
    const struct {
        qint16 style, choice;
        const char *area;
    } cases[] = {{5, 0, "150"}, {2, 0, "120.5"}, {5, 1, "120.5"}};
    for (const auto &c : cases) {
        gtSettings().PrintStyleNo = c.style;
        gtSettings().ValuationAreaChoice = c.choice;
        FillExportLotList(lots, 7, U("東町"));
        EXPECT_EQ(lots.GetText(kArea, 1), U(c.area)) << c.style << c.choice;
    }
}

} // namespace export_run_test
} // namespace doza
