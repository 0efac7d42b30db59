#include "exchange/PubFmt2027.h"

#include <QFile>
#include <QHash>
#include <algorithm>

#include "exchange/FieldText.h"
#include "exchange/PubFmt2027Layouts.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"

namespace doza {

struct ClsPubFmt2027::Impl {
    std::vector<PubFmtColumn> columns;
    int startColNo = 0;
    QFile file;
    int fileNo = 0;
    // Long names as given and in full width -> column, made on the first lookup of a layout: the importers
    // ask for hundreds of columns per record.
    mutable QHash<QString, int> byName, byWideName;

    int indexOf(const QString &key) const {
        bool isNumber = false;
        const int n = key.trimmed().toInt(&isNumber);
        if (isNumber)
            return (n >= 1 && n <= int(columns.size())) ? n - 1 : -1;
        // A path may come with full-width brackets too.
        if (key.startsWith(u'[') || key.startsWith(QChar(0xFF3B))) {
            const auto known = byName.constFind(key);
            if (known != byName.cend())
                return *known;
            if (byWideName.isEmpty())
                for (size_t i = columns.size(); i-- > 0;)
                    byWideName.insert(ToWide(columns[i].longName), int(i)); // the first of a name wins
            const int i = byWideName.value(ToWide(key), -1);
            byName.insert(key, i);
            return i;
        }
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].fieldName == key)
                return int(i);
        return -1;
    }

    // One field of the line, or nothing when the value cannot be written.
    static std::optional<QString> field(const PubFmtColumn &c) {
        const QVariant &v = c.value;
        if (!c.isText()) {
            std::optional<double> d = FieldNumberOf(v);
            if (!d)
                return std::nullopt;
            if ((c.signRule == 0 && *d < 0) || *d == 0)
                d = 0.0; // a negative zero too: no sign before it
            if (c.signRule == 2 && *d == 0)
                return QString();
            return FieldNumberText(*d);
        }
        const auto quoted = [](const QString &t) { return u'"' + t + u'"'; };
        if (c.padRule >= 1 && c.padRule <= 3) {
            if (IsEmptyFieldValue(v))
                return quoted(c.padRule == 2   ? QString(c.length, u'0')
                              : c.padRule == 3 ? QString(c.length, u' ')
                                               : QString());
            // A code of more digits than a double holds (the 18-digit log number) is padded as text.
            if (v.typeId() == QMetaType::QString) {
                QString t = v.toString();
                const bool digits =
                    !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
                while (digits && t.startsWith(u'0'))
                    t.remove(0, 1);
                if (digits && t.size() > 15)
                    return quoted(t.rightJustified(c.length, u'0'));
            }
            return quoted(ZeroFilledCode(v, c.length));
        }
        if (v.isValid() && v.isNull())
            return std::nullopt;
        QString t = v.isValid() ? FieldTextOf(v) : QString();
        t.replace(u'"', QChar(0x201D));
        if (t.size() > c.length)
            t = LeftCp932Bytes(t, qsizetype(c.length) * 2);
        t = RTrimBlanks(t);
        t.replace(QStringLiteral("\r\n"), QString());
        t.remove(u'\r').remove(u'\n').remove(u'\t');
        return quoted(t);
    }

    // One line of raw bytes: it ends at CR LF or at a CR alone; a LF alone belongs to the line.
    static void readLine(QFile &file, QByteArray &line) {
        line.clear();
        while (!file.atEnd()) {
            const qint64 start = file.pos();
            const QByteArray chunk = file.readLine(); // up to and with a LF
            if (chunk.isEmpty())
                return;
            const qsizetype cr = chunk.indexOf('\r');
            if (cr < 0) {
                line += chunk;
                continue;
            }
            line += chunk.left(cr);
            if (cr + 1 < chunk.size() && chunk.at(cr + 1) != '\n')
                file.seek(start + cr + 1);
            return;
        }
    }

    // The fields of one line, split at the commas outside quotes; none for an empty line. A quote inside a
    // quoted text is a character of it unless the comma or the line end follows: two quotes side by side, as
    // other writers double a quote, stay two.
    static QStringList split(const QString &line) {
        if (line.isEmpty() || line == QLatin1String("\"\""))
            return {};
        return SplitQuotedLine(line, u',', true, QuoteRule::Undoubled);
    }
};

bool PubFmtColumn::isText() const {
    return fieldType == QLatin1String("String") || fieldType == QLatin1String("Memo");
}

ClsPubFmt2027::ClsPubFmt2027() : d(std::make_unique<Impl>()) {}

ClsPubFmt2027::~ClsPubFmt2027() {
    FileCloseText();
}

int ClsPubFmt2027::DataCnt() const {
    return int(d->columns.size());
}

QString ClsPubFmt2027::FormatVer() const {
    return QString();
}

QVariant ClsPubFmt2027::COLDATA(const QString &key) const {
    const int i = d->indexOf(key);
    return i < 0 ? QVariant(QString()) : d->columns[size_t(i)].value;
}

void ClsPubFmt2027::SetCOLDATA(const QString &key, const QVariant &value) {
    const int i = d->indexOf(key);
    if (i >= 0)
        d->columns[size_t(i)].value = value;
}

int ClsPubFmt2027::TextFileNo() const {
    return d->fileNo;
}

const std::vector<PubFmtColumn> &ClsPubFmt2027::Columns() const {
    return d->columns;
}

