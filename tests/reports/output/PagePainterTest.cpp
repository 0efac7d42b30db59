// The texts of a report page drawn from the faces' glyphs look as each run of half- or full-width characters
// shaped and stretched to its pitch, on the screen and in the PDF (rendered again with pdftoppm), and the PDF's
// text reads back as drawn.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace page_painter_test {

// Latin-1 and the half-width katakana block U+FF61 to U+FF9F count as half width, the rest as
// full: in "12番" the digits are half and 番 is full.
bool HalfWidth(QChar c) {
    return c.unicode() < 0x100 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
}

// The rows of Lines() fill this by position, so the order of the fields matters; a row that stops
// early keeps the defaults. Widths and pitches are in page units of 1/100 mm.
struct Line {
    QString text;
    ReportFont font;
    int alignment = kAlignLeft;
    int boxWidth = 18000;
    int zenPitch = 0, hanPitch = 0;
};

// A full-width cell is as wide as it is high and a half-width cell half of that: height 400 gives
// 400 and 200.
ReportFont Font(const char *zen, const char *han, int height, bool bold = false, bool italic = false) {
    ReportFont f;
    f.zenName = QString::fromUtf8(zen);
    f.hanName = QString::fromUtf8(han);
    f.zenWidth = f.zenHeight = f.hanHeight = height;
    f.hanWidth = height / 2;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// The lines: full and half width, proportional letters, punctuation, squeezed, pitched, aligned, bold and
// italic, spaces, and a character outside the report faces.
std::vector<Line> Lines() {
    const ReportFont mincho = Font("ＭＳ 明朝", "ＭＳ 明朝", 400), gothic = Font("ＭＳ ゴシック", "ＭＳ ゴシック", 400);
    return {
        {QStringLiteral("中央区銀座三丁目の所在及び地番"), mincho},
        {QStringLiteral("中央区銀座3丁目12番 101,037円/㎡"), gothic},
        {QStringLiteral("Width iiii WWWW 1.5% (a-b)"), mincho},
        {QStringLiteral("評価額 ¥12,345,678-"), gothic, kAlignRight},
        {QStringLiteral("見出しABC中央"), mincho, kAlignCentre},
        {QStringLiteral("とても長い文字列を枠の幅に押し込んで描く 1234567890"), gothic, kAlignLeft, 9000},
        // Wider than the characters: a gap between them.
        {QStringLiteral("字間のある見出し 12"), mincho, kAlignLeft, 18000, 520, 240},
        // Narrower: a long text shrunk into its box.
        {QStringLiteral("字間の詰まった行 34"), mincho, kAlignLeft, 18000, 330, 170},
        {QStringLiteral("太字の行 Bold 99"), Font("ＭＳ ゴシック", "ＭＳ 明朝", 400, true)},
        {QStringLiteral("斜体の行 Italic 7"), Font("ＭＳ 明朝", "ＭＳ ゴシック", 400, false, true)},
        {QStringLiteral("  空白  の  ある  行  "), mincho},
        {QStringLiteral("外字 \u2603 の行"), gothic},
    };
}

// Each line gets a frame 500 high, 700 below the one before. PaintReference repeats these
// positions as literals, so the two must change together.
ReportPage LinesPage() {
    ReportForm form;
    form.layers.push_back({kFirstLayer});
    int y = 1000;
    for (const Line &l : Lines()) {
        ReportObject o;
        o.kind = ReportObjectKind::Text;
        o.layer = kFirstLayer;
        o.startX = 1000;
        o.endX = 1000 + l.boxWidth;
        o.startY = y;
        o.endY = y + 500;
        o.text = l.text;
        o.font = l.font;
        o.alignment = l.alignment;
        o.zenPitch = l.zenPitch;
        o.hanPitch = l.hanPitch;
        form.objects.push_back(o);
        y += 700;
    }
    return ReportPage(form);
}

// What the page's layout means: each run shaped with its face and stretched to its pitch width.
void PaintReference(QPainter &p, double devicePerUnit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(devicePerUnit, devicePerUnit);
    p.setPen(Qt::black);
    // Same start, step and left edge as in LinesPage; a shift in either would show up as differing
    // pixels.
    int top = 1000;
    for (const Line &l : Lines()) {
        const ReportFont &f = l.font;
        const int width = ReportTextWidth(l.text, f, l.zenPitch, l.hanPitch);
        // Only a text too wide for its box is squeezed. With cells of 400 and 200, the 20 full and
        // 11 half characters of the line in the 9000 box come to 10200, a factor of about 0.88.
        const double squeeze = width > l.boxWidth ? double(l.boxWidth) / width : 1.0;
        const double drawn = width * squeeze;
        double x = 1000;
        if (l.alignment == kAlignRight)
            x += l.boxWidth - drawn;
        else if (l.alignment == kAlignCentre)
            x += (l.boxWidth - drawn) / 2.0;
        // The 400 high characters are centred in the 500 high frame, with 0.88 of their height
        // above the baseline: the first line's baseline is 1000 + 50 + 352 = 1402.
        const double baseline = top + (500 - 400) / 2.0 + 400 * 0.88;
        for (qsizetype i = 0; i < l.text.size();) {
            const bool half = HalfWidth(l.text[i]);
            qsizetype j = i;
            // The character at i matches its own width class, so j moves at least one on and the
            // outer loop ends. "銀座3丁目" splits into 銀座, 3 and 丁目.
            while (j < l.text.size() && HalfWidth(l.text[j]) == half)
                ++j;
            const QString run = l.text.mid(i, j - i);
            QFont font(ReportFontFamily(half ? f.hanName : f.zenName));
            // The painter is already scaled, so these pixels are page units, and the size does not
            // depend on the resolution of the image or the PDF.
            font.setPixelSize(400);
            font.setBold(f.bold);
            font.setItalic(f.italic);
            font.setHintingPreference(QFont::PreferNoHinting);
            // The natural width below is a sum of single advances; kerning would make the drawn
            // run differ from it.
            font.setKerning(false);
            const QFontMetricsF metrics(font);
            double natural = 0;
            for (const QChar c : run)
                natural += metrics.horizontalAdvance(c);
            const int runWidth = ReportTextWidth(run, f, l.zenPitch, l.hanPitch);
            // A blank run draws nothing, but x still moves past it below, which keeps the
            // following text in its place.
            if (!run.trimmed().isEmpty()) {
                const QTransform base = p.transform();
                // The run is stretched horizontally only and moved to its start before the page
                // scale applies. Base is put back after drawing, or the stretches would pile up
                // from run to run.
                p.setTransform(QTransform(runWidth * squeeze / natural, 0, 0, 1, x, baseline) * base);
                p.setFont(font);
                p.drawText(QPointF(0, 0), run);
                p.setTransform(base);
            }
            x += runWidth * squeeze;
            i = j;
        }
        top += 700;
    }
    p.restore();
}

// Pixels whose grey differs by more than a quarter, and the pixels either image inks.
std::pair<int, int> Difference(const QImage &a, const QImage &b) {
    int differ = 0, ink = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
            // A pixel counted as differing is also ink: with greys more than 64 apart, the darker
            // is at most 190. So differ never exceeds ink.
            ink += ga < 192 || gb < 192;
            differ += std::abs(ga - gb) > 64;
        }
    return {differ, ink};
}

