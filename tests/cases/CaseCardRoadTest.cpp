// The card store reads and writes through kept statements and remembers what it read; these tests hold its
// saves to what a save through table-type record sets (seek, edit or add, set every field, update) writes, on
// every card kind, and check that a remembered read never stands in for rows changed since.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseRows.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/instance/ProgramFolder.h"
#include "storage/CatalogueDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace case_card_road_test {

QString FullWidth(int n) {
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(c.unicode() - '0' + 0xFF10);
    return s;
}

// The save as record sets made it, item by item.
void ReferenceWrite(Database &db, const CardKind &kind, const CaseKey &key, const CardBuffer &card) {
    auto fieldRow = [&](const char *table, std::span<const CardFieldItem> items,
                        std::span<const CardGridTextItem> cells) {
        Recordset rs = db.OpenRecordset(U(table), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), {key.kanri1, key.kanri2});
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(U("管理１"), key.kanri1);
        rs.SetValue(U("管理２"), key.kanri2);
        for (const CardFieldItem &it : items) {
            // The item's own value: a field two inputs share is written by each in turn.
            CardKind one = kind;
            one.header = std::span(&it, 1);
            one.correction = {};
            rs.SetValue(U(it.field), *CardFieldValue(one, card, U(it.field)));
        }
        for (const CardGridTextItem &it : cells)
            for (int row = 1; row <= it.rows; ++row)
                rs.SetValue(U(it.prefix) + FullWidth(row), card.cell(U(it.grid), it.col, row));
        rs.Update();
    };
    fieldRow(kind.headerTable, kind.header, kind.headerCells);
    if (kind.correctionTable)
        fieldRow(kind.correctionTable, kind.correction, kind.correctionCells);
    auto valueRow = [&](const char *table, int page, int no, const std::optional<double> &value) {
        Recordset rs = db.OpenRecordset(U(table), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), {key.kanri1, key.kanri2, double(page), double(no)});
        if (!rs.NoMatch()) {
            const QVariant stored = rs.Value(U("値"));
            if (!value || (!stored.isNull() && stored.toDouble() == *value))
                return;
            rs.Edit();
        } else {
            rs.AddNew();
        }
        rs.SetValue(U("管理１"), key.kanri1);
        rs.SetValue(U("管理２"), key.kanri2);
        rs.SetValue(U("頁番号"), double(page));
        rs.SetValue(U("値番号"), double(no));
        if (value)
            rs.SetValue(U("値"), *value);
        rs.Update();
    };
    int lastPage = 0;
    for (const CardValueRange &r : kind.values)
        lastPage = std::max(lastPage, r.page);
    for (const CardGridRange &g : kind.grids)
        lastPage = std::max(lastPage, g.page);
    for (int page = 0; page <= lastPage; ++page) {
        for (const CardValueRange &r : kind.values)
            if (r.page == page)
                for (int no = r.first; no <= r.last; ++no)
                    valueRow(kind.valuesTable, page, no, CardValueRow(kind, card, page, no));
        for (const CardGridRange &g : kind.grids)
            if (g.page == page)
                for (int row = g.firstRow; row <= g.lastRow; ++row)
                    for (int col = 1; col <= g.cols; ++col)
                        if (!g.rowCols || (g.rowCols & (1u << col))) {
                            const int no = g.valueNumber(row, col);
                            valueRow(kind.valuesTable, page, no, CardValueRow(kind, card, page, no));
                        }
    }
    for (const CardCodeRange &r : kind.codes)
        for (int no = r.writeFirst >= 0 ? r.writeFirst : r.first; no <= r.last; ++no)
            valueRow(kind.codesTable, r.page, no, card.code(no, r.page));
}

