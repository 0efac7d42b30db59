/*
 * Checks how a case card travels to the case database and back: a CardBuffer goes through
 * SaveCaseCard into the header, correction, value and code tables, and ReadCaseCard fills a new
 * buffer from them. Several tests go round one half of that path with SQL, planting rows for the
 * load or looking at what the save wrote, so that an error made alike in both halves still shows.
 * StepCaseKey is checked on the header table alone. The last tests cover the conversions between
 * cell text and numbers and need no database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Gives each test its own newly created transaction database. The helpers open the file per call
// and close it again, so a test sees what is stored in the file and not the state of an open
// connection.
class CaseCardStoreTest : public test::TestEnv {
protected:
    // The base set-up runs first, then the folder is made, because the database file is created
    // inside it.
    void SetUp() override {
        TestEnv::SetUp();
        QDir().mkpath(path("w"));
        dbPath = path("w/SI_T01.MDB");
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
    }

    // Runs f on the opened database. The assertion leaves only this helper: if the open fails, f
    // is not run and the calling test goes on with the failure recorded. Likewise an ASSERT inside
    // f ends only the lambda, and the close below still runs.
    template <class F> void withDb(F &&f) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        f(db);
        db.Close();
    }

    // Starts from a new CardBuffer, so an item the load does not touch stays without a value,
    // which some tests check through isValid. ownLayout = false loads the case as one of the
    // sibling system's layout.
    CardBuffer read(const CaseKey &key, bool ownLayout = true) {
        CardBuffer card;
        withDb([&](Database &db) { ReadCaseCard(db, TransactionCardKind(), key, card, ownLayout); });
        return card;
    }

    // Counts the rows of the whole table, not those of one key, so the expected numbers hold only
    // while the test has stored the cases it means to count.
    long rowCount(const char *table) {
        long n = 0;
        withDb([&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) AS n FROM ") + U(table));
            n = long(Nz_Num(rs.Value(0)));
        });
        return n;
    }

    QString dbPath;
    // Shared by the tests that need one case; a test that needs several builds further keys beside
    // it.
    const CaseKey key{U("A-1"), 7};
};

// Sets a few inputs of each kind, saves, and compares a fresh load with what the item map should
// make of them. The expected values differ from the ones set wherever a conversion is lossy:
// blanks, the day of a date, numbers in cells.
TEST_F(CaseCardStoreTest, SavedCardReadsBackThroughTheItemMap) {
    CardBuffer card;
    card.setText("ImT_T01_1", 6, U("大宮区１－２  ")); // read as T: blanks dropped
    card.setText("ImT_T01_1", 45, U("ｵｵﾐﾔ  "));        // read as S: blanks kept
    card.setText("ImT_T01_2", 9, U("大宮"));
    card.setNumber("ImN_T01_1", 11, 12345678.5);
    card.setNumber("ImN_T01_3", 26, 250);
    card.setNumber("ImN_T01_4", 16, 28);    // the day of the price date is stored as 1
    card.setNumber("ImN_T01_5", 10, 99);    // page 5 has no input 10: not stored
    card.setNumber("SSOption_T01_1", 1, 1); // 実測
    card.setNumber("SSOption_T01_1", 3, 1); // 9.非公開
    card.setNumber("SSCheck_T01_2", 0, 1);
    card.setNumber("SSOption1", 1, 1);
    card.setCell("vaSpread_T01_4", 1, 3, U("街路"));
    card.setCell("vaSpread_T01_4", 4, 3, U("その他  "));
    card.setCell("vaSpread_T01_4", 2, 3, U(" 1.5倍")); // the leading number is stored
    card.setCell("vaSpread_T01_5", 5, 12, U("0"));     // 0 loads as an empty cell
    card.setNumber("SSCheck_T01_4", 0, 1);
    card.setCode(56, 1, 123);
    card.setCode(5, 4, 9);
    card.setText("Cmb_T01_4", 0, U("住宅"));
    card.setNumber("ImN_T01_4", 23, 6);

    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    // The rows are written for the inputs left unset as well. Pages 1 to 5 give 68, 16, 43, 23 and
    // 19 values; page 5 runs from 0 to 22 without 10 to 13, hence 19. Each of the two grids adds
    // 12 rows of 5 cells, 60, which makes 289 in all.
    EXPECT_EQ(rowCount("取引宅地２"), 68 + 16 + 43 + 23 + 19 + 2 * 60);
    // Page 1 has the codes 1 to 63, page 2 has 0 to 38, page 3 has 0 to 64, and pages 4 and 5 have
    // only code 5 each: 169 rows.
    EXPECT_EQ(rowCount("取引宅地３"), 63 + 39 + 65 + 2);

    CardBuffer back = read(key);
    EXPECT_EQ(back.text("ImT_T01_1", 0), U("A-1"));
    EXPECT_EQ(back.number("ImN_T01_1", 0), 7);
    EXPECT_EQ(back.text("ImT_T01_1", 6), U("大宮区１－２"));
    EXPECT_EQ(back.text("ImT_T01_1", 45), U("ｵｵﾐﾔ  "));
    EXPECT_EQ(back.text("ImT_T01_2", 9), U("大宮"));
    EXPECT_EQ(back.number("ImN_T01_1", 11), 12345678.5);
    EXPECT_EQ(back.number("ImN_T01_3", 26), 250);
    EXPECT_EQ(back.number("ImN_T01_4", 16), 1);
    // Tests for a value at all and not for a number, so that a loaded 0 would fail here too.
    EXPECT_FALSE(back.value({"ImN_T01_5", 10}).isValid());
    // Options 0 and 1 come from one stored field, 2 and 3 from another. Only 1 and 3 were set
    // above, so their partners must read 0.
    EXPECT_EQ(back.number("SSOption_T01_1", 0), 0);
    EXPECT_EQ(back.number("SSOption_T01_1", 1), 1);
    EXPECT_EQ(back.number("SSOption_T01_1", 2), 0);
    EXPECT_EQ(back.number("SSOption_T01_1", 3), 1);
    EXPECT_EQ(back.number("SSCheck_T01_2", 0), 1);
    EXPECT_EQ(back.number("SSOption1", 1), 1);
    EXPECT_EQ(back.cell("vaSpread_T01_4", 1, 3), U("街路"));
    EXPECT_EQ(back.cell("vaSpread_T01_4", 4, 3), U("その他"));
    EXPECT_EQ(back.cell("vaSpread_T01_4", 2, 3), U("1.5"));
    EXPECT_EQ(back.cell("vaSpread_T01_5", 5, 12), QString());
    EXPECT_EQ(back.number("SSCheck_T01_4", 0), 1);
    EXPECT_EQ(back.code(56, 1), 123);
    EXPECT_EQ(back.code(5, 4), 9);
    EXPECT_EQ(back.text("Cmb_T01_4", 0), U("住宅"));
    EXPECT_EQ(back.number("ImN_T01_4", 23), 6);

    // A case of the sibling system's layout leaves the two own items cleared.
    CardBuffer sibling = read(key, false);
    EXPECT_EQ(sibling.text("Cmb_T01_4", 0), QString());
    EXPECT_EQ(sibling.number("ImN_T01_4", 23), 0);

    // Saving again edits the rows instead of adding.
    card.setNumber("ImN_T01_1", 11, 1);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    EXPECT_EQ(rowCount("取引宅地１"), 1);
    EXPECT_EQ(rowCount("取引宅地３"), 63 + 39 + 65 + 2);
    EXPECT_EQ(read(key).number("ImN_T01_1", 11), 1);
}

// The save never removes rows, and the text columns of the grids keep what an existing row holds.
// A save of a card that matches its stored case writes nothing to the file (no transaction either); a change in
// any of the four tables is saved, and a change taken back before the save is none.
TEST_F(CaseCardStoreTest, SaveOfAnUnchangedCardWritesNothing) {
    CardBuffer card;
    card.setText("ImT_T01_1", 6, U("所在"));
    card.setCell("vaSpread_T01_4", 1, 3, U("街路"));
    card.setNumber("ImN_T01_1", 11, 250);
    card.setCode(56, 1, 3);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    // Reads the whole file anew at each call. Comparing the contents also catches a rewrite that
    // the write serial would not count.
    auto bytes = [&] {
        QFile f(dbPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // The serial is static, so its absolute value depends on earlier writes; only the difference
    // from this point means something.
    const quint64 serial = Database::WriteSerial();
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    EXPECT_EQ(Database::WriteSerial(), serial);
    EXPECT_EQ(bytes(), before);
    // The card as a load fills it matches too; inside a running save the file is left without a transaction.
    CardBuffer loaded = read(key);
    {
        // The saves below name the same path and work on the database this unit has opened, which
        // is why its transaction depth shows what they did: 0 after a save without changes, 1 once
        // a value differs. The inner scope ends the unit before the file is read again.
        LotTransaction unit;
        Database *db = unit.OpenToRead(dbPath);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, loaded), CaseSaveResult::Saved);
        EXPECT_EQ(db->TransactionDepth(), 0);
        loaded.setNumber("ImN_T01_1", 11, 249);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, loaded), CaseSaveResult::Saved);
        EXPECT_EQ(db->TransactionDepth(), 1);
    } // not committed: rolled back
    // The one save with a change raised the serial by one although its work was rolled back. The
    // serial tells that something was written, not that it lasted, so the next line reads the
    // value itself.
    EXPECT_EQ(Database::WriteSerial(), serial + 1);
    EXPECT_EQ(read(key).number("ImN_T01_1", 11), 250);

    // One entry for each of the four tables. set switches a single item between a new value and
    // the one stored above, and saved tells whether the new value came back. The "off" values must
    // equal those first put on the card (所在, 街路, 250, 3), or the save expected to write nothing
    // would find a difference.
    const struct {
        const char *table;
        std::function<void(CardBuffer &, bool changed)> set;
        std::function<bool(const CardBuffer &)> saved;
    } changes[] = {
        {"header", [](CardBuffer &c, bool on) { c.setText("ImT_T01_1", 6, on ? U("別の所在") : U("所在")); },
         [](const CardBuffer &c) { return c.text("ImT_T01_1", 6) == U("別の所在"); }},
        {"correction", [](CardBuffer &c, bool on) { c.setCell("vaSpread_T01_4", 1, 3, on ? U("環境") : U("街路")); },
         [](const CardBuffer &c) { return c.cell("vaSpread_T01_4", 1, 3) == U("環境"); }},
        {"values", [](CardBuffer &c, bool on) { c.setNumber("ImN_T01_1", 11, on ? 251 : 250); },
         [](const CardBuffer &c) { return c.number("ImN_T01_1", 11) == 251; }},
        {"codes", [](CardBuffer &c, bool on) { c.setCode(56, 1, on ? 4 : 3); },
         [](const CardBuffer &c) { return c.code(56, 1) == 4; }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.table);
        // Changing the item and putting it back leaves the card equal to the file. A save that
        // went by a "touched" mark instead of comparing with the stored values would write here.
        c.set(card, true);
        c.set(card, false);
        const quint64 unchanged = Database::WriteSerial();
        const QByteArray stored = bytes();
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
        EXPECT_EQ(Database::WriteSerial(), unchanged);
        EXPECT_EQ(bytes(), stored);

        c.set(card, true);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
        EXPECT_GT(Database::WriteSerial(), unchanged);
        EXPECT_TRUE(c.saved(read(key)));
        // Restores the stored value, so that the next entry again starts from a card that matches
        // its case.
        c.set(card, false);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
        EXPECT_FALSE(c.saved(read(key)));
    }
}

// Plants two rows before the first save and expects their 7 to survive it. Page 5, number 10 lies
// in the gap the card has no input for; page 4, number 101 is row 1, column 1 of the grid (100 *
// row + column), a text column whose content is kept in the correction table.
TEST_F(CaseCardStoreTest, SaveLeavesRowsItDoesNotOwn) {
    withDb([&](Database &db) {
        for (auto [page, no] : {std::pair{5, 10}, {4, 101}})
            db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, 7)"),
                       {key.kanri1, key.kanri2, page, no});
    });
    CardBuffer card;
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    withDb([&](Database &db) {
        Recordset rs = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
        EXPECT_EQ(Jirei_SeekValue(rs, key.kanri1, key.kanri2, 5, 10), 7);
        EXPECT_EQ(Jirei_SeekValue(rs, key.kanri1, key.kanri2, 4, 101), 7);
        // Number 1203 is row 12, column 3, also a text column, but with no row planted: the save
        // adds one and leaves its value null. The match is checked before the value is read, since
        // without one there is no record to read.
        rs.Seek("=", {key.kanri1, key.kanri2, 4.0, 1203.0});
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_TRUE(rs.Value("値").isNull());
    });
}

// The scale field sets options 0 and 1, the open field options 2 and 3, the class field the
// SSOption1 pair. Scale 1, open 0 and class 2 give 1 0, 1 0 and 0 1. Unknown codes such as 5 and 3
// select neither option of their pair, while class 7 selects the first. A null class falls back on
// the store mode: 1 takes the first option, 2 the second, 3 leaves both untouched.
TEST_F(CaseCardStoreTest, OptionsAndNullsLoadAsTheCardExpects) {
    struct Case {
        QVariant scale, open, caseClass;
        int mode;
        int opt0, opt1, opt2, opt3, dz0, dz1; // -1 = left as cleared
    } cases[] = {
        {1, 0, 2, 3, 1, 0, 1, 0, 0, 1},
        {5, 3, 7, 3, 0, 0, 0, 0, 1, 0},
        {QVariant(), QVariant(), QVariant(), 1, 0, 0, 0, 0, 1, 0},
        {QVariant(), QVariant(), QVariant(), 2, 0, 0, 0, 0, 0, 1},
        {QVariant(), QVariant(), QVariant(), 3, 0, 0, 0, 0, -1, -1},
    };
    for (const Case &c : cases) {
        // The mode has to be set before the load, which consults it when the class is null.
        folders().giJireiStoreMode = c.mode;
        withDb([&](Database &db) {
            db.Execute(U("DELETE FROM 取引宅地１"));
            db.Execute(
                U("INSERT INTO 取引宅地１ (管理１, 管理２, 規模区分, 事例区分公開, 事例区分) VALUES (?, ?, ?, ?, ?)"),
                {key.kanri1, key.kanri2, c.scale, c.open, c.caseClass});
        });
        CardBuffer card = read(key);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(card.number("SSOption_T01_1", 0), c.opt0);
        EXPECT_EQ(card.number("SSOption_T01_1", 1), c.opt1);
        EXPECT_EQ(card.number("SSOption_T01_1", 2), c.opt2);
        EXPECT_EQ(card.number("SSOption_T01_1", 3), c.opt3);
        if (c.dz0 < 0) {
            EXPECT_FALSE(card.value({"SSOption1", 0}).isValid());
        } else {
            EXPECT_EQ(card.number("SSOption1", 0), c.dz0);
            EXPECT_EQ(card.number("SSOption1", 1), c.dz1);
        }
    }
}

// With the code table gone the save throws, and neither the header nor the value rows it would
// have written may remain.
TEST_F(CaseCardStoreTest, SaveIsAllOrNothing) {
    withDb([&](Database &db) { db.DeleteTableDef(U("取引宅地３")); });
    CardBuffer card;
    card.setText("ImT_T01_1", 6, U("所在"));
    EXPECT_ANY_THROW(SaveCaseCard(dbPath, TransactionCardKind(), key, card));
    EXPECT_EQ(rowCount("取引宅地１"), 0);
    EXPECT_EQ(rowCount("取引宅地２"), 0);

    // The load passes over what it cannot read and keeps the rest.
    withDb([&](Database &db) {
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番) VALUES (?, ?, ?)"),
                   {key.kanri1, key.kanri2, U("所在")});
    });
    EXPECT_EQ(read(key).text("ImT_T01_1", 6), U("所在"));
}

// Direction 2 steps forward, 1 back, 0 stays. An empty table is reported through the empty flag
// together with a message.
TEST_F(CaseCardStoreTest, StepsWalkTheIndexOrder) {
    withDb([&](Database &db) {
        Recordset rs = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        CaseStep s = StepCaseKey(rs, {U("X"), 1}, 2);
        EXPECT_TRUE(s.empty);
        EXPECT_EQ(s.message, U("対象データが存在しません。"));
        // Inserted out of order; the index gives あ5, い2, い10. That 10 follows 2 shows the second
        // key part compared as a number, as text it would come first.
        for (auto [k1, k2] : {std::pair{"い", 2.0}, {"い", 10.0}, {"あ", 5.0}})
            db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２) VALUES (?, ?)"), {U(k1), k2});
    });
    // A step past either end keeps the key and returns a message: い10 forward stays い10. A step
    // that moves, or starts from a key that is not stored, returns an empty message, so the text
    // is what tells an end from an ordinary landing. The empty flag stays down throughout, as the
    // table has cases.
    struct Case {
        CaseKey from;
        int direction;
        CaseKey to;
        const char *message;
    } cases[] = {
        {{U("あ"), 5}, 2, {U("い"), 2}, ""},
        {{U("い"), 2}, 2, {U("い"), 10}, ""},
        {{U("い"), 10}, 2, {U("い"), 10}, "最後のデータです。"},
        {{U("い"), 10}, 1, {U("い"), 2}, ""},
        {{U("あ"), 5}, 1, {U("あ"), 5}, "最初のデータです。"},
        {{U("う"), 1}, 2, {U("い"), 10}, ""},  // not stored, not empty: the last case
        {{QString(), 0}, 2, {U("あ"), 5}, ""}, // empty: the first case
        {{U("ぁ"), 1}, 1, {U("あ"), 5}, ""},   // not stored: the first case
        {{U("い"), 2}, 0, {U("い"), 2}, ""},
    };
    withDb([&](Database &db) {
        Recordset rs = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        for (const Case &c : cases) {
            SCOPED_TRACE((c.from.kanri1 + QString::number(c.from.kanri2) + QString::number(c.direction)).toStdString());
            CaseStep s = StepCaseKey(rs, c.from, c.direction);
            EXPECT_EQ(s.key, c.to);
            EXPECT_EQ(s.message, U(c.message));
            EXPECT_FALSE(s.empty);
        }
    });
}

// The step forward on the database seeks the next key itself; it must land where the record set's walk lands,
// within a group of the same 管理１, across groups and at the end.
TEST_F(CaseCardStoreTest, StepForwardOnTheFileMatchesTheIndexWalk) {
    // Out of order, with groups of several numbers and both あ and ア. The expected keys come from
    // the record set's walk, so the test does not depend on where the index sorts ア.
    const std::vector<CaseKey> stored{{U("い"), 10}, {U("あ"), 5}, {U("い"), 2}, {U("う"), 1},
                                      {U("あ"), 7}, {U("い"), 3}, {U("ア"), 1}, {U("あ"), 6}};
    withDb([&](Database &db) {
        for (const CaseKey &k : stored)
            db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２) VALUES (?, ?)"), {k.kanri1, k.kanri2});
    });
    withDb([&](Database &db) {
        for (const CaseKey &from : stored) {
            SCOPED_TRACE((from.kanri1 + QString::number(from.kanri2)).toStdString());
            Recordset rs = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
            const CaseStep walked = StepCaseKey(rs, from, 2);
            // The walk's record set is closed before the second form runs on the same database.
            rs.Close();
            const CaseStep sought = StepCaseKey(db, TransactionCardKind(), from, 2);
            EXPECT_EQ(sought.key, walked.key);
            EXPECT_EQ(sought.message, walked.message);
        }
    });
}

// Every header text of the map is a field of the schema and loads into its input, trimmed or as stored; every value
// row of the page ranges loads into its input, the grid cells of columns 2 and 5 from theirs (0 as an empty cell),
// the day of the price dates as 1, and nothing from value numbers the card lacks; every code row into the codes.
TEST_F(CaseCardStoreTest, EveryStoredItemLoadsWhereTheMapPutsIt) {
    const CardKind &kind = TransactionCardKind();
    // Points into kind.header, so kind has to outlive the checks below.
    std::vector<std::pair<const CardFieldItem *, QString>> texts;
    withDb([&](Database &db) {
        // Two header numbers that compete with value rows planted further down: the 3 must lose to
        // value row 26 of page 3, while the 4.5 must win over row 23 of page 4.
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, rivuvi特例容積率, 標準的画地街路幅員) VALUES (?, ?, 3, 4.5)"),
                   {key.kanri1, key.kanri2});
        db.Execute(U("INSERT INTO 取引宅地補正 (管理１, 管理２) VALUES (?, ?)"), {key.kanri1, key.kanri2});
        int k = 0;
        for (const CardFieldItem &item : kind.header) {
            if (item.conv != CardConv::Trimmed && item.conv != CardConv::AsStored)
                continue;
            // Each field gets a character of its own, so two swapped fields cannot pass, and a
            // trailing blank, which separates the trimmed items from those kept as stored.
            const QString value = QString(QChar(0x4E00 + k++)) + QLatin1Char(' ');
            db.Execute(U("UPDATE 取引宅地１ SET ") + U(item.field) + U(" = ?"), {value});
            texts.emplace_back(&item, value);
        }
        // The field names carry full-width digits, hence ToWide. The blank after the number serves
        // the same purpose as in the header texts.
        for (int n = 1; n <= 12; ++n)
            for (const char *prefix : {"標準条件", "標準その他内容", "見込地標準条件", "見込地標準その他内容"})
                db.Execute(U("UPDATE 取引宅地補正 SET ") + U(prefix) + ToWide(QString::number(n)) + U(" = ?"),
                           {QStringLiteral("c%1 ").arg(n)});
        Recordset values = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
        Recordset codes = db.OpenRecordset(U("取引宅地３"), RecordsetType::Table);
        // Adds one row under the shared key. The numbers passed in are built from page and
        // position, so a value that lands in the wrong input names the row it came from: 3026 is
        // page 3, number 26.
        const auto add = [&](Recordset &rs, int page, int no, double v) {
            rs.AddNew();
            rs.SetValue(U("管理１"), key.kanri1);
            rs.SetValue(U("管理２"), key.kanri2);
            rs.SetValue(U("頁番号"), double(page));
            rs.SetValue(U("値番号"), double(no));
            rs.SetValue(U("値"), v);
            rs.Update();
        };
        // Indexed by page, so entry 0 is unused. Page 4 goes up to 23 here but only to 22 in the
        // check below: row 23 with its 4023 is planted to show that the load ignores it.
        const int last[] = {0, 68, 15, 42, 23, 22};
        for (int page = 1; page <= 5; ++page) {
            for (int no = page == 1 ? 1 : 0; no <= last[page]; ++no)
                add(values, page, no, 1000 * page + no);
            // All five columns get a number, but only columns 2 and 5 may show it; the others must
            // show the correction texts. Row 5, column 2 is number 502 with value 52, and row 12
            // holds 0 throughout.
            for (int row = 1; row <= 12; ++row)
                for (int col = 1; col <= 5; ++col)
                    if (page >= 4)
                        add(values, page, 100 * row + col, row == 12 ? 0 : 10 * row + col);
            // Every page gets all 65 code numbers, more than most pages read, so a range that is
            // too wide shows as well as one that is too narrow.
            for (int no = 0; no <= 64; ++no)
                add(codes, page, no, 100 * page + no);
        }
    });
    const CardBuffer card = read(key);
    for (const auto &[item, value] : texts) {
        SCOPED_TRACE(item->field);
        EXPECT_EQ(card.text(U(item->array), item->index), item->conv == CardConv::Trimmed ? value.trimmed() : value);
    }
    EXPECT_EQ(card.number("ImN_T01_3", 26), 3026); // the value row wins over the header field
    // The header's 4.5, not the 4023 of the planted value row.
    EXPECT_EQ(card.number("ImN_T01_4", 23), 4.5);
    EXPECT_EQ(card.cell("vaSpread_T01_4", 1, 5), U("c5 ")); // the condition as stored, the other content trimmed
    EXPECT_EQ(card.cell("vaSpread_T01_5", 4, 12), U("c12"));
    const int last[] = {0, 68, 15, 42, 22, 22};
    for (int page = 1; page <= 5; ++page) {
        const QString array = QStringLiteral("ImN_T01_%1").arg(page);
        for (int no = page == 1 ? 1 : 0; no <= last[page]; ++no) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(page).arg(no).toStdString());
            // Number 16 on pages 4 and 5 is the day of a price date, so 4016 and 5016 must load as
            // 1.
            const double expected = page >= 4 && no == 16 ? 1 : 1000 * page + no;
            if (page == 5 && no >= 10 && no <= 13)
                EXPECT_FALSE(card.value({array, no}).isValid());
            else
                EXPECT_EQ(card.number(array, no), expected);
        }
        for (int row = 1; page >= 4 && row <= 12; ++row)
            for (int col : {2, 5})
                EXPECT_EQ(card.cell(QStringLiteral("vaSpread_T01_%1").arg(page), col, row),
                          row == 12 ? QString() : QString::number(10 * row + col));
        // First and last code number read for each page, again with entry 0 unused. On page 4 only
        // code 5 is read: code(5, 4) is 405, while code(6, 4) stays 0 although its row exists.
        const std::pair<int, int> codes[] = {{0, 0}, {1, 63}, {0, 38}, {0, 64}, {5, 5}, {5, 5}};
        for (int no = 0; no <= 64; ++no) {
            const bool read = no >= codes[page].first && no <= codes[page].second;
            EXPECT_EQ(card.code(no, page), read ? 100 * page + no : 0) << page << " " << no;
        }
    }
    // Without its correction row the case shows empty condition cells and an unticked check.
    withDb([&](Database &db) { db.Execute(U("UPDATE 取引宅地補正 SET 建付スラッシュ = 1")); });
    // Ticked first, so that the 0 after the row is deleted comes from the missing row and not from
    // the value it held.
    EXPECT_EQ(read(key).number("SSCheck_T01_4", 0), 1);
    withDb([&](Database &db) { db.Execute(U("DELETE FROM 取引宅地補正")); });
    const CardBuffer bare = read(key);
    EXPECT_EQ(bare.number("SSCheck_T01_4", 0), 0);
    EXPECT_EQ(bare.cell("vaSpread_T01_4", 1, 5), QString());
    // The number columns live in the value table and therefore outlast the correction row: 10 * 5
    // + 2.
    EXPECT_EQ(bare.cell("vaSpread_T01_4", 2, 5), U("52"));
}

// What the save writes, field by field: texts as shown with their blanks, the option pairs and checks as their codes,
// the own items only in this system's layout (an existing row keeps them, a new one has the schema's defaults), grid
// numbers by their leading number and empty cells as 0.
TEST_F(CaseCardStoreTest, SaveWritesEachItemAsItsCode) {
    // Reads one field by SQL and not through the card's load, which would undo the very conversion
    // under test. Table and field names go into the statement's text, the key is bound. A missing
    // row gives an invalid value.
    const auto field = [&](const CaseKey &k, const char *table, const char *name) {
        QVariant v;
        withDb([&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT ") + U(name) + U(" FROM ") + U(table) +
                                                U(" WHERE 管理１ = ? AND 管理２ = ?"),
                                            RecordsetType::Snapshot, {k.kanri1, k.kanri2});
            v = rs.IsEOF() ? QVariant() : rs.Value(0);
        });
        return v;
    };
    // Returns the text "no row" for a missing row, so that it cannot be taken for a stored null or
    // 0.
    const auto value = [&](const CaseKey &k, int page, int no) {
        QVariant v;
        withDb([&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 値 FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? "
                                              "AND 値番号 = ?"),
                                            RecordsetType::Snapshot, {k.kanri1, k.kanri2, double(page), double(no)});
            v = rs.IsEOF() ? QVariant(QStringLiteral("no row")) : rs.Value(0);
        });
        return v;
    };
    // Eight inputs, then the four stored codes after the marker; street and sign are expected back
    // as set. If both options of a pair are on, the second decides: scale 1 1 stores 2, open 1 1
    // stores 9. With scale 1 0 it stores 1, with 0 0 it stores 0. The fixed check counts only as
    // 1; a 2 is stored as 0.
    struct Case {
        int scale0, scale1, open2, open3, fixed, street, class1, sign;
        int scale, open, fixedOut, caseClass;
    } cases[] = {
        {0, 0, 0, 0, 2, 0, 0, 0, /**/ 0, 0, 0, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, /**/ 2, 9, 1, 2},
        {1, 0, 1, 0, 0, 0, 0, 0, /**/ 1, 0, 0, 1},
    };
    int n = 0;
    for (const Case &c : cases) {
        // A new key per pass, so each save adds a case instead of editing the one before.
        const CaseKey k{U("K"), double(++n)};
        SCOPED_TRACE(n);
        CardBuffer card;
        card.setNumber("SSOption_T01_1", 0, c.scale0);
        card.setNumber("SSOption_T01_1", 1, c.scale1);
        card.setNumber("SSOption_T01_1", 2, c.open2);
        card.setNumber("SSOption_T01_1", 3, c.open3);
        card.setNumber("SSCheck_T01_3", 0, c.fixed);
        card.setNumber("SSCheck_T01_2", 0, c.street);
        card.setNumber("SSOption1", 1, c.class1);
        card.setNumber("SSCheck1", 0, c.sign);
        card.setNumber("SSCheck_T01_4", 0, c.sign);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), k, card), CaseSaveResult::Saved);
        EXPECT_EQ(field(k, "取引宅地１", "規模区分").toInt(), c.scale);
        EXPECT_EQ(field(k, "取引宅地１", "事例区分公開").toInt(), c.open);
        EXPECT_EQ(field(k, "取引宅地１", "確定フラグ").toInt(), c.fixedOut);
        EXPECT_EQ(field(k, "取引宅地１", "街路接面道路").toInt(), c.street);
        EXPECT_EQ(field(k, "取引宅地１", "事例区分").toInt(), c.caseClass);
        EXPECT_EQ(field(k, "取引宅地１", "公開サイン").toInt(), c.sign);
        EXPECT_EQ(field(k, "取引宅地補正", "建付スラッシュ").toInt(), c.sign);
    }

    CardBuffer card;
    card.setText("ImT_T01_1", 6, U("所在  "));
    card.setCell("vaSpread_T01_4", 3, 2, U(" 内容 "));
    card.setCell("vaSpread_T01_4", 2, 2, U("12.5％増"));
    card.setText("Cmb_T01_4", 0, U("住宅"));
    card.setNumber("ImN_T01_4", 23, 6);
    card.setNumber("ImN_T01_5", 16, 9);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    EXPECT_EQ(field(key, "取引宅地１", "所在地番").toString(), U("所在  "));
    EXPECT_EQ(field(key, "取引宅地補正", "標準内容２").toString(), U(" 内容 "));
    // Row 2, column 2 of the page 4 grid: "12.5％増" is cut to its leading number. Column 5 of the
    // same row was never set and is stored as 0, not as null.
    EXPECT_EQ(value(key, 4, 202), QVariant(12.5));
    EXPECT_EQ(value(key, 4, 205), QVariant(0.0));
    EXPECT_EQ(value(key, 5, 16), QVariant(1.0));
    // The sibling system's layout leaves the own items of an existing row alone and gives a new one the defaults.
    caseStore().giCaseFileFormat = 1;
    // Values other than the stored 住宅 and 6, so that a write to the own items would show in the
    // checks below.
    card.setText("Cmb_T01_4", 0, U("商業"));
    card.setNumber("ImN_T01_4", 23, 8);
    const CaseKey other{U("B"), 1};
    EXPECT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card, false), CaseSaveResult::Saved);
    EXPECT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), other, card, false), CaseSaveResult::Saved);
    // Shared state, put back before the checks.
    caseStore().giCaseFileFormat = 0;
    EXPECT_EQ(field(key, "取引宅地１", "用途区分").toString(), U("住宅"));
    EXPECT_EQ(field(key, "取引宅地１", "標準的画地街路幅員").toDouble(), 6);
    EXPECT_TRUE(field(other, "取引宅地１", "用途区分").toString().isEmpty());
    EXPECT_EQ(field(other, "取引宅地１", "標準的画地街路幅員").toDouble(), 0);
}

