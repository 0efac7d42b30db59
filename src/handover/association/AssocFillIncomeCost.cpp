// The income and cost approaches of a lot in HYOUTAKU_20: the direct method with the building of its case or
// the indirect method with its case, and the cost approach's land, works and incidental costs.
#include "handover/association/AssocFill.h"
#include "handover/association/AssocFillReaders.h"

#include <optional>
#include <utility>

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

struct FieldColumn {
    const char16_t *column;
    const char16_t *field;
};

// Direct method: the figures (withheld when the net income total is negative and negatives are not printed)
// and the corrected net income with the yields (withheld when the land income is negative and negatives are printed).
constexpr FieldColumn kDirectFigures[] = {
    {u"総収益", u"直総収益"},         {u"総費用", u"直総費用"},         {u"純収益", u"直純収益"},
    {u"建物純収益", u"直建物純収益"}, {u"土地純収益", u"直画地純収益"}, {u"総収益価格", u"収益価格"},
};
constexpr FieldColumn kDirectYields[] = {
    {u"修正後純収益", u"直純収益総額"},
    {u"修正後純収益・単価", u"直純収益単価"},
    {u"還元利回り・ｒーｇ", u"還元利回り"},
    {u"還元利回り・ｒ", u"ｒ"},
    {u"還元利回り・ｇ", u"ｇ"},
};
// Indirect method: written whether or not its case is found (and the location, a text).
constexpr FieldColumn kIndirect[] = {
    {u"純収益・単価", u"間純収益"},         {u"間接・修正後純収益・単価", u"間修正後純収益単価"},
    {u"事情補正率", u"間事情補正"},         {u"時点修正率", u"間時点修正"},
    {u"標準化補正率", u"間標準化補正"},     {u"地域格差率", u"間地域格差"},
    {u"地域補正後純収益", u"間画地純収益"}, {u"還元利回り（ｒ－ｇ）", u"還元利回り"},
    {u"収益価格・単価", u"収益価格"},
};

// Values (頁番号, 値番号) of the direct-method case (直接法２). The two floor columns end in a blank.
struct CaseNumber {
    const char16_t *column;
    int page;
    int valueNo;
};
constexpr CaseNumber kDirectCaseNumbers[] = {
    {u"現況・地上階層", 1, 8},
    {u"現況・地下階層", 1, 9},
    {u"想定・地上階層", 1, 10},
    {u"想定・地下階層", 1, 11},
    {u"有効率", 1, 22},
    {u"延床面積", 1, 13},
    {u"基準階の月額支払賃料", 2, 43},
    {u"基準階地上 ", 2, 44},
    {u"基準階地下 ", 2, 45},
    {u"経費率", 5, 24},
    {u"建築単価", 4, 8},
};

// Cost approach, written when the raw land has a cost; 有効化補正 apart (it depends on the survey form).
constexpr FieldColumn kCost[] = {
    {u"素地価格", u"素地取得原価"},
    {u"素地価格・事情補正", u"素地事情補正"},
    {u"素地価格・時点修正", u"素地時点修正"},
    {u"素地価格・標準価格", u"素地価格"},
    {u"造成工事価格", u"造成工事費"},
    // The construction cost has no circumstance correction of its own: its standardization stands there.
    {u"造成工事価格・事情補正", u"造成標準化補正"},
    {u"造成工事価格・時点修正", u"造成時点修正"},
    {u"造成工事価格・標準価格", u"造成価格"},
    {u"付帯費用価格", u"付帯費用"},
    {u"付帯費用価格・事情補正", u"付帯標準化補正"},
    {u"付帯費用価格・時点修正", u"付帯時点修正"},
    {u"付帯費用価格・標準価格", u"付帯価格"},
    {u"有効化補正・標準価格", u"有効価格"},
    {u"地域格差", u"地域格差"},
    {u"再調達原価", u"再調達原価"},
    {u"熟成度修正", u"熟成度修正"},
};

// Survey forms "2027rivuvi様式" and "H21横浜市様式" show the effective-land rate as a percentage.
constexpr int kRivuviForm = 3;
constexpr int kYokohamaForm = 4;

// The lot's row of an approach database, read null-safe; a field that cannot be read throws DbError, which
// PutColumn turns into a skipped column.
struct LotRow {
    Recordset &rs;
    double number(const char16_t *field) const { return Nz_Num(rs.Value(U(field))); }
    QString text(const char16_t *field) const { return Nz_Str(rs.Value(U(field))); }
    // A case key (管理 without trailing blanks, 番号); none when a field cannot be read.
    std::optional<std::pair<QString, double>> caseKey(const char16_t *textField, const char16_t *numberField) const {
        try {
            return std::pair{RTrimBlanks(text(textField)), number(numberField)};
        } catch (const DbError &) {
            return std::nullopt;
        }
    }
    void put(ClsKyokaiFmt &rec, const FieldColumn &c) const {
        PutColumn(rec, U(c.column), [&] { return number(c.field); });
    }
};

// Reads a value for a decision; a field that cannot be read counts as 0.
template <class Read> double numberOr0(Read &&read) {
    try {
        return read();
    } catch (const DbError &) {
        return 0;
    }
}

// Opens the lot's row of an approach database in the work folder and hands it to `use`; nothing happens when
// the file or the row is missing or the file cannot be opened.
template <class Use> void withLotRow(const AssocLot &lot, const QString &fileName, Use &&use) {
    try {
        WithOpenDatabase(lot.workFolder + u'/' + fileName, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, lot.key))
                use(LotRow{rs});
        });
    } catch (const DbError &) {
        // What was set before the failure stays; the writer goes on with its next filler.
    }
}

