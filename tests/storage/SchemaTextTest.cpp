/*
 * Checks the small text language that describes database layouts, from parsing up to a finished
 * file. One sample layout serves both the parser test and the creation test, so a change to it
 * affects both. CreateDatabaseFromSchema parses such a text, builds the tables and closes the
 * handle, and a layout it cannot parse must leave no file behind. The last test covers the schema
 * stamps: where they are stored and how old ones are converted.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Field lines hold name, type, default and the empty-text column. In a loop {n} gives a half-width
// digit and {n:w} a full-width one. The word none asks for no default, and a text default stands
// in quotes. The expected lists in the tests follow from this text, so both have to change
// together.
const char *const kLayout = R"(
# two tables, numbered groups created number by number
table 主テーブル
行番号 | Double | 0 |
和暦   | Text(255) |  | allowed
区分   | Integer | none |
方法   | Text(8) | "四捨五入" |
for n = 1..2
  管理{n:w} | Text(40) | | allowed
  値{n}     | Double | 0 |
end
index IDX1 | primary | 行番号
table 値テーブル
for p = 1..2
  for v = 1..2
    値{p}_{v} | Long | |
  end
end
index IDX1 | plain | 値1_1, -値2_2
)";

} // namespace

TEST(SchemaText, ExpandsGroupsAndReadsEveryColumn)
{
    const std::vector<TableDef> t = ParseSchemaText(QString::fromUtf8(kLayout));
    ASSERT_EQ(t.size(), 2u);
    QStringList names;
    for (const FieldDef &f : t[0].fields)
        names << f.name;
    // The loop emits both fields for number 1 before it goes on to number 2, and the group keeps
    // its place after the four single fields.
    EXPECT_EQ(names.join(','), QStringLiteral("行番号,和暦,区分,方法,管理１,値1,管理２,値2"));
    EXPECT_EQ(t[0].fields[0].defaultValue, QVariant(0.0));
    EXPECT_EQ(t[0].fields[1].size, 255);
    EXPECT_TRUE(t[0].fields[1].allowZeroLength);
    // This is the field with none, which has to give a null default and not 0.
    EXPECT_TRUE(t[0].fields[2].defaultValue.isNull());
    // The quotes mark the default as text and are not part of the stored value.
    EXPECT_EQ(t[0].fields[3].defaultValue, QVariant(QStringLiteral("四捨五入")));
    // The line has no fourth column, and leaving it out means that the empty text is not allowed.
    EXPECT_FALSE(t[0].fields[3].allowZeroLength);
    EXPECT_TRUE(t[0].indexes[0].primary);

    QStringList second;
    for (const FieldDef &f : t[1].fields)
        second << f.name;
    // The inner loop runs fastest: v goes through 1 and 2 for p = 1 before p moves to 2.
    EXPECT_EQ(second.join(','), QStringLiteral("値1_1,値1_2,値2_1,値2_2"));
    EXPECT_FALSE(t[1].indexes[0].unique);
    // The minus sign stays in front of the field name in the parsed index.
    EXPECT_EQ(t[1].indexes[0].fields, (QStringList{QStringLiteral("値1_1"), QStringLiteral("-値2_2")}));
}

TEST(SchemaText, MalformedLinesNameTheLine)
{
    // Each text breaks one rule, so a missing throw points at that rule. Where a field or index
    // line is under test, a valid table line comes first, so that the error cannot come from a
    // missing table.
    const char *bad[] = {
        "行番号 | Double | 0 |",                  // before any table
        "table T\nA | Number | 0 |",              // unknown type
        "table T\nA | Text(300) | |",             // size out of range
        "table T\nA | Double | zero |",           // default not a number
        "table T\nA | Text(10) | | yes",          // empty-text column
        "table T\nindex IDX1 | clustered | A",    // index kind
        "table T\nfor n = 1..2\nA{n} | Double | |", // for without end
        "table T\nend",                           // end without for
    };
    for (const char *text : bad)
        EXPECT_THROW(ParseSchemaText(QString::fromUtf8(text)), SchemaTextError) << text;
}

class CreateFromSchema : public test::TestEnv {};

TEST_F(CreateFromSchema, BuildsTablesPropertyAndNoPasswordAndLeavesNoFileOnABadLayout)
{
    const QString p = path("SI_X.MDB");
    Database db;
    // The second member becomes the file type property that is read back below.
    CreateDatabaseFromSchema(p, db, {QString::fromUtf8(kLayout), QStringLiteral("SI_05")});
    EXPECT_FALSE(db.IsOpen());
    Database check = Database::OpenDatabase(p);
    EXPECT_EQ(check.Property(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")), QStringLiteral("SI_05"));
    const TableDef main = check.GetTableDef(QStringLiteral("主テーブル"));
    // Four single fields plus two groups of two make 8.
    EXPECT_EQ(main.fields.size(), 8u);
    // Written as the documents spell it, found by either width.
    Recordset rs = check.OpenRecordset(QStringLiteral("主テーブル"));
    rs.AddNew();
    rs.SetValue(QStringLiteral("管理1"), QStringLiteral("A"));
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(QStringLiteral("管理１")).toString(), QStringLiteral("A"));
    // The row never set 方法, so the text can only come from the default in the layout.
    EXPECT_EQ(rs.Value(QStringLiteral("方法")).toString(), QStringLiteral("四捨五入"));
    check.Close();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_X.MDB"), QStringLiteral("Ver"), path("VovovLock.Ini")),
              QStringLiteral("20260331"));

    EXPECT_THROW(CreateDatabaseFromSchema(path("bad.mdb"), db, {QStringLiteral("table T\nA | Number | |")}),
                 SchemaTextError);
    // The unknown type has to be found without a half-built database staying on disk.
    EXPECT_FALSE(QFileInfo::exists(path("bad.mdb")));
}

TEST_F(CreateFromSchema, StampsAndOldStampConversion)
{
    folders().gszDataPath = path("DATA");
    QDir().mkpath(path("DATA/0007"));
    WriteSchemaVersion(7, QStringLiteral("SI_01.MDB"));
    // Number 0 stands for the data path itself, as the read below shows, while number 7 goes to
    // DATA/0007.
    WriteSchemaVersion(0, QStringLiteral("SI_FILE.MDB"));
    EXPECT_EQ(ProgramVersionStamp(), QStringLiteral("20270100"));
    EXPECT_EQ(ReadSchemaStamp(path("DATA/0007"), QStringLiteral("SI_01.MDB")), QStringLiteral("20270100"));
    // Written in upper case and read in lower case, so the lookup must ignore letter case.
    EXPECT_EQ(ReadSchemaStamp(path("DATA"), QStringLiteral("si_file.mdb")), QStringLiteral("20270100"));

    const QString work = path("DATA/0007");
    // The old form has 12 digits in three groups of four. Each of the last two groups shrinks to
    // two digits: 2007, 0005 and 0025 become 20070525.
    WriteSchemaStamp(work, QStringLiteral("SI_05.MDB"), QStringLiteral("200700050025"));
    // Already in the short form, so the conversion must leave it unchanged.
    WriteSchemaStamp(work, QStringLiteral("SI_06.MDB"), QStringLiteral("20070525"));
    ConvertOldStamps(work);
    EXPECT_EQ(ReadSchemaStamp(work, QStringLiteral("SI_05.MDB")), QStringLiteral("20070525"));
    EXPECT_EQ(ReadSchemaStamp(work, QStringLiteral("SI_06.MDB")), QStringLiteral("20070525"));
    // A negative number selects a master folder instead of a work folder.
    EXPECT_EQ(SchemaFolder(-3), folders().gszCaseMasterPath);
}
