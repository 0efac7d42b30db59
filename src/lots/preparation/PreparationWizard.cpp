/*
 * Stores the wizard's progress, works out which step comes next, and fills and processes the
 * register grid. The processing choice becomes an array of open steps, which the three step
 * searches take as their input, so they hold no state of their own. The grid must be set up once
 * before it is loaded; loading writes one lot per row with its mark at "0". The runs on ticked
 * lots rebuild the lot's key from the row's texts, so the key columns must keep what the loader
 * wrote. Deletion leaves the reload to its caller, while the report update reloads first.
 */
#include "lots/preparation/PreparationWizard.h"
#include "lots/RegisterStore.h"

#include <QStringList>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "lots/LotRecompute.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "shell/AppContext.h"
#include "storage/DbMaintenance.h"
#include "storage/LotDelete.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("SI_WizFile");
const QString kCrLf = QStringLiteral("\r\n");

// The index counts from 0, so the first step is stored as "chkStep(0)".
QString stepKey(int i) {
    return QStringLiteral("chkStep(%1)").arg(i);
}

struct Heading {
    int col;
    const char *text;
    double width;
};
// One entry for each column of WizardColumn; a column added there needs its entry here to get a
// heading and a width.
const Heading kHeadings[] = {
    {kWizMark, "印", 3},
    {kWizCity, "市区町村", 10},
    {kWizSeiri, "整理番号", 6},
    {kWizLotNo, "標準宅地", 8},
    {kWizLotNo1, "番", 4},
    {kWizLotNo2, "号", 4},
    {kWizAbbrev, "略称", 10},
    {kWizUse, "用途", 8},
    {kWizBlock, "ﾌﾞﾛｯｸ名", 8},
    {kWizAppraiser, "担当鑑定士", 10},
    {kWizLocation, "所在及び地番", 24},
    {kWizCityNo, "市ｺｰﾄﾞ", 6},
    {kWizAddress, "住居表示", 20},
    {kWizFinal, "地図確定", 6},
    {kWizLat, "緯度", 10},
    {kWizLon, "経度", 10},
    {kWizGeo, "GEO住所", 16},
};

// Reads the mark as a number: "0" and an empty cell are unticked, any other number is a tick.
bool ticked(const GridModel &grid, int row) {
    return Val(grid.GetText(kWizMark, row)) != 0;
}

// Shows 0 as a blank cell. WizardRowKey reads the blank back as 0, so the lot's key survives the
// way through the grid.
QString numberOrEmpty(double v) {
    return v == 0 ? QString() : CStr(v);
}

} // namespace

QString NaviIniPath() {
    return LotFilePath(QStringLiteral("SI_Navi.Ini"));
}

NaviProgress LoadNaviIni() {
    const QString file = NaviIniPath();
    // "Mode" takes position 0 of the list, so step i is found at i + 1 in the answer: step 3 is
    // values 4.
    std::vector<ProfileValue> keys{{kSection, QStringLiteral("Mode"), QString()}};
    for (int i = 0; i < kWizardSteps; ++i)
        keys.push_back({kSection, stepKey(i), QString()});
    const QStringList values = GetPrivateProfileStrings(file, keys, 256);
    NaviProgress p;
    // Reduced to 0 or 1 because the wizard uses the mode as the index of its two option buttons.
    p.mode = Val(values.value(0)) == 1 ? 1 : 0;
    // The flag keeps the stored number; readers test it against 0 and must not expect exactly 1.
    for (int i = 0; i < kWizardSteps; ++i)
        p.done[size_t(i)] = int(Val(values.value(i + 1)));
    return p;
}

void SaveNaviIni(const NaviProgress &progress) {
    std::vector<ProfileValue> values{{kSection, QStringLiteral("Mode"), progress.mode == 1 ? "1" : "0"}};
    for (int i = 0; i < kWizardSteps; ++i)
        values.push_back({kSection, stepKey(i), QString::number(progress.done[size_t(i)])});
    WritePrivateProfileStrings(NaviIniPath(), values);
}

WizardSteps StepsEnabled(int mode) {
    WizardSteps enabled;
    enabled.fill(true);
    // Indexes count from 0: these are the pages headed STEP 2 and STEP 5.
    if (mode == 1)
        enabled[1] = enabled[4] = false;
    return enabled;
}

// With mode 1 and only step 0 done, step 1 is closed and the answer is 2. When every open step is
// done the wizard starts over at 0.
int OpeningStep(const WizardSteps &enabled, const std::array<int, kWizardSteps> &done) {
    for (int i = 0; i < kWizardSteps; ++i)
        if (enabled[size_t(i)] && done[size_t(i)] == 0)
            return i;
    return 0;
}

