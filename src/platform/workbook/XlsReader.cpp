// Excel 97-2003 workbooks: the Workbook stream of an OLE2 compound file, read as BIFF8 records. Every
// chain, offset and record length is checked against what holds it, so a damaged book is refused whole
// rather than read in part.
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

#include "platform/workbook/WorkbookReader.h"

namespace doza {

namespace {

// A damaged or unreadable book, with the reason for the user.
struct XlsDamage {
    QString reason;
    bool password = false;
};

[[noreturn]] void Damaged(const char *reason) {
    throw XlsDamage{QString::fromUtf8(reason)};
}

quint16 U16(const char *p) {
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 U32(const char *p) {
    return quint32(U16(p)) | quint32(U16(p + 2)) << 16;
}

double F64(const char *p) {
    quint64 bits = quint64(U32(p)) | quint64(U32(p + 4)) << 32;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;

// The streams of a compound file (version 3 or 4), found by name among the root storage's children.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray &file) : m_file(file) {
        if (file.size() < 512 || !file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
            Damaged("複合ファイルの見出しがありません");
        const char *h = file.constData();
        const quint16 major = U16(h + 26), shift = U16(h + 30), miniShift = U16(h + 32);
        if (U16(h + 28) != 0xFFFE || !((major == 3 && shift == 9) || (major == 4 && shift == 12)) || miniShift != 6)
            Damaged("複合ファイルの見出しが不正です");
        m_version = major;
        m_sectorSize = 1u << shift;
        // Sector 0 follows the header's whole sector (4096 bytes in version 4).
        const qsizetype body = file.size() - qsizetype(m_sectorSize);
        m_sectorCount = body <= 0 ? 0 : quint32((body + m_sectorSize - 1) / m_sectorSize);
        m_miniCutoff = U32(h + 56);

        // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
        const quint32 fatSectors = U32(h + 44);
        if (fatSectors > m_sectorCount)
            Damaged("FAT の大きさが不正です");
        std::vector<quint32> fatAt;
        for (int i = 0; i < 109 && fatAt.size() < fatSectors; ++i)
            fatAt.push_back(U32(h + 76 + 4 * i));
        std::set<quint32> seen;
        quint32 difat = U32(h + 68);
        const quint32 perSector = m_sectorSize / 4 - 1;
        while (fatAt.size() < fatSectors) {
            if (difat > kMaxRegularSector || !seen.insert(difat).second)
                Damaged("DIFAT の連鎖が不正です");
            const char *s = sector(difat, m_sectorSize);
            for (quint32 i = 0; i < perSector && fatAt.size() < fatSectors; ++i)
                fatAt.push_back(U32(s + 4 * i));
            difat = U32(s + 4 * perSector);
        }
        m_fat.reserve(size_t(fatSectors) * (m_sectorSize / 4));
        for (const quint32 at : fatAt) {
            const char *s = sector(at, m_sectorSize);
            for (quint32 i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(U32(s + 4 * i));
        }

        m_directory = readChain(m_fat, U32(h + 48), m_sectorSize, nullptr);
        if (m_directory.size() < 128)
            Damaged("ディレクトリがありません");
        const Entry root = entry(0);
        if (root.type != 5)
            Damaged("ルートのディレクトリ項目が不正です");
        m_miniFat.clear();
        const QByteArray miniFatBytes = readChain(m_fat, U32(h + 60), m_sectorSize, nullptr, U32(h + 64) > 0);
        for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            m_miniFat.push_back(U32(miniFatBytes.constData() + i));
        m_miniStream = root.size == 0 ? QByteArray() : readChain(m_fat, root.start, m_sectorSize, &root.size);
    }

    // The stream of that name directly under the root storage; none when there is no such stream.
    std::optional<QByteArray> stream(const QString &name) const {
        std::set<quint32> seen;
        std::vector<quint32> pending{entry(0).child};
        while (!pending.empty()) {
            const quint32 at = pending.back();
            pending.pop_back();
            if (at == 0xFFFFFFFF)
                continue;
            if (!seen.insert(at).second)
                Damaged("ディレクトリが循環しています");
            const Entry e = entry(at);
            pending.push_back(e.left), pending.push_back(e.right);
            if (e.type != 2 || e.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (e.size < m_miniCutoff) {
                if (e.size > quint64(m_miniStream.size()))
                    Damaged("ミニストリームが短すぎます");
                return readChain(m_miniFat, e.start, 64, &e.size, true, &m_miniStream);
            }
            return readChain(m_fat, e.start, m_sectorSize, &e.size);
        }
        return std::nullopt;
    }

private:
    struct Entry {
        QString name;
        quint8 type = 0;
        quint32 left = 0, right = 0, child = 0, start = 0;
        quint64 size = 0;
    };

    Entry entry(quint32 index) const {
        if (quint64(index) * 128 + 128 > quint64(m_directory.size()))
            Damaged("ディレクトリ項目の番号が不正です");
        const char *p = m_directory.constData() + qsizetype(index) * 128;
        Entry e;
        const quint16 nameBytes = U16(p + 64);
        if (nameBytes > 64 || nameBytes % 2 != 0)
            Damaged("ディレクトリ項目の名前が不正です");
        for (int i = 0; i + 2 < nameBytes; i += 2)
            e.name.append(QChar(U16(p + i)));
        e.type = quint8(p[66]);
        e.left = U32(p + 68), e.right = U32(p + 72), e.child = U32(p + 76);
        e.start = U32(p + 116);
        // Version 3 files may leave garbage in the high half of the size.
        e.size = m_version == 3 ? U32(p + 120) : quint64(U32(p + 120)) | quint64(U32(p + 124)) << 32;
        return e;
    }

    // The first `need` bytes of a sector of the file, which must hold them.
    const char *sector(quint32 index, quint32 need) const {
        const quint64 at = (quint64(index) + 1) * m_sectorSize;
        if (index > kMaxRegularSector || at + need > quint64(m_file.size()))
            Damaged("ファイルが途中で切れています");
        return m_file.constData() + at;
    }

    // The bytes of a chain of sectors in `table`, taken from the file or from the mini stream; `size` (when
    // given) how many of them the stream holds, which the chain must cover. A chain that comes back on
    // itself, leaves the table or runs into a free sector is damage.
    QByteArray readChain(const std::vector<quint32> &table, quint32 start, quint32 unit, const quint64 *size,
                         bool mayExist = true, const QByteArray *mini = nullptr) const {
        QByteArray out;
        if (!mayExist || (start == kEndOfChain && (!size || *size == 0)))
            return out;
        const quint64 limit = mini ? quint64(mini->size()) / unit + 1 : quint64(m_sectorCount);
        if (size && *size > limit * unit)
            Damaged("ストリームの大きさがファイルを超えています");
        std::vector<bool> seen(table.size(), false);
        quint64 count = 0;
        for (quint32 at = start; at != kEndOfChain; at = table[at]) {
            if (at >= table.size())
                Damaged("セクタの連鎖が表の外を指しています");
            if (seen[at])
                Damaged("セクタの連鎖が循環しています");
            seen[at] = true;
            if (++count > limit)
                Damaged("セクタの連鎖が長すぎます");
            const quint64 want = size ? std::min<quint64>(unit, *size - std::min<quint64>(*size, out.size())) : unit;
            if (want == 0)
                continue; // the rest of the chain is only checked
            if (mini) {
                const quint64 from = quint64(at) * unit;
                if (from + want > quint64(mini->size()))
                    Damaged("ミニストリームが途中で切れています");
                out.append(mini->constData() + from, qsizetype(want));
            } else {
                out.append(sector(at, quint32(want)), qsizetype(want));
            }
        }
        if (size && quint64(out.size()) < *size)
            Damaged("ストリームのセクタが足りません");
        return out;
    }

    const QByteArray &m_file;
    quint16 m_version = 3;
    quint32 m_sectorSize = 512, m_sectorCount = 0, m_miniCutoff = 4096;
    std::vector<quint32> m_fat, m_miniFat;
    QByteArray m_directory, m_miniStream;
};

// One record of the Workbook stream.
struct Record {
    quint16 type = 0;
    const char *data = nullptr;
    quint16 size = 0;
    qsizetype at = 0; // offset of its header in the stream
};

class RecordReader {
public:
    explicit RecordReader(const QByteArray &stream, qsizetype at = 0) : m_stream(stream), m_at(at) {}
    bool atEnd() const { return m_at >= m_stream.size(); }
    Record next() {
        if (m_at + 4 > m_stream.size())
            Damaged("レコードの見出しが途中で切れています");
        Record r;
        r.at = m_at;
        r.type = U16(m_stream.constData() + m_at);
        r.size = U16(m_stream.constData() + m_at + 2);
        if (r.size > 8224 || m_at + 4 + r.size > m_stream.size())
            Damaged("レコードの長さが不正です");
        r.data = m_stream.constData() + m_at + 4;
        m_at += 4 + r.size;
        return r;
    }
    qsizetype position() const { return m_at; }
    Record peek() {
        const qsizetype at = m_at;
        const Record r = next();
        m_at = at;
        return r;
    }

private:
    const QByteArray &m_stream;
    qsizetype m_at;
};

constexpr quint16 kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C;

// Bytes of a record and the CONTINUE records after it, read across their borders. Characters of a text
// that runs into the next record start that record with a fresh options byte.
class Segments {
public:
    void add(const Record &r) { m_parts.emplace_back(r.data, r.size); }
    bool empty() const { return m_parts.empty(); }
    void need(qsizetype n, const char *what) {
        for (qsizetype left = n, part = m_part, pos = m_pos;;) {
            if (part >= qsizetype(m_parts.size()))
                Damaged(what);
            const qsizetype here = m_parts[size_t(part)].second - pos;
            if (here >= left)
                return;
            left -= here, ++part, pos = 0;
        }
    }
    quint8 u8() {
        skipEmpty();
        if (m_part >= qsizetype(m_parts.size()))
            Damaged("文字列の表が途中で切れています");
        return quint8(m_parts[size_t(m_part)].first[m_pos++]);
    }
    quint16 u16() {
        const quint8 lo = u8();
        return quint16(lo | u8() << 8);
    }
    quint32 u32() {
        const quint16 lo = u16();
        return quint32(lo) | quint32(u16()) << 16;
    }
    void skip(quint64 n) {
        while (n > 0) {
            skipEmpty();
            if (m_part >= qsizetype(m_parts.size()))
                Damaged("文字列の表が途中で切れています");
            const quint64 here = std::min<quint64>(n, quint64(m_parts[size_t(m_part)].second - m_pos));
            m_pos += qsizetype(here), n -= here;
        }
    }
    // An XLUnicodeString's characters (its count and options already read).
    QString chars(quint16 count, quint8 options) {
        QString text;
        text.reserve(count);
        bool wide = options & 0x01;
        while (text.size() < count) {
            if (m_part >= qsizetype(m_parts.size()))
                Damaged("文字列が途中で切れています");
            if (m_pos >= m_parts[size_t(m_part)].second) {
                ++m_part, m_pos = 0;
                if (m_part >= qsizetype(m_parts.size()) || m_parts[size_t(m_part)].second == 0)
                    Damaged("文字列が途中で切れています");
                wide = quint8(m_parts[size_t(m_part)].first[m_pos++]) & 0x01;
                continue;
            }
            const auto &[data, size] = m_parts[size_t(m_part)];
            if (wide) {
                if (m_pos + 2 > size)
                    Damaged("文字列の文字が途中で切れています");
                text.append(QChar(U16(data + m_pos)));
                m_pos += 2;
            } else {
                text.append(QChar(quint8(data[m_pos++])));
            }
        }
        return text;
    }
    // A whole XLUnicodeString: count, options, phonetic and rich-text parts skipped.
    QString string() {
        const quint16 count = u16();
        const quint8 options = u8();
        const quint16 runs = options & 0x08 ? u16() : 0;
        const quint32 phonetic = options & 0x04 ? u32() : 0;
        QString text = chars(count, options);
        skip(quint64(runs) * 4 + phonetic);
        return text;
    }

private:
    void skipEmpty() {
        while (m_part < qsizetype(m_parts.size()) && m_pos >= m_parts[size_t(m_part)].second)
            ++m_part, m_pos = 0;
    }
    std::vector<std::pair<const char *, qsizetype>> m_parts;
    qsizetype m_part = 0, m_pos = 0;
};

// The rest of the record from `offset` as one text, with the CONTINUE records that follow it.
Segments WithContinues(const Record &r, quint16 offset, RecordReader &records) {
    Segments s;
    Record head = r;
    head.data += offset, head.size = quint16(head.size - offset);
    s.add(head);
    while (!records.atEnd() && records.peek().type == kContinue)
        s.add(records.next());
    return s;
}

double RkValue(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100 : v;
}

// Whether a built-in number format (not written out in the file) shows a date or time.
bool BuiltInDateFormat(quint16 id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

struct Globals {
    struct Sheet {
        QString name;
        quint32 offset = 0;
    };
    std::vector<Sheet> sheets;
    std::vector<QString> strings;
    QHash<quint16, QString> formats; // number formats the file writes out
    std::vector<quint16> xfFormats;  // the number format of each cell format
};

void CheckSize(const Record &r, bool ok) {
    if (!ok)
        Damaged("レコードの長さが不正です");
}

Globals ReadGlobals(const QByteArray &stream) {
    RecordReader records(stream);
    const Record bof = records.next();
    if (bof.type != kBof || bof.size < 4)
        Damaged("ブックの先頭レコードがありません");
    if (U16(bof.data) != 0x0600)
        throw XlsDamage{QStringLiteral("Excel 97 より前の形式です")};
    if (U16(bof.data + 2) != 0x0005)
        Damaged("ブックの先頭レコードが不正です");
    Globals g;
    bool haveStrings = false;
    for (;;) {
        if (records.atEnd())
            Damaged("ブックの全体情報が途中で切れています");
        const Record r = records.next();
        switch (r.type) {
        case kEof:
            return g;
        case 0x002F: // FILEPASS
            throw XlsDamage{QString(), true};
        case 0x0085: { // BOUNDSHEET
            CheckSize(r, r.size >= 8);
            Segments s;
            s.add(r);
            s.skip(4);
            const quint8 kind = (s.u8(), s.u8());
            const quint8 count = s.u8();
            const quint8 options = s.u8();
            QString name = s.chars(count, options);
            if (kind == 0) // worksheets; charts, macro and module sheets hold no cells
                g.sheets.push_back({std::move(name), U32(r.data)});
            break;
        }
        case 0x041E: { // FORMAT
            CheckSize(r, r.size >= 5);
            Segments s;
            s.add(r);
            const quint16 id = s.u16();
            g.formats.insert(id, s.string());
            break;
        }
        case 0x00E0: // XF
            CheckSize(r, r.size >= 4);
            g.xfFormats.push_back(U16(r.data + 2));
            break;
        case 0x00FC: { // SST
            CheckSize(r, r.size >= 8);
            if (haveStrings)
                Damaged("文字列の表が二つあります");
            haveStrings = true;
            const quint32 unique = U32(r.data + 4);
            Segments s = WithContinues(r, 8, records);
            for (quint32 i = 0; i < unique; ++i)
                g.strings.push_back(s.string());
            break;
        }
        default:
            break;
        }
    }
}

// The cells of the worksheet whose BOF record is at `offset`.
void ReadCells(const QByteArray &stream, quint32 offset, const Globals &g, ReadSheet &sheet) {
    if (offset >= quint32(stream.size()))
        Damaged("シートの位置がブックの外です");
    RecordReader records(stream, qsizetype(offset));
    const Record bof = records.next();
    if (bof.type != kBof || bof.size < 4 || U16(bof.data) != 0x0600 || U16(bof.data + 2) != 0x0010)
        Damaged("シートの先頭レコードが不正です");
    // The rows and columns the sheet's DIMENSIONS record says it uses (first, last + 1); a cell outside them was
    // moved there by damage. A writer that declares nothing (all zero) is not held to it.
    struct Range {
        quint32 firstRow = 0, endRow = 0;
        quint16 firstCol = 0, endCol = 0;
        bool declared() const { return endRow > firstRow || endCol > firstCol; }
    };
    std::optional<Range> dimensions;
    qint64 lastRow = -1; // the last row a record names
    auto refuse = [&](const QString &why) { throw XlsDamage{QStringLiteral("シート「%1」%2").arg(sheet.name, why)}; };
    auto check = [&](quint16 row, quint16 col, quint16 xf) {
        if (col > 255)
            Damaged("セルの列が範囲外です");
        if (xf >= g.xfFormats.size())
            refuse(QStringLiteral("の %1 行 %2 列のセルの書式番号 %3 が書式の表（%4 個）の外です")
                       .arg(row + 1)
                       .arg(col + 1)
                       .arg(xf)
                       .arg(g.xfFormats.size()));
        if (dimensions && dimensions->declared() &&
            (row < dimensions->firstRow || row >= dimensions->endRow || col < dimensions->firstCol ||
             col >= dimensions->endCol))
            refuse(QStringLiteral("の %1 行 %2 列のセルがシートの範囲（%3～%4 行、%5～%6 列）の外にあります")
                       .arg(row + 1)
                       .arg(col + 1)
                       .arg(dimensions->firstRow + 1)
                       .arg(dimensions->endRow)
                       .arg(dimensions->firstCol + 1)
                       .arg(dimensions->endCol));
    };
    auto put = [&](quint16 row, quint16 col, quint16 xf, ReadCell cell) {
        check(row, col, xf);
        if (cell.kind == ReadCell::Kind::Text && cell.text.isEmpty()) {
            sheet.cells.erase({row, col});
            return;
        }
        sheet.cells[{int(row), int(col)}] = std::move(cell);
    };
    auto number = [&](quint16 xf, double value) {
        ReadCell cell;
        cell.kind = ReadCell::Kind::Number, cell.number = value;
        if (xf < g.xfFormats.size()) {
            const quint16 id = g.xfFormats[xf];
            const auto custom = g.formats.find(id);
            cell.numberFormat = custom == g.formats.end() ? QString() : *custom;
            if (custom == g.formats.end() ? BuiltInDateFormat(id) : IsDateFormat(*custom))
                cell.kind = ReadCell::Kind::DateTime;
        }
        return cell;
    };
    auto text = [](QString value) {
        ReadCell cell;
        cell.kind = ReadCell::Kind::Text, cell.text = std::move(value);
        return cell;
    };
    struct PendingString {
        quint16 row, col, xf;
    };
    std::optional<PendingString> pendingString; // a formula cell whose text comes next
    int nested = 0;                             // embedded chart substreams
    for (;;) {
        if (records.atEnd())
            Damaged("シートが途中で切れています");
        const Record r = records.next();
        if (r.type == kBof) {
            ++nested;
            continue;
        }
        if (r.type == kEof) {
            if (nested-- == 0)
                break;
            continue;
        }
        if (nested > 0)
            continue;
        switch (r.type) {
        case 0x00FD: case 0x0204: case 0x00D6: case 0x0203: case 0x027E: case 0x00BD: case 0x0205: case 0x0006:
        case 0x0201: // BLANK
        case 0x00BE: // MULBLANK
        case 0x0208: // ROW
        case 0x001C: // NOTE
            if (r.size >= 2)
                lastRow = std::max<qint64>(lastRow, U16(r.data));
            break;
        case 0x0200: // DIMENSIONS
            if (r.size >= 14)
                dimensions = Range{U32(r.data), U32(r.data + 4), U16(r.data + 8), U16(r.data + 10)};
            break;
        default:
            break;
        }
        switch (r.type) {
        case 0x00FD: { // LABELSST
            CheckSize(r, r.size == 10);
            const quint32 index = U32(r.data + 6);
            if (index >= g.strings.size())
                Damaged("文字列の番号が表の外です");
            put(U16(r.data), U16(r.data + 2), U16(r.data + 4), text(g.strings[index]));
            break;
        }
        case 0x0204:   // LABEL
        case 0x00D6: { // RSTRING
            CheckSize(r, r.size >= 9);
            Segments s;
            s.add(r);
            s.skip(6);
            const quint16 count = s.u16();
            const quint8 options = s.u8();
            put(U16(r.data), U16(r.data + 2), U16(r.data + 4), text(s.chars(count, options)));
            break;
        }
        case 0x0203: // NUMBER
            CheckSize(r, r.size == 14);
            put(U16(r.data), U16(r.data + 2), U16(r.data + 4), number(U16(r.data + 4), F64(r.data + 6)));
            break;
        case 0x027E: // RK
            CheckSize(r, r.size == 10);
            put(U16(r.data), U16(r.data + 2), U16(r.data + 4), number(U16(r.data + 4), RkValue(U32(r.data + 6))));
            break;
        case 0x00BD: { // MULRK
            CheckSize(r, r.size >= 12 && (r.size - 6) % 6 == 0);
            const quint16 row = U16(r.data), first = U16(r.data + 2);
            const int count = (r.size - 6) / 6;
            if (U16(r.data + r.size - 2) != first + count - 1)
                Damaged("MULRK レコードの列が不正です");
            for (int i = 0; i < count; ++i) {
                const char *p = r.data + 4 + 6 * i;
                put(row, quint16(first + i), U16(p), number(U16(p), RkValue(U32(p + 2))));
            }
            break;
        }
        case 0x0205: { // BOOLERR
            CheckSize(r, r.size == 8);
            if (r.data[7] == 0) {
                ReadCell cell;
                cell.kind = ReadCell::Kind::Boolean, cell.number = r.data[6] ? 1 : 0;
                put(U16(r.data), U16(r.data + 2), U16(r.data + 4), cell);
            } else { // an error value reads as an empty cell
                check(U16(r.data), U16(r.data + 2), U16(r.data + 4));
                sheet.cells.erase({U16(r.data), U16(r.data + 2)});
            }
            break;
        }
        case 0x0006: { // FORMULA: its last computed value
            CheckSize(r, r.size >= 20);
            const quint16 row = U16(r.data), col = U16(r.data + 2), xf = U16(r.data + 4);
            const char *result = r.data + 6;
            pendingString.reset();
            check(row, col, xf);
            if (U16(result + 6) != 0xFFFF) {
                put(row, col, xf, number(xf, F64(result)));
            } else if (result[0] == 0) {
                pendingString = PendingString{row, col, xf};
            } else if (result[0] == 1) {
                ReadCell cell;
                cell.kind = ReadCell::Kind::Boolean, cell.number = result[2] ? 1 : 0;
                put(row, col, xf, cell);
            } else { // an error or an empty text
                sheet.cells.erase({row, col});
            }
            break;
        }
        case 0x0207: { // STRING, the text a formula gave
            CheckSize(r, r.size >= 3);
            Segments s = WithContinues(r, 0, records);
            const quint16 count = s.u16();
            const quint8 options = s.u8();
            const QString value = s.chars(count, options);
            if (pendingString)
                put(pendingString->row, pendingString->col, pendingString->xf, text(value));
            pendingString.reset();
            break;
        }
        default:
            break;
        }
    }
    // After its end record a sheet is followed by the next part of the book or by the end of the stream (a
    // writer may pad it with zero bytes); cells there belong to no sheet.
    if (!records.atEnd()) {
        const qsizetype at = records.position();
        const bool padding = std::all_of(stream.constBegin() + at, stream.constEnd(), [](char b) { return b == 0; });
        if (!padding && (stream.size() - at < 4 || U16(stream.constData() + at) != kBof))
            refuse(QStringLiteral("の終わりのレコードの後ろにまだレコードが続いています"));
    }
    // A sheet cut short, or ended early by a stray end record, holds fewer rows than it says. A sheet whose
    // records name no row at all is empty, whatever range its writer declared for it.
    if (dimensions && lastRow >= 0 && lastRow + 1 < qint64(dimensions->endRow))
        refuse(QStringLiteral("の行が %1 行目までしかなく、シートの範囲の %2 行目まで届いていません")
                   .arg(lastRow + 1)
                   .arg(dimensions->endRow));
    for (const auto &[at, cell] : sheet.cells) {
        sheet.rowCount = std::max(sheet.rowCount, at.first + 1);
        sheet.colCount = std::max(sheet.colCount, at.second + 1);
    }
}

} // namespace

std::optional<ReadBook> ReadXlsWorkbook(const QString &path, QString *error) {
    auto fail = [&](const QString &why) -> std::optional<ReadBook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString shown = QFileInfo(path).fileName();
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("ファイルが見つかりません: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("ファイルが開けません: %1").arg(path));
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return fail(QStringLiteral("Excel 97-2003 ブックとして読めません: %1").arg(shown));
    try {
        const CompoundFile compound(bytes);
        const std::optional<QByteArray> stream = compound.stream(QStringLiteral("Workbook"));
        if (!stream) {
            if (compound.stream(QStringLiteral("Book")))
                throw XlsDamage{QStringLiteral("Excel 97 より前の形式です")};
            Damaged("Workbook ストリームがありません");
        }
        const Globals globals = ReadGlobals(*stream);
        ReadBook book;
        for (const Globals::Sheet &s : globals.sheets) {
            ReadSheet sheet;
            sheet.name = s.name;
            ReadCells(*stream, s.offset, globals, sheet);
            book.sheets.push_back(std::move(sheet));
        }
        return book;
    } catch (const XlsDamage &damage) {
        if (damage.password)
            return fail(QStringLiteral("パスワードの掛かったブックは読めません: %1").arg(shown));
        return fail(QStringLiteral("Excel 97-2003 ブックとして読めません（%1）: %2").arg(damage.reason, shown));
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("Excel 97-2003 ブックが大きすぎて読めません: %1").arg(shown));
    }
}

} // namespace doza
