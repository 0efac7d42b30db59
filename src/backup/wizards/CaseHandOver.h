#pragma once
// What the case-data hand-over wizard does without its window: the kinds and processes it offers, the paths of
// a process, the source file lists, the sort orders of the case list, the drawing carry of one case and the
// copy of one case card from the source database into the target.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "backup/wizards/PointCardSource.h"
#include "cases/CaseCardStore.h"

namespace doza {

class CaseCardSession;
class GridModel;

struct HandOverKind {
    const char *kind;        // "取引宅地"
    const char *file;        // "T01.MDB"
    const char *title;       // "取引（宅地）"
    bool drawingOption;      // "事例地の図面を含める" shown
    bool drawingsAlways;     // carried without the option
    const char16_t *drawingKind; // 事例区分 of the drawing rows; null: none
};
// Null for a kind the wizard does not serve.
const HandOverKind *HandOverKindOf(const QString &kindText);

inline constexpr int kHandOverProcesses = 8;
// The caption of process 0 to 7 (4 and 5 on two lines).
QString HandOverProcessCaption(int process);
// The process the caller's number gives: 2, 3 and 6 as they are, anything else 6.
int HandOverStartProcess(int requested);
// The verb of the messages: "転送" for process 1, "読込" otherwise.
QString HandOverVerb(int process);
// Processes 2 to 5: the other systems' official-price and benchmark data, where only own cases are offered.
inline bool HandOverOwnCasesOnly(int process) {
    return process >= 2 && process <= 5;
}

// The three folders of the other systems as entered on step 1.
struct HandOverFolders {
    QString vovov;    // the previous edition
    QString rodezava; // the sibling system
    QString pelmar;   // the older system
};
// The settings of "Vovov.ini" of the program folder, the defaults for missing or empty keys.
HandOverFolders LoadHandOverFolders();
void SaveHandOverFolders(const HandOverFolders &f);

// The six path parts of a process; folders end with "/" (empty when the process has no folder yet).
struct HandOverPaths {
    QString sourceFolder, sourceFile, sourceMap;
    QString targetFolder, targetFile, targetMap;
    // The staged copies of another system's Access files the databases are read from; empty: the files themselves.
    QString stagedDb, stagedMap;
    QString sourceDb() const { return stagedDb.isEmpty() ? sourceFolder + sourceFile : stagedDb; }
    QString sourceMapDb() const { return stagedMap.isEmpty() ? sourceFolder + sourceMap : stagedMap; }
    QString targetDb() const { return targetFolder + targetFile; }
};
HandOverPaths HandOverSetPaths(const HandOverKind &kind, int process, long fileNo, const HandOverFolders &f);

// Whether the folders a process needs exist.
bool HandOverProcessAvailable(int process, const HandOverFolders &f);

// The catalogue of processes 2 to 7 and its table.
struct HandOverCatalogue {
    QString path;
    QString table;
};
std::optional<HandOverCatalogue> HandOverCatalogueOf(int process, const HandOverFolders &f);
// The entries of the catalogue in the order of IDX1 ("0003 A［令和6年］"); rows numbered 0 or less and rows with
// neither title nor year are left out. An Access file of the other systems is read through the read-only
// reader. Database failures go to the caller.
std::vector<WorkFileEntry> ReadHandOverCatalogue(const HandOverCatalogue &catalogue);

// The orders of the 表示順 drop-down for the kind.
QStringList HandOverSortOrders(const QString &kindText);
// Sorts the rows of the list (laid out by Jirei_ListLayout for the kind) by the order; an order the kind does
// not know sorts by ｿｰﾄ管理番号.
void HandOverSortList(GridModel &list, const QString &kindText, const QString &order);

// Copies the drawing row of the case from the source drawing database to the target one (made when missing)
// and the named drawing files between the folders; a file that cannot be copied, or a stored name that is not a
// plain file name, leaves its name empty and is returned. Nothing when the source drawing database or the row is
// missing.
QStringList HandOverMapSave(const HandOverKind &kind, const CaseKey &key, const HandOverPaths &paths);

// The case session that loads the kind for the process (the direct-method cases of the older system lack
// some fields) and the one that saves it.
CaseCardSession &HandOverLoadSession(const HandOverKind &kind, int process);
CaseCardSession &HandOverSaveSession(const HandOverKind &kind);
// Creates an empty case database of the kind in this system's layout ("SI_T01" and so on by `name`).
void HandOverCreateDb(const HandOverKind &kind, const QString &name, const QString &path);
// When the source databases are another system's Access files, stages them below `stagingFolder` and points
// stagedDb and stagedMap there. False when a file could not be read.
bool HandOverStageSource(const HandOverKind &kind, HandOverPaths &paths, const QString &stagingFolder);
// Makes the target folder and the kind's target database when missing.
void HandOverEnsureTarget(const HandOverKind &kind, const HandOverPaths &paths);
// The stored fixes of the target after a run.
void HandOverFixTarget(const HandOverKind &kind, const HandOverPaths &paths);

} // namespace doza
