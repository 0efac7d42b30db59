#include "settings/ChoiceMasters.h"

#include "settings/ListKeepers.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ListKeepers.h"
#include "storage/LotMasterDbs.h"

namespace doza {

namespace {

MasterLookupContext g_lookup;
BeepHandler g_beep;

const LotMasterInfo kLotMasters[kLotMasterCount] = {
    {"標準宅地番号", 20},
    {"用途区分", 4},
    {"所在及び地番", 80},
    {"方位", 4},
    {"舗装の有無", 24},
    {"道路の種別", 24},
    {"路線名", 24},
    {"道路の系統・連続性", 24},
    {"側道区分", 24},
    {"街路その他", 24},
    {"最寄駅への距離", 40},
    {"最寄バス停", 24},
    {"圏域の中心", 24},
    {"商業中心接近性", 24},
    {"幹線道路", 24},
    {"交通接近条件その他", 24},
    {"上水道", 24},
    {"下水道", 24},
    {"都市ガス", 24},
    {"公害嫌悪施設の影響(住)", 24},
    {"施設名", 24},
    {"自然的状態(住)", 24},
    {"営業の種別(商)", 24},
    {"土地区画整理事業等", 24},
    {"環境その他", 24},
    {"区域", 24},
    {"用途地域", 24},
    {"防火規制", 24},
    {"行政その他", 24},
    {"形状", 16},
    {"高低差区分", 8},
    {"高低", 8},
    {"接面関係", 16},
    {"画地その他", 16},
    {"標準的・最有効使用", 54},
    {"対象地画地その他", 16},
    {"利用の現況", 30},
    {"構造", 6},
    {"提出先", 60},
    {"時点修正補正項目", 20},
    {"標準化補正補正項目", 20},
    {"地域格差補正項目", 20},
    {"高低差", 16},
    {"課税用途区分", 24},
    {"幹線名", 24},
    {"地域の種別(商)", 24},
    {"(農)構造・勾配", 24},
    {"(農)配置・連続性", 24},
    {"(農)傾斜の方向", 24},
    {"(農)傾斜の角度", 24},
    {"(農)土壌の良否", 24},
    {"(農)灌漑の良否", 24},
    {"(農)排水の良否", 24},
    {"(農)水害の危険性", 24},
    {"(農)その他災害の危険性", 24},
    {"(農)日照の良否", 24},
    {"(農)宅地化等の影響", 24},
    {"(農)農業振興地域", 24},
    {"(農)農用地区域", 24},
};

const QString kMainTable = QStringLiteral("主テーブル");
const QString kRowField = QStringLiteral("行番号");
const QString kItemField = QStringLiteral("項目");
const QString kKanaField = QStringLiteral("項目２");

void resetLookup() {
    g_lookup = MasterLookupContext{};
}

bool isBlank(const QString &text) {
    return Trim(text).isEmpty();
}

// One filler for both owners: the pick-list window is filtered and captioned, a screen's list box is not.
void fillChoiceList(PickListTarget *window, ListBoxOwner *owner, const QString &pathIn) {
    if (window)
        window->Clear(QStringLiteral("固定マスタ"));
    else
        owner->ClearList();

    const QString path = ResolvePath(pathIn);
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbExclamation | vbOKOnly);
        if (window)
            window->Hide();
        else
            owner->HideList();
        return;
    }
    if (window)
        window->SetListColors(kChoiceListBackColor, kMasterListTextColor);
    else
        owner->SetListBackColor(kChoiceListBackColor);

