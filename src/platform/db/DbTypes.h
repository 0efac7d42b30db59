#pragma once
// The value types of the database layer: field types, table layouts, locales and record-set kinds.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace doza {

// Collation locale of a file, chosen when it is made.
enum class DbLocale { Japanese, English };

// The engine's locale texts ";LANGID=0x0411;CP=932;COUNTRY=0" and ";LANGID=0x0409;CP=1252;COUNTRY=0".
inline const char *const dbLangJapanese = ";LANGID=0x0411;CP=932;COUNTRY=0";
inline const char *const dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";
// The locale named in such a text (LANGID 0x0411 is Japanese, anything else the general one).
DbLocale LocaleFromText(const QString &connect);

enum class DbType {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12
};

// Bytes a value of a fixed-size type takes in the engine (0 for Text and Memo).
constexpr int JetStorageSize(DbType t)
{
    switch (t) {
    case DbType::Boolean:
    case DbType::Byte:
        return 1;
    case DbType::Integer:
        return 2;
    case DbType::Long:
    case DbType::Single:
        return 4;
    case DbType::Currency:
    case DbType::Double:
    case DbType::Date:
        return 8;
    default:
        return 0;
    }
}

// Table attributes as the engine reports them.
constexpr long dbSystemObject = static_cast<long>(0x80000002);
constexpr long dbHiddenObject = 1;

struct FieldDef {
    QString name;
    DbType type = DbType::Text;
    int size = 0;          // characters for Text (1-255); ignored otherwise
    QVariant defaultValue; // null = none
    bool allowZeroLength = false;
    bool required = false;

    static FieldDef Text(const QString &name, int size, bool allowZeroLength = true) {
        return {name, DbType::Text, size, {}, allowZeroLength, false};
    }
    static FieldDef Of(const QString &name, DbType type, QVariant defaultValue = {}) {
        return {name, type, 0, std::move(defaultValue), false, false};
    }
};

struct IndexDef {
    QString name;
    QStringList fields; // in key order; a leading "-" sorts that field descending
    bool primary = false;
    bool unique = false;
};

struct TableDef {
    QString name;
    long attributes = 0;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    // The field of that name (folded match), or nullptr.
    const FieldDef *field(const QString &name) const;
    const IndexDef *index(const QString &name) const;
};

enum class RecordsetType { Default, Table, Dynaset, Snapshot };

struct FieldInfo {
    QString name; // spelling as created
    DbType type;
    int size; // characters of a Text field, else the storage size in bytes
    int ordinal;
};

} // namespace doza
