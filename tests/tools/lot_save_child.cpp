// Saves the lots of the kill test in a loop, one LotTransaction per round over all the files, until it is killed.
// Arguments: the folder, the first round, and optionally where its second save kills itself: "file1" right after
// the second file's commit, "record" right after the commit record is written. Writes a line after its first save.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "LotSaveKillHarness.h"
#include "app/CoreServices.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbUnitCommit.h"

using namespace doza;

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    long round = QString::fromLatin1(argv[2]).toLong();
    const QByteArray stopAt = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    for (bool first = true;; ++round, first = false) {
        LotTransaction save;
        for (int i = 0; i < killtest::kFiles; ++i) {
            Database *db = save.Open(killtest::FilePath(folder, i));
            if (!db)
                return 3;
            for (int lot = 0; lot < killtest::kLots; ++lot)
                // The memo grows and shrinks so that a save touches a changing number of pages.
                db->Execute(
                    QStringLiteral("UPDATE 主テーブル SET 所在地番 = ?, 地積 = ?, 回 = ?, 備考 = ? WHERE 番号 = ?"),
                    {killtest::LotNumberText(round, lot), killtest::LotArea(round, lot), qlonglong(round),
                     QString(int(round % 7) * 300 + 1, QChar(u'地')), lot});
        }
        if (!save.Commit())
            return 4;
        if (first) {
            std::puts("saved");
            std::fflush(stdout);
            if (!stopAt.isEmpty())
                SetUnitCommitObserver([stopAt](UnitCommitStage stage, size_t n) {
                    if ((stopAt == "file1" && stage == UnitCommitStage::FileCommitted && n == 1) ||
                        (stopAt == "record" && stage == UnitCommitStage::RecordWritten))
                        ::raise(SIGKILL);
                });
        }
    }
}
