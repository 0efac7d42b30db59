#pragma once
// What the two point imports share below their screens: reading another program's tables by field name,
// the value conversions of the foreign items onto the point card's item rows, and the batch frame in which
// each imported point is loaded, filled and saved through the point card.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "cases/points/PointCard.h"
#include "cases/points/import/PointImportList.h"

namespace doza {

class GridModel;

// --- value conversions (trailing blanks are ASCII blanks, as the source program writes them) ---

// The text as a number, commas removed; empty gives 0.
double ImportNumber(const QVariant &value);
// "無" when the value contains "無" or is blank, else "有".
QString ImportSupplyRule(const QString &value);
// "舗装" -> "有", "未舗装" -> "無" (trailing blanks ignored); anything else unchanged, except that a blank
// value becomes "有" when blankIsPaved.
QString ImportPavingRule(const QString &value, bool blankIsPaved = false);
// A value that is not blank loses its trailing blanks and gets "駅"; a blank one stays as it is.
QString ImportStationRule(const QString &value);
// The planning area from its short forms "（都）", "「調区」", "準都計", "都計外"; with yearlyForms also "都",
// "調区", "「準都計」", "「都計外」". Another value becomes "市街化区域" when the use district is not blank and
// stays unchanged otherwise.
QString ImportAreaRule(const QString &value, const QString &useDistrict, bool yearlyForms = false);
// Blank stays blank; else "無", "準防火地域" or "防火地域" by what it contains; else unchanged.
QString ImportFireRule(const QString &value);

// --- foreign tables ---

// The rows of one table of a foreign file with its fields found by name regardless of full/half width and
// case (番号1 and 番号１ are one field).
class ForeignTable {
public:
    // False when the file or the table cannot be read (the rows are then empty).
    bool Read(const QString &path, const QString &table);
    int size() const { return int(m_rows.size()); }
    QVariant value(int row, const QString &field) const;
    QString text(int row, const QString &field) const;  // Nz_Str
    double number(int row, const QString &field) const; // Nz_Num
    QDate date(int row, const QString &field) const;    // invalid for an empty or unreadable value

private:
    std::vector<QVariantMap> m_rows;
    QHash<QString, QString> m_names; // folded -> the spelling in the rows
};

// A source the reader cannot open, reported as the database opener reports a file it does not recognise.
void ReportUnreadableSource(const QString &path);

// A date value as the reader gives it (date, date and time, or text "yyyy/mm/dd" / "yyyy-mm-dd").
QDate ImportDate(const QVariant &value);

// --- the point card ---

// Empties the time-correction breakdown (時点内訳№1–5, 時点内訳1–5, 時点格差1–5) and 月率変動率, then
// recomputes the card.
void ClearPointTimeBreakdown(PointCard &card);

// The price time and price of a list row into the card: 和暦№ (the era's code in the era master, 0 when
// missing), 和暦, 年, 月 and 価格１. Era codes are looked up once per name.
class ImportPriceTime {
public:
    void Set(PointCard &card, const PointImportRow &row);

private:
    QHash<QString, long> m_codes;
};

// Loads the point of the key into the card (a new point: the cleared card with the key). True when the point
// was stored before. Works in the batch frame below.
bool LoadImportedPoint(PointCard &card, const QString &kind, const PointKey &key);

// While it lives the point store runs as in a batch, overwriting existing points without a question; the
// previous mode and overwrite answer come back at its end.
class PointImportFrame {
public:
    PointImportFrame();
    ~PointImportFrame();
    PointImportFrame(const PointImportFrame &) = delete;
    PointImportFrame &operator=(const PointImportFrame &) = delete;

private:
    int m_batchMode;
    int m_answer;
};

// After an import the master screen's card shows the last point imported (its own option kept).
void HandImportedPointToMaster(const PointCard &card);

// What an import did, for the caller.
struct PointImportTally {
    int saved = 0;
    int skipped = 0;
};

// The message at the end of an import: 「処理は終了しました」, how many points of the kind were stored and,
// when some were not, how many ticked rows were left.
QString PointImportDoneMessage(const PointImportTally &tally, const QString &kind);

// Called before each ticked row (done rows, all ticked rows) and once at the end.
using PointImportProgress = std::function<void(int done, int total)>;

// Runs `importRow` on every ticked row of the list, first to last, inside the batch frame; it returns
// whether the point was saved. A row whose import fails on the way is counted as skipped and the next one
// goes on.
PointImportTally ImportTickedRows(const GridModel &list, const PointImportProgress &progress,
                                  const std::function<bool(const PointImportRow &)> &importRow);

} // namespace doza
