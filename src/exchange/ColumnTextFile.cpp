/*
 * Reads and writes CP932 text files line by line and turns column values into the fields of those
 * lines. An open takes a file number that marks the object as in use; Put gathers encoded bytes in
 * pending_, flush hands them to the QSaveFile, and Close commits it. A failure on the way is
 * remembered in writeFailed_, and Close then discards the new file so that the target keeps its
 * old content. The field functions cut a text to its width first, then treat its control
 * characters, then quote it, and return nothing for a value that cannot be written.
 */
#include "exchange/ColumnTextFile.h"

#include <QFileInfo>
#include <QSet>

#include "exchange/FieldText.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Put leaves the bytes in memory until 1,048,576 of them are waiting, so that short lines do not
// cost one write apiece.
constexpr qsizetype kFlushBytes = 1 << 20;

const QString kEmptyQuoted = QStringLiteral("\"\"");

QString quoted(const QString &t, FieldQuotes quotes = FieldQuotes::Doubled) {
    return quotes == FieldQuotes::AsIs ? QuotedAsIs(t) : CsvQuoted(t, CsvLineBreaks::Keep);
}

// The empty test comes first because an unset value reads as the number 0 and would come out as a
// code of zeros.
QString codeField(const QVariant &value, int length, FieldQuotes quotes) {
    return IsEmptyFieldValue(value) ? kEmptyQuoted : quoted(ZeroFilledCode(value, length), quotes);
}

// The text of a text field before it is quoted.
QString fieldText(const QString &value, int width, FieldControls controls) {
    // The width counts double-byte characters, so width 5 allows 10 bytes. The cut comes before
    // the escaping: an escape such as "@CRLF@" is not cut in half, but it can make the field
    // longer than the limit.
    const QString t = RTrimBlanks(LeftCp932Bytes(value, qsizetype(width) * 2));
    return controls == FieldControls::Escape ? EscapeControls(t) : CsvFieldLineBreaks(t, CsvLineBreaks::Remove);
}

// An unset QVariant reports isNull() too, so isValid() tells the two apart: unset is written as 0
// or as an empty text, while null makes the field unwritable.
bool isNullValue(const QVariant &v) {
    return v.isValid() && v.isNull();
}

// A number column's value as a number: unset and the empty text read 0; nothing for null or other text.
std::optional<double> numberValue(const QVariant &v) {
    // This test has to precede the next one, which is also true for null and would turn it into 0.
    if (isNullValue(v))
        return std::nullopt;
    if (IsEmptyFieldValue(v))
        return 0.0;
    return FieldNumberOf(v);
}

// Digits with an optional minus sign and decimal point: the form a number field keeps as it stands.
bool isPlainNumberText(const QString &text) {
    // "-12.5" and "5." pass; "1,200", "1E+20", "+5" and a lone "-" do not.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'.' && !point)
            point = true;
        else if (ch >= u'0' && ch <= u'9')
            digit = true;
        else
            return false;
    }
    return digit;
}

// The number field that keeps the value's own text. The value reads as Nz_Num reads it (null and a text
// that is no number read 0); a text that is no plain number is written as that number, so that no comma or
// letter of it lands in the line.
QString ownTextNumberField(const ColumnDef &c) {
    const double n = Nz_Num(c.Value);
    // An empty value stays an empty field here, whereas NumberField would write its 0 under rules
    // 0 and 1.
    QString text = IsEmptyFieldValue(c.Value) ? QString() : FieldTextOf(c.Value);
    if (!text.isEmpty() && !isPlainNumberText(text))
        text = FieldNumberText(n == 0 ? 0.0 : n);
    // Under rule 0 the text -12.50 has its point at index 3 of 6 characters, which leaves 2 places
    // and gives "0.00"; -7 gives "0".
    if (c.TypeSign == 0 && n < 0) {
        const qsizetype dot = text.indexOf(u'.');
        const qsizetype places = dot < 0 ? 0 : text.size() - dot - 1;
        return places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0");
    }
    // Rule 2 drops a zero whatever its text looks like, "0.00" included.
    if (c.TypeSign == 2 && n == 0)
        return QString();
    return text;
}

} // namespace

