#include "cases/transaction/LandTotalSheet.h"

#include <cmath>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "cases/transaction/FormStateStore.h"
#include "cases/transaction/TypedEra.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "platform/text/VbText.h"
#include "storage/FolderSettings.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kN1 = QStringLiteral("ImN_T01_1");
const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kSection = QStringLiteral("SI_T01_SOU");
const QString kComboKey = QStringLiteral("Combo1(0)");
const QString kNumbers = QStringLiteral("ImNumber1");
const QString kTexts = QStringLiteral("ImText1");

// The card's era items of each date: era text index, year, month.
struct CardDate {
    int era;
    int year;
    int month;
};
constexpr CardDate kCardContract{41, 38, 37};
constexpr CardDate kCardRegistration{20, 24, 25};
constexpr CardDate kCardBuilt{16, 18, 19};

// The unit-price settings 1 to 4 as RoundValue modes; 0 (entry by hand) and anything else give no price.
double UnitPrice(double total, double area, int rule) {
    static constexpr int kModes[] = {3, 4, 1, 2};
    if (total == 0 || area == 0 || rule < 1 || rule > 4)
        return 0;
    return RoundValue(total / area, kModes[rule - 1], 0);
}

// Four significant digits; values below 10,000 keep their whole-unit part, as the three-digit modes do below
// 1,000.
double FourDigits(double value, bool halfUp) {
    const int whole = int(QString::number(std::floor(std::abs(value)), 'f', 0).size());
    if (whole <= 4)
        return RoundValue(value, halfUp ? 1 : 2, 0);
    return RoundByMode(value, whole - 4, halfUp ? 2 : 0);
}

std::vector<FormStateValue> StoredControls(const LandTotalSheet &sheet) {
    std::vector<FormStateValue> values;
    for (int i = 0; i < 2; ++i)
        values.push_back({kTexts, double(i), 0, 0, QString(), sheet.era[size_t(i)]});
    for (int i = 0; i < LandTotalSheet::kCount; ++i)
        values.push_back({kNumbers, double(i), 0, 0, QString(), sheet.num[size_t(i)]});
    return values;
}

FormStateOwner OwnerOf(const CaseKey &key) {
    return {LandTotalSheet::StoreItem(), key.kanri1, key.kanri2, 0};
}

} // namespace

double LandSheetDepreciatedCost(double cost, double lifeYears, double months) {
    const double lifeMonths = 12 * lifeYears;
    if (months <= 0 || lifeYears == 0 || lifeMonths - months <= 0)
        return cost;
    return cost * (lifeMonths - months) / lifeMonths;
}

double LandSheetRound(double value, const QString &choice) {
    const QStringList &items = LandTotalSheet::RoundingItems();
    switch (items.indexOf(choice)) {
    case 1:
        return RoundValue(value, 2, 0);
    case 2:
        return RoundValue(value, 3, 0);
    case 3:
        return RoundValue(value, 4, 0);
    case 4:
        return FourDigits(value, true);
    case 5:
        return FourDigits(value, false);
    default:
        return RoundValue(value, 1, 0);
    }
}

CaseKey LandSheetCaseOf(const CardBuffer &card) {
    const CardKind &kind = TransactionCardKind();
    return {card.text(QString::fromUtf8(kind.keyTextArray), 0), card.number(QString::fromUtf8(kind.keyNumberArray), 0)};
}

const QStringList &LandTotalSheet::RoundingItems() {
    static const QStringList items{QStringLiteral("１桁四捨五入"),   QStringLiteral("１桁切り捨て"),
                                   QStringLiteral("上３桁四捨五入"), QStringLiteral("上３桁切り捨て"),
                                   QStringLiteral("上４桁四捨五入"), QStringLiteral("上４桁切り捨て")};
    return items;
}

QString LandTotalSheet::StoreItem() {
    return QStringLiteral("土地総額計算表");
}

QString LandTotalSheet::OptionsFile() {
    return WorkFolderPath() + QStringLiteral("Vovov.ini");
}

LandTotalSheet::LandTotalSheet() : rounding(RoundingItems().first()) {
    const QString stored = ReadIni(kSection, kComboKey, OptionsFile());
    if (RoundingItems().contains(stored))
        rounding = stored;
}

void LandTotalSheet::Data_Get(const CaseKey &key, const QString &path) {
    std::vector<FormStateValue> values = StoredControls(*this);
    FormState_Load(path, OwnerOf(key), values);
    for (const FormStateValue &v : values) {
        const auto i = size_t(v.index);
        if (v.control == kTexts)
            era[i] = Nz_Str(v.value);
        else
            num[i] = Nz_Num(v.value);
    }
}

bool LandTotalSheet::DATA_PUT(const CaseKey &key, const QString &path) const {
    if (key.kanri1.trimmed().isEmpty() && key.kanri2 == 0)
        return false;
    return FormState_Save(path, OwnerOf(key), StoredControls(*this));
}

void LandTotalSheet::SaveOptions() const {
    WriteIni(kSection, kComboKey, OptionsFile(), rounding);
}

