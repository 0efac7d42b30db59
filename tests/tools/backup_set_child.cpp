// Restores two backup sets into one set folder in turn, forever, until it is killed.
// Arguments: the program folder, the set folder, the two source folders (each holding the set "Qv_Vovov_2027_Bk"),
// and optionally the point of its second restore where it kills itself ("staged", "journal", "aside", "inplace",
// "committed"). Writes a line after its first restore.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "app/CoreServices.h"
#include "backup/sets/WorkSetRestore.h"
#include "platform/instance/ProgramFolder.h"

using namespace doza;

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    SetAppPath(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString sources[] = {QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])};
    const QByteArray stopAt = argc > 5 ? QByteArray(argv[5]) : QByteArray();
    for (long round = 0;; ++round) {
        const WorkSetRestoreJob job{folder, QStringLiteral("Qv_Vovov_2027_Bk"), sources[round % 2], true, false, true};
        if (RestoreWorkSet(job, {}) != WorkSetRestoreResult::Restored)
            return 3;
        if (round == 0) {
            std::puts("restored");
            std::fflush(stdout);
            if (!stopAt.isEmpty())
                SetRestoreStageObserver([stopAt](RestoreStage stage) {
                    const std::pair<const char *, RestoreStage> points[] = {
                        {"staged", RestoreStage::Staged},         {"journal", RestoreStage::JournalWritten},
                        {"aside", RestoreStage::OldMovedAside},   {"inplace", RestoreStage::NewInPlace},
                        {"committed", RestoreStage::Committed}};
                    for (const auto &[name, point] : points)
                        if (stopAt == name && stage == point)
                            ::raise(SIGKILL);
                });
        }
    }
}
