#include "cases/search/CaseStream.h"

#include <QCollator>
#include <QStringList>
#include <algorithm>

#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/ForwardRows.h"
#include "platform/db/JetSql.h"

namespace doza {

namespace {

// The order of two 管理１ texts as the tables' key index sorts them: by the Japanese sort order in a file of that
// locale, else ASCII letters folded and the bytes compared.
int KeyTextOrder(DbLocale locale, const QString &a, const QString &b) {
    if (a == b)
        return 0;
    if (locale == DbLocale::Japanese)
        return JapaneseCollator().compare(a, b);
    // SQLite's NOCASE: the bytes with ASCII letters folded, then the length.
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        const char c = fold(x[i]), d = fold(y[i]);
        if (c != d)
            return uchar(c) < uchar(d) ? -1 : 1;
    }
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

} // namespace

// ---- CaseItems

CaseItems::CaseItems() : m_value(size_t(kPages * kWidth)), m_has(size_t(kPages * kWidth)) {}

void CaseItems::clear() {
    for (const int s : m_set)
        m_has[size_t(s)] = 0;
    m_set.clear();
    m_other.clear();
}

void CaseItems::set(int page, int item, double value) {
    if (dense(page, item)) {
        const size_t s = size_t(page * kWidth + item);
        if (!m_has[s]) {
            m_has[s] = 1;
            m_set.push_back(int(s));
        }
        m_value[s] = value;
        return;
    }
    for (Other &o : m_other) {
        if (o.page == page && o.item == item) {
            o.value = value;
            return;
        }
    }
    m_other.push_back({page, item, value});
}

std::optional<double> CaseItems::at(int page, int item) const {
    if (dense(page, item)) {
        const size_t s = size_t(page * kWidth + item);
        return m_has[s] ? std::optional<double>(m_value[s]) : std::nullopt;
    }
    for (const Other &o : m_other)
        if (o.page == page && o.item == item)
            return o.value;
    return std::nullopt;
}

// ---- the rows of a value table, walked beside the header rows

class CaseStream::ValueRows {
public:
    ValueRows(const Database &db, const QString &table)
        : m_locale(db.Locale()),
          m_rows(db, QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM [%1] ORDER BY 管理１, 管理２")
                         .arg(table)) {
        step();
    }

    // The rows of the key into `out`, passing over the rows of keys before it; the 値 of the watched row into
    // `watched` when asked.
    void gather(const CaseKey &key, CaseItems &out, CaseValueCell *watched, CaseKey *watchedKey, int watchedPage,
                int watchedItem) {
        out.clear();
        if (watched) {
            *watched = {};
            *watchedKey = key;
        }
        for (; m_onRow; step()) {
            const int order = compare(key);
            if (order > 0)
                break;
            if (order < 0)
                continue;
            const int page = int(ForwardNumber(m_rows, 2)), item = int(ForwardNumber(m_rows, 3));
            const std::optional<double> n = m_rows.Number(4);
            out.set(page, item, n ? *n : Nz_Num(m_rows.Value(4)));
            if (watched && page == watchedPage && item == watchedItem) {
                *watchedKey = {m_text, m_number};
                if (!n)
                    watched->kind = CaseValueCell::Text;
                else if (m_rows.Value(4).isNull())
                    watched->kind = CaseValueCell::Null;
                else
                    *watched = {CaseValueCell::Number, *n};
            }
        }
    }

private:
    void step() {
        m_onRow = m_rows.Next();
        if (m_onRow) {
            m_text = ForwardText(m_rows, 0);
            m_number = ForwardNumber(m_rows, 1);
        }
    }

    // This row's key against `key`: below 0 when it sorts before. The texts' order is kept for the run of rows
    // (and header rows) that repeat them, so that the sort order is asked once per change of either.
    int compare(const CaseKey &key) {
        if (m_text.constData() != m_lastRow.constData() || key.kanri1.constData() != m_lastKey.constData()) {
            m_lastRow = m_text;
            m_lastKey = key.kanri1;
            m_textOrder = KeyTextOrder(m_locale, m_text, key.kanri1);
        }
        if (m_textOrder != 0)
            return m_textOrder;
        return m_number < key.kanri2 ? -1 : m_number > key.kanri2 ? 1 : 0;
    }

    DbLocale m_locale;
    ForwardRows m_rows;
    bool m_onRow = false;
    QString m_text;
    double m_number = 0;
    QString m_lastRow, m_lastKey;
    int m_textOrder = 0;
};

// ---- CaseStream

CaseStream::CaseStream(Database &db, const QString &header, const QString &values, const QString &codes,
                       const QString &where, const QVariantList &params, int watchedPage, int watchedItem) {
    const TableDef def = db.GetTableDef(header);
    QStringList select;
    for (const FieldDef &f : def.fields) {
        m_fields.push_back(f.name);
        select << QStringLiteral("[%1].[%2]").arg(header, f.name);
    }
    QString sql = QStringLiteral("SELECT %1 FROM [%2]").arg(select.join(QStringLiteral(", ")), header);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY [%1].管理１, [%1].管理２").arg(header);
    m_header = std::make_unique<ForwardRows>(db, sql, params);
    m_values = std::make_unique<ValueRows>(db, values);
    m_codes = std::make_unique<ValueRows>(db, codes);
    m_watchPage = watchedPage;
    m_watchItem = watchedItem;
    m_keyFields[0] = fieldIndex(QStringLiteral("管理１"));
    m_keyFields[1] = fieldIndex(QStringLiteral("管理２"));
}

CaseStream::~CaseStream() = default;

int CaseStream::fieldIndex(const QString &name) const {
    const auto it = m_byName.constFind(name);
    if (it != m_byName.cend())
        return *it;
    int found = -1;
    const QString folded = FoldName(name);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (FoldName(m_fields[size_t(i)]) == folded) {
            found = i;
            break;
        }
    }
    m_byName.insert(name, found);
    return found;
}

QVariant CaseStream::field(int index) const {
    return index < 0 ? QVariant() : m_header->Value(index);
}

QVariant CaseStream::header(const QString &name) const {
    return field(fieldIndex(name));
}

bool CaseStream::next() {
    if (!m_header->Next())
        return false;
    m_key = {ForwardText(*m_header, m_keyFields[0]), ForwardNumber(*m_header, m_keyFields[1])};
    m_values->gather(m_key, m_v, &m_watched, &m_watchedKey, m_watchPage, m_watchItem);
    m_codes->gather(m_key, m_t, nullptr, nullptr, 0, 0);
    return true;
}

} // namespace doza
