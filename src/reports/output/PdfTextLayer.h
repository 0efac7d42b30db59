#pragma once
// The text layer of the PDF files. A face draws some characters with one glyph (戸 and 戶, 長 and ⻑, － and −);
// the writer's glyph-to-character table then names the glyph by the lowest of them, so the PDF shows 戸 but a
// search or a copy finds 戶. The device below passes the document through to its file and names the character
// that was drawn there.
#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QRawFont>
#include <QSet>

class QFont;

namespace doza {

// The ideograph a radical form stands for, or the character itself when it is none.
char16_t EquivalentIdeograph(char16_t c);

// The character a text layer names for a glyph of `face` (the family, such as "IPAexGothic") that the writer
// named `named`: of the characters the face draws with that glyph, one of `drawn` when any is, else one that
// CP932 holds (the program's text), else the lowest. A face other than the report faces: the ideograph of a
// radical form, else `named`.
char16_t DrawnCharacter(char16_t named, const QString &face, const QSet<char16_t> &drawn);

// A glyph-to-character table (a ToUnicode CMap) of the face with each character named as DrawnCharacter says;
// every value keeps its length, so the document's offsets stay right.
QByteArray RepairToUnicodeMap(QByteArray cmap, const QString &face = QString(), const QSet<char16_t> &drawn = {});

// The writer leaves out of a map the glyphs no character of the basic plane reaches (𠮷 of a name, drawn by a
// fallback face). The map with each glyph of `names` (a glyph code of the document → its character) named,
// in the bytes the map already takes: its spaces between delimiters and its entry for glyph 0 give room; a
// name that finds none stays out, unless the map may `grow`.
QByteArray NameUnmappedGlyphs(QByteArray cmap, const QHash<int, char32_t> &names, bool grow = false);

// A write-only device in front of `out` that repairs each ToUnicode CMap passing through, by the face of the
// font description before it; the rest of the document passes unchanged but for the length of a map that grew
// and the cross-reference table's offsets of what follows it. close() writes what is still held back.
class PdfTextLayerDevice : public QIODevice {
public:
    explicit PdfTextLayerDevice(QIODevice *out);
    ~PdfTextLayerDevice() override;
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    // Characters the document draws; the maps are written at its end, so noting them page by page is in time.
    void noteDrawn(const QString &text);
    // A text drawn shaped with the font's fallbacks, in drawing order: the glyphs of a face that draws nothing
    // else come into its map in this order, so the ones the writer leaves unnamed can be named.
    void noteShaped(const QString &text, const QFont &font);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool pass(qsizetype n);
    void noteFace(qsizetype upTo);
    QHash<int, char32_t> unmappedNames(const QByteArray &cmap) const;
    // A face seen in shaped texts: its glyphs in the order first drawn, and the characters beyond the basic
    // plane it drew, by glyph.
    struct ShapedFace {
        QRawFont raw;
        QList<quint32> order;
        QSet<quint32> seen;
        QHash<quint32, char32_t> wide;
        QList<quint32> wideOrder; // the glyphs of `wide` in the order first drawn
    };
    QHash<QString, ShapedFace> m_shaped; // by PostScript name
    QIODevice *m_out;
    QByteArray m_pending;
    QString m_face;
    QSet<char16_t> m_drawn;
    bool m_inMap = false;
    bool m_failed = false;
    qint64 m_written = 0;
    qint64 m_added = 0;                      // bytes the grown maps added so far
    QList<std::pair<qint64, qint64>> m_moves; // from a writer's offset on, the bytes added before it
    bool m_inTail = false;                   // the cross-reference table and trailer, held back to close()
};

} // namespace doza
