#include <gtest/gtest.h>

#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ReportTextGrid.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class ReportTextGrid : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        spread.StartObject(&grid);
        rec.InitClass(QString(), 3);
        ASSERT_TRUE(InitSpread(rec, spread, true));
    }
    int col(const char *name) { return rec.PositionOf(U(name)) + 2; }
    GridModel grid;
    ClaSpread spread;
    ClsTVovovFmt2024 rec;
};

} // namespace

TEST_F(ReportTextGrid, LayoutFollowsTheColumnTable) {
    EXPECT_EQ(grid.MaxCols(), rec.DataCnt() + 2);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_TRUE(spread.CellHidden(1, -4));
    EXPECT_EQ(spread.CellText(1, 0).toString(), U("初期行番号"));
    EXPECT_EQ(spread.CellText(2, 0).toString(), U("印"));
    ObjToSpread(rec, spread); // cell settings are read from a row
    EXPECT_EQ(spread.CellType(2, 1), kCellTypeCheckBox);
    EXPECT_EQ(spread.CellText(5, 0).toString(), U("3：標準地番号1"));
    EXPECT_EQ(spread.RowHeight(0), 30);
    const int name = col("市区町村名"), memo = col("提出先"), area = col("地積");
    EXPECT_EQ(spread.CellLength(name, 1), 40);
    EXPECT_FALSE(spread.CellMultiLine(name, 1));
    EXPECT_TRUE(spread.CellMultiLine(memo, 1));
    // A text cell takes twice the column's length in Shift-JIS bytes: 20 full-width characters, not 40.
    for (int c : {name, memo}) {
        const int bytes = spread.CellLength(c, 1);
        EXPECT_TRUE(grid.EditCellLimit(c, 1).fits(QString(bytes, u'a')));
        EXPECT_TRUE(grid.EditCellLimit(c, 1).fits(QString(bytes / 2, QChar(0x3042))));
        EXPECT_FALSE(grid.EditCellLimit(c, 1).fits(QString(bytes / 2 + 1, QChar(0x3042))));
    }
    EXPECT_EQ(spread.CellType(area, 1), kCellTypeFloat);
    EXPECT_EQ(spread.CellFloatMax(area, 1), "99999999.99");
    EXPECT_EQ(spread.CellFloatMin(area, 1), "0");
    EXPECT_EQ(spread.CellFloatPlaces(area, 1), 2); // the decimals of its limit
    EXPECT_EQ(spread.CellFloatPlaces(col("整理番号"), 1), 0);
    // A long heading widens its column.
    EXPECT_GT(spread.ColWidth(col("実地調査の一部を実施できなかった場合にあってはその理由")), spread.ColWidth(name));
}

// Needs every block: fails while only the first two are in.
TEST_F(ReportTextGrid, FullRecordTakes3759GridColumns) {
    EXPECT_EQ(grid.MaxCols(), 3759);
}

TEST_F(ReportTextGrid, RowsGoInAndComeBack) {
    rec.ClearData();
    rec.SetCOLDATA(U("市区町村コード"), QStringLiteral("005"));
    rec.SetCOLDATA(U("市区町村名"), U("一行目"));
    rec.SetCOLDATA(U("地積"), 123.45);
    EXPECT_TRUE(ObjToSpread(rec, spread));
    rec.SetCOLDATA(U("市区町村名"), QString());
    EXPECT_TRUE(ObjToSpread(rec, spread));
    EXPECT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(spread.CellText(1, 1).toString(), "");
    EXPECT_EQ(spread.CellText(1, 2).toString(), "");
    EXPECT_EQ(spread.CellValue(col("整理番号"), 1).toDouble(), 0); // a zero number shows 0
    EXPECT_EQ(spread.CellText(col("整理番号"), 1).toString(), "0");

    ClsTVovovFmt2024 back;
    back.InitClass(QString(), 3);
    EXPECT_TRUE(SpreadToObj(back, spread, 1));
    EXPECT_EQ(back.COLDATA(U("市区町村コード")).toString(), "005");
    EXPECT_EQ(back.COLDATA(U("市区町村名")).toString(), U("一行目"));
    EXPECT_EQ(back.COLDATA(U("地積")), QVariant(123.45));
    EXPECT_EQ(back.COLDATA(U("整理番号")), QVariant(0.0));
    EXPECT_TRUE(SpreadToObj(back, spread, 2));
    EXPECT_EQ(back.COLDATA(U("市区町村名")), QVariant(QString()));
    EXPECT_TRUE(SpreadToObj(back, spread, 9));
    EXPECT_EQ(back.COLDATA(U("市区町村コード")), QVariant(QString()));
    EXPECT_EQ(back.COLDATA(U("地積")), QVariant(0.0));
}

