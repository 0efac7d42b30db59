#pragma once
// Bringing the masters of the configured folders to this edition's layout at start-up: rebuilds of named
// case and lot choice masters, missing columns of the appraiser masters and row numbers of the sentence
// masters, and the master classes and code widths the rebuild of a case master needs.
#include <QString>
#include <functional>

namespace doza {

class StatusSink;

// 3 "SET_" files, 4 postcode files ("YUU_"), 1 the basic case masters (numbers 1 to 7, and per-setting
// variants of 8 and 9), 2 every other "MST_" file (MST_008.MDB and MST_009.MDB included), 0 anything else
// and MST_105.
int MasterFileClass(const QString &fileName);
// Length of the code text of a class-1 master by its number; 0 when none is known.
int BasicMasterCodeWidth(int masterNumber);
// Length of the code text of a class-2 master by its number; 0 when none is known.
int MasterCodeWidth(int masterNumber);

// Rebuilds "simt_011.MDB" to "simt_016.MDB" of the lot master folder whose stamp is below "20251001".
// The sink is not used.
void RefreshSimtFromKihon(StatusSink *form);
// Rebuilds the named case masters whose stamps are older than this edition needs, and between the rebuilds
// runs the clean-up of the appraisers' personal contact fields when one is set. The sink is not used.
void RefreshMstFromKihon(StatusSink *form);
// The clean-up (settings owns it: ClearCaseAppraiserInfo and ClearLotAppraiserInfo); set at start-up by
// InstallAppraiserCleanup.
void SetAppraiserCleanup(std::function<void()> cleanup);

// Adds the fields the appraiser masters of every prefecture lack ("Mst_004_pp.MDB" of the case master
// folder, "sicd_4pp.MDB" of the lot code folder).
void UpgradeMst004Fields();
void UpgradeSicd4Fields();

// Gives the sentence masters a running row number 行番号 (with the index IDX2) when they lack one: the case
// sentence masters ("BUN_*.MDB", table 文章) and the lot sentence masters ("BUN_*.MDB" and "SIBN_*.MDB",
// table 主テーブル).
void Upgrade_BunTable();
void Upgrade_BunMainTable();
void Upgrade_BunRowIndex();
void Upgrade_BunSiRowIndex();

} // namespace doza
