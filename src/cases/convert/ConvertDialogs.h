#pragma once
// The bulk-conversion dialogs the case data list asks before a batch command, as what they collect. Each ask
// shows its modal dialog and returns the values once the user confirmed them (OK and the confirmation
// question), nothing when cancelled. The dialogs install these asks; tests set them to answer directly.
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace doza {

// KAN_JITENCNV "時点修正率一括変換": the price point to correct to and how the monthly rates are taken.
struct TimeRateChoice {
    QString era;        // ImText1(0)
    int eraCode = 0;    // its tag
    int year = 0;       // ImNumber1(0)
    int month = 0;      // ImNumber1(1)
    double monthlyRate = 0; // ImNumber1(2)
    bool keepRates = true;  // Option1(0) "既存のままで再計算する"; false: Option1(1) "月率変動率を"
    bool convertPriceLevel = false; // Check1(0) "価格水準の月率変動率も変換する"
};

// KAN_YEAR / KAN_YEAR_KJN "一括変換": an era date (year only in mode 0).
struct YearChoice {
    QString era;
    int eraCode = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    bool copyPriceToPrevious = false; // KAN_YEAR_KJN ZenKakakuCheck "価格を前年価格へ複写"
    bool timeRateTo100 = false;       // KAN_YEAR_KJN JitenCheck "時点修正率を100にする"
};

// KAN_BUNKAKAI "分科会・評価員一括変換".
struct CommitteeChoice {
    double kenCode = 0;
    QString bunkakai, hyokain;
    double bunkakaiCode = 0, hyokainCode = 0;
};

// KAN_SYUKUSYAKUCNV "図面縮尺一括設定".
struct ScaleChoice {
    bool location = false; // Check1(0) "位置図を変更する"
    double locationScale = 0;
    bool topographic = false; // Check1(1) "地形図を変更する"
    double topographicScale = 0;
};

// KAN_TUKIRITU: the price point for the monthly rates.
struct PricePointChoice {
    QString era;
    int eraCode = 0;
    int year = 0;
    int month = 0;
};

// KAN_SHUBETU: old land-type code → the new land type (name empty: cleared) and its code in code list 106.
struct LandTypeReplacement {
    QString name;
    QString code;
};

// KAN_ATAICNV "値一括変換": the ticked items with their values, and the chosen category option.
struct ValueConversion {
    std::map<int, double> values; // item number → ImNumber1(i) of every ticked Check1(i)
    int option = 0;               // SSOption_T01_1 (2..3) / SSOption_S05_1 (2..4); 0 none
};

// KAN_DLG_KANA: one replacement pattern.
struct KanaPattern {
    bool ticked = false;
    QString before, after;
};

struct ConvertDialogs {
    std::function<std::optional<TimeRateChoice>(const QString &kubun, const QString &title)> timeRate;
    std::function<std::optional<YearChoice>(const QString &title, int mode)> year;
    std::function<std::optional<YearChoice>(const QString &title, int mode)> pointYear;
    std::function<std::optional<CommitteeChoice>()> committee;
    std::function<std::optional<ScaleChoice>(const QString &kubun, const QString &title)> scale;
    std::function<std::optional<int>()> tatetuke; // TateOpt
    std::function<std::optional<PricePointChoice>()> monthlyRate;
    std::function<std::optional<std::map<QString, LandTypeReplacement>>(const QString &file, const QString &kind)>
        landTypes;
    std::function<std::optional<ValueConversion>(const QString &kind)> values;
    std::function<std::optional<std::vector<KanaPattern>>()> kana;
};
ConvertDialogs &convertDialogs();
void ResetConvertDialogs(); // tests

// KAN_DLG_KANA.KanaReplace: every ticked pattern whose texts are not empty and differ, in order.
QString KanaReplace(const std::vector<KanaPattern> &patterns, const QString &text);

} // namespace doza
