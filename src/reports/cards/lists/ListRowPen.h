#pragma once
// How the list rows put their texts on the page: each item is one step whose failure is recorded and passed
// over, drawn left-aligned from x in a box 10000 wide, right-aligned to end at a column edge, or written into
// the slot's field of a B4 form (the name followed by the slot number).
#include <QString>
#include <functional>

namespace doza {

class ReportPage;

class ListRowPen {
public:
    using Text = std::function<QString()>;
    ListRowPen(ReportPage &page, int slot) : m_page(page), m_slot(slot) {}

    void left(const char *step, int x, int y, const Text &text, int width = 10000);
    void right(const char *step, int edge, int y, const Text &text);
    // Right-aligned at edge in the box from `from`: a longer text is squeezed into it.
    void right(const char *step, int edge, int y, int from, const Text &text);
    // The field name + slot number.
    void field(const char *name, const Text &text);
    QString fieldName(const QString &name) const { return name + QString::number(m_slot); }
    // The page font (the report face unless one is named).
    void font(int width, int height, const QString &face = QString());
    void defaultFont();
    // Any other step.
    void step(const char *step, const std::function<void()> &f);

    ReportPage &page() { return m_page; }

private:
    ReportPage &m_page;
    int m_slot;
};

} // namespace doza
