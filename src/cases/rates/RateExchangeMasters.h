#pragma once
// Copying fluctuation-rate master files ("KAN_HENDO_" + area key + ".ini") whole between the case-database
// folder and an exchange folder, with the four-button overwrite question, whose "すべて上書き" holds for the
// rest of one run.
#include <QString>
#include <functional>

namespace doza {

class GridModel;

inline constexpr int kMasterListTick = 1; // the tick column of both area lists

// The rate-master file of an area key; the empty text for a key that could name another folder.
QString RateMasterFileName(const QString &areaKey);

// What the export uses of the rate-master screen: its area list (tick in column 1), the area key of a row
// and the municipality name of a row.
struct RateAreaSource {
    GridModel *list = nullptr;
    std::function<QString(int row)> key;
    std::function<QString(int row)> municipalityName;
};

// Progress of a run: the ticked rows visited so far and, while a file is copied, its name (else empty).
using MasterCopyProgress = std::function<void(int visited, const QString &copying)>;

// "複写開始" of the export: every ticked area's file from the case-database folder into `folder`. Tells the
// user every refusal and the files copied, passed over and failed; copied rows lose their tick. The number of
// files copied, or -1 when the run did not start or was stopped.
int ExportRateMasters(const RateAreaSource &areas, const QString &folder, const MasterCopyProgress &progress = {});

// "表示" of the import: the list filled with the rate-master files of `folder` (columns tick, prefecture code,
// municipality code, municipality name, area name), sorted by the codes and the name, nothing ticked.
void ListRateMasters(GridModel &list, const QString &folder);
// Sets up the import list's columns and headers.
void SetupRateMasterList(GridModel &list);

// "復元開始" of the import: every ticked file of `folder` into the case-database folder. The number of files
// restored, or -1.
int ImportRateMasters(GridModel &list, const QString &folder, const MasterCopyProgress &progress = {});

} // namespace doza
