// The sales comparison of a lot in the association files: the adopted case numbers of HYOUTAKU_10 and, in
// HYOUTAKU_20, the blocks of cases ａ, ｂ and ｃ with the reason for the compared price.
#include "handover/association/AssocFill.h"
#include "handover/association/AssocFillReaders.h"

#include <optional>

#include "cases/TransactionCard.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "lots/SentenceMacros.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

constexpr int kWrittenSlots = 3;
constexpr const char16_t *kLetters[kWrittenSlots] = {u"ａ", u"ｂ", u"ｃ"};
constexpr double kAreaFactorGrid = 2;

// Texts of the case header (取引宅地１) by column name after the slot letter.
struct CaseText {
    const char16_t *column;
    const char16_t *field;
};
constexpr CaseText kCaseTexts[] = {
    {u"類型", u"類型"},         {u"事情の有無", u"事情の有無"},   {u"事情の内容", u"事情の内容"},
    {u"接面関係", u"接面状況"}, {u"所在地", u"所在地番"},         {u"最寄駅・駅名", u"最寄り駅"},
    {u"区域区分", u"区域区分"}, {u"用途地域", u"主たる用途地域"},
};

// Values (頁番号, 値番号) of the case's value table (取引宅地２).
struct CaseNumber {
    const char16_t *column;
    int page;
    int valueNo;
};
constexpr CaseNumber kCaseNumbers[] = {
    {u"取引事例番号２", 1, 4}, {u"取引時点・日", 1, 26}, {u"道路の幅員", 2, 0},
    {u"最寄駅・距離", 2, 2},   {u"基準容積率", 3, 21},   {u"指定容積率", 3, 20},
};

// The standardisation totals by condition group. The card keeps a prospective-land case's correction on
// page 5, which has no street, access or environment totals (those are 0) and the other three at 7 to 9.
struct StandardTotal {
    const char16_t *column;
    int lotValueNo;
    int prospectiveValueNo; // 0: the page has no such total
};
constexpr StandardTotal kStandardTotals[] = {
    {u"標準化街路条件", 8, 0},  {u"標準化接近条件", 9, 0},  {u"標準化環境条件", 10, 0},
    {u"標準化画地条件", 11, 7}, {u"標準化行政条件", 12, 8}, {u"標準化その他条件", 13, 9},
};
constexpr int kLotStandardPage = 4;
constexpr int kProspectiveStandardPage = 5;

// Numbers of the lot's row: field stem + slot number.
struct SlotNumber {
    const char16_t *column;
    const char16_t *stem;
};
constexpr SlotNumber kSlotNumbers[] = {
    {u"取引時点・月", u"月"},     {u"取引価格", u"取引価格"},   {u"事情補正率", u"事情補正"},
    {u"時点修正率", u"時点修正"}, {u"建付補正率", u"建付減価"}, {u"標準化補正率", u"標準補正"},
    {u"補正後価格", u"推定価格"}, {u"地域補正率", u"地域格差"}, {u"試算価格", u"補正後価格"},
};

// Group totals of the area-factor grid: rows of column 3n + 2.
struct AreaRow {
    const char16_t *column;
    int row;
};
constexpr AreaRow kAreaRows[] = {
    {u"地域街路条件", 3}, {u"地域接近条件", 19}, {u"地域環境条件", 36}, {u"地域行政条件", 55}};
constexpr AreaRow kOtherConditionRow = {u"地域その他条件", 73};

// The case database's two tables; absent when the settings do not ask for case details or the file is not
// there or not readable.
struct CaseTables {
    Recordset header; // 取引宅地１
    Recordset values; // 取引宅地２
};

QString slotField(const char16_t *stem, int slot) {
    return U(stem) + QString::number(slot);
}

// 印刷用地積 by the area option: 1 truncated and 2 rounded to whole ㎡, 3 rounded to 10 ㎡.
double printArea(double area, int option) {
    switch (option) {
    case 1:
        return RoundValue(area, 2, 0);
    case 2:
        return RoundValue(area, 1, 0);
    case 3:
        return RoundValue(area, 1, 1);
    default:
        return area;
    }
}

