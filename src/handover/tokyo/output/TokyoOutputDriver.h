#pragma once
// Filling the Tokyo output grid: the defaults pass (every cell no filler writes gets its empty form), then the
// driver: every listed lot recomputed through the check chain first, then each filler in turn over the rows
// it applies to, with exactly the work files its queries read attached to the scratch database.
#include <QString>
#include <functional>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

class AttachScope;
class ClaSpread;
class ClsTokyoFmt2027;
struct TokyoOutputFill;

// "0" repeated to the width of the format column at the grid column (grid column - 2).
QString ZeroFillText(const ClsTokyoFmt2027 &fmt, int gridCol);
// Every cell of every row from grid column 3 on gets its default, the distributed columns excepted.
void FillDefaults(ClaSpread &grid, const ClsTokyoFmt2027 &fmt);

enum class TokyoRowKind {
    Appraisal, // 種類区分 4
    Point,     // 公示地, 基準地 and 重複地
};

// One filler of the driver: the first grid column of its block, the rows it fills, the links it reads.
struct TokyoFillerStep {
    const char *name;
    int firstCol;
    TokyoRowKind rows;
    bool (*attach)(AttachScope &scope, const TokyoOutputFill &fill);
    std::function<void(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key)> fill;
};
// The fillers in the order the output runs them.
const std::vector<TokyoFillerStep> &TokyoOutputSteps();

struct TokyoOutputProgress {
    // Called between rows with the rows done and the total of the pass (recomputation, then each filler).
    std::function<void(int done, int total)> step;
};

// Clears the missing-point flag, recomputes every row's lot (rows without a ward name or number are left to
// their defaults), then runs the steps; a step that fails on a row is skipped there. A step whose files cannot
// be attached, or that failed on some rows, adds its line to fillFailures (cleared first). The slots are
// closed at the end.
void FillOutputGrid(TokyoOutputFill &fill, const std::vector<TokyoFillerStep> &steps = TokyoOutputSteps(),
                    const TokyoOutputProgress &progress = {});

} // namespace doza
