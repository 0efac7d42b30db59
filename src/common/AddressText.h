#pragma once
// Cutting location texts (所在及び地番) into the parts other operations compare and look up, the 丁目
// number between kanji and digits, the display texts of lot numbers and stations, and the postcode list.
#include <QString>
#include <QVariant>

#include "common/PickList.h"

namespace doza {

// The full-width digits directly before the first 丁目 as kanji digit by digit (１２丁目 → 一二丁目, ０ → 〇);
// half-width digits stay. A text without 丁目 is returned unchanged.
QString Chome_DigitsToKanji(const QString &location);
// The kanji numeral directly before the first 丁目 as full-width digits (十丁目 → １０丁目, 二十三丁目 → ２３丁目).
QString Chome_KanjiToDigits(const QString &location);

// The town part of a location: up to and including the first 丁目; else the text before the digits of
// the first 番; else up to and including the first 丁田; else the text before the lot number that precedes
// a list marker, dash or comma; else the text without its trailing lot number. 東町１２３番地 gives 東町.
// The long vowel mark ー is a dash only directly after a digit, so katakana town names stay whole.
QString AddressTownPart(const QString &location);
// The text before the first 丁目 without the number in front of it (東町三丁目 → 東町); unchanged without 丁目.
QString TownBeforeChome(const QString &location);

// The first lot of a lot list: cut before the first separator (blanks, commas, dots, middle dots), then
// without a trailing list marker (ほか, 他, のうち, 外). 東町１２番外３筆 gives 東町１２番.
QString Shozai_FirstLot(const QString &location);
// The text before the last occurrence of the marker when the marker ends the text or what follows it ends
// in 筆; otherwise the text unchanged.
QString CutBeforeLastMarker(const QString &location, const QString &marker);
// A one-character text that is a half- or full-width digit.
bool IsDigitChar(const QString &ch);

// Display text of a standard-lot number (name, first and second number) in the style of the work file's
// settings.
QString LotNumberDisplay(const QString &name, double number1, double number2);

// The station part of a transport text: the text after "ターミナル", or after "線" when it occurs once.
QString StationNameOf(const QString &text);
// Line name + "線" (not when the settings leave line names out, nor for an empty line name), station name,
// and "駅" when the settings add it to a station name. Null reads as the empty text.
QString StationText(const QVariant &line, const QVariant &station);

// Every "建ぺい率" as "建蔽率".
QString KenpeiNormalize(const QString &text);
// "2" becomes "1"; anything else unchanged.
QString GasSupplyCode(const QString &code);
// A text beginning with "都市ガス" or "簡易ガス" becomes "有"; anything else unchanged.
QString GasSupplyText(const QString &text);
// The 23 special wards of Tokyo: prefecture 13, municipality 101 to 123.
bool IsTokyo23Wards(double prefectureCode, double municipalityCode);

// Fills the list with the postcodes of the municipality whose half-width kana town name begins with the
// kana: first the postcode for towns not listed, then the matching towns by reading; each line is the
// postcode followed by the town name. The postcode file of the prefecture ("YUU_" + code + ".MDB" in the
// case-master folder) missing: a message and nothing else. The list is placed relative to the caller's
// window and shown, and hidden again when nothing matched; the floating pick list (form name "frmListBox")
// gets the caption "郵便番号マスタ", another form's list is only emptied.
void Postcode_Search(PickListTarget &form, const QString &formName, double prefectureCode, double municipalityCode,
                     const QString &kana, QObject *window = nullptr);

} // namespace doza
