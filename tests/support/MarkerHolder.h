#pragma once
// Another process that holds the running-instance marker of a program folder: the test binary itself,
// running only the holder test (InstanceChild.DISABLED_HoldMarker), until its standard input closes.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace doza::test {

class MarkerHolder {
public:
    ~MarkerHolder() {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(20000);
        }
    }

    // Starts the holder with the marker folder and the program folder it marks; returns once it holds.
    void start(const QString &markerFolder, const QString &programFolder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DOZA_MARKER_DIR"), markerFolder);
        env.insert(QStringLiteral("DOZA_PROGRAM_DIR"), programFolder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=InstanceChild.DISABLED_HoldMarker")});
        ASSERT_TRUE(m_child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("ready") && m_child.waitForReadyRead(20000))
            out += m_child.readAllStandardOutput();
        ASSERT_TRUE(out.contains("ready")) << out.toStdString();
    }

    // Lets the holder end normally; true when it did.
    bool release() {
        m_child.closeWriteChannel();
        return m_child.waitForFinished(20000) && m_child.exitCode() == 0;
    }

    // Ends the holder without letting it release the marker.
    void kill() {
        m_child.kill();
        m_child.waitForFinished(20000);
    }

private:
    QProcess m_child;
};

} // namespace doza::test
