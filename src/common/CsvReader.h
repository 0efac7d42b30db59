#pragma once
// Reader of comma-separated CP932 files whose fields may be quoted and hold commas, doubled quotes and line
// breaks. Records come back as 1-based field lists, also keyed by the header texts once a header is read.
// A record ends at a CR LF or, outside quotes, at a lone LF, so that files of mixed line ends give each of
// their records; inside quotes a lone LF is part of the text.
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace doza {

class Cp932TextReader;

// Errors the reader raises to its caller, with the platform's number, source and description.
class CsvReaderError : public std::runtime_error {
public:
    CsvReaderError(long number, const QString &source, const QString &description);
    long number;
    QString source;
    QString description;
    qint64 line = 0; // the file's line where the record being read began; 0 when not known
};

namespace csverr {
enum : long {
    Format = 5,          // "書式が不正です。" from "ReadLineInternal"; also an unknown field key
    Overflow = 6,        // a record of more than 32,767 characters or fields
    IndexOutOfRange = 9, // more fields than the header, or a field number outside the record
    NoStream = 91,       // reading with no file open
    PastEndOfFile = 62,  // reading at the end, or the file ends inside quotes
    DuplicateKey = 457,  // two header fields with the same text
    BadText = 1001,      // a NUL character or text that is no CP932 (the description names file and line)
};
} // namespace csverr

// Text the reader passed over without making records of it, by the reader's own rules.
struct CsvReadNotes {
    qint64 afterLoneCr = 0;     // records after a lone CR that ended a record (the rest of its line, up to
                                // its CR LF or LF, is ignored)
    qint64 afterLoneCrLine = 0; // the file's line holding the first such lone CR
    qint64 openAtEnd = 0;       // lines of a record still open in quotes at the end of the file (dropped)
    qint64 openAtEndLine = 0;   // the line where that record began
    bool any() const { return afterLoneCr > 0 || openAtEnd > 0; }
};

// Field positions of a header record by their text (compared without regard to letter case, as collection
// keys are).
struct CsvHeaderKeys {
    QHash<QString, qint32> index; // folded text -> 1-based position of its first field
    qint32 count = 0;
    qint32 firstDuplicate = 0; // 1-based position of the first field repeating an earlier text; 0 if none
};

// One record: its fields kept one after another in a single text, so a record costs two allocations however
// many fields it has.
class CsvRecord {
public:
    qint32 Count() const { return qint32(m_ends.size()); }
    // Throws CsvReaderError (IndexOutOfRange) outside 1 to Count.
    QString Item(qint32 index) const;
    // The field keyed by that header text; throws CsvReaderError (Format) when no field has the key.
    QString Item(const QString &key) const;
    QStringList Fields() const;

private:
    friend class ClsCsvReader;
    QString m_text;
    std::vector<qint32> m_ends; // where each field ends in m_text
    std::shared_ptr<const CsvHeaderKeys> m_keys;
};

class ClsCsvReader {
public:
    ClsCsvReader();
    ~ClsCsvReader();
    ClsCsvReader(const ClsCsvReader &) = delete;
    ClsCsvReader &operator=(const ClsCsvReader &) = delete;

    QString filePath() const { return m_filePath; }
    bool HasHeader() const { return m_hasHeader; }
    bool IgnoreError() const { return m_ignoreError; }
    void SetIgnoreError(bool value) { m_ignoreError = value; }
    // True when the open file has no more text, and when no file is open.
    bool EndOfStream() const;

    // Opens an existing file for reading; false (holding no file) when it cannot be opened.
    bool OpenStream(const QString &szFilePath);
    void CloseStream();

    // The following throw CsvReaderError; the record being read (for ReadToEnd every record of the call) is
    // then lost.
    CsvRecord ReadHeader();
    // The next record, physical lines joined while a quoted field is open.
    CsvRecord ReadLine();
    // Every remaining record; a record still open in quotes at the end is dropped (and noted).
    std::vector<CsvRecord> ReadToEnd();
    // What the reads so far passed over.
    const CsvReadNotes &Notes() const { return m_notes; }

private:
    void beginRecord();
    // Runs the record parser over the next part of the record text; returns where it stopped: at end, or
    // just after an LF outside quotes that ended the record (state 9).
    const QChar *feed(const QChar *p, const QChar *end);
    void addField();
    void append(QChar c) { m_buf[size_t(m_len++)] = c.unicode(); }
    void append(const QChar *p, qsizetype n) {
        std::copy(p, p + n, reinterpret_cast<QChar *>(m_buf.data() + m_len));
        m_len += n;
    }
    void checkLength(qsizetype more);
    // Part of one CR LF-separated piece: the start of a record, or its continuation. Returns where the
    // record's text ended (before end when an LF outside quotes ended it).
    const QChar *feedPiece(const QChar *p, const QChar *end, bool continuing);
    // The file's line the parse stands on: the reader's lines and the LFs that ended records within them.
    qint64 currentLine() const;
    CsvRecord finishRecord();
    bool recordOpen() const { return m_state == 3 || m_state == 5; }
    Cp932TextReader &stream();
    // Takes the next physical line; throws on a NUL or bytes that are no CP932 text.
    bool nextLine(Cp932TextReader &s, QStringView &line);
    void checkText(Cp932TextReader &s);
    // Counts the records a lone CR leaves unread: the non-blank pieces of the ignored rest of its line.
    void noteIgnored(const QChar *p, const QChar *end);

    QString m_filePath;
    bool m_hasHeader = false;
    bool m_ignoreError = false;
    std::unique_ptr<Cp932TextReader> m_stream;
    int m_state = 1;
    std::shared_ptr<const CsvHeaderKeys> m_keys;
    CsvReadNotes m_notes;
    qint64 m_recordLine = 0;
    qint64 m_lfEnds = 0; // records ended by an LF inside the reader's lines so far
    QString m_rest;      // text ReadLine left after such an LF, when m_hasRest
    bool m_hasRest = false;

    // The record being parsed: the text of its fields so far and where each ends.
    std::vector<char16_t> m_buf;
    qsizetype m_len = 0;
    std::vector<qint32> m_ends;
    qsizetype m_length = 0;
};

} // namespace doza
