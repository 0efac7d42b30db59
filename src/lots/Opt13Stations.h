#pragma once
// Nearest-station names kept in the Tokyo item record "SI_OPT_13.MDB" of a work folder, carried into the
// register database of the municipality.
#include <QString>

namespace doza {

// Writes 最寄駅線 + " " + 最寄駅名 of the Tokyo item record into 最寄駅 of the register rows: every row
// when the key is empty (city number, lot numbers 0 and texts empty), else the lot of that key. A lot whose
// record has neither line nor name keeps its station. False when one of the two files is missing or the copy
// failed (after the standard error box; the register is then left as it was).
bool TakeStationFromOpt13(const QString &workFolder, const QString &registerFile, double cityNo, const QString &city,
                          const QString &lotNo, double lotNo1, double lotNo2);

// Once, for a register file stamped below `date` in a folder whose "SI_OPT_13.MDB" was stamped in 2016:
// loads the folder's settings and, under the standard-lot sheet style 2027rivuvi様式, copies the station
// names of all lots and stamps the register file `date`. Any other style leaves everything, so the check
// runs again at the next upgrade. False when the copy failed (told, the stamp left for the next opening).
bool SyncOpt13Stations(const QString &workFolder, const QString &registerFile, const QString &date);

// Makes SyncOpt13Stations the station step of the work-folder upgrade (start-up).
void InstallOpt13StationSync();

} // namespace doza
