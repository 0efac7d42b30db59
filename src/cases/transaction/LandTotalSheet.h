#pragma once
// The land total-price sheet "土地総額計算表" of the transaction card: the building of a case valued by the
// useful-life method (replacement cost less age depreciation and an observed depreciation), deducted with the
// other items from the total price to leave the land's share. Its inputs are kept per case in the calculator
// database (item "土地総額計算表"), its rounding choice in section "SI_T01_SOU" of the work folder's "Vovov.ini".
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "cases/transaction/TypedEra.h"

namespace doza {

class CardBuffer;
struct CaseKey;
struct T01EntryHooks;

// B × (12C − m) / (12C) for a building m months old with a useful life of C years; B itself when m or C is 0,
// the building has reached its useful life (12C − m ≤ 0) or is dated after the transaction (m < 0).
double LandSheetDepreciatedCost(double cost, double lifeYears, double months);
// The building total rounded by a choice of the sheet's rounding list; an unknown text rounds as the default.
double LandSheetRound(double value, const QString &choice);
// The case the card shows (its key inputs), under which the sheet's inputs are kept.
CaseKey LandSheetCaseOf(const CardBuffer &card);

class LandTotalSheet {
public:
    // ImNumber1 by index.
    enum Number {
        kTotal,    // A 総額
        kCost,     // B 再調達原価
        kLife,     // C 耐用年数
        kDealYear, // D 取引時点
        kDealMonth,
        kBuiltYear, // E 建築時期
        kBuiltMonth,
        kObserved,     // F 観察減価 (%)
        kFloorArea,    // G 延床面積
        kOther,        // H その他
        kBuilding,     // J 建物総額, computed
        kLand,         // 土地総額, computed
        kBuildingUnit, // per ㎡ of floor area, computed
        kLandUnit,     // per ㎡ of land, computed
        kCount
    };
    enum Date { kDeal, kBuilt }; // ImText1 by index

    static const QStringList &RoundingItems();
    // 項目 of the sheet's rows in the calculator database.
    static QString StoreItem();
    // The work folder's "Vovov.ini".
    static QString OptionsFile();

    // The sheet as loaded: every number 0 and the rounding choice stored in the options file when it names one
    // of the list, else the first.
    LandTotalSheet();

    // Restores every ImText1 and ImNumber1 stored for the case (a number never stored reads 0, a text "").
    void Data_Get(const CaseKey &key, const QString &path);
    // Stores every ImText1 and ImNumber1 under the case in one transaction. False when nothing was stored: no
    // key, or the opener refused the file; database failures are thrown after the rollback.
    bool DATA_PUT(const CaseKey &key, const QString &path) const;
    // Writes the rounding choice to the options file.
    void SaveOptions() const;

    // Takes the total, the dates, the floor area and the other items from the card and loads the era table.
    void FillFromCard(const CardBuffer &card);
    // The era table of the era master (name, code); empty without the master.
    void LoadEras();
    // The code of the era name, blanks around it dropped, in the era table (its last row of that name); 0 when
    // absent. The computation and a typed era take the same code, so the sheet computes with what OK writes.
    long EraCode(const QString &name) const;
    // An era typed over the era input, kept without the blanks around it (as the card keeps it once loaded), with
    // the code of the typed era in the era master, 0 for a text that names none, so the code kept beside the
    // text never names another era. False, and nothing taken, for a text typed into D that can be no era of the
    // table.
    bool TypeEra(Date which, const QString &text);
    // A line of the era list chosen for date D or E: its first 4 bytes become the era text, the number in its
    // last five characters the era's code. Nothing is recomputed.
    void ChooseEra(Date which, const QString &line);
    // D left (or OK pressed) holding a text typed since that names no era of the table whole: the era it held
    // before is put back, and the refused text returned for the message. Nothing when D's text stands.
    std::optional<QString> SettleDealEra();
    // The era list's lines: name cut to 4 bytes, two tabs, the code in five characters.
    QStringList EraLines() const;

    // Computes J, the land total and the two unit prices; the unit prices take the card's floor and land areas
    // and the work file's unit-price settings.
    void Keisan(const CardBuffer &card);
    // OK: writes the totals, the floor area and the two dates into the card as typed values, so each runs the
    // card's change rules (tax, unit prices, date checks, time correction), and recomputes the card.
    void PutIntoCard(CardBuffer &card, const T01EntryHooks &hooks) const;
    // The building date of the last computation lies after the transaction date: B was not depreciated.
    bool BuiltAfterDeal() const { return builtAfterDeal; }
    static QString BuiltAfterDealText();
    // The last computation had no transaction date: D names no era of the table.
    bool DealMissing() const { return dealMissing; }
    static QString DealMissingText();

    std::array<double, kCount> num{};
    std::array<QString, 2> era;      // ImText1(0) D, ImText1(1) E
    std::array<double, 2> eraCode{}; // the code kept beside each era text
    QString rounding;                // Combo1(0)
    bool dealFromContract = false;   // D shows the contract date, else the registration date
    bool builtAfterDeal = false;     // set by Keisan
    bool dealMissing = false;        // set by Keisan
    std::vector<std::pair<QString, long>> eras;
    EraTyping dealTyping; // D between the user's edits
};

} // namespace doza
