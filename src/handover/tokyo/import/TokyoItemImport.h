#pragma once
// The import of appraisal items from a Tokyo common file loaded into a grid: per ticked appraisal row (種類区分
// 4), one step per family of the work file's databases, in a fixed order. Each step writes field by field into
// the lot's existing rows (added when missing), never deletes, and a value a field cannot take leaves that
// field as it was. One point's steps run inside one LotTransaction, so a point is stored whole or not at all.
#include <QString>
#include <stdexcept>

#include "handover/tokyo/TokyoKey.h"
#include "lots/LotKey.h"

namespace doza {

class ClaSpread;

// The title fields of the import screen that the direct-method case takes.
struct TokyoItemTitle {
    QString eraName;        // ImText1(1): era of the price point
    double eraCode = 0;     // its code in the era master, taken when the screen was prepared
    QString appraiserName;  // ImText1(0)
    double appraiserNo = 0; // ImNumber1(2)
    double priceYear = 0;   // ImNumber1(0)
    double shikuNo = 0;     // ImNumber1(1): the title's municipality number
};

struct TokyoItemImport {
    ClaSpread &grid;  // grid column = format column + 2
    QString workPath; // the work folder, ending in a separator
    long fileNo = 0;  // the open work file's number
    TokyoItemTitle title;
};

// Thrown by a step, after it has told the user why, when the row holds what cannot be stored as the file means
// it (a factor rate that is not a number, a text longer than the case field): the point's save is rolled back
// whole and the run goes on with the next row, showing nothing more.
class TokyoItemRefused : public std::runtime_error {
public:
    explicit TokyoItemRefused(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The number of a format column's cell as the items read it: Val with "," dropped (the cell's text is
// TokyoFormatCellText).
double TokyoCellNumber(const TokyoItemImport &in, int row, int formatColumn);

// The steps, in the order the driver runs them.
void SI_10_SAVE(TokyoItemImport &in, int row);
void SI_02_SAVE(TokyoItemImport &in, int row);
void Import_SummaryReport(TokyoItemImport &in, int row, const LotKey &key);
void Import_Approaches(TokyoItemImport &in, int row, const LotKey &key);
void Import_PointsDecisionFactors(TokyoItemImport &in, int row, const LotKey &key);
void Import_DirectCaseLink(TokyoItemImport &in, int row, const LotKey &key);

} // namespace doza
