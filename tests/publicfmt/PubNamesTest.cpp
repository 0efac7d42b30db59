/*
 * Pins down three kinds of helper: turning a list name into its code text, reading one keyed value
 * from a recordset, and deciding whether a vacant-land correction has to be written. The tests
 * share no data, and only the recordset one creates a database file.
 */
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/PubNames.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/RentalCaseDb.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubNamesTest : public test::TestEnv {};

} // namespace

// An unlisted name gives "0", as 北北西 does although it contains the listed 北西, while an empty name
// stays empty. Callers can so tell "unknown" from "not entered".
TEST_F(PubNamesTest, NamesBecomeCodeTexts) {
    gszUniCodePath() = QString();
    gszPubCodePath() = QString();
    const ClsUniCode2011 uni;
    const ClsPubCode2013 pub;
    struct Case {
        bool pubList;
        int kind;
        const char *name;
        const char *expected;
    } const cases[] = {
        {false, 7, "北西", "7"}, {false, 7, "接面道路無", "0"}, {false, 7, "北北西", "0"}, {false, 7, "", ""},
        {true, 9, "有", "1"},    {true, 9, "無", "0"},          {true, 9, "", ""},
    };
    for (const Case &c : cases) {
        const QString got = c.pubList ? PubNameToCode(pub, c.kind, U(c.name)) : UniNameToCode(uni, c.kind, U(c.name));
        EXPECT_EQ(got, U(c.expected)) << c.kind << " " << c.name;
    }
}

TEST_F(PubNamesTest, GetDataReadsTheValueRowOfTheKey) {
    const QString p = path("SI_S05.MDB");
    Database db;
    Create_ChintaiDB("SI_S05", 0, p, db);
    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(U("INSERT INTO 賃貸事例２ VALUES ('K', 1, 1, 2, 13.5)"));
    db.Execute(U("INSERT INTO 賃貸事例２ VALUES ('K', 1, 1, 3, NULL)"));
    db.Execute(U("INSERT INTO 賃貸事例２ VALUES ('K', 2, 1, 2, 99)"));
    Recordset rs = db.OpenRecordset(U("賃貸事例２"), RecordsetType::Table);
    EXPECT_EQ(Get_Data(rs, "K", 1, 1, 2), 13.5);
    EXPECT_EQ(Get_Data(rs, "K", 2, 1, 2), 99);
    EXPECT_EQ(Get_Data(rs, "K", 1, 1, 3), 0); // Null
    EXPECT_EQ(Get_Data(rs, "K", 1, 2, 2), 0); // no row
    // Reading through a closed recordset must give 0 like a missing row, not an error.
    rs.Close();
    EXPECT_EQ(Get_Data(rs, "K", 1, 1, 2), 0);
    DB_Close(db);
}

// Differing prices (100 against 90) suffice whatever the kind and option. With equal prices the
// option must be set and the kind be 底地 or 借地権; ASCII blanks around the kind are ignored, a
// trailing full-width blank is not.
TEST_F(PubNamesTest, VacantLandCorrectionIsWrittenWhenItChangesThePrice) {
    struct Case {
        double price, corrected;
        const char *kind;
        bool option, expected;
    } const cases[] = {
        {100, 90, "更地", false, true},   {100, 100, "更地", true, false},    {100, 100, " 底地 ", true, true},
        {100, 100, "借地権", true, true}, {100, 100, "借地権", false, false}, {100, 100, "底地　", true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NeedSarachiHosei(c.price, c.corrected, U(c.kind), c.option), c.expected) << c.kind;
}
