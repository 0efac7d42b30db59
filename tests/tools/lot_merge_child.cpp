// Merges lots A, B and C of the merge tests' folders (row 1 into row 2; C's register is one the target lacks) once
// and kills itself at a moment of the commit: "fileN" right after the held commit of file N (from 0), "placed" once
// the pictures have taken their places, "record" right after the commit record is written; "none" runs to the end
// (its parent kills it at a moment of its own).
// Arguments: the data folder and the moment.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "app/CoreServices.h"
#include "merge/LotMerge.h"
#include "merge/LotMergeFixture.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "platform/db/DbUnitCommit.h"

using namespace doza;

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    folders().gszDataPath = QString::fromLocal8Bit(argv[1]);
    const QByteArray stopAt(argv[2]);
    SetUnitCommitObserver([stopAt](UnitCommitStage stage, size_t n) {
        if ((stopAt.startsWith("file") && stage == UnitCommitStage::FileCommitted &&
             stopAt.mid(4).toULongLong() == n) ||
            (stopAt == "placed" && stage == UnitCommitStage::FilesMoved) ||
            (stopAt == "record" && stage == UnitCommitStage::RecordWritten))
            ::raise(SIGKILL);
    });
    LotMergeRun run;
    run.sourceRow = 1;
    run.targetRow = 2;
    run.lots = {mergetest::kLotA, mergetest::kLotB, mergetest::kLotC};
    Import_Data(run, MergeProgress{}, {});
    return stopAt == "none" ? 0 : 5; // 5: the kill did not come
}
