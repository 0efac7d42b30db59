// The layer list's row display (panel values, marker highlight, redraw) and its grid events.
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/GridTypes.h"
#include "maps/FakeMapPage.h"
#include "maps/MapJs.h"
#include "maps/MapListRows.h"
#include "maps/MapPipeline.h"
#include "maps/MapSession.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// Each test starts with a fresh session and a fake page that records the script calls sent to it,
// so a test can check both the grids and the exact calls.
class MapListRowsTest : public TestEnv {
protected:
    // The base SetUp runs first. The session gets only a pointer to the fixture's page, so setting
    // failPrefix or clearing calls on that page takes effect in the session at once.
    void SetUp() override {
        TestEnv::SetUp();
        s.page = &page;
        s.caller = QStringLiteral("SI_05");
    }
    // A row whose every column c holds "c<c>", then the layer and key parts.
    int addRow(const QString &layer, const QString &k1, const QString &k2 = QString()) {
        const int r = AppendListRow(s.list);
        // Columns count from 1. Giving each column its own text lets a panel value reveal its
        // source: "c9c38" can only be columns 9 and 38 run together.
        for (int c = 1; c <= MapCol::kCount; ++c)
            s.list.SetText(c, r, QStringLiteral("c%1").arg(c));
        // The layer and key cells are written after the fill, since they must replace its "c<n>"
        // texts. Key 3 is blanked so that it adds nothing to the joined number unless a test sets
        // it.
        s.list.SetText(MapCol::kLayer, r, layer);
        s.list.SetText(MapCol::kKey1, r, k1);
        s.list.SetText(MapCol::kKey2, r, k2);
        s.list.SetText(MapCol::kKey3, r, QString());
        return r;
    }
    // An item's number is its row in the panel grid, counted from 1.
    QString value(int item) const { return s.prop.GetText(MapPropCol::kValue, item); }

    MapSession s;
    FakeMapPage page;
};

TEST_F(MapListRowsTest, EmptyListHidesThePanelAndCallsNothing) {
    // Five leftover rows make the check meaningful: MaxRows can only become 0 if ShowListRow
    // clears the panel itself.
    s.prop.SetMaxRows(5);
    int row = 1;
    EXPECT_TRUE(ShowListRow(s, row));
    EXPECT_EQ(s.prop.MaxRows(), 0);
    EXPECT_TRUE(page.calls.isEmpty());
}

// A blank layer empties the panel but is no error. The call still returns true and sends one
// redraw for each of the five layers.
TEST_F(MapListRowsTest, RowWithoutLayerShowsNoPanelButStillRedraws) {
    addRow(kLayerTarget, QStringLiteral("1"));
    const int r = addRow(QString(), QStringLiteral("9"));
    s.list.SetText(MapCol::kLayer, r, QString());
    int row = r;
    EXPECT_TRUE(ShowListRow(s, row));
    EXPECT_EQ(s.prop.MaxRows(), 0);
    EXPECT_EQ(page.CallsOf(QStringLiteral("LayerRedraw(")).size(), 5);
}

