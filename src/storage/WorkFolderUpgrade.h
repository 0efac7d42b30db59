#pragma once
// Bringing every database of one work folder to this edition's layout and data conventions before any
// screen opens them.
#include <QString>
#include <functional>

namespace doza {

class UpgradeStatus;

// Walks the files of work file fileNo's folder (nothing for 0 or less), rebuilding and fixing each known
// database once, guarded by its schema stamp, then copies the template databases the folder lacks. A step
// that fails stops the walk after telling the user; the next opening runs it again and skips what is done.
// `status` (may be null) shows the file being rebuilt and is hidden at the end.
void UpgradeWorkFolder(UpgradeStatus *status, long fileNo);

// The step that takes the register's station names from the Tokyo item record (lots owns it, as it reads the
// folder's settings: SyncOpt13Stations); set at start-up by InstallOpt13StationSync. Unset, the step is passed
// over. False when the step failed, so that the file's row runs again at the next opening.
using RegisterStationSync =
    std::function<bool(const QString &workFolder, const QString &registerFile, const QString &date)>;
void SetRegisterStationSync(RegisterStationSync sync);

// Shows the Tokyo common-format input notice again after a restore: "Chk" = "0" in section
// "SI_OPT_13_INPUT_MSG" of the open work folder's "Vovov.ini".
void ResetOpt13InputMsg();

// Recomputes 月率変動率 of every point of a published-point database from its time-correction rate and the
// price point of the folder's title page, once (stamp "20110125"). Nothing when the file is missing or
// already stamped; while the title page gives no price point the file and its stamp are left alone.
// Database failures go to the caller, with the file unchanged.
void FixPointMonthlyRate(const QString &folder, const QString &fileName);

} // namespace doza
