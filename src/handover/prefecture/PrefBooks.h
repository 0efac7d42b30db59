#pragma once
// The run the two prefectural workbooks share: the questions, the databases held for the run, one sheet of
// plain values with its header row, one row per ticked lot, the save and the closing question.
#include <QString>
#include <QStringList>
#include <functional>

#include "handover/prefecture/PrefExport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"

namespace doza {

class Recordset;
class XlsSheet;

inline constexpr const char16_t *kPriceListBookTitle = u"鑑定評価価格一覧表";
inline constexpr const char16_t *kTimeRateBookTitle = u"標準宅地の時点修正率一覧表";

// Row 1 of each workbook, columns A onwards.
const QStringList &PriceListBookHeaders();
const QStringList &TimeRateBookHeaders();

// The databases a run holds exclusively while it writes.
struct PrefBookDbs {
    Database reg;  // SI_<ccc>_H.MDB
    Database memo; // SI_<ccc>_M.MDB
    Database rate; // SI_OPT_006.MDB, opened only for the rate workbook
};

// One row of the sheet (zero-based) for one lot; the cells not set stay empty.
using PrefBookRowWriter = std::function<void(XlsSheet &sheet, int row, const LotKey &lot)>;

struct PrefBookKind {
    QString title;       // sheet name, file name after the municipality code, overwrite question
    QStringList headers; // row 1
    bool withRateList = false;
    // Opens what the rows read (once for the run) and gives the row writer.
    std::function<PrefBookRowWriter(PrefBookDbs &dbs)> open;
};

// The whole run for the request; it tells the user every stop and failure itself.
void RunPrefBook(const PrefExportRequest &request, const PrefBookKind &kind);

// Cell helpers: a number cell; a text cell (an empty text leaves the cell empty, as the spreadsheet keeps it).
void PutNumber(XlsSheet &sheet, int row, int col, const Recordset &rs, const QString &field);
void PutText(XlsSheet &sheet, int row, int col, const QString &text);
void PutText(XlsSheet &sheet, int row, int col, const Recordset &rs, const QString &field);

} // namespace doza
