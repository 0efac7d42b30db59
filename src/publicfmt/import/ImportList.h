#pragma once
// The reading side of the public-format import: which files a location names, staging a file in the program
// folder's "TMP" (an archive unpacked with the public-format password, a rental text copied), and reading the
// staged file through the record class into the rows of the wizard's list, with the evaluator names looked up
// in the evaluator master of each prefecture.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace doza {

// The wizard's kind options.
inline constexpr int kPubKindDownload = 0;   // ①取引事例（宅地）, "*KOTEI_2026*.ptf"
inline constexpr int kPubKindAttribute = 12; // ②取引事例, "*KOTEI_ZOKUSEI_2026*.ptf"
inline constexpr int kPubKindRental = 4;     // 賃貸事例, "*PCF*.TXT"

// The file-name pattern of a kind option; empty for any other.
QString SourcePattern(int kindOption);
// The case kind of a kind option: 1 transaction cases (0 and 12), 5 rental cases (4), else 0.
int ImportKindOf(int kindOption);
// The name part of the path, in upper case, matches the pattern in upper case ("*" and "?").
bool SourceNameMatches(const QString &path, const QString &pattern);
// Folder mode: every file matching the pattern in the folder and its subfolders, in the order found; file
// mode: the file alone. Nothing when the location is empty or not of its mode's kind.
QStringList BuildSourceList(const QString &location, bool folderMode, const QString &pattern);

// The staging folder "TMP" of the program folder.
QString PubStagingFolder();
// Unpacks the archive into the folder (made or emptied first) with the public-format archive password. False
// after the message: no archive named, none there, a folder that cannot be made or emptied, a wrong password, a
// damaged archive, a name outside the folder or an entry too large ("復元に失敗しました。" followed by the
// archive and the reason, RestoreFailedText), or a failure the user would not retry.
bool UnpackPublicArchive(const QString &archive, const QString &folder);
// The first file of the folder whose name does not end in ".zip"; empty when none.
QString FirstUnpackedFile(const QString &folder);

// One listed record.
struct PubListRow {
    QString collect1;          // column 3: 収集用事例番号1 (rental: 文字予備1 of a VESTREL file)
    double collect2 = 0;       // column 4
    bool collected = false;    // columns 3 and 4 were read (always for transactions)
    QString key1;              // column 5: the case key
    double key2 = 0;           // column 6
    QString postcode;          // column 7
    QString location;          // column 8
    QString evaluatorName;     // column 9, from the evaluator master
    QString area;              // column 10: 区域区分
    double evaluatorNo = 0;    // column 11
    double prefecture = 0;     // column 13
    double city = 0;           // column 14
    bool unregistered = false; // a non-zero evaluator number the master does not hold: the row shows red
    int recordNo = 0;          // the record's line in the staged file (1 = first)
};

// The unregistered evaluator numbers of a reading: the first ten (then "他") and how many there are.
struct UnregisteredEvaluators {
    QStringList entries;
    int count = 0;
    QStringList seen; // every number counted, so a repeat is never counted again
    void note(double number);
    // The information box's text.
    QString message() const;
};

struct PubListing {
    QString stagedFilePath; // set once the file is staged
    std::vector<PubListRow> rows;
    UnregisteredEvaluators unregistered;
    int lines = 0;         // lines read from the staged file, listed or not
    bool complete = false; // read to the end of the file; a reading stopped early lists only part of it
    bool begun = false;    // the staged file's reading began: however it ended, its count is the listing's
};

// Stages the source of the kind ("T01" a transaction archive, "S05" a rental text) and reads it. `counted` is
// told the count after each listed record (the status line). Failures have been told; the rows read so far stay.
PubListing ReadPublicSource(const QString &kindCode, const QString &sourcePath,
                            const std::function<void(int count)> &counted = {});

// The municipality codes of the rows ("ppccc"), each once in order of first appearance; rows whose
// prefecture or city is 0 are passed over.
QStringList CityCodesOfList(const std::vector<PubListRow> &rows);

// The display orders of the list and their sort columns.
QStringList DisplayOrderNames();
std::vector<int> DisplayOrderColumns(const QString &orderName);

} // namespace doza
