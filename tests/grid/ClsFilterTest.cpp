/*
 * Checks how ClsFilter turns a column's type, match kind and typed values into SQL conditions that
 * begin with " AND ". Most tests follow one path: add a column, set its type, fill its slots, call
 * a builder and compare the text. Some builders also write the normalised value back into the
 * slots, so a later expectation can depend on an earlier call. One fixture runs the conditions
 * against a database, to show that literal text and bound parameters select the same rows.
 */
#include <gtest/gtest.h>

#include "grid/ClsFilter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A filter with one column of the type, matching.
ClsFilter oneColumn(const QString &type, bool ado = false, const QString &match = kFilterMatches) {
    ClsFilter f;
    // The flag chooses the dialect, seen below in the Like wildcard: '%' when true, '*' when
    // false.
    f.StartObject(ado);
    // Index 0 appends instead of naming an existing column. On an empty list the new column
    // becomes number 1, which the next lines rely on.
    f.SetColName(0, QStringLiteral("F"));
    f.Column(1).SetColType(type);
    f.Column(1).Match = match;
    return f;
}

} // namespace

TEST(ClsFilter, TextColumnsGiveAlternativesOrCodeRanges) {
    // Coded: numeric codes filled to the field length and stored back.
    ClsFilter coded = oneColumn("String");
    // The reference points into the filter's own column, so every change made through c shows in
    // the SQL that coded builds.
    FilterColumn &c = coded.Column("F");
    c.Coded = true;
    c.FieldLength = 3;
    // The blanks are trimmed before filling: " 7 " becomes "7" and then "007" at length 3. The
    // integer 12 takes the same path to "012".
    c.SetCOLDATA(1, " 7 ");
    c.SetCOLDATA(2, 12);
    EXPECT_EQ(coded.GetSQLCaseString("F"), " AND ((F >= '007') AND (F <= '012'))");
    EXPECT_EQ(c.COLDATA(1), "007");
    EXPECT_EQ(c.COLDATA(2), "012");
    // Slot 1 now holds the stored-back "007", so the single comparison below uses that form. "A1"
    // further down is shorter than 3 but not numeric, so it is not filled.
    c.SetCOLDATA(2, QVariant());
    c.EqualOrFromTo = false;
    EXPECT_EQ(coded.GetSQLCaseString("F"), " AND (F = '007')");
    c.SetCOLDATA(1, "A1");
    EXPECT_EQ(coded.GetSQLCaseString("F"), " AND (F = 'A1')");
    c.SetCOLDATA(1, "");
    EXPECT_EQ(coded.GetSQLCaseString("F"), " AND (F = '')");

    // Not coded: slots 1 and 3 as alternatives, Like with the dialect's wildcard.
    ClsFilter dao = oneColumn("String", false, kFilterNotMatches);
    // The "not" match negates the whole OR group, not each alternative. The null slot 2 adds no
    // alternative, and the quote in O'Hara is doubled inside the literal.
    dao.SetCOLDATA(1, 1, U("東京"));
    dao.SetCOLDATA(1, 2, QVariant());
    dao.SetCOLDATA(1, 3, U("O'Hara"));
    EXPECT_EQ(dao.GetSQLCaseString(1), U(" AND NOT ((F Like '*東京*') OR (F Like '*O''Hara*'))"));
    EXPECT_EQ(dao.COLDATA(1, 2), ""); // null stored back as empty
    dao.Column(1).Match = U("違う");  // any other text also means "does not match"
    dao.Column(1).WildCard = false;
    EXPECT_EQ(dao.GetSQLCaseString(1), U(" AND NOT ((F = '東京') OR (F = 'O''Hara'))"));
    ClsFilter ado = oneColumn("Memo", true);
    ado.SetCOLDATA(1, 2, "x");
    EXPECT_EQ(ado.GetSQLCaseString(1), " AND ((F Like '%x%'))");
    // With every slot empty the condition is not dropped: it becomes a comparison with the empty
    // string, without Like or wildcards.
    ado.SetCOLDATA(1, 2, "");
    EXPECT_EQ(ado.GetSQLCaseString(1), " AND (F = '')");

    // The user's wildcards and lists work as the dialect's; only a "[" that opens no list is bracketed, so that
    // the statement does not fail on it.
    dao.Column(1).WildCard = true;
    // Slot 3 still holds O'Hara; emptying it leaves one alternative, so each case below yields a
    // single pattern.
    dao.SetCOLDATA(1, 3, "");
    const struct {
        // A list ends at its first "]". In "[x]]y[" the list is "[x]", the next "]" stands for
        // itself, and the last "[" opens nothing, so it becomes "[[]". The full-width bracket is
        // treated like the plain one.
        const char *typed, *pattern;
    } daoCases[] = {{"東京*区", "*東京*区*"}, {"5*[#]?", "*5*[#]?*"}, {"#[!0-4]", "*#[!0-4]*"},
                    {"a[b", "*a[[]b*"},  {"[x]]y[", "*[x]]y[[]*"}, {"［a", "*[［]a*"}};
    for (const auto &c : daoCases) {
        dao.SetCOLDATA(1, 1, U(c.typed));
        EXPECT_EQ(dao.GetSQLCaseString(1), U(" AND NOT ((F Like '") + U(c.pattern) + U("'))")) << c.typed;
    }
    ado.SetCOLDATA(1, 1, "50%_*[");
    EXPECT_EQ(ado.GetSQLCaseString(1), " AND ((F Like '%50%_*[[]%'))");
    dao.SetCOLDATA(1, 1, "5*[#]?");

    // Caller's alternatives: empty ones skipped, numbers read with separators dropped.
    EXPECT_EQ(dao.GetSQLCaseStringPattern01(1, {"", "a", "b"}, false), " AND NOT ((F Like '*a*') OR (F Like '*b*'))");
    // Numbers are compared with "=" although WildCard is on. Reading stops at the first character
    // that is not part of the number, so "3.5m" gives 3.5.
    EXPECT_EQ(dao.GetSQLCaseStringPattern01(1, {"1,200", "3.5m"}, true), " AND NOT ((F = 1200) OR (F = 3.5))");
    EXPECT_EQ(dao.COLDATA(1, 1), "5*[#]?"); // nothing stored back
}

