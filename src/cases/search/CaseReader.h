#pragma once
// One case of an open case database read by its key: the header row and the value items of the two value
// tables, each read once per case through prepared statements.
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

#include "cases/CaseCardStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

// A case already read by a pass over its tables, for a reader to answer from instead of seeking it.
class CaseRowSource {
public:
    virtual ~CaseRowSource() = default;
    virtual bool hasHeader() const = 0;
    virtual QVariant header(const QString &field) const = 0; // Null for a field the table lacks
    virtual std::optional<double> V(int page, int item) const = 0;
    virtual std::optional<double> T(int page, int item) const = 0;
};

class CaseReader {
public:
    // The header table and the two value tables (…１, …２, …３) of one kind in an open database.
    CaseReader(Database &db, const QString &header, const QString &values, const QString &codes);

    Database &db() { return m_db; }
    const QString &headerTable() const { return m_header; }

    // Moves to another case; its rows are read when first asked for.
    void setKey(const CaseKey &key);
    // Moves to a case the source holds (until the next setKey or setCase); the source outlives the use.
    void setCase(const CaseKey &key, const CaseRowSource *source);
    const CaseKey &key() const { return m_key; }

    // The header row's field (Null when the row or the field is missing; never throws).
    QVariant header(const QString &field);
    bool hasHeader();
    QString text(const QString &field);  // Nz_Str
    double number(const QString &field); // Nz_Num

    // 値 of the item of the first (V) or second (T) value table; nothing when the case has no such row.
    std::optional<double> V(int page, int item);
    std::optional<double> T(int page, int item);
    // The same with a missing item read as 0.
    double V0(int page, int item) { return V(page, item).value_or(0); }
    double T0(int page, int item) { return T(page, item).value_or(0); }

private:
    using Items = QHash<qint64, double>;
    void loadItems(const QString &table, Items &out);

    Database &m_db;
    QString m_header, m_values, m_codes;
    CaseKey m_key;
    const CaseRowSource *m_source = nullptr;
    bool m_headerRead = false, m_valuesRead = false, m_codesRead = false;
    std::optional<Recordset> m_headerRs;
    bool m_hasRow = false;
    QHash<QString, int> m_fieldIndex;
    Items m_v, m_t;
};

} // namespace doza
