/*
 * Writes the ticked rows of the history grid as text lines, taking all values from the grid
 * itself. A row is unticked only after its line is written, so the remaining ticks show what is
 * still to be done. The old tick texts are kept during the run, and a failed line or close deletes
 * the file and puts them back.
 */
#include "publicfmt/write/HistoryFile.h"

#include <QFile>

#include <utility>
#include <vector>

#include "common/Paths.h"
#include "exchange/PubFmt2027.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "publicfmt/HistoryList.h"

namespace doza {

using namespace history_col;

QString HistoryLotNumber(const QString &lotNo, const QString &lotNo1, const QString &lotNo2) {
    QString text = lotNo + lotNo1;
    // The number decides, but the text is appended as it stands: "A", "5", "2" gives "A5-2", "A",
    // "5", "0" gives "A5", and "2" alone stays "2".
    if (Val(lotNo2) != 0) {
        if (!text.isEmpty())
            text += u'-';
        text += lotNo2;
    }
    return text;
}

HistoryFileResult JIREI_PRF(const QString &workFolder, const QString &dbName, GridModel &grid, int selectedCount,
                            const PubRunHooks &hooks) {
    Q_UNUSED(dbName);
    if (hooks.progress)
        hooks.progress(0, selectedCount);
    ClsPubFmt2027 rec;
    rec.InitClass(2, 3);
    const QString path = AddBackslash(workFolder) + QString::fromUtf16(kHistoryFileName);
    if (!rec.FileWriteOpenText(path, true))
        return HistoryFileResult::CannotOpen;
    // A stop still passes through the close after the loop; if that fails, WriteFailed replaces
    // Stopped and the ticks come back.
    HistoryFileResult result = HistoryFileResult::Written;
    int done = 0;
    std::vector<std::pair<int, QString>> unticked; // the rows this run unticked, with their tick texts
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // Called without a test, unlike the other hooks, so the caller has to supply it.
        if (hooks.aborted()) {
            result = HistoryFileResult::Stopped;
            break;
        }
        grid.SetActiveCell(1, r);
        if (!IsListRowTicked(grid, r))
            continue;
        if (hooks.status)
            hooks.status(U("ただいま、履歴管理情報を作成中・・"));
        const auto text = [&](int col) { return grid.GetText(col, r); };
        const auto number = [&](int col) { return Val(text(col)); };
        rec.SetCOLDATA(U("[閲覧ログ番号]"), text(kLogNo));
        rec.SetCOLDATA(U("[発行番号]"), text(kIssueNo));
        rec.SetCOLDATA(U("[標準宅地番号]"), HistoryLotNumber(text(kLotNo), text(kLotNo1), text(kLotNo2)));
        rec.SetCOLDATA(U("[整理番号][整理番号1]"), text(kKanri1));
        rec.SetCOLDATA(U("[整理番号][整理番号2]"), number(kKanri2));
        rec.SetCOLDATA(U("[調査区分]"), text(kSurveyClass));
        rec.SetCOLDATA(U("[取引事例番号][取引事例番号1]"), text(kCaseNo));
        rec.SetCOLDATA(U("[取引事例番号][取引事例番号2]"), number(kCaseNo2));
        rec.SetCOLDATA(U("[閲覧日]"), number(kViewDate));
        rec.SetCOLDATA(U("[評価員番号]"), text(kViewer));
        rec.SetCOLDATA(U("[都道府県コード]"), text(kPref));
        rec.SetCOLDATA(U("[市区町村コード]"), text(kCity));
        if (rec.FileWrite_JireiH23(true) != 0) {
            result = HistoryFileResult::WriteFailed;
            // Leaves before the untick below, so the failing row keeps its tick and need not be in
            // `unticked`.
            break;
        }
        ++done;
        if (hooks.progress)
            hooks.progress(done, selectedCount);
        // Saved before the "0" overwrites it, so that a failure restores the exact text the cell
        // had.
        unticked.emplace_back(r, grid.GetText(kTick, r));
        grid.SetText(kTick, r, U("0"));
        if (hooks.untick)
            hooks.untick(r);
    }
    // The last lines may reach the disc only at the close (a full disc).
    if (!rec.FileCloseText())
        result = HistoryFileResult::WriteFailed;
    // A file cut short must not be copied as if it were complete; its rows are to be made again.
    if (result == HistoryFileResult::WriteFailed) {
        QFile::remove(path);
        for (const auto &[r, tick] : unticked) {
            grid.SetText(kTick, r, tick);
            if (hooks.retick)
                hooks.retick(r);
        }
    }
    grid.SetActiveCell(1, 1);
    grid.ShowCell(1, 1, 1);
    return result;
}

} // namespace doza
