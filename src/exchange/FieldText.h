#pragma once
// The field rules the exchange text files share: values as number or text, the number text (15 significant
// digits), Shift-JIS byte cuts that keep double-byte characters whole, zero-filled codes, the control-character
// escapes, the split of a quoted line at its separator and the reading of one line of a CP932 file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/text/CsvQuote.h"

class QIODevice;

namespace doza {

// An unset value, a null or the empty text.
bool IsEmptyFieldValue(const QVariant &value);
// A value as a number: unset reads 0, a text as CDbl reads it; nothing for null or a text that is no number.
std::optional<double> FieldNumberOf(const QVariant &value);
// A value as text: numbers as CStr writes them (up to 15 significant digits, exponent form at the far ends).
QString FieldTextOf(const QVariant &value);
// The number text of a field: CStr.
QString FieldNumberText(double value);
// The number at the start of a field text (Val); 0 when there is none.
double FieldNumberRead(const QString &text);

// The first `bytes` bytes of the text in Shift-JIS; a double-byte character the cut would split is left out.
QString LeftCp932Bytes(const QString &text, qsizetype bytes);

// A code: a number or numeric text rounded and zero-filled on the left to `length` digits, other text unchanged.
QString ZeroFilledCode(const QVariant &value, int length);

// CR LF, CR, LF and TAB as "@CRLF@", "@CR@", "@LF@", "@TAB@", and back.
QString EscapeControls(const QString &text);
QString UnescapeControls(const QString &text);

// What a split makes of the marker texts a line holds ("()@@@@@()" a quote, "??@@@@@??" the separator,
// "$$@@@@@$$" ”, "##@@@@@##" “, "!!@@@@@!!" ，): Kept reads every character as the file holds it; the formats
// whose readers put them back as the characters they stand for read Restored, or RestoredWide to take those
// written in full width too.
enum class FieldMarkers { Kept, Restored, RestoredWide };

// The fields of a line split at `separator` outside double quotes; quotes inside a quoted field read by the
// rule (QuoteRunInField). An empty line gives one empty field.
QStringList SplitQuotedFields(QStringView line, QStringView separator, QuoteRule rule,
                              FieldMarkers markers = FieldMarkers::Kept);
// SplitQuotedFields with the markers restored, as the formats that prescribe them read (wideStands: those
// written in full width too).
QStringList SplitQuotedLine(const QString &line, QChar separator, bool wideStands = false,
                            QuoteRule rule = QuoteRule::Doubled);
// The field with every marker put back as its character.
QString RestoredFieldMarkers(QString field, QStringView separator, bool wideStands = false);
// The first marker or control escape ("@CRLF@", "@CR@", "@LF@", "@TAB@") the text holds, which a reader that
// restores them would read back as another character; empty when it holds none.
QString FieldMarkerIn(QStringView text);

// Reads one line of raw bytes, ending at CR LF, a lone CR or a lone LF (not included); false at the end.
bool ReadRawLine(QIODevice &device, QByteArray &line);
// The bytes decoded from CP932; nothing when they hold a broken or unknown double-byte sequence.
std::optional<QString> DecodeCp932Strict(const QByteArray &bytes);

} // namespace doza
