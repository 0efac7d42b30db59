/*
 * Holds one table row as a list of typed columns and moves it between a comma-separated CP932 text
 * file, a Recordset and SQL statements. Columns count from 1 and can be addressed by number or
 * name, or by title where the record allows it. A name that is not found resolves to ItemCount() +
 * 1, which reading turns into RecordIndexError and SetCOLDATA ignores. SQL values are bound as
 * parameters, and a row is named by F_CODE or by a list of key columns. Text files need
 * ReadOpenText or WriteOpenText before the first record.
 */
#include "exchange/TableRecord.h"

#include <QDateTime>
#include <QFile>
#include <cfloat>
#include <cmath>
#include <limits>

#include "exchange/FieldText.h"
#include "exchange/QuietClose.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kFCode = QStringLiteral("F_CODE");

bool isTextType(const QString &t) {
    return t == u"String" || t == u"Memo";
}

// A number as the locale reads it: surrounding blanks, an optional sign, digits with optional thousands
// separators, an optional decimal point and exponent.
bool readLocaleNumber(const QString &text, double &out) {
    const QString s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    QString plain;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        plain += s[i++];
    bool digits = false;
    // A comma is accepted once a digit has been seen, without checking groups of three, so "1,2,3"
    // reads as 123 and ",5" fails.
    while (i < n && (s[i].isDigit() || (s[i] == u',' && digits))) {
        if (s[i] != u',') {
            if (s[i].unicode() > 0x7f)
                return false;
            plain += s[i];
            digits = true;
        }
        ++i;
    }
    if (i < n && s[i] == u'.') {
        plain += s[i++];
        while (i < n && s[i].unicode() < 0x80 && s[i].isDigit()) {
            plain += s[i++];
            digits = true;
        }
    }
    // Lets "5." and ".5" through but stops a lone sign or point.
    if (!digits)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        plain += u'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            plain += s[i++];
        bool expDigits = false;
        while (i < n && s[i].unicode() < 0x80 && s[i].isDigit()) {
            plain += s[i++];
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    out = plain.toDouble(&ok);
    return ok && std::isfinite(out);
}

// The text of a value as VB's string conversion gives it.
QString valueText(const QVariant &v) {
    // Floating values take CStr so that they get VB's number format; everything else goes through
    // Nz_Str.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return CStr(v.toDouble());
    return Nz_Str(v);
}

QDateTime serialToDate(double serial) {
    // Day 0 is 1899-12-30, and the fraction counts forward from midnight even before it: 45000.5
    // is 2023-03-15 12:00, and -1.25 is 1899-12-29 06:00.
    const double days = std::trunc(serial);
    const double frac = std::fabs(serial - days);
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(days)),
                     QTime(0, 0).addMSecs(int(std::llround(frac * 86400000.0))));
}

bool readDate(const QString &text, QDateTime &out) {
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    double serial = 0;
    // A number is tried first and settles the matter: "2024" is a day count and not a year, and
    // "20240105" is refused as too large without trying the forms below. "2024.1.5" is no number
    // because of its second point, so it reaches the date forms.
    if (readLocaleNumber(s, serial)) {
        // The bounds are the day counts of the years 100 to 9999.
        if (serial < -657434.0 || serial >= 2958466.0)
            return false;
        out = serialToDate(serial);
        return true;
    }
    static const char *const dateTimeForms[] = {"yyyy/M/d H:m:s", "yyyy/M/d H:m", "yyyy-M-d H:m:s", "yyyy-M-d H:m",
                                                "yyyy-M-dTH:m:s"};
    for (const char *f : dateTimeForms) {
        const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
        if (dt.isValid()) {
            out = dt;
            return true;
        }
    }
    static const char *const dateForms[] = {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d"};
    for (const char *f : dateForms) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) {
            out = QDateTime(d, QTime(0, 0));
            return true;
        }
    }
    static const char *const timeForms[] = {"H:m:s", "H:m"};
    for (const char *f : timeForms) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(f));
        if (t.isValid()) {
            // A time alone falls on day 0, so "9:30" becomes 1899-12-30 09:30.
            out = QDateTime(QDate(1899, 12, 30), t);
            return true;
        }
    }
    return false;
}

// A rounded whole number within the range, halves to even.
bool wholeInRange(double d, double lo, double hi, int &out) {
    // Rounds before comparing, so for a Byte 255.4 fits as 255 while 255.5 becomes 256 and is
    // refused. 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(d);
    if (r < lo || r > hi)
        return false;
    out = int(r);
    return true;
}

