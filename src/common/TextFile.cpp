#include "common/TextFile.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "exchange/TableRecord.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr qint64 kBlockBytes = qint64(1) << 20;

// The platform's file errors the single-value writers raise.
constexpr long kErrBadFileNumber = 52;
constexpr long kErrBadFileMode = 54;
constexpr long kErrDeviceIo = 57;
constexpr long kErrDiskFull = 61;

// Process-wide file numbers 1 to 511; each open file holds the lowest free one at the moment of opening.
class FileNumbers {
public:
    static FileNumbers &instance() {
        static FileNumbers pool;
        return pool;
    }
    qint16 take(QIODevice *device) {
        std::lock_guard lock(m_mutex);
        for (size_t i = 1; i < m_slots.size(); ++i) {
            if (!m_slots[i].taken) {
                m_slots[i] = {true, device};
                return qint16(i);
            }
        }
        return 0;
    }
    void release(qint16 no) {
        std::lock_guard lock(m_mutex);
        if (no > 0 && size_t(no) < m_slots.size())
            m_slots[size_t(no)] = {};
    }
    QIODevice *device(qint16 no) {
        std::lock_guard lock(m_mutex);
        return no > 0 && size_t(no) < m_slots.size() ? m_slots[size_t(no)].device : nullptr;
    }

private:
    struct Slot {
        bool taken = false;
        QIODevice *device = nullptr;
    };
    std::mutex m_mutex;
    std::array<Slot, 512> m_slots{};
};

const QString kQuoteMark = QStringLiteral("()@@@@@()");
const QString kDelimiterMark = QStringLiteral("??@@@@@??");
const QString kRightQuoteMark = QStringLiteral("$$@@@@@$$");
const QString kLeftQuoteMark = QStringLiteral("##@@@@@##");
const QString kWideCommaMark = QStringLiteral("!!@@@@@!!");
constexpr char16_t kRightQuote = u'\u201D';
constexpr char16_t kLeftQuote = u'\u201C';
constexpr char16_t kWideComma = u'\uFF0C';

