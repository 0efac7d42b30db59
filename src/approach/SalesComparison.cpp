/*
 * Moves one lot's record between its SI_05.MDB and the screen state, and empties that state. A
 * load clears the screen first, prepares the correction items, fills the five slots and the
 * lot-wide fields from the lot's row, then loads the corrections and calculates, so a lot without
 * a file or row shows as cleared. A save writes the row, the child-lot copies, the corrections and
 * the lot summary in one LotTransaction. Loading and saving walk the same tables, kSalesSlotFields
 * and kTickGroups, which keeps column names and control indexes paired. The correction screen is
 * reached through CurrentCorrection() and is cleared and loaded along with this one.
 */
#include "approach/SalesComparison.h"

#include <QColor>
#include <QFile>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "approach/SalesSlots.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "lots/ChildLotCopy.h"
#include "lots/LotNavigation.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/SalesComparisonDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Control array names; a control is addressed by one of these and an index. kMainTable is the
// exception, naming a database table.
const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");
const QString kTarget = QStringLiteral("ImNumber2");
const QString kRatio = QStringLiteral("ImNumber3");
const QString kMark = QStringLiteral("Check1");
const QString kDone = QStringLiteral("Check2");
const QString kChk = QStringLiteral("Chk");
const QString kMainTable = QStringLiteral("主テーブル");

// Slots count from 0 in this file's field loops but from 1 in the column names: stem 管理 with slot
// 0 gives 管理1, with slot 4 管理5.
QString SlotFieldName(const SalesSlotField &f, int slot) {
    return U(f.stem) + QString::number(slot + 1);
}

QString TickFieldName(const SalesTickGroup &g, int slot) {
    return U(kTickCaseWords[slot]) + QStringLiteral("の") + U(g.word) + QStringLiteral("ﾁｪｯｸ");
}

// The 平均 group breaks the naming pattern: its column is 重視加重割合, where the other groups put their
// own word before 加重割合.
QString WeightFieldName(const SalesTickGroup &g) {
    return U(g.word) == QStringLiteral("平均") ? QStringLiteral("重視加重割合")
                                               : U(g.word) + QStringLiteral("加重割合");
}

QString SalesDbPath() {
    return LotFilePath(QStringLiteral("SI_05.MDB"));
}

// The marks of the load go to the day's trace file; a trace that cannot be written never stops the load.
void Trace(const QString &mark) {
    try {
        WriteTraceLog(mark, false);
    } catch (const TraceLogError &) {
    }
}

// Needs rs to stand on the lot's row. The case lookup closes each slot's turn because it takes its
// key from the boxes that the inner loop has just filled; moved ahead of that loop it would search
// with the cleared key.
void ReadSlots(ApproachScreen &screen, const Recordset &rs) {
    for (int slot = 0; slot < kSalesSlots; ++slot) {
        for (const SalesSlotField &f : kSalesSlotFields) {
            const QVariant v = rs.Value(SlotFieldName(f, slot));
            const int index = f.index[size_t(slot)];
            switch (f.control) {
            case SlotControl::Text: {
                const QString text = Nz_Str(v);
                // The 管理 text keeps its trailing blanks as stored; the other texts lose them.
                const bool trimmed = QString::fromUtf8(f.stem) != QStringLiteral("管理");
                screen.setText(index, trimmed ? RTrimBlanks(text) : text);
                break;
            }
            case SlotControl::Number:
                screen.setNumber(index, Nz_Num(v));
                break;
            case SlotControl::Mark:
                // Any nonzero value counts as ticked, so -1 reads the same as the 1 that WriteRow
                // stores.
                screen.setChecked(kMark, index, Nz_Num(v) != 0);
                break;
            case SlotControl::Target:
                screen.controls.setNumber(kTarget, index, Nz_Num(v));
                break;
            }
        }
        Trace(QStringLiteral("SI_05_get 7_") + QString::number(slot + 1));
        const SalesSlotIndex &ix = kSlot[slot];
        GetCase_SI_05(screen, screen.text(ix.kanri), screen.number(ix.number), slot + 1);
    }
}

