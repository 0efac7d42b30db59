#pragma once
// The rules a transaction-case record of the public-evaluation case file is examined by before it is handed
// over: each rule gives a finding (a note, or an error the user must mend) whose text starts with the case's
// label. The rules name the items of a record by the check's own keys; each key reads one column of the
// transaction-case layout (CheckItemColumn).
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace doza {

// The check's keys of the items the rules read, as the check names them.
enum class CheckItem : int {
    FilingNo1,          // [整理番号][整理番号1]
    FilingNo2,          // [整理番号][整理番号2]
    CaseNo1,            // [取引事例番号][取引事例番号1]
    CaseNo2,            // [取引事例番号][取引事例番号2]
    CaseClass,          // [取引事例番号][事例区分]
    PrefectureCode,     // [市区町村コード][県コード]
    CityCode,           // [市区町村コード][市区町村コード]
    AppraiserNo,        // [作成評価員][評価員番号]
    SurveyDate,         // [調査年月日]
    Location,           // [所在地]
    LotNo,              // [地番]
    LandPrice,          // [取引価格][土地]
    VacantLandPrice,    // [取引価格][更地価格等補正]
    Type,               // [類型][区分]
    SlashFlag,          // [建付原価の補正][スラッシュフラグ]
    SlashRate,          // [建付原価の補正][補正率]
    Circumstance,       // [取引の事情][事情の有無]
    CircumstanceKind,   // [取引の事情][事情の内容][区分]
    CircumstanceRate,   // [取引の事情][補正率]
    TimeRate,           // [時点修正率]
    MonthlyRate,        // [月率変動率]
    ContractDate,       // [取引時点][契約日]
    RegistrationDate,   // [取引時点][登記原因日]
    FrontRoadWidth,     // [街路条件][前面道路][幅員]
    StationName,        // [交通・接近条件][最寄り駅][駅名]
    StationProximity,   // [交通・接近条件][最寄り駅][近接区分]
    StationRoad,        // [交通・接近条件][最寄り駅][道路距離]
    StationStraight,    // [交通・接近条件][最寄り駅][直線距離]
    BusRoad,            // [交通・接近条件][最寄りバス停][道路距離]
    BusStraight,        // [交通・接近条件][最寄りバス停][直線距離]
    Shape,              // [画地条件][形状]
    LandKind,           // [土地の種別]
    RoadContact,        // [画地条件][接面状況][状況]
    Zoning,             // [行政的条件][主たる用途地域]
    AreaDivision,       // [行政的条件][区域区分]
    CoverageDesignated, // [行政的条件][建蔽率][主たる指定]
    CoverageStandard,   // [行政的条件][建蔽率][基準]
    FloorDesignated,    // [行政的条件][容積率][主たる指定]
    FloorStandard,      // [行政的条件][容積率][基準]
};

// The check's key of an item and the layout-0 column path it reads.
QString CheckItemKey(CheckItem item);
QString CheckItemColumn(CheckItem item);
// The column of the code of standardization detail item k (1 to 12).
QString DetailCodeColumn(int k);

// What the rules need besides the record.
struct CaseCheckContext {
    double priceYear = 0;  // the work file's price-point year: the publication (survey) year of every case
    double priceMonth = 0; // its month
    int storeMode = 3;
    double subcommittee = 0; // the settings' sub-committee code
    QString unifiedCodeFolder;
    // The sub-committee code of the appraiser in the prefecture's appraiser master; 0 when unknown.
    std::function<double(double prefecture, double appraiser)> subcommitteeOf;
};

struct CaseFinding {
    QString text;
    bool error = false;
};

// The value of a layout-0 column of the record by its path; the empty text for none.
using CaseColumnReader = std::function<QVariant(const QString &columnPath)>;

// "【" filing number "（" case number "）】".
QString CaseCheckLabel(const CaseColumnReader &column);
// The findings of one record, in the order of the rules.
std::vector<CaseFinding> CheckCaseRecord(const CaseColumnReader &column, const CaseCheckContext &context);

} // namespace doza
