#pragma once
// The register CSV of the System Kagaku program: one standard lot per line, taken over into the register of the
// open work file under the title page's municipality.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

// The fields of a record that are used reach position 76.
constexpr int kKagakuFieldCount = 76;

// A heading line: its third field reads "所在及び地番".
bool IsKagakuHeading(const QStringList &fields);

// Walks the lot records of the file in order: blank lines, lines of fewer than four fields and headings are no
// records; the records are numbered from 1. `visit` gets the number and the fields (cut with the quoting rules of
// the other systems' text files) and returns false to stop. False when the file cannot be opened.
bool ForEachKagakuRecord(const QString &path, const std::function<bool(int seiriNo, const QStringList &fields)> &visit);

// A field as it is stored: CR LF removed, blanks at both ends removed; a missing field is the empty text.
QString KagakuField(const QStringList &fields, int position);

// Metres from a distance field: 0 when the name is blank; a text with "km" (any case) is the leading number of
// the rest times 1000 ("km" alone 0); otherwise the leading number of the text without every "m".
double KagakuDistance(const QString &name, const QString &distance);

// What became of one lot of the import.
enum class KagakuLotResult {
    Imported,
    NoMunicipality, // the listed municipality number is 0: nothing stored
    NotInFile,      // the file no longer holds the lot (or cannot be read): nothing stored
};

// Imports the first record of the file whose lot number (trimmed) is `lotNo` into the register of municipality
// `shikuNo` of the open work folder (made when missing): the register row and, when a note field is not blank,
// its text row, both in one save. The title page is read again; `found` runs once the record is found, before
// anything is written. Database failures are thrown with nothing stored.
KagakuLotResult ImportKagakuLot(const QString &path, double shikuNo, const QString &lotNo,
                                const std::function<void()> &found = {});

} // namespace doza