// Item n of each layer's panel takes the list column(s) of the table; joined columns run together.
TEST_F(MapListRowsTest, PanelValuesComeFromTheLayersColumns) {
    // The item is the panel row to read and expected is its whole text. Each case rebuilds the
    // list, so the cases don't depend on one another.
    struct Case {
        const char16_t *layer;
        int item;
        const char *expected;
    };
    // Item 2 comes from the keys: "A" and "7" give "A-7". The same column can feed different items
    // by layer: column 38 is part of item 4 for 対象地 but is item 14 for 公示地.
    const Case cases[] = {
        {u"対象地", 1, "対象地"},         {u"対象地", 2, "A-7"},           {u"対象地", 3, "c37"},
        {u"対象地", 4, "c9c38"},          {u"対象地", 12, "c31"},          {u"対象地", 13, "c60"},
        {u"対象地", 14, "c20"},           {u"対象地", 19, "c36"},          {u"対象地", 24, "c44"},
        {u"対象地", 25, "c46"},           {u"対象地", 26, "c45"},          {u"対象地", 35, "c55"},
        {u"対象地", 36, "c57"},           {u"対象地", 38, "c59"},          {u"公示地", 4, "c9c10"},
        {u"基準地", 5, "c11"},            {u"公示地", 10, "c22"},          {u"公示地", 13, "c44"},
        {u"公示地", 14, "c38"},           {u"公示地", 19, "c43"},          {u"公示地", 20, "c12"},
        {u"取引事例", 4, "c9c38c39"},     {u"取引事例", 17, "c22"},        {u"取引事例", 18, "c72"},
        {u"取引事例", 24, "c50"},         {u"取引事例", 25, "c49"},        {u"取引事例", 28, "c61"},
        {u"取引事例", 37, "c12"},         {u"取引事例", 39, "c74"},        {u"賃貸事例", 6, "c41"},
        {u"賃貸事例", 7, "c25"},          {u"賃貸事例", 8, "c26"},         {u"賃貸事例", 9, "c46"},
        {u"賃貸事例", 31, "c68"},         {u"賃貸事例", 4, "c9c38c39"},    {u"賃貸事例", 24, "c61"},
        {u"賃貸事例", 29, "c66"},         {u"賃貸事例", 13, "c50"},
    };
    for (const Case &c : cases) {
        // Emptying the list first leaves the new row as the only one, so no row of an earlier
        // layer can be picked up.
        s.list.SetMaxRows(0);
        const QString layer = QString::fromUtf16(c.layer);
        const int r = addRow(layer, QStringLiteral("A"), QStringLiteral("7"));
        int row = r;
        ASSERT_TRUE(ShowListRow(s, row)) << layer.toStdString();
        EXPECT_EQ(value(c.item), QString::fromUtf8(c.expected)) << layer.toStdString() << " item " << c.item;
    }
}

// Every item of the target-lot and published-point panels: its name and the list column(s) it shows.
TEST_F(MapListRowsTest, EveryItemOfTheTargetAndPointPanelsWithItsColumn) {
    struct Item {
        const char *caption, *value;
    };
    // The position in the array is the item number, starting at 1. Captions can't identify an item
    // because some repeat: 道路距離 is item 29 from column 49 and again item 32 from column 52.
    // Inserting an entry shifts every later one.
    const Item target[] = {
        {"区分", "対象地"},       {"番号", "A-7"},        {"用途", "c37"},      {"所在及び地番", "c9c38"},
        {"住居表示", "c39"},      {"緯度", "c25"},        {"経度", "c26"},      {"比準価格", "c27"},
        {"収益価格", "c28"},      {"積算価格", "c29"},    {"規準価格", "c30"},  {"比準価格", "c31"},
        {"相続路線価", "c60"},    {"標準価格", "c20"},    {"メモ標準", "c32"},  {"個性率", "c33"},
        {"㎡鑑定価格", "c34"},    {"メモ鑑定", "c35"},    {"総額", "c36"},      {"所有者名", "c40"},
        {"地積", "c41"},          {"近隣地域の範囲", "c42"}, {"道路方位", "c43"}, {"道路幅員", "c44"},
        {"道路種別", "c46"},      {"道路舗装", "c45"},    {"路線名", "c47"},    {"最寄り駅", "c48"},
        {"道路距離", "c49"},      {"直線距離", "c50"},    {"最寄バス停", "c51"}, {"道路距離", "c52"},
        {"直線距離", "c53"},      {"形状", "c54"},        {"形状比", "c55"},    {"間口", "c57"},
        {"奥行", "c58"},          {"接面関係", "c59"},
    };
    // Item order is not column order here: item 10 reads column 22, item 11 goes back to column
    // 17, and the last item, 20, reads column 12.
    const Item point[] = {
        {"区分", "公示地"},     {"番号", "A-7"},        {"用途", "c37"},       {"所在及び地番", "c9c10"},
        {"住居表示", "c11"},    {"緯度", "c25"},        {"経度", "c26"},       {"価格時点", "c13"},
        {"発表価格", "c14"},    {"査定価格", "c22"},    {"時点補正", "c17"},   {"標準化補正", "c19"},
        {"周辺の利用状況", "c44"}, {"道路種類", "c38"}, {"道路舗装", "c39"},   {"最寄り駅", "c40"},
        {"道路距離", "c41"},    {"最寄バス停", "c42"},  {"道路距離", "c43"},   {"地積", "c12"},
    };
    // The count is taken from the array itself, so the check on the number of panel rows follows
    // when an entry is added or removed.
    const struct {
        QString layer;
        const Item *items;
        int count;
    } panels[] = {{kLayerTarget, target, int(std::size(target))}, {kLayerOfficial, point, int(std::size(point))}};
    for (const auto &p : panels) {
        s.list.SetMaxRows(0);
        int row = addRow(p.layer, QStringLiteral("A"), QStringLiteral("7"));
        ASSERT_TRUE(ShowListRow(s, row));
        // The count is asserted before the loop, so a panel of the wrong length ends the test here
        // instead of giving a mismatch for each item.
        ASSERT_EQ(s.prop.MaxRows(), p.count);
        for (int i = 0; i < p.count; ++i) {
            EXPECT_EQ(s.prop.GetText(3, i + 1), QString::fromUtf8(p.items[i].caption)) << i + 1;
            EXPECT_EQ(value(i + 1), QString::fromUtf8(p.items[i].value)) << i + 1;
        }
    }
}

