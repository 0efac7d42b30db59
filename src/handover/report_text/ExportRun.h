#pragma once
// The export of whole appraisal reports into one report-text file: the check that the work file holds what a
// report needs, the recompute of each lot through its check chain, the record of a lot filled column group by
// column group, and the run over the ticked lots of the export list. No window: the wizard hands in its list,
// its options and how it asks for the file, shows progress and opens the folder.
#include <QDateTime>
#include <QString>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class ClsTVovovFmt2024;
class GridModel;

// Columns of the export list (ssHyotaku) the run reads; the list itself is filled by FillExportLotList.
namespace export_list {
inline constexpr int kTick = 1;
inline constexpr int kLotNo = 2;
inline constexpr int kLotNo1 = 3;
inline constexpr int kLotNo2 = 4;
inline constexpr int kLabel = 6;
inline constexpr int kUseNo = 7;
inline constexpr int kUse = 8;
inline constexpr int kLocation = 9;
inline constexpr int kArea = 10;
inline constexpr int kAbbrev = 11;
inline constexpr int kOrder = 12;
inline constexpr int kParentLotNo = 13;
inline constexpr int kParentLotNo1 = 14;
inline constexpr int kParentLotNo2 = 15;
inline constexpr int kShikuNo = 16;
inline constexpr int kShiku = 17;
inline constexpr int kAppraiserNo = 18;
inline constexpr int kAppraiser = 19;
inline constexpr int kColumns = 19;
} // namespace export_list

// What the wizard hands to a run.
struct ExportRunContext {
    GridModel *lots = nullptr; // the export list
    bool namesLine = false;    // Check1(0) "１行目にフィールド名を出力する"
    int prefCode = 0;          // of the general settings
    double shikuNo = 0;        // municipality of the title page, for the file name
    QString shiku;
    // The save dialog: start folder and proposed name in, the chosen path out (empty: cancelled).
    std::function<QString(const QString &startFolder, const QString &proposedName)> chooseFile;
    std::function<void(const QString &)> status; // ImText2(1)
    std::function<void(int value, int maximum)> meter;
    std::function<void()> yield;                  // lets pending window events run
    std::function<void(bool on)> busy;            // hourglass pointer
    std::function<void(const QString &)> explore; // opens the folder
    std::function<QDateTime()> now;               // the clock of the proposed name (tests)
};

enum class ExportOutcome { Written, MissingData, Cancelled, OpenFailed, Failed };

// The run of "TXT出力開始" once a lot is ticked.
ExportOutcome ExportAppraisalReports(const ExportRunContext &ctx);

// True when every database a report reads lies in the open work folder (the register of the municipality
// given); otherwise shows one line per missing file and gives false. The column groups read the databases
// themselves, so nothing is linked.
bool CheckAndLinkExportTables(double shikuNo);
int CountTickedLots(const GridModel &lots);
// The lot's check chain in its order, findings going nowhere; the recomputed records are stored.
void RecalcLotForExport(const LotKey &key);
// The key columns, then each column group in its own error scope.
void FillExportRecord(ClsTVovovFmt2024 &rec, const LotKey &key);
// The header line of the run's file: the lot count, the names-line flag and the work file's four settings.
void WriteExportHeader(ClsTVovovFmt2024 &rec, int count, bool namesLine);

// "QvSI_TAKU_" + prefecture "00" + municipality "000" + name + "yyyymmddhhnnss" + ".txt".
QString ExportProposedFileName(int prefCode, double shikuNo, const QString &shiku, const QDateTime &at);
// The chosen path as written: ".txt" added when its file name has no extension.
QString ExportFilePathWithExtension(const QString &chosen);
// The lot of a list row: municipality from columns 16 and 17, the numbers from columns 2 to 4.
LotKey ExportRowKey(const GridModel &lots, int row);
// The lot in the status line: number, 番号１ unless 0, "－" and 番号２ unless 0.
QString ExportStatusLabel(const LotKey &key);

} // namespace doza