// Every row of the kind's tables, as text, sorted.
QStringList TableRows(Database &db, const CardKind &kind) {
    QStringList rows;
    for (const char *table : {kind.headerTable, kind.correctionTable, kind.valuesTable, kind.codesTable}) {
        if (!table)
            continue;
        for (Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + U(table), RecordsetType::Snapshot); !rs.IsEOF();
             rs.MoveNext()) {
            QString line = U(table);
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Value(i);
                line += U("|") + (v.isNull() ? U("<null>") : QString::number(v.typeId()) + U(":") + v.toString());
            }
            rows << line;
        }
    }
    rows.sort();
    return rows;
}

// Every stored item given a value of its own by `seed`: texts, numbers (some with fractions Single cannot keep),
// codes and a few grid rows.
void Fill(const CardKind &kind, CardBuffer &card, const CaseKey &key, int seed) {
    kind.clear(card);
    card.setText(U(kind.keyTextArray), 0, key.kanri1);
    card.setNumber(U(kind.keyNumberArray), 0, key.kanri2);
    for (std::span<const CardFieldItem> items : {kind.header, kind.correction})
        for (const CardFieldItem &f : items) {
            if (f.conv == CardConv::Trimmed || f.conv == CardConv::AsStored)
                card.setText(U(f.array), f.index, QString::number((seed + f.index) % 7 + 1));
            else if (f.conv == CardConv::Number)
                card.setNumber(U(f.array), f.index, (seed * 3 + f.index) % 11 + 0.1);
            else
                card.setNumber(U(f.array), f.index, (seed + f.index) % 2);
        }
    for (const CardValueRange &r : kind.values)
        for (int n = r.first; n <= r.last; ++n)
            card.setNumber(U(r.array), n, (seed * 7 + n * 3) % 50 + (n % 3 ? 0.3 : 0));
    for (const CardCodeRange &r : kind.codes)
        for (int n = r.first; n <= r.last; ++n)
            card.setCode(n, r.page, (n + seed) % 5);
    for (const CardGridRange &g : kind.grids)
        for (int row = g.firstRow; row <= std::min(g.lastRow, g.firstRow + 1); ++row)
            for (int col = 1; col <= g.cols; ++col)
                card.setCell(U(g.grid), col, row, QString::number((row * col + seed) % 9));
}

struct KindCase {
    const char *name;
    const CardKind &(*kind)();
    void (*create)(const QString &path);
};

const KindCase kKinds[] = {
    {"transaction", TransactionCardKind,
     [](const QString &p) {
         Database db;
         Create_TorihikiDB(U("SI_T01"), p, db);
     }},
    {"direct", DirectCardKind,
     [](const QString &p) {
         Database db;
         Create_ShuekiDB(U("SI_S01"), p, db);
     }},
    {"indirect", IndirectCardKind,
     [](const QString &p) {
         Database db;
         Create_ShuekiDB(U("SI_S02"), p, db);
     }},
    {"rental", RentalCardKind,
     [](const QString &p) {
         Database db;
         Create_ChintaiDB(U("SI_S05"), 0, p, db);
     }},
    {"development", DevelopmentCardKind,
     [](const QString &p) {
         Database db;
         Create_ZouseiDB(U("SI_Z01"), 0, p, db);
     }},
};

class CaseCardRoadTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ForgetCaseRows();
    }
    void TearDown() override {
        ForgetCaseRows();
        TestEnv::TearDown();
    }

    template <class F> void withDb(const QString &file, F &&f) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        f(db);
        db.Close();
    }
    void write(const QString &file, const CardKind &kind, const CaseKey &key, const CardBuffer &card, bool reference) {
        withDb(file, [&](Database &db) {
            db.BeginTrans();
            if (reference)
                ReferenceWrite(db, kind, key, card);
            else
                ApplyCaseCard(db, key, PlanCaseCard(db, kind, key, card));
            db.CommitTrans();
        });
    }
    QStringList rows(const QString &file, const CardKind &kind) {
        QStringList r;
        withDb(file, [&](Database &db) { r = TableRows(db, kind); });
        return r;
    }
    // A filled case saved into the file; its rows as they then stand.
    QString storeFilled(const QString &file, const CardKind &kind, const CaseKey &key) {
        CardBuffer card;
        Fill(kind, card, key, 1);
        write(file, kind, key, card, false);
        return rows(file, kind).join(U("\n"));
    }
};

