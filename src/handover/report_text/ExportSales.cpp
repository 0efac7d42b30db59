/*
 * Fills the sales comparison columns of one lot: five case slots, then the lot's own result.
 * Constant tables map each column suffix to a source, and caseColumns and slotNames expand them
 * once into full names for all slots. FillSalesComparisonColumns reads the lot's row in SI_05.MDB,
 * takes a case key from it for each slot and looks that case up in SI_T01.MDB, where the case's
 * land type picks the residential or the prospective map. ListSalesComparisonMaps walks the same
 * tables without opening a database, so a changed table row changes both the export and the
 * listing.
 */
#include "handover/report_text/ExportColumns.h"

#include <array>
#include <optional>
#include <span>

#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportReads.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using Src = CaseSource;

// One row of the map. Header and Fix rows use the field name, Number and Code rows use page and
// valueNo, and CodeIfFilled rows use both; what a source does not use stays null or 0.
struct CaseColumn {
    const char16_t *suffix; // after 事例 and the slot letter
    Src src;
    const char16_t *field;
    int page = 0;
    int valueNo = 0;
};

// Page and value number mean something only together with the source: page 1 value 11 is 取引価格総額 as
// a Number here and 土地の種別 as a Code in kCaseBody.
constexpr CaseColumn kCaseHead[] = {
    {u"－事例番号1", Src::Header, u"事例番号"},
    {u"－事例番号2", Src::Number, nullptr, 1, 4},
    {u"－評価員コード", Src::Code, nullptr, 1, 3},
    {u"－県コード", Src::Number, nullptr, 1, 2},
    {u"－市区町村コード", Src::Number, nullptr, 1, 3},
    {u"－所在", Src::Header, u"所在地番"},
    {u"－地番", Src::Header, u"地番"},
    {u"－規模区分", Src::Header, u"規模区分"},
    {u"－地積公簿", Src::Number, nullptr, 1, 8},
    {u"－地積実測", Src::Number, nullptr, 1, 9},
    {u"－地積うち私道", Src::Number, nullptr, 1, 10},
    {u"－契約日(和暦)", Src::Header, u"契約日和暦"},
    {u"－契約日(和暦年)", Src::Number, nullptr, 1, 38},
    {u"－契約日(月)", Src::Number, nullptr, 1, 37},
    {u"－契約日(日)", Src::Number, nullptr, 1, 39},
    {u"－登記原因日(和暦)", Src::Header, u"取引和暦"},
    {u"－登記原因日(和暦年)", Src::Number, nullptr, 1, 24},
    {u"－登記原因日(月)", Src::Number, nullptr, 1, 25},
    {u"－登記原因日(日)", Src::Number, nullptr, 1, 26},
    {u"－取引価格総額", Src::Number, nullptr, 1, 11},
    {u"－取引価格", Src::Number, nullptr, 1, 12},
    {u"－更地価格等補正", Src::Number, nullptr, 1, 13},
    {u"－事情の有無", Src::Code, nullptr, 1, 22},
    {u"－事情の内容", Src::CodeIfFilled, u"事情の内容", 1, 23},
    {u"－限定価格", Src::Header, u"限定価格"},
    {u"－事情の内容その他", Src::Header, u"その他事情"},
    {u"－事情の内容補正率", Src::Number, nullptr, 1, 27},
};

// Corrections of residential land (page 4) and of prospective residential land (page 5).
constexpr CaseColumn kResidentialCorrections[] = {
    {u"－事情補正", Src::Number, nullptr, 4, 2},      {u"－時点修正", Src::Number, nullptr, 4, 4},
    {u"－月率変動率", Src::Number, nullptr, 4, 3},    {u"－建付減価", Src::Number, nullptr, 4, 5},
    {u"－建付チェック", Src::Fix, u"建付スラッシュ"}, {u"－標準化補正", Src::Number, nullptr, 4, 6},
    {u"－推定価格", Src::Number, nullptr, 4, 7},
};
// There is no 建付減価 or 建付チェック row, so those two columns stay cleared for such a case. The value
// numbers shift as well: 標準化補正 is value 5 on page 5, but value 6 on page 4.
constexpr CaseColumn kProspectiveCorrections[] = {
    {u"－事情補正", Src::Number, nullptr, 5, 2},   {u"－時点修正", Src::Number, nullptr, 5, 4},
    {u"－月率変動率", Src::Number, nullptr, 5, 3}, {u"－標準化補正", Src::Number, nullptr, 5, 5},
    {u"－推定価格", Src::Number, nullptr, 5, 6},
};

