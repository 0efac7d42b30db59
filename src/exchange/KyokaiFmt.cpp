/*
 * Holds one record of a column layout and moves it between text lines, recordsets and callers.
 * InitClass has to come first: it picks the layout by file name and builds the columns and the
 * lookup tables, and until then keys find no column. Values arrive through SetCOLDATA, FileReadEx
 * or RsToObj, which convert them to the column's kind, or unconverted through SetValueAsIs.
 * RecordLine and ObjToRs therefore read them leniently, with null as 0 or empty text. File access
 * goes through one ColumnTextFile, so a single file is open at a time, for reading or for writing.
 */
#include "exchange/KyokaiFmt.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

#include "exchange/ColumnTextFile.h"
#include "exchange/FieldText.h"
#include "exchange/KyokaiColumns.h"
#include "exchange/report/ReportTextRecord.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The layout number of an upper-cased file name; 0 for another name.
int layoutOf(const QString &upperName) {
    if (upperName == QLatin1String(ClsKyokaiFmt::UNIFMT_HYOUTAKU_10))
        return 10;
    if (upperName == QLatin1String(ClsKyokaiFmt::UNIFMT_HYOUTAKU_20))
        return 20;
    if (upperName == QLatin1String(ClsKyokaiFmt::UNIFMT_HYOUTAKU_30))
        return 30;
    if (upperName == QLatin1String(ClsKyokaiFmt::UNIFMT_HYOUTAKU_40))
        return 40;
    return 0;
}

bool isNumberType(const QString &type) {
    return type == QLatin1String("Double") || type == QLatin1String("Integer") || type == QLatin1String("Long");
}

bool isNullish(const QVariant &v) {
    return !v.isValid() || v.isNull();
}

// The number at the start of the value's text form; Null and unset read 0.
double leadingNumber(const QVariant &v) {
    // Numbers go through their text form too, which keeps 15 significant digits.
    return isNullish(v) ? 0 : FieldNumberRead(FieldTextOf(v));
}

// The receivers read a quote inside as it stands: none is doubled.
QString quoted(const QString &t) {
    // The line breaks go here, after the cut, so they still count towards a text's length.
    return QuotedAsIs(t, CsvLineBreaks::Remove);
}

// A text cut to 2 × length bytes when longer than length characters, trailing spaces off.
QString cutText(const QString &value, int length) {
    QString t = value;
    // Length 0 sets no limit. With length 5, six ASCII characters reach the byte cut but fit its
    // 10 bytes, while twelve are cut to ten.
    if (length > 0 && t.size() > length)
        t = LeftCp932Bytes(t, qsizetype(length) * 2);
    return RTrimBlanks(t);
}

// A text field: the cut text, empty under sign rule 2 when nothing is left, else quoted without its line
// breaks and tabs.
QString textField(const QString &value, int length, int sign) {
    const QString t = cutText(value, length);
    // Rule 2 leaves the field bare; under the other rules an empty text still gets its pair of
    // quotes.
    if (sign == 2 && t.isEmpty())
        return QString();
    return quoted(t);
}

QString zeroPadField(const QVariant &value, int length) {
    // Without this test an empty value would read as 0 and be written as zeros; it becomes a bare
    // empty field.
    if (IsEmptyFieldValue(value))
        return QString();
    // Halves round away from zero: 12.5 with length 5 becomes 13 and is written as "00013" in
    // quotes.
    double n = std::round(leadingNumber(value));
    // -0.4 rounds to -0.0, which compares equal to 0; the assignment drops its sign.
    if (n == 0)
        n = 0; // no "-0"
    return quoted(VbFormat(n, QString(std::max(length, 1), u'0')));
}

QString columnText(const ColumnDef &c) {
    return isNullish(c.Value) ? QString() : FieldTextOf(c.Value);
}

// Unlike ColumnField this has no unwritable case: a null number reads 0 and a null text reads
// empty.
QString columnField(const ColumnDef &c) {
    if (!c.isText())
        return NumberField(leadingNumber(c.Value), c.TypeSign);
    if (c.ZeroFill)
        return zeroPadField(c.Value, c.Length);
    return textField(columnText(c), c.Length, c.TypeSign);
}

} // namespace

struct ClsKyokaiFmt::Impl {
    // Index i is the field at position i + 1 of a line. The tables below store these indexes, so
    // the order must stay as InitClass built it.
    std::vector<ColumnDef> cols;
    // First column of each name, for the lookups (a speed stand-in for the scan, same first-match result).
    QHash<QString, int> byFieldName;
    QHash<QString, int> byColName;
    // Keys are the bracketed names in narrow form, so that wide and narrow spellings of a name
    // meet.
    QHash<QString, int> byNarrowLongName;
    // What each text key came to: a writer names the same few hundred columns on every line.
    mutable QHash<QString, int> byTextKey;
    int startColNo = 0;
    // The upper-cased name without its folder, as InitClass matched it.
    QString fileName;
    // Empty until FileReadEx has stored at least one field; InitClass does not reset it.
    QString formatVer;
    ColumnTextFile file;

