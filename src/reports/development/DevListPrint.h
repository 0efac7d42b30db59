#pragma once
// The development case list print (造成事例　一覧印刷, dialog "Qv_SI_Z01_P02") without its window: the ticked cases
// of the case data list, eight lines to a landscape page, each line drawn from the development card after the case
// has been loaded onto it.
#include <QString>
#include <memory>

#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class CardBuffer;
class GridModel;
class ReportPage;

inline constexpr const char *kDevListPrintForm = "Qv_SI_Z01_P02";
inline constexpr const char *kDevListForm = "MST_Z1_1.crf";
inline constexpr int kDevListLinesPerPage = 8;

struct DevListPrintOptions {
    bool SSCheck1 = true;  // 市区町村名＋所在地で印刷する
    bool SSCheck2 = false; // 両面印刷する: the layer of even pages is shifted
    int mode = 0;          // 0 printer, 1 preview, 2 PDF
};
// Read only once saved (key "SSCheck1" set); written as "-1" / "0".
void LoadDevListPrintOptions(DevListPrintOptions &options, const QString &iniFile = QString());
void SaveDevListPrintOptions(const DevListPrintOptions &options, const QString &iniFile = QString());

// A new page of the list with its page number; none when the form cannot be opened.
std::unique_ptr<ReportPage> PRN_01_1_START(int pageNo, int duplex, int mode);
// Line 1 to 8 of the page from the card.
void PRN_01_1(ReportPage &page, const CardBuffer &card, int line, int pageNo, const DevListPrintOptions &options);
// An even page of a duplex run has its layer shifted; then the page is output.
void PRN_01_1_END(std::unique_ptr<ReportPage> &page, int duplex, int pageNo, int mode);

class DevListPrinter {
public:
    DevListPrintOptions options;
    SitePrintProgress progress;
    // Nothing without a ticked row; in printer mode the tick of every row reached is cleared.
    void PRN_MAIN(GridModel &list, int duplex);
};

} // namespace doza
