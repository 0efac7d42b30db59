#pragma once
// Checks a freshly created database against the layout its creator should have built.
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "support/DbTestUtil.h"

namespace doza::test {

// A field's default value as the layouts state it: none, or zero.
inline const QVariant kNoDefault;
inline const QVariant kZeroDefault(0.0);

struct FieldSpot {
    QString table;
    QString field; // as created
    DbType type;
    int size; // Text only
    QVariant def;
    bool allowEmpty;
};

struct IndexSpot {
    QString table;
    QString name;
    QStringList keys;
    bool primary;
    bool unique;
};

// A field addressed by another spelling (half-width digits) on a table with no other required input.
struct SpellingSpot {
    QString table;
    QString written; // spelling used to write
    QString created; // spelling used to read back
    QVariant value;
};

struct Layout {
    QStringList tables; // in creation order
    std::vector<int> fieldCounts;
    std::vector<FieldSpot> fields;
    std::vector<IndexSpot> indexes;
    std::vector<SpellingSpot> spellings;
};

inline QStringList Split(const char *commaList) {
    QStringList out;
    for (const QString &s : QString::fromUtf8(commaList).split(u','))
        out << s.trimmed();
    return out;
}

// The file exists, has no password, no file-type property, and the given layout; the spellings resolve.
inline void ExpectLayout(const QString &path, const Layout &want) {
    ASSERT_EQ(DB_CheckPassword(path), dbNoPassword) << path.toStdString();
    Database db = Database::OpenDatabase(path);
    EXPECT_FALSE(db.HasProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")));

    const std::vector<TableDef> defs = db.TableDefs();
    QStringList names;
    for (const TableDef &t : defs)
        names << t.name;
    EXPECT_EQ(names, want.tables);
    for (size_t i = 0; i < defs.size() && i < want.fieldCounts.size(); ++i)
        EXPECT_EQ(static_cast<int>(defs[i].fields.size()), want.fieldCounts[i]) << defs[i].name.toStdString();

    for (const FieldSpot &s : want.fields) {
        const TableDef t = db.GetTableDef(s.table);
        const FieldDef *f = t.field(s.field);
        ASSERT_NE(f, nullptr) << s.field.toStdString();
        EXPECT_EQ(f->name, s.field);
        EXPECT_EQ(f->type, s.type) << s.field.toStdString();
        if (s.type == DbType::Text)
            EXPECT_EQ(f->size, s.size) << s.field.toStdString();
        EXPECT_EQ(f->defaultValue.isNull(), s.def.isNull()) << s.field.toStdString();
        if (!s.def.isNull())
            EXPECT_EQ(f->defaultValue.toDouble(), s.def.toDouble()) << s.field.toStdString();
        EXPECT_EQ(f->allowZeroLength, s.allowEmpty) << s.field.toStdString();
    }

    for (const IndexSpot &s : want.indexes) {
        const TableDef t = db.GetTableDef(s.table);
        const IndexDef *ix = t.index(s.name);
        ASSERT_NE(ix, nullptr) << s.table.toStdString() << " " << s.name.toStdString();
        EXPECT_EQ(ix->fields, s.keys) << s.name.toStdString();
        EXPECT_EQ(ix->primary, s.primary) << s.name.toStdString();
        EXPECT_EQ(ix->unique, s.unique) << s.name.toStdString();
    }

    for (const SpellingSpot &s : want.spellings) {
        Recordset rs = db.OpenRecordset(s.table);
        EXPECT_EQ(rs.RecordCount(), 0);
        rs.AddNew();
        FillKeyFields(db, rs, s.table);
        rs.SetValue(s.written, s.value);
        rs.Update();
        rs.MoveFirst();
        EXPECT_EQ(rs.Value(s.created), s.value) << s.written.toStdString();
        rs.Close();
        db.Execute(QStringLiteral("DELETE * FROM [%1]").arg(s.table));
    }
    db.Close();
}

} // namespace doza::test
