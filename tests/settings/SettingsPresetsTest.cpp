#include <QFile>
#include <gtest/gtest.h>

#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "common/SettingsRecord.h"
#include "settings/SettingsTestSupport.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

// Controls of a form that differ from another's, as "Check1(n)", "Option1(n)", "ImText1(n)", "Combo1(0)",
// "SS1(g)".
QStringList Differences(const SettingsForm &a, const SettingsForm &b) {
    QStringList out;
    for (int i = 0; i < kSettingsChecks; ++i)
        if (a.Check(i) != b.Check(i))
            out << QStringLiteral("Check1(%1)").arg(i);
    for (int i = 0; i < kSettingsOptions; ++i)
        if (a.Option(i) != b.Option(i))
            out << QStringLiteral("Option1(%1)").arg(i);
    for (int i = 0; i < kSettingsTexts; ++i)
        if (a.Text(i) != b.Text(i))
            out << QStringLiteral("ImText1(%1)").arg(i);
    if (a.ComboText() != b.ComboText())
        out << QStringLiteral("Combo1(0)");
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        bool differs = false;
        for (int r = 1; r <= grid.rows; ++r)
            for (int c = 1; c <= grid.columns; ++c)
                differs = differs || a.GridText(g, r, c) != b.GridText(g, r, c) ||
                          a.GridNumber(g, r, c) != b.GridNumber(g, r, c);
        if (differs)
            out << QStringLiteral("SS1(%1)").arg(g);
    }
    return out;
}

int SectionOfName(const QString &control) {
    const int open = control.indexOf(QLatin1Char('('));
    const int index = control.mid(open + 1, control.size() - open - 2).toInt();
    const QString kind = control.left(open);
    if (kind == QLatin1String("Check1"))
        return SectionOf(SettingsControlKind::Check, index);
    if (kind == QLatin1String("Option1"))
        return SectionOf(SettingsControlKind::Option, index);
    if (kind == QLatin1String("ImText1"))
        return SectionOf(SettingsControlKind::Text, index);
    if (kind == QLatin1String("Combo1"))
        return SectionOf(SettingsControlKind::Combo, index);
    return SectionOf(SettingsControlKind::Grid, index);
}

// Every control set away from what the presets give: all boxes ticked, the last option of each group
// chosen, texts filled and every grid cell odd.
SettingsForm Scrambled() {
    SettingsForm f;
    f.SetComboItems({U("2027標準"), U("別表A")});
    f.SelectComboText(U("別表A"));
    for (int i = kSettingsOptions - 1; i >= 0; --i)
        f.SetOption(i, true);
    for (int i = 0; i < kSettingsChecks; ++i)
        f.SetCheck(i, 1);
    f.SetText(0, U("x"));
    f.SetText(1, U("y"));
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        for (int r = 1; r <= grid.rows; ++r)
            for (int c = 1; c <= grid.columns; ++c) {
                f.SetGridText(g, r, c, U("?"));
                f.SetGridNumber(g, r, c, -5);
            }
    }
    return f;
}

TEST(SettingsPresets, EachSectionSetsOnlyItsOwnControls) {
    for (int section : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11}) {
        const SettingsForm before = Scrambled();
        SettingsForm after = before;
        SetSettingsDefaults(after, section, kStandardStyle2027);
        for (const QString &c : Differences(before, after))
            EXPECT_EQ(SectionOfName(c), section) << c.toStdString();
    }
}

TEST(SettingsPresets, SectionNineIsTheComparisonSectionAndOthersSetNothing) {
    SettingsForm nine = Scrambled();
    SettingsForm zero = Scrambled();
    SetSettingsDefaults(nine, 9, kStandardStyle2027);
    SetSettingsDefaults(zero, 0, kStandardStyle2027);
    EXPECT_TRUE(Differences(nine, zero).isEmpty());
    for (int section : {4, 12, -1}) {
        SettingsForm f = Scrambled();
        SetSettingsDefaults(f, section, kStandardStyle2027);
        EXPECT_TRUE(Differences(f, Scrambled()).isEmpty()) << section;
    }
}

