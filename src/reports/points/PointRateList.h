#pragma once
// The correction-rate lists of the points (dialog "SI_KJN_P02") without the window: four points on the first
// page and seven on every later one, on the official forms "QvSI_KOHOSEI_1.crf" … "_4" or the benchmark forms
// "QvSI_COHOSEI_1.crf" / "_2", for the ticked rows of the case data list or for the point on the master screen.
#include <QString>
#include <array>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/points/PointPrintData.h"

namespace doza {

inline constexpr const char *kPointRateListForm = "SI_KJN_P02";

struct PointRateListOptions {
    // 0/1 page number 印刷する / 印刷しない; 2 総務省 (no time correction), 4 一般, 3 青森市; 5 なし, 6 standard
    // number, 7 手入力.
    std::array<bool, 8> option{true, false, true, false, false, true, false, false};
    bool check1 = true; // 個性率が無い場合は、「標準画地」と印刷する
    bool check2 = true; // 「殿」を印刷する
    bool check3 = true; // 不動産鑑定士名は印刷しない
    QString imTxt;
};
// The work folder's "Vovov.ini", section SI_KJN_P02; a missing or empty key keeps the default.
QString PointRateListIni();
void LoadPointRateListOptions(PointRateListOptions &options);
void SavePointRateListOptions(const PointRateListOptions &options);

// Era name and era year of the first day of the month one year earlier ("令和6" for 令和7, month 1).
QString PrevYearEraText(const QString &era, double year, double month);
// The first day of the month as "YYYYMMDD" (one year earlier when back); empty for no valid date.
QString PriceDateKey(const QString &era, double year, double month, bool back);
// The price date the chosen form expects, from the work file's price point.
QString ExpectedPriceDate(const QString &kind, const PointRateListOptions &options);
bool MatchesFormYear(const QString &kind, const PointRateListOptions &options, const QString &era, double year,
                     double month);
// The corrected price: price × time ÷ 100 × 100 ÷ standardization (a rate 0 counts as none), by the 標準価格
// rounding.
double keisan1(double price, double timeRate, double standardization);
// Pages for n points: 4 on the first, 7 on every later one.
int PointRateListPages(int points);

// Captions of the official options 2, 4 and 3 for the work file's price point.
QString PointRateOptionCaption(int option);

class PointRateListPrinter {
public:
    QString kind = kOfficialKind;
    PointRateListOptions options;
    SitePrintProgress progress;

    // PRN_MAIN: the ticked rows of the list, in order (the ticks stay).
    void PrintTicked(DataListState &list, int mode);
    // PRN_MAIN2: the point on the master screen, whose price date is checked against the form first.
    void PrintShown(const PointKey &key, const QString &era, double year, double month, int mode);

private:
    QString formFile(bool firstPage) const;
    std::unique_ptr<ReportPage> openPage(int pageNo, int mode, bool halfWidthNumber);
    // Fills row r of the page from the point; false when it is not in the database.
    bool fillRow(ReportPage &page, const PointKey &key, int row, bool withTitle);
};

} // namespace doza
