#include "common/TextFile.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cstring>
#include <mutex>

#include "common/RecordHelpers.h"
#include "exchange/FieldText.h"
#include "exchange/TableRecord.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr qint64 kBlockBytes = qint64(1) << 20;

// The platform's file errors the single-value writers raise.
constexpr long kErrBadCall = 5;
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

// A value in quoted notation: texts in double quotes as they stand (a quote inside written once, line breaks
// unchanged), numbers plain, marked forms for yes/no, Null and dates, nothing for the empty value.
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
    if (IsIntegerVariant(v))
        return v.toString();
    if (IsFloatVariant(v))
        return CStr(v.toDouble());
    return QuotedAsIs(v.toString());
}

// A value in its ordinary text form, without quotes; Null gives nothing.
QString plainText(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isDateVariant(v))
        return dateText(v, QStringLiteral("yyyy/MM/dd"), QStringLiteral("H:mm:ss"));
    if (IsFloatVariant(v))
        return CStr(v.toDouble());
    return v.toString();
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

// The CP932 decoding of the platform converter as lookup tables, taken once from FromCp932 for every single
// byte and every byte pair: decoding a block is then a table walk that gives exactly what the converter
// gives, invalid and truncated sequences included (U+FFFD for the first byte, decoding goes on behind it).
class Cp932Table {
public:
    static const Cp932Table &instance() {
        static const Cp932Table table;
        return table;
    }

    // Writes the UTF-16 units of the bytes to out (room for size units) and returns their number.
    qsizetype decode(const uchar *in, qsizetype size, char16_t *out) const {
        char16_t *const start = out;
        const uchar *const end = in + size;
        while (in < end) {
            const uchar b = *in;
            if (b < 0x80 && m_single[b] == b) {
                *out++ = b;
                ++in;
                continue;
            }
            char16_t c = m_single[b];
            if (c != kNone) {
                ++in;
            } else if (b >= 0x80 && in + 1 < end && (c = m_pair[b - 0x80][in[1]]) != kNone) {
                in += 2;
            } else {
                c = 0xFFFD;
                ++in;
            }
            *out++ = c;
        }
        return out - start;
    }

private:
    static constexpr char16_t kNone = 0xFFFF; // no character of CP932 maps there

    Cp932Table() {
        for (int b = 0; b < 256; ++b) {
            const char one = char(b);
            const QString s = FromCp932(&one, 1);
            m_single[b] = s.size() == 1 && s[0] != QChar(0xFFFD) ? s[0].unicode() : kNone;
        }
        for (int lead = 0x80; lead < 0x100; ++lead) {
            for (int trail = 0; trail < 0x100; ++trail) {
                m_pair[lead - 0x80][trail] = kNone;
                if (m_single[lead] != kNone)
                    continue;
                const char two[2] = {char(lead), char(trail)};
                const QString s = FromCp932(two, 2);
                if (s.size() == 1 && s[0] != QChar(0xFFFD))
                    m_pair[lead - 0x80][trail] = s[0].unicode();
            }
        }
    }

    char16_t m_single[256];
    char16_t m_pair[128][256];
};

} // namespace

TextFileError::TextFileError(long n, const QString &d)
    : std::runtime_error(d.toStdString()), number(n), description(d) {}

// --- the buffered reader ---

bool Cp932TextReader::open(const QString &path) {
    close();
    m_file.setFileName(ResolvePath(NativeSeparators(path)));
    if (path.isEmpty() || !m_file.open(QIODevice::ReadOnly))
        return false;
    m_fileDone = false;
    // A file with LFs but no CR at all was written with LF line ends; one CR anywhere keeps the CR LF rule.
    bool cr = false, lf = false;
    QByteArray chunk;
    while (!cr && !(chunk = m_file.read(kBlockBytes)).isEmpty()) {
        cr = chunk.contains('\r');
        lf = lf || chunk.contains('\n');
    }
    m_lfOnly = lf && !cr;
    m_file.seek(0);
    // Room for one block and a line carried over from the one before.
    m_buf.resize(size_t(qBound<qint64>(4096, m_file.size(), kBlockBytes)) + 4096);
    return true;
}

