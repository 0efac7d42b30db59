#include "common/CsvReader.h"

#include "common/TextFile.h"

namespace doza {

namespace {

// The parser counts characters and fields in 16 bits.
constexpr qsizetype kMaxCount = 32767;

const QChar kCrLf[2] = {QChar(u'\r'), QChar(u'\n')};

[[noreturn]] void raise(long number, const char16_t *description) {
    throw CsvReaderError(number, QStringLiteral("ClsCsvReader"), QString::fromUtf16(description));
}

[[noreturn]] void raiseFormat() {
    throw CsvReaderError(csverr::Format, QStringLiteral("ReadLineInternal"), QStringLiteral("書式が不正です。"));
}

} // namespace

CsvReaderError::CsvReaderError(long n, const QString &s, const QString &d)
    : std::runtime_error(d.toStdString()), number(n), source(s), description(d) {}

QString CsvRecord::Item(qint32 index) const {
    if (index < 1 || index > Count())
        raise(csverr::IndexOutOfRange, u"インデックスが有効範囲にありません。");
    const qint32 start = index == 1 ? 0 : m_ends[size_t(index - 2)];
    return m_text.mid(start, m_ends[size_t(index - 1)] - start);
}

QString CsvRecord::Item(const QString &key) const {
    if (m_keys) {
        const auto it = m_keys->index.constFind(key.toCaseFolded());
        if (it != m_keys->index.constEnd() && *it <= Count())
            return Item(*it);
    }
    raise(csverr::Format, u"プロシージャの呼び出し、または引数が不正です。");
}

QStringList CsvRecord::Fields() const {
    QStringList out;
    out.reserve(Count());
    for (qint32 i = 1; i <= Count(); ++i)
        out << Item(i);
    return out;
}

ClsCsvReader::ClsCsvReader() = default;

ClsCsvReader::~ClsCsvReader() {
    CloseStream();
}

bool ClsCsvReader::EndOfStream() const {
    return !m_hasRest && (!m_stream || m_stream->atEnd());
}

bool ClsCsvReader::OpenStream(const QString &szFilePath) {
    m_filePath = szFilePath;
    m_hasRest = false;
    m_lfEnds = 0;
    auto s = std::make_unique<Cp932TextReader>();
    if (!s->open(szFilePath)) {
        m_stream.reset();
        return false;
    }
    m_stream = std::move(s);
    return true;
}

void ClsCsvReader::CloseStream() {
    m_stream.reset();
    m_hasRest = false;
    m_lfEnds = 0;
}

Cp932TextReader &ClsCsvReader::stream() {
    if (!m_stream)
        raise(csverr::NoStream, u"オブジェクト変数または With ブロック変数が設定されていません。");
    return *m_stream;
}

void ClsCsvReader::beginRecord() {
    m_state = 1;
    // Field text never exceeds the record text, which checkLength holds to kMaxCount: the buffer never grows.
    if (m_buf.empty())
        m_buf.resize(size_t(kMaxCount) + 2);
    m_len = 0;
    m_ends.clear();
    m_length = 0;
}

void ClsCsvReader::checkLength(qsizetype more) {
    m_length += more;
    if (m_length > kMaxCount)
        raise(csverr::Overflow, u"オーバーフローしました。");
}

void ClsCsvReader::addField() {
    const qsizetype pos = qsizetype(m_ends.size()) + 1;
    if (pos > kMaxCount)
        raise(csverr::Overflow, u"オーバーフローしました。");
    if (m_hasHeader && m_keys) {
        if (pos > m_keys->count)
            raise(csverr::IndexOutOfRange, u"インデックスが有効範囲にありません。");
        if (pos == m_keys->firstDuplicate)
            raise(csverr::DuplicateKey, u"このキーは既にこのコレクションの要素に割り当てられています。");
    }
    m_ends.push_back(qint32(m_len));
}

// States: 1 start of a field, 2 unquoted text, 3 just after an opening quote, 4 after a quote that directly
// followed an opening quote, 5 quoted text, 6 after a quote inside quoted text, 8 line end (the rest of the
// line is ignored), 9 the record ended at an LF outside quotes, 255 format error.
const QChar *ClsCsvReader::feed(const QChar *p, const QChar *end) {
    while (p < end) {
        switch (m_state) {
        case 1:
        case 2: {
            // Plain characters are taken as one run.
            const QChar *q = p;
            while (q < end && *q != u'\r' && *q != u',' && *q != u'"' && *q != u'\n')
                ++q;
            if (q > p) {
                append(p, q - p);
                m_state = 2;
                p = q;
                if (p == end)
                    return p;
            }
            const QChar c = *p++;
            if (c == u'\r') {
                m_state = 8;
            } else if (c == u'\n') {
                m_state = 9;
                return p;
            } else if (c == u',') {
                addField();
                m_state = 1;
            } else {
                m_state = 3;
            }
            break;
        }
        case 3: {
            const QChar c = *p++;
            if (c == u'"') {
                m_state = 4;
            } else {
                append(c);
                m_state = 5;
            }
            break;
        }
        case 4: {
            const QChar c = *p++;
            if (c == u'\r') {
                m_state = 8;
            } else if (c == u'\n') {
                m_state = 9;
                return p;
            } else if (c == u',') {
                addField();
                m_state = 1;
            } else if (c == u'"') {
                append(c);
                m_state = 3;
            } else {
                append(c);
                m_state = 2;
            }
            break;
        }
        case 5: {
            const QChar *q = p;
            while (q < end && *q != u'"')
                ++q;
            append(p, q - p);
            p = q;
            if (p < end) {
                ++p;
                m_state = 6;
            }
            break;
        }
        case 6: {
            const QChar c = *p++;
            if (c == u'\r') {
                m_state = 8;
            } else if (c == u'\n') {
                m_state = 9;
                return p;
            } else if (c == u',') {
                addField();
                m_state = 1;
            } else if (c == u'"') {
                append(c);
                m_state = 5;
            } else {
                m_state = 255;
                if (!m_ignoreError)
                    raiseFormat();
                m_state = 2; // the stray character is dropped
            }
            break;
        }
        default: { // 8: the rest of the line is ignored; an LF ends it as it ends a record
            const QChar *lf = std::find(p, end, QChar(u'\n'));
            noteIgnored(p, lf);
            if (lf == end)
                return end;
            m_state = 9;
            return lf + 1;
        }
        }
    }
    return p;
}

void ClsCsvReader::noteIgnored(const QChar *p, const QChar *end) {
    qint64 pieces = 0;
    bool text = false;
    for (; p <= end; ++p) {
        if (p == end || *p == u'\r') {
            pieces += text ? 1 : 0;
            text = false;
        } else if (!p->isSpace()) {
            text = true;
        }
    }
    if (pieces == 0)
        return;
    if (m_notes.afterLoneCr == 0)
        m_notes.afterLoneCrLine = currentLine();
    m_notes.afterLoneCr += pieces;
}

void ClsCsvReader::checkText(Cp932TextReader &s) {
    const TextFault fault = s.fault();
    if (fault != TextFault::None)
        throw CsvReaderError(csverr::BadText, QStringLiteral("ClsCsvReader"),
                             TextFaultMessage(m_filePath, fault, s.faultLine()));
}

bool ClsCsvReader::nextLine(Cp932TextReader &s, QStringView &line) {
    if (!s.readLine(line, false))
        return false;
    checkText(s);
    return true;
}

CsvRecord ClsCsvReader::finishRecord() {
    // A text ending just after an empty quoted text ("") ends with that empty field, as it does in the middle.
    addField();
    CsvRecord rec;
    rec.m_text = QString(reinterpret_cast<const QChar *>(m_buf.data()), m_len);
    rec.m_ends = m_ends;
    if (m_hasHeader)
        rec.m_keys = m_keys;
    return rec;
}

qint64 ClsCsvReader::currentLine() const {
    return (m_stream ? m_stream->linesRead() : 0) + m_lfEnds;
}

const QChar *ClsCsvReader::feedPiece(const QChar *p, const QChar *end, bool continuing) {
    if (continuing) {
        // The line end the field holds, as the file has it: a file of LF line ends gives an LF.
        const int ends = m_stream && m_stream->lfOnly() ? 1 : 2;
        checkLength(ends);
        feed(kCrLf + 2 - ends, kCrLf + 2);
    } else {
        m_recordLine = currentLine();
        beginRecord();
    }
    // The record may end at an LF inside the piece: only the text it takes counts towards its length, and
    // the parse is held to one character more than the room left (the buffer has it).
    const QChar *limit = end - p > kMaxCount - m_length ? p + (kMaxCount - m_length + 1) : end;
    const QChar *q = feed(p, limit);
    const bool ended = m_state == 9;
    checkLength((q - p) - (ended ? 1 : 0));
    if (ended)
        ++m_lfEnds;
    return q;
}

CsvRecord ClsCsvReader::ReadLine() {
    Cp932TextReader &s = stream();
    QStringView line;
    bool continuing = false;
    m_recordLine = currentLine() + (m_hasRest ? 0 : 1);
    try {
        do {
            if (m_hasRest) {
                line = m_rest;
            } else if (!nextLine(s, line)) {
                raise(csverr::PastEndOfFile, u"ファイルの終わりを越えて入力しようとしました。");
            }
            const QChar *end = line.data() + line.size();
            const QChar *q = feedPiece(line.data(), end, continuing);
            // What follows an LF that ended the record is the next record's text.
            if (m_state == 9) {
                m_rest = QString(q, end - q);
                m_hasRest = true;
                break;
            }
            m_hasRest = false;
            continuing = true;
        } while (recordOpen());
    } catch (CsvReaderError &e) {
        e.line = e.number == csverr::BadText ? s.faultLine() : m_recordLine;
        m_hasRest = false;
        throw;
    }
    return finishRecord();
}

CsvRecord ClsCsvReader::ReadHeader() {
    CsvRecord rec = ReadLine();
    auto keys = std::make_shared<CsvHeaderKeys>();
    keys->count = rec.Count();
    for (qint32 i = 1; i <= rec.Count(); ++i) {
        const QString folded = rec.Item(i).toCaseFolded();
        if (!keys->index.contains(folded))
            keys->index.insert(folded, i);
        else if (keys->firstDuplicate == 0)
            keys->firstDuplicate = i;
    }
    m_keys = std::move(keys);
    m_hasHeader = true;
    return rec;
}

std::vector<CsvRecord> ClsCsvReader::ReadToEnd() {
    // The remaining text split at every CR LF, taken block by block rather than decoded whole.
    Cp932TextReader &s = stream();
    std::vector<CsvRecord> records;
    QStringView line;
    bool continuing = false;
    bool any = false;
    auto take = [&](QStringView piece) {
        const QChar *p = piece.data();
        const QChar *const end = p + piece.size();
        for (;;) {
            p = feedPiece(p, end, continuing);
            continuing = false;
            if (m_state != 9)
                break;
            records.push_back(finishRecord());
        }
        continuing = recordOpen();
        if (!continuing)
            records.push_back(finishRecord());
    };
    if (m_hasRest) {
        // The rest of the line ReadLine stopped in, after an LF that ended its record.
        const QString rest = m_rest;
        m_hasRest = false;
        any = true;
        take(rest);
    }
    const qint64 start = s.bytesLeft();
    while (s.readLine(line, false)) {
        any = true;
        try {
            checkText(s);
            take(line);
        } catch (CsvReaderError &e) {
            // The whole remaining text counts as read, as when it is taken in one piece.
            while (s.readLine(line, false)) {
            }
            e.line = e.number == csverr::BadText ? s.faultLine() : m_recordLine;
            throw;
        }
        if (records.size() == 1024) {
            // Size the result from the bytes the first records took, sparing repeated moves of a long list.
            const qint64 left = s.bytesLeft();
            const qint64 used = qMax<qint64>(1, start - left);
            records.reserve(size_t(qMin<qint64>(1024 + 1024 * left / used * 11 / 10, qint64(1) << 26)));
        }
    }
    // A text that ends with CR LF has an empty last piece.
    if (any && s.lastLineEnded())
        take(QStringView());
    if (continuing) {
        m_notes.openAtEnd += currentLine() - m_recordLine + 1;
        m_notes.openAtEndLine = m_recordLine;
    }
    // A text that is UTF-8 throughout is known only at its end.
    checkText(s);
    return records;
}

} // namespace doza