    int entries = 0;
    if (!WithOpenDatabase(path, [&](Database &db) {
            const bool hasKana = db.GetTableDef(kMainTable).field(kKanaField) != nullptr;
            if (hasKana && window)
                window->ShowFillterPanel();
            // The extraction text is matched as a literal prefix of the reading, never as query text.
            const QString prefix = window && hasKana ? FoldName(window->FilterText()) : QString();
            Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 行番号"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (!prefix.isEmpty() && !FoldName(Nz_Str(rs.Value(kKanaField))).startsWith(prefix))
                    continue;
                const QString item = Nz_Str(rs.Value(kItemField));
                if (isBlank(item))
                    continue;
                const double rowNo = Nz_Num(rs.Value(kRowField));
                const QString entry = ChoiceListEntry(rowNo, item);
                ++entries;
                if (window)
                    window->AddKeyedItem(entry, qint32(rowNo));
                else
                    owner->AddListItem(entry, qint32(rowNo));
            }
            rs.Close();
        }))
        return;

    PickListState &shared = pickList();
    shared.giPickListMasterKind = 1;
    shared.gszPickListFile = pathIn;
    shared.gszPickListNo = CStr(Val(pathIn.mid(pathIn.size() - 7, 3)));
    if (owner && entries == 0)
        owner->ShowEmptyHint(EmptyListHint(pathIn));
    if (window) {
        window->SetMstButtomEnablead();
        QString name = PathNamePart(pathIn);
        if (name.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive))
            name.chop(4);
        window->SetCaption(QStringLiteral("固定マスタ － [") + name + QLatin1Char(']'));
    }
}

} // namespace

MasterLookupContext &mstLookup() {
    return g_lookup;
}

const LotMasterInfo *LotMasterList(int n) {
    return n >= 1 && n <= kLotMasterCount ? &kLotMasters[n - 1] : nullptr;
}

bool LotMasterHasKana(int n) {
    return n >= 11 && n <= 16;
}

QString LotMasterFileName(int n) {
    return QStringLiteral("simt_%1.MDB").arg(n, 3, 10, QLatin1Char('0'));
}

QString LotMasterPath(int n) {
    return ResolvePath(AddBackslash(folders().gszLotMasterPath) + LotMasterFileName(n));
}

QString EnsureLotMaster(int n) {
    const QString path = LotMasterPath(n);
    pickList().gszMdbPath = path;
    if (!FileExists(path)) {
        Database db;
        CreateTable_LotMaster(255, path, db);
    }
    return path;
}

QString LotMaster_Lookup(const QString &pathIn, double row) {
    resetLookup();
    const QString path = ResolvePath(pathIn);
    QString result;
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), row);
            if (!rs.NoMatch()) {
                const QString item = Trim(Nz_Str(rs.Value(kItemField)));
                if (!item.isEmpty()) {
                    result = item;
                    g_lookup.gszMstItem = item;
                    g_lookup.gdMstCode = Nz_Num(rs.Value(kRowField));
                }
            }
            rs.Close();
        }))
        return QString();
    return result;
}

void LotMaster_FillList(PickListTarget &window, const QString &path) {
    fillChoiceList(&window, nullptr, path);
}

void LotMaster_FillList(ListBoxOwner &owner, const QString &path) {
    fillChoiceList(nullptr, &owner, path);
}

bool LotMaster_AddItem(const QString &pathIn, double row, const QString &value) {
    const QString path = ResolvePath(pathIn);
    if (!FileExists(path) || row == 0) {
        Beep();
        return false;
    }
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), row);
            if (rs.NoMatch())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetValue(kRowField, row);
            rs.SetValue(kItemField, value);
            rs.Update();
            rs.Close();
        }))
        return false;
    return true;
}

QString SplitListItem(const QString &entry) {
    resetLookup();
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return QString();
    g_lookup.gdMstCode = Val(entry.left(bar));
    g_lookup.gszMstItem = Trim(entry.mid(bar + 1));
    return g_lookup.gszMstItem;
}

QString ChoiceListEntry(double row, const QString &text) {
    return (QStringLiteral("   ") + VbFormat(row, QStringLiteral("##0"))).right(3) + QLatin1Char('|') + text;
}

BeepHandler SetBeepHandler(BeepHandler handler) {
    BeepHandler old = std::move(g_beep);
    g_beep = std::move(handler);
    return old;
}

void Beep() {
    if (g_beep)
        g_beep();
}

} // namespace doza
