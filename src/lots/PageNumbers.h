#pragma once
// The page numbers the appraiser gives each report form of each lot on the report print dialog, kept in
// "SI_PAGE.MDB" (one row per lot and form name).
namespace doza {

class GridModel;

// The print dialog's page-number grid (vaSpread2): one lot per row with its number in columns 3 to 5 and its
// municipality number and name in columns 21 and 22; columns 6 to the third-last are the report forms, each
// headed (row 0) by the form's name, their cells the page numbers.
inline constexpr int kPageGridFirstFormCol = 6;

// Fills the page-number cells from the stored page numbers (a row stored under "H30" + the form's name counts
// for the form). A missing file is made empty and reported.
void LoadPageNumbers(GridModel &grid);

// Stores every page-number cell (an empty one as the empty text) under the plain form name, in one
// transaction, and reports it. Failures are thrown, leaving the file as it was.
void SavePageNumbers(GridModel &grid);

} // namespace doza