void ReadLotFields(ApproachScreen &screen, const Recordset &rs) {
    screen.controls.setNumber(kTarget, kTargetPrice, Nz_Num(rs.Value(QStringLiteral("目標価格"))));
    screen.setNumber(kAveragePrice, Nz_Num(rs.Value(QStringLiteral("平均価格"))));
    screen.setNumber(kComparisonPrice, Nz_Num(rs.Value(QStringLiteral("比準価格"))));
    screen.setText(kReasonText, RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("理由")))));
    for (const SalesTickGroup &g : kTickGroups) {
        SetGroupAverage(screen, g, Nz_Num(rs.Value(U(g.averageField))));
        for (int slot = 0; slot < kSalesSlots; ++slot)
            screen.setChecked(kChk, g.firstChk + slot, Nz_Num(rs.Value(TickFieldName(g, slot))) != 0);
    }
    for (const SalesTickGroup &g : kTickGroups)
        screen.setNumber(g.weightBox, Nz_Num(rs.Value(WeightFieldName(g))));
    screen.setNumber(kWeightedAverage, Nz_Num(rs.Value(QStringLiteral("加重平均価格"))));
}

// The counterpart of ReadSlots and ReadLotFields: a column added here has to be added there too,
// or it is saved and not shown again. The caller must have put rs into Edit or AddNew, and must
// call Update afterwards, as nothing is stored by this method alone.
void WriteRow(const ApproachScreen &screen, Recordset &rs, const LotKey &key) {
    WriteLotKey(rs, key);
    rs.SetValue(QStringLiteral("入力済"), screen.checked(kDone, 0) ? 1.0 : 0.0);
    for (int slot = 0; slot < kSalesSlots; ++slot) {
        for (const SalesSlotField &f : kSalesSlotFields) {
            const int index = f.index[size_t(slot)];
            const QString name = SlotFieldName(f, slot);
            switch (f.control) {
            case SlotControl::Text:
                rs.SetValue(name, screen.text(index));
                break;
            case SlotControl::Number:
                rs.SetValue(name, screen.number(index));
                break;
            case SlotControl::Mark:
                rs.SetValue(name, screen.checked(kMark, index) ? 1.0 : 0.0);
                break;
            case SlotControl::Target:
                rs.SetValue(name, screen.controls.number(kTarget, index));
                break;
            }
        }
    }
    rs.SetValue(QStringLiteral("目標価格"), screen.controls.number(kTarget, kTargetPrice));
    rs.SetValue(QStringLiteral("平均価格"), screen.number(kAveragePrice));
    rs.SetValue(QStringLiteral("比準価格"), screen.number(kComparisonPrice));
    rs.SetValue(QStringLiteral("理由"), screen.text(kReasonText));
    for (const SalesTickGroup &g : kTickGroups) {
        rs.SetValue(U(g.averageField), GroupAverage(screen, g));
        for (int slot = 0; slot < kSalesSlots; ++slot)
            rs.SetValue(TickFieldName(g, slot), screen.checked(kChk, g.firstChk + slot) ? 1 : 0);
    }
    for (const SalesTickGroup &g : kTickGroups)
        rs.SetValue(WeightFieldName(g), screen.number(g.weightBox));
    rs.SetValue(QStringLiteral("加重平均価格"), screen.number(kWeightedAverage));
}

// Undoes the loading state however the load ends.
struct LoadingGuard {
    ApproachScreen &screen;
    // Runs on the early return and when a DbError leaves LoadLot, so the summary cannot stay
    // frozen or the screen stay marked as loading. After a full load it merely repeats what
    // LoadLot has already set.
    ~LoadingGuard() {
        screen.loading = 0;
        screen.summary.SetReDraw(true);
    }
};

} // namespace

// The label text is where the average is kept, and GroupAverage parses it back for WriteRow. The
// pattern has no decimal places, so what gets saved is the figure as displayed, not the value
// passed in here.
void SetGroupAverage(ApproachScreen &screen, const SalesTickGroup &group, double value) {
    screen.controls.setText(QStringLiteral("Lbl"), group.averageLabel, VbFormat(value, QStringLiteral("##,###")));
}

double GroupAverage(const ApproachScreen &screen, const SalesTickGroup &group) {
    return Nz_Num(screen.controls.text(QStringLiteral("Lbl"), group.averageLabel));
}