// A stored case loaded, changed and saved, and a new case saved, leave every table as the record-set road does,
// whether the connection stays open between the load and the save (the work file's) or not.
TEST_F(CaseCardRoadTest, SavesWriteWhatTheRecordSetRoadWrites) {
    for (const KindCase &k : kKinds)
        for (bool kept : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (kept ? " kept open" : ""));
            const CardKind &kind = k.kind();
            const QString dir = path(QString::fromUtf8(k.name) + (kept ? U("k") : U("")));
            QDir().mkpath(dir);
            const QString ours = dir + U("/ours.MDB"), theirs = dir + U("/ref.MDB");
            k.create(ours);
            const CaseKey key{U("A-1"), 7}, other{U("B-2"), 3};
            CardBuffer card;
            Fill(kind, card, key, 1);
            write(ours, kind, key, card, true); // the stored case both start from
            QFile::copy(ours, theirs);
            KeepDatabasesOpenIn(kept ? dir : QString());

            // Loaded, partly changed, saved; then saved again unchanged.
            CardBuffer loaded;
            withDb(ours, [&](Database &db) { ReadCaseCard(db, kind, key, loaded); });
            CardBuffer changed = loaded;
            Fill(kind, changed, key, 2);
            for (const CardCodeRange &r : kind.codes)
                changed.setCode(r.first, r.page, loaded.code(r.first, r.page));
            for (bool reference : {false, true}) {
                write(reference ? theirs : ours, kind, key, changed, reference);
                write(reference ? theirs : ours, kind, key, changed, reference);
                write(reference ? theirs : ours, kind, other, loaded, reference);
            }
            KeepDatabasesOpenIn(QString());
            const QStringList a = rows(ours, kind), b = rows(theirs, kind);
            QStringList onlyOurs, onlyTheirs;
            for (const QString &r : a)
                if (!b.contains(r))
                    onlyOurs << r;
            for (const QString &r : b)
                if (!a.contains(r))
                    onlyTheirs << r;
            EXPECT_EQ(onlyOurs.join(U("\n")).toStdString(), onlyTheirs.join(U("\n")).toStdString());
            EXPECT_EQ(a.size(), b.size());
            EXPECT_GT(a.size(), 10);
        }
}

// What a load read stands for the stored rows only while nothing has written to the file since: a row changed
// after the load (through the same connection or another) is written back by the save of the unchanged card.
TEST_F(CaseCardRoadTest, ReadIsNotTrustedAfterTheFileChanged) {
    const CardKind &kind = DirectCardKind();
    const QString file = path(U("SI_S01.MDB"));
    Database made;
    Create_ShuekiDB(U("SI_S01"), file, made);
    made.Close();
    const CaseKey key{U("A-1"), 7};
    const QString stored = storeFilled(file, kind, key);
    KeepDatabasesOpenIn(path(U("")));
    for (const char *how : {"same connection", "another connection", "table made anew"}) {
        SCOPED_TRACE(how);
        const bool sameConnection = how[0] == 's';
        CardBuffer loaded;
        withDb(file, [&](Database &db) { ReadCaseCard(db, kind, key, loaded); });
        if (how[0] == 't') {
            // Made anew, empty, behind the layer's back: dropping a table counts no changed rows.
            withDb(file, [&](Database &db) {
                sqlite3 *h = db.core()->db;
                QList<QByteArray> ddl;
                sqlite3_stmt *q = nullptr;
                sqlite3_prepare_v2(h, "SELECT sql FROM sqlite_master WHERE tbl_name = '直接法2' AND sql IS NOT NULL",
                                   -1, &q, nullptr);
                while (sqlite3_step(q) == SQLITE_ROW)
                    ddl << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(q, 0)));
                sqlite3_finalize(q);
                ASSERT_FALSE(ddl.isEmpty());
                ASSERT_EQ(sqlite3_exec(h, "DROP TABLE \"直接法2\"", nullptr, nullptr, nullptr), SQLITE_OK);
                for (const QByteArray &sql : ddl)
                    ASSERT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            });
        } else if (sameConnection) {
            withDb(file, [&](Database &db) {
                db.Execute(U("UPDATE 直接法２ SET 値 = 999 WHERE 頁番号 = 1 AND 値番号 = 5"));
                db.Execute(U("UPDATE 直接法１ SET 宅地番号 = 'x'"));
            });
        } else {
            ReleaseKeptDatabase(file); // the next open makes a new connection
            Database other = Database::OpenDatabase(file);
            other.Execute(U("UPDATE 直接法２ SET 値 = 999 WHERE 頁番号 = 1 AND 値番号 = 5"));
            other.Execute(U("UPDATE 直接法１ SET 宅地番号 = 'x'"));
            other.Close();
        }
        ASSERT_NE(rows(file, kind).join(U("\n")), stored);
        write(file, kind, key, loaded, false);
        EXPECT_EQ(rows(file, kind).join(U("\n")), stored);
    }
    KeepDatabasesOpenIn(QString());
}

