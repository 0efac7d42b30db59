#pragma once
// The approach records of one standard lot written from an APOffice set: the sales comparison (SI_05.MDB), the
// income approach (SI_06.MDB), the cost approach (SI_07.MDB) and the comparison with the published points
// (SI_08.MDB). Each takes the lot's line of 00701.TXT (and of 00703.TXT for the reasons), fills the adopted case
// or point from the case grids the listing filled, and refreshes the lot's row of the price summary.
//
// Each write is one save of the lot (LotTransaction): the record and the summary row are all old or all new.
// Inside a save the caller holds (the import run of one lot) it joins that save and a failure is thrown to the
// caller; on its own a failure is shown and reported as false.
#include <QString>

#include "handover/apoffice/ApoConvert.h"

namespace doza {

class ApoCaseGrids;
class GridModel;
struct Rec00701;
struct Rec00703;

// The writers: the record of the lot's lines under the key into the work folder's database (created when
// missing), then the price summary; `key` receives the summary's first two parts. Database errors are thrown.
void WriteApoSalesRow(const Rec00701 &line, const Rec00703 &reasons, const QString &workFolder, LotKey &key);
void WriteApoIncomeRow(const Rec00701 &line, const Rec00703 &reasons, const ApoCaseGrids &grids,
                       const QString &workFolder, LotKey &key);
void WriteApoCostRow(const Rec00701 &line, const Rec00703 &reasons, const ApoCaseGrids &grids,
                     const QString &workFolder, LotKey &key);
void WriteApoPointRow(const Rec00701 &line, const ApoCaseGrids &grids, const QString &workFolder, LotKey &key);

// The converters: municipality number 0 does nothing; a required file missing from the staging folder ends
// quietly. They read 00701.TXT (and 00703.TXT) in step, one line per row of the lot grid, showing the status
// line for each row, and write the first line that belongs to the lot (`written` is 1, else 0). The approach
// screen's lot key (SI_05 to SI_08) is set to the key written, its first two parts the title's.
ApoConvertResult DATA_SI_05(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status = {});
ApoConvertResult DATA_SI_06(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status = {});
ApoConvertResult DATA_SI_07(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status = {});
ApoConvertResult DATA_SI_08(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status = {});

} // namespace doza
