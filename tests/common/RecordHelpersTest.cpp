/*
 * Tests the helpers that stand between database records and the rest of the program: null-tolerant
 * conversion, field reading, keyed lookup, clearing, key allocation, closing and file deletion.
 * Tests that need a database create real files in the test folder, fill them with SQL and read
 * them back through record sets. Two kinds of failure are kept apart. Lookups on a missing table
 * or index must raise DbError, while the probing, closing and deleting helpers must swallow the
 * failure.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/RecordHelpers.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RecordHelpers : public test::TestEnv {
protected:
    void TearDown() override {
        ResetDbArrays();
        TestEnv::TearDown();
    }

    Database create(const QString &name) { return Database::CreateDatabase(path(name)); }

    // A work table keyed by F_CODE holding the given codes.
    Database workTable(const std::vector<long> &codes) {
        Database db = create(QStringLiteral("work.mdb"));
        db.CreateTableDef(TableDef{
            QStringLiteral("T_WORK"),
            0,
            {FieldDef::Of(QStringLiteral("F_CODE"), DbType::Long), FieldDef::Text(QStringLiteral("F_NAME"), 20)},
            {IndexDef{QStringLiteral("PrimaryKey"), {QStringLiteral("F_CODE")}, true, true}}});
        // QVariant has no constructor for long, so each code is widened to qlonglong before it is
        // bound.
        for (long c : codes)
            db.Execute(QStringLiteral("INSERT INTO T_WORK (F_CODE) VALUES (?)"), {qlonglong(c)});
        return db;
    }
};

} // namespace

TEST_F(RecordHelpers, NzConversionsOfEveryKindOfValue) {
    // The number is read from the text form. Blanks and commas are dropped first, so "1,2E1,0" is
    // read as 12E10, and D serves as an exponent letter like E. Reading stops at the first
    // character that does not fit: a date gives its year, 2024, and 13:00:00 gives 13. An
    // overflowing number such as 1E999 gives 0, and so do full-width digits. True counts as -1. A
    // date-time on 1899-12-30, day zero of the date type, prints its time only.
    struct Case {
        QVariant value;
        QString text;
        double number;
    } cases[] = {
        {QVariant(), "", 0},
        {QVariant(QMetaType(QMetaType::QString)), "", 0},
        {QString(), "", 0},
        {QStringLiteral("1,234.5"), "1,234.5", 1234.5},
        {QStringLiteral("-1,000,000"), "-1,000,000", -1000000},
        {U("12.5㎡"), U("12.5㎡"), 12.5},
        {QStringLiteral("abc"), "abc", 0},
        {QStringLiteral(" 1 2\t3"), " 1 2\t3", 123},
        {QStringLiteral("1.5E3"), "1.5E3", 1500},
        {QStringLiteral("2.5D-1"), "2.5D-1", 0.25},
        {QStringLiteral("1,2E1,0"), "1,2E1,0", 12e10},
        {QStringLiteral("&H1F"), "&H1F", 31},
        {QStringLiteral("1E999"), "1E999", 0},
        {U("１２"), U("１２"), 0},
        {3, "3", 3},
        {qlonglong(-2147483648LL), "-2147483648", -2147483648.0},
        {0.0, "0", 0},
        {1234567.25, "1234567.25", 1234567.25},
        {1e20, "1E+20", 1e20},
        {-98765.0, "-98765", -98765},
        {999999999999999.0, "999999999999999", 999999999999999.0},
        {1e15, "1E+15", 1e15},
        {1234567890123456.0, "1.23456789012346E+15", 1.23456789012346e15}, // read back at 15 digits
        {0.1 + 0.2, "0.3", 0.3},
        {true, "True", -1},
        {false, "False", 0},
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0)), "2024/03/31", 2024},
        {QDateTime(QDate(2024, 3, 31), QTime(9, 5, 7)), "2024/03/31 9:05:07", 2024},
        {QDateTime(QDate(1899, 12, 30), QTime(13, 0, 0)), "13:00:00", 13},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Nz_Str(c.value), c.text) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(Nz_Num(c.value), c.number) << c.text.toStdString();
    }
}

TEST_F(RecordHelpers, FieldValueNzFollowsTheFieldTypeAndTheRecordPosition) {
    Database db = create(QStringLiteral("fields.mdb"));
    db.CreateTableDef(TableDef{U("表"),
                               0,
                               {FieldDef::Text(U("管理１"), 10), FieldDef::Of(U("メモ"), DbType::Memo),
                                FieldDef::Of(U("値"), DbType::Double), FieldDef::Of(U("数"), DbType::Long),
                                FieldDef::Of(U("有無"), DbType::Boolean), FieldDef::Of(U("日付"), DbType::Date),
                                FieldDef::Text(U("数値文字"), 20)},
                               {IndexDef{QStringLiteral("IDX1"), {U("管理１")}, true, true}}});
    // The field is declared as 管理１ with a full-width digit, yet it is addressed as 管理1 here and
    // below. Both spellings have to reach the same field.
    db.Execute(U("INSERT INTO 表 (管理1, メモ, 値, 数, 有無, 日付, 数値文字) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("A"), U("本文"), 2.5, 7, true, QDateTime(QDate(2023, 4, 1), QTime(0, 0)),
                QStringLiteral("3,500")});
    db.Execute(U("INSERT INTO 表 (管理1) VALUES (?)"), {QStringLiteral("B")});

    Recordset rs = db.OpenRecordset(U("表"), RecordsetType::Table);
    // Seek works on the current index, so the index is set before the first one.
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), QStringLiteral("A"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(FieldValueNz(rs, U("管理1")), QVariant(QStringLiteral("A")));
    EXPECT_EQ(FieldValueNz(rs, U("メモ")), QVariant(U("本文")));
    EXPECT_EQ(FieldValueNz(rs, U("値")), QVariant(2.5));
    EXPECT_EQ(FieldValueNz(rs, U("数")), QVariant(7.0));
    // Boolean and date fields come back as numbers by the same rules as Nz_Num: true is -1 and a
    // date is its year.
    EXPECT_EQ(FieldValueNz(rs, U("有無")), QVariant(-1.0));
    EXPECT_EQ(FieldValueNz(rs, U("日付")), QVariant(2023.0));
    // A number kept as text stays text.
    EXPECT_EQ(FieldValueNz(rs, U("数値文字")), QVariant(QStringLiteral("3,500")));
    // An unknown field name gives an invalid variant, which a caller can tell from the "" or 0 of
    // a null field.
    EXPECT_FALSE(FieldValueNz(rs, U("無い項目")).isValid());

    // Nulls read as "" or 0 by type.
    rs.Seek(QStringLiteral("="), QStringLiteral("B"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(FieldValueNz(rs, U("メモ")), QVariant(QString()));
    EXPECT_EQ(FieldValueNz(rs, U("値")), QVariant(0.0));
    EXPECT_EQ(FieldValueNz(rs, U("有無")), QVariant(0.0));
    EXPECT_EQ(FieldValueNz(rs, U("日付")), QVariant(0.0));

    // A seek that found nothing gives nothing, whatever row the cursor is on.
    rs.Seek(QStringLiteral("="), QStringLiteral("A"));
    // The seek before this one found row A, whose 値 is 2.5. If the helper read the row the cursor
    // was left on, the checks below would get 2.5 instead of 0.
    rs.Seek(QStringLiteral("="), QStringLiteral("Z"));
    ASSERT_TRUE(rs.NoMatch());
    EXPECT_EQ(FieldValueNz(rs, U("管理1")), QVariant(QString()));
    EXPECT_EQ(FieldValueNz(rs, U("値")), QVariant(0.0));

    // At the end, and on a closed record set.
    rs.MoveLast();
    // Moving on from the last row is what reaches the end; MoveLast alone still stands on a
    // readable row.
    rs.MoveNext();
    ASSERT_TRUE(rs.IsEOF());
    EXPECT_EQ(FieldValueNz(rs, U("メモ")), QVariant(QString()));
    EXPECT_EQ(FieldValueNz(rs, U("数")), QVariant(0.0));
    // After closing, the results are checked only through Nz_Num and Nz_Str, so what is fixed is
    // that they convert to 0 and to empty text.
    rs.Close();
    EXPECT_EQ(Nz_Num(FieldValueNz(rs, U("値"))), 0);
    EXPECT_EQ(Nz_Str(FieldValueNz(rs, U("メモ"))), QString());
}

TEST_F(RecordHelpers, SeekValueReadsOneValueRowByItsFourPartKey) {
    Database db = create(QStringLiteral("SI_T01.MDB"));
    db.CreateTableDef(TableDef{
        U("取引宅地２"),
        0,
        {FieldDef::Text(U("管理１"), 20), FieldDef::Of(U("管理２"), DbType::Double),
         FieldDef::Of(U("頁番号"), DbType::Double), FieldDef::Of(U("値番号"), DbType::Double),
         FieldDef::Of(U("値"), DbType::Double)},
        {IndexDef{QStringLiteral("IDX1"), {U("管理１"), U("管理２"), U("頁番号"), U("値番号")}, true, true}}});
    const QString insert = U("INSERT INTO 取引宅地２ (管理1, 管理2, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)");
    db.Execute(insert, {QStringLiteral("K"), 1.0, 1.0, 1.0, 1500.5});
    // A row that exists but holds null. It must read as 0, the same as a missing row such as K, 3,
    // 1, 1, so the caller cannot tell the two apart by the result.
    db.Execute(insert, {QStringLiteral("K"), 1.0, 1.0, 2.0, QVariant()});
    db.Execute(insert, {QStringLiteral("K"), 1.0, 2.0, 1.0, -3.0});
    db.Execute(insert, {QStringLiteral("K"), 2.0, 1.0, 1.0, 9.0});

    // No index is set here: Jirei_SeekValue has to choose it on the record set itself. That is why
    // a table without the index makes it raise an error further down.
    Recordset rs = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
    struct Case {
        const char *kanri1;
        double kanri2, page, number, expected;
    } cases[] = {{"K", 1, 1, 1, 1500.5}, {"K", 1, 1, 2, 0}, {"K", 1, 2, 1, -3},
                 {"K", 2, 1, 1, 9},      {"K", 3, 1, 1, 0}, {"X", 1, 1, 1, 0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Jirei_SeekValue(rs, QString::fromLatin1(c.kanri1), c.kanri2, c.page, c.number), c.expected)
            << c.kanri1 << c.kanri2 << c.page << c.number;

    // A table without the index is the caller's failure.
    db.CreateTableDef(TableDef{U("索引無し"), 0, {FieldDef::Of(U("値"), DbType::Double)}, {}});
    Recordset other = db.OpenRecordset(U("索引無し"), RecordsetType::Table);
    EXPECT_THROW(Jirei_SeekValue(other, QStringLiteral("K"), 1, 1, 1), DbError);
}

TEST_F(RecordHelpers, ClearFieldsEmptiesTextAndZeroesEverythingElse) {
    Database db = create(QStringLiteral("clear.mdb"));
    // 価格 and 有無 have the defaults 5 and true. A new record would store those, so the zero and
    // false found afterwards show that the helper overwrites defaults too.
    db.CreateTableDef(
        TableDef{U("収益"),
                 0,
                 {FieldDef::Text(U("管理１"), 10), FieldDef{U("備考"), DbType::Memo, 0, {}, true, false},
                  FieldDef::Of(U("価格"), DbType::Double, 5.0), FieldDef::Of(U("数"), DbType::Long),
                  FieldDef::Of(U("有無"), DbType::Boolean, true), FieldDef::Of(U("日付"), DbType::Date)},
                 {}});
    Recordset rs = db.OpenRecordset(U("収益"), RecordsetType::Table);
    rs.AddNew();
    // Has to run between AddNew and Update, because the fields are writable only while a record is
    // being added or edited.
    Dbc_ClearFields(rs);
    rs.Update();
    rs.MoveFirst();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value(U("管理1")), QVariant(QString()));
    EXPECT_EQ(rs.Value(U("備考")), QVariant(QString()));
    EXPECT_EQ(rs.Value(U("価格")).toDouble(), 0.0);
    EXPECT_EQ(rs.Value(U("数")).toInt(), 0);
    EXPECT_EQ(rs.Value(U("有無")), QVariant(false));
    // The zero of a date field is midnight on 1899-12-30, not null.
    EXPECT_EQ(rs.Value(U("日付")).toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));

    // Not in add or edit mode: nothing is raised.
    rs.Close();
    Dbc_ClearFields(rs);
}

TEST_F(RecordHelpers, MaxCodeAndNextFreeKey) {
    // The next key is normally the highest code plus one, and 1 for an empty table. At 2147483647,
    // the top of a 32-bit Long, adding one would overflow, so the lowest unused key is taken: with
    // 1, 2 and 4 present that is 3.
    struct Case {
        std::vector<long> codes;
        long max, next;
    } cases[] = {
        {{}, 0, 1}, {{1, 2, 5}, 5, 6}, {{2147483647, 2}, 2147483647, 1}, {{2147483647, 1, 2, 4}, 2147483647, 3}};
    for (const Case &c : cases) {
        Database db = workTable(c.codes);
        EXPECT_EQ(Dbc_MaxCode(db, QStringLiteral("T_WORK")), c.max);
        // Trailing blanks in the table name must not matter.
        EXPECT_EQ(Dbc_NextFreeKey(db, QStringLiteral("T_WORK  ")), c.next);
        // Each case builds work.mdb again, so the file has to be closed and gone before the next
        // round.
        db.Close();
        QFile::remove(path("work.mdb"));
    }

    Database db = workTable({3});
    EXPECT_THROW(Dbc_MaxCode(db, QStringLiteral("T_NONE")), DbError);
    EXPECT_THROW(Dbc_NextFreeKey(db, QStringLiteral("T_NONE")), DbError);
    // The whole text has to be treated as one table name, which does not exist. Pasted between
    // square brackets it would instead read as two joined SELECTs and raise nothing.
    EXPECT_THROW(Dbc_MaxCode(db, QStringLiteral("T_WORK] UNION SELECT 9 AS F_CODE FROM [T_WORK")), DbError);
    // The table itself is left usable: no record set stays open on it.
    db.Execute(QStringLiteral("INSERT INTO T_WORK (F_CODE) VALUES (4)"));
    EXPECT_EQ(Dbc_NextFreeKey(db, QStringLiteral("T_WORK")), 5);
}

TEST_F(RecordHelpers, CanOpenRecordsetTellsWithoutRaising) {
    Database db = workTable({1});
    EXPECT_TRUE(CanOpenRecordset(db, QStringLiteral("T_WORK")));
    EXPECT_TRUE(CanOpenRecordset(db, QStringLiteral("t_work")));
    // A query that opens but returns no rows still counts as openable. Only a failing open, for a
    // missing table or an unknown field, gives false.
    EXPECT_TRUE(CanOpenRecordset(db, QStringLiteral("SELECT F_CODE FROM T_WORK WHERE F_CODE > 5")));
    EXPECT_FALSE(CanOpenRecordset(db, QStringLiteral("T_TOPO")));
    EXPECT_FALSE(CanOpenRecordset(db, QStringLiteral("SELECT NOPE FROM T_WORK")));
    // A default-constructed Database was never opened; probing it must also give false and not
    // raise.
    Database closed;
    EXPECT_FALSE(CanOpenRecordset(closed, QStringLiteral("T_WORK")));
}

TEST_F(RecordHelpers, CloseHelpersReleaseAndNeverRaise) {
    Database db = workTable({1});
    Recordset rs = db.OpenRecordset(QStringLiteral("T_WORK"));
    CloseAndRelease(rs);
    EXPECT_FALSE(rs.IsOpen());
    // The repeated calls here, and those on db further down, run on objects already released. They
    // must do nothing, since cleanup code may reach the same object twice.
    CloseAndRelease(rs);
    Dbc_CloseAndRelease(rs);
    Dbc_Close(rs);

    Dbc_Close(db);
    EXPECT_FALSE(db.IsOpen());
    // A null core means that the handle has let go of the underlying connection object, which goes
    // further than being closed.
    EXPECT_EQ(db.core(), nullptr);
    Dbc_Close(db);
    CloseAndRelease(db);
    Dbc_CloseAndRelease(db);
    // The exclusive hold is gone.
    Database again = Database::OpenDatabase(path("work.mdb"));
    EXPECT_TRUE(again.IsOpen());
    Dbc_CloseAndRelease(again);

    // Only the middle element is opened, so the array helper also meets elements that never held a
    // database.
    std::vector<Database> cells(3);
    cells[1] = Database::OpenDatabase(path("work.mdb"));
    ReleaseObjArray(cells);
    for (const Database &c : cells)
        EXPECT_EQ(c.core(), nullptr);
}

TEST_F(RecordHelpers, KillFileQuietDeletesMatchesAndIgnoresFailures) {
    writeFile("tmp/a.tmp", "x");
    writeFile("tmp/B.TMP", "x");
    // Does not match the pattern, so its survival shows that the wildcard limits what is deleted.
    writeFile("tmp/keep.txt", "x");
    KillFileQuiet(path("tmp/*.tmp"));
    EXPECT_FALSE(QFile::exists(path("tmp/a.tmp")));
    EXPECT_TRUE(QFile::exists(path("tmp/keep.txt")));
    // A missing folder and an empty path have no result to check; these two calls pass by not
    // raising.
    KillFileQuiet(path("missing/*.*"));
    KillFileQuiet(QString());
    // A plain path without a wildcard deletes just that file.
    KillFileQuiet(path("tmp/keep.txt"));
    EXPECT_FALSE(QFile::exists(path("tmp/keep.txt")));
}
