#include "maps/ui/WebMapPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>
#include <unistd.h>

#include "maps/MapJs.h"
#include "platform/net/WebServers.h"

namespace doza {

namespace {

// The browser view draws through the scene graph, which ends the process when no OpenGL context can be made (a
// virtual machine, a remote desktop). Without one, the scene graph draws in software; asked once, before the
// first view is made.
void ChooseSceneGraphBackend() {
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    const bool works = context.create() && context.makeCurrent(&surface);
    if (works) {
        context.doneCurrent();
        return;
    }
    qputenv("QT_QUICK_BACKEND", "software");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? "--disable-gpu" : flags + " --disable-gpu");
}

constexpr int kDefaultCallTimeoutMs = 15000;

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

// The hosts the tile layer asks: a "{s}" in the template stands for the subdomains "a", "b" and "c" (the tile
// layer's default), each admitted by its full name.
QStringList tileHosts(const QString &tileTemplate) {
    QString probe = tileTemplate.trimmed();
    probe.replace(QStringLiteral("{z}"), QStringLiteral("0"))
        .replace(QStringLiteral("{x}"), QStringLiteral("0"))
        .replace(QStringLiteral("{y}"), QStringLiteral("0"))
        .replace(QStringLiteral("{r}"), QString());
    QStringList hosts;
    for (const QString sub : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        const QString address = QString(probe).replace(QStringLiteral("{s}"), sub);
        if (!IsWebAddress(address))
            return {};
        const QString host = QUrl(address).host();
        if (!hosts.contains(host, Qt::CaseInsensitive))
            hosts << host;
    }
    return hosts;
}

QString jsonString(const QString &text) {
    const QByteArray a = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString addressOf(const QUrl &url) {
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

QUrl urlOf(const QString &address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"file" || scheme == u"qrc" || scheme == u"data" ||
        scheme == u"about")
        return url;
    return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

bool sameDocument(const QUrl &loaded, const QString &windowUrl) {
    const QUrl want = urlOf(windowUrl);
    if (loaded.isLocalFile() && want.isLocalFile())
        return QDir::cleanPath(loaded.toLocalFile()).compare(QDir::cleanPath(want.toLocalFile()), Qt::CaseInsensitive) ==
               0;
    return loaded.toString(QUrl::StripTrailingSlash).compare(want.toString(QUrl::StripTrailingSlash),
                                                             Qt::CaseInsensitive) == 0;
}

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

} // namespace

struct WebMapPage::Impl {
    QWebEngineView *view = nullptr;
    QWebEnginePage *page = nullptr;
    QWebChannel *channel = nullptr;
    PageBridge *bridge = nullptr;
    std::unique_ptr<LocalPageGuard> guard;
    QString windowUrl;
    QUrl requested;
    bool held = false;
    bool loaded = false;
    int timeoutMs = kDefaultCallTimeoutMs;
    int calls = 0;         // script calls waiting for their answer
    QList<bool> waiting;   // page events held back meanwhile (true: click, false: mouse-up)
};

void WebMapPage::PrepareProcess() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The browser's sandbox refuses to start as root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Without a display there is no GPU to draw with.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu")) {
            flags += flags.isEmpty() ? "--disable-gpu" : " --disable-gpu";
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        }
    }
}

