#pragma once
// The settings record of the open work file. A default-constructed record holds the built-in defaults (the
// values a work file without a settings database gets); the settings loader overwrites them from the work
// file's "SI_SET_1.MDB". Members are declared in their fixed order; the comment names the dialog control
// whose stored item feeds each one.
#include <QString>
#include <QtGlobal>
#include <array>
#include <stdexcept>

namespace doza {

// A fixed-size array indexed from Lo to Hi, as the record's arrays are.
template <class T, int Lo, int Hi> struct FixedArray {
    static_assert(Lo <= Hi);
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;

    std::array<T, Hi - Lo + 1> items{};

    T &operator[](int i) { return items[offset(i)]; }
    const T &operator[](int i) const { return items[offset(i)]; }
    void fill(const T &value) { items.fill(value); }
    bool operator==(const FixedArray &) const = default;

private:
    static std::size_t offset(int i) {
        if (i < Lo || i > Hi)
            throw std::out_of_range("subscript out of range");
        return static_cast<std::size_t>(i - Lo);
    }
};

// A two-dimensional fixed-size array indexed (column, row), column Lo1 to Hi1 and row Lo2 to Hi2.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2> struct FixedArray2 {
    static_assert(Lo1 <= Hi1 && Lo2 <= Hi2);
    static constexpr int kColumnLower = Lo1;
    static constexpr int kColumnUpper = Hi1;
    static constexpr int kRowLower = Lo2;
    static constexpr int kRowUpper = Hi2;

    std::array<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> items{};

    T &operator()(int column, int row) { return items[offset(column, row)]; }
    const T &operator()(int column, int row) const { return items[offset(column, row)]; }
    void fill(const T &value) { items.fill(value); }
    bool operator==(const FixedArray2 &) const = default;

private:
    static std::size_t offset(int column, int row) {
        if (column < Lo1 || column > Hi1 || row < Lo2 || row > Hi2)
            throw std::out_of_range("subscript out of range");
        return static_cast<std::size_t>((row - Lo2) * (Hi1 - Lo1 + 1) + (column - Lo1));
    }
};

struct SettingsRecord {
    // Rule grids, rounding and the two texts take their defaults here; every other member has its default
    // beside it.
    SettingsRecord();
    bool operator==(const SettingsRecord &) const = default;

