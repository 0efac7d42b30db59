#include <gtest/gtest.h>

#include "cases/convert/LandTypeTable.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "storage/TransactionCaseDb.h"
#include "cases/convert/ConvertFixture.h"

using namespace doza;
using doza::test::U8;

namespace {

struct StoredCase {
    const char *kanri1;
    const char *name;
    const char *code; // nullptr: no code row
    bool ticked = true;
    bool stored = true;
};

class LandTypeTableTest : public test::ConvertFixture {
protected:
    void SetUp() override {
        ConvertFixture::SetUp();
        dbPath = WorkFolderPath() + QStringLiteral("SI_T01.MDB");
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), dbPath, db);
        const QString codes = path("CODE/CODE_106.MDB");
        Create_CodeDB(1, 0, codes, db);
        ASSERT_TRUE(DB_Open(db, codes));
        db.Execute(U8("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (1, 110, '住宅地', '住宅', '住')"));
        db.Execute(U8("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (2, 120, '商業地', '商業', '商')"));
        db.Execute(U8("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (3, 0, '', '', '')"));
        DB_Close(db);
    }

    // Stores the cases and lists them, in order, in the case list's grid.
    void store(const std::vector<StoredCase> &cases) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        list.SetMaxCols(3);
        list.SetMaxRows(int(cases.size()));
        int row = 0;
        for (const StoredCase &c : cases) {
            ++row;
            list.SetText(1, row, c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
            list.SetText(2, row, U8(c.kanri1));
            list.SetText(3, row, QStringLiteral("1"));
            if (!c.stored)
                continue;
            db.Execute(U8("INSERT INTO 取引宅地１ (管理1, 管理2, 土地の種別) VALUES (?, 1, ?)"), {U8(c.kanri1), U8(c.name)});
            if (c.code)
                db.Execute(U8("INSERT INTO 取引宅地３ (管理1, 管理2, 頁番号, 値番号, 値) VALUES (?, 1, 1, 11, ?)"),
                           {U8(c.kanri1), QString::fromLatin1(c.code).toDouble()});
        }
        DB_Close(db);
    }

    QString dbPath;
    GridModel list;
};

TEST_F(LandTypeTableTest, OneRowPerOldNameOfTheTickedInvalidCases) {
    WriteIni(U8("土地の種別置換"), U8("別名"), QString(), U8("住宅地"));
    store({
        {"A1", "住宅地（混在）", "14"},
        {"A2", "住宅地（混在）", "15"},        // same name, other code: the first case's code stays
        {"A3", "旧商業", "24"},
        {"A4", "宅地見込", "41"},              // a valid current code for the kind
        {"A5", "林", "42"},                    // not allowed for 取引宅地
        {"A6", "ナシ", nullptr},               // no code row: an empty old code
        {"A7", "別名", "14"},                  // another name with the same code, a remembered choice
        {"A8", "工業", "31", false},           // not ticked
        {"A9", "消えた", "14", true, false},   // not in the database
        {"A10", "", "14"},                     // no name
    });
    const std::vector<LandTypeRow> rows = BuildLandTypeRows(dbPath, U8("取引宅地"), list);
    const std::vector<std::vector<QString>> expected = {
        {"", U8("ナシ"), ""},
        {"14", U8("住宅地（混在）"), U8("住宅地（混在）")},
        {"14", U8("別名"), U8("住宅地")},
        {"24", U8("旧商業"), U8("商業地（準高度）")},
        {"42", U8("林"), U8("宅地見込地（森林）")},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ((std::vector<QString>{rows[i].oldCode, rows[i].oldName, rows[i].newName}), expected[i]) << i;

    // Both names of code 14 take the first row's choice.
    EXPECT_EQ(LandTypeRowOf(rows, QStringLiteral("14")), 2);
    EXPECT_EQ(LandTypeRowOf(rows, QStringLiteral("15")), 0);
    const auto replacements = LandTypeReplacements(rows);
    EXPECT_EQ(replacements.at(QStringLiteral("14")).name, U8("住宅地（混在）"));
    EXPECT_EQ(replacements.at(QStringLiteral("14")).code, QStringLiteral("0")); // not in the current list
    EXPECT_EQ(replacements.at(QString()).name, QString());
    EXPECT_EQ(replacements.at(QString()).code, QString());
    EXPECT_FALSE(replacements.count(QStringLiteral("15")));
    EXPECT_TRUE(LandTypeRowsClear(rows));
}

TEST_F(LandTypeTableTest, MissingDatabaseGivesNoRows) {
    store({{"A1", "住宅地（混在）", "14"}});
    EXPECT_TRUE(BuildLandTypeRows(WorkFolderPath() + QStringLiteral("SI_T02.MDB"), U8("取引林地"), list).empty());
}

TEST_F(LandTypeTableTest, CurrentListNamesAndCodes) {
    EXPECT_EQ(CurrentLandTypeNames(), (QStringList{U8("住宅地"), U8("商業地")}));
    EXPECT_EQ(LandTypeComboItems(), U8("\t住宅地\t商業地"));
    EXPECT_EQ(LandTypeCodeOf(U8("商業地")), QStringLiteral("120"));
    EXPECT_EQ(LandTypeCodeOf(U8(" 住 ")), QStringLiteral("110")); // a short form, trimmed
    EXPECT_EQ(LandTypeCodeOf(U8("工業地")), QStringLiteral("0"));
    EXPECT_EQ(LandTypeCodeOf(QString()), QString());
}

TEST_F(LandTypeTableTest, ChoicesAreRememberedPerOldNameEmptyIncluded) {
    RememberLandTypeChoices({{"14", U8("住宅地（混在）"), U8("住宅地")}, {"", U8("ナシ"), ""}, {"24", "", U8("商業地")}});
    EXPECT_EQ(ReadIni(U8("土地の種別置換"), U8("住宅地（混在）")), U8("住宅地"));
    EXPECT_TRUE(ReadIniSection(U8("土地の種別置換"), QString()).contains(U8("ナシ=")));
    EXPECT_FALSE(ReadIniSection(U8("土地の種別置換"), QString()).contains(U8("商業地")));
}

TEST(LandTypeValueNumberTest, ByKind) {
    const std::pair<const char *, int> cases[] = {{"取引宅地", 11}, {"間接法", 10}, {"賃貸", 12},
                                                  {"取引林地", 8},  {"造成", 8},    {"直接法", 0}};
    for (const auto &[kind, number] : cases)
        EXPECT_EQ(LandTypeValueNumber(U8(kind)), number) << kind;
}

} // namespace