// 特例容積率 is kept twice: in its header field for the lists and in its value row, which the card reads.
TEST_F(CaseCardStoreTest, TheSpecialFloorRatioIsKeptInItsFieldAndItsValueRow) {
    CardBuffer card;
    card.setNumber("ImN_T01_3", 26, 250);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    withDb([&](Database &db) {
        // Reads both places directly. The card takes the value row, so a header field left behind
        // would not show there.
        Recordset h = db.OpenRecordset(U("SELECT rivuvi特例容積率 FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"),
                                       RecordsetType::Snapshot, {key.kanri1, key.kanri2});
        ASSERT_FALSE(h.IsEOF());
        EXPECT_EQ(Nz_Num(h.Value(0)), 250);
        Recordset v = db.OpenRecordset(U("SELECT 値 FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 3 AND "
                                         "値番号 = 26"),
                                       RecordsetType::Snapshot, {key.kanri1, key.kanri2});
        ASSERT_FALSE(v.IsEOF());
        EXPECT_EQ(Nz_Num(v.Value(0)), 250);
    });
}

// Blanks are dropped before the number is read, which is why "1 2" gives 12; reading then stops at
// the first character that cannot continue a number, and no number at all gives 0.
TEST(CardCellNumber, LeadingNumberOnly) {
    EXPECT_EQ(CellNumber(" 1.5倍"), 1.5);
    EXPECT_EQ(CellNumber("-2"), -2);
    EXPECT_EQ(CellNumber(""), 0);
    EXPECT_EQ(CellNumber("abc"), 0);
    EXPECT_EQ(CellNumber("1 2"), 12);
    // Out of a double's range: no number rather than an infinity written to the card.
    EXPECT_EQ(CellNumber("1e400"), 0);
    EXPECT_EQ(CellNumber("-1e400"), 0);
    EXPECT_EQ(CellNumber("1e-300"), 1e-300);
    EXPECT_EQ(CellNumber("1e15"), 1e15);
}