// A number the file carries with more decimals than its column's limit shows, the coordinates above all, comes
// back from the grid as it went in.
TEST_F(ReportTextGrid, NumbersKeepTheDecimalsTheyCameWith) {
    rec.ClearData();
    rec.SetCOLDATA(U("経度(世界測地系)"), 35.681236);
    rec.SetCOLDATA(U("緯度(世界測地系)"), 139.5);
    rec.SetCOLDATA(U("整理番号"), 12);
    ASSERT_TRUE(ObjToSpread(rec, spread));
    ClsTVovovFmt2024 back;
    back.InitClass(QString(), 3);
    ASSERT_TRUE(SpreadToObj(back, spread, 1));
    EXPECT_EQ(back.COLDATA(U("経度(世界測地系)")).toDouble(), 35.681236);
    EXPECT_EQ(back.COLDATA(U("緯度(世界測地系)")).toDouble(), 139.5);
    EXPECT_EQ(back.COLDATA(U("整理番号")).toDouble(), 12);
    EXPECT_EQ(spread.CellFloatPlaces(col("整理番号"), 1), 0); // a whole number keeps its column's form
}

TEST_F(ReportTextGrid, FilesAndTickedRows) {
    rec.ClearData();
    for (const char *name : {"甲", "乙", "丙"}) {
        rec.SetCOLDATA(2, U(name));
        ObjToSpread(rec, spread);
    }
    spread.CellValue(2, 2, 1);
    ASSERT_TRUE(Spread2File(rec, spread, path("ticked.txt"), 2));
    rec.ClearData();
    rec.SetCOLDATA(2, U("乙"));
    ASSERT_TRUE(rec.FileWriteOpenText(path("expected.txt"), true));
    rec.FileWrite(true);
    rec.FileCloseText();
    EXPECT_EQ(readFile("ticked.txt"), readFile("expected.txt"));

    ASSERT_TRUE(Spread2File(rec, spread, path("all.txt"), 0));
    ASSERT_TRUE(File2Spread(rec, spread, path("all.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(spread.CellValue(1, 3).toInt(), 3);
    EXPECT_EQ(spread.CellText(4, 3).toString(), U("丙"));
    EXPECT_FALSE(File2Spread(rec, spread, path("missing.txt"), true));

    // Text typed into a number column comes back as the number at its start.
    spread.SetupCellTypeEdit(col("地積"), 2, 0, 10, 0, 0, false);
    spread.CellValue(col("地積"), 2, QStringLiteral("12.5㎡"));
    SpreadToObj(rec, spread, 2);
    EXPECT_EQ(rec.COLDATA(U("地積")), QVariant(12.5));
    EXPECT_FALSE(Spread2File(rec, spread, path("no/such/folder/all.txt"), 0));

    // A line that cannot be read (a double-byte character broken off) fails the load, in both readers.
    const QList<QByteArray> lines = readFile("all.txt").split('\n');
    QByteArray broken = lines.at(1);
    broken.replace(ToCp932(U("乙")), QByteArray("\x82"));
    writeFile("broken.txt", lines.at(0) + '\n' + broken + '\n' + lines.at(2) + '\n');
    EXPECT_FALSE(File2Spread(rec, spread, path("broken.txt"), true));
    EXPECT_EQ(grid.MaxRows(), 1);
    EXPECT_FALSE(FileSpreadToKyo(rec, spread, path("broken.txt"), true));
    EXPECT_EQ(rec.TextFileNo(), 0);
}

// The forest-land mark goes from the lot's use part only, and only for a file named as a forest-land one.
TEST(ReportTextGridForest, EraseRinRemovesTheMarkForTheForestFilesOnly) {
    ClsTVovovFmt2024 rec;
    const struct {
        const char *path;
        bool forest;
    } cases[] = {{"C:\\data\\RINCHI.TXT", true}, {"C:\\data\\rinchi.txt", true}, {"C:\\data\\TAKUCHI.TXT", false},
                 {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        rec.InitClass(U(c.path), 3);
        rec.SetCOLDATA(3, U("東町(林)"));
        rec.SetCOLDATA(4, U("(林)"));
        rec.SetCOLDATA(9, 12);
        EXPECT_EQ(EraseRin(rec, {U("RINCHI.TXT")}), c.forest);
        EXPECT_EQ(rec.COLDATA(4).toString(), c.forest ? QString() : U("(林)"));
        EXPECT_EQ(rec.COLDATA(3).toString(), U("東町(林)"));
        EXPECT_EQ(rec.COLDATA(9).toInt(), 12);
    }
}