// A save's own write of one table leaves what the load read of the others standing, never of that table: saving
// the loaded card back after a save that changed the header and the value rows restores every row, on one kept
// connection, and a save rolled back in between changes nothing of that.
TEST_F(CaseCardRoadTest, ASaveTrustsTheLoadOnlyForTheTablesItLeftAlone) {
    const CardKind &kind = TransactionCardKind();
    const QString file = path(U("SI_T01.MDB"));
    kKinds[0].create(file);
    const CaseKey key{U("A-1"), 7};
    const QString stored = storeFilled(file, kind, key);
    KeepDatabasesOpenIn(path(U("")));
    for (const bool rolledBack : {false, true}) {
        SCOPED_TRACE(rolledBack ? "a save rolled back first" : "");
        CardBuffer loaded;
        withDb(file, [&](Database &db) { ReadCaseCard(db, kind, key, loaded); });
        CardBuffer changed = loaded;
        Fill(kind, changed, key, 2);
        for (const CardCodeRange &r : kind.codes) // the code rows stay as loaded
            for (int n = r.first; n <= r.last; ++n)
                changed.setCode(n, r.page, loaded.code(n, r.page));
        if (rolledBack)
            withDb(file, [&](Database &db) {
                db.BeginTrans();
                ApplyCaseCard(db, key, PlanCaseCard(db, kind, key, changed));
                db.Rollback();
            });
        else
            write(file, kind, key, changed, false);
        ASSERT_EQ(rows(file, kind).join(U("\n")) == stored, rolledBack);
        write(file, kind, key, loaded, false);
        EXPECT_EQ(rows(file, kind).join(U("\n")), stored);
    }
    KeepDatabasesOpenIn(QString());
}

// The direct-method card's save leaves out the recalculation when the card is unchanged since its load: that is
// only sound while a second recalculation of a loaded card changes nothing.
TEST_F(CaseCardRoadTest, DirectRecalculationOfALoadedCardIsSettled) {
    SetAppPath(path(U("")));
    folders().gszDataPath = path(U("DATA"));
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    workFile().gvBatchMode = 0;
    QDir().mkpath(WorkFolderPath());
    {
        Database db;
        CreateDb_SI_01(1, WorkFolderPath() + U("SI_01.MDB"), db);
    }
    ResetCardSessions();
    CaseCardSession &s = directCardSession();
    QDir().mkpath(QFileInfo(s.OwnPath()).path());
    {
        Database db;
        Create_ShuekiDB(U("SI_S01"), s.OwnPath(), db);
    }
    const CardKind &kind = s.kind();
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const CaseKey key{U("A-%1").arg(seed), double(seed)};
        Fill(kind, s.card, key, seed);
        s.current = key;
        s.cardState = 0;
        ASSERT_EQ(s.Save(s.card), CaseSaveResult::Saved);
        s.cardState = 1;
        s.current = {};
        s.card.setText(U(kind.keyTextArray), 0, key.kanri1);
        s.card.setNumber(U(kind.keyNumberArray), 0, key.kanri2);
        s.Load(s.card);
        const auto loaded = s.card.values();
        s.recalc(s.card, true);
        EXPECT_EQ(s.card.values(), loaded);
    }
    ResetCardSessions();
}

