#pragma once
// The comparison-table templates of a folder (by default the data folder's "KIHON"): factor items moved to
// the current row layout, the item-name column, the factor-item set "SI_YOU_4.MDB" made from them, and the
// outdated word 建ぺい率 replaced. The conversions run once per folder, guarded by the template stamp
// [ﾊﾞｰｼﾞｮﾝ] "Data\kihon" of the folder's "QvSystem.ini".
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace doza {

// Gives the template "KIHON/SI_YOU_3.MDB" of the data folder its item-name column and the file type
// "SI_YOU3", unless it already has that type.
void AddItemNameToKihonYou3();
// Moves the factor items of groups in the old row layout to the current one (backup "SI_YOU_3_OLD.MDB").
// An empty folder means the data folder's "KIHON".
void RefreshYou3FromKihon(const QString &folder);
// Makes "SI_YOU_4.MDB" from "SI_YOU_3.MDB" when the folder has none. An empty folder means the data
// folder's "KIHON".
void RefreshYou34FromKihon(const QString &folder);
// 建ぺい率 becomes 建蔽率 in the comparison, factor and case databases the folder holds (mode as for
// FixCoverageWord: guarded or not).
void FixCoverageWordInFolder(const QString &folder, int mode);

// The default links a factor-item set gets in a new "SI_YOU_4.MDB": by row number, the texts of 標宅項目,
// 取引項目, 間接項目, 造成項目 and 公基項目 (empty: no default). They follow from the set's item names under the
// built-in settings, which the factor floor works out; it installs the function at start-up
// (InstallFactorSetDefaults). Without one, the new file keeps the rows as copied.
using FactorSetLinks = std::vector<std::array<QString, 5>>;
using FactorSetDefaults =
    std::function<FactorSetLinks(const QString &folder, const QString &youtoKuiki, const QString &shoshikiName)>;
void SetFactorSetDefaults(FactorSetDefaults defaults);

// Reads the settings again after a refresh changed the template tables they come from; the settings floor installs
// it at start-up (InstallSettingsReload). Without one, the settings are left as they were.
void SetSettingsReload(std::function<void()> reload);

} // namespace doza