    QString AdoptedTableName;                          // Combo1(0)
    FixedArray2<QString, 1, 6, 1, 3> FactorRules;      // SS1(2)
    qint16 OldSupplyCombined = 1;                      // Check1(0)
    qint16 OldFloorRatioCombined = 1;                  // Check1(1)
    qint16 OldPrintNearbyShikin = 1;                   // Check1(2)
    qint16 OldPrintDetail = 1;                         // Check1(3)
    qint16 OldPrintMinusTriangle = 0;                  // Check1(4)
    qint16 OldSummaryLayout = 1;                       // Option1(4, 5)
    qint16 OldBreakdownLayout = 1;                     // Option1(6, 7)
    qint16 OldPrintSummary = 0;                        // Check1(8)
    qint16 OldSummaryNoSlash = 0;                      // Check1(21)
    qint16 OldBreakdownNoSlash = 0;                    // Check1(22)
    qint16 OldPrintIndividualityOnly = 0;              // Check1(28)
    qint16 OldPrintPlusSign = 0;                       // Check1(31)
    qint16 OldPrintOneDecimal = 0;                     // Check1(54)
    FixedArray2<QString, 1, 3, 1, 3> KijunRules;       // SS1(1)
    qint16 KijunPrintMinusTriangle = 0;                // Check1(7)
    qint16 KijunPrintSlashWhenNone = 1;                // Check1(15)
    qint16 KijunOptionAsOther = 0;                     // Check1(26)
    qint16 KijunMasterLive = 1;                        // Option1(25, 26)
    qint16 KijunSmallTwoDigits = 0;                    // Option1(77, 76)
    qint16 KijunPrintPlusSign = 1;                     // Check1(32)
    qint16 KijunBalanceSheet = 0;                      // Check1(36)
    qint16 KijunCommercialAuto = 0;                    // Check1(40)
    qint16 KijunPrintOneDecimal = 0;                   // Check1(52)
    qint16 KijunNoConditionDetail = 0;                 // Check1(85)
    qint16 KijunSupplementFactorItems = 0;             // Check1(87)
    qint16 KijunSupplementNoPointZero = 0;             // Check1(104)
    qint16 AreaNoDecimals = 1;                         // Option1(0, 1)
    qint16 CalcAreaChoice = 1;                         // Option1(2, 3, 11)
    qint16 StandardScaleDecimals = 0;                  // Option1(44, 43)
    qint16 SubjectScaleNoDecimals = 0;                 // Option1(71, 70)
    qint16 SalesAreaRounding = 0;                      // Check1(19, 84, 120)
    qint16 ValuationAreaChoice = 0;                    // Option1(79, 78)
    qint16 PrintIndividualityBreakdown = 1;            // Check1(5)
    qint16 PrintMinusTriangle = 0;                     // Check1(6)
    qint16 PrintPlusSign = 1;                          // Check1(33)
    qint16 PrintFrontagePair = 1;                      // Check1(46)
    qint16 NoFrontageItemName = 0;                     // Check1(73)
    qint16 AutoAdjustBreakdown = 1;                    // Check1(47)
    qint16 PrintShapePair = 1;                         // Check1(48)
    qint16 NoShapeItemName = 0;                        // Check1(74)
    qint16 PrintRateOneDecimal = 1;                    // Check1(53)
    qint16 KumamotoBreakdownText = 0;                  // Check1(97)
    qint16 SlashWhenNoMarket = 0;                      // Check1(107)
    qint16 StdLotAreaFromLotCondition = 0;             // Check1(123)
    qint16 PrintZeroDifference = 0;                    // Check1(124)
    qint16 PrintChildSummary = 1;                      // Check1(9)
    qint16 SummaryStyleNo = 6;                         // Option1(12, 15, 16, 27, 40, 68, 73, 82)
    qint16 SummaryOrder = 1;                           // Option1(17, 18)
    qint16 IssueNoSource = 1;                          // Option1(19, 20)
    qint16 IssueDateSource = 1;                        // Option1(28, 29)
    qint16 AppraiserTitle = 1;                         // Option1(41, 42)
    qint16 IssueNoCentred = 0;                         // Check1(66)
    qint16 CompanySpecialChars = 0;                    // Check1(75)
    qint16 KindFromCover = 1;                          // Option1(88, 89)
    qint16 IssueNoNoDaiGo = 0;                         // Check1(128)
    FixedArray<qint16, 0, 4> TopThreeDigits;           // Check1(10, 11, 12, 116, 127)
    FixedArray<QString, 1, 6> PriceRoundMethod;        // SS1(3)
    FixedArray2<double, 1, 6, 1, 14> PriceRoundDigits; // SS1(3)
    qint16 PrintStyleNo = 5;                           // Option1(8, 9, 10, 32, 65, 72, 82)
    qint16 UseWithStructure = 0;                       // Check1(13)
    qint16 LotNumberAbbrev = 0;                        // Check1(14)
    qint16 AbbrevInMargin = 0;                         // Check1(125)
    qint16 SalesNoAreaList = 0;                        // Check1(16)
    qint16 IncomeNoAreaList = 0;                       // Check1(17)
    qint16 KijunNoAreaList = 0;                        // Check1(18)
    qint16 CostNoAreaList = 0;                         // Check1(62)
    qint16 GroupEvaluationInUse = 0;                   // derived
    qint16 GroupEvaluation = 0;                        // Check1(117)
    qint16 MinchoFont = 0;                             // Option1(14, 13)
    qint16 LotNumberAutoAlign = 0;                     // Check1(20)
    qint16 PageNumbering = 0;                          // Option1(35, 36, 37, 69)
    qint16 GasTitleShort = 0;                          // Check1(30)
    qint16 FrontDepthDecimals = 0;                     // Option1(39, 90, 38)
    qint16 SlashAsDash = 0;                            // Check1(34)
    qint16 SubjectFrontDepth2Dec = 0;                  // Check1(41)
    qint16 InputStraightDistance = 0;                  // Check1(42)
    qint16 AddEkiCases = 1;                            // Check1(43)
    qint16 TokyoNoRoadDistance = 0;                    // Check1(61)
    qint16 WidthWithBearing = 0;                       // Check1(64)
    qint16 NearbyAsKinsetsu = 0;                       // Check1(67)
    qint16 AutoApproxFrontDepth = 0;                   // Check1(68)
    qint16 ApproxBeforeWidth = 0;                      // Check1(69)
    qint16 ApproxBeforeDistance = 0;                   // Check1(70)
    qint16 StraightLineStation = 0;                    // Check1(71)
    qint16 SalesAddChinai = 0;                         // Check1(72)
    qint16 PageNumberDashSerial = 0;                   // Check1(76)
    qint16 OpinionTitle = 0;                           // Check1(77)
    qint16 TimeRateOneDecimal = 0;                     // Check1(78)
    qint16 IncomePrintRG = 0;                          // Check1(79)
    qint16 NoTrunkLineCases = 1;                       // Check1(80)
    qint16 CutTrunkLineStdLot = 1;                     // Check1(118)
    qint16 CutEkiStdLot = 0;                           // Check1(119)
    qint16 OldRemarks25 = 0;                           // Check1(83)
    qint16 GroupSkipSales = 0;                         // Check1(90)
    qint16 GroupSkipCost = 0;                          // Check1(91)
    qint16 GroupSkipMarket = 0;                        // Check1(92)
    qint16 GroupSkipAdjustment = 0;                    // Check1(93)
    qint16 StandardFrontDepth2Dec = 0;                 // Check1(94)
    qint16 PrintOccupantName = 0;                      // Check1(95)
    qint16 ApproxBeforeArea = 0;                       // Check1(96)
    qint16 ListShowText = 0;                           // Check1(98)
    qint16 RetitleStdLotReport = 0;                    // Check1(99)
    qint16 DistanceAllMetres = 0;                      // Check1(102)
    qint16 DistanceAllKm = 0;                          // Check1(121)
    qint16 WidthNoDecimal = 0;                         // Option1(75, 74)
    qint16 AlwaysApproxFrontDepth = 0;                 // Check1(106)
    qint16 ReadZoningFromCard = 0;                     // Check1(108)
    qint16 CardNoDataList = 0;                         // Check1(110)
    qint16 CaseListFilterMode = 1;                     // Option1(80, 81)
    qint16 TokyoNoUseNumber = 0;                       // Check1(112)
    qint16 CircledForm = 0;                            // Check1(113)
    qint16 NoEkiTokyo = 0;                             // Check1(114)
    qint16 AddEkiNonTokyo = 0;                         // Check1(115)
    qint16 LotNumberZeroFill = 0;                      // Option1(84, 83)
    qint16 CardKanaEdit = 2;                           // Option1(85, 86, 87)
    FixedArray2<QString, 1, 2, 1, 3> SalesRules;       // SS1(4)
    qint16 SalesCardAddCity = 0;                       // Check1(23)
    qint16 SalesOptionAsOther = 0;                     // Check1(27)
    qint16 SalesMasterLive = 1;                        // Option1(21, 22)
    qint16 SalesCardStyle = 0;                         // Option1(31, 30)
    qint16 SalesBalanceSheet = 0;                      // Check1(35)
    qint16 SalesCommercialAuto = 0;                    // Check1(38)
    qint16 SalesPrintOneDecimal = 0;                   // Check1(49)
    qint16 SalesPublicFacilityAuto = 0;                // Check1(82)
    qint16 SalesPrintMinusTriangle = 0;                // Check1(88)
    qint16 SalesPrintPlusSign = 1;                     // Check1(89)
    qint16 SalesSlashWhenNoReason = 0;                 // Check1(100)
    qint16 SalesSupplementAlwaysBusStop = 0;           // Check1(103)
    qint16 SalesSupplementNoPointZero = 0;             // Check1(105)
    qint16 SalesFourCases = 0;                         // Check1(111)
    qint16 SalesUseContractDate = 0;                   // Option1(92, 91)
    qint16 SalesAreaKeepPrivateRoad = 0;               // Check1(126)
    FixedArray2<QString, 1, 2, 1, 3> IncomeRules;      // SS1(5)
    qint16 IncomeCardAddCity = 0;                      // Check1(24)
    qint16 IncomePrintNegative = 0;                    // Check1(29)
    qint16 IncomeMasterLive = 1;                       // Option1(23, 24)
    qint16 IncomeCardStyle = 0;                        // Option1(34, 33)
    qint16 IncomeBalanceSheet = 0;                     // Check1(37)
    qint16 IncomeCommercialAuto = 0;                   // Check1(39)
    qint16 IncomeOptionAsOther = 0;                    // Check1(45)
    qint16 IncomePrintOneDecimal = 0;                  // Check1(50)
    qint16 OldRepairCalc = 0;                          // Check1(101)
    qint16 NoFloorAreaCheck = 0;                       // Check1(122)
    qint16 CostPrintOneDecimal = 0;                    // Check1(51)
    FixedArray2<QString, 1, 2, 1, 3> CostRules;        // SS1(6)
    qint16 CostOptionAsOther = 0;                      // Check1(63)
    qint16 CostMasterLive = 1;                         // Option1(67, 66)
    qint16 CostCommercialAuto = 0;                     // Check1(65)
    qint16 UnitPriceCalc = 3;                          // Option1(45, 46, 47, 48, 49)
    qint16 BuildingUnitPriceCalc = 3;                  // Option1(50, 51, 52, 53, 54)
    qint16 CopyUnitPriceToVacant = 1;                  // Option1(55, 56)
    qint16 SalesTimeRateAuto = 1;                      // Option1(57, 58)
    qint16 StandardizeByTable = 0;                     // Check1(81)
    qint16 StandardizeIntegerRound = 0;                // Check1(109)
    qint16 IndirectTimeRateAuto = 1;                   // Option1(59, 60)
    qint16 RentalTimeRateAuto = 1;                     // Option1(61, 62)
    qint16 CostTimeRateAuto = 1;                       // Option1(63, 64)
    QString MapPermitNo;                               // ImText1(0)
    QString StdLotReportTitle;                         // ImText1(1)
};

// The record of the open work file.
SettingsRecord &gtSettings();

// The names of the chosen styles, shown in captions of other screens. The loader sets them with the record.
struct SettingsStyleNames {
    QString gszStyleVariant;    // for SummaryStyleNo
    QString gszPrintStyle;      // for PrintStyleNo
    QString gszPageNumberStyle; // for PageNumbering
};
SettingsStyleNames &styleNames();

// The style names for a style number; empty for a number that has none.
QString StyleVariantName(int summaryStyleNo);
QString PrintStyleName(int printStyleNo);
QString PageNumberStyleName(int pageNumbering);

// Puts the built-in defaults back and empties the style names (tests).
void ResetSettings();

} // namespace doza