namespace {

// Expects a key that is not empty. Gives false when SI_05.MDB cannot be opened and lets later
// DbErrors through to Load_SI_05; on both ways out the scope is left without Commit.
bool LoadLot(ApproachScreen &screen, const LotKey &typed) {
    LotTransaction scope;
    CorrectionScreen &hosei = CurrentCorrection();
    // The numbered marks follow the stages, so the last one in the trace shows how far a load
    // came. Marks 5, 6 and 8 need the file to exist, the 7_ marks a row for the lot.
    Trace(QStringLiteral("SI_05_get 1 Start"));
    LoadStyleName(typed.shikuNo, typed.shiku, typed.lotNo, typed.lotNo1, typed.lotNo2);
    screen.summary.SetReDraw(false);
    screen.loading = 1;
    LoadingGuard guard{screen};

    Trace(QStringLiteral("SI_05_get 2"));
    LotSummaryPanel panel = screen.Panel();
    RefreshLotSummary(panel, screen.screenKey, true);
    screen.TakePanel(panel);
    LotSummaryPanel hoseiPanel = hosei.Panel();
    // The second refresh works on a copy of the key, so it cannot alter screen.screenKey, which is
    // read again just below.
    LotKey hoseiKey = screen.screenKey;
    RefreshLotSummary(hoseiPanel, hoseiKey, false);
    hosei.TakePanel(hoseiPanel);
    const LotKey key = screen.screenKey;

    Trace(QStringLiteral("SI_05_get 3"));
    // Clearing comes before any reading, with 1 to keep the key. Without it, a lot that has no row
    // would go on showing the previous lot's figures.
    Clear_SI_05(screen, 1);
    Clear_SI_HOSEI_Grid(hosei, 0);

    Trace(QStringLiteral("SI_05_get 4"));
    if (Set_Hosei_Komoku(screen.controls.text(QStringLiteral("Label5"), 0), gtSettings().AdoptedTableName,
                         hosei.factor) == 0)
        hosei.youinPanelVisible = true;
    Set_Hosei_KakutiComboList(screen, hosei);

    const QString path = SalesDbPath();
    // A missing file is no error: the slots stay cleared, while the corrections and the
    // calculation below still run.
    if (QFile::exists(path)) {
        Trace(QStringLiteral("SI_05_get 5"));
        Database *db = nullptr;
        try {
            db = scope.Open(path);
        } catch (const DbError &e) {
            // A damaged file the opener could not mend: told like any file it refuses.
            ShowErrorBox(e, path);
        }
        // The user has been told by now. The screen is left cleared, and goSi05 and the menu tab
        // keep what they had.
        if (!db)
            return false;
        Trace(QStringLiteral("SI_05_get 6"));
        Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
        if (SeekLot(rs, key)) {
            // Only exactly 1 sets this box, unlike the marks and ticks, where any nonzero value
            // does.
            screen.setChecked(kDone, 0, Nz_Num(rs.Value(QStringLiteral("入力済"))) == 1);
            ReadSlots(screen, rs);
            ReadLotFields(screen, rs);
        }
        Trace(QStringLiteral("SI_05_get 8"));
        rs.Close();
    }

    LoadHoseiAll(hosei, key);
    Trace(QStringLiteral("SI_05_get 9"));
    if (gtSettings().SalesMasterLive == 0)
        Load_SI_HOSEI(screen, hosei);

    Trace(QStringLiteral("SI_05_get 10"));
    // Lifted here and not left to the guard, so that Keisan_SI_05 runs with loading at 0, once
    // slots and corrections are both in place.
    screen.loading = 0;
    Keisan_SI_05(screen);

    Trace(QStringLiteral("SI_05_get 11"));
    screen.summary.SetReDraw(true);
    const ParentChildTab tab = ShowParentChildTab(screen.name, key.lotNo, key.lotNo1, key.lotNo2);
    if (!tab.leaveAlone) {
        screen.controls.setVisible({QStringLiteral("MenuTab"), 5}, tab.visible);
        screen.controls.setText(QStringLiteral("MenuTab"), 5, tab.caption);
    }
    // The context keeps the address, so the screen has to outlive its use there.
    approachContext().goSi05 = &screen;
    scope.Commit();
    Trace(QStringLiteral("SI_05_get 12 End"));
    return true;
}

} // namespace

// True means that nothing failed, not that a record was found: an empty key and a lot without a
// row both give true. False follows an error box.
bool Load_SI_05(ApproachScreen &screen) {
    const LotKey typed = screen.TakeKeyFromBoxes();
    // A key without its lot parts names no lot: nothing is read, and no summary row is made for it.
    if (typed.IsEmpty())
        return true;
    try {
        return LoadLot(screen, typed);
    } catch (const DbError &e) {
        // A file of the lot that cannot be read (the check chain reads them all first): the screen shows the
        // cleared lot rather than what the previous lot left.
        ShowErrorBox(e);
        // The guard has already put loading back to 0 while the exception unwound, so the flag is
        // raised again around this clear.
        screen.loading = 1;
        Clear_SI_05(screen, 1);
        screen.loading = 0;
        screen.summary.SetReDraw(true);
        return false;
    }
}

