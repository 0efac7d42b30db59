#pragma once
// A stand-in for the backup and restore dialog, a screen of the master copy tools: while a recorder lives the
// dialog is registered, and each opening is kept with the files staged at that moment.
#include <QDir>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <functional>

#include "common/Context.h"
#include "controls/FormHelpers.h"

namespace doza::test {

struct BackupDialogOpenings {
    QList<QVariantList> calls;       // mode, set, flag
    QList<QStringList> staged;       // the staging folder's files, sorted, at each opening
    std::function<void()> whileOpen; // what the dialog does to the files (a restore), if anything
};

inline BackupDialogOpenings &backupDialogOpenings() {
    static BackupDialogOpenings openings;
    return openings;
}

class BackupDialogStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(const QString &mode, const QString &set, int flag) {
        backupDialogOpenings().calls << QVariantList{mode, set, flag};
        QStringList files = QDir(AppPath() + QStringLiteral("/BACKUP")).entryList(QDir::Files);
        files.sort(Qt::CaseInsensitive);
        backupDialogOpenings().staged << files;
        if (backupDialogOpenings().whileOpen)
            backupDialogOpenings().whileOpen();
        close();
    }
};

class BackupDialogRecorder {
public:
    BackupDialogRecorder() {
        backupDialogOpenings() = {};
        RegisterFormFactory(QStringLiteral("KAN_BAKREST"), [] { return new BackupDialogStandIn; });
    }
    ~BackupDialogRecorder() {
        RegisterFormFactory(QStringLiteral("KAN_BAKREST"), nullptr);
        backupDialogOpenings() = {};
    }
    BackupDialogRecorder(const BackupDialogRecorder &) = delete;
    BackupDialogRecorder &operator=(const BackupDialogRecorder &) = delete;

    const QList<QVariantList> &calls() const { return backupDialogOpenings().calls; }
    const QList<QStringList> &staged() const { return backupDialogOpenings().staged; }
    void whileOpen(std::function<void()> action) { backupDialogOpenings().whileOpen = std::move(action); }
};

} // namespace doza::test