QVariant emptyValueOf(const QString &type) {
    // The empty date is the number 0, not a QDateTime, so code that reads a Date column must
    // expect both kinds.
    if (ClsT_IsNumericType(type) || type == u"Date")
        return 0;
    if (type == u"Boolean")
        return false;
    if (isTextType(type))
        return QString();
    return QVariant();
}

// The bound value a column gets in a SET part or a key condition.
QVariant conditionValue(const TableColumn &c) {
    // A Null text is bound as an empty string, because a comparison with Null is never true in SQL
    // and the key would find no row.
    if (isTextType(c.typeName))
        return ClsT_NullToEmpty(c.value).toString();
    if (ClsT_IsNumericType(c.typeName))
        return ClsT_NumValue(c.value);
    return c.value;
}

// " WHERE ( " + "     (F_CODE = ?) " + "       ) ", reading the record's F_CODE (throws when it has none).
QString codeCondition(const TableRecord &rec, QVariantList &params) {
    // Appends to the list without clearing it: in an UPDATE the SET values are already there, and
    // placeholders are filled in order.
    params << rec.COLDATA(kFCode);
    return QStringLiteral(" WHERE (      (F_CODE = ?)        ) ");
}

// The wrapped key condition; throws for a key that is no column, refuses an empty key list.
QString keyCondition(const TableRecord &rec, const QStringList &keys, QVariantList &params) {
    if (keys.isEmpty())
        throw RecordIndexError();
    QString s = QStringLiteral(" WHERE ( ");
    for (qsizetype j = 0; j < keys.size(); ++j) {
        // A name that is no column resolves to ItemCount() + 1, and Column throws for it. Keys A
        // and B give "A = ? AND B = ?", with the two values appended in that order.
        const qint32 idx = ClsT_ResolveIndex(rec, keys[j]);
        const TableColumn &c = rec.Column(idx);
        s += j == 0 ? QStringLiteral(" ") : QStringLiteral(" AND ");
        s += QStringLiteral(" ") + c.name + QStringLiteral(" = ?");
        params << conditionValue(c);
    }
    return s + QStringLiteral("       ) ");
}

// Runs the UPDATE in as many statements as the 127-column limit needs; the outcomes are not looked at.
// A part the engine refuses is thrown with its error; the parts before it are written, so a caller that must
// not keep half a row runs it inside a transaction.
void updateInParts(Database &db, const TableRecord &rec, const std::function<QString(QVariantList &)> &where) {
    // Counts the columns already dealt with. ClsT_SetClause moves it on, past ItemCount() in the
    // last part, which ends the loop.
    qint32 cursor = 0;
    while (cursor < rec.ItemCount()) {
        QVariantList params;
        const QString set = ClsT_SetClause(rec, cursor, params);
        // Compares with the bare text ClsT_SetClause starts from, so the two literals must stay
        // alike. It happens when F_CODE is the only column left, such as column 128 of 128.
        if (set == QStringLiteral(" SET "))
            continue; // nothing but F_CODE in this part
        // Must come after the SET part, since its values have to follow the SET values in params.
        // It is built anew for each part because params is new too.
        const QString cond = where(params);
        db.Execute(QStringLiteral(" UPDATE   ") + rec.TableName() + QStringLiteral(" ") + set + cond, params);
    }
}

bool succeeds(const std::function<void()> &write) {
    try {
        write();
        return true;
    } catch (...) {
        return false;
    }
}

bool readOne(Database &db, TableRecord &rec, const QString &sql, const QVariantList &params) {
    Recordset rs;
    bool found = false;
    try {
        // Only the first row is taken, even if several match. With no row the record stays
        // untouched, and an error gives the same false as a missing row.
        rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        if (!rs.IsEOF()) {
            rec.RsToObj(rs);
            found = true;
        }
    } catch (...) {
        found = false;
    }
    // Runs after success and failure alike, since the catch above lets nothing past it.
    CloseAndRelease(rs);
    return found;
}

} // namespace

// --- the text file ---

class RecordTextFile {
public:
    bool open(const QString &path, QIODevice::OpenMode mode) {
        // Starts clean: without dropping the pending text, items of the previous file would be
        // read as the first items of this one.
        close();
        m_file.setFileName(mode & QIODevice::ReadOnly ? ResolvePath(path) : path);
        m_pending.clear();
        m_hasPending = false;
        return m_file.open(mode);
    }
    void close() {
        if (m_file.isOpen())
            m_file.close();
        m_pending.clear();
        m_hasPending = false;
    }
    bool isOpen() const { return m_file.isOpen(); }
    // A line partly used by readItem still counts as input, even when the file itself has been
    // read to its last byte.
    bool atEnd() const { return !m_file.isOpen() || (!m_hasPending && m_file.atEnd()); }

