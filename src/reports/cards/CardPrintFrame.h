#pragma once
// The run shared by the four case-card print dialogs, without their windows: the print over the ticked rows of
// the case data list (copies as whole sets in grid order, one print job per run), the print of the case the card
// shows, and the one-file PDF of the master copy. What differs between the dialogs is one table row
// (CardFrameTraits); what a case prints is the dialog's own PrintLayouts.
#include <QString>

#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class CardBuffer;
class CaseCardSession;
class GridModel;
struct CaseKey;

struct CardFrameTraits {
    const char *formName;          // "Qv_SI_T01_P01": INI section and printer-settings key
    CaseCardSession &(*session)(); // the kind's card the runs load cases onto
    const char *dbFile;            // the kind's case database for JireiDB_Path ("T01.MDB")
    bool clearTicksInPrinterMode;  // a list print unticks each processed row in printer mode
    bool meterToZeroAtEnd;         // the meter goes back to 0 after a list print
    bool dialogAsksOpenPdf;        // the open-PDF question follows the dialog's flag (else always asked)
    bool shownEndsOnlyWithDb;      // the shown-case print ends the job only when the database exists
    bool beginEveryCopy;           // the shown-case print starts each copy on a new front page
    bool hasCopies;                // 印刷部数 counts (else 1)
};
extern const CardFrameTraits kT01Frame;
extern const CardFrameTraits kS01Frame;
extern const CardFrameTraits kS02Frame;
extern const CardFrameTraits kS05Frame;

// What a dialog hands to a run.
struct CardFrameState {
    int mode = 0;            // 0 printer, 1 preview, 2 PDF
    int copies = 1;          // imNumber1
    int pdfQuality = 2;      // imNumber2(0)
    bool askOpenPdf = false; // the dialog's open-PDF flag (false from load; CreatePDF sets it)
    SitePrintProgress progress;
};

class CardPrintRun {
public:
    explicit CardPrintRun(const CardFrameTraits &traits) : m_traits(traits) {}
    virtual ~CardPrintRun() = default;
    CardPrintRun(const CardPrintRun &) = delete;
    CardPrintRun &operator=(const CardPrintRun &) = delete;

    const CardFrameTraits &traits() const { return m_traits; }
    CardFrameState state;

    // The chosen layouts of the case on the card. bStartDoc is true until the first layout of the run has been
    // printed; each layout clears it.
    virtual void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) = 0;
    // One ticked row: the case is loaded onto the kind's card (LoadCaseForPrint) and its layouts printed. A
    // dialog that reads its cases otherwise overrides it.
    virtual void PrintListRow(const GridModel &list, int row, const CaseKey &key, int duplex, bool &bStartDoc);
    // The kind's case database exists (tested before each case).
    virtual bool CaseDbExists() const;

    // The ticked rows of the list; no ticked row: nothing at all happens. A dialog that needs its own database
    // open around the run overrides both and calls these.
    virtual void PRN_MAIN(GridModel &list, int duplex);
    // The case the card holds (no load).
    virtual void PRN_MAIN2(CardBuffer &card, int duplex);
    // The shown case into that file without the open question; false (nothing printed) for an empty name.
    bool CreatePDF(const QString &fileName, CardBuffer &card, int duplex);

protected:
    void setStatus(const QString &text);
    // The copies the run prints (1 where the dialog has none).
    int copies() const;

private:
    // Meter and page counter reset; the number of sets the run prints.
    int startRun(int casesPerCopy);
    // Ends the job (EndPrintRun) and tells its end; false when the document could not be completed.
    bool endJob();
    const CardFrameTraits &m_traits;
};

// A list row counts as ticked when its column 1 reads as true ("1", "-1", "True").
bool IsPrintListRowTicked(const GridModel &list, int row);
int CountPrintListTicks(const GridModel &list);
// "ただ今、「" 管理１ "－" 管理２ ("######") "」印刷中・・・".
QString CasePrintingStatus(const CaseKey &key);

} // namespace doza
