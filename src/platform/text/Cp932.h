#pragma once
// Windows code page 932 (Shift-JIS with the NEC/IBM extensions): the encoding of every INI, text and
// exchange file and the unit of every byte limit. Convert only at those boundaries; keep QString inside.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace doza {

// Unmappable characters become "?" as the Windows converter does.
QByteArray ToCp932(const QString &text);
QByteArray ToCp932(QStringView text);
// The same bytes written from `out`, which has room for two a UTF-16 unit; gives where they end.
char *WriteCp932(QStringView text, char *out);
// Invalid or truncated byte sequences become U+FFFD; never fails.
QString FromCp932(const QByteArray &bytes);
QString FromCp932(const char *data, qsizetype size);
// Where the first character stands that CP932 cannot hold (written as "?", or as the bytes of another
// character); -1 when it holds every one. A writer asks before it writes, so that nothing is changed in silence.
qsizetype NotInCp932At(QStringView text);
// That character (a surrogate pair whole); empty when there is none.
QString NotInCp932Char(QStringView text);
// That character as a refusal names it: in 「」 and by its code point, which shows even where the font draws a
// box ("「𠮷」（U+20BB7）"); empty when there is none.
QString NotInCp932Named(QStringView text);
// Length in CP932 bytes: ASCII and half-width katakana count 1, other characters 2.
qsizetype Cp932ByteLength(const QString &text);

} // namespace doza