    // The next line without its line end; false at the end of the file.
    bool readLine(QString &line) {
        // Does not look at m_pending: items left over from readItem stay there while this takes
        // the next physical line.
        if (!m_file.isOpen() || m_file.atEnd())
            return false;
        QByteArray bytes = m_file.readLine();
        // Trimming the bytes before decoding is sound because the second byte of a CP932 character
        // is never CR or LF.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        line = FromCp932(bytes);
        return true;
    }

    // One item in the manner of the platform's item input: a quoted text without its quotes, else the text
    // up to the next comma or line end; items continue over line ends. False when the file ends first.
    bool readItem(QString &item) {
        // m_hasPending tells an empty rest from no rest. After "a," the rest is empty but pending,
        // so the next call gives an empty item before the next line is loaded. An empty line
        // likewise counts as one empty item.
        if (!m_hasPending) {
            if (!readLine(m_pending))
                return false;
            m_hasPending = true;
        }
        qsizetype i = 0;
        const QString &s = m_pending;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
            ++i;
        qsizetype end;
        if (i < s.size() && s[i] == u'"') {
            // A doubled quote inside is one quote of the text.
            item.clear();
            qsizetype from = i + 1;
            qsizetype close = s.indexOf(u'"', from);
            // Each doubled quote ends a piece that keeps one quote. For "a""b",c the first round
            // adds a" and the step after the loop adds b, which leaves c pending.
            while (close >= 0 && close + 1 < s.size() && s[close + 1] == u'"') {
                item += QStringView(s).sliced(from, close + 1 - from);
                from = close + 2;
                close = s.indexOf(u'"', from);
            }
            // Without a closing quote the text runs to the end of the line.
            const qsizetype stop = close < 0 ? s.size() : close;
            item += QStringView(s).sliced(from, stop - from);
            // Looks for the comma only after the closing quote, so commas inside the text do not
            // end it; anything between the two is dropped.
            end = s.indexOf(u',', stop);
        } else {
            end = s.indexOf(u',', i);
            item = RTrimBlanks(s.mid(i, (end < 0 ? s.size() : end) - i));
            // Only unquoted items are unmarked, so a quoted text that happens to read #TRUE# stays
            // as it is.
            item = plainItem(item);
        }
        if (end < 0) {
            m_pending.clear();
            m_hasPending = false;
        } else {
            // s refers to m_pending itself, so it must not be used after this assignment.
            m_pending = s.mid(end + 1);
        }
        return true;
    }

    bool writeLine(const QString &line) {
        // A character CP932 cannot hold would go in as "?": the line is not written.
        if (NotInCp932At(line) >= 0)
            return false;
        const QByteArray bytes = ToCp932(line) + "\r\n";
        return m_file.write(bytes) == bytes.size();
    }

private:
    // The marked forms the item output writes for yes/no, dates and Null.
    static QString plainItem(const QString &item) {
        // The length test keeps a single # from serving as both the opening and the closing mark.
        if (item.size() < 2 || !item.startsWith(u'#') || !item.endsWith(u'#'))
            return item;
        const QString inner = item.mid(1, item.size() - 2);
        if (inner.compare(u"TRUE", Qt::CaseInsensitive) == 0)
            return QStringLiteral("True");
        if (inner.compare(u"FALSE", Qt::CaseInsensitive) == 0)
            return QStringLiteral("False");
        if (inner.compare(u"NULL", Qt::CaseInsensitive) == 0)
            return QString();
        return inner;
    }

    QFile m_file;
    QString m_pending;
    bool m_hasPending = false;
};

namespace {

// A comma-separated line split into fields: commas inside double quotes stay in their field, quotes inside a
// quoted field read as QuoteRunInField says, the full-width quotes and comma are kept as they are, and every
// other double quote goes.
QStringList splitFields(const QString &line) {
    return SplitQuotedFields(line, u",", QuoteRule::Doubled);
}

// A value as the item output writes it.
QString itemText(const QVariant &v) {
    // Has to come before the isNull test, because an invalid QVariant is null as well: it leaves
    // the item empty, while a typed Null is written as #NULL#.
    if (!v.isValid())
        return QString();
    if (v.isNull())
        return QStringLiteral("#NULL#");
    // Tested before IsNumberVariant, which counts a Bool as a number, so that yes/no values keep
    // their marks.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return QLatin1Char('#') + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('#');
    if (IsNumberVariant(v))
        return valueText(v);
    // The line is read one physical line at a time, so a line break cannot stand in it.
    return CsvQuoted(v.toString(), CsvLineBreaks::Remove);
}

} // namespace

// --- the record ---

TableRecord::~TableRecord() = default;

