#pragma once
// The embedded browser of the map views behind a small interface. The browser library lives in a module beside
// the program (libdoza_browser.so), loaded by the first map view, so that a start that never shows a map does
// not load it.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace doza {

// What the page tells its owner; the document's click and mouse-up arrive queued, after the page's own handlers.
struct BrowserEvents {
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    std::function<void()> click;
    std::function<void()> mouseUp;
};

class BrowserView {
public:
    virtual ~BrowserView() = default;
    // The view, a child of the parent it was made with.
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    // The web hosts a local page may reach (the tile layer's); local pages read files of their own folder only.
    virtual void setTileHosts(const QStringList &hosts) = 0;
    // Runs the script in the page's main world; `done` (may be empty) gets its value.
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) = 0;
};

// The module's entry: a new view under `parent`.
using NewBrowserViewFn = BrowserView *(*)(QWidget *parent, const BrowserEvents &events);
inline constexpr const char *kBrowserModule = "doza_browser";
inline constexpr const char *kNewBrowserView = "doza_new_browser_view";

} // namespace doza
