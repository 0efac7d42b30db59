/*
 * Runs the upgrade steps for case files on small databases and checks what they leave: added
 * header fields, moved or recoded values, and the stamps that keep a fix from running twice. A
 * test makes its file with a creator or from a short layout text, puts rows in through the
 * fixture's helpers, runs the step by path or by folder and file name, and reads the result back.
 * The helpers open and close the file around their work, since a connection left open can make a
 * step show the opener's box instead of doing its work. The era and town lookups are set before a
 * test and cleared after it.
 */
#include "storage/CaseTableMigrations.h"

#include <QFile>
#include <QMap>

#include "CaseDbTestSupport.h"
#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/IndirectCaseDb.h"
#include "storage/SchemaText.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Header tables hold one row per 管理1 and 管理2; value tables add 頁番号 and 値番号 to that key. The
// helpers below take these key parts in that order.
class CaseTableMigrationsTest : public test::CaseDbTest {
protected:
    void SetUp() override {
        CaseDbTest::SetUp();
        // The lookups are set through a free function and would outlast the test, so TearDown has
        // to take them out again.
        SetCaseMigrationLookups({
            [](const QString &era) {
                // An era that is not in the map gives 0. The era tests use 昭和 for this case.
                return QMap<QString, long>{{U("平成"), 4}, {U("令和"), 5}}.value(era, 0);
            },
            // Up to 丁目, else up to the first digit.
            [](const QString &s) {
                // The 2 keeps 丁目 itself: in 東町三丁目１番 it starts at index 3, so the first five
                // characters, 東町三丁目, are the town part.
                const int chome = s.indexOf(U("丁目"));
                if (chome >= 0)
                    return s.left(chome + 2);
                // 西町12-3 has its first digit at index 2 and gives 西町. A text without a digit, such
                // as 東町, comes back whole.
                for (int i = 0; i < s.size(); ++i)
                    if (s[i].isDigit())
                        return s.left(i);
                return s;
            },
        });
    }
    void TearDown() override {
        SetCaseMigrationLookups({});
        CaseDbTest::TearDown();
    }

    // The transaction cases as the creator makes them; without its password unless asked, since every probe
    // of a keyed file is slow and the keyed open is the opener's concern.
    QString t01(bool keyed = false) {
        // The file is made at the first call of a test; later calls return it as it then stands.
        // The keyed argument therefore has an effect at the first call alone.
        const QString p = file("SI_T01.MDB");
        if (!FileExists(p)) {
            Database db;
            Create_TorihikiDB("SI_T01", p, db);
            if (!keyed)
                EXPECT_TRUE(DB_ChangePassword(p, QString()));
        }
        return p;
    }
    // Unlike t01 this runs the creator at every call, so a test calls it once and keeps the path.
    QString s01() {
        const QString p = file("SI_S01.MDB");
        Database db;
        Create_ShuekiDB("SI_S01", p, db);
        return p;
    }

