#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/DbOpener.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFixture.h"
#include "handover/association/AssocWriter.h"
#include "platform/db/Database.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/Cp932WriterCases.h"

namespace doza::test {
namespace {

AssocGridRow row(const QString &no, double no1, double no2, double city, double appraiser,
                 const QString &abbrev = QString(), bool marked = true) {
    AssocGridRow r;
    r.marked = marked;
    r.lotNo = no;
    r.lotNo1 = no1;
    r.lotNo2 = no2;
    r.cityCode = city;
    r.appraiserNo = appraiser;
    r.abbrev = abbrev;
    return r;
}

// What the hooks saw.
struct Seen {
    QStringList status;
    std::vector<std::pair<int, int>> meter;
    int askedToStop = 0;
    bool stop = false;
};

RunHooks hooksFor(Seen &seen) {
    RunHooks h;
    h.checkAbort = [&seen] {
        ++seen.askedToStop;
        return seen.stop;
    };
    h.status = [&seen](const QString &s) { seen.status << s; };
    h.progress = [&seen](int done, int total) { seen.meter.emplace_back(done, total); };
    return h;
}

class AssocWriterTest : public AssocFixture {
protected:
    AssocRunOptions options(bool names = false, bool abbrev = false) const {
        AssocRunOptions o;
        o.workFolder = LotWorkFolder();
        o.shikuNo = 7;
        o.shiku = U("東町");
        o.withColumnNames = names;
        o.byAbbrev = abbrev;
        return o;
    }
    void addLots(const std::vector<AssocGridRow> &rows) {
        double position = 0;
        for (const AssocGridRow &r : rows)
            addLot(lot(r.lotNo, r.lotNo1, r.lotNo2), ++position, reg(r.appraiserNo, r.abbrev));
    }
};

} // namespace

TEST(AssocLotRule, DesignationAndWriteRule) {
    const struct {
        AssocGridRow row;
        bool byAbbrev;
        const char *designation;
        bool written;
    } cases[] = {
        {row(U("宅"), 12, 3, 203, 7), false, "宅 12－3", true},
        {row(U("宅  "), 12, 0, 203, 7), false, "宅 12", true},
        {row(QString(), 0, 5, 203, 7), false, "5", true},
        {row(U("  "), 0, 5, 203, 7), false, "5", true},
        {row(U("宅"), 0, 0, 203, 7, U("中央１  ")), true, "中央１", true},
        // With 略称で印刷する a lot without 略称 has no designation.
        {row(U("宅"), 1, 0, 203, 7), true, "", false},
        {row(QString(), 0, 0, 203, 7), false, "", false},
        {row(U("宅"), 1, 0, 0, 7), false, "宅 1", false},
        {row(U("宅"), 1, 0, 203, 0), false, "宅 1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.designation);
        EXPECT_EQ(AssocLotDesignation(c.row, c.byAbbrev), U(c.designation));
        EXPECT_EQ(Check_LotRow(c.row, c.byAbbrev), c.written);
    }
}

TEST_F(AssocWriterTest, TwoMarkedLotsOneWithoutAppraiserGiveOneLinePerFileAndAFullMeter) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7), row(U("宅"), 2, 0, 203, 0),
                                            row(U("宅"), 3, 0, 203, 7, QString(), false)};
    addLots(rows);
    // A file of an earlier run is replaced.
    writeFile(U("data/0001/HYOUTAKU_30.TXT"), "old\r\nold\r\nold\r\n");
    Seen seen;
    AssocRun run{rows, options(), hooksFor(seen)};
    MsgBoxResponder boxes;
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
    EXPECT_TRUE(boxes.calls().empty());
    for (const QString &file : kAssocFiles)
        EXPECT_EQ(lines(inWork(file)).size(), 1) << file.toStdString();
    ASSERT_FALSE(seen.meter.empty());
    EXPECT_EQ(seen.meter.front(), std::make_pair(0, 8));
    EXPECT_EQ(seen.meter.back(), std::make_pair(8, 8));
    EXPECT_EQ(seen.meter.size(), 9u); // every marked row counts once per file, written or not
    EXPECT_EQ(seen.askedToStop, 1);
    EXPECT_EQ(seen.status, QStringList({U("ただいま、準備中です・・・"),
                                        U("ただいま、①鑑定評価書・様式１他  [HYOUTAKU_10.TXT]  作成中・・"),
                                        U("ただいま、②鑑定評価書・様式２他  [HYOUTAKU_20.TXT]  作成中・・"),
                                        U("ただいま、③鑑定評価書・様式３他  [HYOUTAKU_30.TXT]  作成中・・"),
                                        U("ただいま、④鑑定評価書・様式４  [HYOUTAKU_40.TXT]  作成中・・"), QString()}));
}