void LandTotalSheet::FillFromCard(const CardBuffer &card) {
    num[kTotal] = card.number(kN1, 17);
    num[kOther] = card.number(kN1, 16);
    num[kFloorArea] = card.number(kN1, 21);
    dealFromContract = !card.text(kT1, kCardContract.era).trimmed().isEmpty() &&
                       card.number(kN1, kCardContract.year) != 0 && card.number(kN1, kCardContract.month) != 0 &&
                       card.number(kN1, 39) != 0;
    const CardDate deal = dealFromContract ? kCardContract : kCardRegistration;
    auto take = [&](Date which, const CardDate &from, Number year, Number month) {
        era[which] = card.text(kT1, from.era);
        eraCode[which] = card.code(from.era, 1);
        num[year] = card.number(kN1, from.year);
        num[month] = card.number(kN1, from.month);
    };
    take(kDeal, deal, kDealYear, kDealMonth);
    take(kBuilt, kCardBuilt, kBuiltYear, kBuiltMonth);
    LoadEras();
}

void LandTotalSheet::LoadEras() {
    eras = Mst001_EraList();
}

long LandTotalSheet::EraCode(const QString &name) const {
    // Blanks around a typed era name are not part of it.
    const QString trimmed = Trim(name);
    long code = 0;
    for (const auto &[text, c] : eras)
        if (text == trimmed)
            code = c;
    return code;
}

bool LandTotalSheet::TypeEra(Date which, const QString &text) {
    // D goes into the contract or registration date, whose eras are the era master's; E into 建築時期, whose own
    // list on the card holds more than eras (不詳), and the card takes what is typed there.
    if (which == kDeal && !EraCanBeTyped(text, eras))
        return false;
    if (which == kDeal)
        dealTyping.edited(text, {era[which], eraCode[which]}, eras);
    era[which] = TypedEraName(text);
    eraCode[which] = double(EraCode(text));
    return true;
}

void LandTotalSheet::ChooseEra(Date which, const QString &line) {
    era[which] = PickListCut(line, 4);
    eraCode[which] = Nz_Num(line.right(5).trimmed());
}

std::optional<QString> LandTotalSheet::SettleDealEra() {
    const QString typed = era[kDeal];
    const std::optional<EraHeld> before = dealTyping.settle(typed, eras);
    if (!before)
        return std::nullopt;
    era[kDeal] = before->text;
    eraCode[kDeal] = before->code;
    return typed;
}

QStringList LandTotalSheet::EraLines() const {
    QStringList lines;
    for (const auto &[name, code] : eras)
        lines << PickListCut(name, 4) + QStringLiteral("\t\t") + PickListCodeColumn(double(code));
    return lines;
}

void LandTotalSheet::Keisan(const CardBuffer &card) {
    // A date whose era is blank or not in the era table (a missing master included) counts as year 0.
    auto year = [this](Date which, Number y) {
        const long code = era[which].trimmed().isEmpty() ? 0 : EraCode(era[which]);
        return code == 0 ? 0.0 : double(code) + num[y];
    };
    const double dealYear = year(kDeal, kDealYear);
    const double months = 12 * (dealYear - year(kBuilt, kBuiltYear)) + (num[kDealMonth] - num[kBuiltMonth]);
    // Without a transaction date nothing is dated after anything: the date is missing.
    dealMissing = dealYear == 0;
    builtAfterDeal = !dealMissing && months < 0;
    const double cost = LandSheetDepreciatedCost(num[kCost], num[kLife], months);
    num[kBuilding] = LandSheetRound(num[kFloorArea] * ((100 - num[kObserved]) / 100 * cost), rounding);
    num[kLand] = num[kTotal] - num[kOther] - num[kBuilding];

    const SettingsRecord &set = gtSettings();
    num[kBuildingUnit] = UnitPrice(num[kBuilding], card.number(kN1, 21), set.BuildingUnitPriceCalc);
    const QString options = QStringLiteral("SSOption_T01_1");
    const double plotArea = card.number(options, 0) == 1   ? card.number(kN1, 8)
                            : card.number(options, 1) == 1 ? card.number(kN1, 9)
                                                           : 0;
    num[kLandUnit] = UnitPrice(num[kLand], plotArea - card.number(kN1, 10), set.UnitPriceCalc);
}

QString LandTotalSheet::BuiltAfterDealText() {
    return QStringLiteral("建築時期が取引時点より後のため、再調達原価を減価せずに計算しています。");
}

QString LandTotalSheet::DealMissingText() {
    return QStringLiteral("取引時点（契約日または登記原因日）が入力されていません。");
}

void LandTotalSheet::PutIntoCard(CardBuffer &card, const T01EntryHooks &hooks) const {
    using entry::Put;
    Put(card, kN1, 16, num[kOther], hooks);
    Put(card, kN1, 11, num[kLand], hooks);
    Put(card, kN1, 14, num[kBuilding], hooks);
    Put(card, kN1, 21, num[kFloorArea], hooks);
    Put(card, kN1, 17, num[kTotal], hooks);
    auto put = [&](Date which, const CardDate &to, Number year, Number month) {
        card.setCode(to.era, 1, eraCode[which]);
        Put(card, kT1, to.era, era[which], hooks);
        Put(card, kN1, to.year, num[year], hooks);
        Put(card, kN1, to.month, num[month], hooks);
    };
    put(kDeal, dealFromContract ? kCardContract : kCardRegistration, kDealYear, kDealMonth);
    put(kBuilt, kCardBuilt, kBuiltYear, kBuiltMonth);
    Keisan_Card_T01(card, QStringLiteral("SI_T01_1"));
}

} // namespace doza
