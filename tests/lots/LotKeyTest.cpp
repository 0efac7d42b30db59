/*
 * Exercises lot keys, the register item table, saves over several files and value-row seeks,
 * mostly against database files the tests create. A key goes in through a recordset or as bound
 * values and must be found again by index seek, by criteria text and by bound parameters alike.
 * The fixture sets the data path and file number first, and the tests build their file paths on
 * that. Saves run through LotTransaction, and their outcome is read back through a separate
 * handle.
 */
#include <gtest/gtest.h>

#include "common/Context.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterItems.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/RegisterDb.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class LotKeyTest : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        folders().gszDataPath = path("data");
        // File number 1 is what the register paths show as the folder 0001.
        workFile().glFileNo = 1;
        QDir().mkpath(LotWorkFolder());
    }
    // Returns only the path: the creating handle ends with this function, so a test opens the file
    // itself, or lets a LotTransaction do so.
    QString makeRegister(double shikuNo) {
        Database db;
        const QString path = RegisterDbPath(shikuNo);
        CreateDb_H(1, path, db, QFileInfo(path).fileName(), true);
        return path;
    }
};

TEST_F(LotKeyTest, RegisterFileNamesAndKeyText) {
    // The number is padded to at least three digits and never cut: 5 gives SI_005, 1234 stays
    // SI_1234.
    EXPECT_TRUE(RegisterDbPath(5).endsWith("/0001/SI_005_H.MDB"));
    EXPECT_TRUE(RegisterDbPath(1234).endsWith("/0001/SI_1234_H.MDB"));
    // Zero numbers and empty texts leave nothing behind, but the separator before the last number
    // stays: a last part of 0 ends the text in "－", and a key holding only 3 there reads "－3".
    EXPECT_EQ(LotKeyText(LotKey{12, "東町", "A", 5, 0}), QString("12東町A5－"));
    EXPECT_EQ(LotKeyText(LotKey{0, "", "", 0, 3}), QString("－3"));
}

TEST_F(LotKeyTest, EmptyKeyAndTrailingBlanks) {
    // Municipality and town do not count towards a filled key; the lot number 3 alone is enough to
    // make it non-empty.
    EXPECT_TRUE((LotKey{7, "東町", "", 0, 0}).IsEmpty());
    EXPECT_FALSE((LotKey{7, "東町", "", 3, 0}).IsEmpty());
    const LotKey typed = LotKey::FromInputs(7, "東町  ", "A ", 1, 2);
    EXPECT_EQ(typed, (LotKey{7, "東町", "A", 1, 2}));
    // Only the ASCII blank is trimmed: a full-width blank stays part of the text.
    EXPECT_EQ(LotKey::FromInputs(7, "東町　", "A", 1, 2).shiku, QString("東町　"));
}

TEST_F(LotKeyTest, SeekFindsRowByFoldedNamesAndQuotedCriteria) {
    const QString path = makeRegister(7);
    Database db = Database::OpenDatabase(path);
    // The apostrophes would end a quoted SQL literal early unless LotKeyCriteria escapes them, and
    // the half-width 1 tests the folding of letter widths in the seek.
    const LotKey key{7, "O'Neil町", "住'1", 3, 0};
    {
        Recordset rs = db.OpenRecordset("主テーブル");
        rs.AddNew();
        WriteLotKey(rs, key);
        rs.SetValue("地積", 120.5);
        rs.Update();
    }
    Recordset rs = db.OpenRecordset("主テーブル");
    ASSERT_TRUE(SeekLot(rs, key));
    EXPECT_EQ(LotKeyOfRow(rs), key);
    EXPECT_DOUBLE_EQ(rs.Value("標準宅地番号1").toDouble(), 3); // half-width digit finds the full-width field
    // This criteria text carries the key's values as literals, whereas LotKeyWhere below leaves
    // them to key.Values(), whose order must match its parameters.
    Recordset q = db.OpenRecordset("SELECT 地積 FROM 主テーブル WHERE " + LotKeyCriteria(key));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_DOUBLE_EQ(q.Value(0).toDouble(), 120.5);
    Recordset p = db.OpenRecordset("SELECT 地積 FROM 主テーブル WHERE " + LotKeyWhere(), RecordsetType::Snapshot,
                                   key.Values());
    EXPECT_FALSE(p.IsEOF());
    // Only the last number differs from the stored row, so a seek that ignored the fifth part
    // would wrongly succeed.
    EXPECT_FALSE(SeekLot(rs, LotKey{7, "O'Neil町", "住'1", 3, 1}));
}

TEST_F(LotKeyTest, EveryRegisterItemNamesAFieldOfTheRegister) {
    Database db = Database::OpenDatabase(makeRegister(1));
    const TableDef main = db.GetTableDef("主テーブル");
    const TableDef sub = db.GetTableDef("サブテーブル");
    for (const RegisterItem &item : RegisterItems()) {
        const TableDef &t = item.table == RegTable::Main ? main : sub;
        EXPECT_NE(t.field(QString::fromUtf8(item.field)), nullptr) << item.field;
        // Addresses are compared, not contents: two items sharing an input and index would fail
        // here, as would a RegisterItems that built a new list on each call.
        EXPECT_EQ(FindRegisterItem(item.input, item.index), &item) << item.field;
    }
    EXPECT_EQ(FindRegisterField("対象階層F"), FindRegisterItem(RegInput::Number, 72));
    EXPECT_EQ(RegisterLastIndex(RegInput::Number), 109);
    EXPECT_EQ(RegisterLastIndex(RegInput::Text), 79);
}