class SalesFill {
public:
    SalesFill(ClsKyokaiFmt &rec, const AssocLot &lot, Recordset &main, Recordset *grid, CaseTables *cases)
        : rec_(rec), lot_(lot), main_(main), grid_(grid), cases_(cases) {}

    void run() {
        for (int slot = 1; slot <= kWrittenSlots; ++slot)
            fillSlot(slot);
        if (lot_.pageKind == 2)
            fillReason();
    }

private:
    double number(const QString &field) const { return Nz_Num(main_.Value(field)); }
    QString text(const QString &field) const { return Nz_Str(main_.Value(field)); }

    bool seekCase(const QString &kanri1, double kanri2) {
        if (!cases_ || (kanri1.isEmpty() && kanri2 == 0))
            return false;
        try {
            return SeekCaseHeader(cases_->header, kanri1, kanri2);
        } catch (const DbError &) {
            return false;
        }
    }

    void fillSlot(int slot) {
        QString kanri1;
        double kanri2 = 0;
        try {
            kanri1 = RTrimBlanks(text(slotField(u"管理", slot)));
            kanri2 = number(slotField(u"番号", slot));
        } catch (const DbError &) {
        }
        const bool found = seekCase(kanri1, kanri2);
        const QString letter = U(kLetters[slot - 1]);
        const auto caseValue = [&](int page, int valueNo) {
            return AssocCaseValue(&cases_->values, kanri1, kanri2, page, valueNo);
        };
        const auto caseText = [&](const char16_t *field) { return Nz_Str(cases_->header.Value(U(field))); };

        if (lot_.pageKind == 1) {
            if (found)
                PutColumn(rec_, U(u"採用取引事例番号") + letter,
                          [&] { return caseText(u"事例番号") + u'-' + CStr(caseValue(1, 4)); });
            return;
        }
        if (found)
            fillCase(letter, caseValue, caseText);
        fillSlotRow(slot, letter);
    }