// The text file is not copied: the copy starts without one and has to open its own. It does take
// over the ChangeData handler, so changes to the copy are reported to the same listener.
TableRecord::TableRecord(const TableRecord &o)
    : ChangeData(o.ChangeData), m_tableName(o.m_tableName), m_cols(o.m_cols), m_dirtyEvent(o.m_dirtyEvent),
      m_titleAddressing(o.m_titleAddressing), m_newKeyFullRow(o.m_newKeyFullRow) {}

// Replaces columns and settings, so the target may change its table and column count. A text file
// open in the target stays open there.
TableRecord &TableRecord::operator=(const TableRecord &o) {
    if (this != &o) {
        ChangeData = o.ChangeData;
        m_tableName = o.m_tableName;
        m_cols = o.m_cols;
        m_dirtyEvent = o.m_dirtyEvent;
        m_titleAddressing = o.m_titleAddressing;
        m_newKeyFullRow = o.m_newKeyFullRow;
    }
    return *this;
}

bool TableRecord::ReadOpenText(const QString &szPath) {
    // The file object is made on first use and then reused; opening again closes the file that was
    // open before.
    if (!m_text)
        m_text = std::make_unique<RecordTextFile>();
    return m_text->open(szPath, QIODevice::ReadOnly);
}

bool TableRecord::WriteOpenText(const QString &szPath, bool bOpenOutPut) {
    if (!m_text)
        m_text = std::make_unique<RecordTextFile>();
    return m_text->open(szPath, bOpenOutPut ? QIODevice::WriteOnly | QIODevice::Truncate
                                            : QIODevice::WriteOnly | QIODevice::Append);
}

void TableRecord::CloseText() {
    if (m_text)
        m_text->close();
}

bool TableRecord::EOFText() const {
    return !m_text || m_text->atEnd();
}

qint16 TableRecord::FileRead() {
    if (EOFText())
        return -2;
    for (qint32 i = 1; i <= ItemCount(); ++i) {
        QString item;
        if (!m_text->readItem(item))
            return -1;
        bool failed = false;
        // The failed flag is not passed on; an unreadable item simply leaves the column with the
        // empty value of its type.
        SetCOLDATA(i, ClsT_TextToValue(*this, item, i, failed));
    }
    return 0;
}

// Reads one physical line as one record, unlike FileRead. With bSkipFlg the line is used up and
// the record stays as it was, which suits a heading line.
qint16 TableRecord::FileReadEx(bool bSkipFlg) {
    if (EOFText())
        return -2;
    QString line;
    if (!m_text->readLine(line))
        return -1;
    if (bSkipFlg)
        return 0;
    const QStringList fields = splitFields(line);
    // Clearing first keeps values of the previous record out of the columns that a short line does
    // not reach.
    ClsT_ClearData(*this);
    for (qsizetype k = 0; k < fields.size(); ++k) {
        bool failed = false;
        // Surplus fields do no harm: beyond ItemCount() the type is unknown and SetCOLDATA ignores
        // the index, so with three columns fields 4 and 5 are dropped.
        SetCOLDATA(qint32(k + 1), ClsT_TextToValue(*this, fields[k], qint32(k + 1), failed));
    }
    return 0;
}

bool TableRecord::FileWrite() {
    if (!m_text || !m_text->isOpen())
        return false;
    QStringList items;
    for (const TableColumn &c : m_cols) {
        if (ClsT_IsNumericType(c.typeName))
            items << CStr(Val(valueText(c.value)));
        else
            items << itemText(c.value);
    }
    return m_text->writeLine(items.join(u','));
}

// Copies the definitions into m_cols, so the span is needed only during the call. Its order fixes
// the column numbers. Change events start switched on.
TableRecord::TableRecord(const char *tableName, std::span<const TableColumnDef> columns, bool titleAddressing,
                         bool newKeyFullRow)
    : m_tableName(QString::fromUtf8(tableName)), m_titleAddressing(titleAddressing), m_newKeyFullRow(newKeyFullRow) {
    m_cols.reserve(columns.size());
    for (const TableColumnDef &d : columns) {
        TableColumn c;
        c.name = QString::fromUtf8(d.name);
        c.title = QString::fromUtf8(d.title);
        c.typeName = QString::fromUtf8(d.type);
        c.length = d.length;
        c.dbLength = d.length;
        m_cols.push_back(std::move(c));
    }
    m_dirtyEvent = true;
}

const TableColumn &TableRecord::Column(qint32 index) const {
    // Also catches failed name lookups, since ItemCount() + 1 is out of range by design.
    if (index < 1 || index > ItemCount())
        throw RecordIndexError();
    return m_cols[size_t(index - 1)];
}

