#include <gtest/gtest.h>

#include <QDir>

#include "exchange/KyokaiFmt.h"
#include "grid/ClaSpread.h"
#include "grid/GridTypes.h"
#include "grid/KyokaiFmtGrid.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class KyokaiFmtGrid : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        spread.StartObject(&grid);
        ASSERT_TRUE(rec.InitClass(U("HYOUTAKU_10.TXT"), 3));
        ASSERT_TRUE(InitSpread(rec, spread, true));
    }
    int position(const char *name) const {
        for (int i = 1; i <= rec.DataCnt(); ++i)
            if (rec.ColName(i) == U(name))
                return i;
        return 0;
    }
    int col(const char *name) const { return position(name) + 2; }
    // One line of the layout with a few columns set, the rest cleared.
    QByteArray line(const QString &key, const QString &place, double longitude) {
        rec.ClearData();
        rec.SetCOLDATA(U("識別キー"), key);
        rec.SetCOLDATA(U("市区町村コード"), U("11201"));
        rec.SetCOLDATA(U("所在及び地番"), place);
        rec.SetCOLDATA(U("経度"), longitude);
        return ToCp932(rec.RecordLine()) + "\r\n";
    }
    GridModel grid;
    ClaSpread spread;
    ClsKyokaiFmt rec;
};

} // namespace

// The default layout: the hidden row-number and delete columns, then one column per record column under its
// name, numbers with their limits and decimals, texts of their length, a header row of 30.
TEST_F(KyokaiFmtGrid, LayoutFollowsTheColumnTable) {
    EXPECT_EQ(grid.MaxCols(), rec.DataCnt() + 2);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_TRUE(spread.CellHidden(1, -4));
    EXPECT_TRUE(spread.CellHidden(2, -4));
    EXPECT_EQ(spread.CellText(1, 0).toString(), U("初期行番号"));
    EXPECT_EQ(spread.CellText(2, 0).toString(), U("削除"));
    EXPECT_EQ(spread.CellText(3, 0).toString(), U("識別キー"));
    EXPECT_EQ(spread.RowHeight(0), 30);
    grid.SetMaxRows(1); // cell settings are read from a row
    EXPECT_EQ(spread.CellType(2, 1), kCellTypeCheckBox);
    const int rate = col("前回個性率"), lng = col("経度"), code = col("市区町村コード");
    EXPECT_EQ(spread.CellType(rate, 1), kCellTypeFloat);
    EXPECT_EQ(spread.CellFloatMax(rate, 1), "999");
    EXPECT_EQ(spread.CellFloatMin(rate, 1), "-999");
    EXPECT_EQ(spread.CellFloatPlaces(rate, 1), 1);
    EXPECT_EQ(spread.CellFloatPlaces(lng, 1), 8);
    EXPECT_EQ(spread.CellType(code, 1), kCellTypeEdit);
    EXPECT_EQ(spread.CellLength(code, 1), 5);
    // A long heading widens its column.
    EXPECT_GT(spread.ColWidth(col("ブロック幹事等意見")), spread.ColWidth(col("経度")));

    // Without the default columns the record starts where StartColNo says.
    ClsKyokaiFmt other;
    ASSERT_TRUE(other.InitClass(U("HYOUTAKU_40.TXT"), 1));
    ASSERT_TRUE(InitSpread(other, spread, false));
    EXPECT_EQ(grid.MaxCols(), other.DataCnt());
    EXPECT_EQ(spread.CellText(1, 0).toString(), other.ColName(1));
}

// A file into the grid and back: one row per line with its number, every value as the line holds it (quotes,
// commas, a marker text, eight decimals); written again, the file is the same bytes. A short line shows the
// fields it has and leaves the rest cleared, not the line before's.
TEST_F(KyokaiFmtGrid, AFileGoesIntoTheGridAndBackUnchanged) {
    const QByteArray text = line(U("11201/100"), U("本町1-2,\"東\""), 139.12345678) +
                            line(U("11201/101"), U("x??@@@@@??y"), -35.5);
    writeFile("in.txt", text);
    ASSERT_TRUE(File2Spread(rec, spread, path("in.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(spread.CellValue(1, 2).toDouble(), 2);
    EXPECT_EQ(spread.CellText(col("識別キー"), 1).toString(), U("11201/100"));
    EXPECT_EQ(spread.CellText(col("所在及び地番"), 1).toString(), U("本町1-2,\"東\""));
    EXPECT_EQ(spread.CellText(col("所在及び地番"), 2).toString(), U("x??@@@@@??y"));
    EXPECT_EQ(spread.CellValue(col("経度"), 1).toDouble(), 139.12345678);
    // Every row goes out, whatever its delete tick.
    spread.CellValue(2, 1, 1);
    ASSERT_TRUE(Spread2File(rec, spread, path("out.txt")));
    EXPECT_EQ(readFile("out.txt"), text);

    writeFile("short.txt", text + ToCp932(U("\"11201/102\",\"11201\"\r\n")));
    ASSERT_TRUE(File2Spread(rec, spread, path("short.txt"), false));
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(spread.CellText(col("識別キー"), 3).toString(), U("11201/102"));
    EXPECT_EQ(spread.CellText(col("所在及び地番"), 3).toString(), QString());
    EXPECT_EQ(spread.CellValue(col("経度"), 3).toDouble(), 0);
    EXPECT_EQ(spread.CellText(1, 3).toString(), QString()); // no row number without the default layout
}

// A file that cannot be opened or read, and one that cannot be written: false, the rows read before stay, and
// no file is left where the write failed.
TEST_F(KyokaiFmtGrid, FailuresAreFalse) {
    EXPECT_FALSE(File2Spread(rec, spread, path("missing.txt"), true));
    writeFile("broken.txt", line(U("11201/100"), U("a"), 1) + QByteArray("\"\x81\",1\r\n") +
                                line(U("11201/101"), U("b"), 2));
    EXPECT_FALSE(File2Spread(rec, spread, path("broken.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(spread.CellText(col("所在及び地番"), 1).toString(), U("a"));
    EXPECT_TRUE(rec.FileEOFText()); // closed
    QDir().mkpath(path("folder.txt"));
    EXPECT_FALSE(Spread2File(rec, spread, path("folder.txt")));
    EXPECT_FALSE(Spread2File(rec, spread, path("nofolder/out.txt")));
    EXPECT_FALSE(QFile::exists(path("nofolder/out.txt")));
}
