#pragma once
// The layouts of a file's tables as the database layer reads them.
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/DbTypes.h"

namespace doza {

struct RecordLayout;

struct ColumnMeta {
    QString name;   // as created
    QString folded; // the SQLite column name
    DbType type = DbType::Text;
    int size = 0;
    QVariant defaultValue;
    bool allowZeroLength = true;
    bool required = false;
};

struct IndexMeta {
    QString name;
    QString folded;
    std::vector<int> columns; // ordinals
    std::vector<bool> descending;
    bool primary = false;
    bool unique = false;
};

struct TableMeta {
    QString name;
    QString folded;
    long attributes = 0;
    std::vector<ColumnMeta> columns;
    QHash<QString, int> byFolded;
    std::vector<IndexMeta> indexes;
    // What a table-type record set derives from the layout, made at its first open and shared by the later ones
    // (a schema change reads new layouts).
    std::shared_ptr<RecordLayout> recordLayout;

    const IndexMeta *index(const QString &name) const;
};

} // namespace doza
