/*
 * Checks that a screen's sort choice of mode, item and order comes back from an INI file, and that
 * Load reads the mode by the rule its caller passes. The tests use one INI file, with the screen's
 * name telling the entries apart.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/SortKeys.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

using Mode = SimpleSortChoice::ModeText;

class SimpleSortChoiceTest : public test::TestEnv {};

// The two list screens read a stored mode differently: one by its text, one by its numeric value.
TEST_F(SimpleSortChoiceTest, StoredModeReadsByTheScreensRule) {
    const QString ini = path("QvSystem.ini");
    const struct {
        const char *stored;
        int exact, numeric;
    } cases[] = {{"1", 1, 1}, {"1.0", 0, 1}, {"1x", 0, 1}, {"0", 0, 0}, {"2", 0, 0}, {"", 0, 0}};
    // Exact gives 1 only for the text "1". Numeric goes by the value at the start, so "1x" and
    // "1.0" give 1 there. "2" gives 0 under both rules: a mode other than 1 is not passed through.
    for (const auto &c : cases) {
        WriteIni("並べ替え区分", "F", ini, QString::fromUtf8(c.stored));
        EXPECT_EQ(SimpleSortChoice::Load(ini, "F", Mode::Exact).mode, c.exact) << c.stored;
        EXPECT_EQ(SimpleSortChoice::Load(ini, "F", Mode::Numeric).mode, c.numeric) << c.stored;
    }
}

TEST_F(SimpleSortChoiceTest, SavedChoiceComesBackPerScreenAndEmptyTextsReadAsDefaults) {
    const QString ini = path("QvSystem.ini");
    SimpleSortChoice{1, "宅地番号順", "降順"}.Save(ini, "A");
    SimpleSortChoice{0, "", ""}.Save(ini, "B");
    const SimpleSortChoice a = SimpleSortChoice::Load(ini, "A", Mode::Exact);
    EXPECT_EQ(std::tie(a.mode, a.item, a.order), std::make_tuple(1, QString("宅地番号順"), QString("降順")));
    // The item is stored empty, so the defaults expected below are filled in by Load, not by Save.
    EXPECT_EQ(ReadIni("簡易並べ替え項目", "B", ini), "");
    const SimpleSortChoice b = SimpleSortChoice::Load(ini, "B", Mode::Numeric);
    EXPECT_EQ(std::tie(b.mode, b.item, b.order), std::make_tuple(0, QString("親子順"), QString("昇順")));
}

} // namespace
} // namespace doza
