#pragma once
// The case code masters of the case-master folder as the case code master editor edits them: eras,
// prefectures, and per prefecture the municipalities, appraisers and official-price subcommittees, plus the
// two number mirrors of the municipalities and two short item lists. A master is held as a fixed number of
// grid rows of cell texts (CodeGridRows, column 1 the code).
#include <QSet>
#include <QString>
#include <vector>

#include "settings/CodeMasterEditor.h"
#include "settings/MasterBackup.h"

namespace doza {

inline constexpr int kCaseMasterCount = 9;
inline constexpr int kCaseAppraiserMaster = 4;
// The backup dialog's sets of the case-master folder: the whole folder and the staging folder.
inline constexpr MasterBackupSets kCaseMasterSets{"MST", "MST_BK"};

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
// The grid's row count: 10, 50, 200, 600, 50 and 50 for masters 1 to 5 and 9; 0 otherwise. The appraiser
// grid grows beyond its 600 rows to hold every coded record of its file.
int CaseMasterRows(int no);
// The master's file in the basic master folder "KIHON/MST" under the program folder (same name).
QString CaseMasterBasePath(int no, int prefCode);
// The files of a marked master that a backup stages: "mst_" + no + ".MDB" for masters 1 and 2, every
// prefecture's file ("mst_" + no + "_??.MDB") otherwise.
QString CaseMasterBackupPattern(int no);

// One master as the editor shows it.
struct CaseMasterGrid {
    int no = 0;
    int prefCode = 0;
    CodeGridRows rows;
    // The appraiser codes the grid was loaded with: a save removes these before writing the grid, so that
    // records a full grid could not hold stay.
    QSet<double> loadedCodes;
    // The appraiser table is emptied before the grid is written (an import that replaces the master).
    bool replaceAll = false;
    // False when the source could not be read (a missing basic master): the rows are empty then.
    bool loaded = true;
};

// An empty grid of the master: its rows, each with one empty text per column (the import fills it).
CaseMasterGrid kan_mst1_sp_init(int no, int prefCode);
// Loads a master (made when missing) into its grid rows, sorted by code with the rows without a code last.
// fromBasic reads the basic master's copy instead (made writable first); the user's file is not touched.
CaseMasterGrid kan_mst1_get(int no, int prefCode, bool fromBasic = false);
// Writes the grid back in one transaction; after the municipalities also the two number mirrors.
void kan_mst1_put(const CaseMasterGrid &grid);
// Writes the number mirrors (masters 6 and 7) from a municipality grid: 標準地番号 and 基準地番号 of row r
// into row r.
void kan_mst1_put_HyokiNo(const CaseMasterGrid &grid);
// Writes a municipality or appraiser grid into the standard-site code master of its prefecture (sicd_3pp,
// sicd_4pp), row r into 行番号 r. Appraiser rows without a code leave the record of their row as it was.
// Other masters do nothing.
void kan_mst1_put_SI(const CaseMasterGrid &grid);

} // namespace doza
