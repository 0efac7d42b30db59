#pragma once
// The standard-lot text file 標準宅地.txt: its 219 headings in column order, and one lot laid out as a line
// in the topology form (200 columns, every empty field "") or the prefectural form (207 columns, empty
// fields bare, numbers for every value and the prefecture's codes). Lines come without their CR LF; the
// file writer ends each with CR LF in Shift-JIS.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "lots/LotKey.h"
#include "platform/db/Recordset.h"

namespace doza {

class Database;
class UncarriedTexts;

inline constexpr const char16_t *kStandardLotFileName = u"標準宅地.txt";
inline constexpr int kStandardLotFullColumns = 219;
inline constexpr int kTopologyLotColumns = 200;
inline constexpr int kPrefLotColumns = 207;

// A standard-lot text file written anew: the heading line, then one line per lot.
class StandardLotTextWriter {
public:
    StandardLotTextWriter();
    ~StandardLotTextWriter();
    StandardLotTextWriter(const StandardLotTextWriter &) = delete;
    StandardLotTextWriter &operator=(const StandardLotTextWriter &) = delete;

    // A new file at the path (an old one is replaced when the file is closed); false when it cannot be made.
    bool Open(const QString &path);
    // The line and CR LF.
    void WriteLine(const QString &line);
    // False when the file could not be written or take its place.
    bool Close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Writes the lines as a new file at the path through StandardLotTextWriter. False, after the message
// "<path>を出力できませんでした。", when the file could not be written, or when `complete` says the lines could
// not all be made (nothing is written then); an old file stays as it was.
bool WriteStandardLotFile(const QString &path, const QStringList &lines, bool complete = true);

// The 219 headings in column order.
const QStringList &StandardLotHeadings();
// The column number (from 1) of a heading, compared exactly; 0 for a text that is no heading.
int StandardLotColumnOf(const QString &heading);
// The first `columns` headings, each quoted, joined by ",".
QString StandardLotHeadingLine(int columns);

// The topology code of a register text through the table of that column (19, 20, 22, 40 to 42, 44 to 47,
// 51, 52, 55, 66, 67, 69, 72, 80, 83, 86, 156): exact text; the empty text for a text the table lacks, a
// value that is no text, and a column without a table.
QString TopologyCode(int column, const QVariant &stored);

// The lot's records as stored, nulls kept: the register record, and the other-texts and memo-price records
// when the lot has them.
struct StandardLotRows {
    QVariantMap reg;
    std::optional<QVariantMap> other;
    std::optional<QVariantMap> memo;
};

// Seeks a lot's records on IDX1 of the register's 主テーブル and サブテーブル and of the memo-price
// database's 主テーブル; the recordsets are opened once. Without a memo-price database no lot has that record.
// Given `registerFields`, only those fields of the register record are taken (a line that reads no others is
// made the same, and a lot does not copy the register's every field).
class StandardLotReader {
public:
    StandardLotReader(Database &registerDb, Database *memoDb, const QStringList *registerFields = nullptr);
    // False, with rows left as they were, when the lot has no register record.
    bool Read(const LotKey &key, StandardLotRows &rows);

private:
    Recordset main_, sub_, memo_;
    std::vector<int> mainFields_; // the register fields taken; empty for all
};

// The register fields TopologyLotLine reads.
const QStringList &TopologyRegisterFields();

// 氏名№ of the first row of the title page's 主テーブル as stored; the empty value when there is no row.
QVariant ReadTitleAppraiserNo(Database &titleDb);

// The lot's line of the topology output; `appraiserNo` is the title page's 氏名№ (column 157). Texts go in
// quotes as they stand (a quote inside written once); each text the file cannot carry so is noted in
// `problems` under `where` and its column's heading.
QString TopologyLotLine(const StandardLotRows &rows, const QVariant &appraiserNo,
                        UncarriedTexts *problems = nullptr, const QString &where = QString());
// The lot's line of the prefectural output; `municipalityNo` is the title page's 市区町村コード№ (column 5).
// Texts and `problems` as for the topology line.
QString PrefLotLine(const StandardLotRows &rows, double municipalityNo, UncarriedTexts *problems = nullptr,
                    const QString &where = QString());

// The lot number of the prefectural column 3: 標準宅地番号, then 番号１ after a blank, then " － " and 番号２,
// each number only when it is not 0 (12, 3, 4 gives "12 3 － 4"; "", 0, 4 gives "4").
QString PrefLotNumberText(const QString &lotNo, double lotNo1, double lotNo2);
// A coordinate of the prefectural output: its number text without ".", filled with "0" or cut on the right to
// `digits` characters, read back as a number (139.7 to 10 gives 1397000000).
double PrefCoordinate(double stored, int digits);
// The text with the fill appended until it is longer than `length`, then its first `length` characters; an
// empty fill gives the text cut to `length`.
QString PadRight(const QString &text, int length, const QString &fill);

} // namespace doza
