#pragma once
// Emptying the personal contact fields (telephone, address, home address, fax) of the appraiser masters
// of every prefecture, except the user's own entry in the default prefecture. Each master file is stamped
// in "QvSystem.ini" of its folder, so the start-up run cleans each file only once.
namespace doza {

// Case masters "mst_004_pp.MDB" of the case master folder. Mode -1 skips files already stamped; any other
// mode cleans every file again. False, after the message "規定県コードが設定されていません！", when the
// case master folder is not set or does not exist.
bool ClearCaseAppraiserInfo(int mode);

// The same for the lot code masters "sicd_4pp.MDB" of the lot code folder.
bool ClearLotAppraiserInfo(bool onceOnly);

// Makes the two clean-ups, each file once, part of the start-up's master refresh (RefreshMstFromKihon).
void InstallAppraiserCleanup();

} // namespace doza
