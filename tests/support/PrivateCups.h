#pragma once
// A CUPS scheduler of the test's own on a socket in the test's folder, with raw queues that print into
// /dev/null; the test's process talks to it alone (CUPS_SERVER), and the user's options file it writes is the one
// in the test's home. CUPS keeps the server it first asked for per thread, so a test using it runs in a process of
// its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace doza::test {

class PrivateCups {
public:
    PrivateCups(const QString &folder, const QStringList &printers) : m_folder(folder) {
        for (const char *sub : {"root", "spool", "cache", "state", "log"})
            QDir().mkpath(folder + "/" + sub);
        write("root/cupsd.conf", "Listen " + socket() +
                                     "\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
        write("root/cups-files.conf", "ServerRoot " + folder + "/root\nRequestRoot " + folder + "/spool\nCacheDir " +
                                          folder + "/cache\nStateDir " + folder + "/state\nTempDir " + folder +
                                          "/spool\nErrorLog " + folder + "/log/error_log\nAccessLog " + folder +
                                          "/log/access_log\nPageLog " + folder + "/log/page_log\nFileDevice Yes\n");
        QString queues;
        for (const QString &p : printers)
            queues += "<Printer " + p +
                      ">\nState Idle\nDeviceURI file:///dev/null\nAccepting Yes\nShared No\n</Printer>\n";
        write("root/printers.conf", queues);
        m_daemon.start("cupsd", {"-f", "-c", folder + "/root/cupsd.conf", "-s", folder + "/root/cups-files.conf"});
        if (!m_daemon.waitForStarted(5000))
            return;
        for (int i = 0; i < 100 && !QFile::exists(socket()); ++i)
            QThread::msleep(50);
        m_running = QFile::exists(socket());
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    }
    ~PrivateCups() {
        qunsetenv("CUPS_SERVER");
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
    bool running() const { return m_running; }
    QString socket() const { return m_folder + "/cups.sock"; }

private:
    void write(const QString &name, const QString &text) {
        QFile f(m_folder + "/" + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    QString m_folder;
    QProcess m_daemon;
    bool m_running = false;
};

} // namespace doza::test
