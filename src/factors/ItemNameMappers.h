#pragma once
// The default links of a factor-item set: for each subject kind, which linked item (clsRendoKomoku) gives each
// row its value. They write the link arrays of the current set (factorItems()) under the settings in force,
// only the rows they name; every other row keeps its link.
#include <QString>

namespace doza {

void MapYouItemNames_Hyotaku(const QString &youtoKuiki); // standard lot: gaszYouHyotakuField
void MapYouItemNames_2(const QString &youtoKuiki);       // transaction cases: gaszYouTorihikiField
void MapYouItemNames_3(const QString &youtoKuiki);       // indirect-method cases: gaszYouKansetsuField
void MapYouItemNames_4(const QString &youtoKuiki);       // development cases: gaszYouZouseiField
void MapYouItemNames_5(const QString &youtoKuiki);       // published and benchmark points: gaszYouKoukiField

// The default links of the use district into the five field arrays, worked out under the built-in settings
// (bUseDefaults) or the work file's; rows without a default keep their entries. The work file's settings
// are loaded again afterwards. Load the set first (LoadAry_YOU_4): the links of published points follow
// its item names.
void DefaultFields_YOU_4(const QString &youtoKuiki, bool bUseDefaults);

// Gives the template refresh of the storage floor the default links of a set (SetFactorSetDefaults): the set
// of the folder's "SI_YOU_4.MDB" loaded into the arrays and linked by DefaultFields_YOU_4 under the built-in
// settings.
void InstallFactorSetDefaults();

} // namespace doza
