// Imports the records of the report-import kill test (lots A to C of work file 1 of the data folder get new values)
// and kills itself at a moment of the first lot's commit: "file1" right after the second file's held commit,
// "record" right after the commit record is written; "none" runs to the end (its parent kills it at a moment of
// its own). Arguments: the data folder and the moment.
#include <QCoreApplication>
#include <csignal>

#include "app/CoreServices.h"
#include "handover/report_text/ImportRun.h"
#include "handover/report_text/ReportImportKill.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    importkill::UseDataFolder(QString::fromLocal8Bit(argv[1]));
    const QByteArray stopAt(argv[2]);
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    SetUnitCommitObserver([stopAt](UnitCommitStage stage, size_t n) {
        if ((stopAt == "file1" && stage == UnitCommitStage::FileCommitted && n == 1) ||
            (stopAt == "record" && stage == UnitCommitStage::RecordWritten))
            ::raise(SIGKILL);
    });
    ClsTVovovFmt2024 rec;
    rec.InitClass(QString(), 3);
    for (int i = 0; i < importkill::kLots; ++i) {
        importkill::FillNewRecord(rec, i);
        StoreImportedReport(rec);
    }
    return stopAt == "none" ? 0 : 5; // 5: the kill did not come
}
