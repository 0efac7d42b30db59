#include <QFile>
#include <gtest/gtest.h>

#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "common/SettingsRecord.h"
#include "settings/SettingsTestSupport.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

class SettingsStore : public SettingsWorkFile {};

// A form whose every control holds something other than the 2027 standard.
SettingsForm VariedForm() {
    SettingsForm f;
    f.SetComboItems({U("2027標準"), U("別表A")});
    f.SelectComboText(U("別表A"));
    for (int i = 0; i < kSettingsOptions; ++i)
        if (i % 4 == 1)
            f.SetOption(i, true);
    for (int i = 0; i < kSettingsChecks; ++i)
        f.SetCheck(i, (i * 7) % 3 == 0 ? 1 : 0);
    f.SetText(0, U("許諾第7号"));
    f.SetText(1, U("意見書"));
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        for (int r = 1; r <= grid.rows; ++r) {
            for (int c = 1; c <= grid.columns; ++c) {
                if (GridCellKindOf(g, r, c) == GridCellKind::Text)
                    f.SetGridText(g, r, c, GridCellChoices(g, r).last());
                else if (GridCellKindOf(g, r, c) == GridCellKind::Number)
                    f.SetGridNumber(g, r, c, r * 10 + c + 0.5);
            }
        }
    }
    return f;
}

// Compares the values of every control.
void ExpectSameControls(const SettingsForm &a, const SettingsForm &b) {
    for (int i = 0; i < kSettingsChecks; ++i)
        EXPECT_EQ(a.Check(i), b.Check(i)) << "Check1(" << i << ")";
    for (int i = 0; i < kSettingsOptions; ++i)
        EXPECT_EQ(a.Option(i), b.Option(i)) << "Option1(" << i << ")";
    for (int i = 0; i < kSettingsTexts; ++i)
        EXPECT_EQ(a.Text(i), b.Text(i));
    EXPECT_EQ(a.ComboText(), b.ComboText());
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        for (int r = 1; r <= grid.rows; ++r)
            for (int c = 1; c <= grid.columns; ++c) {
                EXPECT_EQ(a.GridText(g, r, c), b.GridText(g, r, c)) << g << " " << r << " " << c;
                EXPECT_EQ(a.GridNumber(g, r, c), b.GridNumber(g, r, c)) << g << " " << r << " " << c;
            }
    }
}

TEST_F(SettingsStore, SavedControlsLoadBackAndASecondSaveAddsNoRows) {
    const SettingsForm saved = VariedForm();
    SaveSettingsDb(saved);
    const struct {
        const char *table;
        long rows;
    } counts[] = {{"主テーブル", 1},
                  {"文字テーブル", 3},
                  {"数値テーブル", kSettingsChecks + kSettingsOptions},
                  {"SS文字テーブル", 9 + 18 + 5 + 3 * 6},
                  {"SS数値テーブル", 55}};
    for (const auto &c : counts)
        EXPECT_EQ(rowCount(U(c.table)), c.rows) << c.table;

    SettingsForm loaded;
    loaded.SetComboItems(saved.ComboItems());
    LoadSettingsForm(loaded);
    ExpectSameControls(loaded, saved);

    SaveSettingsDb(loaded);
    for (const auto &c : counts)
        EXPECT_EQ(rowCount(U(c.table)), c.rows) << c.table;
}

TEST_F(SettingsStore, ControlsAreStoredUnderTheirKeys) {
    SettingsForm f;
    f.SetCheck(99, 1);
    f.SetCheck(100, 1);
    f.SetOption(73, true);
    f.SetText(1, U("調書"));
    f.SetGridText(3, 1, 4, U("切り捨て"));
    f.SetGridNumber(3, 12, 6, 7);
    SaveSettingsDb(f);
    const QString numbers = U("数値テーブル");
    EXPECT_EQ(stored(numbers, 199).toDouble(), 1);
    EXPECT_EQ(stored(numbers, 600).toDouble(), 1);
    EXPECT_EQ(stored(numbers, 100).toDouble(), 0);
    EXPECT_EQ(stored(U("文字テーブル"), 1).toString(), U("調書"));
    EXPECT_EQ(stored(U("SS文字テーブル"), 3, 1, 4).toString(), U("切り捨て"));
    EXPECT_EQ(stored(U("SS数値テーブル"), 3, 12, 6).toDouble(), 7);
    // One chosen button per group: -1 there, 0 in the others.
    for (int option : {12, 15, 16, 27, 40, 68, 82})
        EXPECT_EQ(stored(numbers, 200 + option).toDouble(), 0) << option;
    EXPECT_EQ(stored(numbers, 273).toDouble(), -1);
    // Labels and the range between the two check-box blocks are never written.
    EXPECT_FALSE(stored(U("SS数値テーブル"), 3, 2, 1).isValid());
    EXPECT_FALSE(stored(U("SS文字テーブル"), 3, 2, 1).isValid());
    Database db;
    ASSERT_TRUE(DB_Open(db, settingsFile()));
    Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 数値テーブル WHERE インデックス番号 BETWEEN 293 AND 599"),
                                    RecordsetType::Snapshot);
    EXPECT_EQ(Nz_Num(rs.Value(0)), 0);
    rs.Close();
    DB_Close(db);
}

