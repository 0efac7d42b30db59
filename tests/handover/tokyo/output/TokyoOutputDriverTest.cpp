/*
 * Takes the output grid from distributed points to filled rows. LoadLotList checks the files and
 * makes one row per point, FillDefaults gives the cells still empty their default form, and
 * FillOutputGrid recomputes every lot and then runs each step over the rows of its kind. Tests add
 * points first, then call these in that order on the fixture's shared grid and temporary database.
 * Message boxes are answered by a MsgBoxResponder, and SetLotRecompute swaps the recomputation for
 * a callback that can be observed.
 */
#include <gtest/gtest.h>

#include "TokyoOutputWorkFile.h"
#include "chain/LotRecalc.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/output/TokyoLotList.h"
#include "handover/tokyo/output/TokyoOutputDriver.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/LotRecompute.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/AttachedFiles.h"

namespace doza {
namespace tokyo_output_driver_test {

class TokyoOutputDriverTest : public test::TokyoOutputWorkFile {
protected:
    void SetUp() override {
        TokyoOutputWorkFile::SetUp();
        MakeOutputFiles();
        // The order matters: the format is loaded before it lays out the spread, the spread is
        // tied to the grid before that, and fill comes last because it works on all of them and on
        // the open temporary database.
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        ASSERT_TRUE(OpenTempTokyoDb(temp, work()));
        fill = std::make_unique<TokyoOutputFill>(spd, temp, fmt, work(), TokyoOutputRegisterFile(101));
    }
    void TearDown() override {
        // A test may have installed a callback that captures its local variables by reference.
        // Those are gone by now, so the callback must not stay installed.
        InstallCheckChain(); // the chain every other test runs with
        // Released before the database and the spread it works on are closed.
        fill.reset();
        DropTempTokyoDb(temp, work());
        spd.EndObject();
        TokyoOutputWorkFile::TearDown();
    }
    // Takes a format column; the grid has two more columns in front, so format column 1 is grid
    // column 3.
    QString cell(int formatCol, int row) { return grid.GetText(formatCol + 2, row); }

    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
    Database temp;
    std::unique_ptr<TokyoOutputFill> fill;
};

TEST_F(TokyoOutputDriverTest, PointsInKeyOrderWithTheirDistributedColumns) {
    // Added out of key order on purpose: lot 5-2 comes first here but must end up in row 2, behind
    // 1-7.
    AddPoint(U("千代田"), 1, 5, 2, 4, {{U("評価員番号"), 7}, {U("地積"), 123.456}, {U("道路幅員"), 6.04}});
    AddPoint(U("千代田"), 1, 1, 7, 3,
             {{U("評価員番号"), 9}, {U("緯度"), 503012345.0}, {U("経度"), 128000111.0}, {U("筆数"), 2}});
    AddPoint(U("中央"), 2, 1, 1, 1, {{U("追加鑑定フラグ"), 1}});
    double first = 0;
    // Returns the number of rows and hands back the appraiser number of row 1. That is 9, from lot
    // 1-7, not the 7 of the point added first.
    ASSERT_EQ(LoadLotList(*fill, &first), 3);
    EXPECT_EQ(first, 9); // the first point in key order
    const char *order[][3] = {{"千代田", "1", "7"}, {"千代田", "5", "2"}, {"中央", "1", "1"}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(cell(1, r), U(order[r - 1][0]));
        EXPECT_EQ(cell(3, r), U(order[r - 1][1]));
        EXPECT_EQ(cell(4, r), U(order[r - 1][2]));
        EXPECT_EQ(cell(6, r), U("2027"));
    }
    EXPECT_EQ(cell(7, 2), U("7")); // each row keeps its own appraiser
    // The longitude is column 49 and stored in 緯度; the latitude column 50, stored in 経度.
    EXPECT_EQ(cell(49, 1), U("503012345"));
    EXPECT_EQ(cell(50, 1), U("128000111"));
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(36 + 2, 2), 2);
    EXPECT_EQ(cell(36, 2), U("123.46"));
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(197 + 2, 2), 1);
    // 6.04 is rounded to the column's one decimal, and the text drops the zero that follows: "6",
    // not "6.0".
    EXPECT_EQ(cell(197, 2), U("6"));
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(35 + 2, 1), 0);
    EXPECT_EQ(cell(35, 1), U("2"));
    EXPECT_EQ(cell(249, 3), U("1"));
}

