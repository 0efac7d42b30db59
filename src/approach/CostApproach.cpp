#include "approach/CostApproach.h"

#include <QColor>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/CostFormulas.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/ChildLotCopy.h"
#include "lots/LotNavigation.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/CostApproachDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kNum = QStringLiteral("ImNumber1");
const QString kNum2 = QStringLiteral("ImNumber2");
const QString kOption = QStringLiteral("Option1");
const QString kMark = QStringLiteral("Check1");
const QString kEntered = QStringLiteral("Check2");

// ImNumber1 indexes of the record.
constexpr int kCaseNo = 2, kLandPrice = 6, kWorksPrice = 10, kExtraPrice = 14, kRatio = 15, kEffective = 16,
              kAreaDiff = 17, kReplacement = 18, kMaturity = 19, kCostPrice = 20;
// ImText1 indexes.
constexpr int kCaseText = 1, kReason = 2;
// Option1 index of 算定不可能.
constexpr int kNotComputable = 2;

// The number inputs and their fields, beyond the case breakdown of kCostCaseItems.
struct NumberItem {
    const char *array;
    int index;
    const char *field;
};
constexpr NumberItem kNumberItems[] = {
    {"ImNumber1", 2, "番号"},
    {"ImNumber1", 3, "素地取得原価"},
    {"ImNumber1", 4, "素地事情補正"},
    {"ImNumber1", 5, "素地時点修正"},
    {"ImNumber1", 6, "素地価格"},
    {"ImNumber1", 7, "造成工事費"},
    {"ImNumber1", 8, "造成標準化補正"},
    {"ImNumber1", 9, "造成時点修正"},
    {"ImNumber1", 10, "造成価格"},
    {"ImNumber1", 11, "付帯費用"},
    {"ImNumber1", 12, "付帯標準化補正"},
    {"ImNumber1", 13, "付帯時点修正"},
    {"ImNumber1", 14, "付帯価格"},
    {"ImNumber1", 15, "有効宅地化率"},
    {"ImNumber1", 16, "有効価格"},
    {"ImNumber1", 17, "地域格差"},
    {"ImNumber1", 18, "再調達原価"},
    {"ImNumber1", 19, "熟成度修正"},
    {"ImNumber1", 20, "積算価格"},
    {"ImNumber2", 0, "目標格差"},
    {"ImNumber2", 1, "目標価格"},
    {"Check1", 0, "地域印"},
};

QString CostDbPath() {
    return LotFilePath(QStringLiteral("SI_07.MDB"));
}

// Parts 1 and 2 of the screen's key are always the work file's municipality.
void TitleParts(LotKey &key) {
    key.shikuNo = titleInfo().gdShikuNo;
    key.shiku = titleInfo().gszCityName;
}

void FillFromRow(ApproachScreen &s, const Recordset &rs) {
    for (const NumberItem &item : kNumberItems)
        s.controls.setNumber(U(item.array), item.index, Nz_Num(rs.Value(U(item.field))));
    s.setText(kCaseText, Nz_Str(rs.Value(QStringLiteral("管理"))));
    s.setText(kReason, RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("理由")))));
    s.setChecked(kEntered, 0, Nz_Num(rs.Value(QStringLiteral("入力済"))) == 1);
    const double method = Nz_Num(rs.Value(QStringLiteral("算定方法")));
    for (int i = 0; i < 4; ++i)
        s.setChecked(kOption, i, method == i + 1);
}

void WriteRow(const ApproachScreen &s, Recordset &rs) {
    WriteLotKey(rs, s.screenKey);
    rs.SetValue(QStringLiteral("入力済"), s.controls.number(kEntered, 0) == 1 ? 1.0 : 0.0);
    double method = 0;
    for (int i = 3; i >= 0 && method == 0; --i)
        if (s.checked(kOption, i))
            method = i + 1;
    rs.SetValue(QStringLiteral("算定方法"), method);
    rs.SetValue(QStringLiteral("管理"), s.text(kCaseText));
    for (const NumberItem &item : kNumberItems)
        rs.SetValue(U(item.field), s.controls.number(U(item.array), item.index));
    rs.SetValue(QStringLiteral("理由"), s.text(kReason));
}

