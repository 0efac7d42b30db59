#pragma once
// Nearest-station names kept in the Tokyo item record "SI_OPT_13.MDB" of a work folder, carried into the
// register database of the municipality.
#include <QString>

namespace doza {

// The standard-lot sheet style of a work folder's settings database ("SI_SET_1.MDB"): 0 H21標準様式,
// 1 H21宮崎県様式, 2 H21rur様式, 3 2027rivuvi様式, 4 H21横浜市様式, 5 2027標準様式, 6 2021農地様式.
// 5 when the folder has no settings database or no option is stored as chosen.
int ReportStyleNoOf(const QString &workFolder);

// Writes 最寄駅線 + " " + 最寄駅名 of the Tokyo item record into 最寄駅 of the register rows: every row
// when the key is empty (city number, lot numbers 0 and texts empty), else the lot of that key. A lot whose
// record has neither line nor name keeps its station. False when one of the two files is missing or the copy
// failed (after the standard error box; the register is then left as it was).
bool TakeStationFromOpt13(const QString &workFolder, const QString &registerFile, double cityNo, const QString &city,
                          const QString &lotNo, double lotNo1, double lotNo2);

// Once, for a register file stamped below `date` in a folder whose "SI_OPT_13.MDB" was stamped in 2016:
// under the 2027rivuvi様式 style copies the station names of all lots and stamps the register file `date`.
// Any other style leaves everything, so the check runs again at the next upgrade.
void SyncOpt13Stations(const QString &workFolder, const QString &registerFile, const QString &date);

} // namespace doza