    // The connection is closed again before the next step runs, so the step finds the change in
    // the file and the file free.
    static void exec(const QString &p, const QString &sql, const QVariantList &params = {}) {
        Database db = open(p);
        db.Execute(sql, params);
        DB_Close(db);
    }
    // First column of the first row; an invalid value when there is no row.
    static QVariant scalar(const QString &p, const QString &sql, const QVariantList &params = {}) {
        Database db = open(p);
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        // The value is taken out before the recordset and the database are closed. The invalid
        // value lets a test tell a missing row from a stored 0.
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        DB_Close(db);
        return v;
    }
    // The fields and values lists must have the same length and leave out the key. Table and field
    // names become part of the SQL, while the values are bound, so a key with a quote such as A'1
    // needs no escaping.
    static void addCase(const QString &p, const char *table, const QString &k1, double k2, const QStringList &fields,
                        const QVariantList &values) {
        // Two more marks than fields, for the key: two fields give four marks.
        QStringList marks(fields.size() + 2, QStringLiteral("?"));
        exec(p,
             QStringLiteral("INSERT INTO %1 (管理1, 管理2, %2) VALUES (%3)")
                 .arg(U(table), fields.join(", "), marks.join(", ")),
             QVariantList{k1, k2} + values);
    }
    // A plain insert: a second call with the same key parts is a duplicate and not an update.
    static void setValue(const QString &p, const char *table, const QString &k1, double k2, int page, int no,
                         double v) {
        exec(p,
             QStringLiteral("INSERT INTO %1 (管理1, 管理2, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(U(table)),
             {k1, k2, page, no, v});
    }
    // Check isValid() on the result where the row may be missing, as a comparison with 0 does not
    // say whether there is one.
    static QVariant value(const QString &p, const char *table, const QString &k1, double k2, int page, int no) {
        return scalar(p,
                      QStringLiteral("SELECT 値 FROM %1 WHERE 管理1 = ? AND 管理2 = ? AND 頁番号 = ? AND 値番号 = ?")
                          .arg(U(table)),
                      {k1, k2, page, no});
    }
    // A field that a test never filled is expected to read as empty text here, so this cannot show
    // whether a row exists.
    static QString text(const QString &p, const char *table, const char *field, const QString &k1, double k2) {
        return Nz_Str(scalar(
            p, QStringLiteral("SELECT %1 FROM %2 WHERE 管理1 = ? AND 管理2 = ?").arg(U(field), U(table)), {k1, k2}));
    }
    // The names come in the table's field order, so tests can also check where a step has put a
    // new field.
    static QStringList fieldNames(const QString &p, const char *table) {
        Database db = open(p);
        QStringList out;
        for (const FieldDef &f : db.GetTableDef(U(table)).fields)
            out << f.name;
        DB_Close(db);
        return out;
    }
    // Rebuilds a table without the named fields, as an older edition made it (its rows are lost).
    static void dropFields(const QString &p, const char *table, const QStringList &names) {
        // The definition is copied before the table is deleted, so the rebuilt one keeps the other
        // fields, their order and the indexes. Rows have to be added after this call.
        Database db = open(p);
        TableDef def = db.GetTableDef(U(table));
        // The match is exact, width included. A name spelt otherwise than in the file drops
        // nothing and raises no error.
        std::erase_if(def.fields, [&](const FieldDef &f) { return names.contains(f.name); });
        db.DeleteTableDef(def.name);
        db.CreateTableDef(def);
        DB_Close(db);
    }
    // A file holding one table of the given layout text.
    QString standIn(const char *name, const char *layout) {
        // The file is made directly and not by a case creator, so it has just the fields that the
        // layout text names.
        const QString p = file(U(name));
        Database db = Database::CreateDatabase(p);
        CreateTablesFromSchema(db, U(layout));
        db.Close();
        return p;
    }
};

// --- field additions ---

TEST_F(CaseTableMigrationsTest, PostcodeFieldsAreAddedToEachKindsHeaderOnlyWhenMissing) {
    // This test takes the keyed file, so the step is also seen to work on one with its password.
    // 郵便番号 is still there and must not be added again; the two dropped fields come back at the
    // end.
    const QString t = t01(true);
    dropFields(t, "取引宅地１", {U("郵便検索"), U("特記事項")});
    addCase(t, "取引宅地１", "A", 1, {U("郵便番号")}, {U("1000001")});
    AddPostcodeFields(t, "T01");
    {
        const QStringList names = fieldNames(t, "取引宅地１");
        Database db = open(t);
        EXPECT_EQ(names.mid(names.size() - 2), (QStringList{U("郵便検索"), U("特記事項")}));
        test::expectField(db, {"取引宅地１", "郵便検索", DbType::Text, 6, {}});
        test::expectField(db, {"取引宅地１", "郵便番号", DbType::Text, 7, {}});
        test::expectField(db, {"取引宅地１", "特記事項", DbType::Text, 100, {}});
        DB_Close(db);
    }
    EXPECT_EQ(text(t, "取引宅地１", "郵便番号", "A", 1), "1000001");

    // The other kinds, each on an older header that has only the key.
    struct Kind {
        const char *kind;
        const char *table;
    };
    for (const Kind &k : {Kind{"T02", "取引林地１"}, Kind{"S02", "間接法１"}, Kind{"Z01", "造成１"}}) {
        SCOPED_TRACE(k.kind);
        const QString layout =
            QStringLiteral("table %1\n管理１ | Text(40) | | allowed\n管理２ | Double | |\n").arg(U(k.table));
        const QString p = standIn(k.kind, layout.toUtf8().constData());
        AddPostcodeFields(p, k.kind);
        // 特記事項 is not expected for these three kinds; the T01 part above is where it is added.
        QStringList expected{U("管理１"), U("管理２"), U("郵便検索"), U("郵便番号")};
        if (k.kind == QLatin1String("S02"))
            expected.insert(2, U("印刷所在")); // the indirect card writes it too
        EXPECT_EQ(fieldNames(p, k.table), expected);
    }
}

// An indirect-method file of the first layout has no 印刷所在: the card's step before a save brings it up to
// date, and the card is saved whole.
TEST_F(CaseTableMigrationsTest, OldIndirectFileTakesACardAfterTheCardsUpgrade) {
    const QString p = file("SI_S02.MDB");
    {
        Database db;
        Create_KansetsuDB(db, p);
        db.Close();
    }
    // Guards the premise: if the creator wrote 印刷所在 itself, the rest would pass without the
    // upgrade having done anything.
    ASSERT_FALSE(fieldNames(p, "間接法１").contains(U("印刷所在")));
    AddPostcodeFields(p, "S02");
    CardBuffer card;
    ClearIndirectCard(card);
    // Box 30 ends up in 印刷所在, the field the upgrade has just added, and box 29 in 郵便番号.
    card.setText("ImT_S02_1", 30, U("東町一丁目"));
    card.setText("ImT_S02_1", 29, U("1000001"));
    const CaseKey key{U("K-1"), 1};
    // An assertion that stops the test, since the reads below need the saved row.
    ASSERT_EQ(SaveCaseCard(p, IndirectCardKind(), key, card), CaseSaveResult::Saved);
    EXPECT_EQ(text(p, "間接法１", "印刷所在", "K-1", 1), U("東町一丁目"));
    EXPECT_EQ(text(p, "間接法１", "郵便番号", "K-1", 1), U("1000001"));
}

TEST_F(CaseTableMigrationsTest, PostcodeFieldsLeaveCurrentFilesAloneAndRefuseUnknownKinds) {
    const QString t = t01();
    const QString copy = file("COPY_T01.MDB");
    // Copied before the step runs, to have the untouched layout to compare with.
    QFile::copy(t, copy);
    AddPostcodeFields(t, "T01");
    {
        Database a = open(t);
        Database b = open(copy);
        test::expectSameLayout(a, b);
        // A 特記事項 that the creator made as Memo stays Memo; the Text(100) form appears when the
        // step adds the field itself.
        test::expectField(a, {"取引宅地１", "特記事項", DbType::Memo, 0, {}});
        DB_Close(a);
        DB_Close(b);
    }
    EXPECT_EQ(test::errorOf([&] { AddPostcodeFields(t, "T03"); }), dberr::ItemNotFound);
    // A missing file is passed over without an error, and the step must not create it either.
    EXPECT_NO_THROW(AddPostcodeFields(file("SI_T99.MDB"), "T01"));
    EXPECT_FALSE(FileExists(file("SI_T99.MDB")));
}

// The direct and rental kinds have case files too, but no postcode step of their own.
TEST_F(CaseTableMigrationsTest, PostcodeFieldsRefuseTheOtherCaseKinds) {
    // The file exists and is current, so the refusal can come from the kind argument alone. An
    // empty kind is refused as well.
    const QString t = t01();
    for (const char *kind : {"S01", "S05", ""})
        EXPECT_EQ(test::errorOf([&] { AddPostcodeFields(t, kind); }), dberr::ItemNotFound) << kind;
}

// A batch run checks a file found current only once, yet still sees its layout change in mid-run (through a
// connection it kept open) and an older file put in its place.
TEST_F(CaseTableMigrationsTest, BatchRunStillSeesTheLayoutOfACheckedFileChange) {
    const QString t = t01();
    const QString old = file("OLD_T01.MDB");
    QFile::copy(t, old);
    // The copy lacks one field and later takes the place of the checked file.
    dropFields(old, "取引宅地１", {U("特記事項")});

    const DbKeepOpenScope keepFilesOpen;
    const CaseLayoutCheckScope run;
    AddPostcodeFields(t, "T01");
    // By now the run has found this file current, so the next call works only if this change makes
    // it look again.
    dropFields(t, "取引宅地１", {U("郵便検索")});
    AddPostcodeFields(t, "T01");
    EXPECT_TRUE(fieldNames(t, "取引宅地１").contains(U("郵便検索")));

    AddPostcodeFields(t, "T01");
    // The kept connection has to be let go first: it would still belong to the removed file, and
    // Windows does not delete a file that is open.
    ReleaseKeptDatabase(t);
    ASSERT_TRUE(QFile::remove(t));
    ASSERT_TRUE(QFile::copy(old, t));
    AddPostcodeFields(t, "T01");
    EXPECT_TRUE(fieldNames(t, "取引宅地１").contains(U("特記事項")));
    // Shows that the file put in place was upgraded and that the copy it came from was not.
    EXPECT_FALSE(fieldNames(old, "取引宅地１").contains(U("特記事項")));
}

// In a batch run a file found current is not opened again until something is written through the database layer
// or the file itself moves; a path spelt otherwise than the file is checked at every call.
TEST_F(CaseTableMigrationsTest, BatchRunOpensACheckedFileAgainOnlyAfterAWriteOrAChangeOfTheFile) {
    const QString t = t01();
    const CaseLayoutCheckScope run;
    // Counts the opens made by the step alone: the counter is read right before the call, so opens
    // made by exec in between do not show up.
    const auto opensOf = [&](const QString &path) {
        const long before = Database::OpensForTests();
        AddPostcodeFields(path, "T01");
        return Database::OpensForTests() - before;
    };
    EXPECT_EQ(opensOf(t), 1);
    EXPECT_EQ(opensOf(t), 0);

    // No row has this key, so no data changes. A write through the layer is enough to make the
    // next call open the file again.
    exec(t, U("UPDATE 取引宅地１ SET 郵便番号 = '1000001' WHERE 管理1 = 'none'"));
    EXPECT_EQ(opensOf(t), 1);
    EXPECT_EQ(opensOf(t), 0);

    QFile f(t);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time is moved back, not forward, so any difference has to count as a change and not just
    // a newer time. A whole minute also shows on file systems with coarse times.
    ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(opensOf(t), 1);
    EXPECT_EQ(opensOf(t), 0);

    // The lower-case spelling costs one open at both calls, so the run remembers nothing for it.
    const QString otherSpelling = t.left(t.lastIndexOf('/') + 1) + "si_t01.mdb";
    EXPECT_EQ(opensOf(otherSpelling), 1);
    EXPECT_EQ(opensOf(otherSpelling), 1);
}

TEST_F(CaseTableMigrationsTest, IndirectHeaderGetsOnlyTheMissingLaterFieldsAtTheEnd) {
    // Besides the key, this older header already has two of the later fields, which must stay
    // where they are and not appear twice.
    const QString p = standIn("SI_S02.MDB", R"(
table 間接法１
管理１ | Text(40) | | allowed
管理２ | Double | |
rivuvi商業地 | Text(10) | | allowed
rivuvi備考 | Memo | | allowed
)");
    AddTokyoFields_S02(p);
    const QStringList names = fieldNames(p, "間接法１");
    // Four fields were there, so the step has added 26.
    ASSERT_EQ(names.size(), 30);
    EXPECT_EQ(names.mid(0, 7), (QStringList{U("管理１"), U("管理２"), U("rivuvi商業地"), U("rivuvi備考"), U("印刷所在"),
                                            U("rivuvi住宅地"), U("rivuvi工業地")}));
    EXPECT_EQ(names.last(), U("rivuvi特例容積率"));
    EXPECT_EQ(names.count(U("rivuvi備考")), 1);
    Database db = open(p);
    // A sample of the added fields: text of several sizes, memo without a default, and numbers
    // with default 0.
    const test::CaseFieldSpot spots[] = {
        {"間接法１", "印刷所在", DbType::Text, 60, {}},
        {"間接法１", "rivuvi種別その他", DbType::Text, 20, {}},
        {"間接法１", "rivuvi建築価格総額", DbType::Double, 0, 0.0},
        {"間接法１", "rivuvi都心との接近性", DbType::Text, 28, {}},
        {"間接法１", "rivuvi公共施設との接近性", DbType::Memo, 0, {}},
        {"間接法１", "rivuvi附帯施設等", DbType::Text, 24, {}},
        {"間接法１", "rivuvi特例容積率", DbType::Double, 0, 0.0},
    };
    for (const auto &s : spots)
        test::expectField(db, s);
    DB_Close(db);
    // A second run finds nothing missing.
    AddTokyoFields_S02(p);
    EXPECT_EQ(fieldNames(p, "間接法１"), names);
}

TEST_F(CaseTableMigrationsTest, NewIndirectFilesCarryTheLaterHeaderFields) {
    Database db;
    Create_ShuekiDB("SI_S02", file("SI_S02.MDB"), db);
    // The creator hands the database back closed, so the helper can open the file by its path.
    EXPECT_FALSE(db.IsOpen());
    const QStringList names = fieldNames(file("SI_S02.MDB"), "間接法１");
    for (const char *f : {"印刷所在", "rivuvi近隣北", "rivuvi特例容積率", "郵便検索", "郵便番号"})
        EXPECT_TRUE(names.contains(U(f))) << f;
    EXPECT_FALSE(names.contains(U("特記事項")));
}

TEST_F(CaseTableMigrationsTest, DirectHeaderGetsTheFarField) {
    const QString p = s01();
    // The newly made file already has this field, so it is taken out first. The step then runs
    // twice, and the second run must not add it again.
    dropFields(p, "直接法１", {U("rivuvi特例容積率")});
    AddTokyoFarField_S01(p);
    AddTokyoFarField_S01(p);
    const QStringList names = fieldNames(p, "直接法１");
    EXPECT_EQ(names.last(), U("rivuvi特例容積率"));
    EXPECT_EQ(names.count(U("rivuvi特例容積率")), 1);
    Database db = open(p);
    test::expectField(db, {"直接法１", "rivuvi特例容積率", DbType::Double, 0, 0.0});
    DB_Close(db);
}

// --- transaction-case value fixes ---

TEST_F(CaseTableMigrationsTest, TradeDateBecomesContractDateExceptForRegistrationDates) {
    // A'1 has a contract date and a quote in its key, B a registration date, and C neither a date
    // kind nor value rows. They differ in what the step may do to them.
    const QString t = t01();
    const QStringList f = {U("取引時点"), U("取引和暦")};
    addCase(t, "取引宅地１", "A'1", 1, f, {U("契約日"), U("平成")});
    addCase(t, "取引宅地１", "B", 1, f, {U("登記原因日"), U("平成")});
    addCase(t, "取引宅地１", "C", 2, f, {QVariant(), U("令和")});
    for (const char *k : {"A'1", "B"}) {
        // In 取引宅地２ on page 1, 24, 25 and 26 are the numbers to be moved away from, and 37 already
        // holds a 99 that the move has to overwrite.
        setValue(t, "取引宅地２", U(k), 1, 1, 24, 5);
        setValue(t, "取引宅地２", U(k), 1, 1, 25, 6);
        setValue(t, "取引宅地２", U(k), 1, 1, 26, 7);
        setValue(t, "取引宅地２", U(k), 1, 1, 37, 99);
        setValue(t, "取引宅地３", U(k), 1, 1, 20, 9);
    }
    setValue(t, "取引宅地２", "A'1", 1, 2, 24, 8); // another page stays

    // One case by its key: the others are untouched.
    FixTradeDateEra_T01(t, "A'1", 1);
    EXPECT_EQ(text(t, "取引宅地１", "契約日和暦", "A'1", 1), U("平成"));
    EXPECT_EQ(text(t, "取引宅地１", "取引和暦", "A'1", 1), "");
    // The order is not kept: 24 goes to 38, 25 to 37 and 26 to 39. The 5, 6 and 7 arrive there, 37
    // loses its 99, and the sources become 0.
    const std::pair<int, double> afterA2[] = {{24, 0}, {25, 0}, {26, 0}, {38, 5}, {37, 6}, {39, 7}};
    for (const auto &[no, v] : afterA2)
        EXPECT_EQ(value(t, "取引宅地２", "A'1", 1, 1, no), v) << no;
    EXPECT_EQ(value(t, "取引宅地２", "A'1", 1, 2, 24), 8.0);
    // In 取引宅地３ the 9 moves from 20 to 41 in the same way.
    EXPECT_EQ(value(t, "取引宅地３", "A'1", 1, 1, 20), 0.0);
    EXPECT_EQ(value(t, "取引宅地３", "A'1", 1, 1, 41), 9.0);
    // C would qualify too, but the call named the key of another case.
    EXPECT_EQ(text(t, "取引宅地１", "取引和暦", "C", 2), U("令和"));

    // Every case: a registration date stays; a case without value rows gets them as zeros.
    FixTradeDateEra_T01(t, "", 0);
    EXPECT_EQ(text(t, "取引宅地１", "取引和暦", "B", 1), U("平成"));
    EXPECT_EQ(text(t, "取引宅地１", "契約日和暦", "B", 1), "");
    EXPECT_EQ(value(t, "取引宅地２", "B", 1, 1, 24), 5.0);
    EXPECT_EQ(value(t, "取引宅地２", "B", 1, 1, 37), 99.0);
    // An empty 取引時点 counts as a contract date: just the registration date holds a case back.
    EXPECT_EQ(text(t, "取引宅地１", "契約日和暦", "C", 2), U("令和"));
    for (int no : {24, 25, 26, 37, 38, 39})
        EXPECT_EQ(value(t, "取引宅地２", "C", 2, 1, no), 0.0) << no;
    EXPECT_EQ(value(t, "取引宅地３", "C", 2, 1, 20), 0.0);
    EXPECT_EQ(value(t, "取引宅地３", "C", 2, 1, 41), 0.0);
}

TEST_F(CaseTableMigrationsTest, ContractEraCodeIsFilledOnceUnderItsStamp) {
    // The cases differ in era and in the code already stored: one to fill, one coded, one without
    // an era, one without a value row and one with an unknown era.
    const QString t = t01();
    const QStringList f = {U("契約日和暦")};
    addCase(t, "取引宅地１", "A", 1, f, {U("平成")});
    addCase(t, "取引宅地１", "B", 1, f, {U("令和")});
    addCase(t, "取引宅地１", "C", 1, f, {U("")});
    addCase(t, "取引宅地１", "D", 1, f, {U("令和")});
    addCase(t, "取引宅地１", "E", 1, f, {U("昭和")});
    setValue(t, "取引宅地３", "A", 1, 1, 41, 0);
    setValue(t, "取引宅地３", "B", 1, 1, 41, 3); // already coded
    setValue(t, "取引宅地３", "C", 1, 1, 41, 0); // no era
    setValue(t, "取引宅地３", "E", 1, 1, 41, 0); // not in the master
    // D has no value row and gets none.
    WriteSchemaStamp(work(), "SI_T01.MDB", "20100701");

    FixContractEraCode_T01(work(), "SI_T01.MDB", "20110303");
    EXPECT_EQ(value(t, "取引宅地３", "A", 1, 1, 41), 4.0);
    // B's era would give 5, but a code other than 0 is kept.
    EXPECT_EQ(value(t, "取引宅地３", "B", 1, 1, 41), 3.0);
    EXPECT_EQ(value(t, "取引宅地３", "C", 1, 1, 41), 0.0);
    EXPECT_FALSE(value(t, "取引宅地３", "D", 1, 1, 41).isValid());
    EXPECT_EQ(value(t, "取引宅地３", "E", 1, 1, 41), 0.0);
    EXPECT_EQ(ReadSchemaStamp(work(), "SI_T01.MDB"), "20110303");

    // The codes go back to 0 while the stamp stays at 20110303. A second run with that target must
    // leave them at 0, which shows that the stamp decides and not the data.
    exec(t, U("UPDATE 取引宅地３ SET 値 = 0"));
    FixContractEraCode_T01(work(), "SI_T01.MDB", "20110303");
    EXPECT_EQ(value(t, "取引宅地３", "A", 1, 1, 41), 0.0);
}

// Two independent fixes on the same rows; the second reads other fields than the first, so both
// can be checked in one file.
TEST_F(CaseTableMigrationsTest, GradeWordsAndLotNumbers) {
    const QString t = t01();
    const QStringList grades = {U("系統連続性"), U("日照通風等"), U("地質地盤地勢等")};
    // A carries an old 地番 that the split has to replace, while B has no lot number in its address
    // and must keep its ５番.
    addCase(t, "取引宅地１", "A", 1, grades + QStringList{U("所在地番"), U("地番")},
            {U("良"), U("否"), U("普通"), U("東町三丁目１番"), U("旧")});
    addCase(t, "取引宅地１", "B", 1, grades + QStringList{U("所在地番"), U("地番")},
            {U("否"), U("良"), U("良好"), U("東町"), U("５番")});
    addCase(t, "取引宅地１", "C", 1, {U("所在地番"), U("地番")}, {U("西町12-3"), QVariant()});
    addCase(t, "取引宅地１", "D", 1, {U("地質地盤地勢等")}, {U("良")});
    addCase(t, "取引宅地１", "E", 1, {U("地質地盤地勢等")}, {U("否")});

    // 良 becomes 優 and 否 becomes 劣 where it is the whole text. 良好 in case B stays, so a replacement
    // inside the text would be wrong.
    FixGradeTexts_T01(t);
    EXPECT_EQ(text(t, "取引宅地１", "地質地盤地勢等", "D", 1), U("優"));
    EXPECT_EQ(text(t, "取引宅地１", "地質地盤地勢等", "E", 1), U("劣"));
    EXPECT_EQ(text(t, "取引宅地１", "系統連続性", "A", 1), U("優"));
    EXPECT_EQ(text(t, "取引宅地１", "日照通風等", "A", 1), U("劣"));
    EXPECT_EQ(text(t, "取引宅地１", "地質地盤地勢等", "A", 1), U("普通"));
    EXPECT_EQ(text(t, "取引宅地１", "系統連続性", "B", 1), U("劣"));
    EXPECT_EQ(text(t, "取引宅地１", "日照通風等", "B", 1), U("優"));
    EXPECT_EQ(text(t, "取引宅地１", "地質地盤地勢等", "B", 1), U("良好"));

    // The town part stays in 所在地番 and the rest goes to 地番: 西町12-3 becomes 西町 and 12-3, and A's 旧
    // gives way to １番. With nothing left over, 地番 is not written.
    SplitLotNumber_T01(t);
    EXPECT_EQ(text(t, "取引宅地１", "所在地番", "A", 1), U("東町三丁目"));
    EXPECT_EQ(text(t, "取引宅地１", "地番", "A", 1), U("１番"));
    EXPECT_EQ(text(t, "取引宅地１", "所在地番", "B", 1), U("東町"));
    EXPECT_EQ(text(t, "取引宅地１", "地番", "B", 1), U("５番"));
    EXPECT_EQ(text(t, "取引宅地１", "所在地番", "C", 1), U("西町"));
    EXPECT_EQ(text(t, "取引宅地１", "地番", "C", 1), U("12-3"));
}

// With the address helper itself: blanks behind the town part are no lot number, and 地番 keeps the one it holds.
TEST_F(CaseTableMigrationsTest, LotNumberStaysWhenOnlyBlanksFollowTheTownPart) {
    // Takes out the lookups that SetUp put in, so the step falls back on the address helper.
    SetCaseMigrationLookups({});
    const QString t = t01();
    const QStringList f = {U("所在地番"), U("地番")};
    addCase(t, "取引宅地１", "A", 1, f, {U("東町一丁目  "), U("５番")});
    addCase(t, "取引宅地１", "B", 1, f, {U("西町12-3"), U("旧")});
    SplitLotNumber_T01(t);
    // The blanks are gone from 所在地番 even though there was no lot number to split off.
    EXPECT_EQ(text(t, "取引宅地１", "所在地番", "A", 1), U("東町一丁目"));
    EXPECT_EQ(text(t, "取引宅地１", "地番", "A", 1), U("５番"));
    EXPECT_EQ(text(t, "取引宅地１", "所在地番", "B", 1), U("西町"));
    EXPECT_EQ(text(t, "取引宅地１", "地番", "B", 1), U("12-3"));
}

TEST_F(CaseTableMigrationsTest, GasFieldInBothKindsWithAndWithoutStamp) {
    struct Kind {
        const char *file;
        const char *header;
        const char *values;
        int valueNo;
    };
    // Made once before the loop and freed of its password, as t01 does for its own file.
    Database z;
    Create_ZouseiDB("SI_Z01", 0, file("SI_Z01.MDB"), z);
    EXPECT_TRUE(DB_ChangePassword(file("SI_Z01.MDB"), QString()));
    t01();
    for (const Kind &k :
         {Kind{"SI_T01.MDB", "取引宅地１", "取引宅地３", 21}, Kind{"SI_Z01.MDB", "造成１", "造成３", 20}}) {
        SCOPED_TRACE(k.file);
        const QString p = file(U(k.file));
        // One case for each wording, with the index as second key part. The first three become 有;
        // プロパン and 一部都市ガス stay, as does 有 itself.
        const char *gas[] = {"都市ガス", "都市ガス引込済", "簡易ガス", "プロパン", "一部都市ガス", "有"};
        for (int i = 0; i < 6; ++i) {
            addCase(p, k.header, "G", i, {U("ガス")}, {U(gas[i])});
            // The first case holds 3 and the others 2. The step turns 2 into 1 whatever the
            // wording says, and leaves the 3.
            setValue(p, k.values, "G", i, 2, k.valueNo, i == 0 ? 3 : 2);
        }
        // Two neighbours with the same value 2, one number further and one page earlier. They must
        // not change, so page and number both have to be matched.
        setValue(p, k.values, "G", 0, 2, k.valueNo + 1, 2);
        setValue(p, k.values, "G", 0, 1, k.valueNo, 2);

        // With true the step heeds the stamp and writes it; with false, further down, it runs
        // regardless and leaves the stamp as it is.
        FixGasField(work(), U(k.file), true);
        const char *after[] = {"有", "有", "有", "プロパン", "一部都市ガス", "有"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(text(p, k.header, "ガス", "G", i), U(after[i])) << i;
            EXPECT_EQ(value(p, k.values, "G", i, 2, k.valueNo), i == 0 ? 3.0 : 1.0) << i;
        }
        EXPECT_EQ(value(p, k.values, "G", 0, 2, k.valueNo + 1), 2.0);
        EXPECT_EQ(value(p, k.values, "G", 0, 1, k.valueNo), 2.0);
        EXPECT_EQ(ReadSchemaStamp(work(), U(k.file)), "20190716");

        // Stamped: a second run changes nothing; unstamped it runs again and keeps the stamp.
        exec(p, QStringLiteral("UPDATE %1 SET ガス = ?").arg(U(k.header)), {U("簡易ガス")});
        exec(p, QStringLiteral("UPDATE %1 SET 値 = 2").arg(U(k.values)));
        FixGasField(work(), U(k.file), true);
        EXPECT_EQ(text(p, k.header, "ガス", "G", 1), U("簡易ガス"));
        EXPECT_EQ(value(p, k.values, "G", 1, 2, k.valueNo), 2.0);
        // Later than the stamp the step itself writes, so a run that touched the stamp would show.
        WriteSchemaStamp(work(), U(k.file), "20200101");
        FixGasField(work(), U(k.file), false);
        EXPECT_EQ(text(p, k.header, "ガス", "G", 1), U("有"));
        EXPECT_EQ(value(p, k.values, "G", 1, 2, k.valueNo), 1.0);
        EXPECT_EQ(ReadSchemaStamp(work(), U(k.file)), "20200101");
    }
    // Neither a known kind nor an existing file: the step passes over it without an error.
    EXPECT_NO_THROW(FixGasField(work(), "SI_X01.MDB", true));
}

TEST_F(CaseTableMigrationsTest, RoutePriceErasGetTheirYearOffsetsInExistingRows) {
    // The five era fields belong, in this order, to the page and number pairs in rows below. All
    // value rows start at 7, so a 7 afterwards means the step did not write there.
    const QString t = t01();
    const QStringList f = {U("路線価和暦1"), U("路線価和暦2"), U("路線価和暦3"), U("路線価和暦"), U("路線価和暦見込")};
    addCase(t, "取引宅地１", "A", 1, f, {U("令和"), U("平成"), U(""), U("昭和"), U("令和")});
    addCase(t, "取引宅地１", "B", 1, f, {QVariant(), U("令和"), U("平成"), U("平成"), QVariant()});
    const std::tuple<int, int> rows[] = {{1, 42}, {1, 43}, {1, 44}, {4, 5}, {5, 5}};
    for (const char *k : {"A", "B"})
        for (const auto &[page, no] : rows)
            if (!(QString(k) == "B" && no == 42)) // B lacks its first row
                setValue(t, "取引宅地３", U(k), 1, page, no, 7);

    FixEraFields_T01(work(), "SI_T01.MDB", true);
    // The offset plus the year of the era gives the calendar year: 令和 1 is 2018 + 1 = 2019. Empty
    // text gives 0, while 昭和, which the lookup does not know, leaves the 7.
    const double a[] = {2018, 1988, 0, 7, 2018};
    // The -1 stands for no row: a missing value row is not created. The last 7 belongs to an era
    // field that is null, which is left alone, unlike an empty text.
    const double b[] = {-1, 2018, 1988, 1988, 7};
    for (int i = 0; i < 5; ++i) {
        const auto [page, no] = rows[i];
        EXPECT_EQ(value(t, "取引宅地３", "A", 1, page, no), a[i]) << i;
        if (b[i] < 0)
            EXPECT_FALSE(value(t, "取引宅地３", "B", 1, page, no).isValid());
        else
            EXPECT_EQ(value(t, "取引宅地３", "B", 1, page, no), b[i]) << i;
    }
    EXPECT_EQ(ReadSchemaStamp(work(), "SI_T01.MDB"), "20191125");
    // With the stamp in place the 7 survives a run that heeds it. The run with false then
    // calculates the offset again.
    exec(t, U("UPDATE 取引宅地３ SET 値 = 7"));
    FixEraFields_T01(work(), "SI_T01.MDB", true);
    EXPECT_EQ(value(t, "取引宅地３", "A", 1, 1, 42), 7.0);
    FixEraFields_T01(work(), "SI_T01.MDB", false);
    EXPECT_EQ(value(t, "取引宅地３", "A", 1, 1, 42), 2018.0);
}

// --- direct-method renumbering ---

TEST_F(CaseTableMigrationsTest, OldestDirectLayoutGetsItsFieldsAndTwoStepRenumbering) {
    const QString p = s01();
    // Lists the fields in the order in which the step has to add them, since the test compares it
    // with the last ten names of the table.
    QStringList later;
    // 0xFF10 is the full-width digit zero, so n = 1 to 7 gives １ to ７, the width in which the file
    // spells these names.
    for (int n = 1; n <= 7; ++n)
        later << U("収益用途") + QChar(0xFF10 + n);
    later << U("共益費の算出根拠") << U("貸倒損失の算出根拠") << U("rivuvi指定建ぺい率");
    dropFields(p, "直接法１", later);
    addCase(p, "直接法１", "A", 1, {U("貸倒れ準備金")}, {U("賃料の1か月分")});
    // Every value equals its own old number, so after the move it tells where it came from: 106
    // has to hold 105.
    for (int b : {100, 800})
        for (int n = 5; n <= 13; ++n)
            setValue(p, "直接法２", "A", 1, 3, b + n, b + n);
    setValue(p, "直接法２", "A", 1, 2, 105, 1); // another page stays

    UpgradeDirectTables_S01(p);
    const QStringList names = fieldNames(p, "直接法１");
    EXPECT_EQ(names.mid(names.size() - 10), later);
    // The text in 貸倒れ準備金 also fills the new field 貸倒損失の算出根拠.
    EXPECT_EQ(text(p, "直接法１", "貸倒損失の算出根拠", "A", 1), U("賃料の1か月分"));
    // Numbers from 5 move up by one, then those from 8 by one more: 6 ends at 7, while 7 goes over
    // 8 to 9. That leaves 5 and 8 empty in both blocks.
    for (int b : {100, 800}) {
        // old number → new number
        const std::pair<int, int> moves[] = {{5, 6},   {6, 7},   {7, 9},   {8, 10}, {9, 11},
                                             {10, 12}, {11, 13}, {12, 14}, {13, 15}};
        for (const auto &[from, to] : moves)
            EXPECT_EQ(value(p, "直接法２", "A", 1, 3, b + to), b + from) << b + to;
        EXPECT_FALSE(value(p, "直接法２", "A", 1, 3, b + 5).isValid());
        EXPECT_FALSE(value(p, "直接法２", "A", 1, 3, b + 8).isValid());
    }
    EXPECT_EQ(value(p, "直接法２", "A", 1, 2, 105), 1.0);
}

// A file that already has the later fields gets the second move alone: 108 to 114 become 109 to
// 115, and block 800 likewise.
TEST_F(CaseTableMigrationsTest, LaterDirectLayoutRenumbersUntilTheTopOfBlock800Exists) {
    const QString p = s01();
    for (int n = 8; n <= 14; ++n) {
        setValue(p, "直接法２", "A", 1, 3, 100 + n, 100 + n);
        setValue(p, "直接法２", "A", 1, 3, 800 + n, 800 + n);
    }
    UpgradeDirectTables_S01(p);
    for (int n = 8; n <= 14; ++n) {
        EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 100 + n + 1), 100 + n);
        EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 800 + n + 1), 800 + n);
    }
    EXPECT_FALSE(value(p, "直接法２", "A", 1, 3, 108).isValid());
    // 815 now exists: a second run changes nothing.
    UpgradeDirectTables_S01(p);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 115), 114.0);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 109), 108.0);
    EXPECT_EQ(fieldNames(p, "直接法１").count(U("rivuvi指定建ぺい率")), 1);
}

