/*
 * Holds one line of a comma-separated file as a table of column definitions with their values, and
 * moves that line between file and memory. InitClass has to run first: it copies the static rows
 * into columns_, whose size is the field count that reading checks against. Access by key goes
 * through PositionOf, where 0 means no column. Reading stores the fields into the column values,
 * and writing builds a line from those values. FindTokyoBadLine runs the same reader over a whole
 * file, while the two line-break functions convert texts without touching a record.
 */
#include "exchange/tokyo/TokyoRecord.h"

#include <cmath>

#include "exchange/FieldText.h"
#include "exchange/report/ReportTextRecord.h"
#include "exchange/tokyo/TokyoColumns.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"

namespace doza {

namespace {

constexpr long kShadedColor = 16638689;   // RGB(225, 226, 253)
constexpr long kWithheldColor = 12632256; // RGB(192, 192, 192)

// An empty result tells PositionOf to go on and treat the key as a name. Text that converts to a
// number is a position and never reaches the name search.
std::optional<double> numericKey(const QVariant &key) {
    // A flag is no column number: True would read as 1 here, though as a number it is -1.
    if (!key.isValid() || key.isNull() || key.typeId() == QMetaType::Bool)
        return std::nullopt;
    if (key.typeId() == QMetaType::QString)
        return CDblText(key.toString());
    bool ok = false;
    const double v = key.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

bool ClsTokyoFmt2027::InitClass(const QString &path, int startColNo) {
    columns_.clear();
    columns_.reserve(size_t(kTokyoColumnCount));
    for (const TokyoColumnRow &r : TokyoColumnRows()) {
        ColumnDef c;
        c.FieldName = QString::fromLatin1(r.fieldName);
        c.ColName = QString::fromUtf16(r.colName);
        c.FieldType = r.text ? QStringLiteral("String") : QStringLiteral("Long");
        c.Length = r.length;
        c.Length2 = r.length2;
        c.TypeSign = r.typeSign;
        // The grid title and the long name fall back on ColName, so ColName has to be set before
        // them. A column 区名 without a long name of its own becomes [区名].
        c.ColTitle = r.gridTitle ? QString::fromUtf16(r.gridTitle) : c.ColName;
        c.LongName = r.longName ? QString::fromUtf16(r.longName) : u'[' + c.ColName + u']';
        c.MaxValue = QString::fromLatin1(r.maxValue);
        c.MinValue = QString::fromLatin1(r.minValue);
        c.SmallNum = r.smallNum;
        c.NullPut = (r.flags & tokyo_flags::kN) != 0;
        columns_.push_back(std::move(c));
    }
    startColNo_ = startColNo;
    // The folders of a path here may be parted by "/" as well as by a backslash.
    textFileName_ = ClsTVovovFmt2024::GetFileName(path);
    return true;
}

// Tries the key as a number, then as a bracketed long name, then as a field name. Long names are
// compared with both sides in full width; a field name must match exactly, letter case included.
// If two columns shared a name, the first would win.
int ClsTokyoFmt2027::PositionOf(const QVariant &key) const {
    if (const std::optional<double> n = numericKey(key)) {
        if (!std::isfinite(*n))
            return 0;
        // With the default rounding mode halves go to the even neighbour: 2.5 gives column 2, 3.5
        // gives 4, and 0.5 gives 0, which is no column. The range is tested on the double, so a
        // huge number is never cast to int.
        const double pos = std::nearbyint(*n);
        return pos >= 1 && pos <= double(columns_.size()) ? int(pos) : 0;
    }
    if (key.typeId() != QMetaType::QString)
        return 0;
    const QString text = key.toString();
    if (text.startsWith(u'[')) {
        const QString wide = ToWide(text);
        for (size_t i = 0; i < columns_.size(); ++i)
            if (ToWide(columns_[i].LongName) == wide)
                return int(i) + 1;
        return 0;
    }
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].FieldName == text)
            return int(i) + 1;
    return 0;
}

QVariant ClsTokyoFmt2027::COLDATA(const QVariant &key) const {
    // Column does no bounds check, and position 0 would index before the first column, so 0 is
    // answered here.
    const int p = PositionOf(key);
    return p == 0 ? QVariant(QString()) : Column(p).Value;
}

void ClsTokyoFmt2027::SetCOLDATA(const QVariant &key, const QVariant &value) {
    if (const int p = PositionOf(key))
        columns_[size_t(p - 1)].Value = value;
}

// Generates one getter per column attribute. Type is the result, Member the ColumnDef field, and
// None the answer for a key that finds no column.
#define TOKYO_ATTRIBUTE(Type, Name, Member, None)                                                                      \
    Type ClsTokyoFmt2027::Name(const QVariant &key) const {                                                            \
        const int p = PositionOf(key);                                                                                 \
        return p == 0 ? Type(None) : Type(Column(p).Member);                                                           \
    }
TOKYO_ATTRIBUTE(QString, FieldName, FieldName, QString())
TOKYO_ATTRIBUTE(QString, ColName, ColName, QString())
TOKYO_ATTRIBUTE(QString, LongName, LongName, QString())
TOKYO_ATTRIBUTE(QString, FieldType, FieldType, QStringLiteral("0"))
TOKYO_ATTRIBUTE(qint32, Length, Length, 0)
TOKYO_ATTRIBUTE(QString, MaxValue, MaxValue, QString())
TOKYO_ATTRIBUTE(QString, MinValue, MinValue, QString())
TOKYO_ATTRIBUTE(qint32, SmallNum, SmallNum, 0)
TOKYO_ATTRIBUTE(qint32, NaviNo, NaviNo, 0)
TOKYO_ATTRIBUTE(bool, NullPut, NullPut, false)
#undef TOKYO_ATTRIBUTE

bool ClsTokyoFmt2027::ClearData() {
    for (ColumnDef &c : columns_)
        c.Value = c.isText() ? QVariant(QString()) : QVariant(0.0);
    return true;
}

bool ClsTokyoFmt2027::FileWriteOpenText(const QString &path, bool newFile) {
    return file_.OpenWrite(path, newFile);
}

bool ClsTokyoFmt2027::FileReadOpenText(const QString &path) {
    return file_.OpenRead(path);
}

bool ClsTokyoFmt2027::FileCloseText() {
    return file_.Close();
}

void ClsTokyoFmt2027::FileCancelText() {
    file_.Cancel();
}

bool ClsTokyoFmt2027::FileWrite_JireiH27(bool endsLine) {
    if (!file_.Writing())
        return true;
    // The Bureau reads the quotes of a text as they stand: none is doubled.
    const std::optional<QString> line = JireiH27Line(columns_, FieldQuotes::AsIs);
    // The line is built whole before anything is put, so a value that cannot be written leaves no
    // partial line in the file.
    if (!line)
        return true;
    file_.Put(*line, endsLine, u',');
    return file_.Failed();
}

qint16 ClsTokyoFmt2027::FileReadExJIREI() {
    QStringList fields;
    // The file's quotes are written once: each is a character of its text unless the comma or the line end
    // follows it.
    if (const int r = file_.ReadFields(u',', fields, FieldMarkers::RestoredWide); r < 0)
        return qint16(r);
    // Only columns that have a field are assigned. A line of 788 fields fills columns 1 to 788,
    // leaves 789 and 790 with their earlier values and returns -3; with 792 fields the last two
    // are dropped.
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(columns_.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = columns_[size_t(i)];
        c.Value = c.isText() ? QVariant(fields.at(i)) : QVariant(FieldNumberRead(fields.at(i)));
    }
    return fields.size() == qsizetype(columns_.size()) ? 0 : -3;
}

std::optional<TokyoBadLine> FindTokyoBadLine(const QString &path) {
    ClsTokyoFmt2027 probe;
    // The table is needed for its column count: with no columns, even a whole line would come back
    // as -3. The path and the start column play no part in the check.
    probe.InitClass(QString(), 3);
    if (!probe.FileReadOpenText(path))
        return std::nullopt;
    for (int line = 1;; ++line) {
        const qint16 r = probe.FileReadExJIREI();
        if (r == -2)
            return std::nullopt;
        if (r == -3 || r == -1)
            return TokyoBadLine{line, r == -1};
    }
}

QString ToTokyoLineBreaks(const QString &text) {
    QString t = text;
    // The pair goes first. If lone CRs were replaced before it, one CR LF would end up as two
    // markers.
    t.replace(QStringLiteral("\r\n"), kTokyoLineBreak);
    t.replace(u'\r', kTokyoLineBreak);
    t.replace(u'\n', kTokyoLineBreak);
    return t;
}

QString FromTokyoLineBreaks(const QString &text) {
    QString t = text;
    return t.replace(kTokyoLineBreak, QStringLiteral("\r\n"));
}

} // namespace doza