TEST_F(AssocWriterTest, TheColumnNamesLineHeadsEachFileOnlyWhenAsked) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7), row(U("宅"), 2, 0, 203, 8)};
    addLots(rows);
    for (const bool names : {false, true}) {
        SCOPED_TRACE(names);
        Seen seen;
        AssocRun run{rows, options(names), hooksFor(seen)};
        ASSERT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
        for (const QString &file : kAssocFiles) {
            const QList<QByteArray> got = lines(inWork(file));
            ASSERT_EQ(got.size(), names ? 3 : 2) << file.toStdString();
            EXPECT_EQ(got.front().contains(ToCp932(U("\"識別キー\""))), names) << file.toStdString();
            EXPECT_FALSE(got.back().contains(ToCp932(U("識別キー")))) << file.toStdString();
        }
    }
}

TEST_F(AssocWriterTest, AbbreviationOptionLeavesALotWithout略称OutOfEveryFile) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7, U("中央")), row(U("宅"), 2, 0, 203, 7)};
    addLots(rows);
    for (const bool abbrev : {false, true}) {
        Seen seen;
        AssocRun run{rows, options(false, abbrev), hooksFor(seen)};
        ASSERT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
        for (const QString &file : kAssocFiles)
            EXPECT_EQ(lines(inWork(file)).size(), abbrev ? 1 : 2) << file.toStdString();
    }
}

TEST_F(AssocWriterTest, AStopBeforeTheFirstFileOrNoMarkWritesNothing) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7)};
    addLots(rows);
    Seen seen;
    seen.stop = true;
    AssocRun stopped{rows, options(), hooksFor(seen)};
    EXPECT_EQ(MAIN_CNV(stopped), AssocWriteResult::Stopped);
    EXPECT_EQ(seen.status, QStringList({U("ただいま、準備中です・・・"), QString()}));

    const std::vector<AssocGridRow> unmarked = {row(U("宅"), 1, 0, 203, 7, QString(), false)};
    Seen none;
    AssocRun run{unmarked, options(), hooksFor(none)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("作成したい標準宅地にチェックして下さい！"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::NothingMarked);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(none.status.isEmpty());
    for (const QString &file : kAssocFiles)
        EXPECT_FALSE(QFile::exists(inWork(file))) << file.toStdString();
}

// Marked lots the write rule leaves out are counted under their first missing part, and the run says so.
TEST(AssocLotRule, LeftOutLotsAreCountedByReason) {
    const std::vector<AssocGridRow> rows = {
        row(U("宅"), 1, 0, 203, 7),          // written
        row(U("宅"), 2, 0, 0, 0),            // no register row
        row(U("宅"), 3, 0, 203, 0),          // no appraiser number
        row(U("宅"), 4, 0, 203, 0),          // no appraiser number
        row(QString(), 0, 0, 203, 7),        // no lot number
        row(U("宅"), 5, 0, 0, 0, QString(), false), // not marked: not counted
    };
    const AssocSkippedLots skipped = AssocSkipped(rows, false);
    EXPECT_EQ(skipped.noRegister, 1);
    EXPECT_EQ(skipped.noDesignation, 1);
    EXPECT_EQ(skipped.noAppraiser, 2);
    EXPECT_EQ(AssocSkippedText(skipped, 5, false),
              U("印を付けた標準宅地5件のうち、4件は協会フォーマットに出力していません。"
                "\r\n・標準宅地調書が入力されていない（市区町村コードがない）：1件"
                "\r\n・標準宅地番号がない：1件"
                "\r\n・標準宅地調書の鑑定評価員コード（評価員番号）がない：2件"));
    // With 略称で印刷する the lots without one are named for it.
    EXPECT_TRUE(AssocSkippedText(AssocSkipped(rows, true), 5, true).contains(U("略称がない（略称で印刷する設定）：4件")));
    EXPECT_EQ(AssocSkippedText(AssocSkipped({rows[0]}, false), 1, false), QString());
}

