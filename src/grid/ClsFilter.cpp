/*
 * Holds the filterable columns of a list screen with their entered values and turns each into an
 * SQL condition fragment. A column is added with SetColName and given its type with SetColType,
 * which has to come before the values, because a write to a slot that does not exist is dropped.
 * The GetSQLCase builders read the slots or the values handed in, let rangeBody or alternatives
 * make the comparison, and close the bracket that prefix opens. With a parameter list the values
 * are appended as the text is made, so fragments sharing one list must be joined in the order they
 * were built.
 */
#include "grid/ClsFilter.h"

#include <QLocale>

#include "common/RecordHelpers.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Names are compared with their case. A type listed here gives its column two slots, a from and a
// to value.
const QStringList kNumericTypes = {QStringLiteral("Byte"),   QStringLiteral("Integer"), QStringLiteral("Long"),
                                   QStringLiteral("Single"), QStringLiteral("Double"),  QStringLiteral("Currency")};

QString nullToEmpty(const QVariant &v) {
    return v.isNull() ? QString() : Nz_Str(v);
}

// Any text other than kFilterMatches negates, so the builders test for an empty Match before
// calling this. The bracket left open here is closed by the caller; it keeps the OR terms of
// alternatives apart from the AND in front of them.
QString prefix(const QString &match) {
    return match == kFilterMatches ? QStringLiteral(" AND (") : QStringLiteral(" AND NOT (");
}

using Literal = QString (*)(const QString &, QVariantList *);

QString textLiteral(const QString &v, QVariantList *params) {
    return FilterTextLiteral(v, params);
}

QString numberLiteral(const QString &v, QVariantList *params) {
    return FilterNumberLiteral(v.toDouble(), params);
}

// The three bodies of the range builders: F = empty, F op from, (F >= from) AND (F <= to). The literals
// are made one after the other, so that bound values come in the order of their "?".
QString rangeBody(const QString &f, const QString &from, const QString &to, bool equalOrFromTo, Literal literal,
                  QVariantList *params, const QString &none) {
    if (from.isEmpty() && to.isEmpty())
        return f + QStringLiteral(" = ") + literal(none, params);
    // A lone from value means either "from here on" or "exactly this": 5 gives F >= 5 with
    // equalOrFromTo and F = 5 without it.
    if (to.isEmpty())
        return f + (equalOrFromTo ? QStringLiteral(" >= ") : QStringLiteral(" = ")) + literal(from, params);
    // Also reached when only the upper bound is given. The lower literal is then made from the
    // empty text, which numberLiteral reads as 0, so an upper bound of 5 gives (F >= 0) AND (F <=
    // 5).
    QString body = u'(' + f + QStringLiteral(" >= ") + literal(from, params);
    body += QStringLiteral(") AND (") + f + QStringLiteral(" <= ");
    return body + literal(to, params) + u')';
}

} // namespace

