/*
 * Writes a workbook in the old Excel format: cells collected in memory become a BIFF8 record
 * stream, which libgsf wraps as the "Workbook" stream of an OLE2 file. Sheets are added to a book
 * and filled first. Nothing is encoded until Save, which builds the whole stream and hands it to
 * SaveXlsStream. Limits are checked when a sheet, number or text is added, so the encoding steps
 * rely on those checks and narrow rows, columns and lengths without testing them again. Row,
 * column and text limits are reported only through a false or null result, save failures also
 * through the error text.
 */
#include "platform/workbook/XlsWriter.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <cstring>

#include "platform/fs/AtomicFile.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include "platform/modules/LazyLibrary.h"

// The libraries are opened by the first old-format workbook written.
constexpr const char *kLibGsf = "libgsf-1.so.114";
constexpr const char *kLibGObject = "libgobject-2.0.so.0";
// These macros must stay below the gsf includes, or they would rewrite the declarations in those
// headers. Calls further down then read like ordinary calls.
#define gsf_outfile_msole_new DOZA_LAZY_FUNCTION(kLibGsf, gsf_outfile_msole_new)
#define gsf_outfile_new_child DOZA_LAZY_FUNCTION(kLibGsf, gsf_outfile_new_child)
#define gsf_output_close DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_close)
#define gsf_output_is_closed DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_is_closed)
#define gsf_output_memory_get_bytes DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_memory_get_bytes)
#define gsf_output_memory_new DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_memory_new)
#define gsf_output_size DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_size)
#define gsf_output_write DOZA_LAZY_FUNCTION(kLibGsf, gsf_output_write)
#define g_object_unref DOZA_LAZY_FUNCTION(kLibGObject, g_object_unref)

namespace doza {

namespace {

constexpr int kMaxRows = 65536, kMaxCols = 256, kMaxTextLength = 32767, kMaxRecordData = 8224;
constexpr quint16 kCellXf = 15; // the first cell format after the fifteen style formats

// Little-endian byte buffer that the records are built in. It does not check a record's length, so
// a body that could pass kMaxRecordData has to be split by its caller, as SharedStrings does.
class Records {
public:
    QByteArray bytes;
    void u8(quint8 v) { bytes.append(char(v)); }
    void u16(quint16 v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(quint32 v) { u16(v & 0xFFFF), u16(v >> 16); }
    void f64(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(quint32(bits)), u32(quint32(bits >> 32));
    }
    void utf16(const QString &s) {
        for (QChar c : s)
            u16(c.unicode());
    }
    // A record: type, length, then what `body` appends.
    template <typename F> void record(quint16 type, F &&body) {
        u16(type);
        // The length is known only after the body has run, so two zero bytes hold its place and
        // are filled in afterwards. A number cell appends 2 + 2 + 2 + 8 = 14 bytes, giving 0E 00.
        // The place is kept as an index because appending may move the buffer.
        const qsizetype lengthAt = bytes.size();
        u16(0);
        body();
        const qsizetype length = bytes.size() - lengthAt - 2;
        bytes[lengthAt] = char(length & 0xFF);
        bytes[lengthAt + 1] = char(length >> 8);
    }
    void bof(quint16 kind) {
        record(0x0809, [&] { u16(0x0600), u16(kind), u16(0x0DBB), u16(0x07CC), u32(0), u32(0x06); });
    }
    void eof() {
        record(0x000A, [] {});
    }
};

// The shared-string table, continued over CONTINUE records; a text's characters may be split, each
// continuation repeating the options byte.
QByteArray SharedStrings(const QStringList &strings, quint32 total) {
    Records out;
    QByteArray chunk; // data of the record being filled
    quint16 type = 0x00FC;
    // The first flush writes the table's own record type and each later one writes CONTINUE, since
    // the type is switched here after use.
    auto flush = [&] {
        out.u16(type), out.u16(quint16(chunk.size()));
        out.bytes.append(chunk);
        chunk.clear();
        type = 0x003C;
    };
    auto put16 = [&](quint16 v) { chunk.append(char(v & 0xFF)), chunk.append(char(v >> 8)); };
    put16(quint16(total & 0xFFFF)), put16(quint16(total >> 16));
    put16(quint16(strings.size() & 0xFFFF)), put16(quint16(strings.size() >> 16));
    for (const QString &s : strings) {
        // A text's count, options byte and first character stay in one record. With 8219 bytes
        // filled, 8219 + 3 + 2 = 8224 still fits; with 8220 the text starts in a new record, which
        // then opens with the count and no repeated options byte.
        if (chunk.size() + 3 + (s.isEmpty() ? 0 : 2) > kMaxRecordData)
            flush();
        put16(quint16(s.size()));
        chunk.append(char(0x01)); // uncompressed UTF-16
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Splits fall between whole 16-bit units, as a reader expects the options byte right
            // at the border and not half a character.
            if (chunk.size() + 2 > kMaxRecordData) {
                flush();
                chunk.append(char(0x01));
            }
            put16(s.at(i).unicode());
        }
    }
    // Runs even when there are no texts, so the table is then a record of just its two zero
    // counts.
    flush();
    return out.bytes;
}

void Font(Records &r) {
    const QString name = QStringLiteral("ＭＳ Ｐゴシック");
    r.record(0x0031, [&] {
        r.u16(220), r.u16(0), r.u16(0x7FFF), r.u16(400), r.u16(0), r.u8(0), r.u8(0), r.u8(0x80), r.u8(0);
        r.u8(quint8(name.size())), r.u8(0x01), r.utf16(name);
    });
}

// The second value is the number format, 0 for all formats, so a reader does not take the numbers
// written here for dates.
void Xf(Records &r, bool style) {
    r.record(0x00E0, [&] {
        r.u16(0), r.u16(0), r.u16(style ? 0xFFF5 : 0x0001), r.u8(0x20), r.u8(0), r.u8(0), r.u8(style ? 0xF4 : 0);
        r.u32(0), r.u32(0), r.u16(0x20C0);
    });
}

// The length is counted in UTF-16 units; the limit of 31 also lets the sheet record store it in
// one byte.
bool ValidSheetName(const QString &name) {
    if (name.isEmpty() || name.size() > 31)
        return false;
    for (QChar c : name)
        if (QStringLiteral(":\\/?*[]").contains(c))
            return false;
    return true;
}

} // namespace

bool XlsSheet::set(int row, int col, Value value) {
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols)
        return false;
    m_cells[{row, col}] = std::move(value);
    return true;
}

