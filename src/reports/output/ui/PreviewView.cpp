#include "reports/output/ui/PreviewView.h"

#include "reports/output/PagePainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace doza {

namespace {

constexpr int kMargin = 12; // around the pages, pixels
constexpr int kGap = 12;    // between two pages side by side

} // namespace

// Draws the shown page (two in the side-by-side mode) at the view's zoom.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(PreviewView *view) : QWidget(view), m_view(view) { setAutoFillBackground(false); }
    double scaleX = 1, scaleY = 1; // pixels per 1/100 mm
    std::vector<int> shown;        // 0-based pages

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        double x = kMargin;
        for (int index : shown) {
            const QSizeF paper = m_view->paperSize(index);
            const QRectF sheet(x, kMargin, paper.width() * scaleX, paper.height() * scaleY);
            p.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            p.fillRect(sheet, Qt::white);
            p.save();
            p.setClipRect(sheet);
            p.translate(sheet.topLeft());
            p.scale(1.0, scaleY / scaleX);
            PaintReportPage(p, m_view->m_pages[size_t(index)], scaleX);
            p.restore();
            x += sheet.width() + kGap;
        }
    }

private:
    PreviewView *m_view;
};

PreviewView::PreviewView(QWidget *parent) : QScrollArea(parent) {
    m_canvas = new PreviewCanvas(this);
    setWidget(m_canvas);
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

void PreviewView::setPages(std::vector<ReportPage> pages) {
    m_pages = std::move(pages);
    m_page = m_pages.empty() ? 0 : 1;
    relayout();
    // A new document is shown from its top left, in a window used before as well.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void PreviewView::setPreviewPage(int page) {
    if (m_pages.empty())
        return;
    m_page = std::clamp(page, 1, pageCount());
    relayout();
}

void PreviewView::setZoomMode(int mode) {
    if (mode < 0 || mode >= kZoomModeCount)
        return;
    m_mode = mode;
    relayout();
}

void PreviewView::setZoom(double percent) {
    m_zoom = std::clamp(percent, double(kMinZoom), double(kMaxZoom));
    m_mode = kZoomPercent;
    relayout();
}

int PreviewView::paperCode() const {
    return m_page > 0 ? m_pages[size_t(m_page - 1)].output.paperCode : 0;
}

int PreviewView::orientation() const {
    return m_page > 0 ? m_pages[size_t(m_page - 1)].output.orientation : 1;
}

QSizeF PreviewView::paperSize(int page) const {
    const PageOutputSettings &out = m_pages[size_t(page)].output;
    int w = 0, h = 0;
    PaperSizeOfCode(out.paperCode, w, h);
    if (out.orientation == 2)
        std::swap(w, h);
    return QSizeF(w, h);
}

double PreviewView::pixelsPerUnit() const {
    return logicalDpiX() / 2540.0;
}

void PreviewView::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    if (m_mode != kZoomPercent)
        relayout();
}

void PreviewView::relayout() {
    auto *canvas = static_cast<PreviewCanvas *>(m_canvas);
    canvas->shown.clear();
    if (m_page > 0) {
        canvas->shown.push_back(m_page - 1);
        if (m_mode == kZoomTwoPages && m_page < pageCount())
            canvas->shown.push_back(m_page);
    }
    // The pages at 100 %, in pixels, and the fixed gap between two of them.
    double pagesW = 0, pagesH = 0;
    for (int index : canvas->shown) {
        const QSizeF paper = paperSize(index) * pixelsPerUnit();
        pagesW += paper.width();
        pagesH = std::max(pagesH, paper.height());
    }
    const double gaps = canvas->shown.size() > 1 ? kGap : 0;

    // The room the fitting modes fill; a width fit leaves room for the vertical scroll bar.
    const QSize room = maximumViewportSize();
    const double roomW = std::max(1.0, room.width() - 2.0 * kMargin - gaps);
    const double roomH = std::max(1.0, room.height() - 2.0 * kMargin);
    const double widthFit = std::max(1.0, roomW - verticalScrollBar()->sizeHint().width());
    const double before = m_zoom;
    double zoomY = 0; // the stretched mode's own height zoom
    if (pagesW > 0 && pagesH > 0) {
        switch (m_mode) {
        case kZoomPageWidth:
            m_zoom = widthFit / pagesW * 100;
            break;
        case kZoomWidthUpToPaper:
            m_zoom = std::min(100.0, widthFit / pagesW * 100);
            break;
        case kZoomTwoPages:
        case kZoomWholePage:
            m_zoom = std::min(roomW / pagesW, roomH / pagesH) * 100;
            break;
        case kZoomStretch:
            m_zoom = roomW / pagesW * 100;
            zoomY = roomH / pagesH * 100;
            break;
        default:
            break;
        }
    }
    if (zoomY <= 0)
        zoomY = m_zoom;
    canvas->scaleX = pixelsPerUnit() * m_zoom / 100;
    canvas->scaleY = pixelsPerUnit() * zoomY / 100;
    canvas->resize(int(pagesW * m_zoom / 100 + gaps) + 2 * kMargin, int(pagesH * zoomY / 100) + 2 * kMargin);
    canvas->update();
    if (m_mode != kZoomPercent && std::abs(before - m_zoom) > 1e-9)
        Q_EMIT zoomChanged(m_zoom);
}

} // namespace doza