// A small kind whose value slots meet what a save by key and pair must tell apart: two slots of one pair (1, 2),
// a grid row written with its key fields only (1, 11), and page 0, where a text 頁番号 reads as 0.
const CardValueRange kPairValues[] = {{0, 5, 6, "P0"}, {1, 1, 2, "PA"}, {1, 2, 2, "PB"}};
const CardGridRange kPairGrids[] = {{1, "PG", 1, 1, 0, [](int row, int) { return row + 10; }}};

const CardKind &PairKind() {
    static const CardKind kind = [] {
        CardKind k = TransactionCardKind();
        k.header = {};
        k.headerCells = {};
        k.correctionTable = nullptr;
        k.correction = {};
        k.correctionCells = {};
        k.values = kPairValues;
        k.grids = kPairGrids;
        k.codes = {};
        k.clear = nullptr;
        k.afterRead = nullptr;
        return k;
    }();
    return kind;
}

// The value rows a save leaves, whether it writes what the load read by key and pair or reads the rows whole
// first: a changed value, an unchanged one, a missing row added, a pair written twice in one save, a pair the file
// holds twice, a text 頁番号, the key stored in other letters.
TEST_F(CaseCardRoadTest, ValueRowsEndAsTheRowIdRoadLeavesThem) {
    struct Row {
        QVariant page;
        double number;
        QVariant value;
        const char *kanri1 = "A-1";
    };
    struct Case {
        const char *what;
        std::vector<Row> stored;
        std::vector<std::pair<std::pair<const char *, int>, double>> card; // input → value; the rest read 0
        QStringList after; // 頁番号|値番号|値|管理１, sorted; d: a double
    } cases[] = {
        {"changed from Null, unchanged, missing, written twice",
         {{0., 5, 1.}, {1., 1, QVariant()}, {1., 11, QVariant()}},
         {{{"P0", 5}, 1}, {{"P0", 6}, 3}, {{"PA", 1}, 4}, {{"PA", 2}, 5}, {{"PB", 2}, 6}},
         {"d:0|d:5|d:1|A-1", "d:0|d:6|d:3|A-1", "d:1|d:1|d:4|A-1", "d:1|d:11|<null>|A-1", "d:1|d:2|d:6|A-1"}},
        {"a stored pair written twice",
         {{0., 5, 0.}, {0., 6, 0.}, {1., 1, 0.}, {1., 2, 1.}, {1., 11, 0.}},
         {{{"PA", 2}, 5}, {{"PB", 2}, 6}},
         {"d:0|d:5|d:0|A-1", "d:0|d:6|d:0|A-1", "d:1|d:1|d:0|A-1", "d:1|d:11|d:0|A-1", "d:1|d:2|d:6|A-1"}},
        {"a stored pair written twice, the second as stored",
         {{1., 2, 1.}},
         {{{"PA", 2}, 5}, {{"PB", 2}, 1}},
         {"d:0|d:5|d:0|A-1", "d:0|d:6|d:0|A-1", "d:1|d:1|d:0|A-1", "d:1|d:11|<null>|A-1", "d:1|d:2|d:5|A-1"}},
        {"a pair the file holds twice (two text 頁番号), a text 頁番号 alone",
         {{QStringLiteral("x"), 5, 1.}, {QStringLiteral("y"), 5, 2.}, {QStringLiteral("z"), 6, 1.}},
         {{{"P0", 5}, 3}, {{"P0", 6}, 4}},
         {"?:x|d:5|d:1|A-1", "d:0|d:5|d:3|A-1", "d:0|d:6|d:4|A-1", "d:1|d:1|d:0|A-1", "d:1|d:11|<null>|A-1",
          "d:1|d:2|d:0|A-1"}},
        {"the key in other letters",
         {{0., 5, 0., "a-1"}, {1., 1, 2., "a-1"}},
         {{{"PA", 1}, 4}},
         {"d:0|d:5|d:0|a-1", "d:0|d:6|d:0|A-1", "d:1|d:1|d:4|A-1", "d:1|d:11|<null>|A-1", "d:1|d:2|d:0|A-1"}},
    };
    const CardKind &kind = PairKind();
    const QString file = path(U("SI_T01.MDB"));
    kKinds[0].create(file);
    const CaseKey key{U("A-1"), 7};
    auto format = [](const QVariant &v) {
        return v.isNull() ? U("<null>")
                          : (v.typeId() == QMetaType::Double ? U("d:") : U("?:")) + v.toString();
    };
    for (const Case &c : cases)
        for (const bool loaded : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (loaded ? ", after its load" : ", read whole"));
            ForgetCaseRows();
            withDb(file, [&](Database &db) {
                db.Execute(U("DELETE FROM 取引宅地２"));
                for (const Row &r : c.stored)
                    db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                               {U(r.kanri1), key.kanri2, r.page, r.number, r.value});
            });
            CardBuffer card;
            for (const auto &[at, value] : c.card)
                card.setNumber(U(at.first), at.second, value);
            withDb(file, [&](Database &db) {
                if (loaded) {
                    CardBuffer read;
                    ReadCaseCard(db, kind, key, read);
                }
                db.BeginTrans();
                ApplyCaseCard(db, key, PlanCaseCard(db, kind, key, card));
                db.CommitTrans();
            });
            QStringList after;
            withDb(file, [&](Database &db) {
                for (Recordset rs = db.OpenRecordset(U("SELECT 頁番号, 値番号, 値, 管理１ FROM 取引宅地２"),
                                                     RecordsetType::Snapshot);
                     !rs.IsEOF(); rs.MoveNext())
                    after << format(rs.Value(0)) + U("|") + format(rs.Value(1)) + U("|") + format(rs.Value(2)) +
                                 U("|") + rs.Value(3).toString();
            });
            after.sort();
            QStringList expected = c.after;
            expected.sort();
            EXPECT_EQ(after.join(U("\n")).toStdString(), expected.join(U("\n")).toStdString());
        }
}

// A batch run reads the title page's price month once; the next run, and every call outside a run, reads it anew.
TEST_F(CaseCardRoadTest, PriceMonthIsReadOncePerBatchRun) {
    SetAppPath(path(U("")));
    folders().gszDataPath = path(U("DATA"));
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    const QString title = WorkFolderPath() + U("SI_01.MDB");
    {
        Database db;
        CreateDb_SI_01(1, title, db);
    }
    withDb(title, [&](Database &db) { db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格月) VALUES (1, 1)")); });
    auto setMonth = [&](int month) {
        withDb(title, [&](Database &db) { db.Execute(U("UPDATE 主テーブル SET 価格月 = ?"), {month}); });
    };
    setMonth(4);
    {
        CardBatchRun run;
        EXPECT_EQ(CardBatchRun::PriceMonth(), 4);
        setMonth(7);
        EXPECT_EQ(CardBatchRun::PriceMonth(), 4);
    }
    EXPECT_EQ(CardBatchRun::PriceMonth(), 7);
    setMonth(9);
    CardBatchRun run;
    EXPECT_EQ(CardBatchRun::PriceMonth(), 9);
}

} // namespace case_card_road_test