// Used for both kinds of land. The three side roads do not share one step: the codes of 方位 and 舗装
// alternate from 5 to 10, the numbers of 幅員 run from 8 to 10 and the codes of 種類 from 31 to 33.
// Check the source as well as the number when changing a row.
constexpr CaseColumn kCaseBody[] = {
    {u"－土地の種別", Src::Code, nullptr, 1, 11},
    {u"－類型", Src::Code, nullptr, 1, 12},
    {u"－類型その他", Src::Header, u"その他類型"},
    {u"－形状", Src::Code, nullptr, 3, 3},
    {u"－前面道路接面区分", Src::Header, u"街路接面道路"},
    {u"－前面道路方位", Src::Code, nullptr, 2, 1},
    {u"－前面道路幅員", Src::Number, nullptr, 2, 0},
    {u"－前面道路駅前区分", Src::Code, nullptr, 2, 2},
    {u"－前面道路舗装の状態", Src::Code, nullptr, 2, 4},
    {u"－前面道路種類", Src::Code, nullptr, 2, 5},
    {u"－側道１方位", Src::CodeIfFilled, u"接面方位１", 3, 5},
    {u"－側道１幅員", Src::Number, nullptr, 3, 8},
    {u"－側道１舗装", Src::CodeIfFilled, u"接面舗装１", 3, 6},
    {u"－側道１種類", Src::Code, nullptr, 3, 31},
    {u"－側道２方位", Src::CodeIfFilled, u"接面方位２", 3, 7},
    {u"－側道２幅員", Src::Number, nullptr, 3, 9},
    {u"－側道２舗装", Src::CodeIfFilled, u"接面舗装２", 3, 8},
    {u"－側道２種類", Src::Code, nullptr, 3, 32},
    {u"－側道３方位", Src::CodeIfFilled, u"接面方位３", 3, 9},
    {u"－側道３幅員", Src::Number, nullptr, 3, 10},
    {u"－側道３舗装", Src::CodeIfFilled, u"接面舗装３", 3, 10},
    {u"－側道３種類", Src::Code, nullptr, 3, 33},
    {u"－接面状況", Src::Code, nullptr, 3, 4},
    {u"－最寄り駅近接区分", Src::CodeIfFilled, u"最寄り駅近接区分", 2, 11},
    {u"－最寄り駅路線名", Src::Header, u"最寄り駅線"},
    {u"－最寄り駅名", Src::Header, u"最寄り駅"},
    {u"－最寄り駅方位", Src::Code, nullptr, 2, 10},
    {u"－最寄り駅距離", Src::Number, nullptr, 2, 2},
    {u"－最寄りバス停", Src::Header, u"最寄りバス停"},
    {u"－最寄りバス停方位", Src::Code, nullptr, 2, 13},
    {u"－最寄りバス停距離", Src::Number, nullptr, 2, 4},
    {u"－区域区分", Src::Code, nullptr, 3, 13},
    {u"－主たる用途地域", Src::Code, nullptr, 3, 14},
    {u"－指定建ぺい率", Src::Number, nullptr, 3, 18},
    {u"－基準建ぺい率", Src::Number, nullptr, 3, 19},
    {u"－指定容積率", Src::Number, nullptr, 3, 20},
    {u"－基準容積率", Src::Number, nullptr, 3, 21},
    {u"－防火地域", Src::Code, nullptr, 3, 24},
    {u"－地域地区1", Src::Code, nullptr, 3, 15},
    {u"－地域地区その他1", Src::Header, u"その他の時１"},
    {u"－地域地区種1", Src::Number, nullptr, 3, 12},
    {u"－地域地区高度1", Src::Code, nullptr, 3, 17},
    {u"－地域地区ｍ1", Src::Number, nullptr, 3, 13},
    {u"－地域地区2", Src::Code, nullptr, 3, 18},
    {u"－地域地区その他2", Src::Header, u"その他の時２"},
    {u"－地域地区種2", Src::Number, nullptr, 3, 14},
    {u"－地域地区高度2", Src::Code, nullptr, 3, 20},
    {u"－地域地区ｍ2", Src::Number, nullptr, 3, 15},
    {u"－地域地区3", Src::Code, nullptr, 3, 21},
    {u"－地域地区その他3", Src::Header, u"その他の時３"},
    {u"－地域地区種3", Src::Number, nullptr, 3, 16},
    {u"－地域地区高度3", Src::Code, nullptr, 3, 23},
    {u"－地域地区ｍ3", Src::Number, nullptr, 3, 17},
};