WebMapPage::WebMapPage(QWidget *parent) : QWidget(parent), d(std::make_unique<Impl>()) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ChooseSceneGraphBackend();
    d->view = new QWebEngineView(this);
    d->view->setObjectName(QStringLiteral("WebKokudo"));
    layout->addWidget(d->view);
    d->page = new QWebEnginePage(sharedProfile(), d->view);
    d->view->setPage(d->page);

    QWebEngineSettings *s = d->page->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // Remote loads are let through so the tiles arrive; the guard above admits the tile host alone.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);

    d->guard = std::make_unique<LocalPageGuard>();
    d->page->setUrlRequestInterceptor(d->guard.get());

    d->bridge = new PageBridge(this);
    d->channel = new QWebChannel(this);
    d->channel->registerObject(QStringLiteral("dozaPage"), d->bridge);
    d->page->setWebChannel(d->channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript hook;
    hook.setName(QStringLiteral("doza-document-events"));
    hook.setInjectionPoint(QWebEngineScript::DocumentReady);
    hook.setWorldId(QWebEngineScript::ApplicationWorld);
    hook.setRunsOnSubFrames(false);
    hook.setSourceCode(eventHookScript());
    d->page->scripts().insert(hook);

    // Queued: inside the channel's own delivery no script answer comes back, so a handler that reads the
    // form would wait for nothing.
    connect(
        d->bridge, &PageBridge::clicked, this,
        [this] { pageEvent(true); }, Qt::QueuedConnection);
    connect(
        d->bridge, &PageBridge::mouseUpped, this,
        [this] { pageEvent(false); }, Qt::QueuedConnection);
    connect(d->page, &QWebEnginePage::loadStarted, this, [this] {
        d->held = false;
        d->loaded = false;
    });
    connect(d->page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        const QUrl url = d->page->url().isEmpty() ? d->requested : d->page->url();
        d->loaded = ok;
        d->held = ok && sameDocument(url, d->windowUrl);
        if (d->held && url.isLocalFile()) {
            // The page is told its tile address before any call of the program reaches it.
            // A template whose hosts the guard cannot admit is refused by the page with its status line.
            const QString tiles = MapTileAddress();
            d->page->runJavaScript(QStringLiteral("if (typeof setTileUrl === 'function') setTileUrl(%1,%2);")
                                       .arg(MapJs_Quote(tiles), tileHosts(tiles).isEmpty() ? QStringLiteral("false")
                                                                                           : QStringLiteral("true")));
        }
        Q_EMIT documentComplete(addressOf(url), ok);
    });
}

WebMapPage::~WebMapPage() {
    // The page goes before the guard and the channel it refers to.
    d->view->setPage(nullptr);
    delete d->page;
    d->page = nullptr;
}

void WebMapPage::Navigate(const QString &address, const QString &windowUrl) {
    d->windowUrl = windowUrl.isEmpty() ? address : windowUrl;
    d->requested = urlOf(address);
    d->guard->setTileHosts(tileHosts(MapTileAddress()));
    d->held = false;
    d->loaded = false;
    d->page->load(d->requested);
}

void WebMapPage::Reload() {
    d->held = false;
    d->page->triggerAction(QWebEnginePage::Reload);
}

QString WebMapPage::Url() const {
    return addressOf(d->page->url().isEmpty() ? d->requested : d->page->url());
}

void WebMapPage::SetCallTimeout(int ms) {
    d->timeoutMs = ms > 0 ? ms : kDefaultCallTimeoutMs;
}

bool WebMapPage::HasWindow() const {
    return d->held;
}

namespace {

struct Wait {
    bool done = false;
    QVariant result;
    QEventLoop *loop = nullptr;
};

} // namespace

// Runs `script` in the page's own script world and waits for its value; pending window events run meanwhile,
// but the page's own events wait until the outermost call returns: a call made from inside another call's wait
// gets no answer before that call's, so a handler reading the form would hang there.
bool WebMapPage::evaluate(const QString &script, QVariant &result, QString &error) {
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    const QPointer<QObject> self(this);
    ++d->calls;
    d->page->runJavaScript(script, QWebEngineScript::MainWorld, [wait](const QVariant &v) {
        wait->done = true;
        wait->result = v;
        if (wait->loop)
            wait->loop->quit();
    });
    if (!wait->done) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(d->timeoutMs);
        loop.exec();
    }
    wait->loop = nullptr;
    if (!self) {
        error = QStringLiteral("地図ページが閉じられました。");
        return false;
    }
    if (--d->calls == 0 && !d->waiting.isEmpty())
        QTimer::singleShot(0, this, [this] { releaseEvents(); });
    if (!wait->done) {
        error = QStringLiteral("地図ページが時間内に応答しませんでした。");
        return false;
    }
    result = wait->result;
    return true;
}

void WebMapPage::pageEvent(bool click) {
    if (!d->held)
        return;
    if (d->calls > 0 || !d->waiting.isEmpty()) {
        d->waiting.append(click);
        return;
    }
    if (click)
        Q_EMIT documentClick();
    else
        Q_EMIT documentMouseUp();
}

void WebMapPage::releaseEvents() {
    const QPointer<QObject> self(this);
    while (self && d->calls == 0 && !d->waiting.isEmpty()) {
        const bool click = d->waiting.takeFirst();
        if (!d->held)
            continue;
        if (click)
            Q_EMIT documentClick();
        else
            Q_EMIT documentMouseUp();
    }
}

