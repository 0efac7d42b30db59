// The adopted direct-method and indirect-method cases of the income record, copied from their cards into the
// screen; the copied inputs stay read-only while a case is adopted.
#include <span>

#include "approach/ApproachScreen.h"
#include "approach/IncomeApproach.h"
#include "approach/IncomeControls.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace income;

namespace {

// Ties one value of a case, addressed by page and number in its value table, to the screen control
// that receives it.
struct CaseValue {
    int page;
    int valueNo;
    int control; // ImNumber1
};

// The card's computed results are copied along with its inputs. Value numbers do not follow the
// control order: number 6 goes to kAlpha and number 5 to kNetTotal.
constexpr CaseValue kDirectValues[] = {
    {6, 0, kGrossIncome}, {6, 1, kExpenses},    {6, 2, kNetIncome},    {6, 3, kBuildingNet}, {6, 4, kLotNet},
    {6, 6, kAlpha},       {6, 5, kNetTotal},    {6, 7, kNetUnit},      {4, 0, kR},           {4, 4, kG},
    {6, 8, kCapRate},     {6, 9, kDirectTotal}, {6, 10, kIncomeValue},
};
// Standardization, value 6 of page 8, is absent because GetCase_SI_06_S02 rounds it before showing
// it.
constexpr CaseValue kIndirectValues[] = {
    {8, 0, kCaseNet}, {8, 1, kCaseAlpha}, {8, 2, kCaseNetUnit}, {8, 3, kCircumstance}, {8, 5, kTime},
};
// Copied only while the indirect method is selected.
constexpr CaseValue kIndirectRates[] = {{5, 0, kR}, {5, 4, kG}, {7, 8, kCapRate}};

// These are the same controls that kDirectValues fills, so a value added there needs its index
// here too, or it stays editable while a case is adopted.
constexpr int kDirectLocked[] = {3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25};
constexpr int kIndirectLocked[] = {13, 14, 15, 16, 17, 18, 21, 22, 23};

// Either part is enough to name a case; an empty text with number 0 means that none is adopted.
bool HasKey(const QString &kanri1, double kanri2) {
    return !kanri1.isEmpty() || kanri2 != 0;
}

// Read-only, not disabled: the case's figures are read and Enter still walks through them.
void Lock(ApproachScreen &s, std::span<const int> numbers, bool locked) {
    for (int i : numbers)
        s.controls.setReadOnly({kNumber, i}, locked);
}

void CopyValues(ApproachScreen &s, Recordset &values, const QString &kanri1, double kanri2,
                std::span<const CaseValue> items) {
    for (const CaseValue &v : items)
        s.setNumber(v.control, Jirei_SeekValue(values, kanri1, kanri2, v.page, v.valueNo));
}

// Opens the case file inside the running save or load (or a scope of its own) and hands the found header row
// and the value table to `found`; `missing` runs when the card is gone. False when the file is missing.
template <class Found, class Missing>
bool WithCase(const QString &file, const char *header, const char *valueTable, const QString &kanri1, double kanri2,
              Found &&found, Missing &&missing) {
    const QString path = LotFilePath(file);
    // False makes both callers return before Lock, so the screen keeps its figures and its
    // read-only state when the file does not exist.
    if (!FileExists(path))
        return false;
    try {
        LotTransaction scope;
        Database *db = scope.Open(path);
        if (!db)
            return true;
        Recordset head = db->OpenRecordset(QString::fromUtf8(header), RecordsetType::Table);
        // Seek compares against the current index, so IDX1 has to be selected first; the two key
        // parts follow in the index's order.
        head.SetIndex(QStringLiteral("IDX1"));
        head.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2});
        if (head.NoMatch()) {
            missing();
        } else {
            // The value table is opened only once the header row is found, so `missing` runs
            // without it.
            Recordset values = db->OpenRecordset(QString::fromUtf8(valueTable), RecordsetType::Table);
            found(head, values);
            values.Close();
        }
        head.Close();
        scope.Commit();
    } catch (const DbError &e) {
        // The error is reported here and goes no further; the function still returns true, and the
        // callers go on to set the locks.
        ShowErrorBox(e, path);
    }
    return true;
}

