#pragma once
// The settings text file "SI_SET_1.TXT": a copy of the settings dialog's controls in a fixed order, used to
// carry a work file's settings to another work file or installation.
#include <QByteArray>
#include <QString>

namespace doza {

class SettingsForm;

inline const QString kSettingsTextFileName = QStringLiteral("SI_SET_1.TXT");
// The tag the export writes; the import also reads the two older ones.
inline const QString kSettingsTextTag = QStringLiteral("固定2027");
inline const QString kSettingsTextTag2024 = QStringLiteral("固定2024");
inline const QString kSettingsTextTag2024b = QStringLiteral("固定2024_2");

// The file's bytes (CP932, CR LF) for the controls.
QByteArray SettingsTextBytes(const SettingsForm &form);
// Reads the file's bytes into the controls value by value, over what they hold; the older tags stop
// earlier. A file that ends early sets what it holds.
void ReadSettingsTextBytes(SettingsForm &form, const QByteArray &bytes);

// Writes the controls to the open work file's "SI_SET_1.TXT" and copies that file into the folder, replacing
// the file there. An empty folder does nothing; a missing one is reported. True only when the folder's copy
// was written.
bool ExportSettingsText(const SettingsForm &form, const QString &folder);
// Copies the folder's "SI_SET_1.TXT" into the open work file's folder, puts the 2027 standard preset into
// the controls and reads the file over it. Nothing happens when the folder has no such file, nor when the
// copy fails (an older copy of the work file is not read in its place). True when the file was read.
bool ImportSettingsText(SettingsForm &form, const QString &folder);

} // namespace doza