// A published point's number joins its three key parts; a part "0" drops out.
TEST_F(MapListRowsTest, PointPanelNumberJoinsTheKeyParts) {
    // The separator depends on the third part. With 5, 12 and 0 the result is "5-12", but with 5,
    // 12 and 3 the first gap becomes a space and the hyphen moves to the last part, giving "5
    // 12-3".
    const struct {
        const char *sub1, *sub2, *expected;
    } cases[] = {{"12", "0", "5-12"}, {"12", "3", "5 12-3"}, {"0", "0", "5"}};
    for (const auto &c : cases) {
        s.list.SetMaxRows(0);
        int row = addRow(QStringLiteral("基準地"), QStringLiteral("5"), QString::fromUtf8(c.sub1));
        // Key 3 has to be set after addRow, which blanks it.
        s.list.SetText(MapCol::kKey3, row, QString::fromUtf8(c.sub2));
        ASSERT_TRUE(ShowListRow(s, row));
        EXPECT_EQ(value(2), QString::fromUtf8(c.expected));
    }
}

// Every panel follows one frame: item keys in the hidden column 2, locked columns 2 to 4, the caption
// width, static cells in column 1 of the name, id and coordinate items, and ticks from the label choices.
TEST_F(MapListRowsTest, PanelsFollowTheGridFrame) {
    // The ticks are read from the stored label choices, so the ini file must exist before the
    // first panel is shown.
    Map_EnsureWindowIni();
    // The statics are the items without a check box and ticked lists those whose box starts on.
    // The coordinate items are 6 and 7 in three panels but 7 and 8 for 賃貸事例, which also has the
    // wider caption column.
    struct Case {
        const char16_t *layer;
        int items;
        double captionWidth;
        QList<int> statics;
        QList<int> ticked;
    };
    const Case cases[] = {
        {u"対象地", 38, 13, {1, 2, 6, 7}, {3, 14}},
        {u"公示地", 20, 13, {1, 2, 6, 7}, {}},
        {u"取引事例", 39, 13, {1, 2, 6, 7}, {3, 17}},
        {u"賃貸事例", 31, 15, {1, 2, 7, 8}, {}},
    };
    for (const Case &c : cases) {
        const std::string name = QString::fromUtf16(c.layer).toStdString();
        s.list.SetMaxRows(0);
        int row = addRow(QString::fromUtf16(c.layer), QStringLiteral("A"));
        ASSERT_TRUE(ShowListRow(s, row)) << name;
        const GridModel &p = s.prop;
        ASSERT_EQ(p.MaxRows(), c.items) << name;
        EXPECT_TRUE(p.ColHidden(MapPropCol::kKey)) << name;
        EXPECT_EQ(p.ColWidth(MapPropCol::kCaption), c.captionWidth) << name;
        EXPECT_EQ(p.ColWidth(MapPropCol::kValue), 60) << name;
        for (int item = 1; item <= c.items; ++item) {
            // The key is the item number padded to three digits, so item 7 gives "007". The label
            // tests below find the same form in the ini key "005" and the label id "ID_005".
            EXPECT_EQ(p.GetText(MapPropCol::kKey, item), QStringLiteral("%1").arg(item, 3, 10, QLatin1Char('0')));
            EXPECT_TRUE(p.Lock(MapPropCol::kKey, item) && p.Lock(MapPropCol::kValue, item)) << name << item;
            const bool isStatic = c.statics.contains(item);
            // Comparing two booleans checks both directions: a static item must not have a check
            // box, and every other item must have one.
            EXPECT_EQ(p.CellType(MapPropCol::kShow, item) == kCellTypeCheckBox, !isStatic) << name << " " << item;
            if (!isStatic)
                EXPECT_EQ(p.GetText(MapPropCol::kShow, item) == u"1", c.ticked.contains(item)) << name << " " << item;
        }
    }
}

