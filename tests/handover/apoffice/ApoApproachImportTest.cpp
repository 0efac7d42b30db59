// The approach records of a lot written from an APOffice set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>
#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoApproachImport.h"
#include "handover/apoffice/ApoFixtureLines.h"
#include "handover/apoffice/ApoImportRun.h"
#include "handover/apoffice/ApoListFiles.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "shell/ScreenSwitcher.h"
#include "storage/IncomeApproachDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

using ApoApprFields = ApoFixtureFields;

// One lot's lines of 00701.TXT and 00703.TXT; the key columns of 00701 are filled by the fixture.
struct ApoApprLot {
    QString lotText = U("Ａ１");
    int lotNo = 3;
    ApoApprFields f00701, f00703;
};

void apoApprRow(GridModel &grid, const std::vector<QString> &cells) {
    grid.SetMaxRows(grid.MaxRows() + 1);
    for (size_t c = 0; c < cells.size(); ++c)
        grid.SetText(int(c) + 1, grid.MaxRows(), cells[c]);
}

class ApoApproachImportTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        workFile().glFileNo = 1;
        titleInfo().gdShikuNo = 201;
        titleInfo().gszCityName = U("北市");
        ResetScreenKeys();
        QDir().mkpath(LotWorkFolder());
        QDir().mkpath(staging());
        SetupImportLotGrid(lotGrid);
        for (const char *name : {"JIREI10.TXT", "0071.TXT", "0072.TXT", "JIREI41.TXT", "JIREI42.TXT", "0052.TXT",
                                 "0053.TXT"})
            writeFile(U("data/0001/APOfficeData/") + U(name), QByteArray());
        previousBox = SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call.prompt;
            return vbOK;
        });
    }
    void TearDown() override {
        SetMsgBoxHandler(previousBox);
        SetUnitCommitObserver({});
        ResetScreenKeys();
        TestEnv::TearDown();
    }

    QString staging() const { return path(U("data/0001/APOfficeData")); }

    void writeLots(const std::vector<ApoApprLot> &lots) {
        QString a, b;
        for (const ApoApprLot &lot : lots) {
            ApoApprFields f = lot.f00701;
            f[2] = U("201");
            f[3] = lot.lotText;
            f[4] = QString::number(lot.lotNo);
            a += ApoFixtureLine(63, f) + U("\r\n");
            b += ApoFixtureLine(26, lot.f00703) + U("\r\n");
        }
        writeFile(U("data/0001/APOfficeData/00701.TXT"), ToCp932(a));
        writeFile(U("data/0001/APOfficeData/00703.TXT"), ToCp932(b));
        lotGrid.SetMaxRows(int(lots.size()));
        for (int r = 1; r <= lotGrid.MaxRows(); ++r)
            lotGrid.SetText(import_grid::Shiku, r, U("北市  "));
    }

    using Converter = ApoConvertResult (*)(const QString &, const QString &, const GridModel &, const ApoCaseGrids &,
                                           const ApoLotArgs &, const ApoStatusLine &);
    ApoConvertResult run(Converter converter, double shikuNo = 201) {
        return converter(staging(), LotWorkFolder(), lotGrid, grids, ApoLotArgs{shikuNo, U("Ａ１"), 0, 3},
                         [this](const QString &s) { statuses << s; });
    }

    static LotKey key() { return {201, U("北市"), U("Ａ１"), 0, 3}; }

    QVariant field(const char *file, const char *name) {
        QVariant out;
        const QString p = LotWorkFolder() + U("/") + U(file);
        Database db;
        if (!QFile::exists(p) || !DB_Open(db, p))
            return out;
        {
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key()))
                out = rs.Value(U(name));
        }
        DB_Close(db);
        return out;
    }
    double num(const char *file, const char *name) { return field(file, name).toDouble(); }
    QString text(const char *file, const char *name) { return field(file, name).toString(); }

    // A row of the lot already in a database, with the values given.
    template <typename Create>
    void seedRow(const char *file, Create create, const std::map<QString, QVariant> &values) {
        const QString p = LotWorkFolder() + U("/") + U(file);
        if (!QFile::exists(p)) {
            Database made;
            create(1, p, made);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        {
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key())) {
                rs.Edit();
            } else {
                rs.AddNew();
                WriteLotKey(rs, key());
            }
            for (const auto &[name, value] : values)
                rs.SetValue(name, value);
            rs.Update();
        }
        DB_Close(db);
    }

    GridModel lotGrid;
    ApoCaseGrids grids;
    QStringList boxes, statuses;
    MsgBoxHandler previousBox;
};

