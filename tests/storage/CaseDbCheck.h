#pragma once
// Checks shared by the case-database creators' tests: the header/value-table layout of a case database,
// its key refusals and its password.
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"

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

} // namespace doza::test