    // 0-based index of the column the key names; -1 when none.
    int indexOf(const QVariant &key) const;
    int lookUp(const QVariant &key) const;
};

int ClsKyokaiFmt::Impl::indexOf(const QVariant &key) const {
    // Number keys cost only a range check, so they go past the cache.
    if (key.typeId() != QMetaType::QString)
        return lookUp(key);
    const QString text = key.toString();
    if (const auto it = byTextKey.constFind(text); it != byTextKey.cend())
        return *it;
    const int i = lookUp(key);
    // A miss is stored as -1 too. An entry holds for the current columns only, which is why
    // InitClass empties this table.
    byTextKey.insert(text, i);
    return i;
}

int ClsKyokaiFmt::Impl::lookUp(const QVariant &key) const {
    if (isNullish(key))
        return -1;
    std::optional<double> number;
    // A text that reads as a number is a position and not a name: "12" means the twelfth column.
    if (key.typeId() == QMetaType::QString)
        number = CDblText(key.toString());
    else {
        bool ok = false;
        const double v = key.toDouble(&ok);
        if (ok)
            number = v;
        else if (!key.canConvert<QString>())
            return -1;
    }
    if (number) {
        if (!std::isfinite(*number))
            return -1;
        // In the default rounding mode halves go to the even number: 2.5 means column 2 and 3.5
        // means column 4.
        const double pos = std::nearbyint(*number);
        // The range is tested on the double, so a huge key cannot overflow the conversion to int.
        return pos >= 1 && pos <= double(cols.size()) ? int(pos) - 1 : -1;
    }
    const QString text = key.toString();
    // A leading bracket marks a long name, compared in narrow form; if none matches, the text as
    // given is tried as a column name.
    if (text.startsWith(u'[')) {
        if (const auto it = byNarrowLongName.constFind(ToNarrow(text)); it != byNarrowLongName.cend())
            return *it;
        return byColName.value(text, -1);
    }
    // The field name goes before the column name, should one text be both. Both comparisons are
    // case-sensitive.
    if (const auto it = byFieldName.constFind(text); it != byFieldName.cend())
        return *it;
    return byColName.value(text, -1);
}

ClsKyokaiFmt::ClsKyokaiFmt() : d(std::make_unique<Impl>()) {}
// Defined here and not in the class, because unique_ptr needs the complete Impl to destroy it.
ClsKyokaiFmt::~ClsKyokaiFmt() = default;

bool ClsKyokaiFmt::InitClass(const QString &szFullPath, int nStartColNo) {
    if (szFullPath.isEmpty())
        return false;
    const QString name = GetFileName(szFullPath).toUpper();
    const int layout = layoutOf(name);
    // An unknown name returns before anything is changed, so the former layout and its values stay
    // in use.
    if (layout == 0)
        return false;
    const std::span<const KyokaiColumnRow> rows = KyokaiColumnRows(layout);
    d->cols.clear();
    d->cols.reserve(rows.size());
    d->byFieldName.clear();
    d->byColName.clear();
    d->byNarrowLongName.clear();
    // Left in place, the old answers would point to columns of the former layout.
    d->byTextKey.clear();
    for (const KyokaiColumnRow &r : rows) {
        const int index = int(d->cols.size());
        ColumnDef c;
        // Numbers are padded to two digits and grow beyond that: COLDATA01, COLDATA99, COLDATA100.
        c.FieldName = QStringLiteral("COLDATA%1").arg(index + 1, 2, 10, QLatin1Char('0'));
        c.ColName = QString::fromUtf16(r.colName);
        c.FieldType = r.text ? QStringLiteral("String") : QStringLiteral("Long");
        c.Length = r.length;
        c.Length2 = r.length;
        c.TypeSign = r.sign;
        c.ColTitle = c.ColName;
        c.LongName = u'[' + c.ColName + u']';
        c.MaxValue = QString::fromLatin1(r.maxValue);
        c.MinValue = QString::fromLatin1(r.minValue);
        c.SmallNum = r.smallNum;
        c.NaviNo = 0;
        c.ZeroFill = r.zeroPad;
        d->byFieldName.insert(c.FieldName, index);
        // Of several columns with one name the first stays in the table; the later ones can be
        // reached by position or field name.
        if (!d->byColName.contains(c.ColName))
            d->byColName.insert(c.ColName, index);
        if (const QString narrow = ToNarrow(c.LongName); !d->byNarrowLongName.contains(narrow))
            d->byNarrowLongName.insert(narrow, index);
        // Comes last, since the move empties the names that the tables above take as keys.
        d->cols.push_back(std::move(c));
    }
    d->startColNo = nStartColNo;
    d->fileName = name;
    return true;
}

