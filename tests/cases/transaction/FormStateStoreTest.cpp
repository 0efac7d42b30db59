/*
 * Tests the store that keeps the values of a form's controls in a database file: control name and
 * cell type choose a table, an owner and a position identify the row, and loading fills a caller's
 * list of keys with what was stored. The tests save through it, count rows with separate SQL, and
 * load back to compare. They cover updating rows in place, owners kept apart, a table whose
 * columns were rearranged, and a failed save that leaves no row.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "cases/transaction/FormStateStore.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class FormStateStoreTest : public test::TestEnv {
protected:
    // The fixture does not create this file, so the first save has to.
    QString file() const { return path("SI_DENTAKU.MDB"); }
    // Stored rows belong to this whole combination; changing one of its numbers addresses another
    // case.
    const FormStateOwner owner{U("土地総額計算表"), U("A"), 1, 0};

    long rows(const char *table) {
        long n = 0;
        Database db;
        // GoogleTest's ASSERT macros need a function returning void, so this helper uses EXPECT.
        // The recordset is a temporary that is gone before DB_Close.
        EXPECT_TRUE(DB_Open(db, file()));
        n = long(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM ") + U(table)).Value(0)));
        DB_Close(db);
        return n;
    }
};

TEST_F(FormStateStoreTest, RoutesByControlAndCellType) {
    struct Case {
        const char *control;
        const char *type;
        // Grid cells go by type: 1 and 8 are text, 2, 10 and 13 numbers, and others are not
        // stored. The type is compared as exact text, so "01", " 8" and "+2" match nothing
        // although they read as numbers. Plain controls are routed by name alone.
        FormStateTable table;
    } cases[] = {
        {"Imtext1", "", FormStateTable::Text},       {"ImText1", "", FormStateTable::Text},
        {"Combo1", "", FormStateTable::Text},        {"ImNumber1", "", FormStateTable::Number},
        {"Check1", "", FormStateTable::Number},      {"Option1", "", FormStateTable::Number},
        {"Vspread1", "1", FormStateTable::GridText}, {"SS1", "8", FormStateTable::GridText},
        {"SS1", "2", FormStateTable::GridNumber},    {"Vspread1", "10", FormStateTable::GridNumber},
        {"SS1", "13", FormStateTable::GridNumber},   {"SS1", "5", FormStateTable::None},
        {"Vspread1", "7", FormStateTable::None},     {"ImN_T01_S", "", FormStateTable::None},
        {"vaSpread1", "2", FormStateTable::None},    {"SS1", "01", FormStateTable::None},
        {"SS1", " 8", FormStateTable::None},         {"SS1", "+2", FormStateTable::None},
        {"SS1", "", FormStateTable::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control + std::string(" ") + c.type);
        EXPECT_EQ(FormStateTableOf(U(c.control), U(c.type)), c.table);
    }
}

TEST_F(FormStateStoreTest, SavesAWholeSheetAndLoadsItBack) {
    std::vector<FormStateValue> first = {
        {U("ImText1"), 0, 0, 0, U(""), U("旧")},   {U("ImNumber1"), 3, 0, 0, U(""), U("")}, // an empty number is 0
        {U("SS1"), 0, 2, 4, U("2"), U("1234.5")},  {U("SS1"), 0, 2, 5, U("1"), U("札幌")},
        {U("SS1"), 0, 2, 6, U("5"), U("見出し")},  // a label is never stored
        {U("vaSpread1"), 0, 1, 1, U("2"), U("9")}, // nor a grid the store does not know
    };
    // Makes sure that the first save really starts without a file.
    ASSERT_FALSE(QFileInfo::exists(file()));
    ASSERT_TRUE(FormState_Save(file(), owner, first));
    // The same keys again: the rows are edited, not added.
    std::vector<FormStateValue> second = {{U("ImText1"), 0, 0, 0, U(""), U("新")},
                                          {U("SS1"), 0, 2, 4, U("2"), U("77")}};
    ASSERT_TRUE(FormState_Save(file(), owner, second));
    // Six values went in, but the label and the unknown grid were dropped, leaving one row in each
    // of the four tables. Two rows here would mean that the second save added instead of edited.
    EXPECT_EQ(rows("文字テーブル"), 1);
    EXPECT_EQ(rows("数値テーブル"), 1);
    EXPECT_EQ(rows("SS文字テーブル"), 1);
    EXPECT_EQ(rows("SS数値テーブル"), 1);

    // The list starts with the old values still in it, so the load must replace them, and must
    // clear those it finds no row for.
    std::vector<FormStateValue> back = first;
    back.push_back({U("ImNumber1"), 9, 0, 0, U(""), {}}); // never saved
    FormState_Load(file(), owner, back);
    EXPECT_EQ(back[0].value, QVariant(U("新")));
    // The empty text saved for a number control comes back as a real 0, unlike the never-saved
    // input below, whose value stays invalid until Nz_Num turns it into 0.
    EXPECT_EQ(back[1].value, QVariant(0.0));
    EXPECT_EQ(back[2].value, QVariant(77.0));
    EXPECT_EQ(back[3].value, QVariant(U("札幌")));
    EXPECT_FALSE(back[4].value.isValid());
    EXPECT_FALSE(back[5].value.isValid());
    EXPECT_FALSE(back[6].value.isValid());
    EXPECT_EQ(Nz_Num(back[6].value), 0);

    // Another case shares nothing.
    std::vector<FormStateValue> other = {{U("ImText1"), 0, 0, 0, U(""), {}}};
    // Same item and name, but the first number is 2 instead of 1.
    FormState_Load(file(), {owner.item, U("A"), 2, 0}, other);
    EXPECT_FALSE(other[0].value.isValid());
}

// Rows of several controls in one table, read in one go, each keep their own name; a table laid out again
// (its columns in another order) is read by its new layout, also on a connection kept open across the change.
TEST_F(FormStateStoreTest, AnOwnersRowsAreReadByTheirTablesCurrentLayout) {
    // SS1 and Vspread1 share the cell 1, 2 and land in the same table, so their control name alone
    // tells the values 5 and 6 apart.
    const std::vector<FormStateValue> saved = {
        {U("ImNumber1"), 0, 0, 0, U(""), U("1")}, {U("Check1"), 0, 0, 0, U(""), U("2")},
        {U("ImNumber1"), 1, 0, 0, U(""), U("3")}, {U("Option1"), 0, 0, 0, U(""), U("4")},
        {U("SS1"), 0, 1, 2, U("2"), U("5")},      {U("Vspread1"), 0, 1, 2, U("2"), U("6")},
        {U("SS1"), 1, 2, 1, U("1"), U("七")},
    };
    ASSERT_TRUE(FormState_Save(file(), owner, saved));
    const auto loadsBack = [&] {
        std::vector<FormStateValue> back = saved;
        FormState_Load(file(), owner, back);
        for (std::size_t i = 0; i < saved.size(); ++i) {
            SCOPED_TRACE(i);
            // Cell type 1 marks the one text value here; the others were given as text but are
            // stored as numbers and return as doubles.
            if (saved[i].cellType == U("1"))
                EXPECT_EQ(back[i].value, saved[i].value);
            else
                EXPECT_EQ(back[i].value, QVariant(saved[i].value.toString().toDouble()));
        }
    };
    loadsBack();

    // Must be in force before the next load, so that this load's connection is still open when the
    // table is rebuilt.
    DbKeepOpenScope keep; // the connection, and the layouts it read, live across the change
    loadsBack();
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file()));
        // Naming the columns in both halves of the INSERT matches values by name; without the list
        // they would be matched by position and end up in the wrong columns.
        const char *columns = "データ, 列番号, 行番号, インデックス番号, コントロール名, 番号3, 番号2, 番号1, 項目";
        db.Execute(U("CREATE TABLE t2 (データ Double, 列番号 Double, 行番号 Double, インデックス番号 Double, "
                     "コントロール名 Text(20), 番号3 Double, 番号2 Double, 番号1 Text(60), 項目 Text(20))"));
        db.Execute(U("INSERT INTO t2 (%1) SELECT %1 FROM SS数値テーブル").arg(U(columns)));
        // The name is freed before the table is created anew under it, which is why the rows wait
        // in t2 meanwhile.
        db.Execute(U("DROP TABLE SS数値テーブル"));
        db.Execute(U("CREATE TABLE SS数値テーブル (データ Double, 列番号 Double, 行番号 Double, インデックス番号 Double, "
                     "コントロール名 Text(20), 番号3 Double, 番号2 Double, 番号1 Text(60), 項目 Text(20))"));
        db.Execute(U("INSERT INTO SS数値テーブル (%1) SELECT %1 FROM t2").arg(U(columns)));
        db.Execute(U("DROP TABLE t2"));
        DB_Close(db);
    }
    loadsBack();
}

TEST_F(FormStateStoreTest, MissingFileLoadsNothingAndAFailedSaveLeavesNoRow) {
    std::vector<FormStateValue> v = {{U("ImText1"), 0, 0, 0, U(""), U("x")}};
    // Loading from a missing file clears the value that was passed in and does not create the
    // file.
    FormState_Load(file(), owner, v);
    EXPECT_FALSE(v[0].value.isValid());
    EXPECT_FALSE(QFileInfo::exists(file()));

    // The second value does not fit its field: the whole save is undone.
    std::vector<FormStateValue> bad = {{U("ImText1"), 0, 0, 0, U(""), U("ok")},
                                       {U("ImText1"), 1, 0, 0, U(""), QString(101, u'x')}};
    EXPECT_THROW(FormState_Save(file(), owner, bad), DbError);
    // The first value would have fitted, so a count of 0 shows that it was rolled back with the
    // second. The table itself is there to be counted.
    EXPECT_EQ(rows("文字テーブル"), 0);
}

} // namespace
