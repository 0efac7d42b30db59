#pragma once
// Printing the adopted cases of the ticked sites as transaction case cards: the commands of the adopted-case tab
// (printer, preview, one PDF per site) and the run that walks the ticked sites and their five case slots and prints
// each case through the card dialog's layout dispatch, with the report's own print mode and printer key. The ticks
// of the list are never changed.
#include <QString>
#include <functional>

#include "reports/appraisal/AdoptedCaseOptions.h"

class QWidget;

namespace doza {

class CardBuffer;
class GridModel;
struct CaseKey;
struct ReportPrintState;

// Brings a case onto the card the drawers read; a case that is not stored leaves a cleared card (after a beep).
// The default loads from the work file's transaction case database; tests replace it. Returns the previous one.
using CaseCardLoader = std::function<CardBuffer &(const CaseKey &key)>;
CaseCardLoader SetCaseCardLoader(CaseCardLoader loader);

class AdoptedCasePrinter {
public:
    AdoptedCasePrinter(ReportPrintState &state, GridModel &list) : m_state(state), m_list(list) {}

    // The band's commands: "ID_印刷開始事例" (0), "ID_プレビュー事例" (1) and "ID_PDF出力事例" (the PDF folder is asked
    // first). `owner` owns the folder browser.
    void PrintCommand(int mode);
    void PdfCommand(QWidget *owner);
    // Prints the ticked rows in the current output mode (state.giPrntKbn); in PDF mode the old files are deleted
    // first and the folder is offered to be opened at the end.
    void PRN_JIREI();
    // The run itself; duplex 1 when the card options ask for both sides.
    void PRN_JIREI_A4(int duplex);

    // The report-mode card options as the last run (or Disp_CardPaper) read them.
    const TransactionCardOptions &cardOptions() const { return m_cards; }
    // Rereads the card options and answers the paper label.
    QString Disp_CardPaper();

private:
    void printCase(const CaseKey &key, int row, int duplex, bool &bStartDoc);
    void setStatus(const QString &text);

    ReportPrintState &m_state;
    GridModel &m_list;
    TransactionCardOptions m_cards;
    bool m_pdfFailed = false;
};

} // namespace doza
