#pragma once
// What the page drawers do on an open page besides filling fields: texts in boxes, the font, the pen, the
// fill, ellipses around marks and the shift of a layer. Positions in 1/100 mm from the page origin.
#include "reports/output/ReportForm.h"

namespace doza {

// Alignment codes of the drawers: 1 left, 2 right, 3 centre.
void SetObjText(ReportPage &page, const QString &objectName, const QString &text);
// Other alignment codes keep the alignment set before. The height is not used: the box holds one line.
void DrawTextBox(ReportPage &page, int x, int y, int width, int height, int alignment, const QString &text);
// Nothing in workbook mode. An empty name becomes the report face and is handed back.
void SetPrintFont(ReportPage &page, int width, int height, QString &fontName, bool flag1 = false, bool flag2 = false);
void SetDefaultFont(ReportPage &page);
// "ＭＳ 明朝" when the work file prints in Mincho, else "ＭＳ ゴシック".
QString DefaultReportFont();
// The drawers' pen codes 0, 1, 2, 4 are the page's 1, 2, 0, 5; other codes pass unchanged.
int PageLineStyle(int drawerStyle);
void SetLineStyle(ReportPage &page, int style, int width, unsigned colour);
// Nothing in workbook mode; the style is taken as the page's own.
void SetLineStyleUnlessExcel(ReportPage &page, int style, int width, unsigned colour);
void SetFillPattern(ReportPage &page, int pattern);
void DrawEllipse(ReportPage &page, int x1, int y1, int x2, int y2);
// An ellipse around a word centred at x: small gives a 400 square; else the word's width plus 100 each side,
// from y − 200 to y + 250 (or y ± halfHeight).
void CircleWord(ReportPage &page, double x, double y, double width, bool small = false,
                std::optional<double> halfHeight = std::nullopt);
// Shifts the named layer by (b, c)... the drawers pass the shift as b with c = 0; a is not used.
void ShiftLayerPos(ReportPage &page, const QString &layerName, int a, int b, int c);
// The same shift for a whole page side (the back of a duplex sheet): the texts and lines already drawn on the
// layer move with it, where ShiftLayerPos leaves them where they were drawn.
void ShiftLayerWithDrawings(ReportPage &page, const QString &layerName, int b, int c);
void DrawLine(ReportPage &page, int x1, int y1, int x2, int y2);

} // namespace doza
