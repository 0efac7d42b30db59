#pragma once
// Which layouts of one transaction case print, by the card options: on A4 pages each drawer opens its own, on one
// B4/A3/A4 sheet the card and its position map share the sheet that the dispatch opens and closes. The card
// dialog's runs and the appraisal report's adopted-case print both go through it, each with its own print mode
// and printer-settings key.
#include <QString>
#include <functional>

#include "reports/cards/t01/T01Drawers.h"

namespace doza {

class CardBuffer;
struct TransactionCardOptions;

struct T01LayoutContext {
    int mode = 0;                                         // 0 printer, 1 preview, 2 PDF
    int styleVariant = 6;                                 // the work file's style variant code
    QString printerKey = QStringLiteral("Qv_SI_T01_P01"); // "QvPrinter.ini" key of every page opened
    QString siteNumber;                                   // PRN_01_6's lot number text ("" in the dialog)
};

// The chosen layouts of the case; bStartDoc is the run's begin-job flag, cleared once a layout has begun the job.
void PrintT01Layouts(const TransactionCardOptions &options, const CardBuffer &card, int duplex, bool &bStartDoc,
                     const T01LayoutContext &context);

// One layout by its drawer's name, a test's drawer when one is set; a failing layout is passed over.
void DrawT01Layout(const QString &name, const T01CardCall &call);

// The drawers the dispatch calls, by name ("PRN_01_5_M", "PRN_01_2", ...). Tests put their own in; an empty
// drawer restores the real one. Returns the previous one.
using T01CardDrawer = std::function<void(const T01CardCall &)>;
T01CardDrawer SetT01CardDrawer(const QString &name, T01CardDrawer drawer);

} // namespace doza
