#pragma once
// The merges behind the buttons of the work-file merge screen. The screen does what comes before and after
// each (its question, the target folder, the rows it took); the merges themselves are installed here. An
// unset merge does nothing.
#include <QString>
#include <functional>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

class SI_Import;

// What the lot merge (Import_Data) is handed: the rows taken by the last 呼出 and the marked rows of the lot
// list, in list order, each read from its columns 11, 2, 3, 4 and 5.
struct LotMergeRun {
    long sourceRow = 0;
    long targetRow = 0;
    std::vector<LotKey> lots;
    bool parentChild = false;    // 親子設定を取り込む
    SI_Import *screen = nullptr; // meter, message label and controls the run uses while it works
};

struct MergeSeams {
    std::function<void(const LotMergeRun &run)> mergeLots;    // lot tab 結合開始, after the question
    std::function<void(SI_Import &screen)> loadCases;         // case tab 呼出 (JIREI_LOAD)
    std::function<void(SI_Import &screen)> mergeCases;        // case tab 結合開始 (JIREI_Import)
    std::function<void(SI_Import &screen)> loadCaseDrawings;  // drawing tab 呼出 (Jirei_Zumen_Load)
    std::function<void(SI_Import &screen)> mergeCaseDrawings; // drawing tab 結合開始 (Jirei_Zumen_Import)
};

// The installed merges; the program's start-up and tests set them.
MergeSeams &mergeSeams();

} // namespace doza
