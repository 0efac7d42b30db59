#include "reports/output/PdfTextLayer.h"

#include "platform/text/Cp932.h"
#include "reports/output/PagePainter.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRegularExpression>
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

constexpr qsizetype kMaxMapSize = 8 * 1024 * 1024;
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
    int skip = 0; // glyph codes in front of the characters: 2 in a range section, 1 in a char section
    for (QByteArray &line : lines) {
        const QByteArray word = line.trimmed();
        if (word.endsWith("beginbfrange"))
            skip = 2;
        else if (word.endsWith("beginbfchar"))
            skip = 1;
        else if (word == "endbfrange" || word == "endbfchar")
            skip = 0;
        else if (skip > 0)
            RepairLine(line, skip, face, drawn);
    }
    return lines.join('\n');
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
    m_inMap = false;
    m_failed = false;
    return QIODevice::open(mode | Unbuffered);
}

void PdfTextLayerDevice::close() {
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
    static const QByteArray begin("begincmap"), end("endcmap");
    m_pending.append(data, len);
    for (;;) {
        if (!m_inMap) {
            const qsizetype at = m_pending.indexOf(begin);
            if (at < 0) {
                const qsizetype n = m_pending.size() - kHeldBack;
                noteFace(n);
                pass(n);
                break;
            }
            noteFace(at);
            pass(at);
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
        m_pending.replace(0, at, RepairToUnicodeMap(m_pending.left(at), m_face, m_drawn));
        pass(at + end.size());
        m_inMap = false;
    }
    if (m_failed) {
        setErrorString(m_out->errorString());
        return -1;
    }
    return len;
}

} // namespace doza