TEST(ClsFilter, DateAndNumberColumnsGiveRanges) {
    struct Case {
        const char *type;
        QVariant from, to;
        bool equalOrFromTo;
        const char *expected;
    };
    // Date separators are removed in the literal. An empty lower end is still written, as '' for
    // dates and 0 for numbers, while an empty upper number leaves only ">=". Both ends empty or
    // both zero give an equality even with the range switched on.
    const Case cases[] = {
        {"Date", "2020/01/01", "2020/12/31", true, " AND ((F >= '20200101') AND (F <= '20201231'))"},
        {"Date", QVariant(), "2020/01/31", true, " AND ((F >= '') AND (F <= '20200131'))"},
        {"Date", "2020/01/01", QVariant(), false, " AND (F = '20200101')"},
        {"Date", "", "", true, " AND (F = '')"},
        {"Double", 0, 0, true, " AND (F = 0)"},
        {"Long", "1,500", QVariant(), false, " AND (F = 1500)"},
        {"Currency", 2.5, "", true, " AND (F >= 2.5)"},
        {"Integer", "", -3, true, " AND ((F >= 0) AND (F <= -3))"},
    };
    for (const Case &t : cases) {
        ClsFilter f = oneColumn(t.type);
        f.Column(1).EqualOrFromTo = t.equalOrFromTo;
        f.SetCOLDATA(1, 1, t.from);
        f.SetCOLDATA(1, 2, t.to);
        const QString sql = f.Column(1).IsDate() ? f.GetSQLCaseDate(1) : f.GetSQLCaseNumber(1);
        EXPECT_EQ(sql, t.expected) << t.type << " " << t.from.toString().toStdString();
    }
    ClsFilter n = oneColumn("Long");
    n.SetCOLDATA(1, 1, "1,500");
    // The returned SQL is not needed; the call is made for its side effect of storing the parsed
    // number in the slot.
    n.GetSQLCaseNumber(1);
    EXPECT_EQ(n.COLDATA(1, 1), QVariant(1500.0)); // stored back as a number
    ClsFilter d = oneColumn("Date");
    d.SetCOLDATA(1, 1, "2020/01/01");
    d.GetSQLCaseDate(1);
    EXPECT_EQ(d.COLDATA(1, 1), "2020/01/01"); // dates are not stored back

    // No match kind: no condition, whatever the values.
    for (const char *type : {"String", "Date", "Double"}) {
        ClsFilter f = oneColumn(type, false, QString());
        f.SetCOLDATA(1, 1, "5");
        EXPECT_EQ(f.GetSQLCaseString(1), "");
        EXPECT_EQ(f.GetSQLCaseDate(1), "");
        EXPECT_EQ(f.GetSQLCaseNumber(1), "");
        EXPECT_EQ(f.GetSQLCaseStringPattern01(1, {"a"}, false), "");
    }
}