namespace {
// File numbers in use by any record object, as the runtime hands out free ones.
QSet<qint16> &takenNumbers() {
    static QSet<qint16> taken;
    return taken;
}
} // namespace

// Searches upward from 1, so with 1, 2 and 4 taken it gives 3.
qint16 TakeTextFileNumber() {
    qint16 n = 1;
    while (takenNumbers().contains(n))
        ++n;
    takenNumbers().insert(n);
    return n;
}

void ReleaseTextFileNumber(qint16 number) {
    takenNumbers().remove(number);
}

// Destroying an object that is still writing commits its file; call Cancel first to keep the
// target as it was.
ColumnTextFile::~ColumnTextFile() {
    Close();
}

bool ColumnTextFile::OpenRead(const QString &path) {
    // A file still being written is committed here and the outcome is not passed on, so a caller
    // that needs it calls Close itself.
    Close();
    in_.setFileName(ResolvePath(NativeSeparators(path)));
    if (!in_.open(QIODevice::ReadOnly))
        return false;
    fileNo_ = TakeTextFileNumber();
    return true;
}

bool ColumnTextFile::OpenWrite(const QString &path, bool newFile) {
    Close();
    const QString target = ResolvePath(NativeSeparators(path));
    QByteArray kept;
    // QSaveFile starts from an empty file, so the old content is read whole and written again in
    // front of the new lines.
    if (!newFile && QFileInfo::exists(target)) {
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly))
            return false;
        kept = old.readAll();
    }
    auto file = std::make_unique<QSaveFile>(target);
    // With the fallback off, the open fails where no temporary file can be made, instead of
    // writing straight into the target and losing its old content on a failure.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    out_ = std::move(file);
    pending_ = kept;
    // Cleared only here, so Failed() still answers for the last write after Close.
    writeFailed_ = false;
    fileNo_ = TakeTextFileNumber();
    return true;
}

bool ColumnTextFile::Close() {
    bool ok = true;
    if (out_) {
        // The last bytes go out before writeFailed_ is tested, since this write can fail as well.
        flush(true);
        if (writeFailed_) {
            // After cancelWriting, commit removes the temporary file and leaves the target alone.
            out_->cancelWriting();
            out_->commit();
            ok = false;
        } else
            ok = out_->commit();
        out_.reset();
    }
    if (in_.isOpen())
        in_.close();
    // 0 means that no number is held, so a second Close, such as the destructor's, does not
    // release a number another object has taken since.
    if (fileNo_ != 0)
        ReleaseTextFileNumber(fileNo_);
    fileNo_ = 0;
    pending_.clear();
    return ok;
}

void ColumnTextFile::Cancel() {
    // out_ has to be gone before Close runs, or Close would treat the file as one to finish. Close
    // then sees to the number, the input file and the pending bytes.
    if (out_) {
        out_->cancelWriting();
        out_->commit();
        out_.reset();
    }
    Close();
}

bool ColumnTextFile::AtEnd() const {
    if (fileNo_ == 0 || !in_.isOpen())
        return true;
    return in_.atEnd();
}

int ColumnTextFile::ReadFields(QChar separator, QStringList &fields, FieldMarkers markers) {
    if (fileNo_ == 0 || !in_.isOpen())
        return -1;
    QByteArray bytes;
    if (!ReadRawLine(in_, bytes))
        return -2;
    // ReadRawLine also returns true when a read fails part way, so the device's error state
    // decides whether the line counts.
    if (in_.error() != QFileDevice::NoError)
        return -1;
    // On this and the other negative results, `fields` keeps what the caller passed in.
    const std::optional<QString> line = DecodeCp932Strict(bytes);
    if (!line)
        return -1;
    fields = SplitQuotedFields(*line, QStringView(&separator, 1), QuoteRule::Undoubled, markers);
    // With result 1 the list still holds one empty field.
    return line->isEmpty() ? 1 : 0;
}

