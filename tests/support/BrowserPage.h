#pragma once
// What the tests in the real browser share: waiting on the event loop and the Leaflet files beside a page.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>

namespace doza::test {

// Turns the event loop until `done` holds or `ms` passed.
inline bool waitFor(const std::function<bool()> &done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

inline void copyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            copyFolder(fi.filePath(), to + u'/' + fi.fileName());
        else
            QFile::copy(fi.filePath(), to + u'/' + fi.fileName());
    }
}

// Copies Leaflet (the build's copy, else the system's) into `to`; false when neither is there.
inline bool copyLeaflet(const QString &to) {
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/Map/leaflet");
    copyFolder(QFileInfo::exists(built + QStringLiteral("/leaflet.js")) ? built
                                                                        : QStringLiteral("/usr/share/javascript/leaflet"),
               to);
    return QFileInfo::exists(to + QStringLiteral("/leaflet.js"));
}

} // namespace doza::test