// Both rows share the key "5", so the highlight has to be decided by layer and row. Matching on
// the key alone would light both markers.
TEST_F(MapListRowsTest, OnlyTheChosenLayersMarkerIsHighlighted) {
    addRow(kLayerOfficial, QStringLiteral("5"));
    const int chosen = addRow(kLayerBenchmark, QStringLiteral("5"));
    int row = chosen;
    ASSERT_TRUE(ShowListRow(s, row));
    // Every list row gets a call, in list order: 0 switches a marker's highlight off and 1
    // switches it on for the chosen row.
    EXPECT_EQ(page.CallsOf(QStringLiteral("ActiveMarker(")),
              (QStringList{QStringLiteral("ActiveMarker('公示地','5',0)"), QStringLiteral("ActiveMarker('基準地','5',1)")}));
    // All five layers are redrawn in this fixed order, although the list holds rows of just two of
    // them.
    EXPECT_EQ(page.CallsOf(QStringLiteral("LayerRedraw(")),
              (QStringList{QStringLiteral("LayerRedraw('対象地')"), QStringLiteral("LayerRedraw('公示地')"),
                           QStringLiteral("LayerRedraw('基準地')"), QStringLiteral("LayerRedraw('取引事例')"),
                           QStringLiteral("LayerRedraw('賃貸事例')")}));
}

TEST_F(MapListRowsTest, FailingHighlightStopsBeforeTheRedraw) {
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerTransaction, QStringLiteral("2"));
    // The fake page fails any call whose text starts with this prefix. The responder below
    // supplies the OK for the error box that follows.
    page.failPrefix = QStringLiteral("ActiveMarker(");
    MsgBoxResponder box;
    box.answer(vbOK);
    int row = 1;
    EXPECT_FALSE(ShowListRow(s, row));
    // With two rows in the list, a single recorded call shows that the loop over the markers ends
    // at the first failure.
    EXPECT_EQ(page.CallsOf(QStringLiteral("ActiveMarker(")).size(), 1);
    EXPECT_TRUE(page.CallsOf(QStringLiteral("LayerRedraw(")).isEmpty());
}

TEST_F(MapListRowsTest, RowZeroStandsForTheActiveRow) {
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerTransaction, QStringLiteral("2"));
    s.list.SetActiveCell(1, 2);
    // The row argument is passed by reference. A 0 is replaced by the active row, here 2, and the
    // caller sees the resolved number afterwards.
    int row = 0;
    ASSERT_TRUE(ShowListRow(s, row));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(value(1), kLayerTransaction);
}