// The lot's line is found among others by its key; only the slot keys of the three cases change, the rest of
// each slot and slots 4 and 5 keep what the row had; the reason is the six pieces trimmed and joined.
TEST_F(ApoApproachImportTest, SalesComparisonWritesSlotKeysPriceAndReason) {
    ApoApprLot other;
    other.lotText = U("Ｂ２");
    other.f00701[62] = U("999");
    ApoApprLot lot;
    lot.f00701 = {{24, U("T-01 ")}, {25, U("7")}, {31, U("T-02")}, {32, U("8")}, {62, U("150,000円")}};
    lot.f00703 = {{7, U("  近隣の ")}, {8, U("事例")}, {10, U(" により")}, {12, U("査定。")}};
    writeLots({other, lot});
    seedRow("SI_05.MDB", CreateDb_SI_05,
            {{U("所在1"), U("北町")}, {U("取引価格1"), 5000.0}, {U("管理4"), U("T-09")}, {U("管理3"), U("旧")}});

    const ApoConvertResult r = run(DATA_SI_05);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.written, 1);
    EXPECT_EQ(text("SI_05.MDB", "管理1"), U("T-01"));
    EXPECT_EQ(num("SI_05.MDB", "番号1"), 7);
    EXPECT_EQ(text("SI_05.MDB", "管理2"), U("T-02"));
    EXPECT_EQ(text("SI_05.MDB", "管理3"), U(""));
    EXPECT_EQ(num("SI_05.MDB", "番号3"), 0);
    EXPECT_EQ(text("SI_05.MDB", "所在1"), U("北町"));
    EXPECT_EQ(num("SI_05.MDB", "取引価格1"), 5000);
    EXPECT_EQ(text("SI_05.MDB", "管理4"), U("T-09"));
    EXPECT_EQ(num("SI_05.MDB", "比準価格"), 150);
    EXPECT_EQ(text("SI_05.MDB", "理由"), U("近隣の事例により査定。"));
    EXPECT_EQ(num("SI_00.MDB", "比準価格"), 150);
    EXPECT_EQ(r.screenKey, key());
    EXPECT_EQ(ScreenKeys(U("SI_05")).value(U("標準宅地番号")).toString(), U("Ａ１"));
    EXPECT_EQ(statuses, QStringList({U("ただ今、取引事例比較法取込中・・・"), U("ただ今、取引事例比較法取込中・・・")}));
}

// The converters' common frame: nothing is written for municipality 0, a missing required file, or a lot with no
// line; none of these is a failure.
TEST_F(ApoApproachImportTest, NothingIsWrittenWithoutTheLotOrItsFiles) {
    ApoApprLot lot;
    lot.f00701 = {{62, U("100")}, {14, U("50")}};
    writeLots({lot});

    EXPECT_TRUE(run(DATA_SI_05, 0).ok);
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_05.MDB")));

    struct Case {
        Converter converter;
        const char *missing;
        const char *db;
    };
    for (const Case &c : {Case{DATA_SI_05, "JIREI10.TXT", "SI_05.MDB"}, Case{DATA_SI_06, "0071.TXT", "SI_06.MDB"},
                          Case{DATA_SI_07, "JIREI42.TXT", "SI_07.MDB"}, Case{DATA_SI_08, "0053.TXT", "SI_08.MDB"},
                          Case{DATA_SI_06, "00703.TXT", "SI_06.MDB"}}) {
        SCOPED_TRACE(c.missing);
        const QString p = staging() + U("/") + U(c.missing);
        const QByteArray kept = readFile(U("data/0001/APOfficeData/") + U(c.missing));
        ASSERT_TRUE(QFile::remove(p));
        const ApoConvertResult r = run(c.converter);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.written, 0);
        EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/") + U(c.db)));
        writeFile(U("data/0001/APOfficeData/") + U(c.missing), kept);
    }
    // 0052.TXT is not among the published points' required files.
    ASSERT_TRUE(QFile::remove(staging() + U("/0052.TXT")));
    EXPECT_EQ(run(DATA_SI_08).written, 1);

    ApoApprLot stranger;
    stranger.lotText = U("Ａ１");
    stranger.lotNo = 4; // same text, other number
    writeLots({stranger});
    const ApoConvertResult none = run(DATA_SI_07);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.written, 0);
    EXPECT_TRUE(field("SI_07.MDB", "積算価格").isNull()); // no row for the lot
    EXPECT_TRUE(boxes.isEmpty());
}

