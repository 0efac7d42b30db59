#include "reports/output/PageDrawing.h"

#include "reports/output/PrintJob.h"
#include "common/SettingsRecord.h"

#include <cmath>

namespace doza {

namespace {

int Whole(double v) {
    return int(std::nearbyint(v));
}

// A line or an ellipse in the box from (x1, y1) to (x2, y2) with the page's pen and fill.
void DrawWithPen(ReportPage &page, PageDrawing::Kind kind, int x1, int y1, int x2, int y2) {
    PageDrawing d;
    d.kind = kind;
    d.x = x1;
    d.y = y1;
    d.width = x2 - x1;
    d.height = y2 - y1;
    d.lineStyle = page.lineStyle;
    d.lineWidth = page.lineWidth;
    d.lineColor = page.lineColor;
    d.fillPattern = kind == PageDrawing::Ellipse ? page.fillPattern : 0;
    page.draw(std::move(d));
}

} // namespace

QString DefaultReportFont() {
    return gtSettings().MinchoFont == 1 ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック");
}

void SetObjText(ReportPage &page, const QString &objectName, const QString &text) {
    if (ReportObject *o = page.object(objectName))
        o->text = text;
}

void DrawTextBox(ReportPage &page, int x, int y, int width, int /*height*/, int alignment, const QString &text) {
    if (alignment >= 1 && alignment <= 3)
        page.alignment = alignment == 1 ? kAlignLeft : alignment == 2 ? kAlignRight : kAlignCentre;
    page.fillPattern = 0;
    PageDrawing d;
    d.kind = PageDrawing::TextBox;
    d.x = x;
    d.y = y;
    d.width = width;
    d.text = text;
    d.alignment = page.alignment;
    d.font = page.font;
    page.draw(std::move(d));
}

void SetPrintFont(ReportPage &page, int width, int height, QString &fontName, bool flag1, bool flag2) {
    if (printJob().giRptPrintMode == kPrintWorkbook)
        return;
    if (fontName.isEmpty())
        fontName = DefaultReportFont();
    ReportFont &f = page.font;
    f.zenName = f.hanName = fontName;
    f.zenWidth = width;
    f.zenHeight = f.hanHeight = height;
    f.hanWidth = width / 2;
    f.bold = flag1;
    f.italic = flag2;
}

void SetDefaultFont(ReportPage &page) {
    QString name;
    SetPrintFont(page, 300, 300, name);
}

int PageLineStyle(int drawerStyle) {
    switch (drawerStyle) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 0;
    case 4:
        return 5;
    default:
        return drawerStyle;
    }
}

void SetLineStyle(ReportPage &page, int style, int width, unsigned colour) {
    page.lineStyle = PageLineStyle(style);
    page.lineWidth = width;
    page.lineColor = colour;
}

void SetLineStyleUnlessExcel(ReportPage &page, int style, int width, unsigned colour) {
    if (printJob().giRptPrintMode == kPrintWorkbook)
        return;
    page.lineStyle = style;
    page.lineWidth = width;
    page.lineColor = colour;
}

void SetFillPattern(ReportPage &page, int pattern) {
    page.fillPattern = pattern;
}

void DrawEllipse(ReportPage &page, int x1, int y1, int x2, int y2) {
    DrawWithPen(page, PageDrawing::Ellipse, x1, y1, x2, y2);
}

void DrawLine(ReportPage &page, int x1, int y1, int x2, int y2) {
    DrawWithPen(page, PageDrawing::Line, x1, y1, x2, y2);
}

void CircleWord(ReportPage &page, double x, double y, double width, bool small, std::optional<double> halfHeight) {
    double left, right, top, bottom;
    if (small) {
        left = x - 200, right = x + 200, top = y - 200, bottom = y + 200;
    } else {
        left = x - width / 2 - 100, right = x + width / 2 + 100;
        top = halfHeight ? y - *halfHeight : y - 200;
        bottom = halfHeight ? y + *halfHeight : y + 250;
    }
    DrawEllipse(page, Whole(left), Whole(top), Whole(right), Whole(bottom));
}

void ShiftLayerPos(ReportPage &page, const QString &layerName, int /*a*/, int b, int c) {
    if (ReportLayer *l = page.layer(layerName)) {
        l->shiftX = b;
        l->shiftY = c;
    }
}

void ShiftLayerWithDrawings(ReportPage &page, const QString &layerName, int b, int c) {
    const ReportLayer *l = page.layer(layerName);
    if (!l)
        return;
    page.moveDrawings(layerName, b - l->shiftX, c - l->shiftY);
    ShiftLayerPos(page, layerName, 0, b, c);
}

} // namespace doza