// A fresh installation's lots have no appraiser number: no file is made over nothing, and the files of the
// last run stay as they were.
TEST_F(AssocWriterTest, NoLotToWriteMakesNoFileAndKeepsTheLastOnes) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 0), row(U("宅"), 2, 0, 203, 0)};
    addLots(rows);
    writeFile(U("data/0001/HYOUTAKU_10.TXT"), "last run\r\n");
    Seen seen;
    AssocRun run{rows, options(true), hooksFor(seen)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("協会フォーマットに出力できる標準宅地がないため、ファイルを作成しませんでした。\r\n"
                         "印を付けた標準宅地2件のうち、2件は協会フォーマットに出力していません。\r\n"
                         "・標準宅地調書の鑑定評価員コード（評価員番号）がない：2件"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::NothingToWrite);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(readFile(U("data/0001/HYOUTAKU_10.TXT")), QByteArray("last run\r\n"));
    for (const QString &file : kAssocFiles.mid(1))
        EXPECT_FALSE(QFile::exists(inWork(file))) << file.toStdString();
    EXPECT_EQ(seen.status, QStringList{QString()});
    // The meter is put back: the last run's end does not stand for this one.
    ASSERT_FALSE(seen.meter.empty());
    EXPECT_EQ(seen.meter.back(), std::make_pair(0, 8));
}

// Texts go into the files as they stand, as the association reads them: a quote directly before a comma cannot
// be carried. The run names every such lot and column in one message before any file is
// written, and the files of the last run stay as they were.
TEST_F(AssocWriterTest, TextsTheFilesCannotCarryAreNamedAndNothingIsWritten) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7), row(U("宅"), 2, 0, 203, 7),
                                            row(U("宅"), 3, 0, 203, 7)};
    double position = 0;
    addLot(lot(U("宅"), 1, 0), ++position, {{U("担当鑑定士№"), 7.0}, {U("所在地番"), U("東町\"1\",2")}});
    addLot(lot(U("宅"), 2, 0), ++position, {{U("担当鑑定士№"), 7.0}, {U("住居表示"), U("一丁目\r\n2番")}});
    addLot(lot(U("宅"), 3, 0), ++position, {{U("担当鑑定士№"), 7.0}, {U("所在地番"), U("\"東町\"1,2\"")}});
    writeFile(U("data/0001/HYOUTAKU_10.TXT"), "last run\r\n");
    Seen seen;
    AssocRun run{rows, options(), hooksFor(seen)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ファイルを書き出しませんでした。"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Uncarried);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    const QString told = boxes.calls()[0].prompt;
    EXPECT_TRUE(told.contains(U("「HYOUTAKU_10.TXT」"))) << told.toStdString();
    EXPECT_TRUE(told.contains(U("宅 1　所在及び地番：「\"」の直後に「,」"))) << told.toStdString();
    EXPECT_FALSE(told.contains(U("宅 2"))) << told.toStdString();               // written without its line break
    EXPECT_TRUE(told.contains(U("「HYOUTAKU_20.TXT」"))) << told.toStdString(); // 所在及び地番 there too
    EXPECT_FALSE(told.contains(U("宅 3"))) << told.toStdString(); // its quotes can be carried
    EXPECT_EQ(readFile(U("data/0001/HYOUTAKU_10.TXT")), QByteArray("last run\r\n"));
    // The lots were read and checked, and nothing was made: the meter goes back to its start.
    ASSERT_FALSE(seen.meter.empty());
    EXPECT_EQ(seen.meter.back(), std::make_pair(0, 12));
    for (const QString &file : kAssocFiles.mid(1))
        EXPECT_FALSE(QFile::exists(inWork(file))) << file.toStdString();

    // With the texts carried, the same run writes them as they stand.
    const std::vector<AssocGridRow> third = {rows[2]};
    AssocRun again{third, options(), hooksFor(seen)};
    MsgBoxResponder none;
    EXPECT_EQ(MAIN_CNV(again), AssocWriteResult::Written);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_TRUE(readFile(U("data/0001/HYOUTAKU_10.TXT")).contains(ToCp932(U(",\"\"東町\"1,2\"\","))));
}

