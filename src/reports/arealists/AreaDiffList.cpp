/*
 * Lists lots from the parent-child setting database in a grid, lets report styles be ticked per
 * lot, and prints the ticked ones that have a layout. SetUpGrid must come before LoadData, which
 * shows either all lots or only the parents, depending on the group evaluation setting. ClickCell
 * and SetChecks change the ticks; PrintTicked then rebuilds each lot's key from its row, so the
 * cells are the only store between loading and printing. Rows and columns count from 1, with the
 * captions in row 0.
 */
#include "reports/arealists/AreaDiffList.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/arealists/AreaDiffPages.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"

#include <algorithm>
#include <optional>

namespace doza::areadifflist {

namespace {

const char16_t *const kHeaders[kCols] = {u"印",       u"印",       u"標準地番号", u"番",       u"号",
                                         u"取引事例", u"事例以外", u"公基準地",   u"造成事例", u"北九州様式",
                                         u"親子格差", u"市区町村", u"市区町村名", u"親子ｺｰﾄﾞ", u"親要標準宅地",
                                         u"番",       u"号"};

// The layout of a check column; none for 公基準地 and 造成事例.
struct CheckColumn {
    std::optional<AreaDiffLayout> layout;
    const char16_t *text;
};
// Indexed by col - kFirstCheck, so the entries must follow the order of the check columns. The two
// without a layout can be ticked, but PrintTicked prints nothing for them.
const CheckColumn kChecks[] = {
    {AreaDiffLayout::Cases, u" 【取引事例】 "},
    {AreaDiffLayout::NonCases, u" 【事例以外】 "},
    {std::nullopt, u""},
    {std::nullopt, u""},
    {AreaDiffLayout::Kitakyushu, u" 【北九州様式】 "},
    {AreaDiffLayout::ParentChild, u" 親子格差 "},
};

const QString kMissing = QStringLiteral("親子設定のファィルが存在しません！");

// A blank cell reads as 0, so the rows addRow has just cleared count as unticked.
bool ticked(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row)) != 0;
}

QString numberText(double value) {
    return CStr(value);
}

int addRow(GridModel &grid) {
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    grid.ClearText(GridBlock(1, row, kCols, row));
    return row;
}

// Pads a position to three digits so that codes can be joined: a parent at position 2 gets 002 and
// its child at position 15 gets 002015. Compared as text, the child follows its parent and comes
// before 003. This holds for positions up to 999.
QString orderCode(double position) {
    return VbFormat(position, QStringLiteral("000"));
}

void loadAll(GridModel &grid, Database &db) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A second recordset on the same table, so that seeking a parent does not move the row the
    // loop is reading.
    Recordset parents = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    grid.SetMaxRows(0);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int row = addRow(grid);
        const LotKey key = LotKeyOfRow(rs);
        grid.SetText(kColLotNo, row, key.lotNo);
        grid.SetText(kColLotNo1, row, numberText(key.lotNo1));
        grid.SetText(kColLotNo2, row, numberText(key.lotNo2));
        grid.SetText(kColCityNo, row, numberText(key.shikuNo));
        grid.SetText(kColCity, row, key.shiku);
        QString code;
        if (Nz_Num(rs.Value(QStringLiteral("親"))) == 1) {
            code = orderCode(Nz_Num(rs.Value(QStringLiteral("位置"))));
        } else {
            LotKey parent = LotKeyOfRow(rs, QStringLiteral("親"));
            // Written before the parent is sought, so the row shows the parent it names even when
            // no such record is found.
            grid.SetText(kColParent, row, parent.lotNo);
            grid.SetText(kColParent1, row, numberText(parent.lotNo1));
            grid.SetText(kColParent2, row, numberText(parent.lotNo2));
            // The parent is sought under the work file's municipality.
            parent.shikuNo = titleInfo().gdShikuNo;
            parent.shiku = titleInfo().gszCityName;
            if (SeekLot(parents, parent))
                code = orderCode(Nz_Num(parents.Value(QStringLiteral("位置")))) +
                       orderCode(Nz_Num(rs.Value(QStringLiteral("位置"))));
        }
        // The order cell stays blank when the parent was not found or the positions are all 0.
        if (Val(code) != 0)
            grid.SetText(kColOrder, row, code);
    }
    parents.Close();
    rs.Close();
    if (grid.MaxRows() > 0)
        grid.Sort(GridBlock(1, 1, kCols, grid.MaxRows()), kSortByRow, {{kColOrder, kSortAscending}});
}

// Fills neither the parent nor the order columns; the query itself puts the rows in position
// order. Without any parent record it returns false and leaves the grid as it was.
bool loadParents(GridModel &grid, Database &db) {
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * From 主テーブル Where 親 = 1 ORDER BY 位置"),
                                    RecordsetType::Snapshot);
    if (rs.IsEOF()) {
        rs.Close();
        Beep();
        MsgBox(kMissing, vbExclamation);
        return false;
    }
    const bool zero = gtSettings().LotNumberZeroFill == 1;
    grid.SetMaxRows(0);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const LotKey key = LotKeyOfRow(rs);
        // A parent record with no lot name and no numbers gets no row.
        if (key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0)
            continue;
        const int row = addRow(grid);
        grid.SetText(kColCityNo, row, numberText(key.shikuNo));
        grid.SetText(kColCity, row, key.shiku);
        grid.SetText(kColLotNo, row, key.lotNo);
        if (key.lotNo1 != 0)
            grid.SetText(kColLotNo1, row, numberText(key.lotNo1));
        // A lot with 番 5 and 号 0 shows 5 and 0 when zero fill is set, and 5 and a blank otherwise.
        if (key.lotNo2 != 0 || zero)
            grid.SetText(kColLotNo2, row, numberText(key.lotNo2));
    }
    rs.Close();
    return true;
}

