#pragma once
// The APOffice import without its window: the copy of the file set from its discs into the staging folder, the
// listing of the staged set into the lot grid and the case grids, and the import of one ticked lot (one save
// around every converter) and of the whole-set steps after the lots.
#include <QString>
#include <QStringList>
#include <functional>

#include "handover/apoffice/ApoRegisterImport.h"
#include "lots/LotKey.h"

namespace doza {

class ApoCaseGrids;
class GridModel;

// The staging folder of a work folder: "APOfficeData" inside it.
QString ApoStagingFolder(const QString &workFolder);
// The fourteen names of the file set, in capitals.
const QStringList &ApoSetFileNames();
// The marker on a disc that says a further disc follows; not copied.
QString ApoDiscMarkerName();

struct ApoCopyHooks {
    std::function<void(const QString &)> status;
    // After disc n - 1 carried the marker: the folder of disc n, the empty text to end the copy.
    std::function<QString(int n, const QString &previousFolder)> nextDisc;
};

// Empties (makes when missing) the staging folder, then copies the set's files from the first disc's folder and,
// while the marker says one follows, from each further disc's. A failing step asks to retry ("複写エラー");
// Cancel ends the copy. The number of discs copied.
int ApoCopyDiscs(const QString &firstDisc, const QString &staging, const ApoCopyHooks &hooks);

// Fills the case grids and lists one lot per line of 0051.TXT into the lot grid (columns 2, 4, 6, 10, 11 and
// 12; the tick unticked). Missing files and masters are told; a failing step asks to retry. The lines listed.
int ApoListLots(const QString &staging, GridModel &lotGrid, ApoCaseGrids &caseGrids,
                const std::function<void(const QString &)> &status);

// What a per-lot step is given.
struct ApoLotStepContext {
    QString staging;
    QString workFolder;
    const GridModel *lotGrid = nullptr;
    ApoCaseGrids *caseGrids = nullptr;
    ApoLotArgs lot;
    ApoStatusLine status;
};
// What a whole-set step is given: shikuNo is the municipality of the last lot the run visited.
struct ApoSetStepContext {
    QString staging;
    QString workFolder;
    ApoCaseGrids *caseGrids = nullptr;
    double shikuNo = 0;
    ApoStatusLine status;
};
using ApoLotStep = std::function<ApoConvertResult(const ApoLotStepContext &)>;
using ApoSetStep = std::function<bool(const ApoSetStepContext &)>;

// The approach converters and the whole-set steps of the run, replaceable (tests); an empty entry is passed over.
struct ApoImportSteps {
    ApoLotStep DATA_SI_05, DATA_SI_06, DATA_SI_07, DATA_SI_08;
    ApoSetStep DATA_SI_04, DATA_SET_1, DATA_SO_01;
};
ApoImportSteps &apoImportSteps(); // StandardApoImportSteps() at start
// The modules' converters and steps; a whole-set step's failure is told.
ApoImportSteps StandardApoImportSteps();

struct ApoLotOutcome {
    bool ok = false;
    LotKey screenKey; // the key last written, empty when none
};

// One ticked lot: the register, the four approaches and the decision in this order, as one save. A step joins
// it and throws when a write fails: the error is shown here (a refused row has told the user already) and the
// whole lot is rolled back. A step that is not ok without throwing has written nothing; the lot goes on.
ApoLotOutcome ApoImportLot(const ApoLotStepContext &ctx);
// The whole-set steps in order (lot tree, settings, income cases), each its own save; a failing one is shown and
// rolled back, and the next still runs.
void ApoImportWholeSet(const ApoSetStepContext &ctx);

} // namespace doza
