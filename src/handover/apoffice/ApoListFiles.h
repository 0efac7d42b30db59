#pragma once
// The listing files of an APOffice set: the cases and published points the lots' approaches adopted. The
// listing reads them into eight case grids (plain grid models, shown nowhere) that the approach import later
// searches by key. Each reader empties its grid, then fills it when its file (both files of a pair) is in the
// staging folder; a missing file leaves the grid empty without a word.
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace doza {

class GridModel;

// The eight case grids by index.
enum class ApoCaseGrid : int {
    Transaction = 0,    // JIREI10.TXT is copied but not read: stays empty
    DirectIncome = 1,   // 0071.TXT with 0072.TXT
    IndirectIncome = 2, // stays empty
    Development = 3,    // JIREI41.TXT with JIREI42.TXT
    OfficialPoint = 4,  // 0052.TXT
    OfficialArea = 5,   // 0061.TXT
    BenchmarkPoint = 6, // 0053.TXT
    BenchmarkArea = 7,  // 0062.TXT
};
inline constexpr int kApoCaseGridCount = 8;

// Columns of the point grids (4, 6) and the area grids (5, 7), counted from 1.
namespace ApoPointCol {
enum : int {
    NoNo = 1, // 番号№
    No = 2,
    No1 = 3,
    No2 = 4,
    EraCode = 5,
    EraName = 6,
    Year = 7,
    Month = 8,
    Price = 9,
    TimeCorrection = 10,
    Standardization = 11,
    Street = 12,
    Traffic = 13,
    Environment = 14,
    Lot = 15,
    Administrative = 16,
    Count = Administrative
};
}
namespace ApoAreaCol {
enum : int {
    LotText = 1,
    LotNo = 2,
    Street = 3,
    Traffic = 4,
    Environment = 5,
    Administrative = 6,
    Other = 7,
    Count = 7
};
}

// The grid's columns with their header texts (row 0), every cell text, and no rows.
void SetupApoCaseGrid(GridModel &grid, ApoCaseGrid which);

// The eight grids of the import screen, set up; a view may be bound to any of them.
class ApoCaseGrids {
public:
    ApoCaseGrids();
    ~ApoCaseGrids();
    ApoCaseGrids(const ApoCaseGrids &) = delete;
    ApoCaseGrids &operator=(const ApoCaseGrids &) = delete;

    GridModel &Grid(ApoCaseGrid which);
    const GridModel &Grid(ApoCaseGrid which) const;
    // Row count 0 in every grid.
    void Empty();

private:
    std::array<std::unique_ptr<GridModel>, kApoCaseGridCount> m_grids;
};

// The first row, from the top, whose column 1 without trailing blanks equals the key without trailing blanks
// and whose column 2 (leading number) equals the number; 0 when none. Cases of grids 1 and 3, and a standard
// lot's row of grids 5 and 7, are found this way.
int FindApoCaseRow(const GridModel &grid, const QString &key, double number);

// Why a reader stopped: a run-time error number and its description in words for the user (13 an item that
// must be a number is not one, 62 the second file of a pair has no line for the record, 53 a file that cannot
// be opened). The rows filled before the failure stay.
struct ApoListFailure {
    int number = 0;
    QString description;
};

// The readers; each answers false on a failure (described in *failure when given).
bool Input_0052(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);
bool Input_0053(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);
bool Input_0061(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);
bool Input_0062(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);
bool Input_0071_0072(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);
bool Input_JIREI41(const QString &folder, GridModel &grid, ApoListFailure *failure = nullptr);

// The listing's steps, in the order it runs them, so that the screen can repeat a failed one.
enum class ApoListStep { D0071_0072, JIREI41, D0052, D0061, D0053, D0062 };
const std::vector<ApoListStep> &ApoListOrder();
// Runs the step's reader into its grid.
bool RunApoListStep(ApoListStep step, const QString &folder, ApoCaseGrids &grids, ApoListFailure *failure = nullptr);

} // namespace doza
