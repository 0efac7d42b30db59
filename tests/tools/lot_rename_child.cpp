// Runs one lot-key conversion ("key") or one municipality conversion ("city") on the work file 3 of the data folder
// and kills itself at the given point: "file1" after the second file's held commit, "record" once the unit's commit
// record is written, "moved" after the first copy took its name (city only); "none" runs to the end (its parent
// kills it at a moment of its own).
#include <QCoreApplication>
#include <csignal>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "lots/rename/LotKeyConversion.h"
#include "lots/rename/MunicipalityConversion.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    folders().gszDataPath = QString::fromLocal8Bit(argv[1]);
    workFile().glFileNo = 3;
    folders().giJireiStoreMode = 3;
    const QString work = folders().gszDataPath + QStringLiteral("/0003");
    const QByteArray mode(argv[2]), stopAt(argv[3]);
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    SetUnitCommitObserver([stopAt](UnitCommitStage stage, size_t n) {
        if ((stopAt == "file1" && stage == UnitCommitStage::FileCommitted && n == 1) ||
            (stopAt == "record" && stage == UnitCommitStage::RecordWritten))
            ::raise(SIGKILL);
    });
    SetCityChangeObserver([stopAt](CityChangeStage stage) {
        if (stopAt == "moved" && stage == CityChangeStage::Moved)
            ::raise(SIGKILL);
    });
    if (mode == "key") {
        LotRenameRow row;
        row.oldKey = {201, QStringLiteral("A市"), QStringLiteral("X"), 1, 0};
        row.newKey = {202, QStringLiteral("B市"), QStringLiteral("Y"), 2, 0};
        Cnv_LotRow(work, row, true);
    } else {
        DATA_CNV2(work, {201, QStringLiteral("A市"), 202, QStringLiteral("B市")});
    }
    return 0; // not reached when the stop point was passed
}
