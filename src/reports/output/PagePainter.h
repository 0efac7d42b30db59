#pragma once
// Draws an opened report page through a QPainter: the one painter behind the printer, the PDF file and the
// preview.
#include <QSize>
#include <functional>

#include "common/ReportFonts.h"
#include "reports/output/ReportForm.h"

class QPainter;
class QColor;
class QFont;

namespace doza {

// Paints the page with its output scale and origin. devicePerUnit converts 1/100 mm into the painter's
// device units (a 1200 dpi PDF: 1200 / 2540).
void PaintReportPage(QPainter &painter, const ReportPage &page, double devicePerUnit);

// While one lives, the pages drawn on its thread tell it each text they draw shaped, with the font's
// fallbacks (a character outside the report face), in drawing order: the PDF's text layer names those glyphs.
class ShapedTextWatch {
public:
    using Told = std::function<void(const QString &text, const QFont &font)>;
    explicit ShapedTextWatch(Told told);
    ~ShapedTextWatch();
    ShapedTextWatch(const ShapedTextWatch &) = delete;
    ShapedTextWatch &operator=(const ShapedTextWatch &) = delete;
    static void tell(const QString &text, const QFont &font);

private:
    Told m_told;
    ShapedTextWatch *m_outer;
};

// A picture object draws its picture whole and undistorted, centred in the object's frame.
struct PictureFrame {
    int left = 0, top = 0, width = 0, height = 0; // 1/100 mm
};

// The frame the picture takes inside the designed frame, for a picture of width ÷ height = ratio (> 0).
PictureFrame FitPictureFrame(const PictureFrame &frame, double ratio);

// The size in pixels of a picture file as the pages draw it: turned as its orientation tag says, a PDF drawing
// as its first page; empty when the file is missing or no picture.
QSize ReportPictureSize(const QString &path);

// A VB colour number (0x00BBGGRR) as a colour.
QColor VbColour(unsigned colour);

// Width of a one-line text in 1/100 mm as the page lays it out: full-width characters at the font's
// full-width size and pitch, half-width characters at the half-width size and pitch.
int ReportTextWidth(const QString &text, const ReportFont &font, int zenPitch = 0, int hanPitch = 0);

// The lines a text takes in a box of the width: its own line breaks, and a line wider than the box is
// broken at the character that passes the width when more than one line fits into the box height.
QStringList ReportTextLines(const QString &text, const ReportFont &font, int boxWidth, int boxHeight, int linePitch,
                            int zenPitch = 0, int hanPitch = 0);

} // namespace doza