// A bound value is appended as it stands; only the written literal needs its quotes doubled, so
// O'Neil becomes 'O''Neil'.
QString FilterTextLiteral(const QString &value, QVariantList *params) {
    if (params) {
        params->append(value);
        return QStringLiteral("?");
    }
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString FilterNumberLiteral(double value, QVariantList *params) {
    if (params) {
        params->append(value);
        return QStringLiteral("?");
    }
    // The C locale keeps the decimal point a "." whatever the user's settings, and the 'f' format
    // avoids an exponent: 1e20 is written with all its digits.
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString EscapeLikeValue(const QString &value) {
    // The user's wildcards and lists keep their meaning; only a "[" that opens no list would make the
    // statement fail, so it alone is bracketed. The engine folds the width first: "［" opens a list too.
    const auto opens = [](QChar c) { return c == u'[' || c == QChar(0xFF3B); };
    const auto closes = [](QChar c) { return c == u']' || c == QChar(0xFF3D); };
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (!opens(c)) {
            out += c;
            continue;
        }
        qsizetype close = i + 1;
        while (close < value.size() && !closes(value.at(close)))
            ++close;
        // The scan ran to the end without finding a closing bracket, so this one is literal:
        // "[ab]c[d" becomes "[ab]c[[]d".
        if (close == value.size()) {
            out += u'[' + QString(c) + u']';
            continue;
        }
        // The list is copied whole and i moves to its closing bracket, so a further "[" inside the
        // list is not examined on its own.
        out += value.mid(i, close - i + 1);
        i = close;
    }
    return out;
}

// ---- FilterColumn

void FilterColumn::SetColType(const QString &type) {
    // Stored first, because the type tests below read m_type.
    m_type = type;
    size_t n = 1;
    if (IsText())
        n = 3;
    else if (IsDate() || IsNumeric())
        n = 2;
    m_data.resize(n);
    m_enable.assign(n, true);
    m_comboEdit.assign(n, true);
}

bool FilterColumn::IsText() const {
    return m_type == QStringLiteral("String") || m_type == QStringLiteral("Memo");
}

bool FilterColumn::IsDate() const {
    return m_type == QStringLiteral("Date");
}

bool FilterColumn::IsNumeric() const {
    return kNumericTypes.contains(m_type);
}

QVariant FilterColumn::COLDATA(int k) const {
    if (k < 1 || k > SlotCount())
        throw FilterIndexError();
    return m_data[size_t(k - 1)];
}

void FilterColumn::SetCOLDATA(int k, const QVariant &value) {
    if (k >= 1 && k <= SlotCount())
        m_data[size_t(k - 1)] = value;
}

// The range test has to stand before the access: with k = 0 the cast of k - 1 to size_t would give
// a huge index.
bool FilterColumn::Enable(int k) const {
    return k >= 1 && k <= SlotCount() && m_enable[size_t(k - 1)];
}

void FilterColumn::SetEnable(int k, bool on) {
    if (k >= 1 && k <= SlotCount())
        m_enable[size_t(k - 1)] = on;
}

bool FilterColumn::ComboEdit(int k) const {
    return k >= 1 && k <= SlotCount() && m_comboEdit[size_t(k - 1)];
}

void FilterColumn::SetComboEdit(int k, bool on) {
    if (k >= 1 && k <= SlotCount())
        m_comboEdit[size_t(k - 1)] = on;
}

QString FilterColumn::CboData(int k) const {
    return k >= 1 && k <= CboCount() ? m_cbo[k - 1] : QString();
}

void FilterColumn::SetCboData(int k, const QString &text) {
    if (k < 1)
        return;
    // Items skipped over are filled with empty texts: writing item 3 of an empty list makes three
    // items, the first two empty.
    while (CboCount() < k)
        m_cbo.append(QString());
    m_cbo[k - 1] = text;
}

// SetColType is not called here, so a blank column has no slots and COLDATA(1) throws on it. Its
// empty Match makes the builders return no condition.
FilterColumn FilterColumn::Blank() {
    FilterColumn c;
    c.EqualOrFromTo = false;
    c.WildCard = false;
    c.Comma = false;
    c.MatchSelectEnable = false;
    return c;
}

// ---- ClsFilter

FilterColumn *ClsFilter::find(const QVariant &col) {
    const int index = ColIndex(col);
    // ColIndex reports a miss as ItemCount() + 1, which this test turns into null. The pointer
    // leads into m_cols and may dangle once a column is appended or the list is cleared.
    return index >= 1 && index <= ItemCount() ? &m_cols[size_t(index - 1)] : nullptr;
}

FilterColumn &ClsFilter::Column(const QVariant &col) {
    FilterColumn *c = find(col);
    if (!c)
        throw FilterIndexError();
    return *c;
}

const FilterColumn &ClsFilter::Column(const QVariant &col) const {
    // Casting const away is harmless here because neither Column nor find changes the object.
    return const_cast<ClsFilter *>(this)->Column(col);
}

// Text is searched as a name, so the text "3" does not address the third column. A title takes
// only the leading "[": "[Name]" would look for the title "Name]". The comparison is exact, and
// among equal names the first column wins.
int ClsFilter::ColIndex(const QVariant &col) const {
    if (col.typeId() != QMetaType::QString) {
        bool ok = false;
        const int index = col.toInt(&ok);
        return ok && index >= 1 && index <= ItemCount() ? index : ItemCount() + 1;
    }
    const QString name = col.toString();
    const bool byTitle = name.startsWith(u'[');
    const QString wanted = byTitle ? name.mid(1) : name;
    for (int i = 0; i < ItemCount(); ++i)
        if ((byTitle ? m_cols[size_t(i)].ColTitle : m_cols[size_t(i)].ColName) == wanted)
            return i + 1;
    return ItemCount() + 1;
}

QString ClsFilter::ColName(int index) const {
    return Column(index).ColName;
}

// With two columns, index 5 adds blank columns 3 and 4 and then the named one as 5, while index 0
// adds it as 3. Renaming leaves type, values and match kind alone. Appending can move the vector's
// storage, so references obtained from Column before the call must not be used after it.
int ClsFilter::SetColName(int index, const QString &name) {
    if (index < 0)
        throw FilterIndexError();
    if (index >= 1 && index <= ItemCount()) {
        m_cols[size_t(index - 1)].ColName = name;
        return index;
    }
    if (index == 0)
        index = ItemCount() + 1;
    while (ItemCount() < index - 1)
        m_cols.push_back(FilterColumn::Blank());
    FilterColumn c;
    // An empty type still gives the new column its one slot, unlike the blank ones before it.
    c.SetColType(QString());
    c.ColName = name;
    m_cols.push_back(std::move(c));
    return index;
}

void ClsFilter::SetCOLDATA(const QVariant &col, int k, const QVariant &value) {
    if (FilterColumn *c = find(col))
        c->SetCOLDATA(k, value);
}

void ClsFilter::SetEnable(const QVariant &col, int k, bool on) {
    if (FilterColumn *c = find(col))
        c->SetEnable(k, on);
}

void ClsFilter::SetComboEdit(const QVariant &col, int k, bool on) {
    if (FilterColumn *c = find(col))
        c->SetComboEdit(k, on);
}

void ClsFilter::SetCboData(const QVariant &col, int k, const QString &text) {
    if (FilterColumn *c = find(col))
        c->SetCboData(k, text);
}

QString ClsFilter::alternatives(const FilterColumn &c, const QStringList &values, bool numeric,
                                QVariantList *params) const {
    const QString &f = c.ColName;
    const QChar wildcard = m_ado ? u'%' : u'*';
    QStringList terms;
    for (const QString &v : values) {
        if (v.isEmpty())
            continue;
        // The numeric flag is tested before WildCard, so numbers are compared for equality even in
        // a wildcard column. For text, "ab" gives (F Like '%ab%') with ADO and '*ab*' with DAO.
        if (numeric)
            terms << u'(' + f + QStringLiteral(" = ") + FilterNumberLiteral(Nz_Num(v), params) + u')';
        else if (c.WildCard)
            terms << u'(' + f + QStringLiteral(" Like ") +
                         FilterTextLiteral(wildcard + EscapeLikeValue(v) + wildcard, params) + u')';
        else
            terms << u'(' + f + QStringLiteral(" = ") + FilterTextLiteral(v, params) + u')';
    }
    // With no value filled in, the condition looks for the empty text instead of leaving an empty
    // bracket, which would not be valid SQL.
    if (terms.isEmpty())
        return f + QStringLiteral(" = ") + FilterTextLiteral(QString(), params);
    return terms.join(QStringLiteral(" OR "));
}

// Coded columns become a range over slots 1 and 2, others a list of alternatives over up to three
// slots. The cleaned texts are stored back into the slots, which is why this builder is not const.
QString ClsFilter::GetSQLCaseString(const QVariant &col, QVariantList *params) {
    FilterColumn &c = Column(col);
    if (c.Match.isEmpty())
        return QString();
    const QString &f = c.ColName;
    if (c.Coded) {
        QString v[2];
        for (int k = 1; k <= 2; ++k) {
            QString s = nullToEmpty(c.SlotCount() >= k ? c.COLDATA(k) : QVariant()).trimmed();
            // Codes are compared as text, where "10" sorts before "2". Padding to FieldLength
            // makes the order numeric: with length 5, "42" becomes "00042". Texts that are not
            // numbers or are long enough already stay as they are.
            if (c.FieldLength != 0 && IsNumeric(s) && s.size() < c.FieldLength)
                s = VbFormat(CDblText(s).value_or(0), QString(c.FieldLength, u'0'));
            c.SetCOLDATA(k, s);
            v[k - 1] = s;
        }
        const QString body = rangeBody(f, v[0], v[1], c.EqualOrFromTo, textLiteral, params, QString());
        return prefix(c.Match) + body + u')';
    }
    QStringList values;
    for (int k = 1; k <= c.SlotCount() && k <= 3; ++k) {
        const QString s = nullToEmpty(c.COLDATA(k));
        c.SetCOLDATA(k, s);
        values << s;
    }
    return prefix(c.Match) + alternatives(c, values, false, params) + u')';
}

// The values come from the caller; the slots of the column and its Coded flag play no part, only
// its name, Match and WildCard do.
QString ClsFilter::GetSQLCaseStringPattern01(const QVariant &col, const QStringList &values, bool bNumeric,
                                             QVariantList *params) const {
    const FilterColumn &c = Column(col);
    if (c.Match.isEmpty())
        return QString();
    return prefix(c.Match) + alternatives(c, values, bNumeric, params) + u')';
}

QString ClsFilter::GetSQLCaseDate(const QVariant &col, QVariantList *params) const {
    const FilterColumn &c = Column(col);
    if (c.Match.isEmpty())
        return QString();
    const QString &f = c.ColName;
    QString d1 = nullToEmpty(c.SlotCount() >= 1 ? c.COLDATA(1) : QVariant());
    QString d2 = nullToEmpty(c.SlotCount() >= 2 ? c.COLDATA(2) : QVariant());
    // Dates are compared as text without slashes, "2024/01/05" as "20240105". Only the local
    // copies change; the slots keep the text as entered.
    d1.remove(u'/');
    d2.remove(u'/');
    const QString body = rangeBody(f, d1, d2, c.EqualOrFromTo, textLiteral, params, QString());
    return prefix(c.Match) + body + u')';
}

QString ClsFilter::GetSQLCaseNumber(const QVariant &col, QVariantList *params) {
    FilterColumn &c = Column(col);
    if (c.Match.isEmpty())
        return QString();
    const QString &f = c.ColName;
    const double x = Nz_Num(c.SlotCount() >= 1 ? c.COLDATA(1) : QVariant());
    const double y = Nz_Num(c.SlotCount() >= 2 ? c.COLDATA(2) : QVariant());
    // The slots hold plain numbers afterwards, an empty one 0; for a column with fewer slots the
    // write is ignored.
    c.SetCOLDATA(1, x);
    c.SetCOLDATA(2, y);
    // 0 counts as not given.
    const auto given = [](double v) { return v == 0 ? QString() : QString::number(v, 'g', 17); };
    // Seventeen digits carry a double through text and back unchanged, so 0.1 still ends up as 0.1
    // in the SQL. Entries of 10 and 0 give F >= 10 or F = 10, depending on EqualOrFromTo, and two
    // zeros give F = 0.
    const QString body = rangeBody(f, given(x), given(y), c.EqualOrFromTo, numberLiteral, params, QStringLiteral("0"));
    return prefix(c.Match) + body + u')';
}

} // namespace doza
