#pragma once
// Line-oriented text files in the system code page (CP932, CR LF line ends): the text-file class that moves
// records between files and table-record objects or its own column list, and the buffered CP932 reader it
// shares with the CSV reader.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace doza {

class TableRecord;

// A failing write of the single-value writers (no open file, file opened for reading, disk full), with the
// platform's error number and description; the caller's own error handling deals with it.
class TextFileError : public std::runtime_error {
public:
    TextFileError(long number, const QString &description);
    long number;
    QString description;
};

// What makes a text file unfit to be read as CP932 text.
enum class TextFault { None, Nul, NotCp932, Utf8 };

// The message for a fault: names the file and, when known, the line.
QString TextFaultMessage(const QString &path, TextFault fault, qint64 line);

// The message for the first fault of the whole file (a NUL character, bytes that are no CP932 text, a UTF-8
// text), naming the file and the line; empty when the file is CP932 text throughout or cannot be opened. The
// UTF-8 reading is judged on the whole file. The text readers ask it before they store their first row.
QString TextFileFaultMessage(const QString &path);

// Reads a CP932 file in large blocks and decodes each block at once, exactly as FromCp932 decodes. Blocks
// are cut after a CR or LF byte, which is never the second byte of a double-byte character, so no character
// is split. Invalid byte sequences decode to U+FFFD.
class Cp932TextReader {
public:
    // Opens an existing file (found regardless of letter case); never creates one.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    // True when no file is open or every character has been consumed.
    bool atEnd();

    // The next line without its line end. A line ends at CR LF, and also at a lone CR when loneCrEnds is true
    // (a lone LF is an ordinary character). A file that holds no CR at all but LFs has LF line ends. The view
    // stays valid until the next call. False at the end.
    bool readLine(QStringView &line, bool loneCrEnds);
    // Whether the open file has LF line ends only.
    bool lfOnly() const { return m_lfOnly; }
    // Lines readLine has given.
    qint64 linesRead() const { return m_lines; }
    // The first fault of the lines given so far (a NUL character, bytes that are no CP932 text) and its
    // line; bytes that are no CP932 text count as UTF-8 when the bytes read are a UTF-8 text (utf8Text), and
    // at the end of the file so does a UTF-8 text that CP932 also reads.
    TextFault fault() const;
    // Notes the fault of text taken without readLine (item by item); its line is not known.
    void noteText(QStringView text);
    // 0 for a UTF-8 text, which no one line makes.
    qint64 faultLine() const { return fault() == TextFault::Utf8 ? 0 : m_faultLine; }
    // About how many bytes are still to be read (characters decoded but not consumed count as one byte).
    qint64 bytesLeft() const;
    // Whether the last line read ended with a line end rather than at the end of the file.
    bool lastLineEnded() const { return m_lastLineEnded; }

    // Character access for item-wise reading: -1 at the end.
    int peek();
    // The character `offset` places behind the next one; -1 past the end.
    int peekAt(qsizetype offset);
    void skip() { ++m_pos; }

private:
    // Decodes the next block behind what is buffered; false when the file has nothing more.
    bool fill();
    bool readLineText(QStringView &line, bool loneCrEnds);
    void decodeAppend(const char *data, qsizetype size);

    QFile m_file;
    std::vector<char16_t> m_buf; // decoded text; only [m_pos, m_end) is unread
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    QByteArray m_block;
    QByteArray m_carry; // bytes read but not yet decoded (no CR or LF seen behind them)
    bool m_fileDone = true;
    bool m_lastLineEnded = false;
    bool m_lfOnly = false;
    qint64 m_lines = 0;
    TextFault m_fault = TextFault::None;
    qint64 m_faultLine = 0;
    // The raw bytes read as UTF-8, well-formed sequences only: those of two bytes, those of three or four,
    // and the bytes that begin none; the sequence under way (bytes still due, range of the next byte).
    qint64 m_utf8Two = 0;
    qint64 m_utf8Longer = 0;
    qint64 m_utf8Stray = 0;
    bool m_utf8Bom = false;
    bool m_rawStarted = false;
    bool m_utf8Settled = false; // nothing further can change what utf8Text says
    qint64 m_rawCounted = 0;
    int m_utf8Len = 0;
    int m_utf8Due = 0;
    uchar m_utf8Lo = 0x80;
    uchar m_utf8Hi = 0xBF;
    void checkUtf8(const char *data, qint64 size);
    void countUtf8(const uchar *p, qint64 size);
    bool utf8Text(bool cp932Fails) const;
    void noteLine(QStringView line);
};