TEST_F(LotKeyTest, TransactionCommitsAllFilesOrNone) {
    const QString a = makeRegister(1), b = makeRegister(2);
    auto countRows = [](const QString &path) {
        Database db = Database::OpenDatabase(path);
        return db.OpenRecordset("SELECT COUNT(*) FROM 主テーブル").Value(0).toInt();
    };
    // Only the fourth key part varies, so the same number added twice to one file is a duplicate
    // key.
    auto addLot = [](Database *db, double no) {
        db->Execute("INSERT INTO 主テーブル (" + LotKeyFields().join(",") + ") VALUES (?, ?, ?, ?, ?)",
                    LotKey{1, "東町", "A", no, 0}.Values());
    };
    {
        LotTransaction save;
        addLot(save.Open(a), 1);
        {
            LotTransaction inner; // joins the outer save: same handle, no commit of its own
            EXPECT_TRUE(inner.IsOpen(a));
            addLot(inner.Open(b), 1);
            // The inner commit must not make its row permanent: b still counts 0 below because the
            // outer save never commits.
            inner.Commit();
        }
        // Leaving without Commit rolls both files back.
    }
    EXPECT_EQ(countRows(a), 0);
    EXPECT_EQ(countRows(b), 0);
    {
        LotTransaction save;
        addLot(save.Open(a), 1);
        addLot(save.Open(b), 1);
        // A failed statement does not doom the save: the exception is caught here, Commit still
        // goes through, and each file keeps its one row. A file that cannot be opened behaves
        // differently, as the next test shows.
        EXPECT_THROW(addLot(save.Open(b), 1), DbError); // duplicate key
        save.Commit();
    }
    EXPECT_EQ(countRows(a), 1);
    EXPECT_EQ(countRows(b), 1);
    LotTransaction none;
    // A missing file yields null rather than a new database, so the result needs a check before
    // use.
    EXPECT_EQ(none.Open(LotFilePath("missing.MDB")), nullptr);
}

TEST_F(LotKeyTest, AFileTheOpenerRefusedRollsTheWholeSaveBack) {
    const QString a = makeRegister(1);
    const QString held = makeRegister(2);
    Database other = Database::OpenDatabase(held); // another handle holds it exclusively
    MsgBoxResponder boxes;
    boxes.answer(vbOK, held); // the opener's error box names the file
    LotTransaction save;
    save.Open(a)->Execute("INSERT INTO 主テーブル (" + LotKeyFields().join(",") + ") VALUES (?, ?, ?, ?, ?)",
                          LotKey{1, "東町", "A", 1, 0}.Values());
    EXPECT_EQ(save.Open(held), nullptr);
    // The refused open is remembered, so Commit reports false although the insert into the first
    // file succeeded.
    EXPECT_FALSE(save.Commit());
    // The save is still in scope, so the count of 0 comes from the failed Commit itself, not from
    // the destructor's rollback.
    Database db = Database::OpenDatabase(a);
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM 主テーブル").Value(0).toInt(), 0);
}

TEST_F(LotKeyTest, SeekValueRowMissingRowGivesZero) {
    Database db = Database::CreateDatabase(LotFilePath("v.MDB"));
    TableDef t{"t", 0,
               {FieldDef::Text("管理１", 50), FieldDef::Of("管理２", DbType::Double), FieldDef::Of("頁番号", DbType::Double),
                FieldDef::Of("値番号", DbType::Double), FieldDef::Of("値", DbType::Double)},
               {IndexDef{"IDX1", {"管理１", "管理２", "頁番号", "値番号"}, true, true}}};
    db.CreateTableDef(t);
    db.Execute("INSERT INTO t VALUES ('A', 1, 1, 5, 42)");
    Recordset rs = db.OpenRecordset("t", RecordsetType::Table);
    EXPECT_DOUBLE_EQ(SeekValueRow(rs, "A", 1, 1, 5).toDouble(), 42);
    // No row has 値番号 6, and the missing row reads as 0 instead of raising an error.
    EXPECT_DOUBLE_EQ(SeekValueRow(rs, "A", 1, 1, 6).toDouble(), 0);
}

TEST_F(LotKeyTest, SeekValueRowOnThreeKeysGivesTheEmptyTextForATextValue) {
    Database db = Database::CreateDatabase(LotFilePath("w.MDB"));
    TableDef t{"t", 0,
               {FieldDef::Text("管理１", 50), FieldDef::Of("管理２", DbType::Double), FieldDef::Of("頁番号", DbType::Double),
                FieldDef::Text("値", 50)},
               {IndexDef{"IDX1", {"管理１", "管理２", "頁番号"}, true, true}}};
    db.CreateTableDef(t);
    db.Execute("INSERT INTO t VALUES ('A', 1, 1, 'x')");
    db.Execute("INSERT INTO t VALUES ('A', 1, 2, NULL)");
    Recordset rs = db.OpenRecordset("t", RecordsetType::Table);
    // Without a fourth key the seek matches on three fields, and the text comes back as a string
    // variant.
    EXPECT_EQ(SeekValueRow(rs, "A", 1, 1), QVariant(QString("x")));
    for (double page : {2.0, 3.0}) { // a null value and a missing row
        const QVariant v = SeekValueRow(rs, "A", 1, page);
        // The type needs its own check, since an invalid QVariant also converts to an empty string
        // and would pass the next line.
        EXPECT_EQ(v.typeId(), QMetaType::QString) << page;
        EXPECT_TRUE(v.toString().isEmpty()) << page;
    }
}

} // namespace
} // namespace doza