// Every text through the whole run, checked as the line holds it: a character CP932 cannot hold, or a quote a
// tab kept from the comma, is named and nothing is written; line breaks are dropped as the line rule says and
// the text is named in the completion; 髙 goes in its IBM code and reads back.
TEST_F(AssocWriterTest, TextsThroughTheWholeRunReadBackOrAreNamed) {
    double position = 0;
    for (const test::Cp932WriterCase &c : test::kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        ++position;
        for (const QString &file : kAssocFiles)
            QFile::remove(inWork(file));
        const QString text = U(c.text);
        addLot(lot(U("宅"), position, 0), position, {{U("担当鑑定士№"), 7.0}, {U("所在地番"), text}});
        const std::vector<AssocGridRow> rows = {row(U("宅"), position, 0, 203, 7)};
        Seen seen;
        AssocRun run{rows, options(), hooksFor(seen)};
        const QString where = U("宅 ") + QString::number(position) + U("　所在及び地番");
        MsgBoxResponder boxes;
        if (c.removesBreaks == test::Cp932Outcome::Named) {
            boxes.answer(vbOK, U("ファイルを書き出しませんでした。"));
            EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Uncarried);
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_TRUE(boxes.calls().at(0).prompt.contains(where)) << boxes.calls().at(0).prompt.toStdString();
            for (const QString &file : kAssocFiles)
                EXPECT_FALSE(QFile::exists(inWork(file))) << file.toStdString();
            continue;
        }
        ASSERT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
        EXPECT_TRUE(boxes.calls().empty());
        const bool removed = c.removesBreaks == test::Cp932Outcome::WithoutBreaks;
        EXPECT_EQ(AssocRemovedText(run).contains(where), removed) << AssocRemovedText(run).toStdString();
        ClsKyokaiFmt back;
        ASSERT_TRUE(back.InitClass(U("HYOUTAKU_10.TXT"), 3));
        ASSERT_TRUE(back.FileReadOpenText(inWork(U("HYOUTAKU_10.TXT"))));
        EXPECT_EQ(back.FileReadEx(), 0);
        EXPECT_EQ(back.COLDATA(U("所在及び地番")).toString(), removed ? test::WithoutBreaks(text) : text);
        back.FileCloseText();
        if (text.contains(U("髙")))
            EXPECT_TRUE(readFile(U("data/0001/HYOUTAKU_10.TXT")).contains(test::kTakaCp932));
    }
}

TEST_F(AssocWriterTest, AFileThatCannotTakeItsPlaceIsTold) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7)};
    addLots(rows);
    ASSERT_TRUE(QDir().mkpath(inWork(U("HYOUTAKU_20.TXT")))); // a folder in the file's place
    Seen seen;
    AssocRun run{rows, options(), hooksFor(seen)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("協会フォーマットのファイルを作成できませんでした。\r\nHYOUTAKU_20.TXT"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Failed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(run.failedFiles, QStringList({U("HYOUTAKU_20.TXT")}));
    // The other files are written all the same, and the meter still counts the file that failed.
    EXPECT_EQ(lines(inWork(U("HYOUTAKU_40.TXT"))).size(), 1);
    EXPECT_EQ(seen.meter.back(), std::make_pair(4, 4));
}

TEST_F(AssocWriterTest, ADamagedLotDatabaseIsToldOnceAndEveryLotStillWritten) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7), row(U("宅"), 2, 0, 203, 7)};
    addLots(rows);
    // The price summary's database without its table: its filler fails on every lot of three files.
    QFile::remove(inWork(U("SI_00.MDB")));
    Database::CreateDatabase(inWork(U("SI_00.MDB")));
    Seen seen;
    AssocRun run{rows, options(), hooksFor(seen)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("主テーブル"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
    EXPECT_EQ(boxes.calls().size(), 1u);
    for (const QString &file : kAssocFiles)
        EXPECT_EQ(lines(inWork(file)).size(), 2) << file.toStdString();
}

TEST_F(AssocWriterTest, ALotDatabaseInUseIsToldOnceAndEveryLotStillWritten) {
    const std::vector<AssocGridRow> rows = {row(U("宅"), 1, 0, 203, 7), row(U("宅"), 2, 0, 203, 7)};
    addLots(rows);
    KeepDatabasesOpenIn(QString()); // the work file's kept connections would be taken over
    Database::CreateDatabase(inWork(U("SI_00.MDB"))).Close();
    Database holder;
    ASSERT_TRUE(DB_Open(holder, inWork(U("SI_00.MDB"))));
    Seen seen;
    AssocRun run{rows, options(), hooksFor(seen)};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("SI_00.MDB"));
    EXPECT_EQ(MAIN_CNV(run), AssocWriteResult::Written);
    EXPECT_EQ(boxes.calls().size(), 1u); // not once per lot and file
    holder.Close();
    for (const QString &file : kAssocFiles)
        EXPECT_EQ(lines(inWork(file)).size(), 2) << file.toStdString();
}

class AssocCopyTest : public AssocWriterTest {
protected:
    void SetUp() override {
        AssocWriterTest::SetUp();
        for (const QString &file : kAssocFiles.mid(0, 3))
            writeFile(U("data/0001/") + file, file.toLatin1() + "\r\n");
    }
};

