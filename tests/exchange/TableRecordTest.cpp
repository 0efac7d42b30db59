/*
 * Exercises the record layer that binds a fixed column table to one row of values, using both real
 * record classes and small ones defined here for edge cases. The plain tests work in memory: they
 * address columns, convert text, clear, copy and count change events. The fixture tests push the
 * same records through a database file and through text files, then check the stored rows and
 * bytes independently of the record. Columns count from 1 throughout, so many expected values are
 * simply positions in a column table. A database test has to create its file before it touches the
 * shared handle, and the fixture closes that handle afterwards.
 */
#include <QDateTime>
#include <gtest/gtest.h>

#include "exchange/DrawingRecords.h"
#include "exchange/TableRecord.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// One column of every type, plus one whose type the framework does not know.
constexpr std::array<TableColumnDef, 12> kAllTypes{{
    {"F_CODE", "ｺｰﾄﾞ", "Long", 0},
    {"F_BYTE", "b", "Byte", 0},
    {"F_BOOL", "y", "Boolean", 0},
    {"F_INT", "i", "Integer", 0},
    {"F_SINGLE", "s", "Single", 0},
    {"F_DOUBLE", "d", "Double", 0},
    {"F_CUR", "c", "Currency", 0},
    {"F_DATE", "t", "Date", 0},
    {"F_TEXT", "x", "String", 20},
    {"F_MEMO", "m", "Memo", 0},
    {"F_ODD", "o", "Variant", 0},
    {"7", "n", "Long", 0}, // a name that reads as a number
}};

// Position matters as much as name here: F_CUR is column 7, while the column named "7" is column
// 12. The addressing test depends on that gap, so inserting or reordering entries of kAllTypes
// changes what it proves.
class AllTypes : public TableRecord {
public:
    AllTypes() : TableRecord("T_ALL", kAllTypes, false, false) {}
};

// F_CODE and 254 further columns: an UPDATE of it needs three statements.
std::vector<TableColumnDef> wideColumns() {
    // The column definitions only borrow the constData() pointers, so the byte arrays must outlive
    // this function. Being static, they are filled on the first call and left unchanged later,
    // which keeps the pointers valid for the rest of the run.
    static std::vector<QByteArray> names;
    if (names.empty())
        for (int i = 1; i <= 254; ++i)
            names.push_back("C" + QByteArray::number(i));
    // F_CODE takes position 1, which shifts the others by one: C1 is column 2, C127 is column 128
    // and C254 is column 255.
    std::vector<TableColumnDef> cols{{"F_CODE", "", "Long", 0}};
    for (const QByteArray &n : names)
        cols.push_back({n.constData(), "", "Long", 0});
    return cols;
}

class Wide : public TableRecord {
public:
    Wide() : TableRecord("T_WIDE", columns(), false, false) {}

private:
    // Static because it is called while the base class is still being constructed, before a Wide
    // object exists. The span owns nothing, so the vector behind it is a function-local static
    // that lives as long as any record.
    static std::span<const TableColumnDef> columns() {
        static const std::vector<TableColumnDef> cols = wideColumns();
        return cols;
    }
};

constexpr std::array<TableColumnDef, 2> kPair{{{"F_CODE", "", "Long", 0}, {"F_NAME", "", "String", 40}}};

// With two columns, a line of three fields has one too many and a line of one field has one too
// few, which is what the line-reading test feeds it.
class Pair : public TableRecord {
public:
    Pair() : TableRecord("T_PAIR", kPair, false, false) {}
};

// The handle starts without a database; a test that needs one calls makeDb or makeVerTable first.
// It is closed before the base teardown, because the database file lies in the folder that the
// base environment supplies.
class TableRecordTest : public test::TestEnv {
protected:
    Database db;
    void TearDown() override {
        db.Close();
        TestEnv::TearDown();
    }
    void makeDb() { db = Database::CreateDatabase(path(QStringLiteral("rec.mdb"))); }
    // Creates the database itself, so a test calls this instead of makeDb, not after it. The index
    // on F_CODE matches the code column by which the version record finds its row.
    void makeVerTable() {
        makeDb();
        db.CreateTableDef(TableDef{U("T_VER"),
                                   0,
                                   {FieldDef::Of(U("F_CODE"), DbType::Long), FieldDef::Of(U("F_MAJOR"), DbType::Long),
                                    FieldDef::Of(U("F_MINOR"), DbType::Long),
                                    FieldDef::Of(U("F_REVISION"), DbType::Long), FieldDef::Text(U("F_APPNAME"), 40)},
                                   {IndexDef{U("PrimaryKey"), {U("F_CODE")}, true, true}}});
    }
    // Gives the first column of the first row, or an invalid value when there is no row. An
    // invalid value converts to 0, so comparing with 0 cannot tell a missing row from a stored
    // zero.
    QVariant scalar(const QString &sql) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        return v;
    }
};