void Cp932TextReader::checkUtf8(const char *data, qint64 size) {
    if (m_utf8Settled)
        return;
    if (size <= 0) {
        // A sequence the file cuts short begins no character.
        if (m_utf8Due > 0)
            ++m_utf8Stray;
        m_utf8Due = 0;
        return;
    }
    const auto *p = reinterpret_cast<const uchar *>(data);
    if (!m_rawStarted)
        m_utf8Bom = size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
    m_rawStarted = true;
    // Counting stops once the rest of the file cannot change the judgement: after a byte order mark, or when
    // even two-byte characters throughout the rest would leave too many stray bytes (CP932 text soon does).
    constexpr qint64 kSlice = 4096;
    for (qint64 from = 0; from < size && !m_utf8Settled; from += kSlice) {
        const qint64 n = qMin(kSlice, size - from);
        countUtf8(p + from, n);
        m_rawCounted += n;
        const qint64 rest = qMax<qint64>(0, m_file.size() - m_rawCounted);
        m_utf8Settled = m_utf8Bom || (m_utf8Stray > 0 && m_utf8Two + m_utf8Longer + rest / 2 + 1 < 10 * m_utf8Stray);
    }
}

void Cp932TextReader::countUtf8(const uchar *p, qint64 size) {
    for (qint64 i = 0; i < size; ++i) {
        // Runs of ASCII eight bytes at a time.
        while (m_utf8Due == 0 && i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const uchar b = p[i];
        if (m_utf8Due > 0) {
            if (b >= m_utf8Lo && b <= m_utf8Hi) {
                m_utf8Lo = 0x80;
                m_utf8Hi = 0xBF;
                if (--m_utf8Due == 0)
                    ++(m_utf8Len == 2 ? m_utf8Two : m_utf8Longer);
                continue;
            }
            // The sequence breaks off; this byte begins anew.
            ++m_utf8Stray;
            m_utf8Due = 0;
        }
        if (b < 0x80)
            continue;
        // Well-formed sequences only: no overlong forms, surrogates or values past U+10FFFF.
        m_utf8Lo = 0x80;
        m_utf8Hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            m_utf8Len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_utf8Len = 3;
            if (b == 0xE0)
                m_utf8Lo = 0xA0;
            else if (b == 0xED)
                m_utf8Hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_utf8Len = 4;
            if (b == 0xF0)
                m_utf8Lo = 0x90;
            else if (b == 0xF4)
                m_utf8Hi = 0x8F;
        } else {
            ++m_utf8Stray;
            continue;
        }
        m_utf8Due = m_utf8Len - 1;
    }
}

// Whether the bytes read are a UTF-8 text rather than the CP932 text expected: a byte order mark; bytes that
// only UTF-8 reads whole; or well-formed UTF-8 characters, some of three or four bytes (every kana, kanji and
// full-width form), at least ten times as many as the bytes that begin none. Most CP932 kana and kanji begin
// with a byte that can only continue a UTF-8 character, so CP932 text has few UTF-8 characters beside its
// stray bytes (at most three to one, in one short word); half-width katakana, the CP932 text that can be
// UTF-8 throughout, form two-byte characters only (ﾂｱ is C2 B1).
bool Cp932TextReader::utf8Text(bool cp932Fails) const {
    if (m_utf8Bom)
        return true;
    const qint64 good = m_utf8Two + m_utf8Longer;
    if (cp932Fails && good > 0 && m_utf8Stray == 0)
        return true;
    return m_utf8Longer > 0 && good >= 10 * m_utf8Stray;
}

void Cp932TextReader::noteLine(QStringView line) {
    ++m_lines;
    const TextFault before = m_fault;
    noteText(line);
    if (before == TextFault::None && m_fault != TextFault::None)
        m_faultLine = m_lines;
}

void Cp932TextReader::noteText(QStringView text) {
    if (m_fault != TextFault::None)
        return;
    for (const QChar c : text) {
        // CP932 has no U+FFFD: the table gives it only for bytes that are no CP932 text.
        if (c.unicode() == 0 || c.unicode() == 0xFFFD) {
            m_fault = c.unicode() == 0 ? TextFault::Nul : TextFault::NotCp932;
            return;
        }
    }
}

TextFault Cp932TextReader::fault() const {
    if (m_fault == TextFault::NotCp932 && utf8Text(true))
        return TextFault::Utf8;
    // A UTF-8 text that CP932 also reads is known only once the whole file is read.
    if (m_fault == TextFault::None && m_fileDone && m_pos >= m_end && utf8Text(false))
        return TextFault::Utf8;
    return m_fault;
}

QString TextFaultMessage(const QString &path, TextFault fault, qint64 line) {
    const QString where = QStringLiteral("ファイル「") + NativeSeparators(path) + QStringLiteral("」");
    const QString at = line > 0 ? QStringLiteral("の") + QString::number(line) + QStringLiteral("行目") : QString();
    switch (fault) {
    case TextFault::Nul:
        return where + at + QStringLiteral("にNUL文字（00）が含まれています。テキストファイルではありません。");
    case TextFault::NotCp932:
        return where + at + QStringLiteral("にShift-JIS（CP932）として読めない文字があります。");
    case TextFault::Utf8:
        return where + QStringLiteral("はUTF-8で保存されています。Shift-JIS（CP932）で保存し直してください。");
    default:
        return QString();
    }
}

