#include "exchange/PubFmt2027.h"

#include <QFile>

#include "exchange/PubFmt2027Layouts.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Characters a quoted field may hold that the comma split would otherwise break, and their stand-ins.
struct Placeholder {
    QString character, stand;
};
const std::vector<Placeholder> &placeholders() {
    static const std::vector<Placeholder> list = {{QStringLiteral("\""), QStringLiteral("()@@@@@()")},
                                                  {QStringLiteral(","), QStringLiteral("??@@@@@??")},
                                                  {QString(QChar(0x201D)), QStringLiteral("$$@@@@@$$")},
                                                  {QString(QChar(0x201C)), QStringLiteral("##@@@@@##")},
                                                  {QString(QChar(0xFF0C)), QStringLiteral("!!@@@@@!!")}};
    return list;
}

// The first `bytes` bytes of the text in Shift-JIS; a double-byte character the cut would split is left out.
QString leftCp932Bytes(const QString &text, qsizetype bytes) {
    qsizetype used = 0;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, n);
        const qsizetype w = Cp932ByteLength(ch);
        if (used + w > bytes)
            break;
        used += w;
        out += ch;
        i += n - 1;
    }
    return out;
}

bool isEmptyValue(const QVariant &v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

std::optional<double> numberOf(const QVariant &v) {
    if (!v.isValid())
        return 0.0;
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return CDblText(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString textOf(const QVariant &v) {
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? CStr(d) : v.toString();
}

} // namespace

struct ClsPubFmt2027::Impl {
    std::vector<PubFmtColumn> columns;
    int startColNo = 0;
    QFile file;
    int fileNo = 0;

    int indexOf(const QString &key) const {
        bool isNumber = false;
        const int n = key.trimmed().toInt(&isNumber);
        if (isNumber)
            return (n >= 1 && n <= int(columns.size())) ? n - 1 : -1;
        // A path may come with full-width brackets too.
        if (key.startsWith(u'[') || key.startsWith(QChar(0xFF3B))) {
            const QString wide = ToWide(key);
            for (size_t i = 0; i < columns.size(); ++i)
                if (ToWide(columns[i].longName) == wide)
                    return int(i);
            return -1;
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
            std::optional<double> d = numberOf(v);
            if (!d)
                return std::nullopt;
            if (c.signRule == 0 && *d < 0)
                d = 0.0;
            if (c.signRule == 2 && *d == 0)
                return QString();
            return CStr(*d);
        }
        const auto quoted = [](const QString &t) { return u'"' + t + u'"'; };
        if (c.padRule >= 1 && c.padRule <= 3) {
            if (isEmptyValue(v))
                return quoted(c.padRule == 2   ? QString(c.length, u'0')
                              : c.padRule == 3 ? QString(c.length, u' ')
                                               : QString());
            const std::optional<double> d = numberOf(v);
            return quoted(d ? VbFormat(*d, QString(c.length, u'0')) : textOf(v));
        }
        if (v.isValid() && v.isNull())
            return std::nullopt;
        QString t = v.isValid() ? textOf(v) : QString();
        t.replace(u'"', QChar(0x201D));
        if (t.size() > c.length)
            t = leftCp932Bytes(t, qsizetype(c.length) * 2);
        t = RTrimBlanks(t);
        t.replace(QStringLiteral("\r\n"), QString());
        t.remove(u'\r').remove(u'\n').remove(u'\t');
        return quoted(t);
    }

    // The fields of one line, split at the commas outside quotes.
    static QStringList split(QString line) {
        QString marked;
        bool inside = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line.at(i);
            if (ch == u'"') {
                const bool last = i + 1 == line.size();
                if (inside && !last && line.at(i + 1) != u',')
                    marked += placeholders()[0].stand;
                else {
                    inside = !inside;
                    marked += ch;
                }
            } else if (ch == u',' && inside)
                marked += placeholders()[1].stand;
            else if (ch == QChar(0x201D))
                marked += placeholders()[2].stand;
            else if (ch == QChar(0x201C))
                marked += placeholders()[3].stand;
            else if (ch == QChar(0xFF0C))
                marked += placeholders()[4].stand;
            else
                marked += ch;
        }
        marked.remove(u'"');
        if (marked.isEmpty())
            return {};
        QStringList fields = marked.split(u',');
        for (QString &f : fields)
            for (const Placeholder &p : placeholders()) {
                f.replace(p.stand, p.character);
                f.replace(ToWide(p.stand), p.character);
            }
        return fields;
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

bool ClsPubFmt2027::InitClass(int fmtType, int startColNo) {
    if (fmtType != 0)
        return false;
    std::vector<PubFmtColumn> columns;
    const auto defs = PubFmtLayout0();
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
        columns.push_back(std::move(c));
    }
    d->columns = std::move(columns);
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

void ClsPubFmt2027::FileCloseText() {
    if (d->file.isOpen())
        d->file.close();
    d->fileNo = 0;
}

bool ClsPubFmt2027::FileEOFText() const {
    return d->fileNo == 0 || !d->file.isReadable() || d->file.atEnd();
}

int ClsPubFmt2027::FileReadExJIREI() {
    if (d->fileNo == 0 || !d->file.isReadable())
        return -1;
    if (d->file.atEnd())
        return -2;
    // A line ends at CR LF or at a CR alone.
    QByteArray bytes;
    char ch = 0;
    while (d->file.getChar(&ch)) {
        if (ch == '\r') {
            char next = 0;
            if (d->file.peek(&next, 1) == 1 && next == '\n')
                d->file.getChar(&next);
            break;
        }
        if (ch == '\n')
            break;
        bytes += ch;
    }
    if (d->file.error() != QFileDevice::NoError)
        return -1;
    const QStringList fields = Impl::split(FromCp932(bytes));
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        PubFmtColumn &c = d->columns[size_t(i)];
        c.value = c.isText() ? QVariant(fields.at(i)) : QVariant(Val(fields.at(i)));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

int ClsPubFmt2027::FileWrite_JireiH23(bool normalEnd) {
    if (d->fileNo == 0 || !d->file.isWritable())
        return -1;
    for (size_t i = 0; i < d->columns.size(); ++i) {
        const std::optional<QString> f = Impl::field(d->columns[i]);
        if (!f)
            return -1;
        const bool last = i + 1 == d->columns.size();
        const QByteArray item = ToCp932(*f) + (last ? (normalEnd ? "\r\n" : ",") : ",");
        if (d->file.write(item) != item.size())
            return -1;
    }
    return d->file.flush() ? 0 : -1;
}

void ClsPubFmt2027::ClearData() {
    for (PubFmtColumn &c : d->columns)
        c.value = c.isText() ? QVariant(QString()) : QVariant(0.0);
}

} // namespace doza