int ClsKyokaiFmt::DataCnt() const {
    return int(d->cols.size());
}
int ClsKyokaiFmt::StartColNo() const {
    return d->startColNo;
}
void ClsKyokaiFmt::SetStartColNo(int n) {
    d->startColNo = n;
}
QString ClsKyokaiFmt::TextFileName() const {
    return d->fileName;
}

QString ClsKyokaiFmt::FormatVer() const {
    return d->formatVer;
}

QVariant ClsKyokaiFmt::COLDATA(const QVariant &key) const {
    const int i = d->indexOf(key);
    // An unknown key reads as an empty text, so a caller cannot tell it from an empty column;
    // Column gives a null pointer instead.
    return i < 0 ? QVariant(QString()) : d->cols[size_t(i)].Value;
}

void ClsKyokaiFmt::SetCOLDATA(const QVariant &key, const QVariant &value) {
    const int i = d->indexOf(key);
    // A value for an unknown key is dropped without a sign to the caller.
    if (i < 0)
        return;
    ColumnDef &c = d->cols[size_t(i)];
    // A number column stores the number its text starts with, so "12abc" becomes 12 and null
    // becomes 0.
    if (isNumberType(c.FieldType))
        c.Value = leadingNumber(value);
    else if (c.isText() && isNullish(value))
        c.Value = QString();
    else
        c.Value = value;
}

const ColumnDef *ClsKyokaiFmt::Column(const QVariant &key) const {
    const int i = d->indexOf(key);
    // The pointer leads into the column list and is good until the next InitClass.
    return i < 0 ? nullptr : &d->cols[size_t(i)];
}

const std::vector<ColumnDef> &ClsKyokaiFmt::Columns() const {
    return d->cols;
}

// Defines one getter for each attribute; None is what an unknown key gives, which for FieldType is
// the text "0".
#define KYOKAI_ATTRIBUTE(Type, Name, None)                                                                             \
    Type ClsKyokaiFmt::Name(const QVariant &key) const {                                                               \
        const ColumnDef *c = Column(key);                                                                              \
        return c ? Type(c->Name) : Type(None);                                                                         \
    }
KYOKAI_ATTRIBUTE(QString, FieldName, QString())
KYOKAI_ATTRIBUTE(QString, ColName, QString())
KYOKAI_ATTRIBUTE(QString, LongName, QString())
KYOKAI_ATTRIBUTE(QString, FieldType, QStringLiteral("0"))
KYOKAI_ATTRIBUTE(QString, MaxValue, QString())
KYOKAI_ATTRIBUTE(QString, MinValue, QString())
KYOKAI_ATTRIBUTE(qint32, Length, 0)
KYOKAI_ATTRIBUTE(qint32, SmallNum, 0)
KYOKAI_ATTRIBUTE(qint32, NaviNo, 0)
#undef KYOKAI_ATTRIBUTE

void ClsKyokaiFmt::SetValueAsIs(int position, const QVariant &value) {
    // Positions count from 1, and others are ignored. The value skips the conversion of
    // SetCOLDATA, so a null stays null until the line is written.
    if (position >= 1 && position <= int(d->cols.size()))
        d->cols[size_t(position - 1)].Value = value;
}

bool ClsKyokaiFmt::ClearData() {
    for (ColumnDef &c : d->cols) {
        // Only values and change marks are reset; the columns keep their definitions. Numbers
        // become 0 and texts empty, not null.
        c.Value = c.isText() ? QVariant(QString()) : QVariant(0.0);
        c.Dirty = false;
    }
    return true;
}

bool ClsKyokaiFmt::FileWriteOpenText(const QString &szPath, bool bOpenOutPut) {
    // True starts a new file, false adds to the old content.
    return d->file.OpenWrite(szPath, bOpenOutPut);
}

QString ClsKyokaiFmt::RsNameLine() const {
    QString line;
    for (size_t i = 0; i < d->cols.size(); ++i) {
        if (i > 0)
            line += u',';
        // Names are cut to 120 bytes; rule 3 is not 2, so an empty name would still be written as
        // a pair of quotes.
        line += textField(d->cols[i].ColName, 60, 3);
    }
    return line;
}

bool ClsKyokaiFmt::FileWriteRsName() {
    if (!d->file.Writing())
        return true;
    d->file.Put(RsNameLine(), true, u',');
    // True means failure here, as does the early return when no file is open for writing. False
    // does not mean that the line is on disk, since it may still be waiting in memory.
    return d->file.Failed();
}

