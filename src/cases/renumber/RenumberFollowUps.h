#pragma once
// The steps that carry a renumbered case's new key into the files that name it: its correction rows, its drawing
// row and files, and the approach records that adopt it. Each works on a database the run has open inside its
// transaction (null when the file is missing: the step is skipped) and goes through the rows top to bottom.
#include <QString>
#include <span>

#include "cases/renumber/KeyChangeKinds.h"

namespace doza {

class Database;
class DrawingMoves;
class GridModel;
class LotTransaction;

// One marked row: the key before the run, what was typed, and whether the case step refused the new key.
struct RenumberRow {
    int gridRow = 0;
    QString curKey1;
    double curKey2 = 0;
    QString newKey1;
    double newKey2 = 0;
    QString newCase;
    double newCaseNo = 0;
    bool refused = false;

    bool HasNewKey() const { return !newKey1.isEmpty() || newKey2 != 0; }
    bool HasNewCaseNumber() const { return !newCase.isEmpty() || newCaseNo != 0; }
    // Takes part in the correction, drawing and approach steps.
    bool TakesPart() const { return !refused && HasNewKey() && (newKey1 != curKey1 || newKey2 != curKey2); }
};

// The box of a new key that another case, correction or drawing row already has.
void ShowKeyAlreadyUsed(const RenumberRow &row);

// SI_HOSEI.MDB, for the kinds with a correction 種類.
void Henkan_Hosei(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *hosei);
// SI_MAP.MDB 図形１ and, when asked, the drawing files of the work folder.
void Henkan_Map(const KeyChangeRun &run, std::span<const RenumberRow> rows, LotTransaction &tx, Database *map,
                DrawingMoves &drawings);
// The approach records of the kind (when 評価書も連動する is ticked); every row's mark becomes "0".
void Henkan_Hyoka(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *link, GridModel &grid);

} // namespace doza
