#pragma once
// The run of the association-format wizard without its window: the four files "HYOUTAKU_10.TXT" to
// "HYOUTAKU_40.TXT" written into the work folder for the marked rows of the lot grid, each row's record filled by
// the fillers of the file, then copied to the destination folder as often as asked. The wizard hands the rows as
// its grid shows them and talks to the run through the hooks (stop request, status line, meter).
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "common/UncarriedTexts.h"

#include "shell/RunHooks.h"

namespace doza {

class ClsKyokaiFmt;

// One row of the wizard's lot grid, as the grid shows it.
struct AssocGridRow {
    bool marked = false;    // column 1
    QString lotNo;          // 2 標準宅地番号
    double lotNo1 = 0;      // 3 標準宅地番号１
    double lotNo2 = 0;      // 4 標準宅地番号２
    QString taxUse;         // 8 課税用途区分
    QString abbrev;         // 11 略称
    double cityCode = 0;    // 12 市区町村コード
    double appraiserNo = 0; // 14 評価員番号
    QString appraiserName;  // 15 評価員名
};

struct AssocRunOptions {
    QString workFolder; // without a trailing separator
    double shikuNo = 0; // the work file's municipality (title page): the first two parts of every key
    QString shiku;
    bool withColumnNames = false; // "項目名も出力する": a line of column names heads each file
    bool byAbbrev = false;        // the settings' "略称で印刷する": lots are named by their 略称
};

// The files by kind, 1 "HYOUTAKU_10.TXT" to 4 "HYOUTAKU_40.TXT", and the status text before a file's name
// ("ただいま、①鑑定評価書・様式１他  [" ...); empty for another kind.
inline constexpr int kAssocFileCount = 4;
QString AssocFileName(int kind);
QString AssocStatusPrefix(int kind);

// The name the files give the row's lot: its 略称 with byAbbrev, else 標準宅地番号, " " and 番号１ when not 0,
// "－" and 番号２ when not 0 (番号２ alone after a blank number); trailing blanks dropped.
QString AssocLotDesignation(const AssocGridRow &row, bool byAbbrev);
// A marked row is written when its 市区町村コード, its designation and its 評価員番号 are all given.
bool Check_LotRow(const AssocGridRow &row, bool byAbbrev);
// The marked rows.
int MAIN_BAN(const std::vector<AssocGridRow> &rows);

// The marked rows that Check_LotRow leaves out, each under the first reason it fails.
struct AssocSkippedLots {
    int noRegister = 0;    // no 市区町村コード: the lot has no register row
    int noDesignation = 0; // no 略称 (with byAbbrev) or no lot number
    int noAppraiser = 0;   // no 評価員番号
    int total() const { return noRegister + noDesignation + noAppraiser; }
};
AssocSkippedLots AssocSkipped(const std::vector<AssocGridRow> &rows, bool byAbbrev);
// How many of the marked lots are left out and why, one line a reason; empty when none is.
QString AssocSkippedText(const AssocSkippedLots &skipped, int marked, bool byAbbrev);

// What the completion says when the municipality's memo-price file does not exist yet: which file, and which
// columns of which file were written empty.
QString AssocMemoPricesMissingText(double shikuNo);

// One run of the writers over the rows; the meter counts every marked row once per file.
struct AssocRun {
    const std::vector<AssocGridRow> &rows;
    AssocRunOptions options;
    RunHooks hooks;
    int meter = 0;
    int meterMax = 0;
    QStringList failedFiles; // files that could not take their place in the work folder
    std::array<QStringList, kAssocFileCount> lines;                // each file's lines, made before any is written
    std::array<UncarriedTexts, kAssocFileCount> uncarried;     // the texts each file cannot carry
    AssocSkippedLots skipped; // the marked rows the files leave out
    bool memoPricesMissing = false; // the municipality has no memo-price file: HYOUTAKU_10 has no memo values
    bool dbErrorShown = false; // a filler's database error is told once per run
};

// Each makes its file's lines (run.lines) for the marked rows that pass Check_LotRow, one record line a lot after
// the fillers of the file, and notes the texts the file cannot carry; false when the layout could not be made.
// MAIN_CNV writes the files once every line is made.
bool HYOUTAKU_10(ClsKyokaiFmt &rec, AssocRun &run);
bool HYOUTAKU_20(ClsKyokaiFmt &rec, AssocRun &run);
bool HYOUTAKU_30(ClsKyokaiFmt &rec, AssocRun &run);
bool HYOUTAKU_40(ClsKyokaiFmt &rec, AssocRun &run);
// Writes the lines made for the file of the kind into the work folder; false when it could not take its place.
bool AssocWriteLines(ClsKyokaiFmt &rec, const AssocRun &run, int kind);

enum class AssocWriteResult {
    Written,       // all four files are in the work folder
    NothingMarked, // told the user; nothing written
    NothingToWrite, // every marked lot fails the write rule: told; the files of an earlier run stay as they were
    Stopped,       // the stop was confirmed before the first file; nothing written
    Failed,        // some files could not be made (listed in the run); told the user
    Uncarried,     // texts the files cannot carry as they stand were named; nothing written
};
// The four files in their order, after the meter has been set to four times the marked rows.
AssocWriteResult MAIN_CNV(AssocRun &run);
// For the completion of a written run: each file and its texts that were written without their line breaks
// and tabs; empty when none was.
QString AssocRemovedText(const AssocRun &run);

enum class AssocCopyResult {
    Done,
    Stopped, // a confirmed stop or a cancelled disc prompt: the wizard reports the run as stopped
    Ended,   // a file-error question was cancelled: the copying ended, the run still completes
};
// Copies the four files from the work folder into the destination folder lnBusu times (below 1 once), asking
// between copies when there are several; a file missing in the work folder is skipped. Files of the same name
// there are replaced.
AssocCopyResult FD_COPY(int lnBusu, const QString &workFolder, const QString &destination, const RunHooks &hooks);

} // namespace doza
