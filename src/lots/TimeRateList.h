#pragma once
// The list of time-correction rates of the standard lots handed to the client ("標準宅地の時点修正率一覧表",
// "SI_OPT_006.MDB"): its header, print options and one row of rates per lot.
#include <QString>
#include <array>

namespace doza {

class GridModel;

// The list screen's inputs as its services see them.
struct TimeRateListScreen {
    // Number inputs 0 to 28 and text inputs 0 to 8 of the header (client, issue, three periods).
    std::array<double, 29> imNumber{};
    std::array<QString, 9> imText;
    // The chosen button of the price calculation (Option1 index 2, 3 or 9: method 0, 1 or 2).
    int priceCalcButton = 2;
    // The chosen button of option groups 1 to 14 (group 1: Option1 index 0 or 1, the order); index 0 unused.
    std::array<int, 15> options{};
    GridModel *grid = nullptr;
};

namespace time_rate_list {
enum Col : int {
    Mark = 1,
    Kubun = 2,
    LotNo = 3,
    LotNo1 = 4,
    LotNo2 = 5,
    Location = 6,
    StandardPrice = 7,
    AppraisedPrice = 8,
    Rate1 = 9, // rate n in column 7 + 2n, its price in column 8 + 2n
    Price1 = 10,
    Note = 17,
    OrderKey = 18,
    NumberKey = 19,
    SortNo = 20,
    UseKind = 21,
    Abbrev = 22, // not written here
    Count = 22,
};
enum PriceSource : int { FromReport = 0, FromMemo = 1, FromMemoLastYear = 2 }; // option group 5
inline constexpr int kPriceSourceGroup = 5;
enum Order : int { TreeOrder = 0, SortNoThenLotNumber = 1 }; // option group 1
inline constexpr int kOrderGroup = 1;
} // namespace time_rate_list

// Loads the stored header and options into the screen (keepPriceSource leaves the price source as the user
// chose it) and refills its grid from the lot tree, the register, the chosen price source and the stored rates. A
// missing file stops with its message and leaves the grid empty (false); the header is loaded all the same.
bool BuildIssueList(TimeRateListScreen &screen, bool keepPriceSource);
// Stores the header, the options and every grid row in one transaction, creating the database when missing.
// False after a failure shown to the user.
bool SaveIssueList(TimeRateListScreen &screen);

// What the screen does when it opens: the settings record loaded, then the list built with the stored price
// source and sorted.
bool OpenIssueList(TimeRateListScreen &screen);
// The screen's "再取込": asks (by the chosen price source) whether to reload the prices; on OK the screen is
// stored, the list rebuilt with the source the user chose and sorted. False when cancelled or a step failed.
bool ReimportIssueList(TimeRateListScreen &screen);
// Sorts the rows by the screen's order option: the parent/child key, or 整理番号 (by value: its cells are typed
// as numbers when the screen has not) then the lot-number key.
void SortIssueList(TimeRateListScreen &screen);

} // namespace doza
