#pragma once
// The run shared by the four case list print dialogs, without their windows: the ticked rows of the case data
// list, a fixed number of rows to a page; each ticked row takes its slot on the page, and a row whose case
// database exists is loaded onto its kind's card and drawn by the dialog's row drawer.
#include <QString>
#include <memory>

#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class CardBuffer;
class CaseCardSession;
class GridModel;
class ReportPage;

// What differs between the four list dialogs (one row each).
struct ListFrameTraits {
    const char *formName;          // "Qv_SI_T01_P02": INI section and printer-settings key
    const char *title;             // Label2
    CaseCardSession &(*session)(); // the kind's card the rows are loaded onto
    const char *dbFile;            // the kind's case database for JireiDB_Path
    int duplexCheck;               // index of the duplex check box (SSCheck1 or SSCheck2)
    bool hasCityName;              // SSCheck1 "市区町村名＋所在地で印刷する"
    bool hasPaper;                 // SSOptPaperSize A4 / B4
    int rowsA4, rowsB4;
    int pageNoWidth, pageNoY; // A4: the page number right-aligned in the box from x 0
    bool shortMenu;           // "印刷設定", separator, "終了" (index 3)
    bool stayOpenAfterPreview;
    bool meterToZeroAtEnd;
    bool recolours; // options and check boxes recolour when clicked
};
extern const ListFrameTraits kT01ListFrame;
extern const ListFrameTraits kS01ListFrame;
extern const ListFrameTraits kS02ListFrame;
extern const ListFrameTraits kS05ListFrame;

struct ListPrintOptions {
    bool cityName = true; // SSCheck1 of the dialogs that have it
    bool duplex = false;
    bool b4 = false; // SSOptPaperSize(1)
    int style = 0;   // transaction list: SSOption1, 0 宅地, 1 宅地見込地 (not saved)
};
// The check boxes are read only once saved (key "SSCheck1" set); the paper always.
void LoadListPrintOptions(const ListFrameTraits &traits, ListPrintOptions &options, const QString &iniFile = {});
// Check boxes as "-1" / "0", the paper as "1" for B4 else "0".
void SaveListPrintOptions(const ListFrameTraits &traits, const ListPrintOptions &options, const QString &iniFile = {});

class CaseListRun {
public:
    explicit CaseListRun(const ListFrameTraits &traits) : m_traits(traits) {}
    virtual ~CaseListRun() = default;
    CaseListRun(const CaseListRun &) = delete;
    CaseListRun &operator=(const CaseListRun &) = delete;

    const ListFrameTraits &traits() const { return m_traits; }
    ListPrintOptions options;
    int mode = 0; // 0 printer, 1 preview, 2 PDF
    SitePrintProgress progress;

    int rowsPerPage() const;
    bool b4() const { return m_traits.hasPaper && options.b4; }
    // The form of the pages by the current options.
    virtual QString pageForm() const = 0;
    // One case of the card at slot 1.. of the page.
    virtual void drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) = 0;

    // Nothing without a ticked row; in printer mode each ticked row reached is unticked.
    void PRN_MAIN(GridModel &list, int duplex);
    // The page with its number; none when its form cannot be opened.
    std::unique_ptr<ReportPage> PRN_01_START(int pageNo, int duplex);
    // An even page of a duplex run has its layer shifted; then the page is output.
    void PRN_01_END(std::unique_ptr<ReportPage> &page, int duplex, int pageNo, int pageCount);
    bool CaseDbExists() const;

private:
    const ListFrameTraits &m_traits;
};

} // namespace doza