// The expected layouts are written out again here rather than taken from the classes, so a changed
// name, order, type or length in a column table fails the test. The last number of each entry is
// what ColTypeDB has to return: 4 for Long, 7 for Double, 10 for String.
TEST(TableRecordColumns, DrawingClassesCarryTheirColumnTables) {
    struct Col {
        const char *name, *title, *type;
        int length;
        int dao;
    };
    const std::vector<Col> hyotaku{{"F_SIKUNO", "市区町村№", "Double", 0, 7},
                                   {"F_SIKU", "市区町村", "String", 255, 10},
                                   {"F_NUMBER1", "標宅番号１", "String", 40, 10},
                                   {"F_NUMBER2", "標宅番号２", "Long", 0, 4},
                                   {"F_NUMBER3", "標宅番号３", "Long", 0, 4},
                                   {"F_YOTO", "用途地区", "String", 255, 10},
                                   {"F_TISEKI", "地積", "Double", 0, 7},
                                   {"F_SYOZAI", "所在地番", "String", 255, 10},
                                   {"F_JUKYO", "住居表示", "String", 255, 10},
                                   {"F_NAME", "所有者名", "String", 255, 10},
                                   {"F_PIC_PATH01", "画像ﾊﾟｽ1", "String", 255, 10},
                                   {"F_PIC_PATH02", "画像ﾊﾟｽ2", "String", 255, 10},
                                   {"F_PIC_PATH03", "画像ﾊﾟｽ3", "String", 255, 10},
                                   {"F_PIC_PATH04", "画像ﾊﾟｽ4", "String", 255, 10},
                                   {"F_SCALE", "縮尺", "Long", 0, 4},
                                   {"F_JYUPAGE", "住宅地図", "Long", 0, 4}};
    const std::vector<Col> ver{{"F_CODE", "ｺｰﾄﾞ", "Long", 0, 4},
                               {"F_MAJOR", "ﾒｼﾞｬｰ", "Long", 0, 4},
                               {"F_MINOR", "ﾏｲﾅｰ", "Long", 0, 4},
                               {"F_REVISION", "ﾘﾋﾞｼﾞｮﾝ", "Long", 0, 4},
                               {"F_APPNAME", "ｱﾌﾟﾘｹｰｼｮﾝ名", "String", 40, 10}};
    const std::vector<Col> file{{"F_CODE", "ｺｰﾄﾞ", "Long", 0, 4},
                                {"F_NO", "行番号", "Long", 0, 4},
                                {"F_TITLE", "タイトル", "String", 255, 10}};
    ClsTHyotaku h;
    ClsTVer v;
    ClsTFile f;
    // An ASSERT inside the lambda leaves only that call. A wrong column count therefore stops the
    // loop before it indexes past the expected list, and the remaining records are still checked.
    auto check = [](const TableRecord &rec, const std::vector<Col> &cols) {
        ASSERT_EQ(rec.ItemCount(), qint32(cols.size()));
        for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
            const Col &c = cols[size_t(i - 1)];
            SCOPED_TRACE(c.name);
            EXPECT_EQ(rec.ColName(i), U(c.name));
            EXPECT_EQ(rec.ColTitle(i), U(c.title));
            EXPECT_EQ(rec.ColType(i), U(c.type));
            EXPECT_EQ(rec.FieldLength(i), c.length);
            EXPECT_EQ(rec.FieldDBLength(i), c.length);
            EXPECT_EQ(rec.ColTypeDB(i), c.dao);
            EXPECT_EQ(rec.ColIndex(U(c.name)), i);
        }
    };
    check(h, hyotaku);
    check(v, ver);
    check(f, file);
    EXPECT_EQ(h.TableName(), U("T_HYOTAKU"));
    EXPECT_EQ(v.TableName(), U("T_VER"));
    EXPECT_TRUE(h.DitryEvent());
}

