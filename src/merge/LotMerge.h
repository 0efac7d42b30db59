#pragma once
// Import_Data, the lot merge behind the lot tab's 結合開始: every per-lot database of each marked lot is copied
// from the source work folder into the target's, row by key (never renumbered), with the lot's area-factor
// corrections and picture files and, when asked, the parent/child settings of the marked lots. The whole merge
// is one unit: the target keeps every change or none.
#include <QString>
#include <functional>

namespace doza {

struct LotKey;
struct LotMergeRun;
struct MergeProgress;
class MergeUnit;

// The run as the screen hands it, with its messages; `enable` switches the screen's controls off while the run
// works and on again (may be unset). The run's screen is not used here.
void Import_Data(const LotMergeRun &run, const MergeProgress &progress, const std::function<void(bool)> &enable);

// The fifteen per-lot databases of one lot, in their order (0 to 14), into the running merge. Failures are thrown.
inline constexpr int kLotMergeTables = 15;
void ImportLotTable(MergeUnit &unit, int table, const LotKey &key);

} // namespace doza
