#pragma once
// The tax bureau's layout of the report data: per parent standard site five grid rows (the comparable cases
// ａ, ｂ and ｃ, the official point, the benchmark point) in 30 columns. The work folder's databases are attached
// to the screen's temporary database for one listing and read by one query; the two breakdown tables are read
// once per listing into memory instead of one database open per cell.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "lots/LotKey.h"
#include "reports/output/ReportDataColumns.h"
#include "reports/output/ReportDataGrid.h"

namespace doza {

class Database;
class GridModel;

inline constexpr int kTaxBureauColumns = 30;
inline constexpr int kTaxBureauRowsPerSite = 5;

// The 30 headings (element 0 is column 1).
const QStringList &TaxBureauHeadings();

// The files the listing needs (the register database last).
QStringList TaxBureauRequiredFiles(const ReportDataFolder &f);

// The breakdown values of one listing.
struct TaxBureauLookups {
    // 取引宅地２ rows of page 4, values 8 to 13, by case and value number.
    QHash<QString, double> standardization;
    // サブテーブル rows of grid 2 of the sales-comparison record, by site, column and row.
    QHash<QString, double> areaGrid;

    double standardizationValue(const QString &kanri1, double kanri2, double valueNo) const;
    double areaGridValue(const LotKey &key, double column, double row) const;
    static QString caseKey(const QString &kanri1, double kanri2, double valueNo);
    static QString gridKey(const LotKey &key, double column, double row);
};

// One parent site of the listing: its key and its values by source (Lot: key and 印刷内容; Register, Decision,
// Summary, Sales, Point).
struct TaxBureauSite {
    LotKey key;
    SiteValues values;
};

// One query over the parent sites in the order of 位置; false (no sites) when a database cannot be attached or
// the query fails.
bool LoadTaxBureauRows(Database &temp, const ReportDataFolder &f, std::vector<TaxBureauSite> &sites,
                       TaxBureauLookups &lookups);

// The 30 cells of one of the five rows of a site (rowInSite 0-2 the cases, 3 official, 4 benchmark).
std::vector<DataCell> TaxBureauRowCells(const TaxBureauSite &site, int rowInSite, const TaxBureauLookups &lookups,
                                        bool locationWithCity);

// Row 0 = the headings, then five rows per site. Nothing at all for no sites.
void FillTaxBureauGrid(GridModel &grid, const std::vector<TaxBureauSite> &sites, const TaxBureauLookups &lookups,
                       bool locationWithCity);

// 値 of 取引宅地２ in the open work file's "SI_T01.MDB" under (管理１, 管理２, 頁番号, 値番号); 0 when there
// is no such row or no file.
double GET_HyojunkaHosei(const QString &kanri1, double kanri2, double pageNo, double valueNo);

// 値 of サブテーブル in the open work file's "SI_05.MDB" under the site key, grid number, column and row; 0
// when there is no such row or no file.
double GET_ChiikiKakusa(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2,
                        double gridNo, double column, double row);

} // namespace doza
