/*
 * Copies whole rate-master files between the case-database folder and an exchange folder, steered
 * by the ticks of an area list. Export and import each do their own checks and questions and
 * supply their own row keys, then both run CopyTickedFiles, which does the copying and the tally.
 * The answer to the overwrite question is shared through appContext and must be reset for each
 * run. ListRateMasters cuts file names into columns and ImportRateMasters joins them again, so the
 * two must agree on the parts.
 */
#include "cases/rates/RateExchangeMasters.h"

#include <QDir>

#include "common/CaseDbLocation.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

namespace doza {

namespace {

// Ten characters long; the fixed cutting positions in ListRateMasters depend on that length.
const QString kPrefix = QStringLiteral("KAN_HENDO_");
constexpr int kPrefCol = 2, kMuniCol = 3, kMuniNameCol = 4, kAreaCol = 5;

bool Ticked(const GridModel &list, int row) {
    return IsListRowTicked(list, row, kMasterListTick);
}

// How a run ended: the ticked rows visited, what became of them, or stopped by "中止".
struct RunResult {
    // Counts ticked rows before their file is looked for, so 0 means that nothing was ticked.
    int visited = 0;
    bool stopped = false;
    CopyTally tally;
};

// The rows of one run: each ticked row's file (by its area key) from `from` into `to`, asking before an
// existing file is replaced. A copied row loses its tick; a declined, skipped or failed one keeps it.
RunResult CopyTickedFiles(GridModel &list, const std::function<QString(int)> &key,
                          const std::function<QString(int)> &shownName, const QString &from, const QString &to,
                          const MasterCopyProgress &progress) {
    // Forgets the answer of an earlier run; a 2 left standing would replace files without asking.
    appContext().giMsg1Answer = 0;
    RunResult run;
    for (int r = 1; r <= list.MaxRows(); ++r) {
        if (!Ticked(list, r))
            continue;
        ++run.visited;
        // Reported before the checks, so the count also moves on for rows that are then passed
        // over.
        if (progress)
            progress(run.visited, QString());
        const QString name = RateMasterFileName(key(r));
        // A refused key leaves the source empty instead of naming the folder itself, and the row
        // is counted as passed over.
        const QString source = name.isEmpty() ? QString() : ResolvePath(AddBackslash(from) + name);
        if (source.isEmpty() || !FileExists(source)) {
            ++run.tally.passed;
            continue;
        }
        const QString target = ResolvePath(AddBackslash(to) + name);
        // Once the shared answer is 2, existing files are replaced without a further question
        // until the run ends.
        if (FileExists(target) && appContext().giMsg1Answer != 2) {
            appContext().gszMsg1Text =
                QStringLiteral("[") + shownName(r) + QStringLiteral("]は既に存在します。上書きしてもよろしいですか？");
            const int answer = AskOverwrite();
            // 1 leaves this file alone, 0 and 2 go on to the copy, and any other answer ends the
            // run. Files copied before that stay in the target folder and their rows stay
            // unticked.
            if (answer == 1) {
                ++run.tally.passed;
                continue;
            }
            if (answer != 0 && answer != 2) {
                Beep();
                MsgBox(QStringLiteral("処理を中止しました。"));
                run.stopped = true;
                return run;
            }
        }
        if (progress)
            progress(run.visited, name + QStringLiteral("をコピーしています..."));
        if (CopyFileAsFile(source, target)) {
            // Cleared only after a successful copy, so a second run takes up just the rows that
            // are still open.
            list.SetText(kMasterListTick, r, QStringLiteral("0"));
            ++run.tally.copied;
        } else {
            ++run.tally.failed;
        }
    }
    return run;
}

} // namespace

// The key "13101中央" gives "KAN_HENDO_13101中央.ini". CopyTickedFiles relies on the empty result for
// a refused key.
QString RateMasterFileName(const QString &areaKey) {
    // The key comes from file names and typed area names: nothing in it may lead out of the folder.
    if (areaKey.isEmpty() || areaKey.contains(QLatin1Char('\\')) || areaKey.contains(QLatin1Char('/')) ||
        areaKey.contains(QLatin1Char(':')) || areaKey.contains(QStringLiteral("..")))
        return QString();
    return kPrefix + areaKey + QStringLiteral(".ini");
}

int ExportRateMasters(const RateAreaSource &areas, const QString &folder, const MasterCopyProgress &progress) {
    if (folder.trimmed().isEmpty() || !FolderExists(folder)) {
        MsgBox(QStringLiteral("複写先が存在しないか無効です！"), vbInformation);
        return -1;
    }
    if (MsgBox(QStringLiteral("'") + folder + QStringLiteral("' に複写しても良いですか？"), vbOKCancel | vbQuestion) ==
        vbCancel)
        return -1;
    // The list has to be set, while the two functions may be left empty. Without a key function
    // each ticked row has an empty key and is passed over.
    GridModel &list = *areas.list;
    const auto key = [&](int r) { return areas.key ? areas.key(r) : QString(); };
    const auto shown = [&](int r) { return areas.municipalityName ? areas.municipalityName(r) : QString(); };
    const RunResult run = CopyTickedFiles(list, key, shown, JireiDB_Folder(), folder, progress);
    if (run.stopped)
        return -1;
    // With no tick the run has done nothing, so the user gets a hint in place of a tally and the
    // result is 0.
    if (run.visited == 0)
        MsgBox(QStringLiteral("地域リストの対象行に印をつけてください！"), vbInformation);
    else
        MsgBox(run.tally.message(QStringLiteral("複写")), run.tally.icon());
    return run.tally.copied;
}

void SetupRateMasterList(GridModel &list) {
    list.SetMaxCols(kAreaCol);
    list.SetMaxRows(0);
    list.SetCellType(GridBlock(kMasterListTick, kGridAll), kCellTypeCheckBox);
    // Only the ticks can be edited: the import rebuilds the file name from the code and area
    // columns, and changed text would point to another file.
    list.SetLock(GridBlock(kPrefCol, kGridAll, kAreaCol, kGridAll), true);
    list.SetText(kMuniCol, 0, QStringLiteral("市区町村コード"));
    list.SetText(kMuniNameCol, 0, QStringLiteral("市区町村名"));
    list.SetText(kAreaCol, 0, QStringLiteral("地域名"));
}

void ListRateMasters(GridModel &list, const QString &folder) {
    // Emptied before the folder is checked, so an unusable folder does not leave the rows of the
    // previous one on show.
    list.SetMaxRows(0);
    if (folder.trimmed().isEmpty() || !FolderExists(folder))
        return;
    const QStringList files = QDir(ResolvePath(folder))
                                  .entryList({kPrefix + QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    list.SetMaxRows(int(files.size()));
    int r = 0;
    for (const QString &file : files) {
        ++r;
        // In "KAN_HENDO_13101中央.ini" the prefix fills positions 0 to 9, so position 10 gives "13",
        // position 12 gives "101" and the area name "中央" starts at 15.
        const QString pref = file.mid(10, 2), muni = file.mid(12, 3);
        // Cut at the last dot, so an area name that contains a dot stays whole.
        const QString base = file.left(file.lastIndexOf(QLatin1Char('.')));
        QString muniName;
        // Caught for each file separately: a failed lookup leaves that municipality name empty,
        // and the row is still listed and can be restored.
        try {
            muniName = Mst003_Text(Val(pref), Val(muni), QStringLiteral("内容"));
        } catch (const DbError &e) {
            ShowErrorBox(e);
        }
        list.SetText(kMasterListTick, r, QStringLiteral("0"));
        list.SetText(kPrefCol, r, pref);
        list.SetText(kMuniCol, r, muni);
        list.SetText(kMuniNameCol, r, muniName);
        list.SetText(kAreaCol, r, base.mid(15));
    }
    // The block spans all columns, so tick, codes and names of a row move together.
    if (r > 1)
        list.Sort(GridBlock(1, 1, kAreaCol, r), kSortByRow,
                  {{kPrefCol, kSortAscending}, {kMuniCol, kSortAscending}, {kAreaCol, kSortAscending}});
}

int ImportRateMasters(GridModel &list, const QString &folder, const MasterCopyProgress &progress) {
    const QString live = JireiDB_Folder();
    if (!FolderExists(live)) {
        MsgBox(QStringLiteral("復元先が存在しないか無効です！"), vbInformation);
        return -1;
    }
    // Checked before the question, so the user is not asked to confirm a run with nothing to do.
    if (TickedRows(list, kMasterListTick).empty()) {
        MsgBox(QStringLiteral("復元したい行に印をつけてください！"), vbInformation);
        return -1;
    }
    if (MsgBox(QStringLiteral("復元します。よろしいですか？"), vbOKCancel | vbQuestion) == vbCancel)
        return -1;
    // Joins the parts in the order ListRateMasters cut them, "13", "101" and "中央", which gives the
    // key of the listed file again. The municipality name is display only and is left out.
    const auto key = [&](int r) {
        return list.GetText(kPrefCol, r) + list.GetText(kMuniCol, r) + list.GetText(kAreaCol, r);
    };
    const auto shown = [&](int r) { return list.GetText(kAreaCol, r); };
    const RunResult run = CopyTickedFiles(list, key, shown, folder, live, progress);
    if (run.stopped)
        return -1;
    MsgBox(run.tally.message(QStringLiteral("復元")), run.tally.icon());
    return run.tally.copied;
}

} // namespace doza