TEST_F(TokyoOutputDriverTest, MissingFilesAreListedAndTheGridStaysEmpty) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    QFile::remove(work() + "SI_07.MDB");
    QFile::remove(work() + "SI_OPT_9.MDB");
    MsgBoxResponder boxes;
    // Two boxes are expected in turn: one that lists every missing file by its title, then one
    // that tells the user what to do.
    boxes.answer(vbOK).answer(vbOK, U("出力する評価書データが不足しています。"));
    EXPECT_EQ(LoadLotList(*fill), -1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).prompt,
              U("原価法が存在しません。\r\n③公示地・基準地補正率一覧表が存在しません。\r\n"));
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
    EXPECT_EQ(boxes.calls().at(1).prompt,
              U("出力する評価書データが不足しています。\r\n一度、評価書作成画面を開いてください。\r\n"));
    // The point added above would have made a row, so an empty grid shows that the file check
    // comes before any row is written.
    EXPECT_EQ(grid.MaxRows(), 0);
}

// Without the distributed points the message is the same as for the report's own files.
TEST_F(TokyoOutputDriverTest, MissingDistributedPointsAreToldInTheSameWords) {
    QFile::remove(work() + "SI_OPT_13.MDB");
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK);
    // A missing point file gives -1, whereas a file without points gives 0 and no message.
    EXPECT_EQ(LoadLotList(*fill), -1);
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).prompt, U("主税局データ用MDBが存在しません。\r\n"));
    EXPECT_EQ(boxes.calls().at(1).prompt,
              U("出力する評価書データが不足しています。\r\n一度、評価書作成画面を開いてください。\r\n"));
}

TEST_F(TokyoOutputDriverTest, TheBureausFactorFileIsCheckedToo) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    QFile::remove(work() + "SI_12.MDB");
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK, U("出力する評価書データが不足しています。"));
    EXPECT_EQ(LoadLotList(*fill), -1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).prompt, U("主税局要因データ(SI_12.mdb)が存在しません。\r\n"));
}

// A filler whose file cannot be attached fills no row; the failure names the filler and the file.
TEST_F(TokyoOutputDriverTest, AFillerWhoseFileIsMissingIsNamedWithTheFile) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    ASSERT_EQ(LoadLotList(*fill), 1);
    // Succeeds without opening any file, so the file removed next is first missed when the
    // filler's links are attached.
    SetLotRecompute([](const LotKey &, int) { return true; });
    // Removed only after LoadLotList, whose own check of the files has passed by then.
    QFile::remove(work() + "SI_05.MDB");
    int filled = 0;
    // A step names the filler, its first grid column, the kind of row it serves, how to attach its
    // links and how to fill one row. The counter staying at 0 shows that a failed attachment skips
    // the fill function altogether.
    const std::vector<TokyoFillerStep> steps = {
        {"FillColumns_CaseFactors", 271, TokyoRowKind::Appraisal,
         [](AttachScope &s, const TokyoOutputFill &f) {
             return AttachTokyoLinks(s, f, {"si04m", "si05m"});
         },
         [&](TokyoOutputFill &, int, int, const LotKey &) { ++filled; }},
    };
    FillOutputGrid(*fill, steps);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(fill->fillFailures, QStringList({U("「FillColumns_CaseFactors」：SI_05.mdb を開けませんでした。")}));
}

TEST_F(TokyoOutputDriverTest, AnEmptyPointTableSaysNothing) {
    MsgBoxResponder boxes;
    EXPECT_EQ(LoadLotList(*fill), 0);
    EXPECT_TRUE(boxes.calls().empty());
    // Both later stages must also cope with a grid that has no rows.
    FillDefaults(spd, fmt);
    FillOutputGrid(*fill, {});
    EXPECT_EQ(grid.MaxRows(), 0);
}

TEST_F(TokyoOutputDriverTest, DefaultsGiveEveryUnfilledCellItsEmptyForm) {
    AddPoint(U("千代田"), 1, 1, 1, 4, {{U("追加鑑定フラグ"), 2}, {U("修正内容"), U("2,40")}});
    ASSERT_EQ(LoadLotList(*fill), 1);
    FillDefaults(spd, fmt);
    struct Expect {
        int col;
        const char *text;
    } cases[] = {{1, "千代田"},  {5, "4,3"}, {14, "00"}, {110, "0000"}, {55, "×"}, {117, ",,0.0"},
                 {340, ",,0.0"}, {501, "9"}, {249, "2"}, {583, "0000"}, {56, ""},  {57, "0"}};
    // Cells that the lot list has filled, such as columns 1 and 249, keep their values; the
    // defaults go only into the others. For column 583 the expected zeros are built from the
    // format's own length, and the text in the table is not compared.
    for (const Expect &e : cases) {
        if (e.col == 583)
            EXPECT_EQ(cell(e.col, 1), QString(fmt.Length(583), u'0')) << e.col;
        else
            EXPECT_EQ(cell(e.col, 1), U(e.text)) << e.col;
    }
}