TEST(SettingsPresets, TheStandardPresetValues) {
    SettingsForm f = Scrambled();
    SetSettingsDefaults(f, std::nullopt, U("何でも"));
    EXPECT_EQ(f.ComboText(), U("2027標準"));
    for (int o : {21, 73, 87, 3,  78, 48, 53, 56, 58, 91, 24, 60, 62, 26, 76, 64, 0,
                  4,  6,  13, 17, 20, 29, 30, 33, 35, 38, 42, 43, 70, 72, 74, 89})
        EXPECT_TRUE(f.Option(o)) << o;
    for (int c :
         {43, 80, 118, 62, 10, 11, 12, 116, 127, 0, 1, 2, 3, 5, 9, 15, 23, 24, 32, 33, 46, 47, 48, 53, 55, 58, 89})
        EXPECT_EQ(f.Check(c), 1) << c;
    for (int c : {16, 119, 86, 81, 109, 101, 63, 31, 102, 124})
        EXPECT_EQ(f.Check(c), 0) << c;
    // Left as they were.
    for (int c : {65, 110, 112, 113, 117, 121, 122, 125, 126, 128})
        EXPECT_EQ(f.Check(c), 1) << c;
    EXPECT_TRUE(f.Option(80));
    EXPECT_EQ(f.Text(0), U("x"));
    EXPECT_EQ(f.Text(1), QString());
    EXPECT_EQ(f.GridText(2, 1, 4), U("和"));
    EXPECT_EQ(f.GridText(2, 1, 6), U("積"));
    EXPECT_EQ(f.GridText(2, 2, 6), U("整数"));
    EXPECT_EQ(f.GridText(4, 2, 1), U("小数１位"));
    EXPECT_EQ(f.GridText(3, 1, 6), U("四捨五入"));
    EXPECT_EQ(f.GridNumber(3, 2, 2), 0);
    EXPECT_EQ(f.GridNumber(3, 12, 5), 9);
}

TEST(SettingsPresets, TheTokyoPresetAndItsOlderNames) {
    SettingsForm tokyo = Scrambled();
    SetSettingsDefaults(tokyo, std::nullopt, kTokyoStyle2027);
    EXPECT_TRUE(tokyo.Option(27));
    EXPECT_FALSE(tokyo.Option(73));
    EXPECT_TRUE(tokyo.CheckEnabled(117));
    EXPECT_EQ(tokyo.Check(102), 1);
    EXPECT_EQ(tokyo.Check(121), 0);
    EXPECT_FALSE(tokyo.CheckEnabled(121));
    for (int c : {43, 10, 11, 12})
        EXPECT_EQ(tokyo.Check(c), 0) << c;
    for (int c : {119, 116, 127, 31, 34, 44, 49, 50, 51, 52, 54, 57})
        EXPECT_EQ(tokyo.Check(c), 1) << c;
    for (int o : {31, 32, 34, 37, 39, 44, 20, 29})
        EXPECT_TRUE(tokyo.Option(o)) << o;
    EXPECT_EQ(tokyo.GridText(2, 2, 5), U("小数１位"));
    EXPECT_EQ(tokyo.GridText(2, 2, 4), U("整数"));
    EXPECT_EQ(tokyo.GridText(3, 1, 2), U("切り捨て"));
    EXPECT_EQ(tokyo.GridText(3, 1, 5), U("四捨五入"));
    EXPECT_EQ(tokyo.GridText(3, 1, 6), U("?")); // column 6 keeps its method
    EXPECT_EQ(tokyo.GridNumber(3, 4, 6), 3);
    EXPECT_EQ(tokyo.GridNumber(3, 7, 2), 4);

    for (const char *name : {"2021rivuvi様式", "H30rivuvi様式", "H24rivuvi様式"}) {
        SettingsForm older = Scrambled();
        SetSettingsDefaults(older, std::nullopt, U(name));
        EXPECT_TRUE(Differences(older, tokyo).isEmpty()) << name;
    }
}

TEST(SettingsPresets, ResettingTheComparisonSectionKeepsATableNotOffered) {
    SettingsForm f;
    f.SetComboItems({U("別表A"), U("別表B")});
    f.SelectComboText(U("別表B"));
    SetSettingsDefaults(f, 9, kStandardStyle2027);
    EXPECT_EQ(f.ComboText(), U("別表B"));
    SetSettingsDefaultsH21(f);
    EXPECT_FALSE(f.HasComboSelection());
    f.SetComboItems({U("標準"), U("2027標準")});
    SetSettingsDefaultsH21(f);
    EXPECT_EQ(f.ComboText(), U("標準"));
}

TEST(SettingsPresets, TheH21PresetValues) {
    SettingsForm f = Scrambled();
    // Chosen before, so choosing it again does not touch the group-evaluation boxes.
    f.SetOption(12, true);
    f.SetCheck(117, 1);
    f.SetCheck(86, 1);
    const SettingsForm before = f;
    SetSettingsDefaultsH21(f);
    EXPECT_EQ(f.Check(117), 1);
    EXPECT_EQ(f.Check(86), 1);
    for (int o : {0, 3, 8, 12, 35, 41, 78})
        EXPECT_TRUE(f.Option(o)) << o;
    for (int c : {0, 1, 43, 62, 10})
        EXPECT_EQ(f.Check(c), 1) << c;
    for (int c : {4, 16, 42, 82, 85, 112})
        EXPECT_EQ(f.Check(c), 0) << c;
    EXPECT_EQ(f.GridText(2, 1, 5), U("積"));
    EXPECT_EQ(f.GridText(6, 2, 2), U("小数１位"));
    EXPECT_EQ(f.GridNumber(3, 12, 2), 9);
    // Untouched: the boxes from 86 to 111 and 113 up, some option groups and both texts.
    for (int c : {80, 81, 99, 111, 113, 128})
        EXPECT_EQ(f.Check(c), before.Check(c)) << c;
    for (int o : {67, 75, 77, 81, 84, 87, 89, 92})
        EXPECT_EQ(f.Option(o), before.Option(o)) << o;
    EXPECT_EQ(f.Text(0), U("x"));
    EXPECT_EQ(f.Text(1), U("y"));
}

