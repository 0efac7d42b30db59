#pragma once
// The files of the bulk area-factor input: the backup of the stored rows of ticked transaction cases to
// "SI_HOSEI05.TXT" and its restore, and the factor names of the comparison calculation's "HI_12.TXT". The
// backup and restore dialogs call these; they pick the file, pack or unpack it and show the lists.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "reports/arealists/BulkAreaFactor.h"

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

// The rows of a backup file after its tag, seven items each, up to the end or to a row the file cuts short.
struct AreaFactorText {
    std::vector<AreaFactorRow> rows;
    bool cut = false; // the file ends inside a row
    // The case whose rows may run on into the cut row: the one it names, or the last whole row's when the
    // file ends before its 番号１.
    std::optional<std::pair<QString, double>> cutCase;
    bool CutShort(const QString &kanri, double no1) const;
};
// False when the file cannot be opened.
bool ReadAreaFactorText(const QString &path, AreaFactorText &text);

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

// The stored 要因 of a factor name of the file (trailing blanks removed first).
QString Hi12FactorName(const QString &name);

} // namespace doza