bool WebMapPage::Run(const QString &call, QString &error) {
    error.clear();
    if (!d->held) {
        error = QStringLiteral("地図ページが読み込まれていません。");
        return false;
    }
    // A call that does not even parse leaves the wrapper without a value.
    const QString script = QStringLiteral("(function(){try{\n%1\n;return 'OK';}catch(e){"
                                          "return 'ERR:'+((e&&e.message)?e.message:String(e));}})()")
                               .arg(call);
    QVariant v;
    if (!evaluate(script, v, error))
        return false;
    const QString answer = v.toString();
    if (answer == u"OK")
        return true;
    error = answer.startsWith(u"ERR:") ? answer.mid(4) + QStringLiteral(" (") + call + u')'
                                       : QStringLiteral("スクリプトを実行できませんでした: ") + call;
    return false;
}

namespace {

// The items of form "Form"'s element `name` as an array (a single element gives one item).
QString formItems(const QString &name) {
    return QStringLiteral("var f=document.forms['Form'];if(!f)return null;var e=f.elements[%1];if(!e)return null;"
                          "var list=(e.tagName===undefined&&e.length!==undefined)?e:[e];")
        .arg(jsonString(name));
}

} // namespace

bool WebMapPage::Field(const QString &name, QString &value) {
    value.clear();
    if (!d->loaded)
        return false;
    const QString script =
        QStringLiteral("(function(){%1var x=list[0];if(list.length>1&&x.type==='radio'){for(var i=0;i<list.length;i++)"
                       "if(list[i].checked)return String(list[i].value);return '';}return String(x.value);})()")
            .arg(formItems(name));
    QVariant v;
    QString error;
    if (!evaluate(script, v, error) || v.isNull() || !v.isValid())
        return false;
    value = v.toString();
    return true;
}

bool WebMapPage::SetField(const QString &name, const QString &value) {
    if (!d->loaded)
        return false;
    const QString script = QStringLiteral("(function(){%1var v=%2;if(list.length>1&&list[0].type==='radio'){"
                                          "for(var i=0;i<list.length;i++)list[i].checked=(list[i].value===v);}"
                                          "else list[0].value=v;return true;})()")
                               .arg(formItems(name), jsonString(value));
    QVariant v;
    QString error;
    return evaluate(script, v, error) && v.toBool();
}

bool WebMapPage::Choices(const QString &name, QList<Choice> &choices) {
    choices.clear();
    if (!d->loaded)
        return false;
    const QString script = QStringLiteral("(function(){%1var out=[];for(var i=0;i<list.length;i++)"
                                          "out.push([String(list[i].value),!!list[i].checked]);return out;})()")
                               .arg(formItems(name));
    QVariant v;
    QString error;
    if (!evaluate(script, v, error) || !v.isValid() || v.isNull())
        return false;
    for (const QVariant &item : v.toList()) {
        const QVariantList pair = item.toList();
        if (pair.size() == 2)
            choices.append(Choice{pair[0].toString(), pair[1].toBool()});
    }
    return true;
}

bool WebMapPage::SetChoiceChecked(const QString &name, int index, bool checked) {
    if (!d->loaded || index < 0)
        return false;
    const QString script = QStringLiteral("(function(){%1var x=list[%2];if(!x)return false;x.checked=%3;return true;})()")
                               .arg(formItems(name))
                               .arg(index)
                               .arg(checked ? QStringLiteral("true") : QStringLiteral("false"));
    QVariant v;
    QString error;
    return evaluate(script, v, error) && v.toBool();
}

QString WebMapPage::BodyText() {
    if (!d->loaded)
        return QString();
    QVariant v;
    QString error;
    if (!evaluate(QStringLiteral("document.body ? document.body.innerText : ''"), v, error))
        return QString();
    return v.toString();
}

// The view as it is drawn (the widget grabbed), with the document's scroll bars hidden for the moment.
QImage WebMapPage::Capture() {
    QVariant before;
    QString error;
    const QPointer<QObject> self(this);
    const bool styled =
        d->loaded && evaluate(QStringLiteral("(function(){var r=document.documentElement,o=r.style.overflow;"
                                             "r.style.overflow='hidden';return o;})()"),
                              before, error);
    if (!self)
        return QImage();
    if (styled) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        if (!self)
            return QImage();
    }
    const QImage image = d->view->grab().toImage();
    if (styled) {
        QVariant ignored;
        evaluate(QStringLiteral("document.documentElement.style.overflow=%1;").arg(jsonString(before.toString())),
                 ignored, error);
    }
    return image;
}

} // namespace doza

#include "WebMapPage.moc"