// Val reads a blank cell as 0, so the numbers loadParents left out come back as the zeros they
// stood for.
LotKey keyOfRow(const GridModel &grid, int row) {
    return LotKey{Val(grid.GetText(kColCityNo, row)), grid.GetText(kColCity, row),
                  RTrimBlanks(grid.GetText(kColLotNo, row)), Val(grid.GetText(kColLotNo1, row)),
                  Val(grid.GetText(kColLotNo2, row))};
}

} // namespace

void SetUpGrid(GridModel &grid) {
    grid.SetMaxCols(kCols);
    grid.SetMaxRows(0);
    for (int c = 1; c <= kCols; ++c)
        grid.SetText(c, 0, QString::fromUtf16(kHeaders[c - 1]));
    grid.SetCellType(GridBlock(kFirstCheck, kGridAll, kLastCheck, kGridAll), kCellTypeCheckBox);
    // Only the ticks are the user's; the lot columns show the lot setting.
    grid.SetLock(GridBlock(1, kGridAll, kColLotNo2, kGridAll), true);
    grid.SetLock(GridBlock(kColCityNo, kGridAll, kCols, kGridAll), true);
}

bool LoadData(GridModel &grid) {
    const QString path = LotFilePath(QStringLiteral("SI_04.MDB"));
    if (!FileExists(path)) {
        MsgBox(kMissing, vbExclamation);
        return false;
    }
    Database db;
    if (!DB_Open(db, path))
        return false;
    bool loaded = true;
    // loadAll reports no failure, so an empty table still counts as loaded, while loadParents
    // answers false when there is no parent.
    if (gtSettings().GroupEvaluation == 1)
        loadAll(grid, db);
    else
        loaded = loadParents(grid, db);
    DB_Close(db);
    return loaded;
}

void SetChecks(GridModel &grid, int firstRow, int lastRow, int firstCol, int lastCol, bool on) {
    // A selection dragged over other columns or the header row is cut down to the check cells.
    // Without the lower limit of row 1 the captions would be overwritten.
    const int from = std::max(firstCol, kFirstCheck), to = std::min(lastCol, kLastCheck);
    if (from > to || firstRow > lastRow)
        return;
    grid.SetText(GridBlock(from, std::max(firstRow, 1), to, std::min(lastRow, grid.MaxRows())),
                 on ? QStringLiteral("1") : QStringLiteral("0"));
}

void ClickCell(GridModel &grid, int col, int row) {
    if (row <= 0 || row > grid.MaxRows() || (col != kColTick && col != kColUntick))
        return;
    // A click in one mark column sets all checks of the row, a click in the other clears them.
    SetChecks(grid, row, row, kFirstCheck, kLastCheck, col == kColTick);
}

int CountTicks(const GridModel &grid) {
    int count = 0;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int col = kFirstCheck; col <= kLastCheck; ++col)
            count += ticked(grid, col, row) ? 1 : 0;
    return count;
}

bool PrintTicked(GridModel &grid, int mode, const QString &formName, SitePrintProgress &progress) {
    const int count = CountTicks(grid);
    if (count == 0) {
        Beep();
        MsgBox(QStringLiteral("印刷したい様式に印をつけて下さい。"), vbExclamation);
        return false;
    }
    const auto show = [&progress] {
        if (progress.repaint)
            progress.repaint();
    };
    // SitePrintDialog ignores buttons, tools and close events while this is set. It is raised only
    // after the check for ticks, so that early return cannot leave it on, and it is cleared after
    // EndPrintRun.
    progress.running = true;
    progress.meterMax = count;
    progress.meterValue = 0;
    BeginPrintJob(mode, 0);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const LotKey key = keyOfRow(grid, row);
        // In VB's format rules # drops a zero, so 中央 with 5 and 2 reads 中央5－2, and with 5 and 0 it
        // reads 中央5－.
        const QString label = key.lotNo + VbFormat(key.lotNo1, QStringLiteral("######")) + QStringLiteral("－") +
                              VbFormat(key.lotNo2, QStringLiteral("######"));
        for (int col = kFirstCheck; col <= kLastCheck; ++col) {
            if (!ticked(grid, col, row))
                continue;
            LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
            const CheckColumn &check = kChecks[col - kFirstCheck];
            if (!check.layout)
                continue;
            // The text is shown before the pages are made and the meter moves after them, so the
            // line names the report in work and the bar counts finished ones.
            progress.status = QStringLiteral("ただ今、「") + label + QString::fromUtf16(check.text) +
                              QStringLiteral("」印刷中・・・");
            show();
            AreaDiffPages(*check.layout, formName, key, mode);
            ++progress.meterValue;
            show();
        }
    }
    progress.meterValue = 0;
    show();
    // The end is told only once the document is complete.
    EndPrintRun(mode, true, 1, [&] {
        progress.status = PrintEndStatus();
        show();
    });
    progress.running = false;
    return true;
}

} // namespace doza::areadifflist