    template <class Value, class Text> void fillCase(const QString &letter, Value &caseValue, Text &caseText) {
        PutColumn(rec_, letter + U(u"取引事例番号１"), [&] { return caseText(u"事例番号"); });
        for (const CaseNumber &c : kCaseNumbers)
            PutColumn(rec_, letter + U(c.column), [&] { return caseValue(c.page, c.valueNo); });
        bool prospective = false;
        try {
            prospective = IsProspectiveLandType(caseText(u"土地の種別"));
        } catch (const DbError &) {
        }
        for (const StandardTotal &t : kStandardTotals)
            PutColumn(rec_, letter + U(t.column), [&] {
                if (!prospective)
                    return caseValue(kLotStandardPage, t.lotValueNo);
                return t.prospectiveValueNo == 0 ? 0.0 : caseValue(kProspectiveStandardPage, t.prospectiveValueNo);
            });
        for (const CaseText &c : kCaseTexts)
            PutColumn(rec_, letter + U(c.column), [&] { return caseText(c.field); });
        const double prefecture = caseValue(1, 2), city = caseValue(1, 3);
        PutColumn(rec_, letter + U(u"市区町村コード"),
                  [&] { return VbFormat(prefecture, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000")); });
        PutColumn(rec_, letter + U(u"市区町村名"), [&] { return lot_.cityPrintName(prefecture, city); });
        // The measured area when there is one, else the register area; the private road is not lot area.
        PutColumn(rec_, letter + U(u"地積"), [&] {
            const double measured = caseValue(1, 9), road = caseValue(1, 10);
            return measured == 0 || measured - road == 0 ? caseValue(1, 8) - road : measured - road;
        });
    }

    void fillSlotRow(int slot, const QString &letter) {
        const SettingsRecord &s = gtSettings();
        PutColumn(rec_, letter + U(u"印刷用所在地"), [&] {
            QString location = RTrimBlanks(text(slotField(u"所在", slot)));
            if (s.SalesAddChinai == 1 && !Trim(location).isEmpty())
                location += U(u"地内");
            return location;
        });
        PutColumn(rec_, letter + U(u"印刷用地積"),
                  [&] { return printArea(number(slotField(u"地積", slot)), s.SalesAreaRounding); });
        PutColumn(rec_, letter + U(u"取引時点・年"),
                  [&] { return Get_SeirekiYear(text(slotField(u"和暦", slot)), number(slotField(u"年", slot))); });
        for (const SlotNumber &c : kSlotNumbers)
            PutColumn(rec_, letter + U(c.column), [&] { return number(slotField(c.stem, slot)); });
        PutColumn(rec_, letter + U(u"建付減価スラッシュ"),
                  [&] { return number(slotField(u"建付減価", slot)) == 0 ? 1.0 : 0.0; });

        const double gridColumn = 3 * slot + 2;
        const auto area = [&](const AreaRow &r) {
            PutColumn(rec_, letter + U(r.column),
                      [&] { return Get_SubData(grid_, lot_.key, kAreaFactorGrid, gridColumn, r.row); });
        };
        for (const AreaRow &r : kAreaRows)
            area(r);
        if (s.SalesOptionAsOther == 1)
            area(kOtherConditionRow);
    }

    void fillReason() {
        PutColumn(rec_, U(u"比準価格決定理由"), [&] {
            QString reason = RTrimBlanks(text(U(u"理由")));
            return Bun_ReplacePriceMacros(reason, number(U(u"補正後価格1")), number(U(u"補正後価格2")),
                                          number(U(u"補正後価格3")), number(U(u"補正後価格4")), number(U(u"平均価格")),
                                          number(U(u"比準価格")));
        });
    }

    ClsKyokaiFmt &rec_;
    const AssocLot &lot_;
    Recordset &main_;
    Recordset *grid_;
    CaseTables *cases_;
};

// The case tables of an open "SI_T01.MDB"; none when a table cannot be opened.
std::optional<CaseTables> openCaseTables(Database &db) {
    try {
        CaseTables t;
        t.values = db.OpenRecordset(U(u"取引宅地２"), RecordsetType::Table);
        t.header = db.OpenRecordset(U(u"取引宅地１"), RecordsetType::Table);
        return t;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

} // namespace

void PRN_SI_05(ClsKyokaiFmt &rec, const AssocLot &lot) {
    if (lot.pageKind != 1 && lot.pageKind != 2)
        return;
    try {
        WithOpenDatabase(lot.workFolder + QStringLiteral("/SI_05.MDB"), [&](Database &si05) {
            Recordset main = si05.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            if (!SeekLot(main, lot.key))
                return;
            std::optional<Recordset> grid;
            try {
                grid = si05.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table);
                grid->SetIndex(QStringLiteral("IDX1"));
            } catch (const DbError &) {
                grid.reset();
            }
            Recordset *cells = grid ? &*grid : nullptr;
            const auto fill = [&](CaseTables *cases) { SalesFill(rec, lot, main, cells, cases).run(); };
            if (gtSettings().SalesCardAddCity != 1) {
                fill(nullptr);
                return;
            }
            // A case database that cannot be opened is as if it were missing.
            bool filled = false;
            try {
                WithOpenDatabase(lot.workFolder + QStringLiteral("/SI_T01.MDB"), [&](Database &t01) {
                    std::optional<CaseTables> cases = openCaseTables(t01);
                    filled = true;
                    fill(cases ? &*cases : nullptr);
                });
            } catch (const DbError &) {
                if (filled)
                    throw;
            }
            if (!filled)
                fill(nullptr);
        });
    } catch (const DbError &) {
        // A database that fails on the way leaves the rest of the lot's columns as they were.
    }
}

} // namespace doza
