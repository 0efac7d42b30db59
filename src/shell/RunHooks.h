#pragma once
// What the headless runs of the wizards share: the hooks through which a run talks to its wizard (stop request,
// ticks, status line and meter) and the retry question of an unexpected file error.
#include <QString>

#include <functional>

namespace doza {

struct RunHooks {
    // Asked once per row: true ends the run (the wizard's stop request, confirmed).
    std::function<bool()> checkAbort;
    // The row has been handled: its tick is cleared.
    std::function<void(int row)> untick;
    // A run that failed gives a row it unticked its tick back: the user's choice is not lost with the file.
    std::function<void(int row)> retick;
    // The status line and the meter (done of total).
    std::function<void(const QString &status)> status;
    std::function<void(int done, int total)> progress;

    bool aborted() const { return checkAbort && checkAbort(); }
};

// The error number shown for a failed file step (errno of the platform): 52 bad name, 53 not found,
// 57 device I/O, 58 exists, 61 disk full, 68 device not ready, 70 permission or write protection,
// 71 no medium, 75 path access, 76 path not found; any other failure 75.
int FileErrorNumber(int platformErrno);
// The beep and the OK/Cancel question "エラー番号 nが発生しました。 継続しますか？" (for 71 "ディスクがセット
// されていません！ 継続しますか？") titled title; true for OK, which repeats the failing step. The steps that
// print the number as VB's Str does put a blank before it; the others write it straight after "エラー番号".
bool AskFileErrorRetry(int number, const QString &title, bool questionIcon = true, bool blankBeforeNumber = true);
// The error number of a copy's destination folder: 0 when it is there, 71 when it is missing (a medium taken
// out; the copy would make the folder anew), else the number of the failure to look it up.
int DestinationFolderError(const QString &destination);

} // namespace doza
