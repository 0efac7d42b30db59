#pragma once
// The files of the bulk area-factor input: the backup of the stored rows of ticked transaction cases to
// "SI_HOSEI05.TXT" and its restore, and the import of the area factors of cases from "HI_12.TXT", the
// file of the comparison calculation of the sibling appraisal system. The backup, restore and import
// dialogs call these; they pick the file, pack or unpack it and show the lists.
#include <QString>
#include <functional>
#include <vector>

namespace doza {

class GridModel;

inline constexpr const char *kAreaFactorBackupName = "SI_HOSEI05.TXT";

// (done, total, text of the progress line).
using AreaFactorProgress = std::function<void(int done, int total, const QString &text)>;

enum class AreaFactorBackupResult { Written, NoneTicked, NoData, Failed };

// Writes "SI_HOSEI05.TXT" into the folder: the tag "固定2024", then every SI_HOSEI.MDB row of every ticked
// case of the case list (管理番号 column 4, 番号１ column 6, 種類 "取引") as one line of seven items. Says why
// when nothing is written.
AreaFactorBackupResult WriteAreaFactorBackup(const GridModel &caseList, const QString &folder,
                                             const AreaFactorProgress &progress = {});

// A case of a backup file, as the restore lists it.
struct AreaFactorCandidate {
    QString kanri;       // 管理番号
    double no1 = 0;      // 番号１
    QString useDistrict; // title row 用途区分
    QString tableName;   // title row 比準表名
};
// One candidate per 管理番号 and 番号１, in the order of the file; empty when the file is missing or holds
// no row.
std::vector<AreaFactorCandidate> ReadAreaFactorBackup(const QString &path);
// Writes every row of each chosen candidate into the work folder's SI_HOSEI.MDB by its whole key, added or
// edited; returns the number of candidates restored and tells it as "件データを復元しました。".
int RestoreAreaFactorBackup(const QString &path, const std::vector<AreaFactorCandidate> &chosen);

// A case of "HI_12.TXT" as its list shows it.
struct Hi12Case {
    QString kanri;                                 // field 2
    double kanriNo = 0;                            // field 3
    QString caseText;                              // field 4
    double caseNo = 0;                             // field 5
    QString useDistrict;                           // 6
    QString location;                              // 7
    QString standardization, standardizationTable; // 9, 10
    QString areaFactor, areaFactorTable;           // 11, 12
};
std::vector<Hi12Case> ReadHi12List(const QString &path);
// The stored 要因 of a factor name of the file (trailing blanks removed first).
QString Hi12FactorName(const QString &name);
// Reads every record of the file and stores the factor entries of the ticked ones (ticked[i] for record i)
// in SI_HOSEI.MDB under the case number (useCaseNumber) or the management number. Returns the records
// stored; -1 when the file cannot be read.
int ImportHi12(const QString &path, const std::vector<bool> &ticked, bool useCaseNumber);

} // namespace doza
