#pragma once
// The correction-rate lists of the replacement forms (list codes 1 to 4), and what the replacement-form list
// drawers share: the paging of the work list, the lots of its rows, the point of a lot's published-point record,
// the issuer block of a first page and the page opening.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "lots/LotKey.h"
#include "reports/lists/ReplacementForms.h"
#include "reports/points/PointPrintData.h"

namespace doza {

class Database;

inline const QString kReplacementScreen = QStringLiteral("SI_OPT_005");

// Pages of a list of n lots: three on the first page, five on every further one.
int ReplacementListPages(int lots);
// The work-list row (from 1) of slot j of page p.
int ReplacementListRow(int page, int slot);
inline int ReplacementListSlots(int page) {
    return page == 1 ? 3 : 5;
}

// A row of the work list: key parts 3 to 5 from columns 2 to 4 (column 2 right-trimmed) with the work file's
// parts 1 and 2, and the 略称 of column 5.
struct WorkListLot {
    LotKey key;
    QString ryaku;
};
WorkListLot WorkListLotAt(const GridModel &workList, int row);
// Makes the lot the report-lot key the page drawers read.
void SetReportLotKey(const LotKey &key);

// The lot's row of 主テーブル (sought on IDX1); false when it has none.
bool ReadLotRow(Database &db, const LotKey &key, PointRecord &row);

// One point of a published-point record: the fields of prefix 公 (official) or 基 (benchmark).
struct ReplacementPoint {
    bool benchmark = false;
    QString era;
    double year = 0;
    QString name;
    double number1 = 0, number2 = 0;
    double price = 0, timeRate = 0, standardization = 0;
    QString items[6];
    double differences[6] = {};
    bool anyDifference() const;
    double correctedPrice() const;
    // "公示地番号Ａ": the name of an official point; the city name with its prefecture kind for a benchmark one.
    QString numberA() const;
    QString numberB() const;
};
ReplacementPoint PointOfRow(const PointRecord &row, bool benchmark);
// A record with no official price and a benchmark price is a benchmark point.
bool IsBenchmarkRecord(const PointRecord &row);

// The issuer block of a first page from the title record: 提出先, the issue number (centred by the setting; the
// labels 第 and 号 hidden by the setting), the issue date in full width, the office, and the appraiser's name
// unless it is to be written by hand. `qualification` writes 資格 into its own field; otherwise a title of
// 不動産鑑定士 is struck out on the pre-printed one.
void PutIssuerBlock(ReportPage &page, const PointRecord &title, bool qualification);
// The title record as ReadTitleRecord gives it; a title database that cannot be read counts as none, so that
// the page is completed without it.
bool ReadTitleOrNothing(PointRecord &title);

// "様式１の不動産鑑定士名は印刷しない(手書きする)" of the report print dialog: its current value while the dialog is
// open, else the value it stored in the work folder's "Vovov.ini" when it closed (on when nothing is stored).
// A reader of the current value may be installed; it gives none while the dialog is not open.
using AppraiserNameOption = std::function<std::optional<bool>()>;
AppraiserNameOption SetAppraiserNameOption(AppraiserNameOption reader);
bool AppraiserNameByHand();

// Opens a page of the form for the replacement-forms screen: its saved paper, the job begun with the first page,
// the page font; none when the form is missing.
std::unique_ptr<ReportPage> OpenReplacementPage(const QString &formFile, int mode, int offsetX = 0, int offsetY = 0);

// The fixed texts of the lists.
QString PageNumberText(int page); // "№  " + page
QString RateText(double rate);    // "##0.0"
QString PriceText(double price);  // "#,###", empty for 0

} // namespace doza
