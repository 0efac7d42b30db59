// The text-file half of the appraisal-report record: "|"-separated lines in Shift-JIS, and the comma
// twins of the case-file formats.
#include <algorithm>
#include <QFileInfo>
#include <QSet>

#include "exchange/FieldText.h"
#include "exchange/report/ReportTextRecord.h"
#include "exchange/report/ReportTextState.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr qsizetype kFlushBytes = 1 << 20;

// File numbers in use by any record object, as the runtime hands out free ones.
QSet<qint16> &takenNumbers() {
    static QSet<qint16> taken;
    return taken;
}
qint16 takeNumber() {
    qint16 n = 1;
    while (takenNumbers().contains(n))
        ++n;
    takenNumbers().insert(n);
    return n;
}

const QString kEmptyQuoted = QStringLiteral("\"\"");

QString quoted(const QString &t) {
    return u'"' + t + u'"';
}

QString numberField(double value, int sign) {
    if (sign == 0 && value < 0)
        value = 0;
    if (value == 0) {
        if (sign == 2)
            return QString();
        value = 0; // no "-0"
    }
    return FieldNumberText(value);
}

enum class Controls { Escape, Remove };

QString textField(const QString &value, int width, Controls controls) {
    QString t = RTrimBlanks(LeftCp932Bytes(value, qsizetype(width) * 2));
    if (t.isEmpty())
        return kEmptyQuoted;
    if (controls == Controls::Escape)
        return quoted(EscapeControls(t));
    t.remove(u'\r').remove(u'\n').remove(u'\t');
    return quoted(t);
}

QString codeField(const QVariant &value, int length) {
    return IsEmptyFieldValue(value) ? kEmptyQuoted : quoted(ZeroFilledCode(value, length));
}

bool isNullValue(const QVariant &v) {
    return v.isValid() && v.isNull();
}

// A number column's value as a number: unset and the empty text read 0; nothing for null or other text.
std::optional<double> numberValue(const QVariant &v) {
    if (isNullValue(v))
        return std::nullopt;
    if (IsEmptyFieldValue(v))
        return 0.0;
    return FieldNumberOf(v);
}

// The field of one column, or nothing when its value cannot be written.
std::optional<QString> columnField(const ColumnDef &c, Controls controls) {
    if (!c.isText()) {
        const std::optional<double> n = numberValue(c.Value);
        if (!n)
            return std::nullopt;
        return numberField(*n, c.TypeSign);
    }
    if (c.ZeroFill)
        return codeField(c.Value, c.Length);
    if (isNullValue(c.Value))
        return std::nullopt;
    return textField(c.Value.isValid() ? FieldTextOf(c.Value) : QString(), c.Length, controls);
}

// The number field of the case-file twin that keeps the value's own text.
std::optional<QString> ownTextNumberField(const ColumnDef &c) {
    const std::optional<double> n = numberValue(c.Value);
    if (!n)
        return std::nullopt;
    const QString text = c.Value.isValid() ? FieldTextOf(c.Value) : QString();
    if (c.TypeSign == 0 && *n < 0) {
        const qsizetype dot = text.indexOf(u'.');
        const qsizetype places = dot < 0 ? 0 : text.size() - dot - 1;
        return places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0");
    }
    if (c.TypeSign == 2 && *n == 0)
        return QString();
    return text;
}

} // namespace

void ReportTextState::flushPending(bool force) {
    if (!out || pending.isEmpty() || (!force && pending.size() < kFlushBytes))
        return;
    if (out->write(pending) != pending.size())
        writeFailed = true;
    pending.clear();
}

void ReportTextState::put(const QString &text, bool end, QChar separator) {
    if (!out) {
        writeFailed = true;
        return;
    }
    pending += ToCp932(text);
    if (end)
        pending += "\r\n";
    else
        pending += char(separator.unicode());
    flushPending(false);
}

