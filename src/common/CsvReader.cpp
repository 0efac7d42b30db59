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
    return !m_stream || m_stream->atEnd();
}

bool ClsCsvReader::OpenStream(const QString &szFilePath) {
    m_filePath = szFilePath;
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
// text is ignored), 255 format error.
void ClsCsvReader::feed(const QChar *p, const QChar *end) {
    while (p < end) {
        switch (m_state) {
        case 1:
        case 2: {
            // Plain characters are taken as one run.
            const QChar *q = p;
            while (q < end && *q != u'\r' && *q != u',' && *q != u'"')
                ++q;
            if (q > p) {
                append(p, q - p);
                m_state = 2;
                p = q;
                if (p == end)
                    return;
            }
            const QChar c = *p++;
            if (c == u'\r') {
                m_state = 8;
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
        default: // 8: the rest of the text is ignored
            noteIgnored(p, end);
            return;
        }
    }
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
        m_notes.afterLoneCrLine = m_stream ? m_stream->linesRead() : 0;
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

void ClsCsvReader::feedPiece(QStringView piece, bool continuing) {
    if (continuing) {
        checkLength(2 + piece.size());
        feed(kCrLf, kCrLf + 2);
    } else {
        beginRecord();
        checkLength(piece.size());
    }
    feed(piece.data(), piece.data() + piece.size());
}

CsvRecord ClsCsvReader::ReadLine() {
    Cp932TextReader &s = stream();
    QStringView line;
    bool continuing = false;
    m_recordLine = s.linesRead() + 1;
    try {
        do {
            if (!nextLine(s, line))
                raise(csverr::PastEndOfFile, u"ファイルの終わりを越えて入力しようとしました。");
            feedPiece(line, continuing);
            continuing = true;
        } while (recordOpen());
    } catch (CsvReaderError &e) {
        e.line = e.number == csverr::BadText ? s.faultLine() : m_recordLine;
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
        if (!continuing)
            m_recordLine = s.linesRead();
        feedPiece(piece, continuing);
        continuing = recordOpen();
        if (!continuing)
            records.push_back(finishRecord());
    };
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
        m_notes.openAtEnd += s.linesRead() - m_recordLine + 1;
        m_notes.openAtEndLine = m_recordLine;
    }
    // A text that is UTF-8 throughout is known only at its end.
    checkText(s);
    return records;
}

} // namespace doza
