#pragma once
// Issue numbers of the appraisal reports: a prefix, a separator, a second text and a counter with a chosen
// minimum of digits, written into the issue-number column of the marked rows of the report cover list.
#include <QString>

namespace doza {

class GridModel;

struct IssueNumberInputs {
    QString prefix;       // ImText1(0) "頭文字"
    QString separator;    // Combo1(0)
    QString second;       // ImText1(1)
    double start = 0;     // ImNumber1(0) "開始番号"
    int digitsOption = 0; // Option1 index of "桁揃え": 0 none, k = 1..4 at least k + 1 digits
};

struct IssueNumberText {
    QString text;
    bool tooLong = false; // more than 20 bytes in code page 932
    bool showDai = true;  // the leading "第" label: hidden when the text holds "第" itself
};

inline constexpr int kIssueNumberMaxBytes = 20;
// Columns of the cover list: 1 the mark ("1"), 14 the issue number.
inline constexpr int kIssueMarkCol = 1;
inline constexpr int kIssueNumberCol = 14;

IssueNumberText ComposeIssueNumber(const IssueNumberInputs &inputs, double counter);

// Numbers the marked rows (1 to the grid's last row) from the start number; a number that is too long
// leaves that row's number empty but still uses its counter value. True when any number was too long.
bool WriteIssueNumbers(GridModel &grid, const IssueNumberInputs &inputs);

// The inputs kept in section "FrmNo" of the work folder's "Vovov.ini". Loading changes only the values
// whose key holds something; the start number is stored as shown.
void LoadIssueNumberInputs(IssueNumberInputs &inputs);
void SaveIssueNumberInputs(const IssueNumberInputs &inputs, const QString &startShown);

} // namespace doza