// Two decimals are always shown, so 1234.5 appears as 1,234.50 and 0 as 0.00.
QString AreaText(double area) {
    return VbFormat(area, QStringLiteral("###,###,##0.00"));
}

} // namespace

// Without a key nothing is read: the figures on screen stay and the locked controls become
// editable again. With a key, the values are copied before the controls are made read-only.
void GetCase_SI_06_S01(ApproachScreen &s, const QString &kanri1, double kanri2) {
    const bool key = HasKey(kanri1, kanri2);
    if (key) {
        const bool fileThere = WithCase(
            QStringLiteral("SI_S01.MDB"), "直接法１", "直接法２", kanri1, kanri2,
            [&](Recordset &head, Recordset &values) {
                s.setText(kDirectKey, Nz_Str(head.Value(QStringLiteral("管理1"))));
                s.setNumber(kDirectNo, Nz_Num(head.Value(QStringLiteral("管理2"))));
                CopyValues(s, values, kanri1, kanri2, kDirectValues);
                // The area stored with the case is compared with the area on screen. A difference
                // only brings up a warning; the copied values stay and neither area is changed.
                const double caseArea = Jirei_SeekValue(values, kanri1, kanri2, 1, 17);
                const double area = s.controls.number(kNumber2, kArea);
                if (caseArea != area)
                    MsgBox(QStringLiteral("採用している直接法マスタの地積 ") + AreaText(caseArea) +
                               QStringLiteral("㎡ と、計算に用いる標準宅地調書の地積 ") + AreaText(area) +
                               QStringLiteral("㎡ が違います。確認をしてください。"),
                           vbOKOnly | vbExclamation);
            },
            [&] {
                // The card no longer exists, so the screen drops its key; the figures copied
                // earlier are not cleared.
                s.setText(kDirectKey, QString());
                s.setNumber(kDirectNo, 0);
            });
        if (!fileThere)
            return;
    }
    Lock(s, kDirectLocked, key);
}

void GetCase_SI_06_S02(ApproachScreen &s, const QString &kanri1, double kanri2) {
    const bool key = HasKey(kanri1, kanri2);
    if (key) {
        const bool fileThere = WithCase(
            QStringLiteral("SI_S02.MDB"), "間接法１", "間接法２", kanri1, kanri2,
            [&](Recordset &head, Recordset &values) {
                s.setText(kIndirectKey, Nz_Str(head.Value(QStringLiteral("管理1"))));
                s.setNumber(kIndirectNo, Nz_Num(head.Value(QStringLiteral("管理2"))));
                s.setText(kIndirectLocation, Nz_Str(FieldValueNz(head, QStringLiteral("印刷所在"))));
                CopyValues(s, values, kanri1, kanri2, kIndirectValues);
                const SettingsRecord &set = gtSettings();
                // Standardization is the one copied value that is rounded on the way in, by the
                // digits and method of the income settings.
                s.setNumber(kStandardize, RoundByNames(Jirei_SeekValue(values, kanri1, kanri2, 8, 6),
                                                       set.IncomeRules(2, 2), set.IncomeRules(2, 3)));
                // The rate controls are shared with the direct method. Copying them while another
                // method is selected would overwrite the rates that method works with.
                if (s.checked(kOption, kIndirect))
                    CopyValues(s, values, kanri1, kanri2, kIndirectRates);
            },
            [&] {
                s.setText(kIndirectKey, QString());
                s.setNumber(kIndirectNo, 0);
            });
        if (!fileThere)
            return;
    }
    Lock(s, kIndirectLocked, key);
    // The location is a text control, which Lock does not reach because it addresses the number
    // controls alone.
    s.controls.setReadOnly({kText, kIndirectLocation}, key);
}

} // namespace doza
