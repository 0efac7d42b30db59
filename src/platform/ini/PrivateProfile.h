#pragma once
// The Windows private-profile functions over CP932 INI files.
//
// Files are read with CR LF, LF or lone CR line ends and rewritten with CR LF. Section and key names match
// without regard to ASCII letter case (double-byte letters match exactly). Blanks around keys and values
// are dropped on read; a value enclosed in matching double or single quotes reads without them. Lines before
// the first section are ignored, comment lines (";") and unreadable bytes are kept as they are on rewrite.
// Existing files are found case-insensitively; a rewrite goes through a temporary file and a rename, so
// the file is either the old one or the new one.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace doza {

// The value of the key, or the default (trailing blanks removed) when the file, section or key is absent.
// bufferBytes is the caller's buffer in CP932 bytes including the terminator: at most bufferBytes - 1
// bytes come back, cut before a double-byte character that would not fit.
QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                qsizetype bufferBytes, const QString &file);

// Writes key=value into the section, creating the file and the section as needed. No value deletes the
// key; no key deletes the whole section. False when the file cannot be read or written (missing folder).
bool WritePrivateProfileString(const QString &section, const std::optional<QString> &key,
                               const std::optional<QString> &value, const QString &file);

// Several keys written into one file in one rewrite, in order, as WritePrivateProfileString would write
// them one by one.
struct ProfileValue {
    QString section, key, value;
};
bool WritePrivateProfileStrings(const QString &file, const std::vector<ProfileValue> &values);

// The values of several keys of one file, read once, each as GetPrivateProfileString gives it (the value of a
// ProfileValue is its default).
QStringList GetPrivateProfileStrings(const QString &file, const std::vector<ProfileValue> &keys,
                                     qsizetype bufferBytes);

// Every line of the section ("key=value", blanks around both dropped, quotes kept; comments left out),
// joined by NUL without a trailing one. A list that does not fit bufferBytes - 2 bytes is cut there.
// Empty when the file or the section is absent.
QString GetPrivateProfileSection(const QString &section, qsizetype bufferBytes, const QString &file);

// Replaces the lines of the section by the given ones (joined by NUL; an empty item ends the list),
// appending the section when it is missing.
bool WritePrivateProfileSection(const QString &section, const QString &entries, const QString &file);

} // namespace doza