namespace {

// One field of the column a key finds, or `none` when it finds no column.
template <typename T>
T ColumnField(const std::vector<PubFmtColumn> &columns, int index, T PubFmtColumn::*field, T none = T()) {
    return index < 0 ? none : columns[size_t(index)].*field;
}

} // namespace

QString ClsPubFmt2027::FieldName(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::fieldName);
}
QString ClsPubFmt2027::ColName(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::colName);
}
QString ClsPubFmt2027::LongName(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::longName);
}
QString ClsPubFmt2027::FieldType(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::fieldType, QStringLiteral("0"));
}
int ClsPubFmt2027::Length(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::length);
}
QString ClsPubFmt2027::MaxValue(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::maxValue);
}
QString ClsPubFmt2027::MinValue(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::minValue);
}
int ClsPubFmt2027::SmallNum(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::smallNum);
}
int ClsPubFmt2027::NaviNo(const QString &key) const {
    return ColumnField(d->columns, d->indexOf(key), &PubFmtColumn::naviNo);
}

bool ClsPubFmt2027::InitClass(int fmtType, int startColNo) {
    std::span<const PubFmtColumnDef> defs;
    switch (fmtType) {
    case 0:
        defs = PubFmtLayout0();
        break;
    case 1:
        defs = PubFmtLayout1();
        break;
    case 2:
        defs = PubFmtLayout2();
        break;
    default:
        return false;
    }
    if (defs.empty())
        return false;
    std::vector<PubFmtColumn> columns;
    columns.reserve(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        const PubFmtColumnDef &def = defs[i];
        PubFmtColumn c;
        c.fieldName = QStringLiteral("COLDATA%1").arg(i + 1, 2, 10, QChar(u'0'));
        c.colName = QString::fromUtf16(def.colName);
        c.fieldType = QString::fromLatin1(def.fieldType);
        c.length = def.length;
        c.signRule = def.signRule;
        c.longName = QString::fromUtf16(def.longName);
        c.padRule = def.padType;
        c.naviNo = def.naviNo;
        c.smallNum = def.smallNum;
        c.maxValue = QString::fromLatin1(def.maxValue);
        c.minValue = c.isText() ? QString() : QStringLiteral("0");
        columns.push_back(std::move(c));
    }
    d->columns = std::move(columns);
    d->byName.clear();
    d->byWideName.clear();
    d->startColNo = startColNo;
    return true;
}

bool ClsPubFmt2027::FileReadOpenText(const QString &path) {
    FileCloseText();
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::ReadOnly))
        return false;
    d->fileNo = 1;
    return true;
}

bool ClsPubFmt2027::FileWriteOpenText(const QString &path, bool openOutput) {
    FileCloseText();
    d->file.setFileName(path);
    const QIODevice::OpenMode mode =
        openOutput ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append);
    if (!d->file.open(mode))
        return false;
    d->fileNo = 1;
    return true;
}

bool ClsPubFmt2027::FileCloseText() {
    bool whole = true;
    if (d->file.isOpen()) {
        const bool writing = d->file.isWritable();
        // The close flushes what is left and keeps the error of a flush or of the close itself.
        d->file.close();
        whole = !writing || d->file.error() == QFileDevice::NoError;
    }
    d->fileNo = 0;
    return whole;
}

bool ClsPubFmt2027::FileEOFText() const {
    return d->fileNo == 0 || !d->file.isReadable() || d->file.atEnd();
}

int ClsPubFmt2027::CountLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int lines = 0;
    QByteArray line;
    while (!file.atEnd()) {
        Impl::readLine(file, line);
        ++lines;
    }
    return lines;
}

int ClsPubFmt2027::FileReadExJIREI() {
    if (d->fileNo == 0 || !d->file.isReadable())
        return -1;
    if (d->file.atEnd())
        return -2;
    QByteArray bytes;
    Impl::readLine(d->file, bytes);
    if (d->file.error() != QFileDevice::NoError)
        return -1;
    const QStringList fields = Impl::split(FromCp932(bytes));
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        PubFmtColumn &c = d->columns[size_t(i)];
        c.value = c.isText() ? QVariant(fields.at(i)) : QVariant(FieldNumberRead(fields.at(i)));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

int ClsPubFmt2027::FileWrite_JireiH23(bool normalEnd) {
    if (d->fileNo == 0 || !d->file.isWritable())
        return -1;
    // The line is made whole first: a column that cannot be written leaves nothing of it in the file.
    QString line;
    for (size_t i = 0; i < d->columns.size(); ++i) {
        const std::optional<QString> f = Impl::field(d->columns[i]);
        if (!f)
            return -1;
        line += *f;
        const bool last = i + 1 == d->columns.size();
        line += last ? (normalEnd ? QStringLiteral("\r\n") : QStringLiteral(",")) : QStringLiteral(",");
    }
    // A character CP932 cannot hold would go in as "?": the line cannot be written.
    if (NotInCp932At(line) >= 0)
        return -1;
    const QByteArray bytes = ToCp932(line);
    if (d->file.write(bytes) != bytes.size())
        return -1;
    return d->file.flush() ? 0 : -1;
}

bool ClsPubFmt2027::ClearData() {
    for (PubFmtColumn &c : d->columns)
        c.value = c.isText() ? QVariant(QString()) : QVariant(0.0);
    return true;
}

} // namespace doza