class ClsTextFile {
public:
    ClsTextFile();
    ~ClsTextFile();
    ClsTextFile(const ClsTextFile &) = delete;
    ClsTextFile &operator=(const ClsTextFile &) = delete;

    bool ReadOpenText(const QString &szFullPath);
    // ReadOpenText for a file that is read whole into storage: false also when the file holds a NUL character
    // or bytes that are no CP932 text, with TextFileFaultMessage's message in `fault` (else it is emptied).
    bool ReadOpenTextChecked(const QString &szFullPath, QString &fault);
    // bOpenOutPut: a new or emptied file; otherwise appending at the end (created when missing).
    bool WriteOpenText(const QString &szFullPath, bool bOpenOutPut);
    void CloseText();

    qint16 fileNo() const { return m_fileNo; }
    QString FullPath() const { return m_fullPath; }
    qint32 ColCnt() const { return m_colCnt; }
    // Field lnIndex of the last split line; the empty value outside the column list.
    QVariant COLDATA(qint32 lnIndex) const;

    // Read results: 0 a line was read, -1 failure, -2 already at the end.
    qint16 FileRead(TableRecord &obTFmt);
    qint16 FileReadEx(TableRecord &obTFmt, bool bSkipFlg);
    qint16 FileReadExNonObj(bool bSkipFlg, const QString &szDelimiter);
    QString FileReadGetLine();
    // The next item as the sequential reader takes it: a quoted text up to its closing quote (line ends
    // included), else up to the next comma or line end. False at the end of the file.
    bool FileReadItem(QString &item);
    // Whether the last item FileReadItem took stood between double quotes (a text, not a number).
    bool LastItemQuoted() const { return m_lastItemQuoted; }
    // Whether the last item FileReadItem took ended its line (or the file) rather than at a comma.
    bool LastItemEndedLine() const { return !m_itemAfterComma; }

    bool FileWrite(const TableRecord &obTFmt);
    bool FileTitleWrite(const TableRecord &obTFmt);
    // These three throw TextFileError when the write fails.
    bool FileWriteNonObj(const QVariant &vData, bool bEnd);
    bool FileWriteComma(bool bEnd);
    bool FileWriteNonObjEx(const QVariant &vData, bool bEnd, const QString &szDelimiter);

    // Also true for a file opened for writing.
    bool EOFText() const;
    // The first fault of the text read so far (a NUL character, bytes that are no CP932 text) and its line (0
    // when read item by item or not known).
    TextFault Fault() const;
    qint64 FaultLine() const;

private:
    struct OpenFile;
    bool open(const QString &path, bool forReading, bool truncate);
    // The line split at the delimiter with its quoting resolved, every other character as the file holds it;
    // empty for an empty line.
    static QStringList splitLine(QStringView line, const QString &delimiter);
    bool readItem(QString &item);
    void writeText(const QString &text);
    bool writeLine(const QString &line);

    qint16 m_fileNo = 0;
    QString m_fullPath;
    qint32 m_colCnt = 0;
    QStringList m_cols;
    std::unique_ptr<OpenFile> m_file;
    // Files opened again without a close in between stay open (their numbers stay taken) until the object
    // goes.
    std::vector<std::unique_ptr<OpenFile>> m_abandoned;
    bool m_itemAfterComma = false;
    bool m_lastItemQuoted = false;
};

// The open file behind a file number, for callers that write to it themselves; nullptr when none.
QIODevice *TextFileDevice(qint16 fileNo);

} // namespace doza