bool XlsSheet::SetNumber(int row, int col, double value) {
    // Infinity and NaN are refused before the map is touched, so a value already in the cell
    // stays.
    if (!std::isfinite(value))
        return false;
    return set(row, col, Value{false, value, {}});
}

bool XlsSheet::SetText(int row, int col, const QString &text) {
    if (text.size() > kMaxTextLength)
        return false;
    if (text.isEmpty()) { // an empty text is an empty cell, as the spreadsheet keeps it
        // Erasing bypasses set(), so the bounds are tested here too and a bad position fails the
        // same way for empty text.
        if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols)
            return false;
        m_cells.erase({row, col});
        return true;
    }
    return set(row, col, Value{true, 0, text});
}

// The book owns the sheet. The returned pointer stays good while more sheets are added, because
// only the owning pointers move when the list grows.
XlsSheet *XlsBook::AddSheet(const QString &name) {
    if (!ValidSheetName(name))
        return nullptr;
    for (const auto &s : m_sheets)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return nullptr;
    m_sheets.push_back(std::unique_ptr<XlsSheet>(new XlsSheet(name)));
    return m_sheets.back().get();
}

// Texts are gathered over all sheets first, because the table precedes the sheets and cells refer
// to it by index. Cells "a", "b", "a" give a total of 3, two stored texts and the indexes 0, 1, 0.
QByteArray XlsBook::workbookStream() const {
    QStringList strings;
    QHash<QString, quint32> index;
    quint32 total = 0;
    for (const auto &sheet : m_sheets)
        for (const auto &[at, value] : sheet->m_cells)
            if (value.isText) {
                ++total;
                if (!index.contains(value.text)) {
                    index.insert(value.text, quint32(strings.size()));
                    strings.append(value.text);
                }
            }

    Records globals;
    globals.bof(0x0005);
    globals.record(0x0042, [&] { globals.u16(1200); }); // the texts are UTF-16
    globals.record(0x003D, [&] {
        globals.u16(0), globals.u16(0), globals.u16(0x4000), globals.u16(0x2000), globals.u16(0x0038);
        globals.u16(0), globals.u16(0), globals.u16(1), globals.u16(0x0258);
    });
    for (int i = 0; i < 4; ++i)
        Font(globals);
    // Fifteen style formats take indexes 0 to 14, so the cell format after them gets 15, the value
    // of kCellXf. Adding or removing one here shifts that index.
    for (int i = 0; i < 15; ++i)
        Xf(globals, true);
    Xf(globals, false);
    globals.record(0x0293, [&] { globals.u16(0x8000), globals.u8(0), globals.u8(0xFF); }); // style "Normal"
    std::vector<qsizetype> offsetAt;
    for (const auto &sheet : m_sheets)
        globals.record(0x0085, [&] {
            // Taken inside the body, after type and length, so it marks the first data byte: the
            // four-byte sheet offset, still zero.
            offsetAt.push_back(globals.bytes.size());
            globals.u32(0), globals.u8(0), globals.u8(0);
            globals.u8(quint8(sheet->name().size())), globals.u8(0x01), globals.utf16(sheet->name());
        });
    globals.bytes.append(SharedStrings(strings, total));
    globals.eof();

    // The stream starts with the globals, so positions noted in them hold here too, and each
    // sheet's start can be patched in just before the sheet is appended.
    QByteArray stream = globals.bytes;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const XlsSheet &sheet = *m_sheets[i];
        const quint32 at = quint32(stream.size());
        for (int b = 0; b < 4; ++b)
            stream[offsetAt[i] + b] = char((at >> (8 * b)) & 0xFF);
        Records r;
        r.bof(0x0010);
        int rowLast = -1, colFirst = kMaxCols, colLast = -1;
        // Relies on the cells being ordered by row first.
        const int rowFirst = sheet.m_cells.empty() ? 0 : sheet.m_cells.begin()->first.first;
        for (const auto &[pos, value] : sheet.m_cells) {
            rowLast = std::max(rowLast, pos.first);
            colFirst = std::min(colFirst, pos.second);
            colLast = std::max(colLast, pos.second);
        }
        // Ends are one past the last used row and column: cells at (2,1) and (4,3) give rows 2 to
        // 5 and columns 1 to 4. An empty sheet gives all zeros. XlsReader refuses a sheet whose
        // cells fall outside this range or whose rows stop short of it.
        r.record(0x0200, [&] {
            r.u32(quint32(rowFirst)), r.u32(quint32(rowLast + 1));
            r.u16(quint16(colLast < 0 ? 0 : colFirst)), r.u16(quint16(colLast + 1)), r.u16(0);
        });
        for (const auto &[pos, value] : sheet.m_cells) {
            if (value.isText)
                r.record(0x00FD, [&] {
                    r.u16(quint16(pos.first)), r.u16(quint16(pos.second)), r.u16(kCellXf),
                        r.u32(index.value(value.text));
                });
            else
                r.record(0x0203, [&] {
                    r.u16(quint16(pos.first)), r.u16(quint16(pos.second)), r.u16(kCellXf), r.f64(value.number);
                });
        }
        r.record(0x023E, [&] {
            r.u16(i == 0 ? 0x06B6 : 0x00B6), r.u16(0), r.u16(0), r.u16(64), r.u16(0), r.u16(0), r.u16(0), r.u32(0);
        });
        r.eof();
        stream.append(r.bytes);
    }
    return stream;
}