// 算定方法 by what is found: the direct case (the lot's own key in grid 1), the indirect case, or neither.
TEST_F(ApoApproachImportTest, IncomeMethodFollowsTheCasesFound) {
    // Direct case of the lot, and an indirect case K-5.
    apoApprRow(grids.Grid(ApoCaseGrid::DirectIncome),
               {U("Ａ１ "), U("3"), U("9000"), U("2000"), U("7000"), U("1000"), U("6000"), U("0.5"), U("30"),
                U("5.5"), U("0.5"), U("5.0"), U("0.9"), U("120000"), U("200")});
    apoApprRow(grids.Grid(ApoCaseGrid::DirectIncome),
               {U("K"), U("5"), U("1"), U("1"), U("800"), U("1"), U("1"), U("1"), U("25"), U("6"), U("1"), U("5.5"),
                U("0.8"), U("110000"), U("1")});
    struct Case {
        const char *name;
        QString lotText;     // the 00701 line's and the grid's key of the direct case
        QString indirectKey; // 00701 column 45
        QString indirectNo;
        double method, price;
        QString directKey, indirectKeyAfter;
    };
    const Case cases[] = {
        {"both found", U("Ａ１"), U("K"), U("5"), 2, 110000, U("Ａ１"), U("K")},
        {"direct only", U("Ａ１"), QString(), QString(), 1, 120000, U("Ａ１"), QString()},
        {"indirect not found", U("Ａ１"), U("K"), U("6"), 1, 120000, U("Ａ１"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ApoApprLot lot;
        lot.f00701 = {{45, c.indirectKey}, {46, c.indirectNo}, {47, U("100")}, {48, U("102.5")}, {49, U("99")},
                      {50, U("0")}, {51, U("6500")}};
        lot.f00703 = {{14, U(" 収益 ")}, {19, U("還元")}};
        writeLots({lot});
        ASSERT_EQ(run(DATA_SI_06).written, 1);
        EXPECT_EQ(num("SI_06.MDB", "算定方法"), c.method);
        EXPECT_EQ(num("SI_06.MDB", "収益価格"), c.price);
        EXPECT_EQ(num("SI_00.MDB", "収益価格"), c.price);
        EXPECT_EQ(text("SI_06.MDB", "直管理"), c.directKey);
        EXPECT_EQ(num("SI_06.MDB", "直番号"), 3);
        EXPECT_EQ(text("SI_06.MDB", "間管理"), c.indirectKeyAfter);
        EXPECT_EQ(num("SI_06.MDB", "直総収益"), 9000);
        EXPECT_EQ(num("SI_06.MDB", "直純収益率"), 0.9);
        EXPECT_EQ(num("SI_06.MDB", "地積"), 200);
        EXPECT_EQ(text("SI_06.MDB", "理由"), U("収益還元"));
    }
    // The indirect case's further fields (the last case left the indirect slot cleared, so run "both" again).
    ApoApprLot lot;
    lot.f00701 = {{45, U("K")}, {46, U("5")}, {47, U("100")}, {48, U("102.5")}, {49, U("99")}, {50, U("0")},
                  {51, U("6500")}};
    writeLots({lot});
    ASSERT_EQ(run(DATA_SI_06).written, 1);
    EXPECT_EQ(num("SI_06.MDB", "間番号"), 5);
    EXPECT_EQ(num("SI_06.MDB", "間地域格差"), 0);
    EXPECT_EQ(num("SI_06.MDB", "間地域印"), 1);
    EXPECT_EQ(num("SI_06.MDB", "間画地純収益"), 6500);
    EXPECT_EQ(num("SI_06.MDB", "間純収益"), 800);
    EXPECT_EQ(num("SI_06.MDB", "間修正後純収益単価"), 25);
    EXPECT_EQ(num("SI_06.MDB", "間時点修正"), 102.5);
    EXPECT_EQ(num("SI_06.MDB", "ｒ"), 6);
    EXPECT_EQ(num("SI_06.MDB", "還元利回り"), 5.5);
}

TEST_F(ApoApproachImportTest, IncomeWithNothingFoundIsMethodThree) {
    ApoApprLot lot;
    lot.f00701 = {{45, U("K")}, {46, U("5")}};
    writeLots({lot});
    ASSERT_EQ(run(DATA_SI_06).written, 1);
    EXPECT_EQ(num("SI_06.MDB", "算定方法"), 3);
    EXPECT_EQ(text("SI_06.MDB", "直管理"), U(""));
    EXPECT_EQ(num("SI_06.MDB", "直番号"), 0);
    EXPECT_EQ(text("SI_06.MDB", "間管理"), U(""));
    EXPECT_EQ(num("SI_06.MDB", "間番号"), 0);
    EXPECT_EQ(num("SI_00.MDB", "収益価格"), 0);
}

TEST_F(ApoApproachImportTest, CostCaseFoundOrCleared) {
    std::vector<QString> row{U("D-1"), U("2")};
    for (int c = 3; c <= 18; ++c)
        row.push_back(QString::number(c * 10));
    apoApprRow(grids.Grid(ApoCaseGrid::Development), row);

    ApoApprLot lot;
    lot.f00701 = {{52, U("D-1")}, {53, U("2")}, {57, U("-3")}, {58, U("45000")}};
    lot.f00703 = {{21, U("造成")}, {26, U(" 事例 ")}};
    writeLots({lot});
    ASSERT_EQ(run(DATA_SI_07).written, 1);
    EXPECT_EQ(num("SI_07.MDB", "素地取得原価"), 30);
    EXPECT_EQ(num("SI_07.MDB", "有効価格"), 160);
    EXPECT_EQ(num("SI_07.MDB", "再調達原価"), 170);
    EXPECT_EQ(num("SI_07.MDB", "熟成度修正"), 180);
    EXPECT_EQ(num("SI_07.MDB", "地域格差"), -3);
    EXPECT_EQ(num("SI_07.MDB", "地域印"), 0);
    EXPECT_EQ(num("SI_07.MDB", "積算価格"), 45000);
    EXPECT_EQ(num("SI_07.MDB", "算定方法"), 0);
    EXPECT_EQ(text("SI_07.MDB", "理由"), U("造成事例"));
    EXPECT_EQ(num("SI_00.MDB", "積算価格"), 45000);

    // A case the grid lacks clears the slot's key; an empty column 58 is a price of 0 and method 3.
    lot.f00701 = {{52, U("D-9")}, {53, U("2")}};
    writeLots({lot});
    ASSERT_EQ(run(DATA_SI_07).written, 1);
    EXPECT_EQ(text("SI_07.MDB", "管理"), U(""));
    EXPECT_EQ(num("SI_07.MDB", "番号"), 0);
    EXPECT_EQ(num("SI_07.MDB", "素地取得原価"), 30); // the earlier case's figures stay
    EXPECT_EQ(num("SI_07.MDB", "積算価格"), 0);
    EXPECT_EQ(num("SI_07.MDB", "算定方法"), 3);
    EXPECT_EQ(num("SI_00.MDB", "積算価格"), 0);
}

// The official point found in both grids; the benchmark slot empty, so only its keys and 連動 are written.
TEST_F(ApoApproachImportTest, PublishedPointsFromTheirGrids) {
    apoApprRow(grids.Grid(ApoCaseGrid::OfficialPoint),
               {U("201"), U("北"), U("5"), U("0"), U("5"), U("令和"), U("7"), U("1"), U("88000"), U("103.5"),
                U("98"), U("0"), U("1.5"), U("0"), U("-2"), U("0")});
    apoApprRow(grids.Grid(ApoCaseGrid::OfficialArea),
               {U("Ａ１"), U("3"), U("0"), U("2"), U("0"), U("-1.5"), U("0")});
    // A benchmark point and area row that an empty slot must not reach.
    apoApprRow(grids.Grid(ApoCaseGrid::BenchmarkPoint),
               {U("0"), U(""), U("0"), U("0"), U("5"), U("令和"), U("6"), U("1"), U("77000"), U("101")});
    apoApprRow(grids.Grid(ApoCaseGrid::BenchmarkArea), {U("Ａ１"), U("3"), U("4")});

    ApoApprLot lot;
    lot.f00701 = {{7, U("201")}, {8, U("北 ")}, {9, U("5")}, {10, U("")}, {13, U("1.0")}, {14, U("91000")},
                  {22, U("0")}, {23, U("")}};
    writeLots({lot});
    ASSERT_EQ(run(DATA_SI_08).written, 1);
    const char *db = "SI_08.MDB";
    EXPECT_EQ(num(db, "公番号№"), 201);
    EXPECT_EQ(text(db, "公番号"), U("北"));
    EXPECT_EQ(num(db, "公番号１"), 5);
    EXPECT_EQ(num(db, "公地域格差"), 1);
    EXPECT_EQ(num(db, "公地域印"), 0);
    EXPECT_EQ(num(db, "公価格２"), 91000);
    EXPECT_EQ(text(db, "公地域内訳1"), U("交通・接近条件"));
    EXPECT_EQ(num(db, "公地域格差1"), 2);
    EXPECT_EQ(text(db, "公地域内訳2"), U("行政的条件"));
    EXPECT_EQ(num(db, "公地域格差2"), -1.5);
    EXPECT_EQ(text(db, "公地域内訳3"), U(""));
    EXPECT_EQ(num(db, "公和暦№"), 5);
    EXPECT_EQ(text(db, "公和暦"), U("令和"));
    EXPECT_EQ(num(db, "公年"), 7);
    EXPECT_EQ(num(db, "公価格１"), 88000);
    EXPECT_EQ(num(db, "公時点"), 103.5);
    EXPECT_EQ(text(db, "公時点内訳1"), U("時点修正"));
    EXPECT_EQ(num(db, "公時点格差1"), 3.5);
    EXPECT_EQ(num(db, "公標準化"), 98);
    EXPECT_EQ(text(db, "公標準化内訳1"), U("交通・接近条件"));
    EXPECT_EQ(num(db, "公標準化格差1"), 1.5);
    EXPECT_EQ(text(db, "公標準化内訳2"), U("画地条件"));
    EXPECT_EQ(num(db, "公標準化格差2"), -2);
    EXPECT_EQ(num(db, "公連動"), 0);
    EXPECT_EQ(num(db, "基地域印"), 1);
    EXPECT_EQ(num(db, "基連動"), 0);
    EXPECT_EQ(num(db, "基和暦№"), 0);
    EXPECT_EQ(num(db, "基価格１"), 0);
    EXPECT_EQ(text(db, "基地域内訳1"), U(""));
    EXPECT_EQ(num("SI_00.MDB", "公示価格"), 91000);
    EXPECT_EQ(num("SI_00.MDB", "基準価格"), 0);
    EXPECT_EQ(ScreenKeys(U("SI_08")).value(U("標準宅地番号２")).toDouble(), 3);

    // Imported again with 時点 100 and one difference each: no time breakdown, and no entry of the first import
    // outlives its breakdown.
    grids.Grid(ApoCaseGrid::OfficialPoint).SetText(ApoPointCol::TimeCorrection, 1, U("100"));
    grids.Grid(ApoCaseGrid::OfficialPoint).SetText(ApoPointCol::Lot, 1, U("0"));
    grids.Grid(ApoCaseGrid::OfficialArea).SetText(ApoAreaCol::Administrative, 1, U("0"));
    ASSERT_EQ(run(DATA_SI_08).written, 1);
    EXPECT_EQ(text(db, "公時点内訳1"), U(""));
    EXPECT_EQ(num(db, "公時点格差1"), 0);
    EXPECT_EQ(text(db, "公地域内訳1"), U("交通・接近条件"));
    EXPECT_EQ(text(db, "公地域内訳2"), U(""));
    EXPECT_EQ(num(db, "公地域格差2"), 0);
    EXPECT_EQ(text(db, "公標準化内訳2"), U(""));
    EXPECT_EQ(num(db, "公標準化格差2"), 0);
}

// Each approach shows its status line for every row it reads and stops at the lot's line; the published points
// read no 00703.TXT.
TEST_F(ApoApproachImportTest, EachApproachShowsItsStatusLineUpToTheLotsLine) {
    ApoApprLot before, lot, after;
    before.lotText = U("Ｂ２");
    after.lotText = U("Ｃ３");
    writeLots({before, lot, after});
    const std::pair<Converter, const char *> cases[] = {
        {DATA_SI_05, "ただ今、取引事例比較法取込中・・・"},
        {DATA_SI_06, "ただ今、収益還元法取込中・・・"},
        {DATA_SI_07, "ただ今、原価法取込中・・・"},
        {DATA_SI_08, "ただ今、公示価格等規準取込中・・・"},
    };
    for (const auto &[converter, status] : cases) {
        statuses.clear();
        EXPECT_EQ(run(converter).written, 1) << status;
        EXPECT_EQ(statuses, QStringList(2, U(status)));
    }
    ASSERT_TRUE(QFile::remove(staging() + U("/00703.TXT")));
    EXPECT_EQ(run(DATA_SI_08).written, 1);
}

// With 00511.TXT missing, every lot of the run is told once about it, its approaches are still written and no
// decision is.
TEST_F(ApoApproachImportTest, AMissingRegisterFileIsToldPerLotAndTheApproachesStillLand) {
    ApoApprLot a, b;
    a.f00701[62] = U("150");
    b.lotText = U("Ｂ２");
    b.lotNo = 2;
    b.f00701[62] = U("160");
    writeLots({a, b});
    writeFile(U("data/0001/APOfficeData/0051.TXT"),
              ToCp932(ApoFixtureLine(183, {{2, U("201")}, {3, U("Ａ１")}, {4, U("3")}}) + U("\r\n") +
                      ApoFixtureLine(183, {{2, U("201")}, {3, U("Ｂ２")}, {4, U("2")}}) + U("\r\n")));
    writeFile(U("data/0001/APOfficeData/00702.TXT"),
              ToCp932(ApoFixtureLine(26, {{2, U("201")}, {3, U("Ａ１")}, {4, U("3")}}) + U("\r\n") +
                      ApoFixtureLine(26, {{2, U("201")}, {3, U("Ｂ２")}, {4, U("2")}}) + U("\r\n")));
    const ApoImportSteps kept = apoImportSteps();
    apoImportSteps() = StandardApoImportSteps();
    for (const auto &[text, no] : {std::pair{U("Ａ１"), 3.0}, std::pair{U("Ｂ２"), 2.0}}) {
        ApoLotStepContext ctx;
        ctx.staging = staging();
        ctx.workFolder = LotWorkFolder();
        ctx.lotGrid = &lotGrid;
        ctx.caseGrids = &grids;
        ctx.lot = ApoLotArgs{201, text, 0, no};
        EXPECT_TRUE(ApoImportLot(ctx).ok);
    }
    apoImportSteps() = kept;
    EXPECT_EQ(boxes, QStringList(2, U("標準宅地調書のファイル【00511.TXT】が存在しません！")));
    EXPECT_EQ(num("SI_05.MDB", "比準価格"), 150);
    EXPECT_TRUE(QFile::exists(LotWorkFolder() + U("/SI_08.MDB")));
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_09.MDB")));
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_201_H.MDB")));
}

// A commit cut after the first file leaves the income record and the summary row both as they were.
TEST_F(ApoApproachImportTest, ACutCommitLeavesTheLotOld) {
    seedRow("SI_06.MDB", CreateDb_SI_06, {{U("収益価格"), 1000.0}, {U("算定方法"), 1.0}});
    ApoApprLot lot;
    writeLots({lot});
    SetUnitCommitObserver([](UnitCommitStage stage, size_t) {
        if (stage == UnitCommitStage::FileCommitted)
            throw std::runtime_error("cut off");
    });
    const ApoConvertResult r = run(DATA_SI_06);
    SetUnitCommitObserver({});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(boxes.size(), 1); // the error box
    EXPECT_EQ(num("SI_06.MDB", "算定方法"), 1);
    EXPECT_EQ(num("SI_06.MDB", "収益価格"), 1000);
    EXPECT_TRUE(field("SI_00.MDB", "収益価格").isNull());
}

// Inside the import run's save the converter joins it: what it wrote stands or falls with that save.
TEST_F(ApoApproachImportTest, InsideTheRunsSaveTheConverterJoinsIt) {
    ApoApprLot lot;
    lot.f00701 = {{62, U("150")}};
    writeLots({lot});
    {
        LotTransaction outer;
        ASSERT_EQ(run(DATA_SI_05).written, 1);
    } // not committed: rolled back
    EXPECT_TRUE(field("SI_05.MDB", "比準価格").isNull());
    EXPECT_TRUE(field("SI_00.MDB", "比準価格").isNull());
    {
        LotTransaction outer;
        ASSERT_EQ(run(DATA_SI_05).written, 1);
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(num("SI_05.MDB", "比準価格"), 150);
    EXPECT_EQ(num("SI_00.MDB", "比準価格"), 150);
}

// A matching line cut short is not written from: the user is told and the call fails.
TEST_F(ApoApproachImportTest, AShortLineOfTheLotIsRefused) {
    writeFile(U("data/0001/APOfficeData/00701.TXT"), ToCp932(U(",201,Ａ１,3,,,201\r\n")));
    writeFile(U("data/0001/APOfficeData/00703.TXT"), QByteArray());
    lotGrid.SetMaxRows(1);
    const ApoConvertResult r = run(DATA_SI_08);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_00.MDB")));
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_08.MDB")));
}

} // namespace
} // namespace doza::test