// Choosing row 1 leaves the pending mark and its prompt untouched, so the user can still pick
// another row. Choosing row 2 writes the mark into that row and empties pendingMark.
TEST_F(MapListRowsTest, PendingMarkStaysWhenRowOneIsChosenAndMovesToALaterRow) {
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerTransaction, QStringLiteral("2"));
    s.pendingMark = QStringLiteral("ｂ");
    s.SetMessage(QStringLiteral("ｂ 事例を選択してください。"));
    int row = 1;
    ASSERT_TRUE(ShowListRow(s, row));
    EXPECT_EQ(s.pendingMark, QStringLiteral("ｂ"));
    EXPECT_EQ(s.message, QStringLiteral("ｂ 事例を選択してください。"));
    row = 2;
    ASSERT_TRUE(ShowListRow(s, row));
    EXPECT_TRUE(s.pendingMark.isEmpty());
    // GetGridText takes the row before the column, while the grid's own SetText and GetText take
    // the column first. Swapping them still compiles, as both are integers.
    EXPECT_EQ(GetGridText(s.list, 2, MapCol::kMark), QStringLiteral("ｂ"));
}

// A mark another row holds moves: that row loses it and turns black, the chosen row turns red.
TEST_F(MapListRowsTest, PendingMarkMovesFromTheRowThatHeldIt) {
    addRow(kLayerTarget, QStringLiteral("1"));
    const int old = addRow(kLayerTransaction, QStringLiteral("2"));
    const int chosen = addRow(kLayerTransaction, QStringLiteral("3"));
    s.list.SetText(MapCol::kMark, old, QStringLiteral("ａ"));
    // The colour value keeps red in its low byte, so 0x0000FF is red, not blue. The block runs
    // from the first to the last column of the old row.
    s.list.SetForeColor(GridBlock(1, old, s.list.MaxCols(), old), 0x0000FF);
    s.pendingMark = QStringLiteral("ａ");
    s.SetMessage(QStringLiteral("ａ 事例を選択してください。"));
    int row = chosen;
    ASSERT_TRUE(ShowListRow(s, row));
    EXPECT_TRUE(GetGridText(s.list, old, MapCol::kMark).isEmpty());
    EXPECT_EQ(GetGridText(s.list, chosen, MapCol::kMark), QStringLiteral("ａ"));
    // The first column, the mark column and the last column stand for the whole row, showing that
    // the colour is not limited to the mark cell.
    for (int c : {1, MapCol::kMark, MapCol::kCount}) {
        EXPECT_EQ(s.list.ForeColor(c, old), 0) << c;
        EXPECT_EQ(s.list.ForeColor(c, chosen), 0x0000FF) << c;
    }
    EXPECT_TRUE(s.message.isEmpty());
}

// The transaction panel's number is 管理１ with "-" and 管理２ when that is set ("0" is not); its address
// joins the municipality, 所在地番 and 地番.
TEST_F(MapListRowsTest, TransactionPanelShowsTheCaseKeyAndTheJoinedAddress) {
    // A second key of "3" is appended as "-3", while "0" and an empty text both leave "R05-012"
    // alone.
    const std::pair<const char *, const char *> keys[] = {{"3", "R05-012-3"}, {"0", "R05-012"}, {"", "R05-012"}};
    for (const auto &[key2, shown] : keys) {
        s.list.SetMaxRows(0);
        const int r = addRow(kLayerTransaction, QStringLiteral("R05-012"), QString::fromUtf8(key2));
        // Columns 9, 38 and 39 are the address parts, joined in that order without a separator:
        // 千代田区, 一番町 and 1番 give 千代田区一番町1番.
        s.list.SetText(9, r, QStringLiteral("千代田区"));
        s.list.SetText(38, r, QStringLiteral("一番町"));
        s.list.SetText(39, r, QStringLiteral("1番"));
        int row = r;
        ASSERT_TRUE(ShowListRow(s, row));
        EXPECT_EQ(value(2), QString::fromUtf8(shown)) << key2;
        EXPECT_EQ(value(4), QStringLiteral("千代田区一番町1番"));
    }
}