// Starts behind the current step, so that step is not an answer. In mode 1 the way leads from 0 to
// 2 and from 3 to 5; from 7 there is none.
int NextOpenStep(const WizardSteps &enabled, int current) {
    for (int i = current + 1; i < kWizardSteps; ++i)
        if (enabled[size_t(i)])
            return i;
    return -1;
}

// The mirror of NextOpenStep: in mode 1 step 5 leads back to 3 and step 2 to 0.
int PreviousOpenStep(const WizardSteps &enabled, int current) {
    for (int i = current - 1; i >= 0; --i)
        if (enabled[size_t(i)])
            return i;
    return -1;
}

QString WizardCityMaster(int index) {
    if (index != 0)
        return {};
    return LotCodePath(LotCodeCity, int(titleInfo().prefectureNo));
}

void SetupWizardRegisterGrid(GridModel &grid) {
    grid.SetMaxCols(kWizardColumns);
    grid.SetMaxRows(0);
    // Row 0 is the heading row, which exists although the grid has no data rows yet.
    for (const Heading &h : kHeadings) {
        grid.SetText(h.col, 0, QString::fromUtf8(h.text));
        grid.SetColWidth(h.col, h.width);
    }
    grid.SetCellType(GridBlock(kWizMark, kGridAll), kCellTypeCheckBox);
    grid.SetTypeCheckCenter(GridBlock(kWizMark, kGridAll), true);
    // Ticks change by a click on the cell; nothing is typed.
    grid.SetLock(GridBlock(1, kGridAll, kWizardColumns, kGridAll), true);
    grid.SetProtect(true);
}

bool LoadWizardRegisterGrid(GridModel &grid, double cityNo, const QString &city) {
    const QString path = RegisterDbPath(cityNo);
    // Tested before the grid is touched, so a missing register leaves the rows shown so far.
    if (!FileExists(path))
        return false;
    // An empty grid is passed over, since the block would end at row 0, before its first row.
    if (grid.MaxRows() > 0)
        grid.ClearText(GridBlock(1, 1, kWizardColumns, grid.MaxRows()));
    grid.SetMaxRows(0);
    QStringList where;
    QVariantList params;
    // Conditions and parameters are added in pairs and must stay in the same order. Number 101
    // with a name gives two conditions joined by AND; 0 with a blank name gives no WHERE and lists
    // the whole register.
    if (cityNo != 0) {
        where << QStringLiteral("市区町村№ = ?");
        params << cityNo;
    }
    if (const QString name = RTrimBlanks(city); !name.isEmpty()) {
        where << QStringLiteral("市区町村 = ?");
        params << name;
    }
    QString sql = QStringLiteral("SELECT * FROM 主テーブル");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The last two fields are spelt with full-width digits in this table, unlike the half-width
    // ones in the sales-comparison tables.
    sql += QStringLiteral(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    // Read once before the loop; under print style 3 the caption of the lot's parcels is appended
    // to the location.
    const bool tokyo = gtSettings().PrintStyleNo == 3;
    int row = 0;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const auto str = [&rs](const char *f) { return Nz_Str(rs.Value(QString::fromUtf8(f))); };
        const auto num = [&rs](const char *f) { return Nz_Num(rs.Value(QString::fromUtf8(f))); };
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LotKey key = LotKeyOfRow(rs);
            // Rows count from 1, so the number is raised before the row is written.
            grid.SetMaxRows(++row);
            grid.SetText(kWizMark, row, QStringLiteral("0"));
            grid.SetText(kWizCity, row, key.shiku);
            grid.SetText(kWizSeiri, row, str("整理番号"));
            grid.SetText(kWizLotNo, row, key.lotNo);
            grid.SetText(kWizLotNo1, row, numberOrEmpty(key.lotNo1));
            grid.SetText(kWizLotNo2, row, numberOrEmpty(key.lotNo2));
            grid.SetText(kWizAbbrev, row, str("略称"));
            grid.SetText(kWizUse, row, str("用途区分"));
            grid.SetText(kWizBlock, row, str("分科会"));
            grid.SetText(kWizAppraiser, row, str("担当鑑定士"));
            grid.SetText(kWizLocation, row, str("所在地番") + (tokyo ? TokyoParcelsCaption(key) : QString()));
            // The key's number goes into the grid unformatted by any blank rule: WizardRowKey
            // takes it from this column, not from the city boxes.
            grid.SetText(kWizCityNo, row, CStr(key.shikuNo));
            grid.SetText(kWizAddress, row, str("住居表示"));
            grid.SetText(kWizFinal, row, CStr(num("確定フラグ")));
            grid.SetText(kWizLat, row, CStr(num("緯度")));
            grid.SetText(kWizLon, row, CStr(num("経度")));
        }
        rs.Close();
    });
    if (row > 0)
        grid.SetActiveCell(1, 1);
    return true;
}