// Sets the value without calling ChangeData, and ignores an index out of range.
void TableRecord::SetValueDirect(qint32 index, const QVariant &value) {
    if (index >= 1 && index <= ItemCount())
        m_cols[size_t(index - 1)].value = value;
}

qint32 TableRecord::addressed(const QVariant &v) const {
    if (m_titleAddressing && v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.startsWith(u'[')) {
            // Only the opening bracket is removed; the rest, including any closing bracket, must
            // equal the title exactly. A text starting with a bracket is never tried as a name
            // when titles are in use.
            const QString title = s.mid(1);
            for (qint32 i = 0; i < ItemCount(); ++i)
                if (m_cols[size_t(i)].title == title)
                    return i + 1;
            return ItemCount() + 1;
        }
    }
    return ClsT_ResolveIndex(*this, v);
}

const TableColumn &TableRecord::addressedColumn(const QVariant &v) const {
    return Column(addressed(v));
}

// Fields are matched by name, and a column the recordset lacks keeps its value. Null turns into an
// empty text or 0. Values are assigned directly, so ChangeData is not called.
bool TableRecord::RsToObj(Recordset &obRs) {
    for (TableColumn &c : m_cols) {
        try {
            if (obRs.FieldIndex(c.name) < 0)
                continue;
            const QVariant v = obRs.Value(c.name);
            c.value = isTextType(c.typeName) ? ClsT_NullToEmpty(v) : ClsT_NumValue(v);
        } catch (...) {
            // an unreadable field keeps the column's value
        }
    }
    return true;
}

// Each field has its own try, so one that cannot be set does not hold up the others; true is
// returned either way.
bool TableRecord::ObjToRs(Recordset &obRs) {
    for (const TableColumn &c : m_cols) {
        try {
            obRs.SetValue(c.name, isTextType(c.typeName) ? ClsT_NullToEmpty(c.value) : ClsT_NumValue(c.value));
        } catch (...) {
        }
    }
    return true;
}

bool TableRecord::CheckIndex(const QVariant &v) const {
    // Uses plain number and name lookup, so a bracketed title is not recognised here even when the
    // record allows titles.
    const qint32 i = ClsT_ResolveIndex(*this, v);
    return i >= 1 && i <= ItemCount();
}

void TableRecord::Clear() {
    ClsT_ClearData(*this);
}

QString TableRecord::ColTitle(const QVariant &v) const {
    return addressedColumn(v).title;
}

QVariant TableRecord::COLDATA(const QVariant &v) const {
    return addressedColumn(v).value;
}

void TableRecord::SetCOLDATA(const QVariant &v, const QVariant &vData) {
    const qint32 i = addressed(v);
    // Unlike COLDATA, which throws, an unknown column is passed over in silence. The readers and
    // copy procedures rely on this for surplus fields.
    if (i < 1 || i > ItemCount())
        return;
    TableColumn &c = m_cols[size_t(i - 1)];
    c.value = vData;
    // Called after the value is stored, so the handler already sees the new one. It is called even
    // when the value did not change.
    if (m_dirtyEvent && ChangeData)
        ChangeData(c.name);
}

QString TableRecord::ColType(const QVariant &v) const {
    return addressedColumn(v).typeName;
}

qint16 TableRecord::ColTypeDB(const QVariant &v) const {
    return ClsT_TypeCodeDB(*this, v);
}

qint32 TableRecord::FieldLength(const QVariant &v) const {
    return addressedColumn(v).length;
}

qint32 TableRecord::FieldDBLength(const QVariant &v) const {
    return addressedColumn(v).dbLength;
}

QString TableRecord::ColName(qint32 lnIndex) const {
    return Column(lnIndex).name;
}

qint32 TableRecord::ColIndex(const QString &szName) const {
    return ClsT_ColIndex(*this, szName);
}

bool TableRecord::ReadPrimary(Database &obDB) {
    try {
        QVariantList params;
        // Throws for a record without F_CODE, which is why building the condition stands inside
        // the try as well.
        const QString where = codeCondition(*this, params);
        return readOne(obDB, *this, QStringLiteral(" SELECT       *  FROM   ") + m_tableName + where, params);
    } catch (...) {
        return false;
    }
}

bool TableRecord::ReadByKey(Database &obDB, const QStringList &szKey) {
    try {
        QVariantList params;
        const QString where = keyCondition(*this, szKey, params);
        return readOne(obDB, *this, QStringLiteral(" SELECT       *  FROM   ") + m_tableName + where, params);
    } catch (...) {
        return false;
    }
}

