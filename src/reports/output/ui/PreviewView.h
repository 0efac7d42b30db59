#pragma once
// The page area of the preview window: the pages of a job drawn at a zoom or fitted to the window.
#include "reports/output/ReportForm.h"

#include <QScrollArea>
#include <vector>

namespace doza {

// Zoom modes in the order of the window's list: a zoom in percent, the page width on the window width, two
// pages side by side, the whole page, the window width but no larger than the paper, the page stretched
// over the window.
enum PreviewZoomMode : int {
    kZoomPercent = 0,
    kZoomPageWidth = 1,
    kZoomTwoPages = 2,
    kZoomWholePage = 3,
    kZoomWidthUpToPaper = 4,
    kZoomStretch = 5,
};
inline constexpr int kZoomModeCount = 6;

class PreviewView : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);

    void setPages(std::vector<ReportPage> pages);
    const std::vector<ReportPage> &pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }

    // The shown page, 1-based; 0 when there are no pages.
    int previewPage() const { return m_page; }
    void setPreviewPage(int page);

    int zoomMode() const { return m_mode; }
    void setZoomMode(int mode);
    // The zoom in percent; setting it shows the pages at that zoom (mode kZoomPercent).
    double zoom() const { return m_zoom; }
    void setZoom(double percent);
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 400;

    // Paper code and orientation (1 portrait, 2 landscape) of the shown page.
    int paperCode() const;
    int orientation() const;

Q_SIGNALS:
    // The view changed its zoom itself (a fitting mode, a resize).
    void zoomChanged(double percent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PreviewCanvas;
    void relayout();
    QSizeF paperSize(int page) const; // 1/100 mm, as the page is printed
    double pixelsPerUnit() const;     // screen pixels per 1/100 mm at 100 %

    std::vector<ReportPage> m_pages;
    int m_page = 0;
    int m_mode = kZoomWholePage;
    double m_zoom = 100;
    QWidget *m_canvas;
};

} // namespace doza
