/*
 * Runs a ticked case list and a case database through the building of land-type rows, then turns
 * those rows into replacements keyed by old code. The rows also depend on choices remembered in
 * the INI file, while the replacements look their new codes up in the current unified code list. A
 * test therefore writes the INI entry and stores the cases before it builds rows, and settles
 * which code database exists before it makes the code lists. The remaining tests take single steps
 * alone: list names, code lookup, the remembering of choices and the value number by kind.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "cases/convert/LandTypeFixture.h"
#include "cases/convert/LandTypeTable.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "settings/unifiedcodes/UniCodeLists.h"

using namespace doza;
using doza::U;

namespace {

class LandTypeTableTest : public test::LandTypeFixture {
protected:
    // The path that codes() sets is reached through a global accessor and outlives the test
    // object, so it is emptied here. Without this a later test would start with this test's
    // folder.
    void TearDown() override {
        gszUniCodePath().clear();
        test::LandTypeFixture::TearDown();
    }
    // The unified code lists of the fixture's code folder, as the dialog makes them.
    static ClsUniCode2011 codes() {
        // The path is set before the object is made, so that the lists are looked for in the
        // fixture's folder from the start.
        gszUniCodePath() = AddBackslash(folders().gszUnifiedCodePath);
        return ClsUniCode2011();
    }
};

TEST_F(LandTypeTableTest, OneRowPerOldNameOfTheTickedInvalidCases) {
    // Written before the rows are built: 別名 has code 14 like A1, which gets 住宅地（混在） from its code,
    // but the remembered 住宅地 wins for this name.
    WriteIni(U("土地の種別置換"), U("別名"), QString(), U("住宅地"));
    store(list, {
                    {"A1", "住宅地（混在）", "14"},
                    {"A2", "住宅地（混在）", "15"}, // same name, other code: the first case's code stays
                    {"A3", "旧商業", "24"},
                    {"A4", "宅地見込", "41"},            // a valid current code for the kind
                    {"A5", "林", "42"},                  // not allowed for 取引宅地
                    {"A6", "ナシ", nullptr},             // no code row: an empty old code
                    {"A7", "別名", "14"},                // another name with the same code, a remembered choice
                    {"A8", "工業", "31", false},         // not ticked
                    {"A9", "消えた", "14", true, false}, // not in the database
                    {"A10", "", "14"},                   // no name
                });
    const std::vector<LandTypeRow> rows = BuildLandTypeRows(dbPath, U("取引宅地"), list);
    // Rows come in order of old code, the empty code first. Of the ten cases A2 merges into A1,
    // and A4, A8, A9 and A10 drop out, which leaves five rows.
    const std::vector<std::vector<QString>> expected = {
        {"", U("ナシ"), ""},
        {"14", U("住宅地（混在）"), U("住宅地（混在）")},
        {"14", U("別名"), U("住宅地")},
        {"24", U("旧商業"), U("商業地（準高度）")},
        {"42", U("林"), U("宅地見込地（森林）")},
    };
    // The sizes must agree before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ((std::vector<QString>{rows[i].oldCode, rows[i].oldName, rows[i].newName}), expected[i]) << i;

    // Both names of code 14 take the first row's choice.
    EXPECT_EQ(LandTypeRowOf(rows, QStringLiteral("14")), 2);
    // Row numbers count from 1, so 0 means no such row. Code 15 has none because A2 went into A1's
    // row.
    EXPECT_EQ(LandTypeRowOf(rows, QStringLiteral("15")), 0);
    const auto replacements = LandTypeReplacements(rows, codes());
    EXPECT_EQ(replacements.at(QStringLiteral("14")).name, U("住宅地（混在）"));
    // A new name that the list lacks gets the code 0, while an empty new name, as for ナシ below,
    // gets an empty code.
    EXPECT_EQ(replacements.at(QStringLiteral("14")).code, QStringLiteral("0")); // not in the current list
    EXPECT_EQ(replacements.at(QString()).name, QString());
    EXPECT_EQ(replacements.at(QString()).code, QString());
    EXPECT_FALSE(replacements.count(QStringLiteral("15")));
    EXPECT_TRUE(LandTypeRowsClear(rows));
}

TEST_F(LandTypeTableTest, MissingDatabaseGivesNoRows) {
    store(list, {{"A1", "住宅地（混在）", "14"}});
    EXPECT_TRUE(BuildLandTypeRows(WorkFolderPath() + QStringLiteral("SI_T02.MDB"), U("取引林地"), list).empty());
}

TEST_F(LandTypeTableTest, CurrentListNamesAndCodes) {
    // This local list holds the unified codes and hides the fixture's case grid of the same name.
    const ClsUniCode2011 list = codes();
    // The fixture's third record, code 0 with an empty name, does not appear among the names.
    EXPECT_EQ(CurrentLandTypeNames(list), (QStringList{U("住宅地"), U("商業地")}));
    // The items are separated by tabs, and the leading tab makes the first item empty, so that no
    // choice can be picked.
    EXPECT_EQ(LandTypeComboItems(list), U("\t住宅地\t商業地"));
    EXPECT_EQ(LandTypeCodeOf(list, U("商業地")), QStringLiteral("120"));
    EXPECT_EQ(LandTypeCodeOf(list, U(" 住 ")), QStringLiteral("110")); // a short form, trimmed
    EXPECT_EQ(LandTypeCodeOf(list, U("工業地")), QStringLiteral("0"));
    EXPECT_EQ(LandTypeCodeOf(list, QString()), QString());
    EXPECT_EQ(LandTypeCodeOf(list, U("  ")), QString());
}

TEST_F(LandTypeTableTest, WithoutTheLandTypeDatabaseTheBuiltInListServes) {
    // The database has to go before codes() is called, or its two land types would be used instead
    // of the built-in twenty.
    ASSERT_TRUE(QFile::remove(path("CODE/CODE_106.MDB")));
    const ClsUniCode2011 list = codes();
    const QStringList names = CurrentLandTypeNames(list);
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.front(), U("住宅地(高級)"));
    EXPECT_EQ(names.back(), U("その他"));
    EXPECT_EQ(LandTypeCodeOf(list, U("宅地見込地(森林)")), QStringLiteral("42"));
    // Names are compared with their exact parentheses: the built-in list spells this one
    // half-width, so the full-width spelling is not found and gives 0.
    EXPECT_EQ(LandTypeCodeOf(list, U("宅地見込地（森林）")), QStringLiteral("0"));
    EXPECT_EQ(LandTypeReplacements({{"14", U("住宅地（混在）"), U("住宅地(戸建)")}}, list).at("14").code,
              QStringLiteral("63"));
}

TEST_F(LandTypeTableTest, ChoicesAreRememberedPerOldNameEmptyIncluded) {
    RememberLandTypeChoices({{"14", U("住宅地（混在）"), U("住宅地")}, {"", U("ナシ"), ""}, {"24", "", U("商業地")}});
    EXPECT_EQ(ReadIni(U("土地の種別置換"), U("住宅地（混在）")), U("住宅地"));
    // The key itself is looked for in the section's text, because a choice left empty is stored as
    // ナシ= with nothing after it. The third entry has no old name and leaves no trace.
    EXPECT_TRUE(ReadIniSection(U("土地の種別置換"), path("Vovov.ini")).contains(U("ナシ=")));
    EXPECT_FALSE(ReadIniSection(U("土地の種別置換"), path("Vovov.ini")).contains(U("商業地")));
}

TEST(LandTypeValueNumberTest, ByKind) {
    // For 取引宅地 the number 11 is the 値番号 under which the fixture stores a case's land-type code.
    const std::pair<const char *, int> cases[] = {{"取引宅地", 11}, {"間接法", 10}, {"賃貸", 12},
                                                  {"取引林地", 8},  {"造成", 8},    {"直接法", 0}};
    for (const auto &[kind, number] : cases)
        EXPECT_EQ(LandTypeValueNumber(U(kind)), number) << kind;
}

} // namespace
