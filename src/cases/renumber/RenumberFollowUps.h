#pragma once
// The steps that carry a renumbered case's new key into the files that name it: its correction rows, its drawing
// row and files, and the approach records that adopt it. Each works on a database the run has open inside its
// transaction (null when the file is missing: the step is skipped) and goes through the rows top to bottom.
#include <span>

#include "cases/renumber/CaseKeyRenumber.h"

namespace doza {

class Database;
class DrawingRenames;
class GridModel;
class LotTransaction;

// SI_HOSEI.MDB, for the kinds with a correction 種類.
void Henkan_Hosei(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *hosei);
// SI_MAP.MDB 図形１ and, when asked, the drawing files of the work folder.
void Henkan_Map(const KeyChangeRun &run, std::span<const RenumberRow> rows, LotTransaction &tx, Database *map,
                DrawingRenames &drawings);
// The approach records of the kind (when 評価書も連動する is ticked); every row's mark becomes "0".
void Henkan_Hyoka(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *link, GridModel &grid);

} // namespace doza
