#include "reports/output/PagePainter.h"
#include "platform/image/PictureRead.h"

#include "common/Context.h"
#include "platform/image/PictureConvert.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace doza {

namespace {

bool IsHalfWidth(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x100 || (u >= 0xFF61 && u <= 0xFF9F);
}

// A character pitch is the distance from one character to the next; without one the characters touch.
int Advance(QChar c, const ReportFont &f, int zenPitch, int hanPitch) {
    if (IsHalfWidth(c))
        return hanPitch > 0 ? hanPitch : f.hanWidth;
    return zenPitch > 0 ? zenPitch : f.zenWidth;
}

Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
    case 0:
        return Qt::DotLine;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// Fill patterns 0 to 13: none, solid, then the hatchings.
Qt::BrushStyle BrushStyleOf(int pattern) {
    static constexpr Qt::BrushStyle kStyles[] = {
        Qt::NoBrush,       Qt::SolidPattern,  Qt::HorPattern,       Qt::VerPattern,    Qt::FDiagPattern,
        Qt::BDiagPattern,  Qt::CrossPattern,  Qt::DiagCrossPattern, Qt::Dense1Pattern, Qt::Dense2Pattern,
        Qt::Dense3Pattern, Qt::Dense4Pattern, Qt::Dense5Pattern,    Qt::Dense6Pattern,
    };
    return pattern >= 0 && pattern < int(std::size(kStyles)) ? kStyles[pattern] : Qt::NoBrush;
}

QPen PenOf(int style, int width, unsigned colour) {
    QPen pen(VbColour(colour));
    pen.setStyle(PenStyleOf(style));
    pen.setWidthF(std::max(1, width)); // a width of 0 is the thinnest line, as on paper
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont FontOf(const QString &name, int height, const ReportFont &f) {
    QFont font(ReportFontFamily(name));
    font.setPixelSize(std::max(1, height));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// One face at one size, made once: the font, its raw font and, per character, the glyph and its natural advance.
// A run of reports repeats the same few faces and characters page after page.
class ReportFace {
public:
    explicit ReportFace(const QFont &font) : m_font(font), m_raw(QRawFont::fromFont(font)), m_metrics(font) {}
    const QFont &font() const { return m_font; }
    const QRawFont &raw() const { return m_raw; }
    struct Glyph {
        quint32 index; // 0: the face has none; the text is then shaped with the font's fallbacks
        double advance;
    };
    const Glyph &glyph(QChar c) {
        auto it = m_glyphs.constFind(c.unicode());
        if (it == m_glyphs.constEnd()) {
            quint32 index = 0;
            int count = 1;
            // Surrogates, marks and format characters combine with their neighbours: only shaping draws them.
            const QChar::Category cat = c.category();
            const bool alone = !c.isSurrogate() && cat != QChar::Mark_NonSpacing &&
                               cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing &&
                               cat != QChar::Other_Format && cat != QChar::Other_Control;
            if (!alone || !m_raw.isValid() || !m_raw.glyphIndexesForChars(&c, 1, &index, &count) || count != 1)
                index = 0;
            it = m_glyphs.insert(c.unicode(), {index, m_metrics.horizontalAdvance(c)});
        }
        return *it;
    }

private:
    QFont m_font;
    QRawFont m_raw;
    QFontMetricsF m_metrics;
    QHash<char16_t, Glyph> m_glyphs;
};

struct FaceKey {
    QString name;
    int height;
    bool bold, italic;
    bool operator==(const FaceKey &) const = default;
};

size_t qHash(const FaceKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.height, k.bold, k.italic);
}

// The faces drawn so far, kept for the process (never freed: raw fonts must not outlive the application's font
// database, which goes before static objects do).
ReportFace &FaceOf(const QString &name, int height, const ReportFont &f) {
    static auto *faces = new QHash<FaceKey, ReportFace *>;
    const FaceKey key{name, height, f.bold, f.italic};
    auto it = faces->constFind(key);
    if (it == faces->constEnd())
        it = faces->insert(key, new ReportFace(FontOf(name, height, f)));
    return **it;
}

// Glyphs of one face gathered for one draw.
struct GlyphBatch {
    ReportFace *face = nullptr;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    void draw(QPainter &p) {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(face->raw());
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        p.drawGlyphRun(QPointF(0, 0), run);
        glyphs.clear();
        positions.clear();
    }
};

// Draws one line of text from x along the base line at y; each run of half- or full-width characters is
// stretched to the width the page's pitch gives it, so the layout does not depend on the face's metrics. The
// glyphs are placed from the face's advances, so no run is shaped; runs of one face that need no stretch go
// into one glyph run (`batch`), drawn before anything else is, so the text keeps its reading order.
void DrawLine(QPainter &p, const QString &line, double x, double baseline, const ReportFont &f, int zenPitch,
              int hanPitch, double squeeze, GlyphBatch &batch) {
    qsizetype i = 0;
    while (i < line.size()) {
        const bool half = IsHalfWidth(line[i]);
        qsizetype j = i;
        int width = 0;
        bool blank = true, drawable = true;
        while (j < line.size() && IsHalfWidth(line[j]) == half) {
            blank = blank && line[j].isSpace();
            width += Advance(line[j++], f, zenPitch, hanPitch);
        }
        ReportFace &face = FaceOf(half ? f.hanName : f.zenName, half ? f.hanHeight : f.zenHeight, f);
        double natural = 0;
        for (qsizetype k = i; k < j; ++k) {
            const ReportFace::Glyph &g = face.glyph(line[k]);
            drawable = drawable && g.index != 0;
            natural += g.advance;
        }
        if (!blank && natural > 0) {
            const double stretch = width * squeeze / natural;
            const bool plain = drawable && stretch == 1.0;
            if (batch.face != &face || !plain)
                batch.draw(p);
            if (!drawable) {
                // A character outside the face: shaped, with the font's fallbacks.
                const QTransform base = p.transform();
                p.setTransform(QTransform(stretch, 0, 0, 1, x, baseline) * base);
                p.setFont(face.font());
                p.drawText(QPointF(0, 0), line.mid(i, j - i));
                ShapedTextWatch::tell(line.mid(i, j - i), face.font());
                p.setTransform(base);
            } else {
                // A stretched run is drawn alone, from 0 under its stretch.
                batch.face = &face;
                double at = plain ? x : 0;
                for (qsizetype k = i; k < j; ++k) {
                    const ReportFace::Glyph &g = face.glyph(line[k]);
                    batch.glyphs.append(g.index);
                    batch.positions.append(QPointF(at, plain ? baseline : 0));
                    at += g.advance;
                }
                if (!plain) {
                    const QTransform base = p.transform();
                    p.setTransform(QTransform(stretch, 0, 0, 1, x, baseline) * base);
                    batch.draw(p);
                    p.setTransform(base);
                }
            }
        }
        x += width * squeeze;
        i = j;
    }
}

int LineHeight(const ReportFont &f, int linePitch) {
    return linePitch > 0 ? linePitch : std::max(f.zenHeight, f.hanHeight);
}

// A text in its box: lines by ReportTextLines, each aligned, squeezed when it is still wider than the box.
void DrawTextIn(QPainter &p, const QString &text, const QRect &box, const ReportFont &f, int alignment,
                bool verticalCentre, int linePitch, int zenPitch, int hanPitch) {
    if (text.isEmpty())
        return;
    const int lineHeight = LineHeight(f, linePitch);
    const QStringList lines = ReportTextLines(text, f, box.width(), box.height(), linePitch, zenPitch, hanPitch);
    const int block = lineHeight * int(lines.size());
    double top = box.top();
    if (verticalCentre && box.height() > block)
        top += (box.height() - block) / 2.0;
    const int fontHeight = std::max(f.zenHeight, f.hanHeight);
    p.setPen(QPen(Qt::black));
    GlyphBatch batch;
    for (const QString &line : lines) {
        const int width = ReportTextWidth(line, f, zenPitch, hanPitch);
        double squeeze = 1.0;
        if (box.width() > 0 && width > box.width())
            squeeze = double(box.width()) / width;
        const double drawn = width * squeeze;
        double x = box.left();
        if (alignment == kAlignRight)
            x = box.left() + box.width() - drawn;
        else if (alignment == kAlignCentre)
            x = box.left() + (box.width() - drawn) / 2.0;
        // The base line sits at 88 % of the character height, as in the Mincho and Gothic faces.
        DrawLine(p, line, x, top + (lineHeight - fontHeight) / 2.0 + fontHeight * 0.88, f, zenPitch, hanPitch, squeeze,
                 batch);
        top += lineHeight;
    }
    batch.draw(p);
}

void Fill(QPainter &p, const QRect &box, int pattern, unsigned colour, bool ellipse) {
    if (pattern <= 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(pattern == 1 ? VbColour(colour) : QColor(Qt::black), BrushStyleOf(pattern)));
    if (ellipse)
        p.drawEllipse(box);
    else
        p.drawRect(box);
    p.setBrush(Qt::NoBrush);
}

QString PicturePath(const ReportPage &page, const QString &file) {
    if (file.isEmpty() || QFileInfo(file).isAbsolute() || page.baseFolder.isEmpty())
        return file;
    return QDir(page.baseFolder).filePath(file);
}

bool IsPdfFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

// The first page of a PDF drawing. The preview paints its pages again at every repaint, so the pages drawn
// last are kept, each under its file's path, size and time.
QImage PdfPicture(const QString &path) {
    struct Kept {
        QString key;
        QImage image;
    };
    static QMutex mutex;
    static std::vector<Kept> kept;
    constexpr size_t kKept = 4;
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
                        QString::number(info.lastModified().toMSecsSinceEpoch());
    {
        const QMutexLocker lock(&mutex);
        for (const Kept &k : kept)
            if (k.key == key)
                return k.image;
    }
    const QImage image = RenderPdfFirstPage(path);
    if (image.isNull())
        return image;
    const QMutexLocker lock(&mutex);
    if (kept.size() >= kKept)
        kept.erase(kept.begin());
    kept.push_back({key, image});
    return image;
}

// A picture object's file read by its content: a bitmap, JPEG or PNG turned as its orientation tag says, a PDF
// drawing as its first page.
QImage PictureImage(const QString &path) {
    const QImage image = ReadPictureFile(path);
    if (!image.isNull() || !IsPdfFile(path))
        return image;
    return PdfPicture(path);
}

// Where the picture is drawn in its object's box: whole, undistorted and centred.
QRectF PictureBox(const QRect &box, const QSize &picture) {
    if (picture.width() <= 0 || picture.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return QRectF(box);
    const PictureFrame f =
        FitPictureFrame({box.left(), box.top(), box.width(), box.height()}, double(picture.width()) / picture.height());
    return QRectF(f.left, f.top, f.width, f.height);
}

void PaintObject(QPainter &p, const ReportPage &page, const ReportObject &o) {
    const QRect box(QPoint(o.startX, o.startY), QPoint(o.endX - 1, o.endY - 1));
    switch (o.kind) {
    case ReportObjectKind::Line:
        p.setPen(PenOf(o.lineStyle, o.lineWidth, o.lineColor));
        p.drawLine(QPointF(o.startX, o.startY), QPointF(o.endX, o.endY));
        break;
    case ReportObjectKind::Box:
    case ReportObjectKind::Ellipse: {
        const bool ellipse = o.kind == ReportObjectKind::Ellipse;
        Fill(p, box, o.fillPattern, o.backColor, ellipse);
        if (o.lineWidth > 0 || ellipse) {
            p.setPen(PenOf(o.lineStyle, o.lineWidth, o.lineColor));
            if (ellipse)
                p.drawEllipse(box);
            else
                p.drawRect(box);
        }
        break;
    }
    case ReportObjectKind::Picture: {
        const QString path = PicturePath(page, o.pictureFile);
        if (path.isEmpty())
            break;
        const QImage image = PictureImage(path);
        if (!image.isNull())
            p.drawImage(PictureBox(box, image.size()), image);
        break;
    }
    case ReportObjectKind::Text:
    case ReportObjectKind::Field:
        Fill(p, box, o.fillPattern, o.backColor, false);
        DrawTextIn(p, o.text, box, o.font, o.alignment, o.verticalCentre, o.linePitch, o.zenPitch, o.hanPitch);
        break;
    case ReportObjectKind::List: {
        Fill(p, box, o.fillPattern, o.backColor, false);
        const int rowHeight = o.height() / std::max(1, o.rows);
        const int colWidth = o.width() / std::max(1, o.columns);
        for (int r = 0; r < o.rows; ++r)
            for (int c = 0; c < o.columns; ++c)
                DrawTextIn(p, o.listText(c, r),
                           QRect(o.startX + c * colWidth, o.startY + r * rowHeight, colWidth, rowHeight), o.font,
                           o.alignment, true, 0, o.zenPitch, o.hanPitch);
        break;
    }
    }
}

void PaintDrawing(QPainter &p, const PageDrawing &d) {
    switch (d.kind) {
    case PageDrawing::Line:
        p.setPen(PenOf(d.lineStyle, d.lineWidth, d.lineColor));
        p.drawLine(QPointF(d.x, d.y), QPointF(d.x + d.width, d.y + d.height));
        break;
    case PageDrawing::Ellipse: {
        const QRect box(d.x, d.y, d.width, d.height);
        Fill(p, box, d.fillPattern, 0, true);
        p.setPen(PenOf(d.lineStyle, d.lineWidth, d.lineColor));
        p.drawEllipse(box);
        break;
    }
    case PageDrawing::TextBox: {
        // A box of height 0 holds one line whose top is at y.
        const int height = std::max(d.height, std::max(d.font.zenHeight, d.font.hanHeight));
        DrawTextIn(p, d.text, QRect(d.x, d.y, d.width, height), d.font, d.alignment, false, 0, 0, 0);
        break;
    }
    }
}

} // namespace

PictureFrame FitPictureFrame(const PictureFrame &frame, double ratio) {
    const double w0 = frame.width, h0 = frame.height;
    bool fitWidth;
    if (ratio >= 1)
        fitWidth = h0 >= w0 / ratio;
    else
        fitWidth = w0 < h0 * ratio;
    const double w1 = fitWidth ? w0 : h0 * ratio;
    const double h1 = fitWidth ? w0 / ratio : h0;
    PictureFrame out;
    out.width = int(std::lround(w1));
    out.height = int(std::lround(h1));
    out.left = int(std::lround(frame.left + (w0 - w1) / 2));
    out.top = int(std::lround(frame.top + (h0 - h1) / 2));
    return out;
}

QSize ReportPictureSize(const QString &path) {
    const QSize size = PictureFileSize(path);
    if (size.isValid())
        return size;
    const QImage picture = PictureImage(path);
    return picture.isNull() ? QSize() : picture.size();
}

QColor VbColour(unsigned colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

int ReportTextWidth(const QString &text, const ReportFont &font, int zenPitch, int hanPitch) {
    int width = 0;
    for (const QChar c : text)
        width += Advance(c, font, zenPitch, hanPitch);
    return width;
}

QStringList ReportTextLines(const QString &text, const ReportFont &font, int boxWidth, int boxHeight, int linePitch,
                            int zenPitch, int hanPitch) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    const QStringList given = plain.split(u'\n');
    const bool wraps = boxWidth > 0 && boxHeight >= 2 * LineHeight(font, linePitch);
    if (!wraps)
        return given;
    QStringList lines;
    for (const QString &line : given) {
        QString current;
        int width = 0;
        for (const QChar c : line) {
            const int advance = Advance(c, font, zenPitch, hanPitch);
            if (!current.isEmpty() && width + advance > boxWidth) {
                lines << current;
                current.clear();
                width = 0;
            }
            current += c;
            width += advance;
        }
        lines << current;
    }
    return lines;
}

namespace {
thread_local ShapedTextWatch *tShapedTextWatch = nullptr;
} // namespace

ShapedTextWatch::ShapedTextWatch(Told told) : m_told(std::move(told)), m_outer(tShapedTextWatch) {
    tShapedTextWatch = this;
}

ShapedTextWatch::~ShapedTextWatch() {
    tShapedTextWatch = m_outer;
}

void ShapedTextWatch::tell(const QString &text, const QFont &font) {
    if (tShapedTextWatch && tShapedTextWatch->m_told)
        tShapedTextWatch->m_told(text, font);
}

void PaintReportPage(QPainter &p, const ReportPage &page, double devicePerUnit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double scale = (page.output.scale > 0 ? page.output.scale : 100) / 100.0;
    p.scale(devicePerUnit * scale, devicePerUnit * scale);
    p.translate(page.output.originX, page.output.originY);
    for (const ReportLayer &layer : page.layers()) {
        if (!layer.visible)
            continue;
        p.save();
        p.translate(layer.shiftX, layer.shiftY);
        for (const ReportObject &o : page.objects())
            if (o.visible && o.layer == layer.name)
                PaintObject(p, page, o);
        p.restore();
    }
    for (const ReportPage::Placed &d : page.drawings()) {
        const auto layer = std::find_if(page.layers().begin(), page.layers().end(),
                                        [&](const ReportLayer &l) { return l.name == d.layer; });
        if (layer != page.layers().end() && !layer->visible)
            continue;
        p.save();
        p.translate(d.shiftX, d.shiftY);
        PaintDrawing(p, d.drawing);
        p.restore();
    }
    p.restore();
}

} // namespace doza