TEST(ClsFilter, ColumnsAreAddressedByIndexNameOrTitleAndSlotsFollowTheType) {
    ClsFilter f;
    EXPECT_TRUE(f.IsAdo());
    EXPECT_EQ(f.SetColName(0, "F_A"), 1);
    f.Column(1).ColTitle = U("所在");
    EXPECT_EQ(f.SetColName(3, "F_C"), 3); // column 2 is blank on the way
    EXPECT_EQ(f.ItemCount(), 3);
    EXPECT_EQ(f.ColName(2), "");
    // A column created only to fill a gap starts with the range switch off, unlike one that was
    // named directly.
    EXPECT_FALSE(f.Column(2).EqualOrFromTo);
    EXPECT_TRUE(f.Column(3).EqualOrFromTo);
    EXPECT_TRUE(f.Column(3).Comma);
    EXPECT_EQ(f.ColIndex("F_C"), 3);
    // A leading "[" makes the lookup go by title instead of by name.
    EXPECT_EQ(f.ColIndex(U("[所在")), 1);
    // A column that is not found gives ItemCount() + 1, here 4, for names and out-of-range numbers
    // alike. Callers must compare the result with the count before using it as an index.
    EXPECT_EQ(f.ColIndex("F_X"), 4);
    EXPECT_EQ(f.ColIndex(9), 4);
    EXPECT_THROW(f.Column("F_X"), FilterIndexError);
    EXPECT_THROW(f.COLDATA(U("[無い"), 1), FilterIndexError);
    f.SetCOLDATA("F_X", 1, "ignored"); // setters of a missing column do nothing
    f.SetEnable(9, 1, false);

    FilterColumn &a = f.Column(U("[所在"));
    a.SetColType("String");
    a.SetCOLDATA(1, "1");
    a.SetCOLDATA(3, "3");
    a.SetEnable(2, false);
    // Going from three slots to two drops the third value but keeps the first. Beyond the last
    // slot, reading a value throws, whereas Enable answers false and the setter does nothing.
    a.SetColType("Date");
    EXPECT_EQ(a.SlotCount(), 2);
    EXPECT_EQ(a.COLDATA(1), "1");
    EXPECT_TRUE(a.Enable(2)); // the type resets the switches
    EXPECT_FALSE(a.Enable(3));
    EXPECT_THROW(a.COLDATA(3), FilterIndexError);
    a.SetCOLDATA(3, "x");
    EXPECT_EQ(a.SlotCount(), 2);

    // Setting entry 3 first leaves blanks before it. The joined list keeps the blank entry 2 as
    // two tabs in a row, so later entries hold their positions.
    f.SetCboData("F_A", 3, U("丙"));
    f.SetCboData("F_A", 1, U("甲"));
    EXPECT_EQ(f.CboData("F_A", 2), "");
    EXPECT_EQ(f.CboData("F_A", 7), "");
    EXPECT_EQ(f.SpdCboData("F_A"), U("甲\t\t丙"));
    EXPECT_EQ(f.SpdCboData("F_C"), "");
}

class ClsFilterDb : public test::TestEnv {};

// Typed values reach the engine alike as text and as bound values; their wildcards work, a lone "[" matches itself.
TEST_F(ClsFilterDb, TypedValuesMatchAlikeAsTextOrAsBoundValues) {
    Database db = Database::CreateDatabase(path("F.MDB"));
    db.Execute("CREATE TABLE 主テーブル (名称 TEXT)");
    for (const char *v : {"O'Hara", "OHara", "5*2", "512", "50%", "a[b"})
        db.Execute("INSERT INTO 主テーブル VALUES (?)", {U(v)});
    // The conditions start with " AND ", so they need a preceding term; "1 = 1" supplies one that
    // keeps every row. The ordering makes the returned lists comparable.
    const auto names = [&](const QString &where, const QVariantList &params) {
        QStringList out;
        Recordset rs = db.OpenRecordset("SELECT 名称 FROM 主テーブル WHERE 1 = 1" + where + " ORDER BY 名称",
                                        RecordsetType::Default, params);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.Value("名称").toString();
        return out;
    };
    ClsFilter f;
    f.StartObject(false);
    f.SetColName(0, U("名称"));
    f.Column(1).SetColType("String");
    f.Column(1).Match = kFilterMatches;
    for (const char *typed : {"'H", "5*", "%", "[b"}) {
        f.SetCOLDATA(1, 1, U(typed));
        // A fresh list for each value, because the builder fills it with the values for the
        // markers in the bound form. Equal results could also be two empty lists, so the checks
        // after the loop name the expected rows.
        QVariantList params;
        const QString bound = f.GetSQLCaseString(1, &params);
        EXPECT_EQ(names(f.GetSQLCaseString(1), {}), names(bound, params)) << typed;
    }
    f.SetCOLDATA(1, 1, "'H");
    EXPECT_EQ(names(f.GetSQLCaseString(1), {}), QStringList({"O'Hara"}));
    // The typed "*" is a wildcard that also matches an actual asterisk, hence both rows.
    f.SetCOLDATA(1, 1, "5*2");
    EXPECT_EQ(names(f.GetSQLCaseString(1), {}), QStringList({"5*2", "512"}));
    f.SetCOLDATA(1, 1, "[b");
    EXPECT_EQ(names(f.GetSQLCaseString(1), {}), QStringList({"a[b"}));
    f.Column(1).WildCard = false;
    // Without wildcards the whole text is one literal. If its quotes were not doubled, the OR part
    // would become SQL and return every row.
    f.SetCOLDATA(1, 1, "x' OR '1'='1");
    EXPECT_TRUE(names(f.GetSQLCaseString(1), {}).isEmpty());
}