// The building of the direct method's case from "SI_S01.MDB".
void PRN_SI_S01(ClsKyokaiFmt &rec, const QString &workFolder, const QString &kanri1, double kanri2) {
    if (Trim(kanri1).isEmpty() && kanri2 == 0)
        return;
    try {
        WithOpenDatabase(workFolder + QStringLiteral("/SI_S01.MDB"), [&](Database &db) {
            Recordset header = db.OpenRecordset(U(u"直接法１"), RecordsetType::Table);
            Recordset values;
            try {
                values = db.OpenRecordset(U(u"直接法２"), RecordsetType::Table);
            } catch (const DbError &) {
                // Without the value table every value reads 0.
            }
            if (!SeekCaseHeader(header, kanri1, kanri2))
                return;
            PutColumn(rec, U(u"現況・構造"), [&] { return RTrimBlanks(Nz_Str(header.Value(U(u"構造１")))); });
            PutColumn(rec, U(u"想定・構造"), [&] { return RTrimBlanks(Nz_Str(header.Value(U(u"構造２")))); });
            for (const CaseNumber &c : kDirectCaseNumbers)
                PutColumn(rec, U(c.column), [&] { return AssocCaseValue(&values, kanri1, kanri2, c.page, c.valueNo); });
        });
    } catch (const DbError &) {
    }
}

void fillDirect(ClsKyokaiFmt &rec, const AssocLot &lot, const LotRow &row) {
    const bool printNegative = gtSettings().IncomePrintNegative == 1;
    if (!(numberOr0([&] { return row.number(u"直純収益総額"); }) < 0 && !printNegative)) {
        for (const FieldColumn &c : kDirectFigures)
            row.put(rec, c);
        if (!(numberOr0([&] { return row.number(u"直画地純収益"); }) < 0 && printNegative))
            for (const FieldColumn &c : kDirectYields)
                row.put(rec, c);
    }
    if (const auto key = row.caseKey(u"直管理", u"直番号"))
        PRN_SI_S01(rec, lot.workFolder, key->first, key->second);
}

// The indirect method's case number and municipality from "SI_S02.MDB", when the settings ask for it.
void fillIndirectCase(ClsKyokaiFmt &rec, const AssocLot &lot, const LotRow &row) {
    if (gtSettings().IncomeCardAddCity != 1)
        return;
    const auto key = row.caseKey(u"間管理", u"間番号");
    if (!key)
        return;
    const auto &[kanri1, kanri2] = *key;
    try {
        WithOpenDatabase(lot.workFolder + QStringLiteral("/SI_S02.MDB"), [&](Database &db) {
            Recordset values = db.OpenRecordset(U(u"間接法２"), RecordsetType::Table);
            Recordset header = db.OpenRecordset(U(u"間接法１"), RecordsetType::Table);
            if ((kanri1.isEmpty() && kanri2 == 0) || !SeekCaseHeader(header, kanri1, kanri2))
                return;
            const auto value = [&](int page, int valueNo) {
                return AssocCaseValue(&values, kanri1, kanri2, page, valueNo);
            };
            PutColumn(rec, U(u"収益事例番号１"), [&] { return Nz_Str(header.Value(U(u"事例番号"))); });
            PutColumn(rec, U(u"収益事例番号２"), [&] { return value(1, 4); });
            const double prefecture = value(1, 2), city = value(1, 3);
            PutColumn(rec, U(u"間接・市区町村コード"), [&] {
                return VbFormat(prefecture, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000"));
            });
            PutColumn(rec, U(u"間接・市区町村名"), [&] { return lot.cityPrintName(prefecture, city); });
        });
    } catch (const DbError &) {
    }
}

} // namespace

void PRN_SI_06(ClsKyokaiFmt &rec, const AssocLot &lot) {
    withLotRow(lot, QStringLiteral("SI_06.MDB"), [&](const LotRow &row) {
        const double method = numberOr0([&] { return row.number(u"算定方法"); });
        rec.SetCOLDATA(U(u"収益還元・算定方法区分"), method == 1 ? 1.0 : method == 2 ? 2.0 : 0.0);
        if (method == 1) {
            fillDirect(rec, lot, row);
        } else if (method == 2) {
            fillIndirectCase(rec, lot, row);
            PutColumn(rec, U(u"間接・印刷用所在地"), [&] { return row.text(u"間所在"); });
            for (const FieldColumn &c : kIndirect)
                row.put(rec, c);
        }
        PutColumn(rec, U(u"収益還元・非適用理由"), [&] { return RTrimBlanks(row.text(u"理由")); });
    });
}

void PRN_SI_07(ClsKyokaiFmt &rec, const AssocLot &lot) {
    withLotRow(lot, QStringLiteral("SI_07.MDB"), [&](const LotRow &row) {
        PutColumn(rec, U(u"原価法・区分"), [&] {
            const double method = row.number(u"算定方法");
            return method == 1 ? U(u"直接法") : method == 2 ? U(u"間接法") : QString();
        });
        if (numberOr0([&] { return row.number(u"素地取得原価"); }) != 0) {
            for (const FieldColumn &c : kCost)
                row.put(rec, c);
            const int form = gtSettings().PrintStyleNo;
            PutColumn(rec, U(u"有効化補正"), [&] {
                const double rate = row.number(u"有効宅地化率");
                return form == kRivuviForm || form == kYokohamaForm ? rate * 100 : rate;
            });
        }
        PutColumn(rec, U(u"原価・不適用理由"), [&] { return RTrimBlanks(row.text(u"理由")); });
    });
}

} // namespace doza