QString TextFileFaultMessage(const QString &path) {
    Cp932TextReader reader;
    if (!reader.open(path))
        return QString();
    // Read to the end past bytes that are no CP932 text: whether they are UTF-8 is a matter of the whole file.
    QStringView line;
    while (reader.fault() != TextFault::Nul && reader.readLine(line, true)) {
    }
    return TextFaultMessage(path, reader.fault(), reader.faultLine());
}

void Cp932TextReader::close() {
    if (m_file.isOpen())
        m_file.close();
    m_buf = std::vector<char16_t>();
    m_pos = 0;
    m_end = 0;
    m_carry = QByteArray();
    m_block = QByteArray();
    m_fileDone = true;
    m_lfOnly = false;
    m_lines = 0;
    m_fault = TextFault::None;
    m_faultLine = 0;
    m_utf8Two = 0;
    m_utf8Longer = 0;
    m_utf8Stray = 0;
    m_utf8Bom = false;
    m_rawStarted = false;
    m_utf8Settled = false;
    m_rawCounted = 0;
    m_utf8Due = 0;
}

// Decodes into the buffer's own storage, which is reused from block to block.
void Cp932TextReader::decodeAppend(const char *data, qsizetype size) {
    if (size <= 0)
        return;
    // CP932 never gives more UTF-16 units than bytes.
    if (m_buf.size() < size_t(m_end + size))
        m_buf.resize(size_t(m_end + size));
    m_end += Cp932Table::instance().decode(reinterpret_cast<const uchar *>(data), size, m_buf.data() + m_end);
}

bool Cp932TextReader::fill() {
    if (m_fileDone)
        return false;
    if (m_pos > 0) {
        // The unread rest moves to the front; the storage stays.
        std::memmove(m_buf.data(), m_buf.data() + m_pos, size_t(m_end - m_pos) * 2);
        m_end -= m_pos;
        m_pos = 0;
    }
    for (;;) {
        // Small files get a block of their own size.
        const qint64 want = qBound<qint64>(4096, m_file.size() - m_file.pos(), kBlockBytes);
        m_block.resize(want);
        const qint64 got = m_file.read(m_block.data(), want);
        checkUtf8(m_block.constData(), got);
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
        qsizetype from = 0;
        if (!m_carry.isEmpty()) {
            // The carried bytes end their line with the block's first CR or LF.
            while (b[from] != '\r' && b[from] != '\n')
                ++from;
            m_carry.append(b, ++from);
            decodeAppend(m_carry.constData(), m_carry.size());
            m_carry.clear();
        }
        decodeAppend(b + from, cut - from);
        m_carry.append(b + cut, qsizetype(got) - cut);
        return true;
    }
}

bool Cp932TextReader::atEnd() {
    while (m_pos >= m_end)
        if (!fill())
            return true;
    return false;
}

qint64 Cp932TextReader::bytesLeft() const {
    const qint64 unread = m_file.isOpen() && !m_fileDone ? qMax<qint64>(0, m_file.size() - m_file.pos()) : 0;
    return unread + m_carry.size() + (m_end - m_pos);
}

int Cp932TextReader::peek() {
    return atEnd() ? -1 : int(m_buf[size_t(m_pos)]);
}

int Cp932TextReader::peekAt(qsizetype offset) {
    while (m_pos + offset >= m_end)
        if (!fill())
            return -1;
    return int(m_buf[size_t(m_pos + offset)]);
}

bool Cp932TextReader::readLine(QStringView &line, bool loneCrEnds) {
    if (!readLineText(line, loneCrEnds))
        return false;
    noteLine(line);
    return true;
}