bool XlsBook::Save(const QString &path, QString *error) const {
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_sheets.empty())
        return fail(QStringLiteral("ブックにシートがありません: %1").arg(shown));
    return SaveXlsStream(workbookStream(), path, error);
}

// The container is finished in memory before the target is opened, so a failure in libgsf leaves
// the path untouched.
bool SaveXlsStream(const QByteArray &stream, const QString &path, QString *error) {
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QByteArray container;
    GsfOutput *sink = gsf_output_memory_new();
    GsfOutfile *ole = gsf_outfile_msole_new(sink);
    bool ok = ole != nullptr;
    if (ok) {
        GsfOutput *child = gsf_outfile_new_child(ole, "Workbook", FALSE);
        ok = child &&
             gsf_output_write(child, size_t(stream.size()), reinterpret_cast<const guint8 *>(stream.constData()));
        if (child) {
            // The close stands before "&& ok" so that it runs even after a failed write. The child
            // has to be closed before its container.
            ok = gsf_output_close(child) && ok;
            g_object_unref(child);
        }
        ok = gsf_output_close(reinterpret_cast<GsfOutput *>(ole)) && ok;
        g_object_unref(ole);
    }
    if (ok) {
        // Closing the container may already have closed the sink.
        if (!gsf_output_is_closed(sink))
            gsf_output_close(sink);
        const auto *bytes = gsf_output_memory_get_bytes(reinterpret_cast<GsfOutputMemory *>(sink));
        // Makes a deep copy, needed because the bytes belong to the sink, which is released next.
        container = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(gsf_output_size(sink)));
    }
    g_object_unref(sink);
    if (!ok || container.isEmpty())
        return fail(QStringLiteral("ブックを作れませんでした: %1").arg(shown));

    AtomicFile file(path);
    if (!file.open())
        return fail(QStringLiteral("ファイルを書き込めませんでした: %1").arg(path));
    // A short write counts as failure, and commit is reached only once every byte is written.
    if (file.file().write(container) != container.size() || !file.commit()) {
        file.discard();
        return fail(QStringLiteral("ファイルを書き込めませんでした: %1").arg(path));
    }
    return true;
}

} // namespace doza
