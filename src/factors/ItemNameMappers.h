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

} // namespace doza
