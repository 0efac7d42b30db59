#pragma once
// The values of the prefectural hand-over in both directions: the small integer codes of 標準宅地.txt, the
// wordings of the price-list workbook and the short texts the register keeps, plus the master lookups the
// imports use to fill the register's "№" fields and appraiser fields.
//
// Code tables compare an imported code as a number and an exported text exactly (whole text, width and case
// as stored). Word tables take the first rule, in their order, whose word occurs anywhere in the input and
// pass an input that no rule matches through unchanged.
#include <QString>

namespace doza {

// --- file or workbook to register ---

// Shape (画地の形状, 標準形状): 1 to 8; another code gives the empty text.
QString cnvKeikyo(double code);
// Frontage relation (接面関係): 1 to 6.
QString convSetsumenKankei(double code);
// Level-difference class (高低差区分): 1 to 4.
QString convKoteisa(double code);
// Direction (接面方位): 1 to 9.
QString cnvSetsumenHoui(double code);
// District code (用途地区 of 標準宅地.txt) to the district name, e.g. 12 gives 高度商業地区Ⅱ.
QString convYotoChiku(int code);
// District wording to the register's short text (用途区分), e.g. 普通住宅地区 gives 普住.
QString convYotoKubun(const QString &wording);
// Zoning wording to the short text (用途地域), e.g. 近隣商業地域 gives 近商.
QString convYotoChiiki(const QString &wording);
// Paving wording to the paving text (道路舗装): 未舗装 stays, any other wording with 舗装 gives 有.
QString convHoso(const QString &wording);
// Level-difference wording to the class text: 一部等高 gives ほぼ等高, 等高 gives "等　高", 高 or 低 gives 高低差.
QString convKoteisaKubun(const QString &wording);

// --- register to file or workbook ---

// Shape text to 1 to 8, else 0.
int cnvKeikyoCode(const QString &text);
// Frontage-relation text to 1 to 6, else 0 (the digits of ２方路 to ４方路 are full-width).
int convSetsumenKankeiCode(const QString &text);
// Level-difference text to 1 to 4, else 0; "等　高" with its full-width space counts as 等高.
int convKoteisaCode(const QString &text);
// Direction text to 1 to 9, else 0.
int cnvSetsumenHouiCode(const QString &text);
// The register's short district text (用途区分) to the district code of 標準宅地.txt, else 0.
int convYotoKubunCode(const QString &text);
// Short district text to the workbook's wording (観光 gives " 観光地区 " with its two blanks).
QString convYotoKubunName(const QString &text);
// Short zoning text to the workbook's wording.
QString convYotoChiikiName(const QString &text);
// Paving text to the workbook's wording (有 gives 舗装).
QString convHosoName(const QString &text);
// Level-difference class text to the workbook's wording: ほぼ等高 gives 一部等高, "等　高" gives 等高.
QString convKoteisaKubunName(const QString &text);

// --- master lookups ---

// The number of the choice master (simt_NNN.MDB) an item kind 1 to 17 of the workbook import reads; 0 for
// another kind.
int PrefItemKindMaster(int kind);

// 行番号 of the row of the kind's choice master whose 項目 equals the text (the last such row read); 0 for an
// empty text, another kind, a missing master or no such row. A master that exists but cannot be opened is
// refused by DB_Open with its error box and the refusal is thrown as DbError, as is a failure while reading.
long GetLotMasterNo(const QString &text, int kind);

// The appraiser master of the hand-over's prefecture (sicd_434.MDB in the lot code folder).
QString PrefAppraiserMasterPath();

// The row of the appraiser master whose 項目１ equals the name (the last such row read): true with its コード
// in number and its 項目５ in subCommittee. False, with both left as the caller had them, when the master is
// missing or no row matches. Open and read failures are thrown as DbError (after DB_Open's box).
bool GetAppraiserByName(const QString &name, long &number, long &subCommittee);

// 項目１ of the first row of the appraiser master whose コード is the number: true with the name set (the
// empty text when the item is empty); false, with the name untouched, when there is no such row. The master
// is opened without testing first, so a missing or unreadable master is told by DB_Open's error box and
// thrown as DbError, which ends the caller's import.
bool GetAppraiserName(double number, QString &name);

} // namespace doza