qint16 ClsTVovovFmt2024::TextFileNo() const {
    return d->fileNo;
}

bool ClsTVovovFmt2024::FileReadOpenText(const QString &szFullPath) {
    FileCloseText();
    d->in.setFileName(ResolvePath(NativeSeparators(szFullPath)));
    if (!d->in.open(QIODevice::ReadOnly))
        return false;
    d->fileNo = takeNumber();
    return true;
}

bool ClsTVovovFmt2024::FileWriteOpenText(const QString &szFullPath, bool bOpenOutPut) {
    FileCloseText();
    const QString path = ResolvePath(NativeSeparators(szFullPath));
    QByteArray kept;
    if (!bOpenOutPut && QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return false;
        kept = old.readAll();
    }
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    d->out = std::move(file);
    d->pending = kept;
    d->writeFailed = false;
    d->fileNo = takeNumber();
    return true;
}

bool ClsTVovovFmt2024::FileCloseText() {
    bool ok = true;
    if (d->out) {
        d->flushPending(true);
        if (d->writeFailed) {
            d->out->cancelWriting();
            d->out->commit();
            ok = false;
        } else
            ok = d->out->commit();
        d->out.reset();
    }
    if (d->in.isOpen())
        d->in.close();
    if (d->fileNo != 0)
        takenNumbers().remove(d->fileNo);
    d->fileNo = 0;
    d->pending.clear();
    return ok;
}

void ClsTVovovFmt2024::FileCancelText() {
    if (d->out) {
        d->out->cancelWriting();
        d->out->commit();
        d->out.reset();
    }
    FileCloseText();
}

bool ClsTVovovFmt2024::FileEOFText() const {
    if (d->fileNo == 0 || !d->in.isOpen())
        return true;
    return d->in.atEnd();
}

namespace {
// The next line of the file split at the separator: 0, 1 for an empty line, -2 at the end, -1 no file or a
// broken character.
int readFields(QFile &in, qint16 fileNo, QChar separator, QStringList &fields) {
    if (fileNo == 0 || !in.isOpen())
        return -1;
    QByteArray bytes;
    if (!ReadRawLine(in, bytes))
        return -2;
    if (in.error() != QFileDevice::NoError)
        return -1;
    const std::optional<QString> line = DecodeCp932Strict(bytes);
    if (!line)
        return -1;
    fields = SplitQuotedLine(*line, separator);
    return line->isEmpty() ? 1 : 0;
}
} // namespace

qint32 ClsTVovovFmt2024::FileReadLine(QStringList &szArray) {
    QStringList fields;
    const int r = readFields(d->in, d->fileNo, u'|', fields);
    if (r != 0)
        return r == 1 ? -1 : r;
    for (QString &f : fields)
        f = UnescapeControls(f);
    szArray = std::move(fields);
    return qint32(szArray.size() - 1);
}

