#include "platform/db/ForeignMdb.h"

#include <QDateTime>
#include <QFile>
#include <mdbtools.h>

namespace doza {

namespace {

// How a column's text from the library becomes a value of this program's types.
enum class ColumnKind { Text, Number, Boolean, Date };

ColumnKind kindOf(int type) {
    switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return ColumnKind::Number;
    case MDB_BOOL:
        return ColumnKind::Boolean;
    case MDB_DATETIME:
        return ColumnKind::Date;
    default:
        return ColumnKind::Text;
    }
}

// The library writes dates in this form (set on the handle; its own default has a two-digit year).
constexpr const char *kMdbDateFormat = "%Y-%m-%d %H:%M:%S";

QVariant toValue(ColumnKind kind, const QString &text) {
    switch (kind) {
    case ColumnKind::Number:
        return text.toDouble();
    case ColumnKind::Boolean:
        return text != QLatin1String("0");
    case ColumnKind::Date: {
        const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? QVariant(dt) : QVariant(text);
    }
    case ColumnKind::Text:
        break;
    }
    return text;
}

class AccessFileReader : public ForeignMdbReader {
public:
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        rows.clear();
        if (!QFile::exists(path))
            return false;
        // Texts of the older file format are in the Japanese code page; newer files carry Unicode.
        if (!qEnvironmentVariableIsSet("MDB_JET3_CHARSET"))
            qputenv("MDB_JET3_CHARSET", "CP932");
        const QByteArray file = QFile::encodeName(path);
        MdbHandle *mdb = mdb_open(file.constData(), MDB_NOFLAGS);
        if (!mdb)
            return false;
        mdb_set_date_fmt(mdb, kMdbDateFormat);
        mdb_set_shortdate_fmt(mdb, kMdbDateFormat);
        mdb_set_boolean_fmt_numbers(mdb);
        bool ok = false;
        if (mdb_read_catalog(mdb, MDB_TABLE)) {
            QByteArray name = table.toUtf8();
            if (MdbTableDef *def = mdb_read_table_by_name(mdb, name.data(), MDB_TABLE)) {
                ok = readRows(def, rows);
                mdb_free_tabledef(def);
            }
        }
        mdb_close(mdb);
        return ok;
    }

private:
    static bool readRows(MdbTableDef *def, std::vector<QVariantMap> &rows) {
        if (!mdb_read_columns(def))
            return false;
        const unsigned n = def->num_cols;
        std::vector<QByteArray> buffers(n, QByteArray(MDB_BIND_SIZE, '\0'));
        std::vector<int> lengths(n, 0);
        std::vector<QString> names(n);
        std::vector<ColumnKind> kinds(n);
        for (unsigned i = 0; i < n; ++i) {
            auto *col = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
            names[i] = QString::fromUtf8(col->name);
            kinds[i] = kindOf(col->col_type);
            mdb_bind_column(def, int(i) + 1, buffers[i].data(), &lengths[i]);
        }
        mdb_rewind_table(def);
        while (mdb_fetch_row(def)) {
            QVariantMap row;
            for (unsigned i = 0; i < n; ++i) {
                if (lengths[i] <= 0) {
                    row.insert(names[i], QVariant());
                    continue;
                }
                row.insert(names[i], toValue(kinds[i], QString::fromUtf8(buffers[i].constData(), lengths[i])));
            }
            rows.push_back(std::move(row));
        }
        return true;
    }
};

std::shared_ptr<ForeignMdbReader> &installed() {
    static std::shared_ptr<ForeignMdbReader> reader;
    return reader;
}

} // namespace

bool IsAccessFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Bytes 4 to 18: the engine's signature.
    const QByteArray mark = f.read(19).mid(4);
    return mark == "Standard Jet DB" || mark == "Standard ACE DB";
}

ForeignMdbReader &foreignMdb() {
    static AccessFileReader access;
    if (const auto &r = installed())
        return *r;
    return access;
}

std::shared_ptr<ForeignMdbReader> SetForeignMdbReader(std::shared_ptr<ForeignMdbReader> reader) {
    std::shared_ptr<ForeignMdbReader> previous = installed();
    installed() = std::move(reader);
    return previous;
}

} // namespace doza