// Group totals of the standardization; prospective land has no street, traffic or environment total.
constexpr CaseColumn kResidentialTotals[] = {
    {u"－標準化補正街路", Src::Number, nullptr, 4, 8},  {u"－標準化補正交通", Src::Number, nullptr, 4, 9},
    {u"－標準化補正環境", Src::Number, nullptr, 4, 10}, {u"－標準化補正画地", Src::Number, nullptr, 4, 11},
    {u"－標準化補正行政", Src::Number, nullptr, 4, 12}, {u"－標準化補正その他", Src::Number, nullptr, 4, 13},
};
// 画地, 行政 and その他 are values 7 to 9 of page 5 here, against 11 to 13 of page 4 for residential
// land.
constexpr CaseColumn kProspectiveTotals[] = {
    {u"－標準化補正画地", Src::Number, nullptr, 5, 7},
    {u"－標準化補正行政", Src::Number, nullptr, 5, 8},
    {u"－標準化補正その他", Src::Number, nullptr, 5, 9},
};

// The twelve standardization rows i: 条件 and その他内容 from the correction row's fields stem + i, 内容 and
// 格差 from values 100i + 2 and 100i + 5 of the page.
struct StandardRows {
    const char16_t *conditionField;
    const char16_t *otherField;
    int page;
};
constexpr StandardRows kResidentialRows = {u"標準条件", u"標準その他内容", 4};
constexpr StandardRows kProspectiveRows = {u"見込地標準条件", u"見込地標準その他内容", 5};
// With twelve rows the highest value numbers asked for are 1202 and 1205.
constexpr int kStandardRowCount = 12;

// The slot's own columns from SI_05's 主テーブル (field stem + slot number), before and after the case.
struct SlotColumn {
    const char16_t *suffix;
    const char16_t *fieldStem;
};
// The order is fixed: FillSalesComparisonColumns reads the first entry as the text part of the
// case key and the second as its number.
constexpr SlotColumn kSlotKey[] = {{u"－管理番号1", u"管理"}, {u"－管理番号2", u"番号"}};
constexpr SlotColumn kSlotResults[] = {
    {u"－地域要因", u"地域格差"},
    {u"－地域チェック", u"地域印"},
    {u"－補正後価格", u"補正後価格"},
    {u"－目標格差", u"目標格差"},
};
// These belong to the lot and not to a slot, so both names are used whole, without slot prefix or
// number.
constexpr SlotColumn kLotColumns[] = {{u"比準価格決定の理由の要旨", u"理由"}, {u"比準価格", u"比準価格"}};

constexpr int kSlots = 5;
// There must be one letter per slot: an array sized by kSlots would hold null pointers for letters
// left out.
constexpr const char16_t *kSlotLetters[kSlots] = {u"ａ", u"ｂ", u"ｃ", u"ｄ", u"ｅ"};
// Each row has three parts, so a slot takes 252 breakdown columns.
constexpr int kBreakdownRows = 84;

// A map row with its names built: the column of each slot, the field.
struct BuiltColumn {
    std::array<QString, kSlots> column;
    Src src;
    QString field;
    double page;
    double valueNo;
};

// Slots count from 0 to 4, so slot 0 gives 事例ａ; any other value would read past the letters.
QString slotPrefix(int slot) {
    return U(u"事例") + U(kSlotLetters[slot]);
}

void addColumns(std::vector<BuiltColumn> &out, std::span<const CaseColumn> rows) {
    for (const CaseColumn &c : rows) {
        // Number and Code rows carry a null field, which becomes an empty string here instead of
        // being passed to U.
        BuiltColumn b{{}, c.src, c.field ? U(c.field) : QString(), double(c.page), double(c.valueNo)};
        for (int s = 0; s < kSlots; ++s)
            b.column[size_t(s)] = slotPrefix(s) + U(c.suffix);
        out.push_back(std::move(b));
    }
}