TEST_F(MapListRowsTest, RowChangeCentresOnTheNewRowUnlessTheShowFailed) {
    addRow(kLayerTarget, QStringLiteral("1"));
    const int r = addRow(kLayerTransaction, QStringLiteral("2"));
    s.list.SetText(MapCol::kLat, r, QStringLiteral("35.5"));
    s.list.SetText(MapCol::kLon, r, QStringLiteral("139.25"));
    EXPECT_TRUE(List_RowChange(s, r));
    EXPECT_EQ(page.CallsOf(QStringLiteral("setMapCenter(")), QStringList{QStringLiteral("setMapCenter('35.5','139.25')")});
    EXPECT_FALSE(s.busy);

    // The recorded calls are cleared so that the centring from the first half can't be mistaken
    // for one made after the failed redraw.
    page.calls.clear();
    page.failPrefix = QStringLiteral("LayerRedraw(");
    MsgBoxResponder box;
    box.answer(vbOK);
    EXPECT_FALSE(List_RowChange(s, r));
    EXPECT_TRUE(page.CallsOf(QStringLiteral("setMapCenter(")).isEmpty());
    // The busy flag must be released on the failing path too. If it stayed set, the handlers would
    // ignore every later event.
    EXPECT_FALSE(s.busy);
}

// A refused event returns false, sends nothing to the page and leaves the flag set, because it
// belongs to the operation still running.
TEST_F(MapListRowsTest, EventsAreIgnoredWhileBusy) {
    addRow(kLayerTarget, QStringLiteral("1"));
    s.busy = true;
    EXPECT_FALSE(List_RowChange(s, 1));
    EXPECT_FALSE(List_CheckClick(s, 1, 1, 0));
    EXPECT_FALSE(Prop_CheckClick(s, 1, 1, 1));
    EXPECT_TRUE(page.calls.isEmpty());
    EXPECT_TRUE(s.busy);
}

