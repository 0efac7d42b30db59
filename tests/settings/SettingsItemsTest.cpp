/*
 * Checks the fixed tables that tie the controls of the settings screen to the items stored for
 * them, and the rules by which one control changes others. The key tests guard the storage format:
 * a control whose key moved would read another control's stored value. The form tests work on
 * SettingsForm in memory alone and check which options and boxes are cleared, ticked or disabled
 * when one is set.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "settings/SettingsItems.h"

using namespace doza;

namespace {

using K = SettingsControlKind;

// Checks known keys first, then walks through the controls to see that no two share a key.
TEST(SettingsItems, EveryControlHasItsOwnKeyInTheFixedRanges) {
    // Boxes 0 to 99 are stored at 100 plus the index. From box 100 on it is 500 plus the index, so
    // box 128 is item 628, because items from 200 belong to the options.
    const struct {
        K kind;
        int index;
        SettingsTable table;
        int item;
    } cases[] = {
        {K::Text, 0, SettingsTable::Text, 0},        {K::Text, 1, SettingsTable::Text, 1},
        {K::Combo, 0, SettingsTable::Text, 100},     {K::Check, 0, SettingsTable::Number, 100},
        {K::Check, 99, SettingsTable::Number, 199},  {K::Check, 100, SettingsTable::Number, 600},
        {K::Check, 128, SettingsTable::Number, 628}, {K::Option, 0, SettingsTable::Number, 200},
        {K::Option, 92, SettingsTable::Number, 292},
    };
    for (const auto &c : cases) {
        const SettingsItemKey key = ItemKeyOf(c.kind, c.index);
        EXPECT_EQ(key.table, c.table) << c.index;
        EXPECT_EQ(key.index, c.item) << c.index;
    }

    std::map<K, int> counts;
    std::set<std::pair<int, int>> keys;
    for (const SettingsControl &c : SettingsControls()) {
        ++counts[c.kind];
        // A grid has no single key; its cells get theirs from GridItemKey.
        if (c.kind == K::Grid)
            continue;
        const SettingsItemKey key = ItemKeyOf(c.kind, c.index);
        // Inserting into the set fails for a key already there, which reveals two controls sharing
        // one item.
        EXPECT_TRUE(keys.insert({static_cast<int>(key.table), key.index}).second) << key.index;
        if (key.table == SettingsTable::Number)
            EXPECT_TRUE((key.index >= 100 && key.index <= 292) || (key.index >= 600 && key.index <= 628)) << key.index;
        else
            EXPECT_TRUE(key.index == 0 || key.index == 1 || key.index == 100) << key.index;
    }
    EXPECT_EQ(counts[K::Check], 129);
    EXPECT_EQ(counts[K::Option], 93);
    EXPECT_EQ(counts[K::Text], 2);
    EXPECT_EQ(counts[K::Combo], 1);
    EXPECT_EQ(counts[K::Grid], 6);
    EXPECT_EQ(SectionOf(K::Check, 81), 3);
    EXPECT_EQ(SectionOf(K::Option, 82), 1);
    EXPECT_EQ(SectionOf(K::Grid, 3), 8);
    // There are 129 boxes, so index 129 is one past the last and belongs to no section.
    EXPECT_EQ(SectionOf(K::Check, 129), -1);
}

TEST(SettingsItems, EveryOptionBelongsToAGroupOfAtLeastTwo) {
    std::map<int, int> sizes;
    for (int o = 0; o < kSettingsOptions; ++o) {
        // Stops the test on a negative group, which could not be used as an index into the frames
        // below.
        ASSERT_GE(OptionGroupOf(o), 0) << o;
        ++sizes[OptionGroupOf(o)];
    }
    for (const auto &[group, size] : sizes)
        EXPECT_GE(size, 2) << SettingsFrames()[group].section;
    // The farmland style belongs to the summary styles, not to the sheet styles it also selects.
    EXPECT_EQ(OptionGroupOf(82), OptionGroupOf(73));
    EXPECT_NE(OptionGroupOf(82), OptionGroupOf(72));
}

TEST(SettingsItems, GridCellsAreLabelsTextsOrNumbers) {
    const struct {
        int grid;
        int texts;
        int numbers;
    } cases[] = {{1, 9, 0}, {2, 18, 0}, {3, 5, 55}, {4, 6, 0}, {5, 6, 0}, {6, 6, 0}};
    // Counts the cells that can be filled in. Grid 3 has texts in row 1 and numbers in rows 2 to
    // 12, over five columns: 5 texts and 11 times 5, or 55, numbers.
    for (const auto &c : cases) {
        const SettingsGrid &g = SettingsGridOf(c.grid);
        int texts = 0;
        int numbers = 0;
        for (int r = 1; r <= g.rows; ++r)
            for (int col = 1; col <= g.columns; ++col) {
                const GridCellKind kind = GridCellKindOf(c.grid, r, col);
                texts += kind == GridCellKind::Text;
                numbers += kind == GridCellKind::Number;
            }
        EXPECT_EQ(texts, c.texts) << c.grid;
        EXPECT_EQ(numbers, c.numbers) << c.grid;
    }
    EXPECT_EQ(GridCellKindOf(3, 1, 1), GridCellKind::Label);
    EXPECT_EQ(GridCellKindOf(3, 12, 1), GridCellKind::Label);
    EXPECT_EQ(GridCellKindOf(3, 13, 2), GridCellKind::Label); // outside the grid
    EXPECT_EQ(GridItemKey(3, 2, 2).table, SettingsTable::GridNumber);
    EXPECT_EQ(GridItemKey(3, 1, 2).table, SettingsTable::GridText);
    // Headings are indexed by grid row, so element 12 belongs to the last row.
    EXPECT_EQ(GridRowHeadings(3).at(12), QStringLiteral("100,000,000,000以上"));
    EXPECT_EQ(GridCellChoices(2, 2), (QStringList{QStringLiteral("整数"), QStringLiteral("小数１位")}));
}

// Options 73 and 82 share a group while 72 is in another, so choosing 82 clears 73 and leaves 72
// chosen.
TEST(SettingsForm, ChoosingAnOptionClearsOnlyItsGroup) {
    SettingsForm f;
    f.SetOption(72, true);
    f.SetOption(73, true);
    f.SetOption(82, true);
    EXPECT_FALSE(f.Option(73));
    EXPECT_TRUE(f.Option(72));
    f.SetOption(82, false); // clearing chooses nothing else
    EXPECT_FALSE(f.Option(73));
    EXPECT_FALSE(f.Option(82));
}

// Ticking either of boxes 102 and 121 clears and disables the other; unticking it enables the
// other again.
TEST(SettingsForm, DistancesInMetresAndKilometresExcludeEachOther) {
    SettingsForm f;
    f.SetCheck(121, 1);
    f.SetCheck(102, 1);
    EXPECT_EQ(f.Check(121), 0);
    EXPECT_FALSE(f.CheckEnabled(121));
    f.SetCheck(102, 0);
    EXPECT_TRUE(f.CheckEnabled(121));
    EXPECT_EQ(f.Check(121), 0); // enabled again, not ticked again
    f.SetCheck(121, 1);
    EXPECT_FALSE(f.CheckEnabled(102));
    EXPECT_EQ(f.Check(102), 0);
}

// Box 86 follows box 117 both ways. Summary style option 12 clears the two and disables 117, and
// option 73 enables 117 again without restoring its tick.
TEST(SettingsForm, GroupEvaluationFollowsTheSummaryStyle) {
    SettingsForm f;
    f.SetCheck(117, 1);
    EXPECT_EQ(f.Check(86), 1);
    f.SetOption(12, true);
    EXPECT_EQ(f.Check(117), 0);
    EXPECT_EQ(f.Check(86), 0);
    EXPECT_FALSE(f.CheckEnabled(117));
    f.SetOption(73, true);
    EXPECT_TRUE(f.CheckEnabled(117));
    EXPECT_EQ(f.Check(117), 0);
    f.SetCheck(117, 1);
    f.SetCheck(117, 0);
    EXPECT_EQ(f.Check(86), 0);
}

TEST(SettingsForm, ComboSelectsOnlyListedItems) {
    SettingsForm f;
    f.SetComboItems({QStringLiteral("2027標準"), QStringLiteral("別表A")});
    EXPECT_FALSE(f.HasComboSelection());
    EXPECT_TRUE(f.SelectComboText(QStringLiteral("別表A")));
    EXPECT_EQ(f.ComboText(), QStringLiteral("別表A"));
    // A text that is not listed also removes the selection made before, so the combo does not keep
    // 別表A.
    EXPECT_FALSE(f.SelectComboText(QStringLiteral("別表Z")));
    EXPECT_EQ(f.ComboText(), QString());
}

} // namespace
