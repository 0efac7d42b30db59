#pragma once
// The card text backup files of the masters: which files a master's set holds, the items of their records, the
// header line with the version tag and the record count, the order of the tags and the newest tag a restore
// accepts. The record layouts of the case kinds are tables of their own (CardTextLayout.h).
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

class QIODevice;

namespace doza {

class ClsTextFile;

// The tag every writer of this system puts into the header.
QString CardTextCurrentTag(); // "固定2024"
// The tag of a file whose first item is the record count itself.
QString CardTextUntaggedTag(); // "H10"

// Tags are ordered as texts, code unit by code unit ("H31KO" < "H31KO1" < "KO2022" < "固定2021").
bool CardTextTagAtLeast(const QString &tag, QStringView bound);
// The family of a tag: its first two characters ("固定", "KO", "CO", "H1" …).
QString CardTextFamily(const QString &tag);

// A failing read or write of a card text file: a record that ends early, a count out of range, a write that
// did not reach the disk. The message is for the user.
class CardTextError : public std::runtime_error {
public:
    explicit CardTextError(const QString &message);
    QString message;
};

// The files of a master's set.
enum class CardTextFile {
    Main,       // "SI_T01.TXT", "SI_KOUJI.TXT", "SI_HJN.TXT", "SI_HOSEI05.TXT" …
    Allocation, // "SI_T01_DENTAKU.TXT" (transaction cases only)
    RoadWidth,  // "SI_T01_9.TXT" (transaction cases, this system's naming only)
    Companion,  // "SI_KOUJI2.TXT" / "SI_KIJUN2.TXT"
};
// The file name of a master named by its caller name ("SI_T01", "SI_T01_1", "SI_HJN_1", "SI_YOU_3" …); the
// sibling naming drops "SI_" of the case masters. Empty when the master has no such file.
QString CardTextFileName(const QString &callerName, CardTextFile file, bool siblingNaming = false);
// True for the five case masters (S01, S02, S05, T01, Z01).
bool IsCardTextCaseMaster(const QString &callerName);

// The two restore dialogs.
enum class CardTextRestore { Folder, Zip };
// Whether the restore accepts the tag for the master: the ZIP dialog up to "固定2024", the folder dialog up to
// the tag of its table; the points in the sibling naming are refused whatever their tag.
bool CardTextTagAccepted(const QString &tag, CardTextRestore dialog, bool siblingNaming, const QString &callerName);
// CardTextTagAccepted, with "このシステムでは対応していないバージョンです。" shown when it refuses.
bool CheckCardTextVersion(const QString &tag, CardTextRestore dialog, bool siblingNaming, const QString &callerName);

// The header as the header rule reads it.
struct CardTextHeader {
    QString tag;
    int count = 0;
};
// The header rule: a quoted first item is the tag and the next item the count; a bare first item is the count
// of an untagged file, whose tag is "H10". Leaves the file at the first record. Throws CardTextError on an
// empty file.
CardTextHeader ReadCardTextHeader(ClsTextFile &file);
// Opens the file, reads the header (left in `header`) and then calls `readRecord` once per record it counts,
// the file at that record; none for a count of 0 or less. Throws CardTextError for a file that cannot be
// opened or ends before its records do.
void ReadCardTextRecords(const QString &path, CardTextHeader *header,
                         const std::function<void(ClsTextFile &file, const QString &tag)> &readRecord);
// The candidate rows of a whole file in file order, one per record by `readRow(file, tag)`.
template <class ReadRow> auto ListCardTextRows(const QString &path, CardTextHeader *header, ReadRow readRow) {
    std::vector<std::invoke_result_t<ReadRow &, ClsTextFile &, const QString &>> rows;
    ReadCardTextRecords(path, header,
                        [&](ClsTextFile &file, const QString &tag) { rows.push_back(readRow(file, tag)); });
    return rows;
}
// The header of "SI_HOSEI05.TXT": the tag alone on its line.
QString ReadCardTextTagLine(ClsTextFile &file);

class UncarriedTexts;

// While one is alive, each text item the card writers of this thread write is checked against the item reader,
// and one it would end early is noted under the record's name with its place in the record, so that a copy names
// every such text and hands nothing over. With `alsoWrite` false the writers write nothing meanwhile.
class CardTextCheck {
public:
    explicit CardTextCheck(UncarriedTexts &uncarried, bool alsoWrite = false);
    ~CardTextCheck();
    CardTextCheck(const CardTextCheck &) = delete;
    CardTextCheck &operator=(const CardTextCheck &) = delete;
    // The record that the next items belong to; `file` names the files other than the main one.
    void begin(const QString &where);
    void nameFile(const ClsTextFile &file, const QString &name);

private:
    friend class CardTextWriter;
    void text(const ClsTextFile *file, const QString &t);
    void item(const ClsTextFile *file);
    UncarriedTexts &uncarried_;
    bool alsoWrite_;
    QString where_;
    std::vector<std::pair<const ClsTextFile *, int>> counts_;
    std::vector<std::pair<const ClsTextFile *, QString>> names_;
    CardTextCheck *outer_;
};

// Items of a record, written the way the old readers take them.
class CardTextWriter {
public:
    // Appends to the file, which is open for writing.
    explicit CardTextWriter(ClsTextFile &file);
    // The items of the line so far are written when the line ends.
    void text(const QString &t);
    void number(double v);
    void integer(qint64 v);
    // A yes/no value: #TRUE# or #FALSE#.
    void truth(bool v);
    void empty();
    // The line end: after the last item, or after a comma behind it (the drawing text, the allocation sheet).
    enum class End { AfterItem, AfterComma, None };
    void endLine(End end = End::AfterItem);
    // A header line: the tag and the count (16-bit; more throws CardTextError before anything is written).
    void header(const QString &tag, long count);

private:
    void put(const QString &item);
    const ClsTextFile *file_;
    QIODevice *device_;
    QStringList items_;
};

// A number as the records carry it: "." as the point, no zero before it (.5, -.5), no thousands separator,
// whole numbers without a point, the exponent form with E for very large or small numbers.
QString CardTextNumber(double v);

// Items of a record, read one by one; a comma and a line end are alike separators.
class CardTextReader {
public:
    explicit CardTextReader(ClsTextFile &file);
    // The next item; throws CardTextError when the file ends before it.
    QString next();
    // The leading number of the next item (an empty or non-numeric item gives 0).
    double number();
    void skip(int count = 1);
    ClsTextFile &file() { return file_; }

private:
    ClsTextFile &file_;
};

} // namespace doza
