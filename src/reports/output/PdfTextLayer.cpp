#include "reports/output/PdfTextLayer.h"

#include "platform/text/Cp932.h"
#include "reports/output/PagePainter.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace doza {

namespace {

constexpr char16_t kFirstRadical = 0x2E80, kLastRadical = 0x2FDF;
constexpr char16_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;

bool IsIdeograph(char16_t c) {
    return c >= kFirstIdeograph && c <= kLastIdeograph;
}

// The characters of a face that share their glyph with another, each with all of them (lowest first).
using SharedGlyphs = QHash<char16_t, QList<char16_t>>;

SharedGlyphs BuildSharedGlyphs(const QRawFont &font) {
    QString all;
    for (char32_t c = 0x20; c <= 0xFFFD; ++c)
        if (!QChar::isSurrogate(c))
            all += QChar(char16_t(c));
    const QList<quint32> glyphs = font.glyphIndexesForString(all);
    QHash<quint32, QList<char16_t>> byGlyph;
    for (qsizetype i = 0; i < all.size() && i < glyphs.size(); ++i)
        if (glyphs[i] != 0)
            byGlyph[glyphs[i]].append(all[i].unicode());
    SharedGlyphs shared;
    for (const QList<char16_t> &group : std::as_const(byGlyph))
        if (group.size() > 1)
            for (char16_t c : group)
                shared.insert(c, group);
    return shared;
}

const QString (&ReportFamilies())[2] {
    static const QString families[] = {ReportFontFamily(QStringLiteral("明朝")),
                                       ReportFontFamily(QStringLiteral("ゴシック"))};
    return families;
}

// The report faces by family; an empty table for any other family.
const SharedGlyphs &SharedGlyphsOf(const QString &family) {
    static const SharedGlyphs none;
    static QHash<QString, SharedGlyphs> built;
    for (const QString &f : ReportFamilies()) {
        if (family.compare(f, Qt::CaseInsensitive) != 0)
            continue;
        auto it = built.find(f);
        if (it == built.end()) {
            const QRawFont font = QRawFont::fromFont(QFont(f));
            it = built.insert(f, font.isValid() ? BuildSharedGlyphs(font) : SharedGlyphs());
        }
        return *it;
    }
    return none;
}

bool InCp932(char16_t c) {
    const QString s(QChar{c});
    return FromCp932(ToCp932(s)) == s;
}

// Of the characters sharing a glyph: drawn before not drawn, CP932 before not, a radical, an accent or an
// invisible mark (the soft hyphen that shares the minus sign's glyph) last, lowest first.
char16_t PreferredOf(const QList<char16_t> &group, const QSet<char16_t> &drawn) {
    const auto rank = [&](char16_t c) {
        const QChar::Category cat = QChar(c).category();
        const bool aside = (c >= kFirstRadical && c <= kLastRadical) || cat == QChar::Other_Format ||
                           cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
                           cat == QChar::Mark_Enclosing;
        return (drawn.contains(c) ? 0 : 4) + (InCp932(c) ? 0 : 2) + (aside ? 1 : 0);
    };
    char16_t best = group.front();
    for (char16_t c : group)
        if (rank(c) < rank(best))
            best = c;
    return best;
}

// The ideograph of each radical: the one whose glyph the report faces draw for it (⻑ is 長, ⼾ is 戸), else
// its compatibility ideograph (⼀ is 一).
QHash<char16_t, char16_t> BuildIdeographTable() {
    QHash<char16_t, char16_t> table;
    for (const QString &family : ReportFamilies()) {
        const SharedGlyphs &shared = SharedGlyphsOf(family);
        for (char16_t r = kFirstRadical; r <= kLastRadical; ++r) {
            const auto it = shared.constFind(r);
            if (table.contains(r) || it == shared.constEnd())
                continue;
            const char16_t c = PreferredOf(*it, {});
            if (IsIdeograph(c))
                table.insert(r, c);
        }
    }
    for (char16_t r = kFirstRadical; r <= kLastRadical; ++r) {
        const QString d = QChar(r).decomposition();
        if (!table.contains(r) && d.size() == 1 && IsIdeograph(d[0].unicode()))
            table.insert(r, d[0].unicode());
    }
    return table;
}

// The character of a 4-digit hex token "<XXXX>" at `at`, repaired in place.
void RepairToken(QByteArray &line, qsizetype at, const QString &face, const QSet<char16_t> &drawn) {
    bool ok = false;
    const char16_t c = char16_t(line.mid(at + 1, 4).toUInt(&ok, 16));
    if (!ok)
        return;
    const char16_t e = DrawnCharacter(c, face, drawn);
    if (e != c)
        line.replace(at + 1, 4, QByteArray::number(e, 16).toUpper().rightJustified(4, '0'));
}

// Repairs the tokens of a range or char line after the `skip` glyph codes; a range to consecutive characters
// (<first> <last> <character>) is left as it is unless it holds one glyph.
void RepairLine(QByteArray &line, int skip, const QString &face, const QSet<char16_t> &drawn) {
    static const QRegularExpression token(QStringLiteral("<[0-9A-Fa-f]{4}>"));
    QList<qsizetype> at;
    for (auto it = token.globalMatch(QString::fromLatin1(line)); it.hasNext();)
        at << it.next().capturedStart();
    if (at.size() <= skip)
        return;
    if (skip == 2 && !line.contains('[') && line.mid(at[0], 6) != line.mid(at[1], 6))
        return;
    for (qsizetype i = skip; i < at.size(); ++i)
        RepairToken(line, at[i], face, drawn);
}

// Calls `entry` with each range or char line of a map and the glyph codes in front of its characters: 2 in a
// range section, 1 in a char section.
template <typename Entry>
void ForEachMapEntry(QList<QByteArray> &lines, Entry entry) {
    int skip = 0;
    for (QByteArray &line : lines) {
        const QByteArray word = line.trimmed();
        if (word.endsWith("beginbfrange"))
            skip = 2;
        else if (word.endsWith("beginbfchar"))
            skip = 1;
        else if (word == "endbfrange" || word == "endbfchar")
            skip = 0;
        else if (skip > 0)
            entry(line, skip);
    }
}

// The glyph codes a map names, each with the first UTF-16 unit of its character.
QHash<int, char16_t> MapEntries(const QByteArray &cmap) {
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QHash<int, char16_t> entries;
    QList<QByteArray> lines = cmap.split('\n');
    ForEachMapEntry(lines, [&](const QByteArray &line, int skip) {
        QList<uint> values;
        for (auto it = token.globalMatch(QString::fromLatin1(line)); it.hasNext();)
            values << it.next().captured(1).left(4).toUInt(nullptr, 16);
        if (values.size() <= skip)
            return;
        if (skip == 1) {
            entries.insert(int(values[0]), char16_t(values[1]));
            return;
        }
        const bool array = line.contains('[');
        for (uint g = values[0]; g <= values[1] && g <= 0xFFFF; ++g) {
            const qsizetype at = array ? 2 + (g - values[0]) : 2;
            if (at < values.size())
                entries.insert(int(g), char16_t(values[at] + (array ? 0 : g - values[0])));
        }
    });
    return entries;
}

// The PostScript name of a face (its "name" table's sixth name), as the PDF's font description carries it.
QString PostScriptName(const QRawFont &raw) {
    const QByteArray t = raw.fontTable("name");
    const auto u16 = [&](qsizetype at) {
        return at >= 0 && at + 2 <= t.size() ? int((uchar(t[at]) << 8) | uchar(t[at + 1])) : 0;
    };
    const int count = u16(2), strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype rec = 6 + 12 * qsizetype(i);
        const int platform = u16(rec);
        if (u16(rec + 6) != 6)
            continue;
        const QByteArray bytes = t.mid(strings + u16(rec + 10), u16(rec + 8));
        QString name;
        if (platform == 1)
            name = QString::fromLatin1(bytes);
        else
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                name += QChar(char16_t((uchar(bytes[k]) << 8) | uchar(bytes[k + 1])));
        return name.replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    return {};
}

QByteArray Hex4(uint v) {
    return QByteArray::number(v, 16).toUpper().rightJustified(4, '0');
}

QByteArray Utf16Hex(char32_t c) {
    const QString s = QString::fromUcs4(&c, 1);
    QByteArray hex;
    for (const QChar u : s)
        hex += Hex4(u.unicode());
    return hex;
}

// The map's spaces next to a delimiter taken out: "<0001> <0004> [<2F65> ]" is "<0001><0004>[<2F65>]".
QByteArray Compact(const QByteArray &cmap) {
    static const char *delimiters = "<>[]()/{}";
    QByteArray out;
    out.reserve(cmap.size());
    for (qsizetype i = 0; i < cmap.size(); ++i) {
        const char c = cmap[i];
        if (c == ' ' || c == '\t') {
            const char before = out.isEmpty() ? '\n' : out.back();
            const char after = i + 1 < cmap.size() ? cmap[i + 1] : '\n';
            if (before == '\n' || after == '\n' || std::strchr(delimiters, before) || std::strchr(delimiters, after))
                continue;
        }
        out += c;
    }
    return out;
}

constexpr qsizetype kMaxMapSize = 8 * 1024 * 1024;
// The cross-reference table and trailer with each offset moved by the bytes added before it.
QByteArray MovedTail(const QByteArray &tail, const QList<std::pair<qint64, qint64>> &moves) {
    const auto moved = [&](qint64 offset) {
        qint64 added = 0;
        for (const auto &[from, bytes] : moves)
            if (from < offset)
                added = bytes;
        return offset + added;
    };
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) (\\d{5} n\\s*)$"));
    QList<QByteArray> lines = tail.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == "startxref" && i + 1 < lines.size()) {
            bool ok = false;
            const qint64 at = lines[i + 1].trimmed().toLongLong(&ok);
            if (ok)
                lines[i + 1] = QByteArray::number(moved(at)) + ' ';
            break;
        }
        const QRegularExpressionMatch m = entry.match(QString::fromLatin1(lines[i]));
        if (m.hasMatch())
            lines[i] = QByteArray::number(moved(m.captured(1).toLongLong())).rightJustified(10, '0') + ' ' +
                       m.captured(2).toLatin1();
    }
    return lines.join('\n');
}

