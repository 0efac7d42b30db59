#pragma once
// The work the batch commands of the case data list do on one case or point, apart from the walk over the
// ticked rows: direct edits on the list's open file, the time adjustments on a loaded card, the roundings of
// areas and unit prices, and the registration of each group of commands.
#include <QString>
#include <optional>
#include <vector>

#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/DataListState.h"

namespace doza {

class CardBuffer;
class Database;
struct PointCard;

namespace batch {

// --- direct edits on the open file of the list's kind; false when the case (point) is not stored ---

// 確定フラグ of 取引宅地１ or of the point's 主テーブル.
bool SetConfirmFlag(Database &db, const ListKind &kind, const ListRowKey &key, int flag);
// 所在地番 through Chome_KanjiToDigits (toDigits) or Chome_DigitsToKanji.
bool ConvertChome(Database &db, const ListKind &kind, const ListRowKey &key, bool toDigits);
// 調査和暦 and, where their rows exist, code (1, 5) and values (1, 5) to (1, 7).
bool SetSurveyDate(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &date);
// 分科会 and 評価員 with their codes; a case of another prefecture than the dialog's is left as it is (false).
bool SetCommittee(Database &db, const ListKind &kind, const ListRowKey &key, const CommitteeChoice &choice);
// 所有者前 / 所有者後 emptied where the party is "個人".
bool ClearPrivateParties(Database &db, const ListKind &kind, const ListRowKey &key);
// サブテーブル１ row 29 (基準容積率) gets the value of row 28 (指定容積率).
bool CopyFloorAreaRatio(Database &db, const ListKind &kind, const ListRowKey &key);
// The kind's 位置図面 and 地形図面 slots, existing rows only.
bool SetDrawingScales(Database &db, const ListKind &kind, const ListRowKey &key, const ScaleChoice &choice);
// 所在地番カナ set to the reading; false when the record is not stored.
bool StoreKana(Database &db, const ListKind &kind, const ListRowKey &key, const QString &reading);
// The list columns of the location a reading is taken from and of 所在地番カナ (both 0 for a kind without one).
struct KanaColumns {
    int location = 0, kana = 0;
};
KanaColumns KanaColumnsOf(const ListKind &kind);
// KEY和暦, code (1, 1) and value (1, 1), the rows added when missing.
bool SetCasePriceYear(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &year);
// The price point of a point, with the price rolled over and the time correction reset when asked.
bool SetPointPricePoint(Database &db, const ListKind &kind, const ListRowKey &key, const YearChoice &year);
// Every row of the case in the kind's tables (header, values, codes, correction).
bool DeleteCaseRows(Database &db, const ListKind &kind, const ListRowKey &key);

// --- changes of a case loaded on its card ---

// The time adjustment of the card to the dialog's price point: transaction (SI_T01), indirect-method (SI_S02),
// rental (SI_S05) and development (SI_Z01) cards; nothing for another form.
void BulkJiten(CardBuffer &card, const QString &formName, const TimeRateChoice &choice);
// 月率変動率 of a loaded point from its 時点 over the period from its price point to the dialog's.
void PointMonthlyRate(PointCard &card, const PricePointChoice &to);

// --- the roundings of the area and unit-price changes ---
double AreaRounded1(double area);
double UnitPriceRounded1(double price);
double AreaRounded2(double area);
double UnitPriceRounded2(double price);

// --- registration by group ---
void RegisterFieldCommands();
void RegisterTimeCommands();
void RegisterDeleteCommands();
void RegisterAreaCommands();

} // namespace batch
} // namespace doza
