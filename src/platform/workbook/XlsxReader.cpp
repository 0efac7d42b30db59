// Excel 2007 and later workbooks: the zip package's workbook, relationships, shared strings, styles and
// sheet parts, each read with a stream reader.
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include "platform/archive/ZipArchive.h"
#include "platform/workbook/WorkbookReader.h"

namespace doza {

namespace {

bool IsHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// A text run with its "_xHHHH_" escapes turned into the characters they stand for, left to right, as Excel
// reads them: Excel writes a CR and other control characters so, and a literal "_" before such a text as
// "_x005F_".
QString DecodeEscapes(const QString &run) {
    if (!run.contains(QLatin1StringView("_x")))
        return run;
    QString out;
    out.reserve(run.size());
    const qsizetype n = run.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (run[i] == u'_' && i + 6 < n && run[i + 1] == u'x' && run[i + 6] == u'_' && IsHex(run[i + 2]) &&
            IsHex(run[i + 3]) && IsHex(run[i + 4]) && IsHex(run[i + 5])) {
            out += QChar(char16_t(run.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            out += run[i];
        }
    }
    return out;
}

// The text of the element the reader stands on, its phonetic guides (rPh) left out, each text run decoded.
QString ElementText(QXmlStreamReader &xml) {
    QString text, run;
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() || xml.isEndElement()) {
            text += DecodeEscapes(run);
            run.clear();
        }
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"rPh")
                inPhonetic = true;
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"rPh")
                inPhonetic = false;
        } else if (xml.isCharacters() && !inPhonetic) {
            run += xml.text();
        }
    }
    return text + DecodeEscapes(run);
}

// "B12" as zero-based (row, column); none when it is not a reference to a cell of the sheet (A1 to
// XFD1048576; ASCII letters and digits only). The letters are bounded before they are added up.
constexpr int kMaxCols = 16384, kMaxRows = 1048576;

std::optional<std::pair<int, int>> CellRef(QStringView ref) {
    int col = 0, row = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref.at(i).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        if (i == 3)
            return std::nullopt;
        col = col * 26 + (c - u'A' + 1);
    }
    if (i == 0 || i == ref.size() || col > kMaxCols)
        return std::nullopt;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref.at(i).unicode();
        if (c < u'0' || c > u'9' || row > kMaxRows)
            return std::nullopt;
        row = row * 10 + (c - u'0');
    }
    if (row < 1 || row > kMaxRows)
        return std::nullopt;
    return std::pair{row - 1, col - 1};
}

// The code of a built-in number format the file need not spell out (the date and time ones matter).
QString BuiltInFormat(int id) {
    static const QHash<int, QString> codes{{14, QStringLiteral("m/d/yyyy")},
                                           {15, QStringLiteral("d-mmm-yy")},
                                           {16, QStringLiteral("d-mmm")},
                                           {17, QStringLiteral("mmm-yy")},
                                           {18, QStringLiteral("h:mm AM/PM")},
                                           {19, QStringLiteral("h:mm:ss AM/PM")},
                                           {20, QStringLiteral("h:mm")},
                                           {21, QStringLiteral("h:mm:ss")},
                                           {22, QStringLiteral("m/d/yyyy h:mm")},
                                           {45, QStringLiteral("mm:ss")},
                                           {46, QStringLiteral("[h]:mm:ss")},
                                           {47, QStringLiteral("mm:ss.0")},
                                           {27, QStringLiteral("yyyy\"年\"m\"月\"")},
                                           {31, QStringLiteral("yyyy\"年\"m\"月\"d\"日\"")},
                                           {32, QStringLiteral("h\"時\"mm\"分\"")},
                                           {33, QStringLiteral("h\"時\"mm\"分\"ss\"秒\"")},
                                           {55, QStringLiteral("yyyy\"年\"m\"月\"")},
                                           {56, QStringLiteral("m\"月\"d\"日\"")},
                                           {57, QStringLiteral("yyyy\"年\"m\"月\"")},
                                           {58, QStringLiteral("m\"月\"d\"日\"")}};
    return id == 0 ? QString() : codes.value(id, id == 49 ? QStringLiteral("@") : QString());
}

// A part's name from a relationship target: relative to xl/, or absolute from the package root.
QString PartName(const QString &target) {
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = QStringLiteral("xl").split(u'/');
    for (const QString &p : target.split(u'/')) {
        if (p == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!p.isEmpty() && p != u".") {
            parts.append(p);
        }
    }
    return parts.join(u'/');
}

} // namespace

