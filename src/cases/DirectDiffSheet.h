#pragma once
// The rent-case difference sheet of the direct-method card (賃貸事例格差計算表): its difference rows for the
// subject lot and for each of its three rental cases, kept in "SI_S01_H.MDB" of the work folder. The sheet
// form binds its grid vaSpread2 to `rows`.
#include <QString>
#include <functional>

#include "grid/GridModel.h"

namespace doza {

struct DirectDiffSheet {
    static constexpr int kLastRow = 31; // rows beyond are neither read nor written
    static constexpr int kSubjectCol = 4;
    // Content column of rental case 1..3 (6, 9, 12); its difference lies in the column to the right.
    static constexpr int RentalCol(int i) { return 3 * (i - 1) + 6; }

    GridModel rows;                 // vaSpread2: column 1 the factor names
    QString status;                 // Label2
    int *cardLoading = nullptr;     // the direct-method card's loading flag, 1 while rows are read
    std::function<void(bool)> busy; // hourglass on (true) or off, the sheet repainted
};

// Whose rows: 種類 "対象地" with the subject key (管理番号 empty, numbers 0), or "賃貸事例" with the subject
// key and the rental case's key.
struct DiffRowsKey {
    QString kind;
    QString subject;
    double subject1 = 0;
    double subject2 = 0;
    QString caseNo;
    double caseNo1 = 0;
    double caseNo2 = 0;
};

// The block (条件) a sheet row belongs to: "建物格差修正" rows 2-7, "地域要因" rows 8-23, "基準階格差修正"
// rows 25-31; the empty text for the headings and the rows beyond.
QString DiffRowBlock(int row);

// Fills the sheet's rows of `key` into column `contentCol` (rental rows also their differences). A key that
// names no case does nothing; a missing database is created and nothing is read.
void S01H_LoadDiffs(DirectDiffSheet &sheet, const DiffRowsKey &key, int contentCol);

// Writes every row of the three blocks of `key` from column `contentCol`, in one transaction; creates the
// database when missing. A key that names no case writes nothing. Failures are thrown.
void S01H_SaveDiffs(DirectDiffSheet &sheet, const DiffRowsKey &key, int contentCol);

} // namespace doza