TEST_F(TokyoOutputDriverTest, EveryLotIsRecomputedBeforeAnyFillerAndEachFillerGetsItsRows) {
    // The last argument sorts the rows: 4 sends a lot to the Appraisal steps and 3 to the Point
    // steps. A filler sees the first as shurui 4 but the second as shurui 1.
    AddPoint(U("千代田"), 1, 1, 1, 4);
    AddPoint(U("千代田"), 1, 1, 2, 3);
    AddPoint(U("千代田"), 1, 1, 3, 4);
    {
        Database summary;
        ASSERT_TRUE(DB_Open(summary, work() + "SI_00.MDB"));
        // Only lot 3 gets a price, so 777000 in row 3 shows that the query ran through the
        // attached link with that row's own key.
        summary.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                          "標準価格) VALUES (101, '千代田区', '千代田', 1, 3, 777000)"));
    }
    ASSERT_EQ(LoadLotList(*fill), 3);
    // Adds a fourth row with no key. It must cause neither a recomputation nor a call of a filler.
    grid.SetMaxRows(4); // a row without a ward is left alone
    FillDefaults(spd, fmt);

    QStringList events;
    SetLotRecompute([&](const LotKey &key, int titleCheck) {
        // The chain opens the files itself: none may be held by an attachment now.
        Database own;
        EXPECT_TRUE(DB_Open(own, work() + "SI_00.MDB"));
        own.Close();
        events << QStringLiteral("recompute %1 %2").arg(key.lotNo2).arg(titleCheck);
        return true;
    });
    const std::vector<TokyoFillerStep> steps = {
        {"appraisal", 3, TokyoRowKind::Appraisal,
         [](AttachScope &s, const TokyoOutputFill &f) {
             return AttachTokyoLinks(s, f, {"si00m", "si_hm"});
         },
         [&](TokyoOutputFill &f, int firstCol, int row, const LotKey &key) {
             // Thrown before anything is recorded, so lot 1 leaves no event. The driver catches it
             // for this row alone and counts the row in the failure text.
             if (key.lotNo2 == 1)
                 throw DbError(3061, "broken query"); // this row is skipped, the others go on
             Recordset rs = f.temp.OpenRecordset("SELECT s.[標準価格] AS D00価格 FROM " + TokyoLink("si00m") +
                                                     " AS s WHERE s.[標準宅地番号２] = ?",
                                                 RecordsetType::Snapshot, {key.lotNo2});
             // The first column is passed in grid columns: 3 + 40 is grid column 43, which cell
             // reads as format column 41.
             SetCellsFromRow(f.grid, firstCol + 40, row, rs);
             events << QStringLiteral("appraisal %1 kind %2").arg(key.lotNo2).arg(f.shurui);
         }},
        {"point", 3, TokyoRowKind::Point, nullptr,
         [&](TokyoOutputFill &f, int, int, const LotKey &key) {
             events << QStringLiteral("point %1 kind %2").arg(key.lotNo2).arg(f.shurui);
             f.pointMissing = true;
         }},
        {"unattached", 3, TokyoRowKind::Appraisal,
         [](AttachScope &s, const TokyoOutputFill &f) { return AttachTokyoLinks(s, f, {"si_nothing"}); },
         [&](TokyoOutputFill &, int, int, const LotKey &) { events << "never"; }},
    };
    fill->pointMissing = true;
    // Must be missing from the list compared below: each run starts its failures afresh.
    fill->fillFailures = QStringList{"older"};
    FillOutputGrid(*fill, steps);
    // All recomputations come first. Lot 3 then precedes lot 2 because a step goes through all its
    // rows before the next step starts.
    EXPECT_EQ(events,
              QStringList({"recompute 1 0", "recompute 2 0", "recompute 3 0", "appraisal 3 kind 4", "point 2 kind 1"}));
    // What was left at the defaults is kept for the screen to tell.
    EXPECT_EQ(fill->fillFailures, QStringList({U("「appraisal」：1行で作成できませんでした。"),
                                               U("「unattached」：読み込むファイルを開けませんでした。")}));
    EXPECT_EQ(cell(41, 3), U("777000"));
    EXPECT_TRUE(fill->pointMissing);
    // Nothing stays attached once the fillers are done.
    Database own;
    EXPECT_TRUE(DB_Open(own, work() + "SI_00.MDB"));
}

// Needs the work files only, so it does without the grid and the temporary database of the fixture
// above.
class TokyoOutputRegisterTest : public test::TokyoOutputWorkFile {};

// A municipality number below 100 names its register with three digits, as the register is created.
TEST_F(TokyoOutputRegisterTest, RegisterOfATwoDigitMunicipalityIsFound) {
    MakeOutputFiles(5);
    // Compared in capitals, so the case of the file name does not matter, only the padding of 5 to
    // 005.
    EXPECT_EQ(TokyoOutputRegisterFile(5).toUpper(), U("SI_005_H.MDB"));
    // Holds only if the register was created under the very name that the check looks for.
    EXPECT_FALSE(MissingTokyoOutputFiles(work(), TokyoOutputRegisterFile(5)).any());
}

} // namespace tokyo_output_driver_test
} // namespace doza