void ColumnTextFile::flush(bool force) {
    if (!out_ || pending_.isEmpty() || (!force && pending_.size() < kFlushBytes))
        return;
    // A short write counts as a failure too. The bytes are dropped either way, because Close will
    // discard the file.
    if (out_->write(pending_) != pending_.size())
        writeFailed_ = true;
    pending_.clear();
}

void ColumnTextFile::Put(const QString &text, bool end, QChar separator) {
    if (!out_) {
        writeFailed_ = true;
        return;
    }
    // A character CP932 cannot hold fails the file rather than going in as "?"; the writers name it first.
    if (NotInCp932At(text) >= 0)
        writeFailed_ = true;
    pending_ += ToCp932(text);
    // The separator goes in as a single byte, so it has to be an ASCII character such as a comma
    // or a tab.
    if (end)
        pending_ += "\r\n";
    else
        pending_ += char(separator.unicode());
    flush(false);
}

QString NumberField(double value, int sign) {
    if (sign == 0 && value < 0)
        value = 0;
    // -0.0 compares equal to 0 and is caught here as well.
    if (value == 0) {
        if (sign == 2)
            return QString();
        value = 0; // no "-0"
    }
    return FieldNumberText(value);
}

QString TextField(const QString &value, int width, FieldControls controls, FieldQuotes quotes) {
    const QString t = fieldText(value, width, controls);
    return t.isEmpty() ? kEmptyQuoted : quoted(t, quotes);
}

std::optional<QString> ColumnFieldText(const ColumnDef &c, FieldControls controls) {
    if (!c.isText())
        return std::nullopt;
    // Tested before null: a null code is an empty field, while a null text cannot be written.
    // ColumnField keeps the same order, and the two have to agree for a check on this text to
    // match the line.
    if (c.ZeroFill)
        return IsEmptyFieldValue(c.Value) ? QString() : ZeroFilledCode(c.Value, c.Length);
    if (isNullValue(c.Value))
        return std::nullopt;
    return fieldText(c.Value.isValid() ? FieldTextOf(c.Value) : QString(), c.Length, controls);
}

std::optional<QString> ColumnField(const ColumnDef &c, FieldControls controls, FieldQuotes quotes) {
    if (!c.isText()) {
        const std::optional<double> n = numberValue(c.Value);
        if (!n)
            return std::nullopt;
        return NumberField(*n, c.TypeSign);
    }
    if (c.ZeroFill)
        return codeField(c.Value, c.Length, quotes);
    if (isNullValue(c.Value))
        return std::nullopt;
    return TextField(c.Value.isValid() ? FieldTextOf(c.Value) : QString(), c.Length, controls, quotes);
}

QString JireiH27Text(const ColumnDef &c) {
    // Null reads as an empty text here, although ColumnField refuses it.
    const QString value = c.Value.isValid() && !c.Value.isNull() ? FieldTextOf(c.Value) : QString();
    // The controls stay, for a check of what the line would drop.
    return RTrimBlanks(LeftCp932Bytes(value, qsizetype(c.Length) * 2));
}

std::optional<QString> JireiH27Line(const std::vector<ColumnDef> &columns, FieldQuotes quotes) {
    QString line;
    line.reserve(qsizetype(columns.size()) * 4);
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef &c = columns[i];
        // Column positions count from 1, so 250 to 268 are the indexes 249 to 267.
        const size_t pos = i + 1;
        std::optional<QString> f;
        // Number columns are sorted out first, so one that lies within 250 to 268 is still
        // written. The text columns there get nothing at all between the commas, not even a pair
        // of quotes.
        if (!c.isText())
            f = ownTextNumberField(c);
        else if (pos >= 250 && pos <= 268)
            f = QString();
        else
            f = ColumnField(c, FieldControls::Remove, quotes);
        // One unwritable text gives up the whole line; number columns do not get here, as their
        // null becomes an empty field or zero text.
        if (!f)
            return std::nullopt;
        if (i > 0)
            line += u',';
        line += *f;
    }
    return line;
}

} // namespace doza
