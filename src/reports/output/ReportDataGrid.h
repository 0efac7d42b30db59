#pragma once
// Gathering the appraisal report data of a work folder: the work folder's databases are attached to the
// screen's temporary database for one listing, the parent sites are read by one query over all of them, and
// the rows are written into the screen's grid cell by cell.
#include <QString>
#include <QStringList>
#include <vector>

#include "lots/LotKey.h"
#include "reports/output/AttachedFiles.h"
#include "reports/output/ReportDataColumns.h"

namespace doza {

class Database;
class GridModel;

// The files the appraisal report data needs (the register database last).
QStringList AppraisalRequiredFiles(const ReportDataFolder &f);
// The first of them that is missing, or "".
QString FirstMissingFile(const QStringList &files, const QString &folder);

// Keys of the parent sites (親 1) in the order of 位置; empty when SI_04 cannot be read.
std::vector<LotKey> ParentSiteKeys(Database &temp, const ReportDataFolder &f);

// One query for all parent sites; false (no rows) when a database cannot be attached or the query fails.
// The common rows (title, condition) are left in `common`, the case codes in ctx.
bool LoadAppraisalRows(Database &temp, const ReportDataFolder &f, std::vector<SiteValues> &rows, SiteValues &common,
                       AppraisalDataContext &ctx);

// Writes one cell: a number cell with the places, or a text cell of at most 9999 characters.
void SetGridCell(GridModel &grid, int col, int row, const DataCell &cell);
// Makes every cell a text cell of at most 9999 characters; the number cells set later stay within +-1e15 and
// show digit groups.
void SetDataGridCellTypes(GridModel &grid);

// Row 0 = the headings; rows 1.. = the sites; one frozen column. Nothing at all for no sites.
void FillAppraisalGrid(GridModel &grid, const std::vector<SiteValues> &rows, const SiteValues &common,
                       AppraisalDataContext ctx, bool locationWithCity);

} // namespace doza
