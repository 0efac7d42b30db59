#pragma once
// The adopted-case tab "採用事例" of the report print dialog: the list vaSpread5 with its row buttons and the
// buttons 全ON / 全OFF, the paper label of the case cards, and the commands of the band "JireiBar".
#include <QString>

#include "reports/appraisal/AdoptedCasePrint.h"

class QLabel;
class QWidget;

namespace doza {

class GridModel;
class SpreadWidget;
struct ReportPrintState;

class AdoptedCaseTab {
public:
    AdoptedCaseTab(QWidget *owner, ReportPrintState &state, GridModel &list);

    // The tab's panel, made once.
    QWidget *buildPanel(QWidget *parent);
    SpreadWidget *spread() const { return m_spread; }
    QLabel *paperLabel() const { return m_lblYoshi; }

    // Rebuilds the list from the dialog's site grid.
    void LOAD_JIREI();
    // Rereads the card dialog's report-mode paper and duplex choice into the label.
    void Disp_CardPaper();
    // True when the id is one of the band's own commands (it has then been carried out).
    bool Command(const QString &id);
    void ListClick(int col, int row);
    void AllOn(bool on);

    AdoptedCasePrinter &printer() { return m_printer; }

private:
    QWidget *m_owner;
    ReportPrintState &m_state;
    GridModel &m_list;
    AdoptedCasePrinter m_printer;
    SpreadWidget *m_spread = nullptr;
    QLabel *m_lblYoshi = nullptr;
};

} // namespace doza