bool TableRecord::InsertRec(Database &obDB) {
    return ClsT_InsertRec(obDB, *this, m_newKeyFullRow);
}
bool TableRecord::UpdateRec(Database &obDB) {
    return ClsT_UpdateRec(obDB, *this);
}
bool TableRecord::DeleteRec(Database &obDB) {
    return ClsT_DeleteRec(obDB, *this);
}
void TableRecord::CopyData(const TableRecord &obTFmt) {
    ClsT_CopyData(obTFmt, *this);
}
void TableRecord::CopyDataETC(const TableRecord &obTFmt) {
    ClsT_CopyDataETC(obTFmt, *this);
}

// --- shared procedures ---

void ClsT_ClearData(TableRecord &rec) {
    for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
        const QString type = ClsT_ColType(rec, i);
        // Sets through SetCOLDATA, so each column cleared raises ChangeData unless events are off.
        // Columns of other types keep their values.
        if (ClsT_IsNumericType(type) || type == u"Boolean" || type == u"Date" || isTextType(type))
            rec.SetCOLDATA(i, emptyValueOf(type));
    }
}

bool ClsT_IsNumericType(const QString &t) {
    return t == u"Byte" || t == u"Integer" || t == u"Long" || t == u"Single" || t == u"Double" || t == u"Currency";
}

QVariant ClsT_TextToValue(const TableRecord &rec, const QString &text, qint32 index, bool &failed) {
    const QString type = ClsT_ColType(rec, index);
    failed = false;
    // Text is taken as it comes and can never fail. A type not listed below gives an invalid
    // value, with failed still false.
    if (isTextType(type))
        return text;
    if (!ClsT_IsNumericType(type) && type != u"Boolean" && type != u"Date")
        return QVariant();

    double d = 0;
    int whole = 0;
    if (type == u"Date") {
        QDateTime dt;
        if (readDate(text, dt))
            return dt;
    } else if (type == u"Boolean") {
        const QString t = text.trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        // Any number but zero is true, so both "1" and "-1" count as yes.
        if (readLocaleNumber(t, d))
            return d != 0;
    } else if (readLocaleNumber(text, d)) {
        if (type == u"Byte" && wholeInRange(d, 0, 255, whole))
            return whole;
        if (type == u"Integer" && wholeInRange(d, -32768, 32767, whole))
            return whole;
        if (type == u"Long" && wholeInRange(d, -2147483648.0, 2147483647.0, whole))
            return whole;
        if (type == u"Single" && std::fabs(d) <= double(FLT_MAX))
            return float(d);
        if (type == u"Double")
            return d;
        if (type == u"Currency" && std::fabs(d) <= 922337203685477.5807)
            return std::nearbyint(d * 10000.0) / 10000.0;
    }
    // Reached by unreadable and out-of-range input alike, so a Byte of "300" gives 0 with failed
    // set.
    failed = true;
    return emptyValueOf(type);
}

qint16 ClsT_TypeCodeDB(const TableRecord &rec, const QVariant &v) {
    const QString t = ClsT_ColType(rec, v);
    static const struct {
        const char16_t *name;
        qint16 code;
    } codes[] = {{u"Byte", 2},   {u"Boolean", 1},  {u"Integer", 3}, {u"Long", 4},    {u"Single", 6},
                 {u"Double", 7}, {u"Currency", 5}, {u"Date", 8},    {u"String", 10}, {u"Memo", 12}};
    for (const auto &c : codes)
        if (t == QStringView(c.name))
            return c.code;
    // Stands for a column that does not exist as well as for a type outside the list.
    return 0;
}

// A text that reads as a number is a position and not a name: "12" means column 12. True counts as
// -1, as in VB, and so resolves to 0.
qint32 ClsT_ResolveIndex(const TableRecord &rec, const QVariant &v) {
    double d = 0;
    bool numeric = false;
    if (!v.isValid()) {
        numeric = true; // an empty argument reads as 0
    } else if (IsNumberVariant(v)) {
        d = v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toDouble();
        numeric = true;
    } else if (!v.isNull() && v.typeId() == QMetaType::QString) {
        numeric = readLocaleNumber(v.toString(), d);
    }
    if (numeric) {
        const double r = std::nearbyint(d);
        // Limits the value before the cast, which is undefined for a double too large for qint32.
        // With 10 columns, -3 gives 0 and 999 gives 11, both of which callers treat as no column.
        if (r < 0 || r > rec.ItemCount() + 1)
            return r < 0 ? 0 : rec.ItemCount() + 1;
        return qint32(r);
    }
    return ClsT_ColIndex(rec, v.isNull() ? QString() : v.toString());
}

