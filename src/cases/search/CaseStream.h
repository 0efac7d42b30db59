#pragma once
// The cases of one kind read in a single pass in key order: the header rows a filter keeps, each with its rows
// of the two value tables, every row read once. For a search that tests and lists many cases, where a read per
// case (or per block of keys) would walk the value tables again.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "cases/CaseKey.h"
#include "cases/search/CaseReader.h"

namespace doza {

class Database;
class ForwardRows;

// The value rows of one case in one value table, by (page, item).
class CaseItems {
public:
    CaseItems();
    void clear();
    void set(int page, int item, double value);
    std::optional<double> at(int page, int item) const;

private:
    static constexpr int kPages = 16, kWidth = 128;
    static bool dense(int page, int item) { return page >= 0 && page < kPages && item >= 0 && item < kWidth; }
    std::vector<double> m_value;
    std::vector<char> m_has;
    std::vector<int> m_set; // the dense slots set, to clear
    struct Other {
        int page, item;
        double value;
    };
    std::vector<Other> m_other;
};

// How a value row's 値 stands against a number, as the engine compares them: a text is above every number and a
// Null meets no comparison.
struct CaseValueCell {
    enum Kind { Missing, Null, Number, Text } kind = Missing;
    double number = 0;
    bool atLeast(double x) const { return kind == Text || (kind == Number && number >= x); }
    bool atMost(double x) const { return kind == Number && number <= x; }
    bool equals(double x) const { return kind == Number && number == x; }
};

class CaseStream : public CaseRowSource {
public:
    // `where`: terms on the header table's own fields ("[header].[field]"), with ? for `params`; empty for all.
    // `watched`: the (page, item) of the value table whose 値 is reported as it is stored (see cell()).
    CaseStream(Database &db, const QString &header, const QString &values, const QString &codes, const QString &where,
               const QVariantList &params, int watchedPage, int watchedItem);
    ~CaseStream() override;

    // To the next case the filter keeps (the first at the first call), with its value rows; false past the last.
    bool next();
    const CaseKey &key() const { return m_key; }
    // The header field's index in this stream (-1 when the table has no such field), and its value.
    int fieldIndex(const QString &name) const;
    QVariant field(int index) const;
    const CaseItems &values() const { return m_v; }
    const CaseItems &codes() const { return m_t; }
    const CaseValueCell &cell() const { return m_watched; }
    // The key as the watched value row spells it (a key matches in the tables' sort order, which may take two
    // spellings as one); the header's key when the case has no such row.
    const CaseKey &watchedKey() const { return m_watchedKey; }

    bool hasHeader() const override { return true; }
    QVariant header(const QString &name) const override;
    std::optional<double> V(int page, int item) const override { return m_v.at(page, item); }
    std::optional<double> T(int page, int item) const override { return m_t.at(page, item); }

private:
    class ValueRows;
    std::unique_ptr<ForwardRows> m_header;
    std::unique_ptr<ValueRows> m_values, m_codes;
    std::vector<QString> m_fields;
    mutable QHash<QString, int> m_byName;
    CaseKey m_key;
    CaseItems m_v, m_t;
    CaseValueCell m_watched;
    CaseKey m_watchedKey;
    int m_watchPage = 0, m_watchItem = 0;
    int m_keyFields[2] = {-1, -1};
};

} // namespace doza