qint16 ClsTVovovFmt2024::FileReadEx(qint16) {
    QStringList fields;
    if (const int r = readFields(d->in, d->fileNo, u'|', fields); r < 0)
        return qint16(r);
    d->formatVer = FORMAT_VER_H23KO();
    d->oldFormat = false;
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = d->columns[size_t(i)];
        const QString f = UnescapeControls(fields.at(i));
        c.Value = c.isText() ? QVariant(f) : QVariant(FieldNumberRead(f));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

qint16 ClsTVovovFmt2024::FileReadExJIREI(qint16) {
    QStringList fields;
    if (const int r = readFields(d->in, d->fileNo, u',', fields); r < 0)
        return qint16(r);
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = d->columns[size_t(i)];
        c.Value = c.isText() ? QVariant(fields.at(i)) : QVariant(FieldNumberRead(fields.at(i)));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

namespace {
// Joins the fields of every column; nothing when a value cannot be written.
template <typename F>
std::optional<QString> joinedLine(const std::vector<ColumnDef> &columns, QChar separator, F field) {
    QString line;
    line.reserve(qsizetype(columns.size()) * 4);
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString> f = field(columns[i], int(i) + 1);
        if (!f)
            return std::nullopt;
        if (i > 0)
            line += separator;
        line += *f;
    }
    return line;
}
} // namespace

qint16 ClsTVovovFmt2024::FileWrite(bool bNomalEnd) {
    if (!d->out)
        return -1;
    const auto line =
        joinedLine(d->columns, u'|', [](const ColumnDef &c, int) { return columnField(c, Controls::Escape); });
    if (!line)
        return -1;
    d->put(*line, bNomalEnd);
    return d->writeFailed ? -1 : 0;
}

qint16 ClsTVovovFmt2024::FileWriteRsName(bool bNomalEnd) {
    if (!d->out)
        return -1;
    const auto line = joinedLine(d->columns, u'|', [](const ColumnDef &c, int) {
        return std::optional<QString>(textField(c.ColName, int(c.ColName.size()), Controls::Escape));
    });
    d->put(*line, bNomalEnd);
    return d->writeFailed ? -1 : 0;
}

qint16 ClsTVovovFmt2024::FileWrite_JireiH23(bool bNomalEnd) {
    if (!d->out)
        return -1;
    const auto line =
        joinedLine(d->columns, u',', [](const ColumnDef &c, int) { return columnField(c, Controls::Remove); });
    if (!line)
        return -1;
    d->put(*line, bNomalEnd, u',');
    return d->writeFailed ? -1 : 0;
}

qint16 ClsTVovovFmt2024::FileWrite_JireiH27(bool bNomalEnd) {
    if (!d->out)
        return -1;
    const auto line = joinedLine(d->columns, u',', [](const ColumnDef &c, int pos) {
        if (!c.isText())
            return ownTextNumberField(c);
        if (pos >= 250 && pos <= 268)
            return std::optional<QString>(QString());
        return columnField(c, Controls::Remove);
    });
    if (!line)
        return -1;
    d->put(*line, bNomalEnd, u',');
    return d->writeFailed ? -1 : 0;
}

void ClsTVovovFmt2024::Write9(double dValue, qint32 e9TypeSign, bool bEndFlg) {
    d->put(numberField(dValue, e9TypeSign), bEndFlg);
}

void ClsTVovovFmt2024::WriteN(const QString &szValue, qint16 nWideLength, bool bEndFlg) {
    d->put(textField(szValue, nWideLength, Controls::Escape), bEndFlg);
}

void ClsTVovovFmt2024::WriteHeader(const ReportTextHeader &h) {
    WriteN(QString::fromLatin1(kFormatTag), 3, false);
    Write9(h.count, 0, false);
    Write9(h.headings ? 1 : 0, 0, false);
    Write9(h.style, 0, false);
    // As wide as the name itself: a long table name is not cut.
    WriteN(h.tableName, qint16(std::min<qsizetype>(h.tableName.size(), 16000)), false);
    Write9(h.setting617, 0, false);
    Write9(h.photoLayout, 0, true);
}

bool ClsTVovovFmt2024::ReadHeader(ReportTextHeader &header) {
    QStringList f;
    if (FileReadLine(f) < 1 || f.at(0) != QLatin1String(kFormatTag))
        return false;
    const auto num = [&f](int i, double none) { return i < f.size() ? FieldNumberRead(f.at(i)) : none; };
    ReportTextHeader h;
    h.count = int(num(1, 0));
    h.headings = num(2, 0) == 1;
    h.style = int(num(3, h.style));
    h.tableName = f.size() > 4 ? f.at(4) : QString();
    h.setting617 = num(5, 0);
    h.photoLayout = int(num(6, h.photoLayout));
    if (h.headings) {
        QStringList names;
        if (FileReadLine(names) < 0)
            return false;
    }
    header = h;
    return true;
}

} // namespace doza