TEST(ClsFilter, NewColumnsTakeTheDefaultsAndClearEmptiesTheList) {
    ClsFilter f;
    f.StartObject(false);
    EXPECT_FALSE(f.IsAdo());
    f.SetColName(0, "A");
    const FilterColumn &a = f.Column("A");
    EXPECT_EQ(a.ColTitle, "");
    EXPECT_EQ(a.ColType(), "");
    EXPECT_EQ(a.SlotCount(), 1); // another type: one slot
    EXPECT_TRUE(a.Enable(1));
    EXPECT_TRUE(a.ComboEdit(1));
    EXPECT_FALSE(a.Enable(2));
    EXPECT_EQ(a.Match, "");
    EXPECT_TRUE(a.EqualOrFromTo);
    EXPECT_TRUE(a.WildCard);
    EXPECT_FALSE(a.Coded);
    EXPECT_EQ(a.FieldLength, 0);
    EXPECT_EQ(a.FieldDBLength, 0);
    EXPECT_EQ(a.MaxValue, 0);
    EXPECT_EQ(a.MinValue, 0);
    EXPECT_EQ(a.DecimalPlaces, 0);
    EXPECT_FALSE(a.Money);
    EXPECT_TRUE(a.Comma);
    EXPECT_FALSE(a.Century);
    EXPECT_EQ(a.DateFormatKbn, 0);
    EXPECT_EQ(a.Separator, "");
    EXPECT_TRUE(a.MatchSelectEnable);
    EXPECT_EQ(a.CboData(1), "");

    // An existing index renames; the numeric types have two slots.
    EXPECT_EQ(f.SetColName(1, "B"), 1);
    EXPECT_EQ(f.ColName(1), "B");
    // After the rename "A" is unknown, so the result is the count plus one, not a second column.
    EXPECT_EQ(f.ColIndex("A"), 2);
    for (const char *type : {"Byte", "Integer", "Long", "Single", "Double", "Currency", "Date"}) {
        f.Column(1).SetColType(type);
        EXPECT_EQ(f.Column(1).SlotCount(), 2) << type;
    }
    f.Column(1).SetColType("Memo");
    EXPECT_EQ(f.Column(1).SlotCount(), 3);
    f.Column(1).SetComboEdit(3, false);
    EXPECT_FALSE(f.ComboEdit(1, 3));
    EXPECT_THROW(f.ColName(2), FilterIndexError);
    // Zero means "append" only to SetColName; as a column index it is out of range.
    EXPECT_THROW(f.Column(0), FilterIndexError);

    // A coded value longer than the code length, or with no length set, is kept as typed.
    FilterColumn &c = f.Column(1);
    c.Match = kFilterMatches;
    c.Coded = true;
    c.FieldLength = 2;
    c.SetCOLDATA(1, "123");
    c.SetCOLDATA(2, "7");
    EXPECT_EQ(f.GetSQLCaseString(1), " AND ((B >= '123') AND (B <= '07'))");
    c.FieldLength = 0;
    // The previous call stored "07" in this slot, so "7" must be typed again to show that length 0
    // adds no zeros.
    c.SetCOLDATA(2, "7");
    EXPECT_EQ(f.GetSQLCaseString(1), " AND ((B >= '123') AND (B <= '7'))");

    // Numbers in plain decimal notation.
    FilterColumn &n = f.Column(1);
    n.SetColType("Double");
    n.SetCOLDATA(1, 1e20);
    n.SetCOLDATA(2, "0.000125");
    EXPECT_EQ(f.GetSQLCaseNumber(1), " AND ((B >= 100000000000000000000) AND (B <= 0.000125))");

    f.Clear();
    EXPECT_EQ(f.ItemCount(), 0);
    // On an empty list "not found" is 0 + 1, so an index of 1 does not prove that a column exists.
    EXPECT_EQ(f.ColIndex("B"), 1);
}