TEST_F(AssocCopyTest, OneCopyReplacesTheDestinationsFilesWithoutAQuestion) {
    writeFile(U("dest/HYOUTAKU_10.TXT"), "older\r\n");
    Seen seen;
    MsgBoxResponder boxes;
    EXPECT_EQ(FD_COPY(0, LotWorkFolder(), dest(), hooksFor(seen)), AssocCopyResult::Done);
    EXPECT_TRUE(boxes.calls().empty());
    for (const QString &file : kAssocFiles.mid(0, 3))
        EXPECT_EQ(readFile(U("dest/") + file), file.toLatin1() + "\r\n");
    // The missing HYOUTAKU_40.TXT is passed over.
    EXPECT_FALSE(QFile::exists(path(U("dest/HYOUTAKU_40.TXT"))));
    EXPECT_EQ(seen.meter, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(seen.status.first(), U("ただいま、①鑑定評価書・様式１他  [HYOUTAKU_10.TXT]を複写しています..."));
    EXPECT_EQ(seen.status.at(3), U("ただいま、④鑑定評価書・様式４  [HYOUTAKU_40.TXT]を複写しています..."));
    EXPECT_EQ(seen.status.last(), U("複写終了"));
    EXPECT_EQ(seen.askedToStop, 4);
}

TEST_F(AssocCopyTest, TwoCopiesAskBeforeEachAndTheSecondForTheNextDisc) {
    Seen seen;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("1部目のデータを作成します。\r\n準備は良いですか？\r\n"));
        boxes.answer(vbOK,
                     U("2部目のデータを作成します。\r\n次のディスクに差し替えてください｡ \r\n準備は良いですか？\r\n"));
        EXPECT_EQ(FD_COPY(2, LotWorkFolder(), dest(), hooksFor(seen)), AssocCopyResult::Done);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_EQ(boxes.calls()[0].prompt, U("1部目のデータを作成します。\r\n準備は良いですか？\r\n"));
    }
    EXPECT_EQ(seen.askedToStop, 8);
    // Cancel at the second disc stops the run; the first copy is made.
    QDir(dest()).removeRecursively();
    QDir().mkpath(dest());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1部目")).answer(vbCancel, U("2部目"));
    Seen cancelled;
    EXPECT_EQ(FD_COPY(2, LotWorkFolder(), dest(), hooksFor(cancelled)), AssocCopyResult::Stopped);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(path(U("dest/HYOUTAKU_30.TXT"))));
    EXPECT_EQ(cancelled.status.last(), U("複写終了"));
}

TEST_F(AssocCopyTest, AConfirmedStopEndsTheCopying) {
    Seen seen;
    seen.stop = true;
    MsgBoxResponder boxes;
    EXPECT_EQ(FD_COPY(1, LotWorkFolder(), dest(), hooksFor(seen)), AssocCopyResult::Stopped);
    EXPECT_FALSE(QFile::exists(path(U("dest/HYOUTAKU_10.TXT"))));
    EXPECT_EQ(seen.status, QStringList({U("複写終了")}));
}

TEST_F(AssocCopyTest, AMissingDestinationIsTheDiscNotSetAndIsAskedFor) {
    const QString gone = path(U("medium"));
    Seen seen;
    {
        // OK with the medium back goes on where it stopped.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ディスクがセットされていません！ 継続しますか？"));
        SetMsgBoxHandler([&, previous = SetMsgBoxHandler({})](const MsgBoxCall &call) {
            QDir().mkpath(gone);
            return previous(call);
        });
        EXPECT_EQ(FD_COPY(1, LotWorkFolder(), gone, hooksFor(seen)), AssocCopyResult::Done);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, U("複写エラー"));
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
    }
    EXPECT_TRUE(QFile::exists(gone + U("/HYOUTAKU_30.TXT")));
    // Cancel ends the copying without making the folder; the run is not stopped.
    QDir(gone).removeRecursively();
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("ディスクがセットされていません！"));
    Seen ended;
    EXPECT_EQ(FD_COPY(1, LotWorkFolder(), gone, hooksFor(ended)), AssocCopyResult::Ended);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_EQ(ended.status.last(), U("複写終了"));

    // Another error of the destination is asked by its number.
    MsgBoxResponder other;
    other.answer(vbCancel, U("エラー番号 52が発生しました。 継続しますか？"));
    Seen tooLong;
    EXPECT_EQ(FD_COPY(1, LotWorkFolder(), path(QString(300, u'x')), hooksFor(tooLong)), AssocCopyResult::Ended);
    EXPECT_TRUE(other.allAnswered());
    ASSERT_EQ(other.calls().size(), 1u);
    EXPECT_EQ(other.calls()[0].prompt, U("エラー番号 52が発生しました。 継続しますか？"));
    EXPECT_EQ(other.calls()[0].title, U("複写エラー"));
}

} // namespace doza::test