QImage Sheet() {
    QImage sheet(2100, 900, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

class PagePainterTest : public TestEnv {};

TEST_F(PagePainterTest, TextsLookAsEachRunShapedAndStretchedToItsPitch) {
    const ReportPage page = LinesPage();
    QImage drawn = Sheet(), reference = Sheet();
    {
        // The block ends the painter before the image is read.
        QPainter p(&drawn);
        PaintReportPage(p, page, 0.1);
    }
    {
        QPainter p(&reference);
        PaintReference(p, 0.1);
    }
    const auto [differ, ink] = Difference(drawn, reference);
    // Two empty sheets would agree perfectly, so a minimum of ink is required before the half per
    // cent tolerance means anything.
    EXPECT_GT(ink, 20000);
    EXPECT_LE(differ, ink / 200) << differ << " of " << ink << " pixels differ";

    // The PDF: rendered again, it looks as the reference PDF does, and its text reads back as drawn.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    const QString pdf = path(QStringLiteral("page.pdf")), referencePdf = path(QStringLiteral("reference.pdf"));
    PdfSink sink(pdf);
    ASSERT_TRUE(sink.begin());
    sink.addPage(page);
    ASSERT_TRUE(sink.end()) << sink.error().toStdString();
    {
        // The painter is declared after the writer and so destroyed first, which completes the PDF
        // before it is rendered.
        QPdfWriter writer(referencePdf);
        writer.setResolution(600);
        writer.setPageLayout(PageLayoutOf(page.output));
        QPainter p(&writer);
        // 2540 units of 1/100 mm make an inch, which the writer divides into 600 dots.
        PaintReference(p, 600 / 2540.0);
    }
    const auto render = [&](const QString &file) {
        QProcess r;
        // With -singlefile the output name gets no page number, so page.pdf becomes page.pdf.png.
        r.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), file, file});
        // EXPECT, as a fatal ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(r.waitForFinished(60000));
        return QImage(file + QStringLiteral(".png"));
    };
    const QImage pdfPage = render(pdf), referencePage = render(referencePdf);
    ASSERT_FALSE(pdfPage.isNull());
    // Difference compares only the area both images share, so a page of another size has to fail
    // here.
    ASSERT_EQ(pdfPage.size(), referencePage.size());
    const auto [pdfDiffer, pdfInk] = Difference(pdfPage, referencePage);
    EXPECT_GT(pdfInk, 10000);
    EXPECT_LE(pdfDiffer, pdfInk / 200) << pdfDiffer << " of " << pdfInk << " pixels differ";

    QProcess t;
    // -raw keeps the text in the order of the content stream, and the final "-" sends it to
    // standard output.
    t.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(t.waitForFinished(60000));
    QStringList read, expected;
    for (QString line : QString::fromUtf8(t.readAllStandardOutput()).split(u'\n'))
        if (!line.remove(QRegularExpression(QStringLiteral("[\\s\\f]"))).isEmpty())
            read << line;
    // Whitespace is removed on both sides, so the spaces themselves are not checked, but the
    // characters and the order of the lines are.
    for (const Line &l : Lines())
        expected << QString(l.text).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(read, expected);
}

} // namespace page_painter_test
} // namespace doza::test