// Held back outside a map: enough for "begincmap" or a font name split between two writes.
constexpr qsizetype kHeldBack = 160;

} // namespace

char16_t EquivalentIdeograph(char16_t c) {
    if (c < kFirstRadical || c > kLastRadical)
        return c;
    static const QHash<char16_t, char16_t> table = BuildIdeographTable();
    return table.value(c, c);
}

char16_t DrawnCharacter(char16_t named, const QString &face, const QSet<char16_t> &drawn) {
    const SharedGlyphs &shared = SharedGlyphsOf(face);
    if (shared.isEmpty())
        return EquivalentIdeograph(named);
    const auto it = shared.constFind(named);
    return it == shared.constEnd() ? named : PreferredOf(*it, drawn);
}

QByteArray RepairToUnicodeMap(QByteArray cmap, const QString &face, const QSet<char16_t> &drawn) {
    QList<QByteArray> lines = cmap.split('\n');
    ForEachMapEntry(lines, [&](QByteArray &line, int skip) { RepairLine(line, skip, face, drawn); });
    return lines.join('\n');
}

QByteArray NameUnmappedGlyphs(QByteArray cmap, const QHash<int, char32_t> &names, bool grow) {
    if (names.isEmpty())
        return cmap;
    QList<QByteArray> lines = Compact(cmap).split('\n');
    qsizetype head = -1;
    for (qsizetype i = 0; i < lines.size() && head < 0; ++i)
        if (lines[i].trimmed().endsWith("beginbfrange"))
            head = i;
    if (head < 0)
        return cmap;
    int count = lines[head].trimmed().split(' ').value(0).toInt();
    // Glyph 0 draws nothing a reader would name: its entry gives room.
    if (head + 1 < lines.size() && lines[head + 1].trimmed() == "<0000><0000><0000>") {
        lines.removeAt(head + 1);
        --count;
    }
    QList<int> codes = names.keys();
    std::sort(codes.begin(), codes.end());
    // The first `m` names, consecutive glyphs in one entry.
    const auto joined = [&](qsizetype m) {
        QList<QByteArray> entries;
        for (qsizetype i = 0; i < m;) {
            qsizetype j = i + 1;
            while (j < m && codes[j] == codes[j - 1] + 1)
                ++j;
            QByteArray entry = '<' + Hex4(codes[i]) + "><" + Hex4(codes[j - 1]) + '>';
            if (j - i == 1)
                entry += '<' + Utf16Hex(names.value(codes[i])) + '>';
            else {
                entry += '[';
                for (qsizetype k = i; k < j; ++k)
                    entry += '<' + Utf16Hex(names.value(codes[k])) + '>';
                entry += ']';
            }
            entries << entry;
            i = j;
        }
        QList<QByteArray> out = lines;
        out[head] = QByteArray::number(count + int(entries.size())) + " beginbfrange";
        for (qsizetype k = 0; k < entries.size(); ++k)
            out.insert(head + 1 + k, entries[k]);
        return std::pair{out.join('\n'), count + entries.size()};
    };
    qsizetype m = codes.size();
    // A section holds at most 100 entries.
    while (m > 0 && ((!grow && joined(m).first.size() > cmap.size()) || joined(m).second > 100))
        --m;
    if (m <= 0)
        return cmap;
    const QByteArray out = joined(m).first;
    return out.size() >= cmap.size() ? out : out + QByteArray(cmap.size() - out.size(), ' ');
}