std::optional<ReadBook> ReadXlsxWorkbook(const QString &path, QString *error) {
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString &why) -> std::optional<ReadBook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    auto damaged = [&] { return fail(QStringLiteral("Excel ブックとして読めません: %1").arg(shown)); };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("ファイルが見つかりません: %1").arg(path));
    QStringList entries;
    if (!ListZipEntries(path, entries).ok())
        return damaged();
    auto entry = [&](const QString &name, QByteArray &data) {
        for (const QString &e : entries)
            if (e.compare(name, Qt::CaseInsensitive) == 0)
                return ReadZipEntry(path, e, QString(), data).ok();
        return false;
    };

    QByteArray data;
    if (!entry(QStringLiteral("xl/workbook.xml"), data))
        return damaged();
    std::vector<std::pair<QString, QString>> sheetIds; // name, relationship id
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
                continue;
            QString id;
            for (const auto &a : xml.attributes())
                if (a.name() == u"id") // r:id
                    id = a.value().toString();
            sheetIds.emplace_back(xml.attributes().value(QLatin1StringView("name")).toString(), id);
        }
        if (xml.hasError())
            return damaged();
    }

    QHash<QString, QString> targets; // relationship id -> part name
    if (entry(QStringLiteral("xl/_rels/workbook.xml.rels"), data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship")
                targets.insert(xml.attributes().value(QLatin1StringView("Id")).toString(),
                               PartName(xml.attributes().value(QLatin1StringView("Target")).toString()));
        }
    }

    QStringList shared;
    if (entry(QStringLiteral("xl/sharedStrings.xml"), data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                shared.append(ElementText(xml));
        if (xml.hasError())
            return damaged();
    }

    std::vector<QString> xfFormats; // number format code of each cell format
    if (entry(QStringLiteral("xl/styles.xml"), data)) {
        QHash<int, QString> custom;
        bool inCellXfs = false;
        std::vector<int> xfIds;
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"numFmt")
                    custom.insert(xml.attributes().value(QLatin1StringView("numFmtId")).toInt(),
                                  xml.attributes().value(QLatin1StringView("formatCode")).toString());
                else if (xml.name() == u"cellXfs")
                    inCellXfs = true;
                else if (inCellXfs && xml.name() == u"xf")
                    xfIds.push_back(xml.attributes().value(QLatin1StringView("numFmtId")).toInt());
            } else if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
                inCellXfs = false;
            }
        }
        for (int id : xfIds)
            xfFormats.push_back(custom.contains(id) ? custom.value(id) : BuiltInFormat(id));
    }

    ReadBook book;
    for (const auto &[name, id] : sheetIds) {
        ReadSheet sheet;
        sheet.name = name;
        if (!targets.contains(id) || !entry(targets.value(id), data)) {
            sheet.readable = false;
            book.sheets.push_back(std::move(sheet));
            continue;
        }
        QXmlStreamReader xml(data);
        int row = -1, col = -1;
        bool badReference = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"row") {
                // A row without a number follows the one before; a number that is no row of the sheet, or a
                // row past the last, leaves the cells without a place.
                const QStringView number = xml.attributes().value(QLatin1StringView("r"));
                bool ok = true;
                const int r = number.isEmpty() ? row + 2 : number.toInt(&ok);
                if (!ok || r < 1 || r > kMaxRows) {
                    badReference = true;
                    break;
                }
                row = r - 1;
                col = -1;
                continue;
            }
            if (xml.name() != u"c")
                continue;
            const auto attributes = xml.attributes();
            const QStringView ref = attributes.value(QLatin1StringView("r"));
            if (ref.isEmpty()) {
                ++col; // a cell without a reference follows the one before
                if (col >= kMaxCols || row >= kMaxRows) {
                    badReference = true;
                    break;
                }
            } else if (const auto at = CellRef(ref)) {
                row = at->first, col = at->second;
            } else { // a reference outside the sheet: the cells cannot be placed
                badReference = true;
                break;
            }
            const QString type = attributes.value(QLatin1StringView("t")).toString();
            const int style = attributes.value(QLatin1StringView("s")).toInt();
            QString value, inlineText;
            bool hasValue = false, hasInline = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v")
                    value = xml.readElementText(), hasValue = true;
                else if (xml.name() == u"is")
                    inlineText = ElementText(xml), hasInline = true;
                else
                    xml.skipCurrentElement();
            }
            if (row < 0 || col < 0)
                continue;
            ReadCell cell;
            bool ok = true;
            if (type == u"s") {
                // An index outside the table names a text that is not there: the sheet cannot be read whole.
                const int index = value.trimmed().toInt(&ok);
                if (hasValue && (!ok || index < 0 || index >= shared.size())) {
                    badReference = true;
                    break;
                }
                if (hasValue)
                    cell.kind = ReadCell::Kind::Text, cell.text = shared.at(index);
            } else if (type == u"inlineStr") {
                if (hasInline)
                    cell.kind = ReadCell::Kind::Text, cell.text = inlineText;
            } else if (type == u"str") {
                cell.kind = ReadCell::Kind::Text, cell.text = value;
            } else if (type == u"b") {
                if (hasValue)
                    cell.kind = ReadCell::Kind::Boolean, cell.number = value.trimmed() == u"1" ? 1 : 0;
            } else if (type == u"d") {
                const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
                if (when.isValid())
                    cell.kind = ReadCell::Kind::DateTime, cell.number = QDate(1899, 12, 30).daysTo(when.date()) +
                                                                        when.time().msecsSinceStartOfDay() / 86400000.0;
            } else if (type.isEmpty() || type == u"n") {
                const double number = value.trimmed().toDouble(&ok);
                if (hasValue && ok) {
                    cell.kind = ReadCell::Kind::Number, cell.number = number;
                    if (style >= 0 && size_t(style) < xfFormats.size())
                        cell.numberFormat = xfFormats[size_t(style)];
                }
            } // "e": an error value reads as an empty cell
            if (cell.isEmpty() || (cell.kind == ReadCell::Kind::Text && cell.text.isEmpty()))
                continue;
            sheet.rowCount = std::max(sheet.rowCount, row + 1);
            sheet.colCount = std::max(sheet.colCount, col + 1);
            sheet.cells[{row, col}] = std::move(cell);
        }
        if (xml.hasError() || badReference) {
            sheet.readable = false;
            sheet.cells.clear(), sheet.rowCount = sheet.colCount = 0;
        }
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}

} // namespace doza
