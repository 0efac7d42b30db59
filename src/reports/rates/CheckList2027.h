#pragma once
// The check lists of the fluctuation-rate wizard: 35 grid rows a page on "CheckList1_2027.crf" (one column)
// or "CheckList2_2027.crf" (category and content), with the print date and "page/pages" on every page.
namespace doza {

class GridModel;

// Column 1 of every grid row. Without rows: "印刷したい宅地に印をつけて下さい" and false; false also when the
// form cannot be opened or the job cannot be completed.
bool H24_CheckList2027(int mode, const GridModel &grid);
// Column 1 the category, column 2 the content; rows hidden in the grid are left out.
bool H24_CheckList2027Kubun(int mode, const GridModel &grid);

// Makes H24_CheckList2027 the wizard's check-list printer.
void InstallRateCheckLists();

} // namespace doza
