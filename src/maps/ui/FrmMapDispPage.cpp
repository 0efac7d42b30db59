// The map window's browser: the embedded web page, or whatever page a test installs in its place.
#include "maps/ui/FrmMapDisp.h"
#include "maps/ui/WebMapPage.h"

namespace doza {

namespace {

class WebPageHost : public MapPageHost {
public:
    explicit WebPageHost(QWidget *parent) : m_view(new WebMapPage(parent)) {
        m_links[0] = QObject::connect(m_view, &WebMapPage::documentComplete, m_view, [this](const QString &url, bool ok) {
            if (onComplete)
                onComplete(url, ok);
        });
        m_links[1] = QObject::connect(m_view, &WebMapPage::documentClick, m_view, [this] {
            if (onClick)
                onClick();
        });
        m_links[2] = QObject::connect(m_view, &WebMapPage::documentMouseUp, m_view, [this] {
            if (onMouseUp)
                onMouseUp();
        });
    }
    ~WebPageHost() override {
        // The view outlives this host as a child of the window.
        for (const QMetaObject::Connection &c : m_links)
            QObject::disconnect(c);
    }
    QWidget *Widget() override { return m_view; }
    MapPageLink *Link() override { return m_view; }
    void Navigate(const QString &address, const QString &windowUrl) override { m_view->Navigate(address, windowUrl); }
    void Reload() override { m_view->Reload(); }
    QImage Capture() override { return m_view->Capture(); }

private:
    WebMapPage *m_view; // a child of the map panel
    QMetaObject::Connection m_links[3];
};

MapPageFactory &factory() {
    static MapPageFactory f;
    return f;
}

} // namespace

QImage MapPageHost::Capture() {
    QWidget *w = Widget();
    return w ? w->grab().toImage() : QImage();
}

MapPageFactory SetMapPageFactory(MapPageFactory f) {
    MapPageFactory old = std::move(factory());
    factory() = std::move(f);
    return old;
}

std::unique_ptr<MapPageHost> MakeMapPage(QWidget *parent) {
    if (factory())
        return factory()(parent);
    return std::make_unique<WebPageHost>(parent);
}

} // namespace doza
