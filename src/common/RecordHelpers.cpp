/*
 * Turns database fields into plain text or numbers, looks up values and keys, and closes handles
 * quietly. The column's type decides whether a value is read or cleared as text or as number. The
 * free-key search takes its starting point from Dbc_MaxCode and then probes the primary index.
 * Both close their record set before passing an error on, whereas FieldValueNz and Dbc_ClearFields
 * swallow errors field by field. The database cells at the end are one shared set for the whole
 * process.
 */
#include "common/RecordHelpers.h"

#include <QDateTime>
#include <cmath>

#include "common/Paths.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

bool isTextField(DbType type) {
    return type == DbType::Text || type == DbType::Memo;
}

} // namespace

// The typed read comes first; when it yields nothing, the variant is fetched and Nz_Num decides,
// which also covers null.
double ForwardNumber(const ForwardRows &rows, int ordinal) {
    const std::optional<double> n = rows.Number(ordinal);
    return n ? *n : Nz_Num(rows.Value(ordinal));
}

QString ForwardText(const ForwardRows &rows, int ordinal) {
    std::optional<QString> t = rows.Text(ordinal);
    return t ? *std::move(t) : Nz_Str(rows.Value(ordinal));
}

QVariant FieldValueNz(Recordset &rs, const QString &fieldName) {
    const int ordinal = rs.FieldIndex(fieldName);
    if (ordinal < 0)
        return QVariant();
    // Declared outside the try so that the handler can still pick the matching default; if reading
    // the type itself fails, it is still false and the result is 0.
    bool text = false;
    try {
        text = isTextField(rs.Field(ordinal).type);
        // There is no current row to read in either state, so this test must precede the Value
        // call.
        if (rs.IsEOF() || rs.NoMatch())
            return text ? QVariant(QString()) : QVariant(0.0);
        const QVariant v = rs.Value(ordinal);
        return text ? QVariant(Nz_Str(v)) : QVariant(Nz_Num(v));
    } catch (...) {
        return text ? QVariant(QString()) : QVariant(0.0);
    }
}

double Jirei_SeekValue(Recordset &rs, const QString &kanri1, double kanri2, double pageNo, double valueNo) {
    // Setting the index moves the cursor; skip it when the index is already the one.
    if (rs.Index().compare(QLatin1String("IDX1"), Qt::CaseInsensitive) != 0)
        rs.SetIndex(QStringLiteral("IDX1"));
    // The values must stand in the order of the index's fields.
    rs.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2, pageNo, valueNo});
    if (rs.NoMatch())
        return 0;
    return Nz_Num(rs.Value(QStringLiteral("値")));
}

void Dbc_ClearFields(Recordset &rs) {
    int count = 0;
    try {
        count = rs.FieldCount();
    } catch (...) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // One try per field: a field that refuses the write is skipped and the remaining ones are
        // still cleared.
        try {
            const DbType type = rs.Field(i).type;
            if (isTextField(type))
                rs.SetValue(i, QString());
            else if (type == DbType::Date)
                rs.SetValue(i, QDateTime(QDate(1899, 12, 30), QTime(0, 0))); // the date of serial 0
            else
                rs.SetValue(i, 0);
        } catch (...) {
        }
    }
}

long Dbc_MaxCode(Database &db, const QString &table) {
    // The name goes into the SQL text: a bracket in it could end the identifier.
    if (table.contains(QLatin1Char('[')) || table.contains(QLatin1Char(']')))
        throw DbError::make(dberr::TableNotFound, table);
    // Descending order puts the largest code in the first row, so one read is enough.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT F_CODE FROM [%1] ORDER BY F_CODE DESC").arg(table),
                                    RecordsetType::Snapshot);
    long code = 0;
    try {
        if (!rs.IsEOF())
            code = static_cast<long>(std::nearbyint(Nz_Num(rs.Value(QStringLiteral("F_CODE")))));
    } catch (...) {
        Dbc_Close(rs);
        throw;
    }
    Dbc_Close(rs);
    return code;
}

// The key is found but not reserved, so the caller has to add its row before asking again.
long Dbc_NextFreeKey(Database &db, const QString &table) {
    constexpr long maxCode = 2147483647;
    const QString name = RTrimBlanks(table);
    Recordset rs = db.OpenRecordset(name, RecordsetType::Table);
    long candidate = 0;
    try {
        // Seek works on the current index, so this must be set before the loop.
        rs.SetIndex(QStringLiteral("PrimaryKey"));
        const long largest = Dbc_MaxCode(db, name);
        // With 41 as the largest code, 42 is tried and is normally free at once. With 2147483647
        // in use the search restarts at 1 and climbs to the first gap: if 1 and 2 are taken, it
        // returns 3.
        candidate = largest >= maxCode ? 1 : largest + 1;
        for (;;) {
            rs.Seek(QStringLiteral("="), QVariantList{static_cast<qlonglong>(candidate)});
            if (rs.NoMatch())
                break;
            candidate = candidate >= maxCode ? 1 : candidate + 1;
        }
    } catch (...) {
        Dbc_Close(rs);
        throw;
    }
    Dbc_Close(rs);
    return candidate;
}

bool CanOpenRecordset(Database &db, const QString &source) {
    try {
        Recordset rs = db.OpenRecordset(source);
        Dbc_Close(rs);
        return true;
    } catch (...) {
        return false;
    }
}

// A handle without a core is left untouched here, while Dbc_CloseAndRelease passes it on
// regardless.
void Dbc_Close(Database &db) {
    if (db.core())
        CloseAndRelease(db);
}

void Dbc_Close(Recordset &rs) {
    CloseAndRelease(rs);
}

void Dbc_CloseAndRelease(Database &db) {
    CloseAndRelease(db);
}
void Dbc_CloseAndRelease(Recordset &rs) {
    CloseAndRelease(rs);
}

void KillFileQuiet(const QString &pathOrPattern) {
    try {
        KillFile(pathOrPattern);
    } catch (...) {
    }
}

DbArrayContext &dbArrays() {
    static DbArrayContext arrays;
    return arrays;
}

void ResetDbArrays() {
    DbArrayContext &a = dbArrays();
    for (Database &db : a.gaoLotDb)
        CloseAndRelease(db);
    for (Database &db : a.gaWizHendoCaseDb)
        CloseAndRelease(db);
    // Replaces both vectors with fresh ones of two empty cells, so references to the old elements
    // must not be used afterwards.
    a = DbArrayContext{};
}

} // namespace doza