// Works from screenKey, not from the key boxes, so it saves to the lot that was loaded even if
// another key has been typed since. An empty key writes nothing and gives false.
bool Save_SI_05(ApproachScreen &screen) {
    LotKey key = screen.screenKey;
    if (key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0)
        return false;
    const QString path = SalesDbPath();
    try {
        LotTransaction scope;
        // The lambda gives Open the means to create the file, so a lot's first save needs no
        // separate preparation.
        Database *db = scope.Open(path, [](const QString &file) {
            Database created;
            CreateDb_SI_05(workFile().glFileNo, file, created);
        });
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
        // Editing the row found keeps one row per lot; AddNew is only for a lot that has none.
        if (SeekLot(rs, key))
            rs.Edit();
        else
            rs.AddNew();
        WriteRow(screen, rs, key);
        const double comparisonPrice = screen.number(kComparisonPrice);
        // The copy is handed the recordset after WriteRow has filled it and before Update ends the
        // edit, so these steps must keep their order.
        if (gtSettings().GroupEvaluationInUse == 1)
            CopyToChildLots_SI05(*db, rs);
        rs.Update();
        rs.Close();
        // Corrections and summary belong to the same scope as the row, so an error in either also
        // undoes the row.
        SaveHoseiAll(CurrentCorrection(), key);
        UpdateLotSummary(QStringLiteral("SI_05"), key, comparisonPrice);
        return scope.Commit();
    } catch (const DbError &e) {
        // Nothing of the lot was written: the scope rolled every file back.
        ShowErrorBox(e, path);
    }
    return false;
}

// With keepKey 0 the lot key, its boxes and the whole correction grid go too; any other value
// keeps the key and clears just the correction cases of the five slots. It recalculates nothing.
void Clear_SI_05(ApproachScreen &screen, int keepKey) {
    CardBuffer &c = screen.controls;
    if (keepKey == 0) {
        screen.screenKey.lotNo.clear();
        screen.screenKey.lotNo1 = 0;
        screen.screenKey.lotNo2 = 0;
        screen.SetKeyBoxes(LotKey{});
    }
    for (const SalesSlotIndex &ix : kSlot)
        c.setColour({kNumber, ix.circumstance}, QColor(255, 255, 255));
    c.setVisible({QStringLiteral("DouleClickPanel"), 0}, false);
    for (int n = 1; n <= kSalesSlots; ++n) {
        c.setNumber(kRatio, n, 0);
        c.setVisible({kRatio, n}, false);
    }
    // Starts at 2, so ImNumber1(1) keeps its value.
    for (int i = 2; i <= kWeightedAverage; ++i)
        screen.setNumber(i, 0);
    // This range includes ImText1(10), the reason box, which ClearAllSalesCases spares.
    for (int i = 1; i <= 16; ++i)
        screen.setText(i, QString());
    // Index 0 is emptied but not hidden; 1 to 5 belong to the slots and are hidden as well.
    for (int i = 0; i <= kSalesSlots; ++i) {
        c.setNumber(kTarget, i, 0);
        if (i >= 1)
            c.setVisible({kTarget, i}, false);
    }
    for (int i = 0; i <= 9; ++i)
        screen.setChecked(kMark, i, false);
    screen.setChecked(kDone, 0, false);
    for (int i = 0; i < 20; ++i) {
        screen.setChecked(kChk, i, false);
        c.setText(kChkCaption, i, QString());
    }
    // An empty key makes each slot editable again, which matters after a slot that held a case on
    // file.
    for (int n = 1; n <= kSalesSlots; ++n)
        GetCase_SI_05(screen, QString(), 0, n);
    for (int i = 0; i < kSalesSlots; ++i)
        c.setText(QStringLiteral("LabelChiban"), i, QString());
    c.setText(QStringLiteral("Lbl"), 3, QString());
    c.setText(QStringLiteral("Lbl"), 4, QString());
    for (int i = 0; i <= 2; ++i)
        c.setText(QStringLiteral("Lbl2"), i, QString());
    for (int n = 1; n <= kSalesSlots; ++n)
        c.setVisible({QStringLiteral("MsgWareki"), n}, false);

    CorrectionScreen &hosei = CurrentCorrection();
    if (keepKey != 0) {
        // These are the hoseiCase numbers of kSlots: 1 to 3 for slots a to c, 8 and 9 for the two
        // spare ones.
        for (int caseNo : {1, 2, 3, 8, 9})
            Clear_SI_HOSEI_Jirei(hosei, caseNo);
    } else {
        Clear_SI_HOSEI_Grid(hosei, 0);
    }
}

} // namespace doza