// Without a value in 814, 815 never appears; once the folder upgrade has stamped the file, its values must
// not move again at every opening.
TEST_F(CaseTableMigrationsTest, StampedDirectFileIsNotRenumberedAgain) {
    const QString p = s01();
    // Block 800 stays empty here, so after the run there is no 815 to show that the move has been
    // done.
    setValue(p, "直接法２", "A", 1, 3, 110, 1);
    UpgradeDirectTables_S01(p);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 111), 1.0);
    // Written by hand in place of the folder upgrade. Without it, the next run would take the
    // value on from 111 to 112.
    WriteSchemaStamp(work(), "SI_S01.MDB", "20190517");
    UpgradeDirectTables_S01(p);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 111), 1.0);
    EXPECT_FALSE(value(p, "直接法２", "A", 1, 3, 112).isValid());
}

TEST_F(CaseTableMigrationsTest, FailureLeavesTheFileAsItWas) {
    // A value already at the top of block 100 collides with the move of 114: nothing is renumbered.
    const QString p = s01();
    // One field is taken out so that the step has something to add before the renumbering fails.
    dropFields(p, "直接法１", {U("rivuvi指定建ぺい率")});
    setValue(p, "直接法２", "A", 1, 3, 113, 1);
    setValue(p, "直接法２", "A", 1, 3, 114, 2);
    setValue(p, "直接法２", "A", 1, 3, 115, 3);
    // The error reaches the caller; the step does not swallow it.
    EXPECT_EQ(test::errorOf([&] { UpgradeDirectTables_S01(p); }), dberr::DuplicateKey);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 113), 1.0);
    EXPECT_EQ(value(p, "直接法２", "A", 1, 3, 114), 2.0);
    // The added field is gone as well, so the additions and the renumbering stand or fall
    // together.
    EXPECT_FALSE(fieldNames(p, "直接法１").contains(U("rivuvi指定建ぺい率")));
    // The file was closed: it opens again.
    Database db = open(p);
    DB_Close(db);
}

