#pragma once
// The point card print (dialog "SI_KJN_P01") without its window: three point cards to a page on "SI_KOUJI.crf"
// (公示地) or "SI_KIJUN.crf" (基準地), for the ticked rows of the case data list or for the point on the master
// screen.
#include <QString>
#include <QStringList>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/points/PointPrintData.h"

namespace doza {

inline constexpr const char *kPointCardPrintForm = "SI_KJN_P01";
inline constexpr int kPointCardsPerPage = 3;
inline constexpr int kPointConditionFields = 26;

// The report form of the kind.
QString PointCardFormFile(const QString &kind);

// The texts of the fields 内容p-1 … 内容p-26 from the item rows (index 0 is field 1); an empty QString (null)
// leaves its field as the form has it.
QStringList PointConditionTexts(const PointRecord &record);

// Fills the card at position 1 to 3 from the record.
void FillPointCard(ReportPage &page, const QString &kind, const PointRecord &record, int position);

class PointCardPrinter {
public:
    QString kind = kOfficialKind;
    bool drawCards = true; // Option1: 0 印刷する / 1 印刷しない
    SitePrintProgress progress;

    // PRN_MAIN: the ticked rows of the list, in order; every tick is cleared. Nothing without a ticked row.
    void PrintTicked(DataListState &list, int mode);
    // PRN_MAIN2: the point whose key the master screen shows.
    void PrintShown(const PointKey &key, int mode);

private:
    std::unique_ptr<ReportPage> openPage(int pageNo, int mode, bool &formMissing);
    void fill(ReportPage &page, const PointKey &key, int position);
};

} // namespace doza
