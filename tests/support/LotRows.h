#pragma once
// The row of a lot in 主テーブル of a per-lot database of the test's work folder.
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza::test {

using CreateLotDb = std::function<void(long, const QString &, Database &)>;

// Adds or edits the lot's row, creating the file with `create` when missing.
inline void PutLotRow(const QString &file, const CreateLotDb &create, const LotKey &key, const QVariantMap &values) {
    const QString p = LotFilePath(file);
    if (!FileExists(p)) {
        Database made;
        create(1, p, made);
    }
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        WriteLotKey(rs, key);
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.SetValue(it.key(), it.value());
    rs.Update();
    rs.Close();
    DB_Close(db);
}

using InsertValues = std::initializer_list<std::pair<const char *, QVariant>>;

// Inserts one row into `table` of a work-folder database (a bare file name) or of the file at a path; a key puts
// the lot's key in front of the fields.
inline void InsertRow(const QString &file, const char *table, InsertValues fields, const LotKey *key = nullptr) {
    Database db;
    ASSERT_TRUE(DB_Open(db, file.contains(u'/') ? file : LotFilePath(file)));
    QStringList names, marks;
    QVariantList values;
    if (key) {
        names << LotKeyFields();
        values << key->Values();
    }
    for (const auto &[name, value] : fields) {
        names << QString::fromUtf8(name);
        values << value;
    }
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(QString::fromUtf8(table), names.join(u','), marks.join(u',')),
               values);
    DB_Close(db);
}

} // namespace doza::test