// F_TISEKI is column 7 of 16, and one value is fetched through each form of address: a number, a
// text holding a number, blanks around it, a fraction rounded to 7, and a title after an opening
// bracket.
TEST(TableRecordColumns, AddressingByIndexNameAndTitle) {
    ClsTHyotaku h;
    h.SetCOLDATA(U("F_TISEKI"), 12.5);
    h.SetCOLDATA(U("F_PIC_PATH01"), U("a-01.bmp"));
    h.SetCOLDATA(U("F_PIC_PATH03"), U("a-03.jpg"));
    EXPECT_EQ(h.COLDATA(7).toDouble(), 12.5);
    EXPECT_EQ(h.COLDATA(U("7")).toDouble(), 12.5);
    EXPECT_EQ(h.COLDATA(U(" 7 ")).toDouble(), 12.5);
    EXPECT_EQ(h.COLDATA(7.4).toDouble(), 12.5);
    EXPECT_EQ(h.COLDATA(U("[地積")).toDouble(), 12.5);
    EXPECT_EQ(h.COLDATA(U("[画像ﾊﾟｽ1")).toString(), U("a-01.bmp"));
    EXPECT_EQ(h.COLDATA(U("[画像ﾊﾟｽ3")).toString(), U("a-03.jpg"));
    EXPECT_EQ(h.ColType(U("[地積")), U("Double"));
    EXPECT_EQ(h.FieldLength(U("[所在地番")), 255);

    // A closing bracket, a prefix of a title, a full-width digit and a missing name address nothing.
    for (const char *bad : {"[地積]", "[所在", "[画像ﾊﾟｽ１", "F_CODE", "f_tiseki", "0", "17"}) {
        SCOPED_TRACE(bad);
        // Reading through an unknown address throws instead of returning an empty value. "0" and
        // "17" fall just outside the valid range of 1 to 16.
        EXPECT_THROW(h.COLDATA(U(bad)), RecordIndexError);
        EXPECT_THROW(h.ColTitle(U(bad)), RecordIndexError);
    }
    EXPECT_THROW(h.ColName(17), RecordIndexError);
    // Title addressing is not used by the lookups that take names only.
    EXPECT_FALSE(h.CheckIndex(U("[地積")));
    // Unlike the reads above, this lookup reports an unknown column as 0 and does not throw.
    EXPECT_EQ(h.ColTypeDB(U("[地積")), 0);
    EXPECT_EQ(h.ColTypeDB(17), 0);
    // A name that is not found yields the column count plus one, here 16 + 1 = 17. That is never a
    // valid position, so CheckIndex rejects it.
    EXPECT_EQ(h.ColIndex(U("F_CODE")), 17);
    EXPECT_FALSE(h.CheckIndex(U("F_CODE")));
    EXPECT_FALSE(h.CheckIndex(0));
    EXPECT_FALSE(h.CheckIndex(17));
    EXPECT_TRUE(h.CheckIndex(16));

    // The version record has no title addressing.
    ClsTVer v;
    EXPECT_THROW(v.COLDATA(U("[ｺｰﾄﾞ")), RecordIndexError);

    // A column name that reads as a number is reached as an index.
    AllTypes a;
    a.SetCOLDATA(U("7"), 99);
    // The text was taken as position 7, which is F_CUR, and not as the name of column 12.
    EXPECT_EQ(a.COLDATA(U("F_CUR")).toInt(), 99);
}