TEST_F(CaseTableMigrationsTest, LockedFileShowsTheOpenerBoxAndKeepsItsStamp) {
    const QString t = t01();
    WriteSchemaStamp(work(), "SI_T01.MDB", "20100701");
    // This connection stays open through all three fixes, which is what keeps them from getting at
    // the file.
    Database holder = open(t);
    MsgBoxResponder boxes;
    // One answer for each of the three fixes, so allAnswered() also shows that none of them
    // skipped the box.
    boxes.answer(vbOK, "3045").answer(vbOK, "3045").answer(vbOK, "3045");
    FixContractEraCode_T01(work(), "SI_T01.MDB", "20110303");
    FixGasField(work(), "SI_T01.MDB", true);
    FixEraFields_T01(work(), "SI_T01.MDB", true);
    EXPECT_TRUE(boxes.allAnswered());
    // The old stamp must survive, or a later run would take the file for upgraded although nothing
    // was done.
    EXPECT_EQ(ReadSchemaStamp(work(), "SI_T01.MDB"), "20100701");
    DB_Close(holder);
}

TEST_F(CaseTableMigrationsTest, MissingFilesAreLeftAlone) {
    const QString p = file("SI_S01.MDB");
    EXPECT_NO_THROW(UpgradeDirectTables_S01(p));
    EXPECT_NO_THROW(AddTokyoFarField_S01(p));
    EXPECT_NO_THROW(AddTokyoFields_S02(file("SI_S02.MDB")));
    EXPECT_NO_THROW(FixTradeDateEra_T01(file("SI_T01.MDB"), "", 0));
    EXPECT_NO_THROW(FixContractEraCode_T01(work(), "SI_T01.MDB", "20110303"));
    EXPECT_NO_THROW(FixGradeTexts_T01(file("SI_T01.MDB")));
    EXPECT_NO_THROW(SplitLotNumber_T01(file("SI_T01.MDB")));
    EXPECT_NO_THROW(FixEraFields_T01(work(), "SI_T01.MDB", true));
    // The folder is still empty, so no step has made a database or an Ini file with a stamp for a
    // case file that does not exist.
    EXPECT_TRUE(QDir(work()).entryList(QDir::Files).isEmpty());
}

} // namespace
