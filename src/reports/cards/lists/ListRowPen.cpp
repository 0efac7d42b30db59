/*
 * Runs each item of a list row as its own recorded step. The text callable is invoked inside that
 * step, so an error while reading the card is covered as well as one while drawing.
 */
#include "reports/cards/lists/ListRowPen.h"

#include "common/IgnoringErrors.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PageDrawing.h"

namespace doza {

void ListRowPen::left(const char *step, int x, int y, const Text &text, int width) {
    ignoringErrors(QString::fromUtf8(step), [&] { DrawTextBox(m_page, x, y, width, 0, 1, text()); });
}

void ListRowPen::right(const char *step, int edge, int y, const Text &text) {
    right(step, edge, y, 0, text);
}

void ListRowPen::right(const char *step, int edge, int y, int from, const Text &text) {
    // The box spans from `from` to edge: 2100 and 4500 give a width of 2400. The shorter overload
    // passes 0, so its box starts at x 0.
    ignoringErrors(QString::fromUtf8(step), [&] { DrawTextBox(m_page, from, y, edge - from, 0, 2, text()); });
}

void ListRowPen::field(const char *name, const Text &text) {
    // In slot 3, "所在" addresses the field "所在3" and "事例番号1-" addresses "事例番号1-3".
    const QString full = fieldName(QString::fromUtf8(name));
    ignoringErrors(full, [&] { SetObjText(m_page, full, text()); });
}

void ListRowPen::font(int width, int height, const QString &face) {
    QString name = face;
    SetPrintFont(m_page, width, height, name);
}

void ListRowPen::defaultFont() {
    SetDefaultFont(m_page);
}

void ListRowPen::step(const char *step, const std::function<void()> &f) {
    ignoringErrors(QString::fromUtf8(step), f);
}

void SetFieldCharWidth(ReportPage &page, const QString &name, int zenWidth, int hanWidth) {
    // A name that the form does not have changes nothing.
    if (ReportObject *o = page.object(name)) {
        o->font.zenWidth = zenWidth;
        o->font.hanWidth = hanWidth;
    }
}

} // namespace doza