void addStandardRows(std::vector<BuiltColumn> &out, const StandardRows &rows) {
    // Row 3 of residential land reads the fields 標準条件3 and 標準その他内容3 and the values 302 and 305 of
    // page 4, and writes four columns per slot that end in 3.
    for (int i = 1; i <= kStandardRowCount; ++i) {
        const QString n = QString::number(i);
        auto add = [&](const char16_t *suffix, Src src, const QString &field, int valueNo) {
            BuiltColumn b{{}, src, field, double(rows.page), double(valueNo)};
            for (int s = 0; s < kSlots; ++s)
                b.column[size_t(s)] = slotPrefix(s) + U(suffix) + n;
            out.push_back(std::move(b));
        };
        add(u"－標準化補正条件", Src::Fix, U(rows.conditionField) + n, 0);
        add(u"－標準化補正内容", Src::Number, QString(), 100 * i + 2);
        add(u"－標準化補正内容その他", Src::Fix, U(rows.otherField) + n, 0);
        add(u"－標準化補正格差", Src::Number, QString(), 100 * i + 5);
    }
}

// The case columns in writing order, for residential (false) or prospective residential land (true).
const std::vector<BuiltColumn> &caseColumns(bool prospective) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and a run over many lots does not join the names again.
    static const std::array<std::vector<BuiltColumn>, 2> built = [] {
        std::array<std::vector<BuiltColumn>, 2> b;
        for (int p = 0; p < 2; ++p) {
            std::vector<BuiltColumn> &v = b[size_t(p)];
            addColumns(v, kCaseHead);
            // The two arrays differ in length. Left bare in the conditional they would decay to a
            // plain pointer and lose their size, so each is made a span first.
            addColumns(v, p ? std::span<const CaseColumn>(kProspectiveCorrections)
                            : std::span<const CaseColumn>(kResidentialCorrections));
            addColumns(v, kCaseBody);
            addColumns(v, p ? std::span<const CaseColumn>(kProspectiveTotals)
                            : std::span<const CaseColumn>(kResidentialTotals));
            addStandardRows(v, p ? kProspectiveRows : kResidentialRows);
        }
        return b;
    }();
    return built[prospective ? 1 : 0];
}

struct BuiltSlotColumn {
    QString column;
    QString field;
};
struct SlotNames {
    std::vector<BuiltSlotColumn> key, results;
    QString prefix;
};

const std::array<SlotNames, kSlots> &slotNames() {
    static const std::array<SlotNames, kSlots> names = [] {
        std::array<SlotNames, kSlots> a;
        for (int s = 0; s < kSlots; ++s) {
            // Column names use the slot letter and field names the slot number from 1: slot 0
            // pairs 事例ａ－管理番号1 with the field 管理1.
            const QString prefix = slotPrefix(s), n = QString::number(s + 1);
            a[size_t(s)].prefix = prefix;
            for (const SlotColumn &c : kSlotKey)
                a[size_t(s)].key.push_back({prefix + U(c.suffix), U(c.fieldStem) + n});
            for (const SlotColumn &c : kSlotResults)
                a[size_t(s)].results.push_back({prefix + U(c.suffix), U(c.fieldStem) + n});
        }
        return a;
    }();
    return names;
}

bool isProspectiveLand(const QString &landType) {
    const QString t = Trim(landType);
    // Only these two texts, compared whole after trimming, choose the prospective map; anything
    // else, an empty type included, is handled as residential.
    return t == U(u"宅地見込地") || t == U(u"宅地見込地（森林）");
}

// kMain is a table of SI_05.MDB; the four names after it are tables of SI_T01.MDB.
const char16_t *const kMain = u"主テーブル";
const char16_t *const kHeader = u"取引宅地１";
const char16_t *const kNumbers = u"取引宅地２";
const char16_t *const kCodes = u"取引宅地３";
const char16_t *const kFix = u"取引宅地補正";

// The adopted case of one slot. A case that is not in the database leaves its columns at their cleared
// values, empty texts and zeros.
void FillCaseColumns(ClsTVovovFmt2024 &rec, CaseCardTables &cases, const QString &kanri1, double kanri2, int slot) {
    // The seek has to come first: the land type and the values below are read from the case it
    // found.
    if (!cases.Seek(kanri1, kanri2))
        return;
    // The type is that of the case and not of the lot, so the slots of one lot can use different
    // maps. Columns found only in the other map are not touched and keep their cleared values.
    const bool prospective = isProspectiveLand(Nz_Str(cases.HeaderValue(U(u"土地の種別"))));
    for (const BuiltColumn &c : caseColumns(prospective))
        rec.SetCOLDATA(c.column[size_t(slot)], cases.Value(c.src, c.field, c.page, c.valueNo));
}

} // namespace

void FillSalesComparisonColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    Database *si05 = sources.Open(U("SI_05.MDB"));
    ExportRow main(si05, U(kMain), key);
    // Without a row for the lot there are no case keys either, so the whole group stays cleared.
    if (!main.Found())
        return;
    // A case database that cannot be read leaves every case's columns cleared, not the slots' own.
    std::optional<CaseCardTables> cases;
    try {
        // If opening or constructing throws, the optional stays empty, and the test in the loop
        // then skips the case columns of all five slots.
        cases.emplace(sources.Open(U("SI_T01.MDB")), U(kHeader), U(kFix), U(kNumbers), U(kCodes));
    } catch (...) {
    }
    for (int s = 0; s < kSlots; ++s) {
        const SlotNames &names = slotNames()[size_t(s)];
        // Written before the lookup, so the slot shows its case number even when that case cannot
        // be found.
        for (const BuiltSlotColumn &c : names.key)
            rec.SetCOLDATA(c.column, main.Value(c.field));
        // Trailing blanks are removed for the lookup only; the column above received the value as
        // read.
        const QString kanri1 = RTrimBlanks(main.Text(names.key[0].field));
        const double kanri2 = main.Number(names.key[1].field);
        // A failing case ends its own columns only.
        try {
            if (cases)
                FillCaseColumns(rec, *cases, kanri1, kanri2, s);
        } catch (...) {
        }
        // These come from the lot's own row, so a missing or failed case does not affect them.
        for (const BuiltSlotColumn &c : names.results)
            rec.SetCOLDATA(c.column, main.Value(c.field));
        // The factor turns slots 0 to 4 into 4, 8, 12, 16 and 20. This call is outside the inner
        // error scope: an exception leaves the function and the later slots stay cleared.
        PutGridBreakdown(rec, names.prefix, ReadGridBreakdown(*si05, key, 4 * (s + 1), kBreakdownRows));
    }
    // Written once, after the last slot.
    for (const SlotColumn &c : kLotColumns)
        rec.SetCOLDATA(U(c.suffix), main.Value(U(c.fieldStem)));
}

ExportMapListing ListSalesComparisonMaps() {
    ExportMapListing listing;
    for (const SlotNames &names : slotNames()) {
        // The key columns are listed before the results, as they are written.
        for (const auto *list : {&names.key, &names.results})
            for (const BuiltSlotColumn &c : *list) {
                listing.columns.push_back(c.column);
                listing.fields.push_back({U("SI_05.MDB"), U(kMain), c.field, c.column});
            }
        // The breakdown adds column names only; its fields are not listed here.
        for (int r = 1; r <= kBreakdownRows; ++r)
            for (int part = 0; part < 3; ++part)
                listing.columns.push_back(GridBreakdownName(names.prefix, part, r));
    }
    for (const SlotColumn &c : kLotColumns) {
        listing.columns.push_back(U(c.suffix));
        listing.fields.push_back({U("SI_05.MDB"), U(kMain), U(c.fieldStem), U(c.suffix)});
    }
    // The land type is read to choose the map but written to no column, hence the empty name.
    listing.fields.push_back({U("SI_T01.MDB"), U(kHeader), U(u"土地の種別"), QString()});
    // The head and body rows are in both maps, so their columns enter the listing twice.
    for (bool prospective : {false, true})
        for (const BuiltColumn &c : caseColumns(prospective)) {
            // All five slots are listed as columns, but a field is listed once, under the column
            // of the first slot.
            for (const QString &column : c.column)
                listing.columns.push_back(column);
            // A filled-text condition decides only; the code comes from the value table.
            const QString written = c.src == Src::CodeIfFilled ? QString() : c.column[0];
            // Number and Code rows name no field, so they add only their columns.
            if (c.src == Src::Header || c.src == Src::CodeIfFilled)
                listing.fields.push_back({U("SI_T01.MDB"), U(kHeader), c.field, written});
            else if (c.src == Src::Fix)
                listing.fields.push_back({U("SI_T01.MDB"), U(kFix), c.field, written});
        }
    return listing;
}

} // namespace doza