LotKey WizardRowKey(const GridModel &grid, int row) {
    return {Val(grid.GetText(kWizCityNo, row)), grid.GetText(kWizCity, row), grid.GetText(kWizLotNo, row),
            Val(grid.GetText(kWizLotNo1, row)), Val(grid.GetText(kWizLotNo2, row))};
}

bool DeleteCheckedLots(GridModel &grid) {
    appContext().giMsg1Answer = 0;
    const QString work = LotWorkFolder();
    bool asked = false;
    bool failed = false;
    int deleted = 0;
    {
        // Stays empty until the question is answered with OK, so the question appears without the
        // hourglass; the block ends before the closing message for the same reason.
        std::optional<HourglassCursor> hourglass;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            if (!ticked(grid, r))
                continue;
            // Asked at the first ticked row and not again. A refusal here returns before any lot
            // has been deleted.
            if (!asked) {
                if (MsgBox(QStringLiteral("印欄にチェックの入っている標準地を削除しても良いですか？"),
                           vbOKCancel | vbQuestion | vbDefaultButton1) != vbOK)
                    return false;
                asked = true;
                hourglass.emplace();
            }
            const LotKey key = WizardRowKey(grid, r);
            // Each lot leaves all its databases at once or stays in all of them.
            if (!DeleteLotCompletely(work, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2)) {
                // The failure has been shown with its file; the lots after it stay for another run.
                failed = true;
                break;
            }
            ++deleted;
        }
    }
    if (!failed) {
        if (deleted > 0)
            MsgBox(QStringLiteral("処理を完了しました。"), vbExclamation);
        else
            MsgBox(QStringLiteral("削除したい標準地に印をつけて下さい。"), vbExclamation);
    }
    // Also true after a failure if lots before it went: with three ticked and the third failing,
    // two are gone and the caller has to reload the grid. No closing message appears in that case.
    return deleted > 0;
}

void UpdateCheckedReports(GridModel &grid, double cityNo, const QString &city) {
    // The reload sets the marks to "0" and the next step ticks the whole column, so ticks set by
    // hand have no influence on this run.
    LoadWizardRegisterGrid(grid, cityNo, city);
    if (grid.MaxRows() < 1) {
        MsgBox(QStringLiteral("標準宅地がありません！"), vbExclamation);
        return;
    }
    Grid_CheckColumn(grid, 1, kWizMark);
    if (MsgBox(QStringLiteral("評価書を最新の状態に更新します。よろしいですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    // A lot whose run could not be stored was not updated: it keeps its tick. A file refusing the run's write
    // throws out of the chain (the run is rolled back): the lot is told about and the others go on.
    int failed = 0;
    {
        HourglassCursor hourglass;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            if (!ticked(grid, r))
                continue;
            // Stays false when the run throws, so a thrown error and a refused run are counted in
            // the same way below.
            bool stored = false;
            try {
                stored = RecomputeLot(WizardRowKey(grid, r), 0);
            } catch (const DbError &e) {
                ShowErrorBox(e);
            }
            if (!stored) {
                ++failed;
                continue;
            }
            grid.SetText(kWizMark, r, QStringLiteral("0"));
        }
    }
    // With ten lots and two failures the message names 2, and exactly those two rows are still
    // ticked.
    if (failed > 0) {
        MsgBox(QStringLiteral("評価書の更新が完了しました。\r\n\r\n") + QString::number(failed) +
                   QStringLiteral("件は更新できなかったため、印を残しています。"),
               vbExclamation);
        return;
    }
    MsgBox(QStringLiteral("評価書の更新が完了しました。"), vbInformation);
}

// Works on the folder as a whole and needs neither grid nor ticks.
void RepairWorkFolder() {
    const QString folder = LotWorkFolder();
    if (!FolderExists(folder)) {
        MsgBox(folder + QStringLiteral("が有効ではないか存在しません！"), vbExclamation);
        return;
    }
    // Cancel is the default button, so a hasty Enter does not start the run.
    if (MsgBox(folder + QStringLiteral("を修復と最適化します。") + kCrLf + QStringLiteral("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    HourglassCursor hourglass;
    RepairAllMDB(folder);
}

} // namespace doza
