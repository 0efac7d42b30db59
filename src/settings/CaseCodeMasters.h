#pragma once
// The case code masters of the case-master folder as the case code master editor edits them: eras,
// prefectures, and per prefecture the municipalities, appraisers and official-price subcommittees, plus the
// two number mirrors of the municipalities and two short item lists. A master is held as a fixed number of
// grid rows of cell texts (CodeGridRows, column 1 the code).
#include <QSet>
#include <QString>
#include <vector>

#include "settings/CodeMasterEditor.h"

namespace doza {

inline constexpr int kCaseMasterCount = 9;
inline constexpr int kCaseAppraiserMaster = 4;

// "和暦", "県コード", "市区町村", "鑑定評価員", "公示所属分科会", "標準地番号", "基準地番号", "最寄り駅の性格",
// "危険嫌悪施設有無"; empty for another number.
QString CaseMasterListText(int no);
// The size of the master's 内容 field when its file is made; 0 for another number.
int CaseMasterItemLength(int no);
// Masters 3 to 7 are kept per prefecture.
bool CaseMasterPerPrefecture(int no);
// "mst_" + the number as three digits, then ".MDB" for masters 1 and 2, else "_" + the prefecture (masters 3
// to 7; "00" for the others) as two digits + ".MDB"; in the case-master folder, an existing file in whatever
// letter case it has.
QString CaseMasterPath(int no, int prefCode);
// Makes the case-master folder and the master's file when missing (an existing file is never altered);
// returns the item length.
int kan_mst1_init(int no, int prefCode);

// The editing grid's columns of a master (column 1 the code); empty for the masters that are never shown (6
// to 8) and any other number.
std::vector<LotCodeEditorColumn> CaseMasterColumns(int no);
// The grid's fixed row count: 10, 50, 200, 600, 50 and 50 for masters 1 to 5 and 9; 0 otherwise.
int CaseMasterRows(int no);

// One master as the editor shows it.
struct CaseMasterGrid {
    int no = 0;
    int prefCode = 0;
    CodeGridRows rows;
    // The appraiser codes the grid was loaded with: a save removes these before writing the grid, so that
    // records a full grid could not hold stay.
    QSet<double> loadedCodes;
};

// Loads a master (made when missing) into its grid rows, sorted by code with the rows without a code last.
CaseMasterGrid kan_mst1_get(int no, int prefCode);
// Writes the grid back in one transaction; after the municipalities also the two number mirrors.
void kan_mst1_put(const CaseMasterGrid &grid);

} // namespace doza
