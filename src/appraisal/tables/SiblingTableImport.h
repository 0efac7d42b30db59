#pragma once
// The sibling appraisal system's land-price jobs as a source of comparison tables: its job catalogues and
// its job databases, read only (another program's Access files) and converted into this system's layout, and
// the item names its wording gives to the factor items built from the installed templates.
#include <QString>
#include <QVariant>
#include <vector>

namespace doza {

struct BulkFileEntry;

// The entries of a job catalogue (KO_FILE.MDB or CO_FILE.MDB, table ファイル選択) as the wizard's file list
// shows them, after its first entry; empty when the file was refused as damaged (and told so), DbError 3078 when
// it holds no such table.
std::vector<BulkFileEntry> ReadJobCatalogue(const QString &path);

// Writes the comparison tables of a job's HI_HJN.MDB into a new database of this system's SI_HJN.MDB
// layout at `staged`. False when the job's file or its 主テーブル cannot be read.
bool StageJobTables(const QString &hiHjn, const QString &staged);
// Writes the set headers (主テーブル: 用途区域, 比準表名, 用途区域番号) of a job's HI_YOU_n.MDB into a new
// database at `staged`. False when they cannot be read.
bool StageJobSets(const QString &hiYou, const QString &staged);

// The 比準項目 to store for a template item name: the sibling system's wording when the current folder's
// SI_HJN.MDB holds an item of that name for the use district and table name, else the name itself.
QString MapTemplateItemName(const QString &youtoKuiki, const QString &tableName, const QString &itemName);

// The catalogue entry text: number "0000", a blank, the title and the era "［" 和暦 年 "年］" (none for year 0
// or Null); empty when both title and era are empty.
QString CatalogueEntryText(long number, const QString &title, const QString &era, const QVariant &year);

} // namespace doza
