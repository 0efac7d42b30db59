#pragma once
// Checks shared by the case-database creators' tests: the header/value-table layout of a case database,
// its key refusals and its password.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "CreatedLayoutCheck.h"
#include "platform/db/Database.h"
#include "storage/SchemaVersion.h"

namespace doza::test {

// Opens a case database with whatever password its name should carry.
inline Database OpenCaseDb(const QString &path) {
    const QString password = DB_CheckPassword(path) == dbPassword1 ? DbPassword1() : QString();
    return Database::OpenDatabase(path, true, false, password);
}

// Every field of a case database: no default (numbers start as Null), texts and memos allow the empty
// text, nothing is required.
inline void ExpectPlainCaseFields(const std::vector<TableDef> &tables) {
    for (const TableDef &t : tables) {
        for (const FieldDef &f : t.fields) {
            SCOPED_TRACE((t.name + "." + f.name).toStdString());
            EXPECT_TRUE(f.defaultValue.isNull());
            EXPECT_FALSE(f.required);
            if (f.type == DbType::Text || f.type == DbType::Memo)
                EXPECT_TRUE(f.allowZeroLength);
            else
                EXPECT_TRUE(f.type == DbType::Double || f.type == DbType::Integer);
        }
    }
}

// The two files hold the same tables with the same fields and indexes.
inline void ExpectSameLayout(Database &a, Database &b) {
    const std::vector<TableDef> ta = a.TableDefs();
    const std::vector<TableDef> tb = b.TableDefs();
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t i = 0; i < ta.size(); ++i) {
        SCOPED_TRACE(ta[i].name.toStdString());
        EXPECT_EQ(ta[i].name, tb[i].name);
        ASSERT_EQ(ta[i].fields.size(), tb[i].fields.size());
        for (size_t j = 0; j < ta[i].fields.size(); ++j) {
            EXPECT_EQ(ta[i].fields[j].name, tb[i].fields[j].name);
            EXPECT_EQ(ta[i].fields[j].type, tb[i].fields[j].type);
            EXPECT_EQ(ta[i].fields[j].size, tb[i].fields[j].size);
        }
        ASSERT_EQ(ta[i].indexes.size(), tb[i].indexes.size());
        for (size_t j = 0; j < ta[i].indexes.size(); ++j)
            EXPECT_EQ(ta[i].indexes[j].fields, tb[i].indexes[j].fields);
    }
}

inline void ExpectDuplicateRefused(Database &db, const QString &sql) {
    try {
        db.Execute(sql);
        ADD_FAILURE() << "duplicate accepted: " << sql.toStdString();
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey) << sql.toStdString();
    }
}

// A header table keyed by 管理１/管理２ and value tables keyed by the case, page and value number refuse a
// second row with the same key; another value number is accepted.
inline void ExpectCaseKeysUnique(Database &db, const QStringList &headers, const QStringList &valueTables) {
    for (const QString &t : headers) {
        db.Execute(QStringLiteral("INSERT INTO [%1] (管理1, 管理2) VALUES ('K', 1)").arg(t));
        ExpectDuplicateRefused(db, QStringLiteral("INSERT INTO [%1] (管理1, 管理2) VALUES ('K', 1)").arg(t));
        db.Execute(QStringLiteral("INSERT INTO [%1] (管理1, 管理2) VALUES ('K', 2)").arg(t));
    }
    for (const QString &t : valueTables) {
        const QString insert =
            QStringLiteral("INSERT INTO [%1] (管理1, 管理2, 頁番号, 値番号, 値) VALUES ('K', 1, 1, %2, 5)");
        db.Execute(insert.arg(t).arg(1));
        ExpectDuplicateRefused(db, insert.arg(t).arg(1));
        db.Execute(insert.arg(t).arg(2));
    }
}

// A header field's place (from 1) and name.
using FieldPlace = std::pair<int, const char *>;

// The file has the layout `want` and only plain case fields, and its header (its first table) these fields in
// these places. Returns its tables.
inline std::vector<TableDef> ExpectCaseLayout(const QString &path, const Layout &want,
                                              std::initializer_list<FieldPlace> headerPlaces) {
    ExpectLayout(path, want);
    Database db = OpenCaseDb(path);
    std::vector<TableDef> tables = db.TableDefs();
    db.Close();
    ExpectPlainCaseFields(tables);
    const TableDef &header = tables.at(0);
    for (const auto &[pos, name] : headerPlaces)
        EXPECT_EQ(header.fields[pos - 1].name, QString::fromUtf8(name)) << pos;
    return tables;
}

// A creator of one case kind that takes the unused flag (rental, development).
using FlaggedCaseCreator = void (*)(const QString &kind, short flag, const QString &path, Database &db);

// Creates `name` in `work` as `kind`; the creator leaves `db` closed. Returns the file's path.
inline QString CreateFlaggedCaseDb(FlaggedCaseCreator create, const QString &work, const QString &name,
                                   const QString &kind) {
    const QString p = work + "/" + name;
    Database db;
    create(kind, 0, p, db);
    EXPECT_FALSE(db.IsOpen());
    return p;
}

// "SI_<code>.MDB" gets password 1 and the other names none whatever the kind; the work-folder and the
// card-exchange files have one layout, and no schema stamp.
inline void ExpectPasswordByFileNameSameLayout(FlaggedCaseCreator create, const QString &work, const QString &code) {
    const QString si = "SI_" + code;
    const QString crd = "CRD_" + code;
    const struct {
        QString name;
        QString kind;
        int password;
    } cases[] = {
        {si + ".MDB", si, dbPassword1},
        {crd + ".MDB", crd, dbNoPassword},
        {"KO_" + code + ".MDB", si, dbNoPassword},
        {"CO_" + code + ".MDB", si, dbNoPassword},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(DB_CheckPassword(CreateFlaggedCaseDb(create, work, c.name, c.kind)), c.password);
    }
    Database siDb = OpenCaseDb(work + "/" + si + ".MDB");
    Database crdDb = OpenCaseDb(work + "/" + crd + ".MDB");
    ExpectSameLayout(siDb, crdDb);
    EXPECT_TRUE(ReadSchemaStamp(work, si + ".MDB").isEmpty());
}

// Each of the kinds throws DbError 3265 and makes no file at `target`; `db`, open on the file `other`
// before, is closed after.
inline void ExpectOtherKindsMakeNoFile(FlaggedCaseCreator create, const QString &target, const QString &other,
                                       const QStringList &kinds) {
    for (const QString &kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        Database db = Database::CreateDatabase(other);
        try {
            create(kind, 0, target, db);
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::ItemNotFound);
        }
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(QFile::exists(target));
        QFile::remove(other);
    }
}

} // namespace doza::test
