#pragma once
// The record of the Tokyo common standard-lot file: the 790-column table, the values of one line, and the
// Shift-JIS comma-separated file read and written one line at a time. Columns are addressed by number, by
// bracketed name ("[区名]", compared in full width) or by key ("COLDATA001").
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "exchange/ColumnTextFile.h"
#include "exchange/report/ColumnDef.h"

namespace doza {

class ClaSpread;

class ClsTokyoFmt2027 {
public:
    ClsTokyoFmt2027() = default;
    ClsTokyoFmt2027(const ClsTokyoFmt2027 &) = delete;
    ClsTokyoFmt2027 &operator=(const ClsTokyoFmt2027 &) = delete;

    // Builds the table anew (values cleared), keeps the file-name part of the path; true.
    bool InitClass(const QString &path, int startColNo);
    int DataCnt() const { return int(columns_.size()); }
    int StartColNo() const { return startColNo_; }
    QString TextFileName() const { return textFileName_; }

    // 0 when the key names no column.
    int PositionOf(const QVariant &key) const;
    // The empty text through a key that names no column; assigning through one does nothing.
    QVariant COLDATA(const QVariant &key) const;
    void SetCOLDATA(const QVariant &key, const QVariant &value);
    QString FieldName(const QVariant &key) const;
    QString ColName(const QVariant &key) const;
    QString LongName(const QVariant &key) const;
    QString FieldType(const QVariant &key) const; // "0" for none
    qint32 Length(const QVariant &key) const;
    QString MaxValue(const QVariant &key) const;
    QString MinValue(const QVariant &key) const;
    qint32 SmallNum(const QVariant &key) const;
    qint32 NaviNo(const QVariant &key) const;
    bool NullPut(const QVariant &key) const;
    // Position 1 … DataCnt.
    const ColumnDef &Column(int position) const { return columns_[size_t(position - 1)]; }
    // Texts empty, numbers 0.
    bool ClearData();

    bool FileWriteOpenText(const QString &path, bool newFile);
    bool FileReadOpenText(const QString &path);
    // A file being written replaces its target now; false when that failed.
    bool FileCloseText();
    // Closes keeping nothing written since the open.
    void FileCancelText();
    qint16 TextFileNo() const { return file_.FileNo(); }
    // The error flag: false when the whole line was written, true when a value could not be written (nothing
    // of the line is then written) or the write failed.
    bool FileWrite_JireiH27(bool endsLine);
    // 0 read, -3 another number of fields than DataCnt (those there are taken), -2 at the end, -1 a failure.
    qint16 FileReadExJIREI();

    // The grid laid out from the table (792 columns with the row number and the tick), emptied.
    bool InitSpread(ClaSpread &grid, bool fixedColumns) const;
    // The grid's rows replaced by the file's lines; false when it cannot be opened (grid untouched).
    bool FileSpreadToKyo(ClaSpread &grid, const QString &path, bool rowNumbers);

private:
    std::vector<ColumnDef> columns_;
    int startColNo_ = 0;
    QString textFileName_;
    ColumnTextFile file_;
};

// The first line of a file that the format cannot take: one of another number of fields than the format's, or
// one whose bytes are no Shift-JIS text. Nothing when every line is whole or the file cannot be opened.
struct TokyoBadLine {
    int line = 0;
    bool unreadable = false; // the bytes, not the field count
};
std::optional<TokyoBadLine> FindTokyoBadLine(const QString &path);

// The line-break marker of the format's texts, and the turn of every CR LF, lone CR or lone LF into it.
inline const QString kTokyoLineBreak = QStringLiteral("@cl@");
QString ToTokyoLineBreaks(const QString &text);
QString FromTokyoLineBreaks(const QString &text);

} // namespace doza
