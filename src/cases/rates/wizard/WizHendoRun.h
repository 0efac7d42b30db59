#pragma once
// The fluctuation-rate wizard without its screen: the area-master list built from the ticked cases of the data
// list, the remembered master per municipality and land type, and the runs over the ticked transaction cases
// (a pre-check that changes nothing, and the update that loads each case into the transaction card, writes
// its rates, recomputes and saves it, one unit per case).
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "cases/datalist/DataListState.h"
#include "common/CaseDbLocation.h"

namespace doza {

class CardBuffer;
class GridModel;

namespace wizhendo {

// Columns of the area-master list (vaSpread1).
enum AreaColumn : int {
    kColPref = 2,     // 県
    kColCity = 3,     // 市
    kColCityName = 4, // 市区町村名
    kColLandCode = 5, // 種別CODE
    kColLandType = 6, // 土地の種別
    kColArea = 7,     // 月率変動率マスタ地域名 (combo: the area key)
    kColButton = 8,   // ﾏｽﾀ
    kAreaColumns = 8,
};

// The area-choice memory: the case-database folder, straight followed by "KAN_WizHendo.ini" (beside the work
// folder, not in it).
QString AreaMemoryFile();
// "40101住宅地（戸建）": the prefecture code "00", the municipality code "000" and the land type.
QString AreaMemoryKey(double pref, double city, const QString &landType);

// The rate-master keys of the case-database folder (file names "KAN_HENDO_" + key + ".ini"), in the order of
// the rate-master screen's area list.
QStringList RateMasterKeys();

// Sets the list's columns and captions (no rows).
void SetUpAreaList(GridModel &areas);
// One row per prefecture, municipality and land type among the ticked rows of the data list, with the land
// type's code ("その他" 99), the combo items of the masters, sorted by prefecture, municipality and code.
void BuildAreaList(GridModel &areas, const DataListState &list);
// The combo items of column 7 of every row, from the folder as it is now.
void FillAreaCombos(GridModel &areas);
void ReadAreaChoices(GridModel &areas);
void WriteAreaChoices(const GridModel &areas);
// The area name (from the sixth character of the chosen key) of the row of that municipality and land type.
QString ChosenAreaName(const GridModel &areas, double pref, double city, const QString &landType);
// STEP 1 passes: some row has a master chosen.
bool AnyAreaChosen(const GridModel &areas);
// The code and name the master button opens the rate-master screen with: the chosen key split, or the
// settings' prefecture and "000" with no name.
void MasterButtonArea(const GridModel &areas, int row, QString &code, QString &name);

// The price point the run aligns the cases to (the wizard's era, era number, year and month).
struct PricePoint {
    QString era;
    double eraCode = 0;
    double year = 0;
    double month = 0;
};

// The rates of one case from the master named by its JIS code and area name (the rate-master screen's hidden
// case-mode run over the period set in timeCorrectionPeriod()).
struct CaseRates {
    bool ok = false;
    double hendoRitu = 0;
    double jitenRitu = 100;
    QString errMsg;
    QString chiikiName;
};
using CaseRateCalc = std::function<CaseRates(const QString &jisCode, const QString &areaName)>;
// The calculation of the rate-master model; the area list is read once per run (the masters do not change
// while it lasts).
CaseRateCalc MasterRateCalc();

struct RunSettings {
    bool update = false;           // false: the pre-check
    bool convertPriceLevel = false; // 価格水準の月率変動率も変換する
    PricePoint point;
    int timeRateAuto = 1; // 時点修正率の計算: 1 自動計算, 0 手入力
};

// Check-list lines.
QString LineNoArea(const QString &k1, double k2);
QString LinePricePoint(const QString &k1, double k2, const PricePoint &point, bool update);
QString LineRateFailed(const QString &k1, double k2, const QString &jis, const QString &landType, const QString &msg);
// A case whose step broke off with an error; the reason (the engine's description) when there is one.
QString LineStepFailed(const QString &k1, double k2, const QString &reason);
QString LineRates(const QString &k1, double k2, const QString &jis, const QString &landType, const CaseRates &rates,
                  int timeRateAuto, bool update);

// The card writes of an update: the monthly rate on its sheet, the time-correction rates by hand, the
// price-level rates when asked, then the card's recomputation and its rate candidates.
void WriteCaseRates(CardBuffer &card, const CaseRates &rates, const RunSettings &settings);

// One run over the ticked rows of the data list on the case database the wizard holds open.
class CaseRateRun {
public:
    CaseRateRun(const DataListState &list, const GridModel &areas, RunSettings settings, CaseRateCalc calc,
                std::function<void(const QString &)> addLine);

    // The case step of one data-list row: Changed when an update saved it, Skipped when nothing was to be
    // saved (no land type, no master, a failed calculation, every pre-check case), Failed when the save did not
    // write (a line tells).
    RowOutcome Step(int row);
    // Opens the kind's case database (when it cannot be opened no case is run and `opened` is false), calls
    // `started`, walks the ticked rows (before(done, total) ahead of each; true ends the walk) and closes the
    // database.
    BatchTally Run(const QString &kindName, const std::function<void()> &started,
                   const std::function<bool(int done, int total)> &before, bool *opened = nullptr);

    bool savedAny() const { return savedAny_; }

private:
    double PrefectureCode(const QString &name);

    const DataListState &list_;
    const GridModel &areas_;
    RunSettings settings_;
    CaseRateCalc calc_;
    std::function<void(const QString &)> addLine_;
    std::map<QString, double> prefCodes_;
    bool savedAny_ = false;
    std::vector<HendoNameEntry> areaNames_;
    // The work file's price point, read once per run.
    bool priceRead_ = false;
    double priceYear_ = 0, priceMonth_ = 0;
};

} // namespace wizhendo
} // namespace doza
