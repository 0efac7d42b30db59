#pragma once
// Texts measured, cut and searched in code page 932 bytes (one byte for ASCII and half-width katakana, two
// for other characters, one for a character the code page cannot hold), the input checks against a byte
// and a line limit, and the small character tests of location texts. Every byte rule of the program goes
// through here.
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace doza {

// The three answers of the input checks (the caller shows them).
inline constexpr const char *kMsgTooManyChars = "文字数がオーバーしています。";
inline constexpr const char *kMsgHalfWidthMixed = "半角が混在しています。";
inline constexpr const char *kMsgTooManyLines = "行数がオーバーしています。";

// Byte length of the text up to its first NUL character, held at 32767.
qint16 AnsiLen(const QString &text);
// Byte length of the value's text (numbers as CStr writes them); Null and the empty text give 0.
qint32 AnsiByteLen(const QVariant &value);

// The bytes from the start byte (from 1) for the given length, back as text. A character cut by the range
// does not come back whole (its lone byte reads as U+FFFD). A start below 1, a negative length or a start
// that is not a number gives the whole text unchanged; a start past the end or a length of 0 gives the
// empty text; Null gives Null.
QVariant MidB_Ansi(const QVariant &text, const QVariant &start, qint16 length);
QString MidB_Ansi(const QString &text, int start, int length);

// The whole characters within the byte range: characters are dropped from the front until start - 1 bytes
// are gone (a double-byte character that straddles the start is dropped too), then taken while they fit
// in count bytes. aあb: start 2, count 2 gives あ; start 3, count 2 gives b.
QString MidByAnsiBytes(const QString &text, qint32 start, qint32 count);

// Byte position (from 1) of the first occurrence of the searched text, comparing bytes; 0 when absent or
// when either is Null or the text is empty; 1 for an empty searched text.
qint32 InStrB_Ansi(const QVariant &text, const QVariant &searched);

// Checks a free-text input: the empty text when it passes or is blank, else one of the three messages
// (bytes of the right-trimmed text over the limit; more lines than the line limit at the line width,
// unless that limit is 0).
QString CheckTextLength(const QString &text, double byteLimit, qint16 lineWidth, qint16 lineLimit);
// The same for a text that must be full-width: between the two checks, a text that widening would make
// longer, or one holding ",", gives the half-width message. Lines are counted on the widened text.
QString CheckZenkakuText(const QString &text, double byteLimit, qint16 lineWidth, qint16 lineLimit);

// Lines the right-trimmed text needs at the width in bytes: a CR LF ends a line, a line longer than the
// width is cut at the width (a double-byte character may be split); blank lines do not count. At most 20.
// A width below 1 counts one byte a line.
qint16 CountLinesBytes(const QString &text, qint16 lineWidth);
// The same on the text converted to full-width (CR and LF stay); at most 10.
qint16 CountLinesWide(const QString &text, qint16 lineWidth);
// The right-trimmed text in full-width, its first 10 lines (cut as CountLinesWide cuts them) run together
// without line breaks, cut to the width in bytes. A blank text comes back unchanged.
QString WrapTextBytes(const QString &text, qint16 width);

// Every CR LF removed, then the blanks at both ends.
QString TrimNoCrLf(const QString &text);
// Every CR LF removed from the value's text, written back into the value and returned. Null and the empty
// text stay as they are.
QVariant RemoveCrLf(QVariant &value);

// 一 to 十 (not 〇), as a one-character text.
bool IsKanjiNumeral(const QString &ch);
// True when the text reads as a number (IsNumeric, full-width digits included) or is a kanji numeral.
bool IsNumberOrKanjiNumeral(const QString &text);
// "0" and the empty text unchanged; any other text "1".
QString FlagText01(const QString &text);
// Each value is replaced by its Nz_Num; the result is the second value when the first is 0, else the third.
double IIfZeroNz(QVariant &test, QVariant &whenZero, QVariant &otherwise);

} // namespace doza
