#pragma once
// The report cover conditions of the work file ("SI_10.MDB"): per lot the inspection, witness, materials,
// issue and added conditions; once per work file the purpose, property type, type of value, appraisal
// conditions, their relation, the sentence pattern and the assessor number of the Tokyo Bureau form. The
// cover screen binds its list, inputs, combo and hint to this record.
#include <QString>
#include <array>

#include "grid/GridModel.h"

namespace doza {

struct ReportCoverEntry {
    // The list (vaSpread1): column 2 the lot number, 3 and 4 its two numbers (empty for 0), 5 to 16 the
    // conditions of the lot.
    static constexpr int kListCols = 16;
    static constexpr int kFirstConditionCol = 5;

    // Takes parts 1 and 2 of the key from the open work file.
    ReportCoverEntry();

    double shikuNo = 0; // 市区町村№
    QString shiku;      // 市区町村
    GridModel list;
    std::array<QString, 18> imText; // ImText1(0) to ImText1(17); these services use 7 to 12
    QString pattern;                // Combo1: the sentence pattern
    bool printAssessorNo = false;   // Check1 "評価員番号欄を印刷する"
    QString patternHint;            // Label_Bun
    bool patternHintShown = false;
};

// The longest text list column `col` takes: its field's size in characters (255 for columns 5 to 15); 0 when
// the field takes any length. A longer text would fail the whole save.
int ReportConditionMaxLength(int col);
// Whether the text fits column `col`; when it does not, the user is told which item takes how much.
bool ReportConditionFits(int col, const QString &text, const QString &caption);

// Lists the lots (the parent lots in tree order under the report format "H21標準様式", else every register lot
// in 整理番号 order) with their stored conditions, and fills the common conditions. A missing register or
// lot tree leaves the list empty.
void LoadReportConditions(ReportCoverEntry &entry);

// Writes every listed lot's conditions and the common conditions into "SI_10.MDB" (made when missing), in
// one transaction. Failures are thrown, leaving the file as it was.
void SaveReportConditions(ReportCoverEntry &entry);

} // namespace doza
