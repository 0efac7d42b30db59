#pragma once
// The text file of a column record, one open at a time: Shift-JIS lines read one by one, or written through
// a temporary file that replaces its target on close; and the field rules the column formats share (numbers
// by sign rule, texts cut to twice their width in bytes and quoted, codes zero-filled).
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "exchange/FieldText.h"
#include "exchange/report/ColumnDef.h"

namespace doza {

// The lowest file number no record object holds, taken until released (the runtime's free file number).
qint16 TakeTextFileNumber();
void ReleaseTextFileNumber(qint16 number);

class ColumnTextFile {
public:
    ColumnTextFile() = default;
    ~ColumnTextFile();
    ColumnTextFile(const ColumnTextFile &) = delete;
    ColumnTextFile &operator=(const ColumnTextFile &) = delete;

    // The number the runtime gave the open file; 0 when none is open.
    qint16 FileNo() const { return fileNo_; }
    bool OpenRead(const QString &path);
    // A new file, or (newFile false) the old content kept and added to.
    bool OpenWrite(const QString &path, bool newFile);
    // A file being written replaces its target now; false when that failed.
    bool Close();
    // Closes keeping nothing written since the open.
    void Cancel();
    bool AtEnd() const;
    // The next line split at the separator outside quotes, every quote inside a text standing on its own (the
    // files of this class double none): 0, 1 for an empty line, -2 at the end, -1 no file, an unreadable file
    // or a broken double-byte character. Marker texts are read as `markers` says: Kept where the format has none.
    int ReadFields(QChar separator, QStringList &fields, FieldMarkers markers);
    // Queues the text and its end: CR LF, or the separator that leaves the line open.
    void Put(const QString &text, bool end, QChar separator);
    bool Writing() const { return out_ != nullptr; }
    bool Failed() const { return writeFailed_; }
    // True when the file itself could not be read (not a broken character).
    bool ReadError() const { return in_.error() != QFileDevice::NoError; }

private:
    void flush(bool force);

    qint16 fileNo_ = 0;
    QFile in_;
    std::unique_ptr<QSaveFile> out_;
    QByteArray pending_; // written text not yet handed to the file
    bool writeFailed_ = false;
};

// How a text field treats CR, LF and TAB: escaped as "@CRLF@" … or deleted.
enum class FieldControls { Escape, Remove };
// How a text field writes a double quote inside it: doubled, or once as it stands (the files whose readers
// take each quote on its own).
enum class FieldQuotes { Doubled, AsIs };

// A number by its sign rule: 0 negative written as 0, 2 zero written empty; never "-0".
QString NumberField(double value, int sign);
// The text cut to 2 × width bytes, without trailing blanks, in double quotes ("" when empty).
QString TextField(const QString &value, int width, FieldControls controls,
                  FieldQuotes quotes = FieldQuotes::Doubled);
// One column's field, or nothing when its value cannot be written (null, or no number in a number column).
std::optional<QString> ColumnField(const ColumnDef &c, FieldControls controls,
                                   FieldQuotes quotes = FieldQuotes::Doubled);
// What a text or code column writes between its quotes (cut, trimmed, zero-filled, controls as given); nothing
// for a number column or a value that cannot be written.
std::optional<QString> ColumnFieldText(const ColumnDef &c, FieldControls controls);

// The comma line of the case-file layout shared with the Tokyo common file: numbers keep their own text (a
// negative under sign rule 0 becomes zeros with the same decimals), text columns 250 to 268 are bare empty
// fields, other texts as ColumnField without controls, a quote inside doubled or (AsIs) written once.
// Nothing when a value cannot be written.
std::optional<QString> JireiH27Line(const std::vector<ColumnDef> &columns,
                                    FieldQuotes quotes = FieldQuotes::Doubled);
// The text of a text column of that line before its controls are dropped: cut to 2 × width bytes, trailing
// blanks off.
QString JireiH27Text(const ColumnDef &c);

} // namespace doza
