/*
 * Lists the lots of the open work file for ticking and runs the check chain over the ticked ones.
 * The lot's key travels through the grid: the loading writes it into the cells, and the run
 * rebuilds it from them for the chain. Each lot is saved in a transaction of its own, so a
 * database error in one does not undo those before it. The tick helpers at the end serve the
 * screen and the run alike.
 */
#include "appraisal/checks/ReportCheck.h"

#include "chain/CostRecalc.h"
#include "chain/IncomeRecalc.h"
#include "chain/PointRecalc.h"
#include "chain/SalesRecalc.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "lots/CheckChainSupport.h"
#include "chain/LotChecks.h"
#include "lots/LotListWalk.h"
#include "chain/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace report_check;

namespace {

void noLotSetting() {
    MsgBox(QString::fromUtf8(kNoLotTreeFile), vbExclamation);
}

// Zero parts show as an empty cell.
QString numberCell(double value) {
    return value == 0 ? QString() : ListNumber(value);
}

} // namespace

ReportCheckList LoadReportCheckLots(GridModel &lots) {
    const QString path = LotFilePath(QStringLiteral("SI_04.MDB"));
    if (!FileExists(path)) {
        noLotSetting();
        return ReportCheckList::NoFile;
    }
    Database db;
    if (!DB_Open(db, path))
        return ReportCheckList::OpenRefused;
    // With group valuation on, children are listed too; otherwise the query keeps the rows with 親
    // = 1.
    const bool every = gtSettings().GroupEvaluation == 1;
    Recordset rs = db.OpenRecordset(every ? QStringLiteral("SELECT * From 主テーブル ORDER BY 位置")
                                          : QStringLiteral("SELECT * From 主テーブル Where 親 = 1 ORDER BY 位置"),
                                    RecordsetType::Snapshot);
    if (rs.IsEOF()) {
        // Recordset and database are closed before the message, so the file is not held open while
        // the box waits for an answer.
        rs.Close();
        DB_Close(db);
        Beep();
        noLotSetting();
        return ReportCheckList::NoRows;
    }
    ListFill fill(lots, Count);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const LotKey key = LotKeyOfRow(rs);
        // A row is skipped when all three parts are missing; an empty name with number 3 is still
        // listed.
        if (key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0)
            continue;
        const int row = fill.AddRow();
        lots.SetText(CityNo, row, ListNumber(key.shikuNo));
        lots.SetText(City, row, key.shiku);
        lots.SetText(LotNo, row, key.lotNo);
        lots.SetText(LotNo1, row, numberCell(key.lotNo1));
        lots.SetText(LotNo2, row, numberCell(key.lotNo2));
    }
    rs.Close();
    DB_Close(db);
    lots.SetActiveCell(1, 1);
    return ReportCheckList::Listed;
}

void CheckLotReports(GridModel &messages, const QString &label, const LotKey &key) {
    const CheckSink sink{CheckSink::Form::ReportCheck, &messages};
    try {
        // The transaction is opened before the chain and committed after its last step, so a
        // DbError on the way skips the commit. The run object is a named local because it has to
        // last through the chain. Other exceptions pass on to the caller.
        LotTransaction save;
        const ChainLotRun run(key);
        RunLotChainSteps(&sink, label, key);
        save.Commit();
    } catch (const DbError &e) {
        // The lot stays as it was; the run goes on with the next one.
        ShowErrorBox(e);
    }
}

int RunReportCheck(GridModel &lots, GridModel &messages, const CheckProgress &progress) {
    messages.SetMaxRows(0);
    // The ticks are counted in a first pass, since the meter needs its maximum before the first
    // lot: with 3 of 10 rows ticked it runs to 3.
    int ticked = 0;
    for (int row = 1; row <= lots.MaxRows(); ++row)
        ticked += IsRowTicked(lots, Tick, row) ? 1 : 0;
    progress.setMeter(0, qMax(ticked, 1));
    int done = 0;
    if (ticked > 0) {
        for (int row = 1; row <= lots.MaxRows(); ++row) {
            if (!IsRowTicked(lots, Tick, row))
                continue;
            LotKey key;
            key.shikuNo = Nz_Num(lots.GetText(CityNo, row));
            key.shiku = lots.GetText(City, row);
            key.lotNo = lots.GetText(LotNo, row);
            key.lotNo1 = Nz_Num(lots.GetText(LotNo1, row));
            key.lotNo2 = Nz_Num(lots.GetText(LotNo2, row));
            const QString label = CheckLotLabel(key.lotNo, key.lotNo1, key.lotNo2);
            progress.setStatus(CheckingText(label));
            CheckLotReports(messages, label, key);
            // Reached after a DbError as well, because CheckLotReports handles it and returns;
            // that lot loses its tick and is counted too.
            lots.SetText(Tick, row, QStringLiteral("0"));
            ++done;
            progress.setMeter(done, ticked);
        }
    }
    progress.setStatus(QString());
    return done;
}

bool IsRowTicked(const GridModel &grid, int col, int row) {
    return grid.GetText(col, row) == u"1";
}

void ToggleRowTick(GridModel &grid, int col, int row) {
    // An empty tick (how the list starts) reads as not ticked.
    grid.SetText(col, row, IsRowTicked(grid, col, row) ? QStringLiteral("0") : QStringLiteral("1"));
}

void SetAllTicks(GridModel &grid, int col, bool on) {
    // Without rows the block would run from row 1 to row 0, so nothing is written.
    if (grid.MaxRows() > 0)
        grid.SetText(GridBlock(col, 1, col, grid.MaxRows()), on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace doza