void ClsKyokaiFmt::FileWrite() {
    FileWriteLine(RecordLine());
}

void ClsKyokaiFmt::FileWriteLine(const QString &line) {
    // Without a file open for writing the line is dropped, and the failure mark that Put would set
    // stays as it was.
    if (d->file.Writing())
        d->file.Put(line, true, u',');
}

std::optional<QString> ClsKyokaiFmt::QuotedText(const ColumnDef &c) const {
    if (!c.isText() || c.ZeroFill)
        return std::nullopt;
    // The same cut as in textField, so that a caller sees the text the line will hold. Line breaks
    // and tabs are still in it, since quoted takes them out later.
    const QString t = cutText(columnText(c), c.Length);
    if (c.TypeSign == 2 && t.isEmpty())
        return std::nullopt;
    return t;
}

bool ClsKyokaiFmt::FileReadOpenText(const QString &szPath) {
    return d->file.OpenRead(szPath);
}

bool ClsKyokaiFmt::FileEOFText() const {
    return d->file.AtEnd();
}

qint32 ClsKyokaiFmt::FileReadEx(bool) {
    QStringList fields;
    const int r = d->file.ReadFields(u',', fields, FieldMarkers::Kept);
    if (r < 0)
        return r;
    // ReadFields gives one empty field for an empty line. Dropping it keeps the first column from
    // being overwritten, and the count then yields -3.
    if (r == 1)
        fields.clear(); // an empty line holds no field
    // A line of three fields for four columns fills three, and the fourth keeps its value from
    // before, so call ClearData first where old values must not remain. Surplus fields are
    // ignored.
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->cols.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = d->cols[size_t(i)];
        c.Value = c.isText() ? QVariant(fields.at(i)) : QVariant(FieldNumberRead(fields.at(i)));
    }
    if (n > 0)
        d->formatVer = QString::fromLatin1(FORMAT_VER_H21);
    // -3 means a wrong number of fields; the columns that had one are filled all the same.
    // ReadFields' own negative results leave the record unchanged.
    return fields.size() == qsizetype(d->cols.size()) ? 0 : -3;
}

bool ClsKyokaiFmt::FileCloseText() {
    return d->file.Close();
}

void ClsKyokaiFmt::FileCancelText() {
    d->file.Cancel();
}

QString ClsKyokaiFmt::RecordLine() const {
    QString line;
    line.reserve(qsizetype(d->cols.size()) * 4);
    for (size_t i = 0; i < d->cols.size(); ++i) {
        if (i > 0)
            line += u',';
        // An empty field still keeps its comma, because FileReadEx assigns fields by position and
        // checks their count.
        line += columnField(d->cols[i]);
    }
    return line;
}

namespace {
// A recordset value as a column takes it.
QVariant columnValueOf(const ColumnDef &c, const QVariant &v) {
    if (c.isText())
        return isNullish(v) ? QVariant(QString()) : QVariant(FieldTextOf(v));
    return leadingNumber(v);
}
} // namespace

bool ClsKyokaiFmt::RsToObj(const Recordset &obRs) {
    for (ColumnDef &c : d->cols) {
        // Caught column by column, so one bad field does not stop the rest. Fields are found by
        // their COLDATA name, not by position, and one the recordset lacks leaves the column as it
        // was.
        try {
            const int field = obRs.FieldIndex(c.FieldName);
            if (field >= 0)
                c.Value = columnValueOf(c, obRs.Value(field));
        } catch (const DbError &) {
            // An unreadable field: the column keeps its value.
        }
    }
    return true;
}

bool ClsKyokaiFmt::ObjToRs(Recordset &obRs) const {
    for (const ColumnDef &c : d->cols) {
        try {
            const int field = obRs.FieldIndex(c.FieldName);
            // Converted once more, because SetValueAsIs may have left a null or another type in
            // the column.
            if (field >= 0)
                obRs.SetValue(field, columnValueOf(c, c.Value));
        } catch (const DbError &) {
            // A field that refuses the value keeps what it held.
        }
    }
    // Also true when fields were missing or refused their value.
    return true;
}

// The same path rules as the report-text record's.
QString ClsKyokaiFmt::GetFileName(const QString &szFullPath) {
    return ClsTVovovFmt2024::GetFileName(szFullPath);
}

QString ClsKyokaiFmt::GetDirName(const QString &szFullPath) {
    return ClsTVovovFmt2024::GetDirName(szFullPath);
}

QString ClsKyokaiFmt::GetExistSimbolNameFromFileName(const QString &szFileName) {
    return ClsTVovovFmt2024::GetExistSimbolNameFromFileName(szFileName);
}

} // namespace doza
