#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace doza {

namespace {

// Failures that Qt reports for a complete answer with an error status (4xx, 5xx): the body was read.
bool isStatusError(QNetworkReply::NetworkError e) {
    return (e >= QNetworkReply::ContentAccessDenied && e < QNetworkReply::ProtocolUnknownError) ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

class QtHttpClient : public HttpClient {
public:
    HttpResponse get(const QUrl &url, const HttpRequestOptions &options) override {
        HttpResponse out;
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
            out.error = QStringLiteral("not a web address");
            return out;
        }
        if (!QCoreApplication::instance()) {
            out.error = QStringLiteral("no application event loop");
            return out;
        }

        QNetworkAccessManager manager;
        if (options.directConnection)
            manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkRequest request(url);
        if (!options.userAgent.isEmpty())
            request.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
        if (options.freshFromServer) {
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
            request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
            request.setRawHeader("Cache-Control", "no-cache");
            request.setRawHeader("Pragma", "no-cache");
        }

        QNetworkReply *reply = manager.get(request);
        QEventLoop loop;
        QTimer connectTimer, idleTimer, totalTimer;
        for (QTimer *t : {&connectTimer, &idleTimer, &totalTimer})
            t->setSingleShot(true);
        QString abortReason;
        const auto abortWith = [&](const QString &why) {
            if (abortReason.isEmpty())
                abortReason = why;
            reply->abort();
        };
        QObject::connect(&connectTimer, &QTimer::timeout, &loop,
                         [&] { abortWith(QStringLiteral("no answer within the connect time-out")); });
        QObject::connect(&idleTimer, &QTimer::timeout, &loop, [&] { abortWith(QStringLiteral("the answer stalled")); });
        QObject::connect(&totalTimer, &QTimer::timeout, &loop,
                         [&] { abortWith(QStringLiteral("the answer took too long")); });
        const auto answered = [&] {
            connectTimer.stop();
            idleTimer.start(options.idleTimeoutMs);
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, answered);
        QObject::connect(reply, &QNetworkReply::redirected, &loop, answered);
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            answered();
            out.body += reply->readAll();
            if (out.body.size() > options.maxBodyBytes)
                abortWith(QStringLiteral("the answer is too long"));
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

        connectTimer.start(options.connectTimeoutMs);
        totalTimer.start(options.totalTimeoutMs);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);

        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        out.reached = status.isValid();
        out.status = status.toInt();
        if (abortReason.isEmpty())
            out.body += reply->readAll();
        if (!abortReason.isEmpty()) {
            out.error = abortReason;
        } else if (reply->error() != QNetworkReply::NoError && !(out.reached && isStatusError(reply->error()))) {
            out.error = reply->errorString();
        } else if (out.body.size() > options.maxBodyBytes) {
            out.error = QStringLiteral("the answer is too long");
        }
        out.ok = out.reached && out.error.isEmpty();
        if (!out.ok)
            out.body.clear();
        delete reply;
        return out;
    }
};

std::unique_ptr<HttpClient> &client() {
    static std::unique_ptr<HttpClient> c;
    return c;
}

} // namespace

HttpClient &Http() {
    if (!client())
        client() = std::make_unique<QtHttpClient>();
    return *client();
}

void SetHttpClient(std::unique_ptr<HttpClient> c) {
    client() = std::move(c);
}

} // namespace doza
