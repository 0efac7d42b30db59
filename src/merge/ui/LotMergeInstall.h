#pragma once
// The lot merge installed behind the merge screen's lot tab.

namespace doza {

// Sets mergeSeams().mergeLots: Import_Data reporting to the run's screen (lblmsg, CSMeter1) and switching off its
// lot panel, row inputs, 呼出, 戻る and tab buttons while it works.
void InstallLotMerge();

} // namespace doza
