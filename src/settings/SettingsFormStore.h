#pragma once
// The settings dialog's controls stored in the settings database "SI_SET_1.MDB" (storage/SettingsDb), item by
// item, and read back; the presets written into it.
#include <QString>

namespace doza {

class SettingsForm;

// Writes every control into the file (the open work file's unless a path is given, as batch callers do),
// creating the file when it is missing, then reloads the settings record of the open work file. All rows
// are written in one transaction: a failure leaves the file as it was and reaches the caller.
void SaveSettingsDb(const SettingsForm &form, const QString &path = QString());

// Fills the controls from the file (the open work file's unless a path is given): the 2027 standard preset
// first, then every stored item. A missing file leaves the controls alone; a file that has never been
// saved (no row in 主テーブル) gives the preset alone.
void LoadSettingsForm(SettingsForm &form, const QString &path = QString());

// Gives the open work file a settings database holding the 2027 standard preset when it has none.
void EnsureSettingsDb();

// What the settings dialog does when opened in its silent modes: mode 1 writes the preset "2027標準様式",
// mode 2 "2027rivuvi様式" into the open work file's settings (creating the folder and the file when
// missing), on top of what is stored, and reloads the record. Returns 1; any other mode writes nothing and
// returns 0.
int WriteSettingsPreset(int nMode);

} // namespace doza