// Storing through an unknown address is silently ignored, whereas reading through one throws. The
// event carries the column name even when the column was addressed by its title.
TEST(TableRecordColumns, WriterRaisesChangeDataOnlyWhenSwitchedOn) {
    ClsTHyotaku h;
    QStringList events;
    h.ChangeData = [&](const QString &name) { events << name; };
    h.SetCOLDATA(U("[地積"), 3);
    h.SetCOLDATA(U("F_CODE"), 5); // no such column: nothing stored, no event
    h.SetCOLDATA(99, 5);
    // Switching the flag off silences the event only; the value is still stored, as the read of
    // column 2 below shows.
    h.SetDitryEvent(false);
    h.SetCOLDATA(2, U("x"));
    EXPECT_EQ(events, QStringList{U("F_TISEKI")});
    EXPECT_EQ(h.COLDATA(2).toString(), U("x"));
    h.SetDitryEvent(true);
    h.Clear();
    // One event from the first store plus one for each of the 16 columns that Clear empties.
    EXPECT_EQ(events.size(), 17);
}

// Every column is filled with a text first, so a column that clearing leaves alone can be told
// from one that was reset. F_ODD, whose type is unknown, is the one that keeps its text.
TEST(TableRecordColumns, ClearSetsTheEmptyValueOfEachType) {
    AllTypes a;
    for (qint32 i = 1; i <= a.ItemCount(); ++i)
        a.SetCOLDATA(i, U("keep"));
    ClsT_ClearData(a);
    for (const char *numeric : {"F_CODE", "F_BYTE", "F_INT", "F_SINGLE", "F_DOUBLE", "F_CUR", "F_DATE", "7"}) {
        SCOPED_TRACE(numeric);
        // Goes through ColIndex because the text "7" given directly would read column 7 instead of
        // column 12.
        EXPECT_EQ(a.COLDATA(a.ColIndex(U(numeric))), QVariant(0));
    }
    // "Date" becomes the number 0, not a date value.
    EXPECT_EQ(a.COLDATA(U("F_DATE")).typeId(), QMetaType::Int);
    EXPECT_EQ(a.COLDATA(U("F_BOOL")), QVariant(false));
    EXPECT_EQ(a.COLDATA(U("F_TEXT")), QVariant(QString()));
    EXPECT_EQ(a.COLDATA(U("F_MEMO")), QVariant(QString()));
    EXPECT_EQ(a.COLDATA(U("F_ODD")).toString(), U("keep"));
}

// A failed conversion still returns a usable value, 0 for numbers and dates and false for Boolean,
// so a caller has to look at the flag to notice it. An unknown column type gives an invalid value
// without counting as a failure.
TEST(TableRecordColumns, TextToValueConvertsToTheColumnType) {
    AllTypes a;
    struct Case {
        const char *column;
        const char *text;
        QVariant expected;
        bool failed;
    };
    // The range cases sit right at the edges: 255 fits a Byte and 256 does not, 2147483648 is one
    // past the largest Long, and 1e39 is beyond single precision. Currency is rounded to four
    // decimals, so 1.23456 becomes 1.2346.
    const std::vector<Case> cases{
        {"F_CODE", "", 0, true},
        {"F_CODE", "abc", 0, true},
        {"F_CODE", " 12 ", 12, false},
        {"F_CODE", "-1,234", -1234, false},
        {"F_CODE", "2.5", 2, false}, // halves to even
        {"F_CODE", "3.5", 4, false},
        {"F_CODE", "2147483648", 0, true},
        {"F_BYTE", "255", 255, false},
        {"F_BYTE", "256", 0, true},
        {"F_BYTE", "-1", 0, true},
        {"F_INT", "-32768", -32768, false},
        {"F_INT", "32768", 0, true},
        {"F_DOUBLE", "1,234", 1234.0, false},
        {"F_DOUBLE", "1.5e3", 1500.0, false},
        {"F_DOUBLE", "12abc", 0, true},
        {"F_SINGLE", "1e39", 0, true},
        {"F_CUR", "1.23456", 1.2346, false},
        {"F_BOOL", "True", true, false},
        {"F_BOOL", "false", false, false},
        {"F_BOOL", "-1", true, false},
        {"F_BOOL", "0", false, false},
        {"F_BOOL", "yes", false, true},
        {"F_DATE", "2024/01/02", QDateTime(QDate(2024, 1, 2), QTime(0, 0)), false},
        {"F_DATE", "2024/13/02", 0, true},
        {"F_TEXT", "abc", U("abc"), false},
        {"F_TEXT", "", QString(), false},
        {"F_MEMO", " a,b ", U(" a,b "), false},
        {"F_ODD", "abc", QVariant(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- '" + c.text + "'");
        // Preset to the opposite of the expected result, so the case passes only if the function
        // writes the flag on success as well as on failure.
        bool failed = !c.failed;
        const QVariant v = ClsT_TextToValue(a, U(c.text), a.ColIndex(U(c.column)), failed);
        EXPECT_EQ(failed, c.failed);
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), c.expected.toDouble());
        else if (c.expected.isValid())
            EXPECT_EQ(v, c.expected) << v.toString().toStdString();
        else
            EXPECT_FALSE(v.isValid());
    }
    // A position outside the table gives an invalid value and resets the flag to false, so it is
    // not reported as a conversion error.
    bool failed = true;
    EXPECT_FALSE(ClsT_TextToValue(a, U("1"), 99, failed).isValid());
    EXPECT_FALSE(failed);
}