TEST_F(SettingsStore, SavingReloadsTheRecord) {
    SettingsForm f;
    SetSettingsDefaults(f, std::nullopt, kStandardStyle2027);
    f.SetOption(32, true);
    f.SetCheck(41, 1);
    SaveSettingsDb(f);
    EXPECT_EQ(gtSettings().PrintStyleNo, 3);
    EXPECT_EQ(gtSettings().SubjectFrontDepth2Dec, 1);
    EXPECT_EQ(styleNames().gszPrintStyle, U("2027rivuvi様式"));
}

TEST_F(SettingsStore, AFileNeverSavedLoadsAsTheStandardPreset) {
    createSettings();
    putNumbers({{273, 0}, {212, -1}, {141, 1}});
    putText(1, U("調書"));
    SettingsForm loaded;
    LoadSettingsForm(loaded);
    SettingsForm preset;
    SetSettingsDefaults(preset, std::nullopt, kStandardStyle2027);
    ExpectSameControls(loaded, preset);
    EXPECT_TRUE(loaded.Option(73));
}

TEST_F(SettingsStore, AMissingFileLeavesTheControlsAlone) {
    SettingsForm f;
    f.SetCheck(5, 1);
    f.SetOption(12, true);
    const SettingsForm before = f;
    LoadSettingsForm(f);
    EXPECT_TRUE(f == before);
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

TEST_F(SettingsStore, ComboWithoutSelectionStoresTheEmptyTextAndAnUnknownNameSelectsNothing) {
    SettingsForm f;
    f.SetComboItems({U("2027標準")});
    SaveSettingsDb(f);
    EXPECT_EQ(stored(U("文字テーブル"), 100).toString(), QString());

    putText(100, U("廃止した表"));
    SettingsForm loaded;
    loaded.SetComboItems({U("2027標準"), U("別表A")});
    LoadSettingsForm(loaded); // the preset selects 2027標準, the stored name then finds no item
    EXPECT_FALSE(loaded.HasComboSelection());
    putText(100, U("別表A"));
    LoadSettingsForm(loaded);
    EXPECT_EQ(loaded.ComboText(), U("別表A"));
}

TEST_F(SettingsStore, AFailedSaveLeavesTheFileAsItWas) {
    SettingsForm f;
    f.SetCheck(10, 1);
    SaveSettingsDb(f);
    f.SetCheck(10, 0);
    f.SetText(1, QString(101, QLatin1Char('x'))); // longer than the field holds
    EXPECT_THROW(SaveSettingsDb(f), DbError);
    EXPECT_EQ(stored(U("数値テーブル"), 110).toDouble(), 1);
    EXPECT_EQ(stored(U("文字テーブル"), 1).toString(), QString());
    // The file is closed again: a normal save works.
    f.SetText(1, QString());
    SaveSettingsDb(f);
    EXPECT_EQ(stored(U("数値テーブル"), 110).toDouble(), 0);
}

TEST_F(SettingsStore, BatchCallersNameTheFile) {
    const QString other = path(QStringLiteral("other.mdb"));
    SettingsForm f;
    f.SetCheck(3, 1);
    SaveSettingsDb(f, other);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(settingsFile()));
    SettingsForm loaded;
    LoadSettingsForm(loaded, other);
    EXPECT_EQ(loaded.Check(3), 1);
}

} // namespace