struct LoadingFlag {
    ApproachScreen &s;
    explicit LoadingFlag(ApproachScreen &screen) : s(screen) { s.loading = 1; }
    ~LoadingFlag() {
        s.loading = 0;
        s.summary.SetReDraw(true);
    }
};

} // namespace

bool Load_SI_07(ApproachScreen &s) {
    TitleParts(s.screenKey);
    const LotKey key = s.TakeKeyFromBoxes();
    if (key.IsEmpty())
        return false;
    LoadingFlag flag(s);
    CorrectionScreen &h = CurrentCorrection();
    h.caller = s.name;
    bool showTab = false;
    try {
        LotTransaction scope;
        LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
        s.summary.SetReDraw(false);
        // The recompute brings the stored record up to date with its case before it is read.
        {
            LotKey k = key;
            LotSummaryPanel panel = s.Panel();
            RefreshLotSummary(panel, k, true);
            s.TakePanel(panel);
        }
        {
            LotKey k = key;
            LotSummaryPanel panel = h.Panel();
            RefreshLotSummary(panel, k, true);
            h.TakePanel(panel);
        }
        Clear_SI_07(s, 1);
        Clear_SI_HOSEI_Grid(h, 0);
        Set_Hosei_Komoku(s.controls.text(QStringLiteral("Label5"), 0), gtSettings().AdoptedTableName, h.factor);
        Set_Hosei_KakutiComboList(s, h);

        if (FileExists(CostDbPath())) {
            Database *db = scope.Open(CostDbPath());
            if (!db)
                return false;
            Recordset &rs = scope.Table(db, QStringLiteral("主テーブル"));
            if (SeekLot(rs, key))
                FillFromRow(s, rs);
            LoadHoseiAll(h, key);
            GetCase_SI_07(s, s.text(kCaseText), s.number(kCaseNo));
            if (gtSettings().CostMasterLive == 0)
                Load_SI_HOSEI(s, h);
            Keisan_SI_07(s);
            showTab = true;
        }
        if (!scope.Commit())
            return false;
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
    // The lot tree is read once the load's own files are closed again.
    if (showTab) {
        const ParentChildTab tab = ShowParentChildTab(s.name, key.lotNo, key.lotNo1, key.lotNo2);
        s.controls.setVisible({QStringLiteral("MenuTab"), 5}, tab.visible);
        if (tab.visible)
            s.controls.setText(QStringLiteral("MenuTab"), 5, tab.caption);
    }
    return true;
}

bool Save_SI_07(ApproachScreen &s) {
    TitleParts(s.screenKey);
    if (s.screenKey.IsEmpty())
        return false;
    try {
        LotTransaction scope;
        Database *db = scope.Open(CostDbPath(), [](const QString &path) {
            Database created;
            CreateDb_SI_07(workFile().glFileNo, path, created);
        });
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, s.screenKey))
            rs.Edit();
        else
            rs.AddNew();
        WriteRow(s, rs);
        // The children get the parent's values before the parent's row is stored.
        if (gtSettings().GroupEvaluation == 1)
            CopyToChildLots_SI07(*db, rs);
        rs.Update();
        rs.Close();
        SaveHoseiAll(CurrentCorrection(), s.screenKey);
        LotKey k = s.screenKey;
        UpdateLotSummary(QStringLiteral("SI_07"), k, s.number(kCostPrice));
        s.screenKey.shikuNo = k.shikuNo;
        s.screenKey.shiku = k.shiku;
        return scope.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    return false;
}

