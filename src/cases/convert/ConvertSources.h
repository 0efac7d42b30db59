#pragma once
// What the bulk-conversion dialogs read before they show: the open work file's price point, the lines of
// their floating pick lists (eras, prefectures, subcommittees, appraisers) and the options they remember in
// "Vovov.ini" of the program folder.
#include <QString>
#include <QStringList>

#include "cases/convert/ConvertDialogs.h"

namespace doza {

// The title database "SI_01.MDB" of the open work file.
QString WorkTitleDbPath();
// The price point of the title record (主テーブル, key 1): era name right-trimmed, era number, year and month.
// False, and `point` untouched, when the file or the row is missing.
bool LoadWorkPricePoint(PricePointChoice &point);

// The lines a master gives the floating pick list in a list mode (Mst_FillPickList); none for a missing master.
QStringList MasterPickLines(const QString &masterPath, int listMode, int width);
// A master of the case-master folder.
QString CaseMasterFile(const QString &fileName);
// The era list: "MST_001.MDB", each name cut to four bytes, two tabs and the code in five characters.
QStringList EraPickLines();
// Prefectures (eight bytes), and the subcommittees (16) and appraisers (20) of one prefecture.
QStringList PrefecturePickLines();
QStringList CommitteePickLines(double prefectureCode);
QStringList AppraiserPickLines(double prefectureCode);

// The name part of a pick-list line (its first `bytes` bytes; blanks trimmed when asked) and the code in its
// last five characters.
struct PickedEntry {
    QString name;
    double code = 0;
};
PickedEntry PickedLine(const QString &line, int bytes, bool trimmed);

// KAN_JITENCNV's memory of "価格水準の月率変動率も変換する".
bool LoadPriceLevelOption();
void SavePriceLevelOption(bool ticked);
// KAN_TATETUKE's rule: the stored TateOpt, or `fallback` when none is stored.
int LoadTateOpt(int fallback);
void SaveTateOpt(int tateOpt);

} // namespace doza
