#pragma once
// The register and decision records of one standard lot written from the APOffice lot files: the register
// (主テーブル and サブテーブル of SI_<ccc>_H.MDB) from 0051.TXT and 00511.TXT, the decision (SI_09.MDB) from
// 0051.TXT, 00511.TXT, 00701.TXT and 00702.TXT, which also refreshes the lot's row of the price summary.
//
// Each call is one save of the lot (LotTransaction): the lot is all old or all new. Called inside a save the
// caller holds (the import run of one lot), it joins that save and a failure is thrown to it, so the caller's
// whole lot is rolled back; called on its own, a failure is shown and reported as false.
#include <QString>
#include <functional>
#include <stdexcept>

#include "lots/LotKey.h"

namespace doza {

class ApoLotFileSet;
class GridModel;

// The lot being imported, as the import run takes it from a ticked row of the lot grid.
struct ApoLotArgs {
    double shikuNo = 0; // 市ｺｰﾄﾞ
    QString lotNo;      // 標準宅地 without trailing blanks
    double lotNo1 = 0;  // not used by these converters
    double lotNo2 = 0;
};

// The key a matching line gives: 市区町村№ from the key file's column 2, 市区町村 the grid's name (trailing blanks
// removed), the lot-number text, 0 and the lot number.
LotKey ApoLotKey(double shikuNo, const QString &shikuName, const ApoLotArgs &lot);

// The register's 地積: 0051 column 138, or 137 when 138 is 0, minus column 139.
double ApoLotArea(const ApoLotFileSet &files);
// 略称: the lot-number text half-width and trimmed, then "-" and the lot number when it is not 0.
QString ApoAbbreviation(const QString &lotNo, double lotNo2);
// 標準価格文章 from the row's 00701 and 00702 lines and the lot's 収益価格 (0 when it has none).
QString ApoStandardPriceSentence(const ApoLotFileSet &files, double incomePrice);

// Writes the register record of the files' current row (0051.TXT and 00511.TXT read) under the key into the
// register database of the key's municipality in the work folder, creating it when missing. Throws database
// errors; runs inside the caller's save when there is one, else commits on its own.
void WriteApoRegisterRow(const ApoLotFileSet &files, const QString &workFolder, const LotKey &key);
// Writes the decision record of the current row (0051, 00511, 00701 and 00702 read) into SI_09.MDB of the work
// folder and refreshes the price summary; `key` receives the summary's first two parts (the title's). Throws as
// above.
void WriteApoDecisionRow(const ApoLotFileSet &files, const QString &workFolder, LotKey &key);

// A row refused after its problem was told: the caller's save is rolled back without a second word.
struct ApoRowRefused : std::runtime_error {
    ApoRowRefused() : std::runtime_error("row refused") {}
};

// What a converter leaves for the import screen.
struct ApoConvertResult {
    bool ok = false;  // nothing failed (no matching line is not a failure)
    int written = 0;  // matching lines written
    LotKey screenKey; // the key last written (the screen's lot key), empty when none
};

using ApoStatusLine = std::function<void(const QString &)>;

// The register converter: reads 0051.TXT and 00511.TXT of the staging folder in step, one line per row of the
// lot grid, and writes every line that belongs to the lot. A missing file is told (exclamation box) and nothing
// is written; municipality number 0 does nothing. All lines of one call are one save.
ApoConvertResult DATA_SI_02(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoLotArgs &lot, const ApoStatusLine &status = {});
// The decision converter: the same over 0051, 00511, 00701 and 00702, writing the first line of 00702.TXT that
// belongs to the lot and stopping there. A missing file ends it quietly.
ApoConvertResult DATA_SI_09(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoLotArgs &lot, const ApoStatusLine &status = {});

} // namespace doza
