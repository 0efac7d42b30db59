#pragma once
// The price-information text "KAKAKU_yyyy_mm.txt" that the time-correction rate list hands to the
// municipality: a names line and one 25-item line per ticked lot (texts quoted as they stand, numbers bare,
// CR LF, Shift-JIS), written whole in the work folder and then copied to the chosen output folder.
// The writer is given the list as plain values, so it runs without the screens.
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace doza {

class GridModel;

namespace price_info {

// One row of the time-correction list as the writer reads it.
struct ListRow {
    bool ticked = false;
    QString lotNo; // 標準宅地番号
    double lotNo1 = 0, lotNo2 = 0;
    double standardPrice = 0;
    std::array<double, 3> rates{}, prices{}; // periods ① to ③
    QString borderMark;                      // "P", "D", "PD" or empty
};

// A date that names a file: era code (the year before the era's first year), era year, month.
struct FileDate {
    double eraCode = 0, eraYear = 0, month = 0;
    bool filled() const { return eraCode != 0 && eraYear != 0 && month != 0; }
    double year() const { return eraCode + eraYear; }
};

// Price kinds 1 to 4: 標準価格, ①時点修正価格, ②時点修正価格, ③時点修正価格.
inline constexpr int kKinds = 4;
QString KindCaption(int kind);

struct TimeList {
    std::vector<ListRow> rows; // in list order
    // By kind: start of period ①, end of ①, end of ②, end of ③.
    std::array<FileDate, kKinds> dates;
};

// The list from the time-correction screen's grid (columns 1, 3 to 5, 7, 9 to 15) and its header numbers
// (ImNumber1 5 to 7, 9 to 11, 17 to 19, 25 to 27).
TimeList TimeListOf(const GridModel &grid, const std::array<double, 29> &headerNumbers);

// "KAKAKU_" + year "0000" + "_" + month "00" + ".txt".
QString PriceInfoFileName(const FileDate &date);

// The use-district table of the screen: 用途区分 and the 課税用途区分 typed for it, row by row.
using UseTable = std::vector<std::pair<QString, QString>>;
// The second column of the first row whose first column is the use class, also when empty; the use class
// itself when no row holds it; empty for an empty use class.
QString TaxUseClassOf(const UseTable &table, const QString &useClass);

// 内容 of the row of a unified code file whose 官報公示 equals the value: kind 2 table "マスタ", kinds 3 to 5
// "コード表", walked by 行番号 1 up to the last one's (the first match); kind 7 "コード表", every row in index
// order (the last match). Empty for a blank value, a missing file or another kind. The width plays no part.
// A file that cannot be opened has had the standard error box and is thrown as DbError, as are engine failures.
QString ReadKanpoCodes(const QString &path, int kind, int width, const QString &value);

// What one call needs besides the list.
struct RunArgs {
    QString caption;      // the kind's caption on the screen
    QString outputFolder; // where the file is copied
    UseTable useTable;
    std::function<void(const QString &)> status;      // the screen's status line
    std::function<void(int value, int maximum)> meter; // the screen's meter
};

enum class Outcome {
    Delivered,   // written in the work folder and copied to the output folder
    WorkOnly,    // written in the work folder only: no room on the output drive, or the output folder is it
    NotDelivered // a failing step was abandoned: nothing was written or copied
};

// Writes the file of one kind (1 to 4) and delivers it. A failing step beeps and asks in the "オープンエラー"
// box; OK repeats the step, Cancel abandons the call: the file cut short is discarded (an older file of the
// name stays as it was in both folders).
Outcome WritePriceInfoFile(int kind, const TimeList &list, const RunArgs &args);

} // namespace price_info
} // namespace doza
