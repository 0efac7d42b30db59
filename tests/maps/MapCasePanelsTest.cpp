/*
 * Runs the setup of the transaction and rental item panels and reads the finished property grid
 * back. Each test writes its choices to two ini files, names a calling screen in the session and
 * then runs the setup, so the files and the caller must be in place first. Tests that run several
 * setups empty the grid before each one. Small row queries turn hidden, ticked, label and red rows
 * into lists of row numbers, which the expectations compare whole.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/Context.h"
#include "grid/GridTypes.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/instance/ProgramFolder.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class MapCasePanelsTest : public test::TestEnv {
protected:
    // The data path and file number are set before WorkFolderPath() is asked for. Both folders are
    // then made, because tick() and setting() write their ini files there and do not create
    // folders themselves.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("Data"));
        workFile().glFileNo = 1;
        QDir().mkpath(WorkFolderPath());
        QDir().mkpath(AppPath() + U("/Map"));
    }
    // The section is a layer's name and the key an item's row number as three digits, so "003"
    // with "1" ticks row 3. A failed write ends this helper but not the calling test.
    void tick(const QString &section, const char *key, const char *value) {
        ASSERT_TRUE(WritePrivateProfileString(section, U(key), U(value), AppPath() + U("/Map/FrmMapDisp.ini")));
    }
    void setting(const char *section, const char *key, const char *value) {
        ASSERT_TRUE(WritePrivateProfileString(U(section), U(key), U(value), WorkFolderPath() + U("QvMapSetting.ini")));
    }
    // Rows count from 1 and MaxRows() is included, so an empty panel gives an empty list.
    QList<int> rowsWhere(const std::function<bool(int)> &test) const {
        QList<int> out;
        for (int r = 1; r <= s.prop.MaxRows(); ++r)
            if (test(r))
                out << r;
        return out;
    }
    QList<int> hidden() const {
        return rowsWhere([&](int r) { return s.prop.RowHidden(r); });
    }
    // Looks at the cell text alone, so a row can count as ticked while it is hidden.
    QList<int> ticked() const {
        return rowsWhere([&](int r) { return s.prop.GetText(MapPropCol::kShow, r) == u"1"; });
    }
    // Rows whose show cell is no check box, which are the label rows that cannot be ticked.
    QList<int> plain() const {
        return rowsWhere([&](int r) { return s.prop.CellType(MapPropCol::kShow, r) != kCellTypeCheckBox; });
    }
    QList<int> red() const {
        return rowsWhere([&](int r) { return s.prop.ForeColor(MapPropCol::kCaption, r) == 0x0000FF; });
    }

    MapSession s;
};

TEST_F(MapCasePanelsTest, TransactionPanelLaysOutItsThirtyNineItems) {
    s.caller = U("SI_05");
    ASSERT_TRUE(ToriJireiPanel_Setup(s));
    ASSERT_EQ(s.prop.MaxRows(), 39);
    // A sample of captions. Rows 28 and 31 carry the same text, so an item is known by its row and
    // key, not by its caption.
    const std::pair<int, const char *> captions[] = {
        {1, "区分"},      {2, "番号"},        {4, "所在及び地番"}, {10, "更地補正後価格"},
        {17, "査定価格"}, {21, "地域の特性"}, {28, "道路距離"},    {31, "道路距離"},
        {39, "買主"}};
    for (const auto &[row, text] : captions)
        EXPECT_EQ(s.prop.GetText(MapPropCol::kCaption, row), U(text)) << row;
    for (int r = 1; r <= 39; ++r) {
        // The key is the row number padded with zeros, so row 7 gives "007". The ini entries
        // written by tick() use the same form.
        EXPECT_EQ(s.prop.GetText(MapPropCol::kKey, r), QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(s.prop.BackColor(MapPropCol::kCaption, r), kColorButtonFace);
        EXPECT_EQ(s.prop.BackColor(MapPropCol::kValue, r), 0xFFFFFF);
        EXPECT_FALSE(s.prop.Lock(MapPropCol::kShow, r));
        // Key to value columns are locked on each row, which leaves the show cell as the one the
        // user can change.
        for (int c = MapPropCol::kKey; c <= MapPropCol::kValue; ++c)
            EXPECT_TRUE(s.prop.Lock(c, r)) << c << "," << r;
    }
    EXPECT_TRUE(s.prop.ColHidden(MapPropCol::kKey));
    EXPECT_EQ(s.prop.ColWidth(MapPropCol::kCaption), 13);
    EXPECT_EQ(s.prop.ColWidth(MapPropCol::kValue), 60);
    EXPECT_EQ(plain(), (QList<int>{1, 2, 6, 7}));
    EXPECT_TRUE(s.prop.TypeEditMultiLine(MapPropCol::kValue, 21));
    EXPECT_TRUE(hidden().isEmpty());
    EXPECT_TRUE(ticked().isEmpty());  // no label choices yet
    EXPECT_EQ(red(), QList<int>{10}); // no map settings: 更地補正後価格
}

TEST_F(MapCasePanelsTest, TransactionPanelHidesTheSlotItemsWhereNoLoaderFillsThem) {
    const std::pair<const char *, bool> callers[] = {
        {"KAN_JireiSelect", true}, {"KAN_JireiIchiran", true}, {"SI_T01", true}, {"SI_05", false}, {"SI_08", false}};
    // Of these five entries, two end in a tick: 003 and 017. Row 2 is a label, 005 holds "0", and
    // 004 stands in the target layer's section.
    tick(kLayerTransaction, "002", "1");
    tick(kLayerTransaction, "003", "1");
    tick(kLayerTransaction, "005", "0");
    tick(kLayerTransaction, "017", "1");
    tick(kLayerTarget, "004", "1"); // another layer's choice
    for (const auto &[caller, hides] : callers) {
        s.caller = U(caller);
        // Dropping the rows makes the setup build them anew, so a row hidden for one caller cannot
        // carry over to the next.
        s.prop.SetMaxRows(0);
        ASSERT_TRUE(ToriJireiPanel_Setup(s));
        EXPECT_EQ(hidden(), hides ? (QList<int>{16, 17}) : QList<int>()) << caller;
        // 002 sits on a label cell; 017 is ticked also when hidden.
        EXPECT_EQ(ticked(), (QList<int>{3, 17})) << caller;
    }
}

TEST_F(MapCasePanelsTest, PriceChoiceColoursOneCaption) {
    // "6", "7" and "8" pick rows 10, 15 and 17. An entry that is present but empty colours
    // nothing, unlike a missing settings file, which gives row 10.
    const std::pair<const char *, QList<int>> transaction[] = {
        {"6", {10}}, {"7", {15}}, {"8", {17}}, {"9", {}}, {"", {}}};
    s.caller = U("SI_05");
    for (const auto &[value, rows] : transaction) {
        setting("ToriJireiSetting", "TORI_VISIBLE_KAKAKU", value);
        s.prop.SetMaxRows(0);
        ASSERT_TRUE(ToriJireiPanel_Setup(s));
        EXPECT_EQ(red(), rows) << value;
    }
    // Here the empty entry does fall back to row 11, the same as with no settings at all, while
    // "0" colours nothing.
    const std::pair<const char *, QList<int>> rental[] = {{"13", {11}}, {"14", {12}}, {"", {11}}, {"0", {}}};
    for (const auto &[value, rows] : rental) {
        setting("ChintaiSetting", "CHINTAI_VISIBLE_KAKAKU", value);
        s.prop.SetMaxRows(0);
        ASSERT_TRUE(RentalPanel_Setup(s));
        EXPECT_EQ(red(), rows) << value;
    }
}

TEST_F(MapCasePanelsTest, RentalPanelShowsTheDirectMethodItemsOnlyForTheDirectMethodCard) {
    // Row 7 is a label on this panel, so its tick is ignored. Row 18 belongs to the block 17 to 21
    // and stays ticked for the callers that hide it.
    tick(kLayerRental, "007", "1");
    tick(kLayerRental, "011", "1");
    tick(kLayerRental, "018", "1");
    for (const char *caller : {"SI_S01", "SI_S05", "KAN_JireiSelect"}) {
        s.caller = U(caller);
        s.prop.SetMaxRows(0);
        ASSERT_TRUE(RentalPanel_Setup(s));
        ASSERT_EQ(s.prop.MaxRows(), 31);
        EXPECT_EQ(hidden(), s.caller == u"SI_S01" ? QList<int>() : (QList<int>{17, 18, 19, 20, 21})) << caller;
        EXPECT_EQ(plain(), (QList<int>{1, 2, 7, 8}));
        EXPECT_EQ(ticked(), (QList<int>{11, 18}));
        EXPECT_EQ(red(), QList<int>{11}); // no map settings: 実質賃料
    }
    // These checks see the panel left by the last caller of the loop; captions and widths are not
    // compared for the other two.
    EXPECT_EQ(s.prop.ColWidth(MapPropCol::kCaption), 15);
    EXPECT_EQ(s.prop.GetText(MapPropCol::kCaption, 6), U("ビルアパート名"));
    EXPECT_EQ(s.prop.GetText(MapPropCol::kCaption, 31), U("建築年月日"));
    EXPECT_EQ(s.prop.GetText(MapPropCol::kKey, 31), U("031"));
}

} // namespace
