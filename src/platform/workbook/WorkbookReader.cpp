#include "platform/workbook/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cmath>

#include <freexl.h>

#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

const ReadCell &ReadSheet::cell(int row, int col) const {
    static const ReadCell empty;
    const auto found = cells.find({row, col});
    return found == cells.end() ? empty : found->second;
}

QString ReadSheet::text(int row, int col) const {
    return CellDisplayText(cell(row, col));
}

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
    if (QFileInfo(path).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0)
        return ReadXlsxWorkbook(path, error);
    return ReadXlsWorkbook(path, error);
}

namespace {

const QDate kEpoch(1899, 12, 30);

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" as the reader of .xls files gives dates and times.
std::optional<double> SerialOfText(const QString &text) {
    const QString t = text.trimmed();
    QDate date;
    QTime time;
    if (t.size() >= 10 && t.at(4) == u'-') {
        date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return std::nullopt;
        if (t.size() > 10)
            time = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    } else {
        time = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return std::nullopt;
    }
    double serial = date.isValid() ? double(kEpoch.daysTo(date)) : 0;
    if (time.isValid())
        serial += time.msecsSinceStartOfDay() / 86400000.0;
    return serial;
}

// A zero of either sign is "0", as CStr writes it.
QString NumberText(double v) {
    return CStr(v == 0 ? 0.0 : v);
}

// The serial's date and time as CStr writes a date (rounded to the second).
QString DateText(double serial) {
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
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
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            if (end < 0)
                return false;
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
        return cell.number >= 0 ? DateText(cell.number) : NumberText(cell.number);
    case ReadCell::Kind::Number:
        if (cell.number >= 0 && !cell.numberFormat.isEmpty() && IsDateFormat(cell.numberFormat))
            return DateText(cell.number);
        return NumberText(cell.number);
    }
    return QString();
}

std::optional<ReadBook> ReadXlsWorkbook(const QString &path, QString *error) {
    auto fail = [&](const QString &why) -> std::optional<ReadBook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString shown = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("ファイルが見つかりません: %1").arg(path));
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return fail(QStringLiteral("Excel 97-2003 ブックとして読めません: %1").arg(shown));
    }
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        return fail(QStringLiteral("パスワードの掛かったブックは読めません: %1").arg(shown));
    }
    unsigned int sheetCount = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    ReadBook book;
    for (unsigned int s = 0; s < sheetCount && s < 0xFFFF; ++s) {
        ReadSheet sheet;
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)s, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
            sheet.readable = false;
            book.sheets.push_back(std::move(sheet));
            continue;
        }
        for (unsigned int r = 0; r < rows && sheet.readable; ++r)
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK) {
                    sheet.readable = false;
                    break;
                }
                ReadCell cell;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.kind = ReadCell::Kind::Number, cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = ReadCell::Kind::Number, cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    cell.kind = ReadCell::Kind::Text, cell.text = QString::fromUtf8(value.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (const auto serial = SerialOfText(QString::fromUtf8(value.value.text_value)))
                        cell.kind = ReadCell::Kind::DateTime, cell.number = *serial;
                    else
                        cell.kind = ReadCell::Kind::Text, cell.text = QString::fromUtf8(value.value.text_value);
                    break;
                default:
                    continue;
                }
                if (cell.kind == ReadCell::Kind::Text && cell.text.isEmpty())
                    continue;
                sheet.rowCount = std::max(sheet.rowCount, int(r) + 1);
                sheet.colCount = std::max(sheet.colCount, int(c) + 1);
                sheet.cells[{int(r), int(c)}] = std::move(cell);
            }
        if (!sheet.readable)
            sheet.cells.clear(), sheet.rowCount = sheet.colCount = 0;
        book.sheets.push_back(std::move(sheet));
    }
    freexl_close(handle);
    return book;
}

} // namespace doza
