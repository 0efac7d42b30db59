#pragma once
// The filter conditions of a list screen: one entry per filterable database column (title, type, input
// limits, the values the user entered and the match kind), each turned into a condition fragment that the
// screen appends to its WHERE clause (" AND (…)" or " AND NOT (…)"; empty when the column has no match
// kind). The object knows nothing of the query; it only produces text.
//
// Values typed by the user reach the SQL only as literals with every single quote doubled, and inside a
// Like pattern every pattern character of the value is bracketed, so that only the wildcards put around
// it match loosely. Given a parameter list, the builders write "?" and append the values instead.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>
#include <vector>

namespace doza {

// A column or slot that does not exist (the runtime's "subscript out of range").
class FilterIndexError : public std::out_of_range {
public:
    FilterIndexError() : std::out_of_range("subscript out of range") {}
};

inline const QString kFilterMatches = QStringLiteral("に一致する");
inline const QString kFilterNotMatches = QStringLiteral("に一致しない");

// One filter column.
struct FilterColumn {
    QString ColName;
    QString ColTitle;
    QString Match; // empty: no condition; "に一致する"; any other text: does not match
    bool EqualOrFromTo = true;
    bool WildCard = true;
    bool Coded = false;
    qint32 FieldLength = 0;
    qint32 FieldDBLength = 0;
    double MaxValue = 0;
    double MinValue = 0;
    qint16 DecimalPlaces = 0;
    bool Money = false;
    bool Comma = true;
    bool Century = false;
    qint16 DateFormatKbn = 0;
    QString Separator;
    bool MatchSelectEnable = true;

    QString ColType() const { return m_type; }
    // Sizes the value slots by the type (3 text, 2 date and numbers, 1 other), keeping the values of the
    // slots that remain; every slot becomes enabled and editable.
    void SetColType(const QString &type);
    int SlotCount() const { return int(m_data.size()); }
    // Slots count from 1. The reader throws FilterIndexError for a slot the column does not have; writers
    // ignore it, and Enable / ComboEdit read false there.
    QVariant COLDATA(int k) const;
    void SetCOLDATA(int k, const QVariant &value);
    bool Enable(int k) const;
    void SetEnable(int k, bool on);
    bool ComboEdit(int k) const;
    void SetComboEdit(int k, bool on);
    // Drop-down items from 1; reading beyond the end gives the empty text, writing there extends the list.
    QString CboData(int k) const;
    void SetCboData(int k, const QString &text);
    void ClearCboData() { m_cbo.clear(); }
    int CboCount() const { return int(m_cbo.size()); }
    // The items joined by tabs (the grid's list format).
    QString SpdCboData() const { return m_cbo.join(u'\t'); }

    // The kinds of type the dialog and the builders tell apart.
    bool IsText() const;
    bool IsDate() const;
    bool IsNumeric() const;

    static FilterColumn Blank();

private:
    QString m_type;
    std::vector<QVariant> m_data;
    std::vector<bool> m_enable;
    std::vector<bool> m_comboEdit;
    QStringList m_cbo;
};

class ClsFilter {
public:
    ClsFilter() = default;

    // true: the ADO dialect (wildcard "%"), false: DAO ("*"). ADO until told otherwise.
    void StartObject(bool ado) { m_ado = ado; }
    bool IsAdo() const { return m_ado; }
    void Clear() { m_cols.clear(); }
    int ItemCount() const { return int(m_cols.size()); }

    // Columns are addressed by a 1-based index, by ColName, or by "[" + ColTitle; FilterIndexError when
    // none is found.
    FilterColumn &Column(const QVariant &col);
    const FilterColumn &Column(const QVariant &col) const;
    // The index a name finds by the same rule; ItemCount() + 1 when none.
    int ColIndex(const QVariant &col) const;
    QString ColName(int index) const;
    // 0 appends a column with the defaults; an index beyond the count extends the list to it (blank columns
    // on the way, the new one with the defaults); an existing index renames. Returns the column's index.
    int SetColName(int index, const QString &name);

    // The per-slot members by column; the writers do nothing for a column that does not exist.
    QVariant COLDATA(const QVariant &col, int k) const { return Column(col).COLDATA(k); }
    void SetCOLDATA(const QVariant &col, int k, const QVariant &value);
    bool Enable(const QVariant &col, int k) const { return Column(col).Enable(k); }
    void SetEnable(const QVariant &col, int k, bool on);
    bool ComboEdit(const QVariant &col, int k) const { return Column(col).ComboEdit(k); }
    void SetComboEdit(const QVariant &col, int k, bool on);
    QString CboData(const QVariant &col, int k) const { return Column(col).CboData(k); }
    void SetCboData(const QVariant &col, int k, const QString &text);
    QString SpdCboData(const QVariant &col) const { return Column(col).SpdCboData(); }

    // Condition fragments. With params the values are written as "?" and appended to it.
    QString GetSQLCaseString(const QVariant &col, QVariantList *params = nullptr);
    QString GetSQLCaseStringPattern01(const QVariant &col, const QStringList &values, bool bNumeric,
                                      QVariantList *params = nullptr) const;
    QString GetSQLCaseDate(const QVariant &col, QVariantList *params = nullptr) const;
    QString GetSQLCaseNumber(const QVariant &col, QVariantList *params = nullptr);

private:
    FilterColumn *find(const QVariant &col);
    QString alternatives(const FilterColumn &c, const QStringList &values, bool numeric, QVariantList *params) const;

    std::vector<FilterColumn> m_cols;
    bool m_ado = true;
};

// A text value as an SQL literal (single quotes, inner quotes doubled), or "?" appended to params.
QString FilterTextLiteral(const QString &value, QVariantList *params);
// A number in plain decimal notation, or "?" appended to params.
QString FilterNumberLiteral(double value, QVariantList *params);
// The value as a Like pattern of either dialect: the user's wildcards and lists work as typed; a "[" that opens no
// list is bracketed ("a[b" → "a[[]b"), so that the statement never fails on it.
QString EscapeLikeValue(const QString &value);

} // namespace doza
