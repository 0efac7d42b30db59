#pragma once
// The point card: the value set through which every store operation moves one official (公示地) or benchmark
// (基準地) point between "SI_KOUJI.MDB" / "SI_KIJUN.MDB" and the point master screen. The screen binds to
// pointMasterCard(); batch callers (imports, the data list, restores) use a card of their own without a screen.
#include <QString>
#include <array>

namespace doza {

// 番号№, 番号, 番号１, 番号２ in this order. All four zero or empty is the empty key.
struct PointKey {
    double bangouNo = 0;
    QString bangou;
    double bangou1 = 0;
    double bangou2 = 0;
    bool IsEmpty() const { return bangouNo == 0 && bangou.trimmed().isEmpty() && bangou1 == 0 && bangou2 == 0; }
    bool operator==(const PointKey &) const = default;
};

// The shown point number: 番号, a blank, 番号１, "-", 番号２ (numbers in their shortest form).
QString PointNumberText(const PointKey &key);

inline constexpr int kPointNumbers = 43; // ImNumber1(0..42)
inline constexpr int kPointTexts = 24;   // ImText1(0..23)
inline constexpr int kPointRows = 48;    // rows 1..48 of the item grid SS1

struct PointCard {
    std::array<double, kPointNumbers> number{};
    std::array<QString, kPointTexts> text;
    bool confirmed = false;                  // SSCheck_T01_3 "確定フラグ"
    std::array<QString, kPointRows + 1> row; // column 2 of SS1 by row (index 0 unused)
    bool alwaysAssign = false;               // Check1(0) "候補値を常に代入"
    QString candidateLabel;                  // Label_tukiritu
    QString formulaLabel;                    // Label_tukiritu2

    // The key globals (gdKjnBangouNo, gszKjnBangou, gdKjnBangou1, gdKjnBangou2): the point the card holds.
    PointKey current;
    // gszMdbPath: the file a batch load reads (set by the batch caller before KJN_LoadCard).
    QString mdbPath;

    // The key inputs: number input 0, text input 0, number inputs 1 and 2.
    PointKey keyInputs() const;
    void setKeyInputs(const PointKey &key);
};

// The card of the point master screen (the one SI_08 and the data list hand keys to).
PointCard &pointMasterCard();
void ResetPointMasterCard(); // tests

// "SI_KOUJI.MDB" for "公示地", "SI_KIJUN.MDB" for "基準地", else empty.
QString PointDbFileName(const QString &kind);
// The kind's file in the open work folder; empty for another kind.
QString PointDbPath(const QString &kind);
// The file a save of the card writes: the kind's file, for another kind the one last set on the card.
QString KJN_StorePath(const PointCard &card, const QString &kind);

// The item grid: the name in column 1 of a row (row 21 by the settings' report format), whether its value cell
// is numeric, and its decimals.
QString PointItemName(int row);
bool PointItemNumeric(int row);
int PointItemDecimals(int row);

// Store operations (batch mode = workFile().gvBatchMode 1: no questions, the key from card.current and the file
// from card.mdbPath; the overwrite answer preset in appContext().giMsg1Answer).
// mode 0 load the key, 1 step to the previous point, 2 to the next; silent answers No to the not-found question.
// Outside batch runs the point the card holds is saved first (unless `saveFirst` is false: the caller has
// saved it); when that save fails nothing is loaded and the card keeps what it holds.
bool KJN_LoadCard(PointCard &card, const QString &kind, bool silent, int mode, bool saveFirst = true);
// Whether the kind's file holds the point (false when the file is missing or cannot be read); no message.
bool KJN_PointStored(const PointCard &card, const QString &kind, const PointKey &key);
// Writes the card under card.current (nothing for the empty key); creates the file when missing. Returns false
// when nothing was written (empty key, skipped or refused overwrite, a file that cannot be opened); a database
// error is shown in the standard error box.
bool KJN_SaveCard(PointCard &card, const QString &kind);
// The same without a box of its own: database errors are thrown; false only when the file could not be
// opened (the opener has told the user). *written tells whether the point was written (not for the empty
// key or a refused overwrite of a batch run).
bool KJN_StoreCard(PointCard &card, const QString &kind, bool *written = nullptr);
// Empties the card but its key inputs and check box, with the presets of a new point.
void KJN_ClearCard(PointCard &card, const QString &kind);
// Deletes the point's 主テーブル and サブテーブル１ rows in the kind's file; false when the file cannot be
// opened (nothing changed).
bool KJN_DeletePoint(const QString &kind, const PointKey &key);

// Card calculations: 時点, the standardization subtotals and 標準化, 対前年変動率 and the candidate monthly rate
// (written into 月率変動率 when `assign` or alwaysAssign).
void KJN_RecalcCard(PointCard &card, bool assign);
double KJN_TimeCorrection(const PointCard &card, const QString &method, const QString &digits,
                          const QString &rounding, int firstIndex);
double KJN_Standardization(PointCard &card, const QString &digits, const QString &rounding);

} // namespace doza
