#pragma once
// Shared checks of the case database tests: a work folder to create files in, and compact assertions on
// the layouts the creators leave behind.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

namespace doza::test {

class CaseDbTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const QString &name) const { return work() + QLatin1Char('/') + name; }

    static Database open(const QString &p) {
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        return db;
    }
    // The marker the password policy leaves; the creators write no schema stamp.
    void expectPolicyDoneAndNoStamp(const QString &name) const {
        EXPECT_EQ(ReadIni(name, QStringLiteral("Ver"), work() + QStringLiteral("/VovovLock.Ini")),
                  QStringLiteral("20260331"))
            << name.toStdString();
        EXPECT_TRUE(ReadSchemaStamp(work(), name).isEmpty()) << name.toStdString();
    }
};

inline std::vector<QString> tableNames(Database &db) {
    std::vector<QString> names;
    for (const TableDef &t : db.TableDefs())
        names.push_back(t.name);
    return names;
}

// The single index IDX1, primary, on these key fields in order (names compared folded by the lookup).
inline void expectPrimaryKey(const TableDef &t, const QStringList &keys) {
    ASSERT_EQ(t.indexes.size(), 1u) << t.name.toStdString();
    const IndexDef &idx = t.indexes.front();
    EXPECT_EQ(idx.name, QStringLiteral("IDX1"));
    EXPECT_TRUE(idx.primary && idx.unique) << t.name.toStdString();
    ASSERT_EQ(idx.fields.size(), keys.size()) << t.name.toStdString();
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(t.field(idx.fields[i]), t.field(keys[i])) << t.name.toStdString() << " key " << i;
}

struct CaseFieldSpot {
    const char *table;
    const char *field; // as the callers spell it: either width
    DbType type;
    int size; // text only
    QVariant defaultValue;
};

inline void expectField(Database &db, const CaseFieldSpot &s) {
    const TableDef t = db.GetTableDef(QString::fromUtf8(s.table));
    const FieldDef *f = t.field(QString::fromUtf8(s.field));
    ASSERT_NE(f, nullptr) << s.table << "." << s.field;
    EXPECT_EQ(f->type, s.type) << s.field;
    if (s.type == DbType::Text)
        EXPECT_EQ(f->size, s.size) << s.field;
    EXPECT_EQ(f->defaultValue.isNull(), s.defaultValue.isNull()) << s.field;
    if (!s.defaultValue.isNull())
        EXPECT_EQ(f->defaultValue.toDouble(), s.defaultValue.toDouble()) << s.field;
    EXPECT_FALSE(f->required) << s.field;
    if (s.type == DbType::Text || s.type == DbType::Memo)
        EXPECT_TRUE(f->allowZeroLength) << s.field;
}

// Every field of two layouts alike: name, type, size, default, empty text, and the indexes.
inline void expectSameLayout(Database &a, Database &b) {
    const auto ta = a.TableDefs();
    const auto tb = b.TableDefs();
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i].name, tb[i].name);
        ASSERT_EQ(ta[i].fields.size(), tb[i].fields.size()) << ta[i].name.toStdString();
        for (size_t j = 0; j < ta[i].fields.size(); ++j) {
            const FieldDef &x = ta[i].fields[j];
            const FieldDef &y = tb[i].fields[j];
            EXPECT_TRUE(x.name == y.name && x.type == y.type && x.size == y.size && x.defaultValue == y.defaultValue &&
                        x.allowZeroLength == y.allowZeroLength)
                << x.name.toStdString();
        }
        ASSERT_EQ(ta[i].indexes.size(), tb[i].indexes.size());
        for (size_t k = 0; k < ta[i].indexes.size(); ++k)
            EXPECT_TRUE(ta[i].indexes[k].fields == tb[i].indexes[k].fields &&
                        ta[i].indexes[k].primary == tb[i].indexes[k].primary);
    }
}

// Number of an engine error thrown by f, 0 when none.
template <class F> long errorOf(F f) {
    try {
        f();
    } catch (const DbError &e) {
        return e.number;
    }
    return 0;
}

// A header row holding only its key, written through the half-width names.
inline void addKeyOnlyRow(Database &db, const QString &table, const QString &key, double n) {
    Recordset rs = db.OpenRecordset(table);
    rs.AddNew();
    rs.SetValue(QStringLiteral("管理1"), key);
    rs.SetValue(QStringLiteral("管理2"), n);
    rs.Update();
    rs.Close();
}

} // namespace doza::test
