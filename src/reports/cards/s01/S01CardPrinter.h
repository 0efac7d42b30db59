#pragma once
// The direct-method card print (dialog "Qv_SI_S01_P01") without its window. Unlike the other card prints it loads
// no case onto the card: the runs open the work folder's "SI_S01.MDB" and the two sheets read the case's stored
// rows. The list print first brings each ticked case in line with its lot's register record.
#include <QString>

#include "platform/db/Database.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/s01/S01CardOptions.h"

namespace doza {

class GridModel;
struct DirectSheetOut;
using DirectSheetFill = void (*)(const DirectSheetOut &, Recordset &, Recordset &, const QString &, double);

// The work folder's direct-method case database, whatever the storage mode.
QString S01WorkCaseDbPath();
// 値 of the case's row (頁番号, 値番号) of the value table; 0 when there is none or it is empty.
double GET_JireiData(Recordset &values, const QString &kanri1, double kanri2, double pageNo, double valueNo);

class S01CardPrinter : public CardPrintRun {
public:
    S01CardPrinter();

    S01CardOptions options;
    // The case the sheets print; the runs set it before each sheet.
    QString kanri1;
    double kanri2 = 0;

    // The ticked rows of the case data list (its columns 6 to 8 name the case's standard lot), and the case
    // whose key the card shows as the database holds it: both within the work folder's "SI_S01.MDB", nothing
    // at all without it.
    void PRN_MAIN(GridModel &list, int duplex) override;
    void PRN_MAIN2(CardBuffer &card, int duplex) override;
    void PRN_MAIN_H24(GridModel &list, int duplex) { PRN_MAIN(list, duplex); }
    void PRN_MAIN2_H24(CardBuffer &card, int duplex) { PRN_MAIN2(card, duplex); }
    // The income sheet and the expense and capitalization sheet of the case key; nothing for a key without a
    // header row. Each opens its own page with a begin-job request; bStartDoc is not read.
    void PRN_01_1_H24(int duplex, bool &bStartDoc);
    void PRN_01_2_H24(int duplex, bool &bStartDoc);

    void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) override;
    void PrintListRow(const GridModel &list, int row, const CaseKey &key, int duplex, bool &bStartDoc) override;

    // Open while the sheets of a case print.
    Database &caseDb() { return m_db; }

private:
    // Loads the dialog's printer settings; false when the work folder has no "SI_S01.MDB".
    bool caseDbReady();
    void printSheets(int duplex, bool &bStartDoc);
    // Seeks the case's header row (none: no page), opens the form, writes 標準宅地番号 and the sheet's fields.
    void printSheet(const QString &drawer, const QString &form, DirectSheetFill fill, int duplex);

    Database m_db;
};

} // namespace doza
