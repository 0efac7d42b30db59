/*
 * Keeps a grid of land kinds with a rate for each and applies the rates to the ticked cases of the
 * balance review. Load_Shubetu builds the rows from the code master and has to run before
 * Load_Rates, which looks up each rate by the row's name; Save_Rates writes them back under the
 * same names. Apply_Rates matches the land kind of each ticked case to a row and hands the rate to
 * the review.
 */
#include "reports/arealists/BalanceKindRates.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/arealists/BalanceReview.h"

namespace doza {

namespace {

using namespace kind_rate;

const QString kSection = QString::fromLatin1(kKindRateForm);

QString codeMasterPath() {
    return AddBackslash(folders().gszUnifiedCodePath) + QStringLiteral("CODE_106.MDB");
}

} // namespace

BalanceKindRates::BalanceKindRates() {
    rates.SetMaxCols(kCols);
    rates.SetMaxRows(0);
    rates.SetColHeaderDisplay(0);
    rates.SetText(kBlank, 0, QString());
    rates.SetText(kCode, 0, U("種別CODE"));
    rates.SetText(kName, 0, U("土地の種別"));
    rates.SetText(kRate, 0, U("率"));
    // The whole grid is locked first and the rate column opened after it; in the other order the
    // rates could not be typed in.
    rates.SetLock(GridBlock(-1, -1), true);
    rates.SetLock(GridBlock(kRate, -1), false);
    rates.SetCellType(GridBlock(kRate, -1), kCellTypeFloat);
    rates.SetTypeFloatDecimalPlaces(GridBlock(kRate, -1), 4);
    rates.SetTypeFloatMax(GridBlock(kRate, -1), 999.9999);
    rates.SetTypeFloatMin(GridBlock(kRate, -1), -999.9999);
    rates.SetColWidth(kBlank, 2);
    rates.SetColWidth(kName, 20);
    rates.SetColWidth(kRate, 10);
}

QString BalanceKindRates::IniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

void BalanceKindRates::Load_Shubetu() {
    // Cleared before the file check, so a missing master leaves no rows and Apply_Rates reports
    // missing codes, not missing rates.
    rates.SetMaxRows(0);
    const QString path = codeMasterPath();
    if (!FileExists(path)) {
        MsgBox(U("土地の種別コードが存在しません！"), vbExclamation);
        return;
    }
    WithOpenDatabase(path, [&](Database &db) {
        // A record with a code but an empty text still gets a row, which is why Save_Rates has to
        // expect nameless ones.
        Recordset rs =
            db.OpenRecordset(U("SELECT コード, 内容 FROM コード表 WHERE コード <> 0 OR 内容 <> '' ORDER BY 行番号"),
                             RecordsetType::Snapshot);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rates.SetMaxRows(++row);
            rates.SetText(kCode, row, CStr(Nz_Num(rs.Value(0))));
            rates.SetText(kName, row, Nz_Str(rs.Value(1)));
        }
    });
}

void BalanceKindRates::Load_Rates() {
    const QString ini = IniFile();
    // Val turns text that is no number into 0, so such a kind shows "0", which counts as no rate.
    for (int row = 1; row <= rates.MaxRows(); ++row)
        rates.SetText(kRate, row, CStr(Val(ReadIni(kSection, rates.GetText(kName, row), ini))));
}

void BalanceKindRates::Save_Rates() {
    const QString ini = IniFile();
    for (int row = 1; row <= rates.MaxRows(); ++row) {
        const QString name = rates.GetText(kName, row);
        // A nameless code row has no key to keep its rate under.
        if (!name.isEmpty())
            WriteIni(kSection, name, ini, rates.DisplayText(kRate, row));
    }
}

bool BalanceKindRates::Check_Rates() const {
    for (int row = 1; row <= rates.MaxRows(); ++row)
        if (Val(rates.GetText(kRate, row)) != 0)
            return true;
    return false;
}

// The first row with exactly this name counts. 0 stands both for an unknown kind and for a rate
// not entered.
double BalanceKindRates::Get_Rate(const QString &kindName) const {
    for (int row = 1; row <= rates.MaxRows(); ++row)
        if (rates.GetText(kName, row) == kindName)
            return Val(rates.GetText(kRate, row));
    return 0;
}

int BalanceKindRates::Apply_Rates(BalanceReview &review) {
    // Checked before the question, so the user is not asked to confirm when no rate could apply.
    if (!Check_Rates()) {
        MsgBox(rates.MaxRows() == 0 ? U("土地の種別コードがありません！") : U("率が入力されていません！"),
               vbOKCancel | vbExclamation);
        return 0;
    }
    if (MsgBox(U("印のついている事例の推定価格に、土地の種別に応じた率を掛けても良いですか？"),
               vbOKCancel | vbQuestion) == vbCancel)
        return 0;
    GridModel &cases = review.cases;
    int count = 0;
    for (int row = 1; row <= cases.MaxRows(); ++row) {
        if (!BalanceReview::Ticked(cases, row))
            continue;
        const double r = Get_Rate(cases.GetText(balance_case::kLandKind, row));
        // Without this skip, a case whose kind has no rate would be multiplied by 0.
        if (r == 0)
            continue;
        review.ApplyFactor(row, r);
        ++count;
    }
    // A count of 0 also comes about when no case is ticked.
    if (count > 0)
        MsgBox(U("[") + QString::number(count) + U("]件の価格を更新しました！"), vbInformation);
    else
        MsgBox(U("土地の種別に該当する率が存在しません！"), vbExclamation);
    return count;
}

} // namespace doza