TEST_F(MapListRowsTest, ListTickShowsOrHidesOneMarkerAndRedrawsDistanceLinesOnlyWhileTheToolIsDown) {
    addRow(kLayerTarget, QStringLiteral("1"));
    const int r = addRow(kLayerTransaction, QStringLiteral("T"), QStringLiteral("3"));
    // The arguments are column, row and new tick value. The marker is addressed by layer and
    // joined key, so "T" and "3" become 'T-3', and the tick is passed on as the last argument.
    ASSERT_TRUE(List_CheckClick(s, MapCol::kShown, r, 0));
    EXPECT_EQ(page.CallsOf(QStringLiteral("displayFeature(")),
              QStringList{QStringLiteral("displayFeature('取引事例','T-3',0)")});
    EXPECT_EQ(page.CallsOf(QStringLiteral("LayerRedraw(")).size(), 5);
    EXPECT_TRUE(page.CallsOf(QStringLiteral("clearLayer(")).isEmpty());

    page.calls.clear();
    // With the distance tool down, a tick also clears the distance line layer. In the first half,
    // with the tool up, that layer is left alone.
    s.SetToolPressed(QStringLiteral("ID_対象地からの距離計測"), true);
    ASSERT_TRUE(List_CheckClick(s, MapCol::kShown, r, 1));
    EXPECT_EQ(page.CallsOf(QStringLiteral("displayFeature(")),
              QStringList{QStringLiteral("displayFeature('取引事例','T-3',1)")});
    EXPECT_EQ(page.CallsOf(QStringLiteral("clearLayer(")), QStringList{QStringLiteral("clearLayer('対象地までの距離')")});

    page.calls.clear();
    // A click in another column counts as handled: the result is true, but no call goes out.
    EXPECT_TRUE(List_CheckClick(s, MapCol::kLayer, r, 1));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapListRowsTest, LabelTickIsStoredOnlyForTargetAndTransactionPanels) {
    Map_EnsureWindowIni();
    const QString ini = Map_WindowIniPath();
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerOfficial, QStringLiteral("2"));
    // The active cell and the shown row are set to the same row, so the list and the panel agree
    // on the layer whose label is ticked.
    s.list.SetActiveCell(1, 1);
    int row = 1;
    ASSERT_TRUE(ShowListRow(s, row));
    page.calls.clear();
    ASSERT_TRUE(Prop_CheckClick(s, MapPropCol::kShow, 5, 1));
    // Item 5 of the target panel is stored under the layer's name as section and "005" as key, and
    // the page is told through 'ID_005'.
    EXPECT_EQ(ReadIni(kLayerTarget, QStringLiteral("005"), ini), QStringLiteral("1"));
    EXPECT_EQ(page.calls, QStringList{QStringLiteral("setLabel('対象地','ID_005',1)")});
    ASSERT_TRUE(Prop_CheckClick(s, MapPropCol::kShow, 5, 0));
    // Unticking stores an explicit "0" and does not remove the key.
    EXPECT_EQ(ReadIni(kLayerTarget, QStringLiteral("005"), ini), QStringLiteral("0"));

    // A published-point panel changes on the screen only.
    s.list.SetActiveCell(1, 2);
    row = 2;
    ASSERT_TRUE(ShowListRow(s, row));
    page.calls.clear();
    // The handler still returns true for a published-point item, yet neither the ini file nor the
    // page changes.
    ASSERT_TRUE(Prop_CheckClick(s, MapPropCol::kShow, 8, 1));
    EXPECT_TRUE(ReadIni(kLayerOfficial, QStringLiteral("008"), ini).isEmpty());
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapListRowsTest, AdoptionMenuItemsByCallerAndKind) {
    struct Case {
        const char *caller;
        int flag;
        QList<int> shown;
    };
    // The flag's meaning depends on the caller. For KAN_JireiSelect, 4 adds items 6 to 9 to what 5
    // shows. For SI_08, 1 and 2 differ in offering item 10 or 11, and 3 hides nothing. Items 12
    // and 13 remain in every case.
    const Case cases[] = {
        {"KAN_JireiSelect", 5, {1, 2, 3, 4, 5, 12, 13}},
        {"KAN_JireiSelect", 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}},
        {"SI_08", 1, {10, 12, 13}},
        {"SI_08", 2, {11, 12, 13}},
        {"SI_08", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case &c : cases) {
        // The function returns the hidden items, so the loop turns that set into the ascending
        // list of visible items from 1 to 13.
        const QSet<int> hidden = Menu01_HiddenItems(QString::fromLatin1(c.caller), c.flag);
        QList<int> shown;
        for (int i = 1; i <= 13; ++i)
            if (!hidden.contains(i))
                shown << i;
        EXPECT_EQ(shown, c.shown) << c.caller << " " << c.flag;
    }
    EXPECT_FALSE(Menu01_Offered(QStringLiteral("SI_05")));
}

// The conditions are tried one at a time: no rows, then row 1 active, then row 2, which allows the
// menu. The last check keeps row 2 and changes the caller alone, so the refusal comes from the
// caller.
TEST_F(MapListRowsTest, MenuPopsUpOnlyWithRowsAndNotOnRowOne) {
    s.caller = QStringLiteral("KAN_JireiSelect");
    EXPECT_FALSE(Menu01_CanPopUp(s));
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerTransaction, QStringLiteral("2"));
    s.list.SetActiveCell(1, 1);
    EXPECT_FALSE(Menu01_CanPopUp(s));
    s.list.SetActiveCell(1, 2);
    EXPECT_TRUE(Menu01_CanPopUp(s));
    s.caller = QStringLiteral("SI_T01");
    EXPECT_FALSE(Menu01_CanPopUp(s));
}

} // namespace
} // namespace doza::test
