#pragma once
// The taxes-and-public-charges sheet of a direct-method case: the land's fixed-asset and city-planning taxes
// over the small-scale residential, the other residential and the non-residential land. The sheet's values
// are addressed as its inputs are (ImNumber1(n), Combo1(n), Check1(n), ImText1(n)); the screen shows them.
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace doza {

inline constexpr int kTaxSheetBoxes = 58;

struct TaxSheet {
    std::array<double, kTaxSheetBoxes> box{}; // ImNumber1(0..57)
    int combo0 = 0;                           // Combo1(0): 0 "標準価格", 1 "手入力"
    QString combo1 = QStringLiteral("70");    // Combo1(1): 課税標準補正率, its leading number in percent
    int combo2 = 0;                           // Combo1(2): 0 "㎡当たり価格", 1 "手入力"
    std::array<bool, 3> check{};              // Check1(0) 同時に代入する, (1) 戸建住宅, (2) 都市計画税は加算しない
    int option = 0;                           // Option1: 0 "㎡当たり価格", 1 "標準価格/手入力", -1 none chosen
    std::array<QString, 2> text;              // ImText1(0) memo, ImText1(1) 税種別
    bool commercial = false;                  // the card's use district is "商業" or "近商"
};

// One tax row: the boxes of unit price, area, use factor (numerator box or 0 for 1, denominator box), rate,
// other correction, subtotal, relief and tax.
struct TaxRow {
    int price, area, numerator, denominator, rate, other, subtotal, relief, tax;
};
// Fixed-asset rows (住宅用地, その他の住宅用地, 非住宅用地), then the city-planning rows.
extern const std::array<TaxRow, 6> kTaxRows;

// Decimals a box shows and its limits.
struct TaxBoxFormat {
    int decimals;
    double min, max;
};
TaxBoxFormat TaxBoxFormatOf(int box);
// True for the boxes the sheet computes (never typed in).
bool IsComputedTaxBox(int box);

// Recomputes every computed box from the boxes as they stand, putting the defaults into use-factor, rate and
// correction boxes that hold 0.
void KEISAN(TaxSheet &s);
// The split of the land area after box 5, 14 or 33 changed (each write of 14 or 33 runs its own step until a
// write leaves a box as it was); ends with KEISAN.
void TaxSheetAreaSplit(TaxSheet &s, int changedBox);

// The prices of the card's lot in the work file's price summary.
struct LotPriceRow {
    double standardPrice = 0; // 標準価格
    double individuality = 0; // 個性率
    double appraised = 0;     // 鑑定価格
};
// Finds the lot (text part, numbers 1 and 2 of the lot number) through the title record of the work folder's
// "SI_01.MDB" in its "SI_00.MDB"; nothing when a file or the row is missing. A file that cannot be opened is
// reported by the opener.
std::optional<LotPriceRow> LookUpLotPrices(const QString &workFolder, const QString &lotText, double lotNo1,
                                           double lotNo2);
using LotPriceLookup = std::function<std::optional<LotPriceRow>()>;

// Get_Kakaku: box 1 and, with Combo1(2) at "㎡当たり価格", box 0 from the lot.
void Get_Kakaku(TaxSheet &s, const LotPriceLookup &lookup);
// Get_KoteiHyoujunKakaku: with the "標準価格/手入力" option and Combo1(0) at "標準価格", box 3 from the lot.
void Get_KoteiHyoujunKakaku(TaxSheet &s, const LotPriceLookup &lookup);

// The saved inputs of the sheet for one lot and appraiser: section "KAN_Kousokouka" + lot text, "-", numbers
// 1 and 2, "-", appraiser code.
QString TaxSheetSection(const QString &lotText, double lotNo1, double lotNo2, double appraiser);
// Reads the state from caseFile, or all of it from "Vovov.ini" of the program folder when caseFile holds no
// "ImNumber1(5)"; missing keys give their defaults (option: defaultOption).
void LoadSheetState(TaxSheet &s, const QString &section, const QString &caseFile, int defaultOption);
// Writes every key into caseFile.
void SaveSheetState(const TaxSheet &s, const QString &section, const QString &caseFile);

// The judgement table of residential-land ratios ("KousoTochi.ini" of the program folder).
inline constexpr int kJudgementRows = 10;
struct JudgementRow {
    QString kubun, floorShare, ratio; // 区分, 居住部分床面積割合, 住宅用地割合 (as shown)
    bool isEmpty() const { return kubun.isEmpty() && floorShare.isEmpty() && ratio.isEmpty(); }
};
using JudgementTable = std::array<JudgementRow, kJudgementRows>;
// The rows of the file; the six standard rows when the file gives none.
JudgementTable LoadJudgementTable(const QString &file);
void SaveJudgementTable(const JudgementTable &t, const QString &file);
// The ratio cell as shown: the leading number as the text writes it ("0.125", "1.0"; a number Val reads
// otherwise, blanks inside or an exponent, in its plain text), empty for an empty text.
QString JudgementRatioText(const QString &text);

} // namespace doza