// Case counts, and the first match wins. Callers detect a miss by a result above ItemCount().
qint32 ClsT_ColIndex(const TableRecord &rec, const QString &name) {
    for (qint32 i = 1; i <= rec.ItemCount(); ++i)
        if (rec.Column(i).name == name)
            return i;
    return rec.ItemCount() + 1;
}

QString ClsT_ColType(const TableRecord &rec, const QVariant &v) {
    const qint32 i = ClsT_ResolveIndex(rec, v);
    if (i < 1 || i > rec.ItemCount())
        return QString();
    return rec.Column(i).typeName;
}

QVariant ClsT_NumValue(const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return 0;
    if (IsNumberVariant(v) && v.typeId() != QMetaType::Bool)
        return v.toDouble();
    QString s = valueText(v);
    // Val stops at the first character it cannot use, so "1,234" would give 1 if the commas
    // stayed.
    s.remove(u',');
    return Val(s);
}

QVariant ClsT_NullToEmpty(const QVariant &v) {
    if (v.isNull() && v.isValid())
        return QString();
    if (!v.isValid())
        return QString();
    return v;
}

bool ClsT_ExecSQL(Database &db, const QString &sql, const QVariantList &params) {
    try {
        db.Execute(sql, params);
        return true;
    } catch (...) {
        return false;
    }
}

qint32 ClsT_NextCode(Database &db, const TableRecord &rec) {
    Recordset rs;
    qint32 code = 0;
    try {
        rs = db.OpenRecordset(QStringLiteral(" SELECT       MAX(F_CODE) AS F_MAX  FROM  ") + rec.TableName(),
                              RecordsetType::Snapshot);
        // MAX over an empty table normally gives one row holding Null, which ClsT_NumValue reads
        // as 0, so the first code is 1 on either path.
        if (rs.IsEOF())
            code = 1;
        else
            code = qint32(ClsT_NumValue(rs.Value(QStringLiteral("F_MAX"))).toDouble()) + 1;
    } catch (...) {
        // Valid codes start at 1 here, so 0 marks a failed query.
        code = 0;
    }
    CloseAndRelease(rs);
    return code;
}

bool ClsT_ReserveCode(Database &db, TableRecord &rec) {
    try {
        const qint32 n = ClsT_NextCode(db, rec);
        // Claims the code at once with a row holding nothing else, instead of keeping the number
        // only in memory while the other columns are prepared.
        if (!ClsT_ExecSQL(
                db, QStringLiteral(" Insert Into   ") + rec.TableName() + QStringLiteral(" (  F_CODE )  Values  (  ? ) "),
                {n}))
            return false;
        // Set only once the row exists, so a failed attempt leaves the old code in the record.
        rec.SetCOLDATA(kFCode, n);
        return true;
    } catch (...) {
        return false;
    }
}

bool ClsT_InsertRec(Database &db, TableRecord &rec, bool newKeyFullRow) {
    try {
        // Two ways to add a row: write it whole with the next code, or reserve a row with the code
        // alone and fill it by an update.
        if (newKeyFullRow) {
            rec.SetCOLDATA(kFCode, ClsT_NextCode(db, rec));
            return ClsT_InsertRow(db, rec);
        }
        constexpr int kAttempts = 3;
        bool reserved = false;
        // Each round reads MAX again, so when the engine refuses a code that another user has just
        // taken, the next try can get a higher one.
        for (int i = 0; i < kAttempts && !reserved; ++i)
            reserved = ClsT_ReserveCode(db, rec);
        if (!reserved)
            return false;
        // Finds the reserved row through the F_CODE that ClsT_ReserveCode has put into the record.
        return ClsT_UpdateRec(db, rec);
    } catch (...) {
        return false;
    }
}

QString ClsT_ValuesClause(const TableRecord &rec, QVariantList &params) {
    QString names = QStringLiteral(" ( \r\n");
    QString values = QStringLiteral(" Values  \r\n (  \r\n");
    for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
        const TableColumn &c = rec.Column(i);
        if (i > 1) {
            names += QStringLiteral(" , \r\n");
            values += QStringLiteral(" , ");
        }
        names += QStringLiteral(" ") + c.name;
        values += QStringLiteral(" ?");
        // Names, placeholders and values are added in the same round so that they line up. Numbers
        // are bound as held, not converted as in a SET part, so a Null number is sent as Null.
        params << (isTextType(c.typeName) ? QVariant(ClsT_NullToEmpty(c.value).toString()) : c.value);
    }
    return names + QStringLiteral(" ) \r\n") + values + QStringLiteral(" ) \r\n");
}

