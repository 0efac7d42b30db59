#pragma once
// The replacement forms: what the print run hands its drawers, the drawers of the eleven form kinds, and the
// routines every drawer prints its point and lot numbers with.
#include <QString>
#include <optional>

namespace doza {

class GridModel;
class ReportPage;

// The options of the replacement-forms screen as the drawers read them.
struct ReplacementOptions {
    int kind = 1;                    // form kind 1 to 11
    bool pageNumbers = true;         // Check1 "ページ番号をつける"
    bool lotNumberInRemarks = true;  // Check2 "備考欄に標準宅地番号を印刷する。"
    bool memoPriceCaption = false;   // Check3 "「メモ価格」と印刷する"
    bool timeRateOver100 = false;    // Check4 "時点修正率は分子を100にする"
    const GridModel *workList = nullptr; // the ticked lots of a list kind, in the replacement list's columns
};

// One ticked lot of a per-lot kind: key parts 1 to 5, its 略称 and its page number (none when page numbers
// are off).
struct ReplacementLot {
    double shikuNo = 0;
    QString cityName;
    QString lotNumber;
    double number1 = 0, number2 = 0;
    QString ryaku;
    std::optional<double> page;
};

// Per-lot drawers (kinds 1, and 2 and 3): draw and close their own pages in the open job.
void Opt05_PointCorrectionPage(const ReplacementOptions &options, const ReplacementLot &lot, int mode);
void Opt05_PointReportPage(const ReplacementOptions &options, const ReplacementLot &lot, int mode);
// List drawers over options.workList: kinds 4, 5, 9 and 10 ("公示1月", "調査1月", "公示7月", "調査7月"), and kinds
// 6, 7, 8 and 11 (list codes 1 to 4).
void Opt05_MinistryPointList(const ReplacementOptions &options, const QString &listText, int mode);
void Opt05_CorrectionRateList(const ReplacementOptions &options, int listCode, int mode);

// The price of a point corrected by its time-correction and standardization rates (a rate of 0 corrects
// nothing), rounded half up to three significant digits.
double CorrectedPointPrice(double price, double timeRate, double standardizationRate);
// The number part of a point number, in full-width characters.
QString PointNumberText(const QString &name, double number1, double number2);
// Writes a standard-lot number into the fields "宅地1-" to "宅地4-" + suffix of the page.
void PutReplacementLotNumber(ReportPage &page, const QString &lotNumberText, double number1, double number2,
                             const QString &suffix, const std::optional<QString> &override = std::nullopt);

} // namespace doza
