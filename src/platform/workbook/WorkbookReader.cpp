/*
 * Chooses the reader for a workbook from the file's first bytes and turns read cells into display
 * text. A sheet's text goes through the cell look-up to the display function, which writes a
 * number as a date when its format code says so. Numbers and dates are written by the same CStr
 * and Nz_Str rules as other values.
 */
#include "platform/workbook/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cmath>

#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

// A position without a cell yields one shared empty cell, so the reference is always valid to
// read. A found cell belongs to the sheet and must not be used after it is gone.
const ReadCell &ReadSheet::cell(int row, int col) const {
    static const ReadCell empty;
    const auto found = cells.find({row, col});
    return found == cells.end() ? empty : found->second;
}

QString ReadSheet::text(int row, int col) const {
    return CellDisplayText(cell(row, col));
}

// The first sheet whose name matches without regard to case, or null. The pointer leads into this
// book, so it must not outlive it.
const ReadSheet *ReadBook::sheet(const QString &name) const {
    for (const ReadSheet &s : sheets)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

std::optional<ReadBook> ReadWorkbook(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("ファイルが開けません: %1").arg(path);
        return std::nullopt;
    }
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return ReadXlsWorkbook(path, error);
    if (head.startsWith("PK\x03\x04"))
        return ReadXlsxWorkbook(path, error);
    // The contents come before the name: the suffix is asked only when neither signature is found,
    // and whatever remains goes to the xls reader.
    if (QFileInfo(path).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0)
        return ReadXlsxWorkbook(path, error);
    return ReadXlsWorkbook(path, error);
}

namespace {

const QDate kEpoch(1899, 12, 30);

// A zero of either sign is "0", as CStr writes it.
QString NumberText(double v) {
    return CStr(v == 0 ? 0.0 : v);
}

// The serial's date and time as CStr writes a date (rounded to the second).
QString DateText(double serial) {
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
    // 1.999999 rounds to 86400 seconds of day 1. A QTime would wrap that to midnight of the same
    // day, so it is carried to day 2.
    if (seconds >= 86400)
        days += 1, seconds -= 86400;
    return Nz_Str(QDateTime(kEpoch.addDays(qint64(days)), QTime(0, 0).addSecs(int(seconds))));
}

} // namespace

bool IsDateFormat(const QString &code) {
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i).toLower();
        if (c == u';')
            return false; // the first section decides
        if (c == u'"') {
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                return false;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Passes over the character that belongs to this sign, so that the "d" in "\d0"
            // doesn't make a date.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            if (end < 0)
                return false;
            // "[h]" or "[mm]" is elapsed time; other brackets are skipped whole, or the "d" in
            // "[Red]0" would count as a day.
            const QString inside = code.mid(i + 1, end - i - 1).toLower();
            if (!inside.isEmpty() && (inside.count(u'h') == inside.size() || inside.count(u'm') == inside.size() ||
                                      inside.count(u's') == inside.size()))
                return true; // elapsed hours, minutes or seconds
            i = end;
        } else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's') {
            return true;
        }
    }
    return false;
}

QString CellDisplayText(const ReadCell &cell) {
    switch (cell.kind) {
    case ReadCell::Kind::Empty:
        return QString();
    case ReadCell::Kind::Text:
        return cell.text;
    case ReadCell::Kind::Boolean:
        return cell.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ReadCell::Kind::DateTime:
        // A negative serial is shown as a plain number.
        return cell.number >= 0 ? DateText(cell.number) : NumberText(cell.number);
    case ReadCell::Kind::Number:
        if (cell.number >= 0 && !cell.numberFormat.isEmpty() && IsDateFormat(cell.numberFormat))
            return DateText(cell.number);
        return NumberText(cell.number);
    }
    return QString();
}

} // namespace doza