void Clear_SI_07(ApproachScreen &s, int keepKey) {
    if (keepKey == 0) {
        s.screenKey.lotNo.clear();
        s.screenKey.lotNo1 = 0;
        s.screenKey.lotNo2 = 0;
        s.SetKeyBoxes(LotKey{});
    }
    for (int i = kCaseNo; i <= kCostPrice; ++i)
        s.setNumber(i, 0);
    s.controls.setNumber(kNum2, 0, 0);
    s.controls.setNumber(kNum2, 1, 0);
    s.setText(kCaseText, QString());
    s.setText(kReason, QString());
    s.setChecked(kMark, 0, false);
    s.setChecked(kEntered, 0, false);
    for (int i = 0; i < 4; ++i) {
        s.setChecked(kOption, i, false);
        s.controls.setColour({kOption, i}, QColor(243, 243, 243));
        s.controls.setColour({kOption, i}, QColor(0, 0, 0), CardBuffer::ColourRole::Value);
    }
    GetCase_SI_07(s, QString(), 0);
    if (keepKey == 0)
        Clear_SI_HOSEI_Grid(CurrentCorrection(), 0);
    else
        Clear_SI_HOSEI_Jirei(CurrentCorrection(), 5);
}

void Keisan_SI_07(ApproachScreen &s) {
    const double land = CostCorrectedPrice(s.number(3), s.number(4), s.number(5));
    const double works = CostCorrectedPrice(s.number(7), s.number(8), s.number(9));
    const double extra = CostCorrectedPrice(s.number(11), s.number(12), s.number(13));
    s.setNumber(kLandPrice, land);
    s.setNumber(kWorksPrice, works);
    s.setNumber(kExtraPrice, extra);
    const double effective = CostEffectivePrice(land + works + extra, s.number(kRatio));
    s.setNumber(kEffective, effective);

    if (s.number(kAreaDiff) == 0 && !s.checked(kMark, 0))
        s.setNumber(kAreaDiff, 100);
    const double areaDiff = s.number(kAreaDiff);
    s.setChecked(kMark, 0, areaDiff == 0);

    const double replacement = CostReplacementCost(effective, areaDiff);
    s.setNumber(kReplacement, replacement);
    const bool notComputable = s.checked(kOption, kNotComputable);
    const double price = notComputable ? 0 : CostPrice(replacement, s.number(kMaturity));
    s.setNumber(kCostPrice, price);
    if (s.summary.MaxRows() >= 3 && s.summary.MaxCols() >= 4)
        s.summary.SetText(4, 3, GridNumberText(price));

    const CardAddress panel{QStringLiteral("MsgPanel"), 0};
    s.controls.setText(panel.array, 0, QStringLiteral("↓算定方法が【算定不可能】で文章が未入力です。"));
    s.controls.setVisible(panel, notComputable && s.text(kReason).trimmed().isEmpty());
}

void MokuhyoKakusa_SI_07(ApproachScreen &s) {
    const auto diff = CostTargetDifference(s.number(kEffective), s.number(kMaturity), s.controls.number(kNum2, 1));
    if (diff)
        s.controls.setNumber(kNum2, 0, *diff);
}

void GetCase_SI_07(ApproachScreen &s, const QString &kanri1, double kanri2) {
    const bool adopted = !kanri1.isEmpty() || kanri2 != 0;
    if (adopted) {
        const QString path = DevelopmentCaseDbPath();
        if (!FileExists(path))
            return;
        try {
            LotTransaction scope;
            Database *db = scope.Open(path);
            if (!db)
                return;
            const std::optional<DevelopmentCase> c = ReadDevelopmentCase(*db, kanri1, kanri2);
            if (!c) {
                s.setText(kCaseText, QString());
                s.setNumber(kCaseNo, 0);
            } else {
                s.setText(kCaseText, c->kanri1);
                s.setNumber(kCaseNo, c->kanri2);
                for (size_t i = 0; i < kCostCaseItems.size(); ++i)
                    s.setNumber(kCostCaseItems[i].control, c->values[i]);
            }
            scope.Commit();
        } catch (const DbError &e) {
            if (InsideLotTransaction())
                throw; // the outer operation reports it and keeps nothing
            ShowErrorBox(e);
            return;
        }
    }
    // Read-only, not disabled: the adopted case's figures are read and Enter still walks through them.
    for (const CostCaseItem &item : kCostCaseItems)
        s.controls.setReadOnly({kNum, item.control}, adopted);
}

} // namespace doza