void PdfTextLayerDevice::noteShaped(const QString &text, const QFont &font) {
    static QHash<QString, QString> names; // face → PostScript name, read once per face
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
        auto name = names.constFind(key);
        if (name == names.constEnd())
            name = names.insert(key, PostScriptName(raw));
        ShapedFace &face = m_shaped[*name];
        if (!face.raw.isValid())
            face.raw = raw;
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 g : glyphs)
            if (!face.seen.contains(g)) {
                face.seen.insert(g);
                face.order.append(g);
            }
        for (const char32_t c : text.toUcs4()) {
            if (c <= 0xFFFF)
                continue;
            const quint32 g = raw.glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0);
            if (g != 0 && glyphs.contains(g) && !face.wide.contains(g)) {
                face.wide.insert(g, c);
                face.wideOrder.append(g);
            }
        }
    }
}

// The face's glyph codes follow the order its glyphs were first drawn. When the shaped texts alone drew it,
// each glyph the map names sits at its place and every glyph is known. Else the glyphs beyond the basic plane,
// drawn only by shaped texts, still come in their order: they fill the codes the map leaves out, when there
// are no more of those than of them.
QHash<int, char32_t> PdfTextLayerDevice::unmappedNames(const QByteArray &cmap) const {
    const auto face = m_shaped.constFind(m_face);
    if (face == m_shaped.constEnd() || face->wide.isEmpty())
        return {};
    const QHash<int, char16_t> mapped = MapEntries(cmap);
    bool exact = true;
    int last = 0;
    for (auto it = mapped.constBegin(); it != mapped.constEnd(); ++it) {
        last = std::max(last, it.key());
        if (it.key() != 0 &&
            (it.key() > face->order.size() ||
             face->raw.glyphIndexesForString(QString(QChar(it.value()))).value(0) != face->order[it.key() - 1]))
            exact = false;
    }
    QHash<int, char32_t> names;
    if (exact) {
        for (qsizetype k = 0; k < face->order.size(); ++k) {
            const auto wide = face->wide.constFind(face->order[k]);
            if (wide != face->wide.constEnd() && !mapped.contains(int(k + 1)))
                names.insert(int(k + 1), *wide);
        }
        return names;
    }
    QList<int> gaps;
    for (int code = 1; code <= last; ++code)
        if (!mapped.contains(code))
            gaps << code;
    if (gaps.size() > face->wideOrder.size())
        return {};
    for (qsizetype k = 0; k < face->wideOrder.size(); ++k)
        names.insert(k < gaps.size() ? gaps[k] : last + int(k - gaps.size()) + 1, face->wide.value(face->wideOrder[k]));
    return names;
}