bool Cp932TextReader::readLineText(QStringView &line, bool loneCrEnds) {
    if (atEnd())
        return false;
    qsizetype scan = 0; // relative to m_pos, which fill() may move
    const char16_t end = m_lfOnly ? u'\n' : u'\r';
    for (;;) {
        const QStringView rest(m_buf.data() + m_pos + scan, m_end - m_pos - scan);
        const qsizetype found = rest.indexOf(QChar(end));
        if (found < 0) {
            scan = m_end - m_pos;
            if (fill())
                continue;
            line = QStringView(m_buf.data() + m_pos, m_end - m_pos);
            m_pos = m_end;
            m_lastLineEnded = false;
            return true;
        }
        if (m_lfOnly) {
            const qsizetype k = m_pos + scan + found;
            line = QStringView(m_buf.data() + m_pos, k - m_pos);
            m_pos = k + 1;
            m_lastLineEnded = true;
            return true;
        }
        qsizetype k = m_pos + scan + found;
        if (k + 1 == m_end) {
            // Whether an LF follows is in the next block.
            scan = k - m_pos;
            if (fill())
                continue;
            k = m_pos + scan; // fill() may have moved the text even when the file had nothing more
        }
        const bool lf = k + 1 < m_end && m_buf[size_t(k + 1)] == u'\n';
        if (!lf && !loneCrEnds) {
            scan = k + 1 - m_pos;
            continue;
        }
        line = QStringView(m_buf.data() + m_pos, k - m_pos);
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

bool ClsTextFile::ReadOpenTextChecked(const QString &szFullPath, QString &fault) {
    fault = TextFileFaultMessage(szFullPath);
    if (!fault.isEmpty()) {
        // Opened and closed, so that the object ends as after a failed open.
        ReadOpenText(szFullPath);
        CloseText();
        return false;
    }
    return ReadOpenText(szFullPath);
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

TextFault ClsTextFile::Fault() const {
    return m_file && m_file->reading ? m_file->reader.fault() : TextFault::None;
}

qint64 ClsTextFile::FaultLine() const {
    return m_file && m_file->reading ? m_file->reader.faultLine() : 0;
}

QVariant ClsTextFile::COLDATA(qint32 lnIndex) const {
    if (lnIndex < 1 || lnIndex > m_colCnt || lnIndex > m_cols.size())
        return QVariant();
    return m_cols[lnIndex - 1];
}

QStringList ClsTextFile::splitLine(QStringView line, const QString &delimiter) {
    // Quotes are never doubled in these files: each one is a character of the text unless the delimiter or
    // the line end follows it. Every other character reads as the file holds it, marker texts too.
    QStringList fields = SplitQuotedFields(line, delimiter, QuoteRule::Undoubled);
    if (fields.size() == 1 && fields[0].isEmpty())
        return {};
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
    const int lineEnd = r.lfOnly() ? u'\n' : u'\r';
    item.clear();
    m_lastItemQuoted = false;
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
        m_lastItemQuoted = true;
        r.skip();
        for (;;) {
            c = r.peek();
            if (c < 0)
                return false; // the file ends inside the quotes
            r.skip();
            // A quote closes the text before a comma, a line end or the end of the file (blanks between
            // allowed); any other stays part of the text, as the line split takes it (quotes are written once,
            // never doubled).
            if (c == u'"') {
                qsizetype k = 0;
                int next = r.peek();
                while (next == u' ' || next == u'\t')
                    next = r.peekAt(++k);
                if (next < 0 || next == u',' || next == lineEnd)
                    break;
            }
            item += QChar(char16_t(c));
        }
        // Whatever stands between the closing quote and the separator is dropped.
        while ((c = r.peek()) >= 0 && c != u',' && c != lineEnd)
            r.skip();
    } else {
        while ((c = r.peek()) >= 0 && c != u',' && c != lineEnd) {
            item += QChar(char16_t(c));
            r.skip();
        }
        item = unmarkItem(RTrimBlanks(item));
    }
    r.noteText(item);
    m_itemAfterComma = c == u',';
    if (c == u',') {
        r.skip();
    } else if (c == lineEnd) {
        r.skip();
        if (c == u'\r' && r.peek() == u'\n')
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

bool ClsTextFile::FileReadItem(QString &item) {
    item.clear();
    if (!m_file || !m_file->reading)
        return false;
    return readItem(item);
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
    // A character CP932 cannot hold would be written as another: the line is refused instead.
    if (!m_file || m_file->reading || NotInCp932At(line) >= 0)
        return false;
    const QByteArray bytes = ToCp932(line) + "\r\n";
    return m_file->writer.write(bytes) == bytes.size();
}

void ClsTextFile::writeText(const QString &text) {
    if (!m_file)
        throw TextFileError(kErrBadFileNumber, QStringLiteral("ファイル名または番号が不正です。"));
    if (m_file->reading)
        throw TextFileError(kErrBadFileMode, QStringLiteral("ファイル モードが不正です。"));
    // The writers name such a text before they write; one that reaches here is refused, not written as "?".
    if (const QString bad = NotInCp932Named(text); !bad.isEmpty())
        throw TextFileError(kErrBadCall, QStringLiteral("Shift-JISで書けない文字") + bad +
                                             QStringLiteral("があるため、書き出せません。"));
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
        // Quotes stay single: the other installations read these bytes. Writers check their texts beforehand
        // (UncarriedQuotedText).
        out = QuotedAsIs(text, CsvLineBreaks::Remove);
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
