#pragma once
// The development case card print (造成事例カード印刷, dialog "Qv_SI_Z01_P01") without its window: the options the
// dialog keeps in "Vovov.ini", the page sequence of one case, the run over the ticked rows of the case data list,
// the run over the case the development card shows, and the one-file PDF of the master copy. The pages read the
// card record of the development card (DevelopmentCardKind) and the options, never a form.
#include <QString>
#include <functional>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/development/DevCardPage1.h"

namespace doza {

class CardBuffer;
class GridModel;
struct CaseKey;

// The key prefix of the credit texts: "HYOKA_" for the report-mode options.
QString DevCardHyokaKey(bool hyokaPrn);
// Reads the options as the dialog loads them: the checks only once they have been saved, the credits under the
// prefix, the ○ label (an index outside 0 to 2 reads as 0), copies 1 and the PDF level ("2" when not saved).
void LoadDevCardPrintOptions(DevCardPrintOptions &options, bool hyokaPrn, const QString &iniFile = QString());
void SaveDevCardPrintOptions(const DevCardPrintOptions &options, bool hyokaPrn, const QString &iniFile = QString());
// The three credit choices: the two public map credits and the configured credit of the case drawings' map data
// (left out while it is not configured).
QStringList DevCardCreditChoices();

// Duplex only when all three pages print: otherwise SSCheck2 is cleared. Returns the duplex flag of the run.
int DevCardRunDuplex(DevCardPrintOptions &options);

// Brings a case onto the development card; a case that is not stored leaves a cleared card. The default loads
// into developmentCardSession().card with nothing saved on the way; tests replace it. Returns the previous one.
using DevCardLoader = std::function<CardBuffer &(const CaseKey &key)>;
DevCardLoader SetDevCardLoader(DevCardLoader loader);
CardBuffer &LoadDevCardCase(const CaseKey &key);
// True when the development case database of the work file exists (what the runs test before each case).
bool DevCaseDbExists();

// "ただ今、「" key "」印刷中・・・".
QString DevPrintingStatus(const CaseKey &key);

// The ticks of the case data list (column 1 "1"; 管理１ column 2, 管理２ column 3).
bool IsDevListRowTicked(const GridModel &list, int row);
int CountDevListTicks(const GridModel &list);

class DevCardPrinter {
public:
    DevCardPrintOptions options;
    SitePrintProgress progress;
    bool askOpenPdf = true; // EndPrintJob offers to open the PDF; off during CreatePDF

    bool HyokaPrn() const { return m_hyoka; }
    // A change reads the options again under the other prefix.
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return DevCardHyokaKey(m_hyoka); }
    void LoadPrintOptions() { LoadDevCardPrintOptions(options, m_hyoka); }
    void SavePrintOptions() const { SaveDevCardPrintOptions(options, m_hyoka); }

    // The pages of one case in the order and style the options choose.
    void PrintPages(const CardBuffer &card, int duplex) const;
    // The ticked rows of the list, each loaded onto the card; in printer mode the ticks are cleared at the end.
    void PRN_MAIN(GridModel &list, int duplex);
    // The case the card shows.
    void PRN_MAIN2(const CardBuffer &card, int duplex);
    // The shown case into that PDF file without the open question; false (nothing printed) for an empty name.
    bool CreatePDF(const QString &fileName, const CardBuffer &card);

private:
    void setStatus(const QString &text);
    bool m_hyoka = false;
};

} // namespace doza
