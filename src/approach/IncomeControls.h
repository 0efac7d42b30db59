#pragma once
// The income screen's control indexes as the record, its calculation and its case fetches address them.
#include <QString>

namespace doza {

namespace income {

// ImText1
enum Text : int { kLotNo = 0, kDirectKey = 1, kIndirectKey = 2, kIndirectLocation = 3, kReason = 4 };

// ImNumber1
enum Number : int {
    kLotNo1 = 0,
    kLotNo2 = 1,
    kDirectNo = 2,
    kGrossIncome = 3,   // 直総収益
    kExpenses = 4,      // 直総費用
    kNetIncome = 5,     // 直純収益
    kBuildingNet = 6,   // 直建物純収益
    kLotNet = 7,        // 直画地純収益
    kAlpha = 8,         // 直純収益率
    kNetTotal = 9,      // 直純収益総額
    kNetUnit = 10,      // 直純収益単価
    kIndirectNo = 11,   // 間番号
    kLocationCode = 12, // 間所在№
    kCaseNet = 13,      // 間純収益
    kCaseAlpha = 14,    // 間修正後純収益率
    kCaseNetUnit = 15,  // 間修正後純収益単価
    kCircumstance = 16, // 間事情補正
    kTime = 17,         // 間時点修正
    kStandardize = 18,  // 間標準化補正
    kAreaDiff = 19,     // 間地域格差
    kStdLotNet = 20,    // 間画地純収益
    kR = 21,
    kG = 22,
    kCapRate = 23,      // 還元利回り
    kIncomeValue = 24,  // 収益価格
    kDirectTotal = 25,  // 直収益価格総額
    kFarmMain = 26,     // 農主産物
    kFarmBy = 27,       // 農副産物
    kFarmGross = 28,    // 農粗利益計
    kFarmCost = 29,     // 農生産費
    kFarmInterest = 30, // 農資産利子
    kFarmNet = 31,      // 農純収益単価
    kFarmCapRate = 32,  // 農還元利回り
    kFarmR = 33,
    kFarmG = 34,
    kFarmValue = 35, // 農収益価格
};

// ImNumber2
enum Number2 : int { kTargetDiff = 0, kTargetPrice = 1, kArea = 2 };

// Option1: the calculation methods, stored as index + 1.
enum Method : int { kDirect = 0, kIndirect = 1, kNotFound = 2, kSlashed = 3 };

inline const QString kText = QStringLiteral("ImText1");
inline const QString kNumber = QStringLiteral("ImNumber1");
inline const QString kNumber2 = QStringLiteral("ImNumber2");
inline const QString kOption = QStringLiteral("Option1");
inline const QString kAreaMark = QStringLiteral("Check1"); // index 0: 間地域印
inline const QString kEntered = QStringLiteral("Check2");  // index 0: 入力済

} // namespace income

} // namespace doza
