/*
 * Answers field and item requests for one case at a time, from the open database or from a source
 * that already holds the case. With a source set, requests go straight to it. Otherwise the first
 * request of each sort loads its part: the header by a key seek, a value table by one query into a
 * hash. Moving to another case drops what was loaded, and database errors while reading rows count
 * as missing data.
 */
#include "cases/search/CaseReader.h"

#include "common/RecordHelpers.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {

qint64 ItemKey(int page, int item) {
    // The page fills the upper 32 bits and the item the lower; the unsigned cast keeps a negative
    // item from spilling into the page half.
    return (qint64(page) << 32) | quint32(item);
}

} // namespace

CaseReader::CaseReader(Database &db, const QString &header, const QString &values, const QString &codes)
    : m_db(db), m_header(header), m_values(values), m_codes(codes) {}

void CaseReader::setKey(const CaseKey &key) {
    // The header recordset and the field positions stay, as they belong to the table and not to
    // the case; only the per-case state is reset.
    m_key = key;
    m_source = nullptr;
    m_headerRead = m_valuesRead = m_codesRead = false;
    m_v.clear();
    m_t.clear();
}

void CaseReader::setCase(const CaseKey &key, const CaseRowSource *source) {
    setKey(key);
    m_source = source;
}

bool CaseReader::hasHeader() {
    if (m_source)
        return m_source->hasHeader();
    // The empty field name runs the seek without fetching a value, which settles m_hasRow.
    header(QString());
    return m_hasRow;
}

QVariant CaseReader::header(const QString &field) {
    if (m_source)
        return field.isEmpty() ? QVariant() : m_source->header(field);
    if (!m_headerRead) {
        // Set before the attempt, so a failed read is not repeated for the same case.
        m_headerRead = true;
        m_hasRow = false;
        try {
            if (!m_headerRs) {
                m_headerRs = m_db.OpenRecordset(m_header, RecordsetType::Table);
                // Seek works on the current index, so it is chosen once, when the recordset is
                // opened, and then serves the later cases.
                m_headerRs->SetIndex(QStringLiteral("IDX1"));
            }
            m_headerRs->Seek(QStringLiteral("="), m_key.kanri1, m_key.kanri2);
            m_hasRow = !m_headerRs->NoMatch();
        } catch (const DbError &) {
            m_hasRow = false;
        }
    }
    if (!m_hasRow || field.isEmpty())
        return QVariant();
    auto it = m_fieldIndex.constFind(field);
    if (it == m_fieldIndex.cend())
        it = m_fieldIndex.insert(field, m_headerRs->FieldIndex(field));
    if (*it < 0)
        return QVariant();
    try {
        return m_headerRs->Value(*it);
    } catch (const DbError &) {
        return QVariant();
    }
}

QString CaseReader::text(const QString &field) {
    return Nz_Str(header(field));
}

double CaseReader::number(const QString &field) {
    return Nz_Num(header(field));
}

void CaseReader::loadItems(const QString &table, Items &out) {
    try {
        Recordset rs = m_db.OpenRecordset(
            QStringLiteral("SELECT 頁番号, 値番号, 値 FROM [%1] WHERE 管理１ = ? AND 管理２ = ?").arg(table),
            RecordsetType::Snapshot, {m_key.kanri1, m_key.kanri2});
        for (; !rs.IsEOF(); rs.MoveNext())
            out.insert(ItemKey(int(Nz_Num(rs.Value(0))), int(Nz_Num(rs.Value(1)))), Nz_Num(rs.Value(2)));
    } catch (const DbError &) {
        // A failure halfway drops the items already read, so a case does not appear with only part
        // of its values.
        out.clear();
    }
}

std::optional<double> CaseReader::V(int page, int item) {
    if (m_source)
        return m_source->V(page, item);
    if (!m_valuesRead) {
        m_valuesRead = true;
        loadItems(m_values, m_v);
    }
    const auto it = m_v.constFind(ItemKey(page, item));
    return it == m_v.cend() ? std::nullopt : std::optional<double>(*it);
}

std::optional<double> CaseReader::T(int page, int item) {
    if (m_source)
        return m_source->T(page, item);
    if (!m_codesRead) {
        m_codesRead = true;
        loadItems(m_codes, m_t);
    }
    const auto it = m_t.constFind(ItemKey(page, item));
    return it == m_t.cend() ? std::nullopt : std::optional<double>(*it);
}

} // namespace doza
