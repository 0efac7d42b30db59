#pragma once
// What the APOffice converters of one standard lot share: the lot they are given, what they leave for the
// import screen, the lot key a matching line gives, and the scan over the lot grid in step with the lot files,
// run as one save of the lot.
#include <QString>
#include <functional>
#include <stdexcept>

#include "handover/apoffice/ApoLotFiles.h"
#include "lots/LotKey.h"

namespace doza {

class Database;
class GridModel;
class LotTransaction;
class Recordset;

// The lot being imported, as the import run takes it from a ticked row of the lot grid.
struct ApoLotArgs {
    double shikuNo = 0; // 市ｺｰﾄﾞ; 0 does nothing
    QString lotNo;      // 標準宅地 without trailing blanks
    double lotNo1 = 0;  // not used by the converters: the key's 標準宅地番号１ is 0
    double lotNo2 = 0;
};

// What a converter leaves for the import screen.
struct ApoConvertResult {
    bool ok = false;  // nothing failed (no matching line is not a failure)
    int written = 0;  // matching lines written
    LotKey screenKey; // the key last written (the screen's lot key), empty when none
};

using ApoStatusLine = std::function<void(const QString &)>;

// A row refused after its problem was told: the caller's save is rolled back without a second word.
struct ApoRowRefused : std::runtime_error {
    ApoRowRefused() : std::runtime_error("row refused") {}
};

// The key a matching line gives: 市区町村№ from the key file's column 2, 市区町村 the grid's name (trailing blanks
// removed), the lot-number text, 0 and the lot number.
LotKey ApoLotKey(double shikuNo, const QString &shikuName, const ApoLotArgs &lot);


// The six pieces of a sentence from its first column joined in order, each trimmed at both ends or only of its
// trailing blanks.
QString ApoJoinPieces(const ApoLotRecord &rec, int first, bool trimBoth);

// A database of the work folder through the lot's save, made by `create` when missing. Throws when it cannot be
// opened.
using ApoCreateDb = void (*)(long fileNo, const QString &path, Database &db);
Database &ApoOpenWorkDb(LotTransaction &tx, const QString &workFolder, const QString &fileName, ApoCreateDb create);

// Reads the files in step, one line per row of the lot grid, showing the status line ("ただ今、" what "取込中・・・")
// for each row, and writes each row whose key file's line belongs to the lot (only the first when stopAtFirst),
// all in one save: its own, committed here, or the caller's, which it joins. A matching row whose files are short
// or ended is told and fails the call. On its own a failure is shown and gives ok false with nothing written;
// inside the caller's save it is thrown to the caller.
ApoConvertResult ApoScanLot(ApoLotFileSet &files, ApoLotFile keyFile, const GridModel &lotGrid, const ApoLotArgs &lot,
                            const QString &what, const ApoStatusLine &status, bool stopAtFirst,
                            const std::function<void(LotKey &)> &writeRow);

} // namespace doza
