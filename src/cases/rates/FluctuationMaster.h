#pragma once
// The monthly fluctuation-rate masters: one CP932 INI file per area ("KAN_HENDO_" + area key + ".ini" beside
// the case databases), the period table of one area, the month rule and the rate arithmetic between a case's
// transaction date and the price date. No widgets: the master screen and the rate wizard both work on this.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "common/TimeCorrection.h"

namespace doza {

// --- month rule and date texts ---

// "yyyy/mm/dd" when year, month and day are all non-zero, else the empty text. Such texts order in time.
QString RateDateText(double year, double month, double day);

// Months between two date texts (any form Format_Wareki takes), each first moved to the following month
// when its day is 16 or later (15 or later in February). Negative when `to` lies before `from`; 0 when
// either text is empty or not a valid date.
double MonthsBetweenRounded(const QString &from, const QString &to);

// --- area keys and files ---

// Prefecture code (two digits) and municipality code (three digits) of an area.
QString RateJisCode(double prefectureCode, double municipalityCode);
// The area key: the five-character JIS code followed by the area name, no separator.
QString RateAreaKey(const QString &jisCode, const QString &areaName);
// "KAN_HENDO_" + key + ".ini".
QString RateFileNameOfKey(const QString &areaKey);
// The folder of the masters: the case-database folder of the current storage mode (empty when unset).
QString RateMasterFolder();
// Full path of an area's master: the existing file when one matches the name regardless of letter case,
// else the name as given. Empty when there is no folder.
QString RateMasterPath(const QString &jisCode, const QString &areaName);

// Empty when the name can be part of a file name; else the message that refuses it.
QString RateAreaNameProblem(const QString &areaName);

// One row of the area list, as the file name gives it.
struct RateArea {
    QString prefCode;  // two characters
    QString cityCode;  // three characters
    QString cityName;  // 内容 of the prefecture master; empty when the master is missing
    QString areaName;
    QString jisCode() const { return prefCode + cityCode; }
    QString key() const { return jisCode() + areaName; }
};

// Every "KAN_HENDO_*.ini" of the folder (empty folder text: the master folder), sorted by prefecture code,
// municipality code and area name.
std::vector<RateArea> ListRateAreas(const QString &folder = QString());

// The first index (0-based) whose code equals jisCode and, when areaName is not empty, whose name equals
// it exactly; -1 when none or jisCode is empty.
int FindRateArea(const std::vector<RateArea> &areas, const QString &jisCode, const QString &areaName);

// --- period table ---

// Stored columns of one period (1 to 8 of the rate grid): start year, month, day, end year, month, day,
// months, rate.
enum RateCol { kStartYear = 0, kStartMonth, kStartDay, kEndYear, kEndMonth, kEndDay, kMonths, kRate, kStoredCols };

struct RatePeriod {
    std::array<double, kStoredCols> v{};
    // Computed for the case dates, never stored.
    double caseMonths = 0;
    double caseChange = 0;
    double caseFactor = 100;

    QString startText() const { return RateDateText(v[kStartYear], v[kStartMonth], v[kStartDay]); }
    QString endText() const { return RateDateText(v[kEndYear], v[kEndMonth], v[kEndDay]); }
    bool holdsValue() const;
};

// The transaction date T and the price date P of one calculation.
struct RateCaseDates {
    double fromYear = 0, fromMonth = 0, fromDay = 0;
    double toYear = 0, toMonth = 0, toDay = 0;
    QString fromText() const { return RateDateText(fromYear, fromMonth, fromDay); }
    QString toText() const { return RateDateText(toYear, toMonth, toDay); }
    static RateCaseDates FromPeriod(const TimeCorrectionPeriod &period);
};

struct RateTotals {
    double caseMonths = 0;   // 月数
    double change = 0;       // 合計変動率
    double hendoRitu = 0;    // 月率変動率(平均), two decimals
    double jitenRitu = 100;  // 時点修正率(相乗積), one decimal
    QString errMsg;          // "" or "該当する期間がありません！"
};

inline const QString kNoPeriodMessage = QStringLiteral("該当する期間がありません！");

// Columns 7 and 9 to 11 of a period for the case dates.
void CalcRatePeriod(RatePeriod &row, const RateCaseDates &dates);
// The four results over the data rows.
RateTotals CalcRateTotals(const std::vector<RatePeriod> &rows);
// Every row recomputed, then the totals.
RateTotals ComputeRates(std::vector<RatePeriod> &rows, const RateCaseDates &dates);

// Number of data rows: up to the last row that holds any value.
int RateDataRowCount(const std::vector<RatePeriod> &rows);

// The chain rule after row `index` (0-based) changed: its days become 1, row 0 ends at P, another row ends
// where the row above starts; then the row below ends where this one starts. `dataRows` is the number of data
// rows; the entry row (index == dataRows) is left alone.
void ChainRatePeriods(std::vector<RatePeriod> &rows, int index, int dataRows, const RateCaseDates &dates);

// The first finding of the period check ("[2行目] 日付がつながっていません！" …), or empty when the table may
// be saved. `notice` receives "取引時点が価格時点より新しい日付になっています！" when the table passes and T
// lies after P, else the empty text.
QString CheckRatePeriods(const std::vector<RatePeriod> &rows, const RateCaseDates &dates, QString *notice = nullptr);

// --- reading and writing ---

enum class RateLoadStatus { Loaded, Missing, BadLayout };

struct RateMaster {
    std::vector<RatePeriod> rows; // data rows only, as stored
    QString version;              // read back, never interpreted
};

// Reads a master file. A missing file gives Missing; a RowCount that is absent or not a whole number from 0
// up, or a rate outside ±999.99, gives BadLayout. `rows` is empty unless Loaded.
RateLoadStatus ReadRateMaster(const QString &path, RateMaster &master);
// Writes the data rows whole ("CO2020", RowCount, ROW01 ...), through a temporary file renamed over the
// target. False when it could not be written; the old file then stays.
bool WriteRateMaster(const QString &path, const std::vector<RatePeriod> &rows);

// Message of a master that could not be read: key + "が存在しません！" or key + "の形式が正しくありません！".
QString RateLoadMessage(RateLoadStatus status, const QString &areaKey);

// --- compute without a screen ---

struct RateResult {
    bool ok = false;    // errMsg empty
    double hendoRitu = 0;
    double jitenRitu = 100;
    QString errMsg;
    QString jisCode;    // the area that was used
    QString areaName;
};

// What the master screen computes when opened for a case without being shown: the area of jisCode and
// areaName (the first of the code when the name is empty, else the first area of the folder) read, row 1 ended
// at P, and the rates for T to P. The area list and each area's file are read once per set, so a run over many
// cases keeps one set while the masters do not change. `folder` empty: the master folder.
class RateMasterSet {
public:
    explicit RateMasterSet(QString folder = {});
    RateResult Compute(const QString &jisCode, const QString &areaName, const RateCaseDates &dates);

private:
    struct Read {
        RateLoadStatus status;
        RateMaster master;
    };
    QString folder_;
    bool listed_ = false;
    std::vector<RateArea> areas_;
    std::map<QString, Read> files_; // by area key
};

// One case's rates from a set of its own.
RateResult ComputeRatesForPeriod(const QString &jisCode, const QString &areaName, const RateCaseDates &dates,
                                 const QString &folder = {});

} // namespace doza
