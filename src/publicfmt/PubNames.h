#pragma once
// The lookups the public-format writers share: a card text turned into the decimal code of a unified or
// public-evaluation code list, a value row of a case, whether the vacant-land correction is written, era dates
// as Gregorian numbers.
#include <QString>

namespace doza {

class ClsDate;
class ClsUniCode2011;
class ClsPubCode2013;
class Recordset;

// The empty text for an empty name; otherwise the code the list gives (GetName2Code) as decimal text, "0" when
// the list does not hold the name.
QString UniNameToCode(const ClsUniCode2011 &codes, int kind, const QString &name, const QString &subBun = {},
                      bool reverse = false);
QString PubNameToCode(const ClsPubCode2013 &codes, int kind, const QString &name, const QString &subBun = {},
                      bool reverse = false);

// 値 of the row (管理１, 管理２, 頁番号, 値番号) of a value table opened as a table record set, sought on IDX1; Null
// reads 0, and so does a missing row or a record set that is not open.
double Get_Data(Recordset &rs, const QString &kanri1, double kanri2, double page, double number);

// True when the price and the price after the vacant-land correction differ; when they are equal, only with the
// option ticked and the trimmed 類型 "底地" or "借地権".
bool NeedSarachiHosei(double price, double correctedValue, const QString &ruikei, bool bothForLeasehold);

// The Gregorian date yyyymmdd of an era date as a number; 0 without a year or month, for a year or month of more
// than two digits and for an era the table lacks. The day is not checked (0 gives a date ending in "00").
double EraDateNumber(ClsDate &dates, const QString &era, double year, double month, double day);
// The Gregorian year of a year of the era; 0 where EraDateNumber gives 0.
double EraYearNumber(ClsDate &dates, const QString &era, double year);

} // namespace doza
