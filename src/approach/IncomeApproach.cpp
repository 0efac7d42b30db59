#include "approach/IncomeApproach.h"

#include <QColor>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/DirectCaseSync.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "approach/IncomeControls.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/ChildLotCopy.h"
#include "lots/LotNavigation.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterLookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/IncomeApproachDb.h"

namespace doza {

using namespace income;

namespace {

enum class Kind { Number, Text, TrimmedText, Mark };

struct Item {
    const char16_t *field;
    Kind kind;
    const QString &array;
    int index;
};

// The record's fields besides the key, 入力済 and 算定方法, and the controls that show them. ｒ, ｇ, 農ｒ and 農ｇ
// are addressed half-width: the database folds the width of names.
const Item kItems[] = {
    {u"直管理", Kind::Text, kText, kDirectKey},
    {u"直番号", Kind::Number, kNumber, kDirectNo},
    {u"直総収益", Kind::Number, kNumber, kGrossIncome},
    {u"直総費用", Kind::Number, kNumber, kExpenses},
    {u"直純収益", Kind::Number, kNumber, kNetIncome},
    {u"直建物純収益", Kind::Number, kNumber, kBuildingNet},
    {u"直画地純収益", Kind::Number, kNumber, kLotNet},
    {u"直純収益率", Kind::Number, kNumber, kAlpha},
    {u"直純収益総額", Kind::Number, kNumber, kNetTotal},
    {u"直純収益単価", Kind::Number, kNumber, kNetUnit},
    {u"間管理", Kind::Text, kText, kIndirectKey},
    {u"間番号", Kind::Number, kNumber, kIndirectNo},
    {u"間所在№", Kind::Number, kNumber, kLocationCode},
    {u"間所在", Kind::TrimmedText, kText, kIndirectLocation},
    {u"間純収益", Kind::Number, kNumber, kCaseNet},
    {u"間修正後純収益率", Kind::Number, kNumber, kCaseAlpha},
    {u"間修正後純収益単価", Kind::Number, kNumber, kCaseNetUnit},
    {u"間事情補正", Kind::Number, kNumber, kCircumstance},
    {u"間時点修正", Kind::Number, kNumber, kTime},
    {u"間標準化補正", Kind::Number, kNumber, kStandardize},
    {u"間地域格差", Kind::Number, kNumber, kAreaDiff},
    {u"間地域印", Kind::Mark, kAreaMark, 0},
    {u"間画地純収益", Kind::Number, kNumber, kStdLotNet},
    {u"目標格差", Kind::Number, kNumber2, kTargetDiff},
    {u"目標価格", Kind::Number, kNumber2, kTargetPrice},
    {u"r", Kind::Number, kNumber, kR},
    {u"G", Kind::Number, kNumber, kG},
    {u"還元利回り", Kind::Number, kNumber, kCapRate},
    {u"収益価格", Kind::Number, kNumber, kIncomeValue},
    {u"理由", Kind::TrimmedText, kText, kReason},
    {u"地積", Kind::Number, kNumber2, kArea},
    {u"直収益価格総額", Kind::Number, kNumber, kDirectTotal},
    {u"農主産物", Kind::Number, kNumber, kFarmMain},
    {u"農副産物", Kind::Number, kNumber, kFarmBy},
    {u"農粗利益計", Kind::Number, kNumber, kFarmGross},
    {u"農生産費", Kind::Number, kNumber, kFarmCost},
    {u"農資産利子", Kind::Number, kNumber, kFarmInterest},
    {u"農純収益単価", Kind::Number, kNumber, kFarmNet},
    {u"農r", Kind::Number, kNumber, kFarmR},
    {u"農g", Kind::Number, kNumber, kFarmG},
    {u"農還元利回り", Kind::Number, kNumber, kFarmCapRate},
    {u"農収益価格", Kind::Number, kNumber, kFarmValue},
};

const QString kMethodField = QStringLiteral("算定方法");
const QString kEnteredField = QStringLiteral("入力済");
const QString kMainTable = QStringLiteral("主テーブル");

QString IncomeDbPath() {
    return LotFilePath(QStringLiteral("SI_06.MDB"));
}

// A field the file lacks reads as empty.
void FillFromRecord(ApproachScreen &s, Recordset &rs) {
    for (const Item &item : kItems) {
        const QVariant v = FieldValueNz(rs, QString::fromUtf16(item.field));
        switch (item.kind) {
        case Kind::Number:
            s.controls.setNumber(item.array, item.index, Nz_Num(v));
            break;
        case Kind::Text:
            s.controls.setText(item.array, item.index, Nz_Str(v));
            break;
        case Kind::TrimmedText:
            s.controls.setText(item.array, item.index, RTrimBlanks(Nz_Str(v)));
            break;
        case Kind::Mark:
            s.setChecked(item.array, item.index, Nz_Num(v) != 0);
            break;
        }
    }
    s.setChecked(kEntered, 0, Nz_Num(FieldValueNz(rs, kEnteredField)) == 1);
    const double method = Nz_Num(FieldValueNz(rs, kMethodField));
    for (int i = kDirect; i <= kSlashed; ++i)
        s.setChecked(kOption, i, method == i + 1);
}

void WriteRecord(const ApproachScreen &s, Recordset &rs) {
    WriteLotKey(rs, s.screenKey);
    rs.SetValue(kEnteredField, s.checked(kEntered, 0) ? 1.0 : 0.0);
    double method = 0;
    for (int i = kSlashed; i >= kDirect && method == 0; --i)
        if (s.checked(kOption, i))
            method = i + 1;
    rs.SetValue(kMethodField, method);
    for (const Item &item : kItems) {
        const QString field = QString::fromUtf16(item.field);
        switch (item.kind) {
        case Kind::Number:
            rs.SetValue(field, s.controls.number(item.array, item.index));
            break;
        case Kind::Text:
        case Kind::TrimmedText:
            rs.SetValue(field, s.controls.text(item.array, item.index));
            break;
        case Kind::Mark:
            rs.SetValue(field, s.checked(item.array, item.index) ? 1.0 : 0.0);
            break;
        }
    }
}

// The correction screen shows the lot it was last filled for.
void ShowLotOnCorrectionScreen(CorrectionScreen &hosei, const LotKey &key) {
    hosei.caller = QStringLiteral("SI_06");
    hosei.controls.setText(QStringLiteral("ImText1"), 0, key.lotNo);
    hosei.controls.setNumber(QStringLiteral("ImNumber1"), 4, key.lotNo1);
    hosei.controls.setNumber(QStringLiteral("ImNumber1"), 3, key.lotNo2);
}

void LoadRecord(ApproachScreen &s, LotTransaction &scope) {
    if (!FileExists(IncomeDbPath()))
        return;
    Database *db = scope.Open(IncomeDbPath());
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
    if (SeekLot(rs, s.screenKey))
        FillFromRecord(s, rs);
    rs.Close();
}

} // namespace

bool Load_SI_06(ApproachScreen &s) {
    s.screenKey.shikuNo = titleInfo().gdShikuNo;
    s.screenKey.shiku = titleInfo().gszCityName;
    const LotKey key = s.TakeKeyFromBoxes();
    if (key.IsEmpty())
        return false;
    CorrectionScreen &hosei = CurrentCorrection();
    s.loading = 1;
    bool loaded = false;
    try {
        LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
        LotTransaction scope;
        s.summary.SetReDraw(false);
        LotSummaryPanel panel = s.Panel();
        LotKey summaryKey = key;
        RefreshLotSummary(panel, summaryKey, true);
        s.TakePanel(panel);
        // The correction screen's own panel: its balance hint reads the lot's rate and price there.
        LotSummaryPanel hoseiPanel = hosei.Panel();
        LotKey hoseiKey = key;
        RefreshLotSummary(hoseiPanel, hoseiKey, false);
        hosei.TakePanel(hoseiPanel);
        ShowLotOnCorrectionScreen(hosei, key);

        Clear_SI_06(s, 1);
        Clear_SI_HOSEI_Grid(hosei, 0);
        Set_Hosei_Komoku(s.controls.text(QStringLiteral("Label5"), 0), gtSettings().AdoptedTableName, hosei.factor);
        Set_Hosei_KakutiComboList(s, hosei);

        LoadRecord(s, scope);
        LoadHoseiAll(hosei, key);
        s.controls.setNumber(kNumber2, kArea, GetLotScale(key, gtSettings().CalcAreaChoice));

        // The adopted direct case takes over the register's current attributes before it is read.
        Sync_S01_FromRegister(nullptr, DirectSyncLabel(key), key);
        GetCase_SI_06_S01(s, s.text(kDirectKey), s.number(kDirectNo));
        GetCase_SI_06_S02(s, s.text(kIndirectKey), s.number(kIndirectNo));
        Keisan_SI_06(s);
        s.summary.SetReDraw(true);
        if (gtSettings().IncomeMasterLive == 0)
            Load_SI_HOSEI(s, hosei);
        loaded = scope.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    s.summary.SetReDraw(true);
    // The lot tree is read after the load's files are closed: the tree may have been among them.
    const ParentChildTab tab = ShowParentChildTab(s.name, key.lotNo, key.lotNo1, key.lotNo2);
    s.controls.setVisible({QStringLiteral("MenuTab"), 5}, tab.visible);
    if (tab.visible)
        s.controls.setText(QStringLiteral("MenuTab"), 5, tab.caption);
    s.loading = 0;
    return loaded;
}

bool Save_SI_06(ApproachScreen &s) {
    s.screenKey.shikuNo = titleInfo().gdShikuNo;
    s.screenKey.shiku = titleInfo().gszCityName;
    LotKey key = s.screenKey;
    if (key.IsEmpty())
        return false;
    try {
        LotTransaction save;
        Database *db = save.Open(IncomeDbPath(), [](const QString &path) {
            Database created;
            CreateDb_SI_06(workFile().glFileNo, path, created);
        });
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
        if (SeekLot(rs, key))
            rs.Edit();
        else
            rs.AddNew();
        WriteRecord(s, rs);
        if (gtSettings().GroupEvaluationInUse == 1)
            CopyToChildLots_SI06(*db, rs);
        rs.Update();
        rs.Close();
        SaveHoseiAll(CurrentCorrection(), key);
        UpdateLotSummary(QStringLiteral("SI_06"), key, s.number(kIncomeValue));
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    return false;
}

void Clear_SI_06(ApproachScreen &s, int keepKey) {
    if (keepKey == 0) {
        s.screenKey.lotNo.clear();
        s.screenKey.lotNo1 = 0;
        s.screenKey.lotNo2 = 0;
        s.setNumber(kLotNo1, 0);
        s.setNumber(kLotNo2, 0);
        s.setText(kLotNo, QString());
    }
    for (int i = kDirectNo; i <= kFarmValue; ++i)
        s.setNumber(i, 0);
    for (int i = kTargetDiff; i <= kArea; ++i)
        s.controls.setNumber(kNumber2, i, 0);
    for (int i = kDirectKey; i <= kReason; ++i)
        s.setText(i, QString());
    s.setChecked(kAreaMark, 0, false);
    s.setChecked(kEntered, 0, false);
    for (int i = kDirect; i <= kSlashed; ++i) {
        s.setChecked(kOption, i, false);
        s.controls.setColour({kOption, i}, QColor(243, 243, 243), CardBuffer::ColourRole::Back);
        s.controls.setColour({kOption, i}, QColor(0, 0, 0), CardBuffer::ColourRole::Value);
    }
    GetCase_SI_06_S01(s, QString(), 0);
    GetCase_SI_06_S02(s, QString(), 0);
    if (keepKey != 0)
        Clear_SI_HOSEI_Jirei(CurrentCorrection(), 4);
    else
        Clear_SI_HOSEI_Grid(CurrentCorrection(), 0);
}

} // namespace doza
