#pragma once
// The import sequence of the distributed-point screen without the screen: the check of the file and of the
// ticked rows before anything is written, the run over the ticked rows with its messages, the lists of deleted
// and new appraisal points it asks about afterwards, and the settings check.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class ClaSpread;
class ClsTokyoFmt2027;

// The 23 wards by 区番号 (1 千代田 … 23 江戸川); the empty text outside 1 to 23.
QString TokyoWardName(int wardNo);

// Empty when every line of the file has the format's 790 fields; else the message naming the first line that
// has not (the file is then not shown).
QString CheckDistributedFileWidth(ClsTokyoFmt2027 &format, const QString &path);

// Empty when the ticked rows can be imported; else the message listing the rows that cannot: a 区番号 outside
// 1 to 23, a 区名 that is not the ward of that number, and rows of one key ticked twice.
QString CheckTickedDistributedRows(ClaSpread &grid);

struct DistributedRunResult {
    int stored = 0;
    QStringList failures; // rows left as they were
    bool changed = false; // official or benchmark point information changed
    // Ticked rows passed over by 修正内容: empty, 4 (出力), anything else.
    int skipped[3] = {0, 0, 0};
};

// Told before each ticked point is stored: its place among them (from 1), their number and the grid row; told
// once more with row 0 when the points are stored, before the run's messages.
using DistributedProgress = std::function<void(int done, int total, int row)>;

// The run over the ticked rows: the memo question when the option is on, every point as one unit, "読込が完了
// しました。" (with the rows passed over, if any), the settings check and the change message. With no point
// stored and none failed, a message that nothing was taken in instead, and nothing more.
DistributedRunResult ImportTickedRows(ClaSpread &grid, bool memoOption, const DistributedProgress &progress = {});

// The lines "用途番号－標宅番号" of the ticked 削除 rows whose lot is in its ward's register.
QString DeletedRegisterPointList(ClaSpread &grid);
// True when a ticked row is a new appraisal point (修正内容 1, 種類区分 4).
bool HasNewAppraisalPoint(ClaSpread &grid);

// After a run: a work file without settings gets the "2027rivuvi様式" preset; one with another report style is
// told how to change it (the data stays).
void CheckTokyoStyle();

} // namespace doza
