#pragma once
// The derived values of the transaction case card: areas repeated on page 3, the total price, and on the two
// correction pages the corrections from the transaction unit price to the estimated price (推定価格) and the
// price level it is compared with. Works on the card's record only, never on a database, and never stops
// half way: an unreadable value counts as 0, a correction factor of 0 as not entered.
#include <QString>
#include <functional>

#include "cases/CardBuffer.h"

namespace doza {

class Database;

// Recomputes the whole card (Keisan_Card_T01 of TransactionCard.h runs it unless a case is being loaded). A
// total (取引価格 総額) that comes out other than it stood carries its tax and its amount with tax along, as a
// total changed by hand does.
void RecomputeTransactionCard(CardBuffer &card);

// The consumption tax of an amount at a rate in percent, truncated to yen.
double TruncatedTax(double ratePercent, double amount);
// 総額 (税) from 総額 at the card's applied rate (適用消費税率), and 総額 税込 from both.
void DeriveTotalTax(CardBuffer &card);

// Which date the time adjustment of a card starts from: for the transaction card ("SI_T01") the contract
// date when its era, year, month and day are all entered, else the registration-cause date; that date goes
// into the start of the time-correction period and is copied into the card's 時点修正用 date. Returns
// "契約日" or "登記原因日"; the empty text (nothing changed) for any other card.
QString Get_TorihikiBi_Card(CardBuffer &card, const QString &formName);

// The contract date of a stored case ("取引宅地" or "取引林地") of the open database as text, falling back to
// the registration-cause date; the empty text when neither is complete or the case is missing. Format 0: the
// era's mark and "yy/mm/dd"; 1: "y.m.d" without the era; 2: the Gregorian "yyyy/mm/dd"; other: empty.
QString Get_KeiyakuBi_Text(const QString &kind, Database &db, const QString &key1, double key2, int format);
// The same from a case already read: its header texts and its page-1 value items (0 when missing).
QString KeiyakuBiText(const QString &kind, const std::function<QString(const QString &)> &headerText,
                      const std::function<double(int)> &pageOneItem, int format);

} // namespace doza