// --- the first settings of a work file ---

class FirstSettings : public SettingsWorkFile {
protected:
    void addComparisonTables(std::initializer_list<const char *> names) {
        const QString file = work() + QStringLiteral("/SI_HJN.MDB");
        CreateDb_SI_HJN(file);
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        int n = 0;
        for (const char *name : names)
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名) VALUES ('住宅', ?, ?, '')"),
                       {U(name), QString::number(n++)});
        DB_Close(db);
    }
};

TEST_F(FirstSettings, AWorkFileWithoutSettingsGetsTheStandardPreset) {
    EXPECT_TRUE(ComparisonTableNames(path(QStringLiteral("nowhere"))).isEmpty());
    addComparisonTables({"別表A", "2027標準", ""});
    EXPECT_EQ(ComparisonTableNames(work()), (QStringList{U("2027標準"), U("別表A")}));
    EnsureSettingsDb();
    ASSERT_TRUE(QFile::exists(settingsFile()));
    EXPECT_EQ(rowCount(U("主テーブル")), 1);
    EXPECT_EQ(rowCount(U("数値テーブル")), kSettingsChecks + kSettingsOptions);
    EXPECT_EQ(stored(U("文字テーブル"), 100).toString(), U("2027標準"));
    EXPECT_EQ(stored(U("数値テーブル"), 273).toDouble(), -1);
    EXPECT_EQ(stored(U("数値テーブル"), 291).toDouble(), -1);

    // The record was loaded from it.
    const SettingsRecord &s = gtSettings();
    EXPECT_EQ(s.SummaryStyleNo, 6);
    EXPECT_EQ(s.PrintStyleNo, 5);
    EXPECT_EQ(s.AreaNoDecimals, 0);
    EXPECT_EQ(s.PrintRateOneDecimal, 1);
    EXPECT_EQ(s.IssueNoSource, 1);
    EXPECT_EQ(s.UnitPriceCalc, 3);
    EXPECT_EQ(s.CardKanaEdit, 2);
    EXPECT_EQ(s.AddEkiCases, 1);
    EXPECT_EQ(s.CutEkiStdLot, 0);
    EXPECT_EQ(s.FactorRules(6, 1), U("積"));
    EXPECT_EQ(s.TopThreeDigits[3], 1);
    EXPECT_EQ(styleNames().gszStyleVariant, U("2027標準様式"));
}

TEST_F(FirstSettings, WithoutTheStandardTableTheChoiceStaysEmpty) {
    addComparisonTables({"別表A"});
    EnsureSettingsDb();
    EXPECT_EQ(stored(U("文字テーブル"), 100).toString(), QString());
}

TEST_F(FirstSettings, ExistingSettingsAreLeftAlone) {
    createSettings();
    putNumber(232, -1);
    const QByteArray before = readFile(QStringLiteral("DATA/0001/SI_SET_1.MDB"));
    EnsureSettingsDb();
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/SI_SET_1.MDB")), before);
    EXPECT_EQ(rowCount(U("数値テーブル")), 1);
}

TEST_F(FirstSettings, TheTokyoPresetGoesOverWhatIsStored) {
    QDir(work()).removeRecursively();
    EXPECT_EQ(WriteSettingsPreset(0), 0);
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_EQ(WriteSettingsPreset(1), 1);
    putNumber(165, 1); // Check1(65): no preset touches it
    EXPECT_EQ(WriteSettingsPreset(2), 1);
    EXPECT_EQ(stored(U("数値テーブル"), 165).toDouble(), 1);
    EXPECT_EQ(stored(U("数値テーブル"), 227).toDouble(), -1);
    EXPECT_EQ(stored(U("数値テーブル"), 273).toDouble(), 0);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    EXPECT_EQ(gtSettings().PrintStyleNo, 3);
    EXPECT_EQ(gtSettings().DistanceAllMetres, 1);
    EXPECT_EQ(gtSettings().DistanceAllKm, 0);
}

} // namespace
