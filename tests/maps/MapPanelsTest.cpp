/*
 * Checks the two item panels that TargetPanel_Setup (38 rows) and PointPanel_Setup (20 rows) build
 * in s.prop, by reading the cells back. Each test first writes ticks to the label file or a price
 * number to the map settings file, then runs the set-up and compares ticks, red captions and
 * hidden rows. The writes must come before the set-up call, which takes its choices from those
 * files. Both panels share one grid, so a later set-up must replace what an earlier one left;
 * expectFrame checks the layout they have in common.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "grid/GridTypes.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsFixture.h"

namespace doza::test {

namespace {

class MapPanelsTest : public MapRowsFixture {
protected:
    // Creates the parent folder first, so that the write does not depend on an earlier step having
    // made it. A failed ASSERT ends this helper only; the calling test runs on.
    void choice(const QString &section, const QString &key, const QString &value) {
        QDir().mkpath(QFileInfo(labelIni()).absolutePath());
        ASSERT_NE(WriteIni(section, key, labelIni(), value), 0);
    }
    // The marker price of the work folder's map settings, as the layer writer reads it.
    void priceChoice(const QString &section, const QString &key, int price) {
        ASSERT_NE(WriteIni(section, key, MapSettingFile(), QString::number(price)), 0);
    }
    QString caption(int row) const { return s.prop.GetText(3, row); }
    bool ticked(int row) const { return s.prop.GetText(1, row) == "1"; }
    QList<int> redRows() const {
        // 255 is pure red, since the low byte of the colour holds the red part. Only the caption
        // column is looked at.
        QList<int> out;
        for (int r = 1; r <= s.prop.MaxRows(); ++r)
            if (s.prop.ForeColor(3, r) == 255)
                out << r;
        return out;
    }
    QList<int> hiddenRows() const {
        QList<int> out;
        for (int r = 1; r <= s.prop.MaxRows(); ++r)
            if (s.prop.RowHidden(r))
                out << r;
        return out;
    }
    // The frame every panel shares: keys, the hidden key column, locks, widths and colours.
    void expectFrame(int rows, QList<int> untickable) const {
        // The row count comes first because the loop below reads cells up to that row.
        ASSERT_EQ(s.prop.MaxRows(), rows);
        EXPECT_TRUE(s.prop.ColHidden(2));
        EXPECT_DOUBLE_EQ(s.prop.ColWidth(3), 13);
        EXPECT_DOUBLE_EQ(s.prop.ColWidth(4), 60);
        for (int r = 1; r <= rows; ++r) {
            EXPECT_EQ(s.prop.GetText(2, r), QString::asprintf("%03d", r));
            // Column 1 is unlocked even on the label rows; there it is the cell type that prevents
            // a tick, not the lock.
            EXPECT_FALSE(s.prop.Lock(1, r)) << r;
            for (int c = 2; c <= 4; ++c)
                EXPECT_TRUE(s.prop.Lock(c, r)) << c << "," << r;
            EXPECT_EQ(s.prop.BackColor(3, r), kColorButtonFace);
            EXPECT_EQ(s.prop.BackColor(4, r), 0xFFFFFF);
            EXPECT_EQ(s.prop.CellType(1, r), untickable.contains(r) ? kCellTypeStaticText : kCellTypeCheckBox) << r;
        }
    }
};

} // namespace

TEST_F(MapPanelsTest, TargetPanelItemsAndTheirTicks) {
    // Without the label choices file nothing is ticked.
    ASSERT_FALSE(QFileInfo::exists(labelIni()));
    ASSERT_TRUE(TargetPanel_Setup(s));
    for (int r = 1; r <= 38; ++r)
        EXPECT_FALSE(ticked(r)) << r;
    for (int r : {1, 2, 6, 7}) {
        // Stricter than ticked(), which is also false for "0": label rows must hold no text at
        // all.
        EXPECT_TRUE(s.prop.GetText(1, r).isEmpty()) << r;
        EXPECT_TRUE(s.prop.TypeTextWordWrap(1, r)) << r;
        EXPECT_EQ(s.prop.TypeHAlign(1, r), 2) << r;
        EXPECT_EQ(s.prop.TypeVAlign(1, r), 2) << r;
        EXPECT_FALSE(s.prop.TypeTextShadow(1, r)) << r;
    }

    choice("対象地", "001", "1");
    choice("対象地", "003", "1");
    choice("対象地", "006", "1");
    choice("対象地", "014", "2");
    choice("対象地", "027", "1");
    choice("公示地", "004", "1");
    ASSERT_TRUE(TargetPanel_Setup(s));
    expectFrame(38, {1, 2, 6, 7});
    const std::vector<std::pair<int, const char *>> captions = {
        {1, "区分"},      {2, "番号"},     {4, "所在及び地番"}, {8, "比準価格"},  {12, "比準価格"},
        {13, "相続路線価"}, {17, "㎡鑑定価格"}, {22, "近隣地域の範囲"}, {25, "道路種別"}, {26, "道路舗装"},
        {27, "路線名"},   {33, "直線距離"}, {38, "接面関係"}};
    for (const auto &[row, text] : captions)
        EXPECT_EQ(caption(row), QString::fromUtf8(text)) << row;
    EXPECT_TRUE(s.prop.TypeEditMultiLine(4, 22));
    // Row 27 is hidden and yet keeps its tick, as the list of ticks below shows.
    EXPECT_EQ(hiddenRows(), QList<int>({27}));
    QList<int> ticks;
    for (int r = 1; r <= 38; ++r)
        if (ticked(r))
            ticks << r;
    // Label rows carry no tick, and only the value 1 ticks; the point section is not read.
    EXPECT_EQ(ticks, QList<int>({3, 27}));
    // Without the map settings the markers carry メモ標準.
    EXPECT_EQ(redRows(), QList<int>({15}));
}

TEST_F(MapPanelsTest, TargetPanelShowsTheMarkersPriceInRed) {
    // Price 1 marks row 15, as does a missing setting, but a written 0 marks nothing, so missing
    // and 0 are different cases. The 5 lies past the known numbers and marks nothing either.
    const std::vector<std::pair<int, QList<int>>> cases = {{0, {}}, {1, {15}}, {2, {18}}, {3, {14}}, {4, {17}}, {5, {}}};
    for (const auto &[price, red] : cases) {
        priceChoice("TaisyouchiSetting", "TAISYOU_VISIBLE_KAKAKU", price);
        ASSERT_TRUE(TargetPanel_Setup(s));
        EXPECT_EQ(redRows(), red) << price;
    }
}

TEST_F(MapPanelsTest, PointPanelHidesTheAssessedPriceWhereNoLoaderFillsIt) {
    struct Case {
        const char *form;
        int flag;
        bool hidden;
    };
    // For SI_08 the flag decides: 3 shows row 10, 1 and 2 hide it. Visible and hidden cases
    // alternate at the start, so a hidden row left over from the case before would be noticed.
    const Case cases[] = {{"SI_KJN", 1, true},  {"SI_05", 0, false}, {"KAN_JireiIchiran", 2, true},
                          {"SI_08", 3, false}, {"SI_08", 1, true},  {"SI_08", 2, true}};
    // One session throughout: each layout starts from nothing.
    for (const Case &c : cases) {
        s.caller = c.form;
        s.flag = c.flag;
        ASSERT_TRUE(PointPanel_Setup(s));
        expectFrame(20, {1, 2, 6, 7});
        EXPECT_EQ(hiddenRows(), c.hidden ? QList<int>({10}) : QList<int>()) << c.form << c.flag;
    }
    EXPECT_EQ(caption(10), "査定価格");
    EXPECT_EQ(caption(13), "周辺の利用状況");
    EXPECT_EQ(caption(20), "地積");
    EXPECT_TRUE(s.prop.TypeEditMultiLine(4, 13));
}

TEST_F(MapPanelsTest, AFolderInPlaceOfTheLabelChoicesLeavesEveryTickOff) {
    // A folder with the file's own name exists but cannot be read as settings, which differs from
    // the missing file tested above.
    ASSERT_TRUE(QDir().mkpath(labelIni()));
    for (const auto &[setup, rows] : {std::pair{&TargetPanel_Setup, 38}, std::pair{&PointPanel_Setup, 20}}) {
        ASSERT_TRUE(setup(s));
        expectFrame(rows, {1, 2, 6, 7});
        for (int r = 1; r <= rows; ++r)
            EXPECT_FALSE(ticked(r)) << r;
    }
}

TEST_F(MapPanelsTest, PointPanelTicksFromThePointSectionAndItsPriceColour) {
    // Without the section nothing is ticked.
    choice("対象地", "003", "1");
    ASSERT_TRUE(PointPanel_Setup(s));
    for (int r = 1; r <= 20; ++r)
        EXPECT_FALSE(ticked(r)) << r;

    // Row 2 is a label row and row 13 holds 0, which leaves row 9 as the only tick.
    choice("公示地", "002", "1");
    choice("公示地", "009", "1");
    choice("公示地", "013", "0");
    s.caller = "KAN_JireiIchiran";
    s.flag = 2; // the benchmark layer reads the same section
    ASSERT_TRUE(PointPanel_Setup(s));
    QList<int> ticks;
    for (int r = 1; r <= 20; ++r)
        if (ticked(r))
            ticks << r;
    EXPECT_EQ(ticks, QList<int>({9}));

    // With this caller and flag row 10 is hidden, but price 11 still colours it. Price 1, which
    // marks row 15 on the target panel, marks nothing here.
    const std::vector<std::pair<int, QList<int>>> cases = {{0, {}}, {10, {9}}, {11, {10}}, {1, {}}};
    for (const auto &[price, red] : cases) {
        priceChoice("KoukichiSetting", "KOUKI_VISIBLE_KAKAKU", price);
        ASSERT_TRUE(PointPanel_Setup(s));
        EXPECT_EQ(redRows(), red) << price;
    }
}

} // namespace doza::test
