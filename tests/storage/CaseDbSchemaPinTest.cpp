// Every case kind's created file, pinned as a whole: the engine's own table and index text plus the layer's
// view of each field. A shared layout block that drifts for one kind changes that kind's digest.
#include <QCryptographicHash>
#include <sqlite3.h>

#include "platform/db/DbCore.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/IndirectCaseDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"

#include "CaseDbCheck.h"
#include "CaseDbTestSupport.h"

using namespace doza;

namespace {

// Adds nothing to its base, which makes the work folder that the created files go into.
class CaseDbSchemaPinTest : public test::CaseDbTest {};

// Flattens an open database into one text for hashing: first the rows of sqlite_master, then the
// definitions the layer reads back. Order counts as much as content, so two fields that change
// places alter the digest even when each is otherwise the same.
QString pinnedSchemaText(Database &db) {
    QString out;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db.core()->db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid", -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        // An index that SQLite makes by itself for a key constraint has a NULL sql column.
        // fromUtf8 turns that null pointer into an empty string, so the column still gets its tab.
        for (int i = 0; i < 4; ++i)
            out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i))) + u'\t';
        out += u'\n';
    }
    // The statement has to be finalized before the caller closes the database, because SQLite does
    // not fully close a connection that still has one.
    sqlite3_finalize(s);
    for (const TableDef &t : db.TableDefs()) {
        out += QStringLiteral("table %1 %2\n").arg(t.name).arg(t.attributes);
        // The default goes in with its type name, so a number 0 and a text "0" give different
        // lines.
        for (const FieldDef &f : t.fields)
            out += QStringLiteral("  %1|%2|%3|%4:%5|%6|%7\n")
                       .arg(f.name)
                       .arg(static_cast<int>(f.type))
                       .arg(f.size)
                       .arg(QString::fromUtf8(f.defaultValue.typeName()), f.defaultValue.toString())
                       .arg(f.allowZeroLength)
                       .arg(f.required);
        for (const IndexDef &i : t.indexes)
            out += QStringLiteral("  index %1|%2|%3|%4\n").arg(i.name, i.fields.join(u',')).arg(i.primary).arg(i.unique);
    }
    return out;
}

// After an intended layout change the digest of the kind concerned has to be replaced here. A
// failure prints the whole text, which can be compared with that of the earlier layout.
TEST_F(CaseDbSchemaPinTest, EveryKindCreatesTheLayoutItAlwaysHad) {
    struct PinnedKind {
        const char *kind; // also the file's name
        void (*create)(const QString &kind, const QString &path, Database &db);
        const char *sha1;
    };
    // These lambdas bring creators with other parameter lists to the signature of
    // PinnedKind::create. They capture nothing, which is what lets them convert to a plain
    // function pointer.
    const auto rental = [](const QString &k, const QString &p, Database &db) { Create_ChintaiDB(k, 0, p, db); };
    const auto development = [](const QString &k, const QString &p, Database &db) { Create_ZouseiDB(k, 0, p, db); };
    const auto indirectOnly = [](const QString &, const QString &p, Database &db) { Create_KansetsuDB(db, p); };
    // Equal digests mean equal layouts: SI_S01 matches CRD_S01, and S02 from Create_KansetsuDB
    // matches CRD_S02 from Create_ShuekiDB, while SI_S02 differs from both.
    const PinnedKind kinds[] = {
        {"SI_T01", Create_TorihikiDB, "f2c7f20619e7ce6b17d3c03accad4851a7c25273"},
        {"CRD_T01", Create_TorihikiDB, "71b768312f5bddf297dccbb637c475f9a20b4700"},
        {"SI_T02", Create_TorihikiDB, "bbab1538524b18ccf875e15098a63e070a6413c8"},
        {"CRD_T02", Create_TorihikiDB, "dada0f0f78164ab25273c45dd8da469e5f11cf36"},
        {"SI_S01", Create_ShuekiDB, "f9a2c84c6dfb3d621ad3c4c1ca10dd112a103af0"},
        {"CRD_S01", Create_ShuekiDB, "f9a2c84c6dfb3d621ad3c4c1ca10dd112a103af0"},
        {"SI_S02", Create_ShuekiDB, "0f33ad6865fa377fd74c51b0570b9b94e7443ff8"},
        {"CRD_S02", Create_ShuekiDB, "b8bec34eb9062b05ff428e7d16335394a221ee37"},
        {"SI_S05", rental, "2435b839dd89e865e8532d48d5251b9b7ad12922"},
        {"CRD_S05", rental, "512fa2de8b0da2b975dff5cb7f5f9e5e6fa394d0"},
        {"SI_Z01", development, "63b8ce283ccbe63a6f13f40ad2a7b11b6c955d3c"},
        {"CRD_Z01", development, "074234c3d74d4c09e3c719efec5348d0b90da5c1"},
        {"S02", indirectOnly, "b8bec34eb9062b05ff428e7d16335394a221ee37"},
    };
    for (const PinnedKind &k : kinds) {
        SCOPED_TRACE(k.kind);
        const QString p = file(QString::fromUtf8(k.kind) + QStringLiteral(".MDB"));
        Database db;
        k.create(QString::fromUtf8(k.kind), p, db);
        // Closed and opened afresh, so the text comes from the file and not from the creator's
        // connection.
        DB_Close(db);
        Database made = test::OpenCaseDb(p);
        const QString text = pinnedSchemaText(made);
        made.Close();
        const QByteArray sha1 = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
        EXPECT_EQ(sha1.toStdString(), k.sha1) << text.toStdString();
    }
}

} // namespace