bool isIntegerVariant(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isFloatVariant(const QVariant &v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool isDateVariant(const QVariant &v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime;
}

QString dateText(const QVariant &v, const QString &dateForm, const QString &timeForm) {
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(timeForm);
    const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    QString s = dt.date().toString(dateForm);
    if (dt.time() != QTime(0, 0))
        s += QLatin1Char(' ') + dt.time().toString(timeForm);
    return s;
}

// A value in quoted notation: texts in double quotes as they stand, numbers plain, marked forms for yes/no,
// Null and dates, nothing for the empty value.
QString quotedText(const QVariant &v) {
    if (!v.isValid())
        return QString();
    if (v.isNull())
        return QStringLiteral("#NULL#");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    if (isDateVariant(v))
        return QLatin1Char('#') + dateText(v, QStringLiteral("yyyy-MM-dd"), QStringLiteral("HH:mm:ss")) +
               QLatin1Char('#');
    if (isIntegerVariant(v))
        return v.toString();
    if (isFloatVariant(v))
        return CStr(v.toDouble());
    return QLatin1Char('"') + v.toString() + QLatin1Char('"');
}

// A value in its ordinary text form, without quotes; Null gives nothing.
QString plainText(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isDateVariant(v))
        return dateText(v, QStringLiteral("yyyy/MM/dd"), QStringLiteral("H:mm:ss"));
    if (isFloatVariant(v))
        return CStr(v.toDouble());
    return v.toString();
}

QString removeLineBreaks(QString s) {
    s.remove(u'\r');
    s.remove(u'\n');
    s.remove(u'\t');
    return s;
}

// An unquoted item in one of the marked forms quoted notation writes for yes/no, Null and dates.
QString unmarkItem(const QString &item) {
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

void restoreSpecialChars(QString &s) {
    if (!s.contains(u'@'))
        return;
    s.replace(kQuoteMark, QStringLiteral("\""));
    s.replace(kDelimiterMark, QStringLiteral(","));
    s.replace(kRightQuoteMark, QString(QChar(kRightQuote)));
    s.replace(kLeftQuoteMark, QString(QChar(kLeftQuote)));
    s.replace(kWideCommaMark, QString(QChar(kWideComma)));
}

} // namespace

TextFileError::TextFileError(long n, const QString &d)
    : std::runtime_error(d.toStdString()), number(n), description(d) {}

// --- the buffered reader ---

Cp932TextReader::Cp932TextReader() : m_cd(iconv_open("UTF-16LE", "CP932")) {}

Cp932TextReader::~Cp932TextReader() {
    if (m_cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(m_cd);
}

bool Cp932TextReader::open(const QString &path) {
    close();
    m_file.setFileName(ResolvePath(NativeSeparators(path)));
    if (path.isEmpty() || !m_file.open(QIODevice::ReadOnly))
        return false;
    m_fileDone = false;
    return true;
}

void Cp932TextReader::close() {
    if (m_file.isOpen())
        m_file.close();
    m_buf = QString();
    m_pos = 0;
    m_carry = QByteArray();
    m_block = QByteArray();
    m_fileDone = true;
}

// Decodes into the buffer's own storage, which is reused from block to block.
void Cp932TextReader::decodeAppend(const char *data, qsizetype size) {
    if (size <= 0)
        return;
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
        m_buf += FromCp932(data, size);
        return;
    }
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    const qsizetype old = m_buf.size();
    m_buf.resize(old + size); // CP932 never gives more UTF-16 units than bytes
    char *in = const_cast<char *>(data);
    size_t inLeft = size_t(size);
    char *out = reinterpret_cast<char *>(m_buf.data() + old);
    size_t outLeft = size_t(size) * 2;
    while (inLeft > 0) {
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            if (errno == E2BIG || outLeft < 2)
                break; // cannot happen: every byte gives at most one unit
            // An invalid or truncated sequence: its first byte becomes U+FFFD and decoding goes on behind it.
            const char16_t replacement = 0xFFFD;
            std::memcpy(out, &replacement, 2);
            out += 2;
            outLeft -= 2;
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    m_buf.truncate(old + qsizetype(size_t(size) * 2 - outLeft) / 2);
}

bool Cp932TextReader::fill() {
    if (m_fileDone)
        return false;
    if (m_pos > 0) {
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    for (;;) {
        m_block.resize(kBlockBytes);
        const qint64 got = m_file.read(m_block.data(), kBlockBytes);
        if (got <= 0) {
            m_fileDone = true;
            if (m_carry.isEmpty())
                return false;
            decodeAppend(m_carry.constData(), m_carry.size());
            m_carry.clear();
            return true;
        }
        // Only what follows the last CR or LF waits for the next block.
        const char *b = m_block.constData();
        qsizetype cut = qsizetype(got);
        while (cut > 0 && b[cut - 1] != '\r' && b[cut - 1] != '\n')
            --cut;
        if (cut == 0) {
            m_carry.append(b, qsizetype(got));
            continue;
        }
        if (m_carry.isEmpty()) {
            decodeAppend(b, cut);
        } else {
            m_carry.append(b, cut);
            decodeAppend(m_carry.constData(), m_carry.size());
            m_carry.clear();
        }
        m_carry.append(b + cut, qsizetype(got) - cut);
        return true;
    }
}

bool Cp932TextReader::atEnd() {
    while (m_pos >= m_buf.size())
        if (!fill())
            return true;
    return false;
}

qint64 Cp932TextReader::bytesLeft() const {
    const qint64 unread = m_file.isOpen() && !m_fileDone ? qMax<qint64>(0, m_file.size() - m_file.pos()) : 0;
    return unread + m_carry.size() + (m_buf.size() - m_pos);
}

int Cp932TextReader::peek() {
    return atEnd() ? -1 : int(m_buf[m_pos].unicode());
}

bool Cp932TextReader::readLine(QStringView &line, bool loneCrEnds) {
    if (atEnd())
        return false;
    qsizetype scan = 0; // relative to m_pos, which fill() may move
    for (;;) {
        const qsizetype k = m_buf.indexOf(u'\r', m_pos + scan);
        if (k < 0) {
            scan = m_buf.size() - m_pos;
            if (fill())
                continue;
            line = QStringView(m_buf).mid(m_pos);
            m_pos = m_buf.size();
            m_lastLineEnded = false;
            return true;
        }
        if (k + 1 == m_buf.size()) {
            // Whether an LF follows is in the next block.
            scan = k - m_pos;
            if (fill())
                continue;
        }
        const bool lf = k + 1 < m_buf.size() && m_buf[k + 1] == u'\n';
        if (!lf && !loneCrEnds) {
            scan = k + 1 - m_pos;
            continue;
        }
        line = QStringView(m_buf).mid(m_pos, k - m_pos);
        m_pos = k + (lf ? 2 : 1);
        m_lastLineEnded = true;
        return true;
    }
}

// --- the text-file class ---

struct ClsTextFile::OpenFile {
    qint16 no = 0;
    bool reading = false;
    Cp932TextReader reader;
    QFile writer;
    ~OpenFile() {
        if (writer.isOpen())
            writer.close();
        reader.close();
        FileNumbers::instance().release(no);
    }
};

ClsTextFile::ClsTextFile() = default;

ClsTextFile::~ClsTextFile() {
    CloseText();
    m_abandoned.clear();
    m_fullPath.clear();
}

bool ClsTextFile::open(const QString &path, bool forReading, bool truncate) {
    auto f = std::make_unique<OpenFile>();
    f->reading = forReading;
    bool ok = false;
    if (forReading) {
        ok = f->reader.open(path);
    } else if (!path.isEmpty()) {
        f->writer.setFileName(ResolvePath(NativeSeparators(path)));
        ok = f->writer.open(truncate ? QIODevice::WriteOnly | QIODevice::Truncate
                                     : QIODevice::WriteOnly | QIODevice::Append);
    }
    if (ok) {
        f->no = FileNumbers::instance().take(forReading ? nullptr : &f->writer);
        ok = f->no != 0; // false when every file number is in use
    }
    // A file held from before is not closed here; the object keeps it open until it goes.
    if (m_file)
        m_abandoned.push_back(std::move(m_file));
    m_fullPath = path;
    m_itemAfterComma = false;
    if (ok)
        m_file = std::move(f);
    m_fileNo = ok ? m_file->no : 0;
    return ok;
}

bool ClsTextFile::ReadOpenText(const QString &szFullPath) {
    return open(szFullPath, true, false);
}

bool ClsTextFile::WriteOpenText(const QString &szFullPath, bool bOpenOutPut) {
    return open(szFullPath, false, bOpenOutPut);
}

void ClsTextFile::CloseText() {
    m_file.reset();
    m_fileNo = 0;
}

bool ClsTextFile::EOFText() const {
    return !m_file || !m_file->reading || m_file->reader.atEnd();
}

QVariant ClsTextFile::COLDATA(qint32 lnIndex) const {
    if (lnIndex < 1 || lnIndex > m_colCnt || lnIndex > m_cols.size())
        return QVariant();
    return m_cols[lnIndex - 1];
}

QStringList ClsTextFile::splitLine(QStringView line, const QString &delimiter) {
    const qsizetype n = line.size();
    QString masked;
    masked.reserve(n + 16);
    bool inQuotes = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = line[i];
        if (c == u'"') {
            if (inQuotes && !line.mid(i + 1).startsWith(delimiter) && i + 1 < n) {
                masked += kQuoteMark;
            } else {
                inQuotes = !inQuotes;
                masked += c;
            }
            ++i;
        } else if (inQuotes && line.mid(i).startsWith(delimiter)) {
            masked += kDelimiterMark;
            i += delimiter.size();
        } else {
            if (c == kRightQuote)
                masked += kRightQuoteMark;
            else if (c == kLeftQuote)
                masked += kLeftQuoteMark;
            else if (c == kWideComma)
                masked += kWideCommaMark;
            else
                masked += c;
            ++i;
        }
    }
    masked.remove(u'"');
    if (masked.isEmpty())
        return {};
    QStringList fields = masked.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString &f : fields)
        restoreSpecialChars(f);
    return fields;
}

qint16 ClsTextFile::FileReadExNonObj(bool bSkipFlg, const QString &szDelimiter) {
    if (EOFText())
        return -2;
    m_cols.clear();
    QStringView line;
    if (!m_file->reader.readLine(line, true))
        return -1;
    m_itemAfterComma = false;
    if (bSkipFlg)
        return 0;
    const QStringList fields = splitLine(line, szDelimiter.isEmpty() ? QStringLiteral(",") : szDelimiter);
    m_colCnt = qint32(fields.size());
    m_cols = fields;
    return m_colCnt == 0 ? -1 : 0;
}

qint16 ClsTextFile::FileReadEx(TableRecord &obTFmt, bool bSkipFlg) {
    if (EOFText())
        return -2;
    try {
        QStringView line;
        if (!m_file->reader.readLine(line, true))
            return -1;
        m_itemAfterComma = false;
        if (bSkipFlg)
            return 0;
        const QStringList fields = splitLine(line, QStringLiteral(","));
        m_colCnt = qint32(fields.size());
        ClsT_ClearData(obTFmt);
        // Fields beyond the object's columns address no column: its writer stores nothing for them.
        const qint32 n = qMin(m_colCnt, obTFmt.ItemCount());
        for (qint32 i = 1; i <= n; ++i) {
            bool failed = false;
            obTFmt.SetCOLDATA(i, ClsT_TextToValue(obTFmt, fields[i - 1], i, failed));
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

bool ClsTextFile::readItem(QString &item) {
    Cp932TextReader &r = m_file->reader;
    item.clear();
    int c = r.peek();
    while (c == u' ' || c == u'\t') {
        r.skip();
        c = r.peek();
    }
    if (c < 0) {
        // Only a comma just before the end announces one more (empty) item.
        const bool announced = m_itemAfterComma;
        m_itemAfterComma = false;
        return announced;
    }
    if (c == u'"') {
        r.skip();
        for (;;) {
            c = r.peek();
            if (c < 0)
                return false; // the file ends inside the quotes
            r.skip();
            if (c == u'"')
                break;
            item += QChar(char16_t(c));
        }
        // Whatever stands between the closing quote and the separator is dropped.
        while ((c = r.peek()) >= 0 && c != u',' && c != u'\r')
            r.skip();
    } else {
        while ((c = r.peek()) >= 0 && c != u',' && c != u'\r') {
            item += QChar(char16_t(c));
            r.skip();
        }
        item = unmarkItem(RTrimBlanks(item));
    }
    m_itemAfterComma = c == u',';
    if (c == u',') {
        r.skip();
    } else if (c == u'\r') {
        r.skip();
        if (r.peek() == u'\n')
            r.skip();
    }
    return true;
}

qint16 ClsTextFile::FileRead(TableRecord &obTFmt) {
    if (EOFText())
        return -2;
    try {
        for (qint32 i = 1; i <= obTFmt.ItemCount(); ++i) {
            QString item;
            if (!readItem(item))
                return -1;
            bool failed = false;
            obTFmt.SetCOLDATA(i, ClsT_TextToValue(obTFmt, item, i, failed));
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

QString ClsTextFile::FileReadGetLine() {
    if (EOFText())
        return QString();
    QStringView line;
    if (!m_file->reader.readLine(line, true))
        return QString();
    m_itemAfterComma = false;
    return line.toString();
}

bool ClsTextFile::writeLine(const QString &line) {
    if (!m_file || m_file->reading)
        return false;
    const QByteArray bytes = ToCp932(line) + "\r\n";
    return m_file->writer.write(bytes) == bytes.size();
}

void ClsTextFile::writeText(const QString &text) {
    if (!m_file)
        throw TextFileError(kErrBadFileNumber, QStringLiteral("ファイル名または番号が不正です。"));
    if (m_file->reading)
        throw TextFileError(kErrBadFileMode, QStringLiteral("ファイル モードが不正です。"));
    const QByteArray bytes = ToCp932(text);
    if (m_file->writer.write(bytes) != bytes.size()) {
        if (m_file->writer.error() == QFileDevice::ResourceError)
            throw TextFileError(kErrDiskFull, QStringLiteral("ディスクの空き容量が不足しています。"));
        throw TextFileError(kErrDeviceIo, QStringLiteral("デバイス I/O エラーです。"));
    }
}

bool ClsTextFile::FileWrite(const TableRecord &obTFmt) {
    try {
        QStringList items;
        for (qint32 i = 1; i <= obTFmt.ItemCount(); ++i) {
            const QVariant v = obTFmt.COLDATA(i);
            if (ClsT_IsNumericType(obTFmt.ColType(i)))
                items << CStr(Val(plainText(v)));
            else
                items << quotedText(v);
        }
        return writeLine(items.join(u','));
    } catch (...) {
        return false;
    }
}

bool ClsTextFile::FileTitleWrite(const TableRecord &obTFmt) {
    try {
        QStringList items;
        for (qint32 i = 1; i <= obTFmt.ItemCount(); ++i)
            items << quotedText(obTFmt.ColTitle(i));
        return writeLine(items.join(u','));
    } catch (...) {
        return false;
    }
}

bool ClsTextFile::FileWriteNonObj(const QVariant &vData, bool bEnd) {
    writeText(quotedText(vData) + (bEnd ? QStringLiteral("\r\n") : QStringLiteral(",")));
    return true;
}

bool ClsTextFile::FileWriteComma(bool bEnd) {
    writeText(bEnd ? QStringLiteral(",\r\n") : QStringLiteral(","));
    return true;
}

bool ClsTextFile::FileWriteNonObjEx(const QVariant &vData, bool bEnd, const QString &szDelimiter) {
    QString out;
    if (vData.typeId() == QMetaType::QString) {
        const QString text = RTrimBlanks(vData.toString());
        out = text.isEmpty() ? QStringLiteral("\"\"") : QLatin1Char('"') + removeLineBreaks(text) + QLatin1Char('"');
    } else {
        out = plainText(vData);
    }
    out += bEnd ? QStringLiteral("\r\n") : (szDelimiter.isEmpty() ? QStringLiteral(",") : szDelimiter);
    writeText(out);
    return true;
}

QIODevice *TextFileDevice(qint16 fileNo) {
    return FileNumbers::instance().device(fileNo);
}

} // namespace doza