// Whole numbers take a shortcut; every value must read as the 15-digit form.
TEST(CardCellNumber, CellTextIsThe15DigitForm) {
    // The values sit on both sides of the limits: 999999999999999 is the largest whole number with
    // 15 digits, 1e15 needs 16 and turns to exponent form. 0.1 + 0.2 must read 0.3, its last
    // binary digits cut off. Both 0 and -0.0 give an empty text, as they compare equal to 0.
    for (double v : {0.0, 5.0, -12.0, 1.5, 0.1 + 0.2, 999999999999999.0, -999999999999999.0, 1e15, 1e20, 123456.75,
                     -0.0})
        EXPECT_EQ(CellText(v), v == 0 ? QString() : QString::number(v, 'g', 15)) << v;
}

// The cell reader walks the text itself; it must read what the pattern reads.
TEST(CardCellNumber, ReadsAsThePattern) {
    static const QRegularExpression re(U("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    // The reference reader: drop the blanks, match from the start, convert the match, and turn an
    // infinity into 0. The pattern's \d takes ASCII digits only, so "１２" gives 0 and "12３" gives
    // 12.
    const auto byPattern = [](QString s) {
        s.remove(QLatin1Char(' '));
        const auto m = re.match(s);
        const double v = m.hasMatch() ? m.captured(0).toDouble() : 0.0;
        return std::isfinite(v) ? v : 0.0;
    };
    // Seventy nines and a fraction: far more digits than a double holds, yet still a finite number
    // of about 1e70.
    const QString long60 = QString(70, QLatin1Char('9')) + U(".5");
    // Mostly texts that break off in the middle of a number. An exponent without digits is left
    // out, so "1e+" reads 1; "1E-2x" reads 0.01, "  -  7" reads -7, "3.14.15" reads 3.14 and
    // "1,000" reads 1. The exponent padded with seventy zeros still means 1 and gives 10.
    for (const QString &t :
         {U("+5"), U("-.5"), U("+."), U("."), U("5."), U(" 5 . 2 5 "), U("1e"), U("1e+"), U("1E-2x"), U("1.e3"),
          U(".e3"), U("-"), U("１２"), U("12３"), U("0x10"), U("  -  7"), U("1e5e5"), U("3.14.15"), long60,
          U("1e") + QString(70, QLatin1Char('0')) + U("1"), U("007"), U("-0"), U("1,000")})
        EXPECT_EQ(CellNumber(t), byPattern(t)) << t.toStdString();
}

} // namespace
