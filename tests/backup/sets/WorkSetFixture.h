#pragma once
// A data folder with work folders and master folders for the backup-set tests, and snapshots of folders.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include "common/Context.h"
#include "support/TestEnv.h"

namespace doza::test {

// Every file below the folder (relative path → bytes).
inline QMap<QString, QByteArray> Snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(p), f.readAll());
    }
    return files;
}

inline void PutFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class WorkSetFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("Data"));
        // Every master folder exists: the steps after a restore refresh the masters in them.
        const std::pair<QString *, const char *> masters[] = {
            {&folders().gszCaseMasterPath, "MST"},   {&folders().gszLotCodePath, "CODE_SI"},
            {&folders().gszLotMasterPath, "MST_SI"}, {&folders().gszCaseSentencePath, "BUN"},
            {&folders().gszLotSentencePath, "BUN_SI"}, {&folders().gszUnifiedCodePath, "CODE"}};
        for (const auto &[folder, name] : masters) {
            *folder = path(QString::fromUtf8(name));
            QDir().mkpath(*folder);
        }
        QDir().mkpath(usb());
    }
    QString work(int row) const { return path(QStringLiteral("Data/%1").arg(row, 4, 10, QLatin1Char('0'))); }
    QString usb() const { return path(QStringLiteral("USB")); }
    // A work folder of a few files, one of them large enough to be packed, and a subfolder.
    void fillWork(int row) const {
        const QString w = work(row);
        PutFile(w + QStringLiteral("/SI_01.MDB"), QByteArray(40000, 'a') + "title");
        PutFile(w + QStringLiteral("/SI_T01.MDB"), QByteArray("cases"));
        PutFile(w + QStringLiteral("/memo.ini"), QByteArray("[x]\r\ny=1\r\n"));
        PutFile(w + QStringLiteral("/map.JPG"), QByteArray("\xFF\xD8\xFF\xE0picture", 11));
        PutFile(w + QStringLiteral("/PDF/card.pdf"), QByteArray("%PDF"));
    }
};

} // namespace doza::test
