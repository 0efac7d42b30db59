#pragma once
// Where the case databases of the open work file lie. The storage mode (folders().giJireiStoreMode) picks
// the file prefix and, for the card-store copy, the folder: 1 "KO_", 2 "CO_", 3 "SI_" (this system's files
// in the work folder), any other "CRD_".
#include <QString>
#include <vector>

namespace doza {

// Process-wide flags of the case copy and restore.
struct CaseStoreContext {
    // 1 when the case copy and restore use the sibling system's layout, 0 for this system's.
    int giCaseFileFormat = 0;
};
CaseStoreContext &caseStore();
void ResetCaseStore();

// Folder of the case databases of a mode (-1 = the current one), without a trailing separator. The work
// folder of mode 3 is empty while no data folder is configured.
QString JireiDB_Folder(int mode = -1);
// The mode's prefix followed by the name.
QString JireiDB_Prefix(const QString &name, int mode = -1);
// The work folder (whatever the mode), "/", the mode's prefix and the name ("T01.MDB" → ".../0012/SI_T01.MDB").
// Empty while no data folder is configured.
QString JireiDB_Path(const QString &name, int mode = -1);

// Base name of the drawing-backup set of a case kind ("取引(林地)" → "Qv_SI_MAPT02_Bk"); "" for other names.
QString Jirei_MapBackupName(const QString &caseKind);

// Moves every old backup file of the folder (name containing "_OLD.MDB", "_BAK.MDB", "_BK.000" or
// "_BK.LZH" in upper case) into the trash. Failures are passed over.
void DeleteOldBackups(const QString &folder);

// Closes and clears the rate wizard's case database; returns 0.
int WizHendo_CloseCaseDB();

// Area names of fluctuation-rate keys in "HendoName.Ini" beside the case databases.
QString HendoName_Read(const QString &kindName, const QString &areaCode, double areaNumber);
bool HendoName_Write(const QString &kindName, const QString &areaCode, double areaNumber, const QString &areaName);
// Several at once, the file rewritten once (a run over many cases): entries with an empty name are passed over,
// the other keys of the section stay.
struct HendoNameEntry {
    QString areaCode;
    double areaNumber = 0;
    QString areaName;
};
bool HendoName_WriteAll(const QString &kindName, const std::vector<HendoNameEntry> &entries);

// File name of a case picture: key text, "-", key number, "_", kind code, then "位" (kind 1) or "地"
// (kind 2), with ".bmp" or ".jpg" as the scanner setting says, or "." and the extension given (a renamed
// file keeps its own). Empty for an empty key.
QString MapPicFileName(int pictureKind, const QString &caseKeyText, double caseKeyNumber, const QString &caseKindCode,
                       const QString &extension = QString());

} // namespace doza