// More lenient than ClsT_TextToValue: leading blanks are skipped, grouping commas are dropped and
// reading stops at the first character that is not part of a number. "  12.5㎡" gives 12.5 and
// "abc" gives 0, with no failure reported.
TEST(TableRecordColumns, NumValueAndNullToEmpty) {
    EXPECT_EQ(ClsT_NumValue(QVariant()), QVariant(0));
    EXPECT_EQ(ClsT_NumValue(QVariant(QMetaType(QMetaType::Double))), QVariant(0));
    EXPECT_EQ(ClsT_NumValue(U("")), QVariant(0));
    EXPECT_DOUBLE_EQ(ClsT_NumValue(U("1,234.5")).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(ClsT_NumValue(U("  12.5㎡")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(ClsT_NumValue(U("abc")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(ClsT_NumValue(7).toDouble(), 7);
    EXPECT_EQ(ClsT_NullToEmpty(QVariant(QMetaType(QMetaType::QString))), QVariant(QString()));
    EXPECT_EQ(ClsT_NullToEmpty(5), QVariant(5));
}

// Each source column holds ten times its position, so a copied value shows which column it came
// from.
TEST(TableRecordColumns, CopiesKeepTheFlagAndRaiseNoEvent) {
    ClsTHyotaku src;
    for (qint32 i = 1; i <= src.ItemCount(); ++i)
        src.SetCOLDATA(i, i * 10);
    ClsTVer ver;
    int events = 0;
    ver.ChangeData = [&](const QString &) { ++events; };
    // CopyData goes by position and not by name: F_APPNAME, the fifth column, receives 50 from the
    // fifth column of the source, although the two names differ.
    ver.CopyData(src); // only the target's five columns
    EXPECT_EQ(ver.COLDATA(5).toInt(), 50);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(ver.DitryEvent());

    ClsTHyotaku target;
    target.SetDitryEvent(false);
    AllTypes other;
    other.SetCOLDATA(U("F_CODE"), 9);
    // Between records of the same class all 16 columns arrive, and the target keeps its own event
    // setting, which is off here.
    target.CopyDataETC(src);
    EXPECT_EQ(target.COLDATA(16).toInt(), 160);
    EXPECT_FALSE(target.DitryEvent());

    // Between different layouts only the shared names are copied.
    AllTypes a;
    a.SetCOLDATA(U("F_CODE"), 1);
    ClsTVer v2;
    v2.SetCOLDATA(U("F_MAJOR"), 3);
    // The only name the two layouts share is F_CODE, so F_MAJOR keeps its 3.
    v2.CopyDataETC(a);
    EXPECT_EQ(v2.COLDATA(U("F_CODE")).toInt(), 1);
    EXPECT_EQ(v2.COLDATA(U("F_MAJOR")).toInt(), 3);
}

TEST_F(TableRecordTest, RsToObjReadsARealRowWithoutEvents) {
    makeDb();
    // The table holds only five of the record's columns, and F_TISEKI is a text field here
    // although the record declares it Double. The value must be converted by the record's type,
    // turning "1,234.5" into 1234.5.
    db.CreateTableDef(TableDef{U("T_HYOTAKU"),
                               0,
                               {FieldDef::Of(U("F_SIKUNO"), DbType::Double), FieldDef::Text(U("F_SIKU"), 255),
                                FieldDef::Text(U("F_TISEKI"), 20), FieldDef::Of(U("F_SCALE"), DbType::Long),
                                FieldDef::Text(U("F_NAME"), 255)},
                               {}});
    db.Execute(U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_TISEKI, F_SCALE, F_NAME) VALUES (NULL, NULL, ?, 500, ?)"),
               {U("1,234.5"), U("O'Neil")});
    ClsTHyotaku h;
    // Set beforehand so the NULL in the row has something to overwrite: a NULL becomes the
    // column's empty value, 0, while a column without a field in the row keeps what it had.
    h.SetCOLDATA(U("F_SIKUNO"), 7);
    h.SetCOLDATA(U("F_JUKYO"), U("kept")); // no such field in the row
    int events = 0;
    h.ChangeData = [&](const QString &) { ++events; };
    Recordset rs = db.OpenRecordset(U("T_HYOTAKU"));
    EXPECT_TRUE(h.RsToObj(rs));
    rs.Close();
    EXPECT_EQ(events, 0);
    EXPECT_DOUBLE_EQ(h.COLDATA(U("F_TISEKI")).toDouble(), 1234.5);
    EXPECT_EQ(h.COLDATA(U("F_SIKUNO")), QVariant(0));
    EXPECT_EQ(h.COLDATA(U("F_SIKU")), QVariant(QString()));
    EXPECT_DOUBLE_EQ(h.COLDATA(U("F_SCALE")).toDouble(), 500);
    EXPECT_EQ(h.COLDATA(U("F_NAME")).toString(), U("O'Neil"));
    EXPECT_EQ(h.COLDATA(U("F_JUKYO")).toString(), U("kept"));
}

// The code for a new row is one past the highest in the table, so an empty table gives 1 and a
// table holding 41 gives 42. The second insert reuses a record whose F_CODE is already 1, and that
// value is replaced rather than stored again.
TEST_F(TableRecordTest, ReserveThenUpdateTakesTheNextCode) {
    makeVerTable();
    ClsTVer v;
    v.SetCOLDATA(U("F_MAJOR"), 2027);
    v.SetCOLDATA(U("F_APPNAME"), U("it's"));
    ASSERT_TRUE(v.InsertRec(db));
    EXPECT_EQ(v.COLDATA(U("F_CODE")).toInt(), 1);
    db.Execute(U("INSERT INTO T_VER (F_CODE) VALUES (41)"));
    ASSERT_TRUE(v.InsertRec(db));
    EXPECT_EQ(v.COLDATA(U("F_CODE")).toInt(), 42);
    EXPECT_EQ(scalar(U("SELECT F_APPNAME FROM T_VER WHERE F_CODE = 42")).toString(), U("it's"));

    ClsTVer r;
    r.SetCOLDATA(U("F_CODE"), 1);
    ASSERT_TRUE(r.ReadPrimary(db));
    EXPECT_EQ(r.COLDATA(U("F_APPNAME")).toString(), U("it's"));
    EXPECT_DOUBLE_EQ(r.COLDATA(U("F_MAJOR")).toDouble(), 2027);
    // The comma counts as digit grouping and not as a decimal sign, so "1,5" is stored as 15.
    r.SetCOLDATA(U("F_MINOR"), U("1,5")); // numeric columns are written as numbers
    EXPECT_TRUE(r.UpdateRec(db));
    EXPECT_EQ(scalar(U("SELECT F_MINOR FROM T_VER WHERE F_CODE = 1")).toInt(), 15);

    // A value in F_CODE cannot widen the statement's row condition.
    ClsTVer bad;
    bad.SetCOLDATA(U("F_CODE"), U("1) OR (1=1"));
    EXPECT_FALSE(bad.ReadPrimary(db));
    bad.DeleteRec(db);
    // The rows with codes 1, 41 and 42 are all still there, since a code that is not a number
    // matches no row.
    EXPECT_EQ(scalar(U("SELECT COUNT(*) FROM T_VER")).toInt(), 3);

    EXPECT_TRUE(r.DeleteRec(db));
    EXPECT_EQ(scalar(U("SELECT COUNT(*) FROM T_VER")).toInt(), 2);
    EXPECT_FALSE(r.ReadPrimary(db));
}

// A missing table has to come back as a return value, 0 for the next code and false for the rest;
// an exception escaping from any of these calls would fail the test.
TEST_F(TableRecordTest, WritesTheEngineRefusesReadFalse) {
    makeDb(); // no T_VER table at all
    ClsTVer v;
    v.SetCOLDATA(U("F_CODE"), 7);
    EXPECT_EQ(ClsT_NextCode(db, v), 0);
    EXPECT_FALSE(v.InsertRec(db));
    EXPECT_EQ(v.COLDATA(U("F_CODE")).toInt(), 7); // no code was reserved
    EXPECT_FALSE(v.UpdateRec(db));
    EXPECT_FALSE(v.DeleteRec(db));
    ClsTHyotaku h;
    h.Clear();
    EXPECT_FALSE(h.InsertRec(db));
    // This record has no F_CODE column, so its rows are addressed by the list of key columns
    // passed in.
    EXPECT_FALSE(h.UpdateRecNoCode(db, ClsTHyotaku::KeyNames()));
    EXPECT_FALSE(h.DeleteRecNoCode(db, ClsTHyotaku::KeyNames()));
}

TEST_F(TableRecordTest, LongRecordIsUpdatedInSeveralStatements) {
    makeDb();
    Wide w;
    TableDef def{U("T_WIDE"), 0, {}, {IndexDef{U("PrimaryKey"), {U("F_CODE")}, true, true}}};
    for (qint32 i = 1; i <= w.ItemCount(); ++i)
        def.fields.push_back(FieldDef::Of(w.ColName(i), DbType::Long));
    db.CreateTableDef(def);
    // The row has to exist first, because an UPDATE changes only rows that are already there.
    db.Execute(U("INSERT INTO T_WIDE (F_CODE) VALUES (5)"));
    // Each value equals its column's position, so C127, which is column 128, must end up holding
    // 128.
    for (qint32 i = 2; i <= w.ItemCount(); ++i)
        w.SetCOLDATA(i, i);
    w.SetCOLDATA(1, 5);

    // The cursor counts the columns already handled and is advanced by the call. Starting from 0,
    // one call covers columns 1 to 127, and F_CODE among them yields no parameter, which leaves
    // 126.
    qint32 cursor = 0;
    QVariantList params;
    ClsT_SetClause(w, cursor, params);
    EXPECT_EQ(cursor, 127);
    EXPECT_EQ(params.size(), 126); // F_CODE skipped but counted

    ASSERT_TRUE(w.UpdateRec(db));
    // One column from each statement: with 127 columns per statement, C1 (column 2) is in the
    // first, C127 (column 128) in the second and C254 (column 255) alone in the third.
    EXPECT_EQ(scalar(U("SELECT C1 FROM T_WIDE WHERE F_CODE = 5")).toInt(), 2);
    EXPECT_EQ(scalar(U("SELECT C127 FROM T_WIDE WHERE F_CODE = 5")).toInt(), 128);
    EXPECT_EQ(scalar(U("SELECT C254 FROM T_WIDE WHERE F_CODE = 5")).toInt(), 255);
}

// FileRead returns 0 for a full record, -1 when the file ends partway through one, and -2 when no
// file is open or nothing is left to read.
TEST_F(TableRecordTest, TextFileRecordsRoundTrip) {
    const QString file = path(U("rec.txt"));
    ClsTHyotaku h;
    EXPECT_EQ(h.FileRead(), -2); // no file open
    EXPECT_TRUE(h.EOFText());
    ASSERT_TRUE(h.WriteOpenText(file, true));
    h.Clear();
    h.SetCOLDATA(1, 101);
    h.SetCOLDATA(2, U("中央区, 東"));
    // The text is kept as given until it is written. Its numeric value is then read only up to the
    // comma, so the file receives 1.
    h.SetCOLDATA(7, U("1,234.5"));
    h.SetCOLDATA(15, 500);
    ASSERT_TRUE(h.FileWrite());
    // Writing does not clear the record, so the second one repeats the first except for columns 2
    // and 16. That is why the file ends with 500 followed by 7.
    h.SetCOLDATA(2, U("北区"));
    h.SetCOLDATA(16, 7);
    ASSERT_TRUE(h.FileWrite());
    h.CloseText();
    // Numbers are written bare (Val of their text), texts quoted, in the system code page.
    const QByteArray bytes = readFile(U("rec.txt"));
    EXPECT_TRUE(bytes.startsWith(ToCp932(U("101,\"中央区, 東\",\"\",0,0,\"\",1,"))));
    EXPECT_TRUE(bytes.endsWith("500,7\r\n"));

    ClsTHyotaku r;
    ASSERT_TRUE(r.ReadOpenText(file));
    EXPECT_EQ(r.FileRead(), 0);
    EXPECT_EQ(r.COLDATA(2).toString(), U("中央区, 東"));
    EXPECT_DOUBLE_EQ(r.COLDATA(1).toDouble(), 101);
    EXPECT_DOUBLE_EQ(r.COLDATA(7).toDouble(), 1); // "1,234.5" was written as Val of its text
    EXPECT_EQ(r.COLDATA(15).toInt(), 500);
    EXPECT_EQ(r.FileRead(), 0);
    EXPECT_EQ(r.COLDATA(2).toString(), U("北区"));
    EXPECT_EQ(r.COLDATA(16).toInt(), 7);
    EXPECT_TRUE(r.EOFText());
    EXPECT_EQ(r.FileRead(), -2);
    r.CloseText();

    // A file that ends inside a record.
    writeFile(U("short.txt"), "1,\"a\"\r\n");
    // The file was written as short.txt; opening it under a differently cased name must succeed
    // too.
    ASSERT_TRUE(r.ReadOpenText(path(U("SHORT.TXT"))));
    EXPECT_EQ(r.FileRead(), -1);
    // Fields read before the file ran out stay in the record, even though the call reports -1.
    EXPECT_EQ(r.COLDATA(2).toString(), U("a"));
}

// Each call consumes one line, so the checks below have to follow the order of the lines in the
// file. A line that is too long, too short or holds a bad number still returns 0; only the end of
// the file gives -2.
TEST_F(TableRecordTest, FileReadExSplitsClearsAndDropsExtraFields) {
    writeFile(U("lines.txt"), ToCp932(U("1,abc,2\r\n1\r\n9,skip\r\n\"3\",\"a,\"b\"\r\n4,x\uFF0Cy\r\nabc,d\r\n")));
    Pair p;
    QStringList events;
    p.ChangeData = [&](const QString &n) { events << n; };
    ASSERT_TRUE(p.ReadOpenText(path(U("lines.txt"))));
    EXPECT_EQ(p.FileReadEx(false), 0);
    EXPECT_EQ(p.COLDATA(1), QVariant(1));
    EXPECT_EQ(p.COLDATA(2).toString(), U("abc"));
    EXPECT_EQ(events.size(), 4); // cleared, then the two stored fields
    EXPECT_EQ(p.FileReadEx(false), 0);
    EXPECT_EQ(p.COLDATA(1), QVariant(1));
    // The line has no second field, and the "abc" of the line before must not remain, because the
    // record is cleared before the new fields are stored.
    EXPECT_EQ(p.COLDATA(2), QVariant(QString()));
    events.clear();
    EXPECT_EQ(p.FileReadEx(true), 0); // consumed, record untouched
    EXPECT_TRUE(events.isEmpty());
    // Still the 1 of the previous line; the 9 of the skipped line was never stored.
    EXPECT_EQ(p.COLDATA(1), QVariant(1));
    EXPECT_EQ(p.FileReadEx(false), 0);
    EXPECT_EQ(p.COLDATA(1), QVariant(3));
    // A quote closes a field only before a comma or at the end of the line. The one before b is
    // followed by a letter, so it stays in the text, and the comma ahead of it does not split the
    // field.
    EXPECT_EQ(p.COLDATA(2).toString(), U("a,\"b"));
    EXPECT_EQ(p.FileReadEx(false), 0);
    EXPECT_EQ(p.COLDATA(2).toString(), U("x\uFF0Cy")); // the full-width comma splits nothing
    EXPECT_EQ(p.FileReadEx(false), 0);
    EXPECT_EQ(p.COLDATA(1), QVariant(0)); // a bad number becomes its column's empty value
    EXPECT_EQ(p.FileReadEx(false), -2);
}

} // namespace
