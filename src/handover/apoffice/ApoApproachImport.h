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
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class ApoCaseGrids;
class GridModel;
struct Rec00701;
struct Rec00703;

// The lot being imported, as the import run takes it from a ticked row of the lot grid.
struct ApoApproachLot {
    double shikuNo = 0; // 市ｺｰﾄﾞ; 0 does nothing
    QString lotNo;      // 標準宅地
    double lotNo1 = 0;  // not used: the key's 標準宅地番号１ is 0
    double lotNo2 = 0;
};

// What a converter leaves for the import screen.
struct ApoApproachResult {
    bool ok = false;      // nothing failed (a missing file or no matching line is not a failure)
    bool written = false; // the lot's record was written
    LotKey screenKey;     // the key written, its first two parts the title's (the approach screen's lot key)
};

using ApoApproachStatus = std::function<void(const QString &)>;

// The key a matching 00701.TXT line gives: 市区町村№ from its column 2, 市区町村 the lot grid's name of the same
// row (trailing blanks removed), the lot-number text, 0 and the lot number.
LotKey ApoApproachKey(const Rec00701 &line, const QString &shikuName, const ApoApproachLot &lot);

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
// line for each row, and write the first line that belongs to the lot. The approach screen's lot key
// (SI_05 to SI_08) is set to the key written.
ApoApproachResult DATA_SI_05(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                             const ApoCaseGrids &grids, const ApoApproachLot &lot,
                             const ApoApproachStatus &status = {});
ApoApproachResult DATA_SI_06(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                             const ApoCaseGrids &grids, const ApoApproachLot &lot,
                             const ApoApproachStatus &status = {});
ApoApproachResult DATA_SI_07(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                             const ApoCaseGrids &grids, const ApoApproachLot &lot,
                             const ApoApproachStatus &status = {});
ApoApproachResult DATA_SI_08(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                             const ApoCaseGrids &grids, const ApoApproachLot &lot,
                             const ApoApproachStatus &status = {});

} // namespace doza