PdfTextLayerDevice::PdfTextLayerDevice(QIODevice *out) : m_out(out) {}

PdfTextLayerDevice::~PdfTextLayerDevice() {
    if (isOpen())
        close();
}

bool PdfTextLayerDevice::open(OpenMode mode) {
    m_pending.clear();
    m_face.clear();
    m_drawn.clear();
    m_shaped.clear();
    m_inMap = false;
    m_failed = false;
    m_written = m_added = 0;
    m_moves.clear();
    m_inTail = false;
    return QIODevice::open(mode | Unbuffered);
}

void PdfTextLayerDevice::close() {
    if (m_inTail)
        m_pending = MovedTail(m_pending, m_moves);
    pass(m_pending.size());
    QIODevice::close();
}

void PdfTextLayerDevice::noteDrawn(const QString &text) {
    for (const QChar c : text)
        m_drawn.insert(c.unicode());
}

bool PdfTextLayerDevice::pass(qsizetype n) {
    if (n <= 0)
        return !m_failed;
    if (!m_failed && m_out->write(m_pending.constData(), n) != n)
        m_failed = true;
    m_pending.remove(0, n);
    m_written += n;
    return !m_failed;
}

// The face of the font descriptions ("/FontName /ABCDEF+IPAexGothic") that begin before `upTo`; a map belongs
// to the font described last before it.
void PdfTextLayerDevice::noteFace(qsizetype upTo) {
    static const QByteArray key("/FontName /");
    for (qsizetype at = m_pending.indexOf(key); at >= 0 && at < upTo; at = m_pending.indexOf(key, at + 1)) {
        const qsizetype from = at + key.size();
        qsizetype end = from;
        while (end < m_pending.size() && !std::strchr(" \t\r\n/<>[]()", m_pending[end]))
            ++end;
        if (end == m_pending.size())
            return; // the rest of the name comes with the next write
        const QByteArray name = m_pending.mid(from, end - from);
        m_face = QString::fromLatin1(name.mid(name.indexOf('+') + 1));
    }
}

