#pragma once
// The prefecture table of the import wizard's municipality selector (read from "MST_002.MDB" of the case-master
// folder), the names of the municipalities listed there, and the marking of the wizard's case list by the
// municipalities the user marked.
#include <QString>
#include <QStringList>

#include <vector>

namespace doza {

class GridModel;

struct PrefectureEntry {
    QString code; // the master's コード as "####0"
    QString name; // 内容 as stored
};

// Refills the shared table from the prefecture master; empty when the master is missing, or when it cannot be opened
// or read (told in the standard error box).
void LoadPrefectureTable();
const std::vector<PrefectureEntry> &PrefectureTable();
// The name of the prefecture whose code reads as the same number (01 and 1 alike), among the first 47
// entries; empty when there is none.
QString PrefectureName(const QString &code);

// One row of the selector: a municipality code "ppccc" split, with its names.
struct CityListRow {
    QString prefCode;
    QString prefName;
    QString cityCode;
    QString cityName;
};
// Sorts the codes (in place, as texts), loads the prefecture table and names each municipality from the city
// master of its prefecture ("mst_003_" + code + ".MDB"), opened once per run of equal prefectures.
std::vector<CityListRow> FillCityList(QStringList &codes);

// Columns of the wizard's case list that the marking reads.
inline constexpr int kCaseListTick = 1;
inline constexpr int kCaseListEvaluator = 9;
inline constexpr int kCaseListPref = 13;
inline constexpr int kCaseListCity = 14;

// Clears every mark of the case list and marks the cases of the marked municipalities (all, or with othersOnly
// those whose evaluator is not `evaluator`, both trimmed). `cities` are the selector's rows with their marks.
// False after the message when no municipality is marked, or othersOnly without an evaluator (then before
// any mark is touched).
bool MarkCasesOfCities(GridModel &cases, const QString &evaluator, const std::vector<CityListRow> &cities,
                       const std::vector<bool> &marked, bool othersOnly);

} // namespace doza