void ClsT_InsertRowOrThrow(Database &db, const TableRecord &rec) {
    QVariantList params;
    const QString clause = ClsT_ValuesClause(rec, params);
    db.Execute(QStringLiteral(" Insert Into   ") + rec.TableName() + clause, params);
}

bool ClsT_InsertRow(Database &db, const TableRecord &rec) {
    return succeeds([&] { ClsT_InsertRowOrThrow(db, rec); });
}

bool ClsT_InsertRecNoCode(Database &db, const TableRecord &rec) {
    try {
        return ClsT_InsertRow(db, rec);
    } catch (...) {
        return false;
    }
}

QString ClsT_SetClause(const TableRecord &rec, qint32 &cursor, QVariantList &params) {
    QString s = QStringLiteral(" SET ");
    bool first = true;
    // cursor is the last column handled, 0 at the start. The skipped F_CODE uses up a place too:
    // with 130 columns and F_CODE first, call one sets columns 2 to 127 and call two sets 128 to
    // 130.
    for (int taken = 0; taken < kMaxSetColumns; ++taken) {
        ++cursor;
        if (cursor > rec.ItemCount())
            break;
        const TableColumn &c = rec.Column(cursor);
        if (c.name == kFCode)
            continue;
        // Asks for the first column written, not the first one visited, since a skipped F_CODE
        // would otherwise leave a leading comma.
        if (!first)
            s += QStringLiteral(" , ");
        first = false;
        s += QStringLiteral(" ") + c.name + QStringLiteral(" = ?");
        params << conditionValue(c);
    }
    return s;
}

bool ClsT_UpdateRec(Database &db, const TableRecord &rec) {
    // A record without F_CODE cannot name its row.
    if (ClsT_ColIndex(rec, kFCode) > rec.ItemCount())
        return false;
    return succeeds([&] { updateInParts(db, rec, [&](QVariantList &params) { return codeCondition(rec, params); }); });
}

void ClsT_UpdateRecByKeyOrThrow(Database &db, const TableRecord &rec, const QStringList &keys) {
    QVariantList keyParams;
    // Built once before any statement runs, so an unknown key throws while the table is still
    // untouched. Its values are then added again for each part.
    const QString cond = keyCondition(rec, keys, keyParams);
    updateInParts(db, rec, [&](QVariantList &params) {
        params << keyParams;
        return cond;
    });
}

bool ClsT_UpdateRecByKey(Database &db, const TableRecord &rec, const QStringList &keys) {
    return succeeds([&] { ClsT_UpdateRecByKeyOrThrow(db, rec, keys); });
}

// True means that the statement ran, not that a row was deleted. A record without F_CODE gives
// false, because its condition cannot be built.
bool ClsT_DeleteRec(Database &db, const TableRecord &rec) {
    try {
        QVariantList params;
        const QString where = codeCondition(rec, params);
        return ClsT_ExecSQL(db, QStringLiteral(" DELETE *  FROM   ") + rec.TableName() + where, params);
    } catch (...) {
        return false;
    }
}

bool ClsT_DeleteRecByKey(Database &db, const TableRecord &rec, const QStringList &keys) {
    try {
        QVariantList params;
        // Every row that matches the key values goes, so the key columns must together name a
        // single row if only one is meant.
        const QString where = keyCondition(rec, keys, params);
        return ClsT_ExecSQL(db, QStringLiteral(" DELETE *  FROM   ") + rec.TableName() + where, params);
    } catch (...) {
        return false;
    }
}

// Copies by position, whatever the columns are called. When the source has fewer columns, COLDATA
// throws for the rest and the target keeps its values there.
void ClsT_CopyData(const TableRecord &source, TableRecord &target) {
    const qint32 n = target.ItemCount();
    const bool saved = target.DitryEvent();
    // Events are off while copying and then put back to their earlier state; the inner try makes
    // sure the last line is reached.
    target.SetDitryEvent(false);
    for (qint32 i = 1; i <= n; ++i) {
        try {
            target.SetCOLDATA(i, source.COLDATA(i));
        } catch (...) {
        }
    }
    target.SetDitryEvent(saved);
}

// Copies by column name, so the order may differ and columns the target lacks are left out. F_CODE
// is copied too when both records have it.
void ClsT_CopyDataETC(const TableRecord &source, TableRecord &target) {
    const qint32 n = source.ItemCount();
    const bool saved = target.DitryEvent();
    target.SetDitryEvent(false);
    for (qint32 i = 1; i <= n; ++i) {
        try {
            const QString name = source.ColName(i);
            if (target.CheckIndex(name))
                target.SetCOLDATA(name, source.COLDATA(i));
        } catch (...) {
        }
    }
    target.SetDitryEvent(saved);
}

} // namespace doza
