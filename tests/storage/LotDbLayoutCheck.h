#pragma once
// Checks a freshly created per-lot database against the layout its creator should build.
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "storage/SchemaVersion.h"
#include "support/DbTestUtil.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test::lotdb {

struct LotFieldSpot {
    const char *table;
    const char *field; // as created
    DbType type;
    int size;     // Text only
    QVariant def; // null = no default
    bool allowEmpty;
};

struct IndexSpot {
    const char *table;
    const char *keys; // comma list
    bool primary;
    bool unique;
};

struct Expected {
    const char *fileName; // stamp section
    const char *fileType; // "" = no property
    QStringList tables;   // in creation order
    std::vector<int> fieldCounts;
    std::vector<LotFieldSpot> fields;
    std::vector<IndexSpot> indexes; // all named IDX1
};

inline QStringList Keys(const char *commaList) {
    QStringList out;
    for (const QString &s : U(commaList).split(u','))
        out << s.trimmed();
    return out;
}

// No password, the file-type property or none, the tables, fields and indexes, the program version as the
// stamp in `stampFolder`, and the half-width spelling of 標準宅地番号１ reaching the field.
inline void ExpectCreated(const QString &path, const QString &stampFolder, const Expected &want) {
    ASSERT_EQ(DB_CheckPassword(path), dbNoPassword) << path.toStdString();
    EXPECT_EQ(ReadSchemaStamp(stampFolder, U(want.fileName)), ProgramVersionStamp());

    Database db = Database::OpenDatabase(path);
    const QString prop = QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ");
    if (*want.fileType)
        EXPECT_EQ(db.Property(prop), U(want.fileType));
    else
        EXPECT_FALSE(db.HasProperty(prop));

    const std::vector<TableDef> defs = db.TableDefs();
    QStringList names;
    for (const TableDef &t : defs)
        names << t.name;
    EXPECT_EQ(names, want.tables);
    for (size_t i = 0; i < defs.size() && i < want.fieldCounts.size(); ++i)
        EXPECT_EQ(static_cast<int>(defs[i].fields.size()), want.fieldCounts[i]) << defs[i].name.toStdString();

    for (const LotFieldSpot &s : want.fields) {
        const TableDef t = db.GetTableDef(U(s.table));
        const FieldDef *f = t.field(U(s.field));
        ASSERT_NE(f, nullptr) << s.table << " " << s.field;
        EXPECT_EQ(f->name, U(s.field));
        EXPECT_EQ(f->type, s.type) << s.field;
        if (s.type == DbType::Text)
            EXPECT_EQ(f->size, s.size) << s.field;
        EXPECT_EQ(f->defaultValue.isNull(), s.def.isNull()) << s.field;
        if (!s.def.isNull())
            EXPECT_EQ(f->defaultValue.toDouble(), s.def.toDouble()) << s.field;
        EXPECT_EQ(f->allowZeroLength, s.allowEmpty) << s.field;
    }

    for (const IndexSpot &s : want.indexes) {
        const TableDef t = db.GetTableDef(U(s.table));
        const IndexDef *ix = t.index(QStringLiteral("IDX1"));
        ASSERT_NE(ix, nullptr) << s.table;
        EXPECT_EQ(ix->fields, Keys(s.keys)) << s.table;
        EXPECT_EQ(ix->primary, s.primary) << s.table;
        EXPECT_EQ(ix->unique, s.unique) << s.table;
    }

    for (const TableDef &t : defs) {
        if (!t.field(QStringLiteral("標準宅地番号１")))
            continue;
        Recordset rs = db.OpenRecordset(t.name);
        rs.AddNew();
        FillKeyFields(rs, t);
        rs.SetValue(QStringLiteral("標準宅地番号1"), 7.0);
        rs.Update();
        rs.MoveFirst();
        EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号１")).toDouble(), 7.0) << t.name.toStdString();
        rs.Close();
        db.Execute(QStringLiteral("DELETE * FROM [%1]").arg(t.name));
    }
    db.Close();
}

// Adds one row to a table; the engine's refusal (such as a duplicate key) is thrown.
inline void AddRow(Database &db, const char *table, const std::vector<std::pair<const char *, QVariant>> &values) {
    Recordset rs = db.OpenRecordset(U(table));
    rs.AddNew();
    for (const auto &[name, value] : values)
        rs.SetValue(U(name), value);
    rs.Update();
}

// A lot key with the grid cell of the grid-cell tables.
inline std::vector<std::pair<const char *, QVariant>> Cell(double grid, double col, double row) {
    return {{"市区町村№", 1.0},
            {"市区町村", U("市")},
            {"標準宅地番号", U("A")},
            {"標準宅地番号1", 1.0},
            {"標準宅地番号2", 0.0},
            {"№", grid},
            {"列", col},
            {"行", row}};
}

} // namespace doza::test::lotdb
