#pragma once
// Setting presets: fixed values put into the settings dialog's controls, for every section or one. A preset
// changes only the controls; the values reach "SI_SET_1.MDB" with the next save.
#include <QString>
#include <optional>

#include "settings/SettingsItems.h"

namespace doza {

inline const QString kStandardStyle2027 = QStringLiteral("2027標準様式");
inline const QString kTokyoStyle2027 = QStringLiteral("2027rivuvi様式");

// True for the style names that give the Tokyo Bureau values ("2027rivuvi様式" and its older names).
bool IsTokyoPresetStyle(const QString &styleName);

// Puts the 2027 preset of the style into the controls. Without a section every section is set (0, 1, 2, 3,
// 5, 6, 7, 8, 10, 11 in that order); 0 or 9 sets the comparison section 0; 1, 2, 3, 5, 6, 7, 8, 10 and 11
// that section; any other number nothing.
void SetSettingsDefaults(SettingsForm &form, std::optional<int> section, const QString &styleName);

// Puts the H21 standard preset into every section.
void SetSettingsDefaultsH21(SettingsForm &form);

} // namespace doza