qint64 PdfTextLayerDevice::writeData(const char *data, qint64 len) {
    static const QByteArray begin("begincmap"), end("endcmap"), length("/Length ");
    m_pending.append(data, len);
    for (; !m_inTail;) {
        if (!m_inMap) {
            const qsizetype at = m_pending.indexOf(begin);
            if (at < 0) {
                // Past a grown map the table of offsets at the end is held back, to be moved.
                const qsizetype tail = m_added != 0 ? m_pending.indexOf("\nxref\n") : -1;
                const qsizetype n = tail >= 0 ? tail + 1 : m_pending.size() - kHeldBack;
                noteFace(n);
                pass(n);
                m_inTail = tail >= 0;
                break;
            }
            noteFace(at);
            // The map's stream begins with its length, which a grown map changes.
            const qsizetype own = m_pending.lastIndexOf(length, at);
            const qsizetype close = own >= 0 ? m_pending.indexOf("endobj", own) : -1;
            pass(own >= 0 && (close < 0 || close > at) ? own : at);
            m_inMap = true;
        }
        const qsizetype at = m_pending.indexOf(end);
        if (at < 0) {
            if (m_pending.size() > kMaxMapSize) { // not a map after all
                pass(m_pending.size() - (end.size() - 1));
                m_inMap = false;
            }
            break;
        }
        const qsizetype from = m_pending.indexOf(begin);
        qsizetype digits = length.size();
        while (from > 0 && digits < from && std::isdigit(uchar(m_pending[digits])))
            ++digits;
        // A direct length only ("/Length 347 >>"), never a reference to an object holding it.
        const bool grow = from > 0 && m_pending.startsWith(length) && digits > length.size() &&
                          m_pending.mid(digits, 8).trimmed().startsWith(">>");
        const QByteArray map = m_pending.mid(from, at - from);
        const QByteArray repaired =
            NameUnmappedGlyphs(RepairToUnicodeMap(map, m_face, m_drawn), unmappedNames(map), grow);
        m_pending.replace(from, at - from, repaired);
        if (repaired.size() != map.size()) {
            const qint64 origin = m_written - m_added; // the writer's offset of the stretch held
            const qsizetype size = digits - length.size();
            const QByteArray number =
                QByteArray::number(m_pending.mid(length.size(), size).toLongLong() + repaired.size() - map.size());
            m_pending.replace(length.size(), size, number);
            m_added += repaired.size() - map.size() + number.size() - size;
            m_moves.append({origin, m_added});
        }
        pass(m_pending.indexOf(end) + end.size());
        m_inMap = false;
    }
    if (m_failed) {
        setErrorString(m_out->errorString());
        return -1;
    }
    return len;
}

} // namespace doza
