// The browser module: QtWebEngine (with Quick and Qml) is loaded with it, by the first map view, not at start-up.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

#include "maps/ui/BrowserView.h"

namespace doza {

namespace {

// The document's click and mouse-up events, sent from the page's isolated script world.
class PageBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public Q_SLOTS:
    void click() { Q_EMIT clicked(); }
    void mouseUp() { Q_EMIT mouseUpped(); }
Q_SIGNALS:
    void clicked();
    void mouseUpped();
};

// A local page reads files of its own folder only and reaches no web host but the configured tile host.
// Web pages (the map server's) load as they are.
class LocalPageGuard : public QWebEngineUrlRequestInterceptor {
public:
    void setTileHosts(const QStringList &hosts) {
        QMutexLocker lock(&m_mutex);
        m_tileHosts = hosts;
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override {
        const QUrl first = info.firstPartyUrl();
        const QUrl url = info.requestUrl();
        if (!first.isLocalFile() || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        const QString scheme = url.scheme().toLower();
        if (url.isLocalFile()) {
            const QString folder = QFileInfo(first.toLocalFile()).absolutePath() + u'/';
            const QString target = QDir::cleanPath(url.toLocalFile());
            if (!target.startsWith(folder))
                info.block(true);
        } else if (scheme == u"http" || scheme == u"https" || scheme == u"ws" || scheme == u"wss" ||
                   scheme == u"ftp") {
            QMutexLocker lock(&m_mutex);
            if (!m_tileHosts.contains(url.host(), Qt::CaseInsensitive))
                info.block(true);
        }
    }

private:
    QMutex m_mutex;
    QStringList m_tileHosts;
};

QString eventHookScript() {
    QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString channel;
    if (f.open(QIODevice::ReadOnly))
        channel = QString::fromUtf8(f.readAll());
    // The notice is sent after every handler of the event ran, so the page's fields are filled by then.
    return channel + QStringLiteral(R"(
(function () {
    if (typeof QWebChannel === 'undefined' || typeof qt === 'undefined') return;
    new QWebChannel(qt.webChannelTransport, function (ch) {
        var page = ch.objects.dozaPage;
        document.addEventListener('click', function () { setTimeout(function () { page.click(); }, 0); }, false);
        document.addEventListener('mouseup', function () { setTimeout(function () { page.mouseUp(); }, 0); }, false);
    });
})();
)");
}

// One profile for every map view, kept in memory: nothing of the pages is stored in the user's folders.
QWebEngineProfile *sharedProfile() {
    static QPointer<QWebEngineProfile> profile;
    if (!profile)
        profile = new QWebEngineProfile(QCoreApplication::instance());
    return profile;
}

class WebEngineView final : public BrowserView {
public:
    WebEngineView(QWidget *parent, const BrowserEvents &events) {
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(QStringLiteral("WebKokudo"));
        m_page = new QWebEnginePage(sharedProfile(), m_view);
        m_view->setPage(m_page);

        QWebEngineSettings *s = m_page->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // Remote loads are let through so the tiles arrive; the guard admits the tile host alone.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        m_page->setUrlRequestInterceptor(&m_guard);

        m_bridge = new PageBridge(m_view);
        m_channel = new QWebChannel(m_view);
        m_channel->registerObject(QStringLiteral("dozaPage"), m_bridge);
        m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
        QWebEngineScript hook;
        hook.setName(QStringLiteral("doza-document-events"));
        hook.setInjectionPoint(QWebEngineScript::DocumentReady);
        hook.setWorldId(QWebEngineScript::ApplicationWorld);
        hook.setRunsOnSubFrames(false);
        hook.setSourceCode(eventHookScript());
        m_page->scripts().insert(hook);

        // Queued: inside the channel's own delivery no script answer comes back, so a handler that reads the
        // form would wait for nothing.
        QObject::connect(m_bridge, &PageBridge::clicked, m_view, events.click, Qt::QueuedConnection);
        QObject::connect(m_bridge, &PageBridge::mouseUpped, m_view, events.mouseUp, Qt::QueuedConnection);
        QObject::connect(m_page, &QWebEnginePage::loadStarted, m_view, events.loadStarted);
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, events.loadFinished);
    }
    ~WebEngineView() override {
        // The page goes before the guard it refers to; the view itself goes with its parent.
        m_view->setPage(nullptr);
        delete m_page;
    }

    QWidget *widget() override { return m_view; }
    void load(const QUrl &url) override { m_page->load(url); }
    void reload() override { m_page->triggerAction(QWebEnginePage::Reload); }
    QUrl url() const override { return m_page->url(); }
    void setTileHosts(const QStringList &hosts) override { m_guard.setTileHosts(hosts); }
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) override {
        if (done)
            m_page->runJavaScript(script, QWebEngineScript::MainWorld, std::move(done));
        else
            m_page->runJavaScript(script, QWebEngineScript::MainWorld);
    }

private:
    LocalPageGuard m_guard;
    QWebEngineView *m_view = nullptr;
    QWebEnginePage *m_page = nullptr;
    PageBridge *m_bridge = nullptr;
    QWebChannel *m_channel = nullptr;
};

} // namespace

} // namespace doza

extern "C" Q_DECL_EXPORT doza::BrowserView *doza_new_browser_view(QWidget *parent, const doza::BrowserEvents &events) {
    return new doza::WebEngineView(parent, events);
}

#include "BrowserModule.moc"
