#include "maps/ui/WebMapPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <unistd.h>

#include "maps/MapJs.h"
#include "maps/ui/BrowserView.h"
#include "platform/modules/ProgramModule.h"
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

} // namespace

struct WebMapPage::Impl {
    std::unique_ptr<BrowserView> browser; // null when the browser module cannot be loaded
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
    BrowserEvents events;
    events.loadStarted = [this] {
        d->held = false;
        d->loaded = false;
    };
    events.loadFinished = [this](bool ok) {
        const QUrl url = d->browser->url().isEmpty() ? d->requested : d->browser->url();
        d->loaded = ok;
        d->held = ok && sameDocument(url, d->windowUrl);
        if (d->held && url.isLocalFile()) {
            // The page is told its tile address before any call of the program reaches it.
            // A template whose hosts the guard cannot admit is refused by the page with its status line.
            const QString tiles = MapTileAddress();
            d->browser->runJavaScript(
                QStringLiteral("if (typeof setTileUrl === 'function') setTileUrl(%1,%2);")
                    .arg(MapJs_Quote(tiles), tileHosts(tiles).isEmpty() ? QStringLiteral("false")
                                                                        : QStringLiteral("true")),
                {});
        }
        Q_EMIT documentComplete(addressOf(url), ok);
    };
    events.click = [this] { pageEvent(true); };
    events.mouseUp = [this] { pageEvent(false); };
    static const auto make = reinterpret_cast<NewBrowserViewFn>(ProgramModuleFunction(kBrowserModule, kNewBrowserView));
    if (make) {
        d->browser.reset(make(this, events));
        layout->addWidget(d->browser->widget());
    }
}

WebMapPage::~WebMapPage() = default;

void WebMapPage::Navigate(const QString &address, const QString &windowUrl) {
    d->windowUrl = windowUrl.isEmpty() ? address : windowUrl;
    d->requested = urlOf(address);
    d->held = false;
    d->loaded = false;
    if (!d->browser) {
        // Without the browser nothing loads: the caller hears of a failed load, as from the browser itself.
        QTimer::singleShot(0, this, [this] { Q_EMIT documentComplete(addressOf(d->requested), false); });
        return;
    }
    d->browser->setTileHosts(tileHosts(MapTileAddress()));
    d->browser->load(d->requested);
}

void WebMapPage::Reload() {
    d->held = false;
    if (d->browser)
        d->browser->reload();
}

QString WebMapPage::Url() const {
    const QUrl url = d->browser ? d->browser->url() : QUrl();
    return addressOf(url.isEmpty() ? d->requested : url);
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
    if (!d->browser) {
        error = QStringLiteral("地図ページが読み込まれていません。");
        return false;
    }
    ++d->calls;
    d->browser->runJavaScript(script, [wait](const QVariant &v) {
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
    const QImage image = d->browser ? d->browser->widget()->grab().toImage() : QImage();
    if (styled) {
        QVariant ignored;
        evaluate(QStringLiteral("document.documentElement.style.overflow=%1;").arg(jsonString(before.toString())),
                 ignored, error);
    }
    return image;
}

} // namespace doza
